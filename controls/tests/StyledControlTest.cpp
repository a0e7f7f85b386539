/*
 * Checks what the styled controls have in common: font record, colours, creation by id and style,
 * and the position each one records when it is painted. Typed tests run the shared rules on eight
 * classes; the others take up the points where classes differ, such as which setter changes the
 * brush and which the stored colour. Probes give access to protected members, and rendered
 * pictures show whether a setting reaches the screen. The fixture supplies a main window that new
 * controls take their font from, so tests that remove it do so before the control is made or
 * painted. The last two tests cover condensing a caption to its room.
 */
#include "ControlTesting.h"
#include "controls/ClassicLook.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QPainter>
#include <cstring>
#include <set>

using namespace controls_test;

namespace {

// An empty fixture that exists to carry the type: the suite below runs its tests once for each
// listed class, known there as TypeParam.
template <class Control> class EveryControl : public MainWindowFixture {
};

using ControlClasses = ::testing::Types<CButtonEx, CCButtonEx, CEditEx, CListBoxEx, CStaticEx, CStaticFrameEx,
    CStaticLEDEx, CStaticMeterEx>;
TYPED_TEST_SUITE(EveryControl, ControlClasses);

TYPED_TEST(EveryControl, FontSettersEditOneFieldOfTheRecord)
{
    struct Case {
        const char* name;
        // A pointer to the setter under test, so that a single loop can cover all four of them.
        int (CStyledControl::*setter)(int);
        int flag;
        LONG weight;
        BYTE italic, underline, strikeOut;
    };
    // Bold is set by exactly 1, and other values mean normal weight. The other three keep the low
    // byte of the flag: 256, 512 and 768 end in a zero byte and switch off, 257 leaves 1, and
    // 0x1FF leaves 0xFF.
    const Case cases[] = {
        {"bold 1", &CStyledControl::SetTextBold, 1, FW_BOLD, 0, 0, 0},
        {"bold 2", &CStyledControl::SetTextBold, 2, FW_NORMAL, 0, 0, 0},
        {"bold -1", &CStyledControl::SetTextBold, -1, FW_NORMAL, 0, 0, 0},
        {"italic 1", &CStyledControl::SetTextItalic, 1, FW_NORMAL, 1, 0, 0},
        {"italic 256", &CStyledControl::SetTextItalic, 256, FW_NORMAL, 0, 0, 0},
        {"italic 0x1FF", &CStyledControl::SetTextItalic, 0x1FF, FW_NORMAL, 0xFF, 0, 0},
        {"underline 257", &CStyledControl::SetTextUnderLine, 257, FW_NORMAL, 0, 1, 0},
        {"underline 512", &CStyledControl::SetTextUnderLine, 512, FW_NORMAL, 0, 0, 0},
        {"strike-out 1", &CStyledControl::SetStrikeOut, 1, FW_NORMAL, 0, 0, 1},
        {"strike-out 768", &CStyledControl::SetStrikeOut, 768, FW_NORMAL, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new control for each case, so that the fields not under test still hold their starting
        // values.
        Probe<TypeParam> control;
        EXPECT_EQ((control.*c.setter)(c.flag), TRUE);
        EXPECT_EQ(control.m_logFont.lfWeight, c.weight);
        EXPECT_EQ(control.m_logFont.lfItalic, c.italic);
        EXPECT_EQ(control.m_logFont.lfUnderline, c.underline);
        EXPECT_EQ(control.m_logFont.lfStrikeOut, c.strikeOut);
        // Three things must agree after a setter: the record, the font made from it and the font
        // the widget uses.
        EXPECT_EQ(control.font(), control.m_font);
        EXPECT_EQ(control.m_font.bold(), c.weight == FW_BOLD);
        EXPECT_EQ(control.m_font.italic(), c.italic != 0);
    }
}

TYPED_TEST(EveryControl, FaceIsCutToThirtyOneCharacters)
{
    Probe<TypeParam> control;
    control.SetCharType("Arial");
    EXPECT_STREQ(control.m_logFont.lfFaceName, "Arial");
    const std::string longName(40, 'x');
    control.SetCharType(longName.c_str());
    // The face name field of a Windows font record holds 32 characters including the closing zero,
    // which leaves 31 for the name.
    EXPECT_EQ(std::strlen(control.m_logFont.lfFaceName), 31u);
    EXPECT_EQ(std::string(control.m_logFont.lfFaceName), longName.substr(0, 31));
}

TYPED_TEST(EveryControl, TextSizeIsTheCharacterCellHeight)
{
    Probe<TypeParam> control;
    control.SetCharType("Arial");
    for (const UINT height : {13u, 17u, 41u}) {
        SCOPED_TRACE(height);
        control.SetTextSize(height);
        // In a Windows font record a positive height means the whole character cell, ascent plus
        // descent, which is what QFontMetrics::height reports. One pixel of tolerance covers the
        // rounding to a real font size.
        EXPECT_EQ(control.m_logFont.lfHeight, static_cast<LONG>(height));
        EXPECT_NEAR(QFontMetrics(control.font()).height(), static_cast<int>(height), 1);
    }
    // Zero goes into the record as it is; no cell height is checked for it.
    control.SetTextSize(0);
    EXPECT_EQ(control.m_logFont.lfHeight, 0);
}

TYPED_TEST(EveryControl, BoldAndSizeInEitherOrder)
{
    Probe<TypeParam> boldFirst;
    boldFirst.SetTextBold(1);
    boldFirst.SetTextSize(17);
    Probe<TypeParam> sizeFirst;
    sizeFirst.SetTextSize(17);
    sizeFirst.SetTextBold(1);
    // Each setter must build the font from the whole record: if SetTextSize started from a plain
    // font, the bold set before it would be lost.
    EXPECT_EQ(boldFirst.font(), sizeFirst.font());
    EXPECT_TRUE(boldFirst.font().bold());
}

TYPED_TEST(EveryControl, StartsFromTheMainWindowFontOrTheDefaultGuiFont)
{
    // The meter has a font of its own and does not follow the main window, so its expected values
    // are the same in both halves.
    const bool meter = std::is_same_v<TypeParam, CStaticMeterEx>;
    {
        Probe<TypeParam> control;
        EXPECT_EQ(control.m_logFont.lfHeight, meter ? 12 : 13);
        EXPECT_STREQ(control.m_logFont.lfFaceName, meter ? "MS Serif" : "Times New Roman");
        EXPECT_EQ(control.m_crFore, platform::GetSysColor(COLOR_WINDOWTEXT));
    }
    // The control below is made after this, as the font is chosen at construction. Its height of
    // -11 is negative, which in a font record counts the character height without the internal
    // leading.
    platform::SetMainWindow(nullptr);
    Probe<TypeParam> control;
    EXPECT_EQ(control.m_logFont.lfHeight, meter ? 12 : -11);
    EXPECT_STREQ(control.m_logFont.lfFaceName, meter ? "MS Serif" : "MS Sans Serif");
}

TYPED_TEST(EveryControl, CreateMakesTheControlByIdUnderItsParent)
{
    QWidget dialog;
    auto* shown = new TypeParam;
    auto* hidden = new TypeParam;
    // The style bits decide the starting state: WS_DISABLED makes the first control visible but
    // disabled, and the missing WS_VISIBLE keeps the second hidden even after its dialog is shown.
    ASSERT_TRUE(shown->Create("1", WS_VISIBLE | WS_DISABLED, QRect(10, 20, 30, 14), &dialog, 1000));
    ASSERT_TRUE(hidden->Create("2", 0, QRect(50, 20, 30, 14), &dialog, 1044));
    dialog.show();
    EXPECT_EQ(dialog.findChild<QWidget*>("1000"), shown);
    EXPECT_EQ(shown->geometry(), QRect(10, 20, 30, 14));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isEnabled());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(hidden->isEnabled());
    // Without a parent, creation fails and says so in its result.
    EXPECT_FALSE(TypeParam().Create("", WS_VISIBLE, QRect(), nullptr, 1));
}

// Background: brush, the kept background colour (where the class keeps one)
// and the rendered background.
template <class Control> struct BackProbe : Probe<Control> {
    using Control::m_crBack;
};

TEST_F(MainWindowFixture, StartColoursPerClass)
{
    const COLORREF face = platform::GetSysColor(COLOR_BTNFACE);
    const COLORREF window = platform::GetSysColor(COLOR_WINDOW);
    // Each probe is a temporary that lives to the end of its statement, which is long enough for
    // the comparison.
    EXPECT_EQ(BackProbe<CButtonEx>().m_crBack, face);
    EXPECT_EQ(BackProbe<CButtonEx>().m_hBackBrush.color(), platform::ToQColor(face));
    EXPECT_EQ(BackProbe<CEditEx>().m_crBack, window);
    EXPECT_EQ(Probe<CListBoxEx>().m_hBackBrush.color(), platform::ToQColor(window));
    EXPECT_EQ(Probe<CStaticEx>().m_hBackBrush.color(), platform::ToQColor(face));
    EXPECT_EQ(BackProbe<CStaticFrameEx>().m_crBack, face);
    EXPECT_EQ(BackProbe<CCButtonEx>().m_crBack, face);
    EXPECT_EQ(BackProbe<CStaticMeterEx>().m_crBack, face);
}

TEST_F(MainWindowFixture, BackColourSettersPerClass)
{
    // The bytes run blue, green, red from the top: 0x80, 0xC0 and 0xFF mean red 255, green 192,
    // blue 128. The three differ, so a swapped order would show.
    const COLORREF display = 0x0080C0FF;
    const QColor displayColour = platform::ToQColor(display);
    const COLORREF face = platform::GetSysColor(COLOR_BTNFACE);

    BackProbe<CButtonEx> button;
    button.SetBackColor(display);
    EXPECT_EQ(button.m_crBack, display);
    EXPECT_EQ(button.m_hBackBrush.color(), displayColour);

    BackProbe<CEditEx> edit;
    edit.SetBackColor(display);
    EXPECT_EQ(edit.m_crBack, display);
    EXPECT_EQ(edit.m_hBackBrush.color(), displayColour);

    // The frame changes its brush alone; the stored colour stays that of the button face.
    BackProbe<CStaticFrameEx> frame;
    frame.SetBackColor(display);
    EXPECT_EQ(frame.m_hBackBrush.color(), displayColour);
    EXPECT_EQ(frame.m_crBack, face);

    // The key does the reverse: it stores the colour for its own painting and leaves the brush as
    // it was.
    BackProbe<CCButtonEx> key;
    const QBrush keyBrush = key.m_hBackBrush;
    key.SetBackColor(display);
    EXPECT_EQ(key.m_crBack, display);
    EXPECT_EQ(key.m_hBackBrush, keyBrush);

    BackProbe<CStaticMeterEx> meter;
    meter.SetBackColor(display);
    EXPECT_EQ(meter.m_crBack, display);
    EXPECT_EQ(meter.m_hBackBrush.color(), displayColour);

    Probe<CStaticEx> text;
    text.SetBackColor(display);
    EXPECT_EQ(text.m_hBackBrush.color(), displayColour);
}

TEST_F(MainWindowFixture, BackAndForeColoursShowInTheRendering)
{
    const COLORREF back = RGB(0, 0, 255);
    const COLORREF fore = RGB(255, 0, 0);
    QWidget dialog;
    auto* text = new CStaticEx;
    text->Create("MMMM", WS_VISIBLE, QRect(0, 0, 60, 20), &dialog, 1);
    auto* edit = new CEditEx;
    // Read-only on purpose: a colour set by hand must win over the dialog colour such an edit
    // otherwise shows.
    edit->Create("MMMM", WS_VISIBLE | ES_READONLY, QRect(0, 30, 60, 20), &dialog, 2);
    auto* check = new CButtonEx;
    check->Create("MMMM", WS_VISIBLE | BS_AUTOCHECKBOX, QRect(0, 60, 80, 20), &dialog, 3);
    auto* list = new CListBoxEx;
    list->Create("", WS_VISIBLE, QRect(0, 90, 80, 40), &dialog, 4);
    list->addItem("MMMM");
    auto* meter = new CStaticMeterEx;
    meter->Create("", WS_VISIBLE, QRect(0, 140, 60, 14), &dialog, 5);
    dialog.show();
    for (CStyledControl* control : std::initializer_list<CStyledControl*>{text, edit, check, list, meter}) {
        control->SetBackColor(back);
        control->SetForeColor(fore);
    }
    // A meter shows no bars until it has a reading, and without the reset the mark of the starting
    // peak would be in the text.
    meter->ResetMeter();
    meter->ViewMeter(10);
    for (QWidget* widget : std::initializer_list<QWidget*>{text, edit, check, list, meter}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        const QImage image = Render(*widget);
        // Three pixels in from the lower right corner is inside any border and beyond the text, so
        // the background must show there.
        EXPECT_EQ(Pixel(image, widget->width() - 3, widget->height() - 3), Rgb(back));
        EXPECT_FALSE(Ink(image, fore, back).isEmpty());
    }
}

// A checked push-like radio button is drawn pressed in: sunken frame and
// the checked face of alternating highlight pixels; an unchecked one is
// raised with a plain face.
TEST_F(MainWindowFixture, CheckedPushLikeButtonIsDrawnPressedIn)
{
    QWidget dialog;
    auto* on = new CButtonEx;
    // Both buttons are empty, so the pixels read inside the face cannot hit a caption.
    on->Create("", WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_GROUP, QRect(0, 0, 40, 30), &dialog, 1);
    auto* off = new CButtonEx;
    off->Create("", WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE, QRect(50, 0, 40, 30), &dialog, 2);
    on->setChecked(true);
    dialog.show();
    const QRgb face = Rgb(platform::GetSysColor(COLOR_BTNFACE));
    const QRgb highlight = Rgb(platform::GetSysColor(COLOR_BTNHIGHLIGHT));
    const QImage checked = Render(*on);
    EXPECT_EQ(Pixel(checked, 0, 0), Rgb(platform::GetSysColor(COLOR_3DDKSHADOW)));
    // Two neighbours in the pattern have different colours, but which comes first is left open; a
    // set compares them without regard to order.
    const std::set<QRgb> checkedFace = {Pixel(checked, 10, 10), Pixel(checked, 11, 10)};
    EXPECT_EQ(checkedFace, (std::set<QRgb>{face, highlight}));
    const QImage unchecked = Render(*off);
    EXPECT_EQ(Pixel(unchecked, 0, 0), highlight);
    EXPECT_EQ(Pixel(unchecked, 10, 10), face);
    EXPECT_EQ(Pixel(unchecked, 11, 10), face);
}

// A read-only edit shows on the dialog's colour, an editable one on the
// window colour.
TEST_F(MainWindowFixture, ReadOnlyEditShowsOnTheDialogColour)
{
    // The edits differ in ES_READONLY alone, and no colour is set, so the style by itself must
    // pick the background.
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        QWidget dialog;
        auto* edit = new CEditEx;
        edit->Create("W1AW", WS_VISIBLE | (readOnly ? ES_READONLY : 0), QRect(0, 0, 60, 20), &dialog, 1);
        dialog.show();
        const QImage image = Render(*edit);
        EXPECT_EQ(Pixel(image, edit->width() - 3, edit->height() - 3),
            Rgb(platform::GetSysColor(readOnly ? COLOR_BTNFACE : COLOR_WINDOW)));
    }
}

