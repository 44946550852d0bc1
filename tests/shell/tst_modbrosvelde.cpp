/*
 * Tests the shell module's helper functions with Qt Test. The helpers run against a catalogue
 * database built on the shell's own connection. A scripted desktop records each message box
 * instead of showing it. init builds both anew before each test run and cleanup drops them, so
 * every test fills the tables it needs itself. Each helper has a data-driven slot fed by its _data
 * slot, plus slots for closed record sets and errors. The small helpers open tables the way a list
 * window does, put record sets in a given place, and build the input controls to be marked.
 */
#include "shell/modBrosvelde.h"

#include "support/Catalogue.h"
#include "support/DaoCheck.h"
#include "support/ScriptedDesktop.h"

#include "platform/dao/Criterion.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>

using dao::Recordset;
using testsupport::guarded;
using testsupport::numberedItems;
using testsupport::ScriptedDesktop;

namespace {

// The base colour a marked field is expected to show; each test compares it with QPalette::Base of
// a line edit.
const QColor cyan(0x00, 0xFF, 0xFF);

// The columns of the tables with nineteen columns, in table order.
const QStringList cdColumns = {
    "Nummer",    "Titel",  "Auteur",      "Genre", "Aantal",   "Waardering", "Taal", "Jaar",    "Prijs", "ISBN",
    "Doelgroep", "Status", "InvoerDatum", "Foto",  "Ontlener", "Rek",        "Aard", "Bijlage", "Case",
};

// Items whose numbers and titles give searches and duplicate checks work:
// "010" comes before "10", titles hold quotes and differ in letter case.
QList<testsupport::Row> searchItems()
{
    // Nummer holds text, so "010" and "10" stay distinct values, and "Blue" beside "Blue Train"
    // lets a test tell a whole match from a prefix match.
    return {
        {{"Nummer", "010"}, {"Titel", "Abbey Road"}}, {{"Nummer", "10"}, {"Titel", "12'3"}},
        {{"Nummer", "2"}, {"Titel", "O\"Brien"}},     {{"Nummer", "3"}, {"Titel", "Blue"}},
        {{"Nummer", "4"}, {"Titel", "Blue Train"}},
    };
}

// Where a record set stands: 1-based on a row, else the layer's Pos value.
enum Start { First = 1, Middle = 3, Last = 5, BeforeFirst = Recordset::PosBOF, AfterLast = Recordset::PosEOF };

// Puts the record set where a test row starts. BOF and EOF are reached by stepping off the first
// or last row, and PosUnknown, used for the empty table, is left alone. Any other value is a
// 1-based row number, so Middle puts a five-row set on row 3.
void moveTo(Recordset &recordset, int start)
{
    switch (start) {
    case BeforeFirst:
        recordset.MoveFirst();
        recordset.MovePrevious();
        break;
    case AfterLast:
        recordset.MoveLast();
        recordset.MoveNext();
        break;
    case Recordset::PosUnknown: break;
    default: recordset.setAbsolutePosition(start); break;
    }
}

// Gives "<EOF>" when the set stands past its end, so a miss and a hit can share one column of
// expected strings.
QString currentNummer(Recordset &recordset)
{
    return recordset.EndOfFile() ? QStringLiteral("<EOF>") : recordset.Fields("Nummer").Value().toString();
}

// The kinds of control MarkeerVeld is tested on; each one is, or holds, a QLineEdit.
enum class Input { LineEdit, MaskedEdit, EditableCombo, SpinBox };

// Builds one control of the given kind showing text, owned by the caller through the returned
// pointer.
std::unique_ptr<QWidget> makeInput(Input kind, const QString &text)
{
    switch (kind) {
    case Input::LineEdit: {
        auto edit = std::make_unique<QLineEdit>(text);
        return edit;
    }
    // A line edit with a digits-only input mask stands for a masked number box.
    case Input::MaskedEdit: {
        auto edit = std::make_unique<QLineEdit>();
        edit->setInputMask(QStringLiteral("99999;_"));
        edit->setText(text);
        return edit;
    }
    case Input::EditableCombo: {
        auto combo = std::make_unique<QComboBox>();
        // Editable, so the combo owns a QLineEdit child for lineEditOf to find; setEditText puts
        // the text into that edit without adding an item.
        combo->setEditable(true);
        combo->addItem(QStringLiteral("eerste keuze"));
        combo->setEditText(text);
        return combo;
    }
    case Input::SpinBox: {
        auto spin = std::make_unique<QSpinBox>();
        // Range up to 99999, so 4711 is kept as set instead of being clamped; toInt turns a
        // non-number into 0.
        spin->setRange(0, 99999);
        spin->setValue(text.toInt());
        return spin;
    }
    }
    // Reached only for a value outside the four kinds.
    return {};
}

// Returns the control itself when it is a QLineEdit. Otherwise it returns a QLineEdit found among
// its children, which is where the combo box and spin box keep their text. It returns null if
// there is none.
QLineEdit *lineEditOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    return control->findChild<QLineEdit *>();
}

} // namespace

