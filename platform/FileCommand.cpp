/*
 * Runs the open and save commands through one shared routine, told apart by a flag, and wraps
 * small-file reads and writes so that a failure becomes a message box. The two halves meet in the
 * caller's callback, which receives the chosen path and can pass it to the read or write helper.
 * The callback returns nothing, so its outcome does not steer the command.
 */
#include "platform/FileCommand.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/SmallFile.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

const char* const kFilePathSection = "File Path";

void RunFileCommand(QWidget* owner, const FileKind& kind, bool save, const FileUse& use)
{
    FileDialogRequest request;
    request.save = save;
    request.folder = GetProfileString(kFilePathSection, kind.folderEntry, QDir::currentPath());
    request.filter = kind.filter;
    if (save)
        request.defaultSuffix = kind.suffix;
    const QString path = FileDialog(owner, request);
    if (path.isEmpty())
        return;
    use(path);
    // Runs once the callback returns, even if that showed a fault; for /a/b/x.udd it keeps /a/b.
    WriteProfileString(kFilePathSection, kind.folderEntry, QFileInfo(path).absolutePath());
}

void SayFault(QWidget* owner, const char* text, const char* caption)
{
    MessageBox(owner, text, caption, MB_OK | MB_ICONERROR);
}

} // namespace

void OpenFile(QWidget* owner, const FileKind& kind, const FileUse& load)
{
    RunFileCommand(owner, kind, false, load);
}

void SaveFile(QWidget* owner, const FileKind& kind, const FileUse& save)
{
    RunFileCommand(owner, kind, true, save);
}

std::optional<QByteArray> ReadFileOrSay(QWidget* owner, const QString& path, const LoadLimit& limit)
{
    SmallFile file = ReadSmallFile(path, limit.maxBytes);
    switch (file.fault) {
    case SmallFile::Fault::None:
        // An empty array without a fault is still a value, so callers must test the optional and
        // not the size.
        return std::move(file.bytes);
    case SmallFile::Fault::Unreadable:
        SayFault(owner, kFileOpenError, limit.caption);
        break;
    case SmallFile::Fault::TooLarge:
        SayFault(owner, limit.tooLarge, limit.caption);
        break;
    }
    return std::nullopt;
}

void WriteFileOrSay(QWidget* owner, const QString& path, const QByteArray& bytes, const char* caption)
{
    if (!WriteWholeFile(path, bytes))
        SayFault(owner, kFileOpenError, caption);
}

} // namespace platform
