#include "Recordset.h"

#include "Connection.h"
#include "Currency.h"
#include "DaoError.h"
#include "DateOrder.h"
#include "Sqlite.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace dao {

namespace {

// What a stored value is, as the snapshot keeps it.
enum class CellKind : quint8 { Null, Integer, Real, Text, Blob };

DaoError noCurrentRecord()
{
    return DaoError(ErrorNumber::NoCurrentRecord,
                    QStringLiteral("BOF of EOF is waar, of de huidige record is verwijderd. "
                                   "Voor deze bewerking is een huidige record nodig."));
}

DaoError itemNotFound(const QString &what)
{
    return DaoError(ErrorNumber::ItemNotFound,
                    QStringLiteral("Kan het item '%1' niet vinden in de verzameling die overeenkomt met de "
                                   "gevraagde naam of het gevraagde rangtelwoord.").arg(what));
}

DaoError typeMismatch(const QString &column)
{
    return DaoError(ErrorNumber::TypeMismatch,
                    QStringLiteral("Typen komen niet overeen: de waarde past niet bij het veld '%1'.").arg(column));
}

DaoError notUpdatable()
{
    return DaoError(ErrorNumber::NotUpdatable,
                    QStringLiteral("Deze recordset kan niet bijgewerkt worden: hij is alleen-lezen."));
}

FieldType typeFromDeclaration(const QString &declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("CURRENCY")) || type.contains(QLatin1String("MONEY")))
        return FieldType::Currency;
    if (type.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT")) || type.contains(QLatin1String("CLOB")))
        return FieldType::Text;
    if (type.contains(QLatin1String("BLOB")) || type.isEmpty())
        return FieldType::Binary;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("DOUB")))
        return FieldType::Real;
    return FieldType::Text;
}

// A value converted to what a column of the given type holds. A null stays
// null; a text that is not of the column's kind raises 13, too large 6.
QVariant convertForColumn(const QVariant &value, FieldType type, const QString &column)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    const bool isCurrency = value.metaType() == QMetaType::fromType<Currency>();
    switch (type) {
    case FieldType::Text:
        if (isCurrency)
            return value.value<Currency>().toString();
        if (value.typeId() == QMetaType::Double)
            return QLocale().toString(value.toDouble(), 'g', 15);
        return value.toString();
    case FieldType::Currency: {
        if (isCurrency)
            return value;
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
            if (value.toLongLong() > std::numeric_limits<qint64>::max() / Currency::UnitsPerWhole
                || value.toLongLong() < std::numeric_limits<qint64>::min() / Currency::UnitsPerWhole)
                throw DaoError(ErrorNumber::Overflow, QStringLiteral("Overloop: het bedrag is te groot."));
            return QVariant::fromValue(Currency::fromUnits(value.toLongLong() * Currency::UnitsPerWhole));
        case QMetaType::Double:
        case QMetaType::Float:
            return QVariant::fromValue(Currency::fromDouble(value.toDouble()));
        default: {
            const std::optional<Currency> amount = Currency::parse(value.toString());
            if (!amount)
                throw typeMismatch(column);
            return QVariant::fromValue(*amount);
        }
        }
    }
    case FieldType::Integer: {
        if (isCurrency)
            return QVariant(qlonglong(value.value<Currency>().units() / Currency::UnitsPerWhole));
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            if (!(d > -9.2233720368547758e18 && d < 9.2233720368547758e18))
                throw DaoError(ErrorNumber::Overflow, QStringLiteral("Overloop: het getal is te groot."));
            return QVariant(qlonglong(std::llround(d)));
        }
        bool ok = false;
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        if (!ok) {
            const QString text = value.toString().trimmed();
            bool allDigits = !text.isEmpty();
            for (qsizetype i = (text.startsWith(QLatin1Char('-')) ? 1 : 0); i < text.size(); ++i)
                allDigits = allDigits && text[i].isDigit();
            if (allDigits && text != QLatin1String("-"))
                throw DaoError(ErrorNumber::Overflow, QStringLiteral("Overloop: het getal is te groot."));
            throw typeMismatch(column);
        }
        return QVariant(n);
    }
    case FieldType::Real: {
        if (isCurrency)
            return QVariant(value.value<Currency>().toDouble());
        bool ok = false;
        double d = value.toDouble(&ok);
        if (!ok)
            d = QLocale().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            throw typeMismatch(column);
        return QVariant(d);
    }
    case FieldType::Binary:
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        return QVariant(value.toString().toUtf8());
    }
    return value;
}

// How a value is bound for the file: currency as whole ten-thousandths.
QVariant forBinding(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return QVariant(qlonglong(value.value<Currency>().units()));
    return value;
}

} // namespace

class Recordset::Private
{
public:
    struct Column {
        QString name;
        FieldType type;
    };
    struct Row {
        qint64 rowid;
        qint64 cellBase;   // first cell of the row, -1 while not read
        bool deleted;
    };
    enum class EditMode { None, Adding, Changing };

