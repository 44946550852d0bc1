#include "picture/LaadAnimGif.h"

#include "support/Files.h"
#include "support/GifBytes.h"
#include "support/ScriptedDesktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using picture::AnimFrame;
using picture::LaadAnimGif;

using testsupport::GifFrame;
using testsupport::GifLayout;
using testsupport::makeGif;

Q_DECLARE_METATYPE(testsupport::GifLayout)

namespace {

const auto &kColours = testsupport::gifColours;

QRgb colourOf(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000u;
}

QString catalogueGif()
{
    return QStringLiteral(BROSVELDE_CATALOGUE_DIR) + QLatin1String("/Beeld/beveiliging.gif");
}

const QString invalidPicture = QStringLiteral("Fout Nr. 481 bij het openen van het bestand.");

// A file of one frame on a screen of that size.
GifLayout oneFrame(int screenWidth, int screenHeight, const GifFrame &frame)
{
    GifLayout layout;
    layout.screenWidth = screenWidth;
    layout.screenHeight = screenHeight;
    layout.frames = {frame};
    return layout;
}

// What the picture loader makes of a file of one frame on its whole
// screen, cut to the frame's rectangle as far as it lies on the screen; the
// whole screen when none of it does.
QImage frameOnTheWholeScreen(const GifLayout &layout)
{
    const QImage screen = QImage::fromData(makeGif(layout));
    const GifFrame &frame = layout.frames.constFirst();
    const QRect own = QRect(frame.left, frame.top, frame.width, frame.height) & screen.rect();
    return own.isEmpty() ? screen : screen.copy(own);
}

} // namespace

class TestLaadAnimGif : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cutsEveryFrame();
    void singleFrameFromTheLastStep();
    void delaysInMilliseconds_data();
    void delaysInMilliseconds();
    void firstFrameKeepsItsPlace();
    void secondCallLeavesOnlyItsFrames();
    void loopCount_data();
    void loopCount();
    void shortTails_data();
    void shortTails();
    void missingFile_data();
    void missingFile();
    void notAGif_data();
    void notAGif();
    void failureWhileCutting();
    void oneFrameFilesArePrivateAndGone();
    void frameCountLimit_data();
    void frameCountLimit();
    void memoryFollowsTheFramesOwnSizes_data();
    void memoryFollowsTheFramesOwnSizes();
    void catalogueAnimation();
    void framesAtTheirOwnSize_data();
    void framesAtTheirOwnSize();
    void noFileKeepsItBusy_data();
    void noFileKeepsItBusy();
    void whatTheFramesMayTakeTogether_data();
    void whatTheFramesMayTakeTogether();

private:
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("anim.gif"));
    // Loads a file of two frames, whose frame count a failed call keeps.
    bool loadEarlierFile(QList<AnimFrame> &frames);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<testsupport::ScriptedDesktop> m_desktop;
    QByteArray m_oldTmpDir;
};

void TestLaadAnimGif::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A temporary folder of the test's own, to see what the cut leaves there.
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_oldTmpDir = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_tmp->path().toLocal8Bit());
    QCOMPARE(QDir::tempPath(), QDir::cleanPath(m_tmp->path()));
    m_desktop = std::make_unique<testsupport::ScriptedDesktop>();
}

void TestLaadAnimGif::cleanup()
{
    m_desktop.reset();
    if (m_oldTmpDir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_oldTmpDir);
    m_tmp.reset();
    m_dir.reset();
}

QString TestLaadAnimGif::write(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    return testsupport::writeFile(path, bytes) ? path : QString();
}

bool TestLaadAnimGif::loadEarlierFile(QList<AnimFrame> &frames)
{
    GifLayout earlier;
    earlier.frames = {{10, 0, 0, 1}, {10, 0, 0, 2}};
    return LaadAnimGif(write(makeGif(earlier), QStringLiteral("earlier.gif")), frames) && picture::AantalBeelden() == 1;
}

