/*
 * Turns the values handed to the setters into label texts, enabled controls and a painted
 * passband, and turns button clicks into commands on the link. Each setter goes through Change to
 * Redraw, which refreshes the texts, may ask for a value still missing and schedules a repaint;
 * the answer comes in through a setter and carries the chain on. The arithmetic is left to the
 * rx_filter functions, which work on m_values. OnInitDialog has to build the controls and the link
 * first, and after DestroyWindow a redraw does nothing.
 */
#include "features/rx_filter/FilterDlg.h"

#include "controls/ControlStyles.h"
#include "controls/DialogBuilder.h"
#include "controls/PaintedView.h"
#include "features/rx_filter/FilterIds.h"
#include "platform/Graphics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

using namespace rx_filter;

const platform::SideWindowSpec kSpec = {IDD_FILTER, "RX Filter", QSize(428, 386), "Fil", kFilHelpContext};

// The graph's background, also the scale labels'.
constexpr COLORREF kGraphColour = 0x0080C0FF;
constexpr DWORD kValueStyle = ES_READONLY | ES_CENTER;

// The scale labels: the first and last apart, the five between 60 pixels apart.
constexpr QRect ScaleRect(int i)
{
    // The inner labels are centred on the grid lines: label 1 starts at 74 and is 30 wide, so its
    // middle is 89, the line at 29 + 60.
    return i == 0 ? QRect(15, 285, 30, 14)
        : i == 6  ? QRect(372, 285, 30, 14)
                  : QRect(74 + 60 * (i - 1), 285, 30, 14);
}
// The id follows the index, which lets UpdateLabels fill the labels by counting up from the first
// id.
constexpr ControlSpec Scale(int i)
{
    return {
        .id = IDC_FIL_SCALE_FIRST + i, .kind = ControlKind::Text, .rect = ScaleRect(i), .back = kGraphColour};
}

const ControlSpec kControls[] = {
    {.id = IDC_FIL_GRAPH_FRAME, .kind = ControlKind::Frame, .rect = {11, 60, 396, 250}},
    {.id = IDC_FIL_LEFT_LABEL, .kind = ControlKind::Text, .caption = "LO-CUT", .rect = {11, 7, 53, 18}},
    {.id = IDC_FIL_LEFT_VALUE, .kind = ControlKind::Edit, .rect = {11, 30, 53, 21}, .style = kValueStyle},
    {.id = IDC_FIL_LEFT_DOWN, .kind = ControlKind::Button, .caption = "<", .rect = {71, 30, 23, 21}},
    {.id = IDC_FIL_LEFT_UP, .kind = ControlKind::Button, .caption = ">", .rect = {101, 30, 23, 21}},
    {.id = IDC_FIL_RIGHT_DOWN, .kind = ControlKind::Button, .caption = "<", .rect = {294, 30, 23, 21}},
    {.id = IDC_FIL_RIGHT_UP, .kind = ControlKind::Button, .caption = ">", .rect = {324, 30, 23, 21}},
    {.id = IDC_FIL_RIGHT_LABEL, .kind = ControlKind::Text, .caption = "HI-CUT", .rect = {354, 7, 53, 18}},
    {.id = IDC_FIL_RIGHT_VALUE, .kind = ControlKind::Edit, .rect = {354, 30, 53, 21}, .style = kValueStyle},
    Scale(0),
    Scale(1),
    Scale(2),
    Scale(3),
    Scale(4),
    Scale(5),
    Scale(6),
    {.id = IDCANCEL, .kind = ControlKind::Button, .caption = "&Close", .rect = {347, 324, 60, 21}},
};

struct ButtonRole {
    int id;
    Button button;
};
const ButtonRole kButtons[] = {{IDC_FIL_LEFT_DOWN, Button::LeftDown}, {IDC_FIL_LEFT_UP, Button::LeftUp},
    {IDC_FIL_RIGHT_DOWN, Button::RightDown}, {IDC_FIL_RIGHT_UP, Button::RightUp}};
const int kLeftSide[] = {IDC_FIL_LEFT_LABEL, IDC_FIL_LEFT_VALUE, IDC_FIL_LEFT_DOWN, IDC_FIL_LEFT_UP};
const int kRightSide[] = {IDC_FIL_RIGHT_LABEL, IDC_FIL_RIGHT_VALUE, IDC_FIL_RIGHT_DOWN, IDC_FIL_RIGHT_UP};

// The part of the client area the graph occupies (the scale labels lie on it).
constexpr QRect kGraphArea(QPoint(14, 70), QPoint(403, 306));
// The frame around the grid, and the grid.
constexpr QRect kGridFrame(QPoint(28, 79), QPoint(389, 281));
// Six columns of 60 from 29 end at 389, and five rows of 40 up from 280 end at 80, one pixel below
// the frame's top line.
constexpr int kGridLeft = 29, kGridRight = 389, kGridBottom = 280, kGridTop = 79;
constexpr int kColumnStep = 60, kRowStep = 40;
constexpr int kGridColumns = 6, kGridRows = 5;
constexpr int kPassbandPen = 3;

