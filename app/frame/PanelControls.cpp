// The front panel's control set: making every control from the layout
// table, its colours, fonts and pictures, the cleared display, and the
// fixed layout.
#include "app/RadioPanelDlg.h"
#include "app/frame/PanelLayout.h"
#include "app/frame/PanelPictures.h"
#include "controls/Hestor.h"
#include "platform/Application.h"
#include "platform/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace {

constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kRed = 0x000000FF;
constexpr int kDisplayPanel = 1118;

// Font groups of the panel's texts.
constexpr int kMainDigitsAndSeparators[]
    = {1005, 1006, 1007, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1020, 1017, 1018, 1019};
constexpr int kSubDigitsAndSeparators[]
    = {1050, 1052, 1053, 1074, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1104, 1085, 1086, 1087};
constexpr int kGaugeLabels[] = {1120, 1121, 1123, 1126, 1136};
constexpr int kMinMaxLabels[] = {1113, 1114, 1115, 1116, 1117, 1122, 1124, 1125, 1127, 1131, 1138, 1139};
constexpr int kCaptionedFrames[]
    = {1177, 1163, 1190, 1191, 1206, 1207, 1202, 1209, 1216, 1222, 1229, 1232, 1253};
constexpr int kWhiteTextMarks[] = {1029, 1112, 1145, 1068, 1070, 1071, 1075, 1076, 1024, 1100};
constexpr int kMeters[] = {1000, 1044, 1002, 1001, 1045};

struct FontStyle {
    UINT height; // 0: keep the window font's height
    bool arial;
    bool bold;
    bool italic;
};

DWORD StyleFor(const PanelControl& control)
{
    DWORD style = (control.hidden ? 0 : WS_VISIBLE);
    switch (control.kind) {
    case PanelKind::Button:
    case PanelKind::PictureButton:
        return style | WS_TABSTOP | BS_PUSHBUTTON;
    case PanelKind::CheckBox:
        return style | WS_TABSTOP | BS_AUTOCHECKBOX;
    case PanelKind::RadioButton:
        return style | BS_AUTORADIOBUTTON | (control.id == 1004 ? WS_GROUP | WS_TABSTOP : 0);
    case PanelKind::Key:
        return style | WS_TABSTOP | BS_OWNERDRAW;
    case PanelKind::Edit:
        return style | ES_READONLY;
    case PanelKind::Text:
        return style | (control.id == kDisplayPanel ? WS_DISABLED : 0);
    default:
        return style;
    }
}

template <class T> T* Make(const PanelControl& control, QWidget* parent)
{
    auto* widget = new T;
    widget->Create(QString::fromLatin1(control.caption), StyleFor(control), control.rect, parent,
        static_cast<UINT>(control.id));
    return widget;
}

// Scroll bars and the step list are the framework's own controls.
QWidget* MakePlain(QWidget* widget, const PanelControl& control, QWidget* parent)
{
    widget->setParent(parent);
    widget->setObjectName(QString::number(control.id));
    widget->setGeometry(control.rect);
    widget->setVisible(!control.hidden);
    return widget;
}

