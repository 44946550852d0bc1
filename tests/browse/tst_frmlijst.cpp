/*
 * Tests the list window of each category through the shared Fixture: opening it on empty, full,
 * null and unreadable tables, moving by buttons, arrow keys and clicks, showing a photo,
 * refreshing, closing and reopening, opening from the main window, adding and changing, and
 * getting the keyboard back after a modal window. init gives the list windows an item opener that
 * records each call in m_opened and runs m_whileOpen, and counts the tabStripRequested signals.
 * Messages land in the scripted desktop instead of on screen, so each test checks them by count,
 * text and icon. cleanup closes every list window and drops the catalogue before the next test.
 */
#include "ListWindowFixture.h"

#include "browse/RecordsetModel.h"
#include "picture/Photo.h"
#include "platform/dao/Criterion.h"
#include "platform/dao/Currency.h"
#include "platform/ui/Twips.h"
#include "shell/frmBrosvelde.h"
#include "support/Looks.h"
#include "support/Pictures.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace listtest;

namespace {

// The highest txtRecord index of the category's panel; the tests treat 18 as the categories that
// also have the Bijlage and Case columns.
int lastColumn(Categorie categorie)
{
    return shell::categorieInfo(categorie).lastColumn;
}

// A picture file as an item's photo column holds it.
QByteArray bmpPhoto()
{
    // A 40 by 60 picture, encoded as BMP bytes; the photo tests check that the frame shows exactly
    // this size.
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QPainter(&image).fillRect(10, 10, 20, 40, Qt::yellow);
    return testsupport::imageBytes(image, "BMP");
}

// Shows a modal window standing for a record window or a message box, and
// closes it once it is up; then, as a window manager may do when a modal
// window goes, activates another window.
void showModalThenActivate(QWidget *activatedAfter)
{
    // The single-shot timer fires inside exec's own event loop, so the dialog is really up before
    // it is accepted and exec returns.
    QDialog modal;
    modal.setObjectName(QStringLiteral("modal"));
    QTimer::singleShot(0, &modal, &QDialog::accept);
    modal.exec();
    if (activatedAfter)
        activatedAfter->activateWindow();
}

// What one call of the list windows' item opener received, kept so that a test can check which
// item was opened and how.
struct OpenedItem
{
    Categorie categorie;
    bool toevoegen;
    // The list window's own record set, which the opener gets by reference; compared with
    // window->rsLijst() to show no copy was handed over.
    dao::Recordset *rsLijst;
    QString currentNummer; // column 0 of the list's current row as the opener found it
};

} // namespace

// Each slot runs between init and cleanup, and each data row of a _data slot runs as its own test
// with a fresh fixture.
class TestFrmLijst : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening_emptyCategory_data();
    void opening_emptyCategory();
    void opening_fillsEveryBoxOfTheCategory_data();
    void opening_fillsEveryBoxOfTheCategory();
    void opening_itemWithNullColumns();
    void panel_showsLongValuesFromTheirStart();
    void opening_unreadableTableReportsEachFailedStep();
    void opening_missingTableReportsAndStaysClosed();
    void navigation_movesThePanel();
    void grid_movesOfTheUserAndOfTheRecordsetAreOne();
    void photo_shownOnRequestAndClearedByTheNextMove_data();
    void photo_shownOnRequestAndClearedByTheNextMove();
    void refresh_clearsTheFilterAndKeepsTheOrder();
    void closing_showsTheTabStripAndReleasesTheWindow_data();
    void closing_showsTheTabStripAndReleasesTheWindow();
    void reopening_loadsFreshData();
    void openingTwice_bringsTheSameWindowForward();
    void mainWindow_opensTheListWindowOfTheCategory();
    void mainWindow_tabDoubleClickLeavesTheListWindowActive();
    void change_withoutCurrentItemWarnsAndOpensNothing_data();
    void change_withoutCurrentItemWarnsAndOpensNothing();
    void addAndChange_openTheRecordWindowThenRefresh_data();
    void addAndChange_openTheRecordWindowThenRefresh();
    void modalWindowClosed_givesTheKeyboardBack_data();
    void modalWindowClosed_givesTheKeyboardBack();
    void modalWindowOfAnotherWindow_leavesTheListWindowAlone();

private:
    // Fills the category's table with count generated items; photoShare is the share of them that
    // get bmpPhoto in their photo column.
    void fillGenerated(Categorie categorie, int count, double photoShare = 0.0);
    // Null when the panel has no box for that column: the photo column 13 and every column past
    // lastColumn.
    QLineEdit *box(frmLijst *window, int column) const;
    picture::Photo *foto3(frmLijst *window) const { return window->findChild<picture::Photo *>("Foto3"); }
    // Runs the pending deferred deletes now, so that a QPointer to a closed window reads null at
    // once.
    void deletePosted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Fixture m_f; // whose list windows' opener records in m_opened
    // Counts the tabStripRequested signals since init; each close of a list window should add
    // exactly one.
    int m_tabStripRequests = 0;
    QList<OpenedItem> m_opened;
    std::function<void()> m_whileOpen; // what the "record window" does while it is open
};