    explicit Private(Recordset *q) : q(q) {}

    Recordset *q;
    Connection *connection = nullptr;
    CursorLocation location = CursorLocation::Server;
    CursorType cursorType = CursorType::Static;
    LockType lockType = LockType::Optimistic;
    Query query;
    bool open = false;

    std::vector<Column> columns;
    std::vector<Row> rows;
    // The values of the rows read: a kind and a payload per cell; texts live
    // in the pool as UTF-8, binary values only by their size.
    std::vector<CellKind> kinds;
    std::vector<qint64> payloads;
    QByteArray pool;

    std::vector<int> view;      // the rows seen, in order: indices into rows
    int position = 0;           // into view; -1 is BOF, view.size() is EOF

    std::optional<Criterion> filter;
    std::function<bool(int)> filterTest;
    std::optional<SortKey> sort;
    int sortColumn = -1;

    EditMode edit = EditMode::None;
    int editRow = -1;
    std::vector<QVariant> buffer;
    std::vector<bool> touched;
    std::vector<bool> chunkStarted;

    int chunkRow = -1;
    int chunkColumn = -1;
    qint64 chunkOffset = 0;

    bool readInTransaction = false;   // rows held may show writes a rollback undoes
    QPair<qint64, qint64> readStamp{-1, -1};   // the file's change stamp when the rows were read

    std::unique_ptr<sqlite::Statement> rowStatement;

    // Server-side: one column of every row, read at once for a search, a
    // filter or an order (see cacheColumn).
    int cachedColumn = -1;
    std::vector<qint64> columnCells;

    // --- reading -------------------------------------------------------

    const sqlite::Database &db() const
    {
        if (!connection || connection->state() != Connection::StateOpen)
            throw DaoError(ErrorNumber::ConnectionClosed,
                           QStringLiteral("De verbinding is gesloten of ongeldig voor deze bewerking."));
        return connection->database();
    }

    QString quotedTable() const { return sqlite::quoteIdentifier(query.tableName()); }

    QString selectList() const
    {
        QStringList parts;
        for (const Column &column : columns) {
            const QString name = sqlite::quoteIdentifier(column.name);
            parts << (column.type == FieldType::Binary ? QStringLiteral("length(%1)").arg(name) : name);
        }
        return parts.join(QLatin1String(", "));
    }

    QString whereClause() const
    {
        return query.keyColumn().isEmpty()
            ? QString()
            : QStringLiteral(" WHERE %1 = ?1").arg(sqlite::quoteIdentifier(query.keyColumn()));
    }