// Registers Input with the meta-type system, so QTest::addColumn<Input> and QFETCH can carry it in
// data rows.
Q_DECLARE_METATYPE(Input)

class TestModBrosvelde : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Each _data slot fills the rows that the slot of the same name then runs once per row.
    void meldFout_data();
    void meldFout();
    void meldFoutOnError();

    void markeerVeld_data();
    void markeerVeld();

    void vulVeldenLijst_data();
    void vulVeldenLijst();
    void vulVeldenLijstLeavesPictureOut();

    void zoekRecord_data();
    void zoekRecord();
    void zoekRecordClearsTheFilterAndReadsAgain();
    void zoekRecordPassesOverAClosedRecordset();
    void zoekRecordAfterASave_data();
    void zoekRecordAfterASave();

    void bestaatReeds_data();
    void bestaatReeds();
    void bestaatReedsLeavesErrorsToTheCaller();

    void navigeerRecord_data();
    void navigeerRecord();
    void navigeerRecordPassesOverAClosedRecordset();

private:
    void openTable(Recordset &recordset, const QString &table);

    // The catalogue is built on shell::Verbinding(), so the helpers under test see the tables it
    // fills.
    std::unique_ptr<testsupport::Catalogue> m_catalogue;
    // Every message box the code under test raises lands here, so tests read messages() instead of
    // a window appearing.
    std::unique_ptr<ScriptedDesktop> m_desktop;
};

// Runs before each test function and each data row, so message counts start at zero every time.
void TestModBrosvelde::init()
{
    m_catalogue = std::make_unique<testsupport::Catalogue>(shell::Verbinding());
    // Stops the test with the catalogue's own error text when it could not be set up.
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
    m_desktop = std::make_unique<ScriptedDesktop>();
    // The helpers use this connection directly, so it has to be open before any test body runs.
    QCOMPARE(shell::Verbinding().state(), dao::Connection::StateOpen);
}

// Drops the catalogue before the desktop, the reverse of the order init built them.
void TestModBrosvelde::cleanup()
{
    m_catalogue.reset();
    m_desktop.reset();
}

// A list window's record set: client-side, static, the whole table.
void TestModBrosvelde::openTable(Recordset &recordset, const QString &table)
{
    // The open runs inside guarded and isOpen is checked afterwards, so a failed open stops the
    // test at this point.
    guarded([&] {
        recordset.setCursorLocation(dao::CursorLocation::Client);
        recordset.Open(dao::Query::table(table), shell::Verbinding(), dao::CursorType::Static,
                       dao::LockType::Optimistic);
    });
    QVERIFY(recordset.isOpen());
}

// --- MeldFout ------------------------------------------------------------

void TestModBrosvelde::meldFout_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected"); // empty: no message at all

    // Number 0 means no error: no message may appear at all.
    QTest::newRow("no error") << 0 << "Niets aan de hand" << QString();
    QTest::newRow("no current row") << 3021 << "Geen huidige record."
                                    << "Fout nummer : 3021\nGeen huidige record.";
    // A negative number is shown as it is, sign included.
    QTest::newRow("negative number") << -2147467259 << "Bestand ontbreekt"
                                     << "Fout nummer : -2147467259\nBestand ontbreekt";
    // An empty description still gives the number line and its newline.
    QTest::newRow("empty description") << 94 << QString() << "Fout nummer : 94\n";
}

