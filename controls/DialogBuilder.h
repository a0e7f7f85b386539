#pragma once
// Windows made from a table of their controls: id, kind, caption, pixel
// rectangle in the client area, start state, font, colours and picture.
// Each control gets its id as objectName (GetDlgItem finds it) and is laid
// out again at its rectangle by PlaceControls.
#include "controls/ControlStyles.h"
#include "platform/Types.h"

#include <QRect>
#include <map>
#include <span>

class CStyledControl;
class QWidget;

enum class ControlKind {
    Button, // push button (CButtonEx)
    DefaultButton, // the default push button (CButtonEx)
    CheckBox, // auto check box (CButtonEx)
    RadioButton, // auto radio button (CButtonEx); WS_GROUP starts a group
    PictureButton, // push button showing its picture instead of its caption
    Key, // owner-drawn panel key (CCButtonEx)
    Text, // static text (CStaticEx)
    Picture, // static showing its picture (CStaticEx)
    Edit, // one-line edit (CEditEx); ES_READONLY for a read-only one
    Lamp, // CStaticLEDEx
    Meter, // bar meter (CStaticMeterEx)
    Frame, // group frame (CStaticFrameEx)
    ScrollBar, // horizontal scroll bar (QScrollBar)
    Slider, // horizontal slider without tick marks (CSliderCtrl)
    ComboBox, // drop-down list (QComboBox)
    ListBox, // list box (CListBoxEx)
};

// Marks a colour the table leaves at the control's default.
constexpr COLORREF kDefaultColour = 0xFFFFFFFF;

struct ControlFont {
    UINT height = 0; // 0: the window font's height
    bool bold = false;
    bool italic = false;
    const char* face = nullptr; // nullptr: the window font's face
};

struct ControlSpec {
    int id;
    ControlKind kind;
    const char* caption = "";
    QRect rect;
    DWORD style = 0; // bits added to the kind's own: WS_DISABLED, WS_GROUP, ES_..., SS_...
    bool hidden = false;
    ControlFont font = {};
    COLORREF fore = kDefaultColour;
    COLORREF back = kDefaultColour;
    int picture = 0; // resource id; 0 none
};

// Gives a styled control the row's font: its height, weight, slant and face
// where the row sets them.
void ApplyControlFont(CStyledControl& styled, const ControlFont& font);
// Makes one control under the parent, styled as its row says.
QWidget* MakeControl(const ControlSpec& spec, QWidget* parent);
// Makes every control of the table, in order (later ones lie above earlier
// ones); returns them by id.
std::map<int, QWidget*> MakeControls(std::span<const ControlSpec> table, QWidget* parent);
// Moves every control of the table back to its rectangle.
void PlaceControls(std::span<const ControlSpec> table, const std::map<int, QWidget*>& controls);
// Deletes the controls MakeControls made and empties the map.
void DeleteControls(std::map<int, QWidget*>& controls);
