// The start-up and the main window: the second copy, the missing catalogue,
// the intro decision, the menu, the tab strip, help and the exit.

#include "platform/dao/Sqlite.h"
#include "shell/Main.h"
#include "shell/SingleInstance.h"
#include "shell/frmBrosvelde.h"
#include "shell/frmInstellingen.h"
#include "shell/modBrosvelde.h"
#include "support/DaoCheck.h"
#include "support/Files.h"
#include "support/ScriptedDesktop.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace testsupport;

namespace {

// Creates or overwrites the file with one byte. A failing QVERIFY here returns only from this
// helper, and the calling test carries on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The tests treat this toolbar's visibility as "the tab strip is shown".
QToolBar *toolbar(shell::frmBrosvelde &window)
{
    return window.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
}

// Finds a menu action by object name, or returns null if no action has that name.
QAction *entry(shell::frmBrosvelde &window, const QString &name)
{
    return window.findChild<QAction *>(name);
}

} // namespace

class TestFrmBrosvelde : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondCopyIsRefused();
    void missingOrUnusableCatalogueWarnsAndEnds_data();
    void missingOrUnusableCatalogueWarnsAndEnds();
    void catalogueLackingACategoryTableStarts();
    void loadPublishesTheCounters();
    void menuEntriesInOrder();
    void introDecision_data();
    void introDecision();
    void introClosedByTheTimer();
    void tabClickHidesStripAndOpensCategory_data();
    void tabClickHidesStripAndOpensCategory();
    void tabDoubleClickEndsWithTheCategory();
    void menuOpensCategoryWithoutHidingStrip();
    void backgroundClickShowsStrip();
    void helpShowsTheHelpFile();
    void exitDeletesOnlyTheTemporaryPicture();
    void closeBoxLeavesTheTemporaryPicture();
    void unloadClosesEveryWindowAndTheConnection();
    void closeButtonAndIntroClickShowTheStrip();

private:
    // Keeps in m_opened every category the window chooses.
    void watchChoices(shell::frmBrosvelde &window);

    // Each test row gets a fresh folder, made in init and removed in cleanup.
    std::unique_ptr<TestFolder> m_folder;
    // Stands in for the desktop. The tests read the messages and help requests it records instead
    // of seeing dialogs.
    std::unique_ptr<ScriptedDesktop> m_desktop;
    // Filled by the categoryChosen connection that watchChoices makes, in the order the signals
    // arrive.
    QList<shell::Categorie> m_opened;
};

void TestFrmBrosvelde::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY2(m_folder->isValid(), qPrintable(m_folder->error()));
    m_desktop = std::make_unique<ScriptedDesktop>();
    m_opened.clear();
}

void TestFrmBrosvelde::cleanup()
{
    // The shared connection is closed before the windows are deleted, so no later row finds it
    // still open.
    shell::Verbinding().Close();
    // The top-level list is copied into QPointers first, because deleting one window can delete
    // others. A pointer that has turned null makes its delete do nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    // The desktop and the folder go last, after every window that might still use them.
    m_desktop.reset();
    m_folder.reset();
}

void TestFrmBrosvelde::watchChoices(shell::frmBrosvelde &window)
{
    // this is the context object, so the connection ends when either the test or the window is
    // destroyed.
    connect(&window, &shell::frmBrosvelde::categoryChosen, this, [this](shell::Categorie c) { m_opened << c; });
}

void TestFrmBrosvelde::secondCopyIsRefused()
{
    // Both locks are taken in this same process, with running holding the folder's lock before the
    // second copy asks for it.
    shell::SingleInstance running(m_folder->path());
    QVERIFY(running.acquire());
    shell::SingleInstance second(m_folder->path());

    // Besides refusing, isOnlyCopy must show exactly one critical message with this title and
    // text.
    QVERIFY(!shell::isOnlyCopy(second));

    QCOMPARE(m_desktop->messages().size(), 1);
    const ui::Message &message = m_desktop->messages().constFirst();
    QCOMPARE(message.text, QStringLiteral("Het programma 'BROSVELDE' is reeds geopend !\n"
                                          "Je mag dit programma niet 2x gelijktijdig openen."));
    QCOMPARE(message.title, QStringLiteral("EVEN OPLETTEN !"));
    QCOMPARE(message.icon, ui::Icon::Critical);
    // The running copy keeps its lock.
    QVERIFY(running.acquire());
    shell::SingleInstance third(m_folder->path());
    // A third copy is still refused, so the refused second copy did not take over or clear the
    // running copy's lock.
    QVERIFY(!third.acquire());
}

