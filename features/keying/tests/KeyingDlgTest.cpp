// The keying window against the simulated radio: the exact KY commands a
// text, a key memory or a log line is sent with, the buttons while sending,
// a refused send, the key memory window, and loading and saving files,
// also when the window is destroyed inside one of its dialogs.
// clang-format off
// The link's state before any Qt header: its "slots" member must not meet
// Qt's keyword macro.
#include "link/LinkState.h"
#include "features/keying/KeyingDlg.h"
#include "features/keying/KeyingIds.h"
#include "features/keying/Morvel.h"
#include "features/keying/RadioScmDlg.h"
#include "link/Cadrel.h"
#include "link/CommandTable.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/Profile.h"
#include "platform/Time.h"
#include "platform/testing/RunMessagesUntil.h"
#include "tools/radiosim/ReceivedSoFar.h"
#include "tools/radiosim/Simulator.h"
// clang-format on

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {

// The keyer answers at its own pace; a send of a few lines may take a while.
bool RunUntil(const std::function<bool()>& condition)
{
    return testing_env::RunMessagesUntil(condition, 20000);
}

using Commands = std::vector<std::string>;

std::string Ky(const std::string& piece)
{
    return "KY " + piece + std::string(24 - piece.size(), ' ') + ";";
}

// The main program's part: hands the keyer's KY answers and the power
// answers to the window.
class KeyerForwarder : public platform::MessageReceiver {
public:
    explicit KeyerForwarder(CCadrel& link) : link_(link), handle_(platform::RegisterWindow(this))
    {
        link_.WinMsgSendReg(handle_);
    }
    ~KeyerForwarder() override { platform::UnregisterWindow(handle_); }
    int full = 0; // answers that the keyer is full

    void OnWindowMessage(UINT message, WPARAM, LPARAM) override
    {
        UINT state = 0;
        if (message == WM_LINK_ANSWER + cadrel::AnswerNotice("PS") && link_.RcvDataPS(&state) == 1)
            MorvelMsgPS(static_cast<int>(state));
        if (message != WM_LINK_ANSWER + cadrel::AnswerNotice("KY") || link_.RcvDataKY(&state) != 1)
            return;
        full += state == 1 ? 1 : 0;
        MorvelMsgKY(static_cast<int>(state));
    }

private:
    CCadrel& link_;
    HWND handle_;
};

class KeyingDlgTest : public ::testing::Test {
protected:
    explicit KeyingDlgTest(radiosim::SimulatorOptions options = {}) : sim_(options) { }
    void SetUp() override
    {
        Connect();
        sim_.ClearTranscript();
        ASSERT_EQ(MorvelView(nullptr), 1);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Received(), Commands{"KY;"});
        Settle();
    }
    void TearDown() override
    {
        MorvelDestroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetFileDialogAnswerer({});
        platform::SetMessageBoxAnswerer({});
        link_.Close();
    }

    void Connect()
    {
        ASSERT_EQ(link_.Conn("QM-3800", sim_.SlavePath().c_str(), 115200, "n", 8, 1, 1), 1);
        // As the main program leaves the radio: automatic reporting on, so
        // that a full keyer reports when it has room again; the fastest
        // keying speed, so that it soon has.
        link_.ConnDirect(TextBytes("AI2;KS060;"));
        ASSERT_TRUE(sim_.WaitForCommand("KS060;"));
        forwarder_.emplace(link_); // connecting forgets the window told before
    }

    static CKeyingDlg* Window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<CKeyingDlg*>(widget); window && !window->IsDestroyed())
                return window;
        return nullptr;
    }
    static QPlainTextEdit* Words() { return Window()->Item<QPlainTextEdit>(IDC_KEY_WORDS); }
    static QListWidget* Log() { return Window()->Item<QListWidget>(IDC_KEY_LOG); }
    static QAbstractButton* Button(int id) { return Window()->Item<QAbstractButton>(id); }
    static QAction* MenuItem(int id) { return Window()->findChild<QAction*>(QString::number(id)); }
    // Opens the key memory window from the menu and runs `inside` in it.
    static void RunMemoryWindow(const std::function<void(CRadioScmDlg&)>& inside)
    {
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<CRadioScmDlg*>(widget); dialog && dialog->isVisible())
                    return inside(*dialog);
            ADD_FAILURE() << "no memory window";
        });
        MenuItem(ID_KEY_SETTING)->trigger();
    }
    static QLineEdit* MemoryEdit(CRadioScmDlg& dialog, int index)
    {
        return dialog.Item<QLineEdit>(kScmEditIds[index]);
    }
    static QStringList LogLines()
    {
        QStringList lines;
        for (int row = 0; row < Log()->count(); ++row)
            lines << Log()->item(row)->text();
        return lines;
    }
    // The window is idle: no send in progress and the keyer not full.
    static bool Idle() { return Button(IDC_KEY_MEM1)->isEnabled(); }

    Commands Received() { return radiosim::TakeReceivedSoFar(link_, sim_); }
    // Lets the radio's keyer answer the window (through the forwarder, as
    // the main program does) until the send is over; every command sent.
    Commands KeyAll()
    {
        EXPECT_TRUE(RunUntil([] { return Idle(); }));
        Settle(); // the last answer may report the keyer full:
        EXPECT_TRUE(RunUntil([] { return Idle(); }));
        return Received();
    }
    // Lets the window take the answer to its last query, so that the next
    // send asks the keyer first (a query still on its way would start it).
    void Settle()
    {
        UINT state = 0;
        EXPECT_TRUE(RunUntil([&] { return link_.RcvDataKY(&state) == 1; }));
        EXPECT_TRUE(RunUntil([] {
            platform::DispatchPendingMessages();
            return platform::PendingMessageCount() == 0;
        }));
    }
    static void Click(int id) { QTest::mouseClick(Button(id), Qt::LeftButton); }
    static int Count(const Commands& commands, const std::string& command)
    {
        return static_cast<int>(std::count(commands.begin(), commands.end(), command));
    }
    void SetSilent(bool silent)
    {
        radiosim::Faults faults;
        faults.silent = silent;
        sim_.SetFaults(faults);
    }
    void Type(const QString& text)
    {
        Words()->setFocus();
        QTest::keyClicks(Words(), text);
    }
    void AddLogLine(const std::string& text)
    {
        Words()->setPlainText(QString::fromStdString(text));
        Button(IDC_KEY_SEND)->click();
        KeyAll();
    }

    radiosim::Simulator sim_;
    CCadrel link_;
    std::optional<KeyerForwarder> forwarder_;
    QTemporaryDir dir_;
};

