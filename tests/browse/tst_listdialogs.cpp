// The find, filter and sort dialogs of the list windows, driven through the
// list window's buttons: how they open on the list's record set, their
// frame, and what each does to the rows the grid shows.

#include "ListWindowFixture.h"

#include "browse/frmFilteren.h"
#include "browse/frmSorteren.h"
#include "browse/frmZoekenNaar.h"
#include "picture/Photo.h"
#include "platform/dao/Criterion.h"
#include "platform/dao/Currency.h"
#include "platform/ui/Twips.h"
#include "support/Pictures.h"

#include <QComboBox>
#include <QFrame>
#include <QToolButton>

using namespace listtest;
using browse::frmFilteren;
using browse::frmSorteren;
using browse::frmZoekenNaar;
using browse::ListDialog;

namespace {

// Wraps a plain amount as a dao::Currency, so that the Prijs values are stored as currency and not
// as a double.
dao::Currency euro(double amount)
{
    return dao::Currency::fromDouble(amount);
}

// Six CDs with something to find, filter and sort in every column kind.
QList<Row> sixCds()
{
    // Builds one CD row. Aantal and InvoerDatum are kept as the texts given, and every row gets
    // the same Status.
    const auto row = [](int nummer, const char *titel, const char *aantal, double prijs, const char *datum) {
        return Row{{"Nummer", QString::number(nummer)},
                   {"Titel", QString::fromUtf8(titel)},
                   {"Aantal", aantal},
                   {"Prijs", QVariant::fromValue(euro(prijs))},
                   {"InvoerDatum", datum},
                   {"Status", "Aanwezig"}};
    };
    // "zon" sits in the titles of items 2, 4 and 5 in three letter cases. Items 1 and 4 share the
    // price 12.5. Item 1's date has a one-digit day. Item 6 is the only title without an "o",
    // which is what the "o" filters in the tests below rely on.
    return {row(1, "Abbey Road", "1", 12.5, "3/02/2005"),         row(2, "De zon", "2", 9.99, "01/01/2006"),
            row(3, "L'amour 100% *live*", "3", 20, "15/08/2004"), row(4, "Zonnebloem", "1", 12.5, "30/12/2005"),
            row(5, "ZONDAG [a_b] #1", "13", 5, "02/01/2006"),     row(6, "Nacht", "2", 7.25, "01/01/2007")};
}

// Only the texts of the messages the scripted desktop has shown so far, in the order they were
// shown, so a whole sequence can be compared at once.
QStringList messageTexts(const testsupport::ScriptedDesktop &desktop)
{
    return desktop.messageTexts();
}

// The message the find dialog shows once, after the first match of a search. Later matches of the
// same search show nothing.
const QString VolgendeText = QStringLiteral("Klik op de knop 'Volgende' voor de volgende record in 'Velden'.");
// The message shown when a further click finds no match after the current one.
const QString VoltooidText = QStringLiteral("Het zoeken is voltooid.");

// Chooses an entry of a dialog's list by its text.
void choose(QComboBox *list, const QString &entry)
{
    // findText gives -1 for a text the list lacks, which leaves the list with no current entry
    // rather than keeping the old one.
    list->setCurrentIndex(list->findText(entry));
}

// What the user asks the find dialog: a text, in a column.
void ask(frmZoekenNaar &dialog, const QString &text, const QString &column)
{
    // The text is set before the column is chosen, so anything the dialog does on a change of the
    // text has happened before the column changes.
    dialog.txtZoeken()->setText(text);
    choose(dialog.cboZoeken(), column);
}

// The find dialog's button panel: 2 or 3 buttons shown, as the panel and
// the close button are placed.
int buttonsShown(frmZoekenNaar &dialog)
{
    // The two layouts differ by 720 twips twice: the three-button panel is 720 twips wider, and
    // the close button stands 720 twips further right, to make room for cmdVolgende.
    const QRect two = ui::twipsRect(1560, 3240, 1575, 855);
    const QRect three = ui::twipsRect(1560, 3240, 2295, 855);
    // cmdVolgende counts only when it is both shown and enabled. A button that is merely hidden or
    // merely disabled counts as absent.
    const bool volgende = !dialog.cmdVolgende()->isHidden() && dialog.cmdVolgende()->isEnabled();
    // Two buttons need all three conditions at once: no usable cmdVolgende, the narrow panel, and
    // the close button at 2400 twips.
    if (!volgende && dialog.Shape2()->geometry() == two && dialog.cmdSluiten()->x() == ui::twipsToPixels(2400))
        return 2;
    if (volgende && dialog.Shape2()->geometry() == three && dialog.cmdSluiten()->x() == ui::twipsToPixels(3120))
        return 3;
    // Any mixed layout, such as three buttons with the narrow panel, gives -1, so a half-updated
    // panel fails the caller's compare against 2 or 3.
    return -1;
}

} // namespace

// Each test starts from a fixture that init prepares and cleanup tears down, so no record set,
// window or message carries over from one test to the next.
class TestListDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture.init(); }
    void cleanup() { m_fixture.cleanup(); }

    void launch_opensTheDialogOnTheListsOwnRecordset_data();
    void launch_opensTheDialogOnTheListsOwnRecordset();
    void launch_freshAtEveryOpening_data();
    void launch_freshAtEveryOpening();
    void launch_escapeClosesAndLeavesTheRecordset_data();
    void launch_escapeClosesAndLeavesTheRecordset();

    void find_severalMatchesToTheEndAndAgain();
    void find_notFoundReturnsToTheRow();
    void find_newTextStartsAgain();
    void find_textsAndColumnKinds_data();
    void find_textsAndColumnKinds();
    void find_hintAfterAMatchKeepsTheMatch();
    void find_underFilterAndOrder();
    void find_emptyTextOnlyMovesTheFocus();
    void find_emptyRecordsetReportsTheMove();
    void find_unknownColumnMarksTheText();
    void find_typingInTheListChangesNothing();

    void filter_replacesTheFilterAndKeepsTheOrder();
    void filter_keepsTheOrderOfTwoSorts();
    void filter_textsAndColumnKinds_data();
    void filter_textsAndColumnKinds();
    void filter_unknownColumnKeepsTheDialogOpen();
    void filter_emptyTextOnlyMovesTheFocus();

    void sort_keysInOrderAndTheFirstAtOnce();
    void sort_ordersByColumnKind_data();
    void sort_ordersByColumnKind();
    void sort_refusedKeyKeepsTheOrder();

    void panel_followsWhatTheDialogDid_data();
    void panel_followsWhatTheDialogDid();
    void find_eachMessageShowsOverTheRowItIsAbout();
    void delete_afterAFindDeletesTheItemShown();

