/*
 * Reads small regular files under a size cap and replaces files whole. ReadSmallFile asks
 * ReadRegularFile for one byte over its cap; that one checks the open descriptor and lets ReadUpTo
 * collect the bytes, and the size that comes back decides between content and fault.
 */
#include "platform/SmallFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::optional<QByteArray> ReadUpTo(int fd, qint64 limit)
{
    QByteArray bytes;
    char buffer[4096];
    while (bytes.size() < limit) {
        // Asks for no more than is left: with a limit of 5000 and 4096 bytes read, the next read
        // wants 904.
        const auto wanted = static_cast<size_t>(std::min<qint64>(sizeof buffer, limit - bytes.size()));
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 readLimit, int& openError)
{
    openError = 0;
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat could
    // turn it down.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        openError = errno;
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    struct stat info {};
    // A folder or device leaves bytes without a value while openError stays 0, which tells it from
    // a failed open.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        bytes = ReadUpTo(fd, readLimit);
    ::close(fd);
    return bytes;
}

SmallFile ReadSmallFile(const QString& path, qint64 maxBytes)
{
    int openError = 0;
    // One byte more than allowed tells a file that is too large.
    std::optional<QByteArray> bytes = ReadRegularFile(path, maxBytes + 1, openError);
    if (!bytes)
        return {SmallFile::Fault::Unreadable, {}};
    if (bytes->size() > maxBytes)
        return {SmallFile::Fault::TooLarge, {}};
    return {SmallFile::Fault::None, std::move(*bytes)};
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace platform
