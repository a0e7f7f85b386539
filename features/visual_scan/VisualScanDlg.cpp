#include "features/visual_scan/VisualScanDlg.h"

#include "controls/ClickRepeat.h"
#include "controls/ControlStyles.h"
#include "controls/DialogBuilder.h"
#include "controls/FrequencyBox.h"
#include "controls/PaintedView.h"
#include "controls/RadioValue.h"
#include "features/visual_scan/RadioRestore.h"
#include "features/visual_scan/VisualScanIds.h"
#include "features/visual_scan/Yaltic.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "platform/Graphics.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/ScrollNotifier.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <string>

using namespace visual_scan;

namespace {

const platform::SideWindowSpec kSpec = {IDD_VSCAN, "Visual Scan", QSize(460, 540), "Vs", kVsHelpContext};

// A band or VFO code the radio has not reported yet.
constexpr int kNotReported = 9;
constexpr int kMainBand = 0;
constexpr int kSubBand = 1;
// Receive VFO codes above this are a memory or the call channel.
constexpr int kLastVfoCode = kVfoB;

constexpr UINT kPowerOn = 1;
constexpr int kScanAllStopped = 3; // the SC answer that stops any sweep

// The lists.
const char* const kGraphTexts[] = {"1", "2", "3"};
const char* const kMainSteps[] = {"100Hz", "200Hz", "500Hz", "1kHz", "2.5kHz", "5kHz", "6.25kHz", "10kHz",
    "12.5kHz", "15kHz", "20kHz", "25kHz", "30kHz", "50kHz", "100kHz"};
// The sub band's steps are the main band's from "5kHz" on.
constexpr int kSubStepsFrom = 5;
constexpr int kMainStepCount = static_cast<int>(std::size(kMainSteps));
constexpr int kSubStepCount = kMainStepCount - kSubStepsFrom;
const int kSpans[] = {31, 61, 91, 181};
constexpr int kStartSpan = 1; // 61
constexpr int kFirstInterval = 100, kLastInterval = 1000, kIntervalStep = 50;
const char* const kBandTexts[] = {" Main Band", " Sub Band"};

// The slider's place for a span: 31 channels wider than the rest.
constexpr QRect kSliderFor31(35, 324, 380, 20);
constexpr QRect kSliderForMore(36, 324, 379, 20);

// Waits for the radio's answers: the window looks for an awaited answer
// this often, and each wait's bound is a number of looks.
constexpr UINT kAnswerLookMs = 20;
constexpr int LooksFor(unsigned milliseconds)
{
    return static_cast<int>(milliseconds / kAnswerLookMs);
}
constexpr int kMenu15Looks = LooksFor(kAnswerWaitMs);
// A frequency: up to ten queries, each given 200 ms.
constexpr int kFrequencyQueryLooks = LooksFor(200);
constexpr int kFrequencyTries = 10;
// A frequency the radio reports for a command just sent arrives meanwhile.
constexpr int kBeforeResetLooks = LooksFor(100);
// Answers already stored.
constexpr platform::PollOptions kStoredPoll = {.tries = 10};
// The stop waits for the worker's channel at most this much beyond twice
// the interval (the worker's wait ends at once; only a write may be slow).
constexpr int kStopMarginMs = 500;

// The frequency box's limits.
constexpr std::int64_t kLowestHz = 30'000;
constexpr std::int64_t kHighestHz = 1'299'999'999;

struct ScaleLabel {
    int id;
    const char* text;
    int y;
};
constexpr ScaleLabel kScale[]
    = {{IDC_VS_SCALE_S, "S", 2}, {IDC_VS_SCALE_S + 1, "60", 24}, {IDC_VS_SCALE_S + 2, "40", 69},
        {IDC_VS_SCALE_S + 3, "20", 114}, {IDC_VS_SCALE_S + 4, "9", 159}, {IDC_VS_SCALE_S + 5, "7", 186},
        {IDC_VS_SCALE_S + 6, "5", 213}, {IDC_VS_SCALE_S + 7, "3", 240}, {IDC_VS_SCALE_1, "1", 267}};
constexpr ControlSpec Scale(int i)
{
    return {.id = kScale[i].id,
        .kind = ControlKind::Text,
        .caption = kScale[i].text,
        .rect = {8, kScale[i].y, 20, 15}};
}

constexpr const char* kOptionLabels[] = {"Graph", "Step(Hz)", "Span(ch)", "Interval(ms)", "Repeat"};
constexpr int kOptionLabelY[] = {378, 405, 431, 457, 481};
constexpr ControlSpec OptionLabel(int i)
{
    return {.id = IDC_VS_GRAPH_LABEL + i,
        .kind = ControlKind::Text,
        .caption = kOptionLabels[i],
        .rect = {26, kOptionLabelY[i], 67, 19}};
}
// The lists' closed height; they open downwards.
constexpr int kListHeight = 22;
constexpr ControlSpec OptionList(int id, int y)
{
    return {.id = id, .kind = ControlKind::ComboBox, .rect = {93, y, 91, kListHeight}};
}

constexpr int kDigitX[] = {254, 266, 284, 296, 308, 326, 338, 350, 368, 380, 392};
constexpr ControlSpec Digit(int i)
{
    return FrequencyDigitCell(kVsDigitIds[i], {kDigitX[i], 403, 12, 20});
}
constexpr ControlSpec Dot(int id, int x)
{
    return FrequencyDotCell(id, {x, 405, 12, 18});
}

const ControlSpec kControls[] = {
    {.id = IDC_VS_GRAPH_FRAME, .kind = ControlKind::Frame, .rect = {27, 10, 398, 313}},
    Scale(0),
    Scale(1),
    Scale(2),
    Scale(3),
    Scale(4),
    Scale(5),
    Scale(6),
    Scale(7),
    Scale(8),
    {.id = IDC_VS_SLIDER_LABEL, .kind = ControlKind::Text, .caption = "&F", .rect = {20, 324, 10, 15}},
    {.id = IDC_VS_SLIDER, .kind = ControlKind::Slider, .rect = {37, 324, 378, 20}},
    {.id = IDC_VS_LOW, .kind = ControlKind::Text, .caption = "LOWFREQ", .rect = {20, 344, 80, 12}},
    {.id = IDC_VS_CENTRE,
        .kind = ControlKind::Text,
        .caption = "CENTERFREQ",
        .rect = {186, 344, 80, 12},
        .style = SS_CENTER},
    {.id = IDC_VS_HIGH,
        .kind = ControlKind::Text,
        .caption = "HIGHFREQ",
        .rect = {352, 344, 80, 12},
        .style = SS_RIGHT},
    {.id = IDC_VS_OPTION_FRAME,
        .kind = ControlKind::Frame,
        .caption = "Scan &Option",
        .rect = {18, 356, 175, 150}},
    OptionLabel(0),
    OptionLabel(1),
    OptionLabel(2),
    OptionLabel(3),
    OptionLabel(4),
    OptionList(IDC_VS_GRAPH, 375),
    OptionList(IDC_VS_STEP, 401),
    OptionList(IDC_VS_SPAN, 427),
    OptionList(IDC_VS_INTERVAL, 453),
    {.id = IDC_VS_REPEAT_ON,
        .kind = ControlKind::RadioButton,
        .caption = "On",
        .rect = {93, 480, 44, 19},
        .style = WS_GROUP},
    {.id = IDC_VS_REPEAT_OFF, .kind = ControlKind::RadioButton, .caption = "Off", .rect = {145, 480, 46, 19}},
    {.id = IDC_VS_FREQUENCY_FRAME,
        .kind = ControlKind::Frame,
        .caption = "F&requency",
        .rect = {201, 356, 242, 103}},
    {.id = IDC_VS_BAND, .kind = ControlKind::ComboBox, .rect = {210, 375, 100, kListHeight}},
    {.id = IDC_VS_BAND_LABEL, .kind = ControlKind::Text, .caption = "Band", .rect = {330, 383, 30, 21}},
    {.id = IDC_VS_BAND_DOWN,
        .kind = ControlKind::PictureButton,
        .caption = "BAND DOWN",
        .rect = {360, 375, 31, 22},
        .picture = kVsPictureBandDown},
    {.id = IDC_VS_BAND_UP,
        .kind = ControlKind::PictureButton,
        .caption = "BAND UP",
        .rect = {395, 375, 31, 22},
        .picture = kVsPictureBandUp},
    Dot(IDC_VS_DOT_GHZ, 278),
    Dot(IDC_VS_DOT_MHZ, 320),
    Dot(IDC_VS_DOT_KHZ, 362),
    Digit(0),
    Digit(1),
    Digit(2),
    Digit(3),
    Digit(4),
    Digit(5),
    Digit(6),
    Digit(7),
    Digit(8),
    Digit(9),
    Digit(10),
    {.id = IDC_VS_HZ_LABEL, .kind = ControlKind::Text, .caption = "Hz", .rect = {410, 413, 20, 12}},
    {.id = IDC_VS_DIAL,
        .kind = ControlKind::Picture,
        .rect = {215, 415, 32, 32},
        .picture = kVsDialPictures[0]},
    {.id = IDC_VS_ENT, .kind = ControlKind::Button, .caption = "&Ent", .rect = {268, 430, 49, 20}},
    {.id = IDC_VS_SET, .kind = ControlKind::Button, .caption = "Set", .rect = {326, 430, 49, 20}},
    {.id = IDC_VS_RESET, .kind = ControlKind::Button, .caption = "Reset", .rect = {384, 430, 49, 20}},
    {.id = IDC_VS_OPERATION_FRAME,
        .kind = ControlKind::Frame,
        .caption = "Operation",
        .rect = {201, 459, 242, 47}},
    {.id = IDC_VS_START, .kind = ControlKind::DefaultButton, .caption = "&Start", .rect = {210, 478, 49, 20}},
    {.id = IDC_VS_PAUSE, .kind = ControlKind::Button, .caption = "&Pause", .rect = {268, 478, 49, 20}},
    {.id = IDC_VS_STOP, .kind = ControlKind::Button, .caption = "S&top", .rect = {326, 478, 49, 20}},
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Close", .rect = {384, 478, 49, 20}},
};

// What a sweep locks: enabled only while stopped.
const int kStoppedOnly[] = {IDC_VS_GRAPH, IDC_VS_STEP, IDC_VS_SPAN, IDC_VS_INTERVAL, IDC_VS_BAND,
    IDC_VS_BAND_UP, IDC_VS_BAND_DOWN, IDC_VS_SET, IDC_VS_RESET, IDCANCEL};

// The band buttons' arrows and the dial, drawn here.
QPixmap BandArrow(bool up)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPolygonF arrow;
    if (up)
        arrow << QPointF(8, 2) << QPointF(14, 12) << QPointF(2, 12);
    else
        arrow << QPointF(2, 4) << QPointF(14, 4) << QPointF(8, 14);
    painter.drawPolygon(arrow);
    return picture;
}
void RegisterPictures()
{
    platform::RegisterPicture(kVsPictureBandUp, [] { return BandArrow(true); });
    platform::RegisterPicture(kVsPictureBandDown, [] { return BandArrow(false); });
    for (int frame = 0; frame <= kDialPictureFrames; ++frame)
        platform::RegisterPicture(kVsDialPictures[frame], [frame] { return DialPicture(frame); });
}

