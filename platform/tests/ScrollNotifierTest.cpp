// The codes a scroll bar and a slider give for each user action, and none
// for a move the program makes.
#include "platform/ScrollNotifier.h"
#include "platform/testing/SliderParts.h"

#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

using Codes = std::vector<UINT>;

class ScrollNotifierTest : public ::testing::Test {
protected:
    void Make(QAbstractSlider* slider)
    {
        slider_ = slider;
        slider->setParent(&window_);
        slider->setGeometry(10, 10, 200, 20);
        slider->setRange(0, 100);
        slider->setPageStep(10);
        slider->setFocusPolicy(Qt::StrongFocus);
        new ScrollNotifier(slider, [this](UINT code, int) { codes_.push_back(code); });
        window_.resize(220, 40);
        window_.show();
        window_.activateWindow();
        slider->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QRect Part(QStyle::ComplexControl control, QStyle::SubControl part) const
    {
        return testing_env::SliderPart(slider_, control, part);
    }

    void Drag(const QRect& thumb)
    {
        const QPoint from = thumb.center();
        QTest::mousePress(slider_, Qt::LeftButton, {}, from);
        for (int dx : {10, 30, 50})
            QTest::mouseMove(slider_, from + QPoint(dx, 0));
        QTest::mouseRelease(slider_, Qt::LeftButton, {}, from + QPoint(50, 0));
    }

    Codes Take() { return std::exchange(codes_, {}); }

    QWidget window_;
    QAbstractSlider* slider_ = nullptr;
    Codes codes_;
};

TEST_F(ScrollNotifierTest, ScrollBarActionsEndWithTheEndCode)
{
    Make(new QScrollBar(Qt::Horizontal));
    QTest::mouseClick(
        slider_, Qt::LeftButton, {}, Part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(Take(), (Codes{SB_LINERIGHT, SB_ENDSCROLL}));
    QTest::mouseClick(
        slider_, Qt::LeftButton, {}, Part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(Take(), (Codes{SB_LINELEFT, SB_ENDSCROLL}));
    QTest::mouseClick(
        slider_, Qt::LeftButton, {}, Part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarAddPage).center());
    EXPECT_EQ(Take(), (Codes{SB_PAGERIGHT, SB_ENDSCROLL}));
    QTest::keyClick(slider_, Qt::Key_End);
    EXPECT_EQ(Take(), (Codes{SB_RIGHT, SB_ENDSCROLL}));
    slider_->setValue(0);
    Drag(Part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider));
    const Codes drag = Take();
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ(drag.front(), SB_THUMBTRACK);
    EXPECT_EQ((Codes{drag.end() - 2, drag.end()}), (Codes{SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_GT(slider_->value(), 0);
}

// Left steps left and Right steps right on either kind, with the value
// moving the same way as the code says.
TEST_F(ScrollNotifierTest, ArrowKeysStepTowardsTheirSide)
{
    struct Case {
        const char* kind;
        std::function<QAbstractSlider*()> make;
    };
    const Case cases[] = {
        {"scroll bar", [] { return new QScrollBar(Qt::Horizontal); }},
        {"slider", [] { return new QSlider(Qt::Horizontal); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Make(c.make());
        slider_->setValue(50);
        QTest::keyClick(slider_, Qt::Key_Right);
        EXPECT_EQ(Take(), (Codes{SB_LINERIGHT, SB_ENDSCROLL}));
        EXPECT_EQ(slider_->value(), 51);
        QTest::keyClick(slider_, Qt::Key_Left);
        QTest::keyClick(slider_, Qt::Key_Left);
        EXPECT_EQ(Take(), (Codes{SB_LINELEFT, SB_ENDSCROLL, SB_LINELEFT, SB_ENDSCROLL}));
        EXPECT_EQ(slider_->value(), 49);
        delete slider_;
    }
}

TEST_F(ScrollNotifierTest, SliderActionsEndWithTheEndCode)
{
    Make(new QSlider(Qt::Horizontal));
    const QRect handle = Part(QStyle::CC_Slider, QStyle::SC_SliderHandle);
    QTest::mouseClick(slider_, Qt::LeftButton, {}, QPoint(190, handle.center().y()));
    EXPECT_EQ(Take(), (Codes{TB_PAGEDOWN, TB_ENDTRACK}));
    QTest::keyClick(slider_, Qt::Key_Left);
    EXPECT_EQ(Take(), (Codes{TB_LINEUP, TB_ENDTRACK}));
    slider_->setValue(0);
    Drag(Part(QStyle::CC_Slider, QStyle::SC_SliderHandle));
    const Codes drag = Take();
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ((Codes{drag.end() - 2, drag.end()}), (Codes{TB_THUMBPOSITION, TB_ENDTRACK}));
}

TEST_F(ScrollNotifierTest, MovesByTheProgramGiveNothing)
{
    Make(new QSlider(Qt::Horizontal));
    slider_->setValue(40);
    slider_->setSliderPosition(60);
    slider_->setRange(0, 20);
    QTest::keyClick(slider_, Qt::Key_Tab);
    EXPECT_EQ(Take(), Codes{});
}

} // namespace
