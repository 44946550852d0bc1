/*
 * Builds and runs the list window of one category. The constructor lays out every control in code
 * from twip places: a three-page tab strip (grid, detail panel, print lists), the button bar and
 * the position panel. It also creates an idle timer for the slice read. load() opens m_rsLijst,
 * binds the grid through a RecordsetModel, fills the panel, refreshes and starts the read. Grid
 * and record set mirror each other's current row through followRecordset and gridCurrentChanged,
 * with m_followingRecordset stopping the echo. Each user move ends in showMovedRow. unload() runs
 * once, whether reached from closeEvent or from the destructor.
 */
#include "frmLijst.h"
#include "shell/WindowPlaces.h"

#include "ItemDeletion.h"
#include "ItemOpener.h"
#include "ListDialogs.h"
#include "ListGrid.h"
#include "ListWindowTable.h"
#include "RecordsetModel.h"
#include "picture/Photo.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FocusReturn.h"
#include "platform/ui/Twips.h"
#include "shell/ButtonIcons.h"
#include "shell/ErrorRules.h"
#include "shell/Pictures.h"
#include "shell/modBrosvelde.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace browse {

namespace {

using ui::arial;

// Column 13 holds the photo; panelRows has no row for it, so m_txtRecord[13] stays null and
// ToonRecord skips it.
constexpr int FotoColumn = 13;
// Height in twips of each panel box and caption; the grid's rows use it too, converted to pixels.
constexpr int RowHeight = 285;

// The grid's key codes of the arrow keys, and the bits of the shift state.
constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;
// The shift bits combine: Shift with Ctrl gives 1 | 2 = 3.
constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;

namespace colours = ui::colours;

// For example "txtRecord", 3 gives "txtRecord(3)", the same form control() builds to find a
// control array element.
QString arrayName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// One row of the detail panel: the box of a column and its caption, in the
// places of the panel's design. A caption of nullptr is one that differs per
// category; a caption left of 0 means the box has none.
struct PanelRow
{
    // Index both into m_txtRecord and into the record set's fields, as ToonRecord reads
    // Fields(column).
    int column;
    const char *caption;
    // Tested as below zero in buildFormTab: row 14, with -1, gets a box and no caption.
    int captionLeft;
    int captionTop;
    // A right-aligned caption takes its width from the gap up to its box rather than CaptionWidth.
    bool rightAligned;
    int boxLeft;
    int boxTop;
    // The design width; boxWidth() replaces it for the columns whose width depends on the
    // category.
    int boxWidth;
};

// Top to bottom, then the right-hand rows; the widths that differ per
// category come from the category's table.
// clang-format off
constexpr PanelRow panelRows[] = {
    {0, "Nummer :", 240, 100, false, 1920, 100, 6495},
    {1, "Titel :", 240, 500, false, 1920, 500, 6495},
    {2, nullptr, 240, 900, false, 1920, 900, 6495},
    {3, "Genre :", 240, 1300, false, 1920, 1300, 6495},
    {4, nullptr, 240, 1695, false, 1920, 1700, 495},
    {5, "Waardering :", 240, 2100, false, 1920, 2100, 495},
    {6, "Taal :", 240, 2500, false, 1920, 2500, 1935},
    {16, "Aard :", 240, 2900, false, 1920, 2900, 2895},
    {8, "Prijs :", 240, 3300, false, 1920, 3300, 855},
    {9, nullptr, 240, 3705, false, 1920, 3700, 6495},
    {10, "Doelgroep :", 240, 4120, false, 1920, 4120, 6495},
    {11, "Status :", 240, 4550, false, 1920, 4550, 1455},
    {14, nullptr, -1, 0, false, 3480, 4550, 3015},
    {15, "Geplaatst in REK nummer :", 3720, 1695, true, 6240, 1700, 2055},
    {7, "Jaar uitgave :", 4995, 2100, true, 6240, 2100, 2175},
    {17, "Bijlagen (inlets) :", 4665, 2520, true, 6240, 2520, 2415},
    {18, "Type case :", 5115, 2925, true, 6240, 2925, 2055},
    {12, "Datum invoer :", 4680, 5200, false, 6000, 5200, 1935},
};
// clang-format on

// The width of a left caption, and where a right-aligned one ends: short of
// its box.
constexpr int CaptionWidth = 1620;
// Worked example, row 15: 6240 - 60 - 3720 gives a caption 2460 twips wide, ending 60 short of the
// box.
constexpr int CaptionGap = 60;

// Columns 6, 7, 9, 15 and 16 take the category table's width; so the 2175 of column 7 in panelRows
// is never used.
int boxWidth(const PanelRow &row, const ListWindowTable &table)
{
    switch (row.column) {
    case 6: return table.taalWidth;
    case 7: return table.jaarWidth;
    case 9: return table.isbnWidth;
    case 15: return table.rekWidth;
    case 16: return table.aardWidth;
    default: return row.boxWidth;
    }
}

// The captions that differ per category carry names of their own.
QString captionName(int column)
{
    // Column 7 keeps the fixed text "Jaar uitgave :" yet carries its own name, lblJaar.
    switch (column) {
    case 2: return QStringLiteral("lblAuteur");
    case 4: return QStringLiteral("lblAantal");
    case 7: return QStringLiteral("lblJaar");
    case 9: return QStringLiteral("lblISBN");
    default: return arrayName("lblRecord", column);
    }
}

// The rows with a nullptr caption are 2, 4, 9 and 14; 14 has no caption, so fromUtf8 is never
// reached with a null.
QString captionText(const PanelRow &row, const ListWindowTable &table)
{
    switch (row.column) {
    case 2: return QString(table.authorCaption);
    case 4: return QString(table.countCaption);
    case 9: return QString(table.isbnCaption);
    default: return QString::fromUtf8(row.caption);
    }
}

// A locked, borderless box of the panel: navy text on the button face.
QLineEdit *addPanelBox(QWidget *parent, const QString &name, int left, int top, int width)
{
    // The background is the parent's button colour, so the borderless box lies flat on the panel.
    QLineEdit *box = ui::addTextBox(
        parent, name, {left, top, width, RowHeight},
        {.font = arial(9.75), .text = colours::navy, .background = parent->palette().color(QPalette::Button)});
    box->setReadOnly(true);
    box->setFrame(false);
    return box;
}

// The grid's key code of a key: the arrow keys; 0 for the keys the window
// does not look at.
int keyCode(int key)
{
    // Any other key gives 0, which DataGrid1_KeyUp ignores.
    switch (key) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    default: return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // Worked example: Ctrl+Alt gives 2 | 4 = 6.
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) | (modifiers & Qt::ControlModifier ? CtrlMask : 0)
           | (modifiers & Qt::AltModifier ? AltMask : 0);
}

} // namespace

