// Saving an item from the record window: the required inputs, the
// duplicate rule, the price, the transaction of the item and the one of the
// counter, the photo, the messages and questions, and what a failed save
// leaves behind.

#include "RecordWindowFixture.h"

#include "picture/Photo.h"
#include "platform/dao/Criterion.h"
#include "platform/ui/ProgramFolder.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QToolButton>

#include <csignal>
#include <unistd.h>

using edit::frmRecord;
using recordtest::Categorie;
using recordtest::chooseFromList;
using recordtest::Fixture;
using testsupport::Row;

class TestOpslaan : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_f.init(); }
    void cleanup() { m_f.cleanup(); }

    void add_storesEveryColumn_data();
    void add_storesEveryColumn();
    void add_yesYesNoStoresThreeItems();
    void add_yesThenCloseLeavesTheCounterAhead();
    void add_duplicateNumberIsRefused();
    void add_requiredInputs_data();
    void add_requiredInputs();
    void add_emptyPriceIsStoredAsZero();
    void add_priceOfLettersStoresNothing();
    void add_refusedTextRollsBack();
    void add_withoutNumberIsRefused();
    void add_afterAFailedLoadStoresNothing();
    void add_counterStepFailureKeepsTheItem();
    void add_stripsNumberingEnds();
    void add_endedBeforeTheCounterStep_data();
    void add_endedBeforeTheCounterStep();

    void change_rewritesTheRowAndKeepsTheRest_data() { recordtest::addCategoryRows(); }
    void change_rewritesTheRowAndKeepsTheRest();
    void change_lentItemBackToPresent();
    void change_refusedTextLeavesTheRow();

    void photo_chosenIsStoredWithTheItem();
    void photo_thatCannotBeStored_data();
    void photo_thatCannotBeStored();

private:
    // Fills the two required inputs and saves, answering the question after
    // an addition; the window's finished signals are counted in m_finished.
    frmRecord &addWindow(Categorie categorie, qint64 counter);
    void save(frmRecord &window, std::optional<ui::Answer> another = std::nullopt);
    QStringList errorNumbers();

    Fixture m_f;
    std::unique_ptr<QSignalSpy> m_finished;
};

frmRecord &TestOpslaan::addWindow(Categorie categorie, qint64 counter)
{
    // The counter is set before the window loads, because the window proposes the counter plus
    // one: a counter of 10 makes it propose 11, and the tests below expect that number to be
    // stored.
    m_f.setCounter(categorie, counter);
    frmRecord &window = m_f.loadWindow(categorie, true);
    // The spy is made right after loading and before any save, so a count of 1 means the window
    // closed exactly once because of the save or close being tested; it replaces the spy of any
    // earlier addWindow call.
    m_finished = std::make_unique<QSignalSpy>(&window, &QDialog::finished);
    window.controls().txtTitel->setText(QStringLiteral("Het Achterhuis"));
    window.controls().txtAuteur->setText(QStringLiteral("Anne Frank"));
    return window;
}

void TestOpslaan::save(frmRecord &window, std::optional<ui::Answer> another)
{
    // When `another` is given, two answers are queued in this order: Ok for the confirmation of
    // the addition, then the answer to the question that follows it. When it is empty, nothing is
    // queued, which the change, refused and duplicate saves rely on.
    if (another) {
        m_f.desktop().answerNext(ui::Answer::Ok); // the confirmation
        m_f.desktop().answerNext(*another);       // the question
    }
    // The button is clicked rather than its slot called, so the path through the button's
    // connection is what gets tested.
    window.controls().cmdOpslaan->click();
}

// The numbers of the error reports shown, in order.
QStringList TestOpslaan::errorNumbers()
{
    QStringList numbers;
    // Only messages carrying the error title count. The number is the first line of the text with
    // the prefix's length cut off: a first line of "Fout nummer : 13" gives "13". The prefix is
    // skipped by its length, not checked.
    for (const ui::Message &message : m_f.desktop().messages()) {
        if (message.title == QLatin1String("Er is een fout opgetreden."))
            numbers << message.text.section(QLatin1Char('\n'), 0, 0).mid(QStringLiteral("Fout nummer : ").size());
    }
    return numbers;
}

// --- adding -------------------------------------------------------------------

void TestOpslaan::add_storesEveryColumn_data()
{
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("question");
    QTest::newRow("Boeken") << Categorie::Boeken << "Het boek werd toegevoegd aan de database."
                            << "Nog een boek toevoegen ?";
    QTest::newRow("CD") << Categorie::CD << "De CD werd toegevoegd aan de database."
                        << "Nog een CD toevoegen ?";
    QTest::newRow("Vinyl") << Categorie::Vinyl << "De plaat / tape werd toegevoegd aan de database."
                           << "Nog een plaat / tape toevoegen ?";
    QTest::newRow("DVD") << Categorie::DVD << "De DVD werd toegevoegd aan de database."
                         << "Nog een DVD toevoegen ?";
    QTest::newRow("Video") << Categorie::Video << "De video / film werd toegevoegd aan de database."
                           << "Nog een video / film toevoegen ?";
    QTest::newRow("Software") << Categorie::Software << "De software werd toegevoegd aan de database."
                              << "Nog andere software toevoegen ?";
    QTest::newRow("Spellen") << Categorie::Spellen << "Het spel werd toegevoegd aan de database."
                             << "Nog een spel toevoegen ?";
    QTest::newRow("Strips") << Categorie::Strips << "Het stripverhaal werd toegevoegd aan de database."
                            << "Nog een stripverhaal toevoegen ?";
}

