/*
 * Pins the fixed facts of the eight categories and the mapping from a plain index to a Categorie.
 * facts_data gives one row per category, with index 0 to 7 in tab order and a row tag equal to the
 * category's name. facts turns the index into a Categorie with categorieFromIndex, then looks up
 * its CategorieInfo with categorieInfo. It checks that this info is the entry at the same position
 * in allCategorieInfo and compares every field with the row. fromIndex checks both ends of the
 * valid range and one value just outside each end. The test runs without an application object, so
 * all of these facts can be read without a GUI.
 */
#include "shell/Categorie.h"

#include <QTest>

using shell::Categorie;
using shell::CategorieInfo;

class TestCategorie : public QObject
{
    Q_OBJECT

private slots:
    void facts_data();
    void facts();
    void fromIndex();
};

void TestCategorie::facts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tabCaption");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<QString>("listWindow");
    QTest::addColumn<QString>("recordWindow");
    QTest::addColumn<QString>("listReport");
    QTest::addColumn<QString>("loanReport");
    QTest::addColumn<QString>("counterColumn");
    QTest::addColumn<int>("counterPosition");
    // Strips is the only category whose counter is marked as 16-bit.
    QTest::addColumn<bool>("counterIs16Bit");

    // Tab captions start with a space and menu captions do not. counterPosition runs from 9 to 16
    // in index order, one per category.
    QTest::newRow("Boeken") << 0 << " Boeken"
                            << "Boeken"
                            << "mnuBoeken"
                            << "tblBoeken" << 16 << "frmBoeken"
                            << "frmBoekenRecord"
                            << "rptBoeken"
                            << "rptTransacties"
                            << "LaatsteNummerBoeken" << 9 << false;
    // The loan report suffixes do not follow the index order. Boeken has none, and Strips 2,
    // Spellen 3, Software 4, CD 5, Vinyl 6, DVD 7 and Video 8.
    QTest::newRow("CD") << 1 << " CD's"
                        << "CD's"
                        << "mnuCD"
                        << "tblCD" << 18 << "frmCD"
                        << "frmCDRecord"
                        << "rptCD"
                        << "rptTransacties5"
                        << "LaatsteNummerCD" << 10 << false;
    QTest::newRow("Vinyl") << 2 << " Vinyl"
                           << "Vinyl"
                           << "mnuVinyl"
                           << "tblVinyl" << 18 << "frmVinyl"
                           << "frmVinylRecord"
                           << "rptVinyl"
                           << "rptTransacties6"
                           << "LaatsteNummerVinyl" << 11 << false;
    QTest::newRow("DVD") << 3 << " DVD's"
                         << "DVD's"
                         << "mnuDVD"
                         << "tblDVD" << 18 << "frmDVD"
                         << "frmDVDRecord"
                         << "rptDVD"
                         << "rptTransacties7"
                         << "LaatsteNummerDVD" << 12 << false;
    QTest::newRow("Video") << 4 << " Video's"
                           << "Video's"
                           << "mnuVideo"
                           << "tblVideo" << 18 << "frmVideo"
                           << "frmVideoRecord"
                           << "rptVideo"
                           << "rptTransacties8"
                           << "LaatsteNummerVideo" << 13 << false;
    QTest::newRow("Software") << 5 << " Software"
                              << "Software"
                              << "mnuSoftware"
                              << "tblSoftware" << 18 << "frmSoftware"
                              << "frmSoftwareRecord"
                              << "rptSoftware"
                              << "rptTransacties4"
                              << "LaatsteNummerSoftware" << 14 << false;
    QTest::newRow("Spellen") << 6 << " Spellen"
                             << "Spellen"
                             << "mnuSpellen"
                             << "tblSpellen" << 18 << "frmSpellen"
                             << "frmSpellenRecord"
                             << "rptSpellen"
                             << "rptTransacties3"
                             << "LaatsteNummerSpellen" << 15 << false;
    // Strips shares lastColumn 16 with Boeken; every other category has 18.
    QTest::newRow("Strips") << 7 << " Strips"
                            << "Strips"
                            << "mnuStrips"
                            << "tblStrips" << 16 << "frmStrips"
                            << "frmStripsRecord"
                            << "rptStrips"
                            << "rptTransacties2"
                            << "LaatsteNummerStrips" << 16 << true;
}

void TestCategorie::facts()
{
    QFETCH(int, index);
    const std::optional<Categorie> categorie = shell::categorieFromIndex(index);
    // An index from the data table must always map to a category. has_value is checked before the
    // optional is dereferenced.
    QVERIFY(categorie.has_value());
    const CategorieInfo &info = shell::categorieInfo(*categorie);

    QCOMPARE(info.index(), index);
    // Comparing addresses proves that categorieInfo returns a reference into allCategorieInfo, not
    // a separate copy, and that the table is laid out in index order.
    QCOMPARE(&info, &shell::allCategorieInfo[index]);
    // The row tag is the expected name, so renaming a data row changes what this line expects.
    QCOMPARE(QString(info.name), QString::fromLatin1(QTest::currentDataTag()));
    QTEST(QString(info.tabCaption), "tabCaption");
    QTEST(QString(info.menuCaption), "menuCaption");
    QTEST(QString(info.menuEntry), "menuEntry");
    QTEST(QString(info.table), "table");
    QTEST(info.lastColumn, "lastColumn");
    // columnCount counts columns from zero up to lastColumn. For example, it is 17 for Boeken and
    // 19 for CD.
    QCOMPARE(info.columnCount(), info.lastColumn + 1);
    QTEST(QString(info.listWindow), "listWindow");
    QTEST(QString(info.recordWindow), "recordWindow");
    QTEST(QString(info.listReport), "listReport");
    QTEST(QString(info.loanReport), "loanReport");
    QTEST(QString(info.counterColumn), "counterColumn");
    QTEST(info.counterPosition, "counterPosition");
    QTEST(info.counterIs16Bit, "counterIs16Bit");
}

void TestCategorie::fromIndex()
{
    QCOMPARE(shell::categorieFromIndex(0), std::optional(Categorie::Boeken));
    QCOMPARE(shell::categorieFromIndex(7), std::optional(Categorie::Strips));
    // -1 and 8 sit just outside the valid range 0 to 7 and must give an empty optional.
    QVERIFY(!shell::categorieFromIndex(-1).has_value());
    QVERIFY(!shell::categorieFromIndex(8).has_value());
}

// Runs without a QApplication, because nothing here creates a widget.
QTEST_APPLESS_MAIN(TestCategorie)
#include "tst_categorie.moc"