QPixmap ListPicture(int resourceId, const QSize& size)
{
    return platform::LoadPicture(resourceId).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QWidget* CRadioPanelDlg::CreateControl(const PanelControl& control)
{
    switch (control.kind) {
    case PanelKind::Button:
    case PanelKind::CheckBox:
    case PanelKind::RadioButton:
    case PanelKind::PictureButton:
        return Make<CButtonEx>(control, m_pPanel);
    case PanelKind::Key:
        return Make<CCButtonEx>(control, m_pPanel);
    case PanelKind::Text:
    case PanelKind::Picture:
        return Make<CStaticEx>(control, m_pPanel);
    case PanelKind::Edit:
        return Make<CEditEx>(control, m_pPanel);
    case PanelKind::Lamp:
        return Make<CStaticLEDEx>(control, m_pPanel);
    case PanelKind::Meter:
        return Make<CStaticMeterEx>(control, m_pPanel);
    case PanelKind::Frame:
        return Make<CStaticFrameEx>(control, m_pPanel);
    case PanelKind::ScrollBar:
        return MakePlain(new QScrollBar(Qt::Horizontal), control, m_pPanel);
    case PanelKind::ComboBox:
        return MakePlain(new QComboBox, control, m_pPanel);
    }
    return nullptr;
}

int CRadioPanelDlg::BindControls()
{
    m_imageListA.clear();
    m_imageListB.clear();
    m_imageListC.clear();
    // The table lists the display panel and each frame before the controls
    // inside them, so later controls are drawn above earlier ones.
    for (const PanelControl& control : PanelControls())
        m_controls[control.id] = CreateControl(control);
    QObject::connect(
        Control<CButtonEx>(1255), &QAbstractButton::clicked, this, [this] { OnControlButton(); });
    WirePanelKeys();
    ConnectMemoryKeys();
    return 1;
}

void CRadioPanelDlg::DeleteBindedControls()
{
    for (auto& [id, control] : m_controls)
        delete control;
    m_controls.clear();
    m_imageListA.clear();
    m_imageListB.clear();
    m_imageListC.clear();
}

void CRadioPanelDlg::InitDialogFont()
{
    LOGFONT font;
    font.lfHeight = 13;
    font.lfWeight = FW_NORMAL;
    platform::SetFaceName(font, "Times New Roman");
    platform::SetWindowFont(m_pPanel, font);
}

void CRadioPanelDlg::InitScrollRanges()
{
    const auto range
        = [this](int id, int minimum, int maximum) { Control<QScrollBar>(id)->setRange(minimum, maximum); };
    range(1221, 0, 63);
    range(1212, -20000, 20000);
    for (int id : {1223, 1224, 1225, 1227, 1228})
        range(id, 0, 255);
    range(1244, 1, 9);
}

void CRadioPanelDlg::InitColors(COLORREF displayColor)
{
    const QRect display = FindPanelControl(kDisplayPanel)->rect;
    const auto background = [this](int id, COLORREF colour) {
        if (auto* styled = Control<CStyledControl>(id))
            styled->SetBackColor(colour);
    };
    const auto foreground = [this](int id, COLORREF colour) {
        if (auto* styled = Control<CStyledControl>(id))
            styled->SetForeColor(colour);
    };
    background(kDisplayPanel, kBlack);
    for (const PanelControl& control : PanelControls()) {
        const bool inDisplay = control.id != kDisplayPanel && display.contains(control.rect);
        if (inDisplay)
            background(control.id, displayColor);
        const bool faceColoured
            = control.kind == PanelKind::CheckBox || control.kind == PanelKind::RadioButton;
        if (faceColoured) {
            background(control.id, m_nFaceColor);
            foreground(control.id, m_nTextColor);
        }
    }
    for (int id : kWhiteTextMarks)
        foreground(id, kWhite);
    background(1073, kBlack);
    foreground(1073, kWhite);
    for (int id : {1257, 1258})
        foreground(id, kBlack);
    for (int id : {1108, 1109, 1110})
        foreground(id, kGreen);
    for (int id : {1044, 1045})
        foreground(id, kRed);
    for (int id : {1143, 1241})
        background(id, kBlack);
    for (const auto& group : {std::span<const int>(kCaptionedFrames), std::span<const int>(kGaugeLabels),
             std::span<const int>(kMinMaxLabels)}) {
        for (int id : group) {
            background(id, m_nFaceColor);
            foreground(id, m_nTextColor);
        }
    }
    for (int id : {1200, 1111, 1102}) {
        background(id, m_nFaceColor);
        foreground(id, m_nTextColor);
    }
    background(1151, m_nFaceColor);
    for (int id : {1242, 1214, 1215}) {
        auto* lamp = Control<CStaticLEDEx>(id);
        lamp->SetOnColor(kGreen);
        lamp->SetOffColor(kBlack);
        lamp->SetTimerCount(0);
        lamp->SetLEDON(0);
    }
}

void CRadioPanelDlg::InitStatic()
{
    const auto font = [this](int id, const FontStyle& style) {
        auto* styled = Control<CStyledControl>(id);
        if (!styled)
            return;
        if (style.height)
            styled->SetTextSize(style.height);
        if (style.bold)
            styled->SetTextBold(1);
        if (style.italic)
            styled->SetTextItalic(1);
        if (style.arial)
            styled->SetCharType("Arial");
    };
    const auto fonts = [&](std::initializer_list<int> ids, const FontStyle& style) {
        for (int id : ids)
            font(id, style);
    };
    // Every display text is bold; the groups below refine that.
    const QRect display = FindPanelControl(kDisplayPanel)->rect;
    for (const PanelControl& control : PanelControls()) {
        if (control.id != kDisplayPanel && control.kind == PanelKind::Text && display.contains(control.rect))
            font(control.id, {0, false, true, false});
    }
    fonts({1119, 1257, 1258}, {0, false, true, false});
    for (int id : kMainDigitsAndSeparators)
        font(id, {41, true, true, true});
    for (int id : kSubDigitsAndSeparators)
        font(id, {38, true, true, true});
    fonts({1055, 1054, 1051, 1056}, {27, true, true, true});
    font(1057, {18, false, true, true});
    fonts({1097, 1096, 1095}, {28, true, true, true});
    font(1098, {24, true, true, true});
    font(1099, {16, false, true, true});
    fonts({1147, 1149}, {26, true, true, false});
    fonts({1034, 1081, 1111, 1102}, {17, true, true, false});
    fonts({1049, 1105, 1256, 1146, 1148}, {17, false, true, false});
    fonts({1046, 1047, 1048, 1067, 1101, 1153}, {15, false, true, false});
    for (int id : kMeters)
        font(id, {15, false, true, false});
    fonts({1058, 1060, 1061, 1063, 1064, 1066}, {16, false, true, false});
    font(1073, {0, true, true, false});
    font(1200, {14, false, false, false});
    for (int id : kGaugeLabels)
        font(id, {14, false, false, false});
    for (int id : kMinMaxLabels)
        font(id, {14, false, false, false});
    Control<CStaticMeterEx>(1000)->SetTimerCount(1000);
    Control<CStaticMeterEx>(1002)->SetTimerCount(300);
}

void CRadioPanelDlg::InitPictures()
{
    using namespace PanelPicture;
    m_imageListA = {ListPicture(BitmapPowerOff, {77, 23}), ListPicture(BitmapPowerOn, {77, 23})};
    m_imageListB = {ListPicture(BitmapMeterMark, {18, 9}), ListPicture(IconSatelliteOff, {18, 9})};
    m_imageListC = {ListPicture(BitmapLinkOpen, {44, 21}), ListPicture(BitmapLinkClosed, {44, 21})};
    for (int id : {1193, 1150, 1132})
        Control<CButtonEx>(id)->LoadIconA(IconArrowUp);
    for (int id : {1194, 1196, 1192})
        Control<CButtonEx>(id)->LoadIconA(IconArrowDown);
    const auto showPicture = [this](int id, const QPixmap& picture) {
        auto* button = Control<CButtonEx>(id);
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.size());
    };
    showPicture(1157, m_imageListA[0]);
    Control<CStaticEx>(1252)->setPixmap(m_imageListB[0]);
    showPicture(1255, m_imageListC[1]);
    Control<CButtonEx>(1156)->LoadIconA(IconSatelliteKey);
    Control<CStaticEx>(1119)->LoadIconA(IconSatelliteOff);
    Control<CStaticEx>(1151)->LoadIconA(IconDialFirst);
    Control<CButtonEx>(1004)->setChecked(true);
    SetControlTexts({1101, 1153, 1036, 1083, 1103, 1035, 1034, 1025, 1026}, QString());
}