void TestLaadAnimGif::cutsEveryFrame()
{
    GifLayout layout;
    layout.looping = true;
    layout.frames = {{7, 0, 0, 1}, {12, 2, 4, 2}, {30, 6, 1, 3}};
    const QString path = write(makeGif(layout));

    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(path, frames));
    QVERIFY(m_desktop->messages().isEmpty());
    QCOMPARE(frames.size(), 3);
    QCOMPARE(picture::AantalBeelden(), 2);

    const int delays[] = {70, 120, 300};
    const QPoint offsets[] = {QPoint(0, 0), QPoint(2, 4), QPoint(6, 1)};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(frames[k].delay, delays[k]);
        QCOMPARE(frames[k].offset, offsets[k]);
        // Each one-frame file shows its own frame, held as the frame's own
        // rectangle, not the whole screen. The last one lacks its block
        // terminator and trailer and still loads.
        const QImage &image = frames[k].picture;
        QVERIFY2(!image.isNull(), qPrintable(QString::number(k)));
        QCOMPARE(image.size(), QSize(2, 2));
        for (const QPoint &pixel : {QPoint(0, 0), QPoint(1, 1)})
            QCOMPARE(colourOf(image, pixel.x(), pixel.y()), kColours[layout.frames[k].colour]);
    }
}

void TestLaadAnimGif::singleFrameFromTheLastStep()
{
    GifLayout layout;
    layout.frames = {{25, 0, 0, 2}};
    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(write(makeGif(layout)), frames));
    QCOMPARE(frames.size(), 1);
    QCOMPARE(picture::AantalBeelden(), 0);
    QCOMPARE(frames[0].delay, 250);
    QCOMPARE(colourOf(frames[0].picture, 0, 0), kColours[2]);
}

void TestLaadAnimGif::delaysInMilliseconds_data()
{
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("5") << 5 << 50;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("4000") << 4000 << 40000;
    // Beyond what a timer takes; the intro window clamps it, not the cut.
    QTest::newRow("65535") << 65535 << 655350;
}

void TestLaadAnimGif::delaysInMilliseconds()
{
    QFETCH(int, hundredths);
    QFETCH(int, milliseconds);
    // The same delay on a middle frame and on the last frame.
    GifLayout layout;
    layout.frames = {{1, 0, 0, 0}, {hundredths, 0, 0, 1}, {hundredths, 0, 0, 2}};
    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(write(makeGif(layout)), frames));
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[1].delay, milliseconds);
    QCOMPARE(frames[2].delay, milliseconds);
}

void TestLaadAnimGif::firstFrameKeepsItsPlace()
{
    GifLayout layout;
    layout.frames = {{10, 3, 5, 1}, {10, 10, 20, 2}};
    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(write(makeGif(layout)), frames));
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[0].offset, QPoint(0, 0));
    QCOMPARE(frames[1].offset, QPoint(10, 20));
}

void TestLaadAnimGif::secondCallLeavesOnlyItsFrames()
{
    GifLayout three;
    three.frames = {{10, 0, 0, 1}, {20, 0, 0, 2}, {30, 0, 0, 3}};
    GifLayout two;
    two.frames = {{40, 0, 0, 2}, {50, 1, 1, 1}};
    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(write(makeGif(three), QStringLiteral("three.gif")), frames));
    QCOMPARE(picture::AantalBeelden(), 2);
    QVERIFY(LaadAnimGif(write(makeGif(two), QStringLiteral("two.gif")), frames));
    QCOMPARE(frames.size(), 2);
    QCOMPARE(picture::AantalBeelden(), 1);
    QCOMPARE(frames[0].delay, 400);
    QCOMPARE(colourOf(frames[0].picture, 0, 0), kColours[2]);
    QCOMPARE(frames[1].delay, 500);
    QCOMPARE(frames[1].offset, QPoint(1, 1));
}

void TestLaadAnimGif::loopCount_data()
{
    QTest::addColumn<int>("tableEntries");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    // 13 bytes of signature and screen, 96 of colour table: the looping
    // extension's count lands on bytes 125 and 126.
    QTest::newRow("32 colours") << 32 << 0x0203 << 0x0203;
    QTest::newRow("32 colours, forever") << 32 << 0 << 0;
    // A header of 13 + 12 + 19 + 2 bytes is too short to hold it.
    QTest::newRow("4 colours") << 4 << 0x0203 << 0;
}

