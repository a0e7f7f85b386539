/*
 * Runs a side window for designing an audio filter: the user picks a filter type and moves scroll
 * bars, sees the response drawn, and can save the design, load it or write it to the radio. The
 * inputs live in m_params and the filter made from them in m_dCoef. A change from a bar, a type
 * button, the menu or a file goes into m_params first, then Recalculate turns it into coefficients
 * and repaints the graph. The graph and the write to the radio read m_dCoef, while the design file
 * holds m_params. OnInitDialog must build the controls before anything shows or reads values,
 * because the other methods look them up by id.
 */
#include "features/audio_editor/AudioDesignDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/PaintedView.h"
#include "features/audio_editor/AudioDesignIds.h"
#include "features/audio_editor/DesignFile.h"
#include "features/audio_editor/EqualizerWrite.h"
#include "features/audio_editor/ResponsePlot.h"
#include "platform/FileCommand.h"
#include "platform/MessageBox.h"
#include "platform/ScrollNotifier.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

using sulvet::DesignParams;
using sulvet::FilterType;

namespace {

const platform::SideWindowSpec kSpec
    = {IDD_AUDIO_DESIGN, "Audio Editor - Design", QSize(464, 371), "Eqs", kAudioDesignHelpContext};

// The graph is shown inside its frame, this many pixels in on every side.
constexpr int kGraphInset = 4;

// Frame of the graph in the client area. With the inset of 4 on each side, 344 by 201 leaves a
// shown part of 336 by 193.
constexpr QRect kGraphRect(11, 114, 344, 201);
// The part of the graph shown: the frame keeps the pixels at its border.
constexpr QRect kGraphShown(kGraphInset, kGraphInset, kGraphRect.width() - 2 * kGraphInset,
    kGraphRect.height() - 2 * kGraphInset);

constexpr ControlFont kValueFont = {.height = 15, .bold = true};

// WS_GROUP on LPF and again on RX starts a new radio group, so choosing RX or TX leaves the filter
// type alone.
const ControlSpec kControls[] = {
    {.id = IDC_EQS_TYPE_FRAME, .kind = ControlKind::Frame, .caption = "Type", .rect = {11, 4, 98, 102}},
    {.id = IDC_EQS_LPF,
        .kind = ControlKind::RadioButton,
        .caption = "&LPF",
        .rect = {23, 21, 75, 16},
        .style = WS_GROUP | WS_TABSTOP},
    {.id = IDC_EQS_HPF, .kind = ControlKind::RadioButton, .caption = "&HPF", .rect = {23, 41, 75, 16}},
    {.id = IDC_EQS_BPF, .kind = ControlKind::RadioButton, .caption = "&BPF", .rect = {23, 61, 75, 16}},
    {.id = IDC_EQS_BEF, .kind = ControlKind::RadioButton, .caption = "B&EF", .rect = {23, 81, 75, 16}},
    {.id = IDC_EQS_PARAMS_FRAME,
        .kind = ControlKind::Frame,
        .caption = "Filter &Params",
        .rect = {114, 4, 333, 102}},
    {.id = IDC_EQS_CUTOFF_LABEL,
        .kind = ControlKind::Text,
        .caption = "Cutoff Freq.",
        .rect = {128, 23, 83, 16},
        .font = kValueFont},
    {.id = IDC_EQS_F1_BAR, .kind = ControlKind::ScrollBar, .rect = {225, 23, 171, 16}, .style = WS_TABSTOP},
    {.id = IDC_EQS_F1_VALUE, .kind = ControlKind::Text, .caption = "F1", .rect = {396, 25, 42, 16}, .font = kValueFont},
    {.id = IDC_EQS_F2_BAR, .kind = ControlKind::ScrollBar, .rect = {225, 51, 170, 16}, .style = WS_TABSTOP},
    {.id = IDC_EQS_F2_VALUE, .kind = ControlKind::Text, .caption = "F2", .rect = {396, 53, 42, 16}, .font = kValueFont},
    {.id = IDC_EQS_ATT_LABEL,
        .kind = ControlKind::Text,
        .caption = "Attenuation",
        .rect = {126, 79, 83, 16},
        .font = kValueFont},
    {.id = IDC_EQS_ATT_BAR, .kind = ControlKind::ScrollBar, .rect = {225, 79, 170, 16}, .style = WS_TABSTOP},
    {.id = IDC_EQS_ATT_VALUE, .kind = ControlKind::Text, .caption = "AT", .rect = {395, 81, 42, 16}, .font = kValueFont},
    {.id = IDC_EQS_GRAPH,
        .kind = ControlKind::Text,
        .rect = kGraphRect,
        .font = kValueFont,
        .back = sulvet::kGraphBackground},
    {.id = IDC_EQS_SET_FRAME, .kind = ControlKind::Frame, .caption = "Set", .rect = {368, 191, 75, 61}},
    {.id = IDC_EQS_RX,
        .kind = ControlKind::RadioButton,
        .caption = "&RX",
        .rect = {377, 207, 59, 14},
        .style = WS_GROUP | WS_TABSTOP},
    {.id = IDC_EQS_TX, .kind = ControlKind::RadioButton, .caption = "&TX", .rect = {377, 228, 59, 14}},
    {.id = IDC_EQS_WRITE, .kind = ControlKind::Button, .caption = "&Write", .rect = {368, 264, 75, 21}},
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Close", .rect = {368, 292, 75, 23}},
};

// A scroll bar, its value label, its range and the value it sets.
struct BarRow {
    int barId;
    int labelId;
    int low;
    int high;
    int DesignParams::*value;
};

// The scroll handler gets a row's index, not a control id. F1 and F2 share one range, so the
// ranges alone cannot keep F1 below F2; OnHScroll does that.
const BarRow kBars[] = {
    {IDC_EQS_F1_BAR, IDC_EQS_F1_VALUE, sulvet::kMinFreqHz, sulvet::kMaxFreqHz, &DesignParams::f1Hz},
    {IDC_EQS_F2_BAR, IDC_EQS_F2_VALUE, sulvet::kMinFreqHz, sulvet::kMaxFreqHz, &DesignParams::f2Hz},
    {IDC_EQS_ATT_BAR, IDC_EQS_ATT_VALUE, sulvet::kMinAttenuationDb, sulvet::kMaxAttenuationDb,
        &DesignParams::attenuationDb},
};

// Shared by the three bars, so a page click moves a frequency by 10 Hz and the attenuation by 10
// dB.
constexpr int kBarPageStep = 10;
// F2's bar starts here while the low-pass needs no F2.
constexpr int kStartF2Hz = 3000;

struct TypeRow {
    FilterType type;
    int buttonId;
    int menuId;
    const char* menuText;
};

// Keep the rows in the order of the FilterType values, which must count up from 1: TypeButton
// finds a row by position and does not compare the type.
const TypeRow kTypes[] = {
    {FilterType::Lpf, IDC_EQS_LPF, ID_EQS_TYPE_LPF, "LPF (&L)"},
    {FilterType::Hpf, IDC_EQS_HPF, ID_EQS_TYPE_HPF, "HPF (&H)"},
    {FilterType::Bpf, IDC_EQS_BPF, ID_EQS_TYPE_BPF, "BPF (&P)"},
    {FilterType::Bef, IDC_EQS_BEF, ID_EQS_TYPE_BEF, "BEF (&E)"},
};

// A band type chosen after a low-pass or high-pass starts with this band.
constexpr int kBandStartF1Hz = 2000;
constexpr int kBandStartF2Hz = 4000;

const platform::FileKind kDesignFile = {"Audio Editor Setting File Path", "User Design Data File (*.udd)", "udd"};
// A pipe, a device or a file far too large cannot be opened as a design.
const platform::LoadLimit kLoadLimit = {static_cast<qint64>(sulvet::kMaxDesignFileBytes),
    platform::kFileOpenError, "Load User Design Data"};

} // namespace