TEST_F(MainWindowFixture, PositionIsCapturedOnceAtTheFirstPainting)
{
    QWidget dialog;
    dialog.setGeometry(300, 200, 200, 100);
    auto* text = new CStaticEx;
    text->Create("T", WS_VISIBLE, QRect(10, 20, 30, 14), &dialog, 1);
    auto* edit = new CEditEx;
    edit->Create("E", WS_VISIBLE, QRect(50, 20, 40, 20), &dialog, 2);
    dialog.show();
    // A width of 0 means that nothing has been recorded yet: showing the dialog is not enough, the
    // control has to be painted.
    EXPECT_EQ(text->m_nWidth, 0);
    Render(*text);
    Render(*edit);
    // Both controls are moved after their first painting and painted again; the record must still
    // hold the places they were created at.
    text->move(70, 70);
    edit->setGeometry(0, 0, 10, 10);
    Render(*text);
    Render(*edit);
    const auto position = [](const CPositionRecord& control) {
        return QRect(control.m_nLeft, control.m_nTop, control.m_nWidth, control.m_nHeight);
    };
    EXPECT_EQ(position(*text), QRect(10, 20, 30, 14));
    EXPECT_EQ(position(*edit), QRect(50, 20, 40, 20));
}

TEST_F(MainWindowFixture, ButtonsRecordTheirPlaceInTheMainWindow)
{
    mainWindow->show();
    QWidget sideWindow;
    sideWindow.setGeometry(300, 200, 200, 100);
    auto* button = new CButtonEx;
    button->Create("&OK", WS_VISIBLE, QRect(5, 6, 40, 20), &sideWindow, 1);
    auto* key = new CCButtonEx;
    key->Create("KEY", WS_VISIBLE, QRect(50, 6, 40, 20), &sideWindow, 2);
    sideWindow.show();
    // Buttons record their place relative to the main window and not to their parent. The offset
    // between the two windows is computed from the screen, as the window system may not put them
    // exactly where asked.
    const QPoint offset = sideWindow.mapToGlobal(QPoint(0, 0)) - mainWindow->mapToGlobal(QPoint(0, 0));
    Render(*button);
    Render(*key);
    EXPECT_EQ(QPoint(button->m_nLeft, button->m_nTop), QPoint(5, 6) + offset);
    EXPECT_EQ(QPoint(key->m_nLeft, key->m_nTop), QPoint(50, 6) + offset);
    EXPECT_EQ(key->m_nWidth, 40);
    EXPECT_EQ(key->m_nHeight, 20);
}

