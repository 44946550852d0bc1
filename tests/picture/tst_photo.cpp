// The picture control: storing a chosen file into a picture column in pieces,
// showing a column through the temporary picture file, the file chooser and
// the folder it remembers, the inner picture and its margin, and the saved
// properties.

#include "picture/Photo.h"
#include "picture/modFotoBestand.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/Twips.h"
#include "support/Catalogue.h"
#include "support/DaoCheck.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/ScriptedDesktop.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using dao::CursorLocation;
using picture::Photo;
using testsupport::fileBytes;
using testsupport::guarded;
using testsupport::Row;
using testsupport::writeFile;

// Lets the QTest data columns of storesTheFileInPieces and showsTheColumnThroughTheTemporaryFile
// carry a CursorLocation, so each row can choose a client or a server record set.
Q_DECLARE_METATYPE(dao::CursorLocation)

namespace {

// The filter the picture chooser is expected to send, unchanged: description and pattern pairs
// separated by bars, with a closing bar. dialogShowsTheFiltersAsGiven expects two dialog entries
// from it, one for each description.
const QString pictureFilter =
    QStringLiteral("Afbeeldingen(*.bmp;*.ico;*.gif;*.jpg)|*.bmp;*.ico;*.gif;*.jpg|All Files (*.*)|*.*|");

// A small real picture: a colour with one pixel of another, saved in a format.
QImage testImage(const QSize &size, const QColor &color)
{
    // An RGB32 image has no alpha, so the fill comes back opaque after a PNG, BMP, JPEG or ICO
    // round trip. The white pixel at (0, 0) keeps the picture from being one flat colour, which is
    // why tests read the colour from the middle and not from the corner.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    image.setPixelColor(0, 0, Qt::white);
    return image;
}

QByteArray pictureBytes(const char *format, const QSize &size, const QColor &color)
{
    // Encodes the image in the named format. The tests below use PNG, BMP, JPEG and ICO; a GIF is
    // built by hand further down.
    return testsupport::imageBytes(testImage(size, color), format);
}

// Picture bytes made exactly `length` long: a PNG or BMP reader stops at the
// picture's end, so the bytes after it do not matter.
QByteArray paddedPicture(const char *format, const QSize &size, const QColor &color, int length)
{
    // The padding is appended only while the picture is shorter than length, so a picture already
    // longer than length comes back unchanged. For example, a 5 x 4 PNG padded to 1025 bytes gets
    // exactly 1025 - size filler bytes.
    QByteArray bytes = pictureBytes(format, size, color);
    for (int i = 0; bytes.size() < length; ++i)
        bytes.append(char(i * 7 + 3));
    return bytes;
}

// Bytes that differ from place to place, so that a piece stored in the wrong
// order or twice shows.
QByteArray countedBytes(int length)
{
    // The buffer is left uninitialised because the loop below writes every byte.
    QByteArray bytes(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 31 + i / 251) & 0xff);
    return bytes;
}

// A large file written fast: a mark at each end around a hole.
bool writeSparseFile(const QString &path, qint64 length)
{
    // Truncate drops any earlier contents. resize then sets the full length without writing the
    // bytes in between, so a file of 40,000,000 bytes costs little to make.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(length))
        return false;
    // Fails if a seek or a four-byte write comes up short. HEAD and TAIL overlap when length is
    // under 8, but every caller passes more than 33 million.
    return file.seek(0) && file.write("HEAD") == 4 && file.seek(length - 4) && file.write("TAIL") == 4;
}

// Builds one row of tblBoeken. Titel is derived from the number, and a missing foto is passed to
// fill as an invalid QVariant.
Row book(const QString &nummer, const QVariant &foto = {})
{
    return Row{{QStringLiteral("Nummer"), nummer},
               {QStringLiteral("Titel"), QStringLiteral("Boek ") + nummer},
               {QStringLiteral("Foto"), foto}};
}

// A program folder with books in its catalogue and a record set on them.
struct BooksCatalogue : testsupport::Catalogue
{
    // Stays null until open succeeds, so callers check open's result before they touch the record
    // set.
    dao::Recordset *books = nullptr;

    // Returns false and logs the reason when the catalogue folder is unusable or when fill reports
    // a failure. fill signals success with an empty string.
    bool open(const QList<Row> &rows, CursorLocation location = CursorLocation::Client)
    {
        if (!isValid()) {
            qWarning("%s", qPrintable(error()));
            return false;
        }
        const QString failure = fill(QStringLiteral("tblBoeken"), rows);
        if (!failure.isEmpty()) {
            qWarning("%s", qPrintable(failure));
            return false;
        }
        // The record set is opened only after the table has been filled, so it sees the given
        // rows. location chooses a client-side or a server-side cursor.
        books = &Catalogue::open(QStringLiteral("tblBoeken"), location);
        return true;
    }

    // Gives the path of a file in the program folder's Beeld folder. The tests write their chosen
    // files there.
    QString file(const QString &name) const { return path() + QLatin1String("/Beeld/") + name; }

    // Reads Foto straight from the catalogue file with SQL, not through the record set. It
    // therefore shows what actually reached the table after Update or CommitTrans.
    QVariant stored(const QString &nummer) const
    {
        return testsupport::selectValue(catalogueFile(), QStringLiteral("SELECT Foto FROM tblBoeken WHERE Nummer = ?"),
                                        {nummer});
    }
};

// Chooses a file in the control through the scripted chooser.
QString choose(Photo &photo, testsupport::ScriptedDesktop &desktop, const std::optional<QString> &path)
{
    // Queues the answer for the next file request: a path, or std::nullopt for a cancel.
    // OpenFotoBestand then shows that request and returns the chosen path, or an empty string on a
    // cancel.
    desktop.chooseNext(path);
    return photo.OpenFotoBestand();
}

// The colour that the control shows at a point of itself.
QColor shownAt(Photo &photo, const QPoint &point)
{
    // grab() renders the widget into a pixmap, so the control does not have to be shown on screen
    // for its pixels to be read.
    return photo.grab().toImage().pixelColor(point);
}

} // namespace

// Groups the tests under the headings storing, showing, the chooser, the inner picture and the
// saved properties. Tests that touch the catalogue run their body inside guarded.
class TestPhoto : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void piecesOfAFile_data();
    void piecesOfAFile();
    void storesTheFileInPieces_data();
    void storesTheFileInPieces();
    void storesUpTo32MiB_data();
    void storesUpTo32MiB();
    void storesNothingWithoutBytes_data();
    void storesNothingWithoutBytes();

    void showsTheColumnThroughTheTemporaryFile_data();
    void showsTheColumnThroughTheTemporaryFile();
    void smallAfterLargeRewritesTheTemporaryFile();
    void temporaryFileReplacesALinkInItsPlace_data();
    void temporaryFileReplacesALinkInItsPlace();
    void failedLoadKeepsTheShownPicture_data();
    void failedLoadKeepsTheShownPicture();

    void chooserAsksForAPicture();
    void cancelClearsThePictureAndKeepsTheStoredOne();
    void unreadableChoiceIsReportedAndStaysChosen();
    void chooserRemembersTheFolder_data();
    void chooserRemembersTheFolder();
    void chooserIsOwnedByTheWindowOfItsControl();
    void fileNameEndingInABlankIsShownAndStored();
    void dialogShowsTheFiltersAsGiven_data();
    void dialogShowsTheFiltersAsGiven();
    void kiesBestandFillsInItsArguments_data();
    void kiesBestandFillsInItsArguments();
    void resetAndRefreshLeaveTheChosenFile();

    void innerPictureLeavesAMargin_data();
    void innerPictureLeavesAMargin();
    void clickOnlyOnTheInnerPicture_data();
    void clickOnlyOnTheInnerPicture();
    void drawsBackColorBorderAndStretch();

    void savedPropertiesDefaults();
    void savedPropertiesOrders();
    void savedPropertiesOnlyWhenChanged_data();
    void savedPropertiesOnlyWhenChanged();
    void writingAPropertyMarksItChanged();
};

