/*
 * Tests the frameless intro window. It shows the owner's details and picture from settings row 1
 * and plays the animation in Beeld/beveiliging.gif, with the tmrAnimGif timer stepping the frames
 * at an interval taken from each frame's delay. The window reads the row and the animation while
 * it is built, so each test writes them first through writeOwner and writeAnimation. This happens
 * on top of a fresh catalogue and a scripted desktop that records message boxes. Several tests
 * call the timer's slot by hand to step frames; the tests of closing instead run the window
 * modally through execWith, which acts once the window is exposed and unloads it after 5 seconds
 * if it is still open.
 */
#include "shell/frmIntro.h"

#include "picture/Photo.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/Twips.h"
#include "shell/modBrosvelde.h"
#include "support/Catalogue.h"
#include "support/Files.h"
#include "support/GifBytes.h"
#include "support/Pictures.h"
#include "support/ScriptedDesktop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using shell::frmIntro;
using testsupport::GifFrame;
using testsupport::GifLayout;

namespace {

QLabel *label(const frmIntro &intro, const char *name)
{
    // Returns null when no label has that name.
    return intro.findChild<QLabel *>(QLatin1String(name));
}

QTimer *animTimer(const frmIntro &intro)
{
    // The timer that steps the animation, found by its object name.
    return intro.findChild<QTimer *>(QStringLiteral("tmrAnimGif"));
}

// Where the first frame lies in the window.
QPoint firstFramePlace()
{
    // Only the top-left corner of this design rectangle is used; each frame's size comes from the
    // GIF.
    return ui::twipsRect(1440, 2760, 9255, 135).topLeft();
}

QImage argb(const QImage &image)
{
    // Both sides are converted to one format so that pixmaps and frames compare by pixels, not by
    // format.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray bmpBytes(const QColor &colour)
{
    // A small 6 x 4 BMP for the owner's picture.
    return testsupport::pictureBytes(colour, "BMP", QSize(6, 4));
}

} // namespace

class TestFrmIntro : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndPlace();
    void catalogueAnimationRuns();
    void manySmallFramesOnALargeScreenLoadAtOnce();
    void framesStepAndLoop();
    void singleFrameRepeats();
    void delays_data();
    void delays();
    void noAnimation_data();
    void noAnimation();
    void animationPath_data();
    void animationPath();
    void ownerData();
    void nullPictureLeavesFoto2Empty();
    void missingColumnPassedOver();
    void unreadableRow_data();
    void unreadableRow();
    void clicksClose_data();
    void clicksClose();
    void introTimerCloses();

private:
    void writeAnimation(const GifLayout &layout);
    void writeOwner(const QVariant &naam, const QVariant &afbeelding);
    // Shows the window modally and runs action once it is shown; false when
    // the window had not closed 5 seconds later (it is closed then).
    bool execWith(frmIntro &intro, const std::function<void(frmIntro &)> &action);

    std::unique_ptr<testsupport::Catalogue> m_catalogue;
    std::unique_ptr<testsupport::ScriptedDesktop> m_desktop;
};

void TestFrmIntro::init()
{
    m_catalogue = std::make_unique<testsupport::Catalogue>(shell::Verbinding());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
    m_desktop = std::make_unique<testsupport::ScriptedDesktop>();
}

void TestFrmIntro::cleanup()
{
    m_catalogue.reset();
    m_desktop.reset();
}

void TestFrmIntro::writeAnimation(const GifLayout &layout)
{
    // Replaces the animation file that the window reads from the catalogue's Beeld folder.
    QVERIFY(testsupport::writeFile(m_catalogue->path() + QLatin1String("/Beeld/beveiliging.gif"),
                                   testsupport::makeGif(layout)));
}

