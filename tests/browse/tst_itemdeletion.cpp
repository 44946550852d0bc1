// Deleting the current item of a list window: the refusals, the question,
// the transaction, the row that becomes current, the pointer, and every way
// a deletion can fail.

#include "ListWindowFixture.h"

#include "picture/Photo.h"
#include "platform/dao/Criterion.h"
#include "platform/dao/Sqlite.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

using namespace listtest;

namespace {

// The pointer as the user sees it now: 0 when it is the normal one.
int pointerShape()
{
    // QGuiApplication::overrideCursor() gives the top of the override stack, or null when no
    // override is set. Qt::ArrowCursor is also 0, so an arrow override would read the same as no
    // override.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : 0;
}

// Builds one test row whose Nummer is the number as text and whose title is "Titel" plus that
// number. The status is a QVariant, so callers can pass a null or an empty value, and it defaults
// to "Aanwezig".
Row item(int nummer, const QVariant &status = QStringLiteral("Aanwezig"))
{
    return {{"Nummer", QString::number(nummer)}, {"Titel", QStringLiteral("Titel %1").arg(nummer)}, {"Status", status}};
}

QList<Row> items(int count)
{
    // Rows numbered 1 to count, all with the default status; a count of 0 gives an empty list.
    QList<Row> rows;
    for (int n = 1; n <= count; ++n)
        rows << item(n);
    return rows;
}

// What happens to the list window and the message boxes, in order: a box
// shown or hidden, the list window raised or activated.
class StackingLog : public QObject
{
public:
    // The filter is installed on the whole application, so it also sees message boxes that are
    // created after the log. Qt drops the filter by itself when the log is destroyed.
    explicit StackingLog(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    const QStringList &entries() const { return m_entries; }

protected:
    // Boxes are recognised by their type and the list window by its pointer. A box's showing is
    // logged with its text, so entries can be told apart later; its hiding is logged bare.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            if (event->type() == QEvent::Show)
                m_entries << QStringLiteral("shown: ") + box->text();
            else if (event->type() == QEvent::Hide)
                m_entries << QStringLiteral("hidden");
        } else if (watched == m_window) {
            if (event->type() == QEvent::ZOrderChange)
                m_entries << QStringLiteral("list raised");
            else if (event->type() == QEvent::WindowActivate)
                m_entries << QStringLiteral("list active");
        }
        // Returning false only observes: every event still reaches its target unchanged.
        return false;
    }

private:
    QWidget *m_window;
    QStringList m_entries;
};

} // namespace

class TestItemDeletion : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these around each test function, once per data row, so every row starts from a
    // fresh fixture.
    void init() { m_fixture.init(); }
    void cleanup() { m_fixture.cleanup(); }

    void messagesOfEveryCategory_data();
    void messagesOfEveryCategory();
    void newCurrentRow_data();
    void newCurrentRow();
    void statusDecides_data();
    void statusDecides();
    void answeredNo_changesNothing();
    void underFilterAndSort_countsTheView();
    void equalSortValues_keepTheirPlaces();
    void failure_keepsTheRow_data();
    void failure_keepsTheRow();
    void rowAbove32767_canBeDeleted();
    void realMessages_lieOverTheListWindowWhichHasTheKeyboardAfter_data();
    void realMessages_lieOverTheListWindowWhichHasTheKeyboardAfter();

private:
    void deleteAt(frmLijst *window, int position);

    Fixture m_fixture;
};

// Positions are 1-based: after deleteAt(window, n), currentIndex() + 1 and AbsolutePosition() are
// compared with n, while valueAt() takes the 0-based index.
void TestItemDeletion::deleteAt(frmLijst *window, int position)
{
    window->rsLijst()->setAbsolutePosition(position);
    Fixture::button(window, "cmdWissen")->click();
}

