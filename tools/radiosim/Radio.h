#pragma once
// The simulated transceiver's behaviour, without any I/O: it takes the bytes
// received on the line and gives back what the radio writes. The Simulator
// (Simulator.h) serves it on a pseudo-terminal; tests may also drive it
// directly.
#include "tools/radiosim/CommandTable.h"
#include "tools/radiosim/ModeSettings.h"
#include "tools/radiosim/RadioMenu.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace radiosim {

struct RadioOptions {
    // The identity the radio answers to "ID;" (15 to 19); none: no answer.
    std::optional<int> identity = 19;
    // Hold the meters at their set levels instead of letting them move.
    bool still = false;
};

// One command (or, in TNC mode, one text line) as the radio received it.
struct ReceivedItem {
    std::int64_t timeMs = 0; // the simulator's clock when the item was complete
    std::string text; // a command with its ";", or a TNC line without its CR
    bool tnc = false; // received while the TNC had the line
    bool refused = false; // the radio answered "?;" to it
};

class Radio {
public:
    explicit Radio(RadioOptions options = {});

    std::optional<int> Identity() const { return options_.identity; }
    int Family() const { return family_; }

    // Bytes received from the line at time nowMs; returns the chunks the radio
    // writes back (one answer or report per chunk, in order).
    std::vector<std::string> Receive(const std::string& bytes, std::int64_t nowMs);
    // Lets time pass: the keyer empties its buffer. Returns chunks to write.
    std::vector<std::string> Tick(std::int64_t nowMs);
    // The commands and TNC lines completed since the last call.
    std::vector<ReceivedItem> TakeReceived();

    // Acts as the operator at the radio's panel: applies a set command
    // ("MD3;", "FA00007000000;", "PS0;", "TX;"), which is reported on the line
    // while automatic reporting is on. False when the radio refuses it.
    bool Operate(const std::string& command, std::int64_t nowMs, std::vector<std::string>& out);
    // The radio's answer to a query ("FA;", "AG0;", "EX0550000;") without
    // writing it; "?;" for a refused one, "" when the radio would stay silent.
    std::string Query(const std::string& command, std::int64_t nowMs);

    // Text the TNC writes on the line (only while in TNC mode; else nothing).
    std::vector<std::string> TncText(const std::string& text);

    bool PowerOn() const;
    bool TncMode() const { return tncMode_; }
    bool AutoReporting() const;
    bool Transmitting() const { return txBand_ >= 0; }

    // Meter levels: index 0 main, 1 sub, 2 and 3 the squelch readings
    // (identity 18 has only index 0); `power` is the RM reading on transmit.
    void SetMeterLevel(int index, int level);
    void SetPowerMeterLevel(int level) { powerMeter_ = level; }

    // A radio-menu value (menu bank of MF) as the EX answer carries it.
    std::string MenuValue(int menu, int sub, int p3 = 0, int p4 = 0) const;

private:
    enum class Source { Line, Panel };

    void Execute(const std::string& command);
    void ExecutePoweredOff(const std::string& letters, const std::string& body);
    void ExecuteGeneric(const CommandSpec& spec, const std::string& body);
    void ReceiveCommandByte(char byte);
    void ReceiveTncByte(char byte);
    void FinishTncLine();

    // Output.
    void Answer(const std::string& text);
    void Refuse();
    void Report(const std::string& text);
    void ReportCommand(const std::string& letters, const std::string& key = {});

    // State.
    const Layout& LayoutOf(const std::string& letters) const;
    // A record as the radio holds it at reset.
    Record ResetOf(const std::string& letters, const std::string& key) const;
    Record& Rec(const std::string& letters, const std::string& key = {});
    long long Num(const std::string& letters, std::size_t field, const std::string& key = {}) const;
    void SetNum(const std::string& letters, std::size_t field, long long value, const std::string& key = {});
    std::string AnswerText(const std::string& letters, const std::string& key = {});
    // Stores a record and reports it when it changed, followed by the values
    // in use that the change brought with it.
    void Store(const std::string& letters, const std::string& key, const Record& record);
    // Runs `change`, then reports each answer that it changed: those of the
    // records named in `watched` (letters and key) first, then those of the
    // values that follow the VFO, band and mode in use (InUseAnswers).
    void ReportChanges(
        const std::vector<std::pair<std::string, std::string>>& watched, const std::function<void()>& change);
    std::vector<std::string> InUseAnswers();
    ModeSetting CurrentSetting(const std::string& letters);
    Market CurrentMarket() const;