void TestPhoto::init()
{
    // Runs before each test function and clears the picture-module state that the tests read back,
    // such as LaatsteMap() and EigenaarVenster(). chooserAsksForAPicture, for instance, expects
    // LaatsteMap() to be empty at its start.
    picture::resetFotoBestand();
}

// --- storing -----------------------------------------------------------------

void TestPhoto::piecesOfAFile_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("available"); // bytes the file gives
    QTest::addColumn<bool>("complete");
    // For rows under 1 MiB this holds every piece size. For the large rows it holds only the size
    // of the first piece, or nothing when nothing may be appended.
    QTest::addColumn<QList<int>>("pieces"); // the sizes, or a first size and a count

    QTest::newRow("1") << qint64(1) << qint64(1) << true << QList<int>{1};
    QTest::newRow("1023") << qint64(1023) << qint64(1023) << true << QList<int>{1023};
    QTest::newRow("1024") << qint64(1024) << qint64(1024) << true << QList<int>{1024};
    // The remainder comes first and the whole 1024-byte pieces after it. For example, 1025 = 1 +
    // 1024 gives {1, 1024}, and 2500 = 452 + 2 * 1024 gives {452, 1024, 1024}.
    QTest::newRow("1025") << qint64(1025) << qint64(1025) << true << QList<int>{1, 1024};
    QTest::newRow("2048") << qint64(2048) << qint64(2048) << true << QList<int>{1024, 1024};
    QTest::newRow("2500") << qint64(2500) << qint64(2500) << true << QList<int>{452, 1024, 1024};
    // The caller claims 2500 bytes but the buffer holds 2000. The first two pieces take 452 + 1024
    // = 1476 bytes, leaving 524, which is short of the next 1024, so the call reports failure
    // after two pieces.
    QTest::newRow("file shorter than told") << qint64(2500) << qint64(2000) << false << QList<int>{452, 1024};
    // 33554431 = 32767 * 1024 + 1023 is the longest length accepted: a first piece of 1023 bytes
    // and then 32767 whole pieces.
    QTest::newRow("32767 whole pieces") << qint64(33554431) << qint64(33554431) << true << QList<int>{1023};
    // 33554432 = 32768 * 1024 would need 32768 whole pieces. It is refused before any piece is
    // handed to the callback.
    QTest::newRow("32768 whole pieces") << qint64(33554432) << qint64(33554432) << false << QList<int>{};
}

void TestPhoto::piecesOfAFile()
{
    QFETCH(qint64, length);
    QFETCH(qint64, available);
    QFETCH(bool, complete);
    QFETCH(QList<int>, pieces);
    // The buffer holds `available` bytes, while appendInPieces is told `length`; the two differ
    // only in the short-file row. The int cast holds, since no row exceeds 33554432.
    QByteArray bytes = countedBytes(int(available));
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<int> sizes;
    QByteArray appended;

    // The callback receives each piece in the order it is read. Both the sizes and the joined
    // bytes are kept, so a piece that is out of order, repeated or missing shows up in either
    // check.
    const bool result = picture::appendInPieces(file, length, [&](const QByteArray &piece) {
        sizes << int(piece.size());
        appended += piece;
    });

    QCOMPARE(result, complete);
    // The joined pieces must be a prefix of the source bytes. This holds for the failing rows as
    // well, where only part of the data was passed on.
    QVERIFY(bytes.startsWith(appended));
    if (length < 1024 * 1024) {
        QCOMPARE(sizes, pieces);
        return;
    }
    // The large ones: the remainder first, then nothing but whole pieces.
    if (complete) {
        // One remainder piece plus 32767 whole pieces. count(1024) leaves out the first piece,
        // because that piece is 1023 bytes long.
        QCOMPARE(sizes.size(), 32768);
        QCOMPARE(sizes.first(), pieces.first());
        QCOMPARE(sizes.count(1024), 32767);
        QCOMPARE(appended.size(), bytes.size());
    } else {
        QVERIFY(sizes.isEmpty());
    }
}

void TestPhoto::storesTheFileInPieces_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<CursorLocation>("location");

    // A remainder alone, whole pieces alone, both, on either kind of record set.
    for (const int length : {1, 1024, 1025, 2048, 2500}) {
        // The lengths cover a remainder alone (1), whole pieces alone (1024 and 2048) and both
        // (1025 and 2500). Each length runs on a client and on a server record set.
        QTest::addRow("%d bytes, client", length) << length << CursorLocation::Client;
        QTest::addRow("%d bytes, server", length) << length << CursorLocation::Server;
    }
}

void TestPhoto::storesTheFileInPieces()
{
    QFETCH(int, length);
    QFETCH(CursorLocation, location);
    guarded([&] {
        BooksCatalogue catalogue;
        // The row holds an older, longer photo: the first piece replaces it.
        QVERIFY(catalogue.open({book("1", countedBytes(5000).right(4000))}, location));
        testsupport::ScriptedDesktop desktop;
        const QByteArray bytes = countedBytes(length);
        const QString path = catalogue.file(QStringLiteral("foto.jpg"));
        QVERIFY(writeFile(path, bytes));

        Photo photo;
        QCOMPARE(choose(photo, desktop, path), path);
        // The spy is created only after the choice, so it counts just the signals raised by
        // FotoOpslaan. Their arguments are a success flag and the path of the chosen file.
        QSignalSpy saving(&photo, &Photo::OnFotoSaving);
        catalogue.connection().BeginTrans();
        // Update writes what FotoOpslaan put in the field. The commit follows, so that stored()
        // reads the row from the catalogue file.
        photo.FotoOpslaan(catalogue.books->Fields(QStringLiteral("Foto")));
        catalogue.books->Update();
        catalogue.connection().CommitTrans();

        QCOMPARE(saving.count(), 1);
        QCOMPARE(saving.at(0).at(0).toBool(), true);
        QCOMPARE(saving.at(0).at(1).toString(), path);
        QCOMPARE(catalogue.stored(QStringLiteral("1")).toByteArray(), bytes);
        // ActualSize must equal the file length, confirming that no bytes were left over from the
        // older 4000-byte value.
        QCOMPARE(catalogue.books->Fields(QStringLiteral("Foto")).ActualSize(), qint64(length));
        // The file was let go: it can be replaced at once.
        QVERIFY(QFile::remove(path));
    });
}

