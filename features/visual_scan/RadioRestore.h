#pragma once
// What the visual scan gives back to the radio when it lets go: the value of
// the voice menu item (15) that the window read before holding it at 0, and
// the centre frequency a sweep tuned the VFO away from. Both go through the
// program's one way of giving back a temporary change (link/OwedSettings.h):
// each is written and stays owed until the radio has answered holding it
// while it was known to be on; a write the link refuses (the link closed, or
// the radio's last power report says it is off) or that the radio does not
// confirm, perhaps because it went off before its report of that arrived,
// stays owed too. What is owed is given back at the next chance: when an
// answer of the radio reaches the library again (the link is open and the
// radio talks; after the radio comes on, at the latest in the full read that
// follows), or the window is shown again. Meanwhile the operator may have
// used the radio: an owed value is written only when the radio still holds
// what the window may have left there (the scanned VFO on a frequency the
// sweep may have left it on, menu 15 at 0), and dropped otherwise. Only
// values read from the radio are handed here. Used on the user-interface
// thread only; it outlives the window.
#include "link/OwedSettings.h"
#include "link/RadioCodes.h"

#include <cstdint>
#include <optional>
#include <vector>

class CCadrel;

namespace visual_scan {

// What the window holds menu 15 at while it is open.
constexpr int kVoiceOff = 0;

// The shortest wait for the radio's answer to one query of menu 15 or of the
// scanned VFO's frequency: three seconds, as a memory channel's read-back;
// a slower radio is waited for at its pace. The window's own read of menu
// 15 is given as long.
constexpr unsigned kAnswerWaitMs = 3000;

// The value text of an EX answer as a number; empty when it is none.
std::optional<int> MenuValue(const char* text);
// Sets menu item 15 (sub-item 0, fields 0 and 0) to the value; 1 when sent.
int WriteVoiceMenu(CCadrel& link, int value);
// Sends the query of menu item 15; 1 when sent. It empties the stored EX
// answer, so what is stored afterwards came since.
int AskForVoiceMenu(CCadrel& link);
// Menu item 15's value when the stored EX answer is that item's.
std::optional<int> StoredVoiceMenu(CCadrel& link);

// The frequencies a sweep (or the slider between sweeps) may have left the
// scanned VFO on: the one it was on before the sweep (`from`), and the
// sweep's channels from its low end up to the last one written (`to`), as
// a sweep tunes them upward from `low` in steps of `step`. A radio slow to
// answer, or switched off before it has said so, may have taken any of them
// last.
struct SweepPath {
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::int64_t step = 0;
    // Every one of them.
    std::vector<std::int64_t> Frequencies() const;
};

class RadioRestore {
public:
    // Writes the value and waits for the radio to confirm it.
    void GiveBackVoiceMenu(int value);
    // Writes the centre to the scanned VFO and waits for the radio to
    // confirm it; owed with the frequencies the sweep may have left the VFO
    // on until it does.
    void GiveBackFrequency(int vfo, std::int64_t centre, const SweepPath& left);
    // Owes the centre as above without writing it: the radio no longer
    // answers.
    void KeepFrequency(int vfo, std::int64_t centre, const SweepPath& left);
    // Gives back what is owed to a radio still as the window left it; what
    // the radio does not answer for stays owed.
    void WriteKept();

private:
    void GiveBackOwedVoiceMenu(CCadrel& link, const RadioWait& wait);

    int frequencyVfo_ = kVfoA; // the scanned VFO of the owed frequency
    std::optional<OwedSetting<std::int64_t>> frequency_;
    std::optional<OwedSetting<int>> voiceMenu_;
};

// The library's one restore.
RadioRestore& Restore();

} // namespace visual_scan
