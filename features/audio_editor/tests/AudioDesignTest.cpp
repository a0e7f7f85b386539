// The design window through the library's functions, writing to the
// simulated radio: the words it sends, the bars, the types, and the design
// files it saves and loads.
#include "features/audio_editor/AudioDesignDlg.h"
#include "features/audio_editor/AudioDesignIds.h"
#include "features/audio_editor/DesignFile.h"
#include "features/audio_editor/EqualizerWrite.h"
#include "features/audio_editor/Sulvet.h"
#include "features/audio_editor/tests/PowerAnswer.h"
#include "link/Cadrel.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/testing/ContextMenu.h"
#include "platform/testing/PortLink.h"
#include "platform/testing/SideWindowCalls.h"
#include "tools/radiosim/Simulator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using sulvet::DesignParams;
using sulvet::FilterType;

// The 32 words, four hex digits each, of the design the window starts with: low pass, 300 Hz, 20
// dB. The first 31 mirror around the sixteenth, 05B4, and the last is 0000.
const char* const kStartWords = "01B60219027D02E1034303A203FC0451049F04E505230556057F059C05AE05B4"
                                "05AE059C057F0556052304E5049F045103FC03A2034302E1027D021901B60000";

// Each test gets its own simulated radio, an open connection to it and a newly created design
// window. The tests act on the real controls and judge by three things: the commands the simulator
// received, the message boxes recorded in boxes_, and the window's own Params and Coefficients.
class AudioDesignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The link ties port 1 to the simulator's end, so it has to exist before Conn opens COM1.
        link_ = std::make_unique<testing_env::PortLink>(1, sim_.SlavePath());
        ASSERT_EQ(opener_.Conn("QM-3800", "\\\\.\\COM1", 9600, "n", 8, 1, 1), 1);
        // Answers every box at once with answer_ and keeps the request, so no test waits for an
        // operator and the texts can be checked afterwards.
        platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& box) {
            boxes_.push_back(box);
            return answer_;
        });
        platform::WriteProfileString("WindowPos", "Eqs", "");
        // The result 1 means that the window was created by this call. It would be 0 if an earlier
        // test had left its window behind, which is why TearDown destroys it.
        ASSERT_EQ(RadioEqsView(nullptr), 1);
        // Comes last, so that whatever opening the link and the window sent is forgotten and
        // ReceivedBytes holds the test's own traffic.
        sim_.ClearTranscript();
    }
    void TearDown() override
    {
        // The window goes first, while the link and the answerers it may use are still there. The
        // answerers are cleared because they capture this fixture, or locals of a test that has
        // already returned.
        RadioEqsDestroy();
        opener_.Close();
        platform::SetMessageBoxAnswerer({});
        platform::SetFileDialogAnswerer({});
    }

    // The library hands out no window pointer, so the window is looked up by its type among the
    // top-level windows. It is looked up again at each use and is found while hidden too.
    static CAudioDesignDlg* Window() { return testing_env::FindTopLevel<CAudioDesignDlg>(); }
    template <class T> static T* Control(int id) { return Window()->Item<T>(id); }
    static QString Label(int id) { return Control<QLabel>(id)->text(); }
    // The menu's actions carry their decimal command id as object name, which is how an id leads
    // to its action here.
    static void Menu(int id) { Window()->findChild<QAction*>(QString::number(id))->trigger(); }
    static void Key(int barId, Qt::Key key) { QTest::keyClick(Control<QScrollBar>(barId), key); }
    // Where a part of a scroll bar is: an arrow, beside the thumb, the thumb.
    static QPoint PartOf(int barId, QStyle::SubControl part)
    {
        // Rebuilds the option that the style needs to lay out the bar, with the bar's present
        // range, value and steps. The thumb's place depends on the value, so a point has to be
        // worked out again after the bar has moved.
        QScrollBar* bar = Control<QScrollBar>(barId);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }
    static void Click(int barId, QStyle::SubControl part)
    {
        QTest::mouseClick(Control<QScrollBar>(barId), Qt::LeftButton, {}, PartOf(barId, part));
    }

    // The equalizer commands the radio received.
    std::vector<std::string> Writes() const
    {
        // Keeps only commands that begin with UR (receive) or UT (transmit), so power queries and
        // other traffic do not count as writes.
        std::vector<std::string> writes;
        for (const std::string& command : sim_.ReceivedCommands())
            if (command.rfind("UR", 0) == 0 || command.rfind("UT", 0) == 0)
                writes.push_back(command);
        return writes;
    }
    // Writes with the Write button and waits for the command.
    void WriteAndWait(const std::string& expected)
    {
        // Needs answer_ to be IDOK, since a refused question sends nothing and the wait would
        // fail. A failed assertion here leaves only this helper; the calling test goes on.
        Control<QAbstractButton>(IDC_EQS_WRITE)->click();
        ASSERT_TRUE(sim_.WaitForCommand(expected)) << expected;
    }
    static std::string Expected(const char* letters, const DesignParams& params)
    {
        // The design must be inside its ranges: the result of DesignFilter is dereferenced without
        // a check.
        return letters + sulvet::CoefficientText(*sulvet::DesignFilter(params)) + ";";
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // connection goes before the link, and the link before the simulator whose path it was given.
    radiosim::Simulator sim_;
    std::unique_ptr<testing_env::PortLink> link_;
    CCadrel opener_;
    std::vector<platform::MessageBoxRequest> boxes_;
    // What the next message box returns. A test changes it to IDCANCEL to refuse a question.
    int answer_ = IDOK;
};

