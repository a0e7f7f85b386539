#include "features/terminal/TerminalDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/StyledControl.h"
#include "features/terminal/Quindle.h"
#include "features/terminal/TerminalIds.h"
#include "platform/FileCommand.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>
#include <optional>
#include <utility>
#include <vector>

namespace {

const platform::SideWindowSpec kSpec
    = {IDD_TERMINAL, "Termnal", QSize(705, 483), "Trm", kTerminalHelpContext};

constexpr UINT kLabelTextSize = 15;
constexpr LONG kLogFontHeight = 13;

constexpr ControlFont kLabelFont = {.height = kLabelTextSize};

const ControlSpec kControls[] = {
    {.id = IDC_TRM_RXLOG_LABEL,
        .kind = ControlKind::Text,
        .caption = "&RX Log",
        .rect = {12, 5, 78, 16},
        .font = kLabelFont},
    {.id = IDC_TRM_TXLOG_LABEL,
        .kind = ControlKind::Text,
        .caption = "&TX Log",
        .rect = {12, 256, 78, 16},
        .font = kLabelFont},
    {.id = IDC_TRM_TXLOG, .kind = ControlKind::ListBox, .rect = {12, 273, 677, 95}, .style = WS_TABSTOP},
    {.id = IDC_TRM_TX, .kind = ControlKind::Edit, .rect = {12, 375, 596, 23}},
    {.id = IDC_TRM_SEND, .kind = ControlKind::Button, .caption = "&Send", .rect = {614, 375, 75, 23}},
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Close", .rect = {614, 404, 75, 23}},
    {.id = IDC_TRM_ADD,
        .kind = ControlKind::CheckBox,
        .caption = "&Add TX Data To RX Log",
        .rect = {420, 408, 153, 16}},
};

// The receive log is a plain-text view of its own, not a table control.
constexpr QRect kRxLogRect(12, 23, 677, 231);

const char* const kModeCaptions[] = {"Terminal  -Normal Mode-", "Terminal  -TNC Mode-"};

struct MenuRow {
    const char* menu; // the menu the item is in
    int id;
    const char* text;
};

const MenuRow kMenu[] = {
    {"File (&F)", ID_TRM_EXIT, "Exit (&X)"},
    {"RX Log (&L)", ID_TRM_RX_OPEN, "Open (&O)"},
    {"RX Log (&L)", ID_TRM_RX_SAVE, "Save (&S)"},
    {"RX Log (&L)", ID_TRM_RX_CLEAR, "Clear (&C)"},
    {"TX Log (&G)", ID_TRM_TX_OPEN, "Open (&O)"},
    {"TX Log (&G)", ID_TRM_TX_SAVE, "Save (&S)"},
    {"TX Log (&G)", ID_TRM_TX_DELETE, "Delete (&D)"},
    {"TX Log (&G)", ID_TRM_TX_CLEAR, "Clear (&C)"},
};

const char* const kFileFilter = "Text File (*.txt)";
const char* const kFileSuffix = "txt";

// What the two logs' file commands and menu items differ in.
struct LogFacts {
    platform::FileKind file;
    const char* clearQuestion;
    std::vector<int> fileItems; // greyed while the log is empty
};

const LogFacts kRxFacts = {{"Terminal RX Log File Path", kFileFilter, kFileSuffix}, "Clear RX Log OK?",
    {ID_TRM_RX_SAVE, ID_TRM_RX_CLEAR}};
const LogFacts kTxFacts = {{"Terminal TX Log File Path", kFileFilter, kFileSuffix}, "Clear TX Log OK?",
    {ID_TRM_TX_SAVE, ID_TRM_TX_DELETE, ID_TRM_TX_CLEAR}};

const LogFacts& FactsOf(CTerminalDlg::Log log)
{
    return log == CTerminalDlg::Log::Rx ? kRxFacts : kTxFacts;
}

const platform::LoadLimit kLoadLimit
    = {quindle::kLogFileMaxBytes, "This file is too lage.\nThere is 32KB limitation.", "Load Terminal File"};
const char* const kSaveCaption = "Save Terminal File";

// The keys that with Ctrl send their control character (the letter's code
// less 0x40).
const Qt::Key kControlKeys[] = {Qt::Key_C, Qt::Key_G, Qt::Key_Q, Qt::Key_S, Qt::Key_Y};
constexpr int kControlOffset = 0x40;

// Keeps the line box one TNC line: line breaks and control characters that
// reach it (pasted) are taken out, the rest of the text stays.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override
    {
        position = static_cast<int>(quindle::TypedLine(input.left(position)).size());
        input = quindle::TypedLine(input);
        return Acceptable;
    }
};

