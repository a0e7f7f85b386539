// The AGC time constant window against the simulated transceiver: its first
// reads, GT written only when the user lets go of the slider at a new
// value, and answers kept off the slider while the button is held.
#include "multiwin/AgcTimeIds.h"
#include "multiwin/Kavrel.h"
#include "multiwin/tests/SimulatedLink.h"

#include <QApplication>
#include <QDialog>
#include <QSlider>
#include <QTest>

namespace {

using kavrel_test::Commands;

class AgcTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RadioAgcView(nullptr);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == "AGC Time Constant")
                window_ = static_cast<QDialog*>(widget);
        ASSERT_NE(window_, nullptr);
        slider_ = window_->findChild<QSlider*>(QString::number(IDC_AGC_SLIDER));
        first_ = line_.Written();
    }
    void TearDown() override { RadioAgcDestroy(); }

    void Key(Qt::Key key)
    {
        slider_->setFocus();
        QTest::keyClick(slider_, key);
    }

    kavrel_test::MainWindow main_;
    kavrel_test::SimulatedLink line_;
    QDialog* window_ = nullptr;
    QSlider* slider_ = nullptr;
    Commands first_;
};

TEST_F(AgcTimeTest, ReadsModeAndTimeConstantWhenItOpens)
{
    EXPECT_EQ(first_, (Commands{"MD;", "GT;"}));
    EXPECT_EQ(window_->size(), QSize(348, 73));
    EXPECT_EQ(slider_->minimum(), 0);
    EXPECT_EQ(slider_->maximum(), 20);
}

TEST_F(AgcTimeTest, WritesWhenLetGoAtAnotherValue)
{
    KavrelMsgGT(5);
    EXPECT_EQ(slider_->value(), 5);
    EXPECT_EQ(line_.Written(), Commands{}); // an answer moving the slider writes nothing
    Key(Qt::Key_PageUp);
    EXPECT_EQ(slider_->value(), 15);
    EXPECT_EQ(line_.Written(), (Commands{"GT015;", "GT;"}));
    // No answer since: back at the value the radio last gave, nothing is written.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(slider_->value(), 5);
    EXPECT_EQ(line_.Written(), Commands{});
    // A click beside the thumb: the write goes out when the button is let go.
    QTest::mouseClick(slider_, Qt::LeftButton, {}, QPoint(slider_->width() - 3, slider_->height() / 2));
    EXPECT_GT(slider_->value(), 5);
    EXPECT_EQ(line_.Written(),
        (Commands{QString("GT%1;").arg(slider_->value(), 3, 10, QChar('0')).toStdString(), "GT;"}));
}

TEST_F(AgcTimeTest, AnswersWaitWhileTheButtonIsHeld)
{
    KavrelMsgGT(7);
    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(5, 60));
    KavrelMsgGT(9);
    EXPECT_EQ(slider_->value(), 7);
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(5, 60));
    KavrelMsgGT(9);
    EXPECT_EQ(slider_->value(), 9);

    // A press whose release never comes ends when the window hides.
    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(5, 60));
    QTest::keyClick(window_, Qt::Key_Escape);
    EXPECT_TRUE(window_->isHidden());
    KavrelMsgGT(3);
    EXPECT_EQ(slider_->value(), 3);
    RadioAgcView(nullptr);
    Key(Qt::Key_End);
    EXPECT_EQ(line_.Written(), (Commands{"GT020;", "GT;"}));
}

TEST_F(AgcTimeTest, SliderIsDisabledInFm)
{
    RadioAgcMsgMD(4);
    EXPECT_FALSE(slider_->isEnabled());
    RadioAgcMsgMD(3);
    EXPECT_TRUE(slider_->isEnabled());
}

} // namespace
