#include "multiwin/MemoryName.h"

#include "link/RadioCodes.h"

#include <QByteArray>
#include <QLineEdit>
#include <QList>
#include <cstring>

namespace memory_name {

QString FromText(const char* text, int maxChars)
{
    if (!text || maxChars <= 0)
        return QString();
    // The radio pads a name with blanks to its field's width; the padding
    // is no part of the name, and kept it would fill the edit's limit.
    qsizetype length = static_cast<qsizetype>(strnlen(text, static_cast<std::size_t>(maxChars)));
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return QString::fromLatin1(text, length);
}

bool IsAllowed(const QString& name, unsigned marketType)
{
    const char32_t highest = AllowsEightBitText(marketType) ? 0xFF : 0x7F;
    for (const char32_t c : name.toUcs4()) {
        if (c < 0x20 || c > highest || c == ';')
            return false;
    }
    return true;
}

void CopyOut(const QString& name, char* field, int maxChars)
{
    if (!field)
        return;
    const QByteArray bytes = name.left(std::max(maxChars, 0)).toLatin1();
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    field[bytes.size()] = '\0';
}

void AcceptTyped(QLineEdit& edit, QString& accepted, int maxChars, unsigned marketType)
{
    const QString text = edit.text().left(maxChars);
    if (text == accepted)
        return;
    if (IsAllowed(text, marketType)) {
        accepted = text;
        return;
    }
    edit.setText(accepted);
    edit.end(false);
}

} // namespace memory_name
