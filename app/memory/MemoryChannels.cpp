// Memory channels: the record each band keeps of its channel, the memory
// read answer and what it shows, memory scroll mode with M. IN (choose a
// channel, then write the current VFO into it), the lockout toggle and the
// channel clear of CLR, the quick-memory keys and the exchange with the
// memory channel editor.
#include "app/PanelIds.h"
#include "app/PollSettings.h"
#include "app/RadioPanelDlg.h"
#include "app/displays/DisplayCells.h"
#include "link/RadioAnswers.h"
#include "link/RadioCodes.h"
#include "multiwin/Kavrel.h"
#include "platform/MessageBox.h"
#include "platform/Time.h"

#include <QAbstractButton>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr char kNoFrequency[] = "00000000000";

constexpr UINT kLowestToneNumber = 1;

// The tone fields of a memory write as the model's memory holds them. The
// basic model keeps only the plain tone and numbers its tones from 1: a CTCSS
// or DCS setting is stored as no tone, a tone number the record lacks as the
// lowest one.
void FitToneToModel(UINT model, UINT& toneType, UINT& toneNumber)
{
    if (model != kIdentityBasic)
        return;
    if (toneType > kPlainTone)
        toneType = kNoTone;
    toneNumber = std::max(toneNumber, kLowestToneNumber);
}

void FormatFrequency(char (&text)[20], std::int64_t hertz)
{
    std::snprintf(text, sizeof text, "%011lld", static_cast<long long>(hertz));
}

// True when the text names a frequency: not empty and not all zeros.
bool HasFrequency(const char* text)
{
    return ParseFrequency(text) != 0;
}

} // namespace

int CRadioPanelDlg::ChannelNumber(UINT band) const
{
    const UINT b = band == 1 ? 1 : 0;
    return static_cast<int>(m_nBank[b] * kChannelsPerBank + m_nChannel[b]);
}

void CRadioPanelDlg::ResetMemoryRecord(int band)
{
    if (band != 0 && band != 1)
        return;
    m_MemRecord[band] = MemoryChannelRecord{};
    m_bChannelLoaded[band] = FALSE;
    m_memory.recordChannel[band] = -1;
    m_memory.transmitHalfAsked[band] = FALSE;
}

void CRadioPanelDlg::ResetMemoryState()
{
    m_memory.cleared = FALSE;
    m_bMemWindowOpen = FALSE;
}

// ---- The memory read answer

void CRadioPanelDlg::DispMR(const MemoryAnswer& mr)
{
    const bool mainChannel = mr.bank == m_nBank[0] && mr.channel == m_nChannel[0];
    const bool subChannel = mr.bank == m_nBank[1] && mr.channel == m_nChannel[1] && m_display.nimbaMode != 2;
    if (mainChannel)
        TakeRecordPart(0, mr);
    if (subChannel)
        TakeRecordPart(1, mr);
    TakeScrollTransmitHalf(mr);
    if (mainChannel)
        DispMainMR(mr);
    if (subChannel)
        DispSubMR(mr);
    ShowMainCallFrequency(mr);
    RelayAnswer("FW");
}

void CRadioPanelDlg::TakeRecordPart(int band, const MemoryAnswer& mr)
{
    MemoryChannelRecord& record = m_MemRecord[band];
    const auto takeTone = [&] {
        record.toneType = static_cast<int>(mr.toneType);
        record.toneNo = static_cast<int>(mr.toneNumber);
        record.ctcssNo = static_cast<int>(mr.ctcss);
        record.dcsCode = static_cast<int>(mr.dcs);
        record.reverse = static_cast<int>(mr.reverse);
        record.shift = static_cast<int>(mr.shift);
        record.offset = static_cast<int>(mr.offset);
    };
    if (!m_bChannelLoaded[band]) {
        if (mr.part == 0 && !m_bMemScroll) {
            ResetMemoryRecord(band);
            m_memory.recordChannel[band] = mr.Number();
            FormatFrequency(record.rxFreqText, mr.hertz);
            if (band == 0)
                record.rxFreqHz = mr.hertz;
            const bool rangePair = mr.channel >= kFirstProgramScanPair
                && (m_nModelId == kIdentityBasic || mr.bank == kProgramScanBank);
            record.kind = rangePair ? 2 : 1;
            if (rangePair && m_nModelId == kIdentityFull)
                m_pCadrel->ConnMR(1, mr.bank, mr.channel);
            record.rxMode = static_cast<int>(mr.mode);
            takeTone();
            record.rxStep = static_cast<int>(mr.step);
            if (m_display.nimbaMode == 0)
                record.lockout = static_cast<int>(mr.lockout);
            if (band == 1) {
                record.group = static_cast<int>(mr.group);
                std::memset(record.name, 0, sizeof record.name);
            }
        } else if (mr.part == 1) {
            if (!m_bMemScroll) {
                FormatFrequency(record.txFreqText, mr.hertz);
                if (band == 0)
                    record.txFreqHz = mr.hertz;
                record.txMode = static_cast<int>(mr.mode);
                takeTone();
                record.txStep = static_cast<int>(mr.step);
                if (m_display.nimbaMode == 0 || band == 1)
                    record.lockout = static_cast<int>(mr.lockout);
            }
            m_bChannelLoaded[band] = TRUE;
        }
    }
    if (!m_bMemScroll) {
        record.group = static_cast<int>(mr.group);
        std::memset(record.name, 0, sizeof record.name);
        std::memcpy(record.name, mr.name, strnlen(mr.name, sizeof record.name - 1));
    }
}

