#pragma once

#include "ListDialog.h"

namespace browse {

// The find dialog: the user types a text and chooses a column, and the
// first row whose column holds that text becomes the list's current row;
// "Volgende" steps to the following matches, in the order and under the
// filter in force. The dialog stays open after every search.
class frmZoekenNaar : public ListDialog
{
    Q_OBJECT

public:
    explicit frmZoekenNaar(QWidget *parent = nullptr);

    // True while the list's current row is a match this dialog found, from
    // which the next search goes on.
    bool Gevonden = false;
    // The position (1-based) the last search began on; a search that finds
    // nothing returns there.
    int StartPositie = 0;

    QComboBox *cboZoeken() const { return list(); }
    QToolButton *cmdZoeken() const { return actionButton(); }
    QToolButton *cmdVolgende() const { return m_cmdVolgende; }

    // The search step of both buttons: a first search from the first row,
    // or, after a match, a continued search from the row after it.
    void cmdZoeken_Click();
    void cmdVolgende_Click() { cmdZoeken_Click(); }

protected:
    void loaded() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    bool findFromHere(dao::Recordset &rs, const QString &column, const QString &text);
    bool ZoekZonderJokers(dao::Recordset &rs, const QString &column, const QString &text);
    void showTwoButtons();
    void showThreeButtons();

    QToolButton *m_cmdVolgende = nullptr;
};

} // namespace browse