void TestModBrosvelde::meldFout()
{
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, expected);

    shell::MeldFout(number, description);

    if (expected.isEmpty()) {
        QVERIFY(m_desktop->messages().isEmpty());
        return;
    }
    // Exactly one message, with the fixed title, a warning icon and an OK button only.
    QCOMPARE(m_desktop->messages().size(), 1);
    const ui::Message &message = m_desktop->messages().constFirst();
    QCOMPARE(message.text, expected);
    QCOMPARE(message.title, QStringLiteral("Er is een fout opgetreden."));
    QCOMPARE(message.icon, ui::Icon::Warning);
    QCOMPARE(message.buttons, ui::Buttons::Ok);
}

// The form every handler calls: the error the data-access layer raised.
void TestModBrosvelde::meldFoutOnError()
{
    // A DaoError with number 0 is treated like the "no error" row of meldFout.
    shell::MeldFout(dao::DaoError(0, QStringLiteral("geen")));
    QVERIFY(m_desktop->messages().isEmpty());

    Recordset closed;
    // Reads the number a closed set throws on MoveFirst, so the expected text needs no fixed
    // number.
    const int number = testsupport::daoErrorOf([&] { closed.MoveFirst(); });
    QVERIFY(number != 0);
    // The same call again, this time catching the error to hand it to MeldFout as a handler would.
    try {
        closed.MoveFirst();
    } catch (const dao::DaoError &error) {
        shell::MeldFout(error);
        QCOMPARE(m_desktop->messageTexts(),
                 QStringList{QStringLiteral("Fout nummer : %1\n%2").arg(number).arg(error.Description())});
    }
    // Checked outside the catch, so the test also fails if MoveFirst did not throw the second
    // time.
    QCOMPARE(m_desktop->messages().size(), 1);
    QCOMPARE(m_desktop->messages().constFirst().title, QStringLiteral("Er is een fout opgetreden."));
    QCOMPARE(m_desktop->messages().constFirst().icon, ui::Icon::Warning);
}

// --- MarkeerVeld ---------------------------------------------------------

void TestModBrosvelde::markeerVeld_data()
{
    QTest::addColumn<Input>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("line edit") << Input::LineEdit << "Zoek dit";
    QTest::newRow("masked number box") << Input::MaskedEdit << "123";
    QTest::newRow("editable combo box") << Input::EditableCombo << "Rock";
    QTest::newRow("spin box") << Input::SpinBox << "4711";
    // An empty text has nothing to select, yet the edit must still be coloured.
    QTest::newRow("empty line edit") << Input::LineEdit << "";
}

void TestModBrosvelde::markeerVeld()
{
    QFETCH(Input, kind);
    QFETCH(QString, text);

    // The edit found below is the control itself or its child, so it lives as long as control.
    std::unique_ptr<QWidget> control = makeInput(kind, text);
    QLineEdit *edit = lineEditOf(control.get());
    QVERIFY(edit);
    // The edit must not show the marking colour beforehand, or the final comparisons would prove
    // nothing.
    QVERIFY(edit->palette().color(QPalette::Base) != cyan);
    // Puts the cursor mid-text, such as 8 / 2 = 4 for "Zoek dit", so a full selection afterwards
    // shows that MarkeerVeld moved it.
    edit->setCursorPosition(int(edit->text().length()) / 2);

    shell::MarkeerVeld(control.get());

    QCOMPARE(edit->text(), text);
    // With text, all of it is selected from position 0; with none, there is no selection.
    if (text.isEmpty()) {
        QVERIFY(!edit->hasSelectedText());
    } else {
        QCOMPARE(edit->selectionStart(), 0);
        QCOMPARE(edit->selectedText(), edit->text());
    }
    QCOMPARE(edit->palette().color(QPalette::Base), cyan);
    // Checked on the control too, which for the combo and spin box is the parent of the edit.
    QCOMPARE(control->palette().color(QPalette::Base), cyan);
    // Kept when the window shows and the text box loses the selection.
    control->show();
    edit->deselect();
    // Both colour groups are checked, since a colour set for the active group alone would be lost
    // once the window is inactive.
    QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base), cyan);
    QCOMPARE(edit->palette().color(QPalette::Inactive, QPalette::Base), cyan);
}

// --- VulVeldenLijst ------------------------------------------------------

