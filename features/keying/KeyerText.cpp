/*
 * Filters text to the keyer's characters, cuts it into pieces and evens out its line breaks.
 * TakeKeyerStep shortens the caller's string, so a send is repeated calls until that string is
 * empty, with a break and a piece taking separate calls. BreakLength decides what one break is for
 * sending, for the unsent rest and for loaded files alike.
 */
#include "features/keying/KeyerText.h"

#include <algorithm>

namespace morvel {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr std::string_view kBreaks = "\r\n";
constexpr std::string_view kPunctuation = "\"'()*+,-./:=?";

// The length of the line break at the front of the text: CR LF counts as one.
std::size_t BreakLength(std::string_view text)
{
    if (text.empty() || kBreaks.find(text.front()) == std::string_view::npos)
        return 0;
    return text.size() > 1 && text[0] == kCr && text[1] == kLf ? 2 : 1;
}

} // namespace

bool IsKeyerChar(char c)
{
    return c == kCr || c == kLf || c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
        || (c >= '0' && c <= '9') || kPunctuation.find(c) != std::string_view::npos;
}

std::string KeyerFiltered(std::string_view text)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), IsKeyerChar);
    return kept;
}

KeyerStep TakeKeyerStep(std::string& pending)
{
    if (pending.empty())
        return {};
    if (const std::size_t breakLength = BreakLength(pending)) {
        pending.erase(0, breakLength);
        return {};
    }
    const std::size_t lineEnd = std::min(pending.find_first_of(kBreaks), pending.size());
    const std::size_t length = std::min(lineEnd, kPieceChars);
    KeyerStep step;
    step.piece = pending.substr(0, length);
    // A 30-character line gives 24 characters with lineDone false, then 6 with it true; a line of
    // exactly 24 is done at once.
    step.lineDone = length == lineEnd;
    pending.erase(0, length);
    return step;
}

std::string UnsentKeyingText(std::string_view pending)
{
    // Only one break goes: CR LF CR LF B becomes a line feed and B, keeping the blank line.
    pending.remove_prefix(BreakLength(pending));
    std::string text;
    while (!pending.empty()) {
        const std::size_t breakLength = BreakLength(pending);
        text += breakLength != 0 ? kLf : pending.front();
        // An ordinary character has break length 0; without the minimum of 1 the loop would never
        // end.
        pending.remove_prefix(std::max<std::size_t>(breakLength, 1));
    }
    return text;
}

std::string LoadedKeyingText(std::string_view fileText)
{
    std::string text;
    while (!fileText.empty()) {
        const std::size_t lineEnd = std::min(fileText.find_first_of(kBreaks), fileText.size());
        text += KeyerFiltered(fileText.substr(0, lineEnd));
        // Added even when the file's last line has no break of its own.
        text += kLf;
        fileText.remove_prefix(lineEnd);
        fileText.remove_prefix(BreakLength(fileText));
    }
    return text;
}

} // namespace morvel
