// The single instance: the lock of the program folder, seen from another
// process whatever its temporary folder, taken over after a kill, and not
// kept by a file that someone left in its place.

#include "platform/ui/ProgramFolder.h"
#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anotherProcessHoldsItWhateverItsTemporaryFolder();
    void killedHolderLeavesNothingThatKeepsTheNextStartOut();
    void plantedFileKeepsNobodyOut_data();
    void plantedFileKeepsNobodyOut();
    void oneProgramFolderOneLock();

private:
    // Starts a process that takes the lock of the program folder with its
    // own temporary folder; what it answered.
    QByteArray startHolder(const QString &temporaryFolder);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_holder;
};

void TestSingleInstance::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestSingleInstance::cleanup()
{
    if (m_holder) {
        m_holder->kill();
        m_holder->waitForFinished();
        m_holder.reset();
    }
    m_folder.reset();
}

QByteArray TestSingleInstance::startHolder(const QString &temporaryFolder)
{
    m_holder = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
    m_holder->setProcessEnvironment(environment);
    m_holder->start(QStringLiteral(INSTANCE_HOLDER), {m_folder->path()});
    if (!m_holder->waitForStarted() || !m_holder->waitForReadyRead(10000))
        return QByteArray();
    return m_holder->readLine().trimmed();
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

    m_holder->kill(); // SIGKILL: no chance to let go of anything
    QVERIFY(m_holder->waitForFinished());
    m_holder.reset();

    QVERIFY(QFileInfo::exists(instance.lockFilePath())); // left behind, and no matter
    QVERIFY(instance.acquire());
    // Held by this process now: another process is refused in turn.
    QCOMPARE(startHolder(QDir::tempPath()), QByteArray("refused"));
}

void TestSingleInstance::plantedFileKeepsNobodyOut_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readOnly");
    // What a lock file naming a live process of this very name holds.
    const QByteArray live = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                            + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
                            + '\n';
    QTest::newRow("a lock file of a running process") << live << false;
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a lock") << false;
    QTest::newRow("empty and read-only") << QByteArray() << true;
}

void TestSingleInstance::plantedFileKeepsNobodyOut()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    const QString path = ProgramFolder::lockFile(m_folder->path());
    {
        QFile planted(path);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write(content);
    }
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));

    QCOMPARE(startHolder(QDir::tempPath()), QByteArray("held"));
    // And while that process runs, it is the one that holds it.
    shell::SingleInstance instance(m_folder->path());
    QVERIFY(!instance.acquire());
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