void TestFrmBrosvelde::missingOrUnusableCatalogueWarnsAndEnds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause"); // the message's last line; none for a missing file
    QTest::newRow("missing") << "missing" << QString();
    QTest::newRow("no database") << "garbage"
                                 << "file is not a database";
    QTest::newRow("damaged") << "damaged"
                             << "database disk image is malformed";
    QTest::newRow("empty file") << "empty"
                                << "no such table: tblInstellingen";
    QTest::newRow("another program's database") << "foreign"
                                                << "no such table: tblInstellingen";
    QTest::newRow("no settings table") << "no settings"
                                       << "no such table: tblInstellingen";
    QTest::newRow("locked by another program") << "locked"
                                               << "database is locked";
}

void TestFrmBrosvelde::missingOrUnusableCatalogueWarnsAndEnds()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    const QString file = m_folder->catalogueFile();
    std::unique_ptr<dao::sqlite::Database> other;
    // For garbage and empty the file is truncated first. The other kinds open it read-write and
    // patch bytes in place, which keeps its length. A failing check returns only from the lambda.
    const auto overwrite = [&](qint64 at, const QByteArray &bytes) {
        QFile out(file);
        QVERIFY(out.open(kind == QLatin1String("garbage") || kind == QLatin1String("empty")
                             ? QIODevice::WriteOnly | QIODevice::Truncate
                             : QIODevice::ReadWrite));
        QVERIFY(out.seek(at));
        QCOMPARE(out.write(bytes), bytes.size());
    };
    if (kind == QLatin1String("missing")) {
        QVERIFY(QFile::remove(file));
    } else if (kind == QLatin1String("garbage")) {
        // 4096 filler bytes replace the whole file, so SQLite no longer recognises it as a
        // database.
        overwrite(0, QByteArray(4096, '\x5A'));
    } else if (kind == QLatin1String("empty")) {
        // Writing nothing after truncation leaves a zero-length file. SQLite opens such a file as
        // an empty database, which is why the cause is a missing table rather than "not a
        // database".
        overwrite(0, QByteArray());
    } else if (kind == QLatin1String("damaged")) {
        // Offset 100 lies just past SQLite's 100-byte file header on the first page.
        overwrite(100, QByteArray(64, '\xFF')); // the schema page's own header
    } else if (kind == QLatin1String("foreign")) {
        QVERIFY(QFile::remove(file));
        // Replaces the catalogue with a new database that holds only an unrelated table.
        guarded([&] {
            dao::sqlite::Database db = dao::sqlite::Database::create(file);
            db.exec(QStringLiteral("CREATE TABLE adressen (naam TEXT)"));
        });
    } else if (kind == QLatin1String("no settings")) {
        QString error;
        // Drops only the settings table and keeps the category tables.
        selectRows(file, QStringLiteral("DROP TABLE tblInstellingen"), {}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else if (kind == QLatin1String("locked")) {
        guarded([&] {
            // The second connection stays alive in other, holding an exclusive transaction, while
            // load runs. That makes load report "database is locked".
            other = std::make_unique<dao::sqlite::Database>(dao::sqlite::Database::openExisting(file));
            other->exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"));
        });
    }
    // The bytes are taken before the window exists, so the final comparison proves that neither
    // construction nor load wrote to the file.
    const QByteArray before = fileBytes(file);
    shell::frmBrosvelde window;

    QVERIFY(!window.load());

    QCOMPARE(m_desktop->messages().size(), 1);
    const ui::Message &message = m_desktop->messages().constFirst();
    // The text always begins with the not-found lines, even when the file exists but cannot be
    // used. The cause follows on its own line, and the path uses native separators.
    QString expected = QStringLiteral("Het bestand 'Brosvelde.db' werd niet gevonden.\n"
                                      "Deze dient zich in %1/Data/ te bevinden.")
                           .arg(QDir::toNativeSeparators(m_folder->path()));
    if (!cause.isEmpty())
        expected += QLatin1Char('\n') + cause;
    QCOMPARE(message.text, expected);
    QCOMPARE(message.title, QStringLiteral("De database werd niet gevonden !"));
    QCOMPARE(message.icon, ui::Icon::Warning);
    // After a failed load the shared connection must be left closed, not half open.
    QCOMPARE(shell::Verbinding().state(), dao::Connection::StateClosed);
    // Releases the exclusive lock before the file is read back.
    other.reset();
    if (kind == QLatin1String("missing")) {
        QVERIFY(!QFile::exists(file)); // nothing was created
        return;
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), before); // left as it was
}

