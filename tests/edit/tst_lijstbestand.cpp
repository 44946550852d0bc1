/*
 * Tests the list-file support of the record windows: reading a text file into lines, filling one
 * drop-down from such a file, filling every drop-down of a window for a category, and the
 * "Aanpassen" flow of a question followed by a file dialog. Each test function gets a fresh
 * TestFolder from init, and dataFile points into its Data subfolder, where tests overwrite or
 * delete files. Tests that raise questions or dialogs create a ScriptedDesktop first; it is given
 * answers in advance and records every message, file request and opened URL for later comparison.
 * Failures are checked as dao::DaoError numbers and descriptions.
 */
#include "edit/LijstBestand.h"

#include "platform/dao/DaoError.h"
#include "platform/ui/Desktop.h"
#include "support/DaoCheck.h"
#include "support/Files.h"
#include "support/ScriptedDesktop.h"
#include "support/TestFolder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

#include <sys/stat.h>

using shell::Categorie;
using testsupport::fileBytes;
using testsupport::ScriptedDesktop;
using testsupport::TestFolder;
using testsupport::writeFile;

namespace {

// Every drop-down a record window may hold, in the order they are filled.
const QStringList allComboBoxes = {"cboGenre",      "cboTaal", "cboDoelgroep", "cboAantal",  "cboRek", "cboStatus",
                                   "cboWaardering", "cboAard", "cboJaar",      "cboBijlage", "cboCase"};
// The drop-downs that keep their entries in alphabetical order.
const QStringList sortedComboBoxes = {"cboGenre", "cboTaal", "cboDoelgroep", "cboStatus",
                                      "cboAard",  "cboJaar", "cboBijlage",   "cboCase"};
// What a drop-down holds before a fill, to see which ones the fill touched.
const QString oldEntry = QStringLiteral("oud");

// Every list file name, without ".txt", that fillsTheWindowsDropDowns writes, so that whichever
// files a category reads, each holds the two marker lines.
const QStringList allListFiles = {"GenreBoek",  "GenreCD",   "GenreDVD", "GenreSoftware", "GenreSpel", "GenreStrip",
                                  "Taal",       "Doelgroep", "Aantal",   "Aantal2",       "Aantal3",   "Status",
                                  "Waardering", "AardBoek",  "AardCDVD", "AardVinyl",     "AardVideo", "AardSpel",
                                  "AardStrip",  "Jaar",      "Bijlage",  "Case"};

// Collects the item texts in index order; the edit text is not part of it, so tests check
// currentText separately.
QStringList entriesOf(const QComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// A stand-in for a record window: editable drop-downs with the given names,
// each holding one old entry and that entry as its text.
std::unique_ptr<QWidget> windowWith(const QStringList &names)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("frmTestRecord"));
    for (const QString &name : names) {
        // Parenting to the window lets findChild find each drop-down by object name, and the
        // window's unique_ptr deletes them.
        auto *list = new QComboBox(window.get());
        list->setObjectName(name);
        // Editable, so that setEditText gives the drop-down a text of its own; with the old entry
        // as both item and text, a test sees whether a fill cleared the items, the text, or both.
        list->setEditable(true);
        list->addItem(oldEntry);
        list->setEditText(oldEntry);
    }
    return window;
}

QComboBox *comboBox(const QWidget &window, const QString &name)
{
    // Returns nullptr when no child has that name; callers dereference the result, so the names
    // must match those given to windowWith.
    return window.findChild<QComboBox *>(name);
}

// The expected question text: fourteen strings joined with '\n', the empty ones giving blank
// lines, so the result holds thirteen newlines.
QString aanpassenMessage()
{
    return QStringList{
        "Als je op 'Ja' klikt wordt een scherm met een lijst geopend.",
        "",
        "Klik daarin met de rechter muisknop op het gewenste bestand.",
        "Kies daarna voor 'Openen' in het rechter muisknop-menu.",
        "Gebruik dus NIET de knop 'Openen' van de lijst.",
        "",
        "Het tekstbestand met de lijst wordt geopend.",
        "",
        "Pas het bestand aan zoals je wenst (toevoegen of verwijderen).",
        "Niet vergeten : OPSLAAN van de wijzigingen ! ! !",
        "",
        "Als het tekstbestand gesloten is, keer je terug naar het invulscherm.",
        "en klik je op de knop 'VERNIEUWEN' onderaan het scherm.",
        "De lijst in het scherm wordt dan aangepast met jouw gegevens.",
    }
        .join(QLatin1Char('\n'));
}

} // namespace

