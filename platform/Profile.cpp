#include "platform/Profile.h"

#include "platform/IniText.h"
#include "platform/SmallFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0644;

std::mutex& ProfileMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString ProfilePath()
{
    return ConfigFolder() + "/VORNATH/ORVANE-5.ini";
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The profile's text: empty when there is no file yet. None when a file
// is there (or may be, behind a folder that cannot be searched) but cannot
// be read whole: the values then take their defaults and the file must
// never be replaced, or every setting in it would be lost.
std::optional<QByteArray> ReadProfile()
{
    int openError = 0;
    std::optional<QByteArray> text
        = ReadRegularFile(ProfilePath(), std::numeric_limits<qint64>::max(), openError);
    if (!text && openError == ENOENT)
        return QByteArray();
    return text;
}

// Replaces the file at `path` (through a link, the file it names) with
// `bytes`: written to a temporary file in the same folder, flushed to disk,
// then renamed over the old one, so that a crash at any moment leaves either
// the old text or the new one.
bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QByteArray temporary = QFile::encodeName(target + ".XXXXXX");
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    struct stat old {};
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), QFile::encodeName(target).constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

} // namespace

int GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    bool ok = false;
    const int number = GetProfileString(section, entry).trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    std::lock_guard lock(ProfileMutex());
    return ini::Value(ReadProfile().value_or(QByteArray()), section, entry).value_or(defaultValue);
}

bool WriteProfileInt(const QString& section, const QString& entry, int value)
{
    return WriteProfileString(section, entry, QString::number(value));
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    std::lock_guard lock(ProfileMutex());
    const std::optional<QByteArray> old = ReadProfile();
    if (!old)
        return false;
    const QByteArray changed = ini::WithValue(*old, section, entry, value);
    return (changed == *old && QFile::exists(ProfilePath())) || ReplaceFile(ProfilePath(), changed);
}

QString ConfigFolder()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + "/.config";
}

} // namespace platform