void TestFrmLijst::init()
{
    m_tabStripRequests = 0;
    m_opened.clear();
    m_whileOpen = nullptr;
    // A new ListWindows is built in init, so this opener and the signal connection below belong to
    // this test only.
    m_f.init([this](Categorie categorie, bool toevoegen, dao::Recordset &rs) {
        QString nummer;
        // A negative current index means no current row, as when adding to an empty category;
        // currentNummer then stays empty.
        if (rs.currentIndex() >= 0)
            nummer = rs.Fields(0).Text();
        m_opened << OpenedItem{categorie, toevoegen, &rs, nummer};
        // Runs while the opener is still inside its call, that is while the record window would be
        // open and before the list window refreshes.
        if (m_whileOpen)
            m_whileOpen();
    });
    connect(&m_f.listWindows(), &browse::ListWindows::tabStripRequested, this, [this] { ++m_tabStripRequests; });
}

void TestFrmLijst::cleanup()
{
    m_f.cleanup();
}

void TestFrmLijst::fillGenerated(Categorie categorie, int count, double photoShare)
{
    testsupport::ItemOptions options;
    options.count = count;
    options.photoShare = photoShare;
    options.photo = bmpPhoto();
    m_f.fill(categorie, testsupport::generatedItems(table(categorie), options));
}

QLineEdit *TestFrmLijst::box(frmLijst *window, int column) const
{
    return window->findChild<QLineEdit *>(QStringLiteral("txtRecord(%1)").arg(column));
}

// --- opening -------------------------------------------------------------

void TestFrmLijst::opening_emptyCategory_data()
{
    // Adds the categorie column with the categories as rows, so the test below runs once per
    // category.
    addCategoryRows();
}

void TestFrmLijst::opening_emptyCategory()
{
    QFETCH(Categorie, categorie);
    // The table of the category is empty: the window must open without any message.
    frmLijst *window = m_f.open(categorie);

    QVERIFY(m_f.desktop().messages().isEmpty());
    QCOMPARE(window->objectName(), QString(shell::categorieInfo(categorie).listWindow));
    QVERIFY(window->isVisible());
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    // The frame in twips, converted to pixels by ui::twipsRect, so the test holds at any screen
    // resolution.
    QCOMPARE(window->geometry(), ui::twipsRect(0, 1200, 12000, 7335));
    // The window opens on tab 1, the panel; the reopening test shows this holds whatever tab the
    // window had when it closed.
    QCOMPARE(window->tabs()->currentIndex(), 1);
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("0"));
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("0"));
    for (int column = 0; column <= lastColumn(categorie); ++column) {
        // Column 13 is the photo and has no text box to check.
        if (column != 13)
            QVERIFY2(box(window, column)->text().isEmpty(), qPrintable(QString::number(column)));
    }

    // Nothing moves: not the buttons, not the arrow keys in the grid.
    window->tabs()->setCurrentIndex(0);
    // Every navigation button and both arrow keys run on an empty set; the position must stay 0,
    // the record set off any row, and no error may surface.
    for (int index = 0; index < 4; ++index)
        Fixture::button(window, "cmdNavigeren", index)->click();
    QTest::keyClick(Fixture::grid(window), Qt::Key_Down);
    QTest::keyClick(Fixture::grid(window), Qt::Key_Up);
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("0"));
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("0"));
    QCOMPARE(window->rsLijst()->currentIndex(), -1);
    QVERIFY(m_f.desktop().messages().isEmpty());

    // The photo button hides itself and the frame stays empty.
    QToolButton *photoButton = Fixture::button(window, "cmdFotoTonen");
    QVERIFY(!photoButton->isHidden());
    photoButton->click();
    QVERIFY(photoButton->isHidden());
    QVERIFY(foto3(window)->Picture().isNull());
}

void TestFrmLijst::opening_fillsEveryBoxOfTheCategory_data()
{
    addCategoryRows();
}

