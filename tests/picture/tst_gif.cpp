#include "picture/GIF.h"
#include "picture/LaadAnimGif.h"

#include "platform/dao/DaoError.h"
#include "support/Files.h"
#include "support/ScriptedDesktop.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <optional>

using picture::GIF;
using testsupport::fileBytes;
using testsupport::writeFile;

namespace {

// The image data of a GIF file that holds one picture and no other blocks,
// taken apart: the lengths of its sub-blocks and its codes, 9 bits each.
struct ImageData
{
    QList<int> blockLengths;
    QList<int> codes;
    bool endsWithTrailer = false; // block terminator, trailer, end of file
};

ImageData imageData(const QByteArray &file)
{
    ImageData result;
    const bool extension = file.startsWith("GIF89a");
    qsizetype at = 6 + 7 + 768 + (extension ? 8 : 0) + 10;
    if (at >= file.size() || file.at(at) != 8)
        return result;
    ++at;
    QByteArray bytes;
    while (at < file.size()) {
        const int length = quint8(file.at(at++));
        if (length == 0)
            break;
        result.blockLengths.append(length);
        bytes.append(file.mid(at, length));
        at += length;
    }
    result.endsWithTrailer = at == file.size() - 1 && file.at(at) == 0x3B;
    for (qsizetype bit = 0; bit + 9 <= bytes.size() * 8; bit += 9) {
        int code = 0;
        for (int k = 0; k < 9; ++k)
            if (quint8(bytes.at((bit + k) / 8)) & (1 << ((bit + k) % 8)))
                code |= 1 << k;
        result.codes.append(code);
    }
    return result;
}

// A picture of 8-bit indices into a table of distinct colours. The colour
// table of a picture with 256 colours ends in black.
QImage indexedPicture(int width, int height, int colours)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.append(qRgb((i * 53) & 255, (i * 101 + 7) & 255, (i * 29 + 3) & 255));
    if (colours == 256)
        table[255] = qRgb(0, 0, 0);
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x * 7 + y * 13 + x * y) % colours));
    return image;
}

// Colours that run through the whole range, with alpha in 32-bit formats.
QImage colourPicture(QImage::Format format, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y, qRgba((x * 37 + y * 11) & 255, (x * 5 + y * 29) & 255, (x * y * 3) & 255, (x * 17 + y) & 255));
    return image.convertToFormat(format);
}

// A photo-like picture: smooth in its top half, noisy below.
QImage photoPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int n = y < height / 2 ? 0 : int(noise >> 24) % 90;
            image.setPixel(x, y, qRgb((x + n) & 255, (y * 2 + n) & 255, (x + y + n) / 3 & 255));
        }
    return image;
}

QImage patternPicture(int width, int height, const QList<uint> &pattern)
{
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(90, 90, 90)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pattern[(x + y) % pattern.size()]);
    return image;
}

// The 255 indices 0 to 254 in one row: no two neighbours repeat.
QImage rowWithoutRepeatedPair()
{
    QImage image = indexedPicture(255, 1, 256);
    for (int x = 0; x < 255; ++x)
        image.setPixel(x, 0, uint(x));
    return image;
}

// The cube's level of a colour value: the nearest of 0, 64, 128, 192 and
// 255, the lower one halfway.
int level(int value)
{
    return value >= 224 ? 4 : (value + 31) / 64;
}

int levelValue(int level)
{
    return level == 4 ? 255 : level * 64;
}

// The colour-table index and colour that a pixel of the picture gets.
struct Expected
{
    int index;
    QRgb colour;
};

Expected expectedPixel(const QImage &picture, const QImage &argb, int x, int y)
{
    if (picture.format() == QImage::Format_Indexed8) {
        const int index = picture.pixelIndex(x, y);
        return {index, picture.color(index) | 0xFF000000u};
    }
    const QRgb pixel = argb.pixel(x, y);
    const int r = level(qRed(pixel)), g = level(qGreen(pixel)), b = level(qBlue(pixel));
    return {25 * b + 5 * g + r, qRgb(levelValue(r), levelValue(g), levelValue(b))};
}

