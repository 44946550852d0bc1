// The record window's photo export (OPSLAAN VAN DE FOTO) and its web links.

#include "RecordWindowFixture.h"

#include "edit/WebLinks.h"
#include "picture/Photo.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

using edit::frmRecord;
using edit::LinkSite;
using recordtest::Categorie;
using recordtest::Fixture;
using testsupport::fileBytes;
using testsupport::Row;

Q_DECLARE_METATYPE(QList<LinkSite>)

namespace {

// The picture of the tests: red on its left half, blue on its right, at a
// size unlike the control's, so that a stretched or mirrored export shows.
const QSize PictureSize(200, 120);

QImage twoColourPicture()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(PictureSize.width() / 2, 0, PictureSize.width() / 2, PictureSize.height(), Qt::blue);
    return image;
}

// The bytes of the two-colour picture encoded in the named format, as windowWithStoredPhoto puts
// them in an item's Foto field.
QByteArray pictureFile(const char *format)
{
    return testsupport::imageBytes(twoColourPicture(), format, 95);
}

// A file as the picture loader reads it: the format it recognises in the
// bytes, whatever the name, and the picture.
struct ReadBack
{
    QByteArray format;
    QImage image;
};

// The reader is told to judge by content, so a file named .gif that holds BMP data reports bmp;
// the tests compare that format, not the extension.
ReadBack readBack(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    ReadBack result;
    result.format = reader.format();
    result.image = reader.read();
    return result;
}

// A picture of many colours, whose files take well over 4 KB in every format.
QImage noisyPicture()
{
    // Each channel changes between neighbouring pixels (red steps by 7 across and 13 down), which
    // keeps every format's encoder from shrinking the file under the 4096-byte limit of
    // export_fullDiskIsShownWithItsCause.
    QImage image(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * x + y) % 256, (x ^ y) % 256));
    return image;
}