void TestPhoto::storesUpTo32MiB_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("stored");

    // The longest file that can be stored, 32767 whole pieces plus 1023 bytes. Exactly 32 MiB, or
    // any larger file, is refused and leaves the older photo in place.
    QTest::newRow("32767 whole pieces and 1023 bytes") << qint64(33554431) << true;
    QTest::newRow("32 MiB") << qint64(33554432) << false;
    QTest::newRow("more than 32 MiB") << qint64(40000000) << false;
}

void TestPhoto::storesUpTo32MiB()
{
    QFETCH(qint64, length);
    QFETCH(bool, stored);
    guarded([&] {
        BooksCatalogue catalogue;
        const QByteArray old = countedBytes(3000);
        QVERIFY(catalogue.open({book("1", old)}));
        testsupport::ScriptedDesktop desktop;
        const QString path = catalogue.file(QStringLiteral("groot.jpg"));
        // Only the two ends are marked, so the comparison in the stored case also checks that the
        // file was read through to its last four bytes.
        QVERIFY(writeSparseFile(path, length));

        Photo photo;
        choose(photo, desktop, path);
        QSignalSpy saving(&photo, &Photo::OnFotoSaving);
        photo.FotoOpslaan(catalogue.books->Fields(QStringLiteral("Foto")));
        // Update is called only if the record set is in edit mode; the refused lengths are not
        // expected to need it.
        if (catalogue.books->isEditing())
            catalogue.books->Update();

        QCOMPARE(saving.count(), 1);
        QCOMPARE(saving.at(0).at(0).toBool(), stored);
        QCOMPARE(saving.at(0).at(1).toString(), path);
        if (stored)
            QVERIFY(catalogue.stored(QStringLiteral("1")).toByteArray() == fileBytes(path));
        else
            QCOMPARE(catalogue.stored(QStringLiteral("1")).toByteArray(), old);
    });
}

void TestPhoto::storesNothingWithoutBytes_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("events");

    // No bytes to read (nothing chosen, a cancel, or an empty file) means no OnFotoSaving at all.
    // A chosen file that can no longer be read raises one failure event carrying its path.
    QTest::newRow("nothing chosen") << "none" << 0;
    QTest::newRow("chooser cancelled") << "cancelled" << 0;
    QTest::newRow("file of 0 bytes") << "empty" << 0;
    QTest::newRow("file gone since it was chosen") << "gone" << 1;
    QTest::newRow("file unreadable") << "unreadable" << 1;
}

void TestPhoto::storesNothingWithoutBytes()
{
    QFETCH(QString, situation);
    QFETCH(int, events);
    guarded([&] {
        BooksCatalogue catalogue;
        const QByteArray old = pictureBytes("PNG", QSize(4, 3), Qt::blue);
        QVERIFY(catalogue.open({book("1", old)}));
        testsupport::ScriptedDesktop desktop;
        const QString path = catalogue.file(QStringLiteral("leeg.jpg"));
        Photo photo;
        if (situation == QLatin1String("empty")) {
            QVERIFY(writeFile(path, QByteArray()));
            choose(photo, desktop, path);
        } else if (situation == QLatin1String("gone")) {
            QVERIFY(writeFile(path, pictureBytes("PNG", QSize(2, 2), Qt::red)));
            choose(photo, desktop, path);
            QVERIFY(QFile::remove(path));
        } else if (situation == QLatin1String("unreadable")) {
            QVERIFY(writeFile(path, pictureBytes("PNG", QSize(2, 2), Qt::red)));
            choose(photo, desktop, path);
            // Leaves only the owner's write permission, which takes away read access. When the
            // file can still be opened, as with rights that read any file, the row is skipped
            // because it would test nothing.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("Running with rights that read any file");
        } else if (situation == QLatin1String("cancelled")) {
            choose(photo, desktop, path);
            // A cancel after a choice clears the chosen name, so this row has nothing to store.
            choose(photo, desktop, std::nullopt);
        }

        QSignalSpy saving(&photo, &Photo::OnFotoSaving);
        photo.FotoOpslaan(catalogue.books->Fields(QStringLiteral("Foto")));
        if (catalogue.books->isEditing())
            catalogue.books->Update();

        QCOMPARE(saving.count(), events);
        if (events) {
            QCOMPARE(saving.at(0).at(0).toBool(), false);
            QCOMPARE(saving.at(0).at(1).toString(), path);
        }
        // In every situation the blue PNG that was already stored must stay in the row untouched.
        QCOMPARE(catalogue.stored(QStringLiteral("1")).toByteArray(), old);
    });
}

// --- showing -----------------------------------------------------------------

void TestPhoto::showsTheColumnThroughTheTemporaryFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<CursorLocation>("location");

    const QSize size(5, 4);
    // One piece exactly; one piece and one byte; the formats of the chooser.
    QTest::newRow("1024 bytes") << paddedPicture("PNG", size, Qt::red, 1024) << size << CursorLocation::Client;
    QTest::newRow("1025 bytes") << paddedPicture("PNG", size, Qt::red, 1025) << size << CursorLocation::Client;
    QTest::newRow("1025 bytes, server") << paddedPicture("BMP", size, Qt::red, 1025) << size << CursorLocation::Server;
    QTest::newRow("BMP") << pictureBytes("BMP", size, Qt::red) << size << CursorLocation::Client;
    QTest::newRow("JPEG") << pictureBytes("JPEG", QSize(40, 30), Qt::red) << QSize(40, 30) << CursorLocation::Client;
    // Qt writes no GIF: one red point, by hand.
    const QByteArray gif = QByteArray::fromHex("474946383961010001008000"
                                               "00ff0000000000"
                                               "2c0000000001000100000202440100"
                                               "3b");
    QTest::newRow("GIF") << gif << QSize(1, 1) << CursorLocation::Client;
    QTest::newRow("ICO") << pictureBytes("ICO", QSize(16, 16), Qt::red) << QSize(16, 16) << CursorLocation::Client;
    // A 300 x 200 BMP takes many pieces, which exercises a long column read through a server
    // cursor.
    QTest::newRow("large BMP") << pictureBytes("BMP", QSize(300, 200), Qt::red) << QSize(300, 200)
                               << CursorLocation::Server;
}