void TestOpslaan::add_storesEveryColumn()
{
    // Each row adds one item with counter 10, sets every input the window offers, answers No, and
    // then compares the messages, the stored row column by column, and the counter.
    QFETCH(Categorie, categorie);
    QFETCH(QString, added);
    QFETCH(QString, question);
    const edit::RecordWindowInfo &info = edit::recordWindowInfo(categorie);
    frmRecord &window = addWindow(categorie, 10);
    const frmRecord::Controls &c = window.controls();
    // The amount is typed with a decimal comma and is expected to be stored as 123400 further
    // down.
    c.txtPrijs->setAmountText(QStringLiteral("12,34"));
    c.txtISBN->setText(QStringLiteral("  code  "));
    chooseFromList(c.cboStatus, QStringLiteral("Uitgeleend"));
    c.txtUitgeleend->setText(QStringLiteral("Piet"));
    c.cboTaal->setEditText(QStringLiteral("Latijn")); // typed, in no list

    // Answering No to the question closes the window, so exactly two messages and one finished
    // signal are expected.
    save(window, ui::Answer::No);

    const QList<ui::Message> &messages = m_f.desktop().messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].text, added);
    QCOMPARE(messages[0].icon, ui::Icon::Information);
    QCOMPARE(messages[0].title, QString());
    QCOMPARE(messages[1].text, question);
    QCOMPARE(messages[1].icon, ui::Icon::Question);
    QCOMPARE(messages[1].buttons, ui::Buttons::YesNo);
    QCOMPARE(m_finished->size(), 1);

    const QList<QVariantList> rows = m_f.items(categorie);
    QCOMPARE(rows.size(), 1);
    const QVariantList &row = rows.first();
    // The row has as many columns as the category declares, so the fixed indexes below stay within
    // it.
    QCOMPARE(row.size(), shell::categorieInfo(categorie).columnCount());
    QCOMPARE(row[0].toString(), QStringLiteral("11"));
    QCOMPARE(row[1].toString(), QStringLiteral("Het Achterhuis"));
    QCOMPARE(row[2].toString(), QStringLiteral("Anne Frank"));
    QCOMPARE(row[3].toString(), QString(info.genreDefault));
    QCOMPARE(row[4].toString(), QStringLiteral("1"));
    QCOMPARE(row[5].toString(), QStringLiteral("5"));
    QCOMPARE(row[6].toString(), QStringLiteral("Latijn"));
    QCOMPARE(row[7].toString(), QString::number(QDate::currentDate().year()));
    QCOMPARE(row[8].toLongLong(), 123400); // 12,34 in ten-thousandths
    QCOMPARE(row[9].toString(), QStringLiteral("  code  "));
    QCOMPARE(row[10].toString(), QStringLiteral(" - - - - -"));
    QCOMPARE(row[11].toString(), QStringLiteral("Uitgeleend"));
    QCOMPARE(row[12].toString(), dao::dateText(QDate::currentDate()));
    QVERIFY(!row[13].isValid()); // no photo chosen
    QCOMPARE(row[14].toString(), QStringLiteral("Piet"));
    QCOMPARE(row[15].toString(), QStringLiteral("1"));
    QCOMPARE(row[16].toString(), QString(info.aardDefault));
    // Only categories whose rows have more than 17 columns store the two extra values checked
    // here.
    if (row.size() > 17) {
        QCOMPARE(row[17].toString(), QStringLiteral("Neen")); // Video too, from its hidden list
        QCOMPARE(row[18].toString(), QString(info.caseDefault));
    }
    // After No the counter stands on the stored number, 11, and not one ahead of it.
    QCOMPARE(m_f.counter(categorie).toLongLong(), 11);
}

