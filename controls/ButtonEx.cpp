/*
 * Draws push buttons, check boxes, radio buttons and picture buttons in one class, choosing by the
 * style bits that Create stores. Create has to run before the first paint, since both the painting
 * and the caption's room depend on those bits. Qt's button state (down, checked, enabled, focus)
 * is read afresh at each paint, and the ClassicLook functions do the drawing. Radio buttons find
 * their group through a property on their parent.
 */
#include "controls/ButtonEx.h"

#include "controls/ClassicLook.h"
#include "platform/MainWindow.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPointer>
#include <QVariant>

namespace {

constexpr int kMarkSize = 13;
constexpr int kMarkToText = 4;
// The default push button's dark line around its frame.
constexpr int kDefaultLine = 1;
constexpr const char* kRadioGroupProperty = "hestor.radioGroup";

} // namespace

CButtonEx::CButtonEx(QWidget* parent)
    : QAbstractButton(parent), CStyledControl(this, COLOR_BTNFACE),
      m_crBack(platform::GetSysColor(COLOR_BTNFACE))
{
}

BOOL CButtonEx::Create(const QString& caption, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    m_dwStyle = style;
    setText(caption);
    const DWORD kind = style & BS_TYPEMASK;
    // BS_PUSHLIKE lies outside the type mask, so a push-like check box or radio button still
    // toggles.
    setCheckable(kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON);
    if (!hestor::PlaceControl(this, parent, id, rect, style))
        return FALSE;
    if (kind == BS_AUTORADIOBUTTON)
        JoinRadioGroup(parent, (style & WS_GROUP) != 0);
    return TRUE;
}

// The parent's property holds the group started last, so the order of creation decides membership:
// A with WS_GROUP, B without, C with and D without give the groups A, B and C, D. A group is the
// parent's child and is deleted with it.
void CButtonEx::JoinRadioGroup(QWidget* parent, bool startsGroup)
{
    // An unset property casts to null, so a first radio button without WS_GROUP still gets a
    // group.
    auto* group = qobject_cast<QButtonGroup*>(parent->property(kRadioGroupProperty).value<QObject*>());
    if (startsGroup || !group) {
        group = new QButtonGroup(parent);
        parent->setProperty(kRadioGroupProperty, QVariant::fromValue<QObject*>(group));
    }
    group->addButton(this);
}

int CButtonEx::SetBackColor(COLORREF colour)
{
    // PaintPushButton fills with m_crBack but PaintCheckOrRadio with the brush, so both have to
    // follow the colour.
    m_crBack = colour;
    return CStyledControl::SetBackColor(colour);
}

void CButtonEx::LoadIconA(UINT id)
{
    const int picture = static_cast<int>(id);
    setIcon(platform::PictureIcon(picture));
    setIconSize(platform::LoadPicture(picture).deviceIndependentSize().toSize());
    repaint();
}

int CButtonEx::CaptionRoom() const
{
    // At a width of 100 a check box leaves 100 - 13 - 4 = 83 and a default push button 100 - 2 *
    // (2 + 1) = 94.
    const DWORD kind = m_dwStyle & BS_TYPEMASK;
    if ((kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON) && !(m_dwStyle & BS_PUSHLIKE))
        return width() - kMarkSize - kMarkToText;
    return width() - 2 * (hestor::kPushFrameWidth + (kind == BS_DEFPUSHBUTTON ? kDefaultLine : 0));
}

void CButtonEx::paintEvent(QPaintEvent*)
{
    CapturePosition(this, platform::GetMainWindow());
    QPainter painter(this);
    painter.setFont(CaptionFont(text()));
    const DWORD kind = m_dwStyle & BS_TYPEMASK;
    const bool pushLike = (m_dwStyle & BS_PUSHLIKE) != 0;
    if (kind == BS_AUTOCHECKBOX && !pushLike)
        PaintCheckOrRadio(painter, false);
    else if (kind == BS_AUTORADIOBUTTON && !pushLike)
        PaintCheckOrRadio(painter, true);
    else
        PaintPushButton(painter);
}

void CButtonEx::PaintPushButton(QPainter& painter)
{
    QRect r = rect();
    if ((m_dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        painter.setPen(hestor::SysColor(COLOR_3DDKSHADOW));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // -1.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    const bool pushed = isDown() || isChecked();
    r = hestor::DrawPushFrame(painter, r, pushed);
    painter.fillRect(r, platform::ToQColor(m_crBack));
    // Checked and not held down: pressed in, with the checked face.
    if (isChecked() && !isDown())
        hestor::FillCheckedFace(painter, r);
    // Only the caption or picture moves when pressed; the focus mark is placed from r and stays
    // put.
    const QRect face = pushed ? r.translated(1, 1) : r;
    if (!icon().isNull())
        hestor::DrawStatePicture(painter, face, icon().pixmap(iconSize()), !isEnabled());
    else
        hestor::DrawStateText(painter, face, Qt::AlignCenter | hestor::kCaptionFlags, text(),
            platform::ToQColor(m_crFore), !isEnabled());
    if (hasFocus())
        hestor::DrawFocusRect(painter, r.adjusted(1, 1, -1, -1));
}

void CButtonEx::PaintCheckOrRadio(QPainter& painter, bool radio)
{
    painter.fillRect(rect(), m_hBackBrush);
    const QRect box(0, (height() - kMarkSize) / 2, kMarkSize, kMarkSize);
    if (radio)
        hestor::DrawRadioMark(painter, box, isChecked(), isEnabled());
    else
        hestor::DrawCheckMark(painter, box, isChecked(), isEnabled());
    const QRect textArea = rect().adjusted(kMarkSize + kMarkToText, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | hestor::kCaptionFlags;
    hestor::DrawStateText(painter, textArea, flags, text(), platform::ToQColor(m_crFore), !isEnabled());
    if (hasFocus() && !text().isEmpty()) {
        const QRect used = painter.fontMetrics().boundingRect(textArea, flags, text());
        hestor::DrawFocusRect(painter, used.adjusted(-1, 0, 1, 0).intersected(rect()));
    }
}
