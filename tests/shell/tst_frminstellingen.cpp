/*
 * Tests the settings window, which loads row 1 of tblInstellingen into its boxes, tick box and
 * picture, and on saving writes the row back and exports the picture as Beeld/logo.jpg in the
 * catalogue folder. Each test fills that row through a fresh temporary catalogue and builds the
 * window with loadWindow, which counts tabStripRequested and calls load. It then works the
 * controls and reads the row back with settingsRow. A scripted desktop records every message box
 * and answers file requests, so tests compare exact messages and choose the picture the window is
 * given. A completed save or close schedules the window's deletion; deletePosted runs it, and the
 * guarded pointer then shows whether the window went away.
 */
#include "shell/frmInstellingen.h"

#include "picture/Photo.h"
#include "picture/modFotoBestand.h"
#include "platform/ui/Twips.h"
#include "shell/modBrosvelde.h"
#include "support/Catalogue.h"
#include "support/Files.h"
#include "support/Looks.h"
#include "support/Pictures.h"
#include "support/ScriptedDesktop.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using shell::frmInstellingen;
using testsupport::fileBytes;
using testsupport::pictureBytes;
using testsupport::Row;
using testsupport::ScriptedDesktop;

namespace {

// Kept in the same order as columnNames and as the first six columns settingsRow selects, so index
// i pairs each box with its column.
const QStringList boxNames = {"txtEigenaar", "txtAdres", "txtPostcode", "txtPlaats", "txtTelefoon", "txtMail"};
const QStringList columnNames = {"Naam", "Adres", "Postcode", "Plaats", "Telefoon", "Mail"};

// Every file below a folder with its bytes, to see what a save changed.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files and subfolders are included; keys are paths relative to the folder, such as
    // Beeld/logo.jpg, so two snapshots compare file by file.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), fileBytes(path));
    }
    return files;
}

void verifyJpeg(const QString &path, const QSize &size)
{
    const QByteArray bytes = fileBytes(path);
    // Checks both the file's leading bytes and the format Qt's reader detects, so a file named
    // .jpg that holds another format fails.
    QVERIFY2(bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3)), qPrintable(path));
    QImageReader reader(path);
    QVERIFY(reader.canRead());
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), size);
}

} // namespace

class TestFrmInstellingen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void load_fillsTheWindow_data();
    void load_fillsTheWindow();
    void load_reportsAMissingRowOrTable_data();
    void load_reportsAMissingRowOrTable();
    void load_passesOverAMissingColumn();
    void load_showsLongValuesFromTheirStart();
    void save_writesTheRowAndTheChosenLogo();
    void save_keepsTheStoredLogoAndReplacesTheExport();
    void save_replacesALinkInPlaceOfTheExport_data();
    void save_replacesALinkInPlaceOfTheExport();
    void save_chosenLogoNotStoredIsReported_data();
    void save_chosenLogoNotStoredIsReported();
    void save_withoutAnExport_data();
    void save_withoutAnExport();
    void save_refusedValueRollsBackAndStaysOpen();
    void close_writesNothingAndShowsTheTabStrip();

private:
    // The settings row as the test wants it: the values given, the rest null.
    void setSettingsRow(const Row &values);
    // Returns the eight columns of row 1 in SELECT order, so index 6 is Afbeelding and 7 is Logo;
    // the list is empty when row 1 is gone.
    QVariantList settingsRow() const;
    frmInstellingen *loadWindow();
    template<typename T>
    T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString catalogue() const { return m_catalogue->catalogueFile(); }
    QString folder() const { return m_catalogue->path(); }
    QString logoFile() const { return folder() + QStringLiteral("/Beeld/logo.jpg"); }
    // Destroys objects whose deletion was deferred, so a window that closed itself is really gone
    // and m_window reads null.
    void deletePosted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<testsupport::Catalogue> m_catalogue;
    std::unique_ptr<ScriptedDesktop> m_desktop;
    QPointer<frmInstellingen> m_window;
    // How many times the window under test emitted tabStripRequested; zeroed in init.
    int m_tabStripRequests = 0;
};

