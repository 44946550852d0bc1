#include "WholeFile.h"

#include "FileErrors.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// The bytes are gathered into pieces of this size before they go to the file.
constexpr qsizetype PieceSize = 64 * 1024;
// As many links as the system itself follows in one name.
constexpr int MaxLinks = 40;
constexpr int NameAttempts = 100;
// A name of a file takes at most 255 bytes; the new file's name adds 7 to
// the target's, unless that is longer than this.
constexpr qsizetype LongestNameToExtend = 240;

// The device that write() writes to: the new file, in pieces. The first
// failure of the system is kept, and from then on every write fails.
class NewFileDevice : public QIODevice
{
public:
    explicit NewFileDevice(int handle)
        : m_handle(handle)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // The errno of the first write that failed; 0 while none did.
    int failure() const { return m_failure; }
    // Writes the bytes still gathered. False when that fails.
    bool writeOut();

    bool isSequential() const override { return false; }
    qint64 size() const override { return std::max(m_end, m_pieceAt + m_piece.size()); }
    bool seek(qint64 pos) override
    {
        if (!writeOut() || !QIODevice::seek(pos))
            return false;
        m_pieceAt = pos;
        return true;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_failure != 0)
            return -1;
        m_piece.append(data, length);
        if (m_piece.size() >= PieceSize && !writeOut())
            return -1;
        return length;
    }

private:
    int m_handle;
    int m_failure = 0;
    QByteArray m_piece;
    qint64 m_pieceAt = 0; // where the gathered bytes go in the file
    qint64 m_end = 0;     // the end of what the file holds
};

bool NewFileDevice::writeOut()
{
    const char *data = m_piece.constData();
    qsizetype left = m_piece.size();
    while (left > 0 && m_failure == 0) {
        const ssize_t written = ::pwrite(m_handle, data, size_t(left), m_pieceAt);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_failure = written < 0 ? errno : ENOSPC;
            setErrorString(qt_error_string(m_failure));
            break;
        }
        data += written;
        left -= written;
        m_pieceAt += written;
    }
    m_end = std::max(m_end, m_pieceAt);
    m_piece.clear();
    return m_failure == 0;
}

// The new file beside the file it is to replace, under a name of its own. It
// goes again unless it took the other's name.
class NewFile
{
public:
    // Made in destination's folder; its errors name path.
    NewFile(const QString &destination, const QString &path)
        : m_destination(QFile::encodeName(destination))
        , m_path(path)
    {
        const QByteArray stem = newFileStem(destination);
        for (int attempt = 0; attempt < NameAttempts && m_handle < 0; ++attempt) {
            m_name = stem + randomSuffix();
            m_handle = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_handle < 0 && errno != EEXIST)
                throw systemFileError(m_path, errno);
        }
        if (m_handle < 0)
            throw systemFileError(m_path, EEXIST);
    }
    ~NewFile()
    {
        if (m_handle >= 0)
            ::close(m_handle);
        if (!m_named)
            ::unlink(m_name.constData());
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    int handle() const { return m_handle; }

    void forceToDisk()
    {
        if (::fsync(m_handle) != 0)
            throw systemFileError(m_path, errno);
    }
    void close()
    {
        const int result = ::close(m_handle);
        m_handle = -1;
        if (result != 0 && errno != EINTR)
            throw systemFileError(m_path, errno);
    }
    // Puts the file in the place of destination, in one step.
    void takeName()
    {
        if (::rename(m_name.constData(), m_destination.constData()) != 0)
            throw systemFileError(m_path, errno);
        m_named = true;
    }

private:
    // The new file's name but for its last letters: the target's name and a
    // dot, or for a very long name one of the program's own in its folder.
    static QByteArray newFileStem(const QString &destination)
    {
        const QFileInfo info(destination);
        const QByteArray name = QFile::encodeName(info.fileName());
        const QByteArray folder = QFile::encodeName(info.path()) + '/';
        return folder + (name.size() > LongestNameToExtend ? QByteArray(".brosvelde") : name) + '.';
    }
    static QByteArray randomSuffix()
    {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QByteArray suffix(6, '\0');
        for (char &letter : suffix)
            letter = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        return suffix;
    }

    QByteArray m_destination;
    QString m_path;
    QByteArray m_name;
    int m_handle = -1;
    bool m_named = false;
};

// The file a chosen name stands for: the name itself, or for a link the file
// at the end of its links, which need not be there yet.
QString followLinks(const QString &path)
{
    QFileInfo info(path);
    for (int links = 0; info.isSymLink(); ++links) {
        if (links == MaxLinks)
            throw systemFileError(path, ELOOP);
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// A chosen file that is there but that the user running the program may not
// write is refused; one that is not there yet is made.
void refuseUnwritable(const QString &path, const QString &destination)
{
    if (::faccessat(AT_FDCWD, QFile::encodeName(destination).constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        throw systemFileError(path, errno);
}

// The permissions of a regular file under the name, which the new file
// keeps; -1 when there is none.
int permissionsOf(const QString &destination)
{
    struct stat status
    {};
    if (::stat(QFile::encodeName(destination).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return int(status.st_mode & 07777);
}

// The folder's entry of the new name reaches the disk too. Passed over when
// it fails: the file is in its place by then.
void forceFolderToDisk(const QString &destination)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(destination).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

void writeWhole(const QString &path, Target target, const std::function<void(QIODevice &)> &write)
{
    const QString destination = target == Target::Chosen ? followLinks(path) : path;
    int permissions = -1;
    if (target == Target::Chosen) {
        refuseUnwritable(path, destination);
        permissions = permissionsOf(destination);
    }
    NewFile file(destination, path);
    if (permissions >= 0 && ::fchmod(file.handle(), mode_t(permissions)) != 0)
        throw systemFileError(path, errno);

    NewFileDevice device(file.handle());
    try {
        write(device);
    } catch (...) {
        // What the device refused is the cause of what came after it.
        if (device.failure() != 0)
            throw systemFileError(path, device.failure());
        throw;
    }
    if (!device.writeOut())
        throw systemFileError(path, device.failure());
    const bool durable = target != Target::Scratch;
    if (durable)
        file.forceToDisk();
    file.close();
    file.takeName();
    if (durable)
        forceFolderToDisk(destination);
}

} // namespace files
