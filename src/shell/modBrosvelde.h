#pragma once

// The shared services of every window: the one connection to the catalogue
// and the record routines.

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

#include <QString>

class QComboBox;
class QWidget;

namespace shell {

// The one open connection to the catalogue, opened by the main window's Load
// and closed by its Unload; every record set and transaction uses it.
dao::Connection &Verbinding();

// The settings row: the row numbered 1 of tblInstellingen.
dao::Query settingsRowQuery();
// Opens the settings row on the connection, to read and write it: on the
// server, static, with optimistic locking.
void openSettingsRow(dao::Recordset &settings);

// The error report of every handler: a warning box with the error's number
// and description, over the window given (else over the active one). An
// error numbered 0 is no error and shows nothing.
void MeldFout(const dao::DaoError &error, QWidget *parent = nullptr);
void MeldFout(int number, const QString &description, QWidget *parent = nullptr);

// Marks an input the user has to look at again: its whole text selected and
// its background cyan until its window goes. Takes a line edit, an editable
// combo box, or any input with a line edit inside (a spin box, a masked box).
void MarkeerVeld(QWidget *control);

// Adds the record set's column names to the list in table order, or with
// sortKeys each column's "[name] Asc" and "[name] Desc". A column named
// "Picture" is left out. The entries already in the list stay.
void VulVeldenLijst(QComboBox *list, dao::Recordset &recordset, bool sortKeys);

// Shows every row again, reads them afresh and stands on the first row whose
// column equals the text (asText) or the number; at the end when there is
// none. Passes over every error.
void ZoekRecord(dao::Recordset &recordset, const QString &column, bool asText, const QString &text, int number);

// True, after telling the user and marking the control, when the table holds
// a row whose column equals the value already. Errors reach the caller.
bool BestaatReeds(const QString &table, const QString &column, const QString &value, QWidget *control);

// The four navigation buttons of a list: 0 first, 1 previous, 2 next,
// 3 last. Passes over every error; any other index does nothing.
void NavigeerRecord(int index, dao::Recordset &recordset);

} // namespace shell
