// The single instance: the lock of the program folder, seen from another
// process whatever its temporary folder, taken over after a kill, the
// owner's alone whatever stood at its name before, and never taken by two
// starts at once.

#include "platform/ui/ProgramFolder.h"
#include "shell/Main.h"
#include "shell/SingleInstance.h"
#include "support/Files.h"
#include "support/ScriptedDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Sets TMPDIR while it lives.
class TemporaryFolderSetting
{
public:
    explicit TemporaryFolderSetting(const QString &folder)
        : m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderSetting()
    {
        if (m_old.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_old);
    }

private:
    QByteArray m_old;
};

// A user that is not the one running the tests.
constexpr uid_t OtherUser = 65534;

// Why this user cannot plant a thing that a row names; empty when it can.
const char *cannotPlant(const QString &what)
{
    if (what == QLatin1String("another user's file") && ::geteuid() != 0)
        return "only root can give a file to another user";
    if (what == QLatin1String("a folder that cannot be written") && ::geteuid() == 0)
        return "root writes into any folder";
    return nullptr;
}

mode_t modeOf(const QString &path)
{
    struct stat seen = {};
    return ::lstat(QFile::encodeName(path).constData(), &seen) == 0 ? seen.st_mode : 0;
}

QString alreadyOpen()
{
    return QStringLiteral("Het programma 'BROSVELDE' is reeds geopend !\n"
                          "Je mag dit programma niet 2x gelijktijdig openen.");
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anotherProcessHoldsItWhateverItsTemporaryFolder();
    void killedHolderLeavesNothingThatKeepsTheNextStartOut();
    void whatStandsAtTheName_data();
    void whatStandsAtTheName();
    void twoStartsAtOnceNeverBothComeUp_data();
    void twoStartsAtOnceNeverBothComeUp();
    void oneProgramFolderOneLock();

private:
    // Starts a process that takes the lock of the program folder with its
    // own temporary folder; what it answered.
    QByteArray startHolder(const QString &temporaryFolder);
    // Starts that many at once; their answers, sorted.
    QList<QByteArray> startHolders(int count);
    void stopHolders();
    // Puts the thing a row names at the lock file's name.
    bool plant(const QString &what);

    std::unique_ptr<QTemporaryDir> m_folder;
    // What a planted link points at, which must come through untouched.
    std::unique_ptr<QTemporaryDir> m_outside;
    std::vector<std::unique_ptr<QProcess>> m_holders;
};

void TestSingleInstance::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_outside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_outside->isValid());
    QVERIFY(testsupport::writeFile(m_outside->filePath(QStringLiteral("target.txt")), "keep"));
    QCOMPARE(::chmod(QFile::encodeName(m_outside->filePath(QStringLiteral("target.txt"))).constData(), 0604), 0);
    QVERIFY(QDir(m_outside->path()).mkpath(QStringLiteral("map")));
    QVERIFY(testsupport::writeFile(m_outside->filePath(QStringLiteral("map/inside.txt")), "keep"));
}

void TestSingleInstance::cleanup()
{
    stopHolders();
    ::chmod(QFile::encodeName(m_folder->path()).constData(), 0700); // after a folder that could not be written
    m_folder.reset();
    m_outside.reset();
}

QByteArray TestSingleInstance::startHolder(const QString &temporaryFolder)
{
    auto holder = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
    holder->setProcessEnvironment(environment);
    holder->start(QStringLiteral(INSTANCE_HOLDER), {m_folder->path()});
    QProcess &started = *m_holders.emplace_back(std::move(holder));
    if (!started.waitForStarted() || !started.waitForReadyRead(10000))
        return QByteArray();
    return started.readLine().trimmed();
}

QList<QByteArray> TestSingleInstance::startHolders(int count)
{
    const size_t first = m_holders.size();
    for (int k = 0; k < count; ++k) {
        m_holders.emplace_back(std::make_unique<QProcess>())
            ->start(QStringLiteral(INSTANCE_HOLDER), {m_folder->path()});
    }
    QList<QByteArray> answers;
    for (size_t k = first; k < m_holders.size(); ++k) {
        QProcess &holder = *m_holders[k];
        if (!holder.waitForStarted() || !holder.waitForReadyRead(10000))
            answers << QByteArray();
        else
            answers << holder.readLine().trimmed();
    }
    std::sort(answers.begin(), answers.end());
    return answers;
}

void TestSingleInstance::stopHolders()
{
    for (const std::unique_ptr<QProcess> &holder : m_holders) {
        holder->kill();
        holder->waitForFinished();
    }
    m_holders.clear();
}