// In memory scroll the transmit half of the record's own channel comes with
// the record, so that writing the channel keeps it: from the read of that
// channel, also when it arrives late from a slow radio after the scroll has
// moved on. A simplex channel reads back its receive frequency there and has
// none of its own.
void CRadioPanelDlg::TakeScrollTransmitHalf(const MemoryAnswer& mr)
{
    if (!m_bMemScroll || mr.part != 1)
        return;
    for (int band : {0, 1}) {
        if (m_memory.recordChannel[band] != mr.Number())
            continue;
        MemoryChannelRecord& record = m_MemRecord[band];
        const bool simplex = mr.hertz == ParseFrequency(record.rxFreqText);
        FormatFrequency(record.txFreqText, simplex ? 0 : mr.hertz);
        record.txMode = static_cast<int>(mr.mode);
        record.txStep = static_cast<int>(mr.step);
        // An editor opened before the half came waits for it; the half of a
        // later read replaces no edit.
        if (std::exchange(m_memory.transmitHalfAsked[band], FALSE) && m_bMemWindowOpen)
            FeedMemoryEditorTransmit(record);
    }
}

void CRadioPanelDlg::ShowChannelCells(int band, UINT bank, UINT channel, int lockout)
{
    const DisplayCells& cells = DisplayCellsOf(static_cast<UINT>(band));
    // The not-known marker names no channel: the cells stay blank until the
    // radio reports one.
    if (bank == kBankNotKnown) {
        SetControlTexts(
            {cells.channel[0], cells.channel[1], cells.channel[2], cells.channelLabel}, QString());
        return;
    }
    char digits[8];
    std::snprintf(digits, sizeof digits, "%u%02u", bank % 10, channel % 100);
    for (int i = 0; i < 3; ++i)
        SetControlText(cells.channel[i], QString(QChar(digits[i])));
    SetControlText(cells.channelLabel, "M.CH");
    if (lockout >= 0)
        SetControlText(cells.lockout, lockout == 1 && m_display.nimbaMode != 2 ? "L .OUT" : "");
}

void CRadioPanelDlg::ShowGroupModeText(int band, UINT mode, UINT group)
{
    QString text;
    GetModeName(mode, text);
    SetControlText(
        DisplayCellsOf(static_cast<UINT>(band)).modeText, QString("%1 Group %2").arg(text).arg(group));
}

void CRadioPanelDlg::ShowName(int band, const char* name)
{
    SetControlText(
        DisplayCellsOf(static_cast<UINT>(band)).nameField, QString(" %1").arg(QString::fromLatin1(name)));
}

void CRadioPanelDlg::ShowScrolledChannel(const MemoryAnswer& mr, int modeBand)
{
    if (mr.part == 0) {
        DispMainFreq(mr.hertz);
        ShowGroupModeText(0, mr.mode, mr.group);
        ShowName(0, mr.name);
        if (modeBand == 1)
            SetControlText(DisplayCellsOf(1).modeText, QString());
        for (UINT vfo : {kVfoA, kVfoB})
            BlankVfoMarks(vfo);
        SetControlText(IDC_VFO_M_LEFT, "<");
        SetControlText(IDC_VFO_M_LETTER, "M");
        SetControlText(IDC_VFO_M_RIGHT, QString());
        return;
    }
    // The main display shows the receive half with the transverter offset:
    // the transmit half is compared in the same frame.
    std::int64_t shown = 0;
    GetDisplayedMainFreq(shown);
    std::int64_t transmitShown = mr.hertz;
    if (mr.hertz != 0)
        transmitShown += TransverterOffset(0, mr.hertz, GetControlBand());
    const bool simplex = transmitShown == shown;
    SetControlText(IDC_MARK_SPLIT, simplex ? "" : "SPLIT");
    SetControlText(IDC_VFO_M_RIGHT, simplex ? "" : ">");
    DispSubFreq(simplex ? 0 : mr.hertz);
}

