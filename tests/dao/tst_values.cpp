// Amounts, entry dates and sort keys: the values that the data-access layer
// reads from texts and writes as texts, under Belgian Dutch.

#include "platform/dao/Criterion.h"
#include "platform/dao/Currency.h"
#include "support/DaoCheck.h"

#include <QDate>
#include <QLocale>
#include <QTest>

#include <optional>

using dao::Currency;
using testsupport::daoErrorOf;

// Rows of parseAmount hold an optional amount, where no value means the text is no amount, which
// differs from zero; QTest columns need the type registered.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestValues : public QObject
{
    Q_OBJECT

private slots:
    // Every test reads and writes under nl_BE as the default locale, so the comma is the decimal
    // sign and the dot groups thousands; each row below depends on that.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("nl_BE"))); }

    void parseAmount_data();
    void parseAmount();
    void parseTooLargeOverflows_data();
    void parseTooLargeOverflows();
    void amountText_data();
    void amountText();
    void fromDouble();

    void entryDateText();
    void readDate_data();
    void readDate();

    void sortKey_data();
    void sortKey();
};

void TestValues::parseAmount_data()
{
    QTest::addColumn<QString>("text");
    // Units count ten-thousandths of the amount: "12,34" is 12 × 10000 + 3400 = 123400.
    QTest::addColumn<std::optional<qint64>>("units"); // nothing: no amount

    const auto none = std::optional<qint64>();
    QTest::newRow("decimal comma") << "12,34" << std::optional<qint64>(123400);
    QTest::newRow("whole number") << "3" << std::optional<qint64>(30000);
    QTest::newRow("groups and a decimal") << "1.234,5" << std::optional<qint64>(12345000);
    QTest::newRow("two groups") << "1.234.567,89" << std::optional<qint64>(12345678900);
    QTest::newRow("no group separator") << "1234,5" << std::optional<qint64>(12345000);
    QTest::newRow("parentheses are negative") << "(2,50)" << std::optional<qint64>(-25000);
    QTest::newRow("minus sign") << "-3" << std::optional<qint64>(-30000);
    QTest::newRow("blanks around") << "  7,5 " << std::optional<qint64>(75000);
    QTest::newRow("four decimals exact") << "0,0001" << std::optional<qint64>(1);
    // Beyond four decimals the value is rounded half up: "1,23456" is 12345.6 units, giving 12346.
    QTest::newRow("fifth decimal rounds up") << "1,23456" << std::optional<qint64>(12346);
    QTest::newRow("fifth decimal rounds down") << "1,23454" << std::optional<qint64>(12345);
    // "0,99995" is 9999.5 units; rounding up carries into the whole part, giving 10000.
    QTest::newRow("rounding carries into the whole") << "0,99995" << std::optional<qint64>(10000);
    // Halves round away from zero, so -0.5 units becomes -1, not 0.
    QTest::newRow("negative rounds away from zero") << "-0,00005" << std::optional<qint64>(-1);
    // The dot is only a group separator here, and "34" is not a group of three digits, so the text
    // is rejected.
    QTest::newRow("English decimal point") << "12.34" << none;
    QTest::newRow("group of two digits") << "1.23" << none;
    QTest::newRow("group after the comma") << "1,234.5" << none;
    QTest::newRow("letters") << "abc" << none;
    QTest::newRow("digits then letters") << "12abc" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("sign only") << "-" << none;
    QTest::newRow("comma only") << "," << none;
    QTest::newRow("two commas") << "1,2,3" << none;
}

void TestValues::parseAmount()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, units);

    std::optional<Currency> amount;
    // Text that is no amount raises no error: parse reports none and returns an empty optional.
    QCOMPARE(daoErrorOf([&] { amount = Currency::parse(text); }), 0);
    QCOMPARE(amount.has_value(), units.has_value());
    if (units)
        QCOMPARE(amount->units(), *units);
}

void TestValues::parseTooLargeOverflows_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("twenty digits") << "99999999999999999999";
    // Multiplied by 10000 this gives 9223372036854780000, just above the largest qint64 of
    // 9223372036854775807.
    QTest::newRow("just past the largest amount") << "922337203685478";
    QTest::newRow("negative") << "-99999999999999999999";
}

void TestValues::parseTooLargeOverflows()
{
    QFETCH(QString, text);
    // Unlike bad text, an amount too large for qint64 units is reported with this error code and
    // not as an empty optional.
    QCOMPARE(daoErrorOf([&] { Currency::parse(text); }), 6);
}