void TestFrmIntro::writeOwner(const QVariant &naam, const QVariant &afbeelding)
{
    // Nummer is 1 and Logo 1 in every row this helper writes; only the name and the picture vary
    // per test.
    const testsupport::Row row{{QStringLiteral("Nummer"), 1},
                               {QStringLiteral("Naam"), naam},
                               {QStringLiteral("Adres"), QStringLiteral("Kerkstraat 12")},
                               {QStringLiteral("Postcode"), QStringLiteral("9000")},
                               {QStringLiteral("Plaats"), QStringLiteral("Gent")},
                               {QStringLiteral("Telefoon"), QStringLiteral("09 123 45 67")},
                               {QStringLiteral("Mail"), QStringLiteral("an@voorbeeld.be")},
                               {QStringLiteral("Afbeelding"), afbeelding},
                               {QStringLiteral("Logo"), 1}};
    // refill answers with an error text, which is empty on success.
    const QString error = m_catalogue->refill(QStringLiteral("tblInstellingen"), {row});
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

bool TestFrmIntro::execWith(frmIntro &intro, const std::function<void(frmIntro &)> &action)
{
    bool timedOut = false;
    QTimer start;
    start.setSingleShot(true);
    // Fires at the first pass of the event loop inside exec, then waits for the window to be
    // exposed, so the action only runs on a window that is on screen.
    connect(&start, &QTimer::timeout, &intro, [&] {
        if (QTest::qWaitForWindowExposed(&intro))
            action(intro);
    });
    QTimer guard;
    guard.setSingleShot(true);
    // Marks the timeout and unloads the window, which closes it. Both timers use intro as context
    // and live only for this call, as long as the lambdas that capture by reference.
    connect(&guard, &QTimer::timeout, &intro, [&] {
        timedOut = true;
        intro.unload();
    });
    start.start(0);
    guard.start(5000);
    intro.exec();
    return !timedOut;
}

void TestFrmIntro::windowAndPlace()
{
    frmIntro intro;
    // The window is frameless and placed at its design rectangle.
    QCOMPARE(intro.objectName(), QStringLiteral("frmIntro"));
    QVERIFY(intro.isWindow());
    QVERIFY(intro.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(intro.geometry(), ui::twipsRect(0, 1300, 12000, 7335));
    QCOMPARE(intro.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    // The owner's picture lies above the frame that takes the other clicks,
    // and that frame above everything else.
    QWidget *foto2 = intro.findChild<picture::Photo *>(QStringLiteral("Foto2"));
    QVERIFY(foto2);
    QCOMPARE(foto2->geometry(), ui::twipsRect(4800, 240, 2295, 2415));
    // At a label's centre, childAt must find the imgOstrawe frame, so clicks over the labels reach
    // that frame; at Foto2's centre, Foto2 itself is on top.
    const QPoint overLabel = label(intro, "lblEigenaar")->geometry().center();
    QCOMPARE(intro.childAt(overLabel), label(intro, "imgOstrawe"));
    QCOMPARE(intro.childAt(foto2->geometry().center()), foto2);
    QVERIFY(m_desktop->messages().isEmpty());
}

void TestFrmIntro::catalogueAnimationRuns()
{
    frmIntro intro;
    // The catalogue's own animation has 6 frames. It starts at frame 0 with a 500 ms interval, and
    // the label sits at the design corner, sized to the 96 x 96 frame.
    QCOMPARE(intro.frames().size(), 6);
    QCOMPARE(intro.HuidigBeeld(), 0);
    QTimer *timer = animTimer(intro);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
    QLabel *frame = label(intro, "imgAnimGif");
    QCOMPARE(frame->geometry(), QRect(firstFramePlace(), QSize(96, 96)));
    QCOMPARE(argb(frame->pixmap().toImage()), argb(intro.frames()[0].picture));

    // The timer itself moves on to the second frame and its delay.
    QTRY_COMPARE_WITH_TIMEOUT(intro.HuidigBeeld(), 1, 3000);
    QCOMPARE(timer->interval(), 120);
    QCOMPARE(argb(frame->pixmap().toImage()), argb(intro.frames()[1].picture));
}

void TestFrmIntro::manySmallFramesOnALargeScreenLoadAtOnce()
{
    // 8 KB: 360 frames of 3 x 3 pixels on a screen of 4000 x 4000.
    const QList<testsupport::HeavyGif> heavy = testsupport::heavyGifs();
    const auto file = std::find_if(heavy.begin(), heavy.end(), [](const testsupport::HeavyGif &gif) {
        return qstrcmp(gif.name, "many small frames on a large screen") == 0;
    });
    QVERIFY(file != heavy.end());
    writeAnimation(file->layout);

    QElapsedTimer timer;
    timer.start();
    frmIntro intro;
    // Only the construction is timed, and it reads all 360 frames before returning.
    const qint64 milliseconds = timer.elapsed();
    QVERIFY(m_desktop->messages().isEmpty());
    QCOMPARE(intro.frames().size(), 360);
    QVERIFY(animTimer(intro)->isActive());
    // The label takes the size of one 3 x 3 frame.
    QCOMPARE(label(intro, "imgAnimGif")->size(), QSize(3, 3));
    // Measured at a few milliseconds; a busy machine may take longer.
    QVERIFY2(milliseconds < 2000, qPrintable(QString::number(milliseconds)));
}

void TestFrmIntro::framesStepAndLoop()
{
    // Each frame entry reads as delay in hundredths of a second, x offset, y offset and colour
    // index: {12, 2, 4, 2} gives a 120 ms interval at offset (2, 4).
    GifLayout layout;
    // The first frame's own position is not used: it stays at the design place.
    layout.frames = {{7, 3, 5, 1}, {12, 2, 4, 2}, {30, 6, 1, 3}};
    writeAnimation(layout);
    frmIntro intro;
    QCOMPARE(intro.frames().size(), 3);
    QTimer *timer = animTimer(intro);
    timer->stop(); // stepped by hand from here
    QLabel *frame = label(intro, "imgAnimGif");

    const struct
    {
        int index;
        int interval;
        QPoint offset;
    } expected[] = {{0, 70, {0, 0}}, {1, 120, {2, 4}}, {2, 300, {6, 1}}, {0, 70, {0, 0}}, {1, 120, {2, 4}}};
    for (int step = 0; step < 5; ++step) {
        if (step > 0) {
            // Restarted before each hand-made tick and stopped after the checks, so no real
            // timeout can step a frame in between.
            timer->start();
            intro.tmrAnimGif_Timer();
        }
        const QString at = QStringLiteral("step %1").arg(step);
        QVERIFY2(intro.HuidigBeeld() == expected[step].index, qPrintable(at));
        QVERIFY2(timer->interval() == expected[step].interval, qPrintable(at));
        QVERIFY2(frame->pos() == firstFramePlace() + expected[step].offset, qPrintable(at));
        // Every frame is 2 x 2 pixels.
        QVERIFY2(frame->size() == QSize(2, 2), qPrintable(at));
        // On the screen the frame's own pixels lie at its offset, once.
        const QImage shown = intro.grab().toImage();
        const QRgb colour = testsupport::gifColours[layout.frames[expected[step].index].colour];
        for (const QPoint &pixel : {QPoint(0, 0), QPoint(1, 1)}) {
            const QPoint place = firstFramePlace() + expected[step].offset + pixel;
            // The alpha bits are forced opaque before comparing with the palette colour.
            QVERIFY2((shown.pixel(place) | 0xFF000000u) == colour, qPrintable(at));
        }
        QVERIFY2(argb(frame->pixmap().toImage()) == argb(intro.frames()[expected[step].index].picture), qPrintable(at));
        timer->stop();
    }
}

void TestFrmIntro::singleFrameRepeats()
{
    GifLayout layout;
    // One frame with delay 25: every tick stays on frame 0 and keeps the 250 ms interval running.
    layout.frames = {{25, 0, 0, 2}};
    writeAnimation(layout);
    frmIntro intro;
    QTimer *timer = animTimer(intro);
    QCOMPARE(timer->interval(), 250);
    for (int step = 0; step < 2; ++step) {
        intro.tmrAnimGif_Timer();
        QCOMPARE(intro.HuidigBeeld(), 0);
        QCOMPARE(timer->interval(), 250);
        QVERIFY(timer->isActive());
    }
}

void TestFrmIntro::delays_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("runsAfterLoad");
    QTest::addColumn<bool>("runsOnSecond");
    QTest::addColumn<int>("intervalOnSecond");
    // A delay of 0 holds its frame: the timer does not tick again.
    QTest::newRow("first frame 0") << 0 << 10 << false << false << 0;
    // With a second frame of 0, the timer runs after load but stops once it reaches that frame.
    QTest::newRow("second frame 0") << 10 << 0 << true << false << 0;
    // The timer takes up to 65,535 ms.
    QTest::newRow("second frame 655,350 ms") << 10 << 65535 << true << true << 65535;
    QTest::newRow("second frame 65,530 ms") << 10 << 6553 << true << true << 65530;
}

void TestFrmIntro::delays()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, runsAfterLoad);
    QFETCH(bool, runsOnSecond);
    QFETCH(int, intervalOnSecond);
    GifLayout layout;
    layout.frames = {{first, 0, 0, 1}, {second, 0, 0, 2}};
    writeAnimation(layout);
    frmIntro intro;
    QTimer *timer = animTimer(intro);
    QCOMPARE(intro.frames().size(), 2);
    QCOMPARE(timer->isActive(), runsAfterLoad);
    // With the first frame held, there is no tick to step to the second.
    if (!runsAfterLoad)
        return;
    intro.tmrAnimGif_Timer();
    QCOMPARE(intro.HuidigBeeld(), 1);
    QCOMPARE(timer->isActive(), runsOnSecond);
    if (runsOnSecond)
        QCOMPARE(timer->interval(), intervalOnSecond);
}

