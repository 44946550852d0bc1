#include "ListWindows.h"

#include "frmLijst.h"
#include "shell/frmBrosvelde.h"

#include <QPointer>

#include <array>

namespace browse {

namespace {

// The open list window of each category, in the order of Categorie. A
// window leaves its place as it unloads, before it is deleted.
std::array<QPointer<frmLijst>, shell::categorieCount> &openWindows()
{
    static std::array<QPointer<frmLijst>, shell::categorieCount> windows;
    return windows;
}

} // namespace

frmLijst *listWindow(shell::Categorie categorie)
{
    return openWindows()[static_cast<int>(categorie)];
}

void openListWindow(shell::Categorie categorie)
{
    QPointer<frmLijst> &place = openWindows()[static_cast<int>(categorie)];
    const bool alreadyOpen = place;
    if (!alreadyOpen) {
        auto *window = new frmLijst(categorie);
        place = window;
        QObject::connect(window, &frmLijst::unloaded, window, [categorie, window] {
            QPointer<frmLijst> &own = openWindows()[static_cast<int>(categorie)];
            if (own == window)
                own = nullptr;
        });
        if (!window->load()) {
            window->cmdSluiten_Click();   // stays closed, as if closed at once
            return;
        }
    }
    frmLijst *window = place;
    if (!window)
        return;
    window->show();
    if (alreadyOpen)
        window->raise();
    window->activateWindow();
}

void installListWindows()
{
    shell::frmBrosvelde::setCategoryOpener(&openListWindow);
}

} // namespace browse