void TestFrmLijst::opening_fillsEveryBoxOfTheCategory()
{
    QFETCH(Categorie, categorie);
    // These categories have two more columns, Bijlage and Case, as boxes 17 and 18.
    const bool extraColumns = lastColumn(categorie) == 18;
    Row row{{"Nummer", "41"},
            {"Titel", "De avonden"},
            {"Auteur", "Gerard Reve"},
            {"Genre", "Roman"},
            {"Aantal", "2"},
            {"Waardering", "4"},
            {"Taal", "Nederlands"},
            {"Jaar", "1947"},
            {"Prijs", QVariant::fromValue(dao::Currency::fromUnits(125000))},
            {"ISBN", "978-90-234"},
            {"Doelgroep", "Volwassenen"},
            {"Status", "Uitgeleend"},
            {"InvoerDatum", "16/12/2026"},
            {"Foto", bmpPhoto()},
            {"Ontlener", "Jan Peeters"},
            {"Rek", "R7"},
            {"Aard", "Paperback"}};
    if (extraColumns) {
        row.insert("Bijlage", "Boekje");
        row.insert("Case", "Jewel");
    }
    // A second item with only its number makes the count 2 and leaves the fully filled item as the
    // current first row.
    m_f.fill(categorie, {row, {{"Nummer", "42"}}});
    frmLijst *window = m_f.open(categorie);

    // Indexed by column; the empty entry at 13 stands for the photo, and the last two are only
    // checked where extraColumns holds.
    const QStringList expected = {"41",          "De avonden", "Gerard Reve", "Roman",   "2",
                                  "4",           "Nederlands", "1947",        "12,5",    "978-90-234",
                                  "Volwassenen", "Uitgeleend", "16/12/2026",  QString(), "Jan Peeters",
                                  "R7",          "Paperback",  "Boekje",      "Jewel"};
    for (int column = 0; column < expected.size(); ++column) {
        const QString which = QStringLiteral("column %1").arg(column);
        // Neither the photo column nor a column past the category's last has a box at all.
        if (column == 13 || column > lastColumn(categorie)) {
            QVERIFY2(!box(window, column), qPrintable(which));
            continue;
        }
        QVERIFY2(box(window, column), qPrintable(which));
        QCOMPARE(box(window, column)->text(), expected[column]);
        QVERIFY(box(window, column)->isReadOnly());
    }
    // Video keeps its inlets out of sight, and fills the box all the same.
    if (extraColumns)
        QCOMPARE(box(window, 17)->isVisibleTo(window), categorie != Categorie::Video);
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("2"));
    QVERIFY(foto3(window)->Picture().isNull()); // browsing shows no picture
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestFrmLijst::opening_itemWithNullColumns()
{
    // An item that has only its number: every other column is null.
    m_f.fill(Categorie::Spellen, {{{"Nummer", "5"}}});
    frmLijst *window = m_f.open(Categorie::Spellen);

    QCOMPARE(box(window, 0)->text(), QStringLiteral("5"));
    for (int column = 1; column <= 18; ++column) {
        if (column != 13)
            QVERIFY2(box(window, column)->text().isEmpty(), qPrintable(QString::number(column)));
    }
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("1"));

    // With a null photo the button still hides, the frame stays empty and no error is reported.
    Fixture::button(window, "cmdFotoTonen")->click();
    QVERIFY(Fixture::button(window, "cmdFotoTonen")->isHidden());
    QVERIFY(foto3(window)->Picture().isNull());
    QVERIFY(m_f.desktop().messages().isEmpty());
}

// Each checked value is wider than its box, yet the box must show it from the first character, not
// scrolled to its end.
void TestFrmLijst::panel_showsLongValuesFromTheirStart()
{
    // Longer than their boxes: the genre, the language, the year and the shelf.
    const QString genre = QStringLiteral("4 - Sciencefiction / Fantasy, Jongvolwassenen, Avontuur en Humor, "
                                         "Thrillers, Detectives en nog veel meer genres die niet passen");
    const QString shelf = QStringLiteral("12345 / kast links");
    m_f.fill(Categorie::Boeken,
             {{{"Nummer", "1"}, {"Genre", genre}, {"Taal", genre}, {"Jaar", shelf}, {"Rek", shelf}},
              {{"Nummer", "2"}, {"Genre", genre + shelf}, {"Taal", shelf + genre}, {"Jaar", genre}, {"Rek", genre}}});
    frmLijst *window = m_f.open(Categorie::Boeken);
    // The window has to be on screen so that the boxes have their real widths.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The Next click at the end of the first pass moves to item 2, so the second pass checks
    // values that a move wrote into the boxes.
    for (const char *row : {"first row", "after a move"}) {
        for (int column : {3, 6, 7, 15}) {
            QLineEdit *shown = box(window, column);
            const QString which = QStringLiteral("%1, column %2").arg(QLatin1String(row)).arg(column);
            QVERIFY2(shown->fontMetrics().horizontalAdvance(shown->text()) > shown->contentsRect().width(),
                     qPrintable(which));
            QVERIFY2(testsupport::firstShownPosition(shown) == 0, qPrintable(which));
        }
        Fixture::button(window, "cmdNavigeren", 2)->click();
    }
}

