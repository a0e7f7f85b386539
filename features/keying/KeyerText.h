#pragma once
// The text rules of the radio's CW keyer, free of any window: which
// characters it can send, how a text is cut into the pieces one KY command
// carries, and how a loaded text file becomes text for the Keying Words box.
//
// Texts are bytes; a character above 127 is never in the keyer's set.
#include <cstddef>
#include <string>
#include <string_view>

namespace morvel {

// The most characters one KY command carries.
constexpr std::size_t kPieceChars = 24;
// The largest text file that loads.
constexpr std::size_t kMaxFileBytes = 61440;

// Line feed, carriage return, blank, letters, digits and " ' ( ) * + , - . / : = ?
bool IsKeyerChar(char c);
// The text with every character outside the keyer's set left out.
std::string KeyerFiltered(std::string_view text);

// One step of a send, taken off the front of the text still to send.
struct KeyerStep {
    std::string piece; // what one KY command keys; empty when the step only drops a line break
    bool lineDone = false; // the piece ends its line: the line goes to the log
};
// A line break (CR LF, a lone CR or a lone LF) at the front is dropped as
// one break; otherwise the piece is the text up to the next break, or the
// first kPieceChars characters when the line is longer. Nothing to take
// from an empty text.
KeyerStep TakeKeyerStep(std::string& pending);

// The rest of a send that did not go out, for the Keying Words box: a line
// break at its front (the end of the line already keyed) dropped, and every
// line break (CR LF, a lone CR or a lone LF) as one line feed.
std::string UnsentKeyingText(std::string_view pending);

// A loaded file's text for the Keying Words box: its lines (ended by CR LF,
// a lone CR or a lone LF) filtered, each followed by one line feed.
std::string LoadedKeyingText(std::string_view fileText);

} // namespace morvel
