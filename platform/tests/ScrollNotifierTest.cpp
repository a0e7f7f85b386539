// The codes a scroll bar and a slider give for each user action, and none
// for a move the program makes.
#include "platform/ScrollNotifier.h"
#include "platform/NestedRun.h"
#include "platform/testing/ContextMenu.h"
#include "platform/testing/SliderParts.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

using Codes = std::vector<UINT>;

// The two kinds of control the notifier serves, each made horizontal.
struct SliderKind {
    const char* name;
    QAbstractSlider* (*make)();
};
const SliderKind kBothKinds[] = {
    {"scroll bar", []() -> QAbstractSlider* { return new QScrollBar(Qt::Horizontal); }},
    {"slider", []() -> QAbstractSlider* { return new QSlider(Qt::Horizontal); }},
};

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
        new ScrollNotifier(slider, [this](UINT code, int position) {
            codes_.push_back(code);
            lastPosition_ = position;
        });
        window_.resize(220, 40);
        // A child added to a window already shown stays hidden until shown.
        slider->show();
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

    // Right-clicks the bar at `at` and clicks the menu's item of that text
    // (Esc for none).
    bool PickFromMenu(const QPoint& at, const QString& item)
    {
        return testing_env::ChooseFromContextMenu(slider_, at, item);
    }

    QWidget window_;
    QAbstractSlider* slider_ = nullptr;
    Codes codes_;
    int lastPosition_ = 0;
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
    for (const SliderKind& kind : kBothKinds) {
        SCOPED_TRACE(kind.name);
        Make(kind.make());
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

// The scroll bar's right-click menu moves the bar as the user's action: the
// code of the choice, then the end code.
TEST_F(ScrollNotifierTest, MenuChoicesGiveTheirCodeThenTheEndCode)
{
    struct Case {
        const char* item;
        Codes codes;
        int value; // after the choice, from 50
    };
    const Case cases[] = {
        {"Left edge", {SB_LEFT, SB_ENDSCROLL}, 0},
        {"Right edge", {SB_RIGHT, SB_ENDSCROLL}, 100},
        {"Page left", {SB_PAGELEFT, SB_ENDSCROLL}, 40},
        {"Page right", {SB_PAGERIGHT, SB_ENDSCROLL}, 60},
        {"Scroll left", {SB_LINELEFT, SB_ENDSCROLL}, 49},
        {"Scroll right", {SB_LINERIGHT, SB_ENDSCROLL}, 51},
        {"", {}, 50}, // the menu closed with no choice
    };
    Make(new QScrollBar(Qt::Horizontal));
    const QPoint thumb = Part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).center();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        slider_->setValue(50);
        ASSERT_TRUE(PickFromMenu(thumb, QString::fromLatin1(c.item)));
        EXPECT_EQ(Take(), c.codes);
        EXPECT_EQ(slider_->value(), c.value);
    }
}

TEST_F(ScrollNotifierTest, ScrollHereFromTheMenuGivesTheThumbsNewPlace)
{
    Make(new QScrollBar(Qt::Horizontal));
    slider_->setValue(0);
    const QRect page = Part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarAddPage);
    ASSERT_TRUE(PickFromMenu(page.center(), u"Scroll here"_qs));
    EXPECT_EQ(Take(), (Codes{SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_GT(slider_->value(), 0);
    EXPECT_EQ(lastPosition_, slider_->value());
}

TEST_F(ScrollNotifierTest, AMoveByTheProgramWhileTheMenuIsOpenGivesNothing)
{
    Make(new QScrollBar(Qt::Horizontal));
    slider_->setValue(50);
    const testing_env::MenuAnswer answer([this](QMenu* menu) {
        slider_->setValue(70);
        testing_env::ClickMenuItem(menu, QString());
    });
    testing_env::RightClick(slider_, Part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).center());
    ASSERT_TRUE(answer.Ran());
    EXPECT_EQ(Take(), Codes{});
    EXPECT_EQ(slider_->value(), 70);
}

// The window goes while its bar's menu is open (the program closes its side
// windows): the menu closes, and the window is deleted only once the menu's
// code has returned.
TEST_F(ScrollNotifierTest, AWindowDestroyedWhileTheMenuIsOpenGoesAfterIt)
{
    QPointer<QWidget> window = new QWidget;
    Make(new QScrollBar(Qt::Horizontal));
    slider_->setParent(window);
    slider_->show();
    window->resize(220, 40);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const testing_env::MenuAnswer answer([&](QMenu*) {
        EndNestedRunsOf(window);
        DeleteAfterNestedRuns(window);
    });
    // Sent alone, with no event processed after it as a click would.
    const QPoint at = Part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, slider_->mapToGlobal(at));
    QApplication::sendEvent(slider_, &event);
    ASSERT_TRUE(answer.Ran());
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(window) << "deleted while the menu's code ran";
    EXPECT_EQ(Take(), Codes{});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// Page Up and Down, Home and End on either kind: the code says the move the
// value makes, and the end code follows on the key's release.
TEST_F(ScrollNotifierTest, PageAndEdgeKeysGiveTheirMoveThenTheEndCode)
{
    const Qt::Key keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    for (const SliderKind& kind : kBothKinds) {
        Make(kind.make());
        for (const Qt::Key key : keys) {
            SCOPED_TRACE(testing::Message()
                         << kind.name << ", key " << QKeySequence(key).toString().toStdString());
            slider_->setValue(50);
            QTest::keyClick(window_.windowHandle(), key);
            const Codes codes = Take();
            ASSERT_EQ(codes.size(), 2u);
            EXPECT_EQ(codes[1], SB_ENDSCROLL);
            const int value = slider_->value();
            const Codes expected = {value == 0 ? SB_LEFT
                    : value == 100             ? SB_RIGHT
                    : value < 50               ? SB_PAGELEFT
                                               : SB_PAGERIGHT};
            EXPECT_EQ(Codes{codes[0]}, expected) << "value " << value;
            EXPECT_EQ(key == Qt::Key_Home || key == Qt::Key_End, value == 0 || value == 100) << value;
        }
        delete slider_;
    }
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
