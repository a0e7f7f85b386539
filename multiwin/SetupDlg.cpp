/*
 * Builds the setup window from a table of controls, fills it from the profile and on OK writes
 * back what differs. A CFrequencyBox normally runs each transverter row; Ent switches a row to
 * entry mode, where keys pass from PreTranslateMessage through OnEntryKey into m_entryDigits and
 * m_entryDots, drawn straight onto the row's labels. The box keeps its old frequency until the
 * entry is finished, so an entry is dropped by letting the box draw again. SetEntryMode makes the
 * switch and decides which buttons are enabled. Resets go to the radio without waiting for OK.
 */
#include "multiwin/SetupDlg.h"

#include "controls/DialWait.h"
#include "controls/DialogBuilder.h"
#include "controls/FrequencyBox.h"
#include "link/RadioCodes.h"
#include "multiwin/LinkSettings.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <functional>
#include <vector>

namespace {

const platform::SideWindowSpec kSpec = {IDD_SETUP, "Setup", QSize(341, 291), "Set", kSetHelpContext};

constexpr const char* kSection = "Setting";
// The position tables below and IDC_SET_DIGITS hold eleven entries per row, so this count has to
// stay in step with them.
constexpr int kDigits = CFrequencyBox::kDigits;
using link_settings::kBaudRates;
using link_settings::kPorts;
// Same order as kBaudRates, because a list index picks the rate from that array. The static_assert
// below checks the place of the default only.
constexpr const char* kBaudTexts[] = {"    4800bps", "    9600bps", "  19200bps", "  38400bps", "  57600bps"};
constexpr int kDefaultBaudIndex = 1;
static_assert(kBaudRates[kDefaultBaudIndex] == link_settings::kDefaultBaud);
constexpr const char* kNotSavedText = "The settings could not be saved.";
// The typed digits "." right-aligns as the megahertz part.
constexpr int kMegahertzDigits = 5;
// The entry positions (from the left) of the digits just after each dot.
constexpr int kDotAfter[3] = {1, 4, 7}; // GHz, MHz, kHz dots

constexpr ControlFont kLabelFont = {.height = 16, .bold = true};
constexpr ControlFont kFrameFont = {.height = 16};

constexpr const char* kRowCaptions[kRows] = {"&Main Band", "&Sub Band", "SATL &Down", "SATL &Up"};
constexpr int kRowLabelY[kRows] = {81, 112, 145, 179};
constexpr int kRowLabelWidth[kRows] = {69, 69, 69, 68};
// Digits stand 12 apart, and 18 apart where a dot goes between: the dot at 131 sits between the
// digits at 119 and 137.
constexpr int kDigitX[kDigits] = {107, 119, 137, 149, 161, 179, 191, 203, 221, 233, 245};
constexpr int kDigitY[kRows] = {75, 107, 140, 173};
constexpr int kDotX[3] = {131, 173, 215};
constexpr int kDotY[kRows] = {77, 109, 142, 173};
constexpr int kHzY[kRows] = {84, 116, 149, 180};
constexpr int kEntY[kRows] = {79, 112, 145, 175};

std::vector<ControlSpec> SetupTable()
{
    std::vector<ControlSpec> table = {
        {.id = IDC_SET_PORT_FRAME,
            .kind = ControlKind::Frame,
            .caption = "Com Port",
            .rect = {6, 5, 320, 49},
            .font = kFrameFont},
        {.id = IDC_SET_PORT_LABEL,
            .kind = ControlKind::Text,
            .caption = "&Port",
            .rect = {27, 28, 50, 18},
            .font = kLabelFont},
        {.id = IDC_SET_PORT, .kind = ControlKind::ComboBox, .rect = {84, 25, 74, 22}, .style = WS_TABSTOP},
        {.id = IDC_SET_BAUD_LABEL,
            .kind = ControlKind::Text,
            .caption = "&Baud",
            .rect = {185, 28, 39, 18},
            .font = kLabelFont},
        {.id = IDC_SET_BAUD, .kind = ControlKind::ComboBox, .rect = {227, 25, 89, 22}, .style = WS_TABSTOP},
        {.id = IDC_SET_TRANS_FRAME,
            .kind = ControlKind::Frame,
            .caption = "Transverter Freq.",
            .rect = {6, 58, 320, 147}},
    };
    for (int row = 0; row < kRows; ++row) {
        table.push_back({.id = IDC_SET_ROW_LABEL[row],
            .kind = ControlKind::Text,
            .caption = kRowCaptions[row],
            .rect = {26, kRowLabelY[row], kRowLabelWidth[row], 14},
            .font = kLabelFont});
        for (int dot = 0; dot < 3; ++dot)
            table.push_back(FrequencyDotCell(IDC_SET_DOTS[row][dot], {kDotX[dot], kDotY[row], 12, 18}));
        for (int position = 0; position < kDigits; ++position)
            table.push_back(
                FrequencyDigitCell(IDC_SET_DIGITS[row][position], {kDigitX[position], kDigitY[row], 12, 19}));
        table.push_back({.id = IDC_SET_HZ[row],
            .kind = ControlKind::Text,
            .caption = "Hz",
            .rect = {257, kHzY[row], 24, 14},
            .font = kLabelFont});
        table.push_back({.id = IDC_SET_ENT[row],
            .kind = ControlKind::Button,
            .caption = "Ent",
            .rect = {287, kEntY[row], 30, 19}});
    }
    // Both reset buttons start disabled, matching m_bPowerOn = false, until SetPowerState(1)
    // enables them.
    const std::vector<ControlSpec> rest = {
        {.id = IDC_SET_RESET_FRAME,
            .kind = ControlKind::Frame,
            .caption = "Reset",
            .rect = {6, 208, 150, 49},
            .font = kFrameFont},
        {.id = IDC_SET_ALL_RESET,
            .kind = ControlKind::Button,
            .caption = "&ALL",
            .rect = {23, 228, 57, 21},
            .style = WS_DISABLED},
        {.id = IDC_SET_VFO_RESET,
            .kind = ControlKind::Button,
            .caption = "&VFO",
            .rect = {87, 228, 57, 21},
            .style = WS_DISABLED},
        {.id = IDC_SET_DIAL_FRAME,
            .kind = ControlKind::Frame,
            .caption = "Dial &Wait",
            .rect = {161, 208, 102, 49}},
        {.id = IDC_SET_DIAL_WAIT,
            .kind = ControlKind::ComboBox,
            .rect = {183, 226, 63, 22},
            .style = WS_TABSTOP},
        {.id = IDC_SET_OK, .kind = ControlKind::Button, .caption = "&OK", .rect = {269, 210, 57, 21}},
        {.id = IDC_SET_CANCEL, .kind = ControlKind::Button, .caption = "&Cancel", .rect = {269, 236, 57, 21}},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

const std::vector<ControlSpec>& Table()
{
    // Built on the first call and then kept, so MakeControls and PlaceControls work from the same
    // table.
    static const std::vector<ControlSpec> table = SetupTable();
    return table;
}

// The box numbers its digits from the lowest, the id table from the highest, so the order is
// turned round: digit 0 (1 Hz) takes entry 10 of the row, digit 10 (10 GHz) takes entry 0.
FrequencyBoxOptions RowOptions(int row)
{
    FrequencyBoxOptions options;
    for (int digit = 0; digit < kDigits; ++digit)
        options.digitIds[static_cast<std::size_t>(digit)] = IDC_SET_DIGITS[row][kDigits - 1 - digit];
    // The box counts its dots from the 1 kHz one.
    options.dotIds = {IDC_SET_DOTS[row][2], IDC_SET_DOTS[row][1], IDC_SET_DOTS[row][0]};
    options.clampBelowMinimum = true;
    options.zeroShowsDigit = true;
    return options;
}

// A rate that is not in the list selects the default one, so the list is not left without a
// selection.
int IndexOfBaud(int baud)
{
    for (int index = 0; index < static_cast<int>(std::size(kBaudRates)); ++index)
        if (kBaudRates[index] == baud)
            return index;
    return kDefaultBaudIndex;
}

// Qt reports keypad digits with the same key codes, so they count too. -1 marks a key that is no
// digit.
int DigitOfKey(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
}

} // namespace

CSetupDlg::CSetupDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
    SetEnterKey(EnterKey::FocusedButtonOnly);
}

// The order matters: BindControls creates the lists, InitCombo fills them, and only then can
// LoadSettings select an item by index.
BOOL CSetupDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    m_bEntryMode = false;
    m_bPowerOn = false;
    m_nEntryRow = 0;
    m_nEntryPosition = 0;
    BindControls();
    InitCombo();
    LoadSettings();
    ResetOrgItemPos();
    return TRUE;
}

