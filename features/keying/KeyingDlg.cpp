#include "features/keying/KeyingDlg.h"

#include "controls/DialogBuilder.h"
#include "features/keying/KeyerText.h"
#include "features/keying/KeyingIds.h"
#include "features/keying/RadioScmDlg.h"
#include "platform/FileCommand.h"
#include "platform/MessageBox.h"
#include "platform/NestedRun.h"
#include "platform/Time.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

const platform::SideWindowSpec kSpec = {IDD_KEYING, "Keying", QSize(443, 443), "Key", kKeyingHelpContext};

constexpr QRect kWordsRect(11, 250, 330, 84);
// The most characters the Keying Words box takes from typing; a loaded text
// may be longer.
constexpr int kTypedChars = 200;
// The pause after each piece before the keyer is asked again.
constexpr unsigned kPieceGapMs = 100;
constexpr int kKeyerRoom = 0;
constexpr int kKeyerFull = 1;
// A KY query unanswered this long is sent again while a send waits for it;
// after this many such waits in a row the radio is taken to be silent.
constexpr UINT kTimerKeyerAnswer = 1;
constexpr UINT kKeyerAnswerWaitMs = 1000;
constexpr int kSilentWaits = 3;

constexpr int kMemoryButtonX[kKeyMemories] = {23, 86, 149, 212, 275};
constexpr int kMemoryButtonY = 362;
constexpr QSize kMemoryButtonSize(56, 18);

ControlSpec MemoryButtonRow(int index, const char* caption)
{
    return {.id = IDC_KEY_MEM1 + index,
        .kind = ControlKind::Button,
        .caption = caption,
        .rect = {{kMemoryButtonX[index], kMemoryButtonY}, kMemoryButtonSize}};
}

const ControlSpec kControls[] = {
    {.id = IDC_KEY_LOG_LABEL, .kind = ControlKind::Text, .caption = "Keying &Log", .rect = {11, 5, 86, 16}},
    {.id = IDC_KEY_LOG, .kind = ControlKind::ListBox, .rect = {11, 23, 416, 203}, .style = WS_TABSTOP},
    {.id = IDC_KEY_WORDS_LABEL,
        .kind = ControlKind::Text,
        .caption = "Keying &Words          New Line  :  [CTRL] + [ENTER]",
        .rect = {11, 235, 416, 16}},
    {.id = IDC_KEY_SEND,
        .kind = ControlKind::DefaultButton,
        .caption = "&Keying",
        .rect = {351, 313, 75, 21}},
    {.id = IDC_KEY_MEMORY_FRAME,
        .kind = ControlKind::Frame,
        .caption = "Key Memory",
        .rect = {11, 343, 330, 46}},
    MemoryButtonRow(0, "Mem. &1"),
    MemoryButtonRow(1, "Mem. &2"),
    MemoryButtonRow(2, "Mem. &3"),
    MemoryButtonRow(3, "Mem. &4"),
    MemoryButtonRow(4, "Mem. &5"),
    {.id = IDC_KEY_CLOSE, .kind = ControlKind::Button, .caption = "&Close", .rect = {351, 368, 75, 21}},
};

// The items of the Log menu that need a line in the log.
constexpr int kLogItems[] = {ID_KEY_LOG_SAVE, ID_KEY_LOG_DELETE, ID_KEY_LOG_CLEAR};

const platform::FileKind kLogFile = {"Keying Log File Path", "Text File (*.txt)", "txt"};
// A save that fails says so under the load's caption too.
const char* const kFileCaption = "Load Keying Log";
const platform::LoadLimit kLoadLimit = {static_cast<qint64>(morvel::kMaxFileBytes),
    "This file is too lage.\nThere is 60KB limitation.", kFileCaption};

// The text's characters of the keyer's set, as bytes: a character above 127
// is left out before the text becomes bytes.
std::string KeyerBytes(const QString& text)
{
    std::string bytes;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            bytes += static_cast<char>(c.unicode());
    }
    return morvel::KeyerFiltered(bytes);
}

QString KeyerQString(const QString& text)
{
    return QString::fromLatin1(KeyerBytes(text));
}

} // namespace

CKeyingDlg::CKeyingDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
    m_pMenuBar = new QMenuBar;
    m_pClient = AddMenuBar(m_pMenuBar);
}

BOOL CKeyingDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    m_pCadrel = std::make_unique<CCadrel>();
    BindControls();
    BuildMenu();
    UpdateMemTips();
    GetDlgItem(IDC_KEY_SEND)->setEnabled(false);
    ClearLog();
    m_pending.clear();
    m_sent.clear();
    m_bBusy = false;
    m_bAllowed = true;
    m_nAwaited = 0;
    m_nSilentWaits = 0;
    AskKeyer();
    ResetOrgItemPos();
    return TRUE;
}