void CRadioPanelDlg::DispMainMR(const MemoryAnswer& mr)
{
    const int number = mr.Number();
    const UINT rx = m_display.rxVfo[0];
    if ((m_bMemScroll || rx == kVfoMemory) && mr.part == 0 && !m_memory.cleared)
        ShowChannelCells(0, mr.bank, mr.channel, static_cast<int>(mr.lockout));
    if (m_bMemScroll) {
        ShowScrolledChannel(mr, 0);
        return;
    }
    const UINT control = GetControlBand();
    const UINT ptt = GetPttBand();
    const bool ritXit = IsRitXitOn() != 0;
    if (number == kCallChannel) {
        if (mr.part == 1 && rx == kVfoCall && ptt == 0) {
            m_nSubFreq = mr.hertz;
            if (control == 0)
                SetControlText(IDC_VFO_M_RIGHT, ">");
            if (m_display.rxVfo[1] != kVfoMemory && !m_display.scan[1])
                SetControlText(DisplayCellsOf(1).nameField, QString());
            if (!ritXit)
                DispSubFreq(mr.hertz);
        }
        if (rx != kVfoMemory && m_display.txVfo != kVfoMemory)
            return;
    } else if (rx != kVfoMemory && m_display.txVfo != kVfoMemory) {
        return;
    }
    if (mr.part == 0) {
        // With the sub band in control no IF answer comes for the main band:
        // its channel's frequency shows from the channel.
        if (control != 0 && rx == kVfoMemory && !m_memory.cleared) {
            m_nMainFreq = mr.hertz;
            DispMainFreq(PlusOffset(mr.hertz, IsRitOn()));
        }
        if (number != kCallChannel && m_display.nimbaMode != 2)
            ShowGroupModeText(0, m_display.scan[0] ? mr.mode : m_display.bandMode[0], mr.group);
        if (!m_display.scan[0] && m_display.nimbaMode != 2 && number != kCallChannel)
            ShowName(0, mr.name);
        if (!ritXit && !m_bSubReceiver)
            DispSubFreq(0);
        SetControlText(IDC_VFO_M_RIGHT, QString());
        if (control == 0) {
            m_pCadrel->ConnIF();
            if (rx == kVfoMemory && IsProgramScanPair(mr.bank, mr.channel))
                m_pCadrel->ConnSS("R", 0);
        }
        return;
    }
    if (mr.part != 1 || control != 0)
        return;
    if (!m_display.scan[0] && number != kCallChannel) {
        if (!m_bSplit || rx == kVfoMemory)
            ShowName(0, mr.name);
        else if (!m_display.scan[1])
            ShowName(m_display.onAir[0] ? 0 : 1, mr.name);
    }
    if (!m_bSplit)
        return;
    if (ptt == 0 && m_display.txVfo == kVfoMemory)
        m_nSubFreq = mr.hertz;
    const bool vfoTransmits
        = !ControlText(IDC_VFO_A_RIGHT).isEmpty() || !ControlText(IDC_VFO_B_RIGHT).isEmpty();
    if (vfoTransmits || m_memory.cleared) {
        if (rx != kVfoMemory && rx != kVfoCall && m_display.txVfo == kVfoMemory && m_display.onAir[0])
            ShowChannelCells(0, mr.bank, mr.channel, -1);
        return;
    }
    if (!m_display.onAir[0] && ptt == control) {
        BlankChannelFields(1, true);
        if (rx != kVfoCall) {
            const MemoryChannelRecord& main = m_MemRecord[0];
            ShowGroupModeText(1, mr.mode, mr.group);
            if (!m_display.scan[1]) {
                if (rx != m_display.txVfo) {
                    ShowName(1, main.name);
                } else {
                    SetControlText(DisplayCellsOf(1).modeText, QString());
                    SetControlText(DisplayCellsOf(1).nameField, QString());
                }
            }
            if (!ritXit)
                DispSubFreq(m_display.tfSet ? main.rxFreqHz : main.txFreqHz);
        }
    }
    if (ptt == control && number < kProgramScanChannels)
        SetControlText(IDC_VFO_M_RIGHT, ">");
    if (rx != kVfoMemory && rx != kVfoCall)
        ShowChannelCells(1, mr.bank, mr.channel, -1);
}

// With the sub band in control no IF answer comes for the main band: on the
// call channel its frequency is the channel's receive part.
void CRadioPanelDlg::ShowMainCallFrequency(const MemoryAnswer& mr)
{
    const bool mainOnCall = m_display.rxVfo[0] == kVfoCall && mr.Number() == kCallChannel && mr.part == 0;
    if (!mainOnCall || GetControlBand() != 1 || m_satellite.on || m_bMemScroll)
        return;
    m_nMainFreq = mr.hertz;
    DispMainFreq(PlusOffset(mr.hertz, IsRitOn()));
}

