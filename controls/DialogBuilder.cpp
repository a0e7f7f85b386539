/*
 * Turns a table of control specs into child widgets of a window, keyed by id. For each spec,
 * MakeControl creates the widget by kind, then applies font and colours, then the picture. The
 * resulting map is what PlaceControls uses to move the widgets to a table's rectangles and
 * DeleteControls to remove them. The order of the table matters, since radio buttons group by
 * order of creation.
 */
#include "controls/DialogBuilder.h"

#include "controls/Hestor.h"
#include "controls/SliderCtrl.h"

#include <QComboBox>
#include <QScrollBar>
#include <QStringListModel>

namespace {

DWORD KindStyle(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::PictureButton:
        return WS_TABSTOP | BS_PUSHBUTTON;
    case ControlKind::DefaultButton:
        return WS_TABSTOP | BS_DEFPUSHBUTTON;
    case ControlKind::CheckBox:
        return WS_TABSTOP | BS_AUTOCHECKBOX;
    case ControlKind::RadioButton:
        // No tab stop is implied for a radio button; a spec that wants one has to set WS_TABSTOP
        // itself.
        return BS_AUTORADIOBUTTON;
    case ControlKind::Key:
        return WS_TABSTOP | BS_OWNERDRAW;
    case ControlKind::Edit:
        return WS_TABSTOP;
    default:
        return 0;
    }
}

DWORD StyleOf(const ControlSpec& spec)
{
    // Bits are only ever added: a visible radio button with WS_GROUP gets 0x10020009. A spec
    // cannot take away its kind's tab stop, and hidden has no effect if the spec's own style
    // includes WS_VISIBLE.
    return KindStyle(spec.kind) | spec.style | (spec.hidden ? 0 : WS_VISIBLE);
}

// Every control is made as a child of its window, so that it takes the
// window's font as it is made: a control reparented later gets a font
// change, and a combo box builds its drop-down list for it.
template <class T> T* Make(const ControlSpec& spec, QWidget* parent)
{
    // T needs a constructor taking the parent and a Create with these five arguments. The caption
    // is read as Latin-1, one byte a character.
    auto* control = new T(parent);
    control->Create(
        QString::fromLatin1(spec.caption), StyleOf(spec), spec.rect, parent, static_cast<UINT>(spec.id));
    return control;
}

// The framework's own controls, which have no Create of their own.
QWidget* MakePlain(QWidget* control, const ControlSpec& spec, QWidget* parent)
{
    // The spec's caption is not used for these kinds.
    hestor::PlaceControl(control, parent, static_cast<UINT>(spec.id), spec.rect, StyleOf(spec));
    return control;
}

// A drop-down list of plain texts. Its entries are held as texts alone: the
// combo box's own model would keep a whole item, with room for every role,
// for each entry of the long tone and step lists.
QComboBox* MakeComboBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // The box owns the model. A string list model keeps no user data, so entries can be told apart
    // only by text or index.
    box->setModel(new QStringListModel(box));
    return box;
}

QWidget* MakeByKind(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PictureButton:
        return Make<CButtonEx>(spec, parent);
    case ControlKind::Key:
        return Make<CCButtonEx>(spec, parent);
    case ControlKind::Text:
    case ControlKind::Picture:
        return Make<CStaticEx>(spec, parent);
    case ControlKind::Edit:
        return Make<CEditEx>(spec, parent);
    case ControlKind::Lamp:
        return Make<CStaticLEDEx>(spec, parent);
    case ControlKind::Meter:
        return Make<CStaticMeterEx>(spec, parent);
    case ControlKind::Frame:
        return Make<CStaticFrameEx>(spec, parent);
    case ControlKind::ScrollBar:
        return MakePlain(new QScrollBar(Qt::Horizontal, parent), spec, parent);
    case ControlKind::Slider:
        return MakePlain(new CSliderCtrl(parent), spec, parent);
    case ControlKind::ComboBox:
        return MakePlain(MakeComboBox(parent), spec, parent);
    case ControlKind::ListBox:
        return Make<CListBoxEx>(spec, parent);
    }
    // Reached for a kind without a case above; MakeControl then skips the styling and passes the
    // null on.
    return nullptr;
}

void ApplyStyling(QWidget* control, const ControlSpec& spec)
{
    // A cast across from the widget to its styling base; controls without that base keep their own
    // font and colours. SetBackColor is virtual, so a button's override runs and updates its face
    // colour too.
    auto* styled = dynamic_cast<CStyledControl*>(control);
    if (!styled)
        return;
    ApplyControlFont(*styled, spec.font);
    if (spec.fore != kDefaultColour)
        styled->SetForeColor(spec.fore);
    if (spec.back != kDefaultColour)
        styled->SetBackColor(spec.back);
}

void ApplyPicture(QWidget* control, int picture)
{
    // Zero means no picture. A Key is not a CButtonEx, so a picture id has no effect on it.
    if (picture == 0)
        return;
    if (auto* button = dynamic_cast<CButtonEx*>(control))
        button->LoadIconA(static_cast<UINT>(picture));
    else if (auto* meter = dynamic_cast<CStaticMeterEx*>(control))
        meter->LoadIconA(static_cast<UINT>(picture));
    else if (auto* label = dynamic_cast<CStaticEx*>(control))
        label->LoadIconA(static_cast<UINT>(picture));
}

} // namespace

// Sets only what the font names: a zero or null field leaves the control's present value, so this
// cannot switch bold or italic off.
void ApplyControlFont(CStyledControl& styled, const ControlFont& font)
{
    if (font.height)
        styled.SetTextSize(font.height);
    if (font.bold)
        styled.SetTextBold(1);
    if (font.italic)
        styled.SetTextItalic(1);
    if (font.face)
        styled.SetCharType(font.face);
}

QWidget* MakeControl(const ControlSpec& spec, QWidget* parent)
{
    QWidget* control = MakeByKind(spec, parent);
    if (control) {
        ApplyStyling(control, spec);
        ApplyPicture(control, spec.picture);
    }
    return control;
}

std::map<int, QWidget*> MakeControls(std::span<const ControlSpec> table, QWidget* parent)
{
    std::map<int, QWidget*> controls;
    // Ids have to be unique within a table: a repeated one takes over the map entry, and the
    // earlier widget stays in the window out of reach of PlaceControls and DeleteControls. Qt's
    // default tab order also follows this order of creation.
    for (const ControlSpec& spec : table)
        controls[spec.id] = MakeControl(spec, parent);
    return controls;
}

void PlaceControls(std::span<const ControlSpec> table, const std::map<int, QWidget*>& controls)
{
    for (const ControlSpec& spec : table) {
        const auto found = controls.find(spec.id);
        // Ids missing from the map and null entries are passed over, so the table may list more
        // than was made.
        if (found != controls.end() && found->second)
            found->second->setGeometry(spec.rect);
    }
}

void DeleteControls(std::map<int, QWidget*>& controls)
{
    // Call this while the parent still exists, as the parent deletes its children and would leave
    // dangling pointers here. A deleted child leaves its parent's list, so nothing is deleted
    // twice, and the cleared map makes a second call do nothing.
    for (auto& [id, control] : controls)
        delete control;
    controls.clear();
}