void TestPhoto::showsTheColumnThroughTheTemporaryFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(CursorLocation, location);
    guarded([&] {
        BooksCatalogue catalogue;
        QVERIFY(catalogue.open({book("1", bytes)}, location));
        Photo photo;
        QSignalSpy loading(&photo, &Photo::OnFotoLoading);

        const QString result = photo.LadenFotoBestand(catalogue.books->Fields(QStringLiteral("Foto")));

        // The result is the absolute path of the program's temporary picture file, and the next
        // check places that file in the catalogue's Data folder.
        QCOMPARE(result, QFileInfo(ProgramFolder::temporaryPictureFile()).absoluteFilePath());
        QCOMPARE(QFileInfo(result).absolutePath(), QDir(catalogue.path() + "/Data").absolutePath());
        QCOMPARE(fileBytes(result), bytes);
        QCOMPARE(loading.count(), 1);
        QCOMPARE(loading.at(0).at(0).toBool(), true);
        // A successful load reports true with an empty message.
        QCOMPARE(loading.at(0).at(1).toString(), QString());
        QCOMPARE(photo.Picture().size(), size);
        // The colour is sampled in the middle because (0, 0) is white, and the thresholds leave
        // room for JPEG to shift the colours.
        const QColor middle = photo.Picture().pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY2(middle.red() > 200 && middle.green() < 60 && middle.blue() < 60, qPrintable(middle.name()));
        // Showing a column does not count as choosing a file, so the chosen name stays empty.
        QCOMPARE(photo.NaamFotoBestand(), QString());
    });
}

void TestPhoto::smallAfterLargeRewritesTheTemporaryFile()
{
    guarded([&] {
        BooksCatalogue catalogue;
        const QByteArray large = pictureBytes("BMP", QSize(120, 90), Qt::green);
        const QByteArray small = pictureBytes("PNG", QSize(3, 2), Qt::blue);
        // The large picture must be over three times the size of the small one. If the temporary
        // file were overwritten in place without truncating, its leftover tail would change the
        // size checked below.
        QVERIFY(large.size() > 3 * small.size());
        QVERIFY(catalogue.open({book("1", large), book("2", small)}));
        Photo photo;

        QVERIFY(!photo.LadenFotoBestand(catalogue.books->Fields(QStringLiteral("Foto"))).isEmpty());
        QCOMPARE(photo.Picture().size(), QSize(120, 90));
        catalogue.books->MoveNext();
        const QString result = photo.LadenFotoBestand(catalogue.books->Fields(QStringLiteral("Foto")));

        // The temporary file must end where the small picture ends.
        QCOMPARE(QFileInfo(result).size(), qint64(small.size()));
        QCOMPARE(fileBytes(result), small);
        QCOMPARE(photo.Picture().size(), QSize(3, 2));
    });
}

void TestPhoto::temporaryFileReplacesALinkInItsPlace_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to a file") << true;
    QTest::newRow("link to nothing yet") << false;
}

void TestPhoto::temporaryFileReplacesALinkInItsPlace()
{
    QFETCH(bool, targetExists);
    guarded([&] {
        BooksCatalogue catalogue;
        const QByteArray bytes = pictureBytes("PNG", QSize(5, 4), Qt::red);
        QVERIFY(catalogue.open({book("1", bytes)}));
        // A link planted where the temporary file goes, to a file outside.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString target = elsewhere.filePath(QStringLiteral("bashrc"));
        const QByteArray precious("alias ll='ls -l'\n");
        if (targetExists)
            QVERIFY(writeFile(target, precious));
        // Plants a symbolic link at the temporary file's path. The test then checks that loading
        // replaces the link with a regular file instead of writing through it.
        QVERIFY(QFile::link(target, ProgramFolder::temporaryPictureFile()));
        Photo photo;

        const QString result = photo.LadenFotoBestand(catalogue.books->Fields(QStringLiteral("Foto")));

        QCOMPARE(result, QFileInfo(ProgramFolder::temporaryPictureFile()).absoluteFilePath());
        QCOMPARE(photo.Picture().size(), QSize(5, 4));
        const QFileInfo written(result);
        QVERIFY(!written.isSymLink());
        QCOMPARE(fileBytes(result), bytes);
        // When the target did not exist, writing through the link would have created it. The test
        // requires that it still does not exist, and that an existing target keeps its contents.
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists)
            QCOMPARE(fileBytes(target), precious);
        // Nothing else is left in the folder.
        QCOMPARE(QDir(written.absolutePath()).entryList({QStringLiteral("RscPic*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("RscPic.tmp")});
    });
}

void TestPhoto::failedLoadKeepsTheShownPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("temporaryFileIsAFolder");

    QTest::newRow("not a picture") << QByteArray("Dit is geen afbeelding, maar tekst.") << false;
    // The first 60 bytes of a PNG, which do not make a complete picture.
    QTest::newRow("a broken picture") << pictureBytes("PNG", QSize(30, 30), Qt::red).left(60) << false;
    // 33554432 bytes is one byte past the longest length that can be stored; this row expects the
    // load to fail as well.
    QTest::newRow("32 MiB") << QByteArray(33554432, 'x') << false;
    // The temporary file is replaced by a folder of the same name, so writing the column out to it
    // fails.
    QTest::newRow("temporary file cannot be written") << pictureBytes("PNG", QSize(2, 2), Qt::red) << true;
}

void TestPhoto::failedLoadKeepsTheShownPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, temporaryFileIsAFolder);
    guarded([&] {
        BooksCatalogue catalogue;
        const QByteArray shown = pictureBytes("PNG", QSize(7, 6), Qt::green);
        QVERIFY(catalogue.open({book("1", shown), book("2", bytes)}));
        testsupport::ScriptedDesktop desktop;
        const QString chosen = catalogue.file(QStringLiteral("gekozen.png"));
        QVERIFY(writeFile(chosen, shown));
        Photo photo;
        // Also makes a chosen file, so the test can check that a failed load leaves the chosen
        // name as it was.
        choose(photo, desktop, chosen);
        QVERIFY(!photo.LadenFotoBestand(catalogue.books->Fields(QStringLiteral("Foto"))).isEmpty());
        const QImage before = photo.Picture();
        QCOMPARE(before.size(), QSize(7, 6));
        if (temporaryFileIsAFolder) {
            // Removes the temporary file that the first load wrote, so a folder can take its
            // place.
            QVERIFY(QFile::remove(ProgramFolder::temporaryPictureFile()));
            QVERIFY(QDir().mkdir(ProgramFolder::temporaryPictureFile()));
        }
        catalogue.books->MoveNext();
        QSignalSpy loading(&photo, &Photo::OnFotoLoading);

        const QString result = photo.LadenFotoBestand(catalogue.books->Fields(QStringLiteral("Foto")));

        // On failure the call returns an empty string and raises one OnFotoLoading with false and
        // a non-empty reason. It shows no message box, and the picture and the chosen name stay as
        // they were.
        QCOMPARE(result, QString());
        QCOMPARE(loading.count(), 1);
        QCOMPARE(loading.at(0).at(0).toBool(), false);
        QVERIFY(!loading.at(0).at(1).toString().isEmpty());
        QCOMPARE(photo.Picture(), before);
        QCOMPARE(photo.NaamFotoBestand(), chosen);
        QVERIFY(desktop.messages().isEmpty());
        // No half-written file of its own is left beside it.
        QCOMPARE(QDir(catalogue.path() + "/Data").entryList({QStringLiteral("RscPic.tmp.*")}, QDir::AllEntries),
                 QStringList());
    });
}

// --- the chooser -------------------------------------------------------------