    void readColumns()
    {
        if (!tableExists())
            throw DaoError(ErrorNumber::TableNotFound,
                           QStringLiteral("De tabel '%1' werd niet gevonden in de database.").arg(query.tableName()));
        sqlite::Statement statement(db(), QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quotedTable()));
        columns.clear();
        for (int i = 0; i < statement.columnCount(); ++i)
            columns.push_back({statement.columnName(i), typeFromDeclaration(statement.columnDeclaredType(i))});
        if (!query.keyColumn().isEmpty() && columnIndex(query.keyColumn()) < 0)
            throw itemNotFound(query.keyColumn());
    }

    bool tableExists() const
    {
        sqlite::Statement statement(db(), QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type IN ('table', 'view') "
                                                         "AND name = ?1 COLLATE NOCASE"));
        statement.bindText(1, query.tableName());
        return statement.step();
    }

    int columnIndex(const QString &name) const
    {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    void clearRows()
    {
        rows.clear();
        kinds.clear();
        payloads.clear();
        pool.clear();
        view.clear();
        position = 0;
        rowStatement.reset();
        chunkRow = -1;
        cachedColumn = -1;
        columnCells.clear();
    }

    // Appends the value in the statement's column i as a cell of the
    // record set's column c.
    void storeCell(const sqlite::Statement &statement, int i, size_t c)
    {
        switch (statement.columnType(i)) {
        case SQLITE_NULL:
            kinds.push_back(CellKind::Null);
            payloads.push_back(0);
            break;
        case SQLITE_INTEGER:
            kinds.push_back(columns[c].type == FieldType::Binary ? CellKind::Blob : CellKind::Integer);
            payloads.push_back(statement.columnInt64(i));
            break;
        case SQLITE_FLOAT: {
            kinds.push_back(CellKind::Real);
            const double d = statement.columnDouble(i);
            qint64 bits;
            std::memcpy(&bits, &d, sizeof bits);
            payloads.push_back(bits);
            break;
        }
        default: {
            int size = 0;
            const char *text = statement.columnUtf8(i, &size);
            kinds.push_back(CellKind::Text);
            payloads.push_back((qint64(pool.size()) << 32) | quint32(size));
            pool.append(text, size);
            break;
        }
        }
    }

    // Appends the values of the statement's columns from `first` on as a
    // row's cells; returns the first cell.
    qint64 storeCells(const sqlite::Statement &statement, int first)
    {
        const qint64 base = qint64(kinds.size());
        for (size_t c = 0; c < columns.size(); ++c)
            storeCell(statement, first + int(c), c);
        return base;
    }

    // A server-side record set about to test or order every row on one
    // column reads that column of all its rows in one query, rather than
    // each row on its own.
    void cacheColumn(int column)
    {
        if (location == CursorLocation::Client || cachedColumn == column || rows.empty())
            return;
        noteRead();
        const Column &wanted = columns[column];
        const QString name = sqlite::quoteIdentifier(wanted.name);
        sqlite::Statement statement(
            db(), QStringLiteral("SELECT rowid, %1 FROM %2%3 ORDER BY rowid")
                      .arg(wanted.type == FieldType::Binary ? QStringLiteral("length(%1)").arg(name) : name,
                           quotedTable(), whereClause()));
        bindKey(statement);
        columnCells.assign(rows.size(), -1);
        size_t next = 0;
        while (statement.step()) {
            const qint64 rowid = statement.columnInt64(0);
            while (next < rows.size() && rows[next].rowid < rowid)
                ++next;
            for (size_t i = next; i < rows.size() && rows[i].rowid == rowid; ++i) {
                columnCells[i] = qint64(kinds.size());
                storeCell(statement, 1, size_t(column));
            }
        }
        // Rows gone from the file since they were counted show no value.
        for (qint64 &cell : columnCells) {
            if (cell < 0) {
                cell = qint64(kinds.size());
                kinds.push_back(CellKind::Null);
                payloads.push_back(0);
            }
        }
        cachedColumn = column;
    }

    void bindKey(sqlite::Statement &statement) const
    {
        if (!query.keyColumn().isEmpty())
            statement.bind(1, forBinding(query.keyValue()));
    }

    qint64 countRows() const
    {
        sqlite::Statement statement(db(), QStringLiteral("SELECT count(*) FROM %1%2").arg(quotedTable(), whereClause()));
        bindKey(statement);
        return statement.step() ? statement.columnInt64(0) : 0;
    }

    // Room for the rows to come, so that reading them does not move the
    // cells again and again.
    void reserveFor(qint64 rowCount)
    {
        rows.reserve(size_t(rowCount));
        kinds.reserve(size_t(rowCount) * columns.size());
        payloads.reserve(size_t(rowCount) * columns.size());
        pool.reserve(qsizetype(rowCount) * 6 * qsizetype(columns.size()));
    }

    void readRows()
    {
        clearRows();
        noteRead();
        readStamp = db().changeStamp();
        if (location == CursorLocation::Client) {
            reserveFor(countRows());
            sqlite::Statement statement(db(), QStringLiteral("SELECT rowid, %1 FROM %2%3 ORDER BY rowid")
                                                  .arg(selectList(), quotedTable(), whereClause()));
            bindKey(statement);
            while (statement.step()) {
                const qint64 rowid = statement.columnInt64(0);
                rows.push_back({rowid, storeCells(statement, 1), false});
            }
        } else {
            sqlite::Statement statement(db(), QStringLiteral("SELECT rowid FROM %1%2 ORDER BY rowid")
                                                  .arg(quotedTable(), whereClause()));
            bindKey(statement);
            while (statement.step())
                rows.push_back({statement.columnInt64(0), -1, false});
        }
    }

    // Reads one row's values from the file into new cells.
    void readRow(int rowIndex)
    {
        if (!rowStatement)
            rowStatement = std::make_unique<sqlite::Statement>(
                db(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(selectList(), quotedTable()));
        noteRead();
        sqlite::Statement &statement = *rowStatement;
        statement.reset();
        statement.bindInt64(1, rows[rowIndex].rowid);
        if (statement.step()) {
            rows[rowIndex].cellBase = storeCells(statement, 0);
        } else {
            // Gone from the file since it was read: the row shows no values.
            rows[rowIndex].cellBase = qint64(kinds.size());
            kinds.insert(kinds.end(), columns.size(), CellKind::Null);
            payloads.insert(payloads.end(), columns.size(), 0);
        }
        statement.reset();
    }

    void noteRead()
    {
        if (connection && connection->inTransaction())
            readInTransaction = true;
    }

    qint64 cellOf(int rowIndex, int column)
    {
        if (rows[rowIndex].cellBase < 0 && column == cachedColumn && size_t(rowIndex) < columnCells.size())
            return columnCells[rowIndex];
        if (rows[rowIndex].cellBase < 0)
            readRow(rowIndex);
        return rows[rowIndex].cellBase + column;
    }

    // Const access for views: a server-side row not read yet is read now.
    qint64 cellOf(int rowIndex, int column) const { return const_cast<Private *>(this)->cellOf(rowIndex, column); }

    QString cellText(qint64 cell) const
    {
        const qint64 payload = payloads[cell];
        return QString::fromUtf8(pool.constData() + (payload >> 32), qsizetype(payload & 0xffffffff));
    }

    double cellReal(qint64 cell) const
    {
        double d;
        std::memcpy(&d, &payloads[cell], sizeof d);
        return d;
    }

    // The stored value as the record set gives it (binary values: their size).
    QVariant storedValue(int rowIndex, int column) const
    {
        const qint64 cell = cellOf(rowIndex, column);
        const FieldType type = columns[column].type;
        switch (kinds[cell]) {
        case CellKind::Null:
            return QVariant();
        case CellKind::Integer:
            if (type == FieldType::Currency)
                return QVariant::fromValue(Currency::fromUnits(payloads[cell]));
            return QVariant(qlonglong(payloads[cell]));
        case CellKind::Real:
            if (type == FieldType::Currency)
                return QVariant::fromValue(Currency::fromDouble(cellReal(cell)));
            return QVariant(cellReal(cell));
        case CellKind::Text:
            return QVariant(cellText(cell));
        case CellKind::Blob:
            return QVariant(qlonglong(payloads[cell]));
        }
        return QVariant();
    }

    qint64 storedSize(int rowIndex, int column) const
    {
        const qint64 cell = cellOf(rowIndex, column);
        switch (kinds[cell]) {
        case CellKind::Null:
            return 0;
        case CellKind::Blob:
            return payloads[cell];
        case CellKind::Text:
            return payloads[cell] & 0xffffffff;
        default:
            return 8;
        }
    }

    QByteArray readBlob(int rowIndex, int column, qint64 offset, int count) const
    {
        if (storedSize(rowIndex, column) == 0)
            return QByteArray();
        sqlite::Blob blob(db(), query.tableName(), columns[column].name, rows[rowIndex].rowid);
        const qint64 size = blob.size();
        if (offset >= size)
            return QByteArray();
        return blob.read(int(offset), int(std::min<qint64>(count, size - offset)));
    }

    // --- position ------------------------------------------------------

    int count() const { return int(view.size()); }
    bool atBOF() const { return view.empty() || position < 0; }
    bool atEOF() const { return view.empty() || position >= count(); }
    bool hasCurrent() const { return !atBOF() && !atEOF(); }
    int currentRow() const { return hasCurrent() ? view[position] : -1; }

    void requireCurrent() const
    {
        if (!hasCurrent())
            throw noCurrentRecord();
    }

    void requireOpen() const
    {
        if (!open)
            throw DaoError(ErrorNumber::ConnectionClosed,
                           QStringLiteral("De bewerking is niet toegestaan als het object gesloten is."));
    }

    void moveTo(int newPosition)
    {
        dropEdit();
        chunkRow = -1;
        const int before = position;
        position = newPosition;
        if (before != position)
            emit q->currentChanged(q->currentIndex());
    }

    // --- filter and order ----------------------------------------------

    void buildView()
    {
        if (filter)
            cacheColumn(columnIndex(filter->column));
        view.clear();
        view.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].deleted && (!filterTest || filterTest(int(i))))
                view.push_back(int(i));
        if (sortColumn >= 0) {
            cacheColumn(sortColumn);
            sortView(view, sortColumn, sort->descending);
        }
    }

    void sortView(std::vector<int> &order, int column, bool descending) const
    {
        const FieldType type = columns[column].type;
        const size_t n = order.size();
        // Nulls first, then by value; equal values keep their order.
        std::vector<int> rank(rows.size(), 0);
        if (type == FieldType::Text) {
            // A column of dates (the entry dates) in date order.
            if (orderByDates(order, [&](int row) { return storedValue(row, column); }, descending))
                return;
            QCollator collator{QLocale()};
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            std::vector<QCollatorSortKey> keys;
            keys.reserve(n);
            std::vector<int> keyOf(rows.size(), -1);
            for (int row : order) {
                const QVariant value = storedValue(row, column);
                if (value.isValid()) {
                    keyOf[row] = int(keys.size());
                    keys.push_back(collator.sortKey(value.toString()));
                }
            }
            auto less = [&](int a, int b) {
                const int ka = keyOf[a], kb = keyOf[b];
                if (ka < 0 || kb < 0)
                    return ka < 0 && kb >= 0;
                return keys[ka].compare(keys[kb]) < 0;
            };
            if (descending)
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
            else
                std::stable_sort(order.begin(), order.end(), less);
            return;
        }
        std::vector<double> number(rows.size(), 0.0);
        std::vector<bool> isNull(rows.size(), false);
        for (int row : order) {
            const qint64 cell = cellOf(row, column);
            switch (kinds[cell]) {
            case CellKind::Null: isNull[row] = true; break;
            case CellKind::Real: number[row] = cellReal(cell); break;
            case CellKind::Text: number[row] = QLocale().toDouble(cellText(cell)); break;
            default: number[row] = double(payloads[cell]); break;
            }
        }
        auto less = [&](int a, int b) {
            if (isNull[a] || isNull[b])
                return isNull[a] && !isNull[b];
            return number[a] < number[b];
        };
        if (descending)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
        else
            std::stable_sort(order.begin(), order.end(), less);
    }

    // A criterion made into a test of one row. `unknownColumn` and
    // `patternRejected` are the numbers the caller reports.
    std::function<bool(int)> compile(const Criterion &criterion, int unknownColumn, int patternRejected) const
    {
        const int column = columnIndex(criterion.column);
        if (column < 0) {
            if (unknownColumn == ErrorNumber::ItemNotFound)
                throw itemNotFound(criterion.column);
            throw DaoError(unknownColumn,
                           QStringLiteral("Argumenten zijn van het verkeerde type, liggen buiten het toegestane "
                                          "bereik of zijn met elkaar in strijd: '%1' is geen veld.")
                               .arg(criterion.column));
        }
        const FieldType type = columns[column].type;
        const QString columnName = columns[column].name;
        switch (criterion.form) {
        case Criterion::Form::Contains: {
            if (type != FieldType::Text)
                throw DaoError(patternRejected,
                               QStringLiteral("Het veld '%1' bevat geen tekst: er kan niet op een deel van de "
                                              "tekst gezocht worden.").arg(columnName));
            const QString needle = criterion.text;
            return [this, column, needle](int row) {
                const qint64 cell = cellOf(row, column);
                return kinds[cell] == CellKind::Text && cellText(cell).contains(needle, Qt::CaseInsensitive);
            };
        }
        case Criterion::Form::Matches: {
            if (type == FieldType::Text) {
                const QString wanted = criterion.text;
                return [this, column, wanted](int row) {
                    const qint64 cell = cellOf(row, column);
                    return kinds[cell] == CellKind::Text && cellText(cell).compare(wanted, Qt::CaseInsensitive) == 0;
                };
            }
            if (type == FieldType::Binary)
                throw typeMismatch(columnName);
            const QVariant wanted = convertForColumn(criterion.text, type, columnName);
            return [this, column, wanted](int row) {
                const QVariant value = storedValue(row, column);
                return value.isValid() && compareEqual(value, wanted);
            };
        }
        case Criterion::Form::Date: {
            const QDate wanted = readDate(criterion.text);
            if (!wanted.isValid() || type != FieldType::Text)
                throw typeMismatch(columnName);
            return [this, column, wanted](int row) {
                const qint64 cell = cellOf(row, column);
                return kinds[cell] == CellKind::Text && readDate(cellText(cell)) == wanted;
            };
        }
        }
        return {};
    }

    static bool compareEqual(const QVariant &stored, const QVariant &wanted)
    {
        const QMetaType currency = QMetaType::fromType<Currency>();
        if (stored.metaType() == currency && wanted.metaType() == currency)
            return stored.value<Currency>() == wanted.value<Currency>();
        return stored.toDouble() == wanted.toDouble();
    }

    // --- writing -------------------------------------------------------

    void requireUpdatable() const
    {
        requireOpen();
        if (lockType == LockType::ReadOnly)
            throw notUpdatable();
    }

    void beginEdit(EditMode mode, int row)
    {
        edit = mode;
        editRow = row;
        buffer.assign(columns.size(), QVariant());
        touched.assign(columns.size(), false);
        chunkStarted.assign(columns.size(), false);
    }

    void ensureEditing()
    {
        requireUpdatable();
        if (edit != EditMode::None)
            return;
        requireCurrent();
        beginEdit(EditMode::Changing, currentRow());
    }

    void dropEdit()
    {
        edit = EditMode::None;
        editRow = -1;
        buffer.clear();
        touched.clear();
        chunkStarted.clear();
    }

    // The row whose values a Field reads: the current one, or none while a
    // new row is being filled.
    int readRowOrThrow() const
    {
        if (edit == EditMode::Adding)
            return -1;
        if (edit == EditMode::Changing)
            return editRow;
        requireCurrent();
        return currentRow();
    }

    void noteWrite()
    {
        if (connection && connection->inTransaction())
            readInTransaction = true;
    }

    void write()
    {
        const sqlite::Database &database = db();
        std::vector<int> changed;
        for (size_t c = 0; c < columns.size(); ++c)
            if (touched[c])
                changed.push_back(int(c));

        QString sql;
        if (edit == EditMode::Adding) {
            if (changed.empty()) {
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable());
            } else {
                QStringList names, marks;
                for (int c : changed) {
                    names << sqlite::quoteIdentifier(columns[c].name);
                    marks << QStringLiteral("?%1").arg(marks.size() + 1);
                }
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quotedTable(), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
            }
        } else {
            if (changed.empty()) {
                dropEdit();
                return;
            }
            QStringList sets;
            for (int c : changed)
                sets << QStringLiteral("%1 = ?%2").arg(sqlite::quoteIdentifier(columns[c].name)).arg(sets.size() + 1);
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                      .arg(quotedTable(), sets.join(QLatin1String(", ")))
                      .arg(changed.size() + 1);
        }

        sqlite::Statement statement(database, sql);
        int index = 1;
        for (int c : changed) {
            const QVariant value = forBinding(buffer[c]);
            if (columns[c].type == FieldType::Binary && value.isValid())
                statement.bindBlob(index++, value.toByteArray());
            else
                statement.bind(index++, value);
        }
        if (edit == EditMode::Changing)
            statement.bindInt64(index, rows[editRow].rowid);
        try {
            statement.step();
        } catch (const DaoError &error) {
            if (error.Number() == ErrorNumber::ValueRefused)
                throw DaoError(error.Number(),
                               QStringLiteral("De waarde wordt door de database geweigerd (%1).").arg(error.Description()));
            throw;
        }
        noteWrite();

        if (edit == EditMode::Adding) {
            const qint64 rowid = database.lastInsertRowid();
            rows.push_back({rowid, -1, false});
            const int rowIndex = int(rows.size()) - 1;
            readRow(rowIndex);
            view.push_back(rowIndex);
            dropEdit();
            position = count() - 1;
            chunkRow = -1;
            emit q->rowsReset();
            emit q->currentChanged(position);
        } else {
            if (database.changes() == 0)
                throw DaoError(ErrorNumber::RowNotFound,
                               QStringLiteral("De record om bij te werken werd niet meer gevonden."));
            const int rowIndex = editRow;
            readRow(rowIndex);
            dropEdit();
            chunkRow = -1;
            const auto it = std::find(view.begin(), view.end(), rowIndex);
            if (it != view.end())
                emit q->rowChanged(int(it - view.begin()));
        }
    }

    // After a rollback: read again what the file holds, and stand on the same
    // row when it is still there.
    void reread()
    {
        dropEdit();
        const int row = currentRow();
        const qint64 rowid = row >= 0 ? rows[row].rowid : -1;
        try {
            readRows();
        } catch (const DaoError &) {
            clearRows();
        }
        readInTransaction = false;
        buildView();
        position = 0;
        for (int i = 0; i < count(); ++i) {
            if (rows[view[i]].rowid == rowid) {
                position = i;
                break;
            }
        }
        emit q->rowsReset();
        emit q->currentChanged(q->currentIndex());
    }
};