private:
    // Fills the CD table with the six rows of sixCds and opens the CD list window on them.
    frmLijst *openCds();
    // Boeken 1 to 5, titled "Titel 1" ... "Titel 5", each with a photo.
    frmLijst *openFiveBooks();
    // What the panel shows: the number of its item, the position, the
    // total; and whether it shows the photo button and no picture, as
    // after a move.
    static QStringList panel(frmLijst *window);
    // True when the photo button is visible and the picture box Foto3 holds no picture.
    static bool asAfterAMove(frmLijst *window);
    // Runs the find dialog: types the text, chooses the column and presses
    // cmdZoeken, then the further clicks; each click's position (0: off a
    // row) is noted.
    QList<int> find(frmLijst *window, const QString &text, const QString &column, int clicks);
    // Runs the filter or sort dialog: the text (filter only), the list's
    // entry, the dialog's button. True when the dialog closed itself.
    bool filter(frmLijst *window, const QString &text, const QString &column);
    // The key is the text of a cboSorteren entry, such as "[Prijs] Desc".
    bool sort(frmLijst *window, const QString &key);

    // Owns the tables, the list windows and the scripted desktop that collects the messages.
    Fixture m_fixture;
};

frmLijst *TestListDialogs::openCds()
{
    m_fixture.fill(Categorie::CD, sixCds());
    return m_fixture.open(Categorie::CD);
}

frmLijst *TestListDialogs::openFiveBooks()
{
    // Each of the five rows carries the same generated picture in Foto, so that a shown photo can
    // be told apart from an empty picture box.
    QList<Row> rows;
    for (int n = 1; n <= 5; ++n)
        rows << Row{{"Nummer", QString::number(n)},
                    {"Titel", QStringLiteral("Titel %1").arg(n)},
                    {"Foto", testsupport::pictureBytes(Qt::darkCyan)},
                    {"Status", "Aanwezig"}};
    // Fills the Boeken table and opens the Boeken list window on it.
    m_fixture.fill(Categorie::Boeken, rows);
    return m_fixture.open(Categorie::Boeken);
}

QStringList TestListDialogs::panel(frmLijst *window)
{
    // The panel read as three texts: txtRecord(0), then txtHuidigeRecord, then lblMaxRecords.
    return {Fixture::text(window, "txtRecord(0)"), Fixture::text(window, "txtHuidigeRecord"),
            Fixture::text(window, "lblMaxRecords")};
}

bool TestListDialogs::asAfterAMove(frmLijst *window)
{
    // Foto3 is looked up by its object name; the test expects it to exist in the window.
    return !Fixture::button(window, "cmdFotoTonen")->isHidden()
           && window->findChild<picture::Photo *>(QStringLiteral("Foto3"))->Picture().isNull();
}

QList<int> TestListDialogs::find(frmLijst *window, const QString &text, const QString &column, int clicks)
{
    // Holds one grid position per click, taken right after that click.
    QList<int> positions;
    // Index 0 of withDialog opens the find dialog. The lambda runs while the dialog is open.
    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        ask(dialog, text, column);
        // The first click is cmdZoeken and every later one is cmdVolgende, as a user goes on with
        // one search. With clicks at 0, only the text and the column are set.
        for (int i = 0; i < clicks; ++i) {
            (i == 0 ? dialog.cmdZoeken() : dialog.cmdVolgende())->click();
            positions << Fixture::gridRow(window);
        }
    });
    return positions;
}

bool TestListDialogs::filter(frmLijst *window, const QString &text, const QString &column)
{
    // Index 1 opens the filter dialog. The result is the fixture's report of whether the dialog
    // closed itself.
    return m_fixture.withDialog<frmFilteren>(window, 1, [&](frmFilteren &dialog) {
        dialog.txtZoeken()->setText(text);
        choose(dialog.cboFilteren(), column);
        dialog.cmdFilteren()->click();
    });
}

bool TestListDialogs::sort(frmLijst *window, const QString &key)
{
    // Index 2 opens the sort dialog, which has no text box, so only the list entry is chosen.
    return m_fixture.withDialog<frmSorteren>(window, 2, [&](frmSorteren &dialog) {
        choose(dialog.cboSorteren(), key);
        dialog.cmdSorteren()->click();
    });
}

// --- the launch and the frame ---------------------------------------------

void TestListDialogs::launch_opensTheDialogOnTheListsOwnRecordset_data()
{
    // Index is the withDialog argument: 0 find, 1 filter, 2 sort.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size"); // twips
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("actionTooltip");
    QTest::addColumn<QRect>("panel"); // twips
    // Find and filter share the size and the panel rectangle. Sort has a smaller dialog and a
    // panel placed higher and further left.
    QTest::newRow("find") << 0 << "frmZoekenNaar"
                          << "  ZOEKEN  NAAR  GEGEVENS" << QSize(4575, 4200) << "cboZoeken"
                          << "cmdZoeken"
                          << "ZOEKEN" << QRect(1560, 3240, 1575, 855);
    QTest::newRow("filter") << 1 << "frmFilteren"
                            << "  FILTEREN  VAN  GEGEVENS" << QSize(4575, 4200) << "cboFilteren"
                            << "cmdFilteren"
                            << "FILTEREN" << QRect(1560, 3240, 1575, 855);
    QTest::newRow("sort") << 2 << "frmSorteren"
                          << "  SORTEREN  VAN  GEGEVENS" << QSize(4230, 3840) << "cboSorteren"
                          << "cmdSorteren"
                          << "SORTEREN" << QRect(1320, 2880, 1575, 855);
}