void TestOpslaan::add_yesYesNoStoresThreeItems()
{
    frmRecord &window = addWindow(Categorie::CD, 20);
    const frmRecord::Controls &c = window.controls();
    // The file dialog is answered in advance with the path of a green BMP written to disk, so the
    // photo is chosen before the first save.
    const QByteArray cover = recordtest::pictureBytes(Qt::green, "BMP");
    m_f.desktop().chooseNext(m_f.writeFile(QStringLiteral("hoes.bmp"), cover));
    window.cmdInvoegenFoto_Click();

    // Yes keeps the window open and clears it for the next item. With counter 20 the first item
    // gets 21, and the counter already moves to 22, the number proposed next.
    save(window, ui::Answer::Yes);
    QCOMPARE(m_finished->size(), 0);
    QCOMPARE(c.msdNummer->text(), QStringLiteral("22"));
    QCOMPARE(c.lblNummer->text(), QStringLiteral("22"));
    QCOMPARE(c.txtTitel->text(), QString()); // cleared for the next item
    QCOMPARE(c.lblTitel->text(), QStringLiteral("TOEVOEGEN"));
    QCOMPARE(m_f.counter(Categorie::CD).toLongLong(), 22); // the number proposed next
    // The record set stands on the item just stored.
    QCOMPARE(m_f.recordWindow(Categorie::CD).rsItem->Fields(0).Text(), QStringLiteral("21"));

    c.txtTitel->setText(QStringLiteral("Tweede"));
    c.txtAuteur->setText(QStringLiteral("Iemand"));
    // The second save stores 22 and proposes 23.
    save(window, ui::Answer::Yes);
    QCOMPARE(c.msdNummer->text(), QStringLiteral("23"));
    c.txtTitel->setText(QStringLiteral("Derde"));
    c.txtAuteur->setText(QStringLiteral("Iemand"));
    // The third save answers No, so the window closes after storing 23.
    save(window, ui::Answer::No);

    QCOMPARE(m_finished->size(), 1);
    QVERIFY(errorNumbers().isEmpty());
    const QList<QVariantList> rows = m_f.items(Categorie::CD);
    QCOMPARE(rows.size(), 3);
    const QStringList titles = {"Het Achterhuis", "Tweede", "Derde"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows[i][0].toString(), QString::number(21 + i));
        QCOMPARE(rows[i][1].toString(), titles[i]);
        // The photo chosen once stays chosen for the next items.
        QCOMPARE(rows[i][13].toByteArray(), cover);
    }
    // The counter ends on 23, the last stored number, because the No answer does not advance it
    // further.
    QCOMPARE(m_f.counter(Categorie::CD).toLongLong(), 23);
}

void TestOpslaan::add_yesThenCloseLeavesTheCounterAhead()
{
    // With counter 10 the item gets 11. Answering Yes moves the counter to 12 and proposes 12, and
    // closing the window without saving leaves 12 unused.
    frmRecord &window = addWindow(Categorie::Software, 10);

    save(window, ui::Answer::Yes);
    window.cmdSluiten_Click();

    QCOMPARE(m_finished->size(), 1);
    QCOMPARE(m_f.items(Categorie::Software).size(), 1);
    // 13 is proposed because the counter stays at 12 after the window closes.
    QCOMPARE(m_f.counter(Categorie::Software).toLongLong(), 12);
    // No item gets 12: the next opening proposes 13.
    frmRecord &next = m_f.loadWindow(Categorie::Software, true);
    QCOMPARE(next.controls().msdNummer->text(), QStringLiteral("13"));
}

void TestOpslaan::add_duplicateNumberIsRefused()
{
    // The table already holds number 4 while the counter stands at 3, so the window proposes 4 and
    // the save collides with the stored item.
    m_f.addItem(Categorie::Vinyl, Fixture::fullItem(Categorie::Vinyl, QStringLiteral("4")));
    frmRecord &window = addWindow(Categorie::Vinyl, 3); // the counter behind the table

    // No answers are queued because the refusal comes before any confirmation or question.
    save(window);

    QCOMPARE(m_f.desktop().messages().size(), 1);
    QVERIFY(m_f.desktop().messages().first().text.startsWith(
        QStringLiteral("Deze nieuwe ingave kan niet toegevoegd worden want 4 bestaat reeds in de database.")));
    QCOMPARE(m_finished->size(), 0);
    // The stored item keeps its own title, the counter stays at 3, the number field keeps 4, and
    // its background is coloured to point at the clash.
    QCOMPARE(m_f.items(Categorie::Vinyl).size(), 1);
    QCOMPARE(m_f.items(Categorie::Vinyl).first().at(1).toString(), QStringLiteral("De avonden"));
    QCOMPARE(m_f.counter(Categorie::Vinyl).toLongLong(), 3);
    QCOMPARE(window.controls().msdNummer->text(), QStringLiteral("4"));
    QCOMPARE(window.controls().msdNummer->palette().color(QPalette::Base), QColor(0x00, 0xFF, 0xFF));
}

void TestOpslaan::add_requiredInputs_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("auteur");
    // An empty focus name marks a row that is expected to be stored. Otherwise it names the input
    // that should receive the focus.
    QTest::addColumn<QString>("focus"); // empty: stored
    QTest::newRow("no title, no author") << ""
                                         << ""
                                         << "txtTitel";
    QTest::newRow("no title") << ""
                              << "Multatuli"
                              << "txtTitel";
    QTest::newRow("no author") << "Max Havelaar"
                               << ""
                               << "txtAuteur";
    QTest::newRow("blanks count as text") << "   "
                                          << " "
                                          << "";
}