// The steps must run in this order: the view is made on weg while weg exists, then weg goes, which
// leaves a tblDVD that exists but fails on every read.
void TestFrmLijst::opening_unreadableTableReportsEachFailedStep()
{
    // The table is there but cannot be read: in its place a view of a table
    // that is gone.
    for (const char *sql :
         {"DROP TABLE tblDVD", "CREATE TABLE weg (x)", "CREATE VIEW tblDVD AS SELECT * FROM weg", "DROP TABLE weg"})
        m_f.sql(QLatin1String(sql));

    frmLijst *window = m_f.open(Categorie::DVD);

    // The record set does not open, and the refresh of the opening fails on it.
    QCOMPARE(m_f.desktop().messages().size(), 2);
    for (const ui::Message &message : m_f.desktop().messages()) {
        QCOMPARE(message.title, QStringLiteral("Er is een fout opgetreden."));
        QVERIFY(message.text.startsWith(QStringLiteral("Fout nummer : ")));
    }
    QVERIFY(window->isVisible());
    QCOMPARE(Fixture::grid(window)->model()->rowCount(), 0);
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("0"));
    // The count label stays empty here, unlike the empty table that shows 0, because no count
    // could be read.
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QString());
    QVERIFY(box(window, 0)->text().isEmpty());

    // The moves and the photo view pass over the closed record set.
    Fixture::button(window, "cmdNavigeren", 2)->click();
    Fixture::button(window, "cmdFotoTonen")->click();
    QVERIFY(foto3(window)->Picture().isNull());
    QCOMPARE(m_f.desktop().messages().size(), 2);
}

void TestFrmLijst::opening_missingTableReportsAndStaysClosed()
{
    // Strips has no table at all; Boeken is filled to show that the other categories are not
    // affected.
    m_f.sql(QStringLiteral("DROP TABLE tblStrips"));
    fillGenerated(Categorie::Boeken, 2);

    m_f.listWindows().openListWindow(Categorie::Strips);

    QCOMPARE(m_f.desktop().messages().size(), 1);
    const ui::Message &report = m_f.desktop().messages().constFirst();
    QCOMPARE(report.title, QStringLiteral("Er is een fout opgetreden."));
    QCOMPARE(report.icon, ui::Icon::Warning);
    // The report must start with the error number given by the connection and name the missing
    // table.
    QVERIFY2(report.text.startsWith(QStringLiteral("Fout nummer : -2147217865\n")), qPrintable(report.text));
    QVERIFY2(report.text.contains(QStringLiteral("tblStrips")), qPrintable(report.text));
    // No list window is kept for Strips, and after the deferred deletes no frmStrips window is
    // left among the top-level windows.
    QVERIFY(!m_f.listWindows().listWindow(Categorie::Strips));
    deletePosted();
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(window->objectName() != QStringLiteral("frmStrips"), "a list window of Strips is left");
    // The failed opening asks for the tab strip once, just as a closed window does.
    QCOMPARE(m_tabStripRequests, 1); // as if it had been closed

    // The other categories open as ever, and asking again reports again.
    frmLijst *boeken = m_f.open(Categorie::Boeken);
    QVERIFY(boeken->isVisible());
    QCOMPARE(Fixture::text(boeken, "lblMaxRecords"), QStringLiteral("2"));
    // A second attempt reports again: the failure is not remembered.
    m_f.listWindows().openListWindow(Categorie::Strips);
    QCOMPARE(m_f.desktop().messages().size(), 2);
    QVERIFY(!m_f.listWindows().listWindow(Categorie::Strips));
}

// --- moves ---------------------------------------------------------------

void TestFrmLijst::navigation_movesThePanel()
{
    // Five items whose numbers 1 to 5 follow the table order, so the number shown equals the
    // position.
    fillGenerated(Categorie::Boeken, 5);
    frmLijst *window = m_f.open(Categorie::Boeken);

    struct Step
    {
        int index;
        const char *position;
    };
    // Last, next past the end, previous, first, previous before the start.
    const Step steps[] = {{3, "5"}, {2, "5"}, {1, "4"}, {0, "1"}, {1, "1"}, {2, "2"}};
    for (const Step &step : steps) {
        Fixture::button(window, "cmdNavigeren", step.index)->click();
        QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QLatin1String(step.position));
        QCOMPARE(box(window, 0)->text(), QLatin1String(step.position)); // numbers 1 to 5 in table order
        // The grid's current row follows every move of the buttons.
        QCOMPARE(Fixture::grid(window)->currentIndex().row() + 1, QString(step.position).toInt());
    }
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("5"));
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestFrmLijst::grid_movesOfTheUserAndOfTheRecordsetAreOne()
{
    // Eight CD items, shown on tab 0 where the grid is.
    fillGenerated(Categorie::CD, 8);
    frmLijst *window = m_f.open(Categorie::CD);
    window->tabs()->setCurrentIndex(0);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableView *view = Fixture::grid(window);
    view->setFocus();

    // Arrow keys: the record set and the panel end on the row the key moved to.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(view->currentIndex().row(), 2);
    QCOMPARE(window->rsLijst()->AbsolutePosition(), 3);
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("3"));
    QCOMPARE(box(window, 0)->text(), QStringLiteral("3"));

    // A click on a row.
    const QModelIndex sixth = view->model()->index(5, 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(sixth).center());
    QCOMPARE(window->rsLijst()->AbsolutePosition(), 6);
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("6"));
    QCOMPARE(box(window, 1)->text(), window->rsLijst()->Fields(1).Text());

    // A move of the record set moves the grid, and the grid keeps its column.
    window->rsLijst()->MoveFirst();
    QCOMPARE(view->currentIndex().row(), 0);
    QCOMPARE(view->currentIndex().column(), 2);
    // After the descending sort the record set stays on item 1, and the grid's current row matches
    // the record set's index wherever the item now stands.
    window->rsLijst()->setSort(QStringLiteral("[Nummer] Desc"));
    QCOMPARE(view->currentIndex().row(), window->rsLijst()->currentIndex());
    QCOMPARE(view->model()->index(view->currentIndex().row(), 0).data().toString(), QStringLiteral("1"));
    // A filter that leaves no row leaves the grid with no current cell.
    window->rsLijst()->setFilter(dao::Criterion::matches(QStringLiteral("Nummer"), QStringLiteral("nothing")));
    QVERIFY(!view->currentIndex().isValid());
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestFrmLijst::photo_shownOnRequestAndClearedByTheNextMove_data()
{
    // Each row moves the current item in a different way after a photo was shown.
    QTest::addColumn<QString>("move");
    QTest::newRow("navigation button") << "navigation";
    QTest::newRow("down arrow in the grid") << "down";
    QTest::newRow("up arrow in the grid") << "up";
    QTest::newRow("click in the grid") << "click";
}