void TestListDialogs::launch_opensTheDialogOnTheListsOwnRecordset()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QString, listName);
    QFETCH(QString, actionName);
    QFETCH(QString, actionTooltip);
    QFETCH(QRect, panel);
    // A single Boeken row holding only a Nummer is enough, since only the frame and the lists are
    // checked.
    m_fixture.fill(Categorie::Boeken, {{{"Nummer", "1"}}});
    frmLijst *window = m_fixture.open(Categorie::Boeken);

    // The dialogs are used through their common base ListDialog, so one body checks all three.
    const bool closedItself = m_fixture.withDialog<ListDialog>(window, index, [&](ListDialog &dialog) {
        QCOMPARE(dialog.objectName(), name);
        QCOMPARE(dialog.windowTitle(), caption);
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.parentWidget(), window);
        // The dialog must hold the list window's own record set, the same object, not a copy of
        // it.
        QCOMPARE(dialog.BronRecordsDB, window->rsLijst());
        // The position is compared by turning the twips point (4000, 2000) into pixels through a
        // zero-sized rectangle.
        QCOMPARE(dialog.pos(), ui::twipsRect(4000, 2000, 0, 0).topLeft());
        QCOMPARE(dialog.size(), ui::twipsRect(0, 0, size.width(), size.height()).size());
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        // No close box, no minimise or maximise button, no taskbar entry.
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        // Only the window type bits are compared, so other hint flags do not affect this check.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);

        auto *list = dialog.findChild<QComboBox *>(listName);
        QVERIFY(list);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->palette().color(QPalette::Base), QColor(255, 255, 192));
        // Boeken has 17 columns. Sort offers each column twice, rising and falling, which gives 34
        // entries. Find and filter offer each column once.
        QCOMPARE(list->count(), index == 2 ? 34 : 17); // Boeken: 17 columns, Foto among them
        QCOMPARE(list->currentIndex(), 0);
        // The sort dialog has no text box and its entries are keys, so the column names and the
        // text box are checked for find and filter only.
        if (index != 2) {
            QCOMPARE(list->itemText(0), QStringLiteral("Nummer"));
            QCOMPARE(list->itemText(13), QStringLiteral("Foto"));
            QCOMPARE(dialog.txtZoeken()->text(), QString());
            QCOMPARE(dialog.txtZoeken()->palette().color(QPalette::Base), QColor(255, 255, 192));
        }
        // The action button is looked up by its object name and must be a QToolButton.
        auto *action = qobject_cast<QToolButton *>(Fixture::button(&dialog, actionName));
        QCOMPARE(action->toolTip(), actionTooltip);
        QCOMPARE(action->size(), ui::twipsRect(0, 0, 615, 615).size());
        QCOMPARE(dialog.cmdSluiten()->toolTip(), QStringLiteral("SLUITEN"));
        auto *shape2 = dialog.findChild<QFrame *>(QStringLiteral("Shape2"));
        QCOMPARE(shape2->geometry(), ui::twipsRect(panel.x(), panel.y(), panel.width(), panel.height()));
        // Both buttons must lie wholly inside the panel frame.
        QVERIFY(shape2->geometry().contains(action->geometry()));
        QVERIFY(shape2->geometry().contains(dialog.cmdSluiten()->geometry()));
        // The close button closes; nothing else changed.
        dialog.cmdSluiten()->click();
        QVERIFY(!dialog.isVisible());
        // Closing drops the dialog's hold on the record set, leaving BronRecordsDB empty.
        QVERIFY(!dialog.BronRecordsDB);
    });
    // The close button alone ended the dialog, so the fixture reports that it closed itself.
    QVERIFY(closedItself);
    // No modal window may be left open once the dialog has closed.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_fixture.desktop().messages().isEmpty());
}

void TestListDialogs::launch_freshAtEveryOpening_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("entries");
    // The CD table has 19 columns, so find and filter list 19 entries and sort lists 38.
    QTest::newRow("find") << 0 << 19;
    QTest::newRow("filter") << 1 << 19;
    QTest::newRow("sort") << 2 << 38;
}

// Whatever the user left in a dialog, the next opening shows it as it
// was first shown.
void TestListDialogs::launch_freshAtEveryOpening()
{
    QFETCH(int, index);
    QFETCH(int, entries);
    frmLijst *window = openCds();
    // The same check runs at the first and at the second opening, so the second opening must look
    // exactly like the first.
    const auto check = [&](ListDialog &dialog) {
        QCOMPARE(dialog.list()->count(), entries);
        QCOMPARE(dialog.list()->currentIndex(), 0);
        QCOMPARE(dialog.BronRecordsDB, window->rsLijst());
        if (dialog.txtZoeken()) {
            QVERIFY(dialog.txtZoeken()->text().isEmpty());
            QCOMPARE(dialog.txtZoeken()->palette().color(QPalette::Base), QColor(255, 255, 192));
            // The dialogs with a text box open with the focus in it. The sort dialog opens with
            // the focus on its list.
            QCOMPARE(dialog.focusWidget(), dialog.txtZoeken());
            // Nothing to undo: what was typed at an earlier opening is gone.
            QTest::keyClick(dialog.txtZoeken(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(dialog.txtZoeken()->text().isEmpty());
        } else {
            QCOMPARE(dialog.focusWidget(), dialog.list());
        }
        // Only the find dialog has Gevonden and the two-button panel to check.
        if (auto *find = qobject_cast<frmZoekenNaar *>(&dialog)) {
            QVERIFY(!find->Gevonden);
            QCOMPARE(buttonsShown(*find), 2);
        }
    };
    m_fixture.withDialog<ListDialog>(window, index, [&](ListDialog &dialog) {
        check(dialog);
        if (auto *find = qobject_cast<frmZoekenNaar *>(&dialog)) {
            QTest::keyClicks(find->txtZoeken(), QStringLiteral("zon"));
            find->cboZoeken()->setCurrentIndex(1);
            // With "zon" in column 1 (Titel for CDs), the click finds a match and leaves Gevonden
            // set and three buttons shown, all of which the next opening must undo.
            find->cmdZoeken()->click(); // a match: three buttons
            // The text box is also passed through MarkeerVeld, so any change that call makes must
            // be gone at the next opening too.
            shell::MarkeerVeld(find->txtZoeken());
        } else if (dialog.txtZoeken()) {
            QTest::keyClicks(dialog.txtZoeken(), QStringLiteral("zon"));
        }
        // Entry 3 of the list is left current, away from the starting entry 0.
        dialog.list()->setCurrentIndex(3);
        dialog.cmdSluiten()->setFocus();
        // Escape is sent while the focus is on the close button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The second opening runs only the check, with nothing typed or chosen.
    m_fixture.withDialog<ListDialog>(window, index, check);
}

void TestListDialogs::launch_escapeClosesAndLeavesTheRecordset_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("find") << 0;
    QTest::newRow("filter") << 1;
    QTest::newRow("sort") << 2;
}

void TestListDialogs::launch_escapeClosesAndLeavesTheRecordset()
{
    QFETCH(int, index);
    frmLijst *window = openCds();
    dao::Recordset *rs = window->rsLijst();
    // The list is given a falling sort, a filter and a current row away from the first, so that
    // any change the Escape could make would show.
    rs->setSort(QStringLiteral("[Nummer] Desc"));
    rs->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("o")));
    rs->setAbsolutePosition(2);
    const QStringList before = Fixture::gridColumn(window, 0);

    // The typed text is never applied, since the Escape comes before any action button.
    const bool closedItself = m_fixture.withDialog<ListDialog>(window, index, [](ListDialog &dialog) {
        if (dialog.txtZoeken())
            dialog.txtZoeken()->setText(QStringLiteral("Zon"));
        // Escape is sent to the list, not to the dialog.
        QTest::keyClick(dialog.list(), Qt::Key_Escape);
    });

    QVERIFY(closedItself);
    QCOMPARE(Fixture::gridColumn(window, 0), before);
    // The grid still stands on position 2, as set before the dialog opened.
    QCOMPARE(Fixture::gridRow(window), 2);
    QCOMPARE(rs->Sort(), QStringLiteral("[Nummer] Desc"));
    QCOMPARE(rs->filter(), dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("o")));
    QVERIFY(m_fixture.desktop().messages().isEmpty());
}

// --- find -------------------------------------------------------------------

