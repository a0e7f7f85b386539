/*
 * Paints the edit in three layers: the background brush over the whole widget, Qt's own text and
 * caret, then a sunken edge in the margins. Colours reach the text through the palette, which
 * ColoursChanged refills from the brush and text colour kept by CStyledControl.
 */
#include "controls/EditEx.h"

#include "controls/ClassicLook.h"

#include <QPainter>

namespace {
constexpr int kEdge = 2;
}

CEditEx::CEditEx(QWidget* parent)
    : QLineEdit(parent), CStyledControl(this, COLOR_WINDOW), m_crBack(platform::GetSysColor(COLOR_WINDOW))
{
    // The classic sunken edge is drawn around the text area.
    setFrame(false);
    setContentsMargins(kEdge, kEdge, kEdge, kEdge);
    ColoursChanged();
}

BOOL CEditEx::Create(const QString& text, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    setText(text);
    setReadOnly((style & ES_READONLY) != 0);
    // A read-only edit shows on the dialog's colour, an editable one white.
    if (style & ES_READONLY)
        SetBackColor(platform::GetSysColor(COLOR_BTNFACE));
    if (style & ES_CENTER)
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    else if (style & ES_RIGHT)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return hestor::PlaceControl(this, parent, id, rect, style);
}

int CEditEx::SetBackColor(COLORREF colour)
{
    m_crBack = colour;
    return CStyledControl::SetBackColor(colour);
}

void CEditEx::ColoursChanged()
{
    QPalette colours = palette();
    colours.setBrush(QPalette::Base, m_hBackBrush);
    colours.setBrush(QPalette::Window, m_hBackBrush);
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Text, platform::ToQColor(m_crFore));
    // The loop leaves the Disabled group out, so a disabled edit shows grey text whatever text
    // colour was set.
    colours.setColor(QPalette::Disabled, QPalette::Text, hestor::SysColor(COLOR_GRAYTEXT));
    setPalette(colours);
}

void CEditEx::paintEvent(QPaintEvent* event)
{
    CapturePosition(this, parentWidget());
    // This unnamed painter ends with its statement; it must, because the base class opens its own
    // painter on the same widget next.
    QPainter(this).fillRect(rect(), m_hBackBrush);
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    hestor::DrawSunkenEdge(painter, rect());
}
