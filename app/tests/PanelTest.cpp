// The front panel as it starts: its controls, layout, menu, help topics and
// the small windows around it.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelLayout.h"
#include "app/frame/SplashDlg.h"
#include "app/menus/AboutDlg.h"
#include "app/menus/PanelMenu.h"
#include "controls/Hestor.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <memory>
#include <vector>

namespace {

// Opens the state members the help topic reads.
class TestPanel : public CRadioPanelDlg {
public:
    TestPanel() : CRadioPanelDlg(nullptr) { }
    // The splash's pause tells nothing about the panel.
    void HoldSplash() override { platform::DispatchPendingMessages(); }
    using CRadioPanelDlg::m_bMemScroll;
    using CRadioPanelDlg::m_input;
    using CRadioPanelDlg::m_keypad;
    using CRadioPanelDlg::m_link;
    using CRadioPanelDlg::m_satellite;
};

// The tests of this suite share one live panel, so building it with its controls happens once. The
// price is that state carries over: a test that changes the panel must put it back before it ends,
// or the start-state checks come to depend on the order in which the tests run.
class PanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Two help tests expect this bare name back with the application directory in front of it,
        // so the name must change here and there together.
        platform::SetHelpFilePath("ORVANE5-missing.qch");
        panel = new TestPanel;
        panel->CreateModeless();
    }
    static void TearDownTestSuite()
    {
        // The window is closed while the C++ object still exists, then the object is deleted by
        // the suite that created it. Clearing the pointer leaves no dangling address behind.
        panel->DestroyWindow();
        delete panel;
        panel = nullptr;
    }
    static TestPanel* panel;
};
TestPanel* PanelTest::panel = nullptr;

// Reads a caption through the Qt base class, since labels, buttons and group boxes each name it
// differently. A null pointer or a widget of another class gives a null QString, which compares
// equal to "".
QString TextOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    return {};
}

} // namespace

TEST_F(PanelTest, ControlCountsPerClass)
{
    // children() lists direct children only, so a widget nested inside a control is not counted; a
    // child of none of the classes below is passed over.
    const QWidget* area = panel->Panel();
    int buttons = 0, keys = 0, statics = 0, edits = 0, lamps = 0, meters = 0, frames = 0, bars = 0, lists = 0;
    for (QObject* child : area->children()) {
        // Each child lands in the first class that matches, so the order counts. Lamps are tested
        // before CStaticEx because a lamp that is also a CStaticEx would otherwise raise the
        // statics count; the class check in the next test excludes lamps for the same reason.
        if (dynamic_cast<CButtonEx*>(child))
            ++buttons;
        else if (dynamic_cast<CCButtonEx*>(child))
            ++keys;
        else if (dynamic_cast<CStaticLEDEx*>(child))
            ++lamps;
        else if (dynamic_cast<CStaticEx*>(child))
            ++statics;
        else if (dynamic_cast<CEditEx*>(child))
            ++edits;
        else if (dynamic_cast<CStaticMeterEx*>(child))
            ++meters;
        else if (dynamic_cast<CStaticFrameEx*>(child))
            ++frames;
        else if (qobject_cast<QScrollBar*>(child))
            ++bars;
        else if (qobject_cast<QComboBox*>(child))
            ++lists;
    }
    // The counts add up to 252 controls. A control added to or taken from the layout changes one
    // of them and must be carried over here.
    EXPECT_EQ(buttons, 51);
    EXPECT_EQ(keys, 25);
    EXPECT_EQ(statics, 138);
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(lamps, 3);
    EXPECT_EQ(meters, 5);
    EXPECT_EQ(frames, 19);
    EXPECT_EQ(bars, 8);
    EXPECT_EQ(lists, 1);
}

