/*
 * Keeps a 0 to 20 slider in step with the radio's GT value. Opening the window creates the link
 * and the controls, then asks for MD and GT; the answers come in through SetMode and
 * SetTimeConstant, not as return values. In the other direction, the end of a slider track goes
 * through OnSliderScroll to a GT write. The flag for the held left button and the last value
 * handed in are shared by both directions and decide which moves are passed on and which are
 * dropped.
 */
#include "multiwin/AgcTimeDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/RadioValue.h"
#include "link/RadioCodes.h"
#include "multiwin/AgcTimeIds.h"
#include "platform/ScrollNotifier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>

namespace {

const platform::SideWindowSpec kSpec
    = {IDD_AGCTIME, "AGC Time Constant", QSize(354, 98), "Agc", kAgcHelpContext};

constexpr ControlFont kLabelFont = {.height = 15};

const ControlSpec kControls[] = {
    {.id = IDC_AGC_SLIDER, .kind = ControlKind::Slider, .rect = {35, 23, 214, 19}, .style = WS_TABSTOP},
    {.id = IDC_AGC_SLOW,
        .kind = ControlKind::Text,
        .caption = "SLOW",
        .rect = {35, 4, 56, 17},
        .font = kLabelFont},
    {.id = IDC_AGC_FAST,
        .kind = ControlKind::Text,
        .caption = "FAST",
        .rect = {226, 4, 49, 17},
        .font = kLabelFont},
    {.id = IDC_AGC_OFF,
        .kind = ControlKind::Text,
        .caption = "OFF",
        .rect = {19, 45, 49, 17},
        .font = kLabelFont},
    {.id = platform::IDC_CLOSE, .kind = ControlKind::Button, .caption = "&Close", .rect = {266, 39, 74, 21}},
};

constexpr int kSlowest = 0;
constexpr int kFastest = 20;
// No value handed in yet.
constexpr int kNoValue = 999;

} // namespace

CAgcTimeDlg::CAgcTimeDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
}

BOOL CAgcTimeDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    // The link has to exist before the slider can report a scroll, because OnSliderScroll uses it
    // without a test.
    m_pCadrel = std::make_unique<CCadrel>();
    BindControls();
    m_pSlider->setRange(kSlowest, kFastest);
    m_pCadrel->ConnMD("R", 0);
    m_pCadrel->ConnGT("R", 0);
    m_bButtonDown = false;
    // 999 lies outside 0 to 20, so the first answer is not mistaken for a repeat.
    m_nLastValue = kNoValue;
    ResetOrgItemPos();
    return TRUE;
}

BOOL CAgcTimeDlg::DestroyWindow()
{
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CAgcTimeDlg::BindControls()
{
    m_controls = MakeControls(kControls, this);
    m_pSlider = Item<QSlider>(IDC_AGC_SLIDER);
    new platform::ScrollNotifier(
        m_pSlider, [this](UINT code, int position) { OnSliderScroll(code, position); });
    ConnectCloseButtons();
}

void CAgcTimeDlg::DeleteBindedControls()
{
    // Cleared before the controls go: SetTimeConstant and SetMode test this pointer and would
    // otherwise reach a deleted slider.
    m_pSlider = nullptr;
    DeleteControls(m_controls);
}

void CAgcTimeDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    ResetWindowPos();
}

BOOL CAgcTimeDlg::PreTranslateMessage(QObject* /*target*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_bButtonDown = true;
        return FALSE;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_bButtonDown = false;
        return FALSE;
    case QEvent::KeyPress:
        // Tab with no control focused goes to Close.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab && !QApplication::focusWidget()) {
            GetDlgItem(platform::IDC_CLOSE)->setFocus(Qt::TabFocusReason);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

void CAgcTimeDlg::hideEvent(QHideEvent* event)
{
    // A flag left set would block both the answers and the writes.
    m_bButtonDown = false;
    CSideWindow::hideEvent(event);
}

void CAgcTimeDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_bButtonDown = false;
    CSideWindow::changeEvent(event);
}

// With 8 as the last value, a drag to 12 writes 12, while a drag that ends back on 8 writes
// nothing.
void CAgcTimeDlg::OnSliderScroll(UINT code, int position)
{
    // The last value stays until the radio answers the write.
    if (code == platform::TB_ENDTRACK && position != m_nLastValue && !m_bButtonDown)
        radio_value::Written(m_pSlider, m_pCadrel->ConnGT("W", static_cast<UINT>(position)));
}

void CAgcTimeDlg::SetTimeConstant(int value)
{
    // An answer during a press is dropped, not stored. If 10 arrives then and again after the
    // release, it still differs from the old 8 and moves the slider.
    if (m_bButtonDown || value == m_nLastValue || !m_pSlider)
        return;
    // Stored before the slider moves, so a track end reported at this position would count as
    // unchanged and not be written back.
    m_nLastValue = value;
    m_pSlider->setValue(value);
    radio_value::Shown(m_pSlider);
}

void CAgcTimeDlg::SetMode(int mode)
{
    if (m_pSlider)
        m_pSlider->setEnabled(mode != kModeFm);
}
