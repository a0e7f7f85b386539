#pragma once
// A control that shows one of the radio's values and on which the user picks
// another to be written to the radio: a list's entry or a slider's
// position. The window marks what it shows from the radio's answers
// (Shown, after putting the value in the control). When the write of the
// user's pick is refused (the sender returns 0: the link is closed, the
// radio takes no such command, nothing could be sent), the control goes back
// to the radio's value without signalling a pick: it never shows a value the
// radio did not get. A control never marked goes back to showing no value
// (a list without a selection); a slider keeps its position then.
class QWidget;

namespace radio_value {

// The control now shows the radio's value.
void Shown(QWidget* control);
// After the write of the user's pick: `sent` as the sender returned it (1
// sent, 0 refused); on 0 the control shows the radio's value again.
// Returns `sent`.
int Written(QWidget* control, int sent);

} // namespace radio_value
