// Feeds arbitrary bytes to the profile's INI reader as the file's text, writes
// one value into it and checks what a write promises: the value written reads
// back exactly, and every other entry reads as it did before.
//
// First byte: which entry is written (low nibble) and which value (high
// nibble); the rest is the file's text.
#include "platform/IniText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Name {
    const char* section;
    const char* key;
};

// The entries the program uses, and a few with characters that need escaping.
const Name kNames[] = {
    {"Setting", "PortNo"},
    {"Setting", "Baud"},
    {"Setting", "DialWait"},
    {"Setting", "TransFreqMain"},
    {"WindowPos", "Main"},
    {"WindowPos", "Mch"},
    {"KeyMem", "Mem1"},
    {"File Path", "Keying Log File Path"},
    {"A/B", "x=y"},
    {"%41", "[Setting]"},
    {"General", "Main"},
    {"Setting", "portno"},
};

QString ValueFor(int choice, const QByteArray& text)
{
    static const QString kValues[] = {
        "0010000200",
        "",
        " 7 ",
        "CQ CQ de, test ; \"quoted\" = x",
        "@home",
        "@Invalid()",
        QString("tab\there\nline\rend\\ \x01" "AB\x1f" "0"),
        QString::fromUtf8("\xc3\xbc\xe2\x82\xac\xf0\x9f\x93\xbb"),
        QString(QChar(0)) + "7",
        "\"",
        ";",
        "#",
    };
    constexpr int kFixed = static_cast<int>(std::size(kValues));
    if (choice < kFixed)
        return kValues[choice];
    // Or the file's own first line, whatever it holds.
    return QString::fromUtf8(text.left(text.indexOf('\n')));
}

void Fail(const char* what, const Name& name)
{
    std::fprintf(stderr, "%s: %s/%s\n", what, name.section, name.key);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const Name& written = kNames[(data[0] & 0x0F) % std::size(kNames)];
    const QString value = ValueFor(data[0] >> 4, text);

    const QByteArray changed = platform::ini::WithValue(text, written.section, written.key, value);
    if (platform::ini::Value(changed, written.section, written.key) != value)
        Fail("the value written does not read back", written);
    for (const Name& other : kNames) {
        if (&other == &written)
            continue;
        if (platform::ini::Value(text, other.section, other.key)
            != platform::ini::Value(changed, other.section, other.key))
            Fail("a write changed another entry", other);
    }
    return 0;
}
