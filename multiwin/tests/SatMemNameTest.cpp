// The satellite memory name window through the library's functions: the
// side-window life cycle (create, hide, show again, destroy), its fixed size
// and saved position, F1 with and without the help file, captions that fit
// their controls, the name check and the notice it posts on closing.
#include "link/Cadrel.h"
#include "link/LinkState.h"
#include "multiwin/Kavrel.h"
#include "multiwin/SatMemNameIds.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
// After the link's headers, whose member names Qt's keywords would take.
#include "controls/StyledControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Hands answers to the link's parser as its reader does.
class AnswerFeed : public CCadrel {
public:
    static void Feed(const char* answer)
    {
        ConstituteData(reinterpret_cast<const BYTE*>(answer), StatusBlock());
    }
};

constexpr int kSatelliteModel = 3;

// The main window: records the notices posted to it.
class MainWindow : public platform::CDialog {
public:
    MainWindow() : CDialog(100)
    {
        MapMessage(WM_SATNAME_CLOSED, [this](WPARAM w, LPARAM) {
            closed.push_back(static_cast<int>(w));
            return 0;
        });
    }
    std::vector<int> closed;
};

class SatMemNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cadrel::State().ClearStatus();
        cadrel::State().model = kSatelliteModel;
        AnswerFeed::Feed("SA0000000SAT1;");
        platform::SetMainWindow(&main_);
        platform::WriteProfileString("WindowPos", "Smn", "");
    }
    void TearDown() override
    {
        RadioSmnDestroy();
        platform::SetMainWindow(nullptr);
        platform::SetMessageBoxAnswerer({});
        platform::DispatchPendingMessages();
    }

    static QDialog* Window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == "Satellite Memory Name")
                return static_cast<QDialog*>(widget);
        return nullptr;
    }
    static QLineEdit* NameEdit() { return Window()->findChild<QLineEdit*>(QString::number(IDC_SMN_NAME)); }
    static std::string Name()
    {
        char name[10] = "?";
        KavrelGetSmn(name);
        return name;
    }
    // Delivers the posted notices and gives those the main window received.
    std::vector<int> ClosedNotices()
    {
        platform::DispatchPendingMessages();
        return main_.closed;
    }

    MainWindow main_;
};

TEST_F(SatMemNameTest, ViewShowsTheStoredNameAtTheFixedSize)
{
    RadioSmnView(nullptr);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->size(), QSize(281, 63));
    EXPECT_EQ(Window()->minimumSize(), Window()->maximumSize());
    EXPECT_EQ(NameEdit()->text(), "SAT1");
    EXPECT_EQ(Name(), "SAT1");

    // A second View while shown makes no second window.
    QDialog* first = Window();
    RadioSmnView(nullptr);
    EXPECT_EQ(Window(), first);
    const auto windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                  [](QWidget* w) { return w->windowTitle() == "Satellite Memory Name"; }),
        1);
}

TEST_F(SatMemNameTest, HiddenWindowIsShownAgainAsItWasAndDestroyedOnce)
{
    RadioSmnView(nullptr);
    QDialog* first = Window();
    NameEdit()->setText("EDITED");
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(ClosedNotices(), std::vector<int>{0});

    // A later answer is not read again: the window shows what it had.
    AnswerFeed::Feed("SA0000000OTHER;");
    RadioSmnView(nullptr);
    EXPECT_EQ(Window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(NameEdit()->text(), "EDITED");

    RadioSmnDestroy();
    RadioSmnDestroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Name(), "?");
}

TEST_F(SatMemNameTest, NamesHandedToAHiddenWindowUpdateIt)
{
    RadioSmnView(nullptr);
    Window()->hide();
    KavrelSetSmn("ISS");
    EXPECT_EQ(Name(), "ISS");
    RadioSmnView(nullptr);
    EXPECT_EQ(NameEdit()->text(), "ISS");
    EXPECT_EQ(NameEdit()->cursorPosition(), 3);
}

TEST_F(SatMemNameTest, NamesAreCheckedAndBounded)
{
    RadioSmnView(nullptr);
    struct Case {
        const char* set;
        const char* expected;
    };
    const Case cases[] = {
        {"AO-7", "AO-7"},
        {"LONGERNAME", "LONGERNA"}, // cut to what the radio takes
        {nullptr, ""},
        {"AO;7", ""}, // refused: the name before stays
        {"\x01X", ""},
    };
    for (const Case& c : cases) {
        KavrelSetSmn("");
        KavrelSetSmn(c.set);
        EXPECT_EQ(Name(), c.expected) << (c.set ? c.set : "null");
    }
    KavrelSetSmn("AB");
    NameEdit()->setFocus();
    QTest::keyClick(NameEdit(), Qt::Key_Semicolon);
    EXPECT_EQ(Name(), "AB");
    QTest::keyClicks(NameEdit(), "CDEFGHIJ");
    EXPECT_EQ(Name(), "ABCDEFGH");
}