CAudioDesignDlg::CAudioDesignDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
    // This window has a close box; it cancels.
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_pMenuBar = new QMenuBar;
    m_pClient = AddMenuBar(m_pMenuBar);
}

// Builds the controls, fills them from default parameters and makes the first design. The order
// matters: ShowParams needs the controls, and Recalculate needs both m_bReady and the graph view.
BOOL CAudioDesignDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    ApplyMainWindowFont();
    m_pCadrel = std::make_unique<CCadrel>();
    // Until this is true Recalculate returns at once, so filling the controls cannot start a
    // design from half-set values.
    m_bReady = false;
    m_params = DesignParams();
    m_params.f2Hz = kStartF2Hz;
    BindControls();
    BuildMenu();
    // Zero coefficients give the graph something defined to draw if the first design cannot be
    // made.
    m_dCoef = {};
    ShowParams();
    Item<QAbstractButton>(IDC_EQS_RX)->setChecked(true);
    m_bReady = true;
    Recalculate();
    ResetOrgItemPos();
    return TRUE;
}

BOOL CAudioDesignDlg::DestroyWindow()
{
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CAudioDesignDlg::BindControls()
{
    m_controls = MakeControls(kControls, m_pClient);
    for (int i = 0; i < static_cast<int>(std::size(kBars)); ++i) {
        QScrollBar* scroll = BarOf(kBars[i].barId);
        scroll->setRange(kBars[i].low, kBars[i].high);
        scroll->setPageStep(kBarPageStep);
        // The row index is captured by value because the callback runs long after the loop has
        // ended.
        new platform::ScrollNotifier(scroll, [this, i](UINT code, int position) { OnHScroll(i, code, position); });
    }
    // Qt sends clicked for a user's click but not for setChecked, so ShowParams can check a button
    // without starting a type change.
    for (const TypeRow& row : kTypes) {
        QObject::connect(TypeButton(row.type), &QAbstractButton::clicked, this,
            [this, type = row.type] { OnTypeButton(type); });
    }
    QObject::connect(Item<QAbstractButton>(IDC_EQS_WRITE), &QAbstractButton::clicked, this,
        [this] { WriteToRadio(); });
    ConnectCloseButtons();
    // The graph frame's inside, painted in the frame's coordinates.
    m_pGraphView = new CPaintedView(GetDlgItem(IDC_EQS_GRAPH), kGraphShown, [this](QPainter& painter) {
        // Taken by reference from the member at each paint, so a new design needs only an update
        // of the view to appear.
        const sulvet::Coefficients& h = m_dCoef;
        sulvet::PaintResponse(painter, kGraphRect.size(), [&h](double f) { return sulvet::Amplitude(h, f); });
    });
}

void CAudioDesignDlg::BuildMenu()
{
    // Clearing first keeps a second call from adding every menu twice.
    m_pMenuBar->clear();
    const auto run = [this](int id) { OnMenuCommand(id); };
    QMenu* file = m_pMenuBar->addMenu("File (&F)");
    platform::AddMenuItem(file, ID_EQS_FILE_OPEN, "Open (&O)", run);
    platform::AddMenuItem(file, ID_EQS_FILE_SAVE, "Save (&S)", run);
    platform::AddMenuItem(file, ID_EQS_FILE_EXIT, "Exit (&X)", run);
    QMenu* design = m_pMenuBar->addMenu("Design (&D)");
    QMenu* types = design->addMenu("Filter Type (&T)");
    for (const TypeRow& row : kTypes)
        platform::AddMenuItem(types, row.menuId, row.menuText, run);
    platform::AddMenuItem(design, ID_EQS_FOCUS_F1, "Cutoff Freq.1 (&C)", run);
    platform::AddMenuItem(design, ID_EQS_FOCUS_F2, "Cutoff Freq.2 (&F)", run);
    platform::AddMenuItem(design, ID_EQS_FOCUS_ATT, "Attenuation (&A)", run);
    QMenu* set = m_pMenuBar->addMenu("Set (&S)");
    QMenu* write = set->addMenu("Write to Radio (&W)");
    platform::AddMenuItem(write, ID_EQS_WRITE_RX, "RX EQ. (&R)", run);
    platform::AddMenuItem(write, ID_EQS_WRITE_TX, "TX EQ. (&T)", run);
}

void CAudioDesignDlg::DeleteBindedControls()
{
    // The view was built on the graph control, so the pointer is dropped before the controls are
    // deleted.
    m_pGraphView = nullptr;
    DeleteControls(m_controls);
}

void CAudioDesignDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    ResetWindowPos();
}

