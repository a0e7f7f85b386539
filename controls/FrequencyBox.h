#pragma once
// The frequency box of the side windows: eleven digit cells and their three
// dots showing a frequency in hertz (leading zeros and needless dots
// blank), stepped by clicks on a digit (left down, right up; held, it
// repeats), turned by the dial (mouse moves with a button held, every
// DialWait moves one step) and typed through keypad entry.
//
// The window makes the cells, dots, dial picture and Ent button (from its
// control table, its digits and dots by FrequencyDigitCell and
// FrequencyDotCell); the box attaches to them by id. Each window gives its
// own limits and rules in the options.
#include "controls/DialogBuilder.h"
#include "platform/Types.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

class QEvent;
class QPixmap;
class QWidget;

// The largest number the box's eleven digits show.
constexpr std::int64_t kLargestElevenDigits = 99'999'999'999;

struct FrequencyBoxOptions {
    // Cells: [0] the 1 Hz digit ... [10] the 10 GHz digit.
    std::array<int, 11> digitIds{};
    // Dots between the 100 Hz and 1 kHz, 100 kHz and 1 MHz, 100 MHz and 1 GHz digits.
    std::array<int, 3> dotIds{};
    std::int64_t minimum = 0;
    std::int64_t maximum = kLargestElevenDigits;
    // A step that ends below the minimum: false leaves the frequency as it
    // is, true gives the minimum. A typed frequency below the minimum is
    // refused either way.
    bool clampBelowMinimum = false;
    // The value 0 shows a single 0 in the 1 Hz digit and no dots (an offset
    // that may be 0); otherwise every digit is blank.
    bool zeroShowsDigit = false;
    // Whether the window takes a frequency (its band or group); empty: every one.
    std::function<bool(std::int64_t)> accepts;
    // accepts judges typed entries only: steps and the dial take every
    // frequency within the limits.
    bool acceptsTypedOnly = false;
    // The least step of a digit click (a receiver that tunes in its own
    // steps); empty: the digit's own step.
    std::function<std::int64_t()> leastDigitStep;
    // Click stepping: the first repeat after this long, then every repeatMs.
    unsigned firstRepeatMs = 400;
    unsigned repeatMs = 100;

    // Dial mode (dialPictureId 0: none): the picture toggles it; pictures
    // [0] off, [1..8] the dial's turns. Each step moves by dialStep().
    int dialPictureId = 0;
    std::array<int, 9> dialPictures{};
    std::function<std::int64_t()> dialStep;
    // A dial step that would end below the minimum leaves the frequency as
    // it is, even where clampBelowMinimum clamps the digit clicks.
    bool dialStopsAtMinimum = false;

    // Keypad entry (enterButtonId 0: none): the button starts and ends it.
    int enterButtonId = 0;
    // Esc ends the entry: keeping what was typed (when the window takes it)
    // or dropping it.
    bool escapeKeepsEntry = false;
    // Called when keypad entry starts (true) and ends (false); may be empty.
    std::function<void(bool)> entryChanged;
};

// Every frequency box's digit and dot cells: left-aligned text in bold
// Arial. A table lists the dots before the digits, so that the digits lie
// above them and each dot shows whole in the gap between two digits.
constexpr ControlFont kFrequencyCellFont = {.height = 22, .bold = true, .face = "Arial"};
constexpr ControlSpec FrequencyDigitCell(int id, const QRect& rect)
{
    return {.id = id, .kind = ControlKind::Text, .caption = "0", .rect = rect, .font = kFrequencyCellFont};
}
constexpr ControlSpec FrequencyDotCell(int id, const QRect& rect)
{
    return {.id = id, .kind = ControlKind::Text, .caption = ".", .rect = rect, .font = kFrequencyCellFont};
}

// The dial's pictures the windows register for their dial: frame 0 off,
// 1 to 8 the dial's turns.
constexpr int kDialPictureFrames = 8;
QPixmap DialPicture(int frame);

class CFrequencyBox : public QObject {
public:
    static constexpr int kDigits = 11;

    // changed is called with each frequency the user makes (step, dial, entry).
    CFrequencyBox(QWidget* window, FrequencyBoxOptions options, std::function<void(std::int64_t)> changed);
    ~CFrequencyBox() override;

    // Shows the frequency (clamped to what eleven digits hold) and makes it
    // the box's value; no change notice.
    void SetFrequency(std::int64_t hertz);
    std::int64_t Frequency() const { return frequency_; }
    // An inert box ignores the mouse and the keys (the memory editor's
    // transmit row while it has no frequency).
    void SetActive(bool active);

    // The digit cell under the point in window coordinates (0 the 1 Hz
    // digit), or -1 for none.
    int DigitAt(const QPoint& point) const;
    // One step of the digit: down (left button) or up (right button).
    void StepDigit(int digit, bool up);

    bool IsRepeating() const { return repeat_.isActive(); }
    bool IsDialing() const { return dialFrame_ != 0; }
    bool IsEntering() const { return entering_; }
    void ToggleDial();
    // For the window's PreTranslateMessage: while dialling, a press starts a
    // turn and reaches no control but the dial picture, and a left double
    // click ends the dial mode. True when the event is taken.
    bool TakesWhileDialing(QObject* target, QEvent* event);
    void StartEntry();
    // Ends the entry, taking the typed frequency when commit and the window takes it.
    void EndEntry(bool commit);
    void TypeDigit(int digit);
    void TypePoint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Item(int id) const;
    void SetCellText(int id, const QString& text);
    void Show(std::int64_t hertz);
    void ShowEntry();
    enum class Source { Digit, Dial, Typed };
    bool Take(std::int64_t candidate, Source source);
    void StopRepeat();
    void OnRepeat();
    bool OnPress(QObject* watched, Qt::MouseButton button);
    void OnDialMove(Qt::MouseButtons buttons);
    void DialStep(bool down);
    void ShowDialFrame();
    bool OnKey(int key);
    bool IsOwnControl(const QObject* object) const;

    QPointer<QWidget> window_;
    FrequencyBoxOptions options_;
    std::function<void(std::int64_t)> changed_;
    std::int64_t frequency_ = 0;
    bool active_ = true;
    QTimer repeat_;
    int heldDigit_ = -1;
    bool heldUp_ = false;
    int dialFrame_ = 0; // 0 off, 1..8
    int dialWait_ = 1;
    int dialCount_ = 0;
    bool entering_ = false;
    QString typed_;
    quint64 lastMoveTime_ = 0;
    QPointF lastMovePosition_;
};
