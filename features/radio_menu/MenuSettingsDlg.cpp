/*
 * The window edits the radio's menu settings by asking first and showing later: picking a row
 * sends an EX read, and the right-hand panel follows when the answer reaches OnExAnswer. m_current
 * holds the address of the latest answer, and EX writes go out only while the selected row still
 * names that item. Edits are not taken as stored until the radio reports them, so the fields keep
 * the last reported text to fall back on. The bank buttons follow MF answers and are enabled by
 * one rule over the stored operating states. At opening, the controls must exist before the type
 * is read, and the type must be known before rows are listed or asked for.
 */
#include "features/radio_menu/MenuSettingsDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/EditEx.h"
#include "controls/ListBoxEx.h"
#include "controls/RadioValue.h"
#include "features/radio_menu/MenuSettingsIds.h"
#include "link/AnswerNumber.h"
#include "link/RadioCodes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>

using MenuItem = menu_table::Item;
using menu_table::RowKind;

namespace {

const platform::SideWindowSpec kSpec = {IDD_MENU_SETTINGS, "MENU", QSize(597, 375), "Mnu", kMenuHelpContext};

constexpr ControlFont kLabelFont = {.height = 16, .bold = true};

// The right-hand controls share one area from x = 450, so their rectangles overlap. ShowPanel
// makes one group visible at a time; a control added here also has to join a group or it stays on
// top of the other panels.
const ControlSpec kControls[] = {
    {.id = IDC_MNU_ITEMS, .kind = ControlKind::ListBox, .rect = {9, 9, 435, 285}},
    {.id = IDC_MNU_VALUES, .kind = ControlKind::ListBox, .rect = {450, 9, 132, 285}},
    {.id = IDC_MNU_IDS, .kind = ControlKind::ListBox, .rect = {450, 9, 132, 285}},
    {.id = IDC_MNU_CHANNEL_LABEL,
        .kind = ControlKind::Text,
        .caption = "CH",
        .rect = {455, 9, 99, 16},
        .hidden = true,
        .font = kLabelFont},
    {.id = IDC_MNU_DTMF_CHANNEL, .kind = ControlKind::ComboBox, .rect = {450, 26, 132, 22}, .hidden = true},
    {.id = IDC_MNU_NAME_LABEL,
        .kind = ControlKind::Text,
        .caption = "Memory Name",
        .rect = {453, 54, 99, 16},
        .hidden = true,
        .font = kLabelFont},
    {.id = IDC_MNU_DTMF_NAME, .kind = ControlKind::Edit, .rect = {450, 74, 132, 23}, .hidden = true},
    {.id = IDC_MNU_CODE_LABEL,
        .kind = ControlKind::Text,
        .caption = "DTMF Code",
        .rect = {452, 103, 99, 16},
        .hidden = true,
        .font = kLabelFont},
    {.id = IDC_MNU_DTMF_CODE, .kind = ControlKind::Edit, .rect = {450, 123, 132, 22}, .hidden = true},
    {.id = IDC_MNU_OLD_CALL_LABEL,
        .kind = ControlKind::Text,
        .caption = "Old Callsign",
        .rect = {455, 9, 99, 16},
        .hidden = true,
        .font = kLabelFont},
    {.id = IDC_MNU_OLD_CALL,
        .kind = ControlKind::Edit,
        .rect = {450, 28, 132, 23},
        .style = ES_READONLY,
        .hidden = true},
    {.id = IDC_MNU_NEW_CALL_LABEL,
        .kind = ControlKind::Text,
        .caption = "New Callsign",
        .rect = {453, 54, 99, 16},
        .hidden = true,
        .font = kLabelFont},
    {.id = IDC_MNU_NEW_CALL, .kind = ControlKind::Edit, .rect = {450, 75, 132, 23}, .hidden = true},
    {.id = IDC_MNU_SET, .kind = ControlKind::Button, .caption = "Set (&S)", .rect = {528, 109, 54, 25}},
    {.id = IDC_MNU_BANK_FRAME,
        .kind = ControlKind::Frame,
        .caption = "Menu A / B",
        .rect = {9, 298, 147, 40}},
    {.id = IDC_MNU_BANK_A,
        .kind = ControlKind::RadioButton,
        .caption = "&A",
        .rect = {44, 317, 38, 14},
        .style = WS_GROUP},
    {.id = IDC_MNU_BANK_B, .kind = ControlKind::RadioButton, .caption = "&B", .rect = {92, 317, 38, 14}},
    {.id = IDC_MNU_CLOSE, .kind = ControlKind::Button, .caption = "&Close", .rect = {507, 313, 75, 25}},
};

// The right-hand panels: the controls each shows.
const int kDtmfGroup[] = {IDC_MNU_CHANNEL_LABEL, IDC_MNU_DTMF_CHANNEL, IDC_MNU_NAME_LABEL, IDC_MNU_DTMF_NAME,
    IDC_MNU_CODE_LABEL, IDC_MNU_DTMF_CODE};
// The Set button belongs to this panel because a callsign is sent on request, unlike the DTMF
// texts, which are sent as they are typed.
const int kCallsignGroup[]
    = {IDC_MNU_OLD_CALL_LABEL, IDC_MNU_OLD_CALL, IDC_MNU_NEW_CALL_LABEL, IDC_MNU_NEW_CALL, IDC_MNU_SET};

// Channels run from 0 to 9. The index in the channel box is the channel number and goes unchanged
// into the third EX field.
constexpr int kDtmfChannels = 10;
constexpr int kDtmfNameChars = 8;
constexpr int kDtmfCodeChars = 16;
constexpr int kCallsignChars = 9;
constexpr UINT kDtmfNamePart = 0; // fourth field of the DTMF memory's name
constexpr UINT kDtmfCodePart = 1; // and of its code
constexpr int kNimbaCommand = 2; // transceiver define COMMAND
// The stored TY and MF answers are read up to ten times in a row.
constexpr platform::PollOptions kStoredAnswerPoll = {.tries = 10};
// The first item the window starts with is "none", so that the first answer
// always counts as a change.
constexpr UINT kNoItem = 99, kNoField = 9;

// Characters above 0xFF have no Latin-1 byte, so typed text has to pass the table's character
// checks before it gets here.
QByteArray Latin1(const QString& text)
{
    return text.toLatin1();
}

// The item the row names, and that row's kind.
bool IsCallsignItem(UINT menu, UINT sub)
{
    // ItemToRow gives row 0 for an unknown pair and ignores the sub-item of a plain menu, so the
    // row is turned back into an item and compared. The starting item {99, 9}, for example, maps
    // to row 0, whose item differs, and the result is false.
    const int row = menu_table::ItemToRow(menu, sub);
    return menu_table::KindOf(row) == RowKind::Callsign && menu_table::RowToItem(row) == MenuItem{menu, sub};
}

int NumberOf(const char* text)
{
    return cadrel::AnswerNumber(text);
}

// The selected row of a list; -1 when none is selected.
int SelectedRow(const QListWidget* list)
{
    // The selection is read instead of the current row, since a list can have a current row with
    // nothing selected.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Selects the row (none for -1) without telling the window's handlers.
void SelectRow(QListWidget* list, int row)
{
    // Without the blocker, showing an answer would look like a pick by the user and the value just
    // received would be written back to the radio.
    const QSignalBlocker quiet(list);
    if (row < 0)
        list->clearSelection();
    list->setCurrentRow(row);
}

} // namespace

CMenuSettingsDlg::CMenuSettingsDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
}