TEST_F(PanelTest, ControlsSitAtTheirRectanglesWithTheirCaptions)
{
    struct Expected {
        int id;
        const char* className; // the control class the panel binds
        const char* caption; // nullptr: not checked (cleared or picture)
        // Left, top, width and height in pixels within the parent, as geometry() reports them. For
        // 1016, {114, 40, 20, 37} covers x 114 to 133 and y 40 to 76.
        QRect rect;
    };
    // A selection across every area of the panel.
    const Expected expected[] = {
        {1118, "CStaticEx", "", {9, 2, 737, 135}},
        {1016, "CStaticEx", " ", {114, 40, 20, 37}},
        {1005, "CStaticEx", " ", {332, 40, 20, 37}},
        {1094, "CStaticEx", " ", {494, 42, 19, 32}},
        {1050, "CStaticEx", " ", {696, 42, 19, 32}},
        {1022, "CStaticEx", "--1--3--5--7--9---20---40---60dB", {50, 76, 158, 14}},
        {1023, "CStaticEx", "     1.5     2    3", {50, 104, 125, 14}},
        // The antenna mark stays dark until a radio tells its antenna.
        {1072, "CStaticEx", "", {311, 116, 29, 14}},
        {1073, "CStaticEx", "", {341, 116, 14, 14}},
        {1000, "CStaticMeterEx", nullptr, {50, 90, 66, 14}},
        {1044, "CStaticMeterEx", nullptr, {116, 90, 77, 14}},
        {1002, "CStaticMeterEx", nullptr, {50, 116, 146, 14}},
        {1146, "CEditEx", nullptr, {221, 93, 134, 20}},
        {1157, "CButtonEx", "POWER", {15, 147, 83, 25}},
        {1255, "CButtonEx", "CONTROL", {107, 147, 48, 25}},
        {1214, "CStaticLEDEx", nullptr, {560, 147, 14, 14}},
        {1177, "CStaticFrameEx", "PF Operation", {167, 140, 204, 44}},
        {1187, "CCButtonEx", "VOICE", {176, 156, 58, 21}},
        {1140, "CCButtonEx", "PRE", {83, 189, 69, 21}},
        {1164, "CCButtonEx", "LSB / USB", {176, 203, 58, 22}},
        {1193, "CButtonEx", "BAND UP", {417, 200, 27, 23}},
        {1210, "CButtonEx", "RIT", {468, 201, 44, 18}},
        {1212, "QScrollBar", nullptr, {587, 212, 146, 16}},
        {1244, "QScrollBar", nullptr, {587, 212, 146, 16}},
        {1160, "CButtonEx", "AT TUNE", {83, 287, 68, 21}},
        {1184, "CCButtonEx", "CALL", {176, 283, 58, 23}},
        {1151, "CStaticEx", nullptr, {399, 279, 30, 35}},
        {1220, "CButtonEx", "BEAT CANCEL", {467, 273, 105, 18}},
        {1004, "CButtonEx", "AUTO", {474, 294, 56, 14}},
        {1021, "CButtonEx", "MANUAL", {531, 294, 77, 14}},
        {1170, "CCButtonEx", "FUNC", {18, 331, 56, 21}},
        {1180, "CButtonEx", "ENT", {200, 415, 54, 21}},
        {1206, "CStaticFrameEx", "      Click Enc. / Step", {269, 315, 183, 51}},
        {1198, "QComboBox", nullptr, {278, 333, 72, 22}},
        {1200, "CStaticEx", "kHz", {354, 343, 24, 16}},
        {1223, "QScrollBar", nullptr, {560, 329, 147, 16}},
        {1120, "CStaticEx", "RF GAIN", {468, 331, 57, 14}},
        {1144, "CButtonEx", "Sub", {467, 394, 41, 14}},
        {1156, "CButtonEx", "SATELLITE", {280, 441, 42, 39}},
        {1231, "CButtonEx", "M. IN", {72, 464, 45, 21}},
        {1201, "CStaticFrameEx", "", {458, 448, 288, 44}},
        {1237, "CButtonEx", "P.C.T.", {675, 464, 60, 21}},
    };
    for (const Expected& e : expected) {
        QWidget* control = panel->GetDlgItem(e.id);
        // A missing control ends the test here, because the lines below dereference it; the later
        // checks only record a failure and go on to the next entry.
        ASSERT_NE(control, nullptr) << e.id;
        // A plain static must be a CStaticEx and no lamp. For the others, inherits() goes by the
        // meta-object name, which serves Qt classes such as QScrollBar. A class without a
        // meta-object of its own is unknown to it by name, so the run-time type name is searched
        // as well; that name may carry a prefix, as in "9CButtonEx", hence find() and not
        // equality.
        const bool classMatches = std::string(e.className) == "CStaticEx"
            ? dynamic_cast<CStaticEx*>(control) && !dynamic_cast<CStaticLEDEx*>(control)
            : control->inherits(e.className)
                || std::string(typeid(*control).name()).find(e.className) != std::string::npos;
        EXPECT_TRUE(classMatches) << e.id << " is not a " << e.className;
        EXPECT_EQ(control->geometry(), e.rect) << e.id;
        // A null caption skips the check, while "" demands an empty text and " " demands a single
        // space.
        if (e.caption) {
            EXPECT_EQ(TextOf(control), e.caption) << e.id;
        }
    }
}