class tst_LijstBestand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsLines_data();
    void readsLines();
    void readErrors_data();
    void readErrors();
    void readsUpToTheLimit();

    void fillsOneDropDown_data();
    void fillsOneDropDown();
    void missingFileLeavesDropDownEmpty();

    void fillsTheWindowsDropDowns_data();
    void fillsTheWindowsDropDowns();
    void missingStatusStopsTheFill();
    void missingDropDownIsReported();

    void aanpassenNo();
    void aanpassenYes_data();
    void aanpassenYes();
    void fileDialogOffersOpenen();

private:
    // Joins with forward slashes and checks nothing; a name may hold a subfolder, as
    // "Weg/Taal.txt" does in readErrors.
    QString dataFile(const QString &name) const { return m_folder->path() + QLatin1String("/Data/") + name; }

    // Recreated in init for every test function, so files one test deletes or overwrites are back
    // for the next.
    std::unique_ptr<TestFolder> m_folder;
};

void tst_LijstBestand::init()
{
    m_folder = std::make_unique<TestFolder>();
    // A folder that could not be made aborts the test function, printing the folder's own error.
    QVERIFY2(m_folder->isValid(), qPrintable(m_folder->error()));
}

void tst_LijstBestand::cleanup()
{
    // Drops the folder before the next init makes a new one.
    m_folder.reset();
}

// Each row pairs raw file bytes with the lines expected back: CR LF, a lone CR and a lone LF each
// end a line, a final end of line adds no empty line, trailing text without one still counts, and
// blanks, duplicates and comment-like marks are kept as they are.
void tst_LijstBestand::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("Aanwezig\r\nUitgeleend\r\nVermist\r\n")
                           << QStringList{"Aanwezig", "Uitgeleend", "Vermist"};
    QTest::newRow("lone CR") << QByteArray("een\rtwee\rdrie\r") << QStringList{"een", "twee", "drie"};
    QTest::newRow("lone LF") << QByteArray("een\ntwee\ndrie\n") << QStringList{"een", "twee", "drie"};
    QTest::newRow("mixed endings") << QByteArray("een\r\ntwee\rdrie\nvier")
                                   << QStringList{"een", "twee", "drie", "vier"};
    // LF then CR are two separate ends, so "een\n\rtwee" yields "een", an empty line, then "twee".
    QTest::newRow("LF CR is two ends") << QByteArray("een\n\rtwee") << QStringList{"een", "", "twee"};
    // The first CR ends "een"; the following CR LF then ends an empty line.
    QTest::newRow("CR before CR LF") << QByteArray("een\r\r\ntwee") << QStringList{"een", "", "twee"};
    QTest::newRow("no end-of-line at the end") << QByteArray("een\r\ntwee") << QStringList{"een", "twee"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // A lone CR LF gives one empty line, while the empty file above gives no lines at all.
    QTest::newRow("one end-of-line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("empty lines") << QByteArray("\r\neen\r\n\r\n\r\ntwee\r\n\r\n")
                                 << QStringList{"", "een", "", "", "twee", ""};
    QTest::newRow("blanks at the ends") << QByteArray(" - - - - -\r\n  twee  \r\n \r\n\t")
                                        << QStringList{" - - - - -", "  twee  ", " ", "\t"};
    QTest::newRow("duplicates") << QByteArray("Engels\r\nEngels\r\nengels\r\n")
                                << QStringList{"Engels", "Engels", "engels"};
    QTest::newRow("no comments") << QByteArray("# kop\r\n' opmerking\r\n; ook\r\n// niet")
                                 << QStringList{"# kop", "' opmerking", "; ook", "// niet"};
    // The byte order mark is dropped, not kept as a character at the start of the first line.
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                         "Eerste\r\nTweede")
                                           << QStringList{"Eerste", "Tweede"};
    QTest::newRow("UTF-8 accents") << QByteArray("Fran\xC3\xA7"
                                                 "ais\r\nZ\xC3\xBCrich\r\n\xE2\x82\xAC 5")
                                   << QStringList{QString::fromUtf8("Français"), QString::fromUtf8("Zürich"),
                                                  QString::fromUtf8("€ 5")};
    // Bytes that are not valid UTF-8 make the reader decode as Windows-1252; the expected strings
    // show the characters this test expects for those bytes.
    QTest::newRow("Windows-1252") << QByteArray("Fran\xE7"
                                                "ais\r\n\x80 5\r\n\x93"
                                                "dubbel\x94\r\n\x8A"
                                                "koda\r\n\xFF")
                                  << QStringList{QString::fromUtf8("Français"), QString::fromUtf8("€ 5"),
                                                 QString::fromUtf8("“dubbel”"), QString::fromUtf8("Škoda"),
                                                 QString::fromUtf8("ÿ")};
    // Bytes that Windows-1252 leaves unassigned are expected to come through as control characters
    // of the same code, as the expected literal shows.
    QTest::newRow("Windows-1252 gaps") << QByteArray("a\x81"
                                                     "b\x8D"
                                                     "c\x8F"
                                                     "d\x90"
                                                     "e\x9D")
                                       << QStringList{QStringLiteral("a\u0081b\u008Dc\u008Fd\u0090e\u009D")};
    // One byte that is no UTF-8 makes the whole file Windows-1252.
    QTest::newRow("one invalid byte decides")
        << QByteArray("Caf\xC3\xA9\r\nCaf\xE9") << QStringList{QString::fromUtf8("CafÃ©"), QString::fromUtf8("Café")};
    // The byte order mark is still dropped even when the rest of the file then decodes as
    // Windows-1252.
    QTest::newRow("byte order mark before Windows-1252") << QByteArray("\xEF\xBB\xBF"
                                                                       "Fran\xE7"
                                                                       "ais")
                                                         << QStringList{QString::fromUtf8("Français")};
}

