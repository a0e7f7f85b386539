/*
 * Gives side windows their shared frame, size, position and closing behaviour. The constructor
 * sets the look and the fixed size from the spec; ResetWindowPos later sets the size again and
 * restores the position that DestroyWindow saved under the same key. Closing by button only hides
 * the window, so its state is there when ShowAgain brings it back.
 */
#include "platform/SideWindow.h"

#include "platform/Application.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPalette>
#include <QVBoxLayout>

namespace platform {
namespace {

constexpr int kFrameWidth = 6; // two 3-pixel borders
constexpr int kFrameHeight = 25; // two borders and the 19-pixel caption
constexpr int kMenuBarHeight = 19; // part of the outer size where a window has a menu

} // namespace

// An outer size of 300 by 200 gives a client area of 294 by 175.
QSize ClientSizeOf(const QSize& outerSize)
{
    return QSize(outerSize.width() - kFrameWidth, outerSize.height() - kFrameHeight);
}

CSideWindow::CSideWindow(const SideWindowSpec& spec, QWidget* parent)
    : CDialog(spec.templateId, parent), spec_(spec)
{
    // A caption, no system menu and no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromLatin1(spec.caption));
    QPalette face = palette();
    face.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_BTNFACE)));
    setPalette(face);
    setAutoFillBackground(true);
    SetClientSize(ClientSizeOf(spec.outerSize).width(), ClientSizeOf(spec.outerSize).height());
}

BOOL CSideWindow::DestroyWindow()
{
    // The position is saved while the window still exists; a repeated call does not save it again.
    if (!IsDestroyed())
        SaveWindowPosition(this, QString::fromLatin1(spec_.positionKey));
    return CDialog::DestroyWindow();
}

BOOL CSideWindow::OnHelpInfo()
{
    ShowHelp(this, spec_.helpContextId);
    return TRUE;
}

void CSideWindow::ShowAgain()
{
    show();
    raise();
    activateWindow();
}

void CSideWindow::ApplyMainWindowFont()
{
    // The font is filled in by GetWindowFont, so it is used only when that succeeds.
    LOGFONT font;
    if (GetWindowFont(GetMainWindow(), font))
        SetWindowFont(this, font);
}

void CSideWindow::ConnectCloseButtons()
{
    const auto connectButton = [this](int id, void (CSideWindow::*handler)()) {
        // A window without a button of this id is skipped. The handlers are virtual, so a window's
        // own OnOK or OnCancel is the one called.
        if (auto* button = Item<QAbstractButton>(id))
            QObject::connect(
                button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    connectButton(IDOK, &CSideWindow::OnOK);
    connectButton(IDCANCEL, &CSideWindow::OnCancel);
    connectButton(IDC_CLOSE, &CSideWindow::OnOK);
}

void CSideWindow::ResetWindowPos()
{
    const QSize client = ClientSizeOf(spec_.outerSize);
    SetClientSize(client.width(), client.height());
    RestoreWindowPosition(this, QString::fromLatin1(spec_.positionKey));
}

void CSideWindow::HideToMainWindow()
{
    // The main window is activated before this one disappears, so the choice of the next active
    // window is not left to the window manager.
    ActivateMainWindow();
    hide();
}

void CSideWindow::SayRadioWentAway(const char* text)
{
    MessageBox(this, QString::fromLatin1(text), windowTitle(), MB_OK | MB_ICONWARNING);
}

QWidget* CSideWindow::AddMenuBar(QMenuBar* bar)
{
    auto* client = new QWidget;
    const QSize size = ClientSizeOf(spec_.outerSize);
    // The bar's height comes out of the client area: for 300 by 200 outside, 19 pixels of bar and
    // 156 of controls make up the 175.
    client->setFixedSize(size.width(), size.height() - kMenuBarHeight);
    bar->setFixedHeight(kMenuBarHeight);
    // The bar keeps the font its drop-down menus draw with, whatever font
    // the window's controls take.
    bar->setFont(QApplication::font("QMenu"));
    // The layout becomes the window's own and takes in the bar and the area, so this is for a
    // window that has no layout yet.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(client);
    return client;
}

QAction* AddMenuItem(QMenu* menu, int id, const QString& text, const std::function<void(int)>& run)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::number(id));
    // The connection holds its own copy of run and ends with the menu; whatever run refers to must
    // last as long.
    QObject::connect(action, &QAction::triggered, menu, [run, id] { run(id); });
    return action;
}

} // namespace platform