// A picture of three stripes from left to right: opaque red, transparent,
// and half-transparent blue; indexed (the colours in its colour table) or
// of 32-bit colour.
QImage stripedPicture(bool indexed)
{
    // Index 0 is opaque red, 1 fully transparent, 2 blue with alpha 128; the pixel values below
    // index into this table.
    const QList<QRgb> colours{qRgba(255, 0, 0, 255), qRgba(0, 0, 0, 0), qRgba(0, 0, 255, 128)};
    QImage image(30, 10, QImage::Format_Indexed8);
    image.setColorTable(colours);
    // x / 10 gives index 0 for columns 0–9, 1 for 10–19 and 2 for 20–29, so each stripe is ten
    // columns wide on all ten rows.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint(x / 10));
    // The 32-bit variant is the same picture converted, so both variants carry the same colours
    // and alpha per pixel.
    return indexed ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// Compares red, green and blue only, never alpha, each within the tolerance: a JPEG-decoded red of
// (250, 3, 2) still counts as Qt::red.
bool near(QColor actual, QColor expected)
{
    const int tolerance = 24; // JPEG, on the way in or out
    return std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

// QtTest runs every private slot below as a test function; a slot ending in _data fills the rows
// for the test of the same name, which then runs once per row.
class TestPhotoExport : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after every test function and every data row, so each
    // case starts from whatever the fixture sets up and tears down.
    void init() { m_f.init(); }
    void cleanup() { m_f.cleanup(); }

    void export_withoutPictureSaysSo();
    void export_cancelledWritesAndSaysNothing();
    void export_writesTheFormatOfTheName_data();
    void export_writesTheFormatOfTheName();
    void export_changesNeitherItemNorPictureNorChoice();
    void export_transparentPartsOnWhite_data();
    void export_transparentPartsOnWhite();
    void export_replacesAFileWithoutAQuestion();
    void export_throughALinkReplacesTheFileItLeadsTo();
    void export_failureIsShownAndLeavesTheTarget_data();
    void export_failureIsShownAndLeavesTheTarget();
    void export_fullDiskIsShownWithItsCause_data();
    void export_fullDiskIsShownWithItsCause();

    void links_followTheCategory_data();
    void links_followTheCategory();
    void links_withoutABrowserSaySo();

private:
    // A change window on item 5 of the category, whose stored photo is the
    // test picture as a file of that format.
    frmRecord &windowWithStoredPhoto(Categorie categorie, const char *format);
    // The path of a name inside the fixture folder's Beeld folder; with no name it gives the
    // folder itself, with a trailing slash.
    QString beeld(const QString &name = QString()) const { return m_f.folder() + QStringLiteral("/Beeld/") + name; }
    QStringList beeldFiles() const
    {
        // Files, folders and hidden entries, sorted by name, so a leftover temporary file or a new
        // folder shows up when a test compares the listing with an earlier one.
        return QDir(beeld()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // The fixture holding the data folder, the items per category, the loaded windows and the
    // recorded desktop (messages, file requests, opened URLs).
    Fixture m_f;
};

// Builds a full item with key 5, replaces its Foto field with the encoded test picture, stores it,
// and loads a filled window on it.
frmRecord &TestPhotoExport::windowWithStoredPhoto(Categorie categorie, const char *format)
{
    Row item = Fixture::fullItem(categorie, QStringLiteral("5"));
    item.insert(QStringLiteral("Foto"), pictureFile(format));
    m_f.addItem(categorie, item);
    return m_f.loadFilled(categorie, QStringLiteral("5"));
}

// --- the export -------------------------------------------------------------

void TestPhotoExport::export_withoutPictureSaysSo()
{
    // With no photo in the window, the export must only show an information box and ask for no
    // file name or write anything.
    frmRecord &window = m_f.loadWindow(Categorie::Boeken, true);
    const QStringList before = beeldFiles();

    window.controls().cmdOpslaanFoto->click();

    QCOMPARE(m_f.desktop().messageTexts(), QStringList{QStringLiteral("Er werd geen foto gekozen.")});
    const ui::Message &message = m_f.desktop().messages().first();
    QCOMPARE(message.icon, ui::Icon::Information);
    QCOMPARE(message.buttons, ui::Buttons::Ok);
    QCOMPARE(message.title, QStringLiteral("Brosvelde"));
    QVERIFY(m_f.desktop().fileRequests().isEmpty());
    QCOMPARE(beeldFiles(), before);
}

void TestPhotoExport::export_cancelledWritesAndSaysNothing()
{
    // A stored JPEG photo on a CD item; the desktop's file request is left unanswered, which the
    // test treats as a cancelled dialog.
    frmRecord &window = windowWithStoredPhoto(Categorie::CD, "JPG");
    const QStringList before = beeldFiles();
    // The list editing's dialog first, in the same opening of the window.
    window.cmdAanpassen_Click();
    // Clearing the desktop's record drops the requests and messages of the list editing, so the
    // counts below see only the export's.
    m_f.desktop().clear();

    window.controls().cmdOpslaanFoto->click(); // the dialog is cancelled

    QCOMPARE(m_f.desktop().fileRequests().size(), 1);
    const ui::FileRequest &request = m_f.desktop().fileRequests().first();
    QCOMPARE(request.kind, ui::FileRequest::Save);
    // The dialog starts at foto1.gif inside Beeld; both sides go through QFileInfo so a relative
    // or absolute start compares alike.
    QCOMPARE(QFileInfo(request.start).absoluteFilePath(),
             QFileInfo(beeld(QStringLiteral("foto1.gif"))).absoluteFilePath());
    // The save dialog must not be the text-file one: its title must not mention text files, its
    // filter must offer the five picture patterns and no *.txt, and no open-in-editor choice.
    QVERIFY(!request.title.isEmpty() && !request.title.contains(QStringLiteral("Tekstbestand")));
    for (const char *pattern : {"*.gif", "*.bmp", "*.jpg", "*.png", "*.ico"})
        QVERIFY2(request.filter.contains(QLatin1String(pattern)), pattern);
    QVERIFY(!request.filter.contains(QStringLiteral("*.txt")));
    QVERIFY(!request.offerOpenInEditor);
    QVERIFY(m_f.desktop().messages().isEmpty());
    QCOMPARE(beeldFiles(), before);
}

void TestPhotoExport::export_writesTheFormatOfTheName_data()
{
    QTest::addColumn<QByteArray>("stored"); // the stored photo's format
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written"); // as a reader recognises it

    // The rows trace the rule the test expects: a known extension picks the format, .jpg and .JPEG
    // both giving jpeg; no extension or an unknown one gives bmp, except that a stored icon stays
    // an icon.
    QTest::newRow("the default name") << QByteArray("JPG") << "foto1.gif" << QByteArray("gif");
    QTest::newRow(".bmp") << QByteArray("JPG") << "hoes.bmp" << QByteArray("bmp");
    QTest::newRow(".jpg") << QByteArray("BMP") << "hoes.jpg" << QByteArray("jpeg");
    QTest::newRow(".JPEG") << QByteArray("BMP") << "hoes.JPEG" << QByteArray("jpeg");
    QTest::newRow(".png") << QByteArray("JPG") << "hoes.png" << QByteArray("png");
    QTest::newRow(".ico") << QByteArray("JPG") << "hoes.ico" << QByteArray("ico");
    QTest::newRow("no extension") << QByteArray("JPG") << "hoes" << QByteArray("bmp");
    QTest::newRow("another extension") << QByteArray("PNG") << "hoes.tif" << QByteArray("bmp");
    QTest::newRow("an icon, another extension") << QByteArray("ICO") << "hoes.foto" << QByteArray("ico");
    QTest::newRow("an icon as .gif") << QByteArray("ICO") << "hoes.gif" << QByteArray("gif");
    // 246 letters plus the four of .png make a name of 250.
    QTest::newRow("a name of 250 letters") << QByteArray("JPG") << QString(246, u'h') + ".png" << QByteArray("png");
}

void TestPhotoExport::export_writesTheFormatOfTheName()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    frmRecord &window = windowWithStoredPhoto(Categorie::DVD, stored.constData());
    // The control holds the stored picture at 200 by 120, whatever format it was stored in.
    QCOMPARE(window.controls().Foto1->Picture().size(), PictureSize);
    // The expected listing is the earlier one plus the new name, sorted as beeldFiles sorts it.
    QStringList files = beeldFiles() << name;
    files.sort();
    // The next file request of the desktop answers with this path instead of showing a dialog.
    m_f.desktop().chooseNext(beeld(name));

    window.controls().cmdOpslaanFoto->click();

    QVERIFY(m_f.desktop().messages().isEmpty());
    const ReadBack file = readBack(beeld(name));
    QCOMPARE(file.format, written);
    // At the picture's own size, not as the control shows it.
    QCOMPARE(file.image.size(), PictureSize);
    // The control's own size differs from the picture's, so a matching file size proves the export
    // did not take the control's size.
    QVERIFY(window.controls().Foto1->size() != PictureSize);
    // (10, 60) lies in the red half and (190, 60) in the blue half; a mirrored export would swap
    // them.
    QVERIFY(near(file.image.pixelColor(10, 60), Qt::red));
    QVERIFY(near(file.image.pixelColor(190, 60), Qt::blue));
    QCOMPARE(beeldFiles(), files); // no temporary file left beside it
}

// The export takes the picture the control shows, even when newly chosen and not yet saved, and
// changes neither the control, its file name nor the stored items.
void TestPhotoExport::export_changesNeitherItemNorPictureNorChoice()
{
    frmRecord &window = windowWithStoredPhoto(Categorie::Spellen, "BMP");
    const frmRecord::Controls &c = window.controls();
    const QList<QVariantList> itemsBefore = m_f.items(Categorie::Spellen);
    // A new photo chosen, not yet saved.
    QImage chosen(64, 48, QImage::Format_RGB32);
    chosen.fill(Qt::green);
    const QString chosenFile = beeld(QStringLiteral("nieuw.png"));
    // The chosen picture goes through a real PNG file, which cmdInvoegenFoto then loads like a
    // user's choice.
    QVERIFY(chosen.save(chosenFile));
    m_f.desktop().chooseNext(chosenFile);
    c.cmdInvoegenFoto->click();
    const QImage shown = c.Foto1->Picture();
    QCOMPARE(shown.size(), QSize(64, 48));

    m_f.desktop().chooseNext(beeld(QStringLiteral("export.png")));
    c.cmdOpslaanFoto->click();

    // PNG keeps colours exactly, so after conversion to the same 32-bit format the exported
    // picture must equal the chosen one pixel for pixel.
    QCOMPARE(readBack(beeld(QStringLiteral("export.png"))).image.convertToFormat(QImage::Format_RGB32), chosen);
    QCOMPARE(c.Foto1->Picture(), shown);
    QCOMPARE(c.Foto1->NaamFotoBestand(), chosenFile);
    QCOMPARE(m_f.items(Categorie::Spellen), itemsBefore);
    QVERIFY(m_f.desktop().messages().isEmpty());
}

void TestPhotoExport::export_transparentPartsOnWhite_data()
{
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<QString>("name");

    // Both GIF and JPEG lack partial transparency; indexed and 32-bit pictures take different
    // paths into them.
    QTest::newRow("indexed, as GIF") << true << "foto1.gif";
    QTest::newRow("indexed, as JPEG") << true << "hoes.jpg";
    QTest::newRow("32-bit, as GIF") << false << "foto1.gif";
}

// Formats without transparency show the picture as it looks on white.
void TestPhotoExport::export_transparentPartsOnWhite()
{
    QFETCH(bool, indexed);
    QFETCH(QString, name);
    frmRecord &window = m_f.loadWindow(Categorie::Strips, true);
    // The picture is set straight on the control, so no stored photo is involved.
    window.controls().Foto1->setPicture(stripedPicture(indexed));
    m_f.desktop().chooseNext(beeld(name));

    window.controls().cmdOpslaanFoto->click();

    QVERIFY(m_f.desktop().messages().isEmpty());
    const QImage file = readBack(beeld(name)).image;
    QCOMPARE(file.size(), QSize(30, 10));
    const QColor red = file.pixelColor(5, 5);
    const QColor clear = file.pixelColor(15, 5);
    const QColor halfBlue = file.pixelColor(25, 5);
    QVERIFY2(near(red, Qt::red), qPrintable(red.name()));
    QVERIFY2(near(clear, Qt::white), qPrintable(clear.name()));
    // Half-transparent blue on white: red and green are 255 × (255 − 128) / 255 ≈ 127 and blue is
    // 255, giving (127, 127, 255).
    QVERIFY2(near(halfBlue, QColor(127, 127, 255)), qPrintable(halfBlue.name()));
}

// Through the program's own save dialog, as the user sees it: a name typed
// over a file that is there is taken without a question.
void TestPhotoExport::export_replacesAFileWithoutAQuestion()
{
    // A BMP photo is exported through the real file dialog over an existing file, and no overwrite
    // question may appear.
    frmRecord &window = windowWithStoredPhoto(Categorie::Video, "BMP");
    const QString target = beeld(QStringLiteral("hoes.gif"));
    // A file of text bytes already holds the name the user will type.
    QVERIFY(!m_f.writeFile(QStringLiteral("Beeld/hoes.gif"), QByteArray("geen foto")).isEmpty());
    const QStringList files = beeldFiles();
    // From here the export opens a real QFileDialog, which the timer below drives as a user would.
    m_f.desktop().showRealFileDialogs();
    QStringList questions; // boxes the dialog showed by itself
    bool typed = false;
    // Every 20 ms the timer looks at the active modal widget; a modal dialog's loop keeps the
    // timer running while the click blocks.
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // Any message box is recorded and answered Yes, or accepted, so a question is counted
        // instead of blocking the test.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            questions << box->text();
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && !typed) {
            // The name field is found by its object name in Qt's widget-based file dialog; a
            // failed check here leaves only this timer call, but QtTest still records it.
            auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameBox);
            // The dialog must offer the default name before it is replaced.
            QCOMPARE(nameBox->text(), QStringLiteral("foto1.gif"));
            nameBox->setText(QStringLiteral("hoes.gif"));
            typed = true;
            // Pressed from a slot of its own: a box the dialog then shows
            // runs its own loop, in which this timer goes on.
            QTimer::singleShot(0, nameBox, [nameBox] { QTest::keyClick(nameBox, Qt::Key_Return); });
        }
    });
    user.start();

    // The click returns only once the dialog has closed and the export has run.
    window.controls().cmdOpslaanFoto->click();

    user.stop();
    QVERIFY(typed);
    QCOMPARE(questions, QStringList());
    QVERIFY(m_f.desktop().messages().isEmpty());
    const ReadBack file = readBack(target);
    QCOMPARE(file.format, QByteArray("gif"));
    QCOMPARE(file.image.size(), PictureSize);
    // The listing is unchanged: the existing file was replaced in place and no temporary file
    // remains.
    QCOMPARE(beeldFiles(), files);
}