void TestLaadAnimGif::loopCount()
{
    QFETCH(int, tableEntries);
    QFETCH(int, written);
    QFETCH(int, read);
    // A count left from an earlier file must not survive either.
    GifLayout earlier;
    earlier.tableEntries = 32;
    earlier.looping = true;
    earlier.loopCount = 77;
    earlier.frames = {{10, 0, 0, 1}};
    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(write(makeGif(earlier), QStringLiteral("earlier.gif")), frames));
    QCOMPARE(picture::AantalHerhalingen(), 77);

    GifLayout layout;
    layout.tableEntries = tableEntries;
    layout.looping = true;
    layout.loopCount = written;
    layout.frames = {{10, 0, 0, 1}, {10, 0, 0, 2}};
    QVERIFY(LaadAnimGif(write(makeGif(layout)), frames));
    QCOMPARE(picture::AantalHerhalingen(), read);
}

void TestLaadAnimGif::shortTails_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");
    // What follows the F9 of the only marker. Under two bytes there is no
    // last frame: the first element keeps what it held.
    QTest::newRow("nothing") << QByteArray() << true << QString();
    QTest::newRow("one byte") << QByteArray("\x04", 1) << true << QString();
    // Two bytes make a last frame of the F9 alone, too short to be a picture.
    QTest::newRow("two bytes") << QByteArray("\x04\x00", 2) << false
                               << QStringLiteral("Fout Nr. 481 bij het openen van het bestand.");
}

void TestLaadAnimGif::shortTails()
{
    QFETCH(QByteArray, tail);
    QFETCH(bool, result);
    QFETCH(QString, message);

    GifLayout layout;
    layout.frames = {{10, 0, 0, 1}, {20, 0, 0, 2}};
    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(write(makeGif(layout), QStringLiteral("two.gif")), frames));
    QCOMPARE(frames.size(), 2);

    QByteArray bytes("GIF89a\x00\x21\xF9", 9);
    bytes.append(tail);
    QCOMPARE(LaadAnimGif(write(bytes, QStringLiteral("short.gif")), frames), result);
    QCOMPARE(m_desktop->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Either way the second frame of the earlier file is gone and the first
    // element still holds the earlier first frame.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].delay, 100);
    QCOMPARE(colourOf(frames[0].picture, 0, 0), kColours[1]);
    QCOMPARE(picture::AantalBeelden(), result ? 0 : 1);
}

void TestLaadAnimGif::missingFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty path") << QString();
    QTest::newRow("no such file") << QStringLiteral("geen.gif");
    QTest::newRow("a folder") << QStringLiteral("map.gif");
}

void TestLaadAnimGif::missingFile()
{
    QFETCH(QString, name);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("map.gif")));
    const QString path = name.isEmpty() ? QString() : m_dir->filePath(name);

    QList<AnimFrame> frames{AnimFrame{QImage(), QPoint(), 30}, AnimFrame{QImage(), QPoint(1, 1), 40}};
    QVERIFY(!LaadAnimGif(path, frames));
    QCOMPARE(m_desktop->messages().size(), 1);
    const ui::Message &message = m_desktop->messages().first();
    QCOMPARE(message.text, QStringLiteral("Het bestand ") + path + QStringLiteral(" werd niet gevonden."));
    QCOMPARE(message.icon, ui::Icon::Critical);
    QVERIFY(message.title.isEmpty());
    // Nothing was touched.
    QCOMPARE(frames.size(), 2);
}

void TestLaadAnimGif::notAGif_data()
{
    QTest::addColumn<QByteArray>("bytes");
    GifLayout plain;
    plain.frames = {{10, 0, 0, 1}, {10, 0, 0, 2}};
    const QByteArray gif = makeGif(plain);

    QTest::newRow("no marker") << QByteArray("GIF89a\x08\x00\x08\x00\x00\x00\x00\x2C\x3B", 15);
    QTest::newRow("too short for a marker") << QByteArray("GI");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("signature in lower case") << QByteArray("gif").append(gif.mid(3));
    QTest::newRow("other signature") << QByteArray("PNG").append(gif.mid(3));
    // The only extension follows a colour byte that is not 0: no marker.
    GifLayout unmarked;
    unmarked.frames = {{10, 0, 0, 1}};
    unmarked.lastColourBlack = false;
    QTest::newRow("extension without a 0 before it") << makeGif(unmarked);
}

void TestLaadAnimGif::notAGif()
{
    QFETCH(QByteArray, bytes);
    const QString path = write(bytes);
    QVERIFY(!path.isEmpty());
    QList<AnimFrame> frames;
    QVERIFY(!LaadAnimGif(path, frames));
    QCOMPARE(m_desktop->messages().size(), 1);
    QCOMPARE(m_desktop->messages().first().text, QStringLiteral("Dit bestand is geen *.gif bestand."));
    QCOMPARE(m_desktop->messages().first().icon, ui::Icon::Critical);
    QVERIFY(m_desktop->messages().first().title.isEmpty());
}