TEST_F(MainWindowFixture, WithoutAMainWindowButtonsTryAgainAtTheirNextPainting)
{
    platform::SetMainWindow(nullptr);
    QWidget dialog;
    auto* button = new CButtonEx;
    button->Create("B", WS_VISIBLE, QRect(5, 6, 40, 20), &dialog, 1);
    dialog.show();
    Render(*button);
    // The painting found no main window, so the record stays empty and the button is free to try
    // again.
    EXPECT_EQ(button->m_nWidth, 0);
    // The dialog becomes the main window, so the place to record is the button's own position in
    // it, with no offset.
    platform::SetMainWindow(&dialog);
    Render(*button);
    EXPECT_EQ(
        QRect(button->m_nLeft, button->m_nTop, button->m_nWidth, button->m_nHeight), QRect(5, 6, 40, 20));
}

TEST_F(MainWindowFixture, RadioButtonsFormGroupsStartedByWsGroup)
{
    QWidget dialog;
    CButtonEx* radios[4];
    // WS_GROUP on the first and third button splits the four into the pairs 0, 1 and 2, 3.
    const DWORD styles[4] = {WS_GROUP, 0, WS_GROUP, 0};
    for (int i = 0; i < 4; ++i) {
        radios[i] = new CButtonEx;
        radios[i]->Create("R", WS_VISIBLE | BS_AUTORADIOBUTTON | styles[i], QRect(0, 20 * i, 60, 16), &dialog,
            static_cast<UINT>(10 + i));
    }
    radios[0]->click();
    radios[2]->click();
    EXPECT_TRUE(radios[0]->isChecked());
    EXPECT_TRUE(radios[2]->isChecked());
    // The click takes the check from button 0, its partner, while button 2 in the other group
    // keeps its own.
    radios[1]->click();
    EXPECT_FALSE(radios[0]->isChecked());
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_TRUE(radios[2]->isChecked());
}