BOOL CMenuSettingsDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    // This must be set before the first query: an answer is compared with m_current to decide
    // whether the item changed.
    m_current = {kNoItem, kNoField, kNoField, kNoField};
    // ReadTypeAndBank asks this object for the market type and QueryFirstItem sends through it, so
    // it is created ahead of both.
    m_pCadrel = std::make_unique<CCadrel>();
    BindControls();
    ReadTypeAndBank();
    ResetOrgItemPos();
    QueryFirstItem();
    return TRUE;
}

BOOL CMenuSettingsDlg::DestroyWindow()
{
    // A window closed while the scroll lock is on still owes the matching end of the wait cursor
    // begun in SetScrollLock.
    if (m_bWaitCursor) {
        platform::EndWaitCursor();
        m_bWaitCursor = false;
    }
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CMenuSettingsDlg::BindControls()
{
    m_controls = MakeControls(kControls, this);
    // These pointers are shortcuts to controls held through m_controls; they do not own them.
    m_pItems = Item<CListBoxEx>(IDC_MNU_ITEMS);
    m_pValues = Item<CListBoxEx>(IDC_MNU_VALUES);
    m_pIds = Item<CListBoxEx>(IDC_MNU_IDS);
    m_pChannel = Item<QComboBox>(IDC_MNU_DTMF_CHANNEL);
    m_pDtmfName = Item<CEditEx>(IDC_MNU_DTMF_NAME);
    m_pDtmfCode = Item<CEditEx>(IDC_MNU_DTMF_CODE);
    m_pOldCall = Item<CEditEx>(IDC_MNU_OLD_CALL);
    m_pNewCall = Item<CEditEx>(IDC_MNU_NEW_CALL);
    m_pBankA = Item<QAbstractButton>(IDC_MNU_BANK_A);
    m_pBankB = Item<QAbstractButton>(IDC_MNU_BANK_B);

    m_pItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pItems->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int channel = 0; channel < kDtmfChannels; ++channel)
        m_pChannel->addItem(QString("     %1 CH").arg(channel));
    m_pChannel->setCurrentIndex(0);
    m_pDtmfName->setMaxLength(kDtmfNameChars);
    m_pDtmfCode->setMaxLength(kDtmfCodeChars);
    m_pOldCall->setMaxLength(kCallsignChars);
    m_pNewCall->setMaxLength(kCallsignChars);
    // IDs are added in order from 0, so a row number in this list is the ID itself and can be
    // passed straight to RemoteIdValue.
    for (int id = 0; id < menu_table::kRemoteIdCount; ++id)
        m_pIds->addItem(QString::fromStdString(menu_table::RemoteIdText(id)));

    // Only the user's picks and typing act; the window's own updates are
    // made with the signals blocked or do not emit these.
    // The lists act on selection, not on the current row, which Qt also
    // moves by itself when a list takes the focus.
    connect(m_pItems, &QListWidget::itemSelectionChanged, this, [this] { OnMenuListSelChange(); });
    connect(m_pValues, &QListWidget::itemSelectionChanged, this, [this] { OnValueListSelChange(); });
    connect(m_pIds, &QListWidget::itemSelectionChanged, this, [this] { OnIdListSelChange(); });
    // The activated signal comes from user picks, even of the channel already shown, and not from
    // setCurrentIndex. ShowDtmfAnswer can therefore move the box without causing another query.
    connect(m_pChannel, &QComboBox::activated, this, [this] { OnChannelSelChange(); });
    connect(m_pDtmfCode, &QLineEdit::textEdited, this, [this] { OnUpdateDtmfCode(); });
    connect(m_pDtmfName, &QLineEdit::textEdited, this, [this] { OnUpdateDtmfName(); });
    connect(m_pNewCall, &QLineEdit::textEdited, this, [this] { OnUpdateNewCallsign(); });
    connect(Item<QAbstractButton>(IDC_MNU_SET), &QAbstractButton::clicked, this, [this] { OnSetCallsign(); });
    connect(m_pBankA, &QAbstractButton::clicked, this, [this] { OnBank(0); });
    connect(m_pBankB, &QAbstractButton::clicked, this, [this] { OnBank(1); });
    connect(Item<QAbstractButton>(IDC_MNU_CLOSE), &QAbstractButton::clicked, this, [this] { OnCancel(); });
    SetEnterKey(EnterKey::FocusedButtonOnly);
}

