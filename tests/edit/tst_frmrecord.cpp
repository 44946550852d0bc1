// The record window: its load in both modes, the copy of a list's item into
// it, the lock of a lent item, the rating and status displays, clearing,
// closing, and opening it modally through the list windows' way in.

#include "RecordWindowFixture.h"

#include "picture/Photo.h"
#include "platform/dao/Criterion.h"
#include "platform/ui/Twips.h"
#include "support/Looks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <functional>

using edit::frmRecord;
using recordtest::Categorie;
using recordtest::chooseFromList;
using recordtest::Fixture;
using recordtest::shows;
using recordtest::starsShown;
using testsupport::Row;

// Runs the record window's tests as QtTest slots. Each slot that has a matching _data slot runs
// once per data row, and every run gets the fixture built anew by init and torn down by cleanup. A
// test therefore starts from a fresh program folder and catalogue and cannot see a window, setting
// or item left by an earlier row.
class TestFrmRecord : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and before each data row. Each run gets its own
    // catalogue, scripted desktop, published counters and record window objects.
    void init() { m_f.init(); }
    // Called after every run. Through the fixture it drops the loaded window before the record
    // window objects and the catalogue it reads from, and it clears any fixed date. A date set
    // with dao::fixToday in one test does not reach the next.
    void cleanup() { m_f.cleanup(); }

    // Fills the categorie column that the test fetches, so the same checks run for each category
    // that addCategoryRows adds.
    void add_proposesTheNumberAndSetsTheDefaults_data() { recordtest::addCategoryRows(); }
    void add_proposesTheNumberAndSetsTheDefaults();
    void add_atTheEndOfTheNumbering_data();
    void add_atTheEndOfTheNumbering();
    void add_missingSettingsRowIsReported();
    void add_counterNotReadLeavesTheNumberEmpty();
    void load_missingListFileEndsTheLoad();
    void change_showsTheStoredPhotoAndNothingElse();
    void change_itemNotInTheTableIsReported();
    void layout_followsTheCategory_data() { recordtest::addCategoryRows(); }
    void layout_followsTheCategory();
    void typingLimit_pasteKeepsWhatFits_data();
    void typingLimit_pasteKeepsWhatFits();

    void fill_copiesTheItem_data() { recordtest::addCategoryRows(); }
    void fill_copiesTheItem();
    void fill_passesOverNulls();
    void fill_starsOfTheRating_data();
    void fill_starsOfTheRating();
    void fill_locksALentOrMissingItem_data();
    void fill_locksALentOrMissingItem();
    void fill_lockedInputsLookLocked();

    // These two tests make choices through chooseFromList, which emits the list's activated signal
    // directly. displays_runOnlyOnAChoiceInAShownWindow covers the same displays through real key
    // and mouse events in a shown window.
    void rating_onlyAChoiceShowsStars();
    void status_onlyAChoiceShowsTheBorrower();
    void displays_runOnlyOnAChoiceInAShownWindow_data();
    void displays_runOnlyOnAChoiceInAShownWindow();
    void clear_restoresTheDefaultsAndKeepsTheRest_data() { recordtest::addCategoryRows(); }
    void clear_restoresTheDefaultsAndKeepsTheRest();
    void refresh_rereadsTheListsThenClears();
    void values_showFromTheirFirstCharacter_data();
    void values_showFromTheirFirstCharacter();
    void priceBox_showsTheAmount_data();
    void priceBox_showsTheAmount();
    void close_byEscapeOrButton_data();
    void close_byEscapeOrButton();

    // These tests open the window through RecordWindows::openItem and inspect it with whileShown
    // while it shows modally.
    void openItem_changesTheCurrentItemModally();
    void openItem_addsInAnEmptyCategory();
    void openItem_changeWithoutCurrentItemOpensNothing();
    void openItem_lockDoesNotOutliveItsOpening();

private:
    // Shows the window as the opener does and waits until it can take the
    // keyboard.
    static void showAndActivate(frmRecord &window);
    // Opens the window through the list windows' way in and runs check on
    // it while it shows modally, then closes it. False when none showed.
    bool whileShown(Categorie categorie, bool toevoegen, dao::Recordset &list,
                    const std::function<void(frmRecord &)> &check);

    // The one fixture shared by init, cleanup and every test. A window it loads lives until the
    // next loadWindow or until cleanup, so a test may keep the reference that loadWindow returns.
    Fixture m_f;
};

// The check cannot run after openItem returns, because by then the modal window has closed. A
// zero-delay timer is queued first; it fires inside the window's modal event loop, runs the check
// and sends Escape so that openItem can return. If openItem shows nothing, the timer fires at the
// processEvents call below, finds no record window and leaves shown false.
bool TestFrmRecord::whileShown(Categorie categorie, bool toevoegen, dao::Recordset &list,
                               const std::function<void(frmRecord &)> &check)
{
    // Set only once the timer finds a record window as the active modal widget; false means
    // openItem opened nothing.
    bool shown = false;
    // The lambda captures shown and check by reference. It must run before this function returns,
    // which the processEvents call after openItem ensures. Passing this as context drops the timer
    // if the test object goes away.
    QTimer::singleShot(0, this, [&] {
        // qobject_cast yields null both when there is no modal widget and when the modal widget is
        // not a record window; either way nothing is checked.
        auto *window = qobject_cast<frmRecord *>(QApplication::activeModalWidget());
        if (!window)
            return;
        shown = true;
        // The guard sends Escape on every way out of the lambda, including the early return of a
        // failed QVERIFY or QCOMPARE. Without it the modal loop would keep running and openItem
        // would not return. close_byEscapeOrButton shows that Escape closes the window.
        const auto close = qScopeGuard([window] { QTest::keyClick(window, Qt::Key_Escape); });
        // A failing QVERIFY here returns from the lambda only, not from the test, but QtTest still
        // records the failure.
        QVERIFY(window->isVisible());
        check(*window);
    });
    // Goes the way a list window does: the category, the mode and the list's record set, whose
    // current row is the item in change mode.
    m_f.recordWindows().openItem(categorie, toevoegen, list);
    // The lambda refers to locals of this function, so it has to run before they are gone.
    QCoreApplication::processEvents(); // the check runs here when no window showed
    return shown;
}

