// The keyer's text rules: its character set, the pieces a text is sent in,
// the text a loaded file gives, and the rest of a send put back in the box.
#include "features/keying/KeyerText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using morvel::KeyerFiltered;
using morvel::LoadedKeyingText;

TEST(KeyerText, FilterKeepsExactlyTheKeyersCharacters)
{
    std::string every;
    // Starts at 1, so NUL is left to the loaded file cases; going up to 255 covers the bytes
    // beyond ASCII too.
    for (int c = 1; c < 256; ++c)
        every += static_cast<char>(c);
    // The filter keeps the input's order, so the expected characters stand in ascending byte
    // order, line feed (10) before carriage return (13).
    EXPECT_EQ(KeyerFiltered(every),
        "\n\r \"'()*+,-./0123456789:=?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(KeyerFiltered("Hello, World!"), "Hello, World");
    // A semicolon ends a radio command, so one left in the text would cut its KY command short.
    EXPECT_EQ(KeyerFiltered("CQ;FA00014000000;\tDE"), "CQFA00014000000DE");
}

// Every step a send takes, as the keyer sees it: the piece keyed (empty for
// a dropped line break) and "|" after a piece that completes a log line.
std::vector<std::string> Steps(std::string pending)
{
    // The text is taken by value because each step removes its part from the front, and the loop
    // runs until nothing is left. "CQ\nTEST" gives "CQ|", then "" for the break, then "TEST|".
    std::vector<std::string> steps;
    while (!pending.empty()) {
        const morvel::KeyerStep step = morvel::TakeKeyerStep(pending);
        steps.push_back(step.piece + (step.lineDone ? "|" : ""));
    }
    return steps;
}

struct StepCase {
    const char* name;
    std::string text;
    std::vector<std::string> steps;
};

// Each piece has its own letter, so a wrong split or order shows in the result: 24 + 24 + 12 = 60.
const std::string k60 = std::string(24, 'A') + std::string(24, 'B') + std::string(12, 'C');

// The bar belongs to the last piece before a break or the end, not to the break itself. With 25
// characters the first 24 go out without a bar and the one left over gets it; with exactly 24 the
// full piece gets it at once, and no empty piece follows.
const StepCase kStepCases[] = {
    {"one short line", "CQ CQ DE", {"CQ CQ DE|"}},
    {"CR LF is one break", "CQ CQ DE\r\nTEST", {"CQ CQ DE|", "", "TEST|"}},
    {"LF alone is one break", "CQ\nTEST", {"CQ|", "", "TEST|"}},
    {"a lone CR loses nothing", "A\rB", {"A|", "", "B|"}},
    {"LF CR is two breaks", "A\n\rB", {"A|", "", "", "B|"}},
    {"a break at the front", "\r\nK", {"", "K|"}},
    {"60 characters in three pieces", k60,
        {std::string(24, 'A'), std::string(24, 'B'), std::string(12, 'C') + "|"}},
    {"24 characters before a break", std::string(24, 'X') + "\r\nY", {std::string(24, 'X') + "|", "", "Y|"}},
    {"25 characters before a break", std::string(25, 'X') + "\nY", {std::string(24, 'X'), "X|", "", "Y|"}},
    {"a trailing break", "CQ\r\n", {"CQ|", ""}},
    {"only a break", "\r\n", {""}},
};

TEST(KeyerText, TextGoesOutInPiecesUpToEachBreak)
{
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Steps(c.text), c.steps);
    }
}

TEST(KeyerText, LoadedFileGivesFilteredLinesEachEndedOnce)
{
    // The last line gains a line feed when the file has none, but an empty file stays empty. The
    // NUL case passes its length of 4, since a string built from the bare literal would stop at
    // the NUL and never reach the B.
    const struct {
        const char* name;
        std::string file;
        std::string text;
    } cases[] = {
        {"empty", "", ""},
        {"LF lines", "CQ\nDE\n", "CQ\nDE\n"},
        {"CR LF lines", "CQ\r\nDE\r\n", "CQ\nDE\n"},
        {"last line without a break", "CQ\r\nDE", "CQ\nDE\n"},
        {"lone CR", "A\rB", "A\nB\n"},
        {"empty lines stay", "A\n\nB\n", "A\n\nB\n"},
        {"filtered", "a;b\x01\xe4@c\t\n", "abc\n"},
        {"NUL inside", std::string("A\0B\n", 4), "AB\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadedKeyingText(c.file), c.text);
    }
}

// A break at the front only ends the line already keyed, so "\r\nTEST" goes back as "TEST" with no
// empty line above it. Later breaks stay, each turned into one line feed.
TEST(KeyerText, UnsentRestGoesBackAsLinesOfTheBox)
{
    const struct {
        const char* name;
        std::string pending;
        std::string text;
    } cases[] = {
        {"nothing", "", ""},
        {"the rest of a line", "BBBB", "BBBB"},
        {"the break after a keyed line", "\r\nTEST", "TEST"},
        {"only a break", "\n", ""},
        {"breaks inside", "A\r\nB\rC\nD", "A\nB\nC\nD"},
        {"a trailing break and an empty line", "A\n\nB\r\n", "A\n\nB\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(morvel::UnsentKeyingText(c.pending), c.text);
    }
}

} // namespace