void TestFrmLijst::photo_shownOnRequestAndClearedByTheNextMove()
{
    QFETCH(QString, move);
    // Every second item has a photo: 2 and 4 do, 1 and 3 do not.
    fillGenerated(Categorie::DVD, 4, 0.5);
    frmLijst *window = m_f.open(Categorie::DVD);
    QTableView *view = Fixture::grid(window);
    // The grid's photo column shows a marker text for an item with a photo and nothing for one
    // without; it never shows the picture itself.
    QCOMPARE(view->model()->index(0, 13).data().toString(), QString());
    QCOMPARE(view->model()->index(1, 13).data().toString(), browse::RecordsetModel::photoText());

    // Puts item 2, which has a photo, in the panel so that the photo button has a picture to show.
    window->rsLijst()->setAbsolutePosition(2);
    window->ToonRecord();
    QToolButton *photoButton = Fixture::button(window, "cmdFotoTonen");
    photoButton->click();
    QVERIFY(photoButton->isHidden());
    // The frame now holds bmpPhoto at its own 40 by 60 size.
    QCOMPARE(foto3(window)->Picture().size(), QSize(40, 60));

    window->tabs()->setCurrentIndex(0);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // From row index 1: Next and Down go to index 2, Up to 0, the click to 3; the panel must show
    // the number of that row.
    int expectedRow = 0;
    if (move == "navigation") {
        Fixture::button(window, "cmdNavigeren", 2)->click();
        expectedRow = 2;
    } else if (move == "down") {
        QTest::keyClick(view, Qt::Key_Down);
        expectedRow = 2;
    } else if (move == "up") {
        QTest::keyClick(view, Qt::Key_Up);
        expectedRow = 0;
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(3, 1)).center());
        expectedRow = 3;
    }
    QVERIFY(foto3(window)->Picture().isNull());
    QVERIFY(!photoButton->isHidden());
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QString::number(expectedRow + 1));
    QCOMPARE(box(window, 0)->text(), QString::number(expectedRow + 1));
}

void TestFrmLijst::refresh_clearsTheFilterAndKeepsTheOrder()
{
    // Nine Video items, each with a photo.
    fillGenerated(Categorie::Video, 9, 1.0);
    frmLijst *window = m_f.open(Categorie::Video);
    dao::Recordset *rs = window->rsLijst();
    rs->setSort(QStringLiteral("[Nummer] Desc"));
    rs->setFilter(dao::Criterion::matches(QStringLiteral("Status"), QStringLiteral("Uitgeleend")));
    QCOMPARE(Fixture::grid(window)->model()->rowCount(), 1); // item 7 only
    // First on the filtered set; the panel then shows the single remaining item.
    Fixture::button(window, "cmdNavigeren", 0)->click();
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("1"));
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(box(window, 0)->text(), QStringLiteral("7"));
    // The photo of item 7 is shown, to see what the refresh does with it.
    Fixture::button(window, "cmdFotoTonen")->click();
    QVERIFY(!foto3(window)->Picture().isNull());

    // The refresh clears the filter but keeps the sort, so nine rows come back with item 9 on top
    // and current.
    Fixture::button(window, "cmdVernieuwen")->click();

    QVERIFY(!rs->filter());
    QCOMPARE(rs->Sort(), QStringLiteral("[Nummer] Desc"));
    QCOMPARE(Fixture::grid(window)->model()->rowCount(), 9);
    QCOMPARE(Fixture::grid(window)->currentIndex().row(), 0);
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("9"));
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(box(window, 0)->text(), QStringLiteral("9"));
    // The refresh leaves the picture and the photo button as they were.
    QVERIFY(!foto3(window)->Picture().isNull());
    QVERIFY(Fixture::button(window, "cmdFotoTonen")->isHidden());
    QVERIFY(m_f.desktop().messages().isEmpty());
}

