// The list window's read in slices: the window shows on the first slice of
// rows, and the rest is read a short turn at a time from the event loop.

#include "frmLijst.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "shell/ErrorRules.h"

#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

namespace browse {

namespace {

// How long one turn of the event loop reads on: short enough that the
// window paints and answers the user at once, long enough that few turns
// read the whole table. A turn reads one slice at the least.
constexpr int ReadTurnMs = 4;
// The same while the grid is shown: every turn that adds rows has the grid
// lay out its scroll bars and row numbers again and paint them, which costs
// it about a millisecond; turns of near a frame do that near once a frame.
constexpr int ReadTurnBesideTheGridMs = 12;

} // namespace

void frmLijst::keepReading()
{
    if (m_rsLijst && m_rsLijst->isOpen() && m_rsLijst->isReading() && !m_unloaded) {
        m_readBesideTheGrid = false;
        m_reader->start();
    }
}

void frmLijst::listReset()
{
    m_listReset = true;
    // A requery, or a filter cleared, may begin a read in slices anew.
    keepReading();
}

void frmLijst::readOn()
{
    if (!m_rsLijst || !m_rsLijst->isOpen() || !m_rsLijst->isReading()) {
        m_reader->stop();
        return;
    }
    m_listReset = false;
    // The first turn of a read, and the first once the grid shows, is a
    // short one: what has just come into view paints right after it.
    const bool besideTheGrid = m_grid->isVisible();
    const int turnMs = besideTheGrid && m_readBesideTheGrid ? ReadTurnBesideTheGridMs : ReadTurnMs;
    m_readBesideTheGrid = besideTheGrid;
    QElapsedTimer turn;
    turn.start();
    try {
        do
            m_rsLijst->ReadMore();
        while (m_rsLijst->isReading() && !turn.hasExpired(turnMs));
    } catch (const dao::DaoError &error) {
        // The rows read stay; the next refresh reads again.
        m_reader->stop();
        shell::MeldFout(error);
        return;
    }
    if (!m_rsLijst->isReading())
        m_reader->stop();
    // The table changed under the read, which began over on the first row.
    if (m_listReset)
        ToonRecord();
}

dao::Recordset &frmLijst::everyRow()
{
    m_rsLijst->FinishReading();
    return *m_rsLijst;
}

void frmLijst::readToTheEnd()
{
    if (m_rsLijst && m_rsLijst->isOpen() && m_rsLijst->isReading())
        shell::reportAndStop([this] { everyRow(); });
}

} // namespace browse