void TestFrmIntro::noAnimation_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // A missing file gets a message naming its path; a file whose bytes are not a GIF gets one
    // without it.
    QTest::newRow("missing") << false << QByteArray() << QStringLiteral("Het bestand %1 werd niet gevonden.");
    QTest::newRow("not a GIF") << true << QByteArray("\x89PNG\r\n\x1A\n and more")
                               << QStringLiteral("Dit bestand is geen *.gif bestand.");
}

void TestFrmIntro::noAnimation()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = m_catalogue->path() + QLatin1String("/Beeld/beveiliging.gif");
    if (present)
        QVERIFY(testsupport::writeFile(path, bytes));
    else
        QVERIFY(QFile::remove(path));
    writeOwner(QStringLiteral("An Peeters"), QVariant());

    frmIntro intro;
    // %1 is filled in with the path only for messages that carry it.
    QCOMPARE(m_desktop->messageTexts(),
             QStringList{message.contains(QLatin1String("%1")) ? message.arg(path) : message});
    QCOMPARE(m_desktop->messages().first().icon, ui::Icon::Critical);
    // On either failure, the timer stays idle and no frame is shown.
    QVERIFY(!animTimer(intro)->isActive());
    QVERIFY(label(intro, "imgAnimGif")->pixmap().isNull());
    // The window goes on without its animation.
    QCOMPARE(label(intro, "lblEigenaar")->text(), QStringLiteral("An Peeters"));
}