// A name the user chose that is a link: the file it leads to is replaced,
// keeping its permissions, and the link stays.
void TestPhotoExport::export_throughALinkReplacesTheFileItLeadsTo()
{
    // The target lives in a separate temporary folder and is reached from Beeld only through a
    // symbolic link.
    frmRecord &window = windowWithStoredPhoto(Categorie::CD, "BMP");
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("hoes.png"));
    QVERIFY(testsupport::writeFile(target, QByteArray("de vorige foto")));
    // Owner-only rights make a replaced file with default rights detectable.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(target, ownerOnly));
    const QString link = beeld(QStringLiteral("hoes.png"));
    QVERIFY(QFile::link(target, link));
    const QStringList files = beeldFiles();
    m_f.desktop().chooseNext(link);

    window.controls().cmdOpslaanFoto->click();

    QVERIFY(m_f.desktop().messages().isEmpty());
    // The link still points at the target, so the export did not put a plain file in place of the
    // link.
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    const ReadBack file = readBack(target);
    QCOMPARE(file.format, QByteArray("png"));
    QCOMPARE(file.image.size(), PictureSize);
    // ReadUser and WriteUser describe the current user and follow the owner bits for one's own
    // file, so they are masked out before comparing with owner-only.
    QCOMPARE(QFileInfo(target).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
    QCOMPARE(beeldFiles(), files);
    // Only the target remains in its folder: no temporary file was left beside it.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hoes.png")});
}

