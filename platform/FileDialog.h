#pragma once
// Open and save file dialogs, started in a given folder; the process's
// current directory is never changed. Tests install an answerer.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

struct FileDialogRequest {
    bool save = false;
    QString caption;
    QString folder; // where the dialog starts
    QString fileName; // proposed name
    QString filter; // Qt filter text, e.g. "Design (*.udd)"
    QString defaultSuffix;
};

// Returns the chosen file's full path, or an empty text when cancelled. The
// dialog runs for the owner's window (platform/NestedRun.h): one that is
// ended, or not to run, is cancelled.
QString FileDialog(QWidget* owner, const FileDialogRequest& request);

using FileDialogAnswerer = std::function<QString(const FileDialogRequest&)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

} // namespace platform