QFont LogFont()
{
    LOGFONT font = platform::GetDefaultGuiFont();
    font.lfHeight = kLogFontHeight;
    font.lfWeight = FW_NORMAL;
    font.lfItalic = 0;
    font.lfStrikeOut = 0;
    return platform::ToQFont(font);
}

// The control character of a key pressed with Ctrl held (as the event
// itself says), not a repeat of a held key.
std::optional<char> ControlCharacter(const QKeyEvent& key)
{
    if (key.isAutoRepeat() || !(key.modifiers() & Qt::ControlModifier))
        return std::nullopt;
    for (const Qt::Key letter : kControlKeys) {
        if (key.key() == letter)
            return static_cast<char>(letter - kControlOffset);
    }
    return std::nullopt;
}

} // namespace

CTerminalDlg::CTerminalDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
    m_pMenuBar = new QMenuBar;
    m_pClient = AddMenuBar(m_pMenuBar);
}

BOOL CTerminalDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    m_nMode = kNormalMode;
    BindControls();
    BuildMenu();
    const QFont font = LogFont();
    for (QWidget* control : {static_cast<QWidget*>(m_pEditEx_RXLOG), static_cast<QWidget*>(m_pEditEx_TX),
             static_cast<QWidget*>(m_pListBox_TXLOG)})
        control->setFont(font);
    ClearRxLog();
    ClearTxLog();
    m_pCadrel = std::make_unique<CCadrel>();
    ResetOrgItemPos();
    return TRUE;
}

BOOL CTerminalDlg::DestroyWindow()
{
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CTerminalDlg::BindControls()
{
    m_controls = MakeControls(kControls, m_pClient);
    m_pEditEx_RXLOG = new QPlainTextEdit;
    hestor::PlaceControl(m_pEditEx_RXLOG, m_pClient, IDC_TRM_RXLOG, kRxLogRect, WS_VISIBLE | WS_TABSTOP);
    m_pEditEx_RXLOG->setReadOnly(true);
    m_pEditEx_RXLOG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pEditEx_RXLOG->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_controls[IDC_TRM_RXLOG] = m_pEditEx_RXLOG;

    m_pEditEx_TX = Item<QLineEdit>(IDC_TRM_TX);
    m_pEditEx_TX->setMaxLength(quindle::kTxLineLimit);
    m_pEditEx_TX->setValidator(new OneLineValidator(m_pEditEx_TX));
    m_pListBox_TXLOG = Item<QListWidget>(IDC_TRM_TXLOG);
    m_pListBox_TXLOG->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pListBox_TXLOG->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pButtonEx_ADD = Item<QAbstractButton>(IDC_TRM_ADD);
    // Alt with a label's letter goes to the log it names.
    Item<QLabel>(IDC_TRM_RXLOG_LABEL)->setBuddy(m_pEditEx_RXLOG);
    Item<QLabel>(IDC_TRM_TXLOG_LABEL)->setBuddy(m_pListBox_TXLOG);

    QObject::connect(
        Item<QAbstractButton>(IDC_TRM_SEND), &QAbstractButton::clicked, this, [this] { OnSend(); });
    QObject::connect(m_pListBox_TXLOG, &QListWidget::itemDoubleClicked, this, [this] { OnResend(); });
    ConnectCloseButtons();
}

void CTerminalDlg::BuildMenu()
{
    m_pMenuBar->clear();
    QMenu* menu = nullptr;
    for (const MenuRow& row : kMenu) {
        const QString title = QString::fromLatin1(row.menu);
        if (!menu || menu->title() != title)
            menu = m_pMenuBar->addMenu(title);
        platform::AddMenuItem(
            menu, row.id, QString::fromLatin1(row.text), [this](int id) { OnMenuCommand(id); });
    }
}

void CTerminalDlg::DeleteBindedControls()
{
    m_pEditEx_RXLOG = nullptr;
    m_pEditEx_TX = nullptr;
    m_pListBox_TXLOG = nullptr;
    m_pButtonEx_ADD = nullptr;
    DeleteControls(m_controls);
}

void CTerminalDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    MoveItem(IDC_TRM_RXLOG, kRxLogRect.x(), kRxLogRect.y(), kRxLogRect.width(), kRxLogRect.height());
    ResetWindowPos();
}

