#pragma once
// Reading and writing the small text files the windows load and save (logs,
// texts to key): only a regular file is read, and only up to a limit, so a
// device or a pipe named by the user never blocks the window; a file is
// written beside its place and put there only when whole, so a failed save
// keeps the old file.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

struct SmallFile {
    enum class Fault { None, Unreadable, TooLarge };
    Fault fault = Fault::None;
    QByteArray bytes; // the whole file when there is no fault
};

// At most `readLimit` bytes of the regular file at `path`, checked and read
// through one descriptor opened without blocking, so what is read is what
// was checked. None when it cannot be opened (`openError` then holds errno),
// is not a regular file, or a read fails.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 readLimit, int& openError);

// The file's bytes when it is a regular file of at most `maxBytes`.
SmallFile ReadSmallFile(const QString& path, qint64 maxBytes);

// Writes `bytes` to a temporary file beside the file at `path` (through a
// link, the file it names), flushes it to disk and renames it over the old
// one, which keeps its permissions: a crash at any moment leaves either the
// old text or the new one. The profile's settings are written this way too.
// False when the file could not be written whole (a missing folder, a file
// or folder without write access); it then holds what it held.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace platform