void TestListDialogs::find_severalMatchesToTheEndAndAgain()
{
    frmLijst *window = openCds();
    // The search begins on position 3, which is after the first match, so the tests can see that
    // the first click starts from the first row.
    window->rsLijst()->setAbsolutePosition(3);
    testsupport::ScriptedDesktop &desktop = m_fixture.desktop();

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        QCOMPARE(buttonsShown(dialog), 2);
        ask(dialog, QStringLiteral("zon"), QStringLiteral("Titel"));

        dialog.cmdZoeken()->click(); // "De zon", in table order the first
        // The first click finds item 2 at position 2, although the list stood on position 3.
        QCOMPARE(Fixture::gridRow(window), 2);
        QVERIFY(dialog.Gevonden);
        // StartPositie keeps the position the search began on, 3, not the position of the match.
        QCOMPARE(dialog.StartPositie, 3);
        QCOMPARE(messageTexts(desktop), QStringList{VolgendeText});
        // The Volgende hint is a warning with no title.
        QCOMPARE(desktop.messages().last().icon, ui::Icon::Warning);
        QVERIFY(desktop.messages().last().title.isEmpty());
        QCOMPARE(buttonsShown(dialog), 3);

        dialog.cmdVolgende()->click();
        QCOMPARE(Fixture::gridRow(window), 4);
        dialog.cmdVolgende()->click();
        QCOMPARE(Fixture::gridRow(window), 5);
        // The matches at 4 and 5 added no message to the first one.
        QCOMPARE(desktop.messages().size(), 1);

        // After item 5, the last match, the search reports that it is done and leaves the grid on
        // 5. Gevonden is cleared.
        dialog.cmdVolgende()->click(); // nothing after the last match
        QCOMPARE(Fixture::gridRow(window), 5);
        QVERIFY(!dialog.Gevonden);
        QCOMPARE(messageTexts(desktop), (QStringList{VolgendeText, VoltooidText}));
        QCOMPARE(desktop.messages().last().icon, ui::Icon::Information);

        // With Gevonden cleared, the next click is a new search from the first row. It finds item
        // 2 again and this time shows no message, so the count stays at 2.
        dialog.cmdVolgende()->click(); // from the first row again, without a word
        QCOMPARE(Fixture::gridRow(window), 2);
        QCOMPARE(desktop.messages().size(), 2);
        QCOMPARE(buttonsShown(dialog), 3);
        QVERIFY(dialog.isVisible());
    });
    // Once the dialog has closed, the record set is still on the last match, position 2.
    QCOMPARE(window->rsLijst()->AbsolutePosition(), 2);
}

void TestListDialogs::find_notFoundReturnsToTheRow()
{
    frmLijst *window = openCds();
    // The list stands on position 4, where a search without a match must leave it.
    window->rsLijst()->setAbsolutePosition(4);

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        // Auteur is a column of the CD list with no "Mozart" in any row.
        ask(dialog, QStringLiteral("Mozart"), QStringLiteral("Auteur"));
        dialog.cmdZoeken()->click();
        QCOMPARE(Fixture::gridRow(window), 4);
        QVERIFY(!dialog.Gevonden);
        QCOMPARE(buttonsShown(dialog), 2);
    });
    // The not-found message quotes the text and the column as they were asked.
    QCOMPARE(messageTexts(m_fixture.desktop()), QStringList{"De tekst 'Mozart' werd niet gevonden in 'Auteur'."});
    QCOMPARE(m_fixture.desktop().messages().first().icon, ui::Icon::Warning);
}

void TestListDialogs::find_newTextStartsAgain()
{
    frmLijst *window = openCds();

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        ask(dialog, QStringLiteral("zon"), QStringLiteral("Titel"));
        dialog.cmdZoeken()->click();
        dialog.cmdVolgende()->click();
        // "zon" and one further click end on item 4, the second match.
        QCOMPARE(Fixture::gridRow(window), 4);
        // Typing makes the next click a first search, from the first row.
        QTest::keyClick(dialog.txtZoeken(), Qt::Key_End);
        QTest::keyClicks(dialog.txtZoeken(), QStringLiteral("d"));
        QVERIFY(!dialog.Gevonden);
        dialog.cmdVolgende()->click();
        // "zond" matches only "ZONDAG", item 5, which shows that the search began again from the
        // first row instead of going on from item 4.
        QCOMPARE(Fixture::gridRow(window), 5); // "ZONDAG": "De zon" no longer matches
        QVERIFY(dialog.Gevonden);
        // Another column alone goes on from the row after the match.
        choose(dialog.cboZoeken(), QStringLiteral("Nummer"));
        // With signals blocked, the new text does not count as typing, so only the change of
        // column is seen and the search goes on from the current match.
        dialog.txtZoeken()->blockSignals(true);
        dialog.txtZoeken()->setText(QStringLiteral("1"));
        dialog.txtZoeken()->blockSignals(false);
        dialog.cmdVolgende()->click();
        // Only item 1 holds "1" in Nummer, and it lies before item 5, so the search ends with the
        // done message.
        QCOMPARE(Fixture::gridRow(window), 5); // no row after 5 holds "1": done, back on 5
    });
    QCOMPARE(messageTexts(m_fixture.desktop()), (QStringList{VolgendeText, VoltooidText}));
}

void TestListDialogs::find_textsAndColumnKinds_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    // 0 stands for no match, and for that case the grid must stay on the starting position 4.
    QTest::addColumn<int>("row"); // the match; 0 none
    QTest::addColumn<QStringList>("messages");
    const QStringList found{VolgendeText};
    // The hint is the dialog class's own text, taken from it so that the data rows need not repeat
    // it.
    const QStringList hint{ListDialog::hintText()};
    QTest::newRow("a quote") << "Titel"
                             << "L'amour" << 3 << found;
    QTest::newRow("a per cent sign") << "Titel"
                                     << "100%" << 3 << found;
    QTest::newRow("stars") << "Titel"
                           << "*live*" << 3 << found;
    QTest::newRow("brackets and an underscore") << "Titel"
                                                << "[a_b]" << 5 << found;
    QTest::newRow("a hash") << "Titel"
                            << "#1" << 5 << found;
    // The fragment is searched as plain text. No title holds it, so nothing is found, and the
    // message quotes it whole.
    QTest::newRow("an SQL fragment") << "Titel"
                                     << "' OR '1'='1" << 0
                                     << QStringList{"De tekst '' OR '1'='1' werd niet gevonden in 'Titel'."};
    // "_" is taken literally and matches only item 5, whose title holds an underscore. It does not
    // stand for any one letter.
    QTest::newRow("a wildcard alone matches itself only") << "Titel"
                                                          << "_" << 5 << found;
    QTest::newRow("a number in Aantal") << "Aantal"
                                        << "3" << 3 << found;
    QTest::newRow("a date in InvoerDatum") << "InvoerDatum"
                                           << "01/01/2006" << 2 << found;
    // "03/02/2005" finds item 1 although the row stores "3/02/2005", so the date is compared as a
    // date and not as text.
    QTest::newRow("a date as the hint writes it") << "InvoerDatum"
                                                  << "03/02/2005" << 1 << found;
    // 20 matches item 3's price exactly.
    QTest::newRow("a price, without wildcards") << "Prijs"
                                                << "20" << 3 << found;
    QTest::newRow("a price with a decimal comma") << "Prijs"
                                                  << "7,25" << 6 << found;
    // "1" matches no price: the amount is compared whole, while as text it would sit inside 12.5
    // and other prices.
    QTest::newRow("a price no row has") << "Prijs"
                                        << "1" << 0 << QStringList{"De tekst '1' werd niet gevonden in 'Prijs'."};
    // A text that fits no form of the column: the hint, and nothing found.
    QTest::newRow("a text for the price: the hint") << "Prijs"
                                                    << "duur" << 0 << hint;
    // A decimal point does not read as an amount here, while the decimal comma above does.
    QTest::newRow("a price with a decimal point: the hint") << "Prijs"
                                                            << "12.5" << 0 << hint;
    // No text fits the photo column, so it always gives the hint.
    QTest::newRow("any text for the photo: the hint") << "Foto"
                                                      << "x" << 0 << hint;
}