void TestFrmBrosvelde::catalogueLackingACategoryTableStarts()
{
    // RETURNING 1 makes the UPDATE yield a value. A valid result therefore means the settings row
    // existed and was changed.
    QVERIFY(selectValue(m_folder->catalogueFile(),
                        QStringLiteral("UPDATE tblInstellingen SET LaatsteNummerCD = 7 RETURNING 1"))
                .isValid());
    QString error;
    // With the Strips table gone, load must still succeed quietly and read the counters.
    selectRows(m_folder->catalogueFile(), QStringLiteral("DROP TABLE tblStrips"), {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    shell::frmBrosvelde window;

    QVERIFY(window.load());

    QVERIFY(m_desktop->messages().isEmpty());
    QCOMPARE(shell::Verbinding().state(), dao::Connection::StateOpen);
    QCOMPARE(window.counters().LaatsteNummer(shell::Categorie::CD), std::optional<qint64>(7));
    QVERIFY(window.introTimer()->isActive());
}

void TestFrmBrosvelde::loadPublishesTheCounters()
{
    QVERIFY(selectValue(m_folder->catalogueFile(),
                        QStringLiteral("UPDATE tblInstellingen SET LaatsteNummerCD = 41 RETURNING 1"))
                .isValid());
    shell::frmBrosvelde window;
    QVERIFY(window.load());
    QCOMPARE(window.objectName(), QStringLiteral("frmBrosvelde"));
    QCOMPARE(window.windowTitle(), QStringLiteral(" BROSVELDE"));
    QVERIFY(window.introTimer()->isActive());
    // The intro timer runs at 3000 ms after load.
    QCOMPARE(window.introTimer()->interval(), 3000);
    QCOMPARE(window.counters().LaatsteNummer(shell::Categorie::CD), std::optional<qint64>(41));
    // A counter stored later in the run is read as stored.
    QVERIFY(selectValue(m_folder->catalogueFile(),
                        QStringLiteral("UPDATE tblInstellingen SET LaatsteNummerCD = 42 RETURNING 1"))
                .isValid());
    // The second value shows that LaatsteNummer reads the stored counter each time and does not
    // keep a copy taken at load.
    QCOMPARE(window.counters().LaatsteNummer(shell::Categorie::CD), std::optional<qint64>(42));
}

void TestFrmBrosvelde::menuEntriesInOrder()
{
    shell::frmBrosvelde window;
    QMenu *menu = window.findChild<QMenu *>(QStringLiteral("mnuMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Menu : dit programma gebruiken"));
    // Entries with an empty caption are separators. Their names are not in numeric order:
    // tussenlijn4 comes before tussenlijn3.
    const QList<QPair<QString, QString>> expected = {
        {"mnuInstellingen", "Instellingen"},
        {"tussenlijn1", ""},
        {"mnuBoeken", "Boeken"},
        {"mnuCD", "CD's"},
        {"mnuVinyl", "Vinyl"},
        {"mnuDVD", "DVD's"},
        {"mnuVideo", "Video's"},
        {"mnuSoftware", "Software"},
        {"mnuSpellen", "Spellen"},
        {"mnuStrips", "Strips"},
        {"tussenlijn2", ""},
        {"mnuHelp", "Help"},
        {"tussenlijn4", ""},
        {"mnuInfo", "Over DREMSO"},
        {"tussenlijn3", ""},
        {"mnuSluiten", "Afsluiten"},
    };
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), expected.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), expected[i].first);
        // An empty expected caption marks a separator, and only non-separators get their text
        // compared.
        QCOMPARE(actions[i]->isSeparator(), expected[i].second.isEmpty());
        if (!actions[i]->isSeparator())
            QCOMPARE(actions[i]->text(), expected[i].second);
    }
    QTabBar *tabs = window.findChild<QTabBar *>(QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    // The tab order matches the category index order, and each caption carries the same leading
    // space as the category's tab caption.
    const QStringList captions = {" Boeken",  " CD's",     " Vinyl",   " DVD's",
                                  " Video's", " Software", " Spellen", " Strips"};
    QCOMPARE(tabs->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
        QVERIFY(!tabs->tabIcon(i).isNull());
    }
}