// --- Recordset ----------------------------------------------------------

Recordset::Recordset(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
}

Recordset::~Recordset()
{
    if (d->connection)
        d->connection->detach(this);
}

void Recordset::setCursorLocation(CursorLocation location)
{
    d->location = location;
}

CursorLocation Recordset::cursorLocation() const
{
    return d->location;
}

void Recordset::Open(const Query &query, Connection &connection, CursorType cursorType, LockType lockType)
{
    if (d->connection)
        d->connection->detach(this);
    d->connection = &connection;
    d->open = false;
    d->query = query;
    d->cursorType = cursorType;
    d->lockType = lockType;
    d->filter.reset();
    d->filterTest = nullptr;
    d->sort.reset();
    d->sortColumn = -1;
    d->dropEdit();
    d->clearRows();
    try {
        d->readColumns();
        d->readRows();
    } catch (...) {
        d->clearRows();
        d->columns.clear();
        d->connection = nullptr;
        throw;
    }
    connection.attach(this);
    d->open = true;
    d->buildView();
    d->position = 0;
    emit rowsReset();
    emit currentChanged(currentIndex());
}

bool Recordset::isOpen() const
{
    return d->open;
}

bool Recordset::BOF() const
{
    return d->atBOF();
}

bool Recordset::EndOfFile() const
{
    return d->atEOF();
}