void TestPhoto::chooserAsksForAPicture()
{
    testsupport::TestFolder folder;
    QVERIFY(folder.isValid());
    testsupport::ScriptedDesktop desktop;
    QWidget window;
    Photo *photo = new Photo(&window);

    // No answer was queued, so the scripted chooser returns nothing and the call returns an empty
    // string.
    QCOMPARE(photo->OpenFotoBestand(), QString());

    QCOMPARE(desktop.fileRequests().size(), 1);
    const ui::FileRequest &request = desktop.fileRequests().first();
    QCOMPARE(request.kind, ui::FileRequest::Open);
    QCOMPARE(request.title, QStringLiteral("Kies een afbeelding."));
    QCOMPARE(request.filter, pictureFilter);
    // The request must start in the picture folder with a trailing slash, both as the test
    // folder's Beeld folder and as ProgramFolder::pictureFolder() reports it.
    QCOMPARE(request.start, folder.path() + QStringLiteral("/Beeld/"));
    QCOMPARE(request.start, ProgramFolder::pictureFolder() + '/');
    QCOMPARE(request.parent, &window);
    // After the call the module records this control as the owner of the chooser.
    QCOMPARE(picture::EigenaarVenster(), photo);
    QVERIFY(desktop.messages().isEmpty());
    // A chooser that returns nothing leaves the remembered folder empty.
    QCOMPARE(picture::LaatsteMap(), QString());
}

void TestPhoto::cancelClearsThePictureAndKeepsTheStoredOne()
{
    guarded([&] {
        BooksCatalogue catalogue;
        const QByteArray stored = pictureBytes("PNG", QSize(4, 4), Qt::blue);
        QVERIFY(catalogue.open({book("1", stored)}));
        testsupport::ScriptedDesktop desktop;
        const QString path = catalogue.file(QStringLiteral("ander.png"));
        QVERIFY(writeFile(path, pictureBytes("PNG", QSize(9, 8), Qt::red)));
        Photo photo;
        QCOMPARE(choose(photo, desktop, path), path);
        QCOMPARE(photo.Picture().size(), QSize(9, 8));
        QCOMPARE(photo.NaamFotoBestand(), path);

        // A cancel empties the picture and the chosen name. The folder of the earlier choice stays
        // remembered, and the stored photo stays untouched because FotoOpslaan then starts no edit
        // and raises no event.
        QCOMPARE(choose(photo, desktop, std::nullopt), QString());

        QVERIFY(photo.Picture().isNull());
        QCOMPARE(photo.NaamFotoBestand(), QString());
        QCOMPARE(picture::LaatsteMap(), QFileInfo(path).absolutePath());
        QSignalSpy saving(&photo, &Photo::OnFotoSaving);
        photo.FotoOpslaan(catalogue.books->Fields(QStringLiteral("Foto")));
        QVERIFY(!catalogue.books->isEditing());
        QCOMPARE(saving.count(), 0);
        QCOMPARE(catalogue.stored(QStringLiteral("1")).toByteArray(), stored);
        QVERIFY(desktop.messages().isEmpty());
    });
}

void TestPhoto::unreadableChoiceIsReportedAndStaysChosen()
{
    guarded([&] {
        BooksCatalogue catalogue;
        QVERIFY(catalogue.open({book("1")}));
        testsupport::ScriptedDesktop desktop;
        const QString picturePath = catalogue.file(QStringLiteral("goed.png"));
        const QString textPath = catalogue.file(QStringLiteral("tekst.jpg"));
        const QByteArray text("Geen afbeelding, ook al heet het zo.");
        QVERIFY(writeFile(picturePath, pictureBytes("PNG", QSize(6, 5), Qt::red)));
        QVERIFY(writeFile(textPath, text));
        QWidget window;
        Photo *photo = new Photo(&window);
        choose(*photo, desktop, picturePath);
        const QImage before = photo->Picture();
        QVERIFY(desktop.messages().isEmpty());

        // A file that is not a picture is still returned and becomes the chosen file. One plain OK
        // message reports it, and the picture shown before stays on screen.
        QCOMPARE(choose(*photo, desktop, textPath), textPath);

        QCOMPARE(desktop.messages().size(), 1);
        const ui::Message &message = desktop.messages().first();
        QVERIFY(!message.text.isEmpty());
        QCOMPARE(message.icon, ui::Icon::None);
        QCOMPARE(message.buttons, ui::Buttons::Ok);
        // The message title may be empty or the program's title; either passes.
        QVERIFY(message.title.isEmpty() || message.title == ui::programTitle());
        QCOMPARE(photo->Picture(), before);
        QCOMPARE(photo->NaamFotoBestand(), textPath);

        // The host's save stores the file all the same.
        QSignalSpy saving(photo, &Photo::OnFotoSaving);
        photo->FotoOpslaan(catalogue.books->Fields(QStringLiteral("Foto")));
        catalogue.books->Update();
        QCOMPARE(saving.count(), 1);
        QCOMPARE(saving.at(0).at(0).toBool(), true);
        // The bytes of the unreadable choice are stored as they are, and the event still reports
        // success.
        QCOMPARE(catalogue.stored(QStringLiteral("1")).toByteArray(), text);
    });
}

void TestPhoto::chooserRemembersTheFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("folder");

    QTest::newRow("picture folder") << "/home/eigenaar/Brosvelde/Beeld/x.jpg"
                                    << "/home/eigenaar/Brosvelde/Beeld";
    // The folder is everything before the last slash, and a file at the root gives "/".
    QTest::newRow("root folder") << "/x.jpg"
                                 << "/";
    // A trailing blank stays part of the file name and does not change the folder.
    QTest::newRow("name ending in a blank") << "/mnt/foto's/y.gif "
                                            << "/mnt/foto's";
    QTest::newRow("folder starting with a blank") << "/mnt/ oud/y.gif"
                                                  << "/mnt/ oud";
    // 30 names of 13 characters joined by 29 slashes, plus a leading slash, make 420 characters.
    // The remembered folder must not be cut at 254.
    const QString deep = QStringLiteral("/") + QStringList(30, QStringLiteral("een-lange-map")).join('/');
    QTest::newRow("path over 254 characters") << deep + "/z.bmp" << deep;
}

void TestPhoto::chooserRemembersTheFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, folder);
    testsupport::TestFolder programFolder;
    QVERIFY(programFolder.isValid());
    testsupport::ScriptedDesktop desktop;
    Photo photo;

    // The path as the dialog gave it, blanks and all.
    QCOMPARE(choose(photo, desktop, chosen), chosen);
    QCOMPARE(photo.NaamFotoBestand(), chosen);
    QCOMPARE(picture::LaatsteMap(), folder);
    // A cancel keeps the folder; the next chooser opens there, also in
    // another control.
    choose(photo, desktop, std::nullopt);
    Photo other;
    choose(other, desktop, std::nullopt);

    // The first request opens in the picture folder. The next two open in the remembered folder,
    // which has no trailing slash, and the third of them comes from a different control, so the
    // folder is shared by all controls.
    QCOMPARE(desktop.fileRequests().size(), 3);
    QCOMPARE(desktop.fileRequests().at(0).start, ProgramFolder::pictureFolder() + '/');
    QCOMPARE(desktop.fileRequests().at(1).start, folder);
    QCOMPARE(desktop.fileRequests().at(2).start, folder);
    QCOMPARE(picture::LaatsteMap(), folder);
}