// Where the picture read back differs from what the writer had to write;
// empty when it does not. transIndex -1: no transparent colour.
QString differences(const QImage &picture, const QImage &read, int transIndex)
{
    if (read.size() != picture.size())
        return QStringLiteral("size %1 x %2").arg(read.width()).arg(read.height());
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Expected expected = expectedPixel(picture, argb, x, y);
            const QRgb got = read.pixel(x, y);
            const bool ok = expected.index == transIndex ? qAlpha(got) == 0 : got == expected.colour;
            if (!ok)
                return QStringLiteral("pixel (%1, %2): %3 for %4 (index %5)")
                    .arg(x)
                    .arg(y)
                    .arg(got, 8, 16, QLatin1Char('0'))
                    .arg(expected.colour, 8, 16, QLatin1Char('0'))
                    .arg(expected.index);
        }
    return {};
}

// The sub-blocks are full but the last, which holds 1 to 255 bytes, and the
// file ends in the block terminator and the trailer.
QString blockFaults(const ImageData &data)
{
    if (!data.endsWithTrailer)
        return QStringLiteral("no terminator and trailer at the end");
    if (data.blockLengths.isEmpty())
        return QStringLiteral("no sub-block");
    for (qsizetype i = 0; i + 1 < data.blockLengths.size(); ++i)
        if (data.blockLengths[i] != 255)
            return QStringLiteral("sub-block %1 holds %2 bytes").arg(i).arg(data.blockLengths[i]);
    return {};
}

QList<int> codesOf(std::initializer_list<int> start, int from, int to, std::initializer_list<int> end)
{
    QList<int> codes(start);
    for (int code = from; code <= to; ++code)
        codes.append(code);
    codes.append(QList<int>(end));
    return codes;
}

} // namespace

class TestGif : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onePixelFile();
    void transparentIndex_data();
    void transparentIndex();
    void codes_data();
    void codes();
    void cubeColours();
    void readsBack_data();
    void readsBack();
    void progress_data();
    void progress();
    void busyWhileProgressRuns();
    void refusedBeforeWriting_data();
    void refusedBeforeWriting();
    void failedWriteLeavesTheOldFile();
    void clearCodeBeforeEveryFewHundredthEndCode();

private:
    QString path(const QString &name = QStringLiteral("out.gif")) const { return m_dir->filePath(name); }
    QStringList filesInFolder() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<testsupport::ScriptedDesktop> m_desktop;
};

void TestGif::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_desktop = std::make_unique<testsupport::ScriptedDesktop>();
}

void TestGif::cleanup()
{
    m_desktop.reset();
    m_dir.reset();
}

void TestGif::onePixelFile()
{
    QImage picture(1, 1, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    picture.setPixel(0, 0, 0);
    // A longer file of that name is replaced, not overwritten in place.
    QVERIFY(writeFile(path(), QByteArray(2000, 'x')));

    GIF gif;
    QVERIFY(gif.SaveGIF(picture, path()));

    QByteArray expected("GIF87a\x01\x00\x01\x00\xF7\x00\x00", 13);
    expected.append("\x0A\x14\x1E\xC8\x64\x32", 6);
    expected.append(QByteArray(768 - 6, '\0'));
    expected.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x07", 10);
    expected.append("\x08\x04\x00\x01\x04\x04\x00\x3B", 8);
    QCOMPARE(fileBytes(path()), expected);
    QCOMPARE(filesInFolder(), QStringList{QStringLiteral("out.gif")});
}

void TestGif::transparentIndex_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QColor>("transColor");
    QTest::addColumn<int>("index");

    QImage indexed(2, 2, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 12; ++i)
        table.append(qRgb(100 + i, 50, 60));
    table[5] = table[9] = qRgb(1, 2, 3);
    indexed.setColorTable(table);
    indexed.fill(5);
    const QImage cube = colourPicture(QImage::Format_RGB32, 3, 3);

    QTest::newRow("first of two matching entries") << indexed << QColor(1, 2, 3) << 5;
    QTest::newRow("no entry matches") << indexed << QColor(7, 7, 7) << 0;
    QTest::newRow("padding black") << indexed << QColor(Qt::black) << 12;
    QTest::newRow("cube colour, alpha aside") << cube << QColor(64, 128, 192, 0) << 25 * 3 + 5 * 2 + 1;
    QTest::newRow("white of the cube") << cube << QColor(255, 255, 255) << 124;
    QTest::newRow("black of the cube") << cube << QColor(0, 0, 0) << 0;
}