// --- closing and opening again ---------------------------------------------

void TestFrmLijst::closing_showsTheTabStripAndReleasesTheWindow_data()
{
    // The three ways the user can close a list window.
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "button";
    QTest::newRow("Escape in the grid") << "grid";
    QTest::newRow("Escape in a box of the panel") << "box";
}

void TestFrmLijst::closing_showsTheTabStripAndReleasesTheWindow()
{
    QFETCH(QString, how);
    fillGenerated(Categorie::Software, 3);
    // QPointers, so that the test sees when the window and its record set are deleted.
    QPointer<frmLijst> window = m_f.open(Categorie::Software);
    QPointer<dao::Recordset> rs = window->rsLijst();

    if (how == "button") {
        Fixture::button(window, "cmdSluiten")->click();
    } else if (how == "grid") {
        window->tabs()->setCurrentIndex(0);
        QTest::keyClick(Fixture::grid(window), Qt::Key_Escape);
    } else {
        QTest::keyClick(box(window, 1), Qt::Key_Escape);
    }

    QCOMPARE(m_tabStripRequests, 1);
    QVERIFY(!m_f.listWindows().listWindow(Categorie::Software));
    // The record set is gone at once, while the window itself goes only with the deferred deletes.
    QVERIFY(!rs); // released as the window unloads
    deletePosted();
    QVERIFY(!window);
}

void TestFrmLijst::reopening_loadsFreshData()
{
    // The first window is left on the last item, with a photo shown and tab 2 open, then closed
    // and deleted.
    fillGenerated(Categorie::Strips, 3, 1.0);
    QPointer<frmLijst> first = m_f.open(Categorie::Strips);
    Fixture::button(first, "cmdNavigeren", 3)->click();
    Fixture::button(first, "cmdFotoTonen")->click();
    first->tabs()->setCurrentIndex(2);
    Fixture::button(first, "cmdSluiten")->click();
    deletePosted();
    QVERIFY(!first);

    // An item is added between the two openings, so only a window that reads the table again
    // counts 4.
    m_f.fill(Categorie::Strips, {{{"Nummer", "4"}}});
    frmLijst *second = m_f.open(Categorie::Strips);

    // The new window starts over: tab 1, position 1, no picture and the photo button shown.
    QCOMPARE(second->tabs()->currentIndex(), 1);
    QCOMPARE(Fixture::text(second, "lblMaxRecords"), QStringLiteral("4"));
    QCOMPARE(Fixture::text(second, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(box(second, 0)->text(), QStringLiteral("1"));
    QVERIFY(foto3(second)->Picture().isNull());
    QVERIFY(!Fixture::button(second, "cmdFotoTonen")->isHidden());
}

void TestFrmLijst::openingTwice_bringsTheSameWindowForward()
{
    // Vinyl items with photos, and two CD items for a second category.
    fillGenerated(Categorie::Vinyl, 4, 1.0);
    fillGenerated(Categorie::CD, 2);
    frmLijst *window = m_f.open(Categorie::Vinyl);
    dao::Recordset *rs = window->rsLijst();
    Fixture::button(window, "cmdNavigeren", 3)->click();
    Fixture::button(window, "cmdFotoTonen")->click();
    window->tabs()->setCurrentIndex(0);

    // Opening again returns the same window with the same record set, position, tab and picture.
    QCOMPARE(m_f.open(Categorie::Vinyl), window);
    QCOMPARE(window->rsLijst(), rs);
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("4"));
    QCOMPARE(window->tabs()->currentIndex(), 0);
    QVERIFY(!foto3(window)->Picture().isNull());

    // Another category has a window of its own beside it.
    frmLijst *cd = m_f.open(Categorie::CD);
    QVERIFY(cd != window);
    QVERIFY(window->isVisible());
    QCOMPARE(Fixture::text(cd, "lblMaxRecords"), QStringLiteral("2"));
    // The Vinyl window appears exactly once among the top-level windows.
    QCOMPARE(QApplication::topLevelWidgets().count(QPointer<QWidget>(window).data()), 1);
}

void TestFrmLijst::mainWindow_opensTheListWindowOfTheCategory()
{
    fillGenerated(Categorie::Spellen, 2);
    {
        // The main window lives in its own scope, so it is destroyed before cleanup runs.
        shell::frmBrosvelde mainWindow;
        connect(&mainWindow, &shell::frmBrosvelde::categoryChosen, &m_f.listWindows(),
                &browse::ListWindows::openListWindow);
        // Choosing Spellen in the main window must end in a visible frmSpellen showing its two
        // items.
        mainWindow.openCategory(Categorie::Spellen);
        frmLijst *window = m_f.listWindows().listWindow(Categorie::Spellen);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->objectName(), QStringLiteral("frmSpellen"));
        QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("2"));
    }
}

