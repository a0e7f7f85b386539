#include "platform/testing/ContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace testing_env {

MenuAnswer::MenuAnswer(std::function<void(QMenu*)> inMenu)
{
    // Polled: the menu is shown inside the event that opens it.
    poll_.setInterval(1);
    QObject::connect(&poll_, &QTimer::timeout, [this, inMenu = std::move(inMenu)] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll_.stop();
        ran_ = true;
        inMenu(menu);
    });
    poll_.start();
}

void ClickMenuItem(QMenu* menu, const QString& item)
{
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(
        actions.begin(), actions.end(), [&](const QAction* action) { return action->text() == item; });
    if (found == actions.end())
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    else
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(*found).center());
}

void RightClick(QWidget* widget, const QPoint& at)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, at));
}

bool ChooseFromContextMenu(QWidget* widget, const QPoint& at, const QString& item)
{
    const MenuAnswer answer([&item](QMenu* menu) { ClickMenuItem(menu, item); });
    RightClick(widget, at);
    // The offscreen platform leaves no window active once the menu has
    // gone; a window manager gives the activation back.
    QWidget* window = widget->window();
    window->activateWindow();
    return answer.Ran() && QTest::qWaitForWindowActive(window);
}

} // namespace testing_env
