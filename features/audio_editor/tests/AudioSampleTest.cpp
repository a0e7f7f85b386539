// The samples window through the library's functions, writing to the
// simulated radio.
#include "features/audio_editor/AudioSampleDlg.h"
#include "features/audio_editor/AudioSampleIds.h"
#include "features/audio_editor/EqualizerWrite.h"
#include "features/audio_editor/SamplePresets.h"
#include "features/audio_editor/Sulvet.h"
#include "features/audio_editor/tests/ExpectedPresets.h"
#include "features/audio_editor/tests/PowerAnswer.h"
#include "link/Cadrel.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/testing/PortLink.h"
#include "platform/testing/SideWindowCalls.h"
#include "tools/radiosim/Simulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The text of a preset as written out in the expected table.
std::string Expected(int family, int preset)
{
    // Looks the pair up in the expected table, which is kept apart from the presets under test. An
    // unknown pair fails the test and returns an empty text.
    for (const sulvet_test::ExpectedPreset& expected : sulvet_test::kExpectedPresets)
        if (expected.family == family && expected.preset == preset)
            return sulvet_test::ExpectedText(expected);
    ADD_FAILURE() << "no preset " << family << "/" << preset;
    return {};
}

// The samples window's counterpart of the design window's fixture: a simulated radio, an open
// connection and a new window for each test, with the boxes recorded and answered at once.
class AudioSampleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        link_ = std::make_unique<testing_env::PortLink>(1, sim_.SlavePath());
        ASSERT_EQ(opener_.Conn("QM-3800", "\\\\.\\COM1", 9600, "n", 8, 1, 1), 1);
        platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& box) {
            boxes_.push_back(box);
            // With answer_ at 0, the box is answered as its flags say, by its default button. This
            // is how a test sees what Enter alone would do.
            return answer_ ? answer_ : platform::DefaultButton(box.flags);
        });
        platform::WriteProfileString("WindowPos", "Eqg", "");
        // Must be 1, a new window, so that no family or preset chosen by an earlier test remains.
        ASSERT_EQ(RadioEqgView(nullptr), 1);
        sim_.ClearTranscript();
    }
    void TearDown() override
    {
        // Destroys the window before the link closes and before the answerer, which captures this
        // fixture, is removed.
        RadioEqgDestroy();
        opener_.Close();
        platform::SetMessageBoxAnswerer({});
    }

    static CAudioSampleDlg* Window() { return testing_env::FindTopLevel<CAudioSampleDlg>(); }
    template <class T> static T* Control(int id) { return Window()->Item<T>(id); }
    // The preset buttons have consecutive ids, so preset n, counted from 1, is the first id plus n
    // - 1.
    static QAbstractButton* Preset(int n) { return Control<QAbstractButton>(IDC_EQG_SAMPLE1 + n - 1); }
    static void ChooseFamily(int family)
    {
        QComboBox* list = Control<QComboBox>(IDC_EQG_FAMILY);
        list->setCurrentIndex(family - 1);
        // QComboBox emits activated only when a user chooses, not from setCurrentIndex, so the
        // signal is sent by hand. Families count from 1 and list rows from 0: family 4 is row 3.
        emit list->activated(family - 1);
    }
    static void Enter(QWidget* focus)
    {
        // The key goes to the widget with the focus, and which widget that is decides what Enter
        // does in this window.
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
    }
    int Writes() const
    {
        int writes = 0;
        for (const std::string& command : sim_.ReceivedCommands())
            writes += command.rfind("UR", 0) == 0 || command.rfind("UT", 0) == 0;
        return writes;
    }

    radiosim::Simulator sim_;
    std::unique_ptr<testing_env::PortLink> link_;
    CCadrel opener_;
    std::vector<platform::MessageBoxRequest> boxes_;
    int answer_ = IDOK; // 0: the box's default button
};

TEST_F(AudioSampleTest, StartsWithTheFirstFamilyAndItsPictures)
{
    QComboBox* list = Control<QComboBox>(IDC_EQG_FAMILY);
    ASSERT_EQ(list->count(), sulvet::kFamilies);
    // The two leading spaces are part of the list text.
    EXPECT_EQ(list->itemText(0), "  High Boost");
    EXPECT_EQ(list->itemText(6), "  Flat");
    EXPECT_TRUE(Preset(1)->isChecked());
    EXPECT_TRUE(Control<QAbstractButton>(IDC_EQG_RX)->isChecked());
    for (int n = 1; n <= kEqgSampleButtons; ++n)
        EXPECT_FALSE(Preset(n)->icon().isNull()) << n;
}

