/*
 * Shows a Report one page at a time in a top-level window: a QPrintPreviewWidget draws on a
 * private PDF printer, and each time it asks, drawCurrentPage paints only the page in m_page.
 * Moving to another page sets m_page and calls updatePreview, and showControls then brings the
 * page box, the count label and the four page actions in line. Printing uses a printer of its own,
 * and print and PDF failures go to the failure report callback as a number and a message.
 */
#include "PreviewWindow.h"

#include "platform/dao/DaoError.h"
#include "platform/ui/Desktop.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double MillimetresPerInch = 25.4;
constexpr double ZoomStep = 1.25;

// Twips to millimetres: 11906 twips is 11906 × 25.4 / 1440 ≈ 210.0 mm; FuzzyMatch lets QPageSize
// take a standard size that lies this close, such as A4.
QPageSize pageSizeOf(const QSize &twips)
{
    return QPageSize(
        QSizeF(twips.width() * MillimetresPerInch / TwipsPerInch, twips.height() * MillimetresPerInch / TwipsPerInch),
        QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

// The reverse, rounded to whole twips: 210 mm is 210 / 25.4 × 1440 ≈ 11905.5 twips, which lround
// makes 11906, so a paper of 11906 twips goes out and comes back as 11906 and compares equal.
QSize paperOf(const QPrinter &printer)
{
    const QSizeF millimetres = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return QSize(int(std::lround(millimetres.width() / MillimetresPerInch * TwipsPerInch)),
                 int(std::lround(millimetres.height() / MillimetresPerInch * TwipsPerInch)));
}

// A printer that draws on the whole sheet, so that the report's twips count
// from the paper's corner.
void setPaper(QPrinter &printer, const QSize &twips)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(pageSizeOf(twips), QPageLayout::Portrait, QMarginsF()));
}

} // namespace

PreviewWindow::PreviewWindow(FailureReport failureReport, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_failureReport(std::move(failureReport))
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmAfdrukvoorbeeld"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The preview only ever draws on this printer; it never prints.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    setPaper(*m_printer, m_report.paper());

    m_preview = new QPrintPreviewWidget(m_printer.get(), this);
    m_preview->setObjectName(QStringLiteral("prvPagina"));
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    // paintRequested comes on every updatePreview, which is how a new page or report gets drawn.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &PreviewWindow::drawCurrentPage);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(findChild<QToolBar *>());
    layout->addWidget(m_preview, 1);
    placeOnScreen();
    showControls();
}

PreviewWindow::~PreviewWindow()
{
    // The preview widget draws on the printer: it goes first.
    delete m_preview;
}

QAction *PreviewWindow::makeAction(const char *name, const QString &text, const char *icon, const QKeySequence &key,
                                   std::function<void()> slot)
{
    auto *action = new QAction(QIcon::fromTheme(QLatin1String(icon)), text, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(text);
    if (!key.isEmpty())
        action->setShortcut(key);
    connect(action, &QAction::triggered, this, std::move(slot));
    // The action belongs to the window and is added to it, so its shortcut lives with the window;
    // an empty key sequence sets none.
    addAction(action);
    return action;
}

void PreviewWindow::buildToolBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tlbAfdrukvoorbeeld"));
    bar->setMovable(false);

    m_first = makeAction("actEerstePagina", QStringLiteral("Eerste pagina"), "go-first",
                         QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { firstPage(); });
    m_previous = makeAction("actVorigePagina", QStringLiteral("Vorige pagina"), "go-previous",
                            QKeySequence(Qt::Key_PageUp), [this] { previousPage(); });
    bar->addAction(m_first);
    bar->addAction(m_previous);

    m_pageBox = new QSpinBox(bar);
    m_pageBox->setObjectName(QStringLiteral("txtPagina"));
    m_pageBox->setAlignment(Qt::AlignRight);
    // Without keyboard tracking valueChanged comes only on Enter or when focus leaves, so typing
    // 12 does not first jump to page 1.
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setToolTip(QStringLiteral("Pagina"));
    connect(m_pageBox, &QSpinBox::valueChanged, this, &PreviewWindow::showPage);
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(bar);
    m_pageCount->setObjectName(QStringLiteral("lblPaginas"));
    m_pageCount->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(m_pageCount);

    m_next = makeAction("actVolgendePagina", QStringLiteral("Volgende pagina"), "go-next",
                        QKeySequence(Qt::Key_PageDown), [this] { nextPage(); });
    m_last = makeAction("actLaatstePagina", QStringLiteral("Laatste pagina"), "go-last",
                        QKeySequence(Qt::CTRL | Qt::Key_End), [this] { lastPage(); });
    bar->addAction(m_next);
    bar->addAction(m_last);
    bar->addSeparator();
    bar->addAction(makeAction("actPaginabreedte", QStringLiteral("Paginabreedte"), "zoom-fit-width", QKeySequence(),
                              [this] { fitToWidth(); }));
    bar->addAction(makeAction("actHelePagina", QStringLiteral("Hele pagina"), "zoom-fit-best", QKeySequence(),
                              [this] { wholePage(); }));
    bar->addAction(
        makeAction("actInzoomen", QStringLiteral("Inzoomen"), "zoom-in", QKeySequence::ZoomIn, [this] { zoomIn(); }));
    bar->addAction(makeAction("actUitzoomen", QStringLiteral("Uitzoomen"), "zoom-out", QKeySequence::ZoomOut,
                              [this] { zoomOut(); }));
    bar->addSeparator();
    bar->addAction(makeAction("actAfdrukken", QStringLiteral("Afdrukken..."), "document-print", QKeySequence::Print,
                              [this] { print(); }));
    bar->addAction(makeAction("actOpslaanPdf", QStringLiteral("Opslaan als PDF..."), "document-save-as",
                              QKeySequence::Save, [this] { saveAsPdf(); }));
    bar->addSeparator();
    bar->addAction(makeAction("actSluiten", QStringLiteral("Sluiten"), "window-close", QKeySequence(Qt::Key_Escape),
                              [this] { close(); }));
}