// Overwrites the folder's Taal.txt with the row's bytes and compares what readListFile returns.
void tst_LijstBestand::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString path = dataFile(QStringLiteral("Taal.txt"));
    QVERIFY(writeFile(path, bytes));

    testsupport::guarded([&] { QCOMPARE(edit::readListFile(path), lines); });
}

// The made column says what replaces the file under name; an empty value makes nothing, so the
// path simply does not exist. Missing files, missing folders and dangling links expect
// FileNotFound; things that exist but are no regular file within the size limit expect FileAccess.
void tst_LijstBestand::readErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("made"); // what stands under that name
    QTest::addColumn<int>("number");

    QTest::newRow("missing file") << "Bestaatniet.txt"
                                  << "" << edit::ListFileError::FileNotFound;
    QTest::newRow("missing folder") << "Weg/Taal.txt"
                                    << "" << edit::ListFileError::FileNotFound;
    QTest::newRow("a link to nothing") << "Taal.txt"
                                       << "link to nothing" << edit::ListFileError::FileNotFound;
    QTest::newRow("a folder") << "Taal.txt"
                              << "folder" << edit::ListFileError::FileAccess;
    QTest::newRow("a named pipe") << "Taal.txt"
                                  << "pipe" << edit::ListFileError::FileAccess;
    QTest::newRow("a link to a device") << "Taal.txt"
                                        << "link to /dev/zero" << edit::ListFileError::FileAccess;
    QTest::newRow("too large") << "Taal.txt"
                               << "one byte too large" << edit::ListFileError::FileAccess;
}