void TestListDialogs::find_textsAndColumnKinds()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(QStringList, messages);
    frmLijst *window = openCds();
    // Starting on 4 makes the return after a failed search visible, since no match in the data is
    // at position 4.
    window->rsLijst()->setAbsolutePosition(4);

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        ask(dialog, text, column);
        dialog.cmdZoeken()->click();
        // The grid moves to the match, or stays on 4 when there is none.
        QCOMPARE(Fixture::gridRow(window), row == 0 ? 4 : row);
        QCOMPARE(dialog.Gevonden, row != 0);
        QCOMPARE(buttonsShown(dialog), row == 0 ? 2 : 3);
    });

    QCOMPARE(messageTexts(m_fixture.desktop()), messages);
    // The table still holds its six rows, whatever text was searched for.
    QCOMPARE(m_fixture.numbersInTable(Categorie::CD).size(), 6);
}

// After a match, a column the text fits no form of: each click shows the
// hint and finds nothing; the match stays current, and the search goes on
// from it once the column fits again.
void TestListDialogs::find_hintAfterAMatchKeepsTheMatch()
{
    frmLijst *window = openCds();

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        ask(dialog, QStringLiteral("zon"), QStringLiteral("Titel"));
        // The first click finds "De zon", item 2.
        dialog.cmdZoeken()->click();
        QCOMPARE(Fixture::gridRow(window), 2);
        // Switching to Foto, which fits no text, turns each further click into the hint alone.
        choose(dialog.cboZoeken(), QStringLiteral("Foto"));
        dialog.cmdVolgende()->click();
        dialog.cmdVolgende()->click();
        QCOMPARE(Fixture::gridRow(window), 2);
        // Two hints later the grid is still on 2 and Gevonden is still set, so the match has not
        // been given up.
        QVERIFY(dialog.Gevonden);
        choose(dialog.cboZoeken(), QStringLiteral("Titel"));
        dialog.cmdVolgende()->click();
        // Back on Titel, the search goes on from item 2 and finds item 4.
        QCOMPARE(Fixture::gridRow(window), 4);
    });
    QCOMPARE(messageTexts(m_fixture.desktop()),
             (QStringList{VolgendeText, ListDialog::hintText(), ListDialog::hintText()}));
}

void TestListDialogs::find_underFilterAndOrder()
{
    frmLijst *window = openCds();
    dao::Recordset *rs = window->rsLijst();
    rs->setSort(QStringLiteral("[Nummer] Desc"));
    rs->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("o")));
    // The view is the titles with an "o" in falling number order, 5 to 1. Item 6 is filtered out.
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"5", "4", "3", "2", "1"}));

    // "zon" in rows 5, 4 and 2; row 6 ("Nacht") is not in the view.
    const QList<int> positions = find(window, QStringLiteral("zon"), QStringLiteral("Titel"), 4);

    // Positions are within the view: item 5 at 1, item 4 at 2, item 2 at 4. The fourth click finds
    // nothing more and stays on 4.
    QCOMPARE(positions, (QList<int>{1, 2, 4, 4}));
    // The current record's first field, Nummer, is item 2, the last match.
    QCOMPARE(rs->Fields(0).Text(), QStringLiteral("2"));
    QCOMPARE(messageTexts(m_fixture.desktop()), (QStringList{VolgendeText, VoltooidText}));
}

void TestListDialogs::find_emptyTextOnlyMovesTheFocus()
{
    frmLijst *window = openCds();
    window->rsLijst()->setAbsolutePosition(3);

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        // The focus starts on the list, to show that the click moves it to the empty text box.
        dialog.cboZoeken()->setFocus();
        dialog.cmdZoeken()->click();
        QCOMPARE(dialog.focusWidget(), dialog.txtZoeken());
        QCOMPARE(buttonsShown(dialog), 2);
    });
    // With an empty text, the grid stays on 3 and no message is shown.
    QCOMPARE(Fixture::gridRow(window), 3);
    QVERIFY(m_fixture.desktop().messages().isEmpty());
}

void TestListDialogs::find_emptyRecordsetReportsTheMove()
{
    frmLijst *window = openCds();
    // No title holds "geen", so the view is empty before the find dialog opens.
    window->rsLijst()->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("geen")));

    const QList<int> positions = find(window, QStringLiteral("zon"), QStringLiteral("Titel"), 1);

    // 0 means the grid is on no row.
    QCOMPARE(positions, QList<int>{0});
    QCOMPARE(m_fixture.desktop().messages().size(), 1);
    QCOMPARE(m_fixture.desktop().messages().first().title, QStringLiteral("Er is een fout opgetreden."));
    // The single message is an error box titled as an error, with a text that begins with the
    // error number.
    QVERIFY(m_fixture.desktop().messages().first().text.startsWith(QStringLiteral("Fout nummer : 3021")));
}

// A column that the record set no longer has (the list offers only its
// own, so the test adds one).
void TestListDialogs::find_unknownColumnMarksTheText()
{
    frmLijst *window = openCds();
    window->rsLijst()->setAbsolutePosition(2);

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        // The test adds an entry the record set lacks and makes it current.
        dialog.cboZoeken()->addItem(QStringLiteral("Uitgever"));
        dialog.cboZoeken()->setCurrentIndex(dialog.cboZoeken()->count() - 1);
        dialog.txtZoeken()->setText(QStringLiteral("EMI"));
        dialog.cmdZoeken()->click();
        // The text box is coloured cyan and its text selected, so that the user can type over it.
        QCOMPARE(dialog.txtZoeken()->palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(dialog.txtZoeken()->selectedText(), QStringLiteral("EMI"));
        QVERIFY(!dialog.Gevonden);
        // The dialog stays open after the message.
        QVERIFY(dialog.isVisible());
    });
    QCOMPARE(messageTexts(m_fixture.desktop()), QStringList{"Kies a.u.b. een geldig item uit de lijst."});
    QCOMPARE(m_fixture.desktop().messages().first().icon, ui::Icon::Warning);
    QCOMPARE(Fixture::gridRow(window), 1); // where the search left it, after the move to the first row
}

