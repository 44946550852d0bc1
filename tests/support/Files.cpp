/*
 * Writes and reads whole files for tests, and caps this process's file size while a FileSizeLimit
 * lives, putting back the earlier limit and signal handler afterwards.
 */
#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace testsupport

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes, void (*onExceeded)(int))
{
    getrlimit(RLIMIT_FSIZE, &m_before);
    m_handlerBefore = std::signal(SIGXFSZ, onExceeded);
    rlimit limit = m_before;
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // back again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handlerBefore);
}

} // namespace testsupport