// Paints the window's graph over the graph frame and hands clicks on it to
// the window.
class GraphView : public CPaintedView {
public:
    explicit GraphView(CVisualScanDlg* window)
        : CPaintedView(window, kGraphArea, [window](QPainter& painter) { window->PaintGraph(painter); }),
          window_(window)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            window_->OnLButtonDown(mapTo(window_, event->position().toPoint()));
        QWidget::mousePressEvent(event);
    }

private:
    CVisualScanDlg* window_;
};

} // namespace

CVisualScanDlg::CVisualScanDlg(QWidget* parent) : CSideWindow(kSpec, parent)
{
    RegisterPictures();
}

CVisualScanDlg::~CVisualScanDlg() = default;

BOOL CVisualScanDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    // The controls start from the main window's font.
    ApplyMainWindowFont();
    BindControls();
    ResetOrgItemPos();
    StartWorker();
    InitScanState();
    InitCombos();
    Control(IDC_VS_PAUSE)->setEnabled(false);
    static_cast<QAbstractButton*>(Control(IDC_VS_REPEAT_ON))->setChecked(true);
    m_pEngine->Record().repeat = true;
    HoldMenu15();
    ResetScan();
    return TRUE;
}

BOOL CVisualScanDlg::DestroyWindow()
{
    AbandonWaits();
    if (m_pEngine) {
        // The VFO goes back to the centre before the window goes.
        StopScan();
        GiveBackMenu15();
        m_pEngine.reset();
    }
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CVisualScanDlg::BindControls()
{
    m_controls = MakeControls(kControls, this);
    m_pGraphView = new GraphView(this);
    m_pSlider = static_cast<QSlider*>(Control(IDC_VS_SLIDER));
    new platform::ScrollNotifier(m_pSlider, [this](UINT, int position) { OnHScroll(position); });
    CreateFrequencyBox();
    struct Action {
        int id;
        void (CVisualScanDlg::*run)();
    };
    const Action buttons[] = {{IDC_VS_SET, &CVisualScanDlg::OnButtonSet},
        {IDC_VS_RESET, &CVisualScanDlg::ResetScan}, {IDC_VS_START, &CVisualScanDlg::OnButtonStart},
        {IDC_VS_PAUSE, &CVisualScanDlg::OnButtonPause}, {IDC_VS_STOP, &CVisualScanDlg::StopScan}};
    for (const Action& action : buttons)
        QObject::connect(static_cast<QAbstractButton*>(Control(action.id)), &QAbstractButton::clicked, this,
            [this, run = action.run] { (this->*run)(); });
    QObject::connect(static_cast<QAbstractButton*>(Control(IDC_VS_BAND_UP)), &QAbstractButton::clicked, this,
        [this] { OnButtonBand(true); });
    QObject::connect(static_cast<QAbstractButton*>(Control(IDC_VS_BAND_DOWN)), &QAbstractButton::clicked,
        this, [this] { OnButtonBand(false); });
    QObject::connect(static_cast<QAbstractButton*>(Control(IDC_VS_REPEAT_ON)), &QAbstractButton::clicked,
        this, [this] { m_pEngine->Record().repeat = true; });
    QObject::connect(static_cast<QAbstractButton*>(Control(IDC_VS_REPEAT_OFF)), &QAbstractButton::clicked,
        this, [this] { m_pEngine->Record().repeat = false; });
    const Action lists[] = {{IDC_VS_GRAPH, &CVisualScanDlg::OnSelchangeGraph},
        {IDC_VS_STEP, &CVisualScanDlg::OnSelchangeStep}, {IDC_VS_SPAN, &CVisualScanDlg::OnSelchangeSpan},
        {IDC_VS_INTERVAL, &CVisualScanDlg::OnSelchangeInterval},
        {IDC_VS_BAND, &CVisualScanDlg::OnSelchangeBand}};
    for (const Action& action : lists)
        QObject::connect(
            Combo(action.id), &QComboBox::activated, this, [this, run = action.run] { (this->*run)(); });
    MapMessage(WM_VSCAN_CHANNEL, [this](WPARAM channel, LPARAM show) {
        OnChannel(channel, show);
        return 0;
    });
    MapMessage(WM_VSCAN_PASS_END, [this](WPARAM sweep, LPARAM) {
        OnPassEnd(sweep);
        return 0;
    });
    ConnectCloseButtons();
}

void CVisualScanDlg::CreateFrequencyBox()
{
    FrequencyBoxOptions options;
    for (int digit = 0; digit < CFrequencyBox::kDigits; ++digit)
        options.digitIds[static_cast<std::size_t>(digit)] = kVsDigitIds[CFrequencyBox::kDigits - 1 - digit];
    options.dotIds = {IDC_VS_DOT_KHZ, IDC_VS_DOT_MHZ, IDC_VS_DOT_GHZ};
    options.minimum = kLowestHz;
    options.maximum = kHighestHz;
    options.clampBelowMinimum = true;
    // Steps and the dial take any frequency within the limits; a typed one
    // must lie in a band of the scanned VFO.
    options.accepts
        = [this](std::int64_t hertz) { return InBand(*m_pCadrel, m_pEngine->Record().vfo, hertz); };
    options.acceptsTypedOnly = true;
    // The sub receiver tunes in its own steps.
    options.leastDigitStep
        = [this] { return m_pEngine->Record().vfo == kSubReceiver ? SelectedStepHz() : std::int64_t{0}; };
    options.firstRepeatMs = kFirstRepeatMs;
    options.repeatMs = kRepeatMs;
    options.dialPictureId = IDC_VS_DIAL;
    for (int frame = 0; frame <= kDialPictureFrames; ++frame)
        options.dialPictures[static_cast<std::size_t>(frame)] = kVsDialPictures[frame];
    options.dialStep = [this] { return SelectedStepHz(); };
    options.dialStopsAtMinimum = true;
    options.enterButtonId = IDC_VS_ENT;
    options.escapeKeepsEntry = true;
    m_pFreqBox = new CFrequencyBox(this, std::move(options), {});
}

void CVisualScanDlg::DeleteBindedControls()
{
    delete m_pFreqBox;
    m_pFreqBox = nullptr;
    delete m_pGraphView;
    m_pGraphView = nullptr;
    m_pSlider = nullptr;
    DeleteControls(m_controls);
}

void CVisualScanDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    ResetWindowPos();
}