// Tests that send real key or mouse events, grab the window's painting or depend on focus need the
// window mapped and active first.
void TestFrmRecord::showAndActivate(frmRecord &window)
{
    window.show();
    // qWaitForWindowExposed returns false if the window is not exposed within its timeout, which
    // fails the test here rather than in a later, less clear check.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Keyboard focus goes only to widgets of the active window, so setFocus and key clicks would
    // miss the boxes without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// --- loading ----------------------------------------------------------------

void TestFrmRecord::add_proposesTheNumberAndSetsTheDefaults()
{
    QFETCH(Categorie, categorie);
    const edit::RecordWindowInfo &info = edit::recordWindowInfo(categorie);
    // The window proposes one past the settings table's counter: with 41 stored, it shows 42.
    m_f.setCounter(categorie, 41);
    // Fixes the program's today to 3 February 2001, so the default date reads 3/02/2001 and the
    // year box 2001. cleanup clears it again.
    dao::fixToday(QDate(2001, 2, 3));

    // Add mode with no old number, loaded but not shown.
    frmRecord &window = m_f.loadWindow(categorie, true);
    const frmRecord::Controls &c = window.controls();

    // An empty message list means the load ran to its end without reporting an error.
    QVERIFY(m_f.desktop().messages().isEmpty());
    QCOMPARE(window.objectName(), QString(shell::categorieInfo(categorie).recordWindow));
    // The window sits at the left edge, 1200 twips from the top, converted to pixels as the window
    // places itself.
    QCOMPARE(window.pos(), QPoint(0, ui::twipsToPixels(1200)));
    QVERIFY(window.hasItemRecordset());
    QCOMPARE(c.lblTitel->text(), QStringLiteral("TOEVOEGEN"));
    // 41 + 1; lblNummer below repeats the proposed number.
    QCOMPARE(c.msdNummer->text(), QStringLiteral("42"));
    QCOMPARE(c.lblNummer->text(), QStringLiteral("42"));
    QCOMPARE(c.txtDatum->text(), QStringLiteral("3/02/2001")); // the short date of nl_BE
    QCOMPARE(c.lblDatum->text(), c.txtDatum->text());

    QCOMPARE(c.txtTitel->text(), QString());
    QCOMPARE(c.txtAuteur->text(), QString());
    QCOMPARE(c.txtPrijs->amountText(), QString());
    QCOMPARE(c.txtISBN->text(), QString());
    // Each category's list defaults come from its RecordWindowInfo row, so the same check holds
    // for every category.
    QCOMPARE(c.cboGenre->currentText(), QString(info.genreDefault));
    QCOMPARE(c.cboTaal->currentText(), QString(info.taalDefault));
    QCOMPARE(c.cboAard->currentText(), QString(info.aardDefault));
    QCOMPARE(c.cboAantal->currentText(), QStringLiteral("1"));
    QCOMPARE(c.cboRek->currentText(), QStringLiteral("1"));
    QCOMPARE(c.cboWaardering->currentText(), QStringLiteral("5"));
    QCOMPARE(c.cboJaar->currentText(), QStringLiteral("2001"));
    // The doelgroep box starts with this placeholder text, not an entry of its list.
    QCOMPARE(c.cboDoelgroep->currentText(), QStringLiteral(" - - - - -"));
    QCOMPARE(c.cboStatus->currentText(), QStringLiteral("Aanwezig"));
    // Only categories with hasCase have a case box; elsewhere cboCase is null, as
    // layout_followsTheCategory checks, so it is read only under this test.
    if (info.hasCase)
        QCOMPARE(c.cboCase->currentText(), QString(info.caseDefault));
    // The inlets box exists for every Inlets value but None, and it shows only for Shown. For
    // Hidden it exists, holds a value and stays hidden.
    if (info.inlets != edit::Inlets::None)
        QCOMPARE(c.cboBijlage->currentText(), QStringLiteral("Neen"));
    QCOMPARE(shows(c.cboBijlage), info.inlets == edit::Inlets::Shown);

    // The lists come from their files (the sorted ones in order).
    QVERIFY(c.cboStatus->count() >= 3);
    // The status list's first entry is Aanwezig, the status an added item starts with.
    QCOMPARE(c.cboStatus->itemText(0), QStringLiteral("Aanwezig"));
    QVERIFY(c.cboGenre->count() > 0);

    // The rating box reads 5, yet no star shows until a rating is chosen.
    QCOMPARE(starsShown(window), 0);
    // In add mode the borrower box, its label and the lent notice start hidden.
    QVERIFY(!shows(c.txtUitgeleend) && !shows(c.lblUitgeleend) && !shows(c.lblStatus));
    QVERIFY(shows(c.lblAard) && shows(c.lblPrijs));
    // No photo is loaded for a new item.
    QVERIFY(c.Foto1->Picture().isNull());
}

void TestFrmRecord::add_atTheEndOfTheNumbering_data()
{
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<int>("error");
    // One past the counter: 32766 gives 32767 with no message.
    QTest::newRow("Strips at 32766") << Categorie::Strips << 32766 << "32767" << 0;
    // For Strips a counter of 32767 is reported with error 6 and no number is proposed; the next
    // row shows the same for any larger counter.
    QTest::newRow("Strips at 32767") << Categorie::Strips << 32767 << "" << 6;
    QTest::newRow("Strips beyond 32767") << Categorie::Strips << 40000 << "" << 6;
    // The same counter for Boeken proposes 32768, so the stop in the rows above holds for Strips
    // and not for Boeken.
    QTest::newRow("Boeken at 32767") << Categorie::Boeken << 32767 << "32768" << 0;
    // A proposal may grow past five digits: 99999 gives 100000.
    QTest::newRow("Spellen at 99999") << Categorie::Spellen << 99999 << "100000" << 0;
}

void TestFrmRecord::add_atTheEndOfTheNumbering()
{
    QFETCH(Categorie, categorie);
    QFETCH(int, counter);
    QFETCH(QString, proposed);
    QFETCH(int, error);
    // Written straight into tblInstellingen, which the load reads the counter from.
    m_f.setCounter(categorie, counter);

    frmRecord &window = m_f.loadWindow(categorie, true);

    // Checked before the branch because in an error row the number box must also be empty.
    QCOMPARE(window.controls().msdNummer->text(), proposed);
    // Error 0 means the load goes on past the number, which the default status shows.
    if (error == 0) {
        QVERIFY(m_f.desktop().messages().isEmpty());
        QCOMPARE(window.controls().cboStatus->currentText(), QStringLiteral("Aanwezig"));
        return;
    }
    // The overflow is reported and ends the load: no defaults, no date.
    QCOMPARE(m_f.desktop().messages().size(), 1);
    // The report's text opens with "Fout nummer : ", the error's number and a line break; its
    // title is fixed.
    QVERIFY(m_f.desktop().messages().first().text.startsWith(QStringLiteral("Fout nummer : 6\n")));
    QCOMPARE(m_f.desktop().messages().first().title, QStringLiteral("Er is een fout opgetreden."));
    // With the error the steps after the number never ran: no copy into lblNummer, no default
    // status, no date.
    QCOMPARE(window.controls().lblNummer->text(), QString());
    QCOMPARE(window.controls().cboStatus->currentText(), QString());
    QCOMPARE(window.controls().txtDatum->text(), QString());
}

void TestFrmRecord::add_missingSettingsRowIsReported()
{
    // Leaves the settings table with no row, so the counter cannot be read.
    m_f.sql(QStringLiteral("DELETE FROM tblInstellingen"));

    frmRecord &window = m_f.loadWindow(Categorie::CD, true);

    // The missing row is reported once with 3021, and the load stops before the number and the
    // defaults.
    QCOMPARE(m_f.desktop().messages().size(), 1);
    QVERIFY(m_f.desktop().messages().first().text.startsWith(QStringLiteral("Fout nummer : 3021\n")));
    QCOMPARE(window.controls().msdNummer->text(), QString());
    QCOMPARE(window.controls().lblNummer->text(), QString());
    QCOMPARE(window.controls().cboStatus->currentText(), QString());
}

void TestFrmRecord::add_counterNotReadLeavesTheNumberEmpty()
{
    // The main window could not read the counters at start-up.
    m_f.counters().publish(false);

    // With the counters not published, the add window is loaded for DVD.
    frmRecord &window = m_f.loadWindow(Categorie::DVD, true);

    // Unlike a missing settings row, an unpublished counter is not reported; the number is just
    // left empty.
    QVERIFY(m_f.desktop().messages().isEmpty());
    QCOMPARE(window.controls().msdNummer->text(), QString());
    QCOMPARE(window.controls().lblNummer->text(), QString());
    // The load goes on past the number.
    QCOMPARE(window.controls().cboAard->currentText(), QStringLiteral("Origineel"));
    // No date is fixed in this test, so the default date is the machine's own today, formatted
    // through dao::dateText.
    QCOMPARE(window.controls().txtDatum->text(), dao::dateText(QDate::currentDate()));
}

void TestFrmRecord::load_missingListFileEndsTheLoad()
{
    // The QVERIFY also proves the list file was there before.
    QVERIFY(QFile::remove(m_f.dataFile(QStringLiteral("Status.txt"))));

    frmRecord &window = m_f.loadWindow(Categorie::Vinyl, true);
    const frmRecord::Controls &c = window.controls();

    // Reading a missing list file is reported once with 53.
    QCOMPARE(m_f.desktop().messages().size(), 1);
    QVERIFY(m_f.desktop().messages().first().text.startsWith(QStringLiteral("Fout nummer : 53\n")));
    // The lists before Status.txt are filled, the rest untouched; the stars
    // are not hidden, the title not set, no record set opened.
    QVERIFY(c.cboRek->count() > 0);
    // The year list being empty as well shows that Jaar.txt is read after Status.txt; Rek's file,
    // read before, did fill its list.
    QCOMPARE(c.cboStatus->count(), 0);
    QCOMPARE(c.cboJaar->count(), 0);
    QCOMPARE(starsShown(window), 5);
    QCOMPARE(c.lblTitel->text(), QString());
    QCOMPARE(c.lblNummer->text(), QString());
    QVERIFY(!window.hasItemRecordset());
}

void TestFrmRecord::change_showsTheStoredPhotoAndNothingElse()
{
    // A full Software item numbered 7 with a 30 by 20 red BMP as its photo.
    Row item = Fixture::fullItem(Categorie::Software, QStringLiteral("7"));
    item.insert(QStringLiteral("Foto"), recordtest::pictureBytes(Qt::red, "BMP", QSize(30, 20)));
    m_f.addItem(Categorie::Software, item);

    // Change mode with old number 7: the load itself reads only the photo from the item's row; the
    // other inputs are for the opener to fill.
    frmRecord &window = m_f.loadWindow(Categorie::Software, false, QStringLiteral("7"));
    const frmRecord::Controls &c = window.controls();

    QVERIFY(m_f.desktop().messages().isEmpty());
    QCOMPARE(c.lblTitel->text(), QStringLiteral("AANPASSEN"));
    // The stored picture is loaded unscaled: its size and a pixel's colour match the bytes
    // written.
    QCOMPARE(c.Foto1->Picture().size(), QSize(30, 20));
    QCOMPARE(QColor(c.Foto1->Picture().pixel(3, 3)), QColor(Qt::red));
    // The inputs wait for the opener: the lists are emptied, the rest as designed.
    QCOMPARE(c.txtTitel->text(), QString());
    QCOMPARE(c.cboGenre->currentText(), QString());
    QCOMPARE(c.msdNummer->text(), QString());
    // The count box reads 0 and no star shows, as before any rating is set.
    QCOMPARE(c.txtAantal->text(), QStringLiteral("0"));
    QCOMPARE(starsShown(window), 0);
}

void TestFrmRecord::change_itemNotInTheTableIsReported()
{
    // The table holds only the item numbered 10.
    m_f.addItem(Categorie::Spellen, Fixture::fullItem(Categorie::Spellen, QStringLiteral("10")));

    // "010" is another number than "10".
    frmRecord &window = m_f.loadWindow(Categorie::Spellen, false, QStringLiteral("010"));

    // The old number matches no row, which is reported once with 3021, and no photo is loaded.
    QCOMPARE(m_f.desktop().messages().size(), 1);
    QVERIFY(m_f.desktop().messages().first().text.startsWith(QStringLiteral("Fout nummer : 3021\n")));
    QVERIFY(window.controls().Foto1->Picture().isNull());
}

void TestFrmRecord::layout_followsTheCategory()
{
    QFETCH(Categorie, categorie);
    const edit::RecordWindowInfo &info = edit::recordWindowInfo(categorie);
    frmRecord &window = m_f.loadWindow(categorie, true);
    const frmRecord::Controls &c = window.controls();

    // Every label's text is gathered, so each caption is found wherever the layout put it.
    QStringList captions;
    for (const QLabel *label : window.findChildren<QLabel *>())
        captions << label->text();
    QVERIFY(captions.contains(QString(info.auteurCaption)));
    QVERIFY(captions.contains(QString(info.aantalCaption)));
    QVERIFY(captions.contains(QString(info.isbnCaption)));
    // The minuten caption appears only for categories whose ISBN box holds a playing time.
    QCOMPARE(captions.contains(QStringLiteral("minuten")), info.isbnInMinutes);
    QCOMPARE(captions.contains(QStringLiteral("Type case :")), info.hasCase);
    // Without a case the box is not made at all, not merely hidden.
    QCOMPARE(c.cboCase != nullptr, info.hasCase);
    QCOMPARE(c.cboBijlage != nullptr, info.inlets != edit::Inlets::None);
    // The lent notice's text differs by category and comes from RecordWindowInfo.
    QCOMPARE(c.lblStatus->text(), QString(info.lentNotice));
    // Widths are given in twips in the category's table and converted to pixels.
    QCOMPARE(c.txtISBN->width(), ui::twipsToPixels(info.isbnWidth));
    QCOMPARE(c.Foto1->width(), ui::twipsToPixels(info.fotoWidth));

    // Typing stops at the box's length.
    QTest::keyClicks(c.txtAuteur, QString(60, QLatin1Char('a')));
    QCOMPARE(c.txtAuteur->text().size(), info.auteurMaxLength);
    QTest::keyClicks(c.txtISBN, QString(60, QLatin1Char('1')));
    QCOMPARE(c.txtISBN->text().size(), info.isbnMaxLength);
    QTest::keyClicks(c.txtTitel, QString(60, QLatin1Char('t')));
    QCOMPARE(c.txtTitel->text().size(), 50);

    // The web links from top to bottom, with the hand pointer.
    QStringList names;
    int lastTop = -1;
    // The link labels are looked up by the names in the category's table; each must lie strictly
    // lower than the one before and show the hand pointer.
    for (int row = 0; row < info.linkCount; ++row) {
        auto *link = window.findChild<QLabel *>(info.links[row].label);
        QVERIFY(link);
        QVERIFY(link->y() > lastTop);
        lastTop = link->y();
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        names << link->objectName();
    }
    // Only DVD and Video have a fourth link; every category but Strips has a third.
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblLink4")) != nullptr,
             categorie == Categorie::DVD || categorie == Categorie::Video);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblLink3")) != nullptr, categorie != Categorie::Strips);

    // The tooltip has two spaces between VAN and LIJSTEN, as written.
    QCOMPARE(window.findChild<QToolButton *>(QStringLiteral("cmdAanpassen"))->toolTip(),
             QStringLiteral("AANPASSEN VAN  LIJSTEN"));
}

