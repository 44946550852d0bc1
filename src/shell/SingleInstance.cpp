#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace shell {

SingleInstance::SingleInstance(const QString &programFolder)
    : m_path(lockFileFor(programFolder))
{
}

QString SingleInstance::lockFileFor(const QString &programFolder)
{
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    const QByteArray key = QCryptographicHash::hash((canonical.isEmpty() ? programFolder : canonical).toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(16);
    return QDir::tempPath() + QLatin1String("/brosvelde-") + QString::fromLatin1(key) + QLatin1String(".lock");
}

bool SingleInstance::acquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0);   // only a lock whose process is gone is stale
    return m_lock->tryLock(0);
}

} // namespace shell
