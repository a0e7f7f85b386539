#pragma once
// The profile's INI text: "[section]" lines, "key=value" lines below them,
// and comment lines that start with ";" or "#". It reads files that QSettings
// wrote (percent-escaped keys and section names; strings quoted when they
// hold ";", "," or "=" or start or end with a blank; backslash escapes; a
// leading "@" doubled) and writes values the same way.
//
// Every line stands alone: a damaged line (an unclosed quote, stray bytes, a
// header without its "]") costs at most its own entry, never the lines after
// it. Changing a value rewrites only that entry's value; every other byte of
// the text stays as it was.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::ini {

// The last value of `key` in any block of `section`; none when the text has
// no such entry (or its value is QSettings' "@Invalid()").
std::optional<QString> Value(const QByteArray& text, const QString& section, const QString& key);

// The text with `key` of `section` set to `value`: the value of its last
// entry replaced, else a line added at the end of the section's last block,
// else the section added at the end of the text.
QByteArray WithValue(const QByteArray& text, const QString& section, const QString& key, const QString& value);

} // namespace platform::ini
