/*
 * Keeps one preview window per layout name and refills it whenever that list is printed again.
 */
#include "PrintedLists.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "shell/modBrosvelde.h"

#include <QHash>
#include <QPointer>

namespace browse {

namespace {

// The open preview of each layout, by the layout's name.
QHash<QString, QPointer<report::PreviewWindow>> &openPreviews()
{
    // A function-local static, made on first use and kept to the end of the run; an entry whose
    // window has been deleted reads as null.
    static QHash<QString, QPointer<report::PreviewWindow>> previews;
    return previews;
}

} // namespace

report::PreviewWindow *printedListPreview(const report::Layout &layout)
{
    return openPreviews().value(layout.name);
}

report::PreviewWindow *showPrintedList(const report::Layout &layout, const dao::Recordset &rows)
{
    // The report is filled before any window is made, so a fill that throws leaves no empty
    // preview behind.
    const report::Report filled = report::Report::fill(layout, rows);
    QPointer<report::PreviewWindow> &preview = openPreviews()[layout.name];
    if (!preview)
        preview = new report::PreviewWindow(
            [](int number, const QString &description) { shell::MeldFout(number, description); });
    preview->setReport(filled);
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}

} // namespace browse