void TestFrmInstellingen::init()
{
    // Each test gets its own catalogue on the object returned by shell::Verbinding(), whose
    // inTransaction() the tests check after saving.
    m_catalogue = std::make_unique<testsupport::Catalogue>(shell::Verbinding());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
    m_desktop = std::make_unique<ScriptedDesktop>();
    // Run before every test, so each window starts from the picture module's reset state.
    picture::resetFotoBestand();
    m_tabStripRequests = 0;
}

void TestFrmInstellingen::cleanup()
{
    // Does nothing when the window already deleted itself, since m_window is then null.
    delete m_window;
    m_catalogue.reset();
    m_desktop.reset();
}

void TestFrmInstellingen::setSettingsRow(const Row &values)
{
    Row row = values;
    // Forced to 1, the row number the window reads and settingsRow selects.
    row.insert(QStringLiteral("Nummer"), 1);
    const QString error = m_catalogue->refill(QStringLiteral("tblInstellingen"), {row});
    // refill answers with an error text, which is empty on success.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QVariantList TestFrmInstellingen::settingsRow() const
{
    const QList<QVariantList> rows = testsupport::selectRows(
        catalogue(), QStringLiteral("SELECT Naam, Adres, Postcode, Plaats, Telefoon, Mail, Afbeelding, Logo "
                                    "FROM tblInstellingen WHERE Nummer = 1"));
    return rows.isEmpty() ? QVariantList() : rows.first();
}

frmInstellingen *TestFrmInstellingen::loadWindow()
{
    m_window = new frmInstellingen;
    // Connected before load, so a request made while loading is counted too.
    connect(m_window, &frmInstellingen::tabStripRequested, this, [this] { ++m_tabStripRequests; });
    // Loaded but not shown; tests that need the window on screen call show themselves.
    m_window->load();
    return m_window;
}

void TestFrmInstellingen::load_fillsTheWindow_data()
{
    QTest::addColumn<QVariant>("logo");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("logoText");
    // A Logo of 1 ticks chkLogo and puts 1 in txtLogo; 0 and null both leave it unticked with 0,
    // so null reads as 0.
    QTest::newRow("Logo 1") << QVariant(1) << true << "1";
    QTest::newRow("Logo 0") << QVariant(0) << false << "0";
    QTest::newRow("Logo null") << QVariant() << false << "0";
}

void TestFrmInstellingen::load_fillsTheWindow()
{
    QFETCH(QVariant, logo);
    QFETCH(bool, ticked);
    QFETCH(QString, logoText);
    // A 40 x 30 BMP in the row; the window shows it decoded, so the size and a pixel colour are
    // checked rather than bytes.
    const QByteArray stored = pictureBytes(Qt::darkGreen, "BMP", QSize(40, 30));
    setSettingsRow({{"Naam", "Émile Verhaeren"},
                    {"Adres", "Kerkstraat 1"},
                    {"Postcode", "2000"},
                    {"Plaats", "Antwerpen"},
                    {"Telefoon", QVariant()},
                    {"Mail", "emile@example.be"},
                    {"Afbeelding", stored},
                    {"Logo", logo}});

    loadWindow();

    QVERIFY(!m_window->isVisible()); // loaded, not shown
    QVERIFY(m_desktop->messages().isEmpty());
    // The tick and the txtLogo text must both agree with the row's Logo value.
    QCOMPARE(control<QCheckBox>("chkLogo")->isChecked(), ticked);
    QCOMPARE(m_window->logoText(), logoText);
    QCOMPARE(control<QLineEdit>("txtLogo")->text(), logoText);
    // A null column is passed over and the boxes after it are still filled.
    const QStringList expected = {"Émile Verhaeren", "Kerkstraat 1", "2000", "Antwerpen", "", "emile@example.be"};
    for (int i = 0; i < boxNames.size(); ++i)
        QCOMPARE(control<QLineEdit>(qPrintable(boxNames[i]))->text(), expected[i]);
    const QImage shown = control<picture::Photo>("Foto2")->Picture();
    QCOMPARE(shown.size(), QSize(40, 30));
    QCOMPARE(QColor(shown.pixel(5, 5)), QColor(Qt::darkGreen));
    // Placed at x 0 and 1400 twips down, converted to pixels by ui::twipsToPixels.
    QCOMPARE(m_window->pos(), QPoint(0, ui::twipsToPixels(1400)));
}

void TestFrmInstellingen::load_reportsAMissingRowOrTable_data()
{
    QTest::addColumn<QString>("sql");
    // Both leave no row to read: one empties the table, the other drops it.
    QTest::newRow("no settings row") << "DELETE FROM tblInstellingen";
    QTest::newRow("no settings table") << "DROP TABLE tblInstellingen";
}

void TestFrmInstellingen::load_reportsAMissingRowOrTable()
{
    QFETCH(QString, sql);
    // run returns an empty text when the statement succeeded.
    QCOMPARE(m_catalogue->run(sql), QString());

    loadWindow();

    QCOMPARE(m_desktop->messages().size(), 1);
    const ui::Message &report = m_desktop->messages().first();
    QCOMPARE(report.title, QStringLiteral("Er is een fout opgetreden."));
    // A single error box with the generic title, its text beginning with the error number.
    QVERIFY2(report.text.startsWith(QStringLiteral("Fout nummer : ")), qPrintable(report.text));
    // The inputs keep their designed contents: no number in txtLogo, so
    // start-up shows the intro.
    QCOMPARE(m_window->logoText(), QString());
    QVERIFY(control<QCheckBox>("chkLogo")->isChecked());
    for (const QString &name : boxNames)
        QCOMPARE(control<QLineEdit>(qPrintable(name))->text(), QString());
}

void TestFrmInstellingen::load_passesOverAMissingColumn()
{
    setSettingsRow({{"Naam", "Jan"}, {"Mail", "jan@example.be"}, {"Logo", 0}});
    // Reading Afbeelding then fails; the load goes on without a message and fills the other boxes.
    QCOMPARE(m_catalogue->run(QStringLiteral("ALTER TABLE tblInstellingen DROP COLUMN Afbeelding")), QString());

    loadWindow();

    QVERIFY2(m_desktop->messages().isEmpty(), qPrintable(m_desktop->messageTexts().join('|')));
    // The row's Logo 0 still unticks the box with a column missing, and no picture is shown.
    QVERIFY(!control<QCheckBox>("chkLogo")->isChecked());
    QVERIFY(control<picture::Photo>("Foto2")->Picture().isNull());
    QCOMPARE(control<QLineEdit>("txtEigenaar")->text(), QStringLiteral("Jan"));
    QCOMPARE(control<QLineEdit>("txtMail")->text(), QStringLiteral("jan@example.be"));
}

void TestFrmInstellingen::load_showsLongValuesFromTheirStart()
{
    const QString name = QStringLiteral("Mevrouw Marie-Louise Vandenabeele-Van Hoorebeke de Ghellinck");
    const QString mail = QStringLiteral("marie-louise.vandenabeele-vanhoorebeke@voorbeeld.example.be");
    setSettingsRow({{"Naam", name}, {"Postcode", "B-9000 Gent-Sint-Amandsberg"}, {"Mail", mail}, {"Logo", 1}});
    loadWindow();
    m_window->show();
    // Waiting for exposure lets the boxes reach their real widths before their text is measured.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    for (const char *name : {"txtEigenaar", "txtPostcode", "txtMail"}) {
        auto *box = control<QLineEdit>(name);
        // Each value is measured with its box's own font and must be wider than the box, so the
        // test really needs scrolling; the first shown character must then be position 0, the
        // start of the value.
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width(), name);
        QVERIFY2(testsupport::firstShownPosition(box) == 0, name);
    }
}

