#pragma once

#include <QString>

namespace shell {

// Tells whether another copy of the program runs on the same program folder:
// an exclusive lock of the operating system on the file Brosvelde.lock in
// that folder, held for as long as this object lives. The system lets go of
// it when the process ends, however it ends, so a copy that was killed
// leaves nothing that keeps the next start out; what the file holds, or who
// made it, does not matter.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &programFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // False when another copy holds the lock. A lock that cannot be taken
    // at all (a folder that cannot be written) does not keep the program
    // from starting: true then, without a lock.
    bool acquire();
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_acquired = false;
};

} // namespace shell