TEST_F(AudioDesignTest, StartsAsALowPassAndWritesItsWords)
{
    EXPECT_TRUE(Control<QAbstractButton>(IDC_EQS_LPF)->isChecked());
    EXPECT_TRUE(Control<QAbstractButton>(IDC_EQS_RX)->isChecked());
    EXPECT_EQ(Label(IDC_EQS_F1_VALUE), "300");
    EXPECT_EQ(Label(IDC_EQS_F2_VALUE), "3000");
    EXPECT_EQ(Label(IDC_EQS_ATT_VALUE), "20");
    // A low pass has a single cut-off, F1, so the F2 bar is disabled although its label still
    // shows 3000.
    EXPECT_FALSE(Control<QScrollBar>(IDC_EQS_F2_BAR)->isEnabled());
    WriteAndWait(std::string("UR") + kStartWords + ";");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Write to Radio. OK?");
    EXPECT_EQ(boxes_[0].caption, "Write to Radio");
    // Compares all the bytes since SetUp, not just the awaited command, so an extra or repeated
    // command would fail here.
    EXPECT_EQ(sim_.ReceivedBytes(), std::string("UR") + kStartWords + ";");
}

TEST_F(AudioDesignTest, MenuWritesToTheTransmitEqualizer)
{
    // The window starts on the receive equalizer. The menu command has to switch the choice to
    // transmit as well as write, so the button is checked afterwards.
    Menu(ID_EQS_WRITE_TX);
    ASSERT_TRUE(sim_.WaitForCommand(std::string("UT") + kStartWords + ";"));
    EXPECT_TRUE(Control<QAbstractButton>(IDC_EQS_TX)->isChecked());
}

TEST_F(AudioDesignTest, CancelAtTheQuestionSendsNothing)
{
    answer_ = IDCANCEL;
    Control<QAbstractButton>(IDC_EQS_WRITE)->click();
    answer_ = IDOK;
    // This confirmed write marks the end of the wait. Commands arrive in the order sent, so if the
    // cancelled write had gone out it would have arrived first and Writes would hold two. The two
    // boxes show that the question was asked both times.
    Menu(ID_EQS_WRITE_RX);
    ASSERT_TRUE(sim_.WaitForCommand(std::string("UR") + kStartWords + ";"));
    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_EQ(boxes_.size(), 2u);
}

