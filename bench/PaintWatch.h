#pragma once

#include <QHash>
#include <QObject>
#include <QWidget>

#include <initializer_list>

namespace bench {

// Notes every widget that paints; the window figures wait for the widgets
// that show a change to have painted it, and count how often a widget
// painted, and how often it painted the whole of itself. Install it on the
// application.
class PaintWatch : public QObject
{
public:
    void clear() { m_painted.clear(); }
    bool painted(const QWidget *widget) const { return m_painted.contains(widget); }
    // Paint events of the widget since the last clear: all, and those whose
    // region covered the whole widget.
    int paintCount(const QWidget *widget) const { return m_painted.value(widget).all; }
    int wholePaintCount(const QWidget *widget) const { return m_painted.value(widget).whole; }
    // Runs the events until every widget given has painted since the last
    // clear; a window that never does is a wrong result.
    void waitFor(std::initializer_list<const QWidget *> widgets) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Paints
    {
        int all = 0;
        int whole = 0;
    };
    QHash<const QObject *, Paints> m_painted;
};

} // namespace bench
