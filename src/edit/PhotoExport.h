#pragma once

// The export of the photo a record window shows (OPSLAAN VAN DE FOTO): the
// picture written, at its own size, to a file the user names, in the format
// the name's extension asks for.

#include "platform/ui/Desktop.h"

class QWidget;

namespace picture {
class Photo;
}

namespace edit {

// The save dialog of the export: it opens in Beeld/ of the program's folder
// with foto1.gif filled in, and takes the name of a file that is there
// without asking whether to replace it.
ui::FileRequest photoExportRequest(QWidget *parent);

// With no picture shown, says that no photo was chosen. Otherwise asks for a
// file name; a cancel writes and says nothing, a confirmed name receives the
// shown picture (replacing a file of that name without a question) and
// nothing is said afterwards; a failure shows the error's description and
// leaves a file of that name as it was. Neither the picture shown nor the
// file chosen in foto changes. The name is followed when it is a link, and a
// file the user may not write is refused.
void exportPhoto(const picture::Photo &foto, QWidget *window);

} // namespace edit