// Each row gives one category and its five texts, in the order named on the column, as compared
// against the four messages below.
void TestItemDeletion::messagesOfEveryCategory_data()
{
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<QStringList>("texts"); // no rows, lent title, lent text, question, deleted
    QTest::newRow("Boeken") << Categorie::Boeken
                            << QStringList{"Er is geen boek aanwezig in de database.", "  DIT BOEK IS UITGELEEND.",
                                           "Dit boek kan pas verwijderd worden als het ingeleverd werd.",
                                           "Ben je zeker dat je dit boek wil verwijderen ?",
                                           "Het boek werd verwijderd."};
    QTest::newRow("CD") << Categorie::CD
                        << QStringList{"Er is geen CD aanwezig in de database.", "  DEZE CD IS UITGELEEND.",
                                       "Deze CD kan pas verwijderd worden als hij ingeleverd werd.",
                                       "Ben je zeker dat je deze CD wil verwijderen ?", "De CD werd verwijderd."};
    QTest::newRow("Vinyl") << Categorie::Vinyl
                           << QStringList{"Er is geen plaat / tape aanwezig in de database.",
                                          "  DEZE PLAAT/TAPE IS UITGELEEND.",
                                          "Deze plaat / tape kan pas verwijderd worden als hij ingeleverd werd.",
                                          "Ben je zeker dat je deze plaat / tape wil verwijderen ?",
                                          "De plaat / tape werd verwijderd."};
    QTest::newRow("DVD") << Categorie::DVD
                         << QStringList{"Er is geen DVD aanwezig in de database.", "  DEZE DVD IS UITGELEEND.",
                                        "Deze DVD kan pas verwijderd worden als hij ingeleverd werd.",
                                        "Ben je zeker dat je deze DVD wil verwijderen ?", "De DVD werd verwijderd."};
    QTest::newRow("Video") << Categorie::Video
                           << QStringList{"Er is geen video / film aanwezig in de database.",
                                          "  DEZE VIDEO / FILM IS UITGELEEND.",
                                          "Deze video / film kan pas verwijderd worden als hij ingeleverd werd.",
                                          "Ben je zeker dat je deze video / film wil verwijderen ?",
                                          "De video / film werd verwijderd."};
    QTest::newRow("Software") << Categorie::Software
                              << QStringList{"Er is geen software aanwezig in de database.",
                                             "  DEZE SOFTWARE IS UITGELEEND.",
                                             "Deze software kan pas verwijderd worden als hij ingeleverd werd.",
                                             "Ben je zeker dat je deze software wil verwijderen ?",
                                             "Deze software werd verwijderd."};
    QTest::newRow("Spellen") << Categorie::Spellen
                             << QStringList{"Er is geen spel aanwezig in de database.", "  DIT SPEL IS UITGELEEND.",
                                            "Dit spel kan pas verwijderd worden als het ingeleverd werd.",
                                            "Ben je zeker dat je dit spel wil verwijderen ?",
                                            "Het spel werd verwijderd."};
    QTest::newRow("Strips") << Categorie::Strips
                            << QStringList{"Er is geen stripverhaal aanwezig in de database.",
                                           "  DIT STRIPVERHAAL IS UITGELEEND.",
                                           "Dit stripverhaal kan pas verwijderd worden als het ingeleverd werd.",
                                           "Ben je zeker dat je dit stripverhaal wil verwijderen ?",
                                           "Het stripverhaal werd verwijderd."};
}