void PreviewWindow::placeOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Nine tenths of the available height, and a width of at most four fifths of that height: on
    // 1920 × 1040 available pixels the window gets 748 × 936, centred.
    const int height = available.height() * 9 / 10;
    const int width = std::min(available.width() * 9 / 10, height * 4 / 5);
    resize(width, height);
    move(available.center() - rect().center());
}

void PreviewWindow::setReport(const Report &report)
{
    m_report = report;
    setWindowTitle(report.layout().caption);
    setPaper(*m_printer, report.paper());
    m_page = 1;
    m_preview->updatePreview();
    showControls();
}

void PreviewWindow::showPage(int page)
{
    // Clamped to the report's pages, with page 1 as the floor even for a report of no pages:
    // asking for 99 of 12 shows page 12.
    page = std::clamp(page, 1, std::max(m_report.pageCount(), 1));
    if (page != m_page) {
        m_page = page;
        m_preview->updatePreview();
        // A new page is read from its top.
        if (auto *view = m_preview->findChild<QGraphicsView *>())
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    }
    // Called even when the page stays, so that the box shows the clamped value and not what was
    // typed.
    showControls();
}

void PreviewWindow::drawCurrentPage(QPrinter *printer)
{
    QPainter painter(printer);
    // Twips to device units: at 1200 dots per inch the factor is 1200 / 1440, so 1440 twips draw
    // as 1200 dots, one inch.
    painter.scale(printer->resolution() / TwipsPerInch, printer->resolution() / TwipsPerInch);
    m_report.paintPage(painter, m_page);
}

void PreviewWindow::showControls()
{
    const int count = m_report.pageCount();
    {
        const QSignalBlocker blocker(m_pageBox);
        m_pageBox->setRange(1, std::max(count, 1));
        m_pageBox->setValue(m_page);
    }
    m_pageCount->setText(QStringLiteral("van %1").arg(count));
    m_first->setEnabled(m_page > 1);
    m_previous->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < count);
    m_last->setEnabled(m_page < count);
}

void PreviewWindow::fitToWidth()
{
    m_preview->fitToWidth();
}

void PreviewWindow::wholePage()
{
    m_preview->fitInView();
}

void PreviewWindow::zoomIn()
{
    m_preview->zoomIn(ZoomStep);
}

void PreviewWindow::zoomOut()
{
    m_preview->zoomOut(ZoomStep);
}

void PreviewWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    setPaper(printer, m_report.paper());
    printer.setDocName(m_report.layout().caption.trimmed());
    if (!ui::choosePrinter(printer, m_report.pageCount(), this))
        return;
    const QSize paper = paperOf(printer);
    // Another paper gets the report withPaper makes for it; the pages counted below are those of
    // onPaper, not of the preview.
    const Report onPaper = paper == m_report.paper() ? m_report : m_report.withPaper(paper);
    int first = 1;
    int last = onPaper.pageCount();
    // A range from 3 to 20 on 12 pages prints 3 to 12; a to-page of 0 runs to the end, and a
    // from-page of 0 means the whole report.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = std::min(printer.toPage() > 0 ? printer.toPage() : last, last);
    }
    // Full page again: the dialog may have set margins of its own.
    printer.setFullPage(true);
    // When the printer makes the copies itself the pages go once; otherwise they are sent
    // copyCount times, at least once.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    // A range that starts past the end, say from page 15 of 12, prints nothing and reports
    // nothing.
    if (first > last)
        return;
    for (int copy = 0; copy < copies; ++copy) {
        if (!onPaper.render(printer, first, last)) {
            // Names the output file when the printer has no name, as when printing to a file; the
            // first failed copy ends the printing.
            m_failureReport(
                ErrorNumber::PrinterFailed,
                QStringLiteral("De lijst kon niet afgedrukt worden op de printer '%1'.")
                    .arg(printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName()));
            return;
        }
    }
}

QString PreviewWindow::suggestedPdfName() const
{
    QString name = m_report.layout().caption.simplified();
    // A slash would split the name into folders: a caption Boeken 2/3 suggests Boeken 2-3.pdf, in
    // the documents folder or else the home folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QStringLiteral("Lijst");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name + QLatin1String(".pdf"));
}

void PreviewWindow::saveAsPdf()
{
    ui::FileRequest request;
    request.kind = ui::FileRequest::Save;
    request.title = QStringLiteral("Opslaan als PDF");
    request.filter = QStringLiteral("PDF-bestanden (*.pdf)|*.pdf|");
    request.start = suggestedPdfName();
    request.parent = this;
    const std::optional<QString> chosen = ui::chooseFile(request);
    if (!chosen)
        return;
    QString file = *chosen;
    // The suffix is added only when there is none: lijst becomes lijst.pdf, lijst.txt stays as it
    // is.
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1String(".pdf");
    try {
        m_report.writePdf(file);
    } catch (const dao::DaoError &error) {
        m_failureReport(error.Number(), error.Description());
    }
}

} // namespace report