void TestLaadAnimGif::failureWhileCutting()
{
    GifLayout good;
    good.frames = {{10, 0, 0, 1}, {20, 0, 0, 2}, {30, 0, 0, 3}};
    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(write(makeGif(good), QStringLiteral("good.gif")), frames));
    QCOMPARE(picture::AantalBeelden(), 2);

    // A second frame the picture loader refuses: the first frame is loaded,
    // the cut stops there, and the frame count stays that of the good file.
    GifLayout bad;
    bad.frames = {{40, 0, 0, 2}, {50, 0, 0, 1, true}, {60, 0, 0, 3}};
    QVERIFY(!LaadAnimGif(write(makeGif(bad), QStringLiteral("bad.gif")), frames));
    QCOMPARE(m_desktop->messageTexts(), QStringList{QStringLiteral("Fout Nr. 481 bij het openen van het bestand.")});
    QCOMPARE(m_desktop->messages().first().icon, ui::Icon::Critical);
    QVERIFY(m_desktop->messages().first().title.isEmpty());
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].delay, 400);
    QCOMPARE(colourOf(frames[0].picture, 0, 0), kColours[2]);
    QCOMPARE(picture::AantalBeelden(), 2);

    // The one-frame files never touch the disk: a temporary folder that
    // cannot take a file (it is a file itself, or gone) does not matter.
    const QString notAFolder = write("x", QStringLiteral("not-a-folder"));
    for (const QString &folder : {notAFolder, m_dir->filePath(QStringLiteral("weg"))}) {
        m_desktop->clear();
        qputenv("TMPDIR", folder.toLocal8Bit());
        QVERIFY(LaadAnimGif(write(makeGif(good), QStringLiteral("good.gif")), frames));
        QVERIFY(m_desktop->messages().isEmpty());
        QCOMPARE(frames.size(), 3);
    }
}

void TestLaadAnimGif::oneFrameFilesArePrivateAndGone()
{
    GifLayout layout;
    layout.frames = {{10, 0, 0, 1}, {20, 0, 0, 2}, {30, 0, 0, 3}};
    const QString path = write(makeGif(layout));

    // A temp.gif in the current folder is neither read nor replaced.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const QByteArray decoy("not a picture");
    QVERIFY(!write(decoy, QStringLiteral("temp.gif")).isEmpty());
    QList<AnimFrame> frames;
    const bool loaded = LaadAnimGif(path, frames);
    QDir::setCurrent(before);
    QVERIFY(loaded);
    QCOMPARE(frames.size(), 3);

    QFile kept(m_dir->filePath(QStringLiteral("temp.gif")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), decoy);
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestLaadAnimGif::frameCountLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::newRow("32767 frames") << 32767 << true;
    QTest::newRow("32768 frames") << 32768 << false;
}

void TestLaadAnimGif::frameCountLimit()
{
    QFETCH(int, count);
    QFETCH(bool, result);
    QList<AnimFrame> frames;
    QVERIFY(loadEarlierFile(frames));

    GifLayout layout;
    for (int k = 0; k < count; ++k)
        layout.frames.append(GifFrame{k % 100, 0, 0, k % 4});
    QCOMPARE(LaadAnimGif(write(makeGif(layout)), frames), result);
    // The frame counter stops at 32,767: the frames up to there are loaded
    // either way.
    QCOMPARE(frames.size(), 32767);
    QCOMPARE(frames.last().delay, (32766 % 100) * 10);
    QCOMPARE(m_desktop->messageTexts(),
             result ? QStringList() : QStringList{QStringLiteral("Fout Nr. 6 bij het openen van het bestand.")});
    QCOMPARE(picture::AantalBeelden(), result ? 32766 : 1);
}

void TestLaadAnimGif::memoryFollowsTheFramesOwnSizes_data()
{
    QTest::addColumn<int>("frameSide");
    QTest::addColumn<bool>("result");
    // A file of a few kilobytes either way: a 2000 x 2000 screen, 40 frames.
    QTest::newRow("small frames on a large screen") << 3 << true;
    QTest::newRow("frames as large as the screen") << 2000 << false;
}