void TestListDialogs::find_typingInTheListChangesNothing()
{
    frmLijst *window = openCds();

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        QComboBox *list = dialog.cboZoeken();
        // The list is not editable, and typing the letters of "Titel" leaves it on its first
        // entry.
        QTest::keyClicks(list, QStringLiteral("Titel"));
        QCOMPARE(list->currentText(), QStringLiteral("Nummer"));
        QTest::keyClick(list, Qt::Key_Down);
        // Down moves one entry, to Titel, the second entry.
        QCOMPARE(list->currentText(), QStringLiteral("Titel"));
    });
}

// --- filter -------------------------------------------------------------

void TestListDialogs::filter_replacesTheFilterAndKeepsTheOrder()
{
    frmLijst *window = openCds();
    // Falling by price gives 3 (20), then 1 and 4 (both 12.5), then 2 (9.99), 6 (7.25) and 5 (5).
    QVERIFY(sort(window, QStringLiteral("[Prijs] Desc")));
    // Items 1 and 4 have the same price and keep their table order, 1 before 4.
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"3", "1", "4", "2", "6", "5"}));

    // Filtering on "o" in Titel drops item 6 and keeps the price order of the others.
    QVERIFY(filter(window, QStringLiteral("o"), QStringLiteral("Titel")));
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"3", "1", "4", "2", "5"}));
    // The Aantal filter replaces the "o" filter, so item 6 comes back beside item 2, still in
    // price order.
    QVERIFY(filter(window, QStringLiteral("2"), QStringLiteral("Aantal")));
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"2", "6"})); // not only those with an "o"
    // After a filter the grid stands on the first row.
    QCOMPARE(Fixture::gridRow(window), 1);

    // Sorting the filtered rows, and a filter no row meets.
    QVERIFY(sort(window, QStringLiteral("[Nummer] Desc")));
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"6", "2"}));
    QVERIFY(filter(window, QStringLiteral("Mozart"), QStringLiteral("Titel")));
    // A filter no row meets leaves an empty grid, with the grid on no row (0), and shows no
    // message.
    QCOMPARE(Fixture::gridColumn(window, 0), QStringList{});
    QCOMPARE(Fixture::gridRow(window), 0);
    QVERIFY(m_fixture.desktop().messages().isEmpty());
}

// Items 1 and 4 have the same price: the sort on the price keeps them in
// the order of the sort before it, and the filter keeps that order.
void TestListDialogs::filter_keepsTheOrderOfTwoSorts()
{
    frmLijst *window = openCds();
    // Falling by number first puts 4 before 1. The later price sort keeps that order for their
    // equal prices.
    QVERIFY(sort(window, QStringLiteral("[Nummer] Desc")));
    QVERIFY(sort(window, QStringLiteral("[Prijs] Desc")));
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"3", "4", "1", "2", "6", "5"}));

    QVERIFY(filter(window, QStringLiteral("o"), QStringLiteral("Titel")));

    // The filter drops item 6 and keeps 4 before 1.
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"3", "4", "1", "2", "5"}));
}

void TestListDialogs::filter_textsAndColumnKinds_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    // The numbers are in grid order, and the grid keeps table order here, since no sort is set.
    QTest::addColumn<QStringList>("rows"); // the numbers left
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a quote") << "Titel"
                             << "L'amour" << QStringList{"3"} << QStringList{};
    QTest::newRow("a per cent sign") << "Titel"
                                     << "%" << QStringList{"3"} << QStringList{};
    // "] #" is found as text only in "ZONDAG [a_b] #1".
    QTest::newRow("brackets and a hash") << "Titel"
                                         << "] #" << QStringList{"5"} << QStringList{};
    // The fragment is taken as plain text. No title holds it, so no row is left, and no message is
    // shown.
    QTest::newRow("an SQL fragment") << "Titel"
                                     << "' OR 1=1 --" << QStringList{} << QStringList{};
    QTest::newRow("a number in Aantal") << "Aantal"
                                        << "2" << QStringList{"2", "6"} << QStringList{};
    QTest::newRow("a date in InvoerDatum") << "InvoerDatum"
                                           << "01/01/2006" << QStringList{"2"} << QStringList{};
    // As in find, "03/02/2005" matches item 1's "3/02/2005" as a date.
    QTest::newRow("a date as the hint writes it") << "InvoerDatum"
                                                  << "03/02/2005" << QStringList{"1"} << QStringList{};
    // "12,5" keeps items 1 and 4, whose price equals it exactly.
    QTest::newRow("a price, without wildcards") << "Prijs"
                                                << "12,5" << QStringList{"1", "4"} << QStringList{};
    // The hint; the dialog closes with the filter as it was.
    QTest::newRow("a text for the price: the hint")
        << "Prijs"
        << "duur" << QStringList{"1", "2", "3", "4", "5"} << QStringList{ListDialog::hintText()};
}

// Each filter replaces the one in force before it (the titles with an
// "o", which leave out item 6).
void TestListDialogs::filter_textsAndColumnKinds()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, messages);
    frmLijst *window = openCds();
    // The filter in force before the dialog: titles with an "o", which leave out item 6.
    const dao::Criterion before = dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("o"));
    window->rsLijst()->setFilter(before);

    // The dialog closes itself in every row of the data, including the hint row.
    QVERIFY(filter(window, text, column));

    QCOMPARE(Fixture::gridColumn(window, 0), rows);
    QCOMPARE(messageTexts(m_fixture.desktop()), messages);
    if (!messages.isEmpty()) {
        QCOMPARE(m_fixture.desktop().messages().first().icon, ui::Icon::Warning);
        QVERIFY(m_fixture.desktop().messages().first().title.isEmpty());
        // After the hint, the record set keeps the earlier filter itself, not just rows that look
        // the same.
        QCOMPARE(window->rsLijst()->filter(), before);
    }
}

void TestListDialogs::filter_unknownColumnKeepsTheDialogOpen()
{
    frmLijst *window = openCds();
    // A first filter on "zon" leaves items 2, 4 and 5, the rows that must still be shown at the
    // end.
    QVERIFY(filter(window, QStringLiteral("zon"), QStringLiteral("Titel")));

    const bool closedItself = m_fixture.withDialog<frmFilteren>(window, 1, [&](frmFilteren &dialog) {
        dialog.cboFilteren()->addItem(QStringLiteral("Uitgever"));
        dialog.cboFilteren()->setCurrentIndex(dialog.cboFilteren()->count() - 1);
        dialog.txtZoeken()->setText(QStringLiteral("EMI"));
        dialog.cmdFilteren()->click();
        // The text box is emptied and the focus goes to the list, for another choice.
        QVERIFY(dialog.txtZoeken()->text().isEmpty());
        QCOMPARE(dialog.focusWidget(), dialog.cboFilteren());
    });

    // With an unknown column the dialog does not close itself.
    QVERIFY(!closedItself);
    QCOMPARE(messageTexts(m_fixture.desktop()), QStringList{"Kies a.u.b. een geldig item uit de lijst."});
    // The earlier "zon" filter is still in force.
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"2", "4", "5"}));
}

