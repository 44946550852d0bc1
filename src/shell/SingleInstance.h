#pragma once

#include <QString>

namespace shell {

// What stands at the name of the lock file in place of the owner's lock
// file, when it keeps the program from starting: nothing replaces a folder,
// and the program folder may not let the rest be replaced.
enum class LockObstacle {
    None,           // no obstacle: another copy holds the lock
    Folder,         // a folder, which is never replaced
    Link,           // a symbolic link, dangling or not
    OtherUsersFile, // a file that belongs to another user
    SpecialFile,    // a fifo, a socket or a device
    File,           // a file of the owner's that cannot be opened for writing
};

// Tells whether another copy of the program runs on the same program folder:
// an exclusive lock of the operating system on the file Brosvelde.lock in
// that folder, held for as long as this object lives. The system lets go of
// it when the process ends, however it ends, so a copy that was killed
// leaves nothing that keeps the next start out; what the file holds does not
// matter.
//
// The lock file is the owner's: a regular file of this user that only this
// user may open (mode 0600, and an older file with wider modes is narrowed),
// so that no other user can hold its lock. Whatever else stands at its name
// (a symbolic link, which is never followed; another user's file; a fifo or
// a socket) is replaced by a fresh lock file, put in its place in one step.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &programFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // False when the program may not start: another copy holds the lock, or
    // something stands at the lock file's name that cannot be replaced
    // (obstacle() says what). A folder that does not let the lock file be
    // made at all (one that cannot be written) does not keep the program
    // from starting: true then, without a lock.
    bool acquire();
    // What kept the last acquire() from succeeding; None when another copy
    // holds the lock, or when it succeeded.
    LockObstacle obstacle() const { return m_obstacle; }
    // True while this object holds the lock.
    bool isLocked() const { return m_fd >= 0; }
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_acquired = false;
    LockObstacle m_obstacle = LockObstacle::None;
};

} // namespace shell