void CTerminalDlg::OnMenuCommand(int id)
{
    switch (id) {
    case ID_TRM_EXIT:
        OnCancel();
        break;
    case ID_TRM_RX_OPEN:
        OnOpen(Log::Rx);
        break;
    case ID_TRM_RX_SAVE:
        OnSave(Log::Rx);
        break;
    case ID_TRM_RX_CLEAR:
        AskAndClear(Log::Rx);
        break;
    case ID_TRM_TX_OPEN:
        OnOpen(Log::Tx);
        break;
    case ID_TRM_TX_SAVE:
        OnSave(Log::Tx);
        break;
    case ID_TRM_TX_DELETE:
        OnDeleteTxLine();
        break;
    case ID_TRM_TX_CLEAR:
        AskAndClear(Log::Tx);
        break;
    default:
        break;
    }
}

void CTerminalDlg::SetModeCaption(int mode)
{
    m_nMode = mode;
    if (mode == kNormalMode || mode == kTncMode)
        setWindowTitle(QString::fromLatin1(kModeCaptions[mode]));
}

void CTerminalDlg::OnMsgTC(int tc)
{
    // The radio's TC value is 0 while its TNC has the line. When the radio
    // leaves TNC mode by itself, the window shows it and closes: there is no
    // TNC left to type to.
    if (tc == 1) {
        const bool leftTncMode = m_nMode == kTncMode;
        SetModeCaption(kNormalMode);
        if (leftTncMode)
            HideToMainWindow();
    } else if (tc == 0 && m_nMode == kNormalMode) {
        SetModeCaption(kTncMode);
    }
}

void CTerminalDlg::FocusTxEdit()
{
    if (m_pEditEx_TX)
        m_pEditEx_TX->setFocus();
}

void CTerminalDlg::OnOK()
{
    QWidget* focus = focusWidget();
    if (focus && focus == m_pEditEx_TX)
        OnSend();
    else if (focus && focus == m_pListBox_TXLOG)
        OnResend();
}

void CTerminalDlg::OnCancel()
{
    if (m_nMode == kTncMode)
        platform::PostToMainWindow(WM_TERMINAL_CLOSED, 0, 0);
    HideToMainWindow();
}

BOOL CTerminalDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    // A control key is sent when its letter is released. Whether Ctrl was
    // held is told at the letter's press: in a quick chord Ctrl may be let
    // go before the letter. The key still reaches the edit (Ctrl+C copies
    // there as well).
    const bool inEdit = target == m_pEditEx_TX && focusWidget() == m_pEditEx_TX;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        m_pendingControl = inEdit ? ControlCharacter(*key) : std::nullopt;
        if (m_pendingControl)
            m_pendingKey = key->key();
    } else if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat() && m_pendingControl
        && key->key() == m_pendingKey) {
        const char control = *std::exchange(m_pendingControl, std::nullopt);
        if (inEdit)
            Write(QByteArray(1, control));
    }
    return FALSE;
}

// ---------------------------------------------------------------- receive log

void CTerminalDlg::AddRxData(std::string_view text)
{
    AppendRxText(m_rxConverter.Convert(text));
}