void TestFrmIntro::animationPath_data()
{
    QTest::addColumn<QString>("folder"); // "@" stands for the test folder
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("runs");
    QTest::newRow("folder") << QStringLiteral("@") << QStringLiteral("@/Beeld/beveiliging.gif") << true;
    QTest::newRow("folder with slash") << QStringLiteral("@/") << QStringLiteral("@/Beeld/beveiliging.gif") << true;
    // With the program folder at the root there is no animation file, so the timer stays idle and
    // one message is shown.
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/Beeld/beveiliging.gif") << false;
}

void TestFrmIntro::animationPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(bool, runs);
    // Set before the window reads the path, and restored right after so the rest of the test works
    // in the test folder.
    ProgramFolder::setPath(folder.replace(QLatin1Char('@'), m_catalogue->path()));
    path.replace(QLatin1Char('@'), m_catalogue->path());
    if (!runs)
        QVERIFY(!QFile::exists(path));
    frmIntro intro;
    ProgramFolder::setPath(m_catalogue->path());
    QLineEdit *txtAnimGif = intro.findChild<QLineEdit *>(QStringLiteral("txtAnimGif"));
    QVERIFY(txtAnimGif);
    // The path is kept in a hidden box; a folder ending in a slash still gives a single slash,
    // e.g. @/ becomes @/Beeld/beveiliging.gif.
    QVERIFY(!txtAnimGif->isVisibleTo(&intro));
    QCOMPARE(txtAnimGif->text(), path);
    QCOMPARE(animTimer(intro)->isActive(), runs);
    QCOMPARE(m_desktop->messages().size(), runs ? 0 : 1);
}