const std::string k60 = std::string(24, 'A') + std::string(24, 'B') + std::string(12, 'C');

TEST_F(KeyingDlgTest, TextGoesOutInKyPiecesAndEachLineIsLoggedOnce)
{
    const struct {
        const char* name;
        QString text; // put into the Keying Words box
        Commands commands;
        QStringList log;
    } cases[] = {
        {"two lines", "CQ CQ DE\nTEST", {"KY;", Ky("CQ CQ DE"), "KY;", "KY;", Ky("TEST"), "KY;"},
            {"CQ CQ DE", "TEST"}},
        {"60 characters", QString::fromStdString(k60),
            {"KY;", Ky(k60.substr(0, 24)), "KY;", Ky(k60.substr(24, 24)), "KY;", Ky(k60.substr(48)), "KY;"},
            {QString::fromStdString(k60)}},
        {"24 characters and a break", QString(24, 'X') + "\nY",
            {"KY;", Ky(std::string(24, 'X')), "KY;", "KY;", Ky("Y"), "KY;"}, {QString(24, 'X'), "Y"}},
        {"filtered characters", "CQ;FA7;@#\tDE\u00e4!", {"KY;", Ky("CQFA7DE"), "KY;"}, {"CQFA7DE"}},
        {"a trailing break", "K\n", {"KY;", Ky("K"), "KY;", "KY;"}, {"K"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log()->clear();
        Words()->setPlainText(c.text);
        Button(IDC_KEY_SEND)->click();
        EXPECT_FALSE(Idle());
        EXPECT_EQ(Words()->toPlainText(), "");
        EXPECT_EQ(KeyAll(), c.commands);
        EXPECT_EQ(LogLines(), c.log);
        EXPECT_TRUE(Idle());
    }
}

TEST_F(KeyingDlgTest, TheRadiosKeyerAnswersDriveTheSend)
{
    // The keyer's buffer of 48 characters is full above 24 and reports when
    // it has room again.
    const std::string line(24, 'E');
    Words()->setPlainText(QString::fromStdString(line) + "\nAB\nK");
    Button(IDC_KEY_SEND)->click();
    ASSERT_TRUE(RunUntil([] { return Idle() && Log()->count() == 3; }));
    EXPECT_GE(forwarder_->full, 1);
    EXPECT_EQ(Received(), (Commands{"KY;", Ky(line), "KY;", "KY;", Ky("AB"), "KY;", "KY;", Ky("K"), "KY;"}));
    EXPECT_EQ(LogLines(), (QStringList{QString::fromStdString(line), "AB", "K"}));
}

TEST_F(KeyingDlgTest, MemorySendsItsStoredTextFiltered)
{
    platform::WriteProfileString("KeyMem", "Mem2", "CQ;FA00014000000;\u00e4\rK");
    MorvelMemChg();
    EXPECT_EQ(Button(IDC_KEY_MEM1 + 1)->toolTip(), "CQ;FA00014000000;\u00e4\rK");
    Button(IDC_KEY_MEM1 + 1)->click();
    EXPECT_EQ(KeyAll(), (Commands{"KY;", Ky("CQFA00014000000"), "KY;", "KY;", Ky("K"), "KY;"}));
    EXPECT_EQ(LogLines(), (QStringList{"CQFA00014000000", "K"}));

    // The menu item sends the same way.
    platform::WriteProfileString("KeyMem", "Mem5", "TU");
    MenuItem(ID_KEY_SEND_MEM1 + 4)->trigger();
    EXPECT_EQ(KeyAll(), (Commands{"KY;", Ky("TU"), "KY;"}));
}

TEST_F(KeyingDlgTest, BusyPowerAndSecondSendsBlockTheButtons)
{
    Words()->setPlainText(QString::fromStdString(k60));
    Button(IDC_KEY_SEND)->click();
    EXPECT_EQ(Received(), Commands{"KY;"});
    EXPECT_FALSE(MenuItem(ID_KEY_SEND_MEM1)->isEnabled());
    // A second send while one is in progress is dropped.
    Button(IDC_KEY_MEM1)->click();
    EXPECT_EQ(Received(), Commands{});
    MorvelMsgKY(1);
    EXPECT_EQ(Received(), Commands{});
    MorvelMsgKY(0);
    EXPECT_EQ(Received(), (Commands{Ky(k60.substr(0, 24)), "KY;"}));
    // Power off drops the rest; what was keyed is logged.
    MorvelMsgPS(0);
    MorvelMsgKY(0);
    EXPECT_EQ(Received(), Commands{});
    EXPECT_FALSE(Idle());
    MorvelMsgPS(1);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(MenuItem(ID_KEY_SEND_MEM1)->isEnabled());
    EXPECT_EQ(LogLines(), QStringList{QString::fromStdString(k60.substr(0, 24))});
}

// The radio at 1200 baud, answering half a second late.
class SlowRadioKeyingTest : public KeyingDlgTest {
protected:
    SlowRadioKeyingTest() : KeyingDlgTest(Options()) { }
    static radiosim::SimulatorOptions Options()
    {
        radiosim::SimulatorOptions options;
        options.baud = 1200;
        return options;
    }
};

TEST_F(SlowRadioKeyingTest, ASendStartedWhileAQueryIsOnItsWayKeysOnlyWhatTheKeyerTakes)
{
    radiosim::Faults late;
    late.delayMs = 500;
    sim_.SetFaults(late);
    const std::string first = "CQ CQ CQ DE ORV5 ORV5";
    const std::string second = std::string(24, 'M') + std::string(24, 'N');
    platform::WriteProfileString("KeyMem", "Mem1", QString::fromStdString(first));
    platform::WriteProfileString("KeyMem", "Mem2", QString::fromStdString(second));
    Click(IDC_KEY_MEM1);
    // Mem. 1 is keyed in one piece; the answer to the query after it is
    // still on its way when Mem. 2 is clicked, and answers made from then on
    // come later still. The keyer holds 48 characters: Mem. 2's second piece
    // fits only once Mem. 1 has been keyed off.
    ASSERT_TRUE(RunUntil([&] { return Idle() && Count(sim_.ReceivedCommands(), "KY;") == 2; }));
    EXPECT_EQ(LogLines(), QStringList{QString::fromStdString(first)});
    late.delayMs = 800;
    sim_.SetFaults(late);
    Click(IDC_KEY_MEM1 + 1);
    const Commands commands = KeyAll();
    // Mem. 2 asked nothing of its own: the answer on its way keyed its first
    // piece. (Later queries may be asked again on a loaded machine.)
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(Commands(commands.begin(), commands.begin() + 4),
        (Commands{"KY;", Ky(first), "KY;", Ky(second.substr(0, 24))}));
    Commands pieces;
    std::copy_if(commands.begin(), commands.end(), std::back_inserter(pieces),
        [](const std::string& command) { return command != "KY;"; });
    EXPECT_EQ(pieces, (Commands{Ky(first), Ky(second.substr(0, 24)), Ky(second.substr(24))}));
    EXPECT_EQ(sim_.SentBytes().find("?;"), std::string::npos);
    EXPECT_EQ(LogLines(), (QStringList{QString::fromStdString(first), QString::fromStdString(second)}));
}

// A send cut off while the keyer is full (Mem. 2, 80 characters, two pieces
// keyed): the rest goes back in the Keying Words box, the two pieces that
// went out on the line are logged, and the window takes a new send once the
// radio is back and the main program's state read has asked the keyer (its
// first query).
class CutOffKeyingTest : public SlowRadioKeyingTest {
protected:
    void ExpectCutOffLogsWhatWasKeyed(
        const std::function<void()>& cutOff, const std::function<void()>& bringBack)
    {
        const std::string memory
            = std::string(24, 'A') + std::string(24, 'B') + std::string(24, 'C') + "DDDDDDDD";
        platform::WriteProfileString("KeyMem", "Mem2", QString::fromStdString(memory));
        Click(IDC_KEY_MEM1 + 1);
        ASSERT_TRUE(RunUntil([&] { return forwarder_->full > 0; }));
        cutOff();
        ASSERT_TRUE(RunUntil([] { return Log()->count() > 0; }));
        EXPECT_EQ(LogLines(), QStringList{QString::fromStdString(memory.substr(0, 48))});
        EXPECT_EQ(Words()->toPlainText(), QString::fromStdString(memory.substr(48)));
        Commands pieces;
        for (const std::string& command : sim_.ReceivedCommands())
            if (command != "KY;")
                pieces.push_back(command);
        EXPECT_EQ(pieces, (Commands{Ky(memory.substr(0, 24)), Ky(memory.substr(24, 24))}));
        bringBack();
        Settle();
        EXPECT_TRUE(RunUntil([] { return Idle(); }));
    }
};

// The radio switched off: it reports so.
TEST_F(CutOffKeyingTest, PowerOffLogsWhatWasKeyedAndKeepsTheRestInTheBox)
{
    ExpectCutOffLogsWhatWasKeyed([&] { sim_.SetPower(false); },
        [&] {
            sim_.SetPower(true);
            link_.ConnKY("R", nullptr);
        });
}

// The link lost: the main program closes it and tells the window the radio
// is off.
TEST_F(CutOffKeyingTest, ALostLinkLogsWhatWasKeyedAndKeepsTheRestInTheBox)
{
    ExpectCutOffLogsWhatWasKeyed(
        [&] {
            SetSilent(true);
            link_.Close();
            MorvelMsgPS(0);
        },
        [&] {
            SetSilent(false);
            Connect();
            MorvelMsgPS(1);
            link_.ConnKY("R", nullptr);
        });
}

TEST_F(KeyingDlgTest, ALostAnswerIsAskedForAgain)
{
    platform::WriteProfileString("KeyMem", "Mem1", "CQ CQ");
    SetSilent(true);
    Click(IDC_KEY_MEM1);
    // The query and the first one asked again go unanswered. The answer to
    // the next one may be that of an earlier query arriving late: only the
    // answer to a query asked after a wait in which the radio answered
    // starts the send.
    ASSERT_TRUE(RunUntil([&] { return Count(sim_.ReceivedCommands(), "KY;") == 2; }));
    SetSilent(false);
    EXPECT_EQ(KeyAll(), (Commands{"KY;", "KY;", "KY;", "KY;", Ky("CQ CQ"), "KY;"}));
    EXPECT_EQ(LogLines(), QStringList{"CQ CQ"});
}

TEST_F(KeyingDlgTest, ASendEndsWhenTheRadioStaysSilentAndItsRestStaysInTheBox)
{
    // The operator silences the radio the moment the first piece arrives.
    const std::string line = std::string(24, 'A') + "BBBB";
    std::thread silencer([&] {
        if (sim_.WaitForCommand(Ky(line.substr(0, 24)), 20000))
            SetSilent(true);
    });
    Words()->setPlainText(QString::fromStdString(line) + "\nTEST");
    Button(IDC_KEY_SEND)->click();
    Type("K"); // typed while the send waits
    const bool ended = RunUntil([] { return Idle(); });
    silencer.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(Words()->toPlainText(), "BBBB\nTEST\nK");
    // What was keyed is logged; nothing more was sent than the queries.
    EXPECT_EQ(LogLines(), QStringList{QString::fromStdString(line.substr(0, 24))});
    SetSilent(false);
    EXPECT_EQ(Received(), (Commands{"KY;", Ky(line.substr(0, 24)), "KY;", "KY;", "KY;"}));
    EXPECT_TRUE(Button(IDC_KEY_SEND)->isEnabled());
}

TEST_F(KeyingDlgTest, ARefusedSendNeverLeavesTheWindowSending)
{
    // The link refuses the query: nothing waits for an answer.
    link_.Close();
    Words()->setPlainText("CQ");
    Button(IDC_KEY_SEND)->click();
    EXPECT_TRUE(Idle());

    // The link refuses a piece in the middle of a send.
    ASSERT_EQ(link_.Conn("QM-3800", sim_.SlavePath().c_str(), 115200, "n", 8, 1, 1), 1);
    sim_.ClearTranscript();
    Words()->setPlainText("CQ");
    Button(IDC_KEY_SEND)->click();
    EXPECT_EQ(Received(), Commands{"KY;"});
    EXPECT_FALSE(Idle());
    link_.Close();
    MorvelMsgKY(0);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(LogLines(), QStringList{});
}

TEST_F(KeyingDlgTest, TypingIsFilteredAndHeldToTheLimit)
{
    Type("CQ@#\tde");
    EXPECT_EQ(Words()->toPlainText(), "CQde");
    Words()->insertPlainText(", Hello, World!");
    EXPECT_EQ(Words()->toPlainText(), "CQde, Hello, World");
    Words()->clear();
    Type(QString(205, 'E'));
    EXPECT_EQ(Words()->toPlainText(), QString(200, 'E'));
}

TEST_F(KeyingDlgTest, EnterSendsCtrlEnterBreaksTheLine)
{
    Words()->setFocus();
    QTest::keyClick(Words(), Qt::Key_Return);
    EXPECT_EQ(Received(), Commands{});
    Type("CQ");
    QTest::keyClick(Words(), Qt::Key_Return, Qt::ControlModifier);
    Type("K");
    EXPECT_EQ(Words()->toPlainText(), "CQ\nK");
    QTest::keyClick(Words(), Qt::Key_Return);
    EXPECT_EQ(KeyAll(), (Commands{"KY;", Ky("CQ"), "KY;", "KY;", Ky("K"), "KY;"}));
    EXPECT_EQ(Words()->toPlainText(), "");
}

TEST_F(KeyingDlgTest, LogLinesAreSentAgainDeletedAndCleared)
{
    AddLogLine("CQ");
    AddLogLine("TEST");
    Log()->setFocus();
    Log()->setCurrentRow(0);
    QTest::keyClick(Log(), Qt::Key_Return);
    EXPECT_EQ(KeyAll(), (Commands{"KY;", Ky("CQ"), "KY;"}));
    EXPECT_EQ(LogLines(), (QStringList{"CQ", "TEST", "CQ"}));

    Log()->setCurrentRow(1);
    QTest::keyClick(Log(), Qt::Key_Delete);
    EXPECT_EQ(LogLines(), (QStringList{"CQ", "CQ"}));
    // No line is selected now: Delete and Enter do nothing.
    QTest::keyClick(Log(), Qt::Key_Delete);
    QTest::keyClick(Log(), Qt::Key_Return);
    EXPECT_EQ(LogLines(), (QStringList{"CQ", "CQ"}));
    EXPECT_EQ(Received(), Commands{});

    std::vector<platform::MessageBoxRequest> boxes;
    int answer = IDCANCEL;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& box) {
        boxes.push_back(box);
        return answer;
    });
    MenuItem(ID_KEY_LOG_CLEAR)->trigger();
    EXPECT_EQ(LogLines().size(), 2);
    answer = IDOK;
    MenuItem(ID_KEY_LOG_CLEAR)->trigger();
    EXPECT_EQ(LogLines(), QStringList{});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Clear Keying Log OK?");
    EXPECT_EQ(boxes[0].caption, "Clear Log");
    EXPECT_EQ(boxes[0].flags, platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    for (const int id : {ID_KEY_LOG_SAVE, ID_KEY_LOG_DELETE, ID_KEY_LOG_CLEAR})
        EXPECT_FALSE(MenuItem(id)->isEnabled());
}

TEST_F(KeyingDlgTest, LogSavesAndLoadsBack)
{
    AddLogLine("CQ CQ DE");
    AddLogLine("TEST");
    const QString path = dir_.filePath("log.txt");
    QString picked = path;
    platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest& request) {
        EXPECT_EQ(request.filter, "Text File (*.txt)");
        return picked;
    });
    MenuItem(ID_KEY_LOG_SAVE)->trigger();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "CQ CQ DE\nTEST\n");
    EXPECT_EQ(platform::GetProfileString("File Path", "Keying Log File Path"), dir_.path());

    MenuItem(ID_KEY_LOG_OPEN)->trigger();
    EXPECT_EQ(Words()->toPlainText(), "CQ CQ DE\nTEST\n");
}

