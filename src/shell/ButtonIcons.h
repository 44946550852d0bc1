#pragma once

#include <QIcon>

// The pictures of the settings and about windows' buttons: the desktop's
// icon theme when it has one, else a small picture drawn here.
namespace shell {

QIcon saveButtonIcon();
QIcon closeButtonIcon();
QIcon pictureButtonIcon();

} // namespace shell