void TestOpslaan::add_requiredInputs()
{
    QFETCH(QString, titel);
    QFETCH(QString, auteur);
    QFETCH(QString, focus);
    // With counter 0 an item that is stored gets number 1.
    frmRecord &window = addWindow(Categorie::Boeken, 0);
    window.controls().txtTitel->setText(titel);
    window.controls().txtAuteur->setText(auteur);
    // The focus is moved to another input first, so the focus check below shows that the window
    // itself moved it to the first empty required input. When both are empty, the title comes
    // first.
    window.controls().cboGenre->setFocus();

    save(window, ui::Answer::No);

    const QList<QVariantList> rows = m_f.items(Categorie::Boeken);
    // In the blanks row, text made only of spaces counts as filled in and is stored unchanged.
    if (focus.isEmpty()) {
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().at(1).toString(), titel);
        QCOMPARE(rows.first().at(2).toString(), auteur);
        return;
    }
    // A refusal for a missing input stores nothing, shows no message, keeps the window open and
    // leaves the counter alone.
    QVERIFY(rows.isEmpty());
    QVERIFY(m_f.desktop().messages().isEmpty());
    QCOMPARE(window.focusWidget()->objectName(), focus);
    QCOMPARE(m_finished->size(), 0);
    QCOMPARE(m_f.counter(Categorie::Boeken).toLongLong(), 0);
}

void TestOpslaan::add_emptyPriceIsStoredAsZero()
{
    // No price is typed at all.
    frmRecord &window = addWindow(Categorie::DVD, 0);

    save(window, ui::Answer::No);

    QCOMPARE(m_f.items(Categorie::DVD).size(), 1);
    QCOMPARE(m_f.items(Categorie::DVD).first().at(8).toLongLong(), 0);
    // The price column holds a real zero, not a null value.
    QVERIFY(m_f.items(Categorie::DVD).first().at(8).isValid());
    // The price field is rewritten to "0" by the save.
    QCOMPARE(window.controls().txtPrijs->amountText(), QStringLiteral("0"));
}

void TestOpslaan::add_priceOfLettersStoresNothing()
{
    frmRecord &window = addWindow(Categorie::Spellen, 0);
    // The price holds letters that cannot be read as an amount.
    window.controls().txtPrijs->setAmountText(QStringLiteral("twaalf"));

    save(window, ui::Answer::No);

    // Exactly one error report with number 13 is expected, and no confirmation.
    QCOMPARE(errorNumbers(), QStringList{QStringLiteral("13")});
    QCOMPARE(m_f.desktop().messages().size(), 1);
    QVERIFY(m_f.items(Categorie::Spellen).isEmpty());
    QCOMPARE(m_f.counter(Categorie::Spellen).toLongLong(), 0);
    // The failed save leaves the typed text for the user to correct and closes no transaction
    // half-way.
    QCOMPARE(window.controls().txtPrijs->amountText(), QStringLiteral("twaalf"));
    QCOMPARE(m_finished->size(), 0);
    QVERIFY(!shell::Verbinding().inTransaction());

    // Mended, the same window stores exactly one row.
    window.controls().txtPrijs->setAmountText(QStringLiteral("7,5"));
    // The recorded messages are cleared, so the error check below sees only the second save.
    m_f.desktop().clear();
    save(window, ui::Answer::No);
    QVERIFY(errorNumbers().isEmpty());
    const QList<QVariantList> rows = m_f.items(Categorie::Spellen);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(8).toLongLong(), 75000);
    QCOMPARE(m_finished->size(), 1);
}

void TestOpslaan::add_refusedTextRollsBack()
{
    frmRecord &window = addWindow(Categorie::Video, 0);
    // A genre of 256 characters is refused when it is written to the row.
    window.controls().cboGenre->setEditText(QString(256, QLatin1Char('g')));

    save(window, ui::Answer::No);

    QCOMPARE(errorNumbers().size(), 1);
    QCOMPARE(m_f.desktop().messages().size(), 1);
    QVERIFY(m_f.items(Categorie::Video).isEmpty());
    QCOMPARE(m_f.counter(Categorie::Video).toLongLong(), 0);
    // The price field already reads "0" because the price is normalised before the failing write.
    QCOMPARE(window.controls().txtPrijs->amountText(), QStringLiteral("0")); // set before the failure
    QCOMPARE(window.controls().cboGenre->currentText().size(), 256);
    QCOMPARE(m_finished->size(), 0);
    QVERIFY(!shell::Verbinding().inTransaction());

    // 255 characters are accepted, so the limit lies between the two lengths.
    window.controls().cboGenre->setEditText(QString(255, QLatin1Char('g')));
    m_f.desktop().clear();
    save(window, ui::Answer::No);
    QVERIFY(errorNumbers().isEmpty());
    QCOMPARE(m_f.items(Categorie::Video).size(), 1);
    // The counter moves from 0 to 1 only on the successful save.
    QCOMPARE(m_f.counter(Categorie::Video).toLongLong(), 1);
}