TEST_F(KeyingDlgTest, SaveFailureIsReported)
{
    AddLogLine("CQ");
    QStringList texts;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& box) {
        texts << box.text + "|" + box.caption;
        return IDOK;
    });
    Window()->SaveLog(dir_.filePath("missing/log.txt"));
    Window()->SaveLog(dir_.path());
    EXPECT_EQ(texts, QStringList(2, "File Open Error!!|Load Keying Log"));
    EXPECT_TRUE(QFileInfo(dir_.path()).isDir());
}

TEST_F(KeyingDlgTest, OnlyRegularFilesUpToTheLimitLoad)
{
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString fifo = dir_.filePath("fifo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString tooLarge = "This file is too lage.\nThere is 60KB limitation.";
    const struct {
        const char* name;
        QString path;
        QString message; // empty: it loads
    } cases[] = {
        {"missing", dir_.filePath("missing.txt"), "File Open Error!!"},
        {"directory", dir_.path(), "File Open Error!!"},
        {"pipe", fifo, "File Open Error!!"},
        {"device", "/dev/zero", "File Open Error!!"},
        {"one byte too large", write("large.txt", QByteArray(61441, 'A')), tooLarge},
        {"at the limit", write("limit.txt", QByteArray(61439, 'A') + "\n"), ""},
    };
    QString shown;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& box) {
        EXPECT_EQ(box.caption, "Load Keying Log");
        EXPECT_EQ(box.flags, platform::MB_OK | platform::MB_ICONERROR);
        shown = box.text;
        return IDOK;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        Words()->setPlainText("OLD");
        Window()->LoadText(c.path);
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(Words()->toPlainText(), c.message.isEmpty() ? QString(61439, 'A') + "\n" : "OLD");
    }
}

