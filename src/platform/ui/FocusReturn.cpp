#include "FocusReturn.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

class FocusReturn : public QObject
{
public:
    explicit FocusReturn(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::WindowBlocked) {
            m_blocked = true;
            // A modal window that opens before the keyboard has come back
            // from one opened from here (a message after a question) is
            // opened from here too.
            m_openedFromHere = m_due || m_window->isActiveWindow();
            m_focus = m_window->focusWidget();
        } else if (event->type() == QEvent::WindowUnblocked) {
            m_blocked = false;
            if (m_openedFromHere) {
                m_openedFromHere = false;
                m_due = true;
                // Once the modal window has gone altogether, so that what the
                // platform activates on its closing comes first.
                QTimer::singleShot(0, this, [this] { giveBack(); });
            }
        }
        return false;
    }

private:
    void giveBack()
    {
        // A modal window opened since keeps the keyboard, and lies over the
        // window, until it closes in its turn.
        if (!m_due || m_blocked)
            return;
        m_due = false;
        if (!m_window->isVisible())
            return;
        m_window->raise();
        m_window->activateWindow();
        QWidget *target = m_focus;
        if (!target || target->window() != m_window || !target->isVisible() || !target->isEnabled())
            target = m_window;
        target->setFocus(Qt::ActiveWindowFocusReason);
    }

    QWidget *m_window;
    QPointer<QWidget> m_focus;
    bool m_openedFromHere = false;
    bool m_blocked = false;
    bool m_due = false; // the keyboard comes back once no modal window blocks the window
};

} // namespace

void returnFocusAfterModal(QWidget *window)
{
    new FocusReturn(window);
}

} // namespace ui
