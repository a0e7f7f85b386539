#pragma once
// Per-user profile values: the file VORNATH/ORVANE-5.ini in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), sections as INI
// groups (IniText.h). A missing file, a damaged entry and a value that is
// no number where a number is asked for give the defaults. A write changes
// only its own entry and replaces the file safely. A file that is there but
// cannot be read (its permissions, or its folder's) also gives the defaults,
// and is never written: such a write returns false and leaves it as it is.
#include <QString>

namespace platform {

int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
QString GetProfileString(
    const QString& section, const QString& entry, const QString& defaultValue = QString());
bool WriteProfileInt(const QString& section, const QString& entry, int value);
bool WriteProfileString(const QString& section, const QString& entry, const QString& value);

// False when a profile is there but cannot be read: its values are then
// the defaults, not the ones the operator saved.
bool ProfileReadable();

// The configuration folder the profile and the port links live in.
QString ConfigFolder();

} // namespace platform