void TestModBrosvelde::vulVeldenLijst_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("sortKeys");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("columns");

    // The seventeen-column tables share the first seventeen names of the nineteen, leaving out
    // Bijlage and Case.
    const QStringList bookColumns = cdColumns.mid(0, 17);
    QTest::newRow("names, 19 columns") << "tblCD" << false << QStringList() << cdColumns;
    QTest::newRow("sort keys, 19 columns") << "tblVideo" << true << QStringList() << cdColumns;
    QTest::newRow("names, 17 columns") << "tblBoeken" << false << QStringList() << bookColumns;
    QTest::newRow("sort keys, 17 columns") << "tblStrips" << true << QStringList() << bookColumns;
    // Items already in the list stay in front of the new ones; the combo is not cleared first.
    QTest::newRow("list not cleared") << "tblDVD" << false << QStringList{"al", "hier"} << cdColumns;
    QTest::newRow("sort list not cleared") << "tblSpellen" << true << QStringList{"[Oud] Asc"} << cdColumns;
}

void TestModBrosvelde::vulVeldenLijst()
{
    QFETCH(QString, table);
    QFETCH(bool, sortKeys);
    QFETCH(QStringList, before);
    QFETCH(QStringList, columns);

    Recordset recordset;
    openTable(recordset, table);
    QComboBox list;
    list.addItems(before);

    guarded([&] { shell::VulVeldenLijst(&list, recordset, sortKeys); });

    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    // Expected list: the old items, then for each column either its name or two keys, "[Name] Asc"
    // before "[Name] Desc".
    QStringList expected = before;
    for (const QString &name : columns) {
        if (sortKeys)
            expected << "[" + name + "] Asc"
                     << "[" + name + "] Desc";
        else
            expected << name;
    }
    QCOMPARE(entries, expected);
    // For example, sort keys on 19 columns after one old item give 1 + 19 × 2 = 39 entries.
    QCOMPARE(list.count(), before.size() + columns.size() * (sortKeys ? 2 : 1));
}

// Only a column named exactly "Picture" is left out of the list.
void TestModBrosvelde::vulVeldenLijstLeavesPictureOut()
{
    // One table with a column named exactly Picture, and one whose names differ from it only in
    // case or by a trailing letter.
    QCOMPARE(m_catalogue->run(QStringLiteral("CREATE TABLE tblMetFoto (Nummer TEXT, Picture BLOB, Titel TEXT)")),
             QString());
    QCOMPARE(m_catalogue->run(QStringLiteral("CREATE TABLE tblAnders (Nummer TEXT, PICTURE BLOB, Pictures TEXT)")),
             QString());

    Recordset withPicture;
    openTable(withPicture, QStringLiteral("tblMetFoto"));
    Recordset otherCase;
    openTable(otherCase, QStringLiteral("tblAnders"));
    QComboBox names;
    QComboBox keys;
    guarded([&] {
        // The first two calls fill the same combo in turn, so the expected names run on from the
        // first table into the second.
        shell::VulVeldenLijst(&names, withPicture, false);
        shell::VulVeldenLijst(&names, otherCase, false);
        shell::VulVeldenLijst(&keys, withPicture, true);
    });

    QStringList nameEntries;
    for (int i = 0; i < names.count(); ++i)
        nameEntries << names.itemText(i);
    // Picture is dropped while PICTURE and Pictures stay, so the match is exact and
    // case-sensitive.
    QCOMPARE(nameEntries, (QStringList{"Nummer", "Titel", "Nummer", "PICTURE", "Pictures"}));
    QStringList keyEntries;
    for (int i = 0; i < keys.count(); ++i)
        keyEntries << keys.itemText(i);
    // Sort keys leave Picture out too: four keys for the two remaining columns.
    QCOMPARE(keyEntries, (QStringList{"[Nummer] Asc", "[Nummer] Desc", "[Titel] Asc", "[Titel] Desc"}));
}

// --- ZoekRecord ----------------------------------------------------------

