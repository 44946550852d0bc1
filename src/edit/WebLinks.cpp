#include "WebLinks.h"

#include "platform/ui/Desktop.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace edit {

namespace {

// Watches one label for a click: a press and a release of the left button,
// both on the label.
class LinkClick : public QObject
{
public:
    explicit LinkClick(QLabel *label) : QObject(label), m_label(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_label)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_pressed = mouse->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const bool click = m_pressed && mouse->button() == Qt::LeftButton
                            && m_label->rect().contains(mouse->position().toPoint());
            m_pressed = false;
            if (click)
                openWebLink(m_label->text(), m_label->window());
        }
        return false;
    }

private:
    QLabel *m_label;
    bool m_pressed = false;
};

} // namespace

QUrl webLinkUrl(const QString &address)
{
    return QUrl(QStringLiteral("https://") + address);
}

void openWebLink(const QString &address, QWidget *window)
{
    if (ui::openUrl(webLinkUrl(address)))
        return;
    ui::MsgBox(QStringLiteral("Er kon geen webbrowser gestart worden om %1 te openen.").arg(address),
               ui::Icon::Warning, ui::programTitle(), window);
}

void makeWebLink(QLabel *label)
{
    new LinkClick(label);
}

} // namespace edit