void CAudioDesignDlg::OnMenuCommand(int id)
{
    for (const TypeRow& row : kTypes) {
        if (row.menuId == id) {
            // The button must be checked before the call, as OnTypeButton ignores an unchecked
            // one, and the call must be made here because setChecked sends no clicked.
            TypeButton(row.type)->setChecked(true);
            OnTypeButton(row.type);
            return;
        }
    }
    switch (id) {
    case ID_EQS_FILE_OPEN:
        return OnFileOpen();
    case ID_EQS_FILE_SAVE:
        return OnFileSave();
    case ID_EQS_FILE_EXIT:
        return OnCancel();
    case ID_EQS_FOCUS_F1:
        return BarOf(IDC_EQS_F1_BAR)->setFocus();
    case ID_EQS_FOCUS_F2:
        return BarOf(IDC_EQS_F2_BAR)->setFocus();
    case ID_EQS_FOCUS_ATT:
        return BarOf(IDC_EQS_ATT_BAR)->setFocus();
    case ID_EQS_WRITE_RX:
    case ID_EQS_WRITE_TX: {
        // The menu item first selects its target button, since WriteToRadio reads the target from
        // the RX button.
        auto* radio = Item<QAbstractButton>(id == ID_EQS_WRITE_RX ? IDC_EQS_RX : IDC_EQS_TX);
        radio->setChecked(true);
        radio->setFocus();
        return WriteToRadio();
    }
    default:
        return;
    }
}

