// The panel as a person sees it: an evenly dark display while no radio is
// on, no antenna mark before a radio tells its antenna, and every caption
// whole inside its control.
#include "app/frame/PanelLayout.h"
#include "app/tests/PanelLinkFixture.h"
#include "controls/ClassicLook.h"
#include "controls/StyledControl.h"
#include "platform/MainWindow.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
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

} // namespace
