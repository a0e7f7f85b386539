// The setup window against the simulated transceiver and a temporary
// profile: what OK stores and sends, the transverter rows (display, clicks,
// typed entry), and the two resets with their questions and notices.
#include "link/LinkState.h"
#include "multiwin/Kavrel.h"
#include "multiwin/SetupIds.h"
#include "multiwin/tests/SimulatedLink.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/testing/UnreadableProfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <map>

namespace {

using kavrel_test::Commands;
using Notices = std::vector<std::pair<UINT, int>>;

// Writes empty strings and removes nothing, so afterwards Stored gives "" for these entries and
// not its missing value. A test that needs an absent entry calls RemoveSettingEntry.
void ClearSettings()
{
    for (const char* entry :
        {"PortNo", "Baud", "DialWait", "TransFreqMain", "TransFreqSub", "TransFreqDown", "TransFreqUp"})
        platform::WriteProfileString("Setting", entry, "");
}

// Drives the real window through mouse and keyboard events and checks three outlets: the profile
// through Stored, the commands that reach the transceiver through line_.Written, and the notices
// posted to main_. Message boxes are answered by the fixture, so no test waits for a person.
class SetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        main_.Record(WM_SETUP_RESET);
        // The answerer reads answer_ when a box comes up, not when it is installed, so a test can
        // switch between IDYES and IDNO from one click to the next. It captures this, which is why
        // TearDown takes it off again.
        platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& box) {
            questions_.push_back(box);
            return answer_;
        });
    }
    void TearDown() override
    {
        // The window goes first, while the link and the main window it works with still exist;
        // both are members and outlive TearDown. Pending messages are delivered last, so a notice
        // still queued for main_ does not reach the next test.
        FennicDestroy();
        platform::SetMessageBoxAnswerer({});
        // The link state is shared by the whole process. The flag is cleared here too because a
        // test that stops early would otherwise leave it set for the next one.
        cadrel::State().status.direct = false;
        platform::DispatchPendingMessages();
    }

    QDialog* Open()
    {
        FennicView(nullptr);
        // The library hands out no pointer to its window, so it is found by its title. Item, Click
        // and Type work on window_, which only this method sets: after FennicDestroy a test must
        // call Open again before it uses them.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == "Setup")
                window_ = static_cast<QDialog*>(widget);
        return window_;
    }
    // Controls carry their numeric id as object name. An id that is not there, or one of another
    // type than T, gives null, and the callers use the result unchecked.
    template <class T = QWidget> T* Item(int id) const { return window_->findChild<T*>(QString::number(id)); }
    // Joins the row's eleven labels from 10 GHz down to 1 Hz. A leading zero is shown as a blank,
    // so the text keeps its eleven characters: 144 MHz reads "  144000000", and index 4 is the 1
    // MHz digit.
    QString Digits(int row) const
    {
        QString shown;
        for (int id : IDC_SET_DIGITS[row])
            shown += Item<QLabel>(id)->text();
        return shown;
    }
    // The dots after the 1 GHz, 1 MHz and 1 kHz digits.
    QString Dots(int row) const
    {
        // Three characters, with a blank where the digit before the dot is blank. 1 MHz has no 1
        // GHz digit and gives " ..", while 0 Hz gives three blanks.
        QString shown;
        for (int id : IDC_SET_DOTS[row])
            shown += Item<QLabel>(id)->text();
        return shown;
    }
    void Click(int id, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(Item(id), button); }
    void Type(const char* keys) { QTest::keyClicks(window_, keys); }
    static QString Stored(const char* entry, const QString& missing = QString())
    {
        return platform::GetProfileString("Setting", entry, missing);
    }
    // Takes the entry's line out of the profile's file, as if it had never
    // been written.
    static bool RemoveSettingEntry(const char* entry)
    {
        QFile file(platform::ConfigFolder() + "/VORNATH/ORVANE-5.ini");
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArrayList lines = file.readAll().split('\n');
        file.close();
        // The "=" is part of the match, so an entry whose name merely begins with this one stays.
        // Section headings are not looked at.
        lines.removeIf([entry](const QByteArray& line) { return line.startsWith(QByteArray(entry) + "="); });
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(lines.join('\n')) >= 0
            && Stored(entry, "missing") == "missing";
    }

    kavrel_test::MainWindow main_;
    kavrel_test::SimulatedLink line_;
    QDialog* window_ = nullptr;
    int answer_ = IDYES;
    // Keeps every box shown, also plain notices such as the failed save, so its size tells how
    // often the operator was interrupted.
    std::vector<platform::MessageBoxRequest> questions_;
};