void tst_LijstBestand::readErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    QFETCH(int, number);
    const QString path = dataFile(name);
    // Only rows that make something remove the existing Taal.txt first, and the QVERIFY fails if
    // it was not there, so each fresh folder must already hold it.
    if (!made.isEmpty())
        QVERIFY(QFile::remove(path));
    if (made == QLatin1String("link to nothing")) {
        // The link points at nergens.txt in the folder root, which is never created, so the link
        // dangles.
        QVERIFY(QFile::link(m_folder->path() + QStringLiteral("/nergens.txt"), path));
    } else if (made == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (made == QLatin1String("pipe")) {
        // A named pipe made with the POSIX mkfifo, readable and writable by the owner only; with
        // no writer on the other end, a reader that opened it and waited would hang the test, so
        // the row expects a FileAccess error instead.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (made == QLatin1String("link to /dev/zero")) {
        // A link to a character device whose contents never end; this too must give FileAccess.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (made == QLatin1String("one byte too large")) {
        QFile file(path);
        // QFile::resize fills the new file with zero bytes up to MaxListFileSize + 1, one byte
        // over the limit.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(edit::MaxListFileSize + 1));
    }

    // Any return from readListFile fails the test; only DaoError is caught, so any other exception
    // escapes to the test framework.
    try {
        edit::readListFile(path);
        QFAIL("no error raised");
    } catch (const dao::DaoError &error) {
        QCOMPARE(error.Number(), number);
        // The description must name the path in native separators; the FileNotFound case must also
        // start with the Dutch "file not found" wording.
        QVERIFY2(error.Description().contains(QDir::toNativeSeparators(path)), qPrintable(error.Description()));
        if (number == edit::ListFileError::FileNotFound)
            QVERIFY(error.Description().startsWith("Bestand niet gevonden"));
    }
}

// A file of exactly MaxListFileSize bytes, MaxListFileSize - 2 zero bytes and then CR LF, must be
// read as one line of MaxListFileSize - 2 characters, so the limit itself is still allowed and
// each zero byte is counted as one character.
void tst_LijstBestand::readsUpToTheLimit()
{
    const QString path = dataFile(QStringLiteral("Taal.txt"));
    QFile file(path);
    // Truncate discards the folder's own Taal.txt content before the resize.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(edit::MaxListFileSize - 2));
    // The CR LF goes right after the zeros, bringing the file to exactly MaxListFileSize bytes.
    QVERIFY(file.seek(edit::MaxListFileSize - 2) && file.write("\r\n") == 2);
    file.close();

    testsupport::guarded([&] {
        const QStringList lines = edit::readListFile(path);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), edit::MaxListFileSize - 2);
    });
}

// Sorted rows show the expected order: as text and not as numbers, letter case ignored with equal
// entries kept in file order, accented letters among their plain ones, a leading blank before
// letters, and duplicates kept; the unsorted row keeps file order, including the empty line.
void tst_LijstBestand::fillsOneDropDown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("entries");

    const QByteArray numbers("9\r\n10\r\nb\r\n\r\nA\r\n");
    QTest::newRow("unsorted keeps file order") << numbers << false << QStringList{"9", "10", "b", "", "A"};
    // The empty line sorts first, "10" comes before "9" because "1" is before "9", and "A" before
    // "b" since case is ignored.
    QTest::newRow("sorted: empty first, 10 before 9, case aside")
        << numbers << true << QStringList{"", "10", "9", "A", "b"};
    QTest::newRow("sorted: accents among their letters")
        << QByteArray("zeta\r\n\xC3\x89"
                      "cole\r\nabc\r\nEnd\r\nEcho\r\n")
        << true << QStringList{"abc", "Echo", QString::fromUtf8("École"), "End", "zeta"};
    QTest::newRow("sorted: a leading blank before letters")
        << QByteArray("Nederlands\r\n - - - - -\r\nEngels\r\n") << true
        << QStringList{" - - - - -", "Engels", "Nederlands"};
    // "a" and "A" compare equal without case and keep their file order, as do "B" then "b".
    QTest::newRow("sorted: letter case aside, equals in file order")
        << QByteArray("B\r\nb\r\na\r\nA\r\n") << true << QStringList{"a", "A", "B", "b"};
    QTest::newRow("sorted: duplicates stay") << QByteArray("b\r\na\r\nb\r\n") << true << QStringList{"a", "b", "b"};
    // The file is decoded before sorting, so "Français" falls between "Franc" and "Frans".
    QTest::newRow("sorted: Windows-1252") << QByteArray("Frans\r\nFran\xE7"
                                                        "ais\r\nFranc\r\n")
                                          << true << QStringList{"Franc", QString::fromUtf8("Français"), "Frans"};
    QTest::newRow("empty file") << QByteArray() << true << QStringList{};
}

