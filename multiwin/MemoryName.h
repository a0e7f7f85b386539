#pragma once
// Memory names as the windows exchange them with the main program: C texts
// in fixed fields, Latin-1 (the radio's own texts).
#include <QString>

namespace memory_name {

// The text of a name argument: a null pointer reads as empty, and no more
// than maxChars characters are read.
QString FromText(const char* text, int maxChars);
// Whether a name may be kept: every character at least a blank, not ";",
// and at most 0x7F, or 0xFF on the market types 5 to 9.
bool IsAllowed(const QString& name, unsigned marketType);
// Copies at most maxChars characters and a terminating zero into the field.
void CopyOut(const QString& name, char* field, int maxChars);

} // namespace memory_name