void CRadioPanelDlg::SetControlText(int id, const QString& text)
{
    QWidget* control = m_controls.count(id) ? m_controls.at(id) : nullptr;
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

void CRadioPanelDlg::ClearDisplay()
{
    SetControlTexts({1025, 1026, 1027, 1028, 1038, 1039, 1041, 1040, 1043, 1112, 1145, 1046, 1047, 1048, 1067,
                        1101, 1153, 1059, 1058, 1060, 1062, 1061, 1063, 1065, 1064, 1066, 1068, 1069, 1070,
                        1071, 1075, 1103, 1108, 1109, 1110, 1119, 1151, 1024, 1100, 1029, 1030, 1031, 1037,
                        1032, 1033, 1034, 1036, 1035, 1042, 1049, 1146, 1147, 1076, 1077, 1078, 1079, 1080,
                        1081, 1083, 1082, 1084, 1256, 1105, 1148, 1149, 1106, 1107, 1001, 1045},
        QString());
    DispMainFreq(0);
    SetControlTexts({1055, 1054, 1051, 1056, 1257, 1019, 1018, 1017, 1057}, QString());
    DispSubFreq(0);
    SetControlTexts({1097, 1096, 1095, 1098, 1258, 1099}, QString());
}

void CRadioPanelDlg::ResetOrgItemPos()
{
    for (const PanelControl& control : PanelControls())
        m_controls.at(control.id)->setGeometry(control.rect);
    m_controls.at(1212)->hide();
    ResetWindowPos();
}
