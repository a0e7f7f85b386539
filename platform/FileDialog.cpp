#include "platform/FileDialog.h"

#include "platform/NestedRun.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace platform {
namespace {

// Icons and types decided from each entry's kind and name alone. The dialog
// asks them for every entry of the folder on show and for the path being
// typed, partly on the window's thread; Qt's own provider reads a file's
// contents to tell its type, and a FIFO or a file such as /proc/kmsg blocks
// that read until something arrives, so the whole program would stop.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QFileIconProvider::icon(Drive);
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        const QMimeType mime
            = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

FileDialogAnswerer& Answerer()
{
    static FileDialogAnswerer answerer;
    return answerer;
}

} // namespace

void SetFileDialogAnswerer(FileDialogAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

QString FileDialog(QWidget* owner, const FileDialogRequest& request)
{
    if (Answerer())
        return AnswerInNestedRun(
            owner, [&request] { return Answerer()(request); }, QString());
    NameOnlyIconProvider iconProvider; // outlives the dialog, which uses it
    QFileDialog dialog(owner, request.caption, request.folder, request.filter);
    dialog.setIconProvider(&iconProvider);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    const NestedRun run(owner, &dialog, [&dialog] { dialog.reject(); });
    if (run.Ended() || dialog.exec() != QDialog::Accepted || run.Ended() || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::cleanPath(dialog.selectedFiles().first());
}

} // namespace platform
