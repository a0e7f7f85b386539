/*
 * Turns the mouse and key events of one window into changes of one frequency. The event filter
 * sorts them: a press on a digit steps it and starts the repeat timer, mouse moves drive the dial,
 * and keys fill the typed digits. Changes from all three go through Take, which applies the
 * limits, stores and shows the value through SetFrequency and then calls the callback.
 * SetFrequency called from outside gives no such call. Starting an entry ends dial mode, and a
 * press on the dial picture changes nothing during an entry.
 */
#include "controls/FrequencyBox.h"

#include "controls/DialWait.h"
#include "controls/StaticEx.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

// The digit just above each dot (1 kHz, 1 MHz, 1 GHz).
constexpr int kDigitAboveDot[3] = {3, 6, 9};
// The 1 MHz digit: "." right-aligns what was typed as the MHz part.
constexpr int kMegahertzDigits = 5;

// Stays exact in 64-bit integers: the top digit's step, PowerOfTen(10), is 10,000,000,000, more
// than 32 bits hold.
std::int64_t PowerOfTen(int exponent)
{
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

int DigitOfKey(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
}

constexpr int kDialSize = 32;

} // namespace

QPixmap DialPicture(int frame)
{
    QPixmap picture(kDialSize, kDialSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(frame == 0 ? QColor(160, 160, 160) : QColor(90, 90, 90));
    painter.drawEllipse(QRectF(2, 2, kDialSize - 4, kDialSize - 4));
    // Frames 1 to 8 turn the dimple clockwise by 45 degrees each, starting at the top: frame 3 is
    // a quarter turn and puts it at (25, 16). Frame 0 has the dimple where frame 1 has it and
    // differs only in colour.
    const double angle = (frame == 0 ? 0 : frame - 1) * 2 * M_PI / kDialPictureFrames;
    const QPointF dimple(kDialSize / 2.0 + 9 * std::sin(angle), kDialSize / 2.0 - 9 * std::cos(angle));
    painter.setBrush(frame == 0 ? QColor(210, 210, 210) : QColor(255, 200, 0));
    painter.drawEllipse(dimple, 3.5, 3.5);
    return picture;
}

CFrequencyBox::CFrequencyBox(
    QWidget* window, FrequencyBoxOptions options, std::function<void(std::int64_t)> changed)
    : QObject(window), window_(window), options_(std::move(options)), changed_(std::move(changed))
{
    connect(&repeat_, &QTimer::timeout, this, &CFrequencyBox::OnRepeat);
    // The button is looked up once, here, so the window must have made it before the box. One
    // click starts an entry, the next commits it.
    if (auto* enter = qobject_cast<QAbstractButton*>(Item(options_.enterButtonId)))
        connect(
            enter, &QAbstractButton::clicked, this, [this] { entering_ ? EndEntry(true) : StartEntry(); });
    window->installEventFilter(this);
    // A filter on the application sees events before the widgets do, so keys reach an entry
    // whichever control of the window has the focus.
    qApp->installEventFilter(this);
    Show(0);
}

CFrequencyBox::~CFrequencyBox()
{
    repeat_.stop();
}

QWidget* CFrequencyBox::Item(int id) const
{
    // Id 0 stands for a control the window does not have. Looking up by name on each call also
    // finds a control that was deleted and made again.
    return id && window_ ? window_->findChild<QWidget*>(QString::number(id)) : nullptr;
}

void CFrequencyBox::SetCellText(int id, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(Item(id)))
        label->setText(text);
}

void CFrequencyBox::SetFrequency(std::int64_t hertz)
{
    frequency_ = std::clamp<std::int64_t>(hertz, 0, kLargestElevenDigits);
    // During an entry the value is only stored, so the typed digits stay on show; EndEntry shows
    // it unless a typed frequency replaces it.
    if (!entering_)
        Show(frequency_);
}