void TestOpslaan::add_withoutNumberIsRefused()
{
    // With no counter published, the window opens without proposing a number.
    m_f.counters().publish(false); // no counter when the window opened
    frmRecord &window = addWindow(Categorie::Strips, 0);
    QCOMPARE(window.controls().msdNummer->text(), QString());

    // The save is refused with a warning before anything is written.
    save(window, ui::Answer::No);

    QCOMPARE(m_f.desktop().messages().size(), 1);
    QCOMPARE(m_f.desktop().messages().first().text,
             QStringLiteral("Het stripverhaal kan niet opgeslagen worden zonder nummer.\n"
                            "Bij het openen van het venster kon geen nummer voorgesteld worden."));
    QCOMPARE(m_f.desktop().messages().first().icon, ui::Icon::Warning);
    QVERIFY(m_f.items(Categorie::Strips).isEmpty());
    QCOMPARE(m_finished->size(), 0);
}

void TestOpslaan::add_afterAFailedLoadStoresNothing()
{
    // An earlier opening left its record set open.
    m_f.loadWindow(Categorie::CD, true);
    QVERIFY(m_f.window()->hasItemRecordset());
    // Removing this data file makes the next load report error 53, as the check after it expects.
    QVERIFY(QFile::remove(m_f.dataFile(QStringLiteral("Case.txt"))));

    frmRecord &window = addWindow(Categorie::CD, 0);
    QCOMPARE(errorNumbers(), QStringList{QStringLiteral("53")});
    // A number is typed by hand, so the save is not refused for lack of a number and reaches the
    // record set.
    window.controls().msdNummer->setText(QStringLiteral("1"));
    save(window, ui::Answer::No);

    // The save adds error 3709 after the load's 53 and writes no item.
    QCOMPARE(errorNumbers(), (QStringList{QStringLiteral("53"), QStringLiteral("3709")}));
    QVERIFY(m_f.items(Categorie::CD).isEmpty());
    QCOMPARE(m_finished->size(), 0);
}

void TestOpslaan::add_counterStepFailureKeepsTheItem()
{
    frmRecord &window = addWindow(Categorie::Boeken, 30);
    // Emptying tblInstellingen makes the counter step fail, while the item itself is still written
    // with number 31.
    m_f.sql(QStringLiteral("DELETE FROM tblInstellingen"));

    save(window, ui::Answer::No);

    // Three messages appear in order: the confirmation, the question answered No, and then the
    // single error 3021.
    QCOMPARE(m_f.desktop().messages().size(), 3); // added, the question, the error
    QCOMPARE(errorNumbers(), QStringList{QStringLiteral("3021")});
    QCOMPARE(m_f.items(Categorie::Boeken).size(), 1);
    QCOMPARE(m_f.items(Categorie::Boeken).first().at(0).toString(), QStringLiteral("31"));
    // After the failure no transaction is left open, and the item stays stored.
    QCOMPARE(m_finished->size(), 0); // stays open, even after No
    QVERIFY(!shell::Verbinding().inTransaction());
}

void TestOpslaan::add_stripsNumberingEnds()
{
    // Counter 32766 makes the window propose 32767, the last number the numbering allows.
    frmRecord &window = addWindow(Categorie::Strips, 32766);
    QCOMPARE(window.controls().msdNummer->text(), QStringLiteral("32767"));

    // Yes asks for a next number that cannot follow, so error 6 is shown. The counter stops at
    // 32767, the number field keeps 32767 and the window stays open.
    save(window, ui::Answer::Yes);

    // The last number is stored and counted; no next number follows.
    QCOMPARE(m_f.items(Categorie::Strips).size(), 1);
    QCOMPARE(m_f.items(Categorie::Strips).first().at(0).toString(), QStringLiteral("32767"));
    QCOMPARE(m_f.counter(Categorie::Strips).toLongLong(), 32767);
    QCOMPARE(errorNumbers(), QStringList{QStringLiteral("6")});
    QCOMPARE(window.controls().msdNummer->text(), QStringLiteral("32767"));
    QCOMPARE(m_finished->size(), 0);

    // Saving again meets the number stored.
    m_f.desktop().clear();
    // A second save with the same number is refused as a duplicate, so there is still only one
    // row.
    save(window, ui::Answer::No);
    QCOMPARE(m_f.items(Categorie::Strips).size(), 1);
    QVERIFY(m_f.desktop().messages().first().text.contains(QStringLiteral("32767 bestaat reeds")));

    // And the next window reports the end of the numbering.
    m_f.desktop().clear();
    // A fresh add window reports error 6 again and proposes no number.
    frmRecord &next = m_f.loadWindow(Categorie::Strips, true);
    QCOMPARE(errorNumbers(), QStringList{QStringLiteral("6")});
    QCOMPARE(next.controls().msdNummer->text(), QString());
}