int Recordset::RecordCount() const
{
    return d->count();
}

int Recordset::AbsolutePosition() const
{
    if (d->view.empty())
        return PosUnknown;
    if (d->position < 0)
        return PosBOF;
    if (d->position >= d->count())
        return PosEOF;
    return d->position + 1;
}

void Recordset::setAbsolutePosition(int position)
{
    d->requireOpen();
    if (position < 1 || position > d->count())
        throw DaoError(ErrorNumber::InvalidArgument,
                       QStringLiteral("Argumenten zijn van het verkeerde type, liggen buiten het toegestane bereik "
                                      "of zijn met elkaar in strijd: positie %1.").arg(position));
    d->moveTo(position - 1);
}

void Recordset::MoveFirst()
{
    d->requireOpen();
    if (d->view.empty())
        throw noCurrentRecord();
    d->moveTo(0);
}

void Recordset::MovePrevious()
{
    d->requireOpen();
    if (d->atBOF())
        throw noCurrentRecord();
    d->moveTo(std::min(d->position, d->count()) - 1);
}

void Recordset::MoveNext()
{
    d->requireOpen();
    if (d->atEOF())
        throw noCurrentRecord();
    d->moveTo(d->position + 1);
}

void Recordset::MoveLast()
{
    d->requireOpen();
    if (d->view.empty())
        throw noCurrentRecord();
    d->moveTo(d->count() - 1);
}