void CRadioPanelDlg::DispSubMR(const MemoryAnswer& mr)
{
    const int number = mr.Number();
    if (m_bMemScroll) {
        if (mr.part == 0)
            ShowChannelCells(0, mr.bank, mr.channel, -1);
        ShowScrolledChannel(mr, 1);
        return;
    }
    const UINT control = GetControlBand();
    if (number == kCallChannel) {
        if (control == 0 && mr.part == 1) {
            m_pCadrel->ConnOI();
        } else if (control == 1) {
            if (mr.part == 1)
                m_pCadrel->ConnIF();
            else
                m_pCadrel->ConnMR(1, kCallBank, kCallBankChannel);
        }
        return;
    }
    if (m_display.rxVfo[1] != kVfoMemory)
        return;
    const bool showName = !m_display.scan[1] && number != kCallChannel;
    if (control == 0 && !m_bSplit && m_bSubReceiver) {
        const bool ritXit = IsRitXitOn() != 0;
        if (!ritXit)
            ShowChannelCells(1, mr.bank, mr.channel, -1);
        SetControlText(
            DisplayCellsOf(1).lockout, mr.lockout == 1 && m_display.nimbaMode != 2 ? "L .OUT" : "");
        if (number < kProgramScanChannels) {
            if (!ritXit)
                DispSubFreq(mr.hertz);
        } else if (!m_display.scan[1]) {
            m_pCadrel->ConnOI();
        }
        if (!ritXit)
            ShowGroupModeText(1, mr.mode, mr.group);
        if (showName)
            ShowName(1, mr.name);
    } else if (control == 1 && mr.part == 0) {
        ShowChannelCells(1, mr.bank, mr.channel, static_cast<int>(mr.lockout));
        if (showName)
            ShowName(1, mr.name);
        m_pCadrel->ConnIF();
    }
}

// ---- Writing channels

// The receive part goes with the receive fields, the transmit part with the
// transmit ones; the tone as the model's memory holds it.
bool CRadioPanelDlg::WriteRecord(int band, int part, int lockout)
{
    if (!MemoryChannelKnown(static_cast<UINT>(band)))
        return false;
    const MemoryChannelRecord& r = m_MemRecord[band];
    const bool transmit = part == 1;
    UINT toneType = static_cast<UINT>(r.toneType);
    UINT toneNumber = static_cast<UINT>(r.toneNo);
    FitToneToModel(m_nModelId, toneType, toneNumber);
    return m_pCadrel->ConnMW(static_cast<UINT>(part), m_nBank[band], m_nChannel[band],
               TextBytes(transmit ? r.txFreqText : r.rxFreqText),
               static_cast<UINT>(transmit ? r.txMode : r.rxMode), static_cast<UINT>(lockout), toneType,
               toneNumber, static_cast<UINT>(r.ctcssNo), static_cast<UINT>(r.dcsCode),
               static_cast<UINT>(r.reverse), static_cast<UINT>(r.shift), static_cast<UINT>(r.offset),
               static_cast<UINT>(transmit ? r.txStep : r.rxStep), static_cast<UINT>(r.group),
               TextBytes(r.name))
        == 1;
}

bool CRadioPanelDlg::ChannelHoldsRecord(UINT band)
{
    const MemoryChannelRecord& record = m_MemRecord[band];
    MemoryAnswer mr;
    m_pCadrel->ConnMR(0, m_nBank[band], m_nChannel[band]);
    const bool answered = platform::PollUntil(
        [&] {
            return ReadMemory(*m_pCadrel, 0, mr) && mr.bank == m_nBank[band]
                && mr.channel == m_nChannel[band];
        },
        Poll::kReadBack);
    return answered && mr.hertz == ParseFrequency(record.rxFreqText)
        && mr.mode == static_cast<UINT>(record.rxMode);
}

bool CRadioPanelDlg::ReadTransmitHalf(UINT band)
{
    // The memory read answer fills the record; its transmit part marks the
    // record loaded.
    if (!m_bChannelLoaded[band]) {
        AskMemoryChannel(band, 1);
        platform::PollUntil([&] { return m_bChannelLoaded[band] == TRUE; }, Poll::kReadBack);
    }
    const MemoryChannelRecord& record = m_MemRecord[band];
    return m_bChannelLoaded[band] && HasFrequency(record.txFreqText)
        && ParseFrequency(record.txFreqText) != ParseFrequency(record.rxFreqText);
}

bool CRadioPanelDlg::AwaitScrollTransmitHalf(UINT band)
{
    if (!m_memory.transmitHalfAsked[band])
        return true;
    // The link keeps the last read of each part only: the answer may be lost
    // behind the read of a channel chosen since. It is asked again, last.
    const auto number = static_cast<UINT>(m_memory.recordChannel[band]);
    m_pCadrel->ConnMR(1, number / kChannelsPerBank, number % kChannelsPerBank);
    return PollTied(
        TieToRadio(), [&] { return !m_memory.transmitHalfAsked[band]; }, Poll::kReadBack);
}

bool CRadioPanelDlg::LearnMemoryChannel(UINT band)
{
    if (!MemoryChannelKnown(band)) {
        m_pCadrel->ConnMC("R", 0, 0);
        platform::PollUntil([&] { return MemoryChannelKnown(band); }, Poll::kPumpedPaced);
    }
    return MemoryChannelKnown(band);
}

