#pragma once

#include "Report.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;

namespace report {

// The preview of a filled report: a window of its own, not modal, captioned
// with the layout's caption. It shows one page at a time, drawn when it is
// shown, with the moves to the first, previous, next and last page and a box
// for the page number; the zooms to the page's width, to the whole page, in
// and out; printing through the system's print dialog, on the paper and the
// pages the user chooses; and saving every page as a PDF file. Closing it
// deletes it, and the rows it holds with it.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    // Where the failures of printing and writing go: their number and
    // description.
    using FailureReport = std::function<void(int number, const QString &description)>;

    explicit PreviewWindow(FailureReport failureReport, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Shows another filling, from its first page, under its layout's caption.
    void setReport(const Report &report);
    const Report &report() const { return m_report; }

    int currentPage() const { return m_page; }
    // Shows page n (from 1; held to the pages there are).
    void showPage(int page);
    void firstPage() { showPage(1); }
    void previousPage() { showPage(m_page - 1); }
    void nextPage() { showPage(m_page + 1); }
    void lastPage() { showPage(m_report.pageCount()); }

    void fitToWidth();
    void wholePage();
    void zoomIn();
    void zoomOut();

    // The print dialog, then the pages chosen on the printer chosen; the
    // report is paginated afresh for another paper.
    void print();
    // A file chosen to save in, then every page written to it as PDF, whole
    // or not at all: a failure is reported with the file's error (61 or 75
    // and the system's reason), and a file of that name stays as it was.
    void saveAsPdf();

    QPrintPreviewWidget *previewWidget() const { return m_preview; }

private:
    void buildToolBar();
    QAction *makeAction(const char *name, const QString &text, const char *icon, const QKeySequence &key,
                        std::function<void()> slot);
    void drawCurrentPage(QPrinter *printer);
    void showControls();
    void placeOnScreen();
    QString suggestedPdfName() const;

    FailureReport m_failureReport;
    Report m_report;
    int m_page = 1;
    std::unique_ptr<QPrinter> m_printer; // the preview's own: pages are drawn on it when shown
    QPrintPreviewWidget *m_preview = nullptr;
    QSpinBox *m_pageBox = nullptr;
    QLabel *m_pageCount = nullptr;
    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
};

} // namespace report