void TestFrmRecord::typingLimit_pasteKeepsWhatFits_data()
{
    // Each row sets a box's text as the program does, places the cursor or a selection, pastes
    // from the clipboard and states the text that results.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before"); // set by the program, as a load does
    QTest::addColumn<int>("start");      // the cursor, or the start of the selection
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    const QString digits = QStringLiteral("0123456789").repeated(6);
    const QString a45(45, QLatin1Char('a'));
    const QString nines(30, QLatin1Char('9'));
    // Sixty digits pasted into an empty title keep only the first 50.
    QTest::newRow("into an empty box") << "txtTitel"
                                       << "" << 0 << 0 << digits << digits.left(50);
    // Forty-five characters leave room for five, so only bcdef of the nine pasted go in.
    QTest::newRow("at the end") << "txtTitel" << a45 << 45 << 0 << "bcdefghij" << a45 + "bcdef";
    // Pasted at position 10, XYZWV fits; the text after the cursor stays behind the pasted part.
    QTest::newRow("in the middle") << "txtTitel" << a45 << 10 << 0 << "XYZWVUT"
                                   << QString(10, QLatin1Char('a')) + "XYZWV" + QString(35, QLatin1Char('a'));
    // The ten selected characters free ten places, so ten of the twenty pasted digits replace them
    // and the last thirty a's stay.
    QTest::newRow("over a selection") << "txtTitel" << QString(50, QLatin1Char('a')) << 10 << 10 << digits.left(20)
                                      << QString(10, QLatin1Char('a')) + digits.left(10)
                                             + QString(30, QLatin1Char('a'));
    // Three plus four characters stay within the ISBN box's 15, so all go in.
    QTest::newRow("that fits") << "txtISBN"
                               << "123" << 3 << 0 << "4567"
                               << "1234567";
    // A box already at 15 characters takes nothing.
    QTest::newRow("into a full box") << "txtISBN" << QString(15, QLatin1Char('1')) << 15 << 0 << "22"
                                     << QString(15, QLatin1Char('1'));
    // A stored value of 30 characters, longer than the limit, is kept whole, and a paste at its
    // end adds nothing.
    QTest::newRow("a stored longer value") << "txtISBN" << nines << 30 << 0 << "x" << nines;
    // Selecting 10 of the 30 stored characters frees room for 10, so ABCDEFGHIJ of the twelve
    // pasted go in and the other 20 nines stay. The room is the longer of limit and stored length,
    // minus what is left unselected: 30 - 20 = 10.
    QTest::newRow("a stored longer value, partly replaced") << "txtISBN" << nines << 0 << 10 << "ABCDEFGHIJKL"
                                                            << "ABCDEFGHIJ" + nines.left(20);
}

void TestFrmRecord::typingLimit_pasteKeepsWhatFits()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    // A CD window in add mode; the boxes and their limits are those of CD.
    frmRecord &window = m_f.loadWindow(Categorie::CD, true);
    auto *input = window.findChild<QLineEdit *>(box);
    QVERIFY(input);

    // Set as a load sets it, which may pass the box's limit.
    frmRecord::setTextOf(input, before);
    QCOMPARE(input->text(), before); // whole, however long
    input->setFocus();
    // When nothing is selected the cursor is placed at start explicitly, so the paste lands there.
    input->setSelection(start, selected);
    if (selected == 0)
        input->setCursorPosition(start);
    // The paste reads the system clipboard, so the test writes it first and then pastes with
    // Ctrl+V through the box's own key handling.
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(input->text(), after);
}

// --- the opener's copy of the item ------------------------------------------

