#include "PictureFiles.h"

#include "GIF.h"

#include "platform/ui/ProgramFolder.h"

#include <QDir>

namespace picture {

QString temporaryPictureFile()
{
    return ui::programFolder() + QLatin1String("/Data/RscPic.tmp");
}

QString pictureFolder()
{
    return ui::programFolder() + QLatin1String("/Beeld/");
}

dao::DaoError fileAccessError(const QString &fileName, const QString &reason)
{
    return dao::DaoError(GifError::FileAccess, QStringLiteral("Fout in pad/bestandstoegang : %1 (%2)")
                                                   .arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace picture