TEST_F(SetupTest, FreshProfileShowsDefaultsAndStoresTheDialWaitAtOnce)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(window_->size(), QSize(335, 266));
    EXPECT_EQ(Stored("DialWait"), "5");
    EXPECT_EQ(Item<QComboBox>(IDC_SET_PORT)->currentText(), "   COM1");
    EXPECT_EQ(Item<QComboBox>(IDC_SET_BAUD)->currentText(), "    9600bps");
    EXPECT_EQ(Item<QComboBox>(IDC_SET_DIAL_WAIT)->currentText(), "    5");
    EXPECT_EQ(Digits(transverter::kMain), "          0");
    EXPECT_EQ(Dots(transverter::kMain), "   ");
    // No power state has been reported yet, and until KavrelMsgPS(1) the resets are off.
    EXPECT_FALSE(Item(IDC_SET_ALL_RESET)->isEnabled());
    EXPECT_FALSE(Item(IDC_SET_VFO_RESET)->isEnabled());
    EXPECT_EQ(line_.Written(), Commands{});
}

TEST_F(SetupTest, OkStoresOnlyChangedFrequenciesAndAsksForTheTransverterSetting)
{
    Open();
    Click(IDC_SET_OK);
    EXPECT_TRUE(window_->isHidden());
    EXPECT_EQ(line_.Written(), Commands{}); // nothing changed, also on a fresh profile
    // An untouched row keeps its empty entry; it is not filled with eleven zeros.
    EXPECT_EQ(Stored("TransFreqUp"), "");
    EXPECT_EQ(Stored("PortNo"), "");
    EXPECT_EQ(Stored("Baud"), "");

    FennicView(nullptr);
    // A right click adds the digit's own weight, here 1000000 to 0. OK then stores the value
    // padded with zeros to eleven digits and sends a single command for the changed row.
    Click(IDC_SET_DIGITS[transverter::kUp][4], Qt::RightButton); // the 1 MHz digit
    EXPECT_EQ(Digits(transverter::kUp), "    1000000");
    EXPECT_EQ(Dots(transverter::kUp), " ..");
    Click(IDC_SET_OK);
    EXPECT_EQ(Stored("TransFreqUp"), "00001000000");
    EXPECT_EQ(Stored("TransFreqMain"), "");
    EXPECT_EQ(line_.Written(), Commands{"EX0250000;"});
}

TEST_F(SetupTest, ListsShowTheProfileAndKeepWhatTheyCannotShow)
{
    platform::WriteProfileInt("Setting", "PortNo", 25);
    platform::WriteProfileInt("Setting", "Baud", 1200);
    platform::WriteProfileInt("Setting", "DialWait", 12);
    platform::WriteProfileString("Setting", "TransFreqMain", "144000000");
    // Twenty-four digits are more than a row holds, so the row shows 0, not a cut or wrapped
    // number.
    platform::WriteProfileString("Setting", "TransFreqSub", "123456789012345678901234"); // no overflow
    Open();
    // A port outside the list is the default port, as the panel connects.
    EXPECT_EQ(Item<QComboBox>(IDC_SET_PORT)->currentText(), "   COM1");
    EXPECT_EQ(Item<QComboBox>(IDC_SET_BAUD)->currentText(), "    9600bps");
    // A dial wait outside the list is the default, as the dials take it.
    EXPECT_EQ(Item<QComboBox>(IDC_SET_DIAL_WAIT)->currentText(), "    5");
    EXPECT_EQ(Digits(transverter::kMain), "  144000000");
    EXPECT_EQ(Dots(transverter::kMain), " ..");
    EXPECT_EQ(Digits(transverter::kSub), "          0");
    // What the lists show is what the program reads: OK leaves it as it is.
    Click(IDC_SET_OK);
    EXPECT_EQ(Stored("PortNo"), "25");
    EXPECT_EQ(Stored("Baud"), "1200");
    EXPECT_EQ(Stored("DialWait"), "12");
    EXPECT_EQ(Stored("TransFreqMain"), "144000000"); // the same value: not written again
}