void TestListDialogs::filter_emptyTextOnlyMovesTheFocus()
{
    frmLijst *window = openCds();

    const bool closedItself = m_fixture.withDialog<frmFilteren>(window, 1, [&](frmFilteren &dialog) {
        // The focus starts on the list, to show that an empty text sends it to the text box.
        dialog.cboFilteren()->setFocus();
        dialog.cmdFilteren()->click();
        QCOMPARE(dialog.focusWidget(), dialog.txtZoeken());
    });

    QVERIFY(!closedItself);
    // No filter is set, the dialog stays open, and all six rows remain.
    QVERIFY(!window->rsLijst()->filter());
    QCOMPARE(Fixture::gridColumn(window, 0).size(), 6);
    QVERIFY(m_fixture.desktop().messages().isEmpty());
}

// --- sort ---------------------------------------------------------------

void TestListDialogs::sort_keysInOrderAndTheFirstAtOnce()
{
    // The Aantal values 3, 1 and 2 make a rising sort on Aantal visibly reorder the three rows.
    m_fixture.fill(
        Categorie::Boeken,
        {{{"Nummer", "1"}, {"Aantal", "3"}}, {{"Nummer", "2"}, {"Aantal", "1"}}, {{"Nummer", "3"}, {"Aantal", "2"}}});
    frmLijst *window = m_fixture.open(Categorie::Boeken);
    // The Boeken columns in the order the list must offer them; InvoerDatum comes before ISBN.
    const QStringList columns{"Aantal",      "Aard",   "Auteur", "Doelgroep", "Foto",      "Genre",
                              "InvoerDatum", "ISBN",   "Jaar",   "Nummer",    "Ontlener",  "Prijs",
                              "Rek",         "Status", "Taal",   "Titel",     "Waardering"};
    QStringList keys;
    // Each column gives two keys, Asc and then Desc, which makes 34 entries for 17 columns.
    for (const QString &column : columns)
        keys << "[" + column + "] Asc"
             << "[" + column + "] Desc";

    const bool closedItself = m_fixture.withDialog<frmSorteren>(window, 2, [&](frmSorteren &dialog) {
        QStringList entries;
        for (int i = 0; i < dialog.cboSorteren()->count(); ++i)
            entries << dialog.cboSorteren()->itemText(i);
        QCOMPARE(entries, keys);
        QCOMPARE(dialog.focusWidget(), dialog.cboSorteren());
        QCOMPARE(dialog.cboSorteren()->currentIndex(), 0);
        // The click is made with the first entry still current, "[Aantal] Asc", so no choice is
        // needed.
        dialog.cmdSorteren()->click();
    });

    QVERIFY(closedItself);
    QCOMPARE(window->rsLijst()->Sort(), QStringLiteral("[Aantal] Asc"));
    // Rising Aantal, 1, 2, 3, gives the items 2, 3, 1.
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"2", "3", "1"}));
    QVERIFY(m_fixture.desktop().messages().isEmpty());
}

void TestListDialogs::sort_ordersByColumnKind_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("numbers");
    // Titles letter case and accents aside, in the Dutch order; the null
    // and the empty one first when rising, last when falling.
    QTest::newRow("text, rising") << "[Titel] Asc" << QStringList{"9", "10", "2", "1", "5", "4", "3"};
    // Rising: 9 (null), 10 (empty), appel, Banaan, delta, Éclair, Zebra, which is items 9, 10, 2,
    // 1, 5, 4, 3. Falling is that list reversed.
    QTest::newRow("text, falling") << "[Titel] Desc" << QStringList{"3", "4", "5", "1", "2", "10", "9"};
    // Compared as texts, "10" follows "1" and comes before "2".
    QTest::newRow("the number is text: 10 before 2")
        << "[Nummer] Asc" << QStringList{"1", "10", "2", "3", "4", "5", "9"};
    // Rising by amount: 9 (null), then 10 (0), 5 (5), 2 (9.99), 1 (12.5), 3 (20), 4 (100).
    QTest::newRow("prices as numbers") << "[Prijs] Asc" << QStringList{"9", "10", "5", "2", "1", "3", "4"};
    // Rising by date: 9 (null), 10 (empty), then 15/08/2004, 03/02/2005, 30/12/2005, 01/01/2006,
    // 02/01/2006, which is items 3, 1, 4, 2, 5.
    QTest::newRow("entry dates as dates") << "[InvoerDatum] Asc" << QStringList{"9", "10", "3", "1", "4", "2", "5"};
    // Falling by date is the rising order reversed, with the null and the empty dates last.
    QTest::newRow("entry dates, falling") << "[InvoerDatum] Desc" << QStringList{"5", "2", "4", "1", "3", "10", "9"};
    // Dates beside a text that is none: all as texts.
    QTest::newRow("dates and a text") << "[Rek] Asc" << QStringList{"9", "10", "2", "5", "3", "4", "1"};
}

void TestListDialogs::sort_ordersByColumnKind()
{
    QFETCH(QString, key);
    QFETCH(QStringList, numbers);
    const auto row = [](const char *nummer, const QVariant &titel, const QVariant &prijs, const QVariant &datum) {
        // Rek: the date, but a text in place of the one of item 1.
        const QVariant rek = QString(nummer) == QLatin1String("1") ? QVariant("kast 3") : datum;
        return Row{{"Nummer", nummer}, {"Titel", titel}, {"Prijs", prijs}, {"InvoerDatum", datum}, {"Rek", rek}};
    };
    const auto price = [](double amount) { return QVariant::fromValue(euro(amount)); };
    // Item 9 has no title, price or date at all. Item 10 has empty texts and a price of 0.
    m_fixture.fill(Categorie::Software,
                   {row("1", "Banaan", price(12.5), "03/02/2005"), row("2", "appel", price(9.99), "01/01/2006"),
                    row("3", "Zebra", price(20), "15/08/2004"), row("4", "Éclair", price(100), "30/12/2005"),
                    row("5", "delta", price(5), "02/01/2006"), row("9", QVariant(), QVariant(), QVariant()),
                    row("10", "", price(0), "")});
    frmLijst *window = m_fixture.open(Categorie::Software);

    QVERIFY(sort(window, key));

    // For [Rek] Asc the dates are compared as texts: 9 (null), 10 (empty), "01/01/2006",
    // "02/01/2006", "15/08/2004", "30/12/2005", "kast 3", which is items 9, 10, 2, 5, 3, 4, 1.
    QCOMPARE(Fixture::gridColumn(window, 0), numbers);
    QVERIFY(m_fixture.desktop().messages().isEmpty());
}

