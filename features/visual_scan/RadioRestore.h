#pragma once
// What the visual scan gives back to the radio when it lets go: the value of
// the voice menu item (15) that the window read before holding it at 0, and
// the centre frequency a sweep tuned the VFO away from. A write the link
// refuses (the link closed under a sweep, or closed when the window goes),
// and any write while the radio's last power report says it is off (it then
// takes nothing but the command that switches it on), is kept for the next
// chance: when an answer of the radio reaches the library again (the link
// is open and the radio talks; after the radio comes on, at the latest in
// the full read that follows), or the window is shown again. Meanwhile the
// operator may have used the radio: what is kept is written only when the
// radio is still as the window left it (the scanned VFO on the frequency
// the sweep may have left it on, menu 15 at 0), and dropped otherwise. Only
// values read from the radio are handed here. Used on the user-interface
// thread only; it outlives the window.
#include <cstdint>
#include <optional>

class CCadrel;

namespace visual_scan {

// What the window holds menu 15 at while it is open.
constexpr int kVoiceOff = 0;

// How long the radio is given to answer one query of menu 15 or of the
// scanned VFO's frequency before the give-back: three seconds, as a memory
// channel's read-back, since a radio that does not answer in time counts as
// changed and loses the give-back. The window's own read of menu 15 gives
// it as long.
constexpr unsigned kAnswerWaitMs = 3000;

// A query's outcome: whether the link sent it, and the answer if one came.
template <class Value> struct Asked {
    bool sent = false;
    std::optional<Value> answer;
};

// The value text of an EX answer as a number; empty when it is none.
std::optional<int> MenuValue(const char* text);
// Sets menu item 15 (sub-item 0, fields 0 and 0) to the value; 1 when sent.
int WriteVoiceMenu(CCadrel& link, int value);
// Sends the query of menu item 15; 1 when sent. It empties the stored EX
// answer, so what is stored afterwards came since.
int AskForVoiceMenu(CCadrel& link);
// Menu item 15's value when the stored EX answer is that item's.
std::optional<int> StoredVoiceMenu(CCadrel& link);
// Asks for menu item 15 and waits for its answer without delivering any
// message. The stored EX answer is then item 15's.
Asked<int> AskVoiceMenu(CCadrel& link);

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
    // Whether the radio's frequency is one of them.
    bool Holds(std::int64_t hertz) const;
};

class RadioRestore {
public:
    // Writes the value, or keeps it when the radio cannot take it now.
    void GiveBackVoiceMenu(int value);
    // Writes the centre to the scanned VFO, or keeps it with the frequencies
    // the sweep may have left the VFO on.
    void GiveBackFrequency(int vfo, std::int64_t centre, const SweepPath& left);
    // Keeps the centre as above without writing it: the radio no longer
    // answers.
    void KeepFrequency(int vfo, std::int64_t centre, const SweepPath& left);
    // Asks the radio for what the kept values depend on, then writes them
    // when it is still as the window left it, or drops them when it is not
    // or does not answer. Kept as they are while the link refuses the
    // queries or a write.
    void WriteKept();

private:
    std::optional<bool> RadioAsLeft(CCadrel& link) const;

    struct Frequency {
        int vfo;
        std::int64_t centre;
        SweepPath left;
    };
    std::optional<Frequency> frequency_;
    std::optional<int> voiceMenu_;
};

// The library's one restore.
RadioRestore& Restore();

} // namespace visual_scan