void CMenuSettingsDlg::DeleteBindedControls()
{
    // The shortcuts are cleared before the controls go, so none is left pointing at a deleted
    // control.
    m_pItems = m_pValues = m_pIds = nullptr;
    m_pChannel = nullptr;
    m_pDtmfName = m_pDtmfCode = m_pOldCall = m_pNewCall = nullptr;
    m_pBankA = m_pBankB = nullptr;
    DeleteControls(m_controls);
}

void CMenuSettingsDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    ResetWindowPos();
}

void CMenuSettingsDlg::ReadTypeAndBank()
{
    // The bits start at zero: if no stored TY answer fills them within the ten tries, bit 7 counts
    // as off and the list is built on that basis.
    UINT bits[8] = {};
    UINT lastDigit = 0;
    platform::PollUntil(
        [&] {
            return LastKnownAnswers().RcvDataTY(&bits[0], &bits[1], &bits[2], &bits[3], &bits[4], &bits[5],
                       &bits[6], &bits[7], &lastDigit)
                == 1;
        },
        kStoredAnswerPoll);
    m_conditions = {bits[7] != 0, m_pCadrel->GetType()};
    // The number of rows depends on m_conditions, so the list is filled after they are set and
    // before any item is selected.
    FillMenuList();

    UINT bank = 0;
    // With no stored MF answer the bank is unknown, and neither button is checked until
    // OnBankAnswer reports one.
    if (platform::PollUntil([&] { return LastKnownAnswers().RcvDataMF(&bank) == 1; }, kStoredAnswerPoll))
        OnBankAnswer(static_cast<int>(bank));
    else
        ShowBankChecks(false, false);
}

