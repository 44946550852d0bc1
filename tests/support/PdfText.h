#pragma once

// Reading back a PDF the program wrote, through poppler's pdftotext and
// pdfinfo.

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace testsupport {

// The number of pages, or -1 when the file cannot be read as PDF.
int pdfPageCount(const QString &file);
// The size of the first page in points (1/72 inch); empty when unreadable.
QSizeF pdfPageSize(const QString &file);
// The text of one page (from 1), or of every page with 0, laid out as on
// the paper: a printed row is one line. Empty when unreadable.
QString pdfText(const QString &file, int page = 0);
// The lines of pdfText with their blanks run together and trimmed; empty
// lines left out.
QStringList pdfLines(const QString &file, int page = 0);

} // namespace testsupport