frmLijst::frmLijst(shell::Categorie categorie, ItemOpener openItem, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_categorie(categorie)
    , m_table(listWindowTable(categorie))
    , m_openItem(std::move(openItem))
{
    setObjectName(QString(shell::categorieInfo(categorie).listWindow));
    // Closing deletes the window; the destructor then calls unload() again, which m_unloaded turns
    // into a no-op.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString(m_table.title));
    ui::setWindowBackground(this);
    setFont(arial(9.75));
    buildControls();
    // A zero interval makes readOn run at each idle turn of the event loop; keepReading starts it
    // from load().
    m_reader = new QTimer(this);
    m_reader->setInterval(0);
    connect(m_reader, &QTimer::timeout, this, &frmLijst::readOn);
    shell::placeWindow(this, shell::CategoryWindowPlace);
    // When a modal dialog opened over this window closes, the focus comes back here.
    ui::returnFocusAfterModal(this);
}

frmLijst::~frmLijst()
{
    unload();
}

// --- the controls -------------------------------------------------------

void frmLijst::buildControls()
{
    // The border covering the whole window is added first, so every later control lies above it.
    m_imgOstrawe = ui::addBorder(this, QStringLiteral("imgOstrawe"),
                                 {0, 0, shell::CategoryWindowPlace.width, shell::CategoryWindowPlace.height});

    buildTabStrip();
    buildButtonBar();
    buildPositionPanel();
    connectPrintButtons();

    QLabel *image1 = ui::addPicture(this, QStringLiteral("Image1"), {120, 6360, 720, 720}, QPixmap());
    // The category picture is scaled to the label's pixel size, known only once addPicture has
    // placed it.
    image1->setPixmap(shell::categoryPicture(m_categorie).pixmap(image1->size()));
    ui::addLabel(this, QStringLiteral("Label9"), QString(m_table.title), {960, 6600, 1800, 400},
                 {.font = arial(14.25, true), .text = colours::navy});
}

void frmLijst::buildTabStrip()
{
    m_ssTab = new QWidget(this);
    m_ssTab->setObjectName(QStringLiteral("SSTab1"));
    ui::place(m_ssTab, {0, 0, 12000, 6255});

    m_tabs = new QTabBar(m_ssTab);
    m_tabs->setObjectName(QStringLiteral("SSTab1Tabs"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    m_tabs->setFont(arial(9.75, true));
    m_tabs->addTab(shell::gridTabIcon(), QStringLiteral(" Velden"));
    m_tabs->addTab(shell::formTabIcon(), QStringLiteral(" Formulier"));
    m_tabs->addTab(shell::printButtonIcon(), QStringLiteral(" Afdrukken"));
    // The tabs begin 60 twips in from the strip's left edge.
    m_tabs->move(ui::twipsToPixels(60), 0);
    m_tabs->resize(m_tabs->sizeHint());

    // Each page covers the whole strip, so that the places on it count from
    // the strip's corner as those of the design do; its frame begins under
    // the tabs.
    for (int i = 0; i < int(m_pages.size()); ++i) {
        auto *page = new QWidget(m_ssTab);
        page->setObjectName(QStringLiteral("SSTab1Page%1").arg(i));
        page->setGeometry(m_ssTab->rect());
        auto *frame = new QFrame(page);
        frame->setFrameShape(QFrame::StyledPanel);
        // The frame begins one pixel above the tabs' bottom edge so that its line joins the tabs.
        frame->setGeometry(0, m_tabs->height() - 1, page->width(), page->height() - m_tabs->height() + 1);
        m_pages[i] = page;
    }
    // The pages are built in the order of the tabs, so tab index and page index match.
    buildGridTab(m_pages[0]);
    buildFormTab(m_pages[1]);
    buildPrintTab(m_pages[2]);

    connect(m_tabs, &QTabBar::currentChanged, this, &frmLijst::showTab);
    // Opens on the form page; the direct showTab call sets the page visibility however the bar
    // reports the change.
    m_tabs->setCurrentIndex(1);
    showTab(1);
}

void frmLijst::showTab(int index)
{
    for (int i = 0; i < int(m_pages.size()); ++i)
        m_pages[i]->setVisible(i == index);
    // The pages are created after the tab bar and cover the whole strip, so without raise they
    // would hide the tabs.
    m_tabs->raise();
}

void frmLijst::buildGridTab(QWidget *page)
{
    auto *grid = new ListGrid(page);
    // The grid calls back here to read every remaining row when a move may go past the rows read
    // so far.
    grid->setReadRest([this] { readToTheEnd(); });
    m_grid = grid;
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setFont(arial(8.25));
    m_grid->verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(RowHeight));
    m_grid->horizontalHeader()->setDefaultSectionSize(ui::twipsToPixels(1500));
    // Key releases on the grid reach eventFilter, which turns them into DataGrid1_KeyUp calls.
    m_grid->installEventFilter(this);
    ui::place(m_grid, {0, 600, 11955, 5340});

    const ui::Look hint{.font = arial(8.25, true), .text = colours::darkRed};
    ui::addLabel(page, QStringLiteral("lblSchuifbalken"),
                 QStringLiteral("gebruik de schuifbalk onderaan om naar rechts te verplaatsen"), {5760, 120, 6120, 255},
                 hint);
    ui::addLabel(page, QStringLiteral("lblUitgeleend"), QString(m_table.photoHint), {120, 6000, 11760, 240}, hint);
}

void frmLijst::buildFormTab(QWidget *page)
{
    m_frame1 = ui::addPanel(page, QStringLiteral("Frame1"), {120, 600, 11775, 5535});

    // Rows past the category's last column are skipped, so their m_txtRecord entries stay null and
    // ToonRecord passes them by.
    const int lastColumn = shell::categorieInfo(m_categorie).lastColumn;
    for (const PanelRow &row : panelRows) {
        if (row.column > lastColumn)
            continue;
        QLineEdit *box =
            addPanelBox(m_frame1, arrayName("txtRecord", row.column), row.boxLeft, row.boxTop, boxWidth(row, m_table));
        m_txtRecord[row.column] = box;
        if (row.captionLeft < 0)
            continue;
        // Worked example, row 7: 6240 - 60 - 4995 = 1185 twips; a left caption always gets 1620.
        const int width = row.rightAligned ? row.boxLeft - CaptionGap - row.captionLeft : CaptionWidth;
        QLabel *caption = ui::addLabel(m_frame1, captionName(row.column), captionText(row, m_table),
                                       {row.captionLeft, row.captionTop, width, RowHeight}, {},
                                       (row.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // Column 17 is hidden when the category table says so, yet its box stays in m_txtRecord
        // and ToonRecord still fills it.
        if (row.column == 17 && !m_table.bijlageVisible) {
            caption->hide();
            box->hide();
        }
    }

    // The euro sign sits right of the price box (column 8 ends at 1920 + 855 = 2775).
    QLineEdit *munt = addPanelBox(m_frame1, QStringLiteral("txtMunt"), 2880, 3300, 255);
    munt->setText(QStringLiteral("\u20ac"));
    // The minutes label shares the top 3705 with the row of column 9.
    if (m_table.showsMinutes)
        ui::addLabel(m_frame1, QStringLiteral("Label27"), QStringLiteral("minuten"), {2880, 3705, 1200, RowHeight});

    ui::addEtchedLine(m_frame1, QStringLiteral("Line1"), 120, 5040, 11640);

    ui::addLabel(m_frame1, QStringLiteral("lblFoto"), QStringLiteral("Foto (cover) :"), {8880, 120, 2295, RowHeight});
    m_foto3 = new picture::Photo(m_frame1);
    m_foto3->setObjectName(QStringLiteral("Foto3"));
    ui::place(m_foto3, {8880, 480, m_table.photoWidth, 2295});
    m_cmdFotoTonen = ui::addPictureButton(m_frame1, QStringLiteral("cmdFotoTonen"), shell::photoButtonIcon(),
                                          QStringLiteral("FOTO TONEN"), {m_table.photoButtonLeft, 1320, 735, 615});
    QLabel *hint = ui::addLabel(m_frame1, QStringLiteral("lblFotoTonen"),
                                QStringLiteral("klik eventueel op de knop  'FOTO' ( indien een foto voorhanden is )"),
                                {8400, 2880, 3255, 615}, {.font = arial(8.25, true), .text = colours::darkRed},
                                Qt::AlignHCenter | Qt::AlignTop);
    hint->setWordWrap(true);

    connect(m_cmdFotoTonen, &QToolButton::clicked, this, &frmLijst::cmdFotoTonen_Click);
}

void frmLijst::buildPrintTab(QWidget *page)
{
    ui::addRoundedShape(page, QStringLiteral("Shape3"), {120, 600, 855, 3015});
    for (int i = 0; i < 3; ++i) {
        const PrintListTexts &texts = m_table.printLists[i];
        // The three print rows start at 720, 1680 and 2640 twips.
        const int top = 720 + 960 * i;
        const QString number = QString::number(i + 1);
        ui::addPictureButton(page, QStringLiteral("cmdRapport") + number, shell::printButtonIcon(), QString(),
                             {240, top, 615, 615});
        QLabel *title = ui::addLabel(page, QStringLiteral("lblRapportTitel") + number, QString(texts.title), {},
                                     {.font = arial(12, true), .text = colours::navy});
        ui::fitToText(title, 1200, top + 30);
        // The column list follows the title on its line, whatever the title's length.
        QLabel *columns = ui::addLabel(page, QStringLiteral("lblRapportVelden") + number, QString(texts.columns), {},
                                       {.font = arial(8.25, true), .text = colours::darkTeal});
        columns->adjustSize();
        // The column list goes 180 twips right of the title's right edge and 30 twips lower than
        // the title, so both follow the title's real length.
        columns->move(title->geometry().right() + ui::twipsToPixels(180), ui::twipsToPixels(top + 60));
        ui::addLabel(page, QStringLiteral("lblRapportUitleg") + number, QString(texts.hint),
                     {1200, top + 390, 10560, 255}, {.font = arial(8.25, true), .text = colours::darkRed});
    }
}

void frmLijst::buildButtonBar()
{
    ui::addRoundedShape(this, QStringLiteral("Shape1"), {2760, 6360, 5895, 855});
    // Every bar button is 615 twips square on the same top; their lefts step by 720.
    const auto button = [this](const QString &name, const QIcon &picture, const char *toolTip, int left) {
        return ui::addPictureButton(this, name, picture, QLatin1String(toolTip), {left, 6480, 615, 615});
    };
    // Index 1 adds and index 0 changes; cmdWijzigen_Click treats any index other than 0 as adding.
    m_cmdWijzigen[1] = button(arrayName("cmdWijzigen", 1), shell::addButtonIcon(), "TOEVOEGEN VAN ITEMS", 2880);
    m_cmdWijzigen[0] = button(arrayName("cmdWijzigen", 0), shell::changeButtonIcon(), "AANPASSEN VAN ITEMS", 3600);
    m_cmdTaakUitvoeren[0] = button(arrayName("cmdTaakUitvoeren", 0), shell::findButtonIcon(), "ZOEKEN", 4320);
    m_cmdTaakUitvoeren[1] = button(arrayName("cmdTaakUitvoeren", 1), shell::filterButtonIcon(), "FILTEREN", 5040);
    m_cmdTaakUitvoeren[2] = button(arrayName("cmdTaakUitvoeren", 2), shell::sortButtonIcon(), "SORTEREN", 5760);
    m_cmdWissen = button(QStringLiteral("cmdWissen"), shell::deleteButtonIcon(), "VERWIJDEREN", 6480);
    m_cmdVernieuwen =
        button(QStringLiteral("cmdVernieuwen"), shell::refreshButtonIcon(), "VERNIEUWEN VAN DE GEGEVENS", 7200);
    m_cmdSluiten = button(QStringLiteral("cmdSluiten"), shell::closeButtonIcon(), "SLUITEN", 7920);

    for (int index = 0; index < 2; ++index)
        connect(m_cmdWijzigen[index], &QToolButton::clicked, this, [this, index] { cmdWijzigen_Click(index); });
    for (int index = 0; index < 3; ++index)
        connect(m_cmdTaakUitvoeren[index], &QToolButton::clicked, this,
                [this, index] { cmdTaakUitvoeren_Click(index); });
    connect(m_cmdWissen, &QToolButton::clicked, this, &frmLijst::cmdWissen_Click);
    connect(m_cmdVernieuwen, &QToolButton::clicked, this, &frmLijst::cmdVernieuwen_Click);
    connect(m_cmdSluiten, &QToolButton::clicked, this, &frmLijst::cmdSluiten_Click);
}

void frmLijst::buildPositionPanel()
{
    ui::addRoundedShape(this, QStringLiteral("Shape2"), {9480, 6360, 2415, 855});

    m_txtHuidigeRecord = ui::addTextBox(this, QStringLiteral("txtHuidigeRecord"), {9600, 6480, 855, 315},
                                        {.font = arial(8.25), .background = colours::silver});
    m_txtHuidigeRecord->setFrame(false);
    m_txtHuidigeRecord->setAlignment(Qt::AlignCenter);

    const ui::Look small{.font = arial(8.25), .text = colours::black};
    ui::addLabel(this, QStringLiteral("Label12"), QStringLiteral("van"), {10560, 6480, 360, 285}, small);
    m_lblMaxRecords =
        ui::addLabel(this, QStringLiteral("lblMaxRecords"), QString(), {10920, 6480, 825, 285}, small, Qt::AlignCenter);

    QFrame *fraNavigeren = ui::addPanel(this, QStringLiteral("fraNavigeren"), {9600, 6720, 2220, 435}, colours::silver);
    const QIcon pictures[] = {shell::firstButtonIcon(), shell::previousButtonIcon(), shell::nextButtonIcon(),
                              shell::lastButtonIcon()};
    // The lefts leave a gap between previous and next.
    constexpr int lefts[] = {40, 480, 1320, 1770};
    for (int index = 0; index < 4; ++index) {
        m_cmdNavigeren[index] = ui::addPictureButton(fraNavigeren, arrayName("cmdNavigeren", index), pictures[index],
                                                     QString(), {lefts[index], 120, 400, 265});
        connect(m_cmdNavigeren[index], &QToolButton::clicked, this, [this, index] { cmdNavigeren_Click(index); });
    }
}

QWidget *frmLijst::control(const QString &name, int index) const
{
    // A negative index looks up the plain name; otherwise it uses the "name(index)" form that
    // arrayName gives the controls.
    const QString objectName = index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    return findChild<QWidget *>(objectName);
}

// --- opening ------------------------------------------------------------

bool frmLijst::load()
{
    // The window is placed again at each load.
    shell::placeWindow(this, shell::CategoryWindowPlace);
    try {
        // Other errors are reported and the load goes on with the record set as it stands,
        // possibly not open; ToonRecord checks isOpen.
        openRecordset();
    } catch (const dao::DaoError &error) {
        shell::MeldFout(error);
        // A category whose table the catalogue lacks has nothing to show.
        if (error.Number() == dao::ErrorNumber::TableNotFound)
            return false;
    }
    // Each step runs under reportAndStop, so a failing bind is reported and the steps after it
    // still run.
    shell::reportAndStop([this] { bindGrid(); });
    ToonRecord();
    shell::reportAndStop([this] { refresh(); });
    keepReading();
    return true;
}

void frmLijst::openRecordset()
{
    m_rsLijst = std::make_unique<dao::Recordset>();
    // A client cursor, reading SliceRows rows per slice.
    m_rsLijst->setCursorLocation(dao::CursorLocation::Client);
    m_rsLijst->setSliceSize(SliceRows);
    // A reset of the record set's rows goes to listReset.
    connect(m_rsLijst.get(), &dao::Recordset::rowsReset, this, &frmLijst::listReset);
    m_rsLijst->Open(dao::Query::table(QString(shell::categorieInfo(m_categorie).table)), shell::Verbinding(),
                    dao::CursorType::Dynamic, dao::LockType::Optimistic);
}

void frmLijst::bindGrid()
{
    // The model is made once and given the record set again on each bind.
    if (!m_model)
        m_model = new RecordsetModel(this);
    m_model->setRecordset(m_rsLijst.get());
    // setModel gives the grid a new selection model, so the currentChanged connection can only be
    // made after it, and only when the model changes.
    if (m_grid->model() != m_model) {
        m_grid->setModel(m_model);
        connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmLijst::gridCurrentChanged);
    }
    if (m_rsLijst) {
        // UniqueConnection keeps repeated binds from connecting followRecordset more than once.
        connect(m_rsLijst.get(), &dao::Recordset::currentChanged, this, &frmLijst::followRecordset,
                Qt::UniqueConnection);
        // The grid shows the record set's current row at once, without waiting for a move.
        followRecordset(m_rsLijst->currentIndex());
    }
}

// --- the panel ----------------------------------------------------------

void frmLijst::ToonRecord()
{
    dao::Recordset *rs = m_rsLijst.get();
    // A record set that did not open has no count to show.
    shell::passOver([&] {
        if (rs && rs->isOpen())
            m_lblMaxRecords->setText(QString::number(rs->expectedCount()));
    });
    // "0" stays when there is no open record set or no row; AbsolutePosition counts from 1.
    m_txtHuidigeRecord->setText(QStringLiteral("0"));
    shell::passOver([&] {
        if (rs && rs->isOpen() && rs->RecordCount() >= 1)
            m_txtHuidigeRecord->setText(QString::number(rs->AbsolutePosition()));
    });
    for (int column = 0; column < int(m_txtRecord.size()); ++column) {
        QLineEdit *box = m_txtRecord[column];
        if (!box)
            continue;
        // Each box is cleared first, so a field that throws leaves it empty instead of showing the
        // previous row's value.
        box->clear();
        shell::passOver([&] {
            if (rs) {
                box->setText(rs->Fields(column).Text());
            }
        });
    }
}

void frmLijst::refresh()
{
    // A refresh drops any filter the filter dialog set, then reads every row again.
    m_rsLijst->clearFilter();
    m_rsLijst->Requery();
    ToonRecord();
}

void frmLijst::cmdVernieuwen_Click()
{
    if (m_rsLijst)
        shell::reportAndStop([this] { refresh(); });
}

// --- moves --------------------------------------------------------------

void frmLijst::cmdNavigeren_Click(int index)
{
    if (m_rsLijst)
        shell::NavigeerRecord(index, *m_rsLijst);
    // The panel is refilled even when there is no record set, which clears it.
    showMovedRow();
}

void frmLijst::showMovedRow()
{
    clearPicture();
    // Shown again because cmdFotoTonen_Click hides it after use.
    m_cmdFotoTonen->show();
    ToonRecord();
}

void frmLijst::showingEveryMove(const std::function<void()> &change)
{
    const QMetaObject::Connection following =
        connect(m_rsLijst.get(), &dao::Recordset::currentChanged, this, &frmLijst::showMovedRow);
    // The connection lasts only while change runs; the scope guard disconnects it even when change
    // throws.
    const auto stopFollowing = qScopeGuard([&following] { disconnect(following); });
    change();
}

void frmLijst::clearPicture()
{
    m_foto3->setPicture(QImage());
}

void frmLijst::DataGrid1_KeyUp(int keyCode, int shift)
{
    Q_UNUSED(shift)
    if (keyCode == KeyUp || keyCode == KeyDown)
        showMovedRow();
}

void frmLijst::DataGrid1_RowColChange(int lastRow, int lastCol)
{
    Q_UNUSED(lastRow)
    Q_UNUSED(lastCol)
    showMovedRow();
}

void frmLijst::followRecordset(int row)
{
    if (!m_model || m_grid->model() != m_model)
        return;
    // The rollback resets the flag on every return, and while it is set gridCurrentChanged ignores
    // the moves made here.
    const QScopedValueRollback<bool> following(m_followingRecordset, true);
    QItemSelectionModel *selection = m_grid->selectionModel();
    // A row outside the model, such as -1 with no current record, leaves the grid without a
    // selection.
    if (row < 0 || row >= m_model->rowCount()) {
        selection->clear();
        return;
    }
    // The current column is kept and clamped: no current cell (-1) gives 0, and a column past the
    // model's end gives the last one.
    const int column = std::max(m_grid->currentIndex().column(), 0);
    const QModelIndex index = m_model->index(row, std::min(column, m_model->columnCount() - 1));
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void frmLijst::gridCurrentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_followingRecordset || !current.isValid() || !m_rsLijst)
        return;
    if (current.row() != m_rsLijst->currentIndex())
        shell::passOver([&] { m_rsLijst->setAbsolutePosition(current.row() + 1); });
    DataGrid1_RowColChange(previous.row(), previous.column());
}

bool frmLijst::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeats are skipped, so a held arrow key refills the panel once, on its release.
        if (!key->isAutoRepeat())
            DataGrid1_KeyUp(keyCode(key->key()), shiftState(key->modifiers()));
    }
    return QWidget::eventFilter(watched, event);
}