void TestFrmRecord::fill_copiesTheItem()
{
    QFETCH(Categorie, categorie);
    // Categories whose last column is 18 also have inlets and case inputs; the others have no
    // inputs past their last column.
    const int lastColumn = shell::categorieInfo(categorie).lastColumn;
    // Two items, so loadFilled must move the list past the first row to reach 13.
    m_f.addItem(categorie, Fixture::fullItem(categorie, QStringLiteral("12")));
    m_f.addItem(categorie, Fixture::fullItem(categorie, QStringLiteral("13")));

    frmRecord &window = m_f.loadFilled(categorie, QStringLiteral("13"));
    const frmRecord::Controls &c = window.controls();

    QVERIFY(m_f.desktop().messages().isEmpty());
    // The expected text of each input by column index, from 0 to 18. The price's text is the
    // amount 12,5, from the 125000 units fullItem stores.
    const QStringList expected = {"13",          "De avonden",  "Gerard Reve", "1 - Roman", "2",
                                  "4",           "Frans",       "1947",        "12,5",      "9789023415890",
                                  "Volwassenen", "Aanwezig",    "03/02/2001",  "",          "",
                                  "7",           "Gebrocheerd", "Ja",          "Box"};
    // Each column either has an input, reached through inputOf, or has none.
    for (int column = 0; column <= 18; ++column) {
        QWidget *input = window.inputOf(column);
        // Column 13 has no input on the window in any category, and a category has none past its
        // last column.
        if (column == 13 || column > lastColumn) {
            QVERIFY(!input);
            continue;
        }
        QVERIFY2(input, qPrintable(QString::number(column)));
        QCOMPARE(frmRecord::textOf(input), expected[column]);
    }
    // The price box shows two decimals while its amount, what textOf gives, stays 12,5.
    QCOMPARE(c.txtPrijs->text(), QStringLiteral("12,50"));
    QCOMPARE(c.lblNummer->text(), QStringLiteral("13"));
    QCOMPARE(c.lblDatum->text(), QStringLiteral("03/02/2001"));
    // The count box reads 4, the rating's value, not the Aantal column's 2.
    QCOMPARE(c.txtAantal->text(), QStringLiteral("4"));
    // A rating of 4 shows four stars.
    QCOMPARE(starsShown(window), 4);
    QVERIFY(c.txtTitel->isEnabled() && c.cmdWissen->isEnabled() && shows(c.lblAard));
    QVERIFY(!shows(c.txtUitgeleend) && !shows(c.lblStatus));
    // Video's inlets are in the hidden list, to be saved back.
    if (categorie == Categorie::Video)
        QVERIFY(!shows(c.cboBijlage) && !shows(c.txtBijlage));
}

void TestFrmRecord::fill_passesOverNulls()
{
    // Only Nummer and Auteur are set; every other column of the row is null.
    m_f.addItem(Categorie::Boeken, {{"Nummer", "5"}, {"Auteur", "Anoniem"}});

    frmRecord &window = m_f.loadFilled(Categorie::Boeken, QStringLiteral("5"));
    const frmRecord::Controls &c = window.controls();

    QVERIFY(m_f.desktop().messages().isEmpty());
    // A null column leaves its input as the change load left it: empty boxes, count 0, no stars,
    // no date, no amount.
    QCOMPARE(c.msdNummer->text(), QStringLiteral("5"));
    QCOMPARE(c.txtTitel->text(), QString());
    QCOMPARE(c.txtAuteur->text(), QStringLiteral("Anoniem"));
    QCOMPARE(c.cboStatus->currentText(), QString());
    QCOMPARE(c.txtAantal->text(), QStringLiteral("0"));
    QCOMPARE(starsShown(window), 0);
    QCOMPARE(c.lblDatum->text(), QString());
    QCOMPARE(c.txtPrijs->amountText(), QString());
}

void TestFrmRecord::fill_starsOfTheRating_data()
{
    QTest::addColumn<QVariant>("rating");
    QTest::addColumn<int>("stars");
    // Above five shows five and below zero none. With a decimal comma the rows state 2,5 as three
    // stars, 3,5 as three and 1,6 as two, while choosing 2,5 in the list shows two. A word, an
    // empty text or null shows none.
    QTest::newRow("0") << QVariant("0") << 0;
    QTest::newRow("1") << QVariant("1") << 1;
    QTest::newRow("3") << QVariant("3") << 3;
    QTest::newRow("5") << QVariant("5") << 5;
    QTest::newRow("7") << QVariant("7") << 5;
    QTest::newRow("-2") << QVariant("-2") << 0;
    QTest::newRow("2,5") << QVariant("2,5") << 3;
    QTest::newRow("3,5") << QVariant("3,5") << 3;
    QTest::newRow("1,6") << QVariant("1,6") << 2;
    QTest::newRow("a word") << QVariant("drie") << 0;
    QTest::newRow("empty") << QVariant("") << 0;
    QTest::newRow("null") << QVariant() << 0;
}

