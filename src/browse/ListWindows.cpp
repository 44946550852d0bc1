/*
 * Opens each category's list window once and reuses it while it stays open.
 */
#include "ListWindows.h"

#include "frmLijst.h"

namespace browse {

ListWindows::ListWindows(ItemOpener openItem, QObject *parent)
    : QObject(parent)
    , m_openItem(std::move(openItem))
{}

frmLijst *ListWindows::listWindow(shell::Categorie categorie) const
{
    return m_windows[static_cast<int>(categorie)];
}

void ListWindows::openListWindow(shell::Categorie categorie)
{
    QPointer<frmLijst> &place = m_windows[static_cast<int>(categorie)];
    // Read before a window is created, because place becomes non-null below and would no longer
    // tell a new window from one already showing.
    const bool alreadyOpen = place;
    if (!alreadyOpen) {
        auto *window = new frmLijst(categorie, m_openItem);
        place = window;
        connect(window, &frmLijst::tabStripRequested, this, &ListWindows::tabStripRequested);
        connect(window, &frmLijst::unloaded, this, [this, categorie, window] {
            QPointer<frmLijst> &own = m_windows[static_cast<int>(categorie)];
            // A later window may already hold this place; only the window that unloads clears it.
            if (own == window)
                own = nullptr;
        });
        if (!window->load()) {
            window->cmdSluiten_Click(); // stays closed, as if closed at once
            return;
        }
    }
    frmLijst *window = place;
    if (!window)
        return;
    window->show();
    // Only a window that was already open is raised.
    if (alreadyOpen)
        window->raise();
    window->activateWindow();
}

} // namespace browse
