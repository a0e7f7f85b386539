// Windows made from control tables: each kind becomes its control under its
// id, at its rectangle, in its start state, with the row's font, colours and
// picture; PlaceControls puts moved controls back.
#include "controls/DialogBuilder.h"
#include "ControlTesting.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSlider>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

using controls_test::Probe;

constexpr int kPicture = 9100;

// The styled controls copy the main window's font when they are constructed, so the fixture sets
// one up first.
class DialogBuilderTest : public controls_test::MainWindowFixture { };

// True for derived classes as well: a CStaticLEDEx also passes as a CStaticEx.
template <class T> bool Is(QWidget* widget)
{
    return dynamic_cast<T*>(widget) != nullptr;
}

TEST_F(DialogBuilderTest, KindsBecomeTheirControls)
{
    // Each row has its own id, because the ids serve both as keys of the result and as object
    // names.
    const ControlSpec table[] = {
        {.id = 1, .kind = ControlKind::DefaultButton, .caption = "&OK", .rect = {1, 2, 30, 20}},
        {.id = 2, .kind = ControlKind::CheckBox, .caption = "On", .rect = {1, 30, 30, 20}},
        {.id = 3, .kind = ControlKind::Key, .caption = "KEY", .rect = {1, 60, 30, 20}},
        {.id = 4, .kind = ControlKind::Text, .caption = "Label", .rect = {40, 2, 60, 18}},
        {.id = 5, .kind = ControlKind::Edit, .rect = {40, 30, 60, 20}, .style = ES_READONLY},
        {.id = 6, .kind = ControlKind::Lamp, .rect = {40, 60, 10, 10}},
        {.id = 7, .kind = ControlKind::Meter, .rect = {110, 2, 60, 10}},
        {.id = 8, .kind = ControlKind::Frame, .caption = "Group", .rect = {110, 20, 60, 40}},
        {.id = 9, .kind = ControlKind::ScrollBar, .rect = {180, 2, 60, 16}},
        {.id = 10, .kind = ControlKind::Slider, .rect = {180, 20, 60, 16}},
        {.id = 11, .kind = ControlKind::ComboBox, .rect = {180, 40, 60, 20}, .hidden = true},
        {.id = 12, .kind = ControlKind::ListBox, .rect = {180, 70, 60, 40}},
    };
    // The controls are children of this window, which deletes them when it goes out of scope.
    QWidget window;
    const auto controls = MakeControls(table, &window);
    ASSERT_EQ(controls.size(), std::size(table));
    for (const ControlSpec& spec : table) {
        // Finds the control by object name, independently of the returned container, so the
        // comparison below shows that both lead to the same widget.
        QWidget* control = window.findChild<QWidget*>(QString::number(spec.id));
        ASSERT_NE(control, nullptr) << spec.id;
        EXPECT_EQ(control, controls.at(spec.id));
        EXPECT_EQ(control->geometry(), spec.rect) << spec.id;
        // The window is never shown, so isVisible would be false for every row; isVisibleTo tells
        // whether the control would appear with it.
        EXPECT_EQ(control->isVisibleTo(&window), !spec.hidden) << spec.id;
    }
    EXPECT_EQ(static_cast<CButtonEx*>(controls.at(1))->GetButtonStyle() & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_TRUE(static_cast<CButtonEx*>(controls.at(2))->isCheckable());
    EXPECT_TRUE(Is<CCButtonEx>(controls.at(3)));
    EXPECT_TRUE(Is<CStaticEx>(controls.at(4)));
    EXPECT_TRUE(static_cast<CEditEx*>(controls.at(5))->isReadOnly());
    EXPECT_TRUE(Is<CStaticLEDEx>(controls.at(6)));
    EXPECT_TRUE(Is<CStaticMeterEx>(controls.at(7)));
    EXPECT_TRUE(Is<CStaticFrameEx>(controls.at(8)));
    // A QScrollBar made without an orientation is vertical, so this shows that the builder chose
    // the horizontal one.
    EXPECT_EQ(static_cast<QScrollBar*>(controls.at(9))->orientation(), Qt::Horizontal);
    EXPECT_EQ(static_cast<QSlider*>(controls.at(10))->tickPosition(), QSlider::NoTicks);
    EXPECT_TRUE(Is<QComboBox>(controls.at(11)));
    EXPECT_TRUE(Is<CListBoxEx>(controls.at(12)));
}

// A disabled slider never looks like an enabled one at the same position.
TEST_F(DialogBuilderTest, DisabledSliderLooksDisabled)
{
    const ControlSpec spec = {.id = 1, .kind = ControlKind::Slider, .rect = {0, 0, 214, 19}};
    QWidget window;
    auto* slider = static_cast<QSlider*>(MakeControl(spec, &window));
    slider->setRange(0, 20);
    window.show();
    // Position 0 puts the thumb at the end of its travel, and 12 of 20 puts it inside, with groove
    // on both sides.
    for (const int position : {0, 12}) {
        SCOPED_TRACE(position);
        // The first pass leaves the slider disabled, so it is enabled again before the reference
        // picture is taken.
        slider->setEnabled(true);
        slider->setValue(position);
        const QImage enabled = controls_test::Render(*slider);
        slider->setEnabled(false);
        EXPECT_NE(controls_test::Render(*slider), enabled);
    }
}

TEST_F(DialogBuilderTest, RowsStyleTheirControlsAndPlacingRestoresThem)
{
    // Registered before the controls are made, since the table's second row names the picture by
    // this id.
    platform::RegisterPicture(kPicture, [] {
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        return picture;
    });
    const ControlSpec table[] = {
        {.id = 20,
            .kind = ControlKind::Text,
            .caption = "Big",
            .rect = {0, 0, 80, 20},
            .style = WS_DISABLED,
            .font = {.height = 16, .bold = true, .face = "Arial"},
            .fore = RGB(255, 0, 0),
            .back = RGB(0, 0, 0)},
        {.id = 21, .kind = ControlKind::Picture, .rect = {0, 30, 8, 8}, .picture = kPicture},
    };
    QWidget window;
    const auto controls = MakeControls(table, &window);
    // The builder made a plain CStaticEx: its style members are read through
    // Probe's public names, not by treating the label as a Probe.
    auto* label = static_cast<CStaticEx*>(controls.at(20));
    // The using-declarations in Probe only open the access: the pointer to member still belongs to
    // the base class, so it applies to an object that is no Probe.
    const LOGFONT& font = label->*(&Probe<CStaticEx>::m_logFont);
    EXPECT_FALSE(label->isEnabled());
    // Size and face differ from the fixture's 13 and Times New Roman, so a control that ignored
    // its row would fail here.
    EXPECT_EQ(font.lfHeight, 16);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(label->*(&Probe<CStaticEx>::m_crFore), RGB(255, 0, 0));
    EXPECT_EQ((label->*(&Probe<CStaticEx>::m_hBackBrush)).color(), QColor(0, 0, 0));
    EXPECT_FALSE(static_cast<CStaticEx*>(controls.at(21))->pixmap().isNull());

    // Moves the label away from its row's origin, so the geometry check passes only if
    // PlaceControls puts it back at (0, 0).
    label->move(50, 50);
    PlaceControls(table, controls);
    EXPECT_EQ(label->geometry(), table[0].rect);
}

} // namespace