QComboBox* CVisualScanDlg::Combo(int id) const
{
    return static_cast<QComboBox*>(Control(id));
}

void CVisualScanDlg::StartWorker()
{
    m_pCadrel = std::make_unique<CCadrel>();
    m_pEngine = std::make_unique<ScanEngine>(*m_pCadrel, GetSafeHwnd());
}

void CVisualScanDlg::InitScanState()
{
    // The bands and VFO as last reported: the panel may have its own queries
    // of them on the line.
    CCadrel& known = LastKnownAnswers();
    UINT ptt = 0, ctrl = 0;
    if (known.RcvDataDC(&ptt, &ctrl) == 1) {
        m_pttBand = static_cast<int>(ptt);
        m_controlBand = static_cast<int>(ctrl);
    } else {
        m_pttBand = m_controlBand = kNotReported;
        m_pCadrel->ConnDC("R", 0, 0);
    }
    m_rxVfo[kMainBand] = m_rxVfo[kSubBand] = kNotReported;
    UINT vfo = 0;
    if (known.RcvDataFR(&vfo) != 1)
        m_pCadrel->ConnFR("R", 0);
    else if (m_controlBand == kMainBand || m_controlBand == kSubBand)
        // While the control band is unknown the code belongs to neither band.
        m_rxVfo[m_controlBand] = static_cast<int>(vfo);
    m_menu61A = m_menu61E = m_menu62E = 0;
    m_transmitting = false;
    m_menu15Held = false;
    m_menu15Saved.reset();
    m_lastSlider = 0;
    m_bandChanging = false;
}