    int ControlBand() const;
    int PttBand() const;
    int BandCount() const;
    // The key under which a band keeps its own FR, FT, SC and MC.
    std::string BandKey(int band) const;
    int ReceiveVfo(int band) const;
    // The key of the mode and step of a band's VFO code: each VFO has its
    // own, and so has the channel recalled on the band.
    std::string VfoSlot(int band, int vfo) const;
    long long Mode(int band) const;
    std::string MemoryKey(int part, int bank, int channel) const;
    // The memory or call channel that the band's receive VFO code stands for.
    std::string CurrentMemoryKey(int band) const;
    void WriteChannel(const Record& record);
    void Recall(int band);
    void SelectVfo(int band, const Record& vfo);
    void SelectChannel(int band, const Record& channel);
    void StepChannel(int band, int steps);
    long long Frequency(int band);
    std::string TuningCommand(int band) const;
    long long StepHz() const;
    bool ValidForBand(const std::string& letters, int band, const Record& record) const;
    bool Tunable(const std::string& letters, const Record& record) const;
    void Tune(long long steps);
    void TuneBand(bool up);
    std::string StatusAnswer(const std::string& letters, int band);
    std::string SatelliteName(long long channel);

    // Named special cases, each given the letters and the text after them.
    using Handler = void (Radio::*)(const std::string& letters, const std::string& body);
    static const std::map<std::string, Handler>& Handlers();
    void DoIdentity(const std::string& letters, const std::string& body);
    void DoStatus(const std::string& letters, const std::string& body);
    void DoMemoryRead(const std::string& letters, const std::string& body);
    void DoMemoryWrite(const std::string& letters, const std::string& body);
    void DoPerBand(const std::string& letters, const std::string& body);
    void DoBandState(const std::string& letters, const std::string& body);
    void DoGroups(const std::string& letters, const std::string& body);
    void DoVfoSetting(const std::string& letters, const std::string& body);
    void DoType(const std::string& letters, const std::string& body);
    void DoPower(const std::string& letters, const std::string& body);
    void DoModeSetting(const std::string& letters, const std::string& body);
    void DoKeyer(const std::string& letters, const std::string& body);
    void DoMeterType(const std::string& letters, const std::string& body);
    void DoSMeter(const std::string& letters, const std::string& body);
    void DoTransmit(const std::string& letters, const std::string& body);
    void DoSatellite(const std::string& letters, const std::string& body);
    void DoReset(const std::string& letters, const std::string& body);
    void DoTnc(const std::string& letters, const std::string& body);
    void DoMenu(const std::string& letters, const std::string& body);
    void DoSteps(const std::string& letters, const std::string& body);
    void DoRitScan(const std::string& letters, const std::string& body);
    void DoBandStep(const std::string& letters, const std::string& body);
    void DoKnob(const std::string& letters, const std::string& body);
    void DoCallWrite(const std::string& letters, const std::string& body);
    void DoMemoryToVfo(const std::string& letters, const std::string& body);
    void DoRitClear(const std::string& letters, const std::string& body);

    void MenuFamily1(const std::string& body);
    std::string MenuKey(const std::string& address) const;
    std::string MenuValueAt(const std::string& address, const MenuItem& item) const;
    void EnterTnc(bool reportTc);
    void LeaveTnc();
    void SetRitOffset(long long offset);
    int MeterReading(int index);
    void DrainKeyer();
    bool KeyerFull() const;
    bool ValidBankChannel(const Record& record) const;

    RadioOptions options_;
    int family_;
    Source source_ = Source::Line;
    std::int64_t now_ = 0;
    std::vector<std::string> out_;
    std::string panelAnswer_;
    std::vector<ReceivedItem> received_;
    std::string pending_; // command bytes not yet ended by ";"
    std::map<std::string, std::map<std::string, Record>> store_;
    std::map<std::string, std::string> menu_; // bank digit + item key -> value text
    std::string menuFamily1Item_ = "000";
    bool tncMode_ = false;
    std::string tncLine_;
    int txBand_ = -1;
    long long ritOffset_ = 0;
    int meterLevel_[4] = {12, 6, 0, 0};
    int powerMeter_ = 8;
    double keyerChars_ = 0; // characters waiting in the CW keyer
    std::int64_t keyerTime_ = 0;
};

} // namespace radiosim
