#pragma once
// How the link reads a number from an answer's text, for every reader of
// such a text: the way atoi reads it (leading blanks, an optional sign,
// digits up to the first other character; 0 when there are none), but
// saturating at the int range instead of overflowing.
#include <cstdint>
#include <string_view>

namespace cadrel {

std::int32_t AnswerNumber(std::string_view text);

} // namespace cadrel
