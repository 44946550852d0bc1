#pragma once

// Files written and read back by the tests.

#include <QByteArray>
#include <QString>

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// Writes the bytes as the whole file, making its folder when it is missing;
// false when that fails.
bool writeFile(const QString &path, const QByteArray &bytes);

// The bytes of a file; "<unreadable>" for one that cannot be read, so that
// a missing file never passes for an empty one.
QByteArray fileBytes(const QString &path);

// While it lives, no file of this process grows past the size given, as on
// a disk that is full: a write past it fails with EFBIG. The system's signal
// for it is passed over, or handled by the handler given (which may end the
// process right in the middle of the write).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes, void (*onExceeded)(int) = SIG_IGN);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_handlerBefore)(int) = SIG_DFL;
};

} // namespace testsupport