BOOL CKeyingDlg::DestroyWindow()
{
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CKeyingDlg::BindControls()
{
    m_controls = MakeControls(kControls, m_pClient);
    m_pWords = new QPlainTextEdit(m_pClient);
    m_pWords->setObjectName(QString::number(IDC_KEY_WORDS));
    m_pWords->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pWords->setTabChangesFocus(true);
    m_pWords->setGeometry(kWordsRect);
    m_controls[IDC_KEY_WORDS] = m_pWords;
    // The edit follows the log label in the tab order, as in the table.
    QWidget::setTabOrder(GetDlgItem(IDC_KEY_LOG), m_pWords);
    QWidget::setTabOrder(m_pWords, GetDlgItem(IDC_KEY_SEND));
    QObject::connect(m_pWords, &QPlainTextEdit::textChanged, this, [this] { FilterText(); });
    m_pLog = Item<QListWidget>(IDC_KEY_LOG);
    m_pLog->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(m_pLog, &QListWidget::itemDoubleClicked, this, [this] { OnLogDblClk(); });
    QObject::connect(
        Item<QAbstractButton>(IDC_KEY_SEND), &QAbstractButton::clicked, this, [this] { OnButtonKeying(); });
    for (int i = 0; i < kKeyMemories; ++i) {
        QObject::connect(Item<QAbstractButton>(IDC_KEY_MEM1 + i), &QAbstractButton::clicked, this,
            [this, i] { OnButtonMem(i); });
    }
    QObject::connect(Item<QAbstractButton>(IDC_KEY_CLOSE), &QAbstractButton::clicked, this, [this] {
        m_pWords->setFocus();
        OnCancel();
    });
}

void CKeyingDlg::BuildMenu()
{
    m_pMenuBar->clear();
    m_menuItems.clear();
    const auto add = [this](QMenu* menu, int id, const QString& text) {
        m_menuItems[id] = platform::AddMenuItem(menu, id, text, [this](int item) { OnMenuCommand(item); });
    };
    QMenu* file = m_pMenuBar->addMenu("File (&F)");
    add(file, ID_KEY_EXIT, "Exit (&X)");
    QMenu* log = m_pMenuBar->addMenu("Log (&G)");
    add(log, ID_KEY_LOG_OPEN, "Open (&O)");
    add(log, ID_KEY_LOG_SAVE, "Save (&S)");
    add(log, ID_KEY_LOG_DELETE, "Delete (&D)");
    add(log, ID_KEY_LOG_CLEAR, "Clear (&C)");
    QMenu* memory = m_pMenuBar->addMenu("Memory (&M)");
    QMenu* send = memory->addMenu("Send Memory (&S)");
    for (int i = 0; i < kKeyMemories; ++i)
        add(send, ID_KEY_SEND_MEM1 + i, QString("No. %1 (&%1)").arg(i + 1));
    add(memory, ID_KEY_SETTING, "Setting (&E)");
}

void CKeyingDlg::DeleteBindedControls()
{
    m_pLog = nullptr;
    m_pWords = nullptr;
    DeleteControls(m_controls);
}

void CKeyingDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    m_pWords->setGeometry(kWordsRect);
    ResetWindowPos();
}

void CKeyingDlg::OnMenuCommand(int id)
{
    if (id >= ID_KEY_SEND_MEM1 && id < ID_KEY_SEND_MEM1 + kKeyMemories) {
        const int index = id - ID_KEY_SEND_MEM1;
        GetDlgItem(IDC_KEY_MEM1 + index)->setFocus();
        return OnButtonMem(index);
    }
    switch (id) {
    case ID_KEY_EXIT:
        return OnCancel();
    case ID_KEY_LOG_OPEN:
        return OnLogOpen();
    case ID_KEY_LOG_SAVE:
        return OnLogSave();
    case ID_KEY_LOG_DELETE:
        return DeleteLog();
    case ID_KEY_LOG_CLEAR:
        return OnLogClear();
    case ID_KEY_SETTING:
        return OnMenuSetting();
    default:
        return;
    }
}

void CKeyingDlg::OnCancel()
{
    m_pending.clear();
    m_sent.clear();
    CSideWindow::OnCancel();
}

BOOL CKeyingDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && target == m_pLog) {
        OnLogDblClk();
        return TRUE;
    }
    if (enter && target == m_pWords)
        return OnEnterInWords(key->modifiers().testFlag(Qt::ControlModifier));
    if (key->key() == Qt::Key_Delete && target == m_pLog)
        DeleteLog();
    return FALSE;
}

BOOL CKeyingDlg::OnEnterInWords(bool ctrl)
{
    // The new line is put in by hand: the edit's own Ctrl+Enter would not
    // give a plain line feed.
    if (ctrl)
        m_pWords->insertPlainText("\n");
    else if (!m_pWords->toPlainText().isEmpty())
        OnButtonKeying();
    return TRUE;
}