void CVisualScanDlg::InitCombos()
{
    for (const char* text : kGraphTexts)
        Combo(IDC_VS_GRAPH)->addItem(text);
    Combo(IDC_VS_GRAPH)->setCurrentIndex(0);
    m_style = GraphStyle::Bars;
    for (const int span : kSpans)
        Combo(IDC_VS_SPAN)->addItem(QString::number(span));
    Combo(IDC_VS_SPAN)->setCurrentIndex(kStartSpan);
    ScanRecord& record = m_pEngine->Record();
    record.span = kSpans[kStartSpan];
    m_pSlider->setRange(0, record.span - 1);
    m_pSlider->setValue(MiddleChannel());
    for (int interval = kFirstInterval; interval <= kLastInterval; interval += kIntervalStep)
        Combo(IDC_VS_INTERVAL)->addItem(QString::number(interval));
    Combo(IDC_VS_INTERVAL)->setCurrentIndex(0);
    record.interval = kFirstInterval;
    for (const char* text : kBandTexts)
        Combo(IDC_VS_BAND)->addItem(text);
    ShowControlBand();
    FillStepList(m_controlBand);
}

// The same step stays selected when the band changes, where both lists
// have it; an unknown band leaves the list empty.
void CVisualScanDlg::FillStepList(int controlBand)
{
    QComboBox* list = Combo(IDC_VS_STEP);
    const int oldIndex = list->currentIndex();
    const int oldCount = list->count();
    list->clear();
    int index = 0;
    if (controlBand == kSubBand) {
        for (int i = kSubStepsFrom; i < kMainStepCount; ++i)
            list->addItem(kMainSteps[i]);
        if (oldCount != 0)
            index
                = oldIndex >= kSubStepsFrom && oldCount > kSubStepCount ? oldIndex - kSubStepsFrom : oldIndex;
    } else if (controlBand == kMainBand) {
        for (const char* text : kMainSteps)
            list->addItem(text);
        if (oldCount != 0)
            index = oldCount < kMainStepCount ? oldIndex + kSubStepsFrom : oldIndex;
    } else {
        return;
    }
    list->setCurrentIndex(std::clamp(index, 0, list->count() - 1));
}

std::int64_t CVisualScanDlg::SelectedStepHz() const
{
    return StepTextHz(Combo(IDC_VS_STEP)->currentText().toStdString());
}

// The window keeps the radio's voice announcements (menu item 15) off
// while it is open; only a value it has read is set to 0 and given back.
void CVisualScanDlg::HoldMenu15()
{
    auto& [menu, sub, p3, p4] = m_menuShown;
    BYTE value[20] = {};
    // The stored answer belongs to another window's item: asked again at the
    // end. The last one known counts, its query may be on the line.
    if (LastKnownAnswers().RcvDataEX(&menu, &sub, &p3, &p4, value) != 1)
        return;
    // A reset under way starts over after the read.
    m_resetDue = m_resetDue || m_awaiting != Awaiting::Nothing;
    // Without the query on the line the stored answer is no read of now.
    if (AskForVoiceMenu(*m_pCadrel) != 1) {
        EndHoldMenu15(std::nullopt);
        return;
    }
    Await(Awaiting::Menu15, kMenu15Looks);
}

