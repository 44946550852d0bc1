#include "WebLinks.h"

#include "platform/ui/Clicks.h"
#include "platform/ui/Desktop.h"

#include <QLabel>

namespace edit {

QUrl webLinkUrl(const QString &address)
{
    return QUrl(QStringLiteral("https://") + address);
}

void openWebLink(const QString &address, QWidget *window)
{
    if (ui::openUrl(webLinkUrl(address)))
        return;
    ui::MsgBox(QStringLiteral("Er kon geen webbrowser gestart worden om %1 te openen.").arg(address), ui::Icon::Warning,
               ui::programTitle(), window);
}

void makeWebLink(QLabel *label)
{
    // The caption and window are read at click time, so a changed caption opens its new address.
    ui::onClick(label, [label] { openWebLink(label->text(), label->window()); });
}

} // namespace edit
