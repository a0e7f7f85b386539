// A side window that waits for the radio's answers while the panel goes on:
// the visual scan opened from the panel's menu on a radio whose answers do
// not come (garbled, withheld), and what the window writes once they come,
// when it gives up, and when the window or the link closes meanwhile.
#include "app/PanelIds.h"
#include "app/tests/PanelLinkFixture.h"
#include "features/visual_scan/VisualScanDlg.h"
#include "features/visual_scan/VisualScanIds.h"
#include "platform/testing/SideWindowCalls.h"

#include <QAction>
#include <QMenuBar>
#include <QTimer>

namespace {

class SideWindowWaitTest : public PanelLinkTest {
protected:
    static CVisualScanDlg* VisualScan() { return testing_env::FindTopLevel<CVisualScanDlg>(); }
    void TriggerMenu(int id) { panel->MenuBar()->findChild<QAction*>(QString::number(id))->trigger(); }
};

// Menu item 15 at 7 at the radio, another window's item (000) the stored EX
// answer. The scan opens while the answer to its query of menu 15 does not
// come: the panel's own events are handled while the window waits (a
// zero-time timer posted before the menu command runs then, and finds the
// window waiting). Then the answer comes, or never does, or the window or
// the link is closed meanwhile: menu 15 is set to 0 only when it was read,
// and is 7 again once the window has gone.
TEST_F(SideWindowWaitTest, TheVisualScanWaitsForTheRadioWhileThePanelGoesOn)
{
    struct Case {
        const char* name;
        radiosim::Faults faults;
        std::function<void()> meanwhile;
        // The radio-menu commands from the opening on (each set of menu 15
        // followed by the link's query of it; the give-back's, by the query
        // that asks the radio to confirm it too).
        Commands asked;
    };
    const auto answer = [this] { sim->Inject("EX01500007;"); };
    // The answer lost to the garbage, the radio answers clearly again: the
    // window gives up on a link still open.
    const auto garbled = [this] {
        ASSERT_TRUE(sim->WaitForSent("#~EX01500007;"));
        sim->SetFaults({});
    };
    // The window manager's close box.
    const auto close = [] { VisualScan()->close(); };
    const auto linkOff = [this] {
        TriggerMenu(ID_LINK_OFF);
        ASSERT_TRUE(RunUntil([&] { return !panel->IsLinkOpen(); }));
    };
    const Case cases[] = {
        {"answer withheld, then given", {.withheld = {"EX"}}, answer,
            {"EX0150000;", "EX01500000;", "EX0150000;", "EX0000000;", "EX01500007;", "EX0150000;",
                "EX0150000;"}},
        {"garbage before every answer", {.garbage = "#~"}, garbled, {"EX0150000;", "EX0000000;"}},
        {"answer withheld, the window closed meanwhile", {.withheld = {"EX"}}, close, {"EX0150000;"}},
        {"answer withheld, the link closed meanwhile", {.withheld = {"EX"}}, linkOff, {"EX0150000;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ConnectAndWaitForRead();
        ASSERT_TRUE(sim->Operate("EX01500007;"));
        panel->m_pCadrel->ConnEX("R", 0, 0, 0, 0, TextBytes(""));
        HandleAnswersSoFar();
        sim->SetFaults(c.faults);
        sim->ClearTranscript();

        bool loopRan = false;
        bool windowWaited = false;
        QTimer::singleShot(0, panel.get(), [&] {
            loopRan = true;
            windowWaited = VisualScan() != nullptr && VisualScan()->IsInputRefused();
        });
        TriggerMenu(ID_SCAN_VISUAL_SCAN);
        ASSERT_TRUE(RunUntil([&] { return loopRan; }));
        EXPECT_TRUE(windowWaited);
        ASSERT_TRUE(sim->WaitForCommand("EX0150000;"));

        ASSERT_NO_FATAL_FAILURE(c.meanwhile());
        ASSERT_TRUE(RunUntil([] { return VisualScan() == nullptr || !VisualScan()->IsInputRefused(); }));
        if (CVisualScanDlg* window = VisualScan(); window && window->isVisible())
            window->Item<QAbstractButton>(IDCANCEL)->click();
        ASSERT_TRUE(RunUntil([] { return VisualScan() == nullptr; }));
        if (panel->IsLinkOpen())
            HandleAnswersSoFar();
        EXPECT_EQ(Only(sim->ReceivedCommands(), {"EX"}), c.asked);
        EXPECT_EQ(sim->MenuValue(15, 0), "7");
        TearDown();
    }
}

} // namespace