void TestListDialogs::sort_refusedKeyKeepsTheOrder()
{
    frmLijst *window = openCds();
    // A first sort sets the order that the refused key must leave alone.
    QVERIFY(sort(window, QStringLiteral("[Titel] Desc")));
    const QStringList before = Fixture::gridColumn(window, 0);

    const bool closedItself = m_fixture.withDialog<frmSorteren>(window, 2, [&](frmSorteren &dialog) {
        // The added key names a column the record set lacks.
        dialog.cboSorteren()->addItem(QStringLiteral("[Uitgever] Asc"));
        dialog.cboSorteren()->setCurrentIndex(dialog.cboSorteren()->count() - 1);
        // The focus is put on the close button, to show that the refusal moves it back to the
        // list.
        dialog.cmdSluiten()->setFocus();
        dialog.cmdSorteren()->click();
        QCOMPARE(dialog.focusWidget(), dialog.cboSorteren());
    });

    QVERIFY(!closedItself);
    // The sort dialog's message asks for a valid value, where find and filter ask for a valid
    // item.
    QCOMPARE(messageTexts(m_fixture.desktop()), QStringList{"Kies a.u.b. een geldige waarde uit de lijst."});
    QCOMPARE(m_fixture.desktop().messages().first().icon, ui::Icon::Warning);
    QVERIFY(m_fixture.desktop().messages().first().title.isEmpty());
    // The sort and the rows are those of the first sort.
    QCOMPARE(window->rsLijst()->Sort(), QStringLiteral("[Titel] Desc"));
    QCOMPARE(Fixture::gridColumn(window, 0), before);
}

// --- the list window after a dialog -------------------------------------------

void TestListDialogs::panel_followsWhatTheDialogDid_data()
{
    QTest::addColumn<QString>("dialog");
    // The list is brought to this position, and its photo is shown, before the dialog opens.
    QTest::addColumn<int>("start");                 // the position the list stands on, its photo shown
    QTest::addColumn<QList<QStringList>>("panels"); // after each click of the dialog
    using Panels = QList<QStringList>;
    // Each panel lists the item's number, its position and the total.
    QTest::newRow("find") << "find" << 1 << Panels{{"4", "4", "5"}};
    // "Titel" matches all five titles, so from position 2 the first click finds item 1, and each
    // next click the following item.
    QTest::newRow("find, and next twice")
        << "find next" << 2 << Panels{{"1", "1", "5"}, {"2", "2", "5"}, {"3", "3", "5"}};
    // One row is left: item 2, at position 1 of 1.
    QTest::newRow("filter to one row") << "filter" << 1 << Panels{{"2", "1", "1"}};
    // Falling by number puts item 2, the current one, at position 4 of 5.
    QTest::newRow("sort: the same item, at another place") << "sort" << 2 << Panels{{"2", "4", "5"}};
}

// Whatever the dialog changed of the rows or of the current row, the panel,
// the position and the picture frame follow as after a move of the user's,
// also while the find dialog stays open.
void TestListDialogs::panel_followsWhatTheDialogDid()
{
    QFETCH(QString, dialog);
    QFETCH(int, start);
    QFETCH(QList<QStringList>, panels);
    frmLijst *window = openFiveBooks();
    // cmdNavigeren 0 is clicked once and cmdNavigeren 2 start-1 times, which leaves the list at
    // position start.
    Fixture::button(window, "cmdNavigeren", 0)->click();
    for (int i = 1; i < start; ++i)
        Fixture::button(window, "cmdNavigeren", 2)->click();
    // With the photo shown, the window is not as after a move, so the dialog is what must bring it
    // back.
    Fixture::button(window, "cmdFotoTonen")->click();
    // Confirms the starting state differs from the one expected afterwards.
    QVERIFY(!asAfterAMove(window));

    QList<QStringList> shown;
    if (dialog.startsWith("find")) {
        m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &find) {
            // "Titel 4" matches only item 4. "Titel" matches every item.
            ask(find, dialog == "find" ? QStringLiteral("Titel 4") : QStringLiteral("Titel"), QStringLiteral("Titel"));
            for (int i = 0; i < panels.size(); ++i) {
                (i == 0 ? find.cmdZoeken() : find.cmdVolgende())->click();
                shown << panel(window);
            }
            // Checked while the find dialog is still open.
            QVERIFY(asAfterAMove(window));
        });
    } else {
        QVERIFY(dialog == "filter" ? filter(window, QStringLiteral("Titel 2"), QStringLiteral("Titel"))
                                   : sort(window, QStringLiteral("[Nummer] Desc")));
        shown << panel(window);
    }

    QCOMPARE(shown, panels);
    // The panel is unchanged once every dialog has closed.
    QCOMPARE(panel(window), panels.last());
    QVERIFY(asAfterAMove(window));
}

// While the find dialog tells the user something, the list shows the row
// that stays current: the match, or the row the search began on.
void TestListDialogs::find_eachMessageShowsOverTheRowItIsAbout()
{
    frmLijst *window = openCds();
    window->rsLijst()->setAbsolutePosition(3);
    // ToonRecord is called after the position is set, so the panel shows item 3 before any search.
    window->ToonRecord();
    QList<QStringList> shownWhileTold;
    // Each message shown records the panel and the grid position at that moment, so what the list
    // shows under the message can be checked.
    m_fixture.desktop().onMessage(
        [&](const ui::Message &) { shownWhileTold << (panel(window) << QString::number(Fixture::gridRow(window))); });

    m_fixture.withDialog<frmZoekenNaar>(window, 0, [&](frmZoekenNaar &dialog) {
        choose(dialog.cboZoeken(), QStringLiteral("Titel"));
        dialog.txtZoeken()->setText(QStringLiteral("Mozart"));
        dialog.cmdZoeken()->click();
        // A new text, so the next cmdZoeken click is a new search.
        dialog.txtZoeken()->setText(QStringLiteral("zon"));
        for (int i = 0; i < 4; ++i)
            (i == 0 ? dialog.cmdZoeken() : dialog.cmdVolgende())->click();
    });

    QCOMPARE(messageTexts(m_fixture.desktop()),
             (QStringList{"De tekst 'Mozart' werd niet gevonden in 'Titel'.", VolgendeText, VoltooidText}));
    // Mozart, not found: item 3 at position 3. The first "zon" match: item 2. The done message
    // after item 5: item 5. Each panel also shows the total of 6.
    QCOMPARE(shownWhileTold, (QList<QStringList>{{"3", "3", "6", "3"}, {"2", "2", "6", "2"}, {"5", "5", "6", "5"}}));
}

// The item the panel shows after a find is the one the delete button
// deletes.
void TestListDialogs::delete_afterAFindDeletesTheItemShown()
{
    frmLijst *window = openFiveBooks();
    // A single find click stops on item 4.
    find(window, QStringLiteral("Titel 4"), QStringLiteral("Titel"), 1);
    // txtRecord(1) shows the title of the item on the panel.
    QCOMPARE(Fixture::text(window, "txtRecord(1)"), QStringLiteral("Titel 4"));

    Fixture::button(window, "cmdWissen")->click();

    // Only item 4 was deleted from the table.
    QCOMPARE(m_fixture.numbersInTable(Categorie::Boeken), (QStringList{"1", "2", "3", "5"}));
    // After the delete, the panel shows item 5 at position 4 of the 4 items left.
    QCOMPARE(panel(window), (QStringList{"5", "4", "4"}));
}

// QTEST_MAIN provides main, creating the application object that the widget tests need.
QTEST_MAIN(TestListDialogs)
#include "tst_listdialogs.moc"
