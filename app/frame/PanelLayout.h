#pragma once
// The front panel's controls: id, kind, template caption, pixel rectangle in
// the client area, style bits, and whether the control starts hidden.
#include "controls/DialogBuilder.h"

#include <span>

// Every control of the panel, in the order they are laid out.
std::span<const ControlSpec> PanelControls();
const ControlSpec* FindPanelControl(int id);