// OK writes a list's setting only when the operator picked another value
// than the program reads from the profile: a missing port stays missing, a
// dial wait outside the list and a rate written with blanks stay as they
// are, and each list picked anew is written alone.
TEST_F(SetupTest, OkWritesOnlyTheListsTheOperatorChanged)
{
    platform::WriteProfileString("Setting", "Baud", " 19200 ");
    platform::WriteProfileString("Setting", "DialWait", "12");
    ASSERT_TRUE(RemoveSettingEntry("PortNo"));
    Open();
    Click(IDC_SET_OK);
    EXPECT_EQ(Stored("PortNo", "missing"), "missing");
    EXPECT_EQ(Stored("Baud"), " 19200 ");
    EXPECT_EQ(Stored("DialWait"), "12");

    const struct {
        int list;
        const char* entry;
        const char* stored;
    } picks[] = {
        {IDC_SET_PORT, "PortNo", "2"}, {IDC_SET_BAUD, "Baud", "38400"}, {IDC_SET_DIAL_WAIT, "DialWait", "6"}};
    // Key Down moves one entry on from what the list shows, so the stored values also prove the
    // starting points: the missing port counts as COM1 and gives 2, " 19200 " is read as 19200 and
    // gives 38400, and the dial wait 12 is shown as 5 and gives 6.
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.entry);
        // Taken anew for each pick, so the values written in earlier rounds must stay as they are
        // too.
        const std::map<QString, QString> before = {{"PortNo", Stored("PortNo", "missing")},
            {"Baud", Stored("Baud")}, {"DialWait", Stored("DialWait")}};
        FennicView(nullptr);
        Item(pick.list)->setFocus();
        QTest::keyClick(Item(pick.list), Qt::Key_Down);
        Click(IDC_SET_OK);
        for (const auto& [entry, value] : before)
            EXPECT_EQ(
                Stored(entry.toLatin1().constData(), "missing"), entry == pick.entry ? pick.stored : value)
                << entry.toStdString();
    }
}

// Port numbers outside COM1 to COM20 show the default port.
TEST_F(SetupTest, PortListShowsThePortThePanelConnectsTo)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[]
        = {{"7", "   COM7"}, {"20", "   COM20"}, {"0", "   COM1"}, {"99", "   COM1"}, {"-3", "   COM1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        platform::WriteProfileString("Setting", "PortNo", c.stored);
        Open();
        EXPECT_EQ(Item<QComboBox>(IDC_SET_PORT)->currentText(), c.shown);
        FennicDestroy();
    }
}

// OK with a profile that cannot be written says so, once, however many
// settings were lost.
TEST_F(SetupTest, OkSaysOnceThatTheSettingsCouldNotBeSaved)
{
    // In place before the window opens and until the test body ends, so both the loading and the
    // saving meet the bad profile.
    testing_env::UnreadableProfile unwritable;
    ASSERT_TRUE(unwritable.Created());
    Open();
    Click(IDC_SET_DIGITS[transverter::kMain][4], Qt::RightButton);
    Click(IDC_SET_DIGITS[transverter::kSub][4], Qt::RightButton);
    Click(IDC_SET_OK);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0].text, "The settings could not be saved.");
    // A row whose write failed does not count as changed, so the transverter query is not sent
    // either.
    EXPECT_EQ(line_.Written(), Commands{}) << "no offset changed";
}

TEST_F(SetupTest, DigitClicksStayWithinElevenDigits)
{
    platform::WriteProfileString("Setting", "TransFreqDown", "95000000000");
    Open();
    // A step below zero stops at 0: 0 - 1 would be -1, which the row cannot show.
    Click(IDC_SET_DIGITS[transverter::kMain][10]); // the 1 Hz digit, left: down
    EXPECT_EQ(Digits(transverter::kMain), "          0");
    // 95000000000 + 10000000000 is 105000000000, twelve digits, so the row stops at the largest
    // value it can show.
    Click(IDC_SET_DIGITS[transverter::kDown][0], Qt::RightButton); // the 10 GHz digit, right: up
    EXPECT_EQ(Digits(transverter::kDown), "99999999999");
}