// Up to ten tries with 100 ms pauses, so opening the window can wait about a second for a stored
// answer.
constexpr platform::PollOptions kStoredDcPoll = {.tries = 10, .pauseMs = 100};

// A control that is neither a label nor an edit is left alone.
void SetTextOf(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

const BYTE* Text(const char* text)
{
    return reinterpret_cast<const BYTE*>(text);
}

} // namespace

CFilterDlg::CFilterDlg(QWidget* parent, int dataFilter) : CSideWindow(kSpec, parent)
{
    m_values.dataFilter = dataFilter;
}

BOOL CFilterDlg::OnInitDialog()
{
    CSideWindow::OnInitDialog();
    // The window keeps its own small serif font.
    setFont(QFont("Times New Roman", 8));
    // Everything but the data filter goes back to its default. The link and the controls must
    // exist before the calls below, which place the controls and may send a query.
    m_values = FilterValues{.dataFilter = m_values.dataFilter};
    m_pCadrel = std::make_unique<CCadrel>();
    BindControls();
    ResetOrgItemPos();
    ReadControlBand();
    m_pCadrel->ConnMD("R", 0);
    return TRUE;
}

BOOL CFilterDlg::DestroyWindow()
{
    // Once DeleteBindedControls has cleared m_pGraphView, a late setter stops at the check in
    // Redraw and reaches neither the deleted controls nor the released link.
    m_pCadrel.reset();
    DeleteBindedControls();
    return CSideWindow::DestroyWindow();
}

void CFilterDlg::BindControls()
{
    m_controls = MakeControls(kControls, this);
    m_pGraphView = new CPaintedView(this, kGraphArea, [this](QPainter& painter) { PaintGraph(painter); });
    // The view is created after the controls and would cover the scale labels. Putting it under
    // the first label also keeps it under the later ones, as long as the controls were made in
    // table order.
    m_pGraphView->stackUnder(m_controls.at(IDC_FIL_SCALE_FIRST));
    for (const int id : {IDC_FIL_LEFT_VALUE, IDC_FIL_RIGHT_VALUE})
        // The values are only shown: they never take the caret or the focus.
        m_controls.at(id)->setFocusPolicy(Qt::NoFocus);
    for (const ButtonRole& role : kButtons)
        QObject::connect(static_cast<QAbstractButton*>(m_controls.at(role.id)), &QAbstractButton::clicked,
            this, [this, button = role.button] { OnButton(button); });
    ConnectCloseButtons();
}

void CFilterDlg::DeleteBindedControls()
{
    delete m_pGraphView;
    m_pGraphView = nullptr;
    DeleteControls(m_controls);
}

void CFilterDlg::ResetOrgItemPos()
{
    PlaceControls(kControls, m_controls);
    ResetWindowPos();
}

void CFilterDlg::ReadControlBand()
{
    UINT ptt = 0, ctrl = 0;
    // The stored band is set directly and not through SetControlBand, so nothing is redrawn yet:
    // the grid stays hidden until a setter brings a changed value.
    if (platform::PollUntil([&] { return LastKnownAnswers().RcvDataDC(&ptt, &ctrl) == 1; }, kStoredDcPoll))
        m_values.controlBand = static_cast<int>(ctrl);
    else
        // Its answer comes back through the main program.
        m_pCadrel->ConnDC("R", 0, 0);
}

void CFilterDlg::SetText(int id, const QString& text)
{
    SetTextOf(m_controls.at(id), text);
}

// The common path of the setters. A value equal to the stored one ends here, which also keeps a
// repeated answer from starting another query through Redraw.
void CFilterDlg::Change(int& member, int value)
{
    if (member == value)
        return;
    member = value;
    Redraw();
}

void CFilterDlg::SetControlBand(int controlBand)
{
    Change(m_values.controlBand, controlBand);
}

void CFilterDlg::SetMode(int mode)
{
    // A new mode allows the same undrawn width to be queried again. This has to come before
    // Change, whose redraw already reads m_queriedWidth.
    if (mode != m_values.mode)
        m_queriedWidth = kUnknown;
    Change(m_values.mode, mode);
}

void CFilterDlg::SetWidth(int width)
{
    Change(m_values.width, width);
}

void CFilterDlg::SetShift(int shift)
{
    Change(m_values.shift, shift);
}

void CFilterDlg::SetHighCut(int index)
{
    Change(m_values.highCut, index);
}

void CFilterDlg::SetLowCut(int index)
{
    Change(m_values.lowCut, index);
}

void CFilterDlg::SetDataFilter(int dataFilter)
{
    Change(m_values.dataFilter, dataFilter);
}

