#pragma once

#include "platform/report/Layout.h"
#include "shell/Categorie.h"

namespace browse {

// The two printed lists of each category, sixteen layouts in all: the
// category list (rptBoeken ... rptStrips), of all items or of the selection,
// and the loan list (rptTransacties ... rptTransacties8), of the items lent
// out. The eight of each kind are the same but for their title and caption.
// Each is made when it is first asked for and lives to the end of the run.
const report::Layout &categoryListLayout(shell::Categorie categorie);
const report::Layout &loanListLayout(shell::Categorie categorie);

} // namespace browse