bool TestSingleInstance::plant(const QString &what)
{
    const QString path = ProgramFolder::lockFile(m_folder->path());
    const QByteArray name = QFile::encodeName(path);
    // What a lock file naming a live process of this very name holds.
    const QByteArray live = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                            + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
                            + '\n';
    if (what == QLatin1String("nothing"))
        return true;
    if (what == QLatin1String("a lock file of a running process"))
        return testsupport::writeFile(path, live);
    if (what == QLatin1String("garbage"))
        return testsupport::writeFile(path, "\x01\x02 not a lock");
    if (what == QLatin1String("mode 0644"))
        return testsupport::writeFile(path, QByteArray()) && ::chmod(name.constData(), 0644) == 0;
    if (what == QLatin1String("mode 0400"))
        return testsupport::writeFile(path, QByteArray()) && ::chmod(name.constData(), 0400) == 0;
    if (what == QLatin1String("dangling link"))
        return QFile::link(m_outside->filePath(QStringLiteral("weg.lock")), path);
    if (what == QLatin1String("link to a file"))
        return QFile::link(m_outside->filePath(QStringLiteral("target.txt")), path);
    if (what == QLatin1String("link to a folder"))
        return QFile::link(m_outside->filePath(QStringLiteral("map")), path);
    if (what == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0644) == 0;
    if (what == QLatin1String("folder"))
        return QDir(m_folder->path()).mkpath(QStringLiteral("Brosvelde.lock"))
               && testsupport::writeFile(path + QStringLiteral("/inside.txt"), "keep");
    if (what == QLatin1String("another user's file"))
        return testsupport::writeFile(path, live) && ::chown(name.constData(), OtherUser, OtherUser) == 0
               && ::chmod(name.constData(), 0600) == 0;
    if (what == QLatin1String("a folder that cannot be written"))
        return ::chmod(QFile::encodeName(m_folder->path()).constData(), 0500) == 0;
    qWarning("no such thing to plant: %s", qPrintable(what));
    return false;
}

void TestSingleInstance::anotherProcessHoldsItWhateverItsTemporaryFolder()
{
    QTemporaryDir theirs;
    QTemporaryDir ours;
    QVERIFY(theirs.isValid() && ours.isValid());
    QCOMPARE(startHolder(theirs.path()), QByteArray("held"));

    TemporaryFolderSetting setting(ours.path());
    QCOMPARE(QDir::tempPath(), QDir::cleanPath(ours.path()));
    shell::SingleInstance instance(m_folder->path());
    QVERIFY(!instance.acquire());
    QCOMPARE(instance.obstacle(), shell::LockObstacle::None);
    // The lock lives beside what it guards, not in either temporary folder.
    QCOMPARE(QFileInfo(instance.lockFilePath()).absolutePath(), QFileInfo(m_folder->path()).absoluteFilePath());
    QVERIFY(QDir(theirs.path()).isEmpty());
    QVERIFY(QDir(ours.path()).isEmpty());
}

void TestSingleInstance::killedHolderLeavesNothingThatKeepsTheNextStartOut()
{
    QCOMPARE(startHolder(QDir::tempPath()), QByteArray("held"));
    shell::SingleInstance instance(m_folder->path());
    QVERIFY(!instance.acquire());

    stopHolders(); // SIGKILL: no chance to let go of anything

    QVERIFY(QFileInfo::exists(instance.lockFilePath())); // left behind, and no matter
    QVERIFY(instance.acquire());
    QVERIFY(instance.isLocked());
    // Held by this process now: another process is refused in turn.
    QCOMPARE(startHolder(QDir::tempPath()), QByteArray("refused"));
}

void TestSingleInstance::whatStandsAtTheName_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QByteArray>("answer"); // of the first start

    QTest::newRow("nothing") << "nothing" << QByteArray("held");
    // What a file holds does not matter.
    QTest::newRow("a lock file of a running process") << "a lock file of a running process" << QByteArray("held");
    QTest::newRow("garbage") << "garbage" << QByteArray("held");
    // An earlier version made it readable by all: anyone could hold its
    // lock through a read-only handle. Narrowed to the owner's.
    QTest::newRow("a file readable by all") << "mode 0644" << QByteArray("held");
    QTest::newRow("a file its owner may not write") << "mode 0400" << QByteArray("held");
    // Replaced, never followed: what a link points at stays as it was.
    QTest::newRow("a dangling link") << "dangling link" << QByteArray("held");
    QTest::newRow("a link to a file of the owner's") << "link to a file" << QByteArray("held");
    QTest::newRow("a link to a folder") << "link to a folder" << QByteArray("held");
    QTest::newRow("a fifo") << "fifo" << QByteArray("held");
    QTest::newRow("a file of another user") << "another user's file" << QByteArray("held");
    // A folder may hold the user's files: never removed, and no start.
    QTest::newRow("a folder") << "folder" << QByteArray("blocked");
    // No lock can be made at all: the owner is not kept out.
    QTest::newRow("a program folder that cannot be written")
        << "a folder that cannot be written" << QByteArray("unlocked");
}