void TestValues::amountText_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("text");

    QTest::newRow("one decimal") << qint64(125000) << "12,5";
    QTest::newRow("whole") << qint64(30000) << "3";
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("four decimals") << qint64(1) << "0,0001";
    // Trailing zeros of the four stored decimals are dropped, and groups are never written.
    QTest::newRow("trailing zeros go") << qint64(123400) << "12,34";
    QTest::newRow("no group separator") << qint64(12345000) << "1234,5";
    QTest::newRow("negative") << qint64(-25000) << "-2,5";
}

void TestValues::amountText()
{
    QFETCH(qint64, units);
    QFETCH(QString, text);

    const Currency amount = Currency::fromUnits(units);
    QCOMPARE(amount.toString(), text);
    // What it writes, it reads back.
    const std::optional<Currency> back = Currency::parse(text);
    QVERIFY(back.has_value());
    QCOMPARE(back->units(), units);
}

void TestValues::fromDouble()
{
    testsupport::guarded([&] {
        QCOMPARE(Currency::fromDouble(12.5).units(), qint64(125000));
        // The double nearest 9.95 lies just below it; 99500 rather than 99499 shows the value is
        // rounded to the nearest unit, not truncated.
        QCOMPARE(Currency::fromDouble(9.95).units(), qint64(99500)); // 9.95 is not exact as a double
        QCOMPARE(Currency::fromDouble(-0.1).units(), qint64(-1000));
        // A double beyond the unit range gives the same error code as a parsed amount that is too
        // large.
        QCOMPARE(daoErrorOf([] { Currency::fromDouble(1e300); }), 6);
    });
}

void TestValues::entryDateText()
{
    const QDate date(2026, 12, 16);
    // Under nl_BE the date is written day first, with slashes.
    QCOMPARE(dao::dateText(date), QStringLiteral("16/12/2026"));
    // The short format always carries a four-digit year, so no century is lost when the text is
    // read back.
    QVERIFY(dao::shortDateFormat().contains(QLatin1String("yyyy")));
    QCOMPARE(dao::readDate(dao::dateText(date)), date);
    // A day and month of one digit still come back as the same date.
    const QDate early(2026, 1, 5);
    QCOMPARE(dao::readDate(dao::dateText(early)), early);
    // The year has four digits in every century.
    QVERIFY(dao::dateText(QDate(1999, 3, 4)).endsWith(QLatin1String("1999")));
}

void TestValues::readDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: no date

    QTest::newRow("short form") << "16/12/2026" << QDate(2026, 12, 16);
    QTest::newRow("one-digit day") << "5/01/2026" << QDate(2026, 1, 5);
    QTest::newRow("two-digit day and month") << "05/01/2026" << QDate(2026, 1, 5);
    // A two-digit year is read in the current century.
    QTest::newRow("two-digit year") << "16/12/26" << QDate(2026, 12, 16);
    QTest::newRow("ISO form") << "2026-12-16" << QDate(2026, 12, 16);
    QTest::newRow("no such day") << "31/02/2026" << QDate();
    // Month 16 does not exist, so the text is not read month first as a fallback.
    QTest::newRow("month and day swapped") << "12/16/2026" << QDate();
    QTest::newRow("not a date") << "gisteren" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestValues::readDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(dao::readDate(text), date);
}

void TestValues::sortKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("descending");

    QTest::newRow("ascending") << "[Titel] Asc" << true << "Titel" << false;
    QTest::newRow("descending") << "[Titel] Desc" << true << "Titel" << true;
    // The brackets alone mark the column name, so a name that looks like a keyword is still taken
    // as a column.
    QTest::newRow("a column named like a word") << "[Case] Desc" << true << "Case" << true;
    QTest::newRow("no brackets") << "Titel Asc" << false << "" << false;
    QTest::newRow("unknown direction") << "[Titel] Up" << false << "" << false;
    QTest::newRow("empty name") << "[] Asc" << false << "" << false;
    QTest::newRow("unclosed bracket") << "[Titel Asc" << false << "" << false;
    QTest::newRow("empty") << "" << false << "" << false;
}

void TestValues::sortKey()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, column);
    QFETCH(bool, descending);

    // Invalid text gives an empty optional; column and direction are only checked for valid keys,
    // whose text must read back exactly.
    const std::optional<dao::SortKey> key = dao::SortKey::parse(text);
    QCOMPARE(key.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(key->column, column);
    QCOMPARE(key->descending, descending);
    QCOMPARE(key->toString(), text);
}

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