void CVisualScanDlg::LookForMenu15(bool timeUp)
{
    const std::optional<int> value = StoredVoiceMenu(*m_pCadrel);
    if (value || timeUp)
        EndHoldMenu15(value);
}

// Menu 15 read, or not answered in time: set to 0 only when read. A reset
// asked for meanwhile follows.
void CVisualScanDlg::EndHoldMenu15(std::optional<int> value)
{
    StopAwaiting();
    m_menu15Saved = value;
    if (m_menu15Saved)
        SetMenu15Off();
    const auto& [menu, sub, p3, p4] = m_menuShown;
    m_pCadrel->ConnEX("R", menu, sub, p3, p4, TextBytes(""));
    if (std::exchange(m_resetDue, false))
        ResetScan();
}

void CVisualScanDlg::Await(Awaiting what, int looks)
{
    m_awaiting = what;
    m_looksLeft = looks;
    SetInputRefused(true);
    SetTimer(IDT_VS_ANSWER, kAnswerLookMs);
}

void CVisualScanDlg::StopAwaiting()
{
    m_awaiting = Awaiting::Nothing;
    KillTimer(IDT_VS_ANSWER);
    SetInputRefused(false);
}

// The window goes: what it waits for no longer matters, and an unread menu
// 15 is neither set nor given back.
void CVisualScanDlg::AbandonWaits()
{
    m_resetDue = false;
    StopAwaiting();
}

void CVisualScanDlg::OnTimer(UINT id)
{
    if (id != IDT_VS_ANSWER)
        return;
    const bool timeUp = --m_looksLeft <= 0;
    switch (m_awaiting) {
    case Awaiting::Menu15:
        LookForMenu15(timeUp);
        break;
    case Awaiting::ResetPause:
        if (timeUp) {
            m_frequencyQueries = 0;
            LookForVfoFrequency(true);
        }
        break;
    case Awaiting::Frequency:
        LookForVfoFrequency(timeUp);
        break;
    case Awaiting::Nothing:
        KillTimer(IDT_VS_ANSWER);
        break;
    }
}

void CVisualScanDlg::SetMenu15Off()
{
    WriteVoiceMenu(*m_pCadrel, kVoiceOff);
}

// A value the radio does not confirm now is owed until it can be given back
// (RadioRestore.h).
void CVisualScanDlg::GiveBackMenu15()
{
    const bool held = std::exchange(m_menu15Held, false);
    if (held && m_menu15Saved)
        Restore().GiveBackVoiceMenu(*m_menu15Saved);
}

void CVisualScanDlg::OnView(bool created)
{
    // A new window has read menu 15 in its initialisation.
    if (created) {
        m_menu15Held = true;
        return;
    }
    // Held again at 0; an item never read is never changed.
    if (m_menu15Held) {
        if (m_menu15Saved)
            SetMenu15Off();
        return;
    }
    m_menu15Held = true;
    HoldMenu15();
}

void CVisualScanDlg::OnOK()
{
    if (Control(IDC_VS_START)->isEnabled())
        OnButtonStart();
}

void CVisualScanDlg::OnCancel()
{
    // Close is disabled while a sweep runs: Esc does nothing either.
    if (!Control(IDCANCEL)->isEnabled())
        return;
    AbandonWaits();
    GiveBackMenu15();
    platform::ActivateMainWindow();
    platform::PostToMainWindow(WM_VSCAN_CLOSE, 0, 0);
    CSideWindow::OnCancel();
}

BOOL CVisualScanDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    return m_pFreqBox && m_pFreqBox->TakesWhileDialing(target, event) ? TRUE : FALSE;
}

void CVisualScanDlg::MsgEX(int menu, int subItem, int p3, int p4, const char* value)
{
    const int number = MenuValue(value).value_or(0);
    const bool voice = menu == kMenuVoice && subItem == 0 && p3 == 0 && p4 == 0;
    if (voice && m_awaiting == Awaiting::Menu15) {
        // The window's own read goes on with the answer, as stored since
        // its query.
        LookForMenu15(false);
    } else if (voice && m_menu15Held) {
        // A value that arrives after the window's own read gave up is the read.
        if (!m_menu15Saved)
            m_menu15Saved = MenuValue(value);
        if (number > 0)
            SetMenu15Off();
    }
    // The repeater, remote control and NIMBA states each stop a sweep.
    if (menu == kMenuRepeater && subItem == kSubRepeaterMode)
        m_menu61A = number;
    if (menu == kMenuRepeater && subItem == kSubRemoteControl)
        m_menu61E = number;
    if (menu == kMenuNimba && subItem == kSubNimbaMode)
        m_menu62E = number;
    if (m_menu61A != 0 || m_menu61E != 0 || m_menu62E != 0)
        StopScan();
}

void CVisualScanDlg::MsgDC(int pttBand, int controlBand)
{
    if (pttBand == m_pttBand && controlBand == m_controlBand)
        return;
    m_pttBand = pttBand;
    if (controlBand == m_controlBand)
        return;
    m_controlBand = controlBand;
    if (State() != SweepState::Stopped)
        return;
    FillStepList(controlBand);
    ResetScan();
}