void TestFrmInstellingen::save_writesTheRowAndTheChosenLogo()
{
    setSettingsRow({{"Naam", "Oud"},
                    {"Adres", "Oude baan 2"},
                    {"Postcode", "9000"},
                    {"Plaats", "Gent"},
                    {"Telefoon", "09 123 45 67"},
                    {"Mail", "oud@example.be"},
                    {"Afbeelding", pictureBytes(Qt::red, "BMP", QSize(20, 20))},
                    {"Logo", 1}});
    const QString chosen = folder() + QStringLiteral("/gekozen.png");
    const QByteArray chosenBytes = pictureBytes(Qt::blue, "PNG", QSize(64, 48));
    {
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(chosenBytes);
    }
    loadWindow();
    m_window->show();

    const QStringList typed = {"Marie Claes", "Lange Nieuwstraat 12", "2000", "Antwerpen", "", "marie@example.be"};
    for (int i = 0; i < boxNames.size(); ++i)
        control<QLineEdit>(qPrintable(boxNames[i]))->setText(typed[i]);
    // One click unticks the box, which logoText reports as 0 before anything is saved.
    control<QCheckBox>("chkLogo")->click();
    QCOMPARE(m_window->logoText(), QStringLiteral("0"));
    // The next file request is answered with this path; exactly one request must follow the
    // picture button.
    m_desktop->chooseNext(chosen);
    control<QToolButton>("cmdInvoegenFoto")->click();
    QCOMPARE(m_desktop->fileRequests().size(), 1);
    control<QToolButton>("cmdOpslaan")->click();

    const QVariantList row = settingsRow();
    // All eight selected columns came back.
    QCOMPARE(row.size(), 8);
    for (int i = 0; i < typed.size(); ++i) {
        QVERIFY2(row[i].isValid(), qPrintable(columnNames[i])); // an empty box is an empty text, not null
        QCOMPARE(row[i].toString(), typed[i]);
    }
    // The stored picture is the chosen PNG byte for byte, while the export below is a JPEG.
    QCOMPARE(row[6].toByteArray(), chosenBytes);
    // 0 comes from the box unticked above.
    QCOMPARE(row[7].toLongLong(), 0);
    // The save leaves no transaction open.
    QVERIFY(!shell::Verbinding().inTransaction());

    verifyJpeg(logoFile(), QSize(64, 48));
    // The middle of the export is still mainly blue; a bound above 200 rather than 255 allows for
    // JPEG loss.
    QVERIFY(QColor(QImage(logoFile()).pixel(30, 20)).blue() > 200);

    QCOMPARE(m_desktop->messages().size(), 1);
    const ui::Message &message = m_desktop->messages().first();
    QCOMPARE(message.text, QStringLiteral("Jouw gegevens werden opgeslagen."));
    QCOMPARE(message.icon, ui::Icon::Information);
    QCOMPARE(message.title, QStringLiteral("GEGEVENS BEWAREN"));
    QCOMPARE(m_tabStripRequests, 0); // saving leaves the tab strip alone
    // A successful save schedules the window's deletion, which takes effect once the deferred
    // deletions run.
    deletePosted();
    QVERIFY(m_window.isNull());
}

