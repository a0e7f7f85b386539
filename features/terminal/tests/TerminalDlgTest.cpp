// The terminal window through the library's functions, against the
// simulated radio with its TNC on the line: the exact bytes sent for lines,
// resends and control keys, the receive log and its cap, the captions, the
// close notice, the menu and the log files.
#include "features/terminal/Quindle.h"
#include "features/terminal/TerminalDlg.h"
#include "features/terminal/TerminalIds.h"
#include "link/Cadrel.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/testing/PortLink.h"
#include "platform/testing/SideWindowCalls.h"
#include "tools/radiosim/Simulator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <array>
#include <gtest/gtest.h>
#include <span>

namespace {

using namespace std::string_literals;
using Log = CTerminalDlg::Log;

// Drives the window through its widgets and menu items and compares what then shows in the logs,
// in the captured dialog requests and in the bytes that reached the simulator. The fixture puts
// the radio into TNC mode over a second connection object before the window is made, and empties
// the transcript so that each test counts from nothing. Sending is asynchronous, so a test sends a
// marker line and reads what came before it. Notices to the main window are counted only after the
// pending messages have been dispatched. Message boxes and file dialogs are answered by callbacks
// that also record the request.
constexpr int kWaitMs = 5000;
// The menu items greyed while their log is empty.
constexpr int kFileItems[]
    = {ID_TRM_RX_SAVE, ID_TRM_RX_CLEAR, ID_TRM_TX_SAVE, ID_TRM_TX_DELETE, ID_TRM_TX_CLEAR};

class MainWindow : public platform::CDialog {
public:
    MainWindow() : CDialog(100)
    {
        MapMessage(WM_TERMINAL_CLOSED, [this](WPARAM, LPARAM) {
            ++closed;
            return 0;
        });
    }
    // Rises by one for each close notice that is delivered; a notice still waiting in the message
    // queue is not in it yet.
    int closed = 0;
};

class TerminalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link names port 1 and has to stand before Conn opens COM1, which reaches the
        // simulator through it.
        link_ = std::make_unique<testing_env::PortLink>(1, sim_.SlavePath());
        ASSERT_EQ(opener_.Conn("QM-3800", "\\\\.\\COM1", 9600, "n", 8, 1, 1), 1);
        // The radio's TNC takes the line: what the window sends are its
        // lines, and the link holds what the TNC writes as terminal text.
        opener_.ConnAI("W", 2);
        opener_.ConnTC("W", 0, 0);
        // The mode change travels over the line, so the window is made only once the simulator has
        // taken it. A line sent earlier could still be read as a radio command.
        ASSERT_TRUE(QTest::qWaitFor([this] { return sim_.TncMode(); }, kWaitMs));
        platform::SetMainWindow(&main_);
        platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& box) {
            boxes_.push_back(box);
            return answer_;
        });
        platform::WriteProfileString("WindowPos", "Trm", "");
        ASSERT_EQ(QuindleView(nullptr, CTerminalDlg::kTncMode), 1);
        // Drops the bytes of the connection setup, so that ReceivedBytes starts with the window's
        // first byte.
        sim_.ClearTranscript();
    }
    void TearDown() override
    {
        // The window goes first, while the connection and the main window it may still use are
        // there.
        QuindleDestroy();
        opener_.Close();
        platform::SetMainWindow(nullptr);
        // Messages still queued are drained here, so that none of them reaches the next test.
        platform::DispatchPendingMessages();
        // Both answerers may hold a pointer to this fixture, which is gone after the test, so they
        // are taken out here.
        platform::SetMessageBoxAnswerer({});
        platform::SetFileDialogAnswerer({});
    }

    // Looked up afresh on each call, so the result is null once the window has been deleted;
    // Control and MenuItem need it to exist.
    static CTerminalDlg* Window() { return testing_env::FindTopLevel<CTerminalDlg>(); }
    template <class T> static T* Control(int id) { return Window()->Item<T>(id); }
    static QLineEdit* TxEdit() { return Control<QLineEdit>(IDC_TRM_TX); }
    static QListWidget* TxList() { return Control<QListWidget>(IDC_TRM_TXLOG); }
    static QString RxLog() { return Control<QPlainTextEdit>(IDC_TRM_RXLOG)->toPlainText(); }
    // A QTextDocument counts the paragraph separator at its end as a character, so an empty log
    // counts 1 and gives 0 here.
    static int RxLength() { return Control<QPlainTextEdit>(IDC_TRM_RXLOG)->document()->characterCount() - 1; }
    // A menu action is found by its object name, which is its id in decimal, for example "32774"
    // for ID_TRM_RX_CLEAR.
    static QAction* MenuItem(int id) { return Window()->findChild<QAction*>(QString::number(id)); }
    static void Menu(int id) { MenuItem(id)->trigger(); }
    static void SetEcho(bool on) { Control<QAbstractButton>(IDC_TRM_ADD)->setChecked(on); }
    static QStringList TxLines()
    {
        QStringList lines;
        for (int row = 0; row < TxList()->count(); ++row)
            lines.append(TxList()->item(row)->text());
        return lines;
    }
    // Types the line and sends it with the Send button.
    static void SendLine(const QString& line)
    {
        TxEdit()->setText(line);
        Control<QAbstractButton>(IDC_TRM_SEND)->click();
    }
    // Sends a marker line and waits until the radio has it: everything the
    // window wrote before has arrived then. The bytes before the marker.
    std::string BytesBeforeMarker()
    {
        static const std::string kMarker = "marker";
        // The marker takes the same way as any typed line, so it also ends up in the transmit log;
        // tests that compare the list afterwards expect it there.
        SendLine(QString::fromStdString(kMarker));
        EXPECT_TRUE(sim_.WaitForCommand(kMarker, kWaitMs));
        const std::string bytes = sim_.ReceivedBytes();
        // The last marker counts, since an earlier call may have left one in the transcript. Loops
        // clear the transcript for each case, or the bytes of the cases before would be returned
        // too. Without any marker all bytes come back, so that a failed comparison shows them.
        const std::size_t end = bytes.rfind(kMarker + "\r");
        return end == std::string::npos ? bytes : bytes.substr(0, end);
    }
    static bool AllEnabled(std::span<const int> ids, bool enabled)
    {
        // The first item in the other state decides, so passing false asks that every one is
        // greyed, not just some.
        for (const int id : ids) {
            if (MenuItem(id)->isEnabled() != enabled)
                return false;
        }
        return true;
    }
    // A file of these bytes in the test's folder; its path.
    QString WriteFile(const char* name, const QByteArray& bytes)
    {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        // The file is closed, and its bytes flushed, when this object goes out of scope on return;
        // the caller can open the path at once.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Picks the menu item, its file dialog answered with the path (the
    // dialog's request is kept).
    void MenuWithFile(int item, const QString& path)
    {
        // Stays in place until the next call replaces it or TearDown removes it, which is why the
        // path is captured by value.
        platform::SetFileDialogAnswerer([path, this](const platform::FileDialogRequest& request) {
            fileRequests_.push_back(request);
            return path;
        });
        Menu(item);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // connection goes before the link and the link before the simulator whose path it uses.
    radiosim::Simulator sim_;
    std::unique_ptr<testing_env::PortLink> link_;
    CCadrel opener_;
    MainWindow main_;
    // Grows over the whole test; a test that counts boxes for each case clears it first.
    std::vector<platform::MessageBoxRequest> boxes_;
    std::vector<platform::FileDialogRequest> fileRequests_;
    // What each message box is answered with, read when the box comes up, so a test can change it
    // between two menu picks.
    int answer_ = IDOK;
    QTemporaryDir folder_;
};

TEST_F(TerminalTest, StartsEmptyWithTheFileItemsGreyed)
{
    EXPECT_EQ(Window()->windowTitle(), "Terminal  -TNC Mode-");
    EXPECT_EQ(Window()->focusWidget(), TxEdit());
    EXPECT_EQ(TxEdit()->maxLength(), 200);
    EXPECT_TRUE(RxLog().isEmpty());
    EXPECT_EQ(TxList()->count(), 0);
    EXPECT_TRUE(AllEnabled(kFileItems, false));
    // Leaving and loading need nothing in a log, so these three are available from the start.
    EXPECT_TRUE(AllEnabled(std::to_array({ID_TRM_EXIT, ID_TRM_RX_OPEN, ID_TRM_TX_OPEN}), true));
}

// The caption follows the mode; a TC 1 from TNC mode (the radio has left
// it) also closes the window.
TEST_F(TerminalTest, CaptionFollowsTheModeAndTheRadiosTc)
{
    struct Step {
        const char* call;
        std::function<void()> run;
        const char* caption;
        int mode;
        bool visible;
    };
    // Each step starts from what the one before left, so the order counts. The first TC 1 hides
    // the window, and it stays hidden through the later TC values until a View shows it. Mode 5 is
    // stored but keeps the Normal caption, and the TC 1 that follows sets Normal mode without
    // hiding: only leaving TNC mode hides.
    const Step steps[] = {
        {"TC 1", [] { QuindleMsgTC(1); }, "Terminal  -Normal Mode-", CTerminalDlg::kNormalMode, false},
        {"TC 0 from Normal", [] { QuindleMsgTC(0); }, "Terminal  -TNC Mode-", CTerminalDlg::kTncMode, false},
        {"TC 1 again", [] { QuindleMsgTC(1); }, "Terminal  -Normal Mode-", CTerminalDlg::kNormalMode, false},
        {"other TC value", [] { QuindleMsgTC(2); }, "Terminal  -Normal Mode-", CTerminalDlg::kNormalMode,
            false},
        {"View in TNC mode", [] { QuindleView(nullptr, 1); }, "Terminal  -TNC Mode-", CTerminalDlg::kTncMode,
            true},
        {"TC 0 in TNC mode", [] { QuindleMsgTC(0); }, "Terminal  -TNC Mode-", CTerminalDlg::kTncMode, true},
        {"View in Normal mode", [] { QuindleView(nullptr, 0); }, "Terminal  -Normal Mode-",
            CTerminalDlg::kNormalMode, true},
        {"TC 1 in Normal mode", [] { QuindleMsgTC(1); }, "Terminal  -Normal Mode-", CTerminalDlg::kNormalMode,
            true},
        {"View with another mode", [] { QuindleView(nullptr, 5); }, "Terminal  -Normal Mode-", 5, true},
        {"TC 1 from another mode", [] { QuindleMsgTC(1); }, "Terminal  -Normal Mode-",
            CTerminalDlg::kNormalMode, true},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(Window()->windowTitle(), step.caption) << step.call;
        EXPECT_EQ(Window()->Mode(), step.mode) << step.call;
        EXPECT_EQ(Window()->isVisible(), step.visible) << step.call;
    }
    // A close notice would still be waiting in the queue, so without this the count below would be
    // 0 in any case.
    platform::DispatchPendingMessages();
    EXPECT_EQ(main_.closed, 0) << "the window closed by the radio asks nothing of the main window";
}

TEST_F(TerminalTest, SendWritesTheLineWithCrAndKeepsItInTheList)
{
    // The last letter is one character but two bytes in UTF-8, C3 A9, which shows that the line is
    // encoded before it is sent.
    SendLine(u"connect DL1ABC é"_qs);
    ASSERT_TRUE(sim_.WaitForCommand("connect DL1ABC \xc3\xa9", kWaitMs));
    EXPECT_EQ(sim_.ReceivedBytes(), "connect DL1ABC \xc3\xa9\r");
    EXPECT_EQ(TxLines(), QStringList{u"connect DL1ABC é"_qs});
    // The new line becomes the current one, ready to be sent again.
    EXPECT_EQ(TxList()->currentRow(), 0);
    EXPECT_TRUE(TxEdit()->text().isEmpty());
    EXPECT_TRUE(AllEnabled(std::to_array({ID_TRM_TX_SAVE, ID_TRM_TX_DELETE, ID_TRM_TX_CLEAR}), true));
    // An empty line is sent and kept as well.
    SendLine(QString());
    // The transcript was not cleared, so the first line is still in it; the empty line adds just
    // its CR, which makes two in a row.
    EXPECT_EQ(BytesBeforeMarker(), "connect DL1ABC \xc3\xa9\r\r");
    EXPECT_EQ(TxLines(), (QStringList{u"connect DL1ABC é"_qs, u""_qs, u"marker"_qs}));
}

TEST_F(TerminalTest, EnterSendsFromTheEditAndResendsFromTheList)
{
    // Enter acts by where the focus is, so it is set before each key: the edit sends what was
    // typed, the list sends its selected line.
    TxEdit()->setFocus();
    TxEdit()->setText(u"first"_qs);
    QTest::keyClick(TxEdit(), Qt::Key_Return);
    ASSERT_TRUE(sim_.WaitForCommand("first", kWaitMs));
    TxList()->setFocus();
    TxList()->setCurrentRow(0);
    QTest::keyClick(TxList(), Qt::Key_Return);
    EXPECT_EQ(BytesBeforeMarker(), "first\rfirst\r");
    EXPECT_EQ(TxLines(), (QStringList{u"first"_qs, u"marker"_qs})) << "a resend leaves the list as it was";
}

TEST_F(TerminalTest, EchoOfSentLinesFollowsTheMode)
{
    struct Case {
        const char* name;
        int mode;
        bool echo;
        bool resend;
        QString shown;
    };
    // In TNC mode a typed line is echoed when the box is checked. In Normal mode a typed line is
    // not echoed even then, while a resent one still follows the box.
    const Case cases[] = {
        {"send, TNC mode, echo", CTerminalDlg::kTncMode, true, false, u"line\n"_qs},
        {"send, TNC mode, no echo", CTerminalDlg::kTncMode, false, false, u""_qs},
        {"send, Normal mode, echo", CTerminalDlg::kNormalMode, true, false, u""_qs},
        {"resend, Normal mode, echo", CTerminalDlg::kNormalMode, true, true, u"line\n"_qs},
        {"resend, Normal mode, no echo", CTerminalDlg::kNormalMode, false, true, u""_qs},
    };
    for (const Case& c : cases) {
        Window()->SetModeCaption(c.mode);
        // The line sent next only has to be in the list for the resend cases, so the echo is off
        // while it goes out.
        SetEcho(false);
        SendLine(u"line"_qs);
        // Takes away what the case before left in the receive log; the question it asks is
        // answered with OK, the fixture's default.
        Window()->findChild<QAction*>(QString::number(ID_TRM_RX_CLEAR))->trigger();
        SetEcho(c.echo);
        if (c.resend) {
            TxList()->setFocus();
            // The list keeps the lines of the earlier cases, so the line just sent is the last
            // row, not the first.
            TxList()->setCurrentRow(TxList()->count() - 1);
            QTest::keyClick(TxList(), Qt::Key_Return);
        } else {
            SendLine(u"line"_qs);
        }
        EXPECT_EQ(RxLog(), c.shown) << c.name;
    }
}

TEST_F(TerminalTest, EchoLeavesACharacterSplitAcrossChunksWhole)
{
    SetEcho(true);
    // C3 starts a two-byte character, so only the A shows and the byte is held until the next
    // chunk.
    QuindleRXData("A\xc3");
    SendLine(u"hi"_qs);
    // A9 completes the held C3 to é although the echoed line came in between, since the echo does
    // not pass through the converter. The B is written as an escape because a plain B would be
    // read as another digit of the escape before it.
    QuindleRXData("\xa9\x42\r\n");
    EXPECT_EQ(RxLog(), u"Ahi\néB\n"_qs);
}

TEST_F(TerminalTest, ControlKeysSendTheirCharacterOnRelease)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        std::string sent;
    };
    // The character sent is the letter's code with only its low five bits kept: S is 0x53 and
    // gives 0x13. Shift changes nothing. A letter outside the five, one without Ctrl, or an
    // automatic repeat sends nothing.
    const Case cases[] = {
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, false, "\x03"},
        {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, false, "\x07"},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, false, "\x11"},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, false, "\x13"},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, false, "\x19"},
        {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false, "\x13"},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false, ""},
        {"S without Ctrl", Qt::Key_S, Qt::NoModifier, false, ""},
        {"repeat of a held Ctrl+S", Qt::Key_S, Qt::ControlModifier, true, ""},
    };
    TxEdit()->setFocus();
    // Every event its own: the window tells a new key from the same one
    // passed on to a parent.
    std::vector<std::unique_ptr<QKeyEvent>> events;
    // Ctrl pressed here and let go in another window: the keys without it
    // below must still send nothing.
    events.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier));
    QApplication::sendEvent(TxEdit(), events.back().get());
    for (const Case& c : cases) {
        sim_.ClearTranscript();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Kept in the vector until the test ends, so no later event can be given the address
            // of an earlier one.
            events.push_back(std::make_unique<QKeyEvent>(type, c.key, c.modifiers, QString(), c.autoRepeat));
            QApplication::sendEvent(TxEdit(), events.back().get());
        }
        TxEdit()->clear();
        EXPECT_EQ(BytesBeforeMarker(), c.sent) << c.name;
    }
}

