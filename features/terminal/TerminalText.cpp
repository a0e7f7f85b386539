#include "features/terminal/TerminalText.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace quindle {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kTab = '\t';
constexpr unsigned char kFirstPrintable = 0x20;
// A line end in a log file is CR LF.
constexpr int kFileLineEndBytes = 2;

bool IsDroppedControl(char16_t c)
{
    return c < kFirstPrintable && c != kTab;
}

// How many bytes the UTF-8 character this byte starts has; 0 when it starts
// none (a continuation byte or one that UTF-8 never uses).
int CharacterLength(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return 2;
    if (byte >= 0xE0 && byte <= 0xEF)
        return 3;
    if (byte >= 0xF0 && byte <= 0xF4)
        return 4;
    return 0;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The bytes of a character the text ends inside: a start byte followed by
// fewer continuation bytes than it needs. 0 when the text ends whole (or
// with bytes that are no UTF-8, which wait for nothing).
qsizetype UnfinishedTail(const QByteArray& text)
{
    constexpr qsizetype kLongestTail = 3;
    for (qsizetype back = 1; back <= std::min(kLongestTail, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if (!IsContinuation(byte))
            return CharacterLength(byte) > back ? back : 0;
    }
    return 0;
}

// The bytes the UTF-16 unit at `at` takes in a log file: a line end is
// CR LF, the rest UTF-8, where a surrogate pair's four go two to each unit
// and a surrogate without its partner is written as '?'.
int FileBytes(QStringView text, qsizetype at)
{
    constexpr char16_t kTwoByteStart = 0x80, kThreeByteStart = 0x800;
    constexpr int kPairUnitBytes = 2, kLoneSurrogateBytes = 1;
    const QChar c = text[at];
    if (c == u'\n')
        return kFileLineEndBytes;
    if (c.isHighSurrogate() || c.isLowSurrogate()) {
        const bool paired = c.isHighSurrogate() ? at + 1 < text.size() && text[at + 1].isLowSurrogate()
                                                : at > 0 && text[at - 1].isHighSurrogate();
        return paired ? kPairUnitBytes : kLoneSurrogateBytes;
    }
    if (c.unicode() < kTwoByteStart)
        return 1;
    return c.unicode() < kThreeByteStart ? 2 : 3;
}

} // namespace

QString RxConverter::Convert(std::string_view chunk)
{
    // Control bytes go before decoding: no byte of a multibyte UTF-8
    // character is below 0x80, so none is lost with them.
    QByteArray kept = std::exchange(held_, {});
    kept.reserve(kept.size() + static_cast<qsizetype>(chunk.size()));
    for (const char byte : chunk) {
        if (byte == kCr)
            kept += kLf;
        else if (!IsDroppedControl(static_cast<unsigned char>(byte)))
            kept += byte;
    }
    const qsizetype tail = UnfinishedTail(kept);
    held_ = kept.right(tail);
    kept.chop(tail);
    return QString::fromUtf8(kept);
}

void RxConverter::Reset()
{
    held_.clear();
}

QString ShownText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!IsDroppedControl(c.unicode()))
            shown += c;
    }
    return shown;
}

QStringList LogFileLines(const QByteArray& bytes)
{
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    QString text = QString::fromUtf8(bytes);
    text.remove(QChar(u'\0'));
    QStringList lines = text.split(kLineEnd);
    // The piece after the last line end is a line only when it holds text.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray LogFileText(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + "\r\n";
    return text;
}

QByteArray RxLogFileText(const QString& shown)
{
    QByteArray text = shown.toUtf8();
    text.replace("\n", "\r\n");
    return text;
}

qsizetype FileSize(QStringView shown)
{
    qsizetype bytes = 0;
    for (qsizetype at = 0; at < shown.size(); ++at)
        bytes += FileBytes(shown, at);
    return bytes;
}

int TrimLength(QStringView shown)
{
    qsizetype over = FileSize(shown) - kLogFileMaxBytes;
    qsizetype needed = 0;
    for (; over > 0 && needed < shown.size(); ++needed)
        over -= FileBytes(shown, needed);
    if (needed == 0)
        return 0;
    qsizetype trim = std::min((needed + kRxLogTrimStep - 1) / kRxLogTrimStep * kRxLogTrimStep, shown.size());
    if (trim < shown.size() && shown[trim].isLowSurrogate() && shown[trim - 1].isHighSurrogate())
        ++trim;
    return static_cast<int>(trim);
}

int LinesOverLimit(const QStringList& lines)
{
    qsizetype over = -kLogFileMaxBytes;
    for (const QString& line : lines)
        over += FileSize(line) + kFileLineEndBytes;
    int dropped = 0;
    for (; over > 0; ++dropped)
        over -= FileSize(lines[dropped]) + kFileLineEndBytes;
    return dropped;
}

QString TypedLine(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line
            && category != QChar::Separator_Paragraph)
            kept += c;
    }
    return kept;
}

QByteArray LineToSend(const QString& line)
{
    return line.toUtf8() + kCr;
}

} // namespace quindle
