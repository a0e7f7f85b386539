#pragma once
// A widget's right-click menu as a user works it: the menu runs a loop of its
// own inside the right click, so the answer is given from within that loop.
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>

class QMenu;
class QWidget;

namespace testing_env {

// Runs `inMenu` with the next popup menu once it is up, from inside the loop
// that shows it; it stops waiting when it goes.
class MenuAnswer {
public:
    explicit MenuAnswer(std::function<void(QMenu*)> inMenu);
    bool Ran() const { return ran_; }

private:
    QTimer poll_;
    bool ran_ = false;
};

// Clicks the menu's item of that text; Esc when it has none.
void ClickMenuItem(QMenu* menu, const QString& item);

// Right-clicks the widget at `at` through the window system.
void RightClick(QWidget* widget, const QPoint& at);

// Right-clicks the widget at `at` through the window system and, in the menu
// that opens, clicks the item of that text (Esc for none); its window is
// active again after. False when no menu opened.
bool ChooseFromContextMenu(QWidget* widget, const QPoint& at, const QString& item);

} // namespace testing_env
