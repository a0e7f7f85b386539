// The panel as a person sees it: an evenly dark display while no radio is
// on, no antenna mark before a radio tells its antenna, every caption whole
// inside its control and a space short of the label beside it, whole
// frequency digits and a whole TUNE knob in an unbroken frame.
#include "app/PanelIds.h"
#include "app/frame/PanelLayout.h"
#include "app/tests/PanelLinkFixture.h"
#include "controls/ClassicLook.h"
#include "controls/StaticEx.h"
#include "controls/StyledControl.h"
#include "platform/MainWindow.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <map>

namespace {

constexpr int kDisplayPanel = 1118;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kDisplayColour = 0xFFFFC080; // 0x0080C0FF as RGB

using Colours = std::map<QRgb, int>;

class PanelLookTest : public PanelLinkTest {
protected:
    // How many pixels of each colour the display area shows.
    static Colours DisplayColours()
    {
        const QImage image = platform::GetMainWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = FindPanelControl(kDisplayPanel)->rect;
        Colours colours;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++colours[image.pixel(x, y)];
        return colours;
    }
    static Colours AllDark()
    {
        const QRect area = FindPanelControl(kDisplayPanel)->rect;
        return {{kBlack, area.width() * area.height()}};
    }

    QString Text(int id) const
    {
        QWidget* control = panel->GetDlgItem(id);
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            return frame->title();
        return {};
    }
};

TEST_F(PanelLookTest, TheDisplayIsEvenlyDarkUntilTheRadioIsOnAndAgainWhenItGoesOff)
{
    radiosim::SimulatorOptions options;
    options.still = true;
    Start(options);
    EXPECT_EQ(DisplayColours(), AllDark());

    ConnectAndWaitForRead();
    const Colours lit = DisplayColours();
    ASSERT_TRUE(lit.count(kDisplayColour));
    EXPECT_GT(lit.at(kDisplayColour), AllDark().at(kBlack) / 2);

    sim->SetPower(false);
    ASSERT_TRUE(RunUntil([&] { return !panel->m_bPowerOn; }));
    EXPECT_EQ(DisplayColours(), AllDark());
    // The display keeps what it showed, to be seen again at power on.
    EXPECT_EQ(Text(1005), "0");
}

TEST_F(PanelLookTest, TheAntennaMarkStaysDarkUntilTheRadioTellsItsAntenna)
{
    Start();
    EXPECT_EQ(Text(1072), "");
    EXPECT_EQ(Text(1073), "");
    ConnectAndWaitForRead();
    EXPECT_EQ(Text(1072), "ANT");
    EXPECT_EQ(Text(1073), "1");
}

// Measured in the font each control draws its caption with: the panel's
// own font, at most condensed, never smaller or lighter.
TEST_F(PanelLookTest, EveryCaptionFitsItsControl)
{
    Start();
    std::vector<std::pair<int, QString>> captions;
    for (const ControlSpec& control : PanelControls()) {
        const bool shown = control.kind != ControlKind::PictureButton && control.kind != ControlKind::Picture;
        if (shown && !Text(control.id).isEmpty())
            captions.emplace_back(control.id, Text(control.id));
    }
    // Texts the display shows later that are wider than the template's.
    for (const char* lock : {"F.LOCK", "A.LOCK"})
        captions.emplace_back(1067, lock);
    ASSERT_GT(captions.size(), 100u);
    for (const auto& [id, caption] : captions) {
        SCOPED_TRACE(std::to_string(id) + " " + caption.toStdString());
        const auto* control = dynamic_cast<const CStyledControl*>(panel->GetDlgItem(id));
        ASSERT_NE(control, nullptr);
        const int room = control->CaptionRoom();
        ASSERT_GT(room, 0);
        const QFont drawn = control->CaptionFont(caption);
        const QFont own = panel->GetDlgItem(id)->font();
        EXPECT_LE(QFontMetrics(drawn).size(hestor::kCaptionFlags, caption).width(), room);
        EXPECT_EQ(drawn.family(), own.family());
        EXPECT_EQ(drawn.pixelSize(), own.pixelSize());
        EXPECT_EQ(drawn.weight(), own.weight());
    }
}

// A gauge caption condensed to its width still ends a space short of the
// MIN label beside it.
TEST_F(PanelLookTest, GaugeCaptionsKeepASpaceBeforeMin)
{
    Start();
    const std::pair<int, int> rows[] = {{IDC_RF_GAIN_LABEL, IDC_RF_GAIN_MIN}, {IDC_MAIN_AF_LABEL, IDC_MAIN_AF_MIN},
        {IDC_MAIN_SQL_LABEL, IDC_MAIN_SQL_MIN}, {IDC_SUB_AF_LABEL, IDC_SUB_AF_MIN},
        {IDC_SUB_SQL_LABEL, IDC_SUB_SQL_MIN}};
    for (const auto& [caption, min] : rows) {
        SCOPED_TRACE(caption);
        const auto ink = [](const CStaticEx* label) {
            const QRect glyphs = QFontMetrics(label->CaptionFont(label->text())).boundingRect(label->text());
            return glyphs.translated(label->pos());
        };
        const auto* label = panel->Control<CStaticEx>(caption);
        const int space = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char(' '));
        EXPECT_GE(ink(panel->Control<CStaticEx>(min)).left() - ink(label).right() - 1, space);
    }
}