TEST_F(SetupTest, TypedEntryFillsTheRowFromTheLeft)
{
    Open();
    Click(IDC_SET_ENT[transverter::kMain]);
    EXPECT_EQ(Digits(transverter::kMain), "-----------");
    // While a row is being typed, the window cannot be closed by its buttons and no second row can
    // be opened, so at most one entry is under way.
    for (int id : {IDC_SET_OK, IDC_SET_CANCEL, IDC_SET_ENT[transverter::kSub]})
        EXPECT_FALSE(Item(id)->isEnabled()) << id;
    Click(IDC_SET_DIGITS[transverter::kSub][10], Qt::RightButton); // clicks step nothing while typing
    EXPECT_EQ(Digits(transverter::kSub), "          0");
    // The dot marks the end of the MHz part: 144 moves right to end at the 1 MHz digit, with two
    // blanks before it, and the 0 typed next lands on the 100 kHz digit. The five places left show
    // dashes.
    Type("144.0");
    EXPECT_EQ(Digits(transverter::kMain), "  1440-----");
    EXPECT_EQ(Dots(transverter::kMain), " ..");
    Click(IDC_SET_ENT[transverter::kMain]); // untyped digits count as 0
    EXPECT_EQ(Digits(transverter::kMain), "  144000000");
    EXPECT_TRUE(Item(IDC_SET_OK)->isEnabled());

    Click(IDC_SET_ENT[transverter::kSub]);
    // Zeros typed first take their places but are shown as blanks, so two blanks and nine dashes
    // remain. The dot after the 1 GHz digit is blank with it.
    Type("00");
    EXPECT_EQ(Digits(transverter::kSub), "  ---------");
    EXPECT_EQ(Dots(transverter::kSub), " ..");
    EXPECT_EQ(Dots(transverter::kMain), " .."); // another row's dots stay
    QTest::keyClick(window_, Qt::Key_Escape); // leaves the entry only, nothing stored
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(Digits(transverter::kSub), "          0");

    Click(IDC_SET_ENT[transverter::kUp]);
    Type("12345678901"); // the eleventh digit stores the row
    EXPECT_EQ(Digits(transverter::kUp), "12345678901");
    EXPECT_TRUE(Item(IDC_SET_OK)->isEnabled());
    Click(IDC_SET_OK);
    EXPECT_EQ(Stored("TransFreqMain"), "00144000000");
    EXPECT_EQ(Stored("TransFreqUp"), "12345678901");
    EXPECT_EQ(Stored("TransFreqSub"), "");
}

TEST_F(SetupTest, ShownAgainDropsTheEntryAndReloads)
{
    platform::WriteProfileString("Setting", "TransFreqMain", "7000");
    Open();
    // A pick that OK never confirmed; showing the window again must replace it with the rate read
    // from the profile.
    Item<QComboBox>(IDC_SET_BAUD)->setCurrentIndex(4);
    Click(IDC_SET_ENT[transverter::kMain]);
    Type("5");
    FennicView(nullptr);
    EXPECT_TRUE(Item(IDC_SET_OK)->isEnabled());
    EXPECT_EQ(Digits(transverter::kMain), "       7000");
    EXPECT_EQ(Item<QComboBox>(IDC_SET_BAUD)->currentText(), "    9600bps");
    Type("3"); // no entry any more
    EXPECT_EQ(Digits(transverter::kMain), "       7000");
}

TEST_F(SetupTest, ResetsAskThenSendAndTellTheMainWindow)
{
    Open();
    KavrelMsgPS(1);
    ASSERT_TRUE(Item(IDC_SET_VFO_RESET)->isEnabled());
    answer_ = IDNO;
    Click(IDC_SET_VFO_RESET);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0].text, "VFO Reset OK?");
    EXPECT_EQ(questions_[0].caption, "ORVANE-5");
    // The second button, No, is the default, so pressing Enter at once does not reset the radio.
    EXPECT_EQ(questions_[0].flags, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    EXPECT_EQ(line_.Written(), Commands{});
    EXPECT_EQ(main_.Notices(), Notices{});

    answer_ = IDYES;
    Click(IDC_SET_VFO_RESET);
    EXPECT_EQ(line_.Written(), Commands{"SR1;"});
    // An unconfirmed pick, made to see that the reset puts the lists back to what the profile
    // gives.
    Item<QComboBox>(IDC_SET_BAUD)->setCurrentIndex(0);
    Click(IDC_SET_ALL_RESET);
    EXPECT_EQ(questions_.back().text, "All Reset OK?");
    EXPECT_EQ(line_.Written(), Commands{"SR2;"});
    // The number in each notice matches the command sent, 1 for SR1 and 2 for SR2. The reset
    // refused with No left no notice.
    EXPECT_EQ(main_.Notices(), (Notices{{WM_SETUP_RESET, 1}, {WM_SETUP_RESET, 2}}));
    EXPECT_EQ(Item<QComboBox>(IDC_SET_BAUD)->currentText(), "    9600bps");
    // The window stores nothing itself: the main window's reset decides what the profile keeps.
    for (const char* entry : {"Baud", "PortNo", "TransFreqMain"})
        EXPECT_EQ(Stored(entry), "") << entry;
}