void TestModBrosvelde::zoekRecord_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("asText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("found"); // the Nummer of the row found, or <EOF>

    // Every search starts on the last row, so a hit before it shows that
    // the search began at the first row.
    QTest::newRow("number as text") << "tblCD"
                                    << "Nummer" << true << "3" << 0 << "3";
    QTest::newRow("first row") << "tblCD"
                               << "Nummer" << true << "010" << 0 << "010";
    QTest::newRow("10 is not 010") << "tblCD"
                                   << "Nummer" << true << "10" << 0 << "10";
    QTest::newRow("not found") << "tblCD"
                               << "Nummer" << true << "99" << 0 << "<EOF>";
    // With asText false the number argument is sought and the text is ignored; 10 matches the
    // stored text "10".
    QTest::newRow("number on a text column") << "tblCD"
                                             << "Nummer" << false << "" << 10 << "10";
    QTest::newRow("number not found") << "tblCD"
                                      << "Nummer" << false << "" << 11 << "<EOF>";
    // tblInstellingen has a numeric Nummer, filled with 2, 3 and 4 in zoekRecord.
    QTest::newRow("number on a numeric column") << "tblInstellingen"
                                                << "Nummer" << false << "" << 3 << "3";
    // Quotes in the sought text match literally: "12'3" is the Titel of the row numbered 10.
    QTest::newRow("text with a quote") << "tblCD"
                                       << "Titel" << true << "12'3" << 0 << "10";
    QTest::newRow("text with a double quote") << "tblCD"
                                              << "Titel" << true << "O\"Brien" << 0 << "2";
    // Text shaped to close a quoted literal finds nothing, as no Titel holds it.
    QTest::newRow("quote that would end a literal") << "tblCD"
                                                    << "Titel" << true << "x' OR 'a'='a" << 0 << "<EOF>";
    // Letter case is ignored: "bLUE" lands on "Blue" at Nummer 3, not on "Blue Train".
    QTest::newRow("letter case aside") << "tblCD"
                                       << "Titel" << true << "bLUE" << 0 << "3";
    // A prefix is no match. In the unknown-column row below, the set ends on 010 because the move
    // to the first row ran before the find failed.
    QTest::newRow("whole text only") << "tblCD"
                                     << "Titel" << true << "Blu" << 0 << "<EOF>";
    // The find fails; the steps before it have run.
    QTest::newRow("unknown column") << "tblCD"
                                    << "Geen" << true << "3" << 0 << "010";
}

void TestModBrosvelde::zoekRecord()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, asText);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QString, found);

    // Both tables are filled whichever one the row opens.
    QCOMPARE(m_catalogue->fill("tblCD", searchItems()), QString());
    QCOMPARE(m_catalogue->fill("tblInstellingen", {{{"Nummer", 2}}, {{"Nummer", 3}}, {{"Nummer", 4}}}), QString());
    Recordset recordset;
    openTable(recordset, table);
    guarded([&] { recordset.MoveLast(); });

    // Called outside guarded: any error must be dealt with inside ZoekRecord, and no message may
    // appear.
    shell::ZoekRecord(recordset, column, asText, text, number);

    QCOMPARE(currentNummer(recordset), found);
    QVERIFY(m_desktop->messages().isEmpty());
}

void TestModBrosvelde::zoekRecordClearsTheFilterAndReadsAgain()
{
    QCOMPARE(m_catalogue->fill("tblCD", searchItems()), QString());
    Recordset recordset;
    openTable(recordset, "tblCD");
    // The filter keeps the two rows whose Titel contains "blue" in any case: "Blue" and "Blue
    // Train".
    guarded([&] { recordset.setFilter(dao::Criterion::contains("Titel", "blue")); });
    QCOMPARE(recordset.RecordCount(), 2);

    // An item saved after the record set was opened, outside the filter.
    QCOMPARE(m_catalogue->fill("tblCD", {{{"Nummer", "77"}, {"Titel", "Nieuw"}}}), QString());
    // The new row 77 is found, and all six rows count, so the filter was cleared and the table
    // read again.
    shell::ZoekRecord(recordset, "Nummer", true, "77", 0);

    QCOMPARE(currentNummer(recordset), QStringLiteral("77"));
    QVERIFY(!recordset.filter().has_value());
    QCOMPARE(recordset.RecordCount(), 6);

    // Found in the rows outside the old filter too.
    guarded([&] { recordset.setFilter(dao::Criterion::contains("Titel", "blue")); });
    // Nummer 2, the row titled O"Brien, lies outside the filter set again, yet it is found.
    shell::ZoekRecord(recordset, "Nummer", true, "2", 0);
    QCOMPARE(currentNummer(recordset), QStringLiteral("2"));
    QVERIFY(m_desktop->messages().isEmpty());
}