void TestSingleInstance::whatStandsAtTheName()
{
    QFETCH(QString, planted);
    QFETCH(QByteArray, answer);
    if (const char *reason = cannotPlant(planted))
        QSKIP(reason);
    QVERIFY(plant(planted));
    const QString path = ProgramFolder::lockFile(m_folder->path());

    QCOMPARE(startHolder(QDir::tempPath()), answer);

    // And while that process runs, a second start goes as it should.
    testsupport::ScriptedDesktop desktop;
    shell::SingleInstance second(m_folder->path());
    const bool started = shell::isOnlyCopy(second);
    QCOMPARE(started, answer == "unlocked");
    if (answer == "held") {
        QCOMPARE(desktop.messageTexts(), QStringList{alreadyOpen()});
        // The owner's own regular file, only the owner's to open, and
        // nothing else left beside it.
        QVERIFY(S_ISREG(modeOf(path)));
        QCOMPARE(QFileInfo(path).ownerId(), ::geteuid());
        QCOMPARE(modeOf(path) & 07777, mode_t(0600));
        QCOMPARE(
            QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("Brosvelde.lock")});
    } else if (answer == "blocked") {
        QCOMPARE(desktop.messageTexts(),
                 QStringList{QStringLiteral("Het programma 'BROSVELDE' kan niet starten.\n"
                                            "Op de plaats van het slotbestand ")
                             + path
                             + QStringLiteral(" staat een map, en het programma kan dat niet vervangen.\n"
                                              "Haal het weg en start het programma opnieuw.")});
        QCOMPARE(desktop.messages().constFirst().title, QStringLiteral("EVEN OPLETTEN !"));
        QCOMPARE(desktop.messages().constFirst().icon, ui::Icon::Critical);
        QCOMPARE(QDir(path).entryList(QDir::Files), QStringList{QStringLiteral("inside.txt")});
    } else {
        QVERIFY(desktop.messages().isEmpty());
        QVERIFY(!second.isLocked());
        QVERIFY(!QFileInfo::exists(path));
    }

    // Nothing a link pointed at was touched.
    QFile target(m_outside->filePath(QStringLiteral("target.txt")));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("keep"));
    QCOMPARE(modeOf(target.fileName()) & 07777, mode_t(0604));
    QCOMPARE(QDir(m_outside->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("map"), QStringLiteral("target.txt")}));
    QCOMPARE(QDir(m_outside->filePath(QStringLiteral("map"))).entryList(QDir::Files),
             QStringList{QStringLiteral("inside.txt")});
}

void TestSingleInstance::twoStartsAtOnceNeverBothComeUp_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("a file readable by all") << "mode 0644";
    // Each start replaces what it found: the one that puts its file there
    // last must not take the place of one that already runs.
    QTest::newRow("a dangling link") << "dangling link";
    QTest::newRow("a fifo") << "fifo";
    QTest::newRow("a file of another user") << "another user's file";
}

void TestSingleInstance::twoStartsAtOnceNeverBothComeUp()
{
    QFETCH(QString, planted);
    if (const char *reason = cannotPlant(planted))
        QSKIP(reason);
    constexpr int Starts = 6;
    QList<QByteArray> expected(Starts - 1, QByteArray("refused"));
    expected.prepend(QByteArray("held"));
    for (int round = 0; round < 5; ++round) {
        QFile::remove(ProgramFolder::lockFile(m_folder->path()));
        QVERIFY(plant(planted));
        QCOMPARE(startHolders(Starts), expected);
        stopHolders();
    }
}

void TestSingleInstance::oneProgramFolderOneLock()
{
    QTemporaryDir other;
    QVERIFY(other.isValid());
    auto first = std::make_unique<shell::SingleInstance>(m_folder->path());
    QVERIFY(first->acquire());
    QVERIFY(first->acquire()); // asking again keeps it
    // The same folder, however it is written, has the one lock.
    shell::SingleInstance second(m_folder->path() + QStringLiteral("/."));
    QVERIFY(!second.acquire());
    // A copy on another program folder runs beside it.
    shell::SingleInstance elsewhere(other.path());
    QVERIFY(elsewhere.acquire());
    // Once the first lets go, the next one takes it.
    first.reset();
    QVERIFY(second.acquire());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
