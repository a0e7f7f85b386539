#include "platform/SmallFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

SmallFile ReadSmallFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {SmallFile::Fault::Unreadable, {}};
    // One byte more than allowed tells a file that is too large.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {SmallFile::Fault::Unreadable, {}};
    if (bytes.size() > maxBytes)
        return {SmallFile::Fault::TooLarge, {}};
    return {SmallFile::Fault::None, std::move(bytes)};
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace platform