// Every step fails on a record set that is not open; none reaches the caller.
void TestModBrosvelde::zoekRecordPassesOverAClosedRecordset()
{
    Recordset closed;
    guarded([&] { shell::ZoekRecord(closed, "Nummer", true, "1", 0); });
    QVERIFY(!closed.isOpen());

    Recordset empty;
    // tblCD has no rows in this test, so the set opens empty and the search ends at end of file.
    openTable(empty, "tblCD");
    guarded([&] { shell::ZoekRecord(empty, "Nummer", true, "1", 0); });
    QVERIFY(empty.EndOfFile());
    QVERIFY(m_desktop->messages().isEmpty());
}

// After a save, as the record window does it: its own record set (every row
// of the table when adding, the item's row when changing) has written the
// item in a transaction that raised the counter too; ZoekRecord stands on the
// stored item, not on a row of another category with the same number, nor on
// a number that reads the same.
void TestModBrosvelde::zoekRecordAfterASave_data()
{
    QTest::addColumn<QString>("mode");   // "add" or "change"
    QTest::addColumn<QString>("stored"); // the number saved
    QTest::addColumn<QString>("sought");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");

    // tblCD holds 1 to 300 and the other tables 1 to 310, so 301 is new in tblCD only and becomes
    // its row 301.
    QTest::newRow("added, other categories hold its number") << "add"
                                                             << "301"
                                                             << "301" << 301 << "Opgeslagen";
    // "007" is stored as added row 301, beside the existing "7".
    QTest::newRow("added with leading zeros") << "add"
                                              << "007"
                                              << "007" << 301 << "Opgeslagen";
    // Seeking "7" after storing "007" lands on row 7, titled "Titel 7".
    QTest::newRow("the bare number beside it") << "add"
                                               << "007"
                                               << "7" << 7 << "Titel 7";
    // When changing, the set holds only row 150, so the item is at position 1.
    QTest::newRow("changed") << "change"
                             << "150"
                             << "150" << 1 << "Opgeslagen";
}

void TestModBrosvelde::zoekRecordAfterASave()
{
    QFETCH(QString, mode);
    QFETCH(QString, stored);
    QFETCH(QString, sought);
    QFETCH(int, position);
    QFETCH(QString, title);

    // Three tables with overlapping numbers: 300 rows in tblCD, 310 in tblBoeken and tblDVD.
    for (const char *table : {"tblCD", "tblBoeken", "tblDVD"})
        QCOMPARE(m_catalogue->fill(table, numberedItems(QString(table) == "tblCD" ? 300 : 310)), QString());
    Recordset rsItem;
    guarded([&] {
        dao::Query query = dao::Query::table(QStringLiteral("tblCD"));
        // In change mode the query holds only the row whose Nummer is the stored value.
        if (mode == QLatin1String("change"))
            query = query.where(QStringLiteral("Nummer"), stored);
        rsItem.setCursorLocation(dao::CursorLocation::Server);
        rsItem.Open(query, shell::Verbinding());
        // Item and counter are written in one transaction on the shared connection.
        shell::Verbinding().BeginTrans();
        if (mode == QLatin1String("add"))
            rsItem.AddNew();
        // Fields 0 and 1 are Nummer and Titel in tblCD's column order.
        rsItem.Fields(0).setValue(stored);
        rsItem.Fields(1).setValue(QStringLiteral("Opgeslagen"));
        rsItem.Update();
        Recordset counter;
        counter.Open(dao::Query::table(QStringLiteral("tblInstellingen")).where(QStringLiteral("Nummer"), 1),
                     shell::Verbinding());
        counter.Fields(QStringLiteral("LaatsteNummerCD")).setValue(301);
        counter.Update();
        shell::Verbinding().CommitTrans();
        // Leaves the set past its last row, so ZoekRecord does not start on the stored row.
        rsItem.MoveLast();
        rsItem.MoveNext();
    });

    // The column name comes from the set itself: its first field, Nummer.
    shell::ZoekRecord(rsItem, rsItem.Fields(0).Name(), true, sought, 0);

    QCOMPARE(currentNummer(rsItem), sought);
    QCOMPARE(rsItem.AbsolutePosition(), position);
    QCOMPARE(rsItem.Fields(1).Value().toString(), title);
    QVERIFY(m_desktop->messages().isEmpty());
}