TEST_F(KeyingDlgTest, MemoryWindowWritesOnOkOnly)
{
    platform::WriteProfileString("KeyMem", "Mem2", "CQ");
    MorvelMemChg();
    RunMemoryWindow([&](CRadioScmDlg& dialog) {
        EXPECT_EQ(MemoryEdit(dialog, 1)->text(), "CQ");
        // Setting again while it is open opens no second one.
        MenuItem(ID_KEY_SETTING)->trigger();
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += dynamic_cast<CRadioScmDlg*>(widget) != nullptr ? 1 : 0;
        EXPECT_EQ(open, 1);
        MemoryEdit(dialog, 1)->clear();
        dialog.Item<QAbstractButton>(IDCANCEL)->click();
    });
    EXPECT_EQ(platform::GetProfileString("KeyMem", "Mem2"), "CQ");
    RunMemoryWindow([&](CRadioScmDlg& dialog) {
        QTest::keyClick(MemoryEdit(dialog, 1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(MemoryEdit(dialog, 1), Qt::Key_Backspace);
        QTest::keyClick(MemoryEdit(dialog, 4), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(MemoryEdit(dialog, 4), QString(120, 'K'));
        dialog.Item<QAbstractButton>(IDOK)->click();
    });
    EXPECT_EQ(platform::GetProfileString("KeyMem", "Mem2", "unset"), "");
    EXPECT_EQ(platform::GetProfileString("KeyMem", "Mem5"), QString(100, 'K'));
    EXPECT_EQ(Button(IDC_KEY_MEM1 + 1)->toolTip(), "");
    EXPECT_EQ(Button(IDC_KEY_MEM1 + 4)->toolTip(), QString(100, 'K'));
}

// OK writes only the memories the operator edited: a memory longer than a
// box holds, put in the profile by hand, stays whole while another one is
// edited.
TEST_F(KeyingDlgTest, MemoryWindowWritesOnlyTheEditedMemories)
{
    const QString handEdited = QString(300, 'M');
    platform::WriteProfileString("KeyMem", "Mem1", "CQ CQ");
    platform::WriteProfileString("KeyMem", "Mem2", handEdited);
    platform::WriteProfileString("KeyMem", "Mem5", "73");
    RunMemoryWindow([&](CRadioScmDlg& dialog) {
        QTest::keyClick(MemoryEdit(dialog, 4), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(MemoryEdit(dialog, 4), "TU");
        dialog.Item<QAbstractButton>(IDOK)->click();
    });
    EXPECT_EQ(platform::GetProfileString("KeyMem", "Mem1"), "CQ CQ");
    EXPECT_EQ(platform::GetProfileString("KeyMem", "Mem2"), handEdited);
    EXPECT_EQ(platform::GetProfileString("KeyMem", "Mem5"), "TU");
}

TEST_F(KeyingDlgTest, DestroyInsideADialogEndsItAndTheWindowIsNotUsedAfter)
{
    // The main program destroys the window and goes on pumping messages, as
    // its setup reset does: the window must outlast that while its dialog
    // code is still on the stack.
    const auto destroyAndPump = [] {
        MorvelDestroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QPointer<CKeyingDlg> window = Window();
    const QString file = dir_.filePath("words.txt");
    QFile(file).open(QIODevice::WriteOnly);

    // The file dialog: destroyed while it runs, the chosen file is not loaded.
    platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
        destroyAndPump();
        return file;
    });
    MenuItem(ID_KEY_LOG_OPEN)->trigger();
    EXPECT_EQ(Window(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // A message box.
    ASSERT_EQ(MorvelView(nullptr), 1);
    AddLogLine("CQ");
    window = Window();
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest&) {
        destroyAndPump();
        return IDOK;
    });
    MenuItem(ID_KEY_LOG_CLEAR)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // The memory window, a real nested loop: it is ended.
    ASSERT_EQ(MorvelView(nullptr), 1);
    window = Window();
    QTimer::singleShot(0, destroyAndPump);
    MenuItem(ID_KEY_SETTING)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(MorvelView(nullptr), 1);
}

} // namespace
