#pragma once

#include "ItemOpener.h"
#include "shell/Categorie.h"

#include <QObject>
#include <QPointer>

#include <array>

namespace browse {

class frmLijst;

// The list windows of the eight categories, at most one open for each. Their
// add and change buttons open the record window through the opener given
// here; their close buttons ask, through tabStripRequested, for the main
// window's tab strip. The windows are windows of their own: each deletes
// itself when it closes.
class ListWindows : public QObject
{
    Q_OBJECT

public:
    explicit ListWindows(ItemOpener openItem, QObject *parent = nullptr);

    // The category's list window while it is open, else nullptr.
    frmLijst *listWindow(shell::Categorie categorie) const;

    // Shows the category's list window and gives it the focus. While it is
    // open, choosing the category again brings it to the front as it stands;
    // after it has closed, the next opening loads a new one. A category
    // whose table the catalogue lacks opens no window: the error is reported
    // and the main window's tab strip shows again.
    void openListWindow(shell::Categorie categorie);

signals:
    void tabStripRequested();

private:
    const ItemOpener m_openItem;
    // The open window of each category, in the order of Categorie. A window
    // leaves its place as it unloads, before it is deleted.
    std::array<QPointer<frmLijst>, shell::categorieCount> m_windows;
};

} // namespace browse
