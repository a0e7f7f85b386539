#include "platform/IniText.h"

#include <QStringEncoder>
#include <utility>
#include <vector>

namespace platform::ini {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// One line of the text, without its line end ("\n", "\r" or "\r\n").
struct Line {
    qsizetype start = 0;
    qsizetype end = 0; // one past the last byte before the line end
    qsizetype next = 0; // the first byte of the next line
};

struct ParsedLine {
    enum class Kind { Other, Header, Entry };
    Kind kind = Kind::Other;
    QString name; // a header's section, an entry's key
    qsizetype valueStart = 0; // an entry's first value byte, after "=" and blanks
};

std::vector<Line> SplitLines(const QByteArray& text)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
        lines.push_back({start, end, next});
        start = next;
    }
    return lines;
}

// The text's own line end, for lines added to it.
QByteArray LineEndOf(const QByteArray& text)
{
    const qsizetype at = text.indexOf('\r');
    if (at == -1 || (text.indexOf('\n') != -1 && text.indexOf('\n') < at))
        return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

int HexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value of `count` hexadecimal digits at `at`, or -1.
int HexNumber(QByteArrayView bytes, qsizetype at, int count)
{
    if (at + count > bytes.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = HexValue(static_cast<unsigned char>(bytes[at + i]));
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// A section name or key as written: "\" stands for "/", "%XX" and "%UXXXX"
// for one character each; blanks around it do not count.
QString UnescapedName(QByteArrayView bytes)
{
    bytes = bytes.trimmed();
    QString name;
    QByteArray plain;
    const auto flush = [&] { name += QString::fromUtf8(std::exchange(plain, {})); };
    for (qsizetype at = 0; at < bytes.size();) {
        const char c = bytes[at];
        const bool wide = c == '%' && at + 1 < bytes.size() && bytes[at + 1] == 'U';
        const int code = c == '%' ? HexNumber(bytes, at + (wide ? 2 : 1), wide ? 4 : 2) : -1;
        if (c == '\\' || code >= 0)
            flush();
        if (c == '\\') {
            name += '/';
            ++at;
        } else if (code >= 0) {
            name += QChar(static_cast<char16_t>(code));
            at += wide ? 6 : 3;
        } else {
            plain += c;
            ++at;
        }
    }
    flush();
    return name;
}

QByteArray EscapedName(const QString& name)
{
    QByteArray bytes;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-' || c == '.';
        if (c == '/') {
            bytes += '\\';
        } else if (plain) {
            bytes += static_cast<char>(c);
        } else {
            bytes += c <= 0xFF ? "%" : "%U";
            for (int shift = c <= 0xFF ? 4 : 12; shift >= 0; shift -= 4)
                bytes += kHexDigits[(c >> shift) & 0xF];
        }
    }
    return bytes;
}

ParsedLine ParseLine(const QByteArray& text, const Line& line)
{
    qsizetype at = line.start;
    while (at < line.end && IsBlank(text[at]))
        ++at;
    if (at == line.end || text[at] == ';' || text[at] == '#')
        return {};
    const QByteArrayView bytes(text.constData(), line.end);
    if (text[at] == '[') {
        // A header that lost its "]" still names the section after it.
        const qsizetype close = bytes.indexOf(']', at);
        const qsizetype nameEnd = close == -1 ? line.end : close;
        return {ParsedLine::Kind::Header, UnescapedName(bytes.sliced(at + 1, nameEnd - at - 1)), 0};
    }
    const qsizetype equals = bytes.indexOf('=', at);
    if (equals == -1)
        return {};
    QString key = UnescapedName(bytes.sliced(at, equals - at));
    if (key.isEmpty())
        return {};
    qsizetype value = equals + 1;
    while (value < line.end && IsBlank(text[value]))
        ++value;
    return {ParsedLine::Kind::Entry, std::move(key), value};
}

// Where a key's entry is and where a new entry of its section would go.
struct Place {
    const Line* entry = nullptr; // the key's last entry
    qsizetype valueStart = 0;
    const Line* lastInSection = nullptr; // the last header or entry line of the section's last block
};

Place Locate(const QByteArray& text, const std::vector<Line>& lines, const QString& section, const QString& key)
{
    Place place;
    bool inSection = false;
    for (const Line& line : lines) {
        const ParsedLine parsed = ParseLine(text, line);
        if (parsed.kind == ParsedLine::Kind::Header) {
            inSection = parsed.name == section;
            if (inSection)
                place.lastInSection = &line;
        } else if (parsed.kind == ParsedLine::Kind::Entry && inSection) {
            place.lastInSection = &line;
            if (parsed.name == key) {
                place.entry = &line;
                place.valueStart = parsed.valueStart;
            }
        }
    }
    return place;
}

// One backslash escape starting after the backslash at `at`; returns the
// position after it. Unknown escapes are dropped.
qsizetype Unescape(QByteArrayView bytes, qsizetype at, QString& out)
{
    static const char kSimple[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'},
        {'t', '\t'}, {'v', '\v'}, {'"', '"'}, {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
    if (at >= bytes.size())
        return at;
    const char c = bytes[at++];
    for (const auto& simple : kSimple) {
        if (c == simple[0]) {
            out += QLatin1Char(simple[1]);
            return at;
        }
    }
    const bool hex = c == 'x';
    const bool octal = c >= '0' && c <= '7';
    if (hex && (at == bytes.size() || HexValue(static_cast<unsigned char>(bytes[at])) < 0))
        return at;
    if (!hex && !octal)
        return at;
    char16_t value = octal ? static_cast<char16_t>(c - '0') : 0;
    const int base = hex ? 16 : 8;
    while (at < bytes.size()) {
        const int digit = HexValue(static_cast<unsigned char>(bytes[at]));
        if (digit < 0 || digit >= base)
            break;
        value = static_cast<char16_t>(value * base + digit);
        ++at;
    }
    out += QChar(value);
    return at;
}

// A value as written: quotes keep blanks and ";" "," "=" literal, backslash
// escapes stand for single characters, an unquoted ";" starts a comment, and
// blanks at the ends of the unquoted text do not count.
QString UnescapedValue(QByteArrayView bytes)
{
    QString value;
    QByteArray plain;
    const auto flush = [&] { value += QString::fromUtf8(std::exchange(plain, {})); };
    qsizetype kept = 0; // blanks before this length stay (quoted or escaped)
    bool quoted = false;
    for (qsizetype at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (c == ';' && !quoted)
            break;
        if (c != '"' && c != '\\') {
            plain += c;
            ++at;
            continue;
        }
        flush();
        if (c == '"') {
            quoted = !quoted;
            for (++at; !quoted && at < bytes.size() && IsBlank(bytes[at]);)
                ++at;
        } else {
            at = Unescape(bytes, at + 1, value);
        }
        kept = value.size();
    }
    flush();
    qsizetype end = value.size();
    while (end > kept && (value[end - 1] == ' ' || value[end - 1] == '\t'))
        --end;
    value.truncate(end);
    return value;
}

QByteArray EscapedValue(QString value)
{
    // A leading "@" marks QSettings' typed values; a text's own is doubled.
    if (value.startsWith('@'))
        value.prepend('@');
    QByteArray bytes;
    QString plain;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    const auto flush = [&] { bytes += toUtf8(std::exchange(plain, {})); };
    bool quote = value.startsWith(' ') || value.endsWith(' ');
    bool escapeHexDigits = false; // after a numeric escape, which would take them in
    for (const QChar qc : value) {
        const char16_t c = qc.unicode();
        quote = quote || c == ';' || c == ',' || c == '=';
        const bool numeric = c == 0 || (c < 0x20 && QByteArrayView("\a\b\f\n\r\t\v").indexOf(char(c)) < 0)
            || (escapeHexDigits && HexValue(c) >= 0);
        const qsizetype named = c == 0 ? -1 : QByteArrayView("\a\b\f\n\r\t\v\"\\").indexOf(char(c));
        if (!numeric && (named < 0 || c >= 0x80)) {
            escapeHexDigits = false;
            plain += qc;
            continue;
        }
        flush();
        if (numeric) {
            bytes += "\\x" + QByteArray::number(c, 16);
            escapeHexDigits = true;
        } else {
            bytes += '\\';
            bytes += "abfnrtv\"\\"[named];
            escapeHexDigits = false;
        }
    }
    flush();
    return quote ? '"' + bytes + '"' : bytes;
}

} // namespace

std::optional<QString> Value(const QByteArray& text, const QString& section, const QString& key)
{
    const std::vector<Line> lines = SplitLines(text);
    const Place place = Locate(text, lines, section, key);
    if (!place.entry)
        return std::nullopt;
    QString value = UnescapedValue(QByteArrayView(text).sliced(place.valueStart, place.entry->end - place.valueStart));
    if (value == QLatin1String("@Invalid()"))
        return std::nullopt;
    if (value.startsWith(QLatin1String("@@")))
        value.remove(0, 1);
    return value;
}

QByteArray WithValue(const QByteArray& text, const QString& section, const QString& key, const QString& value)
{
    const std::vector<Line> lines = SplitLines(text);
    const Place place = Locate(text, lines, section, key);
    const QByteArray encoded = EscapedValue(value);
    if (place.entry)
        return text.left(place.valueStart) + encoded + text.mid(place.entry->end);
    const QByteArray lineEnd = LineEndOf(text);
    const QByteArray entry = EscapedName(key) + '=' + encoded;
    if (const Line* last = place.lastInSection) {
        // After the last line of the section; that line may lack its line end.
        if (last->next == last->end)
            return text + lineEnd + entry + lineEnd;
        return text.left(last->next) + entry + lineEnd + text.mid(last->next);
    }
    QByteArray added;
    if (!text.isEmpty()) {
        const char lastByte = text.back();
        added += (lastByte == '\n' || lastByte == '\r') ? lineEnd : lineEnd + lineEnd;
    }
    return text + added + '[' + EscapedName(section) + ']' + lineEnd + entry + lineEnd;
}

} // namespace platform::ini
