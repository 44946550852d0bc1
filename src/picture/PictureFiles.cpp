/*
 * Builds the FileAccess error for a picture file, naming it with native separators and the reason.
 */
#include "PictureFiles.h"

#include "GIF.h"

#include <QDir>

namespace picture {

dao::DaoError fileAccessError(const QString &fileName, const QString &reason)
{
    return dao::DaoError(
        GifError::FileAccess,
        QStringLiteral("Fout in pad/bestandstoegang : %1 (%2)").arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace picture