TEST_F(PanelTest, StartStateHidesMetersLampsAndBarsAndShowsNothing)
{
    // isHidden() tells about the control itself, not about its ancestors, so these checks do not
    // depend on the whole window being visible on screen.
    for (int id : {1000, 1044, 1002, 1001, 1045, 1056, 1098, 1214, 1215, 1212, 1244})
        EXPECT_TRUE(panel->GetDlgItem(id)->isHidden()) << id;
    for (int id : {1022, 1023, 1003, 1008, 1106, 1107, 1118, 1242, 1157, 1255})
        EXPECT_FALSE(panel->GetDlgItem(id)->isHidden()) << id;
    // Every display text that the panel fills from the radio starts empty.
    for (int id : {1025, 1026, 1028, 1029, 1049, 1105, 1256, 1068, 1070, 1024, 1100, 1055, 1054, 1051, 1057,
             1097, 1096, 1095, 1099, 1257, 1258, 1101, 1153, 1036, 1083, 1103, 1035, 1034})
        EXPECT_EQ(TextOf(panel->GetDlgItem(id)), "") << id;
    // Both frequency displays are drawn for 0: blank digits, and the main
    // display's dots cleared after it.
    for (int id : {1005, 1006, 1007, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016})
        EXPECT_EQ(TextOf(panel->GetDlgItem(id)), " ") << id;
    for (int id : {1050, 1052, 1053, 1074, 1088, 1089, 1090, 1091, 1092, 1093, 1094})
        EXPECT_EQ(TextOf(panel->GetDlgItem(id)), " ") << id;
    for (int id : {1017, 1018, 1019})
        EXPECT_EQ(TextOf(panel->GetDlgItem(id)), "") << id;
    // These cells keep the single space they were drawn with, where the three above were cleared
    // to "". The two look alike on the panel but are different texts to the comparison.
    for (int id : {1104, 1085, 1086, 1087})
        EXPECT_EQ(TextOf(panel->GetDlgItem(id)), " ") << id;
    // AUTO starts chosen and MANUAL does not.
    EXPECT_TRUE(panel->Control<CButtonEx>(1004)->isChecked());
    EXPECT_FALSE(panel->Control<CButtonEx>(1021)->isChecked());
}