void TestFrmRecord::fill_starsOfTheRating()
{
    QFETCH(QVariant, rating);
    QFETCH(int, stars);
    Row item = Fixture::fullItem(Categorie::CD, QStringLiteral("3"));
    // Replaces fullItem's rating of 4 with the row's value, null included.
    item.insert(QStringLiteral("Waardering"), rating);
    m_f.addItem(Categorie::CD, item);

    frmRecord &window = m_f.loadFilled(Categorie::CD, QStringLiteral("3"));

    QCOMPARE(starsShown(window), stars);
    // The stars fill from the left.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(shows(window.controls().imgSter[i]), i < stars);
    // No rating, however odd, is reported.
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestFrmRecord::fill_locksALentOrMissingItem_data()
{
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("locked");
    // The lock takes the status Uitgeleend or Vermist exactly as written; lower case or any other
    // text leaves the item open.
    QTest::newRow("CD lent") << Categorie::CD << "Uitgeleend" << true;
    QTest::newRow("Boeken lent") << Categorie::Boeken << "Uitgeleend" << true;
    QTest::newRow("Video missing") << Categorie::Video << "Vermist" << true;
    QTest::newRow("letter case") << Categorie::CD << "uitgeleend" << false;
    QTest::newRow("present") << Categorie::CD << "Aanwezig" << false;
    QTest::newRow("other text") << Categorie::Strips << "Bij de binder" << false;
}

void TestFrmRecord::fill_locksALentOrMissingItem()
{
    QFETCH(Categorie, categorie);
    QFETCH(QString, status);
    QFETCH(bool, locked);
    Row item = Fixture::fullItem(categorie, QStringLiteral("21"));
    item.insert(QStringLiteral("Status"), status);
    // Every row has a borrower, so the copy of it can be checked whether the item is locked or
    // not.
    item.insert(QStringLiteral("Ontlener"), QStringLiteral("Mieke"));
    m_f.addItem(categorie, item);

    frmRecord &window = m_f.loadFilled(categorie, QStringLiteral("21"));
    const frmRecord::Controls &c = window.controls();

    // The inputs that hold the item's own data, each disabled when the item is locked.
    const QList<QWidget *> inputs = {c.msdNummer, c.txtTitel,      c.txtAuteur,   c.cboGenre, c.cboAantal,
                                     c.cboRek,    c.cboWaardering, c.cboTaal,     c.cboAard,  c.cboJaar,
                                     c.txtPrijs,  c.txtISBN,       c.cboDoelgroep};
    for (QWidget *input : inputs)
        QCOMPARE(input->isEnabled(), !locked);
    // Checked only where the case box exists; the inlets box is checked along with it.
    if (c.cboCase) {
        QCOMPARE(c.cboCase->isEnabled(), !locked);
        QCOMPARE(c.cboBijlage->isEnabled(), !locked);
    }
    // The buttons that would change the item's content or photo lock with the inputs.
    for (QToolButton *button : {c.cmdWissen, c.cmdAanpassen, c.cmdVernieuwen, c.cmdInvoegenFoto, c.cmdOpslaanFoto})
        QCOMPARE(button->isEnabled(), !locked);
    // The status, the borrower box, Save and Close stay usable on a locked item, so its status can
    // still be changed and saved.
    QVERIFY(c.cboStatus->isEnabled() && c.txtUitgeleend->isEnabled());
    QVERIFY(c.cmdOpslaan->isEnabled() && c.cmdSluiten->isEnabled());
    // The lock shows the borrower and the lent notice and hides the aard and price labels.
    QCOMPARE(shows(c.lblUitgeleend), locked);
    QCOMPARE(shows(c.txtUitgeleend), locked);
    QCOMPARE(shows(c.lblStatus), locked);
    QCOMPARE(shows(c.lblAard), !locked);
    QCOMPARE(shows(c.lblPrijs), !locked);
    // The borrower is copied either way, shown or not.
    QCOMPARE(c.txtUitgeleend->text(), QStringLiteral("Mieke"));
}

// The locked inputs of a lent item show the platform's greyed look, not
// the navy on light yellow of the inputs the user can still change; the
// locked buttons show their pictures greyed.
void TestFrmRecord::fill_lockedInputsLookLocked()
{
    Row item = Fixture::fullItem(Categorie::CD, QStringLiteral("21"));
    item.insert(QStringLiteral("Status"), QStringLiteral("Uitgeleend"));
    item.insert(QStringLiteral("Ontlener"), QStringLiteral("Mieke"));
    m_f.addItem(Categorie::CD, item);
    frmRecord &window = m_f.loadFilled(Categorie::CD, QStringLiteral("21"));
    const frmRecord::Controls &c = window.controls();
    // Shown and active, because grab paints the widgets as the platform draws them and the
    // palettes checked belong to a live window.
    showAndActivate(window);
    const QColor yellow(0xFF, 0xFF, 0xC0);
    const QColor navy(0x00, 0x00, 0x80);
    // The ground a box shows, right of its text.
    const auto ground = [](QWidget *input) {
        const QImage picture = input->grab().toImage();
        return picture.pixelColor(picture.width() * 3 / 4, picture.height() / 2);
    };

    for (QWidget *locked : std::initializer_list<QWidget *>{c.txtTitel, c.cboGenre, c.txtPrijs, c.txtISBN, c.cboCase}) {
        QVERIFY(!locked->isEnabled());
        // QApplication::palette for the widget gives the platform's palette for its class. The
        // locked boxes must keep its disabled colours, so the window's own colours cannot cover
        // the disabled group.
        const QPalette platform = QApplication::palette(locked);
        QCOMPARE(locked->palette().color(QPalette::Disabled, QPalette::Base),
                 platform.color(QPalette::Disabled, QPalette::Base));
        QCOMPARE(locked->palette().color(QPalette::Disabled, QPalette::Text),
                 platform.color(QPalette::Disabled, QPalette::Text));
        QVERIFY2(ground(locked) != yellow, qPrintable(locked->objectName()));
    }
    // The inputs left open keep yellow ground and navy text, read both from the palette and from
    // the painted box.
    for (QWidget *open : std::initializer_list<QWidget *>{c.cboStatus, c.txtUitgeleend}) {
        QVERIFY(open->isEnabled());
        QCOMPARE(open->palette().color(QPalette::Active, QPalette::Base), yellow);
        QCOMPARE(open->palette().color(QPalette::Inactive, QPalette::Text), navy);
        QCOMPARE(ground(open), yellow);
    }
    // The picture a button draws in the state it is in.
    const auto drawn = [](QToolButton *button) {
        return button->icon()
            .pixmap(button->iconSize(), button->isEnabled() ? QIcon::Normal : QIcon::Disabled)
            .toImage();
    };
    // testsupport::greyedAndFaded checks the locked buttons' pictures, and hasColour checks that
    // Save and Close keep their colours.
    for (QToolButton *locked : {c.cmdWissen, c.cmdAanpassen, c.cmdVernieuwen, c.cmdInvoegenFoto, c.cmdOpslaanFoto})
        QVERIFY2(testsupport::greyedAndFaded(drawn(locked)), qPrintable(locked->objectName()));
    for (QToolButton *open : {c.cmdOpslaan, c.cmdSluiten})
        QVERIFY2(testsupport::hasColour(drawn(open)), qPrintable(open->objectName()));
}

// --- the displays, clearing and closing -------------------------------------

void TestFrmRecord::rating_onlyAChoiceShowsStars()
{
    // Vinyl in add mode; the rating box starts at 5 with no star shown.
    frmRecord &window = m_f.loadWindow(Categorie::Vinyl, true);
    QComboBox *rating = window.controls().cboWaardering;

    // chooseFromList emits activated, the signal a user's choice sends, so the stars follow:
    // three, filling from the left.
    chooseFromList(rating, QStringLiteral("3"));
    QCOMPARE(starsShown(window), 3);
    QVERIFY(shows(window.controls().imgSter[0]) && !shows(window.controls().imgSter[3]));
    chooseFromList(rating, QStringLiteral("1"));
    QCOMPARE(starsShown(window), 1);
    // Seven shows five stars, zero none.
    chooseFromList(rating, QStringLiteral("7"));
    QCOMPARE(starsShown(window), 5);
    chooseFromList(rating, QStringLiteral("0"));
    QCOMPARE(starsShown(window), 0);
    chooseFromList(rating, QStringLiteral("2,5")); // to the even neighbour
    QCOMPARE(starsShown(window), 2);
    // A text that is no number shows no star.
    chooseFromList(rating, QStringLiteral("veel"));
    QCOMPARE(starsShown(window), 0);

    // The arrow keys choose too.
    rating->setCurrentIndex(rating->findText(QStringLiteral("3")));
    QTest::keyClick(rating, Qt::Key_Down);
    QCOMPARE(rating->currentText(), QStringLiteral("4"));
    QCOMPARE(starsShown(window), 4);

    // Typing, or a text set by code, shows nothing new.
    rating->lineEdit()->clear();
    QTest::keyClicks(rating->lineEdit(), QStringLiteral("2"));
    QTest::keyClick(rating->lineEdit(), Qt::Key_Return);
    QCOMPARE(starsShown(window), 4);
    // Clearing sets the rating back to 5 by code, which is no choice, so the stars stay at four.
    window.cmdWissen_Click();
    QCOMPARE(rating->currentText(), QStringLiteral("5"));
    QCOMPARE(starsShown(window), 4);
}

void TestFrmRecord::status_onlyAChoiceShowsTheBorrower()
{
    // Spellen in add mode; the borrower starts hidden.
    frmRecord &window = m_f.loadWindow(Categorie::Spellen, true);
    const frmRecord::Controls &c = window.controls();

    chooseFromList(c.cboStatus, QStringLiteral("Uitgeleend"));
    QVERIFY(shows(c.lblUitgeleend) && shows(c.txtUitgeleend));
    QTest::keyClicks(c.txtUitgeleend, QStringLiteral("Jan"));
    // From one lending status to the other the typed borrower is kept.
    chooseFromList(c.cboStatus, QStringLiteral("Vermist"));
    QCOMPARE(c.txtUitgeleend->text(), QStringLiteral("Jan"));
    // Choosing Aanwezig hides the borrower box and empties it, so choosing Vermist again shows it
    // empty.
    chooseFromList(c.cboStatus, QStringLiteral("Aanwezig"));
    QVERIFY(!shows(c.lblUitgeleend) && !shows(c.txtUitgeleend));
    QCOMPARE(c.txtUitgeleend->text(), QString());
    chooseFromList(c.cboStatus, QStringLiteral("Vermist"));
    QVERIFY(shows(c.txtUitgeleend));
    QCOMPARE(c.txtUitgeleend->text(), QString());
    QVERIFY(!shows(c.lblStatus)); // the notice belongs to the lock alone

    // Typing a status shows or hides nothing.
    chooseFromList(c.cboStatus, QStringLiteral("Aanwezig"));
    // A status typed and confirmed with Return is not a choice, so the borrower stays hidden.
    c.cboStatus->lineEdit()->clear();
    QTest::keyClicks(c.cboStatus->lineEdit(), QStringLiteral("Uitgeleend"));
    QTest::keyClick(c.cboStatus->lineEdit(), Qt::Key_Return);
    QVERIFY(!shows(c.txtUitgeleend));
    // A choice after it counts again.
    QCoreApplication::processEvents();
    // A choice made after typing shows the borrower again.
    chooseFromList(c.cboStatus, QStringLiteral("Vermist"));
    QVERIFY(shows(c.txtUitgeleend));
}

// What the user does to a drop-down of a shown window, through the events
// Qt gets from the desktop: the entry is typed into the box first, or
// chosen in its opened list.
void TestFrmRecord::displays_runOnlyOnAChoiceInAShownWindow_data()
{
    // The rating rows check the stars and the status rows the borrower box. Runs says whether the
    // display followed the entry.
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("lentItem"); // a lent item's window, the borrower shown
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("runs");
    const QString rating = QStringLiteral("cboWaardering");
    const QString status = QStringLiteral("cboStatus");
    // Typing alone, however the box is left, runs nothing.
    QTest::newRow("rating typed, Tab") << rating << false << "2"
                                       << "Tab" << false;
    QTest::newRow("rating typed, a click on the title") << rating << false << "3"
                                                        << "click elsewhere" << false;
    QTest::newRow("rating typed, Return") << rating << false << "2"
                                          << "Return" << false;
    // Opening the list and leaving it by Escape chooses nothing, even when its highlighted entry
    // is the box's text.
    QTest::newRow("rating's list opened by its arrow, Escape") << rating << false << "5"
                                                               << "arrow, Escape" << false;
    QTest::newRow("rating's list opened by F4, Escape") << rating << false << "4"
                                                        << "F4, Escape" << false;
    // Clicking an entry, Return on one or the Down key are choices and run the display.
    QTest::newRow("rating clicked in the list") << rating << false << "3"
                                                << "click in the list" << true;
    QTest::newRow("rating by Return in the list") << rating << false << "4"
                                                  << "Return in the list" << true;
    QTest::newRow("rating by the Down key") << rating << false << "1"
                                            << "Down" << true;
    QTest::newRow("status typed, Tab") << status << false << "Vermist"
                                       << "Tab" << false;
    QTest::newRow("status's list opened, Escape") << status << false << "Vermist"
                                                  << "arrow, Escape" << false;
    QTest::newRow("status clicked in the list") << status << false << "Uitgeleend"
                                                << "click in the list" << true;
    // On a lent item Aanwezig typed leaves the borrower shown; only choosing it in the list hides
    // it.
    QTest::newRow("lent item, Aanwezig typed, Tab") << status << true << "Aanwezig"
                                                    << "Tab" << false;
    QTest::newRow("lent item, Aanwezig typed, list opened") << status << true << "Aanwezig"
                                                            << "arrow, Escape" << false;
    QTest::newRow("lent item, Aanwezig chosen in the list") << status << true << "Aanwezig"
                                                            << "Return in the list" << true;
}

void TestFrmRecord::displays_runOnlyOnAChoiceInAShownWindow()
{
    QFETCH(QString, list);
    QFETCH(bool, lentItem);
    QFETCH(QString, entry);
    QFETCH(QString, action);
    QFETCH(bool, runs);
    // A lent CD with an empty rating, so its window starts with no star, like the add window.
    Row lent = Fixture::fullItem(Categorie::CD, QStringLiteral("6"));
    lent.insert(QStringLiteral("Status"), QStringLiteral("Uitgeleend"));
    lent.insert(QStringLiteral("Ontlener"), QStringLiteral("Mieke"));
    lent.insert(QStringLiteral("Waardering"), QStringLiteral(""));
    m_f.addItem(Categorie::CD, lent);
    // Lent rows open the item filled from the list; the others open an empty add window for CD.
    frmRecord &window =
        lentItem ? m_f.loadFilled(Categorie::CD, QStringLiteral("6")) : m_f.loadWindow(Categorie::CD, true);
    const frmRecord::Controls &c = window.controls();
    // These cases go through the events Qt gets from the desktop, so the window must be shown and
    // active.
    showAndActivate(window);
    auto *box = window.findChild<QComboBox *>(list);
    QVERIFY(box);
    QCOMPARE(starsShown(window), 0);
    // The borrower shows only in the lent item's window.
    QCOMPARE(c.txtUitgeleend->isVisible(), lentItem);

    // Key clicks go to the focus widget, so the box must have focus first; QTRY_VERIFY waits for
    // it to arrive.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    const bool inTheList = action.endsWith(QLatin1String("in the list"));
    // Typing is skipped for choices from the list and for Down, and also when the box already
    // reads the entry. For example, the add window's rating already reads 5, so the
    // arrow-and-Escape row types nothing.
    if (!inTheList && action != QLatin1String("Down") && box->currentText() != entry) {
        // Selects the box's text so the typed entry replaces it instead of joining it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, entry);
        QCOMPARE(box->currentText(), entry);
    }
    // Clicks 4 pixels in from the right edge, on the box's arrow, and waits for the list to open.
    const auto openList = [&] {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QTRY_VERIFY(box->view()->isVisible());
    };
    if (action == QLatin1String("Tab")) {
        QTest::keyClick(box, Qt::Key_Tab);
    } else if (action == QLatin1String("click elsewhere")) {
        QTest::mouseClick(c.txtTitel, Qt::LeftButton);
        QTRY_VERIFY(c.txtTitel->hasFocus());
    } else if (action == QLatin1String("Return")) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (action == QLatin1String("arrow, Escape") || action == QLatin1String("F4, Escape")) {
        if (action.startsWith(QLatin1String("F4"))) {
            QTest::keyClick(box, Qt::Key_F4);
            QTRY_VERIFY(box->view()->isVisible());
        } else {
            openList();
        }
        // Escape sent to the opened list closes only the list; the window must still show.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        QVERIFY(window.isVisible());
    } else if (inTheList) {
        openList();
        const QModelIndex index = box->model()->index(box->findText(entry), 0);
        QVERIFY(index.isValid());
        if (action.startsWith(QLatin1String("click"))) {
            // The opened list takes no release until a double click's time
            // has passed.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            // Clicks the middle of the entry's row in the opened list.
            QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, box->view()->visualRect(index).center());
        } else {
            // The keyboard way: the entry is highlighted, then confirmed with Return.
            box->view()->setCurrentIndex(index);
            QTest::keyClick(box->view(), Qt::Key_Return);
        }
        QTRY_VERIFY(!box->view()->isVisible());
    } else if (action == QLatin1String("Down")) {
        QTest::keyClick(box, Qt::Key_Down);
    } else {
        // An action name missing from the branches fails the row, so a misspelt row cannot pass
        // unnoticed.
        QFAIL("no such action");
    }
    // Lets signals queued by the events run before anything is checked.
    QCoreApplication::processEvents();
    // Whichever way it went, the box ends up reading the entry.
    QCOMPARE(box->currentText(), entry);

    if (list == QLatin1String("cboWaardering")) {
        // The rating entries are whole digits, so toInt gives the star count a choice shows;
        // without a choice no star shows.
        QCOMPARE(starsShown(window), runs ? entry.toInt() : 0);
    } else if (!lentItem) {
        // In the add window, any chosen status but Aanwezig shows the borrower.
        QCOMPARE(c.txtUitgeleend->isVisible(), runs && entry != QLatin1String("Aanwezig"));
    } else {
        // In the lent window, choosing Aanwezig hides the borrower and empties it; otherwise Mieke
        // stays shown.
        QCOMPARE(c.txtUitgeleend->isVisible(), !runs);
        QCOMPARE(c.txtUitgeleend->text(), runs ? QString() : QStringLiteral("Mieke"));
    }
}

