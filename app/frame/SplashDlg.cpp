/*
 * Builds a frameless window filled by one 594 by 225 picture, which is made when the dialog
 * initialises and deleted when it is destroyed.
 */
#include "app/frame/SplashDlg.h"

#include "app/frame/PanelPictures.h"
#include "controls/ControlStyles.h"
#include "controls/StaticEx.h"

namespace {
constexpr int IDD_SPLASH = 157;
constexpr int IDC_PICTURE = 1247;
constexpr int kWidth = 594;
constexpr int kHeight = 225;
} // namespace

CSplashDlg::CSplashDlg(QWidget* parent) : CDialog(IDD_SPLASH, parent)
{
}

BOOL CSplashDlg::Create(QWidget* parent)
{
    // A window of its own without caption or border, above its owner.
    setParent(parent, Qt::SplashScreen | Qt::FramelessWindowHint);
    // Comes after setParent, because Qt hides a widget whose parent and flags are set that way.
    return CreateModeless();
}

BOOL CSplashDlg::OnInitDialog()
{
    m_pPicture = new CStaticEx;
    m_pPicture->Create(QString(), WS_VISIBLE, QRect(0, 0, kWidth, kHeight), this, IDC_PICTURE);
    m_pPicture->LoadIconA(PanelPicture::BitmapProduct);
    ResetWindowPos();
    return TRUE;
}

void CSplashDlg::ResetWindowPos()
{
    // Picture and client area get the same size, so no margin shows.
    m_pPicture->setGeometry(0, 0, kWidth, kHeight);
    SetClientSize(kWidth, kHeight);
}

BOOL CSplashDlg::DestroyWindow()
{
    delete m_pPicture;
    // Nulled so that a repeated call deletes nothing.
    m_pPicture = nullptr;
    return CDialog::DestroyWindow();
}
