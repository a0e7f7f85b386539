// The platform's dialogs running for a window: the window destroyed inside
// one or two of them, and the program ending while they run.
#include "platform/NestedRun.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/SideWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// One dialog of each kind the platform runs, for an owner window; each is
// real (no test answerer): it shows unless it is to return at once.
struct DialogRun {
    const char* what;
    // True when the dialog returned as cancelled.
    bool (*run)(QWidget& owner);
};

const DialogRun kDialogRuns[] = {
    {"message box",
        [](QWidget& owner) {
            // Yes is the default: the answer must be the cancel answer.
            return MessageBox(&owner, "Question?", "Test", MB_YESNO) == IDNO;
        }},
    {"file dialog", [](QWidget& owner) { return FileDialog(&owner, FileDialogRequest{}).isEmpty(); }},
    {"modal dialog",
        [](QWidget& owner) {
            CDialog dialog(502, &owner);
            return dialog.DoModal() == IDCANCEL;
        }},
};

// Counts the dialogs shown; once armed, closes each as soon as its loop
// runs, so that a dialog that should not have shown fails the test instead
// of waiting for an answer.
class ShownDialogs : public QObject {
public:
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }

    void Arm() { armed_ = true; }
    int Count() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow()) {
            ++shown_;
            if (armed_)
                QTimer::singleShot(0, dialog, &QDialog::close);
        }
        return false;
    }

private:
    int shown_ = 0;
    bool armed_ = false;
};

const SideWindowSpec kSideWindow = {500, "Test Window", QSize(106, 75), "Tst", 39999};

} // namespace

// A window destroyed while one of its dialogs runs (the main window tearing
// its side windows down): the dialog returns as cancelled, the code that ran
// it still has its window, and the window is deleted once control is back in
// the event loop.
TEST(SideWindowSlotTest, AWindowDestroyedInsideItsDialogIsDeletedAfterTheDialogReturns)
{
    SideWindowSlot<CSideWindow> slot;
    for (const DialogRun& c : kDialogRuns) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(slot.View(kSideWindow, nullptr));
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

// Two dialogs run for the window, the second opened from the first, when
// it is destroyed: both return as cancelled, and the window is still there
// for the first one's code once the second has returned.
TEST(SideWindowSlotTest, AWindowDestroyedInsideTwoOfItsDialogsLivesUntilTheOuterReturns)
{
    SideWindowSlot<CSideWindow> slot;
    for (const DialogRun& c : kDialogRuns) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(slot.View(kSideWindow, nullptr));
        QPointer<CSideWindow> window = slot.Get();
        bool innerCancelled = false;
        bool thereAfterInner = false;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] { slot.Destroy(); });
            innerCancelled = c.run(*window);
            // What Qt deletes once control is back in the outer loop goes
            // now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            thereAfterInner = !window.isNull();
        });
        EXPECT_TRUE(c.run(*window));
        EXPECT_TRUE(innerCancelled);
        EXPECT_TRUE(thereAfterInner);
        ASSERT_FALSE(window.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

// The program ending: the dialog above the main window ends, and a dialog
// started after that returns as cancelled without being shown, inside the
// main window's loop and after it (while the window closes down), until the
// main window is destroyed.
TEST(NestedRunTest, AfterAnEndNewDialogsReturnAtOnceUntilTheWindowIsDestroyed)
{
    for (const DialogRun& c : kDialogRuns) {
        SCOPED_TRACE(c.what);
        ShownDialogs shown;
        CDialog window(503);
        bool endedCancelled = false;
        bool refusedInLoop = false;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] { EndNestedRunsAbove(&window); });
            endedCancelled = c.run(window);
            shown.Arm();
            refusedInLoop = c.run(window);
            window.EndDialog(IDOK);
        });
        EXPECT_EQ(window.DoModal(), IDOK);
        EXPECT_TRUE(endedCancelled);
        EXPECT_TRUE(refusedInLoop);
        CDialog other(504);
        EXPECT_TRUE(c.run(other)) << "after the window's loop has returned";
        const int shownBefore = 2; // the window and the dialog that was ended
        EXPECT_EQ(shown.Count(), shownBefore);

        window.DestroyWindow();
        EXPECT_TRUE(c.run(other));
        EXPECT_EQ(shown.Count(), shownBefore + 1) << "shown once the window is destroyed";
    }
}
