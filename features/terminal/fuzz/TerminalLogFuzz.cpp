// Feeds arbitrary bytes to the terminal's log file reader and to its
// received-text conversion, and checks what they promise:
// - a file's lines hold no line end and no NUL, and save and load back
//   unchanged; the lines a log keeps of them save within the size limit;
// - the size counted for shown text is the size of its file, and the text a
//   receive log keeps of it saves within the size limit;
// - received text shows no control character but TAB and the line end, and
//   the same bytes give the same text however they are parted in two chunks.
//
// First byte: where the received bytes are parted; the rest is the bytes.
#include "features/terminal/TerminalText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void CheckFile(const QByteArray& bytes)
{
    const QStringList lines = quindle::LogFileLines(bytes);
    for (const QString& line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(u'\0')))
            Fail("a loaded line holds a line end or a NUL");
    }
    if (quindle::LogFileLines(quindle::LogFileText(lines)) != lines)
        Fail("saved lines do not load back");
    if (quindle::LogFileText(lines.mid(quindle::LinesOverLimit(lines))).size() > quindle::kLogFileMaxBytes)
        Fail("the lines a log keeps are too large to load back");
}

void CheckShown(const QString& shown)
{
    if (quindle::FileSize(shown) != quindle::RxLogFileText(shown).size())
        Fail("the size counted for shown text is not its file's");
    const QString kept = shown.mid(quindle::TrimLength(shown));
    if (quindle::RxLogFileText(kept).size() > quindle::kLogFileMaxBytes)
        Fail("the text a receive log keeps is too large to load back");
}

void CheckReceived(std::string_view bytes, std::size_t part)
{
    quindle::RxConverter whole;
    const QString once = whole.Convert(bytes);
    CheckShown(once);
    for (const QChar c : once) {
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n')
            Fail("received text shows a control character");
    }
    quindle::RxConverter parted;
    QString twice = parted.Convert(bytes.substr(0, part));
    twice += parted.Convert(bytes.substr(part));
    if (once != twice)
        Fail("received text depends on where the chunks are parted");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckFile(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    CheckReceived(bytes, data[0] % (bytes.size() + 1));
    return 0;
}
