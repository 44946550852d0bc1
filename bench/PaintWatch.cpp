#include "PaintWatch.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QEvent>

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
    if (event->type() == QEvent::Paint)
        m_painted.insert(watched);
    return false;
}

} // namespace bench
