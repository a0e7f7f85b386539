// The frequency box on a small window: display, digit stepping and its
// limits, the held repeat and what stops it, dial mode and keypad entry.
#include "controls/FrequencyBox.h"
#include "controls/DialogBuilder.h"
#include "platform/Profile.h"
#include "platform/testing/RunMessagesUntil.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// An id is its base plus the power of ten the digit stands for: digit 3, the kilohertz, has id
// 103. Cell, Click and Shown rely on this.
constexpr int kFirstDigit = 100; // ids 100 (1 Hz) to 110 (10 GHz)
constexpr int kFirstDot = 120;
constexpr int kDial = 130;
constexpr int kEnter = 131;

// The rectangles do not overlap, and they leave the strip at y 80 empty, where the dial test drags
// on the window itself.
std::vector<ControlSpec> Table()
{
    std::vector<ControlSpec> table;
    // Digit 0 lies at the right end: its x is 10 + 10 * 14 = 150, while digit 10 starts at x 10,
    // so the cells read from left to right as a number does.
    for (int digit = 0; digit < CFrequencyBox::kDigits; ++digit)
        table.push_back({.id = kFirstDigit + digit,
            .kind = ControlKind::Text,
            .rect = {10 + (10 - digit) * 14, 10, 12, 20}});
    for (int dot = 0; dot < 3; ++dot)
        table.push_back({.id = kFirstDot + dot, .kind = ControlKind::Text, .rect = {0, 40 + dot * 10, 8, 8}});
    table.push_back({.id = kDial, .kind = ControlKind::Picture, .rect = {200, 40, 32, 32}});
    table.push_back({.id = kEnter, .kind = ControlKind::Button, .caption = "&Ent", .rect = {10, 40, 40, 20}});
    return table;
}

class FrequencyBoxTest : public ::testing::Test {
protected:
    // Builds the controls first and then the box, which gets the window and the ids rather than
    // pointers. The ids are filled in here, so a test sets just the options it is about.
    void Make(FrequencyBoxOptions options)
    {
        for (int digit = 0; digit < CFrequencyBox::kDigits; ++digit)
            options.digitIds[static_cast<std::size_t>(digit)] = kFirstDigit + digit;
        options.dotIds = {kFirstDot, kFirstDot + 1, kFirstDot + 2};
        options.dialPictureId = kDial;
        options.enterButtonId = kEnter;
        const std::vector<ControlSpec> table = Table();
        MakeControls(table, &window_);
        // The callback keeps the reported frequencies in order, so a test can tell a step that was
        // announced from one that was merely refused or set from code.
        box_ = new CFrequencyBox(
            &window_, std::move(options), [this](std::int64_t hz) { changes_.push_back(hz); });
        window_.resize(260, 90);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }
    // Looks a control up by its object name, which is the id in decimal; an id without a control
    // gives null.
    QWidget* Cell(int id) const { return window_.findChild<QWidget*>(QString::number(id)); }
    // Joins the cells from the 10 GHz digit down to the 1 Hz digit. Blank cells count as
    // characters, so the text shows where the digits stand and not just their value.
    QString Shown() const
    {
        QString text;
        for (int digit = CFrequencyBox::kDigits - 1; digit >= 0; --digit)
            text += static_cast<QLabel*>(Cell(kFirstDigit + digit))->text();
        return text;
    }
    QString Dots() const
    {
        QString text;
        for (int dot = 2; dot >= 0; --dot)
            text += static_cast<QLabel*>(Cell(kFirstDot + dot))->text();
        return text;
    }
    void Click(int digit, Qt::MouseButton button) { QTest::mouseClick(Cell(kFirstDigit + digit), button); }
    // The keys go to the window and not to a cell, so the entry tests also check that the box
    // takes its keys from there.
    void Type(const char* keys) { QTest::keyClicks(&window_, keys); }

    QWidget window_;
    CFrequencyBox* box_ = nullptr;
    std::vector<std::int64_t> changes_;
};

