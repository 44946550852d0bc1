#pragma once

class QWidget;

namespace dao {
class Recordset;
}

namespace browse {

struct ListWindowTable;

// Deletes the current item of a list window's record set (the Click of
// cmdWissen), with the category's messages: a list without items and a
// lent item are refused, the user is asked, and a confirmed deletion runs
// in a transaction, reads the rows again and makes the row that followed
// the deleted one current (the first when the last row went). The row
// count and positions are those of the view as the user sees it, filter
// and order included. The pointer is the hourglass from the answer to the
// end. An error is reported and the transaction rolled back, so that the
// row stays in the table.
//
// True when the user confirmed, so that the window shows the row that is
// now current.
bool deleteCurrentItem(dao::Recordset &rsLijst, const ListWindowTable &table, QWidget *parent);

} // namespace browse
