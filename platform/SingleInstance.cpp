/*
 * Holds a named lock through flock on a file whose path is worked out once, at construction.
 * TryLock opens and locks the file, fd_ records that the lock is held, and Release, which the
 * destructor also runs, gives it up.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

QString LockPath(const QString& name)
{
    QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    QString safe = name;
    // A slash would point into a subfolder: "a/b" becomes "a_b.lock".
    safe.replace('/', '_');
    return folder + '/' + safe + ".lock";
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& name) : path_(LockPath(name))
{
}

SingleInstanceLock::~SingleInstanceLock()
{
    Release();
}

SingleInstanceLock::Result SingleInstanceLock::TryLock()
{
    if (fd_ >= 0)
        return Result::Acquired;
    const int fd = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Result::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Taken before close, which may overwrite errno.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::HeldElsewhere : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Acquired;
}

void SingleInstanceLock::Release()
{
    if (fd_ < 0)
        return;
    flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

} // namespace platform