TEST_F(PanelTest, DisplayColoursAndFonts)
{
    EXPECT_EQ(panel->Panel()->size(), QSize(755, 502));
    // Bars 1212 and 1244 lie on the same rectangle and both start hidden, so their ranges are what
    // tells them apart: one is centred on 0, the other starts at 1.
    EXPECT_EQ(panel->Control<QScrollBar>(1212)->minimum(), -20000);
    EXPECT_EQ(panel->Control<QScrollBar>(1212)->maximum(), 20000);
    EXPECT_EQ(panel->Control<QScrollBar>(1221)->maximum(), 63);
    EXPECT_EQ(panel->Control<QScrollBar>(1244)->minimum(), 1);
    EXPECT_EQ(panel->Control<QScrollBar>(1224)->maximum(), 255);
    // Rendered colours: with no radio on, the black panel lies over its
    // cells, which keep the display colour for when it lights.
    const QImage image = panel->Panel()->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(12, 5)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(120, 60)), QColor(Qt::black)); // inside main digit 1016
    EXPECT_EQ(QColor(image.pixel(342, 117)), QColor(Qt::black)); // the mark 1073
    // Grabbing the cell alone leaves out the black panel, a sibling lying over it. Pixel (6, 20)
    // of the cell is the same spot as (120, 60) above, since the cell starts at (114, 40).
    EXPECT_EQ(panel->GetDlgItem(1016)->grab().toImage().pixelColor(6, 20), QColor(255, 192, 128));
    // The main digits are 41-pixel Arial bold italic.
    const QFont digit = panel->GetDlgItem(1016)->font();
    // Liberation Sans takes the place of Arial, with matching glyph widths.
    EXPECT_EQ(digit.family(), "Liberation Sans");
    EXPECT_TRUE(digit.bold());
    EXPECT_TRUE(digit.italic());
    const QFontMetrics metrics(digit);
    // The 41 pixels are ascent plus descent, not the font's pixelSize(). One pixel either way is
    // allowed for rounding in the metrics.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 41, 1);
}

TEST_F(PanelTest, MenuHoldsEveryItemWithTheTemplateGreying)
{
    EXPECT_EQ(PanelMenuItems().size(), 126u);
    // Each menu action carries its command id in decimal as its object name, so 32773 is found as
    // "32773". findChild() searches all levels below the menu bar and returns null when no action
    // has that name.
    const auto action = [](int id) { return panel->MenuBar()->findChild<QAction*>(QString::number(id)); };
    struct Item {
        int id;
        const char* text;
        bool enabled;
    };
    // The greying is that of a panel with no radio on: ON can be chosen, OFF cannot. The texts
    // include the & of the shortcut letter and the tab before a key name.
    const Item items[] = {
        {32771, "Exit (&X)", true},
        {32772, "ON (&N)", true},
        {32773, "OFF (&F)", false},
        {32934, "Refresh (&R) \tF5", false},
        {32814, "M. Name (&N)", false},
        {32931, "Slow Scan Freq. (&F)", false},
        {32812, "M > VFO (&V)", true},
        {32936, "About ORVANE-5(&A)", true},
        {32884, "A.S.C. (&A)", true},
        {32942, "Wide (&W)", true},
    };
    for (const Item& item : items) {
        QAction* found = action(item.id);
        ASSERT_NE(found, nullptr) << item.id;
        EXPECT_EQ(found->text(), item.text);
        EXPECT_EQ(found->isEnabled(), item.enabled) << item.id;
    }
    QStringList popups;
    for (QAction* top : panel->MenuBar()->actions())
        popups << top->text();
    // Comparing whole lists checks the number and order of the popups as well as their titles.
    EXPECT_EQ(popups,
        QStringList({"File (&F)", "Control (&C)", "Radio (&R)", "VFO (&V)", "Mode (&O)", "TX RX (&T)",
            "Memory (&M)", "Scan (&S)", "DSP (&D)", "Help (&H)"}));
}