// Handles both dragging and letting go for one row of kBars. With a band type and F2 at 4000,
// dragging F1 to 4500 is held at 3999; the label shows 3999 at once, but m_params and the graph
// change only at SB_ENDSCROLL.
void CAudioDesignDlg::OnHScroll(int index, UINT code, int position)
{
    const BarRow& bar = kBars[index];
    QScrollBar* scroll = BarOf(bar.barId);
    int p = code == platform::SB_ENDSCROLL ? scroll->value() : position;
    // For the band types F1 stays below F2.
    if (sulvet::IsBandType(m_params.type)) {
        if (bar.barId == IDC_EQS_F1_BAR && p >= m_params.f2Hz)
            p = m_params.f2Hz - 1;
        if (bar.barId == IDC_EQS_F2_BAR && p <= m_params.f1Hz)
            p = m_params.f1Hz + 1;
    }
    // Qt limits the slider position to the bar's range, so reading it back gives the number that
    // is really shown and stored.
    scroll->setSliderPosition(p);
    p = scroll->sliderPosition();
    // Moving only previews the number; the design follows on letting go.
    if (code == platform::SB_ENDSCROLL && m_params.*bar.value != p) {
        m_params.*bar.value = p;
        Recalculate();
    }
    LabelOf(bar.labelId)->setText(QString::number(p));
}

void CAudioDesignDlg::OnTypeButton(FilterType type)
{
    if (!TypeButton(type)->isChecked())
        return;
    const bool band = sulvet::IsBandType(type);
    // Done before the test for an unchanged type, so F2's state is right even when the current
    // type is chosen again.
    EnableF2(band);
    if (m_params.type == type)
        return;
    // Only entering a band type from LPF or HPF resets the frequencies: LPF with F1 at 500 becomes
    // BPF with 2000 and 4000. Going from BPF to BEF keeps the band the user set.
    if (band && !sulvet::IsBandType(m_params.type)) {
        m_params.f1Hz = kBandStartF1Hz;
        m_params.f2Hz = kBandStartF2Hz;
    }
    m_params.type = type;
    ShowParams();
    Recalculate();
}

