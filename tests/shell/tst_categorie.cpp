#include "shell/Categorie.h"

#include <QTest>

using shell::Categorie;
using shell::CategorieInfo;
using shell::Gender;

class TestCategorie : public QObject
{
    Q_OBJECT

private slots:
    void facts_data();
    void facts();
    void wordsFollowTheGender_data();
    void wordsFollowTheGender();
    void fromIndex();
};

void TestCategorie::facts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tabCaption");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<QString>("listWindow");
    QTest::addColumn<QString>("recordWindow");
    QTest::addColumn<QString>("listReport");
    QTest::addColumn<QString>("loanReport");
    QTest::addColumn<QString>("counterColumn");
    QTest::addColumn<int>("counterPosition");
    QTest::addColumn<bool>("counterIs16Bit");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<bool>("neuter");

    QTest::newRow("Boeken") << 0 << " Boeken" << "Boeken" << "tblBoeken" << 16 << "frmBoeken"
                            << "frmBoekenRecord" << "rptBoeken" << "rptTransacties"
                            << "LaatsteNummerBoeken" << 9 << false << "boek" << true;
    QTest::newRow("CD") << 1 << " CD's" << "CD's" << "tblCD" << 18 << "frmCD" << "frmCDRecord"
                        << "rptCD" << "rptTransacties5" << "LaatsteNummerCD" << 10 << false
                        << "CD" << false;
    QTest::newRow("Vinyl") << 2 << " Vinyl" << "Vinyl" << "tblVinyl" << 18 << "frmVinyl"
                           << "frmVinylRecord" << "rptVinyl" << "rptTransacties6"
                           << "LaatsteNummerVinyl" << 11 << false << "plaat / tape" << false;
    QTest::newRow("DVD") << 3 << " DVD's" << "DVD's" << "tblDVD" << 18 << "frmDVD"
                         << "frmDVDRecord" << "rptDVD" << "rptTransacties7" << "LaatsteNummerDVD"
                         << 12 << false << "DVD" << false;
    QTest::newRow("Video") << 4 << " Video's" << "Video's" << "tblVideo" << 18 << "frmVideo"
                           << "frmVideoRecord" << "rptVideo" << "rptTransacties8"
                           << "LaatsteNummerVideo" << 13 << false << "video / film" << false;
    QTest::newRow("Software") << 5 << " Software" << "Software" << "tblSoftware" << 18
                              << "frmSoftware" << "frmSoftwareRecord" << "rptSoftware"
                              << "rptTransacties4" << "LaatsteNummerSoftware" << 14 << false
                              << "software" << false;
    QTest::newRow("Spellen") << 6 << " Spellen" << "Spellen" << "tblSpellen" << 18
                             << "frmSpellen" << "frmSpellenRecord" << "rptSpellen"
                             << "rptTransacties3" << "LaatsteNummerSpellen" << 15 << false
                             << "spel" << true;
    QTest::newRow("Strips") << 7 << " Strips" << "Strips" << "tblStrips" << 16 << "frmStrips"
                            << "frmStripsRecord" << "rptStrips" << "rptTransacties2"
                            << "LaatsteNummerStrips" << 16 << true << "stripverhaal" << true;
}

void TestCategorie::facts()
{
    QFETCH(int, index);
    const std::optional<Categorie> categorie = shell::categorieFromIndex(index);
    QVERIFY(categorie.has_value());
    const CategorieInfo &info = shell::categorieInfo(*categorie);

    QCOMPARE(info.index(), index);
    QCOMPARE(&info, &shell::allCategorieInfo[index]);
    QCOMPARE(QString(info.name), QString::fromLatin1(QTest::currentDataTag()));
    QTEST(QString(info.tabCaption), "tabCaption");
    QTEST(QString(info.menuCaption), "menuCaption");
    QTEST(QString(info.table), "table");
    QTEST(info.lastColumn, "lastColumn");
    QCOMPARE(info.columnCount(), info.lastColumn + 1);
    QTEST(QString(info.listWindow), "listWindow");
    QTEST(QString(info.recordWindow), "recordWindow");
    QTEST(QString(info.listReport), "listReport");
    QTEST(QString(info.loanReport), "loanReport");
    QTEST(QString(info.counterColumn), "counterColumn");
    QTEST(info.counterPosition, "counterPosition");
    QTEST(info.counterIs16Bit, "counterIs16Bit");
    QTEST(QString(info.noun), "noun");
    QTEST(info.gender == Gender::Neuter, "neuter");
}

void TestCategorie::wordsFollowTheGender_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("demonstrative");
    QTest::addColumn<QString>("pronoun");

    // "Dit boek kan pas verwijderd worden als het ingeleverd werd."
    QTest::newRow("boek") << 0 << "het" << "dit" << "het";
    // "Deze CD kan pas verwijderd worden als hij ingeleverd werd."
    QTest::newRow("CD") << 1 << "de" << "deze" << "hij";
    QTest::newRow("plaat / tape") << 2 << "de" << "deze" << "hij";
    QTest::newRow("software") << 5 << "de" << "deze" << "hij";
    QTest::newRow("spel") << 6 << "het" << "dit" << "het";
    QTest::newRow("stripverhaal") << 7 << "het" << "dit" << "het";
}

void TestCategorie::wordsFollowTheGender()
{
    QFETCH(int, index);
    const CategorieInfo &info = shell::allCategorieInfo[index];
    QTEST(QString(info.article()), "article");
    QTEST(QString(info.demonstrative()), "demonstrative");
    QTEST(QString(info.pronoun()), "pronoun");
}

void TestCategorie::fromIndex()
{
    QCOMPARE(shell::categorieFromIndex(0), std::optional(Categorie::Boeken));
    QCOMPARE(shell::categorieFromIndex(7), std::optional(Categorie::Strips));
    QVERIFY(!shell::categorieFromIndex(-1).has_value());
    QVERIFY(!shell::categorieFromIndex(8).has_value());
}

QTEST_APPLESS_MAIN(TestCategorie)
#include "tst_categorie.moc"