TEST_F(MainWindowFixture, CheckBoxTogglesAndPushButtonDoesNot)
{
    // On the stack although it has a parent: it is destroyed before the main window and takes
    // itself off the parent's list, so it is not deleted twice.
    CButtonEx check;
    check.Create("C", WS_VISIBLE | BS_AUTOCHECKBOX, QRect(0, 0, 60, 16), mainWindow.get(), 1);
    check.click();
    EXPECT_TRUE(check.isChecked());
    check.click();
    EXPECT_FALSE(check.isChecked());
    CButtonEx push;
    push.Create("P", WS_VISIBLE, QRect(0, 20, 60, 16), mainWindow.get(), 2);
    push.click();
    EXPECT_FALSE(push.isChecked());
}

TEST_F(MainWindowFixture, PicturesByResourceId)
{
    QPixmap picture(8, 6);
    picture.fill(Qt::red);
    // The picture is registered as a function that supplies it, and this has to happen before
    // LoadIconA asks for the id.
    platform::RegisterPicture(161, [picture] { return picture; });
    QWidget dialog;
    auto* button = new CButtonEx;
    button->Create("BAND UP", WS_VISIBLE, QRect(0, 0, 28, 24), &dialog, 1193);
    button->LoadIconA(161);
    auto* icon = new CStaticEx;
    icon->Create("", WS_VISIBLE, QRect(0, 30, 20, 20), &dialog, 1119);
    icon->LoadIconA(161);
    dialog.show();
    // The button shows the picture centred in its face instead of the caption.
    EXPECT_EQ(Extent(Render(*button), RGB(255, 0, 0)), QRect(10, 9, 8, 6));
    // Uniting the right column and the bottom row gives the rectangle around both, 28 by 24 from
    // the corner, which is what the black edge of the frame spans.
    EXPECT_EQ(Extent(Render(*button), RGB(0, 0, 0)), QRect(27, 0, 1, 24) | QRect(0, 23, 28, 1));
    // A text control, unlike the button, puts its picture in the top left corner.
    EXPECT_EQ(Extent(Render(*icon), RGB(255, 0, 0)), QRect(0, 0, 8, 6));
}

