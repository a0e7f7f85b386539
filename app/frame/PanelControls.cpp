// The front panel's control set: making every control from the layout
// table, its colours, fonts and pictures, the cleared display, and the
// fixed layout.
#include "app/PanelIds.h"
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelLayout.h"
#include "app/frame/PanelPictures.h"
#include "controls/Hestor.h"
#include "platform/Application.h"
#include "platform/MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// COLORREF keeps red in its lowest byte and blue in its third, so 0x000000FF is red here and not
// blue.
constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kRed = 0x000000FF;

// Font groups of the panel's texts.
constexpr int kMainDigitsAndSeparators[]
    = {IDC_MAIN_DIGIT_0, IDC_MAIN_DIGIT_1, IDC_MAIN_DIGIT_2, IDC_MAIN_DIGIT_3, IDC_MAIN_DIGIT_4,
        IDC_MAIN_DIGIT_5, IDC_MAIN_DIGIT_6, IDC_MAIN_DIGIT_7, IDC_MAIN_DIGIT_8, IDC_MAIN_DIGIT_9,
        IDC_MAIN_DIGIT_10, IDC_MAIN_DOT_HZ, IDC_MAIN_DOT_KHZ, IDC_MAIN_DOT_MHZ, IDC_MAIN_DOT_GHZ};
constexpr int kSubDigitsAndSeparators[] = {IDC_SUB_DIGIT_0, IDC_SUB_DIGIT_1, IDC_SUB_DIGIT_2, IDC_SUB_DIGIT_3,
    IDC_SUB_DIGIT_4, IDC_SUB_DIGIT_5, IDC_SUB_DIGIT_6, IDC_SUB_DIGIT_7, IDC_SUB_DIGIT_8, IDC_SUB_DIGIT_9,
    IDC_SUB_DIGIT_10, IDC_SUB_DOT_HZ, IDC_SUB_DOT_KHZ, IDC_SUB_DOT_MHZ, IDC_SUB_DOT_GHZ};
constexpr int kGaugeLabels[]
    = {IDC_RF_GAIN_LABEL, IDC_MAIN_AF_LABEL, IDC_MAIN_SQL_LABEL, IDC_SUB_AF_LABEL, IDC_SUB_SQL_LABEL};
constexpr int kMinMaxLabels[] = {IDC_BEAT_CANCEL_MIN, IDC_BEAT_CANCEL_MAX, IDC_RF_GAIN_MIN, IDC_RF_GAIN_MAX,
    IDC_MAIN_AF_MIN, IDC_MAIN_AF_MAX, IDC_MAIN_SQL_MIN, IDC_MAIN_SQL_MAX, IDC_SUB_AF_MIN, IDC_SUB_AF_MAX,
    IDC_SUB_SQL_MIN, IDC_SUB_SQL_MAX};
constexpr int kCaptionedFrames[] = {IDC_FRAME_PF, IDC_FRAME_MODE, IDC_FRAME_TUNE, IDC_FRAME_BAND,
    IDC_FRAME_STEP, IDC_FRAME_MAIN_SUB, IDC_FRAME_SATELLITE, IDC_FRAME_RIT, IDC_FRAME_DSP,
    IDC_FRAME_MAIN_GAIN, IDC_FRAME_QUICK_MEMORY, IDC_FRAME_MEMORY, IDC_FRAME_PM};
// Marks that light on black: the class's black text would vanish there.
constexpr int kWhiteTextMarks[] = {IDC_MAIN_PTT, IDC_MARK_TX_EQ, IDC_MARK_RX_EQ, IDC_MARK_TUNER_RX,
    IDC_MARK_TUNER_TX, IDC_MARK_EXT, IDC_MARK_R, IDC_SUB_PTT, IDC_MAIN_ON_AIR, IDC_SUB_ON_AIR, IDC_MARK_ANT};
// ClearDisplay calls ResetMeter on each of these without a null test, so an id added here has to
// belong to a CStaticMeterEx control.
constexpr int kMeters[]
    = {IDC_MAIN_METER, IDC_MAIN_METER_OVER, IDC_THIRD_METER, IDC_SUB_METER, IDC_SUB_METER_OVER};

constexpr const char* kArial = "Arial";