void TestPhoto::chooserIsOwnedByTheWindowOfItsControl()
{
    testsupport::TestFolder folder;
    QVERIFY(folder.isValid());
    testsupport::ScriptedDesktop desktop;
    QWidget settingsWindow;
    QWidget recordWindow;
    QWidget *frame = new QWidget(&recordWindow);
    Photo *foto2 = new Photo(&settingsWindow);
    // foto1 sits inside a frame, so its window is recordWindow, two levels up.
    Photo *foto1 = new Photo(frame);

    foto1->OpenFotoBestand();
    foto2->OpenFotoBestand();
    foto1->OpenFotoBestand();

    QCOMPARE(desktop.fileRequests().size(), 3);
    // Each request is parented to the top-level window of the control that opened it, not to the
    // control's direct parent.
    QCOMPARE(desktop.fileRequests().at(0).parent, &recordWindow);
    QCOMPARE(desktop.fileRequests().at(1).parent, &settingsWindow);
    QCOMPARE(desktop.fileRequests().at(2).parent, &recordWindow);
    // The owner is the control that opened the chooser last. Deleting that control clears it to
    // null.
    QCOMPARE(picture::EigenaarVenster(), foto1);
    delete foto1;
    QCOMPARE(picture::EigenaarVenster(), nullptr);
}

void TestPhoto::fileNameEndingInABlankIsShownAndStored()
{
    guarded([&] {
        BooksCatalogue catalogue;
        QVERIFY(catalogue.open({book("1")}));
        testsupport::ScriptedDesktop desktop;
        // Beside it a file of the trimmed name, which must not be the one taken.
        const QString path = catalogue.file(QStringLiteral("omslag.png "));
        const QByteArray bytes = pictureBytes("PNG", QSize(6, 5), Qt::red);
        QVERIFY(writeFile(path, bytes));
        // The decoy is 2 x 2 and blue. A trimmed path would pick it instead of the 6 x 5 red
        // picture checked below.
        QVERIFY(writeFile(catalogue.file(QStringLiteral("omslag.png")), pictureBytes("PNG", QSize(2, 2), Qt::blue)));
        Photo photo;

        QCOMPARE(choose(photo, desktop, path), path);

        QVERIFY(desktop.messages().isEmpty());
        QCOMPARE(photo.Picture().size(), QSize(6, 5));
        photo.FotoOpslaan(catalogue.books->Fields(QStringLiteral("Foto")));
        catalogue.books->Update();
        QCOMPARE(catalogue.stored(QStringLiteral("1")).toByteArray(), bytes);
    });
}

void TestPhoto::dialogShowsTheFiltersAsGiven_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("pictures") << pictureFilter
                              << QStringList{"Afbeeldingen(*.bmp;*.ico;*.gif;*.jpg)", "All Files (*.*)"};
    // A single pair gives a single entry. The pattern half of each pair is never shown.
    QTest::newRow("text files") << "Tekstbestanden (*.txt)|*.txt|" << QStringList{"Tekstbestanden (*.txt)"};
    // A description with no pattern in parentheses is shown as it is.
    QTest::newRow("a plain description") << "Tekst|*.txt;*.lst|" << QStringList{"Tekst"};
}

void TestPhoto::dialogShowsTheFiltersAsGiven()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    ui::FileRequest request;
    request.filter = filter;
    const std::unique_ptr<QFileDialog> dialog = ui::makeFileDialog(request);
    // The test can only find "fileTypeCombo" when makeFileDialog builds Qt's widget-based dialog
    // rather than a native one.
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QStringList texts;
    for (int i = 0; i < types->count(); ++i)
        texts << types->itemText(i);
    QCOMPARE(texts, shown);
}

void TestPhoto::kiesBestandFillsInItsArguments_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("beginMap");
    QTest::addColumn<QString>("laatsteMap");
    QTest::addColumn<QString>("expectedFilter");
    QTest::addColumn<QString>("expectedTitel");
    // Also covered: a filter without its closing bar gets one, an empty title becomes "Openen
    // bestand", and an empty folder becomes the program folder with a slash. A remembered folder
    // takes the place of the given folder.
    QTest::addColumn<QString>("expectedBeginMap"); // "<program>" stands for the program's folder

    QTest::newRow("as given") << "Tekst|*.txt|"
                              << "Kies"
                              << "/tmp/a"
                              << ""
                              << "Tekst|*.txt|"
                              << "Kies"
                              << "/tmp/a";
    QTest::newRow("filter gets its last bar") << "Tekst|*.txt"
                                              << "Kies"
                                              << "/tmp/a"
                                              << ""
                                              << "Tekst|*.txt|"
                                              << "Kies"
                                              << "/tmp/a";
    QTest::newRow("empty title and folder") << "Tekst|*.txt|"
                                            << ""
                                            << ""
                                            << ""
                                            << "Tekst|*.txt|"
                                            << "Openen bestand"
                                            << "<program>/";
    QTest::newRow("last folder wins") << "Tekst|*.txt|"
                                      << "Kies"
                                      << "/tmp/a"
                                      << "/srv/beelden"
                                      << "Tekst|*.txt|"
                                      << "Kies"
                                      << "/srv/beelden";
    QTest::newRow("last folder fills an empty one") << "Tekst|*.txt|"
                                                    << "Kies"
                                                    << ""
                                                    << "/srv/beelden"
                                                    << "Tekst|*.txt|"
                                                    << "Kies"
                                                    << "/srv/beelden";
}

void TestPhoto::kiesBestandFillsInItsArguments()
{
    QFETCH(QString, filter);
    QFETCH(QString, titel);
    QFETCH(QString, beginMap);
    QFETCH(QString, laatsteMap);
    QFETCH(QString, expectedFilter);
    QFETCH(QString, expectedTitel);
    QFETCH(QString, expectedBeginMap);
    testsupport::TestFolder folder;
    QVERIFY(folder.isValid());
    // Turns the placeholder into the path of this test's program folder.
    expectedBeginMap.replace(QStringLiteral("<program>"), ProgramFolder::path());
    testsupport::ScriptedDesktop desktop;
    // An earlier call with a queued answer sets the remembered folder. clear() then drops that
    // request, so only the call under test is counted.
    if (!laatsteMap.isEmpty()) {
        desktop.chooseNext(laatsteMap + QStringLiteral("/eerder.jpg"));
        QString f, t, b;
        // KiesBestand takes its three arguments by reference and fills them in, so even this setup
        // call needs variables it can write to.
        picture::KiesBestand(f, t, b);
        desktop.clear();
    }

    // With nothing queued the call returns an empty string, yet it still writes back the filled-in
    // filter, title and start folder.
    QCOMPARE(picture::KiesBestand(filter, titel, beginMap), QString());

    QCOMPARE(filter, expectedFilter);
    QCOMPARE(titel, expectedTitel);
    QCOMPARE(beginMap, expectedBeginMap);
    QCOMPARE(desktop.fileRequests().size(), 1);
    QCOMPARE(desktop.fileRequests().first().filter, expectedFilter);
    QCOMPARE(desktop.fileRequests().first().title, expectedTitel);
    QCOMPARE(desktop.fileRequests().first().start, expectedBeginMap);
    // A call that returns nothing leaves the remembered folder as it was: empty, or the folder of
    // the setup call.
    QCOMPARE(picture::LaatsteMap(), laatsteMap);
}

