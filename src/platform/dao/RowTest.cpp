/*
 * Turns a search criterion into a test of one row of a table. compileCriterion resolves the column
 * once and checks the criterion's form against the column's type, raising the caller's chosen
 * error numbers up front. It then returns a closure that reads only that column's cell for each
 * row. Text tests go through onTextAgainst: ASCII cells are compared on their stored UTF-8 bytes
 * against a lower-cased copy of the typed text, and anything else uses Qt's case-insensitive
 * comparison. Each returned test holds the table by reference, so the table must outlive it.
 */
#include "RowTest.h"

#include "DaoError.h"
#include "DateReader.h"
#include "TableRows.h"
#include "Values.h"

namespace dao {

namespace {

DaoError unknownColumnError(int number, const QString &column)
{
    // The caller chooses the number: the item-not-found number gets the shared missing-item error,
    // and any other number gets a message naming the column.
    if (number == ErrorNumber::ItemNotFound)
        return itemNotFound(column);
    return DaoError(number, QStringLiteral("Argumenten zijn van het verkeerde type, liggen buiten het toegestane "
                                           "bereik of zijn met elkaar in strijd: '%1' is geen veld.")
                                .arg(column));
}

// The text of a row's column, when it holds a text.
template<typename Test>
RowTest onText(const TableRows &table, int column, Test test)
{
    // Only cells of kind Text can pass; null and numeric cells fail without being converted.
    return [&table, column, test](int row) {
        const CellStore::Cell cell = table.cellOf(row, column);
        return table.cells().kind(cell) == CellKind::Text && test(table.cells().text(cell));
    };
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

char lowerAscii(char c)
{
    // Only A to Z are folded; any other byte is left as it is.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether the ASCII text holds the lower-case ASCII needle, letter case aside.
bool containsAscii(QByteArrayView text, QByteArrayView needle)
{
    // A plain scan from every start position. An empty needle matches at once, even in an empty
    // text.
    for (qsizetype at = 0; at + needle.size() <= text.size(); ++at) {
        qsizetype k = 0;
        while (k < needle.size() && lowerAscii(text[at + k]) == needle[k])
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

bool equalAscii(QByteArrayView text, QByteArrayView needle)
{
    // With equal sizes the only start position is 0, so this is a whole-text match with letter
    // case aside, e.g. "Amsterdam" against "amsterdam".
    return text.size() == needle.size() && containsAscii(text, needle);
}

// A test of a text against a typed one, letter case aside. Most texts are
// plain ASCII: those are compared on their stored bytes, without making a
// string of each; any other text goes through Qt's comparison.
template<typename AsciiTest, typename TextTest>
RowTest onTextAgainst(const TableRows &table, int column, const QString &typed, AsciiTest asciiTest, TextTest textTest)
{
    const QByteArray typedBytes = typed.toUtf8();
    // A typed text with any non-ASCII byte sends every row through textTest.
    if (!isAscii(typedBytes))
        return onText(table, column, [typed, textTest](const QString &text) { return textTest(text, typed); });
    // Lowered once here, since containsAscii folds only the stored side.
    const QByteArray lowered = typedBytes.toLower();
    return [&table, column, typed, lowered, asciiTest, textTest](int row) {
        const CellStore::Cell cell = table.cellOf(row, column);
        if (table.cells().kind(cell) != CellKind::Text)
            return false;
        const QByteArrayView bytes = table.cells().utf8(cell);
        // With both sides ASCII the byte test applies. A stored text holding other bytes is made
        // into a QString for textTest.
        if (isAscii(bytes))
            return asciiTest(bytes, QByteArrayView(lowered));
        return textTest(table.cells().text(cell), typed);
    };
}

} // namespace

RowTest compileCriterion(const TableRows &table, const Criterion &criterion, int unknownColumn, int patternRejected)
{
    // Column names are matched letter case aside; -1 means the table lacks the column.
    const int column = table.columnIndex(criterion.column);
    if (column < 0)
        throw unknownColumnError(unknownColumn, criterion.column);
    const FieldType type = table.column(column).type;
    const QString columnName = table.column(column).name;
    switch (criterion.form) {
    case Criterion::Form::Contains: {
        if (type != FieldType::Text)
            throw DaoError(patternRejected,
                           QStringLiteral("Het veld '%1' bevat geen tekst: er kan niet op een deel van "
                                          "de tekst gezocht worden.")
                               .arg(columnName));
        const auto containsText = [](const QString &text, const QString &needle) {
            return text.contains(needle, Qt::CaseInsensitive);
        };
        const DateReader reader;
        // Yields a day number only when the typed text reads as a short date. The same reader is
        // then applied to each stored text, so "1-2" and "01-02" can meet on the same day.
        const std::optional<qint64> day = reader.shortDate(QStringView(criterion.text));
        if (!day)
            return onTextAgainst(table, column, criterion.text, containsAscii, containsText);
        // A typed date finds the stored dates of that day too, whether their
        // day and month are written with a leading zero or without.
        return onTextAgainst(
            table, column, criterion.text,
            [reader, day](QByteArrayView text, QByteArrayView needle) {
                return containsAscii(text, needle) || reader.shortDate(text) == day;
            },
            [reader, day, containsText](const QString &text, const QString &needle) {
                return containsText(text, needle) || reader.shortDate(QStringView(text)) == day;
            });
    }
    case Criterion::Form::Matches: {
        if (type == FieldType::Text) {
            return onTextAgainst(table, column, criterion.text, equalAscii,
                                 [](const QString &text, const QString &wanted) {
                                     return text.compare(wanted, Qt::CaseInsensitive) == 0;
                                 });
        }
        if (type == FieldType::Binary)
            throw typeMismatch(columnName);
        // The typed text is converted to the column's type once, not per row, and a null cell
        // never equals it.
        const QVariant wanted = convertForColumn(criterion.text, type, columnName);
        return [&table, column, wanted](int row) {
            const QVariant value = table.value(row, column);
            return value.isValid() && equalValues(value, wanted);
        };
    }
    case Criterion::Form::Date: {
        const QDate wanted = readDate(criterion.text);
        // A date criterion needs both a typed text that reads as a date and a text column;
        // anything else is a type mismatch.
        if (!wanted.isValid() || type != FieldType::Text)
            throw typeMismatch(columnName);
        return onText(table, column, [wanted](const QString &text) { return readDate(text) == wanted; });
    }
    }
    // An empty RowTest results for any form not handled above.
    return {};
}

} // namespace dao
