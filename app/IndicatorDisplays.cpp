// The indicator helpers and the memory channel and sub receiver displays
// that the VFO and status displays call.
#include "app/DisplayControls.h"
#include "app/RadioPanelDlg.h"
#include "controls/ButtonEx.h"
#include "controls/StaticEx.h"

#include <QLineEdit>

QString CRadioPanelDlg::ControlText(int id) const
{
    QWidget* control = m_controls.count(id) ? m_controls.at(id) : nullptr;
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return QString();
}

void CRadioPanelDlg::ShowMark(int id, const QString& text, bool lit)
{
    auto* mark = Control<CStaticEx>(id);
    mark->setText(lit ? text : QString());
    mark->SetBackColor(lit ? 0 : m_nDisplayColor);
}

// The control band's memory channel: a new one is read when the band is on
// memory.
void CRadioPanelDlg::DispMC(UINT bank, UINT channel)
{
    if (m_nModelId == 18)
        bank = 0;
    const UINT control = GetControlBand();
    if (control > 1 || (bank == m_nBank[control] && channel == m_nChannel[control]))
        return;
    m_nBank[control] = bank;
    m_nChannel[control] = channel;
    m_bChannelLoaded[control] = FALSE;
    if (!m_bMemCleared && GetRxVfo() == 2)
        m_pCadrel->ConnMR(0, bank, channel);
}

// The sub receiver switched off clears the sub display; switched on it sets
// the sub meter up.
void CRadioPanelDlg::DispSB(UINT value)
{
    auto* check = Control<CButtonEx>(1144);
    if (value == 0) {
        if (!m_bSplit || m_nTxVfo != 2)
            BlankChannelFields(1, true);
        SetModeText(1, QString());
        SetNameField(1, QString());
        check->setChecked(false);
        if (!IsRitXitOn() && !m_bSplit && !m_bSatellite)
            DispSubFreq(0);
        m_bSubReceiver = FALSE;
    } else if (value == 1) {
        if (!m_bSubReceiver) {
            m_bSubReceiver = TRUE;
            SetMeterCaptions(2, m_bOnAir[0]);
        }
        check->setChecked(true);
    }
}
