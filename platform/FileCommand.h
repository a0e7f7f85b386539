#pragma once
// The Open and Save commands of the windows that keep small files: the file
// dialog starts in the folder last used for that kind of file (kept in the
// profile under "File Path", default the current folder), the chosen file is
// loaded or saved, and then its folder is kept for next time. A file that
// cannot be read or written says so in a message box (stop icon, OK) and
// changes nothing.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// What a file that cannot be read or written says.
inline constexpr const char* kFileOpenError = "File Open Error!!";

// A kind of file a window opens and saves.
struct FileKind {
    const char* folderEntry; // the value under "File Path" keeping the last folder
    const char* filter; // the dialogs' filter
    const char* suffix; // added to a name saved without one
};

// What a load says about a file it refuses.
struct LoadLimit {
    qint64 maxBytes;
    const char* tooLarge; // the text for a file of more bytes
    const char* caption;
};

using FileUse = std::function<void(const QString& path)>;

// Asks for a file to open; when one is chosen, `load` reads it, then its
// folder is kept. Nothing when the dialog is cancelled.
void OpenFile(QWidget* owner, const FileKind& kind, const FileUse& load);
// Asks for a file to save; when one is chosen, `save` writes it, then its
// folder is kept. Nothing when the dialog is cancelled.
void SaveFile(QWidget* owner, const FileKind& kind, const FileUse& save);

// The bytes of the regular file at `path` of at most the limit's size; none,
// after a message box that says why, when it cannot be read or is larger.
std::optional<QByteArray> ReadFileOrSay(QWidget* owner, const QString& path, const LoadLimit& limit);
// Writes the file whole; when it cannot, a message box with the caption
// says so and the file keeps what it held.
void WriteFileOrSay(QWidget* owner, const QString& path, const QByteArray& bytes, const char* caption);

} // namespace platform