// --- BestaatReeds --------------------------------------------------------

void TestModBrosvelde::bestaatReeds_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("exists");

    QTest::newRow("existing number") << "tblCD"
                                     << "Nummer"
                                     << "3" << true;
    QTest::newRow("new number") << "tblCD"
                                << "Nummer"
                                << "5" << false;
    // Whole values compared as text: 10 is stored, 0010 is not, and neither is taken for 010.
    QTest::newRow("10 exists beside 010") << "tblCD"
                                          << "Nummer"
                                          << "10" << true;
    QTest::newRow("0010 is new") << "tblCD"
                                 << "Nummer"
                                 << "0010" << false;
    // tblBoeken stays empty in this test, so 3 is new there.
    QTest::newRow("number of another table") << "tblBoeken"
                                             << "Nummer"
                                             << "3" << false;
    QTest::newRow("value with a quote") << "tblCD"
                                        << "Titel"
                                        << "12'3" << true;
    QTest::newRow("value with a double quote") << "tblCD"
                                               << "Titel"
                                               << "O\"Brien" << true;
    // A value shaped to close a quoted literal counts as new.
    QTest::newRow("quote that would end a literal") << "tblCD"
                                                    << "Titel"
                                                    << "12' OR '1'='1" << false;
    // Part of a Titel does not count as existing.
    QTest::newRow("part of a value") << "tblCD"
                                     << "Titel"
                                     << "Blue Tr" << false;
}

void TestModBrosvelde::bestaatReeds()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(bool, exists);

    QCOMPARE(m_catalogue->fill("tblCD", searchItems()), QString());
    // A line edit that the check can colour and select when the value exists.
    QLineEdit msdNummer(value);
    // Cursor at 0 with nothing selected, so a later full selection comes from the call.
    msdNummer.setCursorPosition(0);

    // Starts opposite the expected answer, so a call that throws inside guarded still fails the
    // comparison.
    bool result = !exists;
    guarded([&] { result = shell::BestaatReeds(table, column, value, &msdNummer); });

    QCOMPARE(result, exists);
    if (!exists) {
        QVERIFY(m_desktop->messages().isEmpty());
        QVERIFY(msdNummer.palette().color(QPalette::Base) != cyan);
        QVERIFY(!msdNummer.hasSelectedText());
        return;
    }
    QCOMPARE(m_desktop->messages().size(), 1);
    const ui::Message &message = m_desktop->messages().constFirst();
    // The text carries the value itself, so each row checks its own wording.
    QCOMPARE(message.text, "Deze nieuwe ingave kan niet toegevoegd worden want " + value
                               + " bestaat reeds in de database.\nControleer a.u.b. en verander de ingave.\n\n"
                                 "Nota : Een dubbele (identieke) ingave is niet toegestaan in dit programma.");
    QCOMPARE(message.title, QStringLiteral("Brosvelde"));
    QCOMPARE(message.icon, ui::Icon::Warning);
    QCOMPARE(message.buttons, ui::Buttons::Ok);
    // Marked as in markeerVeld: cyan, with the whole text selected from 0.
    QCOMPARE(msdNummer.palette().color(QPalette::Base), cyan);
    QCOMPARE(msdNummer.selectionStart(), 0);
    QCOMPARE(msdNummer.selectedText(), value);
}

void TestModBrosvelde::bestaatReedsLeavesErrorsToTheCaller()
{
    QLineEdit msdNummer(QStringLiteral("1"));
    // Unknown table, unknown column, then a closed connection: each reaches the caller as a
    // DaoError with its own number.
    QCOMPARE(testsupport::daoErrorOf([&] { shell::BestaatReeds("tblGeen", "Nummer", "1", &msdNummer); }),
             dao::ErrorNumber::TableNotFound);
    QCOMPARE(testsupport::daoErrorOf([&] { shell::BestaatReeds("tblCD", "Geen", "1", &msdNummer); }),
             dao::ErrorNumber::ItemNotFound);
    // Closes the shell's shared connection for the third call.
    shell::Verbinding().Close();
    QCOMPARE(testsupport::daoErrorOf([&] { shell::BestaatReeds("tblCD", "Nummer", "1", &msdNummer); }),
             dao::ErrorNumber::ConnectionClosed);
    // None of these errors may show a message or mark the box.
    QVERIFY(m_desktop->messages().isEmpty());
    QVERIFY(msdNummer.palette().color(QPalette::Base) != cyan);
}

