#pragma once

// The web-link labels of the record window: each opens, in the desktop's
// web browser, the site whose address is its caption.

#include <QString>
#include <QUrl>

class QLabel;
class QWidget;

namespace edit {

// What a link hands to the browser for an address such as "www.bol.com".
QUrl webLinkUrl(const QString &address);

// Hands the address to the desktop's browser; the window stays as it was.
// When no browser can be started, a message says so.
void openWebLink(const QString &address, QWidget *window);

// Makes a label a link to its caption's address: a click with the left
// button (pressed and released on it) opens it.
void makeWebLink(QLabel *label);

} // namespace edit
