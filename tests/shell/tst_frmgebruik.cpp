/*
 * Checks the usage-agreement window: its two links, its fixed captions and agreement text, its
 * design placement and its close button. Every test starts from init, which makes a test folder, a
 * scripted desktop that records the URLs the program asks to open, and a new window that is shown
 * and exposed on screen; cleanup frees them in reverse order. The links are exercised with real
 * mouse events on the labels, so the window's own click handling decides whether a URL is opened
 * and which one.
 */
#include "shell/frmGebruik.h"

#include "platform/ui/Twips.h"
#include "shell/Gebruiksovereenkomst.h"
#include "shell/Maker.h"
#include "support/ScriptedDesktop.h"
#include "support/TestFolder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

#include <memory>

using shell::frmGebruik;
using testsupport::ScriptedDesktop;
using testsupport::TestFolder;

class TestFrmGebruik : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mailLink_opensAMessageWithItsSubject();
    void siteLink_opensTheSiteAndLeavesTheWindowOpen();
    void texts();
    void agreement_coversEachPoint_data();
    void agreement_coversEachPoint();
    void close_unloadsTheWindow();

private:
    // Searches every descendant of the window by object name and stops the whole run with qFatal
    // when none matches, so a renamed control fails at once instead of through a null pointer.
    template<typename T>
    T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void clickLabel(const char *name)
    {
        QLabel *link = control<QLabel>(name);
        // Press and release both land on the label's centre, which completes one click on the
        // link.
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDesktop> m_desktop;
    // Guarded pointer: it turns null when the window deletes itself, and cleanup's delete then
    // does nothing.
    QPointer<frmGebruik> m_window;
};

void TestFrmGebruik::init()
{
    m_folder = std::make_unique<TestFolder>();
    QVERIFY2(m_folder->isValid(), qPrintable(m_folder->error()));
    m_desktop = std::make_unique<ScriptedDesktop>();
    m_window = new frmGebruik;
    m_window->show();
    // Later mouse clicks only reach a window that is really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestFrmGebruik::cleanup()
{
    delete m_window;
    m_desktop.reset();
    m_folder.reset();
}

void TestFrmGebruik::mailLink_opensAMessageWithItsSubject()
{
    clickLabel("lblMail");

    // A single click must open exactly one URL, a mailto whose path is
    // shell::maker::mailAddress().
    QCOMPARE(m_desktop->openedUrls().size(), 1);
    const QUrl url = m_desktop->openedUrls().first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), shell::maker::mailAddress());
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Een bedenking, een vraagje, ... voor DREMSO."));
    // Beyond the decoded subject, the encoded form pins the escaping: spaces become %20 and commas
    // %2C, while the dots stay as they are.
    QCOMPARE(url.toEncoded(), "mailto:" + shell::maker::mailAddress().toLatin1()
                                  + "?subject=Een%20bedenking%2C%20een%20vraagje%2C%20...%20voor%20DREMSO.");
}

void TestFrmGebruik::siteLink_opensTheSiteAndLeavesTheWindowOpen()
{
    clickLabel("lblUrl");

    QCOMPARE(m_desktop->openedUrls(), QList<QUrl>{QUrl(shell::maker::webSite())});
    QVERIFY(m_desktop->openedUrls().first().scheme().startsWith(QStringLiteral("http")));
    // Unlike the close button, opening the site leaves the window shown.
    QVERIFY(m_window->isVisible());
    // A click that ends outside the link opens nothing.
    QLabel *link = control<QLabel>("lblUrl");
    QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
    // The press starts on the link but the release lands 20 pixels past its bottom-right corner,
    // outside it, so no second URL is opened.
    QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().bottomRight() + QPoint(20, 20));
    QCOMPARE(m_desktop->openedUrls().size(), 1);
}

void TestFrmGebruik::texts()
{
    QCOMPARE(control<QLabel>("lblEmail")->text(), QStringLiteral("E-mail : "));
    QCOMPARE(control<QLabel>("lblWebsite")->text(), QStringLiteral("Website : "));
    QCOMPARE(control<QLabel>("lblGebruik")->text(), QStringLiteral("GEBRUIKSOVEREENKOMST"));
    QCOMPARE(control<QLabel>("lblMail")->text(), shell::maker::mailAddress());
    QCOMPARE(control<QLabel>("lblUrl")->text(), shell::maker::webSite());
    // Both links show a pointing hand to mark them as clickable.
    QCOMPARE(control<QLabel>("lblMail")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(control<QLabel>("lblUrl")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(control<QToolButton>("cmdSluiten")->toolTip(), QStringLiteral("SLUITEN"));

    auto *agreement = control<QPlainTextEdit>("Text2");
    QVERIFY(agreement->isReadOnly());
    QCOMPARE(agreement->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(agreement->toPlainText(), shell::gebruiksovereenkomst());
    const qsizetype length = agreement->toPlainText().size();
    // The equality above ties the box to the source text; this range also guards that source
    // against being cut short or doubled, e.g. 5,100 characters passes and 10,200 fails.
    QVERIFY2(length > 4900 && length < 5500, qPrintable(QString::number(length)));

    // Placed where it was built, before any window manager frames it.
    frmGebruik unshown;
    // ui::twipsRect turns the design's twips into the pixel rectangle that the unshown window must
    // have.
    QCOMPARE(unshown.geometry(), ui::twipsRect(0, 1200, 12000, 7335));
}

void TestFrmGebruik::agreement_coversEachPoint_data()
{
    // One row per point of the agreement, so a missing point is reported under its row name.
    QTest::addColumn<QStringList>("words");
    QTest::newRow("downloads and mail") << QStringList{"downloadt van de websites", "e-mailadressen"};
    QTest::newRow("the maker") << QStringList{"DREMSO"};
    QTest::newRow("right of use") << QStringList{"recht om de software te gebruiken", "intellectuele eigendom",
                                                 "gratis"};
    QTest::newRow("copying, not selling")
        << QStringList{"kopiëren", "doorgeven", "verkopen", "verhuren", "bibliotheken", "schriftelijke toestemming"};
    QTest::newRow("no liability, no warranty") << QStringList{"aansprakelijk", "geen enkele garantie"};
    QTest::newRow("changing and translating") << QStringList{"aanpassen", "vertalen", "eigen risico"};
    QTest::newRow("computers") << QStringList{"computers met", "Linux"};
    QTest::newRow("internet and viruses") << QStringList{"niet beschermd", "virussen"};
    QTest::newRow("mail addresses") << QStringList{"persoonlijk gebruik", "reclame", "massamailings", "schadelijke"};
    QTest::newRow("acceptance") << QStringList{"aanvaard je"};
    QTest::newRow("law") << QStringList{"Belgische recht"};
}

void TestFrmGebruik::agreement_coversEachPoint()
{
    QFETCH(QStringList, words);
    const QString agreement = control<QPlainTextEdit>("Text2")->toPlainText();
    // QString::contains is case-sensitive here; a missing phrase is printed as the failure text.
    for (const QString &word : words)
        QVERIFY2(agreement.contains(word), qPrintable(word));
}

void TestFrmGebruik::close_unloadsTheWindow()
{
    control<QToolButton>("cmdSluiten")->click();

    QVERIFY(!m_window->isVisible());
    QVERIFY(m_desktop->openedUrls().isEmpty());
    // Closing hides the window at once but only schedules its deletion; flushing the deferred
    // deletes destroys it, which the guarded pointer shows as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

QTEST_MAIN(TestFrmGebruik)
#include "tst_frmgebruik.moc"