// After a fill the old entry must be gone, only the file's lines remain, and nothing is selected:
// index -1 and an empty text.
void tst_LijstBestand::fillsOneDropDown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sorted);
    QFETCH(QStringList, entries);
    const QString path = dataFile(QStringLiteral("GenreCD.txt"));
    QVERIFY(writeFile(path, bytes));
    const auto window = windowWith({"cboGenre"});
    QComboBox *list = comboBox(*window, "cboGenre");

    testsupport::guarded([&] { edit::LadenLijstBestand(path, list, sorted); });
    QCOMPARE(entriesOf(list), entries);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
}

void tst_LijstBestand::missingFileLeavesDropDownEmpty()
{
    QVERIFY(QFile::remove(dataFile("GenreCD.txt")));
    const auto window = windowWith({"cboGenre"});
    QComboBox *list = comboBox(*window, "cboGenre");

    // Even though the file is missing and an error is raised, the old entry and the old text are
    // gone afterwards.
    const int number = testsupport::daoErrorOf([&] { edit::LadenLijstBestand(dataFile("GenreCD.txt"), list, true); });
    QCOMPARE(number, edit::ListFileError::FileNotFound);
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->currentText(), QString());
}

void tst_LijstBestand::fillsTheWindowsDropDowns_data()
{
    // The files that differ per category; an empty name: no such list.
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("aantal");
    QTest::addColumn<QString>("aard");
    QTest::addColumn<QString>("bijlage");
    QTest::addColumn<QString>("kast");
    // Filled counts the drop-downs that receive a file: six always (Taal, Doelgroep, Rek, Status,
    // Waardering, Jaar), three more from genre, aantal and aard, plus one each for a named bijlage
    // and kast; for example Boeken 6 + 3 = 9, Video 6 + 3 + 1 = 10, CD 11.
    QTest::addColumn<int>("filled");

    QTest::newRow("Boeken") << Categorie::Boeken << "GenreBoek"
                            << "Aantal2"
                            << "AardBoek"
                            << ""
                            << "" << 9;
    QTest::newRow("CD") << Categorie::CD << "GenreCD"
                        << "Aantal"
                        << "AardCDVD"
                        << "Bijlage"
                        << "Case" << 11;
    QTest::newRow("Vinyl") << Categorie::Vinyl << "GenreCD"
                           << "Aantal"
                           << "AardVinyl"
                           << "Bijlage"
                           << "Case" << 11;
    QTest::newRow("DVD") << Categorie::DVD << "GenreDVD"
                         << "Aantal"
                         << "AardCDVD"
                         << "Bijlage"
                         << "Case" << 11;
    QTest::newRow("Video") << Categorie::Video << "GenreDVD"
                           << "Aantal"
                           << "AardVideo"
                           << ""
                           << "Case" << 10;
    QTest::newRow("Software") << Categorie::Software << "GenreSoftware"
                              << "Aantal"
                              << "AardCDVD"
                              << "Bijlage"
                              << "Case" << 11;
    QTest::newRow("Spellen") << Categorie::Spellen << "GenreSpel"
                             << "Aantal"
                             << "AardSpel"
                             << "Bijlage"
                             << "Case" << 11;
    QTest::newRow("Strips") << Categorie::Strips << "GenreStrip"
                            << "Aantal3"
                            << "AardStrip"
                            << ""
                            << "" << 9;
}