void TestPhoto::resetAndRefreshLeaveTheChosenFile()
{
    testsupport::TestFolder folder;
    QVERIFY(folder.isValid());
    testsupport::ScriptedDesktop desktop;
    const QString path = folder.path() + QStringLiteral("/Beeld/eerst.png");
    QVERIFY(writeFile(path, pictureBytes("PNG", QSize(6, 2), Qt::red)));
    Photo photo;

    photo.Refresh(); // nothing chosen: nothing happens
    QVERIFY(photo.Picture().isNull());
    choose(photo, desktop, path);
    // Reset empties the picture but keeps the chosen name, so Refresh can read the file again
    // later.
    photo.Reset();
    QVERIFY(photo.Picture().isNull());
    QCOMPARE(photo.NaamFotoBestand(), path);
    // The file changed on disk; Refresh shows it as it is now.
    QVERIFY(writeFile(path, pictureBytes("PNG", QSize(3, 7), Qt::red)));
    photo.Refresh();
    QCOMPARE(photo.Picture().size(), QSize(3, 7));
    // Setting a picture directly changes neither the chosen name nor opens a chooser; the whole
    // sequence makes just one file request.
    photo.setPicture(testImage(QSize(1, 1), Qt::blue));
    QCOMPARE(photo.NaamFotoBestand(), path);
    QCOMPARE(desktop.fileRequests().size(), 1);
}

// --- the inner picture -------------------------------------------------------

void TestPhoto::innerPictureLeavesAMargin_data()
{
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<int>("heightTwips");

    QTest::newRow("record window") << 2895 << 3495;
    QTest::newRow("smallest host") << 1575 << 1455;
    QTest::newRow("wide") << 6000 << 1500;
}

void TestPhoto::innerPictureLeavesAMargin()
{
    QFETCH(int, widthTwips);
    QFETCH(int, heightTwips);
    QWidget window;
    Photo *photo = new Photo(&window);
    QWidget *foto = photo->findChild<QWidget *>(QStringLiteral("Foto"));
    QVERIFY(foto);

    // Places the control in twips inside the window. The inner "Foto" child is then checked in
    // pixels.
    ui::placeTwips(photo, 120, 240, widthTwips, heightTwips);
    window.resize(1000, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The margin is 20 twips, at least one pixel on any screen.
    const int margin = ui::twipsToPixels(20);
    QVERIFY(margin >= 1);
    // The inner picture starts at (margin, margin) and is margin pixels narrower and shorter, so
    // its right edge is margin + width - margin - 1 = width - 1. The margin therefore lies only at
    // the left and the top.
    QCOMPARE(foto->geometry(), QRect(margin, margin, photo->width() - margin, photo->height() - margin));
    QCOMPARE(foto->geometry().right(), photo->rect().right());
    QCOMPARE(foto->geometry().bottom(), photo->rect().bottom());
    // Again on every later size.
    photo->resize(photo->width() / 2, photo->height() + 10);
    QCOMPARE(foto->geometry(), QRect(margin, margin, photo->width() - margin, photo->height() - margin));
}

void TestPhoto::clickOnlyOnTheInnerPicture_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("clicked");

    // The control is 100 x 90, so the inner picture runs from (m, m) to (99, 89) in the control's
    // coordinates.
    const int m = ui::twipsToPixels(20);
    // (QTest takes the point (0, 0) for the widget's centre.)
    QTest::newRow("left margin at the top") << QPoint(m - 1, m) << QPoint(m - 1, m) << false;
    QTest::newRow("top margin at the left") << QPoint(m, m - 1) << QPoint(m, m - 1) << false;
    QTest::newRow("left margin") << QPoint(m - 1, 40) << QPoint(m - 1, 40) << false;
    QTest::newRow("top margin") << QPoint(40, m - 1) << QPoint(40, m - 1) << false;
    QTest::newRow("first point of the picture") << QPoint(m, m) << QPoint(m, m) << true;
    QTest::newRow("middle of the picture") << QPoint(50, 45) << QPoint(50, 45) << true;
    QTest::newRow("last point of the picture") << QPoint(99, 89) << QPoint(99, 89) << true;
    // A click counts only when both the press and the release fall on the inner picture.
    QTest::newRow("pressed on the margin, released on the picture") << QPoint(m - 1, 40) << QPoint(50, 45) << false;
    QTest::newRow("pressed on the picture, released on the margin") << QPoint(50, 45) << QPoint(40, m - 1) << false;
}

void TestPhoto::clickOnlyOnTheInnerPicture()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(bool, clicked);
    QWidget window;
    Photo *photo = new Photo(&window);
    photo->setGeometry(10, 10, 100, 90);
    photo->setPicture(testImage(QSize(8, 8), Qt::red));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(photo, &Photo::Click);

    QTest::mousePress(photo, Qt::LeftButton, {}, press);
    QTest::mouseRelease(photo, Qt::LeftButton, {}, release);
    // The right button never clicks.
    QTest::mouseClick(photo, Qt::RightButton, {}, QPoint(50, 45));

    // The right-button click adds nothing, so the count comes from the left-button press and
    // release alone.
    QCOMPARE(clicks.count(), clicked ? 1 : 0);
}

void TestPhoto::drawsBackColorBorderAndStretch()
{
    Photo photo;
    photo.resize(60, 50);
    const int m = ui::twipsToPixels(20);
    // The default back colour is the palette's Button colour.
    QCOMPARE(photo.BackColor(), photo.palette().color(QPalette::Button));
    photo.setBackColor(QColor(0, 128, 0));
    photo.setPicture(testImage(QSize(4, 4), QColor(255, 0, 0)));

    // Stretched, in a border, with the back colour in the margin.
    QCOMPARE(shownAt(photo, QPoint(0, 0)), QColor(0, 128, 0));
    QCOMPARE(shownAt(photo, QPoint(0, 30)), QColor(0, 128, 0));
    // The border is black, at the inner picture's top-left corner (m, m) and at the control's last
    // pixel (59, 49). The stretched red picture fills everything inside it.
    QCOMPARE(shownAt(photo, QPoint(m, m)), QColor(Qt::black));
    QCOMPARE(shownAt(photo, QPoint(59, 49)), QColor(Qt::black));
    QCOMPARE(shownAt(photo, QPoint(40, 40)), QColor(255, 0, 0));

    photo.setBorderStyle(0);
    // With border style 0 there is no border, so the stretched picture reaches the last pixel.
    QCOMPARE(shownAt(photo, QPoint(59, 49)), QColor(255, 0, 0));

    // At its own size: the back colour beyond the picture.
    photo.setStretch(false);
    // Unstretched, the 4 x 4 picture begins at the inner origin, so (m + 2, m + 2) falls inside it
    // and (40, 40) shows the back colour.
    QCOMPARE(shownAt(photo, QPoint(m + 2, m + 2)), QColor(255, 0, 0));
    QCOMPARE(shownAt(photo, QPoint(40, 40)), QColor(0, 128, 0));

    photo.Reset();
    QVERIFY(photo.Picture().isNull());
    QCOMPARE(shownAt(photo, QPoint(m + 2, m + 2)), QColor(0, 128, 0));
}

