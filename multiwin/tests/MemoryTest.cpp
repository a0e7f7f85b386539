// The memory channel editor through the library's functions: the channel
// handed in and read back in the exchange order, edits in between, stepping
// the frequencies at their limits and while held, the mode's step list, the
// name check and the notice it posts on closing.
// The link's state first: Qt's headers define "slots".
#include "link/Cadrel.h"
#include "link/LinkState.h"

#include "controls/FrequencyBox.h"
#include "multiwin/Kavrel.h"
#include "multiwin/MemoryIds.h"
#include "platform/Dialog.h"
#include "platform/MainWindow.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Hands answers to the link's parser as its reader does.
class AnswerFeed : public CCadrel {
public:
    // Needs no link object: ConstituteData is called from a static function, so what an answer
    // changes is state shared with the editor. An answer can therefore be fed while the window is
    // open, as the name test does.
    static void Feed(const char* answer)
    {
        ConstituteData(reinterpret_cast<const BYTE*>(answer), StatusBlock());
    }
};

constexpr int kRadioModel = 3;

// Takes the place of the program's main window and records the value of each closing notice: 1
// after OK, 0 after Cancel or Esc.
class MainWindow : public platform::CDialog {
public:
    MainWindow() : CDialog(100)
    {
        MapMessage(WM_MEMORY_CLOSED, [this](WPARAM w, LPARAM) {
            closed.push_back(static_cast<int>(w));
            return 0;
        });
    }
    std::vector<int> closed;
};

// A channel in the exchange order.
struct Channel {
    // The zero defaults let a test name only the fields it cares about. Designated initialisers
    // must follow the declaration order, and the defaulted comparison takes in any field added
    // here, so Load, Read and PrintTo have to be extended with it.
    std::int64_t rxFreq = 0;
    int rxMode = 0, rxStep = 0;
    std::int64_t txFreq = 0;
    int txMode = 0, txStep = 0, offset = 0, shift = 0, reverse = 0, toneNo = 0, ctcssNo = 0, dcsCode = 0,
        toneType = 0, group = 0;
    std::string name;
    int lockout = 0;
    bool operator==(const Channel&) const = default;
};

// Passes the fields in the same order in which Read takes them back. A swap made in both the
// setter and the getter would cancel out in a round trip, which is why the first test also checks
// what the controls show.
void Load(const Channel& c)
{
    KavrelSetMemVal(c.rxFreq, c.rxMode, c.rxStep, c.txFreq, c.txMode, c.txStep, c.offset, c.shift, c.reverse,
        c.toneNo, c.ctcssNo, c.dcsCode, c.toneType, c.group, c.name.c_str(), c.lockout);
}