void CVisualScanDlg::MsgFR(int vfo)
{
    ScanRecord& record = m_pEngine->Record();
    if (State() == SweepState::Stopped) {
        if (m_controlBand == kMainBand && vfo != m_rxVfo[kMainBand]) {
            m_rxVfo[kMainBand] = vfo;
            record.vfo = vfo <= kLastVfoCode ? vfo : static_cast<int>(kVfoA);
        } else if (m_controlBand == kSubBand && vfo != m_rxVfo[kSubBand]) {
            m_rxVfo[kSubBand] = vfo;
            if (vfo == 0)
                record.vfo = kSubReceiver;
        }
        return;
    }
    // During a sweep the receiver is put back on the scanned VFO.
    if (m_controlBand == kMainBand && record.vfo != kSubReceiver && vfo != record.vfo)
        m_pCadrel->ConnFR("W", static_cast<UINT>(record.vfo));
    else if (m_controlBand == kSubBand && record.vfo == kSubReceiver && vfo != 0)
        m_pCadrel->ConnFR("W", 0);
}

void CVisualScanDlg::MsgSC(int scanState)
{
    if (State() == SweepState::Stopped || scanState == 0)
        return;
    const int vfo = m_pEngine->Record().vfo;
    const bool scannedReceiver = (m_controlBand == kMainBand && vfo != kSubReceiver)
        || (m_controlBand == kSubBand && vfo == kSubReceiver);
    if (scanState == kScanAllStopped || scannedReceiver)
        StopScan();
}

void CVisualScanDlg::MsgTX()
{
    m_transmitting = true;
    StopScan();
}

void CVisualScanDlg::MsgRX()
{
    m_transmitting = false;
}

SweepState CVisualScanDlg::State() const
{
    return m_pEngine ? m_pEngine->State() : SweepState::Stopped;
}

std::int64_t CVisualScanDlg::EntryFrequency() const
{
    return m_pFreqBox ? m_pFreqBox->Frequency() : 0;
}

int CVisualScanDlg::MiddleChannel() const
{
    return (m_pEngine->Record().span - 1) / 2;
}

void CVisualScanDlg::ChooseScannedVfo()
{
    ScanRecord& record = m_pEngine->Record();
    if (m_controlBand == kMainBand)
        record.vfo = m_rxVfo[kMainBand] >= 0 && m_rxVfo[kMainBand] <= kLastVfoCode ? m_rxVfo[kMainBand]
                                                                                   : static_cast<int>(kVfoA);
    else if (m_controlBand == kSubBand)
        record.vfo = kSubReceiver;
}

std::optional<std::int64_t> CVisualScanDlg::StoredVfoFrequency() const
{
    BYTE text[12] = {};
    if ((*m_pCadrel.*FrequencyAnswerOf(m_pEngine->Record().vfo))(text) != 1)
        return std::nullopt;
    return ParseFrequency(text);
}

// The scanned VFO's frequency as stored; when none is, asked for up to
// kFrequencyTries times, each query given its time.
void CVisualScanDlg::LookForVfoFrequency(bool timeUp)
{
    if (const auto frequency = StoredVfoFrequency()) {
        EndResetScan(frequency);
        return;
    }
    if (!timeUp)
        return;
    // A closed link refuses the query: no answer will come.
    if (m_frequencyQueries == kFrequencyTries
        || (*m_pCadrel.*FrequencyCommandOf(m_pEngine->Record().vfo))("R", TextBytes("")) != 1) {
        EndResetScan(std::nullopt);
        return;
    }
    ++m_frequencyQueries;
    Await(Awaiting::Frequency, kFrequencyQueryLooks);
}

// The Band list shows the radio's control band, once it is known.
void CVisualScanDlg::ShowControlBand()
{
    if (m_controlBand != kMainBand && m_controlBand != kSubBand)
        return;
    Combo(IDC_VS_BAND)->setCurrentIndex(m_controlBand);
    radio_value::Shown(Combo(IDC_VS_BAND));
}

// Centres the graph on the scanned VFO's frequency (only while stopped),
// once the radio has given it; a reset asked for again starts over.
void CVisualScanDlg::ResetScan()
{
    if (State() != SweepState::Stopped)
        return;
    if (m_awaiting == Awaiting::Menu15) {
        m_resetDue = true;
        return;
    }
    ChooseScannedVfo();
    ShowControlBand();
    Await(Awaiting::ResetPause, kBeforeResetLooks);
}

// Without an answer in time, nothing changes.
void CVisualScanDlg::EndResetScan(std::optional<std::int64_t> frequency)
{
    StopAwaiting();
    m_bandChanging = false;
    if (!frequency || State() != SweepState::Stopped)
        return;
    ScanRecord& record = m_pEngine->Record();
    record.centre = *frequency;
    record.tuned = *frequency;
    m_pFreqBox->SetFrequency(*frequency);
    MoveSlider(MiddleChannel());
    m_lastSlider = MiddleChannel();
    record.step = SelectedStepHz();
    // Without a step (no band reported yet) there is no range to show.
    if (record.step >= 1)
        SetRange();
}

void CVisualScanDlg::SetRange()
{
    ScanRecord& record = m_pEngine->Record();
    SetRangeAround(record);
    ShowRange();
    for (auto& level : record.levels)
        level = 0;
    DrawGraph();
}

void CVisualScanDlg::ShowRange()
{
    const ScanRecord& record = m_pEngine->Record();
    MoveSlider(MiddleChannel());
    m_lastSlider = MiddleChannel();
    static_cast<QLabel*>(Control(IDC_VS_CENTRE))->setText(FormatHz(record.centre));
    static_cast<QLabel*>(Control(IDC_VS_LOW))->setText(FormatHz(record.low));
    static_cast<QLabel*>(Control(IDC_VS_HIGH))->setText(FormatHz(record.high));
}

