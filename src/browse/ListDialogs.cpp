#include "ListDialogs.h"

#include "frmFilteren.h"
#include "frmSorteren.h"
#include "frmZoekenNaar.h"

#include <memory>

namespace browse {

namespace {

ListDialog *makeDialog(int index, QWidget *parent)
{
    switch (index) {
    case 0: return new frmZoekenNaar(parent);
    case 1: return new frmFilteren(parent);
    case 2: return new frmSorteren(parent);
    default: return nullptr;
    }
}

const char *dialogName(int index)
{
    static const char *const names[] = {"frmZoekenNaar", "frmFilteren", "frmSorteren"};
    return index >= 0 && index < 3 ? names[index] : nullptr;
}

} // namespace

void openListDialog(int index, dao::Recordset &rsLijst, QWidget *parent)
{
    const char *name = dialogName(index);
    if (!name)
        return;
    // One dialog of each kind per list window, which loads afresh at every
    // opening: a dialog made anew each time would leave the drawings of
    // its controls behind in Qt's pixmap cache at every opening.
    ListDialog *dialog =
        parent ? parent->findChild<ListDialog *>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
    std::unique_ptr<ListDialog> own;
    if (!dialog) {
        dialog = makeDialog(index, parent);
        if (!parent)
            own.reset(dialog);
    }
    dialog->BronRecordsDB = &rsLijst;
    dialog->load();
    dialog->exec();
}

} // namespace browse