// Swaps the VFOs so that the transmit VFO receives, reads its step and mode
// and swaps back; the swap is undone also when it was not confirmed. Cut off
// by the radio or the link, it writes nothing more, and a swap-back the
// radio has not confirmed stays owed: the VFOs are given back when the
// radio is back (GiveBackCutChanges).
bool CRadioPanelDlg::ReadTransmitVfoSettings(
    const RadioTie& tie, UINT receiveVfo, UINT transmitVfo, int& mode, int& step)
{
    CCadrel& link = *m_pCadrel;
    const FieldPair vfos = {receiveVfo, transmitVfo};
    // What the radio may hold once the swap's writes have gone out (FR moves
    // the transmit VFO too, so a lost FT write leaves both on one VFO), and
    // once the swap-back's FR write has too.
    std::vector<FieldPair> left = {{transmitVfo, receiveVfo}, {transmitVfo, transmitVfo}};
    const auto cutLeaving = [&] {
        if (!IsCut(tie))
            return false;
        m_link.vfosToGiveBack = OwedSetting<FieldPair>{left, vfos};
        return true;
    };
    const RadioWait wait = PacedWait(tie, true);
    DispatchPendingMessages();
    if (IsCut(tie))
        return false;
    link.ConnFR("W", transmitVfo);
    link.ConnFT("W", receiveVfo);
    UINT value = 0;
    const bool swapped = wait([&] { return link.RcvDataFR(&value) == 1 && value == transmitVfo; });
    if (swapped) {
        link.ConnST("R", 0);
        if (wait([&] { return link.RcvDataST(&value) == 1; }))
            step = static_cast<int>(value);
    }
    // A radio gone while its step was asked is asked nothing more.
    if (swapped && !IsCut(tie)) {
        link.ConnMD("R", 0);
        if (wait([&] { return link.RcvDataMD(&value) == 1; }))
            mode = static_cast<int>(value);
    }
    if (cutLeaving())
        return false;
    link.ConnFR("W", receiveVfo);
    platform::Sleep(100);
    DispatchPendingMessages();
    left.push_back({receiveVfo, receiveVfo});
    if (cutLeaving())
        return false;
    link.ConnFT("W", transmitVfo);
    AwaitGivenBack(link, kVfoSetting, m_link.vfosToGiveBack, left, vfos, wait);
    return swapped;
}

bool CRadioPanelDlg::BuildMemoryInRecord()
{
    const RadioTie tie = TieToRadio();
    SetBusy(1);
    // The VFO's settings as the radio last reported them: a query someone
    // else has on the line must not write its emptied answer into the channel.
    CCadrel& link = LastKnownAnswers();
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    MemoryChannelRecord& record = m_MemRecord[band];
    // The record is the VFO's from now on, no channel's.
    m_memory.recordChannel[band] = -1;
    const UINT rx = GetRxVfo();
    const UINT tx = GetTxVfo();
    const auto stored = [&link](int (CCadrel::*getter)(UINT*)) {
        UINT value = 0;
        platform::PollUntil([&] { return (link.*getter)(&value) == 1; }, Poll::kStored);
        return static_cast<int>(value);
    };

    BYTE text[20] = {};
    int (CCadrel::*frequencyGetter)(BYTE*) = nullptr;
    if (band == 0 && rx <= kVfoB)
        frequencyGetter = rx == kVfoA ? &CCadrel::RcvDataFA : &CCadrel::RcvDataFB;
    else if (band == 1 && rx == kVfoA)
        frequencyGetter = &CCadrel::RcvDataFC;
    if (frequencyGetter)
        platform::PollUntil([&] { return (link.*frequencyGetter)(text) == 1; }, Poll::kStored);
    std::int64_t receive = frequencyGetter ? ParseFrequency(reinterpret_cast<const char*>(text))
                                           : ParseFrequency(record.rxFreqText);
    if (IsRitOn())
        receive += m_nRitOffset;
    FormatFrequency(record.rxFreqText, receive);

    record.rxMode = GetMode();
    record.lockout = 0;
    const QString tone = ControlText(band == 0 ? IDC_MAIN_TONE : IDC_SUB_TONE);
    record.toneType = tone == "TONE" ? kPlainTone
        : tone == "CTCSS"            ? kCtcssTone
        : tone == "DCS"              ? kDcsTone
                                     : kNoTone;
    record.toneNo = stored(&CCadrel::RcvDataTN);
    record.ctcssNo = stored(&CCadrel::RcvDataCN);
    record.dcsCode = stored(&CCadrel::RcvDataQC);
    record.reverse = record.rxMode == 4 ? stored(&CCadrel::RcvDataTS) : 0;
    record.shift = stored(&CCadrel::RcvDataOS);
    record.offset = stored(&CCadrel::RcvDataOF);
    record.rxStep = stored(&CCadrel::RcvDataST);

    if (band == 1 || !m_bSplit) {
        FormatFrequency(record.txFreqText, 0);
    } else {
        FormatFrequency(record.txFreqText, IsXitOn() ? m_nSubFreq + m_nRitOffset : m_nSubFreq);
        // The transmit VFO's own step and mode; the receive ones when they
        // cannot be read. On the memory channel the record has them already.
        if (tx != 2) {
            record.txMode = record.rxMode;
            record.txStep = record.rxStep;
            ReadTransmitVfoSettings(tie, rx, tx, record.txMode, record.txStep);
            if (LeaveIfCut(tie))
                return false;
        }
    }
    record.group = 0;
    if (rx != kVfoMemory)
        std::memset(record.name, 0, sizeof record.name);
    record.lockout = 0;
    SetBusy(0);
    return true;
}

