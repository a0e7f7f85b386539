#include "platform/FileDialog.h"

#include "platform/NestedRun.h"

#include <QDir>
#include <QFileDialog>

namespace platform {
namespace {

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
    QFileDialog dialog(owner, request.caption, request.folder, request.filter);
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