// A disabled picture button shows its picture greyed as disabled text is:
// the picture's shape in the shadow colour over its copy in the highlight
// colour one pixel down and right, never in the picture's own colours.
TEST_F(MainWindowFixture, DisabledPictureButtonIsGreyed)
{
    platform::RegisterPicture(162, [] {
        QPixmap picture(8, 6);
        picture.fill(Qt::black);
        return picture;
    });
    QWidget dialog;
    auto* button = new CButtonEx;
    button->Create("BAND DOWN", WS_VISIBLE, QRect(0, 0, 28, 24), &dialog, 1192);
    button->LoadIconA(162);
    dialog.show();
    // The picture is centred in the 28 by 24 button: (28 - 8) / 2 = 10 and (24 - 6) / 2 = 9.
    const QRect picture(10, 9, 8, 6);
    // Makes sure the picture is there in its own black before the button is disabled.
    EXPECT_EQ(Pixel(Render(*button), 13, 11), Rgb(RGB(0, 0, 0)));
    button->setEnabled(false);
    const QImage image = Render(*button);
    // The whole area is checked, so a single black pixel left over from the picture fails the
    // test.
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x)
            ASSERT_EQ(Pixel(image, x, y), Rgb(platform::GetSysColor(COLOR_BTNSHADOW))) << x << "," << y;
    // This pixel, 18 across and 15 down, is outside the picture and can be reached only by the
    // copy that is shifted by one.
    EXPECT_EQ(Pixel(image, picture.right() + 1, picture.bottom() + 1),
        Rgb(platform::GetSysColor(COLOR_BTNHIGHLIGHT)));
}