void TestFrmInstellingen::save_keepsTheStoredLogoAndReplacesTheExport()
{
    // A logo with a transparent part, which a JPEG cannot hold: it becomes white.
    QImage logo(30, 20, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 20; ++y)
            logo.setPixel(x, y, qRgb(0xff, 0xd0, 0x00));
    QByteArray stored;
    {
        QBuffer buffer(&stored);
        buffer.open(QIODevice::WriteOnly);
        // Saved as PNG, which keeps the transparency in the stored bytes.
        QVERIFY(logo.save(&buffer, "PNG"));
    }
    setSettingsRow({{"Naam", "Jan"}, {"Afbeelding", stored}, {"Logo", 1}});
    {
        QFile old(logoFile());
        QVERIFY(old.open(QIODevice::WriteOnly));
        // An existing logo.jpg that is no picture at all; the save must replace it with a real
        // JPEG.
        old.write("no picture at all");
    }
    loadWindow();
    m_window->show();
    // The snapshot is taken after loading and showing, so only the save's own writes differ from
    // it.
    const QMap<QString, QByteArray> before = filesBelow(folder());

    control<QLineEdit>("txtPlaats")->setText(QStringLiteral("Brugge"));
    control<QToolButton>("cmdOpslaan")->click();

    const QVariantList row = settingsRow();
    // With no picture chosen, the stored PNG is kept byte for byte and only the export is redone.
    QCOMPARE(row[6].toByteArray(), stored);
    QCOMPARE(row[3].toString(), QStringLiteral("Brugge"));
    QCOMPARE(row[7].toLongLong(), 1);
    verifyJpeg(logoFile(), QSize(30, 20));
    const QImage exported(logoFile());
    QVERIFY(QColor(exported.pixel(4, 10)).red() > 220 && QColor(exported.pixel(4, 10)).blue() < 60);
    // Pixel (4, 10) lies in the opaque half and keeps strong red with little blue; pixel (26, 10)
    // lies in the transparent half and must come out near white, gray above 235.
    QVERIFY(qGray(exported.pixel(26, 10)) > 235);
    QCOMPARE(m_desktop->messageTexts(), QStringList{QStringLiteral("Jouw gegevens werden opgeslagen.")});
    // Only the catalogue and the exported logo changed; no file went away.
    QMap<QString, QByteArray> after = filesBelow(folder());
    // The file names are the same before and after: the save neither left a new file behind nor
    // removed one.
    QCOMPARE(after.keys(), before.keys());
    QMap<QString, QByteArray> unchanged = before;
    // The catalogue database and the export may change; every other file must be byte-identical.
    for (const QString &changed : {QStringLiteral("Beeld/logo.jpg"), QStringLiteral("Data/Brosvelde.db")}) {
        after.remove(changed);
        unchanged.remove(changed);
    }
    QVERIFY(after == unchanged);
}

