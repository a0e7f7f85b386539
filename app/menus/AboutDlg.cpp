/*
 * Builds the About dialog's two controls by hand when it opens, gives them fixed places and sizes
 * the client area around them, then deletes them in DestroyWindow, which the menu's About action
 * calls once DoModal has returned.
 */
#include "app/menus/AboutDlg.h"

#include "app/frame/PanelPictures.h"
#include "controls/ButtonEx.h"
#include "controls/ControlStyles.h"
#include "controls/StaticEx.h"
#include "platform/MainWindow.h"

namespace {
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDC_PICTURE = 1247;
// A modal frame without a caption: the 603 x 263 box less its 3-pixel borders.
constexpr int kClientWidth = 597;
constexpr int kClientHeight = 257;
} // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, platform::GetMainWindow())
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

BOOL CAboutDlg::OnInitDialog()
{
    BindControls();
    // The controls were created with empty rectangles, so this must follow BindControls, whose
    // pointers it uses untested.
    ResetOrgItemPos();
    return TRUE;
}

void CAboutDlg::BindControls()
{
    m_pPicture = new CStaticEx;
    m_pPicture->Create(QString(), WS_VISIBLE, QRect(), this, IDC_PICTURE);
    m_pPicture->LoadIconA(PanelPicture::BitmapProduct);
    m_pOkButton = new CButtonEx;
    m_pOkButton->Create("&OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, QRect(), this, IDOK);
    QObject::connect(m_pOkButton, &QAbstractButton::clicked, this, [this] { OnOK(); });
    m_pOkButton->setFocus();
}

void CAboutDlg::ResetOrgItemPos()
{
    // The picture ends at x 597, the client's right edge, and at y 225; the button spans y 228 to
    // 253 of 257.
    m_pPicture->setGeometry(3, 0, 594, 225);
    m_pOkButton->setGeometry(263, 228, 75, 25);
    SetClientSize(kClientWidth, kClientHeight);
}

void CAboutDlg::DeleteBindedControls()
{
    delete m_pPicture;
    m_pPicture = nullptr;
    delete m_pOkButton;
    m_pOkButton = nullptr;
}

BOOL CAboutDlg::DestroyWindow()
{
    DeleteBindedControls();
    return CDialog::DestroyWindow();
}
