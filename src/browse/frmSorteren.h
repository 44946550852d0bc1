#pragma once

#include "ListDialog.h"

namespace browse {

// The sort dialog: the list's rows in the order of one column, rising or
// falling. The keys come from the dialog's own list ("[Titel] Asc",
// "[Titel] Desc"), sorted alphabetically; the chosen key's text becomes
// the record set's order, which outlives the dialog.
class frmSorteren : public ListDialog
{
    Q_OBJECT

public:
    explicit frmSorteren(QWidget *parent = nullptr);

    QComboBox *cboSorteren() const { return list(); }
    QToolButton *cmdSorteren() const { return actionButton(); }

    void cmdSorteren_Click();

protected:
    void loaded() override;
    // The dialog's Activate: the list gets the focus, on its first key.
    void showEvent(QShowEvent *event) override;

private:
    void sortEntries();
};

} // namespace browse