void CVisualScanDlg::DrawGraph()
{
    m_drawnSpan = m_pEngine->Record().span;
    for (int channel = 0; channel < m_drawnSpan; ++channel)
        DrawChannel(channel, false);
    m_pGraphView->update();
}

void CVisualScanDlg::DrawChannel(int channel, bool show)
{
    const ScanRecord& record = m_pEngine->Record();
    if (State() == SweepState::Scanning)
        MoveSlider(channel);
    const auto at = static_cast<std::size_t>(channel);
    m_drawnLevels[at] = record.levels[at];
    if (show)
        m_pGraphView->update();
}

void CVisualScanDlg::PaintGraph(QPainter& painter) const
{
    ClearGraph(painter);
    for (int channel = 0; channel < m_drawnSpan; ++channel)
        DrawColumn(painter, m_drawnSpan, channel, m_drawnLevels[static_cast<std::size_t>(channel)], m_style);
}

QImage CVisualScanDlg::Graph() const
{
    return CPaintedView::Render(
        kGraphArea, QColor(kGraphBackground), [this](QPainter& painter) { PaintGraph(painter); });
}

void CVisualScanDlg::MoveSlider(int position)
{
    // A move made here is no user action: it tunes nothing.
    m_pSlider->setValue(position);
    m_pEngine->Record().slider = m_pSlider->value();
}

void CVisualScanDlg::OnChannel(WPARAM channel, LPARAM show)
{
    // A report from before a range change may name a channel the span lacks.
    if (!m_pEngine || channel >= static_cast<WPARAM>(m_pEngine->Record().span))
        return;
    DrawChannel(static_cast<int>(channel), show != 0);
}

void CVisualScanDlg::OnPassEnd(WPARAM sweep)
{
    // Only the running sweep's end stops it, not a stale one's.
    if (m_pEngine && sweep == m_pEngine->SweepNumber())
        StopScan();
}

// The Band list's selection, and the sub receiver's state: false when the
// window asked for it or only re-centred the graph.
bool CVisualScanDlg::TakeBandSelection(int& selection)
{
    selection = Combo(IDC_VS_BAND)->currentIndex();
    UINT subOn = 0;
    if (LastKnownAnswers().RcvDataSB(&subOn) != 1) {
        m_pCadrel->ConnSB("R", 0);
        return false;
    }
    if (subOn == 0 && selection == kSubBand) {
        ResetScan();
        return false;
    }
    return true;
}

