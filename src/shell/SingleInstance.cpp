#include "SingleInstance.h"

#include "platform/ui/ProgramFolder.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

// How often the name may change under a start before it gives up: each
// change is another start at work on the same name.
constexpr int MaxRounds = 16;

template<typename Call>
int withoutInterruption(Call call)
{
    int result = 0;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// What stands at the lock file's name, as seen without following a link.
struct Occupant
{
    enum Kind { Missing, Unreachable, OwnFile, Folder, Link, OtherUsersFile, SpecialFile };
    Kind kind = Missing;
    dev_t device = 0;
    ino_t inode = 0;
};

bool isSame(const struct stat &seen, const Occupant &occupant)
{
    return seen.st_dev == occupant.device && seen.st_ino == occupant.inode;
}

bool isSame(const Occupant &one, const Occupant &other)
{
    return one.kind == other.kind && one.device == other.device && one.inode == other.inode;
}

Occupant::Kind kindOf(const struct stat &seen)
{
    if (S_ISDIR(seen.st_mode))
        return Occupant::Folder;
    if (S_ISLNK(seen.st_mode))
        return Occupant::Link;
    if (!S_ISREG(seen.st_mode))
        return Occupant::SpecialFile;
    return seen.st_uid == ::geteuid() ? Occupant::OwnFile : Occupant::OtherUsersFile;
}

Occupant inspect(const QByteArray &path)
{
    struct stat seen = {};
    if (::lstat(path.constData(), &seen) != 0)
        return {errno == ENOENT ? Occupant::Missing : Occupant::Unreachable};
    return {kindOf(seen), seen.st_dev, seen.st_ino};
}

// One try at a lock, and what came of it.
struct Attempt
{
    enum Outcome {
        Locked,        // fd holds the lock on the file that the name names
        HeldByAnother, // another copy holds it
        WithoutLock,   // no lock can be had here: the program starts all the same
        InTheWay,      // occupant stands at the name in place of a lock file
        Again,         // the name changed meanwhile
    };
    Outcome outcome = Again;
    int fd = -1;
    Occupant occupant;
};

// A new lock file at a name where nothing stands: only this user may open it.
int createLockFile(const QByteArray &path)
{
    return withoutInterruption(
        [&] { return ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); });
}

// Opens the owner's lock file for writing, never through a link, and
// narrows what an older version left readable by others: a lock can be held
// through any handle, so only the owner may open the file at all. -1 when
// it cannot be opened, or when it is no longer the file that was seen.
int openOwnFile(const QByteArray &path, const Occupant &occupant)
{
    const int fd = withoutInterruption(
        [&] { return ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); });
    if (fd < 0)
        return -1;
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !isSame(opened, occupant) || kindOf(opened) != Occupant::OwnFile) {
        ::close(fd);
        return -1;
    }
    if ((opened.st_mode & 07777) != 0600)
        ::fchmod(fd, 0600);
    return fd;
}

// Takes the lock (flock's operation) on a handle of a lock file; the handle
// is closed when the lock is not taken.
Attempt lock(int fd, int operation)
{
    if (withoutInterruption([&] { return ::flock(fd, operation); }) != 0) {
        const bool heldByAnother = errno == EWOULDBLOCK;
        ::close(fd);
        // A lock the system does not keep here does not keep the program out.
        return {heldByAnother ? Attempt::HeldByAnother : Attempt::WithoutLock};
    }
    return {Attempt::Locked, fd};
}