// A double-click on the Video tab: the first press opens the list window, the second lands on the
// main window's central frame.
void TestFrmLijst::mainWindow_tabDoubleClickLeavesTheListWindowActive()
{
    fillGenerated(Categorie::Video, 2);
    {
        shell::frmBrosvelde mainWindow;
        connect(&mainWindow, &shell::frmBrosvelde::categoryChosen, &m_f.listWindows(),
                &browse::ListWindows::openListWindow);
        connect(&m_f.listWindows(), &browse::ListWindows::tabStripRequested, &mainWindow,
                &shell::frmBrosvelde::showTabStrip);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
        QTabBar *tabs = mainWindow.tabStrip();
        // The tab's centre in screen coordinates, so that the second press can be aimed at the
        // same spot on the central frame.
        const QPoint tab = tabs->mapToGlobal(tabs->tabRect(4).center());

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->mapFromGlobal(tab));
        frmLijst *window = m_f.listWindows().listWindow(Categorie::Video);
        QVERIFY(window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // The second press lands on the frame, which the window system makes
        // the active window first.
        QCoreApplication::processEvents();
        // The main window is made active first, as the window system does when a press lands on
        // it.
        mainWindow.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &mainWindow);
        QWidget *frame = mainWindow.centralWidget();
        // Press and release at the spot of the tab, now on the central frame of the main window.
        QTest::mousePress(frame, Qt::LeftButton, {}, frame->mapFromGlobal(tab));
        QTest::mouseRelease(frame, Qt::LeftButton, {}, frame->mapFromGlobal(tab));

        // The list window becomes active again with the focus inside it, and no second window is
        // made.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QVERIFY(QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(m_f.listWindows().listWindow(Categorie::Video), window); // the same window, not a second one
        // So Escape reaches it and closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_f.listWindows().listWindow(Categorie::Video));
        // Closing the list window shows the main window's Toolbar1 again.
        QVERIFY(mainWindow.findChild<QToolBar *>(QStringLiteral("Toolbar1"))->isVisible());
    }
}

// --- adding and changing ---------------------------------------------------

void TestFrmLijst::change_withoutCurrentItemWarnsAndOpensNothing_data()
{
    // The warning of each category when there is no current item, and the same CD warning when a
    // filter leaves no row.
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QString>("message");
    QTest::newRow("Boeken") << Categorie::Boeken << false << "Er is geen boek aanwezig in de database.";
    QTest::newRow("CD") << Categorie::CD << false << "Er is geen CD aanwezig in de database.";
    QTest::newRow("Vinyl") << Categorie::Vinyl << false << "Er is geen plaat / tape aanwezig in de database.";
    QTest::newRow("DVD") << Categorie::DVD << false << "Er is geen DVD aanwezig in de database.";
    QTest::newRow("Video") << Categorie::Video << false << "Er is geen video / film aanwezig in de database.";
    QTest::newRow("Software") << Categorie::Software << false << "Er is geen software aanwezig in de database.";
    QTest::newRow("Spellen") << Categorie::Spellen << false << "Er is geen spel aanwezig in de database.";
    QTest::newRow("Strips") << Categorie::Strips << false << "Er is geen stripverhaal aanwezig in de database.";
    QTest::newRow("CD, a filter that leaves no row")
        << Categorie::CD << true << "Er is geen CD aanwezig in de database.";
}

void TestFrmLijst::change_withoutCurrentItemWarnsAndOpensNothing()
{
    QFETCH(Categorie, categorie);
    QFETCH(bool, filtered);
    QFETCH(QString, message);
    // Three items, then a filter on Titel that leaves no row.
    if (filtered)
        fillGenerated(categorie, 3);
    frmLijst *window = m_f.open(categorie);
    if (filtered)
        window->rsLijst()->setFilter(dao::Criterion::matches(QStringLiteral("Titel"), QStringLiteral("geen")));

    // cmdWijzigen(0) asks to change the current item.
    Fixture::button(window, "cmdWijzigen", 0)->click();

    QCOMPARE(m_f.desktop().messages().size(), 1);
    const ui::Message &shown = m_f.desktop().messages().first();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.icon, ui::Icon::Warning);
    QCOMPARE(shown.buttons, ui::Buttons::Ok);
    // The warning has no title and only an OK button, and the opener is never called.
    QVERIFY(shown.title.isEmpty());
    QVERIFY(m_opened.isEmpty());
    // Nothing else: the filter that the user set stays.
    QCOMPARE(bool(window->rsLijst()->filter()), filtered);
}