// Copies m_params to the bars, labels and type button. It makes no design, so callers that changed
// m_params call Recalculate afterwards.
void CAudioDesignDlg::ShowParams()
{
    for (const BarRow& bar : kBars) {
        BarOf(bar.barId)->setValue(m_params.*bar.value);
        LabelOf(bar.labelId)->setText(QString::number(m_params.*bar.value));
    }
    TypeButton(m_params.type)->setChecked(true);
    EnableF2(sulvet::IsBandType(m_params.type));
}

void CAudioDesignDlg::EnableF2(bool enable)
{
    BarOf(IDC_EQS_F2_BAR)->setEnabled(enable);
    GetDlgItem(IDC_EQS_F2_VALUE)->setEnabled(enable);
}

// Designs from m_params. When no filter can be made, m_dCoef is left untouched, and both the graph
// and WriteToRadio go on using the earlier coefficients.
void CAudioDesignDlg::Recalculate()
{
    if (!m_bReady)
        return;
    // A design without a pass band cannot be made; the last one stays.
    if (const auto design = sulvet::DesignFilter(m_params))
        m_dCoef = *design;
    m_pGraphView->update();
}

void CAudioDesignDlg::WriteToRadio()
{
    if (platform::MessageBox(this, "Write to Radio. OK?", "Write to Radio",
            platform::MB_OKCANCEL | platform::MB_ICONQUESTION)
        != IDOK)
        return;
    // DestroyWindow releases this object, so it is tested after the question has been answered
    // rather than before.
    if (!m_pCadrel)
        return;
    // Anything but a checked RX counts as transmit.
    const bool transmit = !Item<QAbstractButton>(IDC_EQS_RX)->isChecked();
    if (!sulvet::WriteEqualizer(*m_pCadrel, transmit, sulvet::CoefficientText(m_dCoef)))
        SayRadioWentAway(sulvet::kEqualizerNotWrittenText);
}

void CAudioDesignDlg::OnFileOpen()
{
    platform::OpenFile(this, kDesignFile, [this](const QString& path) { LoadDesignFile(path); });
}

void CAudioDesignDlg::OnFileSave()
{
    platform::SaveFile(this, kDesignFile, [this](const QString& path) { SaveDesignFile(path); });
}

void CAudioDesignDlg::LoadDesignFile(const QString& path)
{
    // With no bytes the current design and the controls stay as they were.
    const std::optional<QByteArray> bytes = platform::ReadFileOrSay(this, path, kLoadLimit);
    if (!bytes)
        return;
    // The type is set here directly, not through OnTypeButton, so the starting band of 2000 to
    // 4000 does not overwrite the frequencies just loaded. The view points into bytes, which must
    // outlive this call.
    m_params = sulvet::ReadDesignFileText(std::string_view(bytes->constData(), bytes->size()), m_params);
    ShowParams();
    Recalculate();
}

void CAudioDesignDlg::SaveDesignFile(const QString& path)
{
    // The file gets the parameters, not the coefficients; loading it designs the filter again.
    platform::WriteFileOrSay(
        this, path, QByteArray::fromStdString(sulvet::DesignFileText(m_params)), "Save User Design Data");
}

QAbstractButton* CAudioDesignDlg::TypeButton(FilterType type) const
{
    // Value 1 picks row 0 and value 4 picks row 3. There is no range check, so a new filter type
    // needs its row in kTypes as well.
    return Item<QAbstractButton>(kTypes[static_cast<int>(type) - 1].buttonId);
}

QScrollBar* CAudioDesignDlg::BarOf(int id) const
{
    return Item<QScrollBar>(id);
}

QLabel* CAudioDesignDlg::LabelOf(int id) const
{
    return Item<QLabel>(id);
}