// A lock counts only on the file that the name still names: another start
// may have put its own file there since this one opened its handle.
Attempt stillNamed(const Attempt &attempt, const QByteArray &path)
{
    if (attempt.outcome != Attempt::Locked)
        return attempt;
    struct stat held = {};
    struct stat named = {};
    if (::fstat(attempt.fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino)
        return attempt;
    ::close(attempt.fd);
    return {Attempt::Again};
}

// Locks the owner's lock file at a name, making it where nothing stands.
Attempt lockAt(const QByteArray &path, int operation)
{
    const Occupant occupant = inspect(path);
    int fd = -1;
    switch (occupant.kind) {
    case Occupant::Unreachable: return {Attempt::WithoutLock};
    case Occupant::Missing:
        fd = createLockFile(path);
        if (fd < 0)
            return {errno == EEXIST ? Attempt::Again : Attempt::WithoutLock};
        break;
    case Occupant::OwnFile: fd = openOwnFile(path, occupant); break;
    default: break;
    }
    if (fd >= 0)
        return stillNamed(lock(fd, operation), path);
    // What cannot be opened is in the way, unless it has gone meanwhile.
    if (!isSame(inspect(path), occupant))
        return {Attempt::Again};
    return {Attempt::InTheWay, -1, occupant};
}

// Puts a fresh lock file, made beside the name and locked first, in the
// occupant's place in one step: a link goes, what it points at stays.
Attempt replace(const QByteArray &path, const Occupant &occupant)
{
    QByteArray fresh = path + ".XXXXXX";
    const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0)
        return {Attempt::WithoutLock}; // the folder takes no file
    const Attempt locked = lock(fd, LOCK_EX | LOCK_NB);
    if (locked.outcome == Attempt::Locked && ::rename(fresh.constData(), path.constData()) == 0)
        return locked;
    ::unlink(fresh.constData());
    if (locked.outcome != Attempt::Locked)
        return {Attempt::WithoutLock};
    ::close(fd);
    return {Attempt::InTheWay, -1, occupant}; // the folder does not let it be replaced
}

// Replaces the occupant of the name, one start at a time: each waits for its
// turn on a lock file of its own beside the name and acts on what it sees
// then. Two starts that found the same stranger at the name would otherwise
// both put their lock file in its place, the second over the first one's,
// which runs by then. InTheWay when it cannot be replaced.
Attempt replaceInTurn(const QByteArray &path, const Occupant &occupant)
{
    const QByteArray turnPath = path + ".turn";
    Attempt turn;
    for (int round = 0; round < MaxRounds && turn.outcome == Attempt::Again; ++round)
        turn = lockAt(turnPath, LOCK_EX);
    if (turn.outcome == Attempt::WithoutLock)
        return turn;
    if (turn.outcome != Attempt::Locked)
        return {Attempt::InTheWay, -1, occupant};
    // Another start may have replaced it while this one waited.
    const Attempt replaced = isSame(inspect(path), occupant) ? replace(path, occupant) : Attempt{Attempt::Again};
    ::unlink(turnPath.constData());
    ::close(turn.fd);
    return replaced;
}

Attempt tryOnce(const QByteArray &path)
{
    const Attempt attempt = lockAt(path, LOCK_EX | LOCK_NB);
    // A folder is never replaced: it may hold the user's files.
    if (attempt.outcome != Attempt::InTheWay || attempt.occupant.kind == Occupant::Folder)
        return attempt;
    return stillNamed(replaceInTurn(path, attempt.occupant), path);
}

LockObstacle obstacleOf(Occupant::Kind kind)
{
    switch (kind) {
    case Occupant::Folder: return LockObstacle::Folder;
    case Occupant::Link: return LockObstacle::Link;
    case Occupant::OtherUsersFile: return LockObstacle::OtherUsersFile;
    case Occupant::SpecialFile: return LockObstacle::SpecialFile;
    default: return LockObstacle::File;
    }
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
    m_obstacle = LockObstacle::None;
    const QByteArray path = QFile::encodeName(m_path);
    for (int round = 0; round < MaxRounds; ++round) {
        const Attempt attempt = tryOnce(path);
        switch (attempt.outcome) {
        case Attempt::Again: continue;
        case Attempt::Locked:
            m_fd = attempt.fd;
            m_acquired = true;
            return true;
        case Attempt::WithoutLock: m_acquired = true; return true;
        case Attempt::InTheWay: m_obstacle = obstacleOf(attempt.occupant.kind); return false;
        case Attempt::HeldByAnother: return false;
        }
    }
    return false; // other starts keep changing the name: one of them runs
}

} // namespace shell
