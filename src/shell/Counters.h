#pragma once

#include "Categorie.h"

#include <QtGlobal>

#include <optional>

namespace shell {

// The item counters of the settings row: per category the last item number
// handed out. The main window publishes them at the end of its Load and
// withdraws them as it unloads; the record windows read them.
class Counters
{
public:
    // A read gives the number the file holds at that moment, so a counter
    // stored by a save of this run is seen at once. Nothing while the
    // counters are not published or when the counter holds no value; a
    // missing settings row raises the no-current-record error (3021). The
    // Strips counter is a 16-bit number: a value beyond 32767 raises the
    // overflow error.
    std::optional<qint64> LaatsteNummer(Categorie categorie) const;

    void publish(bool published) { m_published = published; }
    bool isPublished() const { return m_published; }

private:
    bool m_published = false;
};

// The item number that follows a number in a category. The Strips counter
// is a 16-bit number, so that the Strips numbering ends at 32767: the
// number after it raises the overflow error (6).
qint64 numberAfter(Categorie categorie, qint64 number);

} // namespace shell
