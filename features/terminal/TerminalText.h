#pragma once
// The terminal's text without its window: received bytes turned into shown
// text, the receive log's cap, and the log files' text.
//
// TNC text is UTF-8. One stateful converter per window holds a character
// split across received chunks until its last byte arrives; bytes that are
// not UTF-8 show as U+FFFD. A line end in shown text is one '\n'.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <string_view>

namespace quindle {

// A log file to be loaded has at most this many bytes. Each log holds no
// more than such a file, as the window saves it, so that a saved log loads
// back; the receive log thus never holds more characters either.
constexpr qint64 kLogFileMaxBytes = 32768;
// The receive log gives up its oldest text in steps of this many characters.
constexpr int kRxLogTrimStep = 1024;
// The typed line holds at most this many characters.
constexpr int kTxLineLimit = 200;

// Received TNC bytes to shown text. CR ends a line; LF and every other
// control byte but TAB are dropped (NUL too).
class RxConverter {
public:
    QString Convert(std::string_view chunk);
    // Forgets a character held from the last chunk.
    void Reset();

private:
    // The start of a character the last chunk ended inside. Held here rather
    // than in a stateful QStringDecoder, which loses the valid characters
    // after bytes that are not UTF-8 when those bytes end a chunk.
    QByteArray held_;
};

// Local text (an echoed line) as the receive log shows it: control
// characters but TAB dropped.
QString ShownText(const QString& text);

// How many characters to take from the front of the receive log's text so
// that its file fits the size limit: whole trim steps, never more than the
// text, and never half a character (a UTF-16 surrogate pair).
int TrimLength(QStringView shown);
// How many of the oldest lines to drop so that the rest, as a file, fit the
// size limit.
int LinesOverLimit(const QStringList& lines);

// The lines of a log file's bytes: CR LF, LF and a lone CR each end one
// line; a last line without a line end counts too. NUL characters are
// dropped: text files hold none, and a line is written up to its first one.
QStringList LogFileLines(const QByteArray& bytes);
// A file of lines, each ended by CR LF.
QByteArray LogFileText(const QStringList& lines);
// The receive log's text as a file: every line end becomes CR LF; a last
// line without a line end is written without one.
QByteArray RxLogFileText(const QString& shown);
// The size of RxLogFileText(shown), counted without making it.
qsizetype FileSize(QStringView shown);

// Text as the line box keeps it: without line breaks and control
// characters (TAB too), so that the line goes out as one TNC line and stays
// one line in the transmit log's file.
QString TypedLine(const QString& text);
// A line as the transceiver gets it: UTF-8, then the CR that sends it.
QByteArray LineToSend(const QString& line);

} // namespace quindle