void TestGif::transparentIndex()
{
    QFETCH(QImage, picture);
    QFETCH(QColor, transColor);
    QFETCH(int, index);

    GIF gif;
    QVERIFY(gif.SaveGIF(picture, path(), true, transColor));
    const QByteArray file = fileBytes(path());
    QVERIFY(file.startsWith("GIF89a"));
    QCOMPARE(file.mid(6 + 7 + 768, 8), QByteArray("\x21\xF9\x04\x09\x00\x00", 6) + char(index) + '\0');
    QCOMPARE(file.mid(6 + 7 + 768 + 8, 1), QByteArray("\x2C"));
    QCOMPARE(imageData(file).codes.last(), 257);
}

void TestGif::codes_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QList<int>>("codes");

    // 253 entries fill the dictionary by the 254th pixel; at the 255th the
    // prefix goes out, a clear code follows, and the last pixel ends the
    // row under the new dictionary. One pixel less: no clear within the row.
    QTest::newRow("255 without a repeated pair") << rowWithoutRepeatedPair() << codesOf({256}, 0, 253, {256, 254, 257});
    QTest::newRow("254 without a repeated pair")
        << rowWithoutRepeatedPair().copy(0, 0, 254, 1) << codesOf({256}, 0, 253, {257});
    // The row's first candidate, the second pixel alone, takes code 258 and
    // is never found again: "0 1" is not in the dictionary, "1 0" is (259).
    QTest::newRow("alternating") << patternPicture(6, 1, {0, 1}) << QList<int>{256, 0, 1, 0, 259, 1, 257};
    // A run: each string one pixel longer, a code that the reader makes
    // from the string before it.
    QTest::newRow("run of eight") << patternPicture(8, 1, {2}) << QList<int>{256, 2, 2, 259, 260, 2, 257};
    // Every row starts again with a clear code and a new dictionary.
    QTest::newRow("two rows") << patternPicture(3, 2, {3}) << QList<int>{256, 3, 3, 3, 256, 3, 3, 3, 257};
}

void TestGif::codes()
{
    QFETCH(QImage, picture);
    QFETCH(QList<int>, codes);
    GIF gif;
    QVERIFY(gif.SaveGIF(picture, path()));
    QCOMPARE(imageData(fileBytes(path())).codes, codes);
}

void TestGif::cubeColours()
{
    // Each value goes to the nearest of the levels 0, 64, 128, 192 and 255,
    // the lower one halfway.
    const struct
    {
        QRgb given;
        QRgb written;
    } cases[] = {
        {qRgb(32, 96, 160), qRgb(0, 64, 128)},      {qRgb(33, 97, 161), qRgb(64, 128, 192)},
        {qRgb(223, 224, 255), qRgb(192, 255, 255)}, {qRgb(0, 64, 192), qRgb(0, 64, 192)},
        {qRgb(31, 65, 128), qRgb(0, 64, 128)},
    };
    const int count = int(std::size(cases));
    QImage picture(count, 1, QImage::Format_RGB888);
    for (int x = 0; x < count; ++x)
        picture.setPixel(x, 0, cases[x].given);

    GIF gif;
    QVERIFY(gif.SaveGIF(picture, path()));
    const QImage read(path());
    QCOMPARE(read.size(), picture.size());
    for (int x = 0; x < count; ++x)
        QCOMPARE(read.pixel(x, 0), cases[x].written);
}

