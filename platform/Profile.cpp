#include "platform/Profile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>
#include <mutex>

namespace platform {
namespace {

std::mutex& ProfileMutex()
{
    static std::mutex mutex;
    return mutex;
}

// One settings object for the process: QSettings re-reads the file when it
// changes on disk and writes through on sync.
QSettings& Settings()
{
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, "VORNATH", "ORVANE-5");
    return settings;
}

QString Key(const QString& section, const QString& entry)
{
    return section + '/' + entry;
}

// A file that could not be parsed counts as absent.
bool Readable(QSettings& settings)
{
    return settings.status() != QSettings::FormatError;
}

} // namespace

int GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    std::lock_guard lock(ProfileMutex());
    QSettings& settings = Settings();
    if (!Readable(settings))
        return defaultValue;
    const QVariant value = settings.value(Key(section, entry));
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    std::lock_guard lock(ProfileMutex());
    QSettings& settings = Settings();
    if (!Readable(settings))
        return defaultValue;
    const QVariant value = settings.value(Key(section, entry));
    if (!value.isValid())
        return defaultValue;
    // A value written as a list (a comma in a hand-edited file) reads as text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(',');
    return value.toString();
}

bool WriteProfileInt(const QString& section, const QString& entry, int value)
{
    return WriteProfileString(section, entry, QString::number(value));
}

bool WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    std::lock_guard lock(ProfileMutex());
    QSettings& settings = Settings();
    settings.setValue(Key(section, entry), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString ConfigFolder()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + "/.config";
}

} // namespace platform
