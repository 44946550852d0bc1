#include "SingleInstance.h"

#include "platform/ui/ProgramFolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {

namespace {

// Opens the lock file without following a link in its place; a file another
// user made, which this one may not write, is opened for reading, which is
// all a lock needs.
int openLockFile(const QByteArray &path)
{
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EACCES) {
        do {
            fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        } while (fd < 0 && errno == EINTR);
    }
    return fd;
}

} // namespace

SingleInstance::SingleInstance(const QString &programFolder)
    : m_path(ProgramFolder::lockFile(programFolder))
{}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd); // lets go of the lock; the file stays for the next start
}

bool SingleInstance::acquire()
{
    if (m_acquired)
        return true;
    const int fd = openLockFile(QFile::encodeName(m_path));
    if (fd < 0) {
        m_acquired = true;
        return true;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool heldByAnother = errno == EWOULDBLOCK;
        ::close(fd);
        if (heldByAnother)
            return false;
        m_acquired = true;
        return true;
    }
    m_fd = fd;
    m_acquired = true;
    return true;
}

} // namespace shell