BOOL CSetupDlg::DestroyWindow()
{
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CSetupDlg::BindControls()
{
    // The link object and the controls come first: the Item lookups, the boxes and the click
    // handlers below all rely on controls that exist.
    m_pCadrel = std::make_unique<CCadrel>();
    m_controls = MakeControls(Table(), this);
    m_pPort = Item<QComboBox>(IDC_SET_PORT);
    m_pBaud = Item<QComboBox>(IDC_SET_BAUD);
    m_pDialWait = Item<QComboBox>(IDC_SET_DIAL_WAIT);
    for (int row = 0; row < kRows; ++row)
        m_boxes[static_cast<std::size_t>(row)] = new CFrequencyBox(this, RowOptions(row), {});
    const auto onClick = [this](int id, std::function<void()> handler) {
        QObject::connect(Item<QAbstractButton>(id), &QAbstractButton::clicked, this, std::move(handler));
    };
    onClick(IDC_SET_OK, [this] { OnButtonOk(); });
    onClick(IDC_SET_CANCEL, [this] { OnCancel(); });
    onClick(IDC_SET_VFO_RESET, [this] { OnButtonReset(kVfoReset); });
    onClick(IDC_SET_ALL_RESET, [this] { OnButtonReset(kFullReset); });
    for (int row = 0; row < kRows; ++row)
        onClick(IDC_SET_ENT[row], [this, row] { OnButtonEnt(row); });
}

// The boxes are deleted before the controls whose ids they were given. The list pointers are
// cleared as well, so that none is left pointing at a deleted control.
void CSetupDlg::DeleteBindedControls()
{
    for (CFrequencyBox*& box : m_boxes) {
        delete box;
        box = nullptr;
    }
    m_pPort = m_pBaud = m_pDialWait = nullptr;
    DeleteControls(m_controls);
    m_pCadrel.reset();
}

void CSetupDlg::ResetOrgItemPos()
{
    PlaceControls(Table(), m_controls);
    ResetWindowPos();
}

void CSetupDlg::InitCombo()
{
    // Item 0 is COM1, so the port number is the index plus one; LoadSettings and SaveListSettings
    // both count on this.
    for (int port = 1; port <= kPorts; ++port)
        m_pPort->addItem(QString("   COM%1").arg(port));
    for (const char* text : kBaudTexts)
        m_pBaud->addItem(QString::fromLatin1(text));
    for (int wait = 0; wait < dial_wait::kChoices; ++wait)
        m_pDialWait->addItem(QString("    %1").arg(wait));
}

void CSetupDlg::LoadSettings()
{
    m_pPort->setCurrentIndex(link_settings::ReadPort() - 1);
    m_pBaud->setCurrentIndex(IndexOfBaud(link_settings::ReadBaud()));
    // An empty DialWait entry is filled with the default as soon as the settings are loaded,
    // without waiting for OK.
    if (platform::GetProfileString(kSection, "DialWait").isEmpty())
        platform::WriteProfileInt(kSection, "DialWait", dial_wait::kDefault);
    m_pDialWait->setCurrentIndex(dial_wait::Read());
    for (int row = 0; row < kRows; ++row)
        m_boxes[static_cast<std::size_t>(row)]->SetFrequency(
            transverter::ReadHertz(transverter::kProfileEntries[row]));
}

// A list's setting is written only when the operator picked another value
// than the one the profile gives, compared as the program reads it: an
// entry that is missing, outside the list or written otherwise stays as
// it is until the operator changes it.
bool CSetupDlg::SaveListSettings()
{
    const struct {
        QComboBox* list;
        const char* entry;
        int (*read)();
        int (*valueAt)(int index);
    } lists[] = {
        {m_pPort, "PortNo", link_settings::ReadPort, [](int index) { return index + 1; }},
        {m_pBaud, "Baud", link_settings::ReadBaud,
            [](int index) { return kBaudRates[static_cast<std::size_t>(index)]; }},
        {m_pDialWait, "DialWait", dial_wait::Read, [](int index) { return index; }},
    };
    bool saved = true;
    for (const auto& setting : lists) {
        // The index is -1 when nothing is selected. Such a list is skipped, as valueAt would
        // otherwise read before the start of kBaudRates.
        const int index = setting.list->currentIndex();
        if (index >= 0 && setting.valueAt(index) != setting.read())
            saved = platform::WriteProfileInt(kSection, setting.entry, setting.valueAt(index)) && saved;
    }
    return saved;
}

// Each setting is tried on its own: a failed write doesn't stop the others, and the radio is still
// asked when at least one transverter frequency was stored. A new port, baud rate or dial wait
// alone sends nothing from here.
void CSetupDlg::SaveSettings()
{
    bool saved = SaveListSettings();
    bool changed = false;
    for (int row = 0; row < kRows; ++row) {
        const char* entry = transverter::kProfileEntries[row];
        const std::int64_t hertz = m_boxes[static_cast<std::size_t>(row)]->Frequency();
        // Values are compared, so a stored "0" and 0 are the same.
        if (hertz == transverter::ReadHertz(entry))
            continue;
        if (transverter::WriteHertz(entry, hertz))
            changed = true;
        else
            saved = false;
    }
    // One notice for however many settings were lost.
    if (!saved)
        platform::MessageBox(this, kNotSavedText, "ORVANE-5", platform::MB_OK | platform::MB_ICONWARNING);
    // The radio's answer makes the main window show its frequencies with the new offsets.
    if (changed)
        m_pCadrel->ConnEX("R", kMenuTransverter, 0, 0, 0, reinterpret_cast<const BYTE*>(""));
}

void CSetupDlg::OnButtonOk()
{
    SaveSettings();
    platform::ActivateMainWindow();
    // Calls the base class by name. The override below would find the focus on the OK button and
    // come straight back here without end.
    CDialog::OnOK();
}

// Runs the action of whichever button has the focus. During an entry that is normally the row's
// Ent button, which SetEntryMode focuses, so Enter finishes the entry instead of closing the
// window.
void CSetupDlg::OnOK()
{
    const QWidget* focus = QApplication::focusWidget();
    for (int row = 0; row < kRows; ++row)
        if (focus == GetDlgItem(IDC_SET_ENT[row]))
            return OnButtonEnt(row);
    if (focus == GetDlgItem(IDC_SET_ALL_RESET))
        OnButtonReset(kFullReset);
    else if (focus == GetDlgItem(IDC_SET_VFO_RESET))
        OnButtonReset(kVfoReset);
    else if (focus == GetDlgItem(IDC_SET_CANCEL))
        OnCancel();
    else if (!m_bEntryMode && focus == GetDlgItem(IDC_SET_OK))
        OnButtonOk();
}

void CSetupDlg::OnCancel()
{
    // The first cancel during an entry only drops what was typed; the window closes on the next
    // one.
    if (m_bEntryMode) {
        SetEntryMode(false, m_nEntryRow);
        return;
    }
    platform::ActivateMainWindow();
    CDialog::OnCancel();
}

void CSetupDlg::ShowAndReload()
{
    show();
    // Ending the entry first makes the boxes active and the buttons usable again before the stored
    // values are loaded.
    if (m_bEntryMode)
        SetEntryMode(false, m_nEntryRow);
    LoadSettings();
    ShowAgain();
}

void CSetupDlg::SetPowerState(int powerState)
{
    if (powerState != 0 && powerState != 1)
        return;
    m_bPowerOn = powerState == 1;
    // During an entry the reset buttons stay disabled. The new state is only remembered, and
    // SetEntryMode(false) applies it.
    if (m_bEntryMode)
        return;
    GetDlgItem(IDC_SET_ALL_RESET)->setEnabled(m_bPowerOn);
    GetDlgItem(IDC_SET_VFO_RESET)->setEnabled(m_bPowerOn);
}

void CSetupDlg::OnButtonReset(WPARAM kind)
{
    const QString question = kind == kVfoReset ? "VFO Reset OK?" : "All Reset OK?";
    // The second button, No, is the default, so pressing Enter at the question resets nothing.
    if (platform::MessageBox(this, question, "ORVANE-5",
            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2)
        != IDYES)
        return;
    // The main window acts on a reset only when the radio was sent one.
    if (m_pCadrel && m_pCadrel->ConnSR(static_cast<UINT>(kind)) == 1)
        platform::PostToMainWindow(WM_SETUP_RESET, kind, 0);
    // Only the list selection moves here; the profile's baud rate is compared and written on OK.
    // Both m_pCadrel and m_pBaud are null after DeleteBindedControls, hence the tests after the
    // question.
    if (kind == kFullReset && m_pBaud)
        m_pBaud->setCurrentIndex(kDefaultBaudIndex);
}

// The same button starts and finishes an entry. Finishing with nothing typed keeps the old
// frequency, while a single typed 0 counts as an entry and stores 0.
void CSetupDlg::OnButtonEnt(int row)
{
    if (!m_bEntryMode) {
        SetEntryMode(true, row);
        return;
    }
    if (m_nEntryPosition > 0)
        m_boxes[static_cast<std::size_t>(m_nEntryRow)]->SetFrequency(ParseEntry());
    SetEntryMode(false, row);
}

// Turning the mode on leaves only this row's Ent button enabled among the push buttons handled
// here. Turning it off restores them, the resets only while the radio is on. A value to be kept
// must be given to the box before the mode is turned off, because the box then redraws its own
// frequency.
void CSetupDlg::SetEntryMode(bool on, int row)
{
    m_bEntryMode = on;
    for (CFrequencyBox* box : m_boxes)
        box->SetActive(!on); // also stops a held step
    for (int id : {IDC_SET_OK, IDC_SET_CANCEL})
        GetDlgItem(id)->setEnabled(!on);
    for (int id : {IDC_SET_ALL_RESET, IDC_SET_VFO_RESET})
        GetDlgItem(id)->setEnabled(!on && m_bPowerOn);
    for (int other = 0; other < kRows; ++other)
        GetDlgItem(IDC_SET_ENT[other])->setEnabled(!on || other == row);
    CFrequencyBox* box = m_boxes[static_cast<std::size_t>(row)];
    if (!on) {
        box->SetFrequency(box->Frequency()); // what was typed and not stored goes
        return;
    }
    m_nEntryRow = row;
    m_nEntryPosition = 0;
    // One character per digit label, so m_nEntryPosition indexes the text and the labels alike.
    // Both strings keep their length throughout the entry.
    m_entryDigits = QString(kDigits, '-');
    m_entryDots = "...";
    ShowEntry();
    // The focus goes to the one button still enabled, so that Enter reaches OnButtonEnt through
    // OnOK.
    GetDlgItem(IDC_SET_ENT[row])->setFocus();
}

// Writes to the labels directly and leaves the box's frequency untouched, which is what makes an
// entry revocable.
void CSetupDlg::ShowEntry()
{
    for (int position = 0; position < kDigits; ++position)
        if (auto* cell = Item<QLabel>(IDC_SET_DIGITS[m_nEntryRow][position]))
            cell->setText(m_entryDigits.mid(position, 1));
    for (int dot = 0; dot < 3; ++dot)
        if (auto* cell = Item<QLabel>(IDC_SET_DOTS[m_nEntryRow][dot]))
            cell->setText(m_entryDots.mid(dot, 1));
}

// Puts one digit at the entry position, which must be below kDigits. Zeros before the first other
// digit are shown as blanks: 0, 0, 1, 4, 5 gives "  145", and the zero at position 1 also blanks
// the GHz dot.
void CSetupDlg::EntryDigit(int digit)
{
    const bool typedNonZero = m_entryDigits.left(m_nEntryPosition).contains(QRegularExpression("[1-9]"));
    const bool leadingZero = digit == 0 && !typedNonZero;
    m_entryDigits[m_nEntryPosition] = leadingZero ? QChar(' ') : QChar('0' + digit);
    // A leading zero just after a dot leaves that dot out.
    for (int dot = 0; dot < 3; ++dot)
        if (leadingZero && m_nEntryPosition == kDotAfter[dot])
            m_entryDots[dot] = ' ';
    ++m_nEntryPosition;
    ShowEntry();
    // The eleventh digit finishes the entry without Ent. The value is stored first, since leaving
    // the mode redraws what the box holds.
    if (m_nEntryPosition == kDigits) {
        m_boxes[static_cast<std::size_t>(m_nEntryRow)]->SetFrequency(ParseEntry());
        SetEntryMode(false, m_nEntryRow);
    }
}

// Moves what was typed so far to the right end of the five megahertz places and goes on with the
// 100 kHz digit. Typing 145 and a point gives "  145" and blanks the GHz dot; a 5 after that makes
// 145500000 Hz. With nothing or only zeros typed, all five places and both dots are blank.
void CSetupDlg::EntryDot()
{
    const int typed = m_entryDigits.left(m_nEntryPosition).trimmed().toInt();
    const QString megahertz = typed ? QString::number(typed).rightJustified(kMegahertzDigits, ' ')
                                    : QString(kMegahertzDigits, ' ');
    m_entryDigits.replace(0, kMegahertzDigits, megahertz);
    if (megahertz[kDotAfter[0]] == ' ')
        m_entryDots[0] = ' ';
    if (megahertz[kDotAfter[1]] == ' ')
        m_entryDots[1] = ' ';
    m_nEntryPosition = kMegahertzDigits;
    ShowEntry();
}

std::int64_t CSetupDlg::ParseEntry() const
{
    // Digits not typed count as 0.
    QString digits = m_entryDigits;
    digits.replace('-', '0').replace(' ', '0');
    return transverter::ParseHertz(digits.toStdString());
}

bool CSetupDlg::OnEntryKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Escape) {
        SetEntryMode(false, m_nEntryRow);
        return true;
    }
    if (const int digit = DigitOfKey(key); digit >= 0) {
        EntryDigit(digit);
        return true;
    }
    // A comma counts as the point only from the keypad, where some layouts have it as the decimal
    // key.
    const bool point = key == Qt::Key_Period || (key == Qt::Key_Comma && (modifiers & Qt::KeypadModifier));
    // Once the megahertz places are filled, by digits or by an earlier point, a further point is
    // not taken.
    if (point && m_nEntryPosition < kMegahertzDigits) {
        EntryDot();
        return true;
    }
    return false;
}

// Sees key presses before the focused control does. Keys the entry doesn't use, Enter among them,
// return FALSE and take their normal way.
BOOL CSetupDlg::PreTranslateMessage(QObject* /*target*/, QEvent* event)
{
    if (!m_bEntryMode || event->type() != QEvent::KeyPress)
        return FALSE;
    const auto* key = static_cast<QKeyEvent*>(event);
    return OnEntryKey(key->key(), key->modifiers()) ? TRUE : FALSE;
}
