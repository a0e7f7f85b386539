// The front-panel window itself: start-up order, teardown, close, help,
// saved position, menu and timers.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelPictures.h"
#include "app/frame/SplashDlg.h"
#include "app/menus/PanelMenu.h"
#include "controls/StaticLEDEx.h"
#include "platform/Application.h"
#include "platform/MainWindow.h"
#include "platform/NestedRun.h"
#include "platform/Time.h"

#include <QMenuBar>
#include <QPoint>
#include <QVBoxLayout>

namespace {
constexpr int IDD_RADIOPANEL_DIALOG = 102;
// The window's area below its menu bar.
constexpr int kClientWidth = 755;
constexpr int kClientHeight = 502;
constexpr COLORREF kDisplayColor = 0x0080C0FF;
constexpr int kSplashPauses = 30;

// Help topics by panel state.
constexpr int kHelpLinkClosed = 1006;
constexpr int kHelpDialMode = 4002;
constexpr int kHelpVoiceEntry = 30002;
constexpr int kHelpSatellite = 33002;
constexpr int kHelpMemoryScroll = 10003;

} // namespace

CRadioPanelDlg::CRadioPanelDlg(QWidget* parent) : CDialog(IDD_RADIOPANEL_DIALOG, parent)
{
    RegisterPanelPictures();
    m_frame.icon = QIcon(platform::LoadPicture(PanelPicture::IconProgram));
    setWindowTitle("Radio Control Program for the QX-7300/R7300");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_pPanel = new QWidget;
    m_pPanel->setFixedSize(kClientWidth, kClientHeight);
    m_pPanel->setAutoFillBackground(true);
    m_pMenuBar = BuildPanelMenu(this, [this](int id) { OnMenuCommand(id); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_pMenuBar);
    layout->addWidget(m_pPanel);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    MapAnswerHandlers();
    MapSideWindowNotices();
}

CRadioPanelDlg::~CRadioPanelDlg()
{
    CRadioPanelDlg::DestroyWindow();
}

void CRadioPanelDlg::HoldSplash()
{
    for (int pause = 0; pause < kSplashPauses; ++pause) {
        platform::DispatchPendingMessages();
        platform::Sleep(100);
    }
}

BOOL CRadioPanelDlg::OnInitDialog()
{
    platform::SetMainWindow(m_pPanel);
    m_frame.splash = new CSplashDlg(nullptr);
    m_frame.splash->Create(this);
    m_frame.splash->show();
    InitDialogFont();
    setWindowIcon(m_frame.icon);
    m_frame.wheelMsg = platform::RegisterWindowMessage("MSWHEEL_ROLLMSG");
    // The registered wheel message carries the wheel's delta in wParam.
    MapMessage(m_frame.wheelMsg, [this](WPARAM delta, LPARAM) {
        OnMouseWheel(0, static_cast<int>(static_cast<std::intptr_t>(delta)), QPoint());
        return 0;
    });
    m_frame.displayColor = kDisplayColor;
    m_frame.textColor = platform::GetSysColor(COLOR_WINDOWTEXT);
    m_frame.faceColor = platform::GetSysColor(COLOR_BTNFACE);
    QPalette face = m_pPanel->palette();
    face.setColor(QPalette::Window, platform::ToQColor(m_frame.faceColor));
    m_pPanel->setPalette(face);
    // The displays cleared below ask the link for the bands, so the link
    // object (which opens nothing yet) comes first.
    m_pCadrel = std::make_unique<CCadrel>();
    BindControls();
    InitScrollRanges();
    ResetState();
    Control<QWidget>(IDC_LINK_LAMP_LOWER)->hide();
    Control<QWidget>(IDC_LINK_LAMP)->hide();
    platform::DispatchPendingMessages();
    InitColors(m_frame.displayColor);
    platform::DispatchPendingMessages();
    InitStatic();
    ResetMemoryRecord(0);
    ResetMemoryRecord(1);
    InitPictures();
    ResetOrgItemPos();
    HoldSplash();
    m_frame.splash->DestroyWindow();
    // Gone with its window: the splash's pixels are not kept for the whole run.
    delete m_frame.splash;
    m_frame.splash = nullptr;
    m_frame.termination = std::make_unique<platform::TerminationSignals>([this] {
        m_frame.ending = TRUE;
        ExitIfEnding();
    });
    return TRUE;
}

void CRadioPanelDlg::ExitIfEnding()
{
    // Only the shown window's loop can be ended, after every dialog open
    // above it; once it is closing, a signal has nothing left to do.
    if (!m_frame.ending || !isVisible())
        return;
    platform::EndNestedRunsAbove(this);
    // A busy section (a full read, the identity wait) is cut by the ending
    // (IsCut) and leaves at its next wait, so that a slow or silent radio
    // does not hold the end up for the rest of its waits; its end asks
    // again (EndBusyLook).
    if (m_link.busy)
        return;
    GiveBackOwedChangesNow();
    OnMenuCommand(ID_FILE_EXIT);
}

BOOL CRadioPanelDlg::DestroyWindow()
{
    if (IsDestroyed())
        return FALSE;
    platform::SaveWindowPosition(this, "Main");
    if (m_link.linkOpen)
        CloseLink();
    platform::DispatchPendingMessages();
    DeleteBindedControls();
    m_pCadrel.reset();
    delete m_frame.splash;
    m_frame.splash = nullptr;
    platform::CloseHelp();
    if (platform::GetMainWindow() == m_pPanel)
        platform::SetMainWindow(nullptr);
    m_frame.termination.reset();
    return CDialog::DestroyWindow();
}

void CRadioPanelDlg::ResetWindowPos()
{
    platform::RestoreWindowPosition(this, "Main");
}

void CRadioPanelDlg::OnClose()
{
    platform::DispatchPendingMessages();
    DestroySideWindows();
    OnCancel();
}

void CRadioPanelDlg::OnCancel()
{
    platform::DispatchPendingMessages();
    DestroySideWindows();
    CDialog::OnCancel();
}

int CRadioPanelDlg::HelpContextForState() const
{
    if (!m_link.linkOpen)
        return kHelpLinkClosed;
    if (m_input.dialMode != 0)
        return kHelpDialMode;
    if (m_keypad.voiceEntry)
        return kHelpVoiceEntry;
    if (m_satellite.on)
        return kHelpSatellite;
    if (m_bMemScroll)
        return kHelpMemoryScroll;
    return 0;
}

BOOL CRadioPanelDlg::OnHelpInfo()
{
    platform::ShowHelp(this, HelpContextForState());
    return TRUE;
}

void CRadioPanelDlg::OnTimer(UINT id)
{
    // Every timer is one-shot from here: its action sets it again when it
    // repeats.
    KillTimer(id);
    // A window that is ending polls and sends nothing more: the keep-alive
    // would ask a link that is being closed.
    if (m_frame.ending)
        return;
    switch (id) {
    case IDT_AT_BLINK:
        OnAtBlink();
        break;
    case IDT_KEEPALIVE:
        KeepAliveTick();
        break;
    case IDT_ASC_BLINK_MAIN:
        OnAscBlink(0);
        break;
    case IDT_ASC_BLINK_SUB:
        OnAscBlink(1);
        break;
    case IDT_STEP_REPEAT:
    case IDT_TUNE_REPEAT:
    case IDT_MULTI_REPEAT:
    case IDT_BAND_REPEAT:
    case IDT_TFSET_HOLD_MAIN:
    case IDT_TFSET_HOLD_SUB:
    case IDT_MIN_HOLD:
        OnHoldTimer(id);
        break;
    case IDT_CLEAR_MEMORY:
        ClearMemoryChannel();
        break;
    case IDT_DIGIT_REPEAT:
        OnDigitRepeat();
        break;
    default:
        break;
    }
}