TEST_F(PanelTest, HelpTopicFollowsThePanelState)
{
    struct Case {
        bool linkOpen;
        int dialMode;
        bool voice, satellite, memScroll;
        int context;
    };
    // The rows run from the strongest condition to the weakest, and each leaves the weaker flags
    // set to prove which one wins. A closed link gives 1006 even with voice, satellite and scroll
    // all true; with the link open, dialMode 2 gives 4002; at dialMode 0, voice comes before
    // satellite and satellite before scroll. With nothing set the topic is 0.
    const Case cases[] = {
        {false, 3, true, true, true, 1006},
        {true, 2, true, true, true, 4002},
        {true, 0, true, true, true, 30002},
        {true, 0, false, true, true, 33002},
        {true, 0, false, false, true, 10003},
        {true, 0, false, false, false, 0},
    };
    for (const Case& c : cases) {
        // The state is written straight into the members that TestPanel opens, so no radio is
        // needed to reach each case.
        panel->m_link.linkOpen = c.linkOpen;
        panel->m_input.dialMode = c.dialMode;
        panel->m_keypad.voiceEntry = c.voice;
        panel->m_satellite.on = c.satellite;
        panel->m_bMemScroll = c.memScroll;
        EXPECT_EQ(panel->HelpContextForState(), c.context);
    }
    // Puts the shared panel back to its idle state for the tests that follow.
    panel->m_link.linkOpen = false;
    panel->m_input.dialMode = 0;
    panel->m_keypad.voiceEntry = panel->m_satellite.on = panel->m_bMemScroll = false;
}

TEST_F(PanelTest, F1WithoutTheHelpFileNamesItsPath)
{
    platform::MessageBoxRequest shown;
    // The answerer stands in for the user: it keeps the request and answers OK, so the test does
    // not wait at a message box.
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
        shown = r;
        return IDOK;
    });
    panel->OnHelpInfo();
    // The answerer refers to a local variable, so it must be removed before this test returns.
    platform::SetMessageBoxAnswerer({});
    EXPECT_EQ(shown.text, "File does not exist.\n" + QCoreApplication::applicationDirPath() + "/ORVANE5-missing.qch");
}

TEST_F(PanelTest, HelpIndexWithoutTheHelpFileNamesItsPathAndOpensNothing)
{
    // A list and not a single request, so that a second message would be noticed.
    std::vector<platform::MessageBoxRequest> shown;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
        shown.push_back(r);
        return IDOK;
    });
    panel->OnMenuCommand(ID_HELP_INDEX);
    platform::SetMessageBoxAnswerer({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
        "File does not exist.\n" + QCoreApplication::applicationDirPath() + "/ORVANE5-missing.qch");
    // topLevelWidgets() includes hidden windows too, so a help window that was created but never
    // shown would also fail here.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), "helpWindow");
}

TEST(PanelPositionTest, SavedPositionIsRestoredAndSavedBack)
{
    // The profile holds two five-digit fields, top first and then left: "00100" and "00200" put
    // the panel at x 200, y 100. It is written before the panel exists so that the panel finds it
    // when it is created.
    platform::WriteProfileString("WindowPos", "Main", "0010000200");
    {
        // This is the plain panel class, not TestPanel, so HoldSplash() keeps its own behaviour
        // here.
        CRadioPanelDlg panel(nullptr);
        panel.CreateModeless();
        EXPECT_EQ(panel.pos(), QPoint(200, 100));
        // The negative left edge tests the limit: 150 is saved as "00150", but -20 is saved as
        // "00000", which keeps both fields at five digits.
        panel.move(-20, 150);
        panel.DestroyWindow();
    }
    // Read after the inner scope has closed, when the panel's window and the object itself are
    // both gone.
    EXPECT_EQ(platform::GetProfileString("WindowPos", "Main"), "0015000000");
}

TEST(SmallWindowsTest, AboutAndSplashSizes)
{
    CAboutDlg about;
    about.CreateModeless();
    EXPECT_EQ(about.size(), QSize(597, 257));
    // Control 1247 has the size of the splash, 594 by 225, and starts 3 pixels in, which gives the
    // window its width of 597. It ends at y 224, so the OK button at y 228 lies clear below it.
    EXPECT_EQ(about.GetDlgItem(1247)->geometry(), QRect(3, 0, 594, 225));
    EXPECT_EQ(about.GetDlgItem(IDOK)->geometry(), QRect(263, 228, 75, 25));
    about.DestroyWindow();

    CSplashDlg splash(nullptr);
    splash.Create(nullptr);
    EXPECT_EQ(splash.size(), QSize(594, 225));
    splash.DestroyWindow();
}