void TestFrmBrosvelde::introDecision_data()
{
    QTest::addColumn<QString>("logoSql");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Logo 1") << "UPDATE tblInstellingen SET Logo = 1" << true;
    QTest::newRow("Logo 0") << "UPDATE tblInstellingen SET Logo = 0" << false;
    QTest::newRow("Logo null") << "UPDATE tblInstellingen SET Logo = NULL" << false;
    // A NULL Logo hides the intro, but a missing settings row shows it.
    QTest::newRow("no settings row") << "DELETE FROM tblInstellingen" << true;
}

void TestFrmBrosvelde::introDecision()
{
    QFETCH(QString, logoSql);
    QFETCH(bool, shown);
    QString error;
    selectValue(m_folder->catalogueFile(), logoSql, {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    shell::frmBrosvelde window;
    QVERIFY(window.load());
    QString seen;
    // Queued before the call because showIntroWhenAsked blocks in a modal loop. The zero timer
    // fires inside that loop, records the modal window's name and closes it. If no modal window
    // opened, seen stays empty.
    QTimer::singleShot(0, [&seen] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            seen = modal->objectName();
            modal->close();
        }
    });
    QCOMPARE(shell::showIntroWhenAsked(window), shown);
    QCOMPARE(seen, shown ? QStringLiteral("frmIntro") : QString());
}

void TestFrmBrosvelde::introClosedByTheTimer()
{
    shell::frmBrosvelde window;
    QVERIFY(window.load());
    // Shortens the timer to 50 ms and restarts it, so the intro closes quickly. The 2000 ms bound
    // then proves the timer, and not a hang, ended the intro.
    window.introTimer()->setInterval(50);
    window.introTimer()->start();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(shell::showIntroWhenAsked(window)); // returns once the tick has closed it
    QVERIFY(clock.elapsed() < 2000);
    // The timer must be stopped once its tick has closed the intro.
    QVERIFY(!window.introTimer()->isActive());
}

void TestFrmBrosvelde::tabClickHidesStripAndOpensCategory_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("click Boeken") << 0 << false;
    QTest::newRow("click Video's") << 4 << false;
    QTest::newRow("double click Strips") << 7 << true;
}

void TestFrmBrosvelde::tabClickHidesStripAndOpensCategory()
{
    QFETCH(int, tab);
    QFETCH(bool, doubleClick);
    shell::frmBrosvelde window;
    watchChoices(window);
    QVERIFY(window.load());
    QTabBar *tabs = window.tabStrip();
    QVERIFY(toolbar(window)->isVisible());

    // Clicks at the centre of the tab, so the press cannot land on a tab edge.
    const QPoint centre = tabs->tabRect(tab).center();
    if (doubleClick)
        QTest::mouseDClick(tabs, Qt::LeftButton, {}, centre);
    else
        QTest::mouseClick(tabs, Qt::LeftButton, {}, centre);

    QVERIFY(!toolbar(window)->isVisible());
    QVERIFY(!m_opened.isEmpty());
    // Categorie(tab) relies on the enum values equalling the tab indexes 0 to 7.
    QCOMPARE(m_opened.constLast(), shell::Categorie(tab));
    QCOMPARE(tabs->currentIndex(), tab);

    window.showTabStrip(); // as a list window's close button asks
    QVERIFY(toolbar(window)->isVisible());
}