void TestFrmIntro::ownerData()
{
    // A null name and a red picture, with the other owner columns filled by writeOwner.
    writeOwner(QVariant(), bmpBytes(Qt::red));
    frmIntro intro;
    QVERIFY(m_desktop->messages().isEmpty());
    // A null name leaves the design caption; the rest replace theirs.
    QCOMPARE(label(intro, "lblEigenaar")->text(), QStringLiteral("Naam :"));
    QCOMPARE(label(intro, "lblAdres")->text(), QStringLiteral("Kerkstraat 12"));
    QCOMPARE(label(intro, "lblPostcode")->text(), QStringLiteral("9000"));
    QCOMPARE(label(intro, "lblPlaats")->text(), QStringLiteral("Gent"));
    QCOMPARE(label(intro, "lblTelefoon")->text(), QStringLiteral("09 123 45 67"));
    QCOMPARE(label(intro, "lblMail")->text(), QStringLiteral("an@voorbeeld.be"));
    const QImage picture = intro.findChild<picture::Photo *>(QStringLiteral("Foto2"))->Picture();
    // The picture is shown decoded at its own 6 x 4 size.
    QCOMPARE(picture.size(), QSize(6, 4));
    QCOMPARE(QColor(picture.pixel(0, 0)), QColor(Qt::red));
}

void TestFrmIntro::nullPictureLeavesFoto2Empty()
{
    // The settings row as a new catalogue has it: every owner column null.
    frmIntro intro;
    QVERIFY(m_desktop->messages().isEmpty());
    const struct
    {
        const char *name;
        const char *caption;
    } captions[] = {{"lblEigenaar", "Naam :"}, {"lblAdres", "adres :"},       {"lblPostcode", "postcode :"},
                    {"lblPlaats", "plaats :"}, {"lblTelefoon", "telefoon :"}, {"lblMail", "E-mail :"}};
    // Each label keeps its design caption when its column is null.
    for (const auto &[name, caption] : captions)
        QCOMPARE(label(intro, name)->text(), QString::fromLatin1(caption));
    QVERIFY(intro.findChild<picture::Photo *>(QStringLiteral("Foto2"))->Picture().isNull());
}

void TestFrmIntro::missingColumnPassedOver()
{
    writeOwner(QStringLiteral("An Peeters"), bmpBytes(Qt::blue));
    // Dropping Telefoon makes that read fail without a message; its label keeps the design
    // caption.
    QCOMPARE(m_catalogue->run(QStringLiteral("ALTER TABLE tblInstellingen DROP COLUMN Telefoon")), QString());
    frmIntro intro;
    QVERIFY(m_desktop->messages().isEmpty());
    QCOMPARE(label(intro, "lblTelefoon")->text(), QStringLiteral("telefoon :"));
    // The steps after it ran.
    QCOMPARE(label(intro, "lblMail")->text(), QStringLiteral("an@voorbeeld.be"));
    QVERIFY(!intro.findChild<picture::Photo *>(QStringLiteral("Foto2"))->Picture().isNull());
}

void TestFrmIntro::unreadableRow_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("number"); // empty: any
    QTest::newRow("table dropped") << QStringLiteral("DROP TABLE tblInstellingen") << QString();
    // No current row: every column would fail; the first failure ends the load.
    QTest::newRow("no settings row") << QStringLiteral("DELETE FROM tblInstellingen") << QStringLiteral("3021");
}