void TestFrmRecord::clear_restoresTheDefaultsAndKeepsTheRest()
{
    QFETCH(Categorie, categorie);
    const edit::RecordWindowInfo &info = edit::recordWindowInfo(categorie);
    Row item = Fixture::fullItem(categorie, QStringLiteral("30"));
    // A stored photo, which clearing must keep.
    item.insert(QStringLiteral("Foto"), recordtest::pictureBytes(Qt::blue));
    m_f.addItem(categorie, item);
    frmRecord &window = m_f.loadFilled(categorie, QStringLiteral("30"));
    const frmRecord::Controls &c = window.controls();
    // Shows the borrower by a choice and fills it, to prove that clearing keeps both.
    chooseFromList(c.cboStatus, QStringLiteral("Uitgeleend"));
    c.txtUitgeleend->setText(QStringLiteral("Els"));

    // Called directly, as the Wissen button would, on a loaded window that is not shown.
    window.cmdWissen_Click();

    // Text inputs are emptied and every list gets its category's default.
    QCOMPARE(c.txtTitel->text(), QString());
    QCOMPARE(c.txtAuteur->text(), QString());
    QCOMPARE(c.txtPrijs->amountText(), QString());
    QCOMPARE(c.txtISBN->text(), QString());
    QCOMPARE(c.cboGenre->currentText(), QString(info.genreDefault));
    QCOMPARE(c.cboTaal->currentText(), QString(info.taalDefault));
    QCOMPARE(c.cboAard->currentText(), QString(info.aardDefault));
    QCOMPARE(c.cboWaardering->currentText(), QStringLiteral("5"));
    QCOMPARE(c.cboStatus->currentText(), QStringLiteral("Aanwezig"));
    QCOMPARE(c.cboDoelgroep->currentText(), QStringLiteral(" - - - - -"));
    if (info.hasCase)
        QCOMPARE(c.cboCase->currentText(), QString(info.caseDefault));
    // Video's hidden inlets keep the stored value; the others get "Neen".
    if (info.inlets != edit::Inlets::None)
        QCOMPARE(c.cboBijlage->currentText(), info.inlets == edit::Inlets::Hidden ? "Ja" : "Neen");
    // Clearing hands the window's focus widget to the title, even while the window is not shown.
    QCOMPARE(window.focusWidget(), c.txtTitel);

    // Kept: number, date, borrower box, stars, photo, title.
    QCOMPARE(c.msdNummer->text(), QStringLiteral("30"));
    QCOMPARE(c.lblNummer->text(), QStringLiteral("30"));
    QCOMPARE(c.txtDatum->text(), QStringLiteral("03/02/2001"));
    QVERIFY(shows(c.txtUitgeleend));
    QCOMPARE(c.txtUitgeleend->text(), QStringLiteral("Els"));
    // Four stars stay though the rating now reads 5, because only a choice moves the stars.
    QCOMPARE(starsShown(window), 4);
    QVERIFY(!c.Foto1->Picture().isNull());
    QCOMPARE(c.lblTitel->text(), QStringLiteral("AANPASSEN"));
}

