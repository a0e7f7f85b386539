// The two frequency displays.
#include "app/DisplayCells.h"
#include "app/FrequencyDigits.h"
#include "app/RadioPanelDlg.h"
#include "controls/StaticEx.h"

#include <QScrollBar>
#include <cstdio>

namespace {

// Digits from 1 Hz up to 10 GHz, and the separators from the one right of
// the 1 Hz digit to the GHz one.
constexpr int kMainDigits[11] = {1005, 1006, 1007, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016};
constexpr int kMainSeparators[4] = {1020, 1017, 1018, 1019};
constexpr int kSubDigits[11] = {1050, 1052, 1053, 1074, 1088, 1089, 1090, 1091, 1092, 1093, 1094};
constexpr int kSubSeparators[4] = {1104, 1085, 1086, 1087};

} // namespace

// Both displays share this routine. Index i is the same decimal place in the id array and in the
// digits, so the order of the id tables matters.
void CRadioPanelDlg::ApplyFrequencyDigits(
    const int (&digitIds)[11], const int (&separatorIds)[4], std::int64_t hertz, bool blankWhenZero)
{
    FrequencyDigits shown = MakeFrequencyDigits(hertz);
    // A zero on the sub display also loses its separators; the main display keeps them.
    if (blankWhenZero && hertz == 0)
        shown.separators.fill(" ");
    // Separators change rarely: they are written only when their text differs.
    for (int i = 0; i < 4; ++i) {
        auto* separator = Control<CStaticEx>(separatorIds[i]);
        const QString text = QString::fromStdString(shown.separators[i]);
        if (separator->text() != text)
            separator->setText(text);
    }
    for (int i = 0; i < 11; ++i)
        Control<CStaticEx>(digitIds[i])->setText(QString::fromStdString(shown.digits[i]));
}

void CRadioPanelDlg::DispMainFreq(std::int64_t hertz)
{
    ApplyFrequencyDigits(kMainDigits, kMainSeparators, hertz, false);
}

void CRadioPanelDlg::DispSubFreq(std::int64_t hertz)
{
    ApplyFrequencyDigits(kSubDigits, kSubSeparators, hertz, true);
}

void CRadioPanelDlg::GetDisplayedMainFreq(std::int64_t& hertz)
{
    hertz = 0;
    // Works from the 10 GHz cell down. A blank cell still multiplies by ten, so lower digits keep
    // their place: blanks followed by 14195000 give 14195000.
    for (int i = 10; i >= 0; --i) {
        const QString digit = Control<CStaticEx>(kMainDigits[i])->text();
        hertz = hertz * 10 + (!digit.isEmpty() && digit[0].isDigit() ? digit[0].digitValue() : 0);
    }
}

void CRadioPanelDlg::DispRitOffset(int offset)
{
    // The offset fills only six digit cells and one separator, so the previous frequency is
    // cleared first.
    DispSubFreq(0);
    const DisplayCells& sub = DisplayCellsOf(1);
    if (m_nModelId == 18 || m_nModelId == 19) {
        SetControlTexts({sub.channel[0], sub.channel[1], sub.channel[2], sub.channelDot, sub.channelLabel,
                            sub.lockout, sub.modeText},
            QString());
        // While the sub band scans, its name field is left alone.
        if (!m_bScan[1])
            SetControlText(sub.nameField, QString());
    }
    char text[12];
    // A sign and at least five zero-padded digits: 1250 becomes "+01250" and is shown as "
    // 01.250", -50 becomes "-00050" and is shown as "-00.050". Only six characters reach the
    // cells, so the layout holds for offsets within 99999 either way.
    std::snprintf(text, sizeof text, "%+06d", offset);
    if (text[0] == '+')
        text[0] = ' ';
    // Sign at 100 MHz, then the offset in kHz with three decimals.
    constexpr int kPlaces[6] = {1092, 1091, 1090, 1089, 1088, 1074};
    for (int i = 0; i < 6; ++i)
        SetControlText(kPlaces[i], QString(QChar(text[i])));
    SetControlText(1086, ".");
    auto* bar = Control<QScrollBar>(1212);
    // QScrollBar clamps the value to its range, so the bar can stand elsewhere than the digits
    // say.
    if (bar->value() != offset)
        bar->setValue(offset);
}