// The three refusals and the confirmed deletion, each with its message.
void TestItemDeletion::messagesOfEveryCategory()
{
    QFETCH(Categorie, categorie);
    QFETCH(QStringList, texts);
    // Item 1 is lent and item 2 is not, so one pair of rows can produce the refusal for a lent
    // item and also a real deletion.
    m_fixture.fill(categorie, {item(1, QStringLiteral("Uitgeleend")), item(2)});
    frmLijst *window = m_fixture.open(categorie);
    testsupport::ScriptedDesktop &desktop = m_fixture.desktop();

    // A filter that hides every row leaves nothing to delete.
    window->rsLijst()->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("geen")));
    Fixture::button(window, "cmdWissen")->click();
    // With the filter gone both rows return; deleting item 1 is refused because it is lent, which
    // gives the second message.
    window->rsLijst()->clearFilter();
    deleteAt(window, 1); // lent
    QList<int> pointerWhileTold;
    // The callback is set only now, so it records the pointer for just the question and the
    // confirmation of the deletion of item 2.
    desktop.onMessage([&](const ui::Message &) { pointerWhileTold << pointerShape(); });
    deleteAt(window, 2);

    const QList<ui::Message> &shown = desktop.messages();
    // Four messages: no rows, lent, the question and the confirmation. The question is the only
    // one with Yes and No.
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[0].text, texts[0]);
    QCOMPARE(shown[0].icon, ui::Icon::Warning);
    QVERIFY(shown[0].title.isEmpty());
    QCOMPARE(shown[1].title, texts[1]);
    QCOMPARE(shown[1].text, texts[2]);
    QCOMPARE(shown[1].icon, ui::Icon::Information);
    QCOMPARE(shown[2].text, texts[3]);
    QCOMPARE(shown[2].title, QStringLiteral("  VERWITTIGING"));
    QCOMPARE(shown[2].icon, ui::Icon::Critical);
    QCOMPARE(shown[2].buttons, ui::Buttons::YesNo);
    QCOMPARE(shown[2].defaultAnswer, ui::Answer::Yes);
    QCOMPARE(shown[3].text, texts[4]);
    QCOMPARE(shown[3].title, QStringLiteral("  BEVESTIGING"));
    QCOMPARE(shown[3].icon, ui::Icon::Information);
    for (int i : {0, 1, 3})
        QCOMPARE(shown[i].buttons, ui::Buttons::Ok);
    // The hourglass from the answer on, until the deletion has ended.
    QCOMPARE(pointerWhileTold, (QList<int>{0, int(Qt::WaitCursor)}));
    // Once the deletion has ended no override is left, and only item 1, which was refused, remains
    // in the table.
    QCOMPARE(pointerShape(), 0);
    QCOMPARE(m_fixture.numbersInTable(categorie), QStringList{"1"});
}

void TestItemDeletion::newCurrentRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("newPosition"); // 0: no row left
    QTest::addColumn<QString>("shownNummer");
    // For example, five rows with row 3 deleted: items 1, 2, 4 and 5 remain and item 4 moves up
    // into place 3. Deleting the last row wraps round to row 1 instead.
    QTest::newRow("in the middle: the next row, at the same place") << 5 << 3 << 3 << "4";
    QTest::newRow("the first row") << 5 << 1 << 1 << "2";
    QTest::newRow("the last row: the first row") << 5 << 5 << 1 << "1";
    QTest::newRow("the only row: nothing left") << 1 << 1 << 0 << "";
}

void TestItemDeletion::newCurrentRow()
{
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(int, newPosition);
    QFETCH(QString, shownNummer);
    m_fixture.fill(Categorie::DVD, items(count));
    frmLijst *window = m_fixture.open(Categorie::DVD);
    // Moving to the position and calling ToonRecord first means the panel shows the row that will
    // be deleted before the click.
    window->rsLijst()->setAbsolutePosition(position);
    window->ToonRecord();
    auto *foto3 = window->findChild<picture::Photo *>("Foto3");
    // The photo button is used before the deletion, so the checks on Foto3 and on this button
    // afterwards are made after it has been used.
    Fixture::button(window, "cmdFotoTonen")->click();

    Fixture::button(window, "cmdWissen")->click();

    // The expected remains are every number from 1 to count except the deleted position, since
    // item n starts at row n.
    const QString deleted = QString::number(position);
    QStringList left;
    for (int n = 1; n <= count; ++n)
        if (n != position)
            left << QString::number(n);
    QCOMPARE(m_fixture.numbersInTable(Categorie::DVD), left);
    QCOMPARE(Fixture::gridColumn(window, 0), left);
    // With no row left the grid row is 0 and currentIndex() is -1, so both sides of the comparison
    // are 0.
    QCOMPARE(Fixture::gridRow(window), newPosition);
    QCOMPARE(window->rsLijst()->currentIndex() + 1, newPosition);
    // The panel and the position display show the row that is now current.
    QCOMPARE(Fixture::text(window, "txtRecord(0)"), shownNummer);
    QCOMPARE(Fixture::text(window, "txtHuidigeRecord"), QString::number(newPosition));
    // lblMaxRecords is the count less the deleted row: 4 for five rows, 0 for the only row.
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QString::number(count - 1));
    QVERIFY(foto3->Picture().isNull());
    QVERIFY(!Fixture::button(window, "cmdFotoTonen")->isHidden());
    QCOMPARE(m_fixture.desktop().messages().size(), 2); // the question, and that the item went
    QCOMPARE(m_fixture.desktop().messages().last().title, QStringLiteral("  BEVESTIGING"));
    // Neither a deletion that succeeded nor one that was refused may leave the transaction open.
    QVERIFY(!shell::Verbinding().inTransaction());
    QCOMPARE(pointerShape(), 0);
}