void TestFrmInstellingen::save_replacesALinkInPlaceOfTheExport_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to a file") << true;
    QTest::newRow("link to nothing yet") << false;
}

void TestFrmInstellingen::save_replacesALinkInPlaceOfTheExport()
{
    QFETCH(bool, targetExists);
    setSettingsRow({{"Naam", "Jan"}, {"Afbeelding", pictureBytes(Qt::red, "BMP", QSize(8, 8))}, {"Logo", 1}});
    // A link planted where the logo goes, to a file outside the program's folder.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("bashrc"));
    const QByteArray precious("alias ll='ls -l'\n");
    // Without the target, the link points at nothing.
    if (targetExists)
        QVERIFY(testsupport::writeFile(target, precious));
    // QFile::link makes a symbolic link here, named as the export.
    QVERIFY(QFile::link(target, logoFile()));
    loadWindow();

    control<QToolButton>("cmdOpslaan")->click();

    QCOMPARE(m_desktop->messageTexts(), QStringList{QStringLiteral("Jouw gegevens werden opgeslagen.")});
    // The link itself is replaced by a regular JPEG file rather than written through.
    QVERIFY(!QFileInfo(logoFile()).isSymLink());
    verifyJpeg(logoFile(), QSize(8, 8));
    // The target outside the folder is neither created nor altered.
    QCOMPARE(QFileInfo::exists(target), targetExists);
    if (targetExists)
        QCOMPARE(fileBytes(target), precious);
    // Only logo.jpg matches logo* in Beeld, hidden files included, so nothing else with that
    // prefix is left.
    QCOMPARE(QDir(folder() + QStringLiteral("/Beeld")).entryList({QStringLiteral("logo*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("logo.jpg")});
}

void TestFrmInstellingen::save_chosenLogoNotStoredIsReported_data()
{
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<bool>("logoBefore");
    // Three cases: the chosen file deleted before saving, the same with no picture stored before,
    // and a chosen file of 32 MiB.
    QTest::newRow("chosen file gone") << false << true;
    QTest::newRow("chosen file of 32 MiB") << true << true;
    QTest::newRow("chosen file gone, no logo stored") << false << false;
}

void TestFrmInstellingen::save_chosenLogoNotStoredIsReported()
{
    QFETCH(bool, tooLarge);
    QFETCH(bool, logoBefore);
    const QByteArray stored = pictureBytes(Qt::red, "BMP", QSize(20, 20));
    // Afbeelding is null when no picture should be stored before.
    setSettingsRow({{"Naam", "Oud"}, {"Logo", 1}, {"Afbeelding", logoBefore ? QVariant(stored) : QVariant()}});
    // A real picture, made 32 MiB long by what follows its end when asked.
    const QString chosen = folder() + QStringLiteral("/gekozen.png");
    {
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pictureBytes(Qt::blue, "PNG", QSize(64, 48)));
        if (tooLarge)
            QVERIFY(file.resize(33554432));
    }
    loadWindow();
    m_window->show();

    control<QLineEdit>("txtEigenaar")->setText(QStringLiteral("Nieuw"));
    m_desktop->chooseNext(chosen);
    control<QToolButton>("cmdInvoegenFoto")->click();
    // The chosen picture is shown at once; the file is then deleted, so saving has to read it
    // again and fails.
    QCOMPARE(control<picture::Photo>("Foto2")->Picture().size(), QSize(64, 48));
    if (!tooLarge)
        QVERIFY(QFile::remove(chosen));
    control<QToolButton>("cmdOpslaan")->click();

    // The rest of the row is saved; the logo stays the one stored before,
    // whole.
    const QVariantList row = settingsRow();
    QCOMPARE(row[0].toString(), QStringLiteral("Nieuw"));
    QCOMPARE(row[6], logoBefore ? QVariant(stored) : QVariant());
    QVERIFY(!shell::Verbinding().inTransaction());
    // The user is told, and the window and the export show what is stored.
    QCOMPARE(m_desktop->messages().size(), 2);
    const ui::Message &warning = m_desktop->messages().at(0);
    QCOMPARE(warning.icon, ui::Icon::Warning);
    QCOMPARE(warning.text, QStringLiteral("De gekozen foto werd niet opgeslagen.\n"
                                          "Het bestand %1 kon niet gelezen worden, of is te groot (32 MB of meer).")
                               .arg(chosen));
    // With an older picture, the export is rewritten from it, 20 x 20 and red; with none, there is
    // no export, and the confirmation takes the settings wording used when nothing is exported.
    if (logoBefore) {
        QCOMPARE(m_desktop->messages().at(1).text, QStringLiteral("Jouw gegevens werden opgeslagen."));
        verifyJpeg(logoFile(), QSize(20, 20));
        QVERIFY(QColor(QImage(logoFile()).pixel(10, 10)).red() > 200);
    } else {
        QCOMPARE(m_desktop->messages().at(1).text, QStringLiteral("De instellingen werden opgeslagen."));
        QVERIFY(!QFileInfo::exists(logoFile()));
    }
    deletePosted();
    // The warning does not keep the window open.
    QVERIFY(m_window.isNull());
}

void TestFrmInstellingen::save_withoutAnExport_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("withFolder");
    QTest::newRow("no picture shown") << false << true;
    // Either no picture or no Beeld folder; both cases end without an export.
    QTest::newRow("no Beeld folder") << true << false;
}

void TestFrmInstellingen::save_withoutAnExport()
{
    QFETCH(bool, withPicture);
    QFETCH(bool, withFolder);
    setSettingsRow({{"Naam", "Jan"},
                    {"Logo", 0},
                    {"Afbeelding", withPicture ? QVariant(pictureBytes(Qt::red, "BMP", QSize(8, 8))) : QVariant()}});
    if (!withFolder)
        QVERIFY(QDir(folder() + QStringLiteral("/Beeld")).removeRecursively());
    loadWindow();

    control<QLineEdit>("txtEigenaar")->setText(QStringLiteral("Piet"));
    control<QToolButton>("cmdOpslaan")->click();

    QCOMPARE(settingsRow()[0].toString(), QStringLiteral("Piet"));
    QCOMPARE(settingsRow()[7].toLongLong(), 0);
    // No logo.jpg exists afterwards in either case.
    QVERIFY(!QFileInfo::exists(logoFile()));
    QCOMPARE(m_desktop->messages().size(), 1);
    // Without an export, the confirmation uses the settings wording instead of the one about the
    // user's data.
    QCOMPARE(m_desktop->messages().first().text, QStringLiteral("De instellingen werden opgeslagen."));
    QCOMPARE(m_desktop->messages().first().icon, ui::Icon::Information);
    QCOMPARE(m_desktop->messages().first().title, QStringLiteral("GEGEVENS BEWAREN"));
    deletePosted();
    QVERIFY(m_window.isNull());
}

void TestFrmInstellingen::save_refusedValueRollsBackAndStaysOpen()
{
    setSettingsRow({{"Naam", "Jan"}, {"Adres", "Markt 1"}, {"Logo", 1}});
    const QVariantList before = settingsRow();
    loadWindow();
    m_window->show();

    // A 256-character name that the save is expected to refuse.
    const QString tooLong(256, QLatin1Char('x'));
    control<QLineEdit>("txtEigenaar")->setText(tooLong);
    // A valid change in another column shows that the rollback covers the whole row.
    control<QLineEdit>("txtAdres")->setText(QStringLiteral("Nieuwe baan 3"));
    control<QToolButton>("cmdOpslaan")->click();

    QCOMPARE(m_desktop->messages().size(), 1);
    QCOMPARE(m_desktop->messages().first().title, QStringLiteral("Er is een fout opgetreden."));
    QVERIFY(m_desktop->messages().first().text.startsWith(QStringLiteral("Fout nummer : ")));
    // Every column of the row is as it was before the save.
    QCOMPARE(settingsRow(), before);
    QVERIFY(!shell::Verbinding().inTransaction());
    deletePosted();
    // The failed save neither deleted nor hid the window, and the typed values stay in their
    // boxes.
    QVERIFY(!m_window.isNull());
    QVERIFY(m_window->isVisible());
    QCOMPARE(control<QLineEdit>("txtEigenaar")->text(), tooLong);
    QCOMPARE(control<QLineEdit>("txtAdres")->text(), QStringLiteral("Nieuwe baan 3"));

    // Mended, the same window saves.
    m_desktop->clear();
    control<QLineEdit>("txtEigenaar")->setText(QStringLiteral("Jan Janssens"));
    control<QToolButton>("cmdOpslaan")->click();
    QCOMPARE(m_desktop->messageTexts(), QStringList{QStringLiteral("De instellingen werden opgeslagen.")});
    QCOMPARE(settingsRow()[0].toString(), QStringLiteral("Jan Janssens"));
    // The address typed before the failure is saved now too.
    QCOMPARE(settingsRow()[1].toString(), QStringLiteral("Nieuwe baan 3"));
    deletePosted();
    QVERIFY(m_window.isNull());
}

void TestFrmInstellingen::close_writesNothingAndShowsTheTabStrip()
{
    setSettingsRow({{"Naam", "Jan"}, {"Afbeelding", pictureBytes(Qt::red, "BMP", QSize(8, 8))}, {"Logo", 1}});
    const QVariantList before = settingsRow();
    loadWindow();
    m_window->show();

    control<QLineEdit>("txtEigenaar")->setText(QStringLiteral("Iemand anders"));
    // Unticking the box is also left unsaved.
    control<QCheckBox>("chkLogo")->click();
    control<QToolButton>("cmdSluiten")->click();

    QCOMPARE(settingsRow(), before);
    // No export is written on close, though a picture is stored with Logo 1.
    QVERIFY(!QFileInfo::exists(logoFile()));
    QVERIFY(m_desktop->messages().isEmpty());
    // Closing, unlike saving, asks once for the tab strip.
    QCOMPARE(m_tabStripRequests, 1);
    deletePosted();
    QVERIFY(m_window.isNull());

    // The next showing loads afresh from the row.
    loadWindow();
    // A fresh window shows the row's name and Logo 1, not the edits left in the closed one.
    QCOMPARE(control<QLineEdit>("txtEigenaar")->text(), QStringLiteral("Jan"));
    QCOMPARE(m_window->logoText(), QStringLiteral("1"));
}

// Provides main() with the application object that widget tests need.
QTEST_MAIN(TestFrmInstellingen)
#include "tst_frminstellingen.moc"