void CMenuSettingsDlg::QueryFirstItem()
{
    Address stored;
    BYTE value[20] = {};
    // If an EX answer is already stored, the window resumes at that item, including its channel
    // and part fields. No row is selected here; ShowAnswer selects it when the radio replies.
    if (LastKnownAnswers().RcvDataEX(&stored.menu, &stored.sub, &stored.p3, &stored.p4, value) != 0) {
        Query(stored);
        return;
    }
    // SelectRow keeps the list's signals quiet, so the handler has to be called by hand to fill
    // the values and send the query.
    SelectRow(m_pItems, 0);
    OnMenuListSelChange();
}

void CMenuSettingsDlg::FillMenuList()
{
    // Clearing a list with a selected row could otherwise run the selection handler halfway
    // through the refill.
    const QSignalBlocker quiet(m_pItems);
    m_pItems->clear();
    for (int row = 0; row < menu_table::ListedRows(m_conditions); ++row)
        m_pItems->addItem(QString::fromLatin1(menu_table::RowText(row)));
}

void CMenuSettingsDlg::FillValueList(int row)
{
    // Row -1 lies outside the table and gives an empty list, which ShowAnswer uses to blank the
    // values of an unlisted item.
    const QSignalBlocker quiet(m_pValues);
    m_pValues->clear();
    for (const std::string& text : menu_table::ValueList(row, m_conditions))
        m_pValues->addItem(QString::fromLatin1(text));
    // The item's value is not known until the radio answers.
    radio_value::Shown(m_pValues);
}

int CMenuSettingsDlg::Send(const Address& address, const QString& text)
{
    // The bytes are kept in a named variable so that the pointer passed to ConnEX stays valid for
    // the whole call. Callers take a result of 0 to mean that the write did not go out.
    const QByteArray bytes = Latin1(text);
    return m_pCadrel->ConnEX("W", address.menu, address.sub, address.p3, address.p4,
        reinterpret_cast<const BYTE*>(bytes.constData()));
}

// Sends a read with an empty value and does not wait; the reply is handled in OnExAnswer.
void CMenuSettingsDlg::Query(const Address& address)
{
    static const BYTE kEmpty[] = "";
    m_pCadrel->ConnEX("R", address.menu, address.sub, address.p3, address.p4, kEmpty);
}

bool CMenuSettingsDlg::SelectedRowIsCurrent(RowKind kind) const
{
    // This guards the writes during the gap between picking a row and its answer. If 45A is picked
    // while the last answer was for menu 55, {45, 1} differs from {55, 0} and the edit is not
    // sent. The channel is not compared here; WriteDtmfText checks it separately.
    const int row = SelectedRow(m_pItems);
    return row >= 0 && row < menu_table::ListedRows(m_conditions) && menu_table::KindOf(row) == kind
        && menu_table::RowToItem(row) == MenuItem{m_current.menu, m_current.sub};
}