void CFrequencyBox::SetActive(bool active)
{
    active_ = active;
    if (!active)
        StopRepeat();
}

void CFrequencyBox::Show(std::int64_t hertz)
{
    // For example 145500000 becomes "00145500000": the first nonzero character is at position 2,
    // which is digit 8. Digits 10 and 9 go blank, and so does the dot below digit 9, leaving
    // 145.500.000.
    const QString digits = QString::number(hertz).rightJustified(kDigits, '0');
    int firstSignificant = -1;
    for (int position = 0; position < kDigits; ++position) {
        const int digit = kDigits - 1 - position;
        if (firstSignificant < 0 && (digits[position] != '0' || (digit == 0 && options_.zeroShowsDigit)))
            firstSignificant = digit;
        SetCellText(
            options_.digitIds[digit], firstSignificant < 0 ? QString(" ") : QString(digits[position]));
    }
    for (int dot = 0; dot < 3; ++dot) {
        const bool blank = firstSignificant >= 0 && firstSignificant < kDigitAboveDot[dot];
        SetCellText(options_.dotIds[dot], blank ? " " : ".");
    }
}

// Typed digits from the left, "-" where none is typed yet. Leading zeros
// (typed, or padded by ".") show blank, and so does the dot under a blank.
void CFrequencyBox::ShowEntry()
{
    int leadingZeros = 0;
    while (leadingZeros < typed_.size() && typed_[leadingZeros] == '0')
        ++leadingZeros;
    for (int position = 0; position < kDigits; ++position) {
        const int digit = kDigits - 1 - position;
        QString text("-");
        if (position < leadingZeros)
            text = " ";
        else if (position < typed_.size())
            text = typed_[position];
        SetCellText(options_.digitIds[digit], text);
    }
    for (int dot = 0; dot < 3; ++dot) {
        // With "00014" typed there are three leading zeros. The top dot belongs to position 1 and
        // goes blank, the next to position 4 and stays, so the cells read 14.---.--- after the
        // blanks.
        const int positionAbove = kDigits - 1 - kDigitAboveDot[dot];
        SetCellText(options_.dotIds[dot], positionAbove < leadingZeros ? " " : ".");
    }
}

int CFrequencyBox::DigitAt(const QPoint& point) const
{
    // Because both edges count, touching cells share a line of points; the lower digit is tried
    // first and wins there.
    for (int digit = 0; digit < kDigits; ++digit) {
        const QWidget* cell = Item(options_.digitIds[digit]);
        if (!cell || !window_)
            continue;
        const QRect area(cell->mapTo(window_, QPoint(0, 0)), cell->size());
        // Edges included, as the cells' recorded rectangles count them.
        if (point.x() >= area.left() && point.x() <= area.left() + area.width() && point.y() >= area.top()
            && point.y() <= area.top() + area.height())
            return digit;
    }
    return -1;
}

// Returns true only when the frequency really changed. With a minimum of 1,000, a 10,000 step down
// from 5,000 ends at 1,000 if clampBelowMinimum is set, and otherwise leaves 5,000.
bool CFrequencyBox::Take(std::int64_t candidate, Source source)
{
    if (candidate < options_.minimum) {
        // Only a digit click stops at the minimum: a typed frequency below
        // it is no frequency the window takes, and is refused like any
        // other it does not take.
        if (!options_.clampBelowMinimum || source == Source::Typed
            || (source == Source::Dial && options_.dialStopsAtMinimum))
            return false;
        candidate = options_.minimum;
    }
    const std::int64_t maximum = std::min(options_.maximum, kLargestElevenDigits);
    // A typed frequency above the maximum is no frequency the user meant.
    if (source == Source::Typed && candidate > maximum)
        return false;
    candidate = std::min(candidate, maximum);
    const bool judged = source == Source::Typed || !options_.acceptsTypedOnly;
    // A step that is clamped to the value already held stops here, so holding a digit at a limit
    // sends no repeated change notices.
    if (candidate == frequency_ || (judged && options_.accepts && !options_.accepts(candidate)))
        return false;
    SetFrequency(candidate);
    if (changed_)
        changed_(frequency_);
    return true;
}

