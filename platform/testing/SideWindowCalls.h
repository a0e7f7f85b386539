#pragma once
// For tests of the side-window libraries' functions: tables of calls, and the
// check that no top-level window is left and no window message was posted.
// Needs the QApplication of a GUI test.
#include "platform/MessageQueue.h"

#include <QApplication>
#include <QEvent>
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

// For a View function that returns 1 only when the call created its window:
// the first call on a closed window returns 1 exactly when a window appeared,
// a second call returns 0, and Destroy leaves no window.
inline void ExpectViewReportsCreation(const std::function<int()>& view, const std::function<void()>& destroy)
{
    ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty());
    const int first = view();
    EXPECT_EQ(first, QApplication::topLevelWidgets().isEmpty() ? 0 : 1);
    EXPECT_EQ(view(), 0);
    destroy();
    ExpectNoWindowLeft();
}

} // namespace testing_env
