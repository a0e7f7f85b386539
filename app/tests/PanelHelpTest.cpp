// Help from the front panel: F1 opens the topic of the panel's state,
// Help > Index the table of contents, and closing the panel closes help.
#include "app/RadioPanelDlg.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTextBrowser>

namespace {

constexpr int kHelpIndexCommand = 32935;

QWidget* HelpWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "helpWindow")
            return window;
    }
    return nullptr;
}

QString ShownTitle()
{
    QWidget* window = HelpWindow();
    auto* page = window ? window->findChild<QTextBrowser*>("helpPage") : nullptr;
    return page ? page->documentTitle() : QString();
}

} // namespace

TEST(PanelHelpTest, F1AndIndexOpenHelpAndClosingThePanelClosesIt)
{
    platform::SetHelpFilePath("ORVANE5.qch");
    CRadioPanelDlg panel(nullptr);
    panel.CreateModeless();

    panel.OnHelpInfo(); // not connected
    EXPECT_EQ(ShownTitle(), "Front panel: not connected");

    QAction* index = panel.MenuBar()->findChild<QAction*>(QString::number(kHelpIndexCommand));
    ASSERT_NE(index, nullptr);
    index->trigger();
    EXPECT_EQ(ShownTitle(), "ORVANE-5 Help");

    panel.DestroyWindow();
    EXPECT_EQ(HelpWindow(), nullptr);
}