void TestItemDeletion::statusDecides_data()
{
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Uitgeleend: refused") << QVariant(QStringLiteral("Uitgeleend")) << false;
    QTest::newRow("uitgeleend, in other letters") << QVariant(QStringLiteral("uitgeleend")) << true;
    QTest::newRow("Uitgeleend with a blank after it") << QVariant(QStringLiteral("Uitgeleend ")) << true;
    QTest::newRow("Vermist") << QVariant(QStringLiteral("Vermist")) << true;
    QTest::newRow("empty") << QVariant(QString("")) << true;
    QTest::newRow("null") << QVariant() << true;
}

void TestItemDeletion::statusDecides()
{
    QFETCH(QVariant, status);
    QFETCH(bool, deleted);
    // Item 1 is always present, so the table is never empty, whatever the status of item 2.
    m_fixture.fill(Categorie::Spellen, {item(1), item(2, status)});
    frmLijst *window = m_fixture.open(Categorie::Spellen);

    deleteAt(window, 2);

    // A refusal shows only the lent message, with no question; a deletion shows the question and
    // then the confirmation.
    QCOMPARE(m_fixture.numbersInTable(Categorie::Spellen), (deleted ? QStringList{"1"} : QStringList{"1", "2"}));
    const QStringList expectedTitles =
        deleted ? QStringList{"  VERWITTIGING", "  BEVESTIGING"} : QStringList{"  DIT SPEL IS UITGELEEND."};
    QStringList titles;
    for (const ui::Message &message : m_fixture.desktop().messages())
        titles << message.title;
    QCOMPARE(titles, expectedTitles);
    QCOMPARE(pointerShape(), 0);
}

void TestItemDeletion::answeredNo_changesNothing()
{
    m_fixture.fill(Categorie::CD, items(3));
    frmLijst *window = m_fixture.open(Categorie::CD);
    // The scripted desktop answers No to the next question, the deletion question here.
    m_fixture.desktop().answerNext(ui::Answer::No);

    deleteAt(window, 2);

    QCOMPARE(m_fixture.numbersInTable(Categorie::CD), (QStringList{"1", "2", "3"}));
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"1", "2", "3"}));
    // The current row stays where it was, and only the question was shown.
    QCOMPARE(window->rsLijst()->AbsolutePosition(), 2);
    QCOMPARE(m_fixture.desktop().messages().size(), 1);
    QCOMPARE(pointerShape(), 0);
    QVERIFY(!shell::Verbinding().inTransaction());
}