// ---------------------------------------------------------------- picks

void CMenuSettingsDlg::OnMenuListSelChange()
{
    const int row = SelectedRow(m_pItems);
    if (row < 0)
        return;
    const MenuItem item = menu_table::RowToItem(row);
    // The new row's values appear at once with none selected, but m_current still names the old
    // item. The panel and the right to write change only with the answer.
    FillValueList(row);
    Query({item.menu, item.sub, 0, 0});
}

void CMenuSettingsDlg::OnValueListSelChange()
{
    // Clearing the selection also raises this signal, and then there is no value to write.
    const int index = SelectedRow(m_pValues);
    if (index < 0)
        return;
    if (!SelectedRowIsCurrent(RowKind::Values)) {
        // The item's answer has not come (it may have been lost): the pick
        // is not written, the list shows no value again, and the item is
        // asked once more.
        radio_value::Written(m_pValues, 0);
        if (const int row = SelectedRow(m_pItems); row >= 0) {
            const MenuItem item = menu_table::RowToItem(row);
            Query({item.menu, item.sub, 0, 0});
        }
        return;
    }
    const MenuItem item{m_current.menu, m_current.sub};
    // Packet operation is not written through EX. OFF at index 0 does nothing, while ON at index 1
    // switches the TNC with a TC command.
    if (item == menu_table::kPacketOperationItem) {
        constexpr int kOn = 1;
        if (index != kOn)
            return;
        // ON is turned down while remote control or repeater mode is nonzero or the transceiver
        // define is COMMAND (2). The list goes back to OFF and nothing is sent.
        if (m_nRemoteControl != 0 || m_nRepeaterMode != 0 || m_nTransceiverDefine == kNimbaCommand) {
            SelectRow(m_pValues, 0);
            return;
        }
        // The window closes when the result is 1, and the handler returns straight after because
        // its controls may be gone by then.
        if (radio_value::Written(m_pValues, m_pCadrel->ConnTC("W", 0, kTncOn)) == 1)
            OnCancel();
        return;
    }
    // An index with no value text is reported as 0, the same result as a write that was not sent.
    const auto text = menu_table::EncodeValue(item, index, m_conditions);
    radio_value::Written(m_pValues, text ? Send(m_current, QString::fromStdString(*text)) : 0);
}

void CMenuSettingsDlg::OnIdListSelChange()
{
    const int id = SelectedRow(m_pIds);
    if (id < 0 || !SelectedRowIsCurrent(RowKind::RemoteId))
        return;
    // The row is the ID, so row 7 is sent as "007".
    radio_value::Written(m_pIds, Send(m_current, QString::fromStdString(menu_table::RemoteIdValue(id))));
}

void CMenuSettingsDlg::OnChannelSelChange()
{
    if (!SelectedRowIsCurrent(RowKind::DtmfMemory))
        return;
    // Asking for the name is enough to load both texts. A pick of channel 3 after channel 0 is
    // answered with a different third field, and ShowDtmfAnswer then asks for the code of channel
    // 3.
    Query({m_current.menu, m_current.sub, static_cast<UINT>(m_pChannel->currentIndex()), kDtmfNamePart});
}

void CMenuSettingsDlg::Restore(CEditEx* edit, const QString& text)
{
    // setText does not emit textEdited, so putting a text back does not run the update handlers
    // again. The caret goes to the end with nothing marked.
    edit->setText(text);
    edit->end(false);
}

void CMenuSettingsDlg::OnUpdateDtmfCode()
{
    WriteDtmfText(m_pDtmfCode, m_dtmfCode, kDtmfCodePart,
        [](const QString& text) { return menu_table::DtmfCharsAllowed(text.toStdU32String()); });
}

