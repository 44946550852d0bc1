#pragma once

#include <QObject>
#include <QSet>
#include <QWidget>

#include <initializer_list>

namespace bench {

// Notes every widget that paints; the window figures wait for the widgets
// that show a change to have painted it. Install it on the application.
class PaintWatch : public QObject
{
public:
    void clear() { m_painted.clear(); }
    bool painted(const QWidget *widget) const { return m_painted.contains(widget); }
    // Runs the events until every widget given has painted since the last
    // clear; a window that never does is a wrong result.
    void waitFor(std::initializer_list<const QWidget *> widgets) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<const QObject *> m_painted;
};

} // namespace bench