// The program ends (killed, or the power fails) after the item's commit,
// while a message box waits for the user, so that the counter step never
// runs. A child process adds the item and is killed at that box.
void TestOpslaan::add_endedBeforeTheCounterStep_data()
{
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<QString>("killedAt");
    QTest::newRow("CD, at the confirmation") << Categorie::CD << "confirmation";
    QTest::newRow("Strips, at the question") << Categorie::Strips << "question";
}

void TestOpslaan::add_endedBeforeTheCounterStep()
{
    QFETCH(Categorie, categorie);
    QFETCH(QString, killedAt);
    // With counter 40, the child's item should get 41.
    m_f.setCounter(categorie, 40);
    // The test's connection is closed while the child uses the same catalogue, and it is reopened
    // only after the child has ended.
    shell::Verbinding().Close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables make main run addAndBeKilled in the child instead of the tests: the folder,
    // the category as an integer, and the box at which the child dies.
    environment.insert(QStringLiteral("BROSVELDE_TEST_CHILD_FOLDER"), m_f.folder());
    environment.insert(QStringLiteral("BROSVELDE_TEST_CHILD_CATEGORY"), QString::number(int(categorie)));
    environment.insert(QStringLiteral("BROSVELDE_TEST_CHILD_KILLED_AT"), killedAt);
    child.setProcessEnvironment(environment);
    // The child's error output goes straight to the test's own output, so a failure inside the
    // child stays visible.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    // The child gets up to 60000 ms, which is 60 seconds, to end.
    QVERIFY(child.waitForFinished(60000));
    // A SIGKILL shows up as CrashExit. If no matching box came, the child returns 3 normally and
    // this check fails.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QList<QVariantList> rows = m_f.items(categorie);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0).toString(), QStringLiteral("41"));
    // The item's own transaction counted the number.
    QCOMPARE(m_f.counter(categorie).toLongLong(), 41);

    // Started again, the add window proposes the next number and saves it.
    shell::Verbinding().Open(m_f.catalogue());
    // The window proposes 42, the counter 41 plus one, so after the kill no number is skipped and
    // none is used twice.
    frmRecord &window = m_f.loadWindow(categorie, true);
    QCOMPARE(window.controls().msdNummer->text(), QStringLiteral("42"));
    window.controls().txtTitel->setText(QStringLiteral("Na de stroompanne"));
    window.controls().txtAuteur->setText(QStringLiteral("Iemand"));
    save(window, ui::Answer::No);

    QVERIFY(errorNumbers().isEmpty());
    // The first message is the plain confirmation, so the killed child left no error for the new
    // save.
    QCOMPARE(m_f.desktop().messages().first().text, QString(edit::recordWindowInfo(categorie).added));
    rows = m_f.items(categorie);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.last().at(0).toString(), QStringLiteral("42"));
    QCOMPARE(m_f.counter(categorie).toLongLong(), 42);
}

// The child of add_endedBeforeTheCounterStep: adds an item in the program
// folder it is given and kills itself at the message box named, the
// confirmation or the question after it. Returns only when no such box
// came.
namespace {

int addAndBeKilled(const QString &folder, Categorie categorie, const QString &killedAt)
{
    // The child does not build the fixture, so it sets up the Belgian Dutch locale, the program
    // folder, the connection, the counters and the message handler by itself.
    QLocale::setDefault(QLocale(QStringLiteral("nl_BE")));
    ProgramFolder::setPath(folder);
    shell::Verbinding().Open(ProgramFolder::catalogueFile());
    shell::Counters counters;
    // Counters are published so that the window can propose a number, unlike the unpublished case
    // in add_withoutNumberIsRefused.
    counters.publish(true);
    edit::RecordWindows recordWindows(counters);
    ui::DesktopHandlers desktop;
    // A box counts as the question when it has Yes and No buttons. The process kills itself when
    // that matches the box named: "confirmation" kills at the first box without Yes/No, and
    // "question" lets the confirmation pass with Ok and kills at the Yes/No box.
    desktop.message = [killedAt](const ui::Message &message) {
        const bool question = message.buttons == ui::Buttons::YesNo;
        if (question == (killedAt == QLatin1String("question")))
            ::kill(::getpid(), SIGKILL);
        // A box that does not kill the child gets Yes if it is the question and Ok otherwise.
        return question ? ui::Answer::Yes : ui::Answer::Ok;
    };
    ui::setDesktopHandlers(desktop);

    edit::RecordWindow &object = recordWindows.recordWindow(categorie);
    // The record window object is put into add mode before the dialog is built from it and loaded.
    object.Toevoegen = true;
    frmRecord window(object);
    window.load();
    window.controls().txtTitel->setText(QStringLiteral("Voor de stroompanne"));
    window.controls().txtAuteur->setText(QStringLiteral("Iemand"));
    // The save handler is called directly. It comes back only if neither box appeared, and then
    // the child returns 3.
    window.cmdOpslaan_Click();
    return 3;
}

} // namespace