// With a filter and an order in force, "the last row" is the last of the
// view, and the view keeps its filter and order after the deletion.
void TestItemDeletion::underFilterAndSort_countsTheView()
{
    QList<Row> rows;
    // Odd numbers get "Zomer" and even numbers "Winter". The lowercase "zomer" in the filter still
    // matches, so the view holds 5, 3 and 1 in falling order.
    for (int n = 1; n <= 6; ++n)
        rows << Row{{"Nummer", QString::number(n)},
                    {"Titel", n % 2 ? QStringLiteral("Zomer") : QStringLiteral("Winter")}};
    m_fixture.fill(Categorie::Vinyl, rows);
    frmLijst *window = m_fixture.open(Categorie::Vinyl);
    dao::Recordset *rs = window->rsLijst();
    rs->setSort(QStringLiteral("[Nummer] Desc"));
    rs->setFilter(dao::Criterion::contains(QStringLiteral("Titel"), QStringLiteral("zomer")));
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"5", "3", "1"}));

    deleteAt(window, 3); // item 1, the last of the view

    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"5", "3"}));
    // Deleting the last row of the view makes the view's first row current, item 5. The count
    // covers the view: 2, not the table's 5.
    QCOMPARE(Fixture::gridRow(window), 1);
    QCOMPARE(Fixture::text(window, "txtRecord(0)"), QStringLiteral("5"));
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("2"));

    deleteAt(window, 1); // item 5: item 3 follows it in the view

    QCOMPARE(Fixture::gridColumn(window, 0), QStringList{"3"});
    QCOMPARE(Fixture::text(window, "txtRecord(0)"), QStringLiteral("3"));
    // The rows that the filter hid are untouched; only the two deleted items are gone from the
    // table.
    QCOMPARE(m_fixture.numbersInTable(Categorie::Vinyl), (QStringList{"2", "3", "4", "6"}));
    QVERIFY(rs->filter());
    QCOMPARE(rs->Sort(), QStringLiteral("[Nummer] Desc"));
}

// Items 1 to 3 are Pop, 4 Jazz: sorted on the title falling, then on the
// genre falling, they stand 3, 2, 1, 4. Deleting item 3 leaves the others
// where they stood, with item 2, which followed it, current; the refresh
// keeps that order, every time.
void TestItemDeletion::equalSortValues_keepTheirPlaces()
{
    // Rows with a genre column, so that two sorts can be stacked.
    const auto cd = [](int nummer, const char *titel, const char *genre) {
        return Row{{"Nummer", QString::number(nummer)}, {"Titel", titel}, {"Genre", genre}};
    };
    m_fixture.fill(Categorie::CD,
                   {cd(1, "Anna", "Pop"), cd(2, "Bob", "Pop"), cd(3, "Cor", "Pop"), cd(4, "Dirk", "Jazz")});
    frmLijst *window = m_fixture.open(Categorie::CD);
    dao::Recordset *rs = window->rsLijst();
    // Titles falling give 4, 3, 2, 1. The genre sort keeps that order among the three Pop items
    // and puts Jazz last, which gives 3, 2, 1, 4.
    rs->setSort(QStringLiteral("[Titel] Desc"));
    rs->setSort(QStringLiteral("[Genre] Desc"));
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"3", "2", "1", "4"}));

    // Position 1 is item 3; item 2 follows it, so item 2 becomes current in the same place.
    deleteAt(window, 1);

    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"2", "1", "4"}));
    QCOMPARE(Fixture::gridRow(window), 1);
    QCOMPARE(Fixture::text(window, "txtRecord(0)"), QStringLiteral("2"));
    // Refreshing twice checks that the order of the equal Pop items does not change from one
    // requery to the next.
    for (int refresh = 0; refresh < 2; ++refresh) {
        Fixture::button(window, "cmdVernieuwen")->click();
        QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"2", "1", "4"}));
    }
}

void TestItemDeletion::failure_keepsTheRow_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason"); // in the error's description
    QTest::newRow("the delete") << "delete"
                                << "kept";
    QTest::newRow("the commit") << "commit"
                                << "FOREIGN KEY";
}