void TestLaadAnimGif::memoryFollowsTheFramesOwnSizes()
{
    QFETCH(int, frameSide);
    QFETCH(bool, result);
    QList<AnimFrame> frames;
    QVERIFY(loadEarlierFile(frames));

    GifLayout layout;
    layout.screenWidth = 2000;
    layout.screenHeight = 2000;
    for (int k = 0; k < 40; ++k)
        layout.frames.append(GifFrame{10, 40 * k, 30 * k, k % 4, false, frameSide, frameSide});
    const QByteArray bytes = makeGif(layout);
    QVERIFY(bytes.size() < 4096);

    QCOMPARE(LaadAnimGif(write(bytes), frames), result);

    qint64 held = 0;
    for (const AnimFrame &frame : frames)
        held += frame.picture.sizeInBytes();
    QVERIFY2(held <= 256 * 1024 * 1024, qPrintable(QString::number(held)));
    if (result) {
        QVERIFY(m_desktop->messages().isEmpty());
        QCOMPARE(frames.size(), 40);
        QCOMPARE(picture::AantalBeelden(), 39);
        for (const AnimFrame &frame : frames)
            QCOMPARE(frame.picture.size(), QSize(3, 3));
        QCOMPARE(frames[5].offset, QPoint(200, 150));
        QCOMPARE(colourOf(frames[5].picture, 0, 0), kColours[1]);
    } else {
        QCOMPARE(m_desktop->messageTexts(),
                 QStringList{QStringLiteral("Fout Nr. 481 bij het openen van het bestand.")});
        QVERIFY(frames.size() < 40);
        QCOMPARE(picture::AantalBeelden(), 1); // the earlier file's
    }
}

void TestLaadAnimGif::catalogueAnimation()
{
    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(catalogueGif(), frames));
    QVERIFY(m_desktop->messages().isEmpty());
    QCOMPARE(frames.size(), 6);
    QCOMPARE(picture::AantalBeelden(), 5);
    QCOMPARE(picture::AantalHerhalingen(), 0); // loops forever
    const int delays[] = {500, 120, 200, 80, 160, 900};
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(frames[k].delay, delays[k]);
        QCOMPARE(frames[k].offset, QPoint(0, 0));
        QCOMPARE(frames[k].picture.size(), QSize(96, 96));
        if (k > 0)
            QVERIFY2(frames[k].picture != frames[k - 1].picture, qPrintable(QString::number(k)));
    }
}

void TestLaadAnimGif::framesAtTheirOwnSize_data()
{
    QTest::addColumn<GifLayout>("layout");
    // Whose whole screen shows the same frame in the same place, when the
    // layout's own screen is too large for the loader.
    QTest::addColumn<GifLayout>("reference");

    const auto row = [](const char *name, const GifLayout &layout) { QTest::newRow(name) << layout << layout; };
    // The background of the screen where the image data stops, or none when
    // the frame covers its screen.
    row("inside the screen, its data short of it", oneFrame(20, 16, {10, 3, 4, 1, false, 6, 5}));
    row("inside the screen, every pixel in its data", oneFrame(20, 16, {10, 3, 4, 2, false, 6, 5, 30}));
    row("covering the screen, its data short of it", oneFrame(8, 8, {10, 0, 0, 1, false, 8, 8}));
    row("reaching past the right and bottom edges", oneFrame(10, 10, {10, 6, 7, 2, false, 8, 8, 64}));
    row("with a transparent colour", oneFrame(20, 16, {10, 3, 4, 1, false, 6, 5, 0, 3}));
    // The first pass of an interlaced image fills the rows below its own.
    row("interlaced, its data short of it", oneFrame(20, 16, {10, 3, 4, 1, false, 6, 9, 0, -1, true}));
    row("interlaced, every row in its data", oneFrame(20, 16, {10, 3, 4, 2, false, 6, 9, 54, -1, true}));
    // A screen of 0 reaches as far as the frame.
    row("on a screen of 0 by 0", oneFrame(0, 0, {10, 2, 3, 1, false, 4, 4, 16}));
    row("on the tallest screen", oneFrame(4, 65535, {10, 1, 0, 2, false, 2, 65535, 2 * 65535}));
    // Nothing of it shows: the whole screen, as the loader gives it.
    row("wholly off the screen", oneFrame(8, 8, {10, 10, 10, 1, false, 2, 2}));
    row("without a width", oneFrame(8, 8, {10, 2, 2, 1, false, 0, 3}));
    // Too large a screen for the loader to decode whole.
    QTest::newRow("a small frame on the largest screen")
        << oneFrame(65535, 65535, {10, 1000, 2000, 1, false, 6, 5}) << oneFrame(8, 7, {10, 1, 1, 1, false, 6, 5});
    QTest::newRow("on a screen 20,000 wide") << oneFrame(20000, 20000, {10, 19990, 3, 2, false, 6, 5, 30})
                                             << oneFrame(17, 9, {10, 7, 3, 2, false, 6, 5, 30});
}

