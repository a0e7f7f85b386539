#pragma once
// Per-user profile values: the file VORNATH/ORVANE-5.ini in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), sections as INI
// groups. A missing or malformed file gives the defaults.
#include <QString>

namespace platform {

int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
QString GetProfileString(
    const QString& section, const QString& entry, const QString& defaultValue = QString());
bool WriteProfileInt(const QString& section, const QString& entry, int value);
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);

// The configuration folder the profile and the port links live in.
QString ConfigFolder();

} // namespace platform