// A picture control draws its picture alone: what lies beneath shows
// through the picture's transparent pixels.
TEST_F(MainWindowFixture, PictureLetsWhatLiesBeneathShow)
{
    platform::RegisterPicture(163, [] {
        QPixmap picture(8, 8);
        picture.fill(Qt::transparent);
        // The painter is a temporary and ends with this statement, so the picture is no longer
        // being painted on when it is returned.
        QPainter(&picture).fillRect(QRect(2, 2, 4, 4), Qt::red);
        return picture;
    });
    QWidget dialog;
    dialog.resize(20, 20);
    // Created first and therefore lower: Qt stacks later children of the same parent on top.
    auto* beneath = new CStaticEx;
    beneath->Create("", WS_VISIBLE, QRect(0, 0, 20, 20), &dialog, 1);
    beneath->SetBackColor(RGB(0, 0, 255));
    auto* icon = new CStaticEx;
    icon->Create("", WS_VISIBLE, QRect(0, 0, 8, 8), &dialog, 2);
    icon->LoadIconA(163);
    dialog.show();
    // The whole dialog is rendered, since what shows through the icon belongs to another control.
    const QImage image = Render(dialog);
    EXPECT_EQ(Extent(image, RGB(255, 0, 0)), QRect(2, 2, 4, 4));
    EXPECT_EQ(Pixel(image, 0, 0), Rgb(RGB(0, 0, 255)));
}