void CKeyingDlg::MsgKY(int bufferFull)
{
    m_nSilentWaits = 0;
    m_bAnswerHeard = true;
    // While a query asked again is still to be answered, the earlier answer
    // tells nothing the later will not: only the last one acts.
    if (m_nAwaited > 0 && --m_nAwaited > 0)
        return;
    KillTimer(kTimerKeyerAnswer);
    if (bufferFull == kKeyerFull) {
        m_bBusy = true;
    } else if (bufferFull == kKeyerRoom) {
        if (m_bBusy) {
            m_bBusy = false;
            UpdateSendState();
        }
        SendNextStep();
    }
    UpdateSendState();
}

// Switched off (or the link gone), the radio takes no more: the send ends
// as any cut send does.
void CKeyingDlg::MsgPS(int powerState)
{
    if (powerState == 0 && m_bAllowed) {
        if (Sending())
            EndCutSend();
        m_bAllowed = false;
        UpdateSendState();
    } else if (powerState != 0 && !m_bAllowed) {
        m_bAllowed = true;
        UpdateSendState();
    }
}

void CKeyingDlg::UpdateMemTips()
{
    for (int i = 0; i < kKeyMemories; ++i)
        GetDlgItem(IDC_KEY_MEM1 + i)->setToolTip(morvel::ReadKeyMemory(i));
}

void CKeyingDlg::UpdateSendState()
{
    const bool blocked = m_bBusy || !m_bAllowed || Sending();
    GetDlgItem(IDC_KEY_SEND)->setEnabled(!blocked && !m_pWords->toPlainText().isEmpty());
    for (int i = 0; i < kKeyMemories; ++i) {
        GetDlgItem(IDC_KEY_MEM1 + i)->setEnabled(!blocked);
        m_menuItems.at(ID_KEY_SEND_MEM1 + i)->setEnabled(!blocked);
    }
    if (blocked)
        m_pWords->setFocus();
}

void CKeyingDlg::SendText(const std::string& text)
{
    if (Sending())
        return;
    m_pending = text;
    UpdateSendState();
    // A query already on its way starts the send: the answer to a second
    // one, made before the first piece reached the keyer, would key another
    // piece that the keyer may have no room for.
    if (m_nAwaited == 0)
        AskKeyer();
}

// One step of the send for an answer that the keyer has room: a piece keyed
// (its line logged when it ends the line), or a line break dropped.
void CKeyingDlg::SendNextStep()
{
    if (!Sending())
        return;
    const morvel::KeyerStep step = morvel::TakeKeyerStep(m_pending);
    if (!step.piece.empty()) {
        if (m_pCadrel->ConnKY("W", TextBytes(step.piece)) == 0)
            return EndCutSend();
        m_sent += step.piece;
        if (step.lineDone)
            LogSent();
        platform::Sleep(kPieceGapMs);
    }
    AskKeyer();
}

void CKeyingDlg::AskKeyer()
{
    if (m_pCadrel->ConnKY("R", nullptr) == 0)
        return EndCutSend();
    ++m_nAwaited;
    m_bAnswerHeard = false;
    SetTimer(kTimerKeyerAnswer, kKeyerAnswerWaitMs);
}

// A query went unanswered for a whole wait. While a send waits for its
// answer the keyer is asked again, until the radio has been silent for too
// many waits in a row; a query whose answer nothing waits for is let go.
void CKeyingDlg::OnTimer(UINT id)
{
    if (id != kTimerKeyerAnswer)
        return;
    if (!m_bAllowed || !Sending()) {
        m_nAwaited = 0;
        KillTimer(kTimerKeyerAnswer);
        return;
    }
    if (m_bAnswerHeard)
        m_nAwaited = 0; // the radio answered, but not every query: the rest were lost
    else if (++m_nSilentWaits == kSilentWaits)
        return EndCutSend();
    AskKeyer();
}

// The radio stayed silent, said it is off, or the link did not send a KY
// command (which no answer follows): the line's part already keyed goes to
// the log and the rest back into the Keying Words box, before anything typed
// there meanwhile, to be sent again.
void CKeyingDlg::EndCutSend()
{
    KillTimer(kTimerKeyerAnswer);
    m_nAwaited = 0;
    m_nSilentWaits = 0;
    LogSent();
    const QString rest = QString::fromLatin1(morvel::UnsentKeyingText(m_pending));
    const QString typed = m_pWords->toPlainText();
    m_bLoading = true;
    m_pWords->setPlainText(typed.isEmpty() || rest.isEmpty() ? rest + typed : rest + "\n" + typed);
    m_bLoading = false;
    m_pending.clear();
    UpdateSendState();
}

