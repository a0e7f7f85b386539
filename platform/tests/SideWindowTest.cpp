// The side-window slot's life cycle where a window misbehaves, and the Enter
// rules of the windows.
#include "platform/SideWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const SideWindowSpec kSpec = {500, "Test Window", QSize(106, 75), "Tst", 39999};

// Destroys itself while it is still being created, the case in which a slot could be left pointing
// at a dead window.
class FailingWindow : public CSideWindow {
public:
    explicit FailingWindow(QWidget* parent) : CSideWindow(kSpec, parent) { }
    BOOL OnInitDialog() override
    {
        DestroyWindow();
        return FALSE;
    }
};

int g_destroyed = 0;
SideWindowSlot<class NestingWindow> g_nesting;

// Destroying it calls the library's Destroy again, as a notice handled while
// a window is destroyed can.
class NestingWindow : public CSideWindow {
public:
    explicit NestingWindow(QWidget* parent) : CSideWindow(kSpec, parent) { }
    ~NestingWindow() override { ++g_destroyed; }
    BOOL DestroyWindow() override
    {
        // Runs before the base class's work, so the nested Destroy meets a window whose
        // destruction has begun but is not finished.
        g_nesting.Destroy();
        return CSideWindow::DestroyWindow();
    }
};

TEST(SideWindowSlotTest, FailedCreationLeavesNothing)
{
    SideWindowSlot<FailingWindow> slot;
    EXPECT_FALSE(slot.View(nullptr));
    EXPECT_EQ(slot.Get(), nullptr);
    // No event loop runs here, so deletions posted by deleteLater are carried out by hand before
    // the widgets are counted. The list covers the whole process: a top-level widget left by
    // another test would fail this too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(SideWindowSlotTest, NestedDestroyDeletesOnce)
{
    g_destroyed = 0;
    EXPECT_TRUE(g_nesting.View(nullptr));
    // The second View returns false but leaves the window in the slot, as the next line reads its
    // size. The spec's 106 by 75 comes out as 100 by 50, 6 less in width and 25 in height.
    EXPECT_FALSE(g_nesting.View(nullptr));
    EXPECT_EQ(g_nesting.Get()->size(), QSize(100, 50));
    g_nesting.Destroy();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(g_nesting.Get(), nullptr);
}

// A window with a menu bar and a font of its own.
class MenuWindow : public CSideWindow {
public:
    MenuWindow() : CSideWindow(kSpec, nullptr)
    {
        auto* bar = new QMenuBar;
        menu = bar->addMenu("File (&F)");
        menu->addAction("Open (&O)");
        AddMenuBar(bar);
        this->bar = bar;
        // Set after AddMenuBar, so the bar is already part of the window when the font changes and
        // could inherit it.
        QFont serif("Liberation Serif");
        serif.setPixelSize(13);
        setFont(serif);
    }
    QMenuBar* bar = nullptr;
    QMenu* menu = nullptr;
};

// A menu bar draws its captions in the font of its drop-down menus, not in
// the window's font.
TEST(SideWindowMenuTest, BarAndDropDownShareOneFont)
{
    MenuWindow window;
    window.show();
    EXPECT_EQ(QFontInfo(window.bar->font()).family(), QFontInfo(window.menu->font()).family());
    EXPECT_EQ(QFontInfo(window.bar->font()).pixelSize(), QFontInfo(window.menu->font()).pixelSize());
    // QFontInfo gives the font really used, after substitution. Were the serif replaced by the
    // menus' own family, the checks above would prove nothing, and this one fails.
    EXPECT_NE(QFontInfo(window.bar->font()).family(), QFontInfo(window.font()).family());
}

// A window with a push button, a check box and an edit.
class EnterWindow : public CSideWindow {
public:
    explicit EnterWindow(EnterKey rule) : CSideWindow(kSpec, nullptr)
    {
        SetEnterKey(rule);
        for (auto [id, widget] : {std::pair<int, QWidget*>{10, new QPushButton("B")},
                 {11, new QCheckBox("C")}, {12, new QLineEdit}})
            AddItem(id, widget);
        QObject::connect(Item<QPushButton>(10), &QPushButton::clicked, [this] { ++clicks; });
    }
    void OnOK() override { ++oks; }
    int oks = 0;
    int clicks = 0;
};

// Return on the focused push button clicks it under both rules without calling OnOK. On the check
// box or the edit it calls OnOK once under OkCommand and does nothing under FocusedButtonOnly; the
// box is not toggled either way.
TEST(SideWindowEnterTest, EnterByRuleAndFocus)
{
    struct Case {
        CDialog::EnterKey rule;
        int focus;
        int oks;
        int clicks;
    };
    const Case cases[] = {
        {CDialog::EnterKey::OkCommand, 10, 0, 1},
        {CDialog::EnterKey::OkCommand, 11, 1, 0},
        {CDialog::EnterKey::OkCommand, 12, 1, 0},
        {CDialog::EnterKey::FocusedButtonOnly, 10, 0, 1},
        {CDialog::EnterKey::FocusedButtonOnly, 11, 0, 0},
        {CDialog::EnterKey::FocusedButtonOnly, 12, 0, 0},
    };
    for (const Case& c : cases) {
        EnterWindow window(c.rule);
        window.CreateModeless();
        window.show();
        window.activateWindow();
        window.GetDlgItem(c.focus)->setFocus();
        QTest::keyClick(window.GetDlgItem(c.focus), Qt::Key_Return);
        EXPECT_EQ(window.oks, c.oks) << c.focus;
        EXPECT_EQ(window.clicks, c.clicks) << c.focus;
        EXPECT_FALSE(window.Item<QCheckBox>(11)->isChecked());
    }
}

} // namespace

namespace {

TEST(RefusedInputTest, PopupMenusOfABusyWindowAreClosedAndRefused)
{
    CDialog window(501);
    window.CreateModeless();
    window.show();
    QMenu menu(&window);
    int chosen = 0;
    menu.addAction("Item", [&] { ++chosen; });
    menu.popup(window.mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    window.SetInputRefused(true);
    EXPECT_FALSE(menu.isVisible());

    menu.popup(window.mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_EQ(chosen, 0);

    // The menu shown during the refusal is still open, and the same two keys now choose its item.
    // That shows the zero before came from the refusal, not from keys that missed the menu.
    window.SetInputRefused(false);
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_EQ(chosen, 1);
}

} // namespace