void TestPhotoExport::export_failureIsShownAndLeavesTheTarget_data()
{
    QTest::addColumn<QString>("name");  // below Beeld/
    QTest::addColumn<int>("width");     // of the picture shown; 0: the stored one
    QTest::addColumn<bool>("readOnly"); // the file under the name
    QTest::addColumn<QString>("inMessage");

    // Each row expects one message containing the given text; for a missing folder it names that
    // folder.
    QTest::newRow("a folder that is missing") << "weg/hoes.png" << 0 << false << "weg";
    QTest::newRow("a folder under the name") << "map.bmp" << 0 << false << "map.bmp";
    // The message must carry the system's own text for a denied write.
    QTest::newRow("a read-only file") << "foto1.gif" << 0 << true << qt_error_string(EACCES);
    QTest::newRow("a picture too wide for a GIF") << "foto1.gif" << 32768 << false << "te groot";
    // 65536 is one past the largest width a JPEG header can hold.
    QTest::newRow("a picture too wide for a JPEG") << "hoes.jpg" << 65536 << false << "JPEG";
}

void TestPhotoExport::export_failureIsShownAndLeavesTheTarget()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(bool, readOnly);
    QFETCH(QString, inMessage);
    // Root may write a read-only file, so that row would not fail and is skipped.
    if (readOnly && ::geteuid() == 0)
        QSKIP("The system lets root write a read-only file: the program replaces it then.");
    frmRecord &window = windowWithStoredPhoto(Categorie::Software, "BMP");
    // Every row gets the folder map.bmp and old bytes in foto1.gif and hoes.jpg, so the checks
    // below can prove that none of them changed.
    QVERIFY(QDir(beeld()).mkdir(QStringLiteral("map.bmp")));
    const QByteArray oldBytes("de vorige foto");
    for (const QString &old : {QStringLiteral("foto1.gif"), QStringLiteral("hoes.jpg")})
        m_f.writeFile(QStringLiteral("Beeld/") + old, oldBytes);
    if (readOnly)
        QVERIFY(QFile::setPermissions(beeld(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    if (width > 0) {
        // One row high keeps the too-wide picture small in memory.
        QImage wide(width, 1, QImage::Format_RGB32);
        wide.fill(Qt::red);
        window.controls().Foto1->setPicture(wide);
    }
    const QStringList before = beeldFiles();
    m_f.desktop().chooseNext(beeld(name));

    window.controls().cmdOpslaanFoto->click();

    QCOMPARE(m_f.desktop().messages().size(), 1);
    const ui::Message &message = m_f.desktop().messages().first();
    QVERIFY2(message.text.contains(inMessage), qPrintable(message.text));
    // A failure shows a box with no icon, unlike the information box of a missing photo.
    QCOMPARE(message.icon, ui::Icon::None);
    QCOMPARE(message.buttons, ui::Buttons::Ok);
    QCOMPARE(message.title, QStringLiteral("Brosvelde"));
    QCOMPARE(beeldFiles(), before);
    QVERIFY(QFileInfo(beeld(QStringLiteral("map.bmp"))).isDir());
    QCOMPARE(fileBytes(beeld(QStringLiteral("foto1.gif"))), oldBytes);
    QCOMPARE(fileBytes(beeld(QStringLiteral("hoes.jpg"))), oldBytes);
}

void TestPhotoExport::export_fullDiskIsShownWithItsCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("GIF") << "foto1.gif";
    QTest::newRow("BMP") << "hoes.bmp";
    QTest::newRow("PNG") << "hoes.png";
    QTest::newRow("JPEG") << "hoes.jpg";
}

// The disk fills up in the middle of the file.
void TestPhotoExport::export_fullDiskIsShownWithItsCause()
{
    QFETCH(QString, name);
    frmRecord &window = m_f.loadWindow(Categorie::Boeken, true);
    window.controls().Foto1->setPicture(noisyPicture());
    const QByteArray oldBytes("de vorige foto");
    m_f.writeFile(QStringLiteral("Beeld/") + name, oldBytes);
    const QStringList before = beeldFiles();
    m_f.desktop().chooseNext(beeld(name));

    {
        // The size limit lives only in this block, so only the click's writes run under it.
        const testsupport::FileSizeLimit full(4096);
        window.controls().cmdOpslaanFoto->click();
    }

    QCOMPARE(m_f.desktop().messages().size(), 1);
    const QString text = m_f.desktop().messages().first().text;
    // The message must start with the disk-full text, name the file and carry the system's text
    // for a file grown past its limit.
    QVERIFY2(text.startsWith(QStringLiteral("Schijf vol : ")) && text.contains(name)
                 && text.contains(qt_error_string(EFBIG)),
             qPrintable(text));
    // The old file keeps its bytes and no partial or temporary file is left.
    QCOMPARE(fileBytes(beeld(name)), oldBytes);
    QCOMPARE(beeldFiles(), before);
}

// --- the web links ----------------------------------------------------------

void TestPhotoExport::links_followTheCategory_data()
{
    QTest::addColumn<Categorie>("categorie");
    QTest::addColumn<QStringList>("labels"); // from top to bottom
    QTest::addColumn<QList<LinkSite>>("sites");

    // DVD and Video show a fourth label, lblLink4, above the other three; Strips shows two.
    const QStringList three{"lblLink", "lblLink2", "lblLink3"};
    const QStringList four{"lblLink4", "lblLink", "lblLink2", "lblLink3"};
    const QList<LinkSite> searchSites{LinkSite::Shop, LinkSite::SearchBelgium, LinkSite::SearchNetherlands};
    const QList<LinkSite> coverSites{LinkSite::Shop, LinkSite::CoverSiteA, LinkSite::CoverSiteB};
    const QList<LinkSite> filmSites{LinkSite::FilmDatabase, LinkSite::Shop, LinkSite::CoverSiteA, LinkSite::CoverSiteB};
    QTest::newRow("Boeken") << Categorie::Boeken << three << searchSites;
    QTest::newRow("CD") << Categorie::CD << three << coverSites;
    QTest::newRow("Vinyl") << Categorie::Vinyl << three << coverSites;
    QTest::newRow("DVD") << Categorie::DVD << four << filmSites;
    QTest::newRow("Video") << Categorie::Video << four << filmSites;
    QTest::newRow("Software") << Categorie::Software << three << searchSites;
    QTest::newRow("Spellen") << Categorie::Spellen << three << coverSites;
    QTest::newRow("Strips") << Categorie::Strips << QStringList{"lblLink", "lblLink2"}
                            << QList<LinkSite>{LinkSite::SearchBelgium, LinkSite::SearchNetherlands};
}

void TestPhotoExport::links_followTheCategory()
{
    QFETCH(Categorie, categorie);
    QFETCH(QStringList, labels);
    QFETCH(QList<LinkSite>, sites);
    frmRecord &window = m_f.loadWindow(categorie, true);
    // The window is shown and exposed so labels report visible and receive mouse events.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<QLabel *> links;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->objectName().startsWith(QStringLiteral("lblLink")))
            links << label;
    }
    // Labels are ordered by their height on the window, to compare with the top-to-bottom order of
    // the data.
    std::sort(links.begin(), links.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    QStringList names;
    QStringList captions;
    for (QLabel *link : links) {
        names << link->objectName();
        captions << link->text();
        QVERIFY(link->isVisible());
        QVERIFY(link->font().bold() && link->font().underline());
        // Each link looks like a web link: bold, underlined, pure blue text and a pointing-hand
        // cursor.
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(names, labels);
    QStringList addresses;
    // Each caption must be the address of its site, in the same order.
    for (LinkSite site : sites)
        addresses << QString(edit::linkAddress(site));
    QCOMPARE(captions, addresses);

    // A click opens the caption's address, and the window stays as it was.
    QList<QUrl> expected;
    for (QLabel *link : links) {
        QTest::mouseClick(link, Qt::LeftButton);
        expected << QUrl(QStringLiteral("https://") + link->text());
    }
    // A right click, and a press that leaves the label, open nothing.
    QTest::mouseClick(links.first(), Qt::RightButton);
    QTest::mousePress(links.first(), Qt::LeftButton);
    QTest::mouseRelease(links.first(), Qt::LeftButton, {}, QPoint(-5, -5));
    // Only the left clicks appear, each once and in order.
    QCOMPARE(m_f.desktop().openedUrls(), expected);
    QVERIFY(m_f.desktop().messages().isEmpty());
    QVERIFY(window.isVisible());
}

void TestPhotoExport::links_withoutABrowserSaySo()
{
    frmRecord &window = m_f.loadWindow(Categorie::Strips, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The desktop now reports that opening a URL failed, as when no browser is there.
    m_f.desktop().setUrlResult(false);
    // The second link label of a Strips window.
    QLabel *link = window.controls().lblLink[1];

    QTest::mouseClick(link, Qt::LeftButton);

    // The URL is still requested, as webLinkUrl forms it from the caption; then one message naming
    // the address follows.
    QCOMPARE(m_f.desktop().openedUrls(), QList<QUrl>{edit::webLinkUrl(link->text())});
    QCOMPARE(m_f.desktop().messages().size(), 1);
    const ui::Message &message = m_f.desktop().messages().first();
    QVERIFY2(message.text.contains(link->text()), qPrintable(message.text));
    QCOMPARE(message.title, QStringLiteral("Brosvelde"));
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestPhotoExport)
#include "tst_photoexport.moc"
