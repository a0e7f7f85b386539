// The terminal's text without its window: received bytes to shown text, the
// receive log's cap and the log files' text.
#include "features/terminal/TerminalText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using quindle::RxConverter;

// Each case is one chunk given to a new converter. The chunk is a std::string rather than a plain
// pointer so that the NUL case, built with the s suffix, keeps the bytes after its NUL.
struct ConvertCase {
    const char* name;
    std::string chunk;
    QString shown;
};

TEST(RxConverterTest, ConvertsLineEndsAndControlBytes)
{
    // CR is what makes the line end and LF is dropped: "one\r\ntwo" gets its single break from the
    // CR, while a lone LF joins the words. In the last case 'b' is written \x62 because a hex
    // escape takes in every hex digit after it, and "\xffb" would be read as one escape.
    const ConvertCase cases[] = {
        {"CR LF between words: two lines", "one\r\ntwo", u"one\ntwo"_qs},
        {"LF alone: one line", "one\ntwo", u"onetwo"_qs},
        {"lone CR ends a line", "one\rtwo", u"one\ntwo"_qs},
        {"BEL dropped", "one\atwo", u"onetwo"_qs},
        {"TAB kept", "one\ttwo", u"one\ttwo"_qs},
        {"NUL dropped, the rest kept", "one\0two"s, u"onetwo"_qs},
        {"other control bytes dropped", "\x01\x03\x1b\x1fx", u"x"_qs},
        {"DEL kept", "a\x7f", u"a\x7f"_qs},
        {"UTF-8 decoded", "caf\xc3\xa9 \xe3\x81\x82", u"café あ"_qs},
        {"invalid byte visible", "a\xff\x62", u"a\ufffdb"_qs},
    };
    for (const ConvertCase& c : cases) {
        // The converter carries an unfinished character from one call to the next, so a shared one
        // could leak bytes between cases.
        RxConverter converter;
        EXPECT_EQ(converter.Convert(c.chunk), c.shown) << c.name;
    }
}

struct SplitCase {
    const char* name;
    std::string first;
    std::string second;
    QString shownFirst;
    QString shownSecond;
};

TEST(RxConverterTest, HoldsACharacterSplitAcrossChunks)
{
    // A first chunk ending inside a character shows only what is complete, and the call that
    // brings the last byte shows the character. In the last case BEL comes between C3 and A9 and é
    // still appears, so a dropped control byte must not break a held sequence.
    const SplitCase cases[] = {
        {"two bytes", "A\xc3", "\xa9\x42", u"A"_qs, u"éB"_qs},
        {"three bytes after two", "A\xe3\x81", "\x82", u"A"_qs, u"あ"_qs},
        {"four bytes after one", "\xf0", "\x9f\x98\x80", u""_qs, u"\U0001F600"_qs},
        {"four bytes after three", "\xf0\x9f\x98", "\x80!", u""_qs, u"\U0001F600!"_qs},
        {"control byte inside the split", "\xc3", "\a\xa9", u""_qs, u"é"_qs},
    };
    for (const SplitCase& c : cases) {
        RxConverter converter;
        EXPECT_EQ(converter.Convert(c.first), c.shownFirst) << c.name;
        EXPECT_EQ(converter.Convert(c.second), c.shownSecond) << c.name;
    }
}

struct PartedCase {
    std::string bytes;
    std::size_t part;
    QString characters; // what shows besides the replacement marks
};

// The same bytes go through one converter whole and another in two parts, and both must show the
// same text, replacement marks included. Held bytes that turn out to begin no character must not
// swallow what follows: with the cut after E3 81, the next E3 proves those two broken, yet E3 81
// 82 still gives あ.
TEST(RxConverterTest, BytesThatAreNoUtf8LoseNothingAfterThemWhereverChunksEnd)
{
    const PartedCase cases[] = {
        {"\xe3\x81\xe3\x81\x82\xf0\x80\x42\x82", 2, u"あB"_qs},
        {"\xe3\x81\xe3\x81\x82\xf0\x80\x42\x82", 7, u"あB"_qs},
        {"\xe3\x81\xff\x41", 2, u"A"_qs},
        {"\xc3\x41\xc3\xa9", 1, u"Aé"_qs},
        {"\xf0\x9f\x98\x41", 3, u"A"_qs},
    };
    for (const PartedCase& c : cases) {
        RxConverter whole;
        RxConverter parted;
        const std::string_view bytes = c.bytes;
        QString shown = parted.Convert(bytes.substr(0, c.part));
        shown += parted.Convert(bytes.substr(c.part));
        EXPECT_EQ(shown, whole.Convert(bytes)) << c.part;
        // remove() changes shown in place, so this check has to come after the comparison with the
        // whole conversion. The table thus fixes the readable characters but not the number of
        // marks.
        EXPECT_EQ(shown.remove(QChar::ReplacementCharacter), c.characters) << c.part;
    }
}