// --- the photo ----------------------------------------------------------

void frmLijst::cmdFotoTonen_Click()
{
    // The button hides once used; showMovedRow shows it again at the next move.
    m_cmdFotoTonen->hide();
    if (!m_rsLijst) {
        clearPicture();
        return;
    }
    try {
        dao::Field foto = m_rsLijst->Fields(QStringLiteral("Foto"));
        // An empty Foto field clears the frame instead of loading.
        if (foto.ActualSize() > 0)
            m_foto3->LadenFotoBestand(foto);
        else
            clearPicture();
    } catch (const dao::DaoError &) {
        // No current row: the frame is cleared as for an item without a photo.
        clearPicture();
    }
}

// --- adding and changing --------------------------------------------------

void frmLijst::cmdWijzigen_Click(int index)
{
    if (!m_rsLijst)
        return;
    // Any index other than 0 means adding, which needs no current item.
    const bool toevoegen = index != 0;
    // Changing needs an item: without one the record window would open on
    // the number of an earlier change.
    if (!toevoegen && m_rsLijst->currentIndex() < 0) {
        ui::MsgBox(QString(m_table.noItemMessage), ui::Icon::Warning, QString(), this);
        return;
    }
    shell::passOver([&] {
        if (m_openItem)
            m_openItem(m_categorie, toevoegen, everyRow());
    });
    // After the record window the list is read again, so additions and changes show; errors here
    // are passed over too.
    shell::passOver([this] { refresh(); });
}

