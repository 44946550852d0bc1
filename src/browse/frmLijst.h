#pragma once

#include "ItemOpener.h"
#include "shell/Categorie.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTabBar;
class QTableView;
class QTimer;
class QToolButton;

namespace dao {
class Recordset;
}

namespace picture {
class Photo;
}

namespace browse {

class RecordsetModel;
struct ListWindowTable;

// The list window of one category (frmBoeken ... frmStrips): every item of
// the category in a grid, the current item column by column in a detail
// panel, its photo on request, the moves through the list, the refresh, and
// the buttons of the other operations on the list. One design for the eight
// categories, configured from the category's ListWindowTable.
//
// A frameless window of its own, not modal, lying over the main window just
// under its toolbar. Closing it unloads it: its record set goes and the
// window deletes itself, so that the next opening loads afresh.
//
// A large category shows at once: the window opens on the count and the
// first slice of rows, and reads the rest slice by slice while the event
// loop is idle, the grid growing as it goes; the count shown is the whole
// table's from the start. What needs every row (the dialogs, the record
// window, printing, the last row) finishes the read first.
class frmLijst : public QWidget
{
    Q_OBJECT

public:
    // The add and change buttons open the record window through openItem.
    frmLijst(shell::Categorie categorie, ItemOpener openItem, QWidget *parent = nullptr);
    ~frmLijst() override;

    shell::Categorie categorie() const { return m_categorie; }

    // The rows of one slice of the read.
    static constexpr int SliceRows = 1000;

    // Places the window, opens rsLijst, binds the grid, fills the panel and
    // refreshes. Each step that fails is reported and the next one runs;
    // but when the catalogue lacks the category's table, that is reported
    // and the load ends: false, the window is not to be shown.
    bool load();

    // The list's record set: the one source of the grid, the panel and every
    // button. Empty before load() and after unloading.
    dao::Recordset *rsLijst() const { return m_rsLijst.get(); }

    // A control by its name, and for a control array its index:
    // control("txtRecord", 3), control("cmdNavigeren", 0), control("SSTab1").
    QWidget *control(const QString &name, int index = -1) const;
    // The tabs of SSTab1: 0 " Velden", 1 " Formulier", 2 " Afdrukken".
    QTabBar *tabs() const { return m_tabs; }

    // Fills the position display and the detail panel from the current row.
    // Passes over every error.
    void ToonRecord();

    // The handlers of the window's buttons and of its grid.
    void cmdVernieuwen_Click();
    void cmdNavigeren_Click(int index);
    void cmdFotoTonen_Click();
    void cmdSluiten_Click();
    void cmdWijzigen_Click(int index);
    void cmdWissen_Click();
    // Opens the find (0), filter (1) or sort (2) dialog on rsLijst.
    void cmdTaakUitvoeren_Click(int index);
    // The print tab: all items after a refresh, the selection as it stands,
    // and the items lent out (whose filter stays in force).
    void cmdRapport1_Click();
    void cmdRapport2_Click();
    void cmdRapport3_Click();
    // The grid's key event, with the key code (38 up, 40 down) and the shift
    // state, and its notice that its current cell has moved.
    void DataGrid1_KeyUp(int keyCode, int shift);
    void DataGrid1_RowColChange(int lastRow, int lastCol);

signals:
    // The window has been unloaded; it is deleted right after.
    void unloaded();
    // The close button unloaded the window: the main window's tab strip is
    // to show again.
    void tabStripRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildTabStrip();
    void buildGridTab(QWidget *page);
    void buildFormTab(QWidget *page);
    void buildPrintTab(QWidget *page);
    void connectPrintButtons();
    void buildButtonBar();
    void buildPositionPanel();
    void showTab(int index);

    void openRecordset();
    void bindGrid();
    // The read in slices: goes on from the event loop while the record set
    // reads, for a short while at each turn; stops when all is read.
    void keepReading();
    void readOn();
    void listReset();
    // The record set with every row read.
    dao::Recordset &everyRow();
    // The rest read at once, for a move in the grid that may end past the
    // rows read; an error is reported, and the move goes over what is read.
    void readToTheEnd();
    // Clears the filter, reads the rows again and fills the panel. Errors
    // reach the caller.
    void refresh();
    // What every move made by the user shows: no picture, the photo button,
    // the new current row in the panel.
    void showMovedRow();
    // Runs a change of rsLijst made for the user (a dialog, the loan
    // print), the panel showing each new current row or set of rows as
    // after the user's own moves, so that the item shown is always the one
    // the buttons act on.
    void showingEveryMove(const std::function<void()> &change);
    void clearPicture();
    // The grid follows a move of the record set; the record set follows a
    // move made in the grid.
    void followRecordset(int row);
    void gridCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    void unload();

    const shell::Categorie m_categorie;
    const ListWindowTable &m_table;
    const ItemOpener m_openItem;
    std::unique_ptr<dao::Recordset> m_rsLijst;
    RecordsetModel *m_model = nullptr;
    bool m_followingRecordset = false;
    bool m_unloaded = false;
    QTimer *m_reader = nullptr;
    bool m_listReset = false;
    bool m_readBesideTheGrid = false; // the last turn of the read ran with the grid shown

    QLabel *m_imgOstrawe = nullptr;
    QWidget *m_ssTab = nullptr;
    QTabBar *m_tabs = nullptr;
    std::array<QWidget *, 3> m_pages{};
    QTableView *m_grid = nullptr;
    QFrame *m_frame1 = nullptr;
    std::array<QLineEdit *, 19> m_txtRecord{}; // no box for 13 (Foto), 17 and 18 only where they exist
    picture::Photo *m_foto3 = nullptr;
    QToolButton *m_cmdFotoTonen = nullptr;
    std::array<QToolButton *, 2> m_cmdWijzigen{};
    std::array<QToolButton *, 3> m_cmdTaakUitvoeren{};
    QToolButton *m_cmdWissen = nullptr;
    QToolButton *m_cmdVernieuwen = nullptr;
    QToolButton *m_cmdSluiten = nullptr;
    std::array<QToolButton *, 4> m_cmdNavigeren{};
    QLineEdit *m_txtHuidigeRecord = nullptr;
    QLabel *m_lblMaxRecords = nullptr;
};

} // namespace browse