void TestFrmBrosvelde::tabDoubleClickEndsWithTheCategory()
{
    shell::frmBrosvelde window;
    watchChoices(window);
    QVERIFY(window.load());
    QTabBar *tabs = window.tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QVERIFY(!toolbar(window)->isVisible());
    // Lets the hidden strip's change reach the layout before the second press is sent, so the
    // central widget covers the spot.
    QCoreApplication::processEvents(); // the frame takes the strip's place

    // The second press of the double click finds the strip gone and lands on
    // the frame: it chooses the category again, and leaves the strip hidden.
    const QPoint where = window.centralWidget()->mapFromGlobal(tabs->mapToGlobal(tabs->tabRect(3).center()));
    // Press and release are sent straight after the first click, inside the double-click interval,
    // at the tab's screen spot mapped into the central widget.
    QTest::mousePress(window.centralWidget(), Qt::LeftButton, {}, where);
    QTest::mouseRelease(window.centralWidget(), Qt::LeftButton, {}, where);
    QVERIFY(!toolbar(window)->isVisible());
    QCOMPARE(m_opened, (QList<shell::Categorie>{shell::Categorie::DVD, shell::Categorie::DVD}));

    // A click on the frame some time after is a click of its own.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(window.centralWidget(), Qt::LeftButton, {}, where);
    QVERIFY(toolbar(window)->isVisible());
    // The later click shows the strip again and chooses no category.
    QCOMPARE(m_opened.size(), 2);
}

void TestFrmBrosvelde::menuOpensCategoryWithoutHidingStrip()
{
    shell::frmBrosvelde window;
    watchChoices(window);
    QVERIFY(window.load());
    // Triggers the DVD menu action directly, without opening the menu.
    entry(window, QStringLiteral("mnuDVD"))->trigger();
    QCOMPARE(m_opened, QList<shell::Categorie>{shell::Categorie::DVD});
    QVERIFY(toolbar(window)->isVisible());
}