void CVisualScanDlg::OnButtonSet()
{
    int selection = 0;
    if (!TakeBandSelection(selection))
        return;
    if (selection != m_controlBand)
        m_pCadrel->ConnDC("W", static_cast<UINT>(m_pttBand), static_cast<UINT>(selection));
    if ((m_controlBand == kMainBand || m_controlBand == kSubBand) && m_rxVfo[m_controlBand] > kLastVfoCode)
        m_pCadrel->ConnFR("W", 0);
    const int vfo = m_pEngine->Record().vfo;
    const std::int64_t entry = EntryFrequency();
    if (!InBand(*m_pCadrel, vfo, entry)) {
        platform::MessageBox(this, "Invalid Frequency.\nPlease check and try again.", "ORVANE-5",
            platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    SendFrequency(*m_pCadrel, vfo, entry);
    ResetScan();
}

void CVisualScanDlg::OnButtonBand(bool up)
{
    if (m_pFreqBox->IsEntering())
        m_pFreqBox->EndEntry(true);
    int selection = 0;
    if (!TakeBandSelection(selection))
        return;
    if (selection != m_controlBand)
        m_pCadrel->ConnDC("W", static_cast<UINT>(m_pttBand), static_cast<UINT>(selection));
    // Until the reset has the new band's frequency.
    m_bandChanging = true;
    up ? m_pCadrel->ConnBU() : m_pCadrel->ConnBD();
    for (auto& level : m_pEngine->Record().levels)
        level = 0;
    ResetScan();
}

void CVisualScanDlg::OnSelchangeBand()
{
    const int selection = Combo(IDC_VS_BAND)->currentIndex();
    if (selection != m_controlBand)
        radio_value::Written(Combo(IDC_VS_BAND),
            m_pCadrel->ConnDC("W", static_cast<UINT>(m_pttBand), static_cast<UINT>(selection)));
}

void CVisualScanDlg::OnSelchangeStep()
{
    ScanRecord& record = m_pEngine->Record();
    const std::int64_t step = SelectedStepHz();
    if (step == record.step)
        return;
    record.step = step;
    if (record.vfo == kSubReceiver)
        m_pCadrel->ConnST("W", static_cast<UINT>(SubStepCode(step)));
    SetRange();
}

void CVisualScanDlg::OnSelchangeSpan()
{
    ScanRecord& record = m_pEngine->Record();
    const int span = kSpans[std::clamp(Combo(IDC_VS_SPAN)->currentIndex(), 0, int(std::size(kSpans)) - 1)];
    if (span == record.span)
        return;
    record.span = span;
    m_pSlider->setMaximum(span - 1);
    MoveSlider(MiddleChannel());
    m_pSlider->setGeometry(span == kSpans[0] ? kSliderFor31 : kSliderForMore);
    if (record.step >= 1)
        SetRange();
}

void CVisualScanDlg::OnSelchangeInterval()
{
    m_pEngine->Record().interval = kFirstInterval + kIntervalStep * Combo(IDC_VS_INTERVAL)->currentIndex();
}

void CVisualScanDlg::OnSelchangeGraph()
{
    m_style = static_cast<GraphStyle>(Combo(IDC_VS_GRAPH)->currentIndex() + 1);
    DrawGraph();
}

void CVisualScanDlg::ShowSweepState(SweepState state)
{
    for (const int id : kStoppedOnly)
        Control(id)->setEnabled(state == SweepState::Stopped);
    Control(IDC_VS_START)->setEnabled(state != SweepState::Scanning);
    m_pSlider->setEnabled(state != SweepState::Scanning);
    Control(IDC_VS_PAUSE)->setEnabled(state != SweepState::Stopped);
}

void CVisualScanDlg::OnButtonStart()
{
    if (State() == SweepState::Paused) {
        Resume();
        return;
    }
    if (State() != SweepState::Stopped || !MayStart())
        return;
    ShowSweepState(SweepState::Scanning);
    Control(IDC_VS_STOP)->setFocus();
    m_pEngine->Start();
}

void CVisualScanDlg::Resume()
{
    ShowSweepState(SweepState::Scanning);
    Control(IDC_VS_PAUSE)->setFocus();
    m_pEngine->Resume();
}

// The receiver back on the scanned VFO, then the radio's state checked:
// on, no packet-cluster tune, no satellite mode, no scan, not transmitting,
// none of the repeater and remote modes, and a step to sweep with. The
// state as last reported: the keep-alive's power query and the panel's own
// queries may be on the line.
bool CVisualScanDlg::MayStart()
{
    PutReceiverBack();
    const auto stored = [](auto read) { return platform::PollUntil(read, kStoredPoll); };
    CCadrel& known = LastKnownAnswers();
    UINT power = 0, scan = 0, pct = 0;
    SatelliteAnswer sa;
    stored([&] { return known.RcvDataPS(&power) == 1; });
    stored([&] { return known.RcvDataSC(&scan) == 1; });
    stored([&] { return known.RcvDataCM(&pct) == 1; });
    const bool satelliteKnown = stored([&] { return ReadSatellite(known, sa); });
    return satelliteKnown && power == kPowerOn && pct == 0 && sa.on == 0 && scan == 0 && !m_transmitting
        && m_menu61A == 0 && m_menu61E == 0 && m_menu62E == 0 && m_pEngine->Record().step >= 1;
}

void CVisualScanDlg::PutReceiverBack()
{
    UINT code = 0;
    if (!platform::PollUntil([&] { return LastKnownAnswers().RcvDataFR(&code) == 1; }, kStoredPoll))
        return;
    const int vfo = m_pEngine->Record().vfo;
    if (vfo != kSubReceiver && static_cast<int>(code) != vfo)
        m_pCadrel->ConnFR("W", static_cast<UINT>(vfo));
    else if (vfo == kSubReceiver && code != 0)
        m_pCadrel->ConnFR("W", 0);
}

void CVisualScanDlg::OnButtonPause()
{
    if (State() == SweepState::Paused) {
        Resume();
        return;
    }
    if (State() != SweepState::Scanning)
        return;
    ShowSweepState(SweepState::Paused);
    m_lastSlider = m_pSlider->value();
    m_pEngine->Record().slider = m_lastSlider;
    m_pEngine->Pause();
}

void CVisualScanDlg::StopScan()
{
    EndSweep(true);
}

void CVisualScanDlg::StopScanUnanswered()
{
    EndSweep(false);
}

void CVisualScanDlg::EndSweep(bool radioAnswers)
{
    if (!m_pEngine || State() == SweepState::Stopped)
        return;
    ShowSweepState(SweepState::Stopped);
    Control(IDC_VS_START)->setFocus();
    ScanRecord& record = m_pEngine->Record();
    // The worker finishes the channel in progress first, so the centre is
    // the last frequency on the line.
    m_pEngine->Stop(std::chrono::milliseconds(2 * record.interval + kStopMarginMs));
    const SweepPath left = {record.tuned, record.written, record.low, record.high, record.step};
    if (radioAnswers)
        Restore().GiveBackFrequency(record.vfo, record.centre, left);
    else
        Restore().KeepFrequency(record.vfo, record.centre, left);
    MoveSlider(MiddleChannel());
}

// The user moved the slider (or clicked the graph): between sweeps the VFO
// is tuned to that channel.
void CVisualScanDlg::OnHScroll(int position)
{
    ScanRecord& record = m_pEngine->Record();
    record.slider = position;
    const std::int64_t hertz = ChannelHz(record, position);
    if (hertz == 0)
        return;
    const bool inBand = InBand(*m_pCadrel, record.vfo, hertz);
    if (State() != SweepState::Scanning && position != m_lastSlider && !m_bandChanging) {
        // Outside every band, or refused by the link: the VFO stays, and so
        // does the slider.
        if (inBand && SendFrequency(*m_pCadrel, record.vfo, hertz) == 1) {
            record.written = hertz;
            if (!RadioReportsOff(*m_pCadrel))
                record.tuned = hertz;
            m_pCadrel->ConnSM(MeterOf(record.vfo));
            m_lastSlider = position;
        } else {
            MoveSlider(m_lastSlider);
        }
    }
    m_pSlider->setToolTip(inBand ? FormatHz(hertz) : QString("Error!!"));
}

void CVisualScanDlg::OnLButtonDown(const QPoint& point)
{
    if (State() == SweepState::Scanning)
        return;
    const int channel = ChannelAt(m_pEngine->Record().span, point);
    if (channel < 0)
        return;
    m_pSlider->setValue(channel);
    OnHScroll(channel);
}