void tst_LijstBestand::fillsTheWindowsDropDowns()
{
    QFETCH(Categorie, categorie);
    QFETCH(QString, genre);
    QFETCH(QString, aantal);
    QFETCH(QString, aard);
    QFETCH(QString, bijlage);
    QFETCH(QString, kast);
    QFETCH(int, filled);
    // Each file holds two lines naming it, the later one first in the
    // alphabet: a drop-down shows which file filled it and whether it sorted.
    for (const QString &file : allListFiles)
        QVERIFY(writeFile(dataFile(file + ".txt"), QString("2 %1\r\n1 %1\r\n").arg(file).toUtf8()));

    // Maps every drop-down to the file it should show; cboRek reads Aantal in every category, and
    // an empty name means the category has no such list and the drop-down must keep its old entry.
    const QMap<QString, QString> expectedFile{{"cboGenre", genre},
                                              {"cboTaal", "Taal"},
                                              {"cboDoelgroep", "Doelgroep"},
                                              {"cboAantal", aantal},
                                              {"cboRek", "Aantal"},
                                              {"cboStatus", "Status"},
                                              {"cboWaardering", "Waardering"},
                                              {"cboAard", aard},
                                              {"cboJaar", "Jaar"},
                                              {"cboBijlage", bijlage},
                                              {"cboCase", kast}};

    // The fill order: the window's drop-downs in the fixed order.
    QStringList order;
    // The fill plan from lijstenVan must list exactly the drop-downs that have a file, in the
    // order of allComboBoxes.
    for (const edit::LijstVulling &vulling : edit::lijstenVan(categorie))
        order << QString(vulling.comboBox);
    QStringList expectedOrder;
    for (const QString &name : allComboBoxes)
        if (!expectedFile.value(name).isEmpty())
            expectedOrder << name;
    QCOMPARE(order, expectedOrder);

    // The window holds all eleven drop-downs, including those the category does not fill, to prove
    // those are left alone.
    const auto window = windowWith(allComboBoxes);
    testsupport::guarded([&] { edit::LadenLijsten(window.get(), categorie); });

    int filledCount = 0;
    for (const QString &name : allComboBoxes) {
        const QComboBox *list = comboBox(*window, name);
        const QString file = expectedFile.value(name);
        if (file.isEmpty()) {
            QVERIFY2(entriesOf(list) == QStringList{oldEntry}, qPrintable(name));
            QCOMPARE(list->currentText(), oldEntry);
            continue;
        }
        ++filledCount;
        // Each file holds "2 X" before "1 X", so a sorted drop-down shows "1 X" first; cboAantal,
        // cboRek and cboWaardering are not in sortedComboBoxes and keep file order.
        const QStringList inFileOrder{"2 " + file, "1 " + file};
        const QStringList expected =
            sortedComboBoxes.contains(name) ? QStringList{"1 " + file, "2 " + file} : inFileOrder;
        QVERIFY2(entriesOf(list) == expected,
                 qPrintable(name + ": " + entriesOf(list).join(" | ") + " (expected " + expected.join(" | ") + ")"));
        // The fill must also leave no text in the edit field.
        QVERIFY2(list->currentText().isEmpty(), qPrintable(name));
    }
    // Cross-checks the table's filled column against the map, so a row cannot silently disagree
    // with itself.
    QCOMPARE(filledCount, filled);
}

// With Status.txt gone, the CD fill must fail with FileNotFound naming that file; the drop-downs
// before cboStatus in the fill order stay filled, cboStatus ends empty, and the ones after it keep
// their old entries.
void tst_LijstBestand::missingStatusStopsTheFill()
{
    QVERIFY(QFile::remove(dataFile("Status.txt")));
    const auto window = windowWith(allComboBoxes);

    try {
        edit::LadenLijsten(window.get(), Categorie::CD);
        QFAIL("no error raised");
    } catch (const dao::DaoError &error) {
        QCOMPARE(error.Number(), edit::ListFileError::FileNotFound);
        QVERIFY2(error.Description().contains("Status.txt"), qPrintable(error.Description()));
    }

    const QStringList before = {"cboGenre", "cboTaal", "cboDoelgroep", "cboAantal", "cboRek"};
    // Index-matched to before; cboRek reads Aantal.txt just like cboAantal.
    const QStringList files = {"GenreCD.txt", "Taal.txt", "Doelgroep.txt", "Aantal.txt", "Aantal.txt"};
    for (int i = 0; i < before.size(); ++i) {
        const QComboBox *list = comboBox(*window, before[i]);
        // The expected count comes from the folder's own files, so the test only needs them to
        // hold at least one line.
        const QStringList lines = edit::readListFile(dataFile(files[i]));
        QVERIFY2(!lines.isEmpty(), qPrintable(files[i]));
        QVERIFY2(!entriesOf(list).contains(oldEntry) && list->count() == lines.size(), qPrintable(before[i]));
        QVERIFY(list->currentText().isEmpty());
    }
    // The failing drop-down is emptied, both its items and its text.
    QCOMPARE(comboBox(*window, "cboStatus")->count(), 0);
    QCOMPARE(comboBox(*window, "cboStatus")->currentText(), QString());
    for (const QString &name : QStringList{"cboWaardering", "cboAard", "cboJaar", "cboBijlage", "cboCase"}) {
        QVERIFY2(entriesOf(comboBox(*window, name)) == QStringList{oldEntry}, qPrintable(name));
        QCOMPARE(comboBox(*window, name)->currentText(), oldEntry);
    }
}