// The part of the line already keyed becomes a log line.
void CKeyingDlg::LogSent()
{
    if (!m_sent.empty())
        AddLog(QString::fromLatin1(m_sent));
    m_sent.clear();
}

void CKeyingDlg::OnButtonKeying()
{
    if (Sending())
        return;
    SendText(KeyerBytes(m_pWords->toPlainText()));
    m_pWords->clear();
}

void CKeyingDlg::OnButtonMem(int index)
{
    SendText(KeyerBytes(morvel::ReadKeyMemory(index)));
}

void CKeyingDlg::OnLogDblClk()
{
    const int row = SelectedLogRow();
    if (Sending() || row < 0)
        return;
    const std::string line = KeyerBytes(m_pLog->item(row)->text());
    if (!line.empty())
        SendText(line);
}

void CKeyingDlg::FilterText()
{
    if (m_bFiltering)
        return;
    const QString raw = m_pWords->toPlainText();
    const int rawCaret = m_pWords->textCursor().selectionStart();
    QString kept = KeyerQString(raw);
    int caret = static_cast<int>(KeyerQString(raw.left(rawCaret)).size());
    // Typing past the limit keeps the text as it was: what was just put in,
    // before the caret, is cut back.
    if (!m_bLoading && kept.size() > kTypedChars && kept.size() > m_words.size()) {
        const int excess = static_cast<int>(kept.size() - std::max<qsizetype>(kTypedChars, m_words.size()));
        const int cut = std::min(excess, caret);
        kept.remove(caret - cut, cut);
        caret -= cut;
    }
    if (kept != raw) {
        m_bFiltering = true;
        m_pWords->setPlainText(kept);
        QTextCursor cursor = m_pWords->textCursor();
        cursor.setPosition(std::min(caret, static_cast<int>(kept.size())));
        m_pWords->setTextCursor(cursor);
        m_bFiltering = false;
    }
    m_words = kept;
    UpdateSendState();
}

void CKeyingDlg::AddLog(const QString& line)
{
    m_pLog->addItem(line);
    m_pLog->setCurrentRow(m_pLog->count() - 1);
    EnableLogItems(true);
}

void CKeyingDlg::ClearLog()
{
    m_pLog->clear();
    EnableLogItems(false);
}

void CKeyingDlg::DeleteLog()
{
    const int row = SelectedLogRow();
    if (row < 0)
        return;
    delete m_pLog->takeItem(row);
    // As after deleting from a list box: no line is selected.
    m_pLog->setCurrentRow(-1);
    m_pLog->clearSelection();
    if (m_pLog->count() == 0)
        EnableLogItems(false);
}

int CKeyingDlg::SelectedLogRow() const
{
    const QList<QListWidgetItem*> selected = m_pLog->selectedItems();
    return selected.isEmpty() ? -1 : m_pLog->row(selected.front());
}

void CKeyingDlg::EnableLogItems(bool enable)
{
    for (const int id : kLogItems)
        m_menuItems.at(id)->setEnabled(enable);
}

void CKeyingDlg::OnLogClear()
{
    if (platform::MessageBox(this, "Clear Keying Log OK?", "Clear Log",
            platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2)
        == IDOK)
        ClearLog();
}

void CKeyingDlg::OnLogOpen()
{
    platform::OpenFile(this, kLogFile, [this](const QString& path) { LoadText(path); });
}

void CKeyingDlg::OnLogSave()
{
    platform::SaveFile(this, kLogFile, [this](const QString& path) { SaveLog(path); });
}

void CKeyingDlg::LoadText(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::ReadFileOrSay(this, path, kLoadLimit);
    if (!bytes)
        return;
    m_bLoading = true;
    m_pWords->setPlainText(
        QString::fromLatin1(morvel::LoadedKeyingText({bytes->constData(), std::size_t(bytes->size())})));
    m_bLoading = false;
}

void CKeyingDlg::SaveLog(const QString& path)
{
    QByteArray text;
    for (int row = 0; row < m_pLog->count(); ++row)
        text += m_pLog->item(row)->text().toLatin1() + '\n';
    platform::WriteFileOrSay(this, path, text, kFileCaption);
}

void CKeyingDlg::OnMenuSetting()
{
    // The memory window leaves this one usable: a second Setting brings the
    // open one to the front.
    if (m_pMemoryDlg) {
        m_pMemoryDlg->ShowAgain();
        return;
    }
    // The memory window is a top-level window of its own, not this one's
    // child: it runs for this window all the same.
    CRadioScmDlg dialog(nullptr);
    m_pMemoryDlg = &dialog;
    {
        const platform::NestedRun run(this, nullptr, [&dialog] { dialog.EndDialog(IDCANCEL); });
        if (!run.Ended())
            dialog.DoModal();
    }
    m_pMemoryDlg = nullptr;
    dialog.DestroyWindow();
    if (!IsDestroyed() && isVisible())
        activateWindow();
}