void CMenuSettingsDlg::OnUpdateDtmfName()
{
    // The characters allowed in a name depend on the market type, which is asked for at each edit.
    WriteDtmfText(m_pDtmfName, m_dtmfName, kDtmfNamePart, [this](const QString& text) {
        return menu_table::NameCharsAllowed(text.toStdU32String(), m_pCadrel->GetType());
    });
}

// The edit's text goes to the channel whose text the edit shows, and only
// while the channel box names that channel too: a keystroke made while the
// picked channel's answer is still on its way would otherwise store the old
// channel's text in the new one. Such a keystroke, like a refused
// character, puts the reported text back.
void CMenuSettingsDlg::WriteDtmfText(
    CEditEx* edit, const DtmfText& shown, UINT part, const std::function<bool(const QString&)>& allowed)
{
    // The reported text is not updated after a write; that happens when the radio's answer
    // arrives. An edit that matches it has nothing to send.
    const QString text = edit->text();
    if (text == shown.text || !SelectedRowIsCurrent(RowKind::DtmfMemory))
        return;
    // Before the first answer the shown channel is empty and equals no index, so typing is undone.
    // The dereference in the write below relies on this check having passed.
    const bool channelShown = shown.channel == static_cast<UINT>(m_pChannel->currentIndex());
    if (!channelShown || !allowed(text)) {
        Restore(edit, shown.text);
        return;
    }
    // A text the radio did not get is not left in the edit either.
    if (Send({m_current.menu, m_current.sub, *shown.channel, part}, text.isEmpty() ? QString(" ") : text)
        == 0)
        Restore(edit, shown.text);
}

void CMenuSettingsDlg::OnUpdateNewCallsign()
{
    // Typing only updates a local draft, the last text made of allowed characters. One refused
    // character brings that draft back, and nothing is sent until Set or Enter.
    const QString text = m_pNewCall->text();
    if (menu_table::NameCharsAllowed(text.toStdU32String(), m_pCadrel->GetType()))
        m_newCallsign = text;
    else
        Restore(m_pNewCall, m_newCallsign);
}

void CMenuSettingsDlg::OnSetCallsign()
{
    const QString text = m_pNewCall->text();
    if (!SelectedRowIsCurrent(RowKind::Callsign)
        || !menu_table::NameCharsAllowed(text.toStdU32String(), m_pCadrel->GetType()))
        return;
    // m_current decides which of the two callsign items is written. An empty field is sent as one
    // blank, since an empty value is what a read carries.
    Send(m_current, text.isEmpty() ? QString(" ") : text);
}

void CMenuSettingsDlg::OnBank(int bank)
{
    // Clicking the bank already in use sends nothing and just sets the checks to match it. With A
    // in use, a click on B leaves both unchecked until the MF answer comes.
    if (bank == m_nBank) {
        ShowBankChecks(bank == 0, bank == 1);
        return;
    }
    // The new bank is checked when the radio reports it; a write the link
    // refuses leaves the radio's bank checked.
    if (m_pCadrel->ConnMF("W", static_cast<UINT>(bank)) == 0)
        ShowBankChecks(m_nBank == 0, m_nBank == 1);
    else
        ShowBankChecks(false, false);
}

BOOL CMenuSettingsDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    // Enter on the main keys or the keypad acts as Set while the new callsign has the focus, and
    // the key goes no further. Other keys and targets pass through.
    if (event->type() != QEvent::KeyPress || target != m_pNewCall)
        return FALSE;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return FALSE;
    OnSetCallsign();
    return TRUE;
}

// ---------------------------------------------------------------- answers

void CMenuSettingsDlg::OnExAnswer(UINT menu, UINT sub, UINT p3, UINT p4, const char* value)
{
    const char* text = value ? value : "";
    // The fourth field is left out because the name and the code of one DTMF channel differ only
    // there. Counting it would make each part look like a new item. As a result m_current.p4 keeps
    // the part that came with the change, and ShowAnswer gets the live part as an argument.
    const bool changed = menu != m_current.menu || sub != m_current.sub || p3 != m_current.p3;
    if (changed) {
        // The draft is dropped when leaving a callsign item, also from 62A to 62B, so it cannot be
        // sent to the other one. This has to run before m_current is overwritten.
        if (IsCallsignItem(m_current.menu, m_current.sub)) {
            m_pNewCall->clear();
            m_newCallsign.clear();
        }
        m_current = {menu, sub, p3, p4};
    }
    // While the scroll lock is nonzero the display stands still, but m_current and the values
    // behind the bank rule are still kept up to date.
    if (m_nScrollLock == 0)
        ShowAnswer(changed, p4, text);
    StoreNimbaValue(text);
}