void TestFrmRecord::refresh_rereadsTheListsThenClears()
{
    // A CD item in change mode, with its number kept through the refresh.
    m_f.addItem(Categorie::CD, Fixture::fullItem(Categorie::CD, QStringLiteral("1")));
    frmRecord &window = m_f.loadFilled(Categorie::CD, QStringLiteral("1"));
    const frmRecord::Controls &c = window.controls();
    // CD's genre file is rewritten with two entries, Jazz first.
    m_f.writeFile(QStringLiteral("Data/GenreCD.txt"), "Jazz\r\nBlues\r\n");

    // Vernieuwen rereads the list files and then clears.
    c.cmdVernieuwen->click();

    QVERIFY(m_f.desktop().messages().isEmpty());
    QCOMPARE(c.cboGenre->count(), 2);
    // Blues comes before Jazz, so the genre list is sorted as it is read.
    QCOMPARE(c.cboGenre->itemText(0), QStringLiteral("Blues"));
    // The count of 2 shows the placeholder is set as the box's text, not added as an entry.
    QCOMPARE(c.cboGenre->currentText(), QStringLiteral(" - - - - -")); // then cleared
    QCOMPARE(c.txtTitel->text(), QString());
    QCOMPARE(c.msdNummer->text(), QStringLiteral("1"));

    // A list that cannot be read is reported and the clear does not run.
    c.txtTitel->setText(QStringLiteral("Blijft"));
    // With the year file gone, the next refresh fails on it.
    QVERIFY(QFile::remove(m_f.dataFile(QStringLiteral("Jaar.txt"))));
    c.cmdVernieuwen->click();
    QCOMPARE(m_f.desktop().messages().size(), 1);
    QVERIFY(m_f.desktop().messages().first().text.startsWith(QStringLiteral("Fout nummer : 53\n")));
    // The title keeps its text, so the clear did not run after the failed read, and the year list
    // is left empty.
    QCOMPARE(c.txtTitel->text(), QStringLiteral("Blijft"));
    QCOMPARE(c.cboJaar->count(), 0);

    // The list editing asks first; No opens no dialog.
    m_f.desktop().answerNext(ui::Answer::No);
    c.cmdAanpassen->click();
    // The question is asked first, and after No no file dialog is requested.
    QCOMPARE(m_f.desktop().messages().last().title, QStringLiteral("EVEN  OPLETTEN !"));
    QVERIFY(m_f.desktop().fileRequests().isEmpty());
}

// A value wider than its box, set by the program or chosen from a list,
// shows its start: the character at the box's left edge is its first.
void TestFrmRecord::values_showFromTheirFirstCharacter_data()
{
    // Each row puts a value wider than its box into an input, either copied from the item's column
    // or chosen in the shown window, and states the text the box must show.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("how"); // copied from the item's column, or chosen in the shown window
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    const QString genre = QStringLiteral("4 - Sciencefiction / Fantasy");
    const QString target = QStringLiteral("Jongvolwassenen");
    QTest::newRow("genre copied") << "cboGenre"
                                  << "copied"
                                  << "Genre" << QVariant(genre) << genre;
    QTest::newRow("target group copied") << "cboDoelgroep"
                                         << "copied"
                                         << "Doelgroep" << QVariant(target) << target;
    // 12345670000 units make 1.234.567,00, ten thousand units to one, as with fullItem's 125000
    // showing 12,5.
    QTest::newRow("price copied") << "txtPrijs"
                                  << "copied"
                                  << "Prijs" << QVariant::fromValue(dao::Currency::fromUnits(12345670000))
                                  << "1.234.567,00";
    QTest::newRow("playing time copied") << "txtISBN"
                                         << "copied"
                                         << "ISBN" << QVariant("95 minuten (2 delen)") << "95 minuten (2 delen)";
    // The chosen rows carry no column or value; the entry comes from the list files written below.
    QTest::newRow("genre chosen in the list") << "cboGenre"
                                              << "in the list"
                                              << "" << QVariant() << genre;
    QTest::newRow("target group by the Down key") << "cboDoelgroep"
                                                  << "Down"
                                                  << "" << QVariant() << target;
}

void TestFrmRecord::values_showFromTheirFirstCharacter()
{
    QFETCH(QString, input);
    QFETCH(QString, how);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    // Written before the load, so DVD's genre and doelgroep lists hold the long entries.
    m_f.writeFile(QStringLiteral("Data/GenreDVD.txt"), "Actie\r\n4 - Sciencefiction / Fantasy\r\n");
    m_f.writeFile(QStringLiteral("Data/Doelgroep.txt"), "Jongvolwassenen\r\nKinderen\r\n");
    const bool copied = how == QLatin1String("copied");
    // The copied rows store the value in a DVD item; the others use an add window.
    if (copied) {
        Row item = Fixture::fullItem(Categorie::DVD, QStringLiteral("5"));
        item.insert(column, value);
        m_f.addItem(Categorie::DVD, item);
    }
    frmRecord &window =
        copied ? m_f.loadFilled(Categorie::DVD, QStringLiteral("5")) : m_f.loadWindow(Categorie::DVD, true);
    showAndActivate(window);
    QWidget *widget = window.findChild<QWidget *>(input);
    auto *list = qobject_cast<QComboBox *>(widget);
    // A drop-down's text is checked in its line edit.
    QLineEdit *box = list ? list->lineEdit() : qobject_cast<QLineEdit *>(widget);
    QVERIFY(box);

    if (how == QLatin1String("in the list")) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F4);
        QTRY_VERIFY(list->view()->isVisible());
        // Highlights the entry in the opened list and confirms it with Return.
        list->view()->setCurrentIndex(list->model()->index(list->findText(shown), 0));
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!list->view()->isVisible());
    } else if (how == QLatin1String("Down")) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    }
    QCOMPARE(box->text(), shown);
    // The value must be wider than its box, or showing it from its first character would prove
    // nothing.
    QVERIFY2(box->fontMetrics().horizontalAdvance(shown) > box->width(), "the value fits its box");
    // testsupport::firstShownPosition gives the character at the box's left edge; 0 means the
    // start of the value.
    QCOMPARE(testsupport::firstShownPosition(box), 0);
}

void TestFrmRecord::priceBox_showsTheAmount_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("shown");
    // Amounts show with two decimals, dots between thousands and negatives in brackets: 2,345
    // shows 2,35 and -2,5 shows (2,50). Text that is no amount with a decimal comma, 12.34
    // included, shows as it is, and empty shows empty.
    QTest::newRow("whole") << "12"
                           << "12,00";
    QTest::newRow("decimal comma") << "12,34"
                                   << "12,34";
    QTest::newRow("grouping") << "1234567,5"
                              << "1.234.567,50";
    QTest::newRow("rounded") << "2,345"
                             << "2,35";
    QTest::newRow("negative") << "-2,5"
                              << "(2,50)";
    QTest::newRow("zero") << "0"
                          << "0,00";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("letters") << "twaalf"
                             << "twaalf";
    QTest::newRow("decimal point") << "12.34"
                                   << "12.34";
}