void CFilterDlg::Redraw()
{
    if (!m_pGraphView)
        return; // destroyed
    // The labels come first because UpdateLabels may replace the stored shift, which the painting
    // then uses.
    UpdateLabels();
    QueryUndrawnWidth();
    m_graphDrawn = true;
    m_pGraphView->update();
}

void CFilterDlg::UpdateLabels()
{
    const auto labels = ScaleLabels(m_values);
    for (int i = 0; i < kFilScaleLabels; ++i)
        SetText(IDC_FIL_SCALE_FIRST + i, QString::fromStdString(labels[static_cast<std::size_t>(i)]));
    const Sides sides = WorkOutSides(m_values);
    // One missing value is asked for at a time. With both sideband cuts unknown the high cut is
    // queried first, and the redraw caused by its answer queries the low cut.
    if (sides.query != Letters::None) {
        // Until both values are known the sides stay disabled.
        ShowSides(Sides{});
        Send("R", {sides.query, 0});
        // Leaves before the shift is stored, since a result that only asks for a value does not
        // carry the current shift.
        return;
    }
    // WorkOutSides replaces a CW shift outside 400 to 1000 by 400. Storing it makes the passband
    // and the next button step start from 400 too, for instance after a reported 300.
    m_values.shift = sides.shift;
    ShowSides(sides);
}

void CFilterDlg::ShowSides(const Sides& sides)
{
    for (const int id : kLeftSide)
        m_controls.at(id)->setEnabled(sides.leftEnabled);
    for (const int id : kRightSide)
        m_controls.at(id)->setEnabled(sides.rightEnabled);
    // With both sides off only the values are emptied; the labels keep their last captions.
    if (!sides.leftEnabled && !sides.rightEnabled) {
        SetText(IDC_FIL_LEFT_VALUE, QString());
        SetText(IDC_FIL_RIGHT_VALUE, QString());
        return;
    }
    SetText(IDC_FIL_LEFT_LABEL, sides.leftLabel);
    SetText(IDC_FIL_RIGHT_LABEL, sides.rightLabel);
    SetText(IDC_FIL_LEFT_VALUE, QString::fromStdString(sides.leftText));
    // FSK leaves the right value as it was: after CW with shift 600 and a known width, the
    // disabled field still reads 600.
    if (!sides.keepRightText)
        SetText(IDC_FIL_RIGHT_VALUE, QString::fromStdString(sides.rightText));
}

QImage CFilterDlg::Graph() const
{
    return CPaintedView::Render(
        kGraphArea, platform::ToQColor(kGraphColour), [this](QPainter& painter) { PaintGraph(painter); });
}

void CFilterDlg::QueryUndrawnWidth()
{
    // A CW width of 250, for example, has no drawing rule: the first redraw sends one read, and
    // later redraws with 250 send none until the mode changes.
    if (IsUndrawnCwWidth(m_values) && m_queriedWidth != m_values.width) {
        // Asked once: the same answer again changes nothing.
        m_queriedWidth = m_values.width;
        Send("R", {Letters::FW, 0});
    }
}

void CFilterDlg::PaintGraph(QPainter& painter) const
{
    painter.fillRect(kGraphArea, platform::ToQColor(kGraphColour));
    if (!m_graphDrawn)
        return;
    painter.setPen(QPen(Qt::black, 1));
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's size, so it is shrunk
    // to end exactly at 389 and 281.
    painter.drawRect(kGridFrame.adjusted(0, 0, -1, -1));
    // Only the inner lines are drawn, at 89 to 329 across and 240 to 120 upwards; the frame
    // supplies the outer ones.
    for (int i = 1; i <= kGridColumns - 1; ++i)
        painter.drawLine(kGridLeft + kColumnStep * i, kGridBottom, kGridLeft + kColumnStep * i, kGridTop + 1);
    for (int i = 1; i <= kGridRows - 1; ++i)
        painter.drawLine(kGridLeft, kGridBottom - kRowStep * i, kGridRight - 1, kGridBottom - kRowStep * i);
    if (const auto corners = Passband(m_values)) {
        painter.setPen(QPen(Qt::black, kPassbandPen));
        painter.drawPolyline(corners->data(), static_cast<int>(corners->size()));
    }
}

void CFilterDlg::OnButton(Button button)
{
    // The stored values stay as they are, so the display moves only when the new setting is
    // reported through a setter.
    Send("W", ButtonCommand(m_values, button));
}

// Needs a live link unless the command is None, which is dropped; that is how a button without a
// meaning in the current mode stays silent.
void CFilterDlg::Send(const char* rw, Command command)
{
    const UINT value = static_cast<UINT>(command.value);
    switch (command.letters) {
    case Letters::SL:
        m_pCadrel->ConnSL(rw, value);
        break;
    case Letters::SH:
        m_pCadrel->ConnSH(rw, value);
        break;
    case Letters::FW:
        m_pCadrel->ConnFW(rw, value);
        break;
    case Letters::IS:
        m_pCadrel->ConnIS(rw, Text(" "), value);
        break;
    case Letters::None:
        break;
    }
}