// Stretches the picture to exactly the given size without keeping its proportions. The satellite
// icon, drawn at 32 by 32 and asked for at 18 by 9, comes out half as tall as it is wide.
QPixmap ListPicture(int resourceId, const QSize& size)
{
    return platform::LoadPicture(resourceId).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Makes the widgets from the layout table and keeps them in m_controls. The range, colour, font
// and picture steps of OnInitDialog fetch controls by id and often use the result without a null
// test, so this has to run before them. The result is 1 on every call.
int CRadioPanelDlg::BindControls()
{
    m_frame.imageListA.clear();
    m_frame.imageListB.clear();
    m_frame.imageListC.clear();
    // The table lists the display panel and each frame before the controls
    // inside them, so later controls are drawn above earlier ones.
    m_controls = MakeControls(PanelControls(), m_pPanel);
    QObject::connect(
        Control<CButtonEx>(IDC_CONTROL), &QAbstractButton::clicked, this, [this] { OnControlButton(); });
    WirePanelKeys();
    return 1;
}

// DestroyWindow calls this after it has closed the link and before it gives up m_pCadrel.
void CRadioPanelDlg::DeleteBindedControls()
{
    DeleteControls(m_controls);
    m_frame.imageListA.clear();
    m_frame.imageListB.clear();
    m_frame.imageListC.clear();
}

void CRadioPanelDlg::InitDialogFont()
{
    LOGFONT font;
    font.lfHeight = 13;
    font.lfWeight = FW_NORMAL;
    platform::SetFaceName(font, "Times New Roman");
    platform::SetWindowFont(m_pPanel, font);
}

// Qt clamps a scroll bar's value to its range, so the ranges have to be set before a level is
// shown: a bar still at Qt's default of 0 to 99 would cut a level of 200 down to 99.
void CRadioPanelDlg::InitScrollRanges()
{
    const auto range
        = [this](int id, int minimum, int maximum) { Control<QScrollBar>(id)->setRange(minimum, maximum); };
    range(IDC_BAR_BEAT_CANCEL, 0, 63);
    range(IDC_BAR_RIT, -20000, 20000);
    for (int id : {IDC_BAR_RF_GAIN, IDC_BAR_AF_MAIN, IDC_BAR_SQL_MAIN, IDC_BAR_AF_SUB, IDC_BAR_SQL_SUB})
        range(id, 0, 255);
    // This range has no 0. Setting it moves a bar standing at 0 up to 1, and ClearDisplay leaves
    // this bar out of those it puts back to 0.
    range(IDC_BAR_STEP, 1, 9);
}

// Colours go on from the general to the particular, and the last one set wins: first the pass over
// the layout table, then the marks, lamps and captions by id. A group moved above the table pass
// could lose its colour to it.
void CRadioPanelDlg::InitColors(COLORREF displayColor)
{
    const QRect display = FindPanelControl(IDC_DISPLAY_PANEL)->rect;
    // The null test lets the table pass below hand over every id, including those whose control is
    // not a CStyledControl.
    const auto background = [this](int id, COLORREF colour) {
        if (auto* styled = Control<CStyledControl>(id))
            styled->SetBackColor(colour);
    };
    const auto foreground = [this](int id, COLORREF colour) {
        if (auto* styled = Control<CStyledControl>(id))
            styled->SetForeColor(colour);
    };
    // Until a radio says it is on, the display is dark.
    ShowDisplayDark(true);
    for (const ControlSpec& control : PanelControls()) {
        // A rectangle contains itself, so the display panel has to be left out by id. A control
        // counts as inside when its whole rectangle lies in the display, edges included; one that
        // only reaches in partly does not get the display colour.
        const bool inDisplay = control.id != IDC_DISPLAY_PANEL && display.contains(control.rect);
        if (inDisplay)
            background(control.id, displayColor);
        // Check boxes and radio buttons take the face colours wherever they stand. This comes
        // after the display colour, so one inside the display ends with the face colour too.
        const bool faceColoured
            = control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton;
        if (faceColoured) {
            background(control.id, m_frame.faceColor);
            foreground(control.id, m_frame.textColor);
        }
    }
    for (int id : kWhiteTextMarks)
        foreground(id, kWhite);
    background(IDC_MARK_ANT_NUMBER, kBlack);
    foreground(IDC_MARK_ANT_NUMBER, kWhite);
    for (int id : {IDC_MAIN_LOCKOUT, IDC_SUB_LOCKOUT})
        foreground(id, kBlack);
    for (int id : {IDC_MARK_DCD, IDC_MARK_STA, IDC_MARK_CON})
        foreground(id, kGreen);
    for (int id : {IDC_MAIN_METER_OVER, IDC_SUB_METER_OVER})
        foreground(id, kRed);
    for (int id : {IDC_PROC_LAMP, IDC_VOX_LAMP})
        background(id, kBlack);
    for (const auto& group : {std::span<const int>(kCaptionedFrames), std::span<const int>(kGaugeLabels),
             std::span<const int>(kMinMaxLabels)}) {
        for (int id : group) {
            background(id, m_frame.faceColor);
            foreground(id, m_frame.textColor);
        }
    }
    for (int id : {IDC_STEP_UNIT, IDC_RIT_MINUS, IDC_RIT_PLUS}) {
        background(id, m_frame.faceColor);
        foreground(id, m_frame.textColor);
    }
    background(IDC_DIAL_PICTURE, m_frame.faceColor);
    // The dots overlap the digits beside them: they draw no background, so
    // that no digit loses its edge under them.
    for (int id : {IDC_MAIN_DOT_HZ, IDC_MAIN_DOT_KHZ, IDC_MAIN_DOT_MHZ, IDC_MAIN_DOT_GHZ, IDC_SUB_DOT_HZ,
             IDC_SUB_DOT_KHZ, IDC_SUB_DOT_MHZ, IDC_SUB_DOT_GHZ})
        Control<CStaticEx>(id)->SetHollowBack();
    for (int id : {IDC_MEMORY_LED, IDC_LINK_LAMP, IDC_LINK_LAMP_LOWER}) {
        auto* lamp = Control<CStaticLEDEx>(id);
        lamp->SetOnColor(kGreen);
        lamp->SetOffColor(kBlack);
        lamp->SetTimerCount(0);
        lamp->SetLEDON(0);
    }
}

// Wide groups come before narrow ones, since a later font call overrides an earlier one. A main
// digit listed as a Text inside the display gets {0, true, false} from the table loop and ends
// with {41, true, true, kArial} from its own group.
void CRadioPanelDlg::InitStatic()
{
    const auto font = [this](int id, const ControlFont& style) {
        if (auto* styled = Control<CStyledControl>(id))
            ApplyControlFont(*styled, style);
    };
    const auto fonts = [&](std::initializer_list<int> ids, const ControlFont& style) {
        for (int id : ids)
            font(id, style);
    };
    // Every display text is bold; the groups below refine that.
    const QRect display = FindPanelControl(IDC_DISPLAY_PANEL)->rect;
    for (const ControlSpec& control : PanelControls()) {
        if (control.id != IDC_DISPLAY_PANEL && control.kind == ControlKind::Text
            && display.contains(control.rect))
            font(control.id, {0, true, false});
    }
    // Named by id, so that these get the bold font whatever their kind in the table and wherever
    // they stand.
    fonts({IDC_SATELLITE_ICON, IDC_MAIN_LOCKOUT, IDC_SUB_LOCKOUT}, {0, true, false});
    for (int id : kMainDigitsAndSeparators)
        font(id, {41, true, true, kArial});
    for (int id : kSubDigitsAndSeparators)
        font(id, {38, true, true, kArial});
    fonts({IDC_MAIN_CH_BANK, IDC_MAIN_CH_TENS, IDC_MAIN_CH_UNITS, IDC_MAIN_CH_DOT}, {27, true, true, kArial});
    font(IDC_MAIN_CH_LABEL, {18, true, true});
    fonts({IDC_SUB_CH_BANK, IDC_SUB_CH_TENS, IDC_SUB_CH_UNITS}, {28, true, true, kArial});
    font(IDC_SUB_CH_DOT, {24, true, true, kArial});
    font(IDC_SUB_CH_LABEL, {16, true, true});
    fonts({IDC_MAIN_ASTERISK, IDC_SUB_ASTERISK}, {26, true, false, kArial});
    fonts({IDC_MAIN_SHIFT, IDC_SUB_SHIFT, IDC_RIT_MINUS, IDC_RIT_PLUS}, {17, true, false, kArial});
    fonts({IDC_MAIN_MODE, IDC_SUB_MODE, IDC_STATUS_LINE, IDC_MAIN_NAME, IDC_SUB_NAME}, {17, true, false});
    fonts({IDC_MARK_TRACE, IDC_MARK_PCT, IDC_MARK_SPLIT, IDC_MARK_LOCK, IDC_MARK_TF_SET, IDC_MARK_TRANS},
        {15, true, false});
    for (int id : kMeters)
        font(id, {15, true, false});
    fonts({IDC_VFO_A_LEFT, IDC_VFO_A_RIGHT, IDC_VFO_B_LEFT, IDC_VFO_B_RIGHT, IDC_VFO_M_LEFT, IDC_VFO_M_RIGHT},
        {16, true, false});
    font(IDC_MARK_ANT_NUMBER, {0, true, false, kArial});
    font(IDC_STEP_UNIT, {14, false, false});
    for (int id : kGaugeLabels)
        font(id, {14, false, false});
    for (int id : kMinMaxLabels)
        font(id, {14, false, false});
    // Only these two meters are given a timer count here; the other three of kMeters keep the one
    // they were made with.
    Control<CStaticMeterEx>(IDC_MAIN_METER)->SetTimerCount(1000);
    Control<CStaticMeterEx>(IDC_THIRD_METER)->SetTimerCount(300);
}

// The image lists are used by index, so the order of their entries matters. In imageListA 0 is
// power off and 1 power on, in imageListC 0 is the open link and 1 the closed one, and imageListB
// holds the meter mark before the satellite.
void CRadioPanelDlg::InitPictures()
{
    using namespace PanelPicture;
    m_frame.imageListA = {ListPicture(BitmapPowerOff, {77, 23}), ListPicture(BitmapPowerOn, {77, 23})};
    m_frame.imageListB = {ListPicture(BitmapMeterMark, {18, 9}), ListPicture(IconSatelliteOff, {18, 9})};
    m_frame.imageListC = {ListPicture(BitmapLinkOpen, {44, 21}), ListPicture(BitmapLinkClosed, {44, 21})};
    for (int id : {IDC_BAND_UP, IDC_MULTI_UP, IDC_TUNE_UP})
        Control<CButtonEx>(id)->LoadIconA(IconArrowUp);
    for (int id : {IDC_BAND_DOWN, IDC_MULTI_DOWN, IDC_TUNE_DOWN})
        Control<CButtonEx>(id)->LoadIconA(IconArrowDown);
    // The icon size has to follow the picture: a Qt button shrinks a larger icon to its icon size,
    // and the usual default is much smaller than the 77 by 23 power key.
    const auto showPicture = [this](int id, const QPixmap& picture) {
        auto* button = Control<CButtonEx>(id);
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.size());
    };
    showPicture(IDC_POWER, m_frame.imageListA[0]);
    Control<CStaticEx>(IDC_THIRD_PICTURE)->setPixmap(m_frame.imageListB[0]);
    showPicture(IDC_CONTROL, m_frame.imageListC[1]);
    Control<CButtonEx>(IDC_SATELLITE)->LoadIconA(IconSatelliteKey);
    Control<CStaticEx>(IDC_SATELLITE_ICON)->LoadIconA(IconSatelliteOff);
    Control<CStaticEx>(IDC_DIAL_PICTURE)->LoadIconA(IconDialFirst);
    // In Qt setChecked emits toggled but not clicked, so a handler connected to clicked does not
    // run for this first tick.
    Control<CButtonEx>(IDC_AUTO)->setChecked(true);
    SetControlTexts({IDC_MARK_TF_SET, IDC_MARK_TRANS, IDC_MAIN_REVERSE, IDC_SUB_REVERSE, IDC_MARK_PKT,
                        IDC_MAIN_TONE, IDC_MAIN_SHIFT, IDC_MARK_RIT, IDC_MARK_XIT},
        QString());
    // No radio has told its antenna yet: the antenna mark starts dark.
    DispAN(0);
}