TEST_F(FrequencyBoxTest, ShowsDigitsWithLeadingBlanksAndNeededDots)
{
    Make({});
    box_->SetFrequency(14195000);
    EXPECT_EQ(Shown(), "   14195000");
    // The digits group as 14, 195 and 000, which needs the dots at MHz and kHz; no digit is shown
    // above the GHz dot, so it is blank.
    EXPECT_EQ(Dots(), " ..");
    box_->SetFrequency(999);
    EXPECT_EQ(Shown(), "        999");
    EXPECT_EQ(Dots(), "   ");
    box_->SetFrequency(123'456'789'012); // more than eleven digits hold
    EXPECT_EQ(Shown(), "99999999999");
    // A frequency set from code is not reported through the callback, not even when it had to be
    // cut to the largest one.
    EXPECT_TRUE(changes_.empty());
}

TEST_F(FrequencyBoxTest, ClicksStepTheDigitWithinTheLimits)
{
    struct Case {
        std::int64_t minimum;
        bool clamp;
        std::int64_t start;
        int digit;
        Qt::MouseButton button;
        std::int64_t expected;
    };
    // A click adds (right) or subtracts (left) ten to the power of the digit. 30 - 100 falls below
    // the minimum and is dropped, while 30500 - 1000 = 29500 stops at 30000 because clamping is
    // on. At the top, 99'999'999'990 + 10 would need a twelfth digit and stops at eleven nines,
    // whatever the clamp option says.
    const Case cases[] = {
        {30, false, 14195000, 3, Qt::LeftButton, 14194000},
        {30, false, 14195000, 6, Qt::RightButton, 15195000},
        {30, false, 30, 2, Qt::LeftButton, 30}, // below the floor: unchanged, never wrapped
        {30000, true, 30500, 3, Qt::LeftButton, 30000},
        {30, false, 99'999'999'999, 0, Qt::RightButton, 99'999'999'999},
        {30, false, 99'999'999'990, 1, Qt::RightButton, 99'999'999'999},
    };
    for (const Case& c : cases) {
        FrequencyBoxOptions options;
        options.minimum = c.minimum;
        options.clampBelowMinimum = c.clamp;
        Make(options);
        box_->SetFrequency(c.start);
        Click(c.digit, c.button);
        EXPECT_EQ(box_->Frequency(), c.expected) << c.start << " digit " << c.digit;
        // The next pass makes a new box on the same window, so the old one must be gone before
        // box_ is overwritten.
        delete box_;
    }
}

TEST_F(FrequencyBoxTest, WindowMayRefuseAFrequency)
{
    FrequencyBoxOptions options;
    options.accepts = [](std::int64_t hz) { return hz < 15'000'000; };
    Make(options);
    box_->SetFrequency(14195000);
    // This step would give 15195000, which accepts turns down; the next click gives 14295000 and
    // passes. A single entry in changes_ shows that the refused step was not reported either.
    Click(6, Qt::RightButton);
    EXPECT_EQ(box_->Frequency(), 14195000);
    Click(5, Qt::RightButton);
    EXPECT_EQ(changes_, std::vector<std::int64_t>{14295000});
}

TEST_F(FrequencyBoxTest, HeldClickRepeatsUntilReleaseOrHide)
{
    FrequencyBoxOptions options;
    // Short delays keep the wait below brief; both are set, as the first repeat has a delay of its
    // own.
    options.firstRepeatMs = 10;
    options.repeatMs = 10;
    Make(options);
    box_->SetFrequency(1000);
    QTest::mousePress(Cell(kFirstDigit + 1), Qt::RightButton);
    // The button is pressed once and not released, so three changes can come about only if the
    // step repeats by itself.
    ASSERT_TRUE(testing_env::RunMessagesUntil([&] { return changes_.size() >= 3; }));
    QTest::mouseRelease(Cell(kFirstDigit + 1), Qt::RightButton);
    EXPECT_FALSE(box_->IsRepeating());

    QTest::mousePress(Cell(kFirstDigit + 1), Qt::LeftButton);
    EXPECT_TRUE(box_->IsRepeating());
    // No release is sent here: hiding the window has to end the repeat on its own.
    window_.hide();
    EXPECT_FALSE(box_->IsRepeating());
}

TEST_F(FrequencyBoxTest, DialStepsOnEveryMoveWhenTheWaitIsZero)
{
    // Written before Make, so that the value is in place whenever the box reads it.
    platform::WriteProfileInt("Setting", "DialWait", 0);
    FrequencyBoxOptions options;
    options.dialStep = [] { return 10; };
    Make(options);
    box_->SetFrequency(14195000);
    QTest::mouseClick(Cell(kDial), Qt::LeftButton);
    ASSERT_TRUE(box_->IsDialing());
    Click(3, Qt::LeftButton); // clicks on digits do nothing while dialling
    EXPECT_EQ(box_->Frequency(), 14195000);
    // Three moves at 10 Hz each take 14195000 down to 14194970. The first covers 5 pixels and the
    // others 10, yet they count the same, and neither press nor release adds a step.
    QTest::mousePress(&window_, Qt::LeftButton, {}, QPoint(5, 80));
    for (int x : {10, 20, 30})
        QTest::mouseMove(&window_, QPoint(x, 80));
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, QPoint(30, 80));
    EXPECT_EQ(box_->Frequency(), 14194970);
    QTest::mouseClick(Cell(kDial), Qt::LeftButton);
    EXPECT_FALSE(box_->IsDialing());
}