// Once the radio has answered that it is off, neither equalizer write goes
// out, as on a closed link, and each confirmed write says so; when it
// answers on again, Write writes.
TEST_F(AudioDesignTest, NothingIsWrittenToARadioThatSaidItIsOffAndTheOperatorIsTold)
{
    // Returns once the connection has the given power answer. Switching the simulator alone is not
    // enough, because the writes are refused on what the radio has said.
    const auto answersPower = [this](bool on) { sulvet_test::ExpectPowerAnswer(opener_, on); };
    sim_.SetPower(false);
    ASSERT_NO_FATAL_FAILURE(answersPower(false));
    Control<QAbstractButton>(IDC_EQS_WRITE)->click();
    Menu(ID_EQS_WRITE_TX);
    // A query after them: the writes would have arrived before its answer.
    ASSERT_NO_FATAL_FAILURE(answersPower(false));
    EXPECT_EQ(Writes(), std::vector<std::string>{});
    // Both attempts show the same pair: the question first, then the warning that nothing was
    // written. The flags are compared too, so a warning shown with the wrong icon or buttons
    // fails.
    const std::vector<std::pair<std::string, UINT>> expectedBoxes
        = {{"Write to Radio. OK?", platform::MB_OKCANCEL | platform::MB_ICONQUESTION},
            {sulvet::kEqualizerNotWrittenText, platform::MB_OK | platform::MB_ICONWARNING},
            {"Write to Radio. OK?", platform::MB_OKCANCEL | platform::MB_ICONQUESTION},
            {sulvet::kEqualizerNotWrittenText, platform::MB_OK | platform::MB_ICONWARNING}};
    std::vector<std::pair<std::string, UINT>> shown;
    for (const platform::MessageBoxRequest& box : boxes_)
        shown.emplace_back(box.text.toStdString(), box.flags);
    EXPECT_EQ(shown, expectedBoxes);
    EXPECT_EQ(boxes_.back().caption, "Audio Editor - Design");
    sim_.SetPower(true);
    ASSERT_NO_FATAL_FAILURE(answersPower(true));
    // Drops the four boxes from above, so that the count after the next write covers that write
    // alone.
    boxes_.clear();
    // The Write button now sends UT, not UR: the menu command above left the transmit equalizer
    // chosen, even though its write was refused.
    WriteAndWait(std::string("UT") + kStartWords + ";");
    EXPECT_EQ(boxes_.size(), 1u); // the question alone
}