// Chords as the window system delivers them, through the window: in a
// quick chord Ctrl is often let go before the letter.
TEST_F(TerminalTest, ControlChordsThroughTheWindowSendTheirCharacter)
{
    struct Case {
        const char* name;
        Qt::Key key;
        bool ctrlUpFirst;
        std::string sent;
    };
    const Case cases[] = {
        {"Ctrl+C, Ctrl up first", Qt::Key_C, true, "\x03"},
        {"Ctrl+G, Ctrl up first", Qt::Key_G, true, "\x07"},
        {"Ctrl+Q, Ctrl up first", Qt::Key_Q, true, "\x11"},
        {"Ctrl+S, Ctrl up first", Qt::Key_S, true, "\x13"},
        {"Ctrl+Y, Ctrl up first", Qt::Key_Y, true, "\x19"},
        {"Ctrl+S, S up first", Qt::Key_S, false, "\x13"},
        {"Ctrl+A, Ctrl up first", Qt::Key_A, true, ""},
    };
    // The window needs its native window for windowHandle to return one.
    Window()->show();
    TxEdit()->setFocus();
    QWindow* window = Window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        sim_.ClearTranscript();
        // Sent to the QWindow rather than to the edit, so Qt itself finds the focus widget and
        // delivers the key as it would a real one.
        QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(window, c.key, Qt::ControlModifier);
        if (c.ctrlUpFirst) {
            // The letter's release then comes without the Ctrl modifier, so the window has to
            // remember the control character from the press; looking at the modifiers on release
            // would send nothing.
            QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
            QTest::keyRelease(window, c.key, Qt::NoModifier);
        } else {
            QTest::keyRelease(window, c.key, Qt::ControlModifier);
            QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
        }
        TxEdit()->clear();
        EXPECT_EQ(BytesBeforeMarker(), c.sent) << c.name;
    }
}