Channel Read()
{
    Channel c;
    // Starts as "?" so that a name left unwritten differs from an empty one. The longest name the
    // editor gives back in these tests is nine characters, which fits with its terminator.
    char name[12] = "?";
    KavrelGetMemVal(&c.rxFreq, &c.rxMode, &c.rxStep, &c.txFreq, &c.txMode, &c.txStep, &c.offset, &c.shift,
        &c.reverse, &c.toneNo, &c.ctcssNo, &c.dcsCode, &c.toneType, &c.group, name, &c.lockout);
    c.name = name;
    return c;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Channel. The
// quotes make blanks at the end of a name visible in a failure message.
void PrintTo(const Channel& c, std::ostream* out)
{
    *out << c.rxFreq << " " << c.rxMode << " " << c.rxStep << " " << c.txFreq << " " << c.txMode << " "
         << c.txStep << " " << c.offset << " " << c.shift << " " << c.reverse << " " << c.toneNo << " "
         << c.ctcssNo << " " << c.dcsCode << " " << c.toneType << " " << c.group << " '" << c.name << "' "
         << c.lockout;
}

const Channel kRepeater = {145650000, 4, 2, 145050000, 4, 2, 600000, 2, 0, 8, 12, 20, 2, 3, "RPT1", 0};

class MemoryTest : public ::testing::Test {
protected:
    // The link state outlives each test and the name test changes the market type, so it is set
    // afresh here. State and main window are both in place before the editor is opened.
    void SetUp() override
    {
        cadrel::State().ClearStatus();
        cadrel::State().model = kRadioModel;
        AnswerFeed::Feed("TY040;"); // market type 3
        platform::SetMainWindow(&main_);
        platform::WriteProfileString("WindowPos", "Mch", "");
        RadioMchView(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, then the pointer to main_, which dies with the fixture.
        // Dispatching last drains notices still queued, so none reaches the next test's main
        // window.
        RadioMchDestroy();
        platform::SetMainWindow(nullptr);
        platform::DispatchPendingMessages();
    }

    static QWidget* Window()
    {
        // A hidden editor is found too, which lets tests ask isVisible() after closing it. The
        // result is null once the window is destroyed, and Control does not check for that.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == "Memory")
                return widget;
        return nullptr;
    }
    template <class T = QWidget> static T* Control(int id)
    {
        // Controls carry their numeric id as object name. A wrong id or a wrong type gives null.
        return Window()->findChild<T*>(QString::number(id));
    }
    static QComboBox* List(int id) { return Control<QComboBox>(id); }
    static QLineEdit* NameEdit() { return Control<QLineEdit>(IDC_MCH_NAME); }
    // The row's digits and dots as shown, from the left.
    static std::string Shown(const int* digits, const int (&dots)[3])
    {
        std::string text;
        // The index is the power of ten, so 10 is the 10 GHz digit and 0 the 1 Hz digit. Dots
        // follow digits 9, 6 and 3, taken from dots[0], dots[1] and dots[2]. 145650000 gives "
        // 145.650.000": two blank digits and a blank GHz dot, then the number, 14 characters in
        // all.
        for (int digit = 10; digit >= 0; --digit) {
            text += Control<QLabel>(digits[digit])->text().toStdString();
            if (digit == 9 || digit == 6 || digit == 3)
                text += Control<QLabel>(dots[(9 - digit) / 3])->text().toStdString();
        }
        return text;
    }
    static std::string RxShown()
    {
        return Shown(kMchRxDigits, {IDC_MCH_RX_DOT_GHZ, IDC_MCH_RX_DOT_MHZ, IDC_MCH_RX_DOT_KHZ});
    }
    static std::string TxShown()
    {
        return Shown(kMchTxDigits, {IDC_MCH_TX_DOT_GHZ, IDC_MCH_TX_DOT_MHZ, IDC_MCH_TX_DOT_KHZ});
    }
    static void Pick(int id, int index)
    {
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // by hand to make the editor react.
        List(id)->setCurrentIndex(index);
        emit List(id)->activated(index);
    }
    std::vector<int> ClosedNotices()
    {
        // The notice is posted, not sent, so it reaches main_ only when the queue is dispatched.
        platform::DispatchPendingMessages();
        return main_.closed;
    }

    MainWindow main_;
};

TEST_F(MemoryTest, ChannelIsShownAndReadBackInTheExchangeOrder)
{
    Load(kRepeater);
    EXPECT_EQ(RxShown(), "   145.650.000");
    EXPECT_EQ(TxShown(), "   145.050.000");
    EXPECT_EQ(List(IDC_MCH_RX_MODE)->currentText().toStdString(), "     FM");
    EXPECT_EQ(List(IDC_MCH_RX_STEP)->currentText().toStdString(), "   10.00 ");
    EXPECT_EQ(List(IDC_MCH_OFFSET)->currentText().toStdString(), "    600000");
    EXPECT_EQ(List(IDC_MCH_SHIFT)->currentText().toStdString(), "     -");
    EXPECT_EQ(List(IDC_MCH_TONE)->currentText().toStdString(), "     88.5 ");
    EXPECT_EQ(List(IDC_MCH_CTCSS)->currentText().toStdString(), "    100.0 ");
    EXPECT_EQ(List(IDC_MCH_DCS)->currentText().toStdString(), "    125");
    EXPECT_TRUE(Control<QAbstractButton>(IDC_MCH_TONE_CTCSS)->isChecked());
    EXPECT_EQ(List(IDC_MCH_GROUP)->currentText().toStdString(), "   3");
    EXPECT_EQ(NameEdit()->text(), "RPT1");
    EXPECT_EQ(Read(), kRepeater);

    // The user edits, then OK.
    Pick(IDC_MCH_OFFSET, 12);
    Pick(IDC_MCH_SHIFT, 1);
    Pick(IDC_MCH_DCS, 0);
    QTest::mouseClick(Control(IDC_MCH_TONE_DCS), Qt::LeftButton);
    QTest::mouseClick(Control(IDC_MCH_LOCKOUT), Qt::LeftButton);
    Pick(IDC_MCH_GROUP, 9);
    // Mode codes start at 1 but list places at 0, so place 0 reads back as code 1, while the
    // shift, DCS and group picks read back as the place itself.
    Pick(IDC_MCH_TX_MODE, 0);
    NameEdit()->setFocus();
    QTest::keyClicks(NameEdit(), "X");
    // Digit 4 is the 10 kHz place and the right button steps up: 145650000 becomes 145660000.
    QTest::mousePress(Control(kMchRxDigits[4]), Qt::RightButton);
    QTest::mouseRelease(Control(kMchRxDigits[4]), Qt::RightButton);
    // Enter in the name field acts as OK. The window is only hidden, so the controls can still be
    // read below.
    QTest::keyClick(NameEdit(), Qt::Key_Return);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(ClosedNotices(), std::vector<int>{1});
    Channel edited = kRepeater;
    edited.rxFreq = 145660000;
    edited.txMode = 1;
    edited.offset = 600000;
    edited.shift = 1;
    edited.dcsCode = 0;
    edited.toneType = 3;
    edited.lockout = 1;
    edited.group = 9;
    edited.name = "RPT1X";
    EXPECT_EQ(Read(), edited);
}

TEST_F(MemoryTest, UnlistedValuesAndModesComeBackAsLoaded)
{
    const Channel odd = {7050000, 8, 9, 0, 2, 7, 60000000, 5, 2, 40, 0, 104, 7, 12, "ABCDEFGHI", 1};
    Load(odd);
    EXPECT_EQ(List(IDC_MCH_RX_MODE)->currentText().toStdString(), "     LSB");
    // 60000000 is not in the list, so nothing is selected, yet Read below must return it. A loaded
    // value has to be kept apart from the list's selection.
    EXPECT_EQ(List(IDC_MCH_OFFSET)->currentIndex(), -1);
    EXPECT_TRUE(Control<QAbstractButton>(IDC_MCH_TONE_OFF)->isChecked());
    EXPECT_EQ(NameEdit()->text(), "ABCDEFGHI"); // a loaded name is not cut by the typing limit
    Channel expected = odd;
    expected.rxMode = 1; // code 8 shows and reads as LSB
    // Tone type 7 has no button of its own; it shows as off and reads back as 0.
    expected.toneType = 0;
    EXPECT_EQ(Read(), expected);

    // Twelve characters are cut to nine on loading, a looser limit than the seven that can be
    // typed.
    Load({.rxFreq = 7050000, .rxMode = 2, .name = "ABCDEFGHIJKL"});
    EXPECT_EQ(NameEdit()->text(), "ABCDEFGHI");
}

TEST_F(MemoryTest, TransmitRowIsBlankAndInertWithoutAFrequency)
{
    Load({.rxFreq = 7050000, .rxMode = 2, .txFreq = 0, .name = ""});
    EXPECT_EQ(RxShown(), "     7.050.000");
    EXPECT_EQ(TxShown(), std::string(14, ' '));
    EXPECT_FALSE(List(IDC_MCH_TX_MODE)->isEnabled());
    EXPECT_FALSE(Control(IDC_MCH_TX_FRAME)->isEnabled());
    // On an active row this click would add 1 MHz. With no transmit frequency it must not turn 0
    // into a real one.
    QTest::mouseClick(Control(kMchTxDigits[6]), Qt::RightButton);
    EXPECT_EQ(Read().txFreq, 0);
    EXPECT_EQ(TxShown(), std::string(14, ' '));

    Load({.rxFreq = 7050000, .rxMode = 2, .txFreq = 7150000, .txMode = 2, .name = ""});
    EXPECT_TRUE(List(IDC_MCH_TX_MODE)->isEnabled());
    // The same click now counts, 7150000 + 1000000 = 8150000, so a later load has made the row
    // active again.
    QTest::mouseClick(Control(kMchTxDigits[6]), Qt::RightButton);
    EXPECT_EQ(Read().txFreq, 8150000);
}

TEST_F(MemoryTest, DigitStepsStopAtTheLimits)
{
    struct Case {
        std::int64_t from;
        int digit;
        Qt::MouseButton button;
        std::int64_t to;
    };
    // The two ends differ. A step down that would pass 30 Hz is dropped whole, while a step up is
    // cut to the highest value: 99000000000 + 10000000000 becomes 99999999999.
    const Case cases[] = {
        {14200000, 6, Qt::LeftButton, 13200000},
        {99000000000, 10, Qt::RightButton, 99999999999},
        {30, 0, Qt::LeftButton, 30}, // below 30 Hz: unchanged
        {30, 2, Qt::LeftButton, 30}, // far below 0: unchanged, never wrapped round
        {5000, 10, Qt::LeftButton, 5000},
        {99999999999, 0, Qt::RightButton, 99999999999},
    };
    for (const Case& c : cases) {
        Load({.rxFreq = c.from, .rxMode = 2, .name = ""});
        QTest::mouseClick(Control(kMchRxDigits[c.digit]), c.button);
        EXPECT_EQ(Read().rxFreq, c.to) << c.from << " digit " << c.digit;
    }
}

TEST_F(MemoryTest, HeldDigitRepeatsUntilReleasedOrHidden)
{
    Load({.rxFreq = 14200000, .rxMode = 2, .name = ""});
    // Both rows have a frequency box, so the receive one is picked by its value; the transmit box
    // was loaded with 0. The search must come before the press, which changes that value.
    CFrequencyBox* rx = nullptr;
    for (QObject* child : Window()->children())
        if (auto* box = dynamic_cast<CFrequencyBox*>(child); box && box->Frequency() == 14200000)
            rx = box;
    ASSERT_NE(rx, nullptr);
    QTest::mousePress(Control(kMchRxDigits[3]), Qt::RightButton);
    EXPECT_EQ(Read().rxFreq, 14201000);
    // The press itself made one step, so reaching 14203000 takes two repeats. The wait runs the
    // event loop that drives them, and >= allows for more than one step between checks.
    ASSERT_TRUE(QTest::qWaitFor([] { return Read().rxFreq >= 14203000; }));
    // The release is never seen: Esc hides the window while the digit is held.
    QTest::keyClick(Window(), Qt::Key_Escape);
    EXPECT_FALSE(Window()->isVisible());
    // Hiding has to end the repeat by itself, or the frequency would go on changing behind a
    // closed window.
    EXPECT_FALSE(rx->IsRepeating());
    EXPECT_EQ(ClosedNotices(), std::vector<int>{0});
}

TEST_F(MemoryTest, ModeChangeKeepsTheStepPlace)
{
    Load({.rxFreq = 145000000, .rxMode = 4, .rxStep = 8, .name = ""});
    Pick(IDC_MCH_RX_MODE, 1); // USB: four steps, the last taken
    EXPECT_EQ(List(IDC_MCH_RX_STEP)->currentText().toStdString(), "   10.00 ");
    // Place 8 was cut to 3, the last of USB's four, and that is the place kept: FM now shows its
    // own place 3, 12.50, and does not return to the loaded 8.
    Pick(IDC_MCH_RX_MODE, 3); // FM again: the place kept
    EXPECT_EQ(List(IDC_MCH_RX_STEP)->currentText().toStdString(), "   12.50 ");
    EXPECT_EQ(List(IDC_MCH_RX_STEP)->count(), 10);
}

TEST_F(MemoryTest, NamesAreCheckedAndTypingIsLimited)
{
    Load({.rxFreq = 7050000, .rxMode = 2, .name = "AB"});
    NameEdit()->setFocus();
    NameEdit()->end(false);
    // A semicolon ends a command on the link, so it cannot be part of a name. The refused key must
    // leave the cursor where it was.
    QTest::keyClick(NameEdit(), Qt::Key_Semicolon);
    EXPECT_EQ(NameEdit()->text(), "AB");
    EXPECT_EQ(NameEdit()->cursorPosition(), 2);
    QTest::keyClicks(NameEdit(), "CDEFGHIJ");
    EXPECT_EQ(NameEdit()->text(), "ABCDEFG");

    // Text set by code goes through the same check as typing, and a refused text puts the previous
    // one back.
    NameEdit()->setText(QString::fromLatin1("ABC\xE9"));
    EXPECT_EQ(NameEdit()->text(), "ABCDEFG"); // above 0x7F on market type 3
    // The market type changes with the editor open, so the check has to read it at each edit and
    // not once on opening.
    AnswerFeed::Feed("TY010;"); // market type 6
    NameEdit()->setText(QString::fromLatin1("ABC\xE9"));
    EXPECT_EQ(NameEdit()->text(), QString::fromLatin1("ABC\xE9"));
    NameEdit()->setText(QString::fromUtf8("AB\u0100")); // no byte on the wire
    EXPECT_EQ(NameEdit()->text(), QString::fromLatin1("ABC\xE9"));
}

// The radio pads a name with blanks; the padding is not kept as name, so
// the user can type up to the limit after the name's own characters.
TEST_F(MemoryTest, BlankPaddedNameLeavesRoomToType)
{
    // The padded name is seven characters long, which is already the typing limit; with its blanks
    // kept, no key would be accepted.
    Load({.rxFreq = 7050000, .rxMode = 2, .name = "AB     "});
    EXPECT_EQ(NameEdit()->text(), "AB");
    EXPECT_EQ(Read().name, "AB");
    NameEdit()->setFocus();
    NameEdit()->end(false);
    QTest::keyClicks(NameEdit(), "CDEFGHIJ");
    EXPECT_EQ(NameEdit()->text(), "ABCDEFG");
    Load({.rxFreq = 7050000, .rxMode = 2, .name = "A B  "});
    EXPECT_EQ(NameEdit()->text(), "A B") << "a blank inside the name stays";
}

TEST_F(MemoryTest, CancelTellsTheMainWindowAndKeepsTheControls)
{
    Load(kRepeater);
    QTest::mouseClick(Control(IDCANCEL), Qt::LeftButton);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(ClosedNotices(), std::vector<int>{0});
    // Cancel does not clear the controls, so the readers still give a full channel. Only the
    // notice value 0 tells the main window not to take it.
    EXPECT_EQ(Read(), kRepeater);
}

} // namespace