void TestGif::readsBack_data()
{
    QTest::addColumn<QImage>("picture");
    // With a transparent colour: the colour and the index it gets.
    QTest::addColumn<QColor>("transColor");
    QTest::addColumn<int>("transIndex");

    const QColor indexedTrans = QColor::fromRgb(indexedPicture(1, 1, 16).color(3));
    const QColor cubeTrans(64, 128, 192);
    const int cubeIndex = 25 * 3 + 5 * 2 + 1;

    QTest::newRow("indexed 7 x 5") << indexedPicture(7, 5, 16) << indexedTrans << 3;
    QTest::newRow("indexed, 256 colours") << indexedPicture(203, 41, 256) << indexedTrans << 3;
    QTest::newRow("24-bit 13 x 9") << colourPicture(QImage::Format_RGB888, 13, 9) << cubeTrans << cubeIndex;
    QTest::newRow("32-bit with alpha 10 x 6") << colourPicture(QImage::Format_ARGB32, 10, 6) << cubeTrans << cubeIndex;
    QTest::newRow("32-bit premultiplied 9 x 4")
        << colourPicture(QImage::Format_ARGB32_Premultiplied, 9, 4) << cubeTrans << cubeIndex;
    QTest::newRow("grey 11 x 3") << colourPicture(QImage::Format_Grayscale8, 11, 3) << QColor(Qt::white) << 124;
    QTest::newRow("photo 301 x 203") << photoPicture(301, 203) << cubeTrans << cubeIndex;
    QTest::newRow("one row") << colourPicture(QImage::Format_RGB32, 1001, 1) << cubeTrans << cubeIndex;
    QTest::newRow("one column") << colourPicture(QImage::Format_RGB32, 1, 43) << cubeTrans << cubeIndex;
    QTest::newRow("one pixel") << indexedPicture(1, 1, 16) << indexedTrans << 3;
    QTest::newRow("widest row") << colourPicture(QImage::Format_RGB32, 32767, 1) << cubeTrans << cubeIndex;
    QTest::newRow("255 without a repeated pair") << rowWithoutRepeatedPair() << indexedTrans << 3;
    // Long strings: the dictionary fills and clears while its strings grow.
    QTest::newRow("one colour 2000 x 2") << patternPicture(2000, 2, {1}) << QColor(0, 200, 0) << 1;
    QTest::newRow("repeating 600 x 3") << patternPicture(600, 3, {0, 1, 2, 1, 3}) << QColor(0, 0, 200) << 2;
}

void TestGif::readsBack()
{
    QFETCH(QImage, picture);
    QFETCH(QColor, transColor);
    QFETCH(int, transIndex);

    GIF gif;
    for (const bool useTrans : {false, true}) {
        const QString name = useTrans ? QStringLiteral("trans.gif") : QStringLiteral("plain.gif");
        QVERIFY(gif.SaveGIF(picture, path(name), useTrans, transColor));
        const QByteArray file = fileBytes(path(name));
        QVERIFY(file.startsWith(useTrans ? "GIF89a" : "GIF87a"));
        const QString blocks = blockFaults(imageData(file));
        QVERIFY2(blocks.isEmpty(), qPrintable(blocks));

        QImageReader reader(path(name));
        QCOMPARE(reader.format(), QByteArray("gif"));
        const QImage read = reader.read();
        const QString qtFaults = differences(picture, read, useTrans ? transIndex : -1);
        QVERIFY2(qtFaults.isEmpty(), qPrintable(name + QLatin1String(", Qt's reader: ") + qtFaults));
    }

    // The frame splitter cuts at the graphic control extension, which only
    // the GIF89a file has.
    QList<picture::AnimFrame> frames;
    QVERIFY(picture::LaadAnimGif(path(QStringLiteral("trans.gif")), frames));
    QCOMPARE(m_desktop->messageTexts(), QStringList());
    QCOMPARE(frames.size(), 1);
    const QString splitFaults = differences(picture, frames[0].picture, transIndex);
    QVERIFY2(splitFaults.isEmpty(), qPrintable(QLatin1String("frame splitter: ") + splitFaults));
}

void TestGif::progress_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("percents");
    QTest::newRow("25 rows") << 25 << QList<int>{40, 80};
    QTest::newRow("9 rows") << 9 << QList<int>{};
    QTest::newRow("10 rows") << 10 << QList<int>{100};
    QTest::newRow("30 rows") << 30 << QList<int>{33, 67, 100};
    // Halves go to the even number: 12.5, 37.5, 62.5, 87.5.
    QTest::newRow("80 rows") << 80 << QList<int>{12, 25, 38, 50, 62, 75, 88, 100};
}

void TestGif::progress()
{
    QFETCH(int, height);
    QFETCH(QList<int>, percents);
    GIF gif;
    QList<int> seen;
    connect(&gif, &GIF::Progress, this, [&](int percent) { seen.append(percent); });
    QVERIFY(gif.SaveGIF(colourPicture(QImage::Format_RGB32, 3, height), path()));
    QCOMPARE(seen, percents);
}

void TestGif::busyWhileProgressRuns()
{
    GIF gif;
    const QImage picture = colourPicture(QImage::Format_RGB32, 5, 25);
    const QString second = path(QStringLiteral("second.gif"));
    QList<bool> fromSlot;
    std::optional<bool> fromEvent;
    connect(&gif, &GIF::Progress, this, [&] { fromSlot.append(gif.SaveGIF(picture, second)); });
    // Pending events run after a Progress: this one comes while the first
    // call still writes.
    QTimer::singleShot(0, this, [&] { fromEvent = gif.SaveGIF(picture, second); });

    QVERIFY(gif.SaveGIF(picture, path()));
    QCOMPARE(fromSlot, (QList<bool>{false, false}));
    QCOMPARE(fromEvent, std::optional<bool>(false));
    QVERIFY(!QFile::exists(second));
    QVERIFY(differences(picture, QImage(path()), -1).isEmpty());

    // Once done, the same object writes again.
    gif.disconnect(this);
    QVERIFY(gif.SaveGIF(picture, second));
    QVERIFY(differences(picture, QImage(second), -1).isEmpty());
}