void Recordset::setFilter(const Criterion &criterion)
{
    d->requireOpen();
    auto test = d->compile(criterion, ErrorNumber::InvalidArgument, ErrorNumber::FilterCriterionRejected);
    d->dropEdit();
    d->filter = criterion;
    d->filterTest = std::move(test);
    d->buildView();
    d->position = 0;
    d->chunkRow = -1;
    emit rowsReset();
    emit currentChanged(currentIndex());
}

void Recordset::clearFilter()
{
    d->requireOpen();
    d->dropEdit();
    d->filter.reset();
    d->filterTest = nullptr;
    d->buildView();
    d->position = 0;
    d->chunkRow = -1;
    emit rowsReset();
    emit currentChanged(currentIndex());
}

std::optional<Criterion> Recordset::filter() const
{
    return d->filter;
}

void Recordset::setSort(const QString &key)
{
    d->requireOpen();
    std::optional<SortKey> parsed;
    int column = -1;
    if (!key.trimmed().isEmpty()) {
        parsed = SortKey::parse(key);
        if (!parsed)
            throw DaoError(ErrorNumber::InvalidArgument,
                           QStringLiteral("Argumenten zijn van het verkeerde type, liggen buiten het toegestane "
                                          "bereik of zijn met elkaar in strijd: sorteersleutel '%1'.").arg(key));
        column = d->columnIndex(parsed->column);
        if (column < 0)
            throw itemNotFound(parsed->column);
    }
    const int current = d->currentRow();
    const bool wasEOF = !d->view.empty() && d->position >= d->count();
    std::vector<int> order = d->view;
    if (column >= 0) {
        d->cacheColumn(column);
        d->sortView(order, column, parsed->descending);
    } else {
        std::sort(order.begin(), order.end());
    }
    d->dropEdit();
    d->sort = parsed;
    d->sortColumn = column;
    d->view = std::move(order);
    if (current >= 0)
        d->position = int(std::find(d->view.begin(), d->view.end(), current) - d->view.begin());
    else
        d->position = wasEOF ? d->count() : (d->view.empty() ? 0 : -1);
    emit rowsReset();
    emit currentChanged(currentIndex());
}

