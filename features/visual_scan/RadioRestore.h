#pragma once
// What the visual scan gives back to the radio when it lets go: the value of
// the voice menu item (15) that the window read before holding it at 0, and
// the centre frequency a sweep tuned the VFO away from. A write the link
// refuses (the link closed under a sweep, or closed when the window goes),
// and any write while the radio's last power report says it is off (it then
// takes nothing but the command that switches it on), is kept and written at
// the next chance: on the next give-back, or when an answer of the radio
// reaches the library again (the link is open and the radio talks; after
// the radio comes on, at the latest in the full read that follows). Only values read from the radio are handed here. Used on the
// user-interface thread only; it outlives the window.
#include <cstdint>
#include <optional>

class CCadrel;

namespace visual_scan {

// Sets menu item 15 (sub-item 0, fields 0 and 0) to the value; 1 when sent.
int WriteVoiceMenu(CCadrel& link, int value);

class RadioRestore {
public:
    // Writes the value, or keeps it when the link refuses it.
    void GiveBackVoiceMenu(int value);
    void GiveBackFrequency(int vfo, std::int64_t hertz);
    // Writes what is still kept; what the link refuses, or a radio that
    // reports itself off could not take, stays kept.
    void WriteKept();

private:
    struct Frequency {
        int vfo;
        std::int64_t hertz;
    };
    std::optional<Frequency> frequency_;
    std::optional<int> voiceMenu_;
};

// The library's one restore.
RadioRestore& Restore();

} // namespace visual_scan