// A text control with a hollow background draws its text alone: the text
// of a control beneath it stays whole where the two overlap.
TEST_F(MainWindowFixture, HollowTextCoversNothingBeneath)
{
    QWidget dialog;
    auto* beneath = new CStaticEx;
    beneath->Create("", WS_VISIBLE, QRect(0, 0, 20, 20), &dialog, 1);
    beneath->SetBackColor(RGB(0, 0, 255));
    auto* above = new CStaticEx;
    above->Create(".", WS_VISIBLE, QRect(10, 0, 10, 20), &dialog, 2);
    // Yellow is set before the background is made hollow, so any yellow in the picture would mean
    // that the brush is still painted.
    above->SetBackColor(RGB(255, 255, 0));
    above->SetHollowBack();
    dialog.show();
    const QImage image = Render(dialog);
    EXPECT_TRUE(Extent(image, RGB(255, 255, 0)).isEmpty());
    // The point lies in the upper control, which starts at 10, but far above its full stop, so the
    // blue of the control beneath must be seen.
    EXPECT_EQ(Pixel(image, 12, 1), Rgb(RGB(0, 0, 255)));
}

} // namespace

// A one-line caption wider than its room is condensed to fit, at its height
// and weight, and leaves a space's width free after it for the control
// beside it; a caption that fits keeps the font as it is.
TEST(CaptionFitting, TooWideCaptionsAreCondensedAndOthersKeptAsTheyAre)
{
    QFont font("Liberation Serif");
    font.setPixelSize(14);
    font.setBold(true);
    const QString caption = "A.LOCK";
    const int natural = QFontMetrics(font).horizontalAdvance(caption);
    const int space = QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
    // The first two rooms hold the caption, the second with nothing to spare; the other two are
    // one pixel and about a quarter too narrow.
    for (const int room : {natural + 10, natural, natural - 1, natural * 3 / 4}) {
        SCOPED_TRACE(room);
        const QFont fitted = hestor::FittedFont(font, caption, room);
        EXPECT_EQ(fitted.pixelSize(), font.pixelSize());
        EXPECT_EQ(fitted.weight(), font.weight());
        if (room >= natural) {
            EXPECT_EQ(fitted, font);
        } else {
            // The space is taken off the room before fitting. If the caption were 60 wide and a
            // space 4, a room of 45 would leave 41, and the stretch would have to be at least 68 -
            // 5 = 63 percent.
            EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(caption), room - space);
            EXPECT_GE(fitted.stretch(), 100 * (room - space) / natural - 5); // no narrower than it needs
        }
    }
}

// A text control one line high gives its caption its width; a taller one
// lets its text wrap and keeps its font.
TEST_F(MainWindowFixture, OnlyAOneLineTextControlFitsItsCaption)
{
    for (const int height : {14, 40}) {
        SCOPED_TRACE(height);
        // At 14 pixels high the control has room for one line, at 40 for more; width and caption
        // are the same, so the height alone decides.
        CStaticEx text;
        ASSERT_TRUE(text.Create("A.LOCK", WS_VISIBLE, QRect(0, 0, 44, height), mainWindow.get(), 1067));
        text.SetTextSize(15);
        text.SetTextBold(1);
        // A room of 0 stands for "do not fit", which is why the taller control gets its own font
        // back below.
        EXPECT_EQ(text.CaptionRoom(), height == 14 ? 44 : 0);
        const int drawn = QFontMetrics(text.CaptionFont(text.text())).horizontalAdvance(text.text());
        if (height == 14) {
            EXPECT_LE(drawn, 44);
        } else {
            EXPECT_EQ(text.CaptionFont(text.text()), text.font());
        }
    }
}