// --- deleting, finding, filtering and sorting -------------------------------

void frmLijst::cmdWissen_Click()
{
    // The panel is refilled only when deleteCurrentItem reports that it deleted.
    if (m_rsLijst && deleteCurrentItem(*m_rsLijst, m_table, this))
        showMovedRow();
}

void frmLijst::cmdTaakUitvoeren_Click(int index)
{
    // What the dialog does shows at once, in the grid and in the panel,
    // also while the find dialog stays open.
    if (m_rsLijst && shell::reportAndStop([this] { everyRow(); }))
        showingEveryMove([this, index] { openListDialog(index, *m_rsLijst, this); });
}

// --- closing ------------------------------------------------------------

void frmLijst::cmdSluiten_Click()
{
    // close() runs closeEvent and with it unload() before the main window hears that its tab strip
    // is to show.
    close();
    emit tabStripRequested();
}

void frmLijst::keyPressEvent(QKeyEvent *event)
{
    // The close button is the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() goes through cmdSluiten_Click, so Escape closes exactly as the button does.
        m_cmdSluiten->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmLijst::closeEvent(QCloseEvent *event)
{
    unload();
    QWidget::closeEvent(event);
}

void frmLijst::unload()
{
    // Only the first call unloads; closeEvent and the destructor both call here.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Nothing reads on for a window that has gone.
    if (m_reader)
        m_reader->stop();
    // Listeners hear of the unload while the record set still exists.
    emit unloaded();
    // The grid lets go of the model before it is deleted, and the model goes before the record set
    // it reads.
    if (m_grid)
        m_grid->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    m_rsLijst.reset();
}

} // namespace browse