QString Recordset::Sort() const
{
    return d->sort ? d->sort->toString() : QString();
}

void Recordset::Find(const Criterion &criterion)
{
    d->requireOpen();
    auto test = d->compile(criterion, ErrorNumber::ItemNotFound, ErrorNumber::FindCriterionRejected);
    d->cacheColumn(d->columnIndex(criterion.column));
    int start = std::max(d->position, 0);
    int found = d->count();
    for (int i = start; i < d->count(); ++i) {
        if (test(d->view[i])) {
            found = i;
            break;
        }
    }
    d->moveTo(found);
}

void Recordset::Requery()
{
    d->requireOpen();
    d->dropEdit();
    // Rows the file still holds as they were read need not be read again.
    if (d->db().changeStamp() != d->readStamp || d->readInTransaction)
        d->readRows();
    d->buildView();
    d->position = 0;
    emit rowsReset();
    emit currentChanged(currentIndex());
}

void Recordset::AddNew()
{
    d->requireUpdatable();
    d->dropEdit();
    d->beginEdit(Private::EditMode::Adding, -1);
}

void Recordset::Update()
{
    d->requireUpdatable();
    if (d->edit == Private::EditMode::None)
        return;
    d->write();
}

void Recordset::CancelUpdate()
{
    d->dropEdit();
}

bool Recordset::isEditing() const
{
    return d->edit != Private::EditMode::None;
}

bool Recordset::isAdding() const
{
    return d->edit == Private::EditMode::Adding;
}