TEST_F(TerminalTest, ControlKeysElsewhereSendNothing)
{
    // The list and then the button have the focus, and the same chord that sends 0x13 from the
    // edit must write nothing from either.
    TxList()->setFocus();
    QTest::keyClick(TxList(), Qt::Key_S, Qt::ControlModifier);
    Control<QAbstractButton>(IDC_TRM_SEND)->setFocus();
    QTest::keyClick(Control<QAbstractButton>(IDC_TRM_SEND), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(BytesBeforeMarker(), "");
}

TEST_F(TerminalTest, ReceivedTextIsConvertedAndEnablesTheReceiveItems)
{
    // CR becomes the line end and the LF after it is dropped; TAB stays and BEL goes. The lone LF
    // before "cmd:" is dropped as well, so that text continues the line.
    QuindleRXData("*** CONNECTED\r\nto\tW1AW\a\ncmd:");
    EXPECT_EQ(RxLog(), u"*** CONNECTED\nto\tW1AWcmd:"_qs);
    EXPECT_TRUE(AllEnabled(std::to_array({ID_TRM_RX_SAVE, ID_TRM_RX_CLEAR}), true));
}

TEST_F(TerminalTest, ReceiveLogNeverGrowsPastItsCap)
{
    // 768 characters short of the cap, a chunk of 1000 first removes the
    // oldest 1024.
    const std::string line(999, 'a');
    // Each chunk is 999 letters and a CR, so 1000 shown characters; 32 of them make the 32000
    // wanted.
    for (int i = 0; i < (32768 - 768) / 1000; ++i)
        QuindleRXData((line + "\r").c_str());
    // Fills up whatever the whole chunks left short, which is nothing with these numbers; it keeps
    // the start right if the line length changes.
    QuindleRXData(std::string(32768 - 768 - RxLength(), 'b').c_str());
    ASSERT_EQ(RxLength(), 32768 - 768);
    // As a file the 32 lines take 32032 bytes, since each line end counts two. With 1000 more that
    // is 33032, which is 264 over; the cut is rounded up to one step of 1024, leaving 31976
    // characters.
    QuindleRXData(std::string(1000, 'c').c_str());
    EXPECT_EQ(RxLength(), 32768 - 768 - 1024 + 1000);
    // Chunks at the limit: 1023 bytes that are all line ends.
    for (int i = 0; i < 40; ++i) {
        // Each chunk has 1022 line ends and one letter, 2045 bytes as a file, so the size limit is
        // reached with about half as many characters as plain text would need. The letter changes
        // with each chunk, so the check below cannot be met by the one before.
        QuindleRXData((std::string(1022, '\r') + static_cast<char>('A' + i % 26)).c_str());
        ASSERT_LE(RxLength(), 32768) << i;
        ASSERT_TRUE(RxLog().endsWith(QString(1022, u'\n') + QChar(u'A' + i % 26))) << i;
    }
}

TEST_F(TerminalTest, TrimmingKeepsACharacterOutsideTheBasicPlaneWhole)
{
    // The first step of 1024 characters would end inside the pair.
    QuindleRXData((std::string(1023, 'a') + "\xf0\x9f\x98\x80").c_str());
    // Starting from 1025 characters, 31 chunks bring the log to 32025, still within the limit as a
    // file.
    while (RxLength() < 32768 - 1000)
        QuindleRXData(std::string(1000, 'b').c_str());
    // The file would now be 33027 bytes, so one step of 1024 has to go; the unit at 1024 is the
    // second half of the pair, so the cut moves to 1025 and the log begins with the first b.
    QuindleRXData(std::string(1000, 'c').c_str());
    EXPECT_TRUE(RxLog().startsWith(u"b"_qs)) << RxLog().left(4).toStdString();
    EXPECT_LE(RxLength(), 32768);
}

TEST_F(TerminalTest, ClearAsksAndCancelKeepsTheLog)
{
    QuindleRXData("text\r");
    SendLine(u"line"_qs);
    struct Case {
        int item;
        const char* question;
    };
    for (const Case& c :
        {Case{ID_TRM_RX_CLEAR, "Clear RX Log OK?"}, Case{ID_TRM_TX_CLEAR, "Clear TX Log OK?"}}) {
        boxes_.clear();
        answer_ = IDCANCEL;
        Menu(c.item);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, c.question);
        EXPECT_EQ(boxes_[0].caption, "Clear Log");
        // The second button, Cancel, is the default, so a quick Enter keeps the log.
        EXPECT_EQ(
            boxes_[0].flags, platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    }
    EXPECT_EQ(RxLog(), u"text\n"_qs);
    EXPECT_EQ(TxList()->count(), 1);
    // The same two items again, now confirmed, so the difference comes from the answer alone.
    answer_ = IDOK;
    Menu(ID_TRM_RX_CLEAR);
    Menu(ID_TRM_TX_CLEAR);
    EXPECT_TRUE(RxLog().isEmpty());
    EXPECT_EQ(TxList()->count(), 0);
    EXPECT_TRUE(AllEnabled(kFileItems, false));
}

TEST_F(TerminalTest, ClearForgetsAHeldCharacter)
{
    QuindleRXData("\xc3");
    Menu(ID_TRM_RX_CLEAR);
    // After the clear, A9 has no start byte before it and shows as U+FFFD. Had C3 been kept, the
    // log would read éB.
    QuindleRXData("\xa9\x42");
    EXPECT_EQ(RxLog(), u"\ufffdB"_qs);
}

TEST_F(TerminalTest, LoadingTheReceiveLogForgetsAHeldCharacter)
{
    QuindleRXData("\xc3");
    // The loaded text replaces the log, so the first half of a character received before it must
    // not join with bytes that come after it.
    MenuWithFile(ID_TRM_RX_OPEN, WriteFile("rx.txt", "loaded\r\n"));
    QuindleRXData("\xa9\x42");
    EXPECT_EQ(RxLog(), u"loaded\n\ufffdB"_qs);
}

TEST_F(TerminalTest, DeleteRemovesTheSelectedLine)
{
    for (const QString& line : {u"one"_qs, u"two"_qs, u"three"_qs})
        SendLine(line);
    TxList()->setCurrentRow(1);
    Menu(ID_TRM_TX_DELETE);
    EXPECT_EQ(TxLines(), (QStringList{u"one"_qs, u"three"_qs}));
    // The current row stays where it is when the selection is cleared, so this shows that the
    // selection, not the current row, decides what is deleted.
    TxList()->clearSelection();
    Menu(ID_TRM_TX_DELETE);
    EXPECT_EQ(TxList()->count(), 2) << "nothing selected: nothing deleted";
}

TEST_F(TerminalTest, CloseInTncModeAsksTheMainWindowToLeaveIt)
{
    struct Case {
        const char* name;
        int mode;
        std::function<void()> close;
        int notices;
    };
    const Case cases[] = {
        {"Close in TNC mode", CTerminalDlg::kTncMode, [] { Control<QAbstractButton>(IDCANCEL)->click(); }, 1},
        {"Exit in TNC mode", CTerminalDlg::kTncMode, [] { Menu(ID_TRM_EXIT); }, 1},
        {"Esc in TNC mode", CTerminalDlg::kTncMode, [] { QTest::keyClick(TxEdit(), Qt::Key_Escape); }, 1},
        {"Close in Normal mode", CTerminalDlg::kNormalMode,
            [] { Control<QAbstractButton>(IDCANCEL)->click(); }, 0},
    };
    for (const Case& c : cases) {
        // The case before hid the window, so it is shown again here, in the mode this case needs.
        QuindleView(nullptr, c.mode);
        main_.closed = 0;
        c.close();
        // The notice is posted, not sent directly, so it has to be delivered before the count is
        // read.
        platform::DispatchPendingMessages();
        EXPECT_FALSE(Window()->isVisible()) << c.name;
        EXPECT_EQ(main_.closed, c.notices) << c.name;
    }
}

TEST_F(TerminalTest, LogsSaveAndLoadBack)
{
    // The text ends in a prompt without a line end, and that makes the difference between the
    // saved file and the loaded log below.
    QuindleRXData("cmd:connect\r\n\xc3\xa9t\xc3\xa9\tok\r\ncmd:");
    for (const QString& line : {u"first"_qs, u""_qs, u"äöü"_qs})
        SendLine(line);
    const QString rxPath = folder_.filePath("rx.txt");
    const QString txPath = folder_.filePath("tx.txt");
    MenuWithFile(ID_TRM_RX_SAVE, rxPath);
    MenuWithFile(ID_TRM_TX_SAVE, txPath);
    ASSERT_TRUE(boxes_.empty());
    ASSERT_EQ(fileRequests_.size(), 2u);
    EXPECT_TRUE(fileRequests_[0].save);
    EXPECT_EQ(fileRequests_[0].filter, "Text File (*.txt)");
    EXPECT_EQ(fileRequests_[0].defaultSuffix, "txt");

    QFile rx(rxPath);
    ASSERT_TRUE(rx.open(QIODevice::ReadOnly));
    // Each line end is written as CR LF, and the open last line gets none.
    EXPECT_EQ(rx.readAll(), QByteArray("cmd:connect\r\n\xc3\xa9t\xc3\xa9\tok\r\ncmd:"));
    QFile tx(txPath);
    ASSERT_TRUE(tx.open(QIODevice::ReadOnly));
    // Here every line is ended, so the empty one is a bare CR LF and is not lost on loading.
    EXPECT_EQ(tx.readAll(), QByteArray("first\r\n\r\n\xc3\xa4\xc3\xb6\xc3\xbc\r\n"));
    // The folder of the chosen file is remembered, under a separate entry for each log.
    EXPECT_EQ(
        platform::GetProfileString("File Path", "Terminal RX Log File Path", QString()), folder_.path());
    EXPECT_EQ(
        platform::GetProfileString("File Path", "Terminal TX Log File Path", QString()), folder_.path());

    answer_ = IDOK;
    Menu(ID_TRM_RX_CLEAR);
    Menu(ID_TRM_TX_CLEAR);
    fileRequests_.clear();
    MenuWithFile(ID_TRM_RX_OPEN, rxPath);
    MenuWithFile(ID_TRM_TX_OPEN, txPath);
    ASSERT_EQ(fileRequests_.size(), 2u);
    EXPECT_FALSE(fileRequests_[0].save);
    // The load dialog opens in the folder remembered from the save.
    EXPECT_EQ(fileRequests_[0].folder, folder_.path());
    // Loading ends every line, so the prompt that was saved without a line end now has one.
    EXPECT_EQ(RxLog(), u"cmd:connect\nété\tok\ncmd:\n"_qs);
    EXPECT_EQ(TxLines(), (QStringList{u"first"_qs, u""_qs, u"äöü"_qs}));
    EXPECT_TRUE(AllEnabled(kFileItems, true));
}

// Pasted text in the line box goes out as one TNC line: its line breaks and
// control characters are taken out as it arrives (an ETX would cancel the
// TNC's line, a CR LF split it), and the transmit log saved with it loads
// back as it was.
TEST_F(TerminalTest, APastedLineIsOneTncLineAndTheTransmitLogLoadsBack)
{
    const auto pasteAndEnter = [](const QString& text) {
        // The text goes through the clipboard and Ctrl+V because the characters are removed as
        // they arrive in the edit, before Enter sends it.
        QGuiApplication::clipboard()->setText(text);
        TxEdit()->setFocus();
        QTest::keyClick(TxEdit(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(TxEdit(), Qt::Key_Return);
    };
    // ETX, TAB, CR and LF are all taken out with nothing put in their place, so the four pieces
    // join to "abcdefgh".
    pasteAndEnter(u"ab\u0003cd\tef\r\ngh"_qs);
    // U+2028 is a line separator, not a control character, and is removed by its own category.
    pasteAndEnter(u"one\rtwo\u2028three"_qs);
    EXPECT_EQ(BytesBeforeMarker(), "abcdefgh\ronetwothree\r");
    const QStringList sent = {u"abcdefgh"_qs, u"onetwothree"_qs, u"marker"_qs};
    EXPECT_EQ(TxLines(), sent);

    const QString path = folder_.filePath("tx.txt");
    MenuWithFile(ID_TRM_TX_SAVE, path);
    answer_ = IDOK;
    Menu(ID_TRM_TX_CLEAR);
    ASSERT_EQ(TxList()->count(), 0);
    MenuWithFile(ID_TRM_TX_OPEN, path);
    EXPECT_EQ(TxLines(), sent);
}

TEST_F(TerminalTest, BadFilesLeaveTheLogsAsTheyWere)
{
    const QString tooLarge = folder_.filePath("large.txt");
    QFile large(tooLarge);
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // With the line end this is 32770 bytes, two more than a file may have.
    large.write(QByteArray(32768, 'x') + "\r\n");
    large.close();
    const QString atLimit = folder_.filePath("limit.txt");
    QFile limit(atLimit);
    ASSERT_TRUE(limit.open(QIODevice::WriteOnly));
    // With the line end this is exactly 32768 bytes, the largest file that still loads.
    limit.write(QByteArray(32766, 'y') + "\r\n");
    limit.close();

    struct Case {
        const char* name;
        QString path;
        int item;
        const char* text;
        const char* caption;
    };
    const char* const kFileError = "File Open Error!!";
    const char* const kTooLarge = "This file is too lage.\nThere is 32KB limitation.";
    // A folder and a device exist but are not files to load, and /dev/zero has no end to read to,
    // so both must be turned down before their content is read.
    const Case cases[] = {
        {"missing file", folder_.filePath("missing.txt"), ID_TRM_RX_OPEN, kFileError, "Load Terminal File"},
        {"a folder", folder_.path(), ID_TRM_TX_OPEN, kFileError, "Load Terminal File"},
        {"a device", u"/dev/zero"_qs, ID_TRM_TX_OPEN, kFileError, "Load Terminal File"},
        {"too large, RX", tooLarge, ID_TRM_RX_OPEN, kTooLarge, "Load Terminal File"},
        {"too large, TX", tooLarge, ID_TRM_TX_OPEN, kTooLarge, "Load Terminal File"},
        {"save into a missing folder", folder_.filePath("no/such.txt"), ID_TRM_RX_SAVE, kFileError,
            "Save Terminal File"},
    };
    // Both logs hold a line first, so that a log emptied by a failed load would be noticed.
    QuindleRXData("kept\r");
    SendLine(u"kept"_qs);
    for (const Case& c : cases) {
        boxes_.clear();
        MenuWithFile(c.item, c.path);
        ASSERT_EQ(boxes_.size(), 1u) << c.name;
        EXPECT_EQ(boxes_[0].text, c.text) << c.name;
        EXPECT_EQ(boxes_[0].caption, c.caption) << c.name;
        EXPECT_EQ(boxes_[0].flags, platform::MB_OK | platform::MB_ICONERROR) << c.name;
        EXPECT_EQ(RxLog(), u"kept\n"_qs) << c.name;
        EXPECT_EQ(TxLines(), QStringList{u"kept"_qs}) << c.name;
    }
    boxes_.clear();
    MenuWithFile(ID_TRM_TX_OPEN, atLimit);
    EXPECT_TRUE(boxes_.empty());
    // The line is far longer than the 200 characters that can be typed; that limit belongs to the
    // edit, not to the list.
    EXPECT_EQ(TxLines(), QStringList{QString(32766, u'y')});
}

// Each log holds no more than a file the window loads: a full log saved
// loads back whole.
TEST_F(TerminalTest, AFullLogSavedLoadsBack)
{
    struct Case {
        const char* name;
        Log log;
        int open;
        int save;
    };
    const Case cases[] = {
        {"RX", Log::Rx, ID_TRM_RX_OPEN, ID_TRM_RX_SAVE},
        {"TX", Log::Tx, ID_TRM_TX_OPEN, ID_TRM_TX_SAVE},
    };
    // At the size limit, but with LF line ends that the window saves as CR LF.
    QByteArray lines;
    // Two bytes a line give 16384 lines in 32768 bytes. With CR LF they would take 49152, so the
    // window has to drop some on loading: for the transmit log 5462 lines, which leaves 10922
    // lines or 32766 bytes.
    for (int i = 0; lines.size() < 32768; ++i)
        lines += QByteArray::number(i % 10) + '\n';
    const QString loaded = WriteFile("lf.txt", lines);
    const QString saved = folder_.filePath("saved.txt");
    // The receive text is wrapped in a list of one, so both logs can be compared in the same way.
    const auto shown = [](Log log) { return log == Log::Rx ? QStringList{RxLog()} : TxLines(); };
    for (const Case& c : cases) {
        MenuWithFile(c.open, loaded);
        // Taken after the load, when the oldest part has already been dropped, so from here on
        // nothing more may be lost.
        const QStringList before = shown(c.log);
        // Two empty logs would also be equal, and the comparison at the end would then prove
        // nothing.
        EXPECT_FALSE(before.join(QString()).isEmpty()) << c.name;
        MenuWithFile(c.save, saved);
        EXPECT_LE(QFileInfo(saved).size(), 32768) << c.name;
        MenuWithFile(c.open, saved);
        EXPECT_TRUE(boxes_.empty()) << c.name;
        EXPECT_EQ(shown(c.log), before) << c.name;
    }
}

TEST_F(TerminalTest, AFullReceiveLogFromTheRadioSavedLoadsBack)
{
    // A line is 12 shown characters but 14 bytes as a file, é and the line end taking two each.
    // The 3000 lines would need 42000 bytes, and the limit is met before the log has 32768
    // characters, so a cap counted in characters would save a file too large to load.
    for (int i = 0; i < 3000; ++i)
        QuindleRXData(QStringLiteral("\u00e9-line %1\r").arg(i, 4, 10, QChar(u'0')).toUtf8().constData());
    ASSERT_TRUE(RxLog().endsWith(u"\u00e9-line 2999\n"_qs));
    const QString before = RxLog();
    const QString path = folder_.filePath("rx.txt");
    MenuWithFile(ID_TRM_RX_SAVE, path);
    MenuWithFile(ID_TRM_RX_OPEN, path);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(RxLog(), before);
}

TEST_F(TerminalTest, ALineSentToAFullTransmitLogDropsTheOldest)
{
    QByteArray lines;
    // Six bytes a line, so the loop stops at 5461 lines and 32766 bytes, with no room for another.
    for (int i = 1; lines.size() + 6 <= 32768; ++i)
        lines += QByteArray::number(i).rightJustified(4, '0') + "\r\n";
    MenuWithFile(ID_TRM_TX_OPEN, WriteFile("tx.txt", lines));
    const int count = TxList()->count();
    ASSERT_EQ(TxLines().front(), u"0001"_qs);
    // "ab" and its line end add four bytes, making 32770; dropping the oldest line frees six, so
    // one goes, one comes and the count stays the same.
    SendLine(u"ab"_qs);
    EXPECT_EQ(TxList()->count(), count);
    EXPECT_EQ(TxLines().front(), u"0002"_qs);
    EXPECT_EQ(TxLines().back(), u"ab"_qs);
    // The new line is the current one although the rows above it moved up by one.
    EXPECT_EQ(TxList()->currentRow(), count - 1);
}

TEST_F(TerminalTest, ALongLoadedLineIsSentWhole)
{
    const QString path = folder_.filePath("long.txt");
    // 601 characters, three times what can be typed, with a two-byte character at the end that a
    // cut by length would lose or split.
    const std::string line = std::string(600, 'x') + "\xc3\xa9";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(line + "\r\n"));
    file.close();
    MenuWithFile(ID_TRM_TX_OPEN, path);
    TxList()->setFocus();
    TxList()->setCurrentRow(0);
    // A resend takes the line straight from the list; passing it through the edit would cut it to
    // 200 characters.
    QTest::keyClick(TxList(), Qt::Key_Return);
    EXPECT_EQ(BytesBeforeMarker(), line + "\r");
}

TEST_F(TerminalTest, AWindowDestroyedDuringTheFileDialogIsNotUsed)
{
    const QString path = folder_.filePath("gone.txt");
    // Empties the remembered folder, so that one stored by another test cannot hide a write made
    // here.
    platform::WriteProfileString("File Path", "Terminal RX Log File Path", QString());
    platform::SetFileDialogAnswerer([path](const platform::FileDialogRequest&) {
        // Destroys the window while its own menu handler is waiting for the dialog, so the handler
        // comes back with a path but no window to use.
        QuindleDestroy();
        return path;
    });
    // There has to be text in the log, since the save item is greyed without any.
    QuindleRXData("text");
    Menu(ID_TRM_RX_SAVE);
    // Deleted once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(QFile::exists(path));
    // The path that came back is dropped altogether: no file is written and no folder is
    // remembered.
    EXPECT_TRUE(platform::GetProfileString("File Path", "Terminal RX Log File Path", QString()).isEmpty());
}

TEST_F(TerminalTest, TextFromTheRadiosTncShowsInTheLog)
{
    // The radio's TNC echoes each line and prompts; the link holds the text
    // until the main window hands it on.
    SendLine(u"mycall"_qs);
    // Waits for the answer to leave the simulator first, so that the loop below only has to fetch
    // it.
    ASSERT_TRUE(sim_.WaitForSent("mycall\r\ncmd:", kWaitMs));
    QString shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Zeroed on each pass, so a pass that fetches nothing hands on an empty string and not
            // the text of the one before.
            BYTE text[1024] = {};
            opener_.RcvDataDirect(text);
            QuindleRXData(reinterpret_cast<const char*>(text));
            // The answer may come in several pieces, which are added to the log until the prompt
            // has arrived.
            return RxLog().endsWith(u"cmd:"_qs);
        },
        kWaitMs));
    EXPECT_EQ(RxLog(), u"mycall\ncmd:"_qs);
}

} // namespace
