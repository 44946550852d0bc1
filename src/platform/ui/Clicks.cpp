/*
 * Attaches a click callback to a widget through an event filter parented to the widget, so it is
 * deleted along with it. A press records whether it was the left button. The next release runs the
 * callback only if that record holds, the release is also the left button, and it lands inside the
 * widget's rectangle.
 */
#include "Clicks.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

class ClickWatch : public QObject
{
public:
    ClickWatch(QWidget *widget, std::function<void()> clicked)
        : QObject(widget)
        , m_widget(widget)
        , m_clicked(std::move(clicked))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_widget)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            // A press of any other button clears the record, so a right press followed by a left
            // release is no click.
            m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const bool click = m_pressed && mouse->button() == Qt::LeftButton
                               && m_widget->rect().contains(mouse->position().toPoint());
            // Cleared on every release, so a later release with no press before it never counts.
            m_pressed = false;
            if (click)
                m_clicked();
            return true;
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_clicked;
    bool m_pressed = false;
};

} // namespace

void onClick(QWidget *widget, std::function<void()> clicked)
{
    new ClickWatch(widget, std::move(clicked));
}

} // namespace ui
