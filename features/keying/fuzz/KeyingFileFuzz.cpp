// Feeds arbitrary bytes to the keying window's file reader as a loaded text
// file and checks what loading and sending promise: only the keyer's
// characters are kept, every line ends in exactly one line feed, reading the
// result again changes nothing, and sending the filtered text keys every
// character but the line breaks, in pieces of at most 24 characters.
#include "features/keying/KeyerText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::size_t Lines(std::string_view text)
{
    std::size_t lines = 0;
    while (!text.empty()) {
        ++lines;
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        text.remove_prefix(end);
        if (text.size() > 1 && text[0] == '\r' && text[1] == '\n')
            text.remove_prefix(2);
        else if (!text.empty())
            text.remove_prefix(1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string text = morvel::LoadedKeyingText(file);
    if (!std::all_of(text.begin(), text.end(), morvel::IsKeyerChar) || text.find('\r') != std::string::npos)
        Fail("a loaded text keeps a character the box does not take");
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) != Lines(file))
        Fail("a loaded text does not end each line of the file in one line feed");
    if (morvel::LoadedKeyingText(text) != text)
        Fail("a loaded text reads back changed");

    // The file's text as a key memory would send it, its line breaks as they are.
    const std::string filtered = morvel::KeyerFiltered(file);
    std::string pending = filtered;
    std::string keyed;
    while (!pending.empty()) {
        const std::size_t before = pending.size();
        const morvel::KeyerStep step = morvel::TakeKeyerStep(pending);
        if (pending.size() >= before)
            Fail("a send step takes nothing");
        if (step.piece.size() > morvel::kPieceChars || step.piece.find_first_of("\r\n") != std::string::npos)
            Fail("a piece is too long or holds a line break");
        keyed += step.piece;
    }
    std::string lettersOnly = filtered;
    std::erase(lettersOnly, '\r');
    std::erase(lettersOnly, '\n');
    if (keyed != lettersOnly)
        Fail("the pieces do not key the text");
    return 0;
}