TEST_F(AudioDesignTest, EndOfScrollRecomputesTheDesign)
{
    // One click on the arrow is a step of 1 Hz, from 300 to 301. The page click further down moves
    // the attenuation by 10, from 20 to 30. The write at the end proves that both changes reached
    // the coefficients and not just the labels.
    Click(IDC_EQS_F1_BAR, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(Label(IDC_EQS_F1_VALUE), "301");
    EXPECT_EQ(Window()->Params(), (DesignParams{FilterType::Lpf, 301, 3000, 20}));
    Click(IDC_EQS_ATT_BAR, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(Label(IDC_EQS_ATT_VALUE), "30");
    WriteAndWait(Expected("UR", {FilterType::Lpf, 301, 3000, 30}));
}

TEST_F(AudioDesignTest, DraggingPreviewsTheNumberAndLettingGoDesigns)
{
    QScrollBar* bar = Control<QScrollBar>(IDC_EQS_F1_BAR);
    // The press has to land on the thumb; beside it the bar would page instead of starting a drag.
    const QPoint from = PartOf(IDC_EQS_F1_BAR, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(bar, from + QPoint(40, 0));
    // How many Hz 40 pixels are depends on the style and the bar's width, so the number is read
    // from the label and used as the expected value after the release.
    const int shown = Label(IDC_EQS_F1_VALUE).toInt();
    EXPECT_GT(shown, 300);
    // While the button is held, only the label follows. The design keeps 300 until the release,
    // which is when the coefficients are computed.
    EXPECT_EQ(Window()->Params().f1Hz, 300);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(40, 0));
    EXPECT_EQ(Window()->Params().f1Hz, shown);
    EXPECT_EQ(Label(IDC_EQS_F1_VALUE).toInt(), shown);
    EXPECT_EQ(Window()->Coefficients(), *sulvet::DesignFilter({FilterType::Lpf, shown, 3000, 20}));
}

TEST_F(AudioDesignTest, BandTypesStartTheirBandAndKeepF1BelowF2)
{
    Control<QAbstractButton>(IDC_EQS_BPF)->click();
    // Choosing a band type from a low pass replaces 300 and 3000 by the band 2000 to 4000, and
    // leaves the attenuation at 20.
    EXPECT_EQ(Window()->Params(), (DesignParams{FilterType::Bpf, 2000, 4000, 20}));
    EXPECT_EQ(Label(IDC_EQS_F1_VALUE), "2000");
    EXPECT_EQ(Label(IDC_EQS_F2_VALUE), "4000");
    EXPECT_TRUE(Control<QScrollBar>(IDC_EQS_F2_BAR)->isEnabled());
    // End asks for the top of the range, but F1 has to stay below F2 and stops at 4000 - 1 = 3999.
    // The bar is checked as well as the label, because it must be moved back to the value that was
    // accepted.
    Key(IDC_EQS_F1_BAR, Qt::Key_End);
    EXPECT_EQ(Label(IDC_EQS_F1_VALUE), "3999");
    EXPECT_EQ(Control<QScrollBar>(IDC_EQS_F1_BAR)->value(), 3999);
    // The same rule from the other side: Home asks for the lowest value, and F2 stops at 3999 + 1
    // = 4000, where it already was.
    Key(IDC_EQS_F2_BAR, Qt::Key_Home);
    EXPECT_EQ(Label(IDC_EQS_F2_VALUE), "4000");
    Menu(ID_EQS_TYPE_BEF);
    EXPECT_TRUE(Control<QAbstractButton>(IDC_EQS_BEF)->isChecked());
    // Going from one band type to the other keeps the band as it stands, 3999 to 4000, and does
    // not return to 2000 and 4000.
    EXPECT_EQ(Window()->Params(), (DesignParams{FilterType::Bef, 3999, 4000, 20}));
    WriteAndWait(Expected("UR", {FilterType::Bef, 3999, 4000, 20}));
}

// A bar's right-click menu moves the design as a click or a key does: the
// label, the design and the next Write follow the bar.
TEST_F(AudioDesignTest, TheBarsMenuMovesTheDesignWithTheBar)
{
    Menu(ID_EQS_TYPE_BEF);
    QScrollBar* f1 = Control<QScrollBar>(IDC_EQS_F1_BAR);
    ASSERT_TRUE(testing_env::ChooseFromContextMenu(f1, f1->rect().center(), u"Right edge"_qs));
    EXPECT_EQ(Label(IDC_EQS_F1_VALUE), "3999") << "F1 stays below F2";
    EXPECT_EQ(Window()->Params(), (DesignParams{FilterType::Bef, 3999, 4000, 20}));

    // Ties a bar to its label and to the design field it moves. The member pointer lets one loop
    // check all three bars.
    struct Bar {
        int bar;
        int label;
        int DesignParams::*value;
    };
    const Bar bars[] = {
        {IDC_EQS_F1_BAR, IDC_EQS_F1_VALUE, &DesignParams::f1Hz},
        {IDC_EQS_F2_BAR, IDC_EQS_F2_VALUE, &DesignParams::f2Hz},
        {IDC_EQS_ATT_BAR, IDC_EQS_ATT_VALUE, &DesignParams::attenuationDb},
    };
    // The order gives the moves room: each edge is followed by steps away from it. The walk ends
    // at the right edge, so F1 is left at 3999 and the F2 bar can then go no lower than 4000.
    const char* const choices[] = {
        "Left edge", "Scroll right", "Page right", "Scroll here", "Page left", "Scroll left", "Right edge"};
    for (const Bar& bar : bars) {
        QScrollBar* scroll = Control<QScrollBar>(bar.bar);
        for (const char* choice : choices) {
            SCOPED_TRACE(testing::Message() << bar.bar << " " << choice);
            ASSERT_TRUE(testing_env::ChooseFromContextMenu(
                scroll, QPoint(scroll->width() / 3, scroll->height() / 2), QString::fromLatin1(choice)));
            // Compares with the bar's own value instead of fixed numbers, because the place of
            // "Scroll here" depends on the style and the F1 and F2 limits may hold the bar back.
            EXPECT_EQ(Label(bar.label), QString::number(scroll->value()));
            EXPECT_EQ(Window()->Params().*bar.value, scroll->value());
        }
    }
    WriteAndWait(Expected("UR", Window()->Params()));
}

TEST_F(AudioDesignTest, SavesAndLoadsThroughTheMenuInTheRememberedFolder)
{
    QTemporaryDir folder;
    // The dialogs should open in the folder stored under this profile entry. A temporary folder
    // keeps the test away from the user's own files.
    platform::WriteProfileString("File Path", "Audio Editor Setting File Path", folder.path());
    std::vector<platform::FileDialogRequest> requests;
    const QString path = folder.filePath("design.udd");
    // Takes the place of the file dialog: it records the request and returns the same path for
    // saving and for opening. It captures locals by reference, so it may not be called after the
    // test returns; TearDown removes it.
    platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest& request) {
        requests.push_back(request);
        return path;
    });
    Control<QAbstractButton>(IDC_EQS_HPF)->click();
    Menu(ID_EQS_FILE_SAVE);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The lines are the type, the stored cut-off, F1 and F2 in kHz, then the attenuation in dB.
    // For this high pass the cut-off 5.700 is 6.000 less the 0.300 of F1.
    EXPECT_EQ(saved.readAll(), "2\r\n5.700\r\n0.300\r\n3.000\r\n20.000\r\n\r\n----- Note -----\r\n\r\n");

    // Moves the window to another type and band first, so that the load has something to change:
    // 2000 and 4000 must go back to 300 and 3000.
    Control<QAbstractButton>(IDC_EQS_BPF)->click();
    Menu(ID_EQS_FILE_OPEN);
    EXPECT_EQ(Window()->Params(), (DesignParams{FilterType::Hpf, 300, 3000, 20}));
    EXPECT_TRUE(Control<QAbstractButton>(IDC_EQS_HPF)->isChecked());
    EXPECT_FALSE(Control<QScrollBar>(IDC_EQS_F2_BAR)->isEnabled());
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].defaultSuffix, "udd");
    EXPECT_FALSE(requests[1].save);
    for (const auto& request : requests) {
        EXPECT_EQ(request.folder, folder.path());
        EXPECT_EQ(request.filter, "User Design Data File (*.udd)");
    }
    // Saving and loading touch only the window and the file; the radio hears nothing until a write
    // is confirmed.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(AudioDesignTest, LoadedFilesKeepDesignBarsAndLabelsTogether)
{
    QTemporaryDir folder;
    // The cases build on each other, as each file is loaded over the design the previous one left.
    // In the second, type 9 and "nan" keep band pass and 1500, 99 kHz is held at 5999 and -5 dB at
    // 1. In the third, zeros are held at 1, and F1 may equal F2 because a low pass is no band
    // type.
    const struct {
        const char* text;
        DesignParams expected;
    } cases[] = {
        {"3\r\n0\r\n1.5\r\n2.5\r\n40\r\n", {FilterType::Bpf, 1500, 2500, 40}},
        {"9\r\n0\r\nnan\r\n99\r\n-5\r\n", {FilterType::Bpf, 1500, 5999, 1}},
        {"1\r\n0\r\n0\r\n0\r\n0\r\n", {FilterType::Lpf, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString path = folder.filePath("case.udd");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        // Closing puts the text on disk before the window reads the file by its path.
        file.close();
        Window()->LoadDesignFile(path);
        const DesignParams& params = Window()->Params();
        EXPECT_EQ(params, c.expected);
        // Bars, labels, design and coefficients are set separately, so each is compared; a bar
        // left at its old value would make the next click start from the wrong number.
        EXPECT_EQ(Control<QScrollBar>(IDC_EQS_F1_BAR)->value(), params.f1Hz);
        EXPECT_EQ(Label(IDC_EQS_F1_VALUE), QString::number(params.f1Hz));
        EXPECT_EQ(Control<QScrollBar>(IDC_EQS_F2_BAR)->value(), params.f2Hz);
        EXPECT_EQ(Label(IDC_EQS_F2_VALUE), QString::number(params.f2Hz));
        EXPECT_EQ(Control<QScrollBar>(IDC_EQS_ATT_BAR)->value(), params.attenuationDb);
        EXPECT_EQ(Label(IDC_EQS_ATT_VALUE), QString::number(params.attenuationDb));
        EXPECT_EQ(Window()->Coefficients(), *sulvet::DesignFilter(params));
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(AudioDesignTest, FileThatCannotBeOpenedChangesNothing)
{
    const DesignParams before = Window()->Params();
    Window()->LoadDesignFile("/nonexistent/folder/design.udd");
    Window()->SaveDesignFile("/nonexistent/folder/design.udd");
    // One box for the load and one for the save, in that order. Only the caption tells the
    // operator which of the two failed.
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].text, "File Open Error!!");
    EXPECT_EQ(boxes_[0].caption, "Load User Design Data");
    EXPECT_EQ(boxes_[1].caption, "Save User Design Data");
    EXPECT_EQ(Window()->Params(), before);
    EXPECT_TRUE(Writes().empty());
}

// Only a regular file up to the limit is read: a pipe or a device never
// blocks the window, and a huge file is not read whole.
TEST_F(AudioDesignTest, OnlyRegularFilesUpToTheLimitLoad)
{
    QTemporaryDir folder;
    // Creates a file and returns its path. The check is an EXPECT because an ASSERT cannot be used
    // in a function that returns a value.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString fifo = folder.filePath("fifo.udd");
    // Nobody has the pipe open for writing, so a plain blocking open for reading would hang the
    // test here instead of failing it.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // A band-pass design followed by a note that fills the file; 64 KiB is
    // the largest design file that loads.
    const QByteArray design = "3\r\n0\r\n1.5\r\n2.5\r\n40\r\n\r\n----- Note -----\r\n";
    // Fills up with the letter n to exactly the asked size. The design part is 40 bytes, so 65496
    // letters bring it to 65536, and one more goes over the limit.
    const auto padded
        = [&](std::size_t size) { return design + QByteArray(qsizetype(size) - design.size(), 'n'); };
    const DesignParams loaded = {FilterType::Bpf, 1500, 2500, 40};
    const struct {
        const char* name;
        QString path;
        bool loads;
    } cases[] = {
        {"missing", folder.filePath("missing.udd"), false},
        {"directory", folder.path(), false},
        {"pipe", fifo, false},
        {"device", "/dev/zero", false},
        {"one byte too large", write("large.udd", padded(65537)), false},
        {"at the limit", write("limit.udd", padded(65536)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns to low pass, so that the band pass in the files differs from the design before
        // the load and a wrongly accepted file shows.
        Control<QAbstractButton>(IDC_EQS_LPF)->click();
        const DesignParams before = Window()->Params();
        boxes_.clear();
        Window()->LoadDesignFile(c.path);
        EXPECT_EQ(Window()->Params(), c.loads ? loaded : before);
        ASSERT_EQ(boxes_.size(), c.loads ? 0u : 1u);
        if (!c.loads) {
            EXPECT_EQ(boxes_[0].text, "File Open Error!!");
            EXPECT_EQ(boxes_[0].caption, "Load User Design Data");
            EXPECT_EQ(boxes_[0].flags, platform::MB_OK | platform::MB_ICONERROR);
        }
    }
}

// A save writes beside the file and replaces it only when whole: a pipe is
// replaced without being opened, and a folder or a file that cannot be
// written keeps what it held.
TEST_F(AudioDesignTest, SaveReplacesTheFileOnlyWhenWrittenWhole)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.udd");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    Control<QAbstractButton>(IDC_EQS_BPF)->click();
    const DesignParams saved = Window()->Params();
    // No one reads the pipe, so opening it for writing would block. The save gets past that by
    // putting a new file in its place, and the path is then a regular file.
    Window()->SaveDesignFile(fifo);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(QFileInfo(fifo).isFile());
    // Leaves the saved design, so that loading it back proves that the new file is complete.
    Control<QAbstractButton>(IDC_EQS_LPF)->click();
    Window()->LoadDesignFile(fifo);
    EXPECT_EQ(Window()->Params(), saved);

    // A folder cannot be replaced by a file, so the save reports one error and the folder stays.
    Window()->SaveDesignFile(folder.path());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].caption, "Save User Design Data");
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
}

TEST_F(AudioDesignTest, EnterOnCloseHidesAndElsewhereDoesNothing)
{
    Control<QScrollBar>(IDC_EQS_F1_BAR)->setFocus();
    // Enter on a bar must not act as a press of the Write button, which would bring up the
    // question.
    QTest::keyClick(Control<QScrollBar>(IDC_EQS_F1_BAR), Qt::Key_Return);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(Window()->isVisible());
    Control<QAbstractButton>(IDCANCEL)->setFocus();
    QTest::keyClick(Control<QAbstractButton>(IDCANCEL), Qt::Key_Return);
    // The window is hidden, not destroyed: Window() still finds it.
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