// Tries label, edit field and button in turn. A control that is not found, one of another kind and
// one with an empty text all give an empty string, so a caller cannot tell these cases apart.
QString CRadioPanelDlg::ControlText(int id) const
{
    QWidget* control = Control<QWidget>(id);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return QString();
}

// Only labels count: an edit field or a button gives false even when it holds text, and so does a
// label showing a picture, since a QLabel holds either a picture or a text.
bool CRadioPanelDlg::ShowsText(int id) const
{
    const auto* label = Control<QLabel>(id);
    return label && !label->text().isEmpty();
}

// A label with a picture is left alone because QLabel drops its pixmap when it is given a text.
// Such a label then fails the edit field cast as well, so the call does nothing. A button is not
// changed either, although ControlText reads its text.
void CRadioPanelDlg::SetControlText(int id, const QString& text)
{
    QWidget* control = Control<QWidget>(id);
    // A picture static shows its picture, not a text.
    if (auto* label = qobject_cast<QLabel*>(control); label && label->pixmap().isNull())
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

void CRadioPanelDlg::SetControlTexts(std::initializer_list<int> ids, const QString& text)
{
    for (int id : ids)
        SetControlText(id, text);
}

// Needs the controls from BindControls and the link object m_pCadrel, because showing a frequency
// asks the link for its band. The RIT bar, the step bar and the radio buttons are not among the
// things reset here.
void CRadioPanelDlg::ClearDisplay()
{
    SetControlTexts(
        {IDC_MARK_RIT, IDC_MARK_XIT, IDC_MARK_ALT, IDC_MARK_AUTO, IDC_MARK_MBC, IDC_MARK_NB, IDC_MARK_FINE,
            IDC_MARK_NOTCH, IDC_MARK_EQ, IDC_MARK_TRACE, IDC_MARK_PCT, IDC_MARK_SPLIT, IDC_MARK_LOCK,
            IDC_MARK_TF_SET, IDC_MARK_TRANS, IDC_VFO_A_LETTER, IDC_VFO_A_LEFT, IDC_VFO_A_RIGHT,
            IDC_VFO_B_LETTER, IDC_VFO_B_LEFT, IDC_VFO_B_RIGHT, IDC_VFO_M_LETTER, IDC_VFO_M_LEFT,
            IDC_VFO_M_RIGHT, IDC_MARK_TUNER, IDC_MARK_PKT, IDC_MARK_DCD, IDC_MARK_STA, IDC_MARK_CON,
            IDC_SATELLITE_ICON, IDC_DIAL_PICTURE, IDC_MAIN_CTRL, IDC_MAIN_ATT, IDC_MARK_AGC, IDC_MAIN_TNC,
            IDC_MAIN_PRE, IDC_MAIN_SHIFT, IDC_MAIN_REVERSE, IDC_MAIN_TONE, IDC_MAIN_NR, IDC_MAIN_MODE,
            IDC_MAIN_NAME, IDC_MAIN_ASTERISK, IDC_SUB_CTRL, IDC_SUB_ATT, IDC_SUB_TNC, IDC_SUB_PRE, IDC_SUB_SHIFT,
            IDC_SUB_REVERSE, IDC_SUB_TONE, IDC_SUB_NR, IDC_STATUS_LINE, IDC_SUB_MODE, IDC_SUB_NAME,
            IDC_SUB_ASTERISK, IDC_SUB_METER_SCALE, IDC_SUB_S_LABEL},
        QString());
    // A mark lit on black goes dark with its text, no meter keeps a reading
    // (nor its held peak) and no check box stays ticked: a radio that never
    // reports them leaves them as a fresh start does.
    for (int id : kWhiteTextMarks)
        ShowMark(id, QString(), false);
    for (int id : kMeters)
        Control<CStaticMeterEx>(id)->ResetMeter();
    // Radio buttons are passed over; Qt would not let the checked button of an exclusive group be
    // unchecked this way.
    for (const ControlSpec& control : PanelControls())
        if (control.kind == ControlKind::CheckBox)
            Control<QAbstractButton>(control.id)->setChecked(false);
    // The frequency goes first, so that the blanking after it has the last word on the separators
    // and channel marks, whatever DispMainFreq writes there.
    DispMainFreq(0);
    SetControlTexts({IDC_MAIN_CH_BANK, IDC_MAIN_CH_TENS, IDC_MAIN_CH_UNITS, IDC_MAIN_CH_DOT, IDC_MAIN_LOCKOUT,
                        IDC_MAIN_DOT_GHZ, IDC_MAIN_DOT_MHZ, IDC_MAIN_DOT_KHZ, IDC_MAIN_CH_LABEL},
        QString());
    DispSubFreq(0);
    SetControlTexts({IDC_SUB_CH_BANK, IDC_SUB_CH_TENS, IDC_SUB_CH_UNITS, IDC_SUB_CH_DOT, IDC_SUB_LOCKOUT,
                        IDC_SUB_CH_LABEL},
        QString());
    // No radio has told its levels or its steps yet.
    for (int id : {IDC_BAR_BEAT_CANCEL, IDC_BAR_RF_GAIN, IDC_BAR_AF_MAIN, IDC_BAR_SQL_MAIN, IDC_BAR_AF_SUB,
             IDC_BAR_SQL_SUB})
        SetScrollPos(id, 0);
    // An emptied combo box has the current index -1 and an empty current text, so code that reads
    // the step has to allow for no choice.
    Control<QComboBox>(IDC_STEP_LIST)->clear();
}

// Has to follow BindControls, since at() throws when the id is missing. The saved window position
// is restored last, once the controls are in their places.
void CRadioPanelDlg::ResetOrgItemPos()
{
    PlaceControls(PanelControls(), m_controls);
    m_controls.at(IDC_BAR_RIT)->hide();
    ResetWindowPos();
}