void TestFrmIntro::unreadableRow()
{
    QFETCH(QString, sql);
    QFETCH(QString, number);
    QCOMPARE(m_catalogue->run(sql), QString());
    frmIntro intro;
    QCOMPARE(m_desktop->messages().size(), 1);
    const ui::Message &message = m_desktop->messages().first();
    QCOMPARE(message.title, QStringLiteral("Er is een fout opgetreden."));
    // An empty expected number matches any number after the prefix.
    QVERIFY2(message.text.startsWith(QStringLiteral("Fout nummer : ") + number), qPrintable(message.text));
    QCOMPARE(label(intro, "lblEigenaar")->text(), QStringLiteral("Naam :"));
    // The animation was started before the row was read.
    QVERIFY(animTimer(intro)->isActive());
    // A failed read leaves the window loaded.
    QVERIFY(intro.isLoaded());
}

void TestFrmIntro::clicksClose_data()
{
    using Click = std::function<void(frmIntro &)>;
    QTest::addColumn<Click>("click");
    QTest::newRow("window") << Click(
        [](frmIntro &intro) { QTest::mouseClick(&intro, Qt::LeftButton, {}, QPoint(1, 1)); });
    QTest::newRow("Foto2") << Click([](frmIntro &intro) {
        QWidget *foto2 = intro.findChild<picture::Photo *>(QStringLiteral("Foto2"));
        QTest::mouseClick(foto2, Qt::LeftButton, {}, foto2->rect().center());
    });
    QTest::newRow("imgOstrawe") << Click([](frmIntro &intro) {
        QWidget *frame = label(intro, "imgOstrawe");
        // A click inside the frame, near its top-right corner.
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 3, 3));
    });
    // Through the window system: over a label the click lands on imgOstrawe.
    QTest::newRow("over a label") << Click([](frmIntro &intro) {
        // Sent to the window handle, so Qt delivers it to whichever widget lies on top at that
        // point, as windowAndPlace checks.
        QTest::mouseClick(intro.windowHandle(), Qt::LeftButton, {}, label(intro, "lblAdres")->geometry().center());
    });
    QTest::newRow("over the owner picture") << Click([](frmIntro &intro) {
        QTest::mouseClick(intro.windowHandle(), Qt::LeftButton, {},
                          intro.findChild<picture::Photo *>(QStringLiteral("Foto2"))->geometry().center());
    });
}

void TestFrmIntro::clicksClose()
{
    using Click = std::function<void(frmIntro &)>;
    QFETCH(Click, click);
    frmIntro intro;
    QSignalSpy tabStripRequests(&intro, &frmIntro::tabStripRequested);
    QVERIFY(animTimer(intro)->isActive());
    // Every kind of click must close the window before the 5-second guard fires.
    QVERIFY(execWith(intro, click));
    QVERIFY(!intro.isVisible());
    QVERIFY(!intro.isLoaded());
    QCOMPARE(tabStripRequests.count(), 1);
    QVERIFY(!animTimer(intro)->isActive());
    // A click hides and unloads the window, stops the animation, frees its frames and asks once
    // for the tab strip.
    QVERIFY(intro.frames().isEmpty());
}

void TestFrmIntro::introTimerCloses()
{
    frmIntro intro;
    QSignalSpy tabStripRequests(&intro, &frmIntro::tabStripRequested);
    // The window is closed through unload alone, with no click.
    QVERIFY(execWith(intro, [](frmIntro &intro) { intro.unload(); }));
    QVERIFY(!intro.isLoaded());
    QVERIFY(!animTimer(intro)->isActive());
    QVERIFY(intro.frames().isEmpty());
    // Only a click shows the tab strip again.
    QCOMPARE(tabStripRequests.count(), 0);
    // A later tick finds the window gone and does nothing.
    intro.unload();
    QCOMPARE(tabStripRequests.count(), 0);
}

// Provides main() with the application object that the widget tests need.
QTEST_MAIN(TestFrmIntro)
#include "tst_frmintro.moc"