TEST(RxConverterTest, ResetForgetsTheHeldBytes)
{
    RxConverter converter;
    // C3 opens a two-byte character, so nothing shows yet. Were it still held after Reset, the B
    // would arrive as a broken continuation instead of plain text.
    EXPECT_EQ(converter.Convert("\xc3"), u""_qs);
    converter.Reset();
    EXPECT_EQ(converter.Convert("B"), u"B"_qs);
}

// CR is simply removed here, not turned into a line end as the converter does.
TEST(ShownTextTest, DropsControlCharactersButTab)
{
    EXPECT_EQ(quindle::ShownText(u"a\u0007b\tc\u0000d\re"_qs), u"ab\tcde"_qs);
}

// The encoded text is the reference for the computed size. Line ends count two bytes, so
// "one\ntwo\n" is 8 characters but 10 bytes, and an emoji is two UTF-16 units but four bytes.
TEST(FileSizeTest, CountsTheBytesTheFileHolds)
{
    const QString cases[] = {
        u""_qs,
        u"plain\ttext"_qs,
        u"one\ntwo\n"_qs,
        u"\n\n"_qs,
        u"caf\u00e9"_qs,
        u"\u3042\u3044"_qs,
        u"\U0001F600 \U0001F600"_qs,
        QString(QChar(0xD83D)) + u"a"_qs, // a surrogate without its partner
        u"b"_qs + QChar(0xDE00),
    };
    for (const QString& shown : cases)
        EXPECT_EQ(quindle::FileSize(shown), quindle::RxLogFileText(shown).size()) << shown.toStdString();
}

struct TrimCase {
    const char* name;
    QString shown;
    // UTF-16 units to cut from the front, not bytes.
    int trim;
};

TEST(TrimLengthTest, CutsWholeStepsUntilTheFileFits)
{
    constexpr int kLimit = 32768;
    const QString a(1, u'a');
    // The excess is measured in bytes, the cut in steps of 1024 characters. In "far over" the text
    // is 500 + 3 * 32768 = 98804 bytes, 66036 too many; 21 steps free only 63512, while 22 steps
    // (22528) free 500 + 3 * 22028 = 66584.
    const TrimCase cases[] = {
        {"room enough", a.repeated(1023), 0},
        {"exactly at the limit", a.repeated(kLimit), 0},
        {"768 short, 1000 more: one step", a.repeated(kLimit - 768 + 1000), 1024},
        {"one over: one step", a.repeated(kLimit + 1), 1024},
        {"a whole chunk over: one step", a.repeated(kLimit + 1023), 1024},
        {"more than one step", a.repeated(kLimit + 1025), 2048},
        {"far over", a.repeated(500) + QString(u'\u3042').repeated(kLimit), 22528},
        // Under the limit in characters but over it in bytes.
        {"line ends of two bytes", QString(u'\n').repeated(kLimit / 2 + 1), 1024},
        {"characters of three bytes", QString(u'\u3042').repeated(kLimit / 3 + 1), 1024},
    };
    for (const TrimCase& c : cases) {
        const int trim = quindle::TrimLength(c.shown);
        EXPECT_EQ(trim, c.trim) << c.name;
        EXPECT_LE(quindle::FileSize(QStringView(c.shown).mid(trim)), kLimit) << c.name;
    }
}

TEST(TrimLengthTest, TakesTheWholeOfACharacterTheCutWouldPart)
{
    // One byte over: the first step of 1024 characters would end inside the
    // pair.
    const QString shown = QString(1023, u'a') + u"\U0001F600"_qs + QString(32768 - 1027 + 1, u'b');
    // The pair fills positions 1023 and 1024, so a cut at 1024 would leave its second half at the
    // front; the cut moves one further.
    EXPECT_EQ(quindle::TrimLength(shown), 1025);
}

TEST(LinesOverLimitTest, DropsTheOldestLinesUntilTheFileFits)
{
    // Lines of four characters are six bytes in the file.
    const QStringList full(32766 / 6, u"abcd"_qs);
    // 5461 lines of 6 bytes make 32766, which fits in 32768.
    EXPECT_EQ(quindle::LinesOverLimit(full), 0);
    EXPECT_EQ(quindle::LinesOverLimit(full + QStringList{u"x"_qs}), 1);
    // The new line takes 30 * 3 + 2 = 92 bytes, for 32858 in all; the excess of 90 is exactly 15
    // old lines.
    EXPECT_EQ(quindle::LinesOverLimit(full + QStringList{QString(30, u'\u3042')}), 15);
    EXPECT_EQ(quindle::LinesOverLimit({QString(32767, u'y')}), 1) << "a line too long for any file";
    // With its CR LF this line is exactly 32768 bytes, so it stays; one character more and even
    // the only line is dropped.
    EXPECT_EQ(quindle::LinesOverLimit({QString(32766, u'y')}), 0);
}

struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

TEST(LogFileLinesTest, EveryLineEndIsOneBreak)
{
    // A break ends a line rather than parting two, so a final break adds no empty line, and "\r\n"
    // alone is one empty line while an empty file has none. Unlike in received text, LF alone
    // counts as a break. The NUL case passes its length, 5, because the array would otherwise end
    // at the NUL.
    const LinesCase cases[] = {
        {"CR LF", "a\r\nb\r\n", {u"a"_qs, u"b"_qs}},
        {"LF", "a\nb\n", {u"a"_qs, u"b"_qs}},
        {"lone CR", "a\rb\r", {u"a"_qs, u"b"_qs}},
        {"last line without an end", "a\r\nb", {u"a"_qs, u"b"_qs}},
        {"empty lines kept", "a\r\n\r\n\nb\r\n", {u"a"_qs, u""_qs, u""_qs, u"b"_qs}},
        {"only a line end", "\r\n", {u""_qs}},
        {"empty file", "", {}},
        {"NUL dropped", QByteArray("x\0y\r\n", 5), {u"xy"_qs}},
        {"UTF-8", "caf\xc3\xa9\r\n\xe3\x81\x82", {u"café"_qs, u"あ"_qs}},
        {"control characters kept", "a\tb\x07", {u"a\tb\u0007"_qs}},
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(quindle::LogFileLines(c.bytes), c.lines) << c.name;
}

TEST(LogFileTextTest, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(quindle::LogFileText({u"a"_qs, u""_qs, u"é"_qs}), QByteArray("a\r\n\r\n\xc3\xa9\r\n"));
    EXPECT_EQ(quindle::LogFileText({}), QByteArray());
}

// Only the breaks already in the text become CR LF. An unfinished last line such as "cmd:" gets
// none, whereas LogFileText ends every line it is given.
TEST(LogFileTextTest, ReceiveLogKeepsALastLineWithoutItsEnd)
{
    EXPECT_EQ(quindle::RxLogFileText(u"one\ntwo\n"_qs), QByteArray("one\r\ntwo\r\n"));
    EXPECT_EQ(quindle::RxLogFileText(u"one\ncmd:"_qs), QByteArray("one\r\ncmd:"));
}

TEST(LogFileTextTest, SavedLinesLoadBack)
{
    const QStringList lines = {u"cmd: connect DL1ABC"_qs, u""_qs, u"tab\there"_qs, u"äöü あ"_qs};
    EXPECT_EQ(quindle::LogFileLines(quindle::LogFileText(lines)), lines);
}

TEST(TypedLineTest, TakesOutLineBreaksAndControlCharacters)
{
    // Breaks and TAB vanish without a space in their place, so text of two lines is joined into
    // one. U+2028 and U+2029 are separators in Unicode, not control characters, so a test for
    // controls alone would let them through.
    const struct {
        const char* name;
        QString text;
        QString kept;
    } cases[] = {
        {"ETX, TAB, CR LF", u"ab\u0003cd\tef\r\ngh"_qs, u"abcdefgh"_qs},
        {"NUL, BEL, ESC, DEL", u"a\u0000b\u0007c\u001bd\u007f"_qs, u"abcd"_qs},
        {"next line, a control of its own", u"a\u0085b"_qs, u"ab"_qs},
        {"line and paragraph separators", u"a\u2028b\u2029c"_qs, u"abc"_qs},
        {"text stays as it is", u" café あ ;:> "_qs, u" café あ ;:> "_qs},
    };
    for (const auto& c : cases) {
        const QString kept = quindle::TypedLine(c.text);
        EXPECT_EQ(kept, c.kept) << c.name;
        // The kept text must also come back from a log file as the same single line; a CR or LF
        // left in it would load as two.
        EXPECT_EQ(quindle::LogFileLines(quindle::LogFileText({kept})), QStringList{kept}) << c.name;
    }
}

// The end is a lone CR without LF, and an empty line still sends that CR.
TEST(LineToSendTest, IsUtf8EndedByCr)
{
    EXPECT_EQ(quindle::LineToSend(u"é"_qs), QByteArray("\xc3\xa9\r"));
    EXPECT_EQ(quindle::LineToSend(QString()), QByteArray("\r"));
}

} // namespace
