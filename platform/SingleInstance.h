#pragma once
#include <QString>

namespace platform {

// A process-wide lock named like the Windows mutex: a lock file in the user's
// runtime folder ($XDG_RUNTIME_DIR, else the temporary folder) held with an
// advisory lock, which the kernel drops when the holding process ends in any
// way, so a lock left by a process that died never blocks the next start.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    enum class Result { Acquired, HeldElsewhere, Unavailable };
    // Acquired: this process now holds the lock. HeldElsewhere: another
    // running process holds it. Unavailable: the lock file cannot be made.
    Result TryLock();
    void Release();
    bool IsLocked() const { return fd_ >= 0; }
    const QString& path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};

} // namespace platform
