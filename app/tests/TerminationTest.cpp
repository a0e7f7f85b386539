// A termination signal while connected ends the panel as File > Exit does:
// automatic reporting is switched off at the radio, the port is closed and
// the window's position is saved.
#include "app/tests/PanelLinkFixture.h"

#include <QDialog>
#include <QTimer>
#include <csignal>

TEST_F(PanelLinkTest, ATerminationSignalEndsThePanelAsFileExitDoes)
{
    Start();
    ConnectAndWaitForRead();
    ASSERT_TRUE(RunUntil([&] { return sim->AutoReporting(); }));

    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    EXPECT_EQ(panel->DoModal(), IDCANCEL);
    panel->DestroyWindow();

    EXPECT_TRUE(sim->WaitForCommand("AI0;"));
    EXPECT_FALSE(sim->AutoReporting());
    EXPECT_EQ(panel->m_pCadrel, nullptr);
    EXPECT_EQ(platform::GetProfileString("WindowPos", "Main").size(), 10);
}

// A box open above the panel is closed first, so that the exit is not held
// up by a box nobody will answer.
TEST_F(PanelLinkTest, ATerminationSignalClosesABoxOpenAboveThePanel)
{
    Start();
    bool boxEnded = false;
    QTimer::singleShot(0, [&] {
        QDialog box(panel.get());
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        box.exec();
        boxEnded = true;
    });
    EXPECT_EQ(panel->DoModal(), IDCANCEL);
    EXPECT_TRUE(boxEnded);
}