void TestLaadAnimGif::framesAtTheirOwnSize()
{
    QFETCH(GifLayout, layout);
    QFETCH(GifLayout, reference);
    const QImage expected = frameOnTheWholeScreen(reference);
    QVERIFY(!expected.isNull());

    QList<AnimFrame> frames;
    QVERIFY(LaadAnimGif(write(makeGif(layout)), frames));
    QVERIFY(m_desktop->messages().isEmpty());
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].picture, expected);
}

void TestLaadAnimGif::noFileKeepsItBusy_data()
{
    QTest::addColumn<int>("index");
    const QList<testsupport::HeavyGif> heavy = testsupport::heavyGifs();
    for (int k = 0; k < heavy.size(); ++k)
        QTest::newRow(heavy[k].name) << k;
}

void TestLaadAnimGif::noFileKeepsItBusy()
{
    QFETCH(int, index);
    const testsupport::HeavyGif heavy = testsupport::heavyGifs().at(index);
    const QByteArray bytes = makeGif(heavy.layout);
    // Cut where the frames begin, and nowhere else.
    QCOMPARE(bytes.count(QByteArray("\x00\x21\xF9", 3)), heavy.layout.frames.size());
    const QString path = write(bytes);

    QList<AnimFrame> frames;
    QElapsedTimer timer;
    timer.start();
    const bool loaded = LaadAnimGif(path, frames);
    const qint64 milliseconds = timer.elapsed();
    qInfo("%s: %lld bytes, %lld ms", heavy.name, qint64(bytes.size()), milliseconds);

    QCOMPARE(loaded, heavy.loads);
    if (heavy.loads) {
        QVERIFY(m_desktop->messages().isEmpty());
        QCOMPARE(frames.size(), heavy.frames);
        QCOMPARE(frames[0].picture.size(), heavy.firstFrame);
    } else {
        QCOMPARE(m_desktop->messageTexts(), QStringList{invalidPicture});
    }
    // Measured at half a second at most; a busy machine may take longer.
    QVERIFY2(milliseconds < 2000, qPrintable(QString::number(milliseconds)));
}

void TestLaadAnimGif::whatTheFramesMayTakeTogether_data()
{
    QTest::addColumn<GifLayout>("layout");
    QTest::addColumn<bool>("result");

    // A frame that covers a screen of 4096 x 4096: 64 MiB of picture.
    GifLayout pictures = oneFrame(4096, 4096, {10, 0, 0, 1, false, 4096, 4096});
    QTest::newRow("pictures of 64 MiB") << pictures << true;
    pictures.frames.append(GifFrame{10, 0, 0, 3, false, 1, 1});
    QTest::newRow("pictures of 64 MiB and a little") << pictures << false;

    const qint64 mebi = 1024 * 1024;
    QTest::newRow("image data of 16 Mi pixels") << oneFrame(8, 8, {10, 0, 0, 1, false, 3, 3, 16 * mebi}) << true;
    QTest::newRow("image data of 16 Mi pixels and one")
        << oneFrame(8, 8, {10, 0, 0, 1, false, 3, 3, 16 * mebi + 1}) << false;
}

void TestLaadAnimGif::whatTheFramesMayTakeTogether()
{
    QFETCH(GifLayout, layout);
    QFETCH(bool, result);
    QList<AnimFrame> frames;
    QVERIFY(loadEarlierFile(frames));

    QCOMPARE(LaadAnimGif(write(makeGif(layout)), frames), result);
    QCOMPARE(m_desktop->messageTexts(), result ? QStringList() : QStringList{invalidPicture});
    QCOMPARE(picture::AantalBeelden(), result ? int(layout.frames.size()) - 1 : 1);
}

QTEST_MAIN(TestLaadAnimGif)
#include "tst_laadanimgif.moc"