void CRadioPanelDlg::OnMemoryIn()
{
    if (!m_bPowerOn)
        return;
    if (m_satellite.on) {
        if (m_keypad.on && !m_bMemScroll)
            return;
        if (!m_bMemScroll) {
            SetMemoryScroll(1);
        } else if (!m_bMemWindowOpen) {
            UINT bank = 0, channel = 0;
            ReadMemoryChannelDigits(bank, channel);
            m_pCadrel->ConnSI(channel % 10, TextBytes(m_satellite.memName));
            OnClearKey();
        }
        return;
    }
    if (m_display.nimbaMode != 0 || m_display.repeaterMode != 0 || m_display.remoteMode != 0 || m_tnc.on
        || GetRxVfo() == kVfoCall)
        return;
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    if (!m_bMemScroll) {
        if (m_keypad.on || IsQuickMemory() || m_keys.funcLit || m_display.scan[0] || m_display.scan[1])
            return;
        // Memory scroll starts on the channel the radio reports for the band.
        if (!LearnMemoryChannel(band))
            return;
        if (GetRxVfo() != kVfoMemory && !BuildMemoryInRecord())
            return;
        SetMemoryScroll(1);
        RestartKeypadCount();
        return;
    }
    // A channel number half typed names no channel yet: its digits stay to
    // be finished or cleared.
    const auto mayWrite = [&] { return m_bMemScroll && !m_bMemWindowOpen && m_keypad.digits == 0; };
    if (!mayWrite())
        return;
    // Without the transmit half still on its way from a slow radio the
    // channel would be written simplex; keys pressed meanwhile count.
    if (!AwaitScrollTransmitHalf(band) || !mayWrite())
        return;
    // A record without a receive frequency was never read or built: writing
    // it would overwrite the channel with zeros.
    MemoryChannelRecord& record = m_MemRecord[band];
    if (HasFrequency(record.rxFreqText)) {
        // A write that did not go out, or that the channel does not hold
        // afterwards, leaves memory scroll as it is.
        const RadioTie tie = TieToRadio();
        m_bChannelLoaded[band] = FALSE;
        if (!WriteRecord(static_cast<int>(band), 0, record.lockout))
            return;
        // The radio makes a channel written in its receive part simplex: a
        // transmit half the record holds is written after it, or it is lost.
        if (HasFrequency(record.txFreqText)) {
            platform::Sleep(500);
            // A radio gone after the receive half holds half a channel: the
            // operator hears of it rather than finding it later.
            if (IsCut(tie)) {
                platform::MessageBox(this, "The memory channel was not stored whole: the radio went away.",
                    "ORVANE-5", platform::MB_OK | platform::MB_ICONWARNING);
                return;
            }
            if (!WriteRecord(static_cast<int>(band), 1, record.lockout))
                return;
        }
        platform::Sleep(500);
        if (!ChannelHoldsRecord(band))
            return;
    }
    OnClearKey();
}

void CRadioPanelDlg::ScrollToChannel(UINT bank, UINT channel)
{
    const UINT control = GetControlBand() == 1 ? 1 : 0;
    m_nBank[control] = bank;
    m_nChannel[control] = channel;
    m_pCadrel->ConnMR(0, bank, channel);
    m_pCadrel->ConnMR(1, bank, channel);
}

void CRadioPanelDlg::KeepChannelForScrollEnd(UINT band, UINT bank, UINT channel)
{
    m_memory.bankAtScroll[band] = bank;
    m_memory.channelAtScroll[band] = channel;
}