void TestFrmRecord::priceBox_showsTheAmount()
{
    QFETCH(QString, amount);
    QFETCH(QString, shown);
    frmRecord &window = m_f.loadWindow(Categorie::CD, true);
    edit::PriceBox *price = window.controls().txtPrijs;

    // The box shows the formatted text while amountText keeps what was set.
    price->setAmountText(amount);
    QCOMPARE(price->text(), shown);
    QCOMPARE(price->amountText(), amount);

    // While the user edits it the box shows the amount as typed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    price->setFocus();
    QTRY_VERIFY(price->hasFocus());
    // With focus the box shows the amount as it was set, not formatted.
    QCOMPARE(price->text(), amount);
    price->selectAll();
    QTest::keyClicks(price, QStringLiteral("7,5"));
    QCOMPARE(price->amountText(), QStringLiteral("7,5"));
    window.controls().txtTitel->setFocus();
    QTRY_VERIFY(!price->hasFocus());
    // Leaving the box formats the typed amount again, so 7,5 shows 7,50 and the amount stays 7,5.
    QCOMPARE(price->text(), QStringLiteral("7,50"));
    QCOMPARE(price->amountText(), QStringLiteral("7,5"));
}

void TestFrmRecord::close_byEscapeOrButton_data()
{
    QTest::addColumn<bool>("toevoegen");
    QTest::addColumn<bool>("escape");
    QTest::newRow("add, Escape") << true << true;
    QTest::newRow("add, SLUITEN") << true << false;
    QTest::newRow("change, Escape") << false << true;
    QTest::newRow("change, SLUITEN") << false << false;
}

void TestFrmRecord::close_byEscapeOrButton()
{
    QFETCH(bool, toevoegen);
    QFETCH(bool, escape);
    // An item for the change rows, which also lets the table be checked afterwards.
    m_f.addItem(Categorie::DVD, Fixture::fullItem(Categorie::DVD, QStringLiteral("4")));
    frmRecord &window =
        toevoegen ? m_f.loadWindow(Categorie::DVD, true) : m_f.loadFilled(Categorie::DVD, QStringLiteral("4"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An unsaved change that closing must not store.
    window.controls().txtTitel->setText(QStringLiteral("Niet bewaard"));
    QSignalSpy finished(&window, &QDialog::finished);

    if (escape)
        QTest::keyClick(&window, Qt::Key_Escape);
    else
        window.controls().cmdSluiten->click();

    // Either way the dialog finishes once and hides, without a question or message.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!window.isVisible());
    QVERIFY(m_f.desktop().messages().isEmpty());
    // The table still holds its one item under its first title, so closing saves nothing.
    QCOMPARE(m_f.items(Categorie::DVD).size(), 1);
    QCOMPARE(m_f.items(Categorie::DVD).first().at(1).toString(), QStringLiteral("De avonden"));
}

// --- opening through the list windows' way in -------------------------------

void TestFrmRecord::openItem_changesTheCurrentItemModally()
{
    // Two Video items; the second, lent, is the one opened.
    m_f.addItem(Categorie::Video, Fixture::fullItem(Categorie::Video, QStringLiteral("1")));
    Row lent = Fixture::fullItem(Categorie::Video, QStringLiteral("2"));
    lent.insert(QStringLiteral("Status"), QStringLiteral("Uitgeleend"));
    lent.insert(QStringLiteral("Titel"), QStringLiteral("Soldaat van Oranje"));
    m_f.addItem(Categorie::Video, lent);
    auto list = m_f.openList(Categorie::Video);
    // Makes the second row current, the item openItem opens in change mode.
    list->MoveNext();

    const bool shown = whileShown(Categorie::Video, false, *list, [&](frmRecord &window) {
        const frmRecord::Controls &c = window.controls();
        QCOMPARE(window.objectName(), QStringLiteral("frmVideoRecord"));
        QCOMPARE(c.lblTitel->text(), QStringLiteral("AANPASSEN"));
        QCOMPARE(c.txtTitel->text(), QStringLiteral("Soldaat van Oranje"));
        // Video's inlets value is copied into the hidden box, so it can be saved back.
        QCOMPARE(c.cboBijlage->currentText(), QStringLiteral("Ja"));
        QVERIFY(!c.cboBijlage->isVisible());
        // The lent item shows the notice and the borrower and locks the inputs.
        QVERIFY(c.lblStatus->isVisible() && c.txtUitgeleend->isVisible());
        QVERIFY(!c.txtTitel->isEnabled());
        QCOMPARE(starsShown(window), 4);
    });

    QVERIFY(shown);
    // openItem sets the mode and takes the old number from the current row, here 2.
    QCOMPARE(m_f.recordWindow(Categorie::Video).Toevoegen, false);
    QCOMPARE(m_f.recordWindow(Categorie::Video).OudNummer, QStringLiteral("2"));
    // The window went when it closed; the next opening makes a new one.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmRecord *>(widget));
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestFrmRecord::openItem_addsInAnEmptyCategory()
{
    // With the counter at 8 the add window proposes 9.
    m_f.setCounter(Categorie::Strips, 8);
    // A number set beforehand, to show that adding leaves it alone.
    m_f.recordWindow(Categorie::Strips).OudNummer = QStringLiteral("99");
    auto list = m_f.openList(Categorie::Strips);

    const bool shown = whileShown(Categorie::Strips, true, *list, [&](frmRecord &window) {
        QCOMPARE(window.controls().lblTitel->text(), QStringLiteral("TOEVOEGEN"));
        QCOMPARE(window.controls().lblNummer->text(), QStringLiteral("9"));
        // Softcover is the aard default for Strips.
        QCOMPARE(window.controls().cboAard->currentText(), QStringLiteral("Softcover"));
    });

    QVERIFY(shown);
    QCOMPARE(m_f.recordWindow(Categorie::Strips).Toevoegen, true);
    // No current item: the old number stays as it was.
    QCOMPARE(m_f.recordWindow(Categorie::Strips).OudNummer, QStringLiteral("99"));
}

void TestFrmRecord::openItem_changeWithoutCurrentItemOpensNothing()
{
    // The list's current row is the one item, so a change window opens and its number becomes the
    // old number.
    m_f.addItem(Categorie::CD, Fixture::fullItem(Categorie::CD, QStringLiteral("1")));
    auto list = m_f.openList(Categorie::CD);
    QVERIFY(whileShown(Categorie::CD, false, *list, [](frmRecord &) {}));
    QCOMPARE(m_f.recordWindow(Categorie::CD).OudNummer, QStringLiteral("1"));

    // Past the last row there is no current item, and a change opens nothing.
    list->MoveNext(); // past the last row
    QVERIFY(list->EndOfFile());
    QVERIFY(!whileShown(Categorie::CD, false, *list, [](frmRecord &) {}));

    // An empty table has no current row either; neither case is reported.
    auto empty = m_f.openList(Categorie::DVD);
    QVERIFY(!whileShown(Categorie::DVD, false, *empty, [](frmRecord &) {}));
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestFrmRecord::openItem_lockDoesNotOutliveItsOpening()
{
    // The first item is missing, so it opens locked; the second is present.
    Row lent = Fixture::fullItem(Categorie::Boeken, QStringLiteral("1"));
    lent.insert(QStringLiteral("Status"), QStringLiteral("Vermist"));
    m_f.addItem(Categorie::Boeken, lent);
    m_f.addItem(Categorie::Boeken, Fixture::fullItem(Categorie::Boeken, QStringLiteral("2")));
    auto list = m_f.openList(Categorie::Boeken);

    QVERIFY(whileShown(Categorie::Boeken, false, *list,
                       [](frmRecord &window) { QVERIFY(!window.controls().txtTitel->isEnabled()); }));
    list->MoveNext();
    // The second opening shows item 2 with its inputs and buttons open and no lent display, so the
    // first opening's lock does not carry over.
    QVERIFY(whileShown(Categorie::Boeken, false, *list, [](frmRecord &window) {
        const frmRecord::Controls &c = window.controls();
        QVERIFY(c.txtTitel->isEnabled() && c.cmdWissen->isEnabled());
        QVERIFY(!c.lblStatus->isVisible() && !c.txtUitgeleend->isVisible());
        QCOMPARE(c.msdNummer->text(), QStringLiteral("2"));
    }));
}

// QTEST_MAIN makes the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFrmRecord)
#include "tst_frmrecord.moc"