// A window without cboJaar must make the Boeken fill fail with ItemNotFound naming that drop-down.
void tst_LijstBestand::missingDropDownIsReported()
{
    QStringList names = allComboBoxes;
    names.removeAll("cboJaar");
    const auto window = windowWith(names);

    try {
        edit::LadenLijsten(window.get(), Categorie::Boeken);
        QFAIL("no error raised");
    } catch (const dao::DaoError &error) {
        QCOMPARE(error.Number(), dao::ErrorNumber::ItemNotFound);
        QVERIFY(error.Description().contains("cboJaar"));
    }
}

// Answering No shows exactly one message with the fields below, and no file dialog follows.
void tst_LijstBestand::aanpassenNo()
{
    ScriptedDesktop desktop;
    desktop.answerNext(ui::Answer::No);
    QWidget window;

    edit::AanpassenLijsten(&window, Categorie::CD);

    QCOMPARE(desktop.messages().size(), 1);
    const ui::Message &message = desktop.messages().first();
    QCOMPARE(message.text, aanpassenMessage());
    // Thirteen newlines means fourteen message lines.
    QCOMPARE(message.text.count(QLatin1Char('\n')), 13);
    QCOMPARE(message.icon, ui::Icon::Information);
    QCOMPARE(message.buttons, ui::Buttons::YesNo);
    QCOMPARE(message.defaultAnswer, ui::Answer::Yes);
    QCOMPARE(message.title, QStringLiteral("EVEN  OPLETTEN !"));
    // The message must be owned by the window passed in.
    QCOMPARE(message.parent, &window);
    QVERIFY(desktop.fileRequests().isEmpty());
}

// Preset is the file the dialog must start on: GenreBoek.txt for Boeken, GenreStrip.txt for
// Strips, and GenreSpel.txt for CD and Video; an empty chosen stands for cancelling, a name for
// confirming that file.
void tst_LijstBestand::aanpassenYes_data()
{
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<std::optional<QString>>("chosen");

    QTest::newRow("Boeken, cancelled") << Categorie::Boeken << "GenreBoek.txt" << std::optional<QString>();
    QTest::newRow("Strips, cancelled") << Categorie::Strips << "GenreStrip.txt" << std::optional<QString>();
    QTest::newRow("CD, cancelled") << Categorie::CD << "GenreSpel.txt" << std::optional<QString>();
    QTest::newRow("Video, file confirmed") << Categorie::Video << "GenreSpel.txt" << std::optional<QString>("Taal.txt");
}

void tst_LijstBestand::aanpassenYes()
{
    QFETCH(Categorie, categorie);
    QFETCH(QString, preset);
    QFETCH(std::optional<QString>, chosen);
    ScriptedDesktop desktop;
    desktop.answerNext(ui::Answer::Yes);
    // A chosen name becomes a full path inside the Data folder; nullopt makes the desktop cancel
    // the dialog.
    desktop.chooseNext(chosen ? std::optional<QString>(dataFile(*chosen)) : std::nullopt);
    const auto window = windowWith({"cboGenre"});
    // Snapshot of Taal.txt, to prove below that confirming it in the dialog leaves its bytes
    // unchanged.
    const QByteArray taalBefore = fileBytes(dataFile("Taal.txt"));

    edit::AanpassenLijsten(window.get(), categorie);

    QCOMPARE(desktop.messages().size(), 1);
    QCOMPARE(desktop.fileRequests().size(), 1);
    const ui::FileRequest &request = desktop.fileRequests().first();
    QCOMPARE(request.kind, ui::FileRequest::Open);
    QCOMPARE(request.title, QStringLiteral("Tekstbestand openen ..."));
    QCOMPARE(request.filter, QStringLiteral("Tekstbestanden (*.txt)|*.txt"));
    // Compared as QFileInfo, so the check is on the file and not on the exact spelling of its
    // path.
    QCOMPARE(QFileInfo(request.start), QFileInfo(dataFile(preset)));
    // The request must ask for the right-click "Openen" that fileDialogOffersOpenen tests.
    QVERIFY(request.offerOpenInEditor);
    QCOMPARE(request.parent, window.get());
    // Neither the window nor the chosen file is touched.
    QCOMPARE(entriesOf(comboBox(*window, "cboGenre")), QStringList{oldEntry});
    QCOMPARE(comboBox(*window, "cboGenre")->currentText(), oldEntry);
    QFile taal(dataFile("Taal.txt"));
    QVERIFY(taal.open(QIODevice::ReadOnly));
    QCOMPARE(taal.readAll(), taalBefore);
    // Confirming a file in the dialog opens nothing; opening goes only through the dialog's own
    // "Openen" menu.
    QVERIFY(desktop.openedUrls().isEmpty());
}

