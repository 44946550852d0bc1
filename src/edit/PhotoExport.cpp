/*
 * Builds the save request of the photo export and carries the export out. exportPhoto checks that
 * a picture is shown, asks for a name through the dialog that photoExportRequest describes, then
 * hands the picture and its own format to picture::exportPicture, and turns a raised DaoError into
 * a message.
 */
#include "PhotoExport.h"

#include "picture/Photo.h"
#include "picture/PictureExport.h"
#include "platform/dao/DaoError.h"
#include "platform/files/WholeFile.h"
#include "platform/ui/ProgramFolder.h"

namespace edit {

ui::FileRequest photoExportRequest(QWidget *parent)
{
    ui::FileRequest request;
    request.kind = ui::FileRequest::Save;
    request.title = QStringLiteral("Foto opslaan als ...");
    // Pairs of a description and its patterns, each part ended by a bar, the trailing bar closing
    // the last pair.
    request.filter = QStringLiteral("Afbeeldingen (*.gif;*.bmp;*.jpg;*.jpeg;*.png;*.ico)|"
                                    "*.gif;*.bmp;*.jpg;*.jpeg;*.png;*.ico|All Files (*.*)|*.*|");
    request.start = ProgramFolder::photoExportFile();
    request.parent = parent;
    // A file of the name is replaced without a question.
    request.confirmOverwrite = false;
    return request;
}

void exportPhoto(const picture::Photo &foto, QWidget *window)
{
    // The picture is taken once, so the check for no picture and the export both use the same
    // image.
    const QImage shown = foto.Picture();
    if (shown.isNull()) {
        ui::MsgBox(QStringLiteral("Er werd geen foto gekozen."), ui::Icon::Information, ui::programTitle(), window);
        return;
    }
    // An empty optional means the dialog was cancelled: nothing is written and nothing said.
    const std::optional<QString> fileName = ui::chooseFile(photoExportRequest(window));
    if (!fileName)
        return;
    try {
        picture::exportPicture(shown, foto.PictureFormat(), *fileName, files::Target::Chosen);
    } catch (const dao::DaoError &error) {
        // The error is shown without an icon and goes no further, so the record window stays open.
        ui::MsgBox(error.Description(), ui::Icon::None, ui::programTitle(), window);
    }
}

} // namespace edit