void TestFrmBrosvelde::backgroundClickShowsStrip()
{
    shell::frmBrosvelde window;
    QVERIFY(window.load());
    toolbar(window)->setVisible(false);
    QVERIFY(!toolbar(window)->isVisible());
    // Clicks at (5, 5) inside the central widget, the background left when the strip is hidden.
    QTest::mouseClick(window.centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(toolbar(window)->isVisible());
}

void TestFrmBrosvelde::helpShowsTheHelpFile()
{
    shell::frmBrosvelde window;
    QVERIFY(window.load());
    // Even with a failing help result, no message may appear.
    m_desktop->setHelpResult(false); // no help file here: passed over in silence
    entry(window, QStringLiteral("mnuHelp"))->trigger();
    // The help file is looked up in the program folder's Data subfolder.
    QCOMPARE(m_desktop->helpFiles(), QStringList{m_folder->path() + QStringLiteral("/Data/Brosvelde.hlp")});
    QVERIFY(m_desktop->messages().isEmpty());
}

void TestFrmBrosvelde::exitDeletesOnlyTheTemporaryPicture()
{
    const QString data = m_folder->path() + QStringLiteral("/Data/");
    // The decoys are another .tmp file in Data, a file of the same name in the program folder, and
    // one in the current folder. Only Data/RscPic.tmp may be deleted.
    touch(data + QStringLiteral("RscPic.tmp"));
    touch(data + QStringLiteral("Ander.tmp"));
    touch(m_folder->path() + QStringLiteral("/RscPic.tmp"));
    // A current folder of the test's own, which any user may write.
    QTemporaryDir current;
    QVERIFY(current.isValid());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    // Restores the old current folder even when a check returns early.
    const auto backHome = qScopeGuard([&before] { QDir::setCurrent(before); });
    touch(QDir::currentPath() + QStringLiteral("/RscPic.tmp"));

    // Made on the heap. cleanup deletes any top-level window still alive, through a QPointer, so
    // it is not deleted twice.
    auto *window = new shell::frmBrosvelde;
    QVERIFY(window->load());
    entry(*window, QStringLiteral("mnuSluiten"))->trigger();

    QVERIFY(!window->isVisible());
    QVERIFY(!QFile::exists(data + QStringLiteral("RscPic.tmp")));
    QVERIFY(QFile::exists(data + QStringLiteral("Ander.tmp")));
    QVERIFY(QFile::exists(m_folder->path() + QStringLiteral("/RscPic.tmp")));
    QVERIFY(QFile::exists(QDir::currentPath() + QStringLiteral("/RscPic.tmp")));
    QVERIFY(QFile::exists(m_folder->catalogueFile()));

    // A second exit with no temporary file left ends without a message.
    auto *again = new shell::frmBrosvelde;
    // A second exit, after the temporary file has already gone.
    QVERIFY(again->load());
    entry(*again, QStringLiteral("mnuSluiten"))->trigger();
    QVERIFY(m_desktop->messages().isEmpty());
}

void TestFrmBrosvelde::closeBoxLeavesTheTemporaryPicture()
{
    const QString temporary = m_folder->path() + QStringLiteral("/Data/RscPic.tmp");
    touch(temporary);
    shell::frmBrosvelde window;
    QVERIFY(window.load());
    // Closing through the close box, not the Afsluiten entry, must leave the temporary picture in
    // place.
    window.close();
    QVERIFY(QFile::exists(temporary));
}

void TestFrmBrosvelde::unloadClosesEveryWindowAndTheConnection()
{
    shell::frmBrosvelde window;
    QVERIFY(window.load());
    // Taken before the settings window is shown. The QPointer turns null once that window is
    // deleted.
    QPointer<QWidget> settings = window.settingsWindow();
    entry(window, QStringLiteral("mnuInstellingen"))->trigger();
    entry(window, QStringLiteral("mnuInfo"))->trigger();
    QWidget *about = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmGebruik"))
            about = w;
    QVERIFY(about && about->isVisible());
    QVERIFY(settings && settings->isVisible());

    window.close();
    // Runs pending deferred deletions now, so a window scheduled with deleteLater is gone before
    // the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!settings);
    QCOMPARE(shell::Verbinding().state(), dao::Connection::StateClosed);
    // After close the counters are no longer published.
    QVERIFY(!window.counters().isPublished());
}

void TestFrmBrosvelde::closeButtonAndIntroClickShowTheStrip()
{
    QString error;
    // Logo = 1 makes showIntroWhenAsked show the intro for the second half of this test.
    selectValue(m_folder->catalogueFile(), QStringLiteral("UPDATE tblInstellingen SET Logo = 1"), {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    shell::frmBrosvelde window;
    QVERIFY(window.load());

    toolbar(window)->setVisible(false);
    entry(window, QStringLiteral("mnuInstellingen"))->trigger();
    // The settings window's close button must bring the strip back.
    window.settingsWindow()->findChild<QToolButton *>(QStringLiteral("cmdSluiten"))->click();
    QVERIFY(toolbar(window)->isVisible());

    toolbar(window)->setVisible(false);
    // The queued click lands at (1, 1) on the intro while its modal loop runs, and that click must
    // bring the strip back.
    QTimer::singleShot(0, [] {
        if (QWidget *intro = QApplication::activeModalWidget())
            QTest::mouseClick(intro, Qt::LeftButton, {}, QPoint(1, 1));
    });
    QVERIFY(shell::showIntroWhenAsked(window));
    QVERIFY(toolbar(window)->isVisible());
}

QTEST_MAIN(TestFrmBrosvelde)
#include "tst_frmbrosvelde.moc"