// --- the saved properties ----------------------------------------------------

void TestPhoto::savedPropertiesDefaults()
{
    Photo photo;
    // The default connection type is 1.
    QCOMPARE(photo.ConnectionType(), 1);
    QCOMPARE(photo.Stretch(), true);
    QCOMPARE(photo.BorderStyle(), 1);
    QCOMPARE(photo.BackColor(), QApplication::palette().color(QPalette::Button));
    QVERIFY(photo.Picture().isNull());
    QCOMPARE(photo.NaamFotoBestand(), QString());
    // Nothing is written while every property holds its default.
    QVERIFY(photo.writeProperties().isEmpty());

    // A host that stored nothing but its size reads the defaults.
    Photo changed;
    changed.setConnectionType(2);
    changed.setStretch(false);
    changed.setBorderStyle(0);
    changed.setBackColor(Qt::yellow);
    changed.setPicture(testImage(QSize(2, 2), Qt::red));
    // Width and Height are not among the five properties read. Every property missing from the map
    // goes back to its default, including those changed just above.
    changed.readProperties(QVariantMap{{QStringLiteral("Width"), 1575}, {QStringLiteral("Height"), 1455}});
    QCOMPARE(changed.ConnectionType(), 1);
    QCOMPARE(changed.Stretch(), true);
    QCOMPARE(changed.BorderStyle(), 1);
    QCOMPARE(changed.BackColor(), QApplication::palette().color(QPalette::Button));
    QVERIFY(changed.Picture().isNull());
    QVERIFY(changed.writeProperties().isEmpty());
}

void TestPhoto::savedPropertiesOrders()
{
    Photo photo;
    QStringList asked;
    QVariantList defaults;
    // The reader is a callback that receives each key with its default, and its answer becomes the
    // value. Returning the default leaves the control as it is.
    photo.readProperties([&](const QString &key, const QVariant &defaultValue) {
        asked << key;
        defaults << defaultValue;
        return defaultValue;
    });
    QCOMPARE(asked, (QStringList{"ConnectionType", "Stretch", "BorderStyle", "BackColor", "Picture"}));
    QCOMPARE(defaults.at(0).toInt(), 1);
    QCOMPARE(defaults.at(1).toBool(), true);
    QCOMPARE(defaults.at(2).toInt(), 1);
    QCOMPARE(defaults.at(3).value<QColor>(), QApplication::palette().color(QPalette::Button));
    QVERIFY(defaults.at(4).value<QImage>().isNull());

    const QImage image = testImage(QSize(3, 2), Qt::red);
    photo.setPicture(image);
    photo.setBackColor(QColor(1, 2, 3));
    photo.setBorderStyle(0);
    photo.setConnectionType(2);
    photo.setStretch(false);
    const QList<QPair<QString, QVariant>> written = photo.writeProperties();
    QStringList keys;
    for (const auto &property : written)
        keys << property.first;
    // The write order differs from the read order: Stretch comes before ConnectionType.
    QCOMPARE(keys, (QStringList{"Stretch", "ConnectionType", "BorderStyle", "BackColor", "Picture"}));

    // What was written reads back.
    QVariantMap bag;
    for (const auto &property : written)
        bag.insert(property.first, property.second);
    Photo copy;
    copy.readProperties(bag);
    QCOMPARE(copy.Stretch(), false);
    QCOMPARE(copy.ConnectionType(), 2);
    QCOMPARE(copy.BorderStyle(), 0);
    QCOMPARE(copy.BackColor(), QColor(1, 2, 3));
    // The picture read back must be identical to the one set, pixel for pixel.
    QCOMPARE(copy.Picture(), image);
}

void TestPhoto::savedPropertiesOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("Stretch") << "Stretch" << QVariant(false);
    QTest::newRow("ConnectionType") << "ConnectionType" << QVariant(2);
    QTest::newRow("BorderStyle") << "BorderStyle" << QVariant(0);
    QTest::newRow("BackColor") << "BackColor" << QVariant(QColor(Qt::yellow));
    QTest::newRow("Picture") << "Picture" << QVariant(testImage(QSize(2, 3), Qt::blue));
}

void TestPhoto::savedPropertiesOnlyWhenChanged()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    Photo photo;
    photo.readProperties(QVariantMap{{key, value}});

    const QList<QPair<QString, QVariant>> written = photo.writeProperties();

    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().first, key);
    QCOMPARE(written.first().second, value);
    // Set back to its default, the key is not written any more.
    QVariantMap defaults{{QStringLiteral("Stretch"), true},
                         {QStringLiteral("ConnectionType"), 1},
                         {QStringLiteral("BorderStyle"), 1},
                         {QStringLiteral("BackColor"), Photo::defaultBackColor()},
                         {QStringLiteral("Picture"), QImage()}};
    // Reading a key's default back makes it unchanged again, so nothing is written.
    photo.readProperties(QVariantMap{{key, defaults.value(key)}});
    QVERIFY(photo.writeProperties().isEmpty());
}

void TestPhoto::writingAPropertyMarksItChanged()
{
    guarded([&] {
        BooksCatalogue catalogue;
        QVERIFY(catalogue.open({book("1", pictureBytes("PNG", QSize(2, 2), Qt::red))}));
        Photo photo;
        QSignalSpy changed(&photo, &Photo::propertyChanged);

        // setConnectionType(1) and setPicture(QImage()) set the values the control already holds.
        // Each one must still raise propertyChanged with its key, in the order of the calls.
        photo.setConnectionType(1);
        photo.setStretch(false);
        photo.setBorderStyle(0);
        photo.setBackColor(Qt::cyan);
        photo.setPicture(QImage());
        QStringList keys;
        for (const QList<QVariant> &signal : changed)
            keys << signal.at(0).toString();
        QCOMPARE(keys, (QStringList{"ConnectionType", "Stretch", "BorderStyle", "BackColor", "Picture"}));

        // Reading the saved properties, Reset and showing a column are no
        // changes of the properties.
        changed.clear();
        photo.readProperties(QVariantMap{{QStringLiteral("Stretch"), false}});
        photo.Reset();
        QVERIFY(!photo.LadenFotoBestand(catalogue.books->Fields(QStringLiteral("Foto"))).isEmpty());
        // Reading properties, Reset and LadenFotoBestand raise no propertyChanged at all.
        QCOMPARE(changed.count(), 0);
    });
}

// QTEST_MAIN provides main, creating the application object that the widget tests need and then
// running each private slot.
QTEST_MAIN(TestPhoto)
#include "tst_photo.moc"
