#pragma once
// Memory names as the windows exchange them with the main program: C texts
// in fixed fields, Latin-1 (the radio's own texts).
#include <QString>

class QLineEdit;

namespace memory_name {

// The text of a name argument: a null pointer reads as empty, no more than
// maxChars characters are read, and trailing blanks are dropped.
QString FromText(const char* text, int maxChars);
// Whether a name may be kept: every character at least a blank, not ";",
// and at most 0x7F, or 0xFF on the market types that allow eight-bit text.
bool IsAllowed(const QString& name, unsigned marketType);
// After the user changed a name edit: keeps its text (cut to maxChars) as
// the accepted name when allowed, else puts the accepted name back.
void AcceptTyped(QLineEdit& edit, QString& accepted, int maxChars, unsigned marketType);
// Copies at most maxChars characters and a terminating zero into the field.
void CopyOut(const QString& name, char* field, int maxChars);

} // namespace memory_name
