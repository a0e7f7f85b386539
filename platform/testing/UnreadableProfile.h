#pragma once
// A folder in the profile's place for a test's time: the profile can then be
// neither read nor written. The profile that was there comes back after.
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace testing_env {

class UnreadableProfile {
public:
    UnreadableProfile()
    {
        QFile::rename(path_, aside_);
        created_ = QDir().mkdir(path_);
    }
    ~UnreadableProfile()
    {
        QDir().rmdir(path_);
        QFile::rename(aside_, path_);
    }
    UnreadableProfile(const UnreadableProfile&) = delete;
    UnreadableProfile& operator=(const UnreadableProfile&) = delete;
    bool Created() const { return created_; }

private:
    const QString path_ = platform::ConfigFolder() + "/VORNATH/ORVANE-5.ini";
    const QString aside_ = path_ + ".aside";
    bool created_ = false;
};

} // namespace testing_env
