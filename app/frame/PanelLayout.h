#pragma once
// The front panel's controls: id, kind, template caption, pixel rectangle in
// the client area, and whether the control starts hidden.
#include <QRect>
#include <span>

enum class PanelKind {
    Button, // push button
    CheckBox, // auto check box
    RadioButton, // auto radio button
    PictureButton, // push button showing a picture instead of its caption
    Key, // owner-drawn panel key
    Text, // static text
    Picture, // static showing a picture
    Edit, // read-only edit
    Lamp,
    Meter, // bar meter
    Frame, // group frame
    ScrollBar, // horizontal scroll bar
    ComboBox, // drop-down list
};

struct PanelControl {
    int id;
    PanelKind kind;
    const char* caption;
    QRect rect;
    bool hidden;
};

// Every control of the panel, in the order they are laid out.
std::span<const PanelControl> PanelControls();
const PanelControl* FindPanelControl(int id);