void CTerminalDlg::AppendRxText(const QString& shown)
{
    QTextCursor cursor(m_pEditEx_RXLOG->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(shown);
    // The oldest text goes as far as the log's file must shrink to fit.
    if (const int trim = quindle::TrimLength(ShownRxText()); trim > 0) {
        cursor.setPosition(0);
        cursor.setPosition(trim, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.movePosition(QTextCursor::End);
    }
    m_pEditEx_RXLOG->setTextCursor(cursor);
    m_pEditEx_RXLOG->ensureCursorVisible();
    EnableLogItems(Log::Rx, true);
}

void CTerminalDlg::Echo(const QString& line)
{
    // Echoed text never passes the converter, so a character it holds from
    // the last received chunk stays whole.
    if (m_pButtonEx_ADD->isChecked())
        AppendRxText(quindle::ShownText(line) + u'\n');
}

void CTerminalDlg::ClearRxLog()
{
    m_pEditEx_RXLOG->clear();
    m_rxConverter.Reset();
    EnableLogItems(Log::Rx, false);
}

// ---------------------------------------------------------------- sending

void CTerminalDlg::OnSend()
{
    const QString line = m_pEditEx_TX->text();
    // A line the radio cannot take stays in the box, neither logged nor
    // echoed as sent.
    if (!Send(line))
        return;
    AddTxLog(line);
    if (m_nMode == kTncMode)
        Echo(line);
    m_pEditEx_TX->clear();
    m_pEditEx_TX->setFocus();
}

void CTerminalDlg::OnResend()
{
    const QListWidgetItem* selected = SelectedTxLine();
    if (!selected || selected->text().isEmpty())
        return;
    // The line is sent whole, however long a loaded line is.
    const QString line = selected->text();
    if (Send(line))
        Echo(line);
}

bool CTerminalDlg::Send(const QString& line)
{
    return Write(quindle::LineToSend(line));
}

bool CTerminalDlg::Write(const QByteArray& bytes)
{
    // The radio's TNC goes with its power: a radio that has said it is off
    // is typed nothing.
    if (RadioSaidOff())
        return false;
    if (m_pCadrel)
        m_pCadrel->ConnDirect(reinterpret_cast<const BYTE*>(bytes.constData()));
    return true;
}

// ---------------------------------------------------------------- transmit log

void CTerminalDlg::AddTxLog(const QString& line)
{
    m_pListBox_TXLOG->addItem(line);
    DropTxLinesOverLimit();
    m_pListBox_TXLOG->setCurrentRow(m_pListBox_TXLOG->count() - 1);
    EnableLogItems(Log::Tx, true);
}

void CTerminalDlg::DropTxLinesOverLimit()
{
    for (int dropped = quindle::LinesOverLimit(TxLines()); dropped > 0; --dropped)
        delete m_pListBox_TXLOG->takeItem(0);
}

QListWidgetItem* CTerminalDlg::SelectedTxLine() const
{
    const QList<QListWidgetItem*> selected = m_pListBox_TXLOG->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void CTerminalDlg::OnDeleteTxLine()
{
    delete SelectedTxLine();
}

void CTerminalDlg::ClearTxLog()
{
    m_pListBox_TXLOG->clear();
    EnableLogItems(Log::Tx, false);
}

QString CTerminalDlg::ShownRxText() const
{
    // The raw text keeps every character as shown (no-break spaces too);
    // its paragraphs are parted by U+2029.
    QString text = m_pEditEx_RXLOG->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QStringList CTerminalDlg::TxLines() const
{
    QStringList lines;
    for (int row = 0; row < m_pListBox_TXLOG->count(); ++row)
        lines.append(m_pListBox_TXLOG->item(row)->text());
    return lines;
}

void CTerminalDlg::AskAndClear(Log log)
{
    if (platform::MessageBox(this, FactsOf(log).clearQuestion, "Clear Log",
            platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2)
        != IDOK)
        return;
    if (log == Log::Rx)
        ClearRxLog();
    else
        ClearTxLog();
}

void CTerminalDlg::EnableLogItems(Log log, bool enable)
{
    for (const int id : FactsOf(log).fileItems)
        EnableMenuItem(id, enable);
}

void CTerminalDlg::EnableMenuItem(int id, bool enable)
{
    if (auto* action = m_pMenuBar->findChild<QAction*>(QString::number(id)))
        action->setEnabled(enable);
}

// ---------------------------------------------------------------- files

void CTerminalDlg::OnOpen(Log log)
{
    platform::OpenFile(this, FactsOf(log).file, [this, log](const QString& path) { LoadLogFile(path, log); });
}

void CTerminalDlg::OnSave(Log log)
{
    platform::SaveFile(this, FactsOf(log).file, [this, log](const QString& path) { SaveLogFile(path, log); });
}

void CTerminalDlg::LoadLogFile(const QString& path, Log log)
{
    const std::optional<QByteArray> bytes = platform::ReadFileOrSay(this, path, kLoadLimit);
    if (!bytes)
        return;
    const QStringList lines = quindle::LogFileLines(*bytes);
    if (log == Log::Rx) {
        // A character held from the last received chunk does not belong to
        // the loaded text. Text added enables the log's items again.
        ClearRxLog();
        if (!lines.isEmpty())
            AppendRxText(lines.join(u'\n') + u'\n');
    } else {
        m_pListBox_TXLOG->clear();
        m_pListBox_TXLOG->addItems(lines);
        DropTxLinesOverLimit();
        EnableLogItems(Log::Tx, m_pListBox_TXLOG->count() > 0);
    }
}

void CTerminalDlg::SaveLogFile(const QString& path, Log log)
{
    const QByteArray text
        = log == Log::Rx ? quindle::RxLogFileText(ShownRxText()) : quindle::LogFileText(TxLines());
    platform::WriteFileOrSay(this, path, text, kSaveCaption);
}