void TestItemDeletion::failure_keepsTheRow()
{
    // Each row names the step that fails and a piece of text that must appear in the error
    // message.
    QFETCH(QString, where);
    QFETCH(QString, reason);
    m_fixture.fill(Categorie::CD, items(3));
    if (where == "delete") {
        // The trigger aborts every delete on tblCD with the message "kept", so the failure comes
        // at the delete statement itself.
        m_fixture.sql(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON tblCD "
                                     "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    } else {
        // A loan that still points at item 2: the file refuses the commit.
        m_fixture.sql(QStringLiteral("CREATE TABLE tblLoan (Nummer TEXT REFERENCES tblCD(Nummer) "
                                     "DEFERRABLE INITIALLY DEFERRED)"));
        m_fixture.sql(QStringLiteral("INSERT INTO tblLoan VALUES ('2')"));
        dao::sqlite::Statement(shell::Verbinding().database(), QStringLiteral("PRAGMA foreign_keys = ON")).step();
    }
    frmLijst *window = m_fixture.open(Categorie::CD);
    QList<int> pointerWhileReported;
    m_fixture.desktop().onMessage([&](const ui::Message &) { pointerWhileReported << pointerShape(); });

    deleteAt(window, 2);

    const QList<ui::Message> &shown = m_fixture.desktop().messages();
    // The question is answered Yes by default, then the error is reported; a failed deletion shows
    // no confirmation.
    QCOMPARE(shown.size(), 2); // the question, then the error; no confirmation
    QCOMPARE(shown[1].title, QStringLiteral("Er is een fout opgetreden."));
    QVERIFY2(shown[1].text.startsWith(QStringLiteral("Fout nummer : ")), qPrintable(shown[1].text));
    QVERIFY2(shown[1].text.contains(reason), qPrintable(shown[1].text));
    // The error is reported while the hourglass is still shown; it is cleared only after the
    // report.
    QCOMPARE(pointerWhileReported.last(), int(Qt::WaitCursor));
    // The table, the transaction and the pointer are all back as they were before the click,
    // whichever step failed.
    QCOMPARE(m_fixture.numbersInTable(Categorie::CD), (QStringList{"1", "2", "3"}));
    QVERIFY(!shell::Verbinding().inTransaction());
    QCOMPARE(pointerShape(), 0);
    // The list shows what the file holds, the row still there.
    QCOMPARE(Fixture::gridColumn(window, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(Fixture::text(window, "lblMaxRecords"), QStringLiteral("3"));
}

// The former position of a deletion is not limited to 32,767.
void TestItemDeletion::rowAbove32767_canBeDeleted()
{
    // 32770 rows give room for a position past 32767 with rows on both sides of it.
    constexpr int Count = 32770;
    testsupport::ItemOptions options;
    options.count = Count;
    // makeItems returns an error text, which is empty on success.
    const QString error = testsupport::makeItems(m_fixture.catalogue(), table(Categorie::Boeken), options);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    frmLijst *window = m_fixture.open(Categorie::Boeken);
    // Lent items are refused; the generated ones are lent every seventh.
    constexpr int Position = 32768;
    window->rsLijst()->FinishReading(); // the row is past the first slice
    // The value in column 11 of row index Position - 1 must be "Aanwezig", so that a refusal
    // cannot be taken for a failure caused by the position.
    QCOMPARE(window->rsLijst()->valueAt(Position - 1, 11).toString(), QStringLiteral("Aanwezig"));

    deleteAt(window, Position);

    QCOMPARE(m_fixture.desktop().messageTexts(),
             (QStringList{"Ben je zeker dat je dit boek wil verwijderen ?", "Het boek werd verwijderd."}));
    // One row fewer, the same position, and the item after it (number 32769) now shown in the
    // panel.
    QCOMPARE(window->rsLijst()->RecordCount(), Count - 1);
    QCOMPARE(window->rsLijst()->AbsolutePosition(), Position);
    QCOMPARE(Fixture::text(window, "txtRecord(0)"), QString::number(Position + 1));
    // The item is gone from the table itself, not just from the recordset.
    const QVariant gone = testsupport::selectValue(m_fixture.catalogue(),
                                                   QStringLiteral("SELECT count(*) FROM tblBoeken WHERE Nummer = ?"),
                                                   {QString::number(Position)});
    QCOMPARE(gone.toInt(), 0);
}

void TestItemDeletion::realMessages_lieOverTheListWindowWhichHasTheKeyboardAfter_data()
{
    QTest::addColumn<bool>("windowManager"); // one that activates the main window as a box closes
    // With fails set, a trigger makes the delete abort, so the second box is the error and not the
    // confirmation.
    QTest::addColumn<bool>("fails");
    QTest::newRow("deleted, no window manager") << false << false;
    QTest::newRow("deleted, under a window manager") << true << false;
    QTest::newRow("failed, under a window manager") << true << true;
}

// The real message boxes of a deletion, answered as the user would: each
// belongs to the list window and lies over it for as long as it is open
// (nothing raises or activates the list window meanwhile), and once the
// last one has closed the list window has the keyboard again, on the
// control that had it.
void TestItemDeletion::realMessages_lieOverTheListWindowWhichHasTheKeyboardAfter()
{
    QFETCH(bool, windowManager);
    QFETCH(bool, fails);
    m_fixture.fill(Categorie::CD, items(3));
    if (fails)
        m_fixture.sql(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON tblCD "
                                     "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    QWidget mainWindow;
    mainWindow.show();
    frmLijst *window = m_fixture.open(Categorie::CD);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Focus goes to a control other than the one clicked, so the last check can tell whether focus
    // came back to this very control.
    QWidget *focused = Fixture::button(window, "cmdNavigeren", 2);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    // From here on the test expects real QMessageBox dialogs, which the timer below finds and
    // answers.
    ui::setDesktopHandlers({});

    StackingLog log(window);
    QList<QWidget *> parents;
    QStringList activeWhileOpen;
    // A QPointer becomes null when its box is deleted, so a later box created at the same address
    // still counts as new.
    QPointer<QMessageBox> current;
    QTimer answering;
    answering.setInterval(20);
    connect(&answering, &QTimer::timeout, this, [&] {
        // The timer fires inside the modal loops run by the click, so it can reach each box while
        // that box is open.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // A box seen for the first time is only remembered and answered on a later tick, 20 ms on.
        if (box != current) { // seen for the first time: what is queued has its turn
            current = box;
            return;
        }
        parents << box->parentWidget();
        QWidget *active = QApplication::activeWindow();
        // Records which window is active while the box is open: "the box", another window's object
        // name, or empty when none is active.
        activeWhileOpen << (active == box ? QStringLiteral("the box") : active ? active->objectName() : QString());
        for (QAbstractButton *button : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            // The Yes button answers the question and the Ok of the second box has the accept
            // role, so each box is closed as a user would close it.
            if (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole)
                button->click();
        }
        // Activating the main window right after the click copies a window manager that hands
        // activation to the main window as a box closes.
        if (windowManager)
            mainWindow.activateWindow();
    });
    answering.start();

    // The click returns only after the last box has closed, so the timer can be stopped straight
    // away.
    Fixture::button(window, "cmdWissen")->click();

    answering.stop();
    const QString question = QStringLiteral("shown: Ben je zeker dat je deze CD wil verwijderen ?");
    const QStringList shown = log.entries().filter(QStringLiteral("shown: "));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], question);
    // The second box is the error message when the delete fails, and otherwise the confirmation.
    QCOMPARE(shown[1].startsWith(QStringLiteral("shown: Fout nummer : ")), fails);
    // Between a box's showing and its hiding, nothing of the list window.
    bool open = false;
    // Walks the log as a state machine: any raising or activation of the list window logged
    // between a "shown" and the next "hidden" fails the test, and the whole log is printed.
    for (const QString &entry : log.entries()) {
        if (entry.startsWith(QStringLiteral("shown: ")))
            open = true;
        else if (entry == QLatin1String("hidden"))
            open = false;
        else
            QVERIFY2(!open, qPrintable(log.entries().join(QStringLiteral(" | "))));
    }
    QCOMPARE(activeWhileOpen, (QStringList{"the box", "the box"}));
    // Both boxes were the active window and both had the list window as parent.
    QCOMPARE(parents, (QList<QWidget *>{window, window}));
    QCOMPARE(m_fixture.numbersInTable(Categorie::CD), (fails ? QStringList{"1", "2", "3"} : QStringList{"2", "3"}));
    // Even when the main window was activated, the list window becomes active again and focus
    // returns to the control it had before.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestItemDeletion)
#include "tst_itemdeletion.moc"
