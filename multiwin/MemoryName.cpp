#include "multiwin/MemoryName.h"

#include <QByteArray>
#include <cstring>

namespace memory_name {

QString FromText(const char* text, int maxChars)
{
    if (!text || maxChars <= 0)
        return QString();
    return QString::fromLatin1(
        text, static_cast<qsizetype>(strnlen(text, static_cast<std::size_t>(maxChars))));
}

void CopyOut(const QString& name, char* field, int maxChars)
{
    if (!field)
        return;
    const QByteArray bytes = name.left(std::max(maxChars, 0)).toLatin1();
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    field[bytes.size()] = '\0';
}

} // namespace memory_name
