#pragma once
// For tests of the side-window libraries' functions: tables of calls, and the
// check that no top-level window is left and no window message was posted.
// Needs the QApplication of a GUI test.
#include "platform/MessageQueue.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace testing_env {

struct NamedCall {
    const char* name;
    std::function<void()> run;
};

// The first top-level window of the class, or nullptr.
template <class Window> Window* FindTopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(widget))
            return window;
    return nullptr;
}

inline void ExpectNoWindowLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(platform::PendingMessageCount(), 0u);
}

inline void RunEach(std::span<const NamedCall> calls)
{
    for (const NamedCall& call : calls)
        call.run();
}

inline void ExpectEachLeavesNoWindow(std::span<const NamedCall> calls)
{
    for (const NamedCall& call : calls) {
        SCOPED_TRACE(call.name);
        call.run();
        ExpectNoWindowLeft();
    }
}

// The top-level windows on screen (a window's menus are top-level widgets
// too, but hidden until they pop up).
inline QWidgetList ShownTopLevels()
{
    QWidgetList shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown.append(widget);
    return shown;
}

// For a View function that returns 1 only when the call created its window:
// on a closed window the first call shows one window and returns 1, a second
// call returns 0 and shows that same window and no other, and Destroy leaves
// no window.
inline void ExpectViewReportsCreation(const std::function<int()>& view, const std::function<void()>& destroy)
{
    ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(view(), 1);
    const QWidgetList created = ShownTopLevels();
    EXPECT_EQ(created.size(), 1);
    EXPECT_EQ(view(), 0);
    EXPECT_EQ(ShownTopLevels(), created);
    destroy();
    ExpectNoWindowLeft();
}

} // namespace testing_env