void tst_LijstBestand::fileDialogOffersOpenen()
{
    // Must exist before the right-click, because the opened URL is read back from it at the end.
    ScriptedDesktop desktop;

    ui::FileRequest request;
    request.title = QStringLiteral("Tekstbestand openen ...");
    request.filter = QStringLiteral("Tekstbestanden (*.txt)|*.txt");
    request.start = dataFile("GenreSpel.txt");

    // Without the flag the file list keeps the dialog's own menu.
    QVERIFY(!ui::makeFileDialog(request)->findChild<QAction *>("actOpenen"));

    request.offerOpenInEditor = true;
    const std::unique_ptr<QFileDialog> dialog = ui::makeFileDialog(request);
    // The Qt widget dialog, not the platform's native one, which is what lets the test find its
    // views and actions as child objects.
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->windowTitle(), request.title);
    // Starting on a file in the Data folder opens the dialog in that folder.
    QCOMPARE(QFileInfo(dialog->directory().path()), QFileInfo(m_folder->path() + "/Data"));
    QAction *openen = dialog->findChild<QAction *>("actOpenen");
    QVERIFY(openen);
    QCOMPARE(openen->text(), QStringLiteral("Openen"));

    // Shown and exposed so the views are laid out and visualRect gives real positions.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QAbstractItemView *view = nullptr;
    // The Qt widget dialog holds both a list view and a tree view; only the visible one is in use,
    // and the last visible match is taken.
    for (QAbstractItemView *candidate : dialog->findChildren<QAbstractItemView *>())
        if ((candidate->objectName() == "listView" || candidate->objectName() == "treeView") && candidate->isVisible())
            view = candidate;
    QVERIFY(view);
    // A custom context menu policy means right-clicks are delivered as customContextMenuRequested,
    // which the test emits below.
    QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);

    const QString target = dataFile("Taal.txt");
    auto *model = qobject_cast<QFileSystemModel *>(view->model());
    QVERIFY(model);
    QModelIndex index;
    // QFileSystemModel fills in folder contents in the background, so this polls until the file
    // has an index and a visible rectangle.
    QTRY_VERIFY((index = model->index(target)).isValid() && view->visualRect(index).isValid());

    // Right-click on the file: the menu offers "Openen", and choosing it
    // hands the file to the desktop. Every menu that opens is answered, so
    // that none is left waiting.
    QStringList offered;
    // Fires every 20 ms; the checks right after the emit expect the menu to have been read and
    // answered by then.
    QTimer answerMenu;
    answerMenu.setInterval(20);
    connect(&answerMenu, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            offered << action->text();
        // Triggers the first action, which the check below expects to be the only one, "Openen".
        if (!menu->actions().isEmpty())
            menu->actions().first()->trigger();
        // Closes the menu even when it had no actions, so its event loop ends.
        menu->close();
    });
    answerMenu.start();
    // Emitting the signal at the centre of the file's rectangle stands for a right-click there,
    // without synthetic mouse events.
    emit view->customContextMenuRequested(view->visualRect(index).center());

    QCOMPARE(offered, QStringList{"Openen"});
    // Exactly one URL must have been opened: the local file URL of Taal.txt.
    QCOMPARE(desktop.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(target)});
    dialog->close();
}

// Makes the QApplication that the widgets need and runs every private slot; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(tst_LijstBestand)
#include "tst_lijstbestand.moc"