void TestFrmLijst::addAndChange_openTheRecordWindowThenRefresh_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("toevoegen");
    QTest::addColumn<int>("items");
    // cmdWijzigen(1) adds and cmdWijzigen(0) changes; the empty case checks adding where there is
    // no current row.
    QTest::newRow("add") << 1 << true << 3;
    QTest::newRow("add to an empty category") << 1 << true << 0;
    QTest::newRow("change") << 0 << false << 3;
}

void TestFrmLijst::addAndChange_openTheRecordWindowThenRefresh()
{
    QFETCH(int, index);
    QFETCH(bool, toevoegen);
    QFETCH(int, items);
    fillGenerated(Categorie::Boeken, items);
    frmLijst *window = m_f.open(Categorie::Boeken);
    if (items > 0) {
        // The last item, number 3, is made current and a filter keeps only it, so the opener must
        // find item 3 for both add and change.
        Fixture::button(window, "cmdNavigeren", 3)->click();
        window->rsLijst()->setFilter(dao::Criterion::matches(QStringLiteral("Nummer"), QStringLiteral("3")));
    }
    // The record window saves an item while it is open; the list shows it after.
    m_whileOpen = [this] { m_f.fill(Categorie::Boeken, {{{"Nummer", "100"}}}); };

    Fixture::button(window, "cmdWijzigen", index)->click();

    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened[0].categorie, Categorie::Boeken);
    QCOMPARE(m_opened[0].toevoegen, toevoegen);
    QCOMPARE(m_opened[0].rsLijst, window->rsLijst());
    QCOMPARE(m_opened[0].currentNummer, items > 0 ? QStringLiteral("3") : QString());
    // After the opener returns the filter is gone and the list is read again: items + 1 rows,
    // position 1, whose number is 1, or 100 when the table was empty before.
    QVERIFY(!window->rsLijst()->filter());
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QString::number(items + 1));
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QStringLiteral("1"));
    QCOMPARE(box(window, 0)->text(), items > 0 ? QStringLiteral("1") : QStringLiteral("100"));
    QVERIFY(m_f.desktop().messages().isEmpty());
}

// --- the keyboard after a modal window --------------------------------------

void TestFrmLijst::modalWindowClosed_givesTheKeyboardBack_data()
{
    // What modal window opens, and where the focus was in the list window before it opened.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("focus");
    QTest::newRow("record window, from the grid") << "record window"
                                                  << "grid";
    QTest::newRow("record window, from a box of the panel") << "record window"
                                                            << "box";
    QTest::newRow("message, from the grid") << "message"
                                            << "grid";
}

void TestFrmLijst::modalWindowClosed_givesTheKeyboardBack()
{
    QFETCH(QString, opened);
    QFETCH(QString, focus);
    const bool withItems = opened == "record window"; // without an item, changing shows a message
    if (withItems)
        fillGenerated(Categorie::Boeken, 3);
    QWidget mainWindow; // the frame the desktop activates when the modal window goes
    mainWindow.show();
    frmLijst *window = m_f.open(Categorie::Boeken);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *focused = box(window, 1);
    if (focus == "grid") {
        window->tabs()->setCurrentIndex(0);
        focused = Fixture::grid(window);
    }
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    // Either way a modal window opens and closes and the main window is activated after it; the
    // list window must take activation and its focus back.
    if (withItems)
        m_whileOpen = [&mainWindow] { showModalThenActivate(&mainWindow); };
    else
        m_f.desktop().onMessage([&mainWindow](const ui::Message &) { showModalThenActivate(&mainWindow); });
    Fixture::button(window, "cmdWijzigen", 0)->click();
    // With items the opener runs and no message is shown; without them there is only the message.
    QCOMPARE(m_opened.size(), withItems ? 1 : 0);
    QCOMPARE(m_f.desktop().messages().size(), withItems ? 0 : 1);

    // The list window becomes active again, with the focus on the same widget as before.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), focused);
    // The keyboard works on the list window at once: Escape closes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_f.listWindows().listWindow(Categorie::Boeken));
}

// A modal window closed while another window is active must not pull the list window forward.
void TestFrmLijst::modalWindowOfAnotherWindow_leavesTheListWindowAlone()
{
    QWidget otherWindow;
    otherWindow.show();
    frmLijst *window = m_f.open(Categorie::CD);
    QVERIFY(QTest::qWaitForWindowActive(window));
    otherWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherWindow));

    showModalThenActivate(&otherWindow);
    // A short wait so that a late activation of the list window would have happened by the check.
    QTest::qWait(50);

    QCOMPARE(QApplication::activeWindow(), &otherWindow);
    QVERIFY(window->isVisible());
}

// Creates the application object and runs every private slot of the test class.
QTEST_MAIN(TestFrmLijst)
#include "tst_frmlijst.moc"
