#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace shell {

// Tells whether another copy of the program runs from the same program
// folder: a lock file in the system's temporary folder, keyed by the
// program folder, held for as long as this object lives. A copy that ended
// without letting go leaves a stale lock that the next start takes over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &programFolder);

    // True when this copy holds the lock, false when another copy does.
    bool acquire();
    QString lockFilePath() const { return m_path; }

    static QString lockFileFor(const QString &programFolder);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace shell