// The radio pads the satellite name with blanks to its field's width: the
// padding is not name, so the user can type up to the limit after it, both
// in a name read at opening and in one handed over later.
TEST_F(SatMemNameTest, BlankPaddedNamesLeaveRoomToType)
{
    AnswerFeed::Feed("SA1300110AO-7    ;");
    RadioSmnView(nullptr);
    EXPECT_EQ(NameEdit()->text(), "AO-7");
    EXPECT_EQ(NameEdit()->cursorPosition(), 4);
    NameEdit()->setFocus();
    NameEdit()->end(false);
    QTest::keyClicks(NameEdit(), "ABCDE");
    EXPECT_EQ(Name(), "AO-7ABCD");

    KavrelSetSmn("ISS     ");
    EXPECT_EQ(NameEdit()->text(), "ISS");
    QTest::keyClicks(NameEdit(), "-1");
    EXPECT_EQ(Name(), "ISS-1");
}

TEST_F(SatMemNameTest, EnterIsOkAndTellsTheMainWindow)
{
    RadioSmnView(nullptr);
    NameEdit()->setFocus();
    QTest::keyClick(NameEdit(), Qt::Key_Return);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(ClosedNotices(), std::vector<int>{1});
    EXPECT_EQ(Name(), "SAT1");
}

TEST_F(SatMemNameTest, ButtonsCloseWithTheirResult)
{
    RadioSmnView(nullptr);
    QTest::mouseClick(Window()->findChild<QWidget*>(QString::number(IDCANCEL)), Qt::LeftButton);
    RadioSmnView(nullptr);
    QTest::mouseClick(Window()->findChild<QWidget*>(QString::number(IDOK)), Qt::LeftButton);
    EXPECT_EQ(ClosedNotices(), (std::vector<int>{0, 1}));
}

TEST_F(SatMemNameTest, PositionIsSavedOnDestroyAndRestoredWhenValid)
{
    struct Case {
        const char* saved;
        bool restored;
    };
    const Case cases[] = {{"0012000340", true}, {"0000000340", false}, {"00120", false}};
    for (const Case& c : cases) {
        platform::WriteProfileString("WindowPos", "Smn", c.saved);
        RadioSmnView(nullptr);
        EXPECT_EQ(Window()->pos() == QPoint(340, 120), c.restored) << c.saved;
        Window()->move(200, 150);
        RadioSmnDestroy();
        EXPECT_EQ(platform::GetProfileString("WindowPos", "Smn"), "0015000200");
    }
}

TEST_F(SatMemNameTest, F1WithoutTheHelpFileNamesIt)
{
    std::vector<QString> boxes;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
        boxes.push_back(r.text);
        return IDOK;
    });
    platform::SetHelpFilePath("missing-help.qch");
    RadioSmnView(nullptr);
    QTest::keyClick(NameEdit(), Qt::Key_F1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].startsWith("File does not exist.\n"));
    EXPECT_TRUE(boxes[0].endsWith("missing-help.qch"));
    EXPECT_TRUE(Window()->isVisible());
}

TEST_F(SatMemNameTest, F1OpensTheWindowsTopicInTheHelpWindow)
{
    platform::SetHelpFilePath("ORVANE5.qch");
    // The help window already shows another topic; F1 turns it to this one.
    ASSERT_TRUE(platform::ShowHelp(nullptr, 1006));
    RadioSmnView(nullptr);
    QTest::keyClick(NameEdit(), Qt::Key_F1);
    QWidget* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        help = window->objectName() == "helpWindow" ? window : help;
    ASSERT_NE(help, nullptr);
    auto* page = help->findChild<QTextBrowser*>("helpPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->documentTitle(), "Satellite Memory Name");
    EXPECT_TRUE(help->isVisible());
    platform::CloseHelp();
}

TEST_F(SatMemNameTest, EveryCaptionFitsItsControlOnOneLine)
{
    RadioSmnView(nullptr);
    int captions = 0;
    for (QWidget* control : Window()->findChildren<QWidget*>()) {
        auto* styled = dynamic_cast<CStyledControl*>(control);
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const QString caption = label ? label->text() : button ? button->text() : QString();
        if (!styled || caption.isEmpty())
            continue;
        ++captions;
        const QFontMetrics metrics(styled->CaptionFont(caption));
        EXPECT_GT(styled->CaptionRoom(), 0) << caption.toStdString();
        EXPECT_LE(metrics.size(Qt::TextShowMnemonic, caption).width(), control->width())
            << caption.toStdString();
    }
    EXPECT_EQ(captions, 3); // the label, OK and Cancel
}

} // namespace
