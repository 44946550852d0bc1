#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace ui {

// The hourglass over the whole program for as long as it lives: whichever
// way a handler ends, errors included, the pointer is normal again after.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace ui
