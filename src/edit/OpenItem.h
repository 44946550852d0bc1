#pragma once

#include "platform/dao/Recordset.h"
#include "shell/Categorie.h"
#include "shell/Counters.h"

#include <QString>

#include <array>
#include <memory>

namespace edit {

class frmRecord;

// What a category's record window keeps from one opening to the next: the
// mode, the number of the item being changed, and the record set through
// which the last opening wrote; and the counters from which it proposes a
// new item's number. One per category, made at the category's first opening
// and kept until the program ends; the window itself is made afresh for
// every opening.
struct RecordWindow
{
    RecordWindow(shell::Categorie c, const shell::Counters &k)
        : categorie(c)
        , counters(k)
    {}

    const shell::Categorie categorie;
    const shell::Counters &counters;
    bool Toevoegen = true; // true: add an item; false: change OudNummer
    QString OudNummer;     // Nummer of the list's current item
    std::unique_ptr<dao::Recordset> rsItem;
};

// The record windows of the eight categories, which read the counters given
// here.
class RecordWindows
{
public:
    explicit RecordWindows(const shell::Counters &counters)
        : m_counters(counters)
    {}

    // The category's record window object, made at its first use.
    RecordWindow &recordWindow(shell::Categorie categorie);

    // Opens the category's record window to add an item (toevoegen) or to
    // change the list's current item, and returns when it has closed. Every
    // step passes over its own error and the next one runs. To change, the
    // window is loaded first, then the current item of rsLijst is copied
    // into it (the stars of its rating, the lock of a lent or missing item,
    // its entry date, Video's hidden inlets); then the window is shown
    // modally. Without a current item nothing is changed and no window opens.
    // The list windows open an item through this.
    void openItem(shell::Categorie categorie, bool toevoegen, dao::Recordset &rsLijst);

private:
    const shell::Counters &m_counters;
    std::array<std::unique_ptr<RecordWindow>, shell::categorieCount> m_objects;
};

// The copy of the list's current item into a loaded window, as openItem does
// it in change mode.
void fillFromList(frmRecord &window, dao::Recordset &rsLijst);

} // namespace edit