TEST_F(FrequencyBoxTest, KeypadEntry)
{
    struct Case {
        bool escapeKeeps;
        const char* keys;
        bool escape;
        std::int64_t expected;
    };
    // Digits fill the cells from 10 GHz down, and "." completes the five megahertz digits:
    // "14.195" becomes 00014 and 195, and the open cells count as zero. A lone 7 that is kept
    // therefore means 70 GHz. In "123456." the sixth digit is already 100 kHz, giving 12345.6 MHz.
    const Case cases[] = {
        {false, "14.195", false, 14195000}, // Ent again takes it
        {false, "14195000000", false, 14'195'000'000}, // the 11th digit takes it
        {false, "7", true, 1000}, // Esc drops it
        {true, "7", true, 70'000'000'000}, // or keeps it
        {false, "123456.", false, 12'345'600'000}, // "." after five digits does nothing
    };
    for (const Case& c : cases) {
        FrequencyBoxOptions options;
        options.escapeKeepsEntry = c.escapeKeeps;
        Make(options);
        box_->SetFrequency(1000);
        QTest::mouseClick(Cell(kEnter), Qt::LeftButton);
        ASSERT_TRUE(box_->IsEntering());
        EXPECT_EQ(Shown(), "-----------");
        Type(c.keys);
        // Ent is clicked only while the entry is open: after an eleventh digit it has ended
        // already, and another click would start a new one.
        if (c.escape)
            QTest::keyClick(&window_, Qt::Key_Escape);
        else if (box_->IsEntering())
            QTest::mouseClick(Cell(kEnter), Qt::LeftButton);
        EXPECT_FALSE(box_->IsEntering());
        EXPECT_EQ(box_->Frequency(), c.expected) << c.keys;
        delete box_;
    }
}

// Where digit clicks stop at the minimum, a typed frequency below it is
// still refused and the previous one shown again; the minimum itself is
// taken.
TEST_F(FrequencyBoxTest, ATypedFrequencyBelowTheMinimumIsRefused)
{
    struct Case {
        const char* keys; // the eleventh digit or Ent ends the entry
        std::int64_t expected;
    };
    // The first row types 0, pads to five digits and adds six more, so the eleventh digit ends it
    // at 20000 Hz. "0.029999" is 1 Hz too low, and "0.03" lands exactly on 30000.
    const Case cases[] = {
        {"0.020000", 14'200'000},
        {"0.001", 14'200'000},
        {"0.029999", 14'200'000},
        {"0.03", 30'000},
    };
    FrequencyBoxOptions options;
    options.minimum = 30'000;
    options.clampBelowMinimum = true;
    Make(options);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        box_->SetFrequency(14'200'000);
        // Leaves just the reports of this pass for the count at the end.
        changes_.clear();
        QTest::mouseClick(Cell(kEnter), Qt::LeftButton);
        Type(c.keys);
        if (box_->IsEntering())
            QTest::mouseClick(Cell(kEnter), Qt::LeftButton);
        EXPECT_EQ(box_->Frequency(), c.expected);
        EXPECT_EQ(Shown().trimmed().toLongLong(), c.expected);
        EXPECT_EQ(changes_.size(), c.expected == 14'200'000 ? 0u : 1u);
    }
}

// While digits are typed, leading zeros show blank, and a dot goes blank
// with the digit above it; "." pads the megahertz part with such zeros.
TEST_F(FrequencyBoxTest, KeypadEntryShowsLeadingZerosBlank)
{
    struct Case {
        const char* keys;
        const char* shown;
        const char* dots; // GHz, MHz, kHz
    };
    // A cell not yet typed shows a dash and keeps its dot. For "14.2" the digits are 00014 and 2:
    // three blanks, 142 and five dashes, with the GHz dot blank because the 1 GHz digit is. After
    // a single "0" the 1 GHz cell is still a dash, so that dot stays.
    const Case cases[] = {
        {"", "-----------", "..."},
        {"14.2", "   142-----", " .."},
        {"0", " ----------", "..."},
        {"00", "  ---------", " .."},
        {"00014", "   14------", " .."},
        {".", "     ------", "  ."},
        {"0.5", "     5-----", "  ."},
        {"00000000", "        ---", "   "},
        {"0000001", "      1----", "  ."},
        {"1000", "1000-------", "..."},
        {"00123.45", "  12345----", " .."},
    };
    Make({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        box_->SetFrequency(1000);
        QTest::mouseClick(Cell(kEnter), Qt::LeftButton);
        ASSERT_TRUE(box_->IsEntering());
        Type(c.keys);
        EXPECT_EQ(Shown().toStdString(), c.shown);
        EXPECT_EQ(Dots().toStdString(), c.dots);
        // Ends the entry, so that the next click on Ent opens a new one instead of taking this
        // one.
        QTest::keyClick(&window_, Qt::Key_Escape);
    }
}

} // namespace