void TestGif::refusedBeforeWriting_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    const QString target = QStringLiteral("out.gif");
    QTest::newRow("width above 32,767") << QImage(32768, 1, QImage::Format_Indexed8) << target << 6;
    QTest::newRow("height above 32,767") << QImage(1, 32768, QImage::Format_RGB32) << target << 6;
    QTest::newRow("no picture") << QImage() << target << 481;
    QTest::newRow("folder missing") << indexedPicture(4, 4, 16) << QStringLiteral("weg/out.gif") << 75;
    QTest::newRow("a folder under the name") << indexedPicture(4, 4, 16) << QStringLiteral("map") << 75;
}

void TestGif::refusedBeforeWriting()
{
    QFETCH(QImage, picture);
    QFETCH(QString, name);
    QFETCH(int, number);
    const QByteArray old("old picture");
    QVERIFY(writeFile(path(), old));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("map")));

    GIF gif;
    int progressCount = 0;
    connect(&gif, &GIF::Progress, this, [&] { ++progressCount; });
    std::optional<int> thrown;
    QString description;
    try {
        gif.SaveGIF(picture, path(name));
    } catch (const dao::DaoError &error) {
        thrown = error.Number();
        description = error.Description();
    }
    QCOMPARE(thrown, std::optional<int>(number));
    QVERIFY(!description.isEmpty());
    QCOMPARE(progressCount, 0);
    QCOMPARE(fileBytes(path()), old);
    QCOMPARE(filesInFolder(), (QStringList{QStringLiteral("map"), QStringLiteral("out.gif")}));
    QVERIFY(QDir(path(QStringLiteral("map"))).isEmpty());

    // The busy mark went with the error.
    QVERIFY(gif.SaveGIF(indexedPicture(4, 4, 16), path()));
    QCOMPARE(QImage(path()).size(), QSize(4, 4));
}

void TestGif::failedWriteLeavesTheOldFile()
{
    // The file system takes no more than 4 KB per file: the write fails
    // while the rows are coded.
    const QByteArray old("old picture");
    QVERIFY(writeFile(path(), old));
    GIF gif;
    int progressCount = 0;
    connect(&gif, &GIF::Progress, this, [&] { ++progressCount; });
    std::optional<int> thrown;
    QString description;
    {
        const testsupport::FileSizeLimit full(4096);
        try {
            gif.SaveGIF(photoPicture(300, 300), path());
        } catch (const dao::DaoError &error) {
            thrown = error.Number();
            description = error.Description();
        }
    }

    // The disk is full, for the reason the system gives.
    QCOMPARE(thrown, std::optional<int>(61));
    QVERIFY2(description.contains(QStringLiteral("out.gif")) && description.contains(qt_error_string(EFBIG)),
             qPrintable(description));
    QVERIFY(progressCount > 0);
    QCOMPARE(fileBytes(path()), old);
    QCOMPARE(filesInFolder(), QStringList{QStringLiteral("out.gif")});
}

void TestGif::clearCodeBeforeEveryFewHundredthEndCode()
{
    // The object counts its end codes; when the count passes 511 it starts
    // again at 258 and a clear code goes before that end code.
    GIF gif;
    const QImage picture = indexedPicture(1, 1, 16);
    QList<int> withClear;
    for (int call = 1; call <= 800; ++call) {
        QVERIFY(gif.SaveGIF(picture, path()));
        const QList<int> codes = imageData(fileBytes(path())).codes;
        if (codes == QList<int>{256, 0, 256, 257}) {
            withClear.append(call);
            QVERIFY(differences(picture, QImage(path()), -1).isEmpty());
        } else {
            QCOMPARE(codes, (QList<int>{256, 0, 257}));
        }
    }
    QCOMPARE(withClear, (QList<int>{512, 512 + 254}));
}

QTEST_MAIN(TestGif)
#include "tst_gif.moc"