// The TUNE knob sits whole inside its frame, and the frame's bottom line
// runs unbroken beneath it.
TEST_F(PanelLookTest, TuneKnobAndItsFrameShowWhole)
{
    Start();
    const QImage image = panel->Panel()->grab().toImage();
    const QRect frame = panel->Control<QWidget>(IDC_FRAME_TUNE)->geometry();
    for (int line : {frame.bottom(), frame.bottom() - 1}) {
        const QRgb colour = image.pixel(frame.left() + 2, line);
        for (int x = frame.left() + 2; x < frame.right() - 1; ++x)
            ASSERT_EQ(image.pixel(x, line), colour) << x << "," << line;
    }
    auto* dial = panel->Control<CStaticEx>(IDC_DIAL_PICTURE);
    const QImage knob = dial->pixmap().toImage();
    for (int y = 0; y < knob.height(); ++y)
        for (int x = 0; x < knob.width(); ++x)
            if (qAlpha(knob.pixel(x, y)) == 255) {
                ASSERT_EQ(image.pixel(dial->pos() + QPoint(x, y)), knob.pixel(x, y)) << x << "," << y;
            }
}

// Every frequency digit shows whole: each pixel of its glyph, drawn alone
// in its cell, shows on the panel; the dots that overlap the digits beside
// them cover none of it.
TEST_F(PanelLookTest, FrequencyDigitsShowWhole)
{
    Start();
    ConnectAndWaitForRead();
    const QImage image = panel->Panel()->grab().toImage();
    const int digits[] = {IDC_MAIN_DIGIT_0, IDC_MAIN_DIGIT_1, IDC_MAIN_DIGIT_2, IDC_MAIN_DIGIT_3,
        IDC_MAIN_DIGIT_4, IDC_MAIN_DIGIT_5, IDC_MAIN_DIGIT_6, IDC_MAIN_DIGIT_7, IDC_MAIN_DIGIT_8,
        IDC_MAIN_DIGIT_9, IDC_MAIN_DIGIT_10, IDC_SUB_DIGIT_0, IDC_SUB_DIGIT_1, IDC_SUB_DIGIT_2,
        IDC_SUB_DIGIT_3, IDC_SUB_DIGIT_4, IDC_SUB_DIGIT_5, IDC_SUB_DIGIT_6, IDC_SUB_DIGIT_7,
        IDC_SUB_DIGIT_8, IDC_SUB_DIGIT_9, IDC_SUB_DIGIT_10};
    int shown = 0;
    for (int id : digits) {
        auto* cell = panel->Control<CStaticEx>(id);
        const QString text = cell->text();
        if (text.isEmpty())
            continue;
        SCOPED_TRACE(id);
        ++shown;
        QImage alone(cell->size(), QImage::Format_RGB32);
        alone.fill(kDisplayColour);
        QPainter painter(&alone);
        painter.setFont(cell->CaptionFont(text));
        painter.setPen(Qt::black);
        painter.drawText(alone.rect(), Qt::AlignLeft | Qt::AlignTop, text);
        painter.end();
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (qGray(alone.pixel(x, y)) < 64) {
                    ASSERT_LT(qGray(image.pixel(cell->geometry().topLeft() + QPoint(x, y))), 128) << x << "," << y;
                }
    }
    EXPECT_GE(shown, 8);
}

} // namespace