void CFrequencyBox::StepDigit(int digit, bool up)
{
    if (digit < 0 || digit >= kDigits)
        return;
    std::int64_t step = PowerOfTen(digit);
    // With a least step of 5,000, a click on the 1 Hz digit moves 5,000, while the 10 kHz digit
    // still moves its own 10,000.
    if (options_.leastDigitStep)
        step = std::max(step, options_.leastDigitStep());
    Take(frequency_ + (up ? step : -step), Source::Digit);
}

void CFrequencyBox::StopRepeat()
{
    repeat_.stop();
    heldDigit_ = -1;
}

void CFrequencyBox::OnRepeat()
{
    // The timer was started with the longer first delay; from the first timeout on it runs at the
    // repeat rate.
    repeat_.setInterval(static_cast<int>(options_.repeatMs));
    if (heldDigit_ >= 0)
        StepDigit(heldDigit_, heldUp_);
}

bool CFrequencyBox::OnPress(QObject* watched, Qt::MouseButton button)
{
    if (watched == Item(options_.dialPictureId)) {
        if (button == Qt::LeftButton && !entering_)
            ToggleDial();
        return true;
    }
    // While dialling or typing, clicks on the digits do nothing.
    if (entering_ || IsDialing() || (button != Qt::LeftButton && button != Qt::RightButton))
        return IsDialing();
    const auto* cell = static_cast<QWidget*>(watched);
    // The cell's own corner is looked up, not the mouse position. The cast above holds because
    // eventFilter passes on only presses on the box's own controls.
    const int digit = DigitAt(cell->mapTo(window_, QPoint(0, 0)));
    if (digit < 0)
        return false;
    heldDigit_ = digit;
    heldUp_ = button == Qt::RightButton;
    StepDigit(digit, heldUp_);
    repeat_.start(static_cast<int>(options_.firstRepeatMs));
    return true;
}

void CFrequencyBox::ToggleDial()
{
    StopRepeat();
    if (IsDialing()) {
        dialFrame_ = 0;
    } else {
        dialFrame_ = 1;
        // A wait of 0 or less would never step: one move is the least.
        dialWait_ = std::max(dial_wait::Read(), 1);
        dialCount_ = 0;
    }
    ShowDialFrame();
}

bool CFrequencyBox::TakesWhileDialing(QObject* target, QEvent* event)
{
    if (!IsDialing())
        return false;
    if (event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ToggleDial();
        return true;
    }
    // Presses on the picture are let through, since they are what toggles the dial in OnPress.
    return event->type() == QEvent::MouseButtonPress && target != Item(options_.dialPictureId);
}

void CFrequencyBox::ShowDialFrame()
{
    if (auto* picture = dynamic_cast<CStaticEx*>(Item(options_.dialPictureId)))
        picture->LoadIconA(static_cast<UINT>(options_.dialPictures[static_cast<std::size_t>(dialFrame_)]));
}

void CFrequencyBox::OnDialMove(Qt::MouseButtons buttons)
{
    // With a wait of 3, two moves only count and the third steps. Moves without a button count
    // too, but reaching the wait then just restarts the count.
    if (++dialCount_ < dialWait_)
        return;
    dialCount_ = 0;
    if (buttons == Qt::LeftButton)
        DialStep(true);
    else if (buttons == Qt::RightButton)
        DialStep(false);
}

void CFrequencyBox::DialStep(bool down)
{
    const std::int64_t step = options_.dialStep ? options_.dialStep() : 0;
    Take(frequency_ + (down ? -step : step), Source::Dial);
    // The picture turns even when Take refused the step. It wraps within 1 to 8, never reaching 0,
    // which would switch dial mode off.
    dialFrame_ = down ? (dialFrame_ <= 1 ? kDialPictureFrames : dialFrame_ - 1)
                      : (dialFrame_ >= kDialPictureFrames ? 1 : dialFrame_ + 1);
    ShowDialFrame();
}

