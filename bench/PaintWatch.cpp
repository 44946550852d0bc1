/*
 * Records the paint events of every object through an event filter installed on the application,
 * and runs events until chosen widgets appear among the painted; the calls go clear, then the
 * change, then waitFor.
 */
#include "PaintWatch.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QPaintEvent>

namespace bench {

void PaintWatch::waitFor(std::initializer_list<const QWidget *> widgets) const
{
    for (int round = 0; round < 10000; ++round) {
        bool all = true;
        for (const QWidget *widget : widgets)
            all = all && painted(widget);
        if (all)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    throw WrongResult{"the window did not paint the change"};
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // The first paint creates the entry that painted() checks.
        Paints &paints = m_painted[watched];
        ++paints.all;
        const auto *widget = qobject_cast<const QWidget *>(watched);
        // (QRegion::contains answers whether the two overlap.)
        if (widget && QRegion(widget->rect()).subtracted(static_cast<QPaintEvent *>(event)->region()).isEmpty())
            ++paints.whole;
    }
    // False lets every event go on to its widget.
    return false;
}

} // namespace bench
