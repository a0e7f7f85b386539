/*
 * Turns a value into a string of bar characters and paints that string itself. ViewMeter scales
 * the value, ViewMeterEx builds the bars and ViewMeterPeak appends the held peak mark; when the
 * hold timer fires, ResetMeterPeak drops the peak to the current bar. m_strBar, m_nPeak and
 * m_nLastLen carry the state between calls. The squelch line has its own state and is painted over
 * the bars.
 */
#include "controls/StaticMeterEx.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr UINT kMaxSquelchLevel = 30;
constexpr UINT kMaxHoldTime = 5000;
constexpr int kSquelchLineHeight = 2;
// "MS Serif" is not installed; its bars are drawn in this face at the fixed
// advance of kBarAdvance pixels.
constexpr const char* kBarFace = "MS Serif";
constexpr const char* kBarSubstitute = "Liberation Serif";

} // namespace

CStaticMeterEx::CStaticMeterEx(QWidget* parent)
    : QLabel(parent), CStyledControl(this, COLOR_BTNFACE), m_crBack(platform::GetSysColor(COLOR_BTNFACE))
{
    connect(&m_peakHold, &QTimer::timeout, this, [this] { OnTimer(kPeakHoldTimer); });
    m_logFont.lfHeight = 12;
    platform::SetFaceName(m_logFont, kBarFace);
    // The base constructor has already made a font, but without this class's MakeFont, so it is
    // made again here.
    FontChanged();
}

CStaticMeterEx::~CStaticMeterEx()
{
    m_peakHold.stop();
}

BOOL CStaticMeterEx::Create(const QString& text, DWORD style, const QRect& rect, QWidget* parent, UINT id)
{
    setText(text);
    return hestor::PlaceControl(this, parent, id, rect, style);
}

QFont CStaticMeterEx::MakeFont() const
{
    // Only this copy gets the substitute face; m_logFont keeps the name that was set.
    LOGFONT record = m_logFont;
    if (QString::fromLatin1(record.lfFaceName).compare(kBarFace, Qt::CaseInsensitive) == 0)
        platform::SetFaceName(record, kBarSubstitute);
    // Crisp one-pixel bars, as the bitmap face draws them.
    QFont font = platform::ToQFont(record);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

UINT CStaticMeterEx::BarsFor(UINT value, bool roundUp) const
{
    const double ratio = static_cast<double>(kFullScaleBars) / m_nMaxValue;
    const double bars = value * ratio;
    const double whole = roundUp ? std::ceil(bars) : std::trunc(bars);
    // With the default maximum of 30 the ratio is 1.5: a value of 7 gives 10.5, so 10 bars
    // truncated or 11 rounded up. The limit is applied before the cast, so a huge value cannot
    // overflow it.
    return static_cast<UINT>(std::min(whole, static_cast<double>(kFullScaleBars)));
}

void CStaticMeterEx::ViewMeter(UINT value)
{
    ViewMeterEx(BarsFor(value, false));
    Redraw();
}

void CStaticMeterEx::ViewMeterEx(UINT length)
{
    length = std::min(length, kFullScaleBars);
    // A zero peak forces a rebuild even at an unchanged length; ResetMeterPeak relies on this.
    if (length == m_nLastLen && m_nPeak != 0)
        return;
    m_strBar = QString(static_cast<qsizetype>(length), QLatin1Char('|'));
    ViewMeterPeak(static_cast<UINT>(m_strBar.size()));
    // Stored last, because ViewMeterPeak compares the peak with the previous length.
    m_nLastLen = length;
}

void CStaticMeterEx::ViewMeterPeak(UINT length)
{
    if (m_nPeak > length) {
        // The bar is below the held peak: a mark that ends at the peak's
        // column, after blanks up to it.
        const UINT gap = m_nPeak - length;
        // With a peak of 20 and a bar of 12 the gap is 8: six blanks and two bars end the string
        // at 20 characters. A gap of 2 needs no blanks.
        if (gap > 2)
            m_strBar += QString(static_cast<qsizetype>(gap - 2), QLatin1Char(' '));
        m_strBar += gap == 1 ? QStringLiteral("|") : QStringLiteral("||");
        // The bar has just fallen from the peak: hold it for a while.
        if (m_nPeak == m_nLastLen)
            m_peakHold.start(static_cast<int>(m_nTimerCount));
    } else if (m_nPeak < length) {
        m_nPeak = length;
    }
}

void CStaticMeterEx::ResetMeterPeak()
{
    m_peakHold.stop();
    m_nPeak = 0;
    ViewMeterEx(m_nLastLen);
    setText(m_strBar);
    Redraw();
}

void CStaticMeterEx::ResetMeter()
{
    m_nLastLen = 0;
    ResetMeterPeak();
}

void CStaticMeterEx::OnTimer(UINT id)
{
    if (id == kPeakHoldTimer)
        ResetMeterPeak();
}

void CStaticMeterEx::ViewSMeterSql(int show, UINT level)
{
    if ((show == m_bSqlView && level == m_nSqlLevel) || level > kMaxSquelchLevel)
        return;
    m_bSqlView = show;
    m_nSqlLevel = level;
    Redraw();
}

void CStaticMeterEx::SetMaxValue(UINT value)
{
    if (value > 0)
        m_nMaxValue = value;
}

void CStaticMeterEx::SetMinValue(UINT value)
{
    m_nMinValue = value;
}

void CStaticMeterEx::SetTimerCount(UINT milliseconds)
{
    if (milliseconds > 0 && milliseconds < kMaxHoldTime)
        m_nTimerCount = milliseconds;
}

int CStaticMeterEx::SetBackColor(COLORREF colour)
{
    // Set before the base call, whose repaint already fills with this colour.
    m_crBack = colour;
    return CStyledControl::SetBackColor(colour);
}

void CStaticMeterEx::LoadIconA(UINT id)
{
    setPixmap(platform::LoadPicture(static_cast<int>(id)));
}

void CStaticMeterEx::paintEvent(QPaintEvent*)
{
    CapturePosition(this, this);
    QPainter painter(this);
    painter.fillRect(rect(), platform::ToQColor(m_crBack));
    painter.setFont(m_font);
    painter.setPen(platform::ToQColor(m_crFore));
    const int baseline = painter.fontMetrics().ascent();
    // The peak starts at 999, so the string can be that long; drawing stops at the control's right
    // edge.
    const qsizetype visible = std::min<qsizetype>(m_strBar.size(), width() / kBarAdvance + 1);
    for (qsizetype i = 0; i < visible; ++i)
        if (m_strBar[i] != QLatin1Char(' '))
            painter.drawText(QPoint(static_cast<int>(i) * kBarAdvance, baseline), QString(m_strBar[i]));
    if (m_bSqlView) {
        // Level 10 at the default maximum gives 15 bars, a line of 45 pixels, cut to the width
        // captured at the first paint.
        const int lineWidth = std::min(static_cast<int>(BarsFor(m_nSqlLevel, true)) * kBarAdvance, m_nWidth);
        painter.fillRect(QRect(0, 0, lineWidth, kSquelchLineHeight), Qt::black);
    }
}