void CFrequencyBox::StartEntry()
{
    if (!active_ || entering_)
        return;
    StopRepeat();
    if (IsDialing())
        ToggleDial();
    entering_ = true;
    typed_.clear();
    ShowEntry();
    if (options_.entryChanged)
        options_.entryChanged(true);
}

void CFrequencyBox::EndEntry(bool commit)
{
    if (!entering_)
        return;
    // Cleared before Take, because SetFrequency shows a value only outside an entry.
    entering_ = false;
    // Missing digits are filled with zeros on the right: "00145" gives 145,000,000, but "145"
    // typed without a point gives 14,500,000,000. An empty entry gives 0, which is not taken, and
    // the old frequency is shown again.
    const std::int64_t typed = typed_.leftJustified(kDigits, '0').toLongLong();
    typed_.clear();
    if (!(commit && typed != 0 && Take(typed, Source::Typed)))
        Show(frequency_);
    if (options_.entryChanged)
        options_.entryChanged(false);
}

void CFrequencyBox::TypeDigit(int digit)
{
    if (!entering_ || digit < 0 || digit > 9)
        return;
    typed_ += QChar('0' + digit);
    // The eleventh digit commits by itself, so typed_ never grows past the cells.
    if (typed_.size() == kDigits)
        EndEntry(true);
    else
        ShowEntry();
}

void CFrequencyBox::TypePoint()
{
    if (!entering_ || typed_.size() >= kMegahertzDigits)
        return;
    // "145" becomes "00145", and the next digit typed is the 100 kHz one. A second point does
    // nothing, as five digits are then present.
    typed_ = typed_.rightJustified(kMegahertzDigits, '0');
    ShowEntry();
}

bool CFrequencyBox::OnKey(int key)
{
    if (!entering_)
        return false;
    if (const int digit = DigitOfKey(key); digit >= 0)
        TypeDigit(digit);
    else if (key == Qt::Key_Period)
        TypePoint();
    else if (key == Qt::Key_Escape)
        EndEntry(options_.escapeKeepsEntry);
    else
        return false;
    return true;
}

bool CFrequencyBox::IsOwnControl(const QObject* object) const
{
    if (object == Item(options_.dialPictureId))
        return true;
    return std::any_of(
        options_.digitIds.begin(), options_.digitIds.end(), [&](int id) { return Item(id) == object; });
}

bool CFrequencyBox::eventFilter(QObject* watched, QEvent* event)
{
    // A hold ends when the window goes away or loses the focus.
    if (watched == window_ && (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)) {
        // This comes before the active_ test, so a hold ends even for an inert box.
        StopRepeat();
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!active_ || !widget || !window_ || widget->window() != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The box's own cells and picture are watched themselves as well.
        return IsOwnControl(watched) && OnPress(watched, static_cast<QMouseEvent*>(event)->button());
    case QEvent::MouseButtonRelease:
        // A release anywhere in the window ends the hold, even off the digit, and still goes on to
        // its control.
        StopRepeat();
        return false;
    case QEvent::MouseMove: {
        // Qt hands a move the widget ignores on to its parents as a new
        // event: count each move once.
        const auto* move = static_cast<QMouseEvent*>(event);
        const bool seen = move->timestamp() == lastMoveTime_ && move->globalPosition() == lastMovePosition_;
        lastMoveTime_ = move->timestamp();
        lastMovePosition_ = move->globalPosition();
        if (IsDialing() && !seen)
            OnDialMove(move->buttons());
        return false;
    }
    case QEvent::KeyPress:
        return OnKey(static_cast<QKeyEvent*>(event)->key());
    default:
        return false;
    }
}