TEST_F(AudioSampleTest, FamilyChangeReturnsToTheFirstPreset)
{
    Preset(3)->click();
    ChooseFamily(2);
    // Preset 3 was checked, yet the new family starts at preset 1: the choice is not carried from
    // one family to the next.
    EXPECT_TRUE(Preset(1)->isChecked());
    EXPECT_FALSE(Preset(3)->isChecked());
}

TEST_F(AudioSampleTest, WritesTheCheckedPresetToTheChosenEqualizer)
{
    ChooseFamily(4);
    Control<QAbstractButton>(IDOK)->click();
    ASSERT_TRUE(sim_.WaitForCommand("UR" + Expected(4, 1) + ";"));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Set to RX Filter OK?");
    EXPECT_EQ(boxes_[0].caption, "Audio Editor Sample");

    Preset(5)->click();
    Control<QAbstractButton>(IDC_EQG_TX)->click();
    // Enter on a preset button acts as OK, with the same question and write, and the window stays
    // open.
    Enter(Preset(5));
    ASSERT_TRUE(sim_.WaitForCommand("UT" + Expected(4, 5) + ";"));
    EXPECT_EQ(boxes_.back().text, "Set to TX Filter OK?");
    EXPECT_TRUE(Window()->isVisible());
    // The full byte stream shows the two commands in order with nothing between or after them.
    EXPECT_EQ(sim_.ReceivedBytes(),
        "UR" + Expected(4, 1) + ";UT" + Expected(4, 5) + ";");
}

// A radio that has answered that it is off takes no preset, and the operator
// who confirmed the write is told; on again, the same OK writes.
TEST_F(AudioSampleTest, APresetRefusedByARadioThatSaidItIsOffIsSaid)
{
    sim_.SetPower(false);
    ASSERT_NO_FATAL_FAILURE(sulvet_test::ExpectPowerAnswer(opener_, false));
    Control<QAbstractButton>(IDOK)->click();
    // A second query after the refused write. Had the preset been sent, it would have arrived
    // before this answer, so the count of 0 can be relied on.
    ASSERT_NO_FATAL_FAILURE(sulvet_test::ExpectPowerAnswer(opener_, false));
    EXPECT_EQ(Writes(), 0);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].text.toStdString(), sulvet::kEqualizerNotWrittenText);
    EXPECT_EQ(boxes_[1].caption, "Audio Editor - Samples");
    EXPECT_EQ(boxes_[1].flags, platform::MB_OK | platform::MB_ICONWARNING);

    sim_.SetPower(true);
    ASSERT_NO_FATAL_FAILURE(sulvet_test::ExpectPowerAnswer(opener_, true));
    Control<QAbstractButton>(IDOK)->click();
    ASSERT_TRUE(sim_.WaitForCommand("UR" + Expected(1, 1) + ";"));
    // The two boxes from the refused write and one new question; a further warning would make it
    // four.
    EXPECT_EQ(boxes_.size(), 3u);
}

TEST_F(AudioSampleTest, EveryFamilyAndPictureWritesItsOwnText)
{
    for (const sulvet_test::ExpectedPreset& expected : sulvet_test::kExpectedPresets) {
        SCOPED_TRACE(std::to_string(expected.family) + "/" + std::to_string(expected.preset));
        // Forgets the previous preset's command, so that the count of 1 below belongs to this one.
        sim_.ClearTranscript();
        ChooseFamily(expected.family);
        // Has to follow the family, because changing the family goes back to preset 1.
        Preset(expected.preset)->click();
        Control<QAbstractButton>(IDOK)->click();
        ASSERT_TRUE(sim_.WaitForCommand("UR" + sulvet_test::ExpectedText(expected) + ";"));
        EXPECT_EQ(Writes(), 1);
    }
}

TEST_F(AudioSampleTest, TheQuestionDefaultsToCancel)
{
    answer_ = 0;
    Enter(Preset(1));
    ASSERT_EQ(boxes_.size(), 1u);
    answer_ = IDOK;
    Control<QAbstractButton>(IDOK)->click();
    ASSERT_TRUE(sim_.WaitForCommand("UR" + Expected(1, 1) + ";"));
    // Only the confirmed write arrived. The first question, answered by its default button, sent
    // nothing, or there would be two.
    EXPECT_EQ(Writes(), 1);
}

TEST_F(AudioSampleTest, EnterOnCloseHidesWithoutTheQuestion)
{
    Enter(Control<QAbstractButton>(IDCANCEL));
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(boxes_.empty());
    // The result 0 says that the hidden window was shown again and not created anew.
    EXPECT_EQ(RadioEqgView(nullptr), 0);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_TRUE(Preset(1)->isChecked());
}

} // namespace
