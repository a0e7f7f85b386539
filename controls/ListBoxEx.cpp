/*
 * Gives a Qt list widget the colours of CStyledControl by refilling its palette in ColoursChanged,
 * which the constructor also calls for the starting colours.
 */
#include "controls/ListBoxEx.h"

#include "controls/ClassicLook.h"

CListBoxEx::CListBoxEx(QWidget* parent) : QListWidget(parent), CStyledControl(this, COLOR_WINDOW)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setSelectionMode(QAbstractItemView::SingleSelection);
    ColoursChanged();
}

BOOL CListBoxEx::Create(const QString&, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    return hestor::PlaceControl(this, parent, id, rect, style);
}

void CListBoxEx::ColoursChanged()
{
    QPalette colours = palette();
    colours.setBrush(QPalette::Base, m_hBackBrush);
    colours.setColor(QPalette::Text, platform::ToQColor(m_crFore));
    // The sunken WinPanel frame draws its two-pixel edge from these four roles, so they keep the
    // system's edge colours whatever background is set.
    colours.setColor(QPalette::Light, hestor::SysColor(COLOR_BTNHIGHLIGHT));
    colours.setColor(QPalette::Midlight, hestor::SysColor(COLOR_3DLIGHT));
    colours.setColor(QPalette::Dark, hestor::SysColor(COLOR_BTNSHADOW));
    colours.setColor(QPalette::Shadow, hestor::SysColor(COLOR_3DDKSHADOW));
    setPalette(colours);
}