// --- changing -----------------------------------------------------------------

void TestOpslaan::change_rewritesTheRowAndKeepsTheRest()
{
    QFETCH(Categorie, categorie);
    const edit::RecordWindowInfo &info = edit::recordWindowInfo(categorie);
    // The first item carries a 20-by-20 yellow BMP photo, so the test can show that a change keeps
    // a photo it does not touch.
    const QByteArray photo = recordtest::pictureBytes(Qt::yellow, "BMP", QSize(20, 20));
    Row item = Fixture::fullItem(categorie, QStringLiteral("8"));
    item.insert(QStringLiteral("Foto"), photo);
    m_f.addItem(categorie, item);
    m_f.addItem(categorie, Fixture::fullItem(categorie, QStringLiteral("9")));
    // The counter is set to 50 so the test can show that a change never moves it.
    m_f.setCounter(categorie, 50);
    const QList<QVariantList> before = m_f.items(categorie);

    frmRecord &window = m_f.loadFilled(categorie, QStringLiteral("8"));
    QSignalSpy finished(&window, &QDialog::finished);
    window.controls().txtTitel->setText(QStringLiteral("Nieuwe titel"));
    // With "." as thousands separator and "," as decimal sign, "1.234,5" is 1234.5, which is
    // 12345000 in ten-thousandths.
    window.controls().txtPrijs->setAmountText(QStringLiteral("1.234,5"));
    save(window);

    const QList<ui::Message> &messages = m_f.desktop().messages();
    // A change shows only the category's "changed" message, asks no question, and closes the
    // window.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text, QString(info.changed));
    QCOMPARE(messages.first().icon, ui::Icon::Information);
    QCOMPARE(finished.size(), 1);

    const QList<QVariantList> after = m_f.items(categorie);
    QCOMPARE(after.size(), 2);
    QVariantList expected = before[0];
    expected[1] = QStringLiteral("Nieuwe titel");
    expected[8] = qint64(12345000);
    // Every column of the changed row is compared, so any column written besides the title and the
    // price would show up here.
    for (int column = 0; column < expected.size(); ++column)
        QCOMPARE(after[0][column], expected[column]); // number, date, photo, Video's inlets kept
    QCOMPARE(after[0][13].toByteArray(), photo);
    // The second item and the counter are left exactly as they were.
    QCOMPARE(after[1], before[1]);
    QCOMPARE(m_f.counter(categorie).toLongLong(), 50);
}

void TestOpslaan::change_lentItemBackToPresent()
{
    Row item = Fixture::fullItem(Categorie::DVD, QStringLiteral("3"));
    // The item starts out lent out, with a borrower filled in.
    item.insert(QStringLiteral("Status"), QStringLiteral("Uitgeleend"));
    item.insert(QStringLiteral("Ontlener"), QStringLiteral("Mieke"));
    m_f.addItem(Categorie::DVD, item);
    const QVariantList before = m_f.items(Categorie::DVD).first();

    frmRecord &window = m_f.loadFilled(Categorie::DVD, QStringLiteral("3"));
    // In a filled change window the title cannot be edited.
    QVERIFY(!window.controls().txtTitel->isEnabled());
    chooseFromList(window.controls().cboStatus, QStringLiteral("Aanwezig"));
    save(window);

    const QVariantList after = m_f.items(Categorie::DVD).first();
    QCOMPARE(after[11].toString(), QStringLiteral("Aanwezig"));
    // Setting the status back to present empties the borrower column.
    QCOMPARE(after[14].toString(), QString());
    // Every other column stays equal except 11 (status), 13 (photo) and 14 (borrower). Columns 17
    // and 18 exist in DVD rows.
    for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 17, 18})
        QCOMPARE(after[column], before[column]);
}

void TestOpslaan::change_refusedTextLeavesTheRow()
{
    m_f.addItem(Categorie::Software, Fixture::fullItem(Categorie::Software, QStringLiteral("6")));
    const QVariantList before = m_f.items(Categorie::Software).first();
    frmRecord &window = m_f.loadFilled(Categorie::Software, QStringLiteral("6"));
    QSignalSpy finished(&window, &QDialog::finished);
    window.controls().txtTitel->setText(QStringLiteral("Anders"));
    // A type of 300 characters is refused on writing, together with the new title typed alongside
    // it.
    window.controls().cboAard->setEditText(QString(300, QLatin1Char('x')));

    save(window);

    QCOMPARE(errorNumbers().size(), 1);
    // The whole row, title included, is unchanged after the refusal, and the window stays open.
    QCOMPARE(m_f.items(Categorie::Software).first(), before);
    QCOMPARE(finished.size(), 0);

    // Once the type is corrected, the same window writes both the title and the type and closes.
    window.controls().cboAard->setEditText(QStringLiteral("Download"));
    m_f.desktop().clear();
    save(window);
    QVERIFY(errorNumbers().isEmpty());
    const QList<QVariantList> rows = m_f.items(Categorie::Software);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(1).toString(), QStringLiteral("Anders"));
    QCOMPARE(rows.first().at(16).toString(), QStringLiteral("Download"));
    QCOMPARE(finished.size(), 1);
}

