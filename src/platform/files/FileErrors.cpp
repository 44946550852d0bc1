/*
 * Builds the file errors as DaoError values; both name the path with the platform's native
 * separators, and systemFileError picks the number from the errno.
 */
#include "FileErrors.h"

#include <QDir>

#include <cerrno>

namespace files {

namespace {

bool isDiskFull(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

} // namespace

dao::DaoError fileAccessError(const QString &path, const QString &reason)
{
    return dao::DaoError(
        ErrorNumber::FileAccess,
        QStringLiteral("Fout in pad/bestandstoegang : %1 (%2)").arg(QDir::toNativeSeparators(path), reason));
}

dao::DaoError systemFileError(const QString &path, int systemError)
{
    const QString reason = qt_error_string(systemError);
    // Only ENOSPC, EDQUOT and EFBIG lead to DiskFull; any other errno, such as EACCES, gives
    // FileAccess.
    if (!isDiskFull(systemError))
        return fileAccessError(path, reason);
    return dao::DaoError(ErrorNumber::DiskFull,
                         QStringLiteral("Schijf vol : %1 (%2)").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace files
