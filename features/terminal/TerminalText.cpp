#include "features/terminal/TerminalText.h"

#include <QRegularExpression>

namespace quindle {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kTab = '\t';
constexpr unsigned char kFirstPrintable = 0x20;

bool IsDroppedControl(char16_t c)
{
    return c < kFirstPrintable && c != kTab;
}

} // namespace

QString RxConverter::Convert(std::string_view chunk)
{
    // Control bytes go before decoding: no byte of a multibyte UTF-8
    // character is below 0x80, so none is lost with them.
    QByteArray kept;
    kept.reserve(static_cast<qsizetype>(chunk.size()));
    for (const char byte : chunk) {
        if (byte == kCr)
            kept += kLf;
        else if (!IsDroppedControl(static_cast<unsigned char>(byte)))
            kept += byte;
    }
    return decoder_.decode(kept);
}

void RxConverter::Reset()
{
    decoder_.resetState();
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

QByteArray LineToSend(const QString& line)
{
    return line.toUtf8() + kCr;
}

} // namespace quindle
