#include "PictureFiles.h"

#include "platform/ui/ProgramFolder.h"

namespace picture {

QString temporaryPictureFile()
{
    return ui::programFolder() + QLatin1String("/Data/RscPic.tmp");
}

QString pictureFolder()
{
    return ui::programFolder() + QLatin1String("/Beeld/");
}

} // namespace picture