void CRadioPanelDlg::SetMemoryScroll(int on)
{
    const UINT control = GetControlBand() == 1 ? 1 : 0;
    const DisplayCells& sub = DisplayCellsOf(1);
    if (on) {
        m_bMemScroll = TRUE;
        m_memory.vfoInScroll = {};
        std::copy(std::begin(m_nBank), std::end(m_nBank), m_memory.bankAtScroll);
        std::copy(std::begin(m_nChannel), std::end(m_nChannel), m_memory.channelAtScroll);
        if (!m_satellite.on && MemoryChannelKnown(control)) {
            m_pCadrel->ConnMR(0, m_nBank[control], m_nChannel[control]);
            const bool asked = m_pCadrel->ConnMR(1, m_nBank[control], m_nChannel[control]) == 1;
            m_memory.transmitHalfAsked[control]
                = asked && m_memory.recordChannel[control] == ChannelNumber(control);
        }
        BlankChannelFields(1, true);
        if (!m_satellite.on)
            SetControlText(sub.modeText, QString());
        SetControlText(sub.nameField, "M.SCR MODE");
        Control<QWidget>(IDC_ENT)->setEnabled(false);
        SetKeypadMode(1);
        SetMemoryScrollMenus(true);
        SetMemoryLed();
        return;
    }
    m_bMemScroll = FALSE;
    std::copy(std::begin(m_memory.bankAtScroll), std::end(m_memory.bankAtScroll), m_nBank);
    std::copy(std::begin(m_memory.channelAtScroll), std::end(m_memory.channelAtScroll), m_nChannel);
    BlankChannelFields(0, true);
    SetControlText(sub.nameField, QString());
    Control<QWidget>(IDC_ENT)->setEnabled(true);
    ResetMemoryRecord(static_cast<int>(control));
    SetKeypadMode(0);
    // What the radio reported while the scroll showed its own channel.
    const auto vfoInScroll = std::exchange(m_memory.vfoInScroll, {});
    // The power state is the panel's own: the keep-alive's power query may
    // be on the line, and the answer it emptied is no news of the radio.
    if (!m_satellite.on) {
        if (m_bPowerOn) {
            m_followUps.Run(FollowUp::BandsAsHeld, [&] { ShowBandsAsHeld(vfoInScroll[control]); });
            m_pCadrel->ConnIF();
        } else {
            m_bRefreshDone = FALSE;
        }
    }
    if (!m_bSubReceiver)
        m_pCadrel->ConnMD("R", 0);
    SetMemoryScrollMenus(false);
    SetMemoryLed();
}

void CRadioPanelDlg::SetMemoryScrollMenus(bool scrolling)
{
    // M. CH Up, M. CH Down and M. Name serve memory scroll only; LockOut and
    // Clear Memory act on the memory channel shown outside it.
    for (int id : {ID_MEMORY_M_CH_UP, ID_MEMORY_M_CH_DOWN, ID_MEMORY_M_NAME})
        EnableMenuItem(id, scrolling);
    if (GetRxVfo() == kVfoMemory) {
        for (int id : {ID_MEMORY_LOCKOUT, ID_MEMORY_CLEAR})
            EnableMenuItem(id, !scrolling);
    }
}

// ---- CLR, lockout and channel clear

void CRadioPanelDlg::OnClearKey()
{
    if (CancelModes() == 1)
        return;
    if (GetCaState() == 1) {
        m_pCadrel->ConnCA("W", 0);
        return;
    }
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    if (GetRxVfo() == kVfoMemory && !m_memory.cleared) {
        if (m_display.scan[0] || m_display.scan[1])
            return;
        // The lockout is toggled only on a record read from this very
        // channel; otherwise the channel is read first.
        if (m_memory.recordChannel[band] == ChannelNumber(band)) {
            const int lockout = m_MemRecord[band].lockout == 0 ? 1 : 0;
            // Without split the record holds no transmit half: the channel's
            // own is read, as the receive part's write would make it simplex.
            const bool transmitHalf
                = m_bSplit || ChannelNumber(band) >= kProgramScanChannels || ReadTransmitHalf(band);
            m_bChannelLoaded[band] = FALSE;
            WriteRecord(static_cast<int>(band), 0, lockout);
            if (transmitHalf)
                WriteRecord(static_cast<int>(band), 1, lockout);
        }
        AskMemoryChannel(band, 0);
        if (m_bSplit)
            m_pCadrel->ConnIF();
        return;
    }
    // A clear ends here also for a radio gone off: its channel is read
    // afresh when it is on again.
    m_memory.cleared = FALSE;
    if (!m_bPowerOn)
        return;
    if (m_satellite.on) {
        ReadSatelliteAfresh();
        return;
    }
    m_pCadrel->ConnFR("R", 0);
    if (band == 0) {
        m_pCadrel->ConnFT("R", 0);
        m_pCadrel->ConnIF();
        m_pCadrel->ConnSB("R", 0);
    }
}

CRadioPanelDlg::ShownChannel CRadioPanelDlg::ControlChannelOnShow()
{
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    if (GetRxVfo() != kVfoMemory || !MemoryChannelKnown(band))
        return ShownChannel{band};
    return ShownChannel{band, m_nBank[band], m_nChannel[band]};
}

void CRadioPanelDlg::StartChannelClear(const ShownChannel& channel, UINT delayMs)
{
    m_memory.toClear = channel;
    SetTimer(IDT_CLEAR_MEMORY, delayMs);
}

