// The platform's dialogs running for a window: the window destroyed inside
// one of them, and the program ending while they run.
#include "platform/NestedRun.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/SideWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A window destroyed while one of its dialogs runs (the main window tearing
// its side windows down): the dialog returns as cancelled, the code that ran
// it still has its window, and the window is deleted once control is back in
// the event loop.
struct DialogRun {
    const char* what;
    // True when the dialog returned as cancelled.
    bool (*run)(CSideWindow& window);
};

const DialogRun kDialogRuns[] = {
    {"message box",
        [](CSideWindow& window) {
            // Yes is the default: the answer must be the cancel answer.
            return MessageBox(&window, "Question?", "Test", MB_YESNO) == IDNO;
        }},
    {"file dialog", [](CSideWindow& window) { return FileDialog(&window, FileDialogRequest{}).isEmpty(); }},
    {"modal dialog",
        [](CSideWindow& window) {
            CDialog dialog(502, &window);
            return dialog.DoModal() == IDCANCEL;
        }},
};

TEST(SideWindowSlotTest, AWindowDestroyedInsideItsDialogIsDeletedAfterTheDialogReturns)
{
    const SideWindowSpec spec = {500, "Test Window", QSize(106, 75), "Tst", 39999};
    SideWindowSlot<CSideWindow> slot;
    for (const DialogRun& c : kDialogRuns) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(slot.View(spec, nullptr));
        QPointer<CSideWindow> window = slot.Get();
        QTimer::singleShot(0, [&] { slot.Destroy(); });
        EXPECT_TRUE(c.run(*window));
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->IsDestroyed());
        EXPECT_EQ(slot.Get(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

// The program ending: the dialogs above the main window end, and a dialog
// started after that returns as cancelled without being shown, until the
// main window's own loop has returned.
TEST(NestedRunTest, AfterAnEndNewDialogsReturnAtOnceUntilTheWindowsOwnLoopReturns)
{
    CDialog window(503);
    int ended = 0;
    int refused = 0;
    int asked = 0;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { EndNestedRunsAbove(&window); });
        ended = MessageBox(&window, "Open?", "Test", MB_YESNO);
        SetMessageBoxAnswerer([&](const MessageBoxRequest&) {
            ++asked;
            return IDYES;
        });
        refused = MessageBox(&window, "Later?", "Test", MB_YESNO);
        window.EndDialog(IDOK);
    });
    EXPECT_EQ(window.DoModal(), IDOK);
    EXPECT_EQ(ended, IDNO);
    EXPECT_EQ(refused, IDNO);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(MessageBox(&window, "Now?", "Test", MB_YESNO), IDYES);
    EXPECT_EQ(asked, 1);
    SetMessageBoxAnswerer({});
}

} // namespace
