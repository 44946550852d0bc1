#include "ListDialogs.h"

#include "frmFilteren.h"
#include "frmSorteren.h"
#include "frmZoekenNaar.h"

#include <memory>

namespace browse {

namespace {

std::unique_ptr<ListDialog> makeDialog(int index, QWidget *parent)
{
    switch (index) {
    case 0: return std::make_unique<frmZoekenNaar>(parent);
    case 1: return std::make_unique<frmFilteren>(parent);
    case 2: return std::make_unique<frmSorteren>(parent);
    default: return nullptr;
    }
}

} // namespace

void openListDialog(int index, dao::Recordset &rsLijst, QWidget *parent)
{
    const std::unique_ptr<ListDialog> dialog = makeDialog(index, parent);
    if (!dialog)
        return;
    dialog->BronRecordsDB = &rsLijst;
    dialog->load();
    dialog->exec();
}

} // namespace browse
