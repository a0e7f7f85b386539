#pragma once
// The front panel's menu bar: every popup, item and command id.
#include <QString>
#include <functional>
#include <span>

class QMenuBar;
class QWidget;

struct PanelMenuItem {
    const char* popup; // popup captions from the menu bar down, joined by " > "
    const char* caption;
    int id;
};

std::span<const PanelMenuItem> PanelMenuItems();

// Builds the menu bar. Each item's action has its command id as objectName;
// the items greyed at start are disabled. A chosen item calls onCommand(id).
QMenuBar* BuildPanelMenu(QWidget* parent, const std::function<void(int)>& onCommand);
