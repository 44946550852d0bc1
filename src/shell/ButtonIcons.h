#pragma once

#include <QIcon>

// The pictures of the windows' buttons and tabs, all in colour: the
// desktop's icon theme when it has the picture in colour, else a small
// picture drawn here.
namespace shell {

QIcon saveButtonIcon();
QIcon closeButtonIcon();
QIcon pictureButtonIcon();

// The list windows' bottom bar.
QIcon addButtonIcon();
QIcon changeButtonIcon();
QIcon findButtonIcon();
QIcon filterButtonIcon();
QIcon sortButtonIcon();
QIcon deleteButtonIcon();
QIcon refreshButtonIcon();
// The four moves through a list.
QIcon firstButtonIcon();
QIcon previousButtonIcon();
QIcon nextButtonIcon();
QIcon lastButtonIcon();
// Showing an item's photo.
QIcon photoButtonIcon();
// The printed lists, and the tabs of the grid and of the detail panel.
QIcon printButtonIcon();
QIcon gridTabIcon();
QIcon formTabIcon();

// The record windows: clearing the inputs, editing the lists, exporting
// the photo.
QIcon clearButtonIcon();
QIcon listsButtonIcon();
QIcon exportPictureButtonIcon();

} // namespace shell
