/*
 * Checks how window positions are kept in the profile section WindowPos, as top then left with
 * five digits each. One test feeds saved strings to RestoreWindowPosition and looks where the
 * window ends up; the other saves known positions and compares the text.
 */
#include "platform/Application.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace platform;

TEST(WindowPositionTest, SavedPositionIsRestoredOnlyWhenValid)
{
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    struct Case {
        QString saved;
        QPoint expected; // top-left corner after restoring, from (30, 40)
    };
    // Five past the edge: on a desktop 800 high this gives "0080500010", top 805 and left 10.
    const QString beyondBottom = QString::asprintf("%05d%05d", desktop.height() + 5, 10);
    const QString beyondRight = QString::asprintf("%05d%05d", 10, desktop.width() + 5);
    const Case cases[] = {
        {"0010000200", QPoint(200, 100)},
        {"0000000200", QPoint(30, 40)}, // top 0
        {"0010000000", QPoint(30, 40)}, // left 0
        {"00100", QPoint(30, 40)},      // five characters
        {"001000020000", QPoint(30, 40)},
        {"abcdefghij", QPoint(30, 40)},
        {beyondBottom, QPoint(30, 40)},
        {beyondRight, QPoint(30, 40)},
        {"", QPoint(30, 40)},
    };
    for (const Case& c : cases) {
        QWidget window;
        // The start position is also the expected result for each rejected string, so a refusal
        // shows as no movement.
        window.move(30, 40);
        WriteProfileString("WindowPos", "Mch", c.saved);
        RestoreWindowPosition(&window, "Mch");
        EXPECT_EQ(window.pos(), c.expected) << c.saved.toStdString();
    }
}

TEST(WindowPositionTest, SavesTopThenLeftWithNegativeAsZero)
{
    QWidget window;
    window.move(340, 120);
    SaveWindowPosition(&window, "Main");
    EXPECT_EQ(GetProfileString("WindowPos", "Main"), "0012000340");
    window.move(-15, 60);
    SaveWindowPosition(&window, "Main");
    // Top 60 gives 00060 and left -15 gives 00000, a left that the test above expects not to be
    // restored.
    EXPECT_EQ(GetProfileString("WindowPos", "Main"), "0006000000");
}