void CMenuSettingsDlg::ShowAnswer(bool changed, UINT part, const char* value)
{
    const int row = menu_table::ItemToRow(m_current.menu, m_current.sub);
    const bool listed = row < menu_table::ListedRows(m_conditions);
    // The selection follows the radio, so an answer for another item, such as one changed at the
    // front panel, moves the list to that row.
    SelectRow(m_pItems, listed ? row : -1);
    if (!listed) {
        // An item of a menu this radio does not list: nothing to show or write.
        FillValueList(-1);
        ShowPanel(std::nullopt);
        return;
    }
    // An unchanged item keeps its filled list, and only the selection moves to the new value.
    if (changed)
        FillValueList(row);
    const RowKind kind = menu_table::KindOf(row);
    ShowPanel(kind);
    const QString text = QString::fromLatin1(value);
    switch (kind) {
    case RowKind::DtmfMemory:
        ShowDtmfAnswer(changed, part, text);
        return;
    case RowKind::RemoteId:
        // A text that names no ID gives -1 and clears the selection, so an earlier ID does not
        // stay marked as the current one.
        SelectRow(m_pIds, menu_table::RemoteIdIndex(value).value_or(-1));
        radio_value::Shown(m_pIds);
        return;
    case RowKind::Callsign:
        m_pOldCall->setText(text);
        return;
    case RowKind::Values: {
        const MenuItem item{m_current.menu, m_current.sub};
        // A value outside the item's list likewise leaves no row selected.
        SelectRow(m_pValues, menu_table::DecodeValue(item, value, m_conditions).value_or(-1));
        radio_value::Shown(m_pValues);
        return;
    }
    }
}

void CMenuSettingsDlg::ShowDtmfAnswer(bool changed, UINT part, const QString& text)
{
    // A code answer also moves the channel box to its channel; a channel of 10 or more leaves the
    // box alone. Other parts are taken as the name.
    if (part == kDtmfCodePart) {
        m_dtmfCode = {text, m_current.p3};
        if (m_current.p3 < static_cast<UINT>(kDtmfChannels))
            m_pChannel->setCurrentIndex(static_cast<int>(m_current.p3));
        Restore(m_pDtmfCode, text);
        return;
    }
    // The channel is stored together with the text, so WriteDtmfText knows which channel the edit
    // belongs to even after the box has moved on.
    m_dtmfName = {text, m_current.p3};
    Restore(m_pDtmfName, text);
    // The code is asked for only after a change of item or channel. Its answer carries the same
    // third field and counts as unchanged, which ends the chain.
    if (changed)
        Query({m_current.menu, m_current.sub, m_current.p3, kDtmfCodePart});
}

// An empty panel equals none of the kinds, so passing nullopt hides all four groups.
void CMenuSettingsDlg::ShowPanel(std::optional<RowKind> panel)
{
    m_pValues->setVisible(panel == RowKind::Values);
    m_pIds->setVisible(panel == RowKind::RemoteId);
    for (int id : kDtmfGroup)
        GetDlgItem(id)->setVisible(panel == RowKind::DtmfMemory);
    for (int id : kCallsignGroup)
        GetDlgItem(id)->setVisible(panel == RowKind::Callsign);
}