// --- NavigeerRecord ------------------------------------------------------

void TestModBrosvelde::navigeerRecord_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    // Position values the record set reports off its rows; none stands for an empty set.
    const int bof = Recordset::PosBOF;
    const int eof = Recordset::PosEOF;
    const int none = Recordset::PosUnknown;
    // One line of the table: row count, start, then the position after each of the four buttons.
    struct Case
    {
        int rows;
        int start;
        int first, previous, next, last;
    };
    // From row 3 of 5, previous gives 2 and next gives 4. From BOF, previous stays at BOF and next
    // goes to row 1. From EOF, both previous and next stay at EOF. On one row from BOF, first and
    // last stay at BOF.
    const Case cases[] = {
        {5, First, 1, 1, 2, 5},
        {5, Middle, 1, 2, 4, 5},
        {5, Last, 1, 4, 5, 5},
        {5, BeforeFirst, 1, bof, 1, 5},
        {5, AfterLast, 1, eof, eof, 5},
        {2, First, 1, 1, 2, 2},
        {2, 2, 1, 1, 2, 2},
        {2, BeforeFirst, 1, bof, 1, 2},
        {2, AfterLast, 1, eof, eof, 2},
        // One row: none of the buttons moves off it.
        {1, First, 1, 1, 1, 1},
        {1, BeforeFirst, bof, bof, 1, bof},
        {1, AfterLast, eof, eof, eof, eof},
        {0, none, none, none, none, none},
    };
    // Index 0 to 3 pick first, previous, next and last, matching the field order in Case.
    const char *buttons[] = {"first", "previous", "next", "last"};
    for (const Case &c : cases) {
        const int expected[] = {c.first, c.previous, c.next, c.last};
        // Four rows per case, named after its row count, start and button.
        for (int index = 0; index < 4; ++index)
            QTest::addRow("%d rows, from %d, %s", c.rows, c.start, buttons[index])
                << c.rows << c.start << index << expected[index];
    }
    // Indexes outside 0..3 must leave the position where it was.
    QTest::newRow("index 4 does nothing") << 5 << int(Middle) << 4 << int(Middle);
    QTest::newRow("index -1 does nothing") << 5 << int(Last) << -1 << int(Last);
}

void TestModBrosvelde::navigeerRecord()
{
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(int, index);
    QFETCH(int, expected);

    // Rows numbered 1 to rows, so on a row the position equals its Nummer.
    QCOMPARE(m_catalogue->fill("tblDVD", numberedItems(rows)), QString());
    Recordset recordset;
    openTable(recordset, "tblDVD");
    QCOMPARE(recordset.RecordCount(), rows);
    guarded([&] { moveTo(recordset, start); });
    // The start must hold before the call, since BOF, EOF and unknown come from moveTo's steps.
    QCOMPARE(recordset.AbsolutePosition(), start);

    guarded([&] { shell::NavigeerRecord(index, recordset); });

    QCOMPARE(recordset.AbsolutePosition(), expected);
    // Only a position on a row has a Nummer to compare, and it must equal the position.
    if (expected > 0)
        QCOMPARE(recordset.Fields("Nummer").Value().toString(), QString::number(expected));
    QVERIFY(m_desktop->messages().isEmpty());
}

void TestModBrosvelde::navigeerRecordPassesOverAClosedRecordset()
{
    Recordset closed;
    // All four buttons on a set that was never opened; nothing may reach the caller or the
    // desktop.
    guarded([&] {
        for (int index = 0; index < 4; ++index)
            shell::NavigeerRecord(index, closed);
    });
    QVERIFY(!closed.isOpen());
    QVERIFY(m_desktop->messages().isEmpty());
}

// Builds the application object the widgets need and runs every private slot in turn.
QTEST_MAIN(TestModBrosvelde)
#include "tst_modbrosvelde.moc"