// --- the photo ----------------------------------------------------------------

void TestOpslaan::photo_chosenIsStoredWithTheItem()
{
    const QByteArray old = recordtest::pictureBytes(Qt::red, "BMP");
    Row item = Fixture::fullItem(Categorie::Vinyl, QStringLiteral("2"));
    item.insert(QStringLiteral("Foto"), old);
    m_f.addItem(Categorie::Vinyl, item);
    // The chosen photo is a 64-by-48 PNG, different in both colour and format from the stored BMP.
    const QByteArray chosen = recordtest::pictureBytes(Qt::blue, "PNG", QSize(64, 48));

    frmRecord &window = m_f.loadFilled(Categorie::Vinyl, QStringLiteral("2"));
    m_f.desktop().chooseNext(m_f.writeFile(QStringLiteral("nieuw.png"), chosen));
    window.controls().cmdInvoegenFoto->click();
    // The window shows the chosen picture at its own size before the save.
    QCOMPARE(window.controls().Foto1->Picture().size(), QSize(64, 48));
    save(window);

    // The bytes stored are exactly those of the chosen file.
    QCOMPARE(m_f.items(Categorie::Vinyl).first().at(13).toByteArray(), chosen);
}

void TestOpslaan::photo_thatCannotBeStored_data()
{
    QTest::addColumn<bool>("toevoegen");
    QTest::newRow("adding") << true;
    QTest::newRow("changing") << false;
}

void TestOpslaan::photo_thatCannotBeStored()
{
    QFETCH(bool, toevoegen);
    const QByteArray old = recordtest::pictureBytes(Qt::red, "BMP");
    Row item = Fixture::fullItem(Categorie::Spellen, QStringLiteral("1"));
    item.insert(QStringLiteral("Foto"), old);
    m_f.addItem(Categorie::Spellen, item);
    // When adding, counter 1 makes the new item number 2, beside the existing item 1. When
    // changing, item 1 itself is loaded.
    frmRecord &window =
        toevoegen ? addWindow(Categorie::Spellen, 1) : m_f.loadFilled(Categorie::Spellen, QStringLiteral("1"));
    const QString path = m_f.writeFile(QStringLiteral("weg.bmp"), recordtest::pictureBytes(Qt::green, "BMP"));
    m_f.desktop().chooseNext(path);
    window.cmdInvoegenFoto_Click();
    // The file is chosen and then deleted, so reading it at save time fails.
    QVERIFY(QFile::remove(path)); // gone before the save

    // An addition needs the confirmation and question answers queued, while a change needs none.
    save(window, toevoegen ? std::optional(ui::Answer::No) : std::nullopt);

    const QList<QVariantList> rows = m_f.items(Categorie::Spellen);
    QCOMPARE(rows.size(), toevoegen ? 2 : 1);
    const QVariantList &stored = rows.last();
    QCOMPARE(stored[1].toString(), toevoegen ? QStringLiteral("Het Achterhuis") : QStringLiteral("De avonden"));
    // The item keeps the photo it had: none for a new one.
    if (toevoegen)
        QVERIFY(!stored[13].isValid());
    else
        QCOMPARE(stored[13].toByteArray(), old);
    QVERIFY(errorNumbers().isEmpty());
    const QStringList texts = m_f.desktop().messageTexts();
    // An addition shows the photo warning, the confirmation and the question. A change shows the
    // warning and the changed message. No error report is shown in either case.
    QCOMPARE(texts.size(), toevoegen ? 3 : 2);
    QVERIFY(texts[0].startsWith(QStringLiteral("De gekozen foto werd niet opgeslagen.\n")));
    QVERIFY(texts[0].contains(path));
    QCOMPARE(m_f.desktop().messages().first().icon, ui::Icon::Warning);
    QCOMPARE(texts[1], toevoegen ? QStringLiteral("Het spel werd toegevoegd aan de database.")
                                 : QStringLiteral("De wijzigingen aan het spel werden opgeslagen."));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The 96-dpi attribute is set before any window is made.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QString childFolder = qEnvironmentVariable("BROSVELDE_TEST_CHILD_FOLDER");
    // When the folder variable is set, this process is the child of add_endedBeforeTheCounterStep,
    // so it runs the addition and never reaches QTest.
    if (!childFolder.isEmpty()) {
        return addAndBeKilled(childFolder, Categorie(qEnvironmentVariableIntValue("BROSVELDE_TEST_CHILD_CATEGORY")),
                              qEnvironmentVariable("BROSVELDE_TEST_CHILD_KILLED_AT"));
    }
    TestOpslaan test;
    // The test's source path is recorded before QTest::qExec runs the slots of TestOpslaan in
    // order.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_opslaan.moc"