TEST_F(SetupTest, NoResetNoticeWhenTheRadioWasNotSentOne)
{
    Open();
    KavrelMsgPS(1);
    // Two ways for a reset not to go out: the line is in direct use, then it is closed. The
    // operator is asked both times, but the main window must not hear of a reset that the radio
    // never got.
    cadrel::State().status.direct = true; // the TNC has the line
    Click(IDC_SET_VFO_RESET);
    cadrel::State().status.direct = false;
    line_.Close();
    Click(IDC_SET_ALL_RESET);
    EXPECT_EQ(questions_.size(), 2u);
    EXPECT_EQ(main_.Notices(), Notices{});
    line_.Open();
    EXPECT_EQ(line_.Written(), Commands{});
}

TEST_F(SetupTest, ResetButtonsFollowThePowerAndStayOffDuringEntry)
{
    Open();
    KavrelMsgPS(1);
    Click(IDC_SET_ENT[transverter::kDown]);
    EXPECT_FALSE(Item(IDC_SET_ALL_RESET)->isEnabled());
    // The power goes off while the buttons are disabled by the entry. The state has to be
    // remembered, or ending the entry would enable them again.
    KavrelMsgPS(0);
    Click(IDC_SET_ENT[transverter::kDown]);
    EXPECT_FALSE(Item(IDC_SET_ALL_RESET)->isEnabled());
    EXPECT_FALSE(Item(IDC_SET_VFO_RESET)->isEnabled());
    KavrelMsgPS(1);
    EXPECT_TRUE(Item(IDC_SET_VFO_RESET)->isEnabled());
    // An unknown value leaves the last known state, here on, and does not count as off.
    KavrelMsgPS(7); // not a power state
    EXPECT_TRUE(Item(IDC_SET_VFO_RESET)->isEnabled());
}

TEST_F(SetupTest, EnterAwayFromTheButtonsDoesNothing)
{
    Open();
    Item(IDC_SET_PORT)->setFocus();
    QTest::keyClick(Item(IDC_SET_PORT), Qt::Key_Return);
    EXPECT_TRUE(window_->isVisible());
    // With the focus on a button Enter does press it, and the row opens for typing.
    Item(IDC_SET_ENT[transverter::kSub])->setFocus();
    QTest::keyClick(Item(IDC_SET_ENT[transverter::kSub]), Qt::Key_Return);
    EXPECT_EQ(Digits(transverter::kSub), "-----------");
}

// Needs no window or link, so it stands outside the fixture.
TEST(TransverterFrequency, ParsesElevenDigitsAtMost)
{
    struct Case {
        const char* text;
        // Eleven digits need 64 bits: 99999999999 is far above the 32-bit limit of 4294967295.
        std::int64_t hertz;
    };
    // Leading blanks are skipped and reading stops at the first character that is no digit, so
    // "12kHz" gives 12 and "-5" gives 0. More than eleven digits give 0, not the largest value,
    // unlike a click that steps too far; the thirty-digit text would not even fit in 64 bits.
    const Case cases[] = {
        {"00144000000", 144000000},
        {"  430000000", 430000000},
        {"99999999999", 99999999999},
        {"100000000000", 0},
        {"123456789012345678901234567890", 0},
        {"-5", 0},
        {"12kHz", 12},
        {"", 0},
        {"abc", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transverter::ParseHertz(c.text), c.hertz) << c.text;
}

} // namespace