void CRadioPanelDlg::ClearMemoryChannel()
{
    // The radio may have moved the band to another channel, or off memory,
    // since the clear was asked for: then the clear writes nothing rather
    // than empty a channel the operator did not choose.
    const ShownChannel asked = std::exchange(m_memory.toClear, ShownChannel{});
    if (asked.bank == kBankNotKnown || asked != ControlChannelOnShow())
        return;
    // Nothing goes to a radio that has said it is off.
    if (!RadioOnAsLastReported())
        return;
    const UINT band = asked.band;
    MemoryChannelRecord& record = m_MemRecord[band];
    record.rxMode = record.lockout = record.toneType = record.toneNo = record.ctcssNo = 0;
    record.dcsCode = record.reverse = record.shift = record.offset = record.rxStep = record.group = 0;
    std::memcpy(record.rxFreqText, kNoFrequency, sizeof kNoFrequency);
    std::memset(record.name, 0, sizeof record.name);
    // A clear that did not go out leaves the channel and its display alone.
    if (!WriteRecord(static_cast<int>(band), 0, 0))
        return;
    m_memory.cleared = TRUE;
    if (band == 0)
        DispMainFreq(0);
    if (m_bSplit || band == 1) {
        DispSubFreq(0);
        m_bSplit = FALSE;
    }
    if (band == 1)
        SetControlTexts({IDC_SUB_DOT_HZ, IDC_SUB_DOT_KHZ, IDC_SUB_DOT_MHZ, IDC_SUB_DOT_GHZ}, ".");
}

void CRadioPanelDlg::OnClearMemoryMenu()
{
    if (m_satellite.on || m_bMemScroll)
        return;
    // Reports keep coming while the question is open.
    const ShownChannel asked = ControlChannelOnShow();
    const int answer = platform::MessageBox(this, "Clear this Memory?", "ORVANE-5",
        platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    if (answer != IDOK)
        return;
    StartChannelClear(asked, 100);
    for (int pause = 0; pause < 5; ++pause) {
        DispatchPendingMessages();
        platform::Sleep(100);
    }
    // Without the clear the CLR rule would toggle the channel's lockout.
    if (m_memory.cleared)
        OnClearKey();
}

void CRadioPanelDlg::OnLockoutMenu()
{
    if (m_bPowerOn && GetRxVfo() == kVfoMemory && !m_bMemScroll)
        OnClearKey();
}

// ---- Quick memory and M > VFO

void CRadioPanelDlg::OnQuickMemoryRecall()
{
    if (m_display.onAir[0] || m_display.onAir[1]) {
        if (m_keypad.dtmfSelect)
            OnClearKey();
        else
            SelectDtmf(1);
        return;
    }
    if (GetRxVfo() == kVfoMemory)
        return;
    UINT on = 0, channel = 0;
    if (!platform::PollUntil([&] { return m_pCadrel->RcvDataQR(&on, &channel) == 1; }, Poll::kStored)) {
        m_pCadrel->ConnQR("R", 0, 0);
        return;
    }
    m_pCadrel->ConnQR("W", on == 0 ? 1 : on == 1 ? 0 : on, channel);
}

// ---- The memory channel editor

void CRadioPanelDlg::OpenMemoryEditor()
{
    // An editor already open comes to the front with the operator's edits.
    if (m_bMemWindowOpen) {
        RadioMchView(nullptr);
        return;
    }
    RadioMchView(nullptr);
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    FeedOpenedMemoryEditor(m_MemRecord[band]);
    if (band == 1)
        KavrelOfferMemModes(kSubBandMemoryModes);
    // The channel is taken back whole or not at all.
    if (m_memory.transmitHalfAsked[band])
        KavrelAwaitMemTransmit();
    m_bMemWindowOpen = TRUE;
}

void CRadioPanelDlg::TakeMemoryEditor()
{
    const UINT band = GetControlBand() == 1 ? 1 : 0;
    MemoryChannelRecord& r = m_MemRecord[band];
    // The record is the operator's edit from now on: no read of the channel
    // replaces its transmit half.
    m_memory.recordChannel[band] = -1;
    m_memory.transmitHalfAsked[band] = FALSE;
    std::int64_t receive = 0, transmit = 0;
    int rxMode = 0, txMode = 0, rxStep = 0, txStep = 0;
    KavrelGetMemVal(&receive, &rxMode, &rxStep, &transmit, &txMode, &txStep, &r.offset, &r.shift, &r.reverse,
        &r.toneNo, &r.ctcssNo, &r.dcsCode, &r.toneType, &r.group, r.name, &r.lockout);
    FormatFrequency(r.rxFreqText, receive);
    FormatFrequency(r.txFreqText, transmit);
    // The sub band's memory holds only some modes; a mode it does not hold is
    // not taken, nor the step chosen with it, as a step's index means a step
    // of its own mode's list.
    const auto held = [band](int mode) {
        return band == 0
            || std::ranges::find(kSubBandMemoryModes, static_cast<UINT>(mode))
            != std::end(kSubBandMemoryModes);
    };
    if (held(rxMode)) {
        r.rxMode = rxMode;
        r.rxStep = rxStep;
    }
    if (held(txMode) || rxMode == 0) {
        r.txMode = txMode;
        r.txStep = txStep;
    }
}