void Recordset::Delete()
{
    d->requireUpdatable();
    d->requireCurrent();
    d->dropEdit();
    const int row = d->currentRow();
    sqlite::Statement statement(d->db(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(d->quotedTable()));
    statement.bindInt64(1, d->rows[row].rowid);
    statement.step();
    d->noteWrite();
    d->rows[row].deleted = true;
    d->view.erase(d->view.begin() + d->position);
    d->chunkRow = -1;
    emit rowsReset();
    emit currentChanged(currentIndex());
}

int Recordset::FieldCount() const
{
    return int(d->columns.size());
}

Field Recordset::Fields(int position)
{
    if (position < 0 || position >= FieldCount())
        throw itemNotFound(QString::number(position));
    return Field(this, position);
}

Field Recordset::Fields(const QString &name)
{
    const int column = d->columnIndex(name);
    if (column < 0)
        throw itemNotFound(name);
    return Field(this, column);
}

int Recordset::columnIndex(const QString &name) const
{
    return d->columnIndex(name);
}

QString Recordset::columnName(int column) const
{
    return d->columns.at(column).name;
}

FieldType Recordset::columnType(int column) const
{
    return d->columns.at(column).type;
}

QVariant Recordset::valueAt(int row, int column) const
{
    return d->storedValue(d->view.at(row), column);
}

qint64 Recordset::sizeAt(int row, int column) const
{
    return d->storedSize(d->view.at(row), column);
}

int Recordset::currentIndex() const
{
    return d->hasCurrent() ? d->position : -1;
}

void Recordset::connectionClosing()
{
    d->dropEdit();
    d->rowStatement.reset();
    d->connection = nullptr;
    d->open = false;
}

void Recordset::transactionEnded(bool rolledBack)
{
    if (rolledBack && d->readInTransaction)
        d->reread();
    d->readInTransaction = false;
}

// --- Field --------------------------------------------------------------

QString Field::Name() const
{
    return m_recordset->d->columns.at(m_column).name;
}

FieldType Field::Type() const
{
    return m_recordset->d->columns.at(m_column).type;
}

QVariant Field::Value() const
{
    Recordset::Private &d = *m_recordset->d;
    d.requireOpen();
    if (d.edit != Recordset::Private::EditMode::None && d.touched[m_column])
        return d.buffer[m_column];
    const int row = d.readRowOrThrow();
    if (row < 0)
        return QVariant();
    if (d.columns[m_column].type == FieldType::Binary) {
        const qint64 size = d.storedSize(row, m_column);
        if (!d.storedValue(row, m_column).isValid())
            return QVariant();
        return QVariant(d.readBlob(row, m_column, 0, int(size)));
    }
    return d.storedValue(row, m_column);
}

bool Field::IsNull() const
{
    Recordset::Private &d = *m_recordset->d;
    d.requireOpen();
    if (d.edit != Recordset::Private::EditMode::None && d.touched[m_column])
        return !d.buffer[m_column].isValid();
    const int row = d.readRowOrThrow();
    return row < 0 || !d.storedValue(row, m_column).isValid();
}

QString Field::Text() const
{
    const QVariant value = Value();
    if (!value.isValid())
        throw DaoError(ErrorNumber::InvalidUseOfNull,
                       QStringLiteral("Ongeldig gebruik van Null: het veld '%1' is leeg.").arg(Name()));
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toString();
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return QLocale().toString(value.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray());
    default:
        return value.toString();
    }
}

void Field::setValue(const QVariant &value)
{
    Recordset::Private &d = *m_recordset->d;
    d.ensureEditing();
    const QVariant converted = convertForColumn(value, d.columns[m_column].type, d.columns[m_column].name);
    d.buffer[m_column] = converted;
    d.touched[m_column] = true;
    d.chunkStarted[m_column] = false;
}

qint64 Field::ActualSize() const
{
    Recordset::Private &d = *m_recordset->d;
    d.requireOpen();
    // Asking the size starts a new read of the value: the next GetChunk
    // gives its first piece again.
    if (d.chunkColumn == m_column)
        d.chunkRow = -1;
    if (d.edit != Recordset::Private::EditMode::None && d.touched[m_column]) {
        const QVariant &value = d.buffer[m_column];
        if (!value.isValid())
            return 0;
        return value.typeId() == QMetaType::QByteArray ? value.toByteArray().size() : value.toString().toUtf8().size();
    }
    const int row = d.readRowOrThrow();
    return row < 0 ? 0 : d.storedSize(row, m_column);
}

void Field::AppendChunk(const QByteArray &bytes)
{
    Recordset::Private &d = *m_recordset->d;
    d.ensureEditing();
    if (d.columns[m_column].type != FieldType::Binary)
        throw typeMismatch(d.columns[m_column].name);
    QByteArray value = d.chunkStarted[m_column] ? d.buffer[m_column].toByteArray() : QByteArray();
    d.buffer[m_column] = QVariant();   // let go of the old copy before growing
    value.append(bytes);
    d.buffer[m_column] = QVariant(value);
    d.touched[m_column] = true;
    d.chunkStarted[m_column] = true;
}

QByteArray Field::GetChunk(int size)
{
    Recordset::Private &d = *m_recordset->d;
    d.requireOpen();
    if (size <= 0)
        return QByteArray();
    const int row = d.readRowOrThrow();
    const int place = d.edit != Recordset::Private::EditMode::None ? -2 - row : row;
    if (d.chunkRow != place || d.chunkColumn != m_column) {
        d.chunkRow = place;
        d.chunkColumn = m_column;
        d.chunkOffset = 0;
    }
    QByteArray piece;
    if (d.edit != Recordset::Private::EditMode::None && d.touched[m_column]) {
        piece = d.buffer[m_column].toByteArray().mid(d.chunkOffset, size);
    } else if (row >= 0) {
        if (d.columns[m_column].type == FieldType::Binary) {
            piece = d.readBlob(row, m_column, d.chunkOffset, size);
        } else {
            const QVariant value = d.storedValue(row, m_column);
            piece = value.toString().toUtf8().mid(d.chunkOffset, size);
        }
    }
    d.chunkOffset += piece.size();
    return piece;
}

} // namespace dao