void CMenuSettingsDlg::StoreNimbaValue(const char* value)
{
    // Three items feed both the bank rule and the check on packet operation. The transceiver
    // define counts only when its third and fourth fields are 0. Other items return early and
    // leave the buttons untouched.
    const MenuItem item{m_current.menu, m_current.sub};
    if (item == menu_table::kRepeaterModeItem)
        m_nRepeaterMode = NumberOf(value);
    else if (item == menu_table::kRemoteControlItem)
        m_nRemoteControl = NumberOf(value);
    else if (item == menu_table::kTransceiverDefineItem && m_current.p3 == 0 && m_current.p4 == 0)
        m_nTransceiverDefine = NumberOf(value);
    else
        return;
    ApplyBankRule();
}

// ---------------------------------------------------------------- bank

void CMenuSettingsDlg::ShowBankChecks(bool a, bool b)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the moment when both may have to be off, then restored.
    QButtonGroup* group = m_pBankA->group();
    if (group)
        group->setExclusive(false);
    m_pBankA->setChecked(a);
    m_pBankB->setChecked(b);
    if (group)
        group->setExclusive(true);
}

void CMenuSettingsDlg::OnBankAnswer(int bank)
{
    // The bank is stored whatever its value, but a value other than 0 or 1 leaves the checks as
    // they are.
    m_nBank = bank;
    if (bank == 0 || bank == 1)
        ShowBankChecks(bank == 0, bank == 1);
}

bool CMenuSettingsDlg::BankChangeAllowed() const
{
    // Each state must be 0 except the TNC value, which must be exactly 1. With the TNC at 1, a
    // repeater mode of 1 alone is enough to disable both buttons.
    return m_nTransceiverDefine == 0 && m_nRepeaterMode == 0 && m_nRemoteControl == 0 && m_nTransmit == 0
        && m_nClusterTune == 0 && m_nScan == 0 && m_nTnc == 1;
}

void CMenuSettingsDlg::EnableBank(bool enable)
{
    m_pBankA->setEnabled(enable);
    m_pBankB->setEnabled(enable);
}

void CMenuSettingsDlg::ApplyBankRule()
{
    EnableBank(BankChangeAllowed());
}

namespace {

// Stores a changed value; true when it changed.
bool Changed(int& stored, int value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

void CMenuSettingsDlg::OnClusterTune(int value)
{
    // A repeated report of the same value leaves the buttons alone; a new one is stored first,
    // because the rule reads the stored state.
    if (Changed(m_nClusterTune, value))
        ApplyBankRule();
}

void CMenuSettingsDlg::OnScan(int value)
{
    if (Changed(m_nScan, value))
        ApplyBankRule();
}

void CMenuSettingsDlg::OnTnc(int value)
{
    if (Changed(m_nTnc, value))
        ApplyBankRule();
}

void CMenuSettingsDlg::OnTransmit()
{
    m_nTransmit = 1;
    // No rule is needed here, since transmitting by itself rules out a bank change.
    EnableBank(false);
}

void CMenuSettingsDlg::OnReceive()
{
    // The flag is cleared first, or the rule below would still see the radio as transmitting.
    m_nTransmit = 0;
    // Receiving only ever enables, and only where the rule allows it.
    if (BankChangeAllowed())
        EnableBank(true);
}

void CMenuSettingsDlg::SetNimbaParams(int transceiverDefine, int repeaterMode, int remoteControl)
{
    // All three values are stored before the rule runs once, so the buttons do not react to a
    // half-updated set.
    m_nTransceiverDefine = transceiverDefine;
    m_nRepeaterMode = repeaterMode;
    m_nRemoteControl = remoteControl;
    ApplyBankRule();
}

void CMenuSettingsDlg::SetScrollLock(int lock)
{
    if (!Changed(m_nScrollLock, lock))
        return;
    // The flag pairs each begin with one end, here or in DestroyWindow. A lock value other than 0
    // or 1 still holds back answers in OnExAnswer but changes neither the cursor nor the input.
    if (lock == 1 && !m_bWaitCursor) {
        m_bWaitCursor = true;
        platform::BeginWaitCursor();
        SetInputRefused(true);
    } else if (lock == 0 && m_bWaitCursor) {
        // Unlocking undoes the steps in reverse: input is accepted again first, then the wait
        // cursor ends.
        SetInputRefused(false);
        platform::EndWaitCursor();
        m_bWaitCursor = false;
    }
}
