/*
 * Keeps the state last marked as the radio's in a dynamic property on the control itself. Shown
 * copies the control's state into that property, and Written hands it back to Show when the send
 * was refused. StateOf and Show must agree on what the number means for each control class: an
 * index, a row or a position.
 */
#include "controls/RadioValue.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVariant>

namespace radio_value {

namespace {

// The property that holds the radio's value on the control.
constexpr const char* kProperty = "radioValue";
constexpr int kNone = -1; // a list without a selection

int ListRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? kNone : list->row(selected.front());
}

int StateOf(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentIndex();
    if (const auto* list = qobject_cast<const QListWidget*>(control))
        return ListRow(list);
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return slider->value();
    return kNone;
}

void Show(QWidget* control, const QVariant& state)
{
    // Without this the setters below would signal a change that listeners could take for a user's
    // pick.
    const QSignalBlocker quiet(control);
    // An unmarked control has no such property, so the value becomes -1, which Qt's lists take as
    // no current entry.
    const int value = state.isValid() ? state.toInt() : kNone;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->setCurrentIndex(value);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (value == kNone)
            list->clearSelection();
        list->setCurrentRow(value);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control); slider && state.isValid()) {
        slider->setValue(value);
    }
}

} // namespace

void Shown(QWidget* control)
{
    control->setProperty(kProperty, StateOf(control));
}

int Written(QWidget* control, int sent)
{
    if (sent == 0)
        Show(control, control->property(kProperty));
    return sent;
}

} // namespace radio_value
