#pragma once

class QWidget;

namespace dao {
class Recordset;
}

namespace browse {

// How a list window opens its find (0), filter (1) or sort (2) dialog: the
// window's dialog of that kind, handed the list's record set itself as
// BronRecordsDB before it loads afresh, shown modally over the list
// window. Returns when the dialog has closed, leaving the record set's
// filter, order and position as the dialog left them. Any other index
// opens nothing.
void openListDialog(int index, dao::Recordset &rsLijst, QWidget *parent);

} // namespace browse
