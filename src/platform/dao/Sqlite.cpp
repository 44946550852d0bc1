/*
 * Wraps SQLite handles so that each is released by its owner's destructor and each failing call
 * becomes a DaoError. Database owns a connection and is move-only; a moved-from Database holds
 * null and closes nothing. Statement and Blob copy the raw connection handle from a Database when
 * they are built, so that Database must stay open while they live. errorFor reads its message from
 * that same handle, which is why each error is built before any reset or close.
 */
#include "Sqlite.h"

#include "DaoError.h"

#include <sqlite3.h>

namespace dao::sqlite {

DaoError errorFor(sqlite3 *db, int resultCode, const QString &context)
{
    // Extended result codes are on, so only the low byte gives the primary code:
    // SQLITE_CONSTRAINT_UNIQUE, 2067, becomes 19, SQLITE_CONSTRAINT.
    const int primary = resultCode & 0xff;
    // With a handle the message is the connection's last error; without one it is SQLite's generic
    // text for the code.
    QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    if (!context.isEmpty())
        message = context + QLatin1String(": ") + message;
    switch (primary) {
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
    // Values SQLite refuses map to one number, and every other failure maps to the general
    // database error.
    case SQLITE_MISMATCH: return DaoError(ErrorNumber::ValueRefused, message);
    default: return DaoError(ErrorNumber::DatabaseError, message);
    }
}

Database::~Database()
{
    close();
}

Database::Database(Database &&other) noexcept
    : m_db(other.m_db)
{
    other.m_db = nullptr;
}

Database &Database::operator=(Database &&other) noexcept
{
    // The self check keeps a self-move from closing the handle it would then keep.
    if (this != &other) {
        close();
        m_db = other.m_db;
        other.m_db = nullptr;
    }
    return *this;
}

Database Database::openExisting(const QString &path)
{
    sqlite3 *db = nullptr;
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually hands back a handle even when it fails. The message is read from
        // it before it is closed.
        DaoError error = errorFor(db, rc); // the caller knows the file
        sqlite3_close(db);
        throw error;
    }
    // Extended codes let errorFor's low-byte mapping see the full code. The busy timeout makes a
    // locked file wait up to 2000 ms before SQLITE_BUSY is returned.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    return Database(db);
}

Database Database::create(const QString &path)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        DaoError error = errorFor(db, rc, path);
        sqlite3_close(db);
        throw error;
    }
    sqlite3_extended_result_codes(db, 1);
    return Database(db);
}

void Database::close()
{
    if (m_db) {
        // sqlite3_close_v2 does not fail while statements are still open on the handle; it defers
        // the close until they are finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::exec(const QString &sql)
{
    char *errorText = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &errorText);
    // The error text is freed unread, because errorFor takes the message from the handle instead.
    sqlite3_free(errorText);
    if (rc != SQLITE_OK)
        throw errorFor(m_db, rc);
}

qint64 Database::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const
{
    return sqlite3_changes(m_db);
}

Statement::Statement(const Database &db, const QString &sql)
    : m_db(db.handle())
{
    const QByteArray text = sql.toUtf8();
    // Only the first statement in the text is prepared. Passing the byte length spares SQLite a
    // scan for the terminator.
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        throw errorFor(m_db, rc);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::bind(int index, const QVariant &value)
{
    // A null QVariant of any type also binds NULL, not a zero or an empty text.
    if (!value.isValid() || value.isNull()) {
        bindNull(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QByteArray: bindBlob(index, value.toByteArray()); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    // A Bool binds as 0 or 1.
    case QMetaType::Bool: bindInt64(index, value.toLongLong()); return;
    case QMetaType::Double:
        // The bind's own code is not kept, so the error is built from the connection's last code.
        if (sqlite3_bind_double(m_stmt, index, value.toDouble()) != SQLITE_OK)
            throw errorFor(m_db, sqlite3_errcode(m_db));
        return;
    default: bindText(index, value.toString());
    }
}

void Statement::bindInt64(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        throw errorFor(m_db, rc);
}

void Statement::bindText(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is freed when this returns.
    // Parameter indices start at 1.
    const int rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw errorFor(m_db, rc);
}

void Statement::bindBlob(int index, const QByteArray &value)
{
    // A zero-length blob is a value of its own, not NULL.
    const int rc = value.isEmpty()
                       ? sqlite3_bind_zeroblob(m_stmt, index, 0)
                       : sqlite3_bind_blob(m_stmt, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw errorFor(m_db, rc);
}

void Statement::bindNull(int index)
{
    const int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        throw errorFor(m_db, rc);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is built before the reset, so its message is the step's own. The reset leaves the
    // statement ready to run again.
    DaoError error = errorFor(m_db, rc);
    sqlite3_reset(m_stmt);
    throw error;
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    // Clearing the bindings sets every parameter back to NULL, so a parameter not bound again is
    // NULL on the next run.
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QString Statement::columnDeclaredType(int column) const
{
    return QString::fromUtf8(sqlite3_column_decltype(m_stmt, column));
}

int Statement::columnType(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

qint64 Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::columnDouble(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

const char *Statement::columnUtf8(int column, int *size) const
{
    // The text is fetched before its byte count, because the fetch may convert the value to UTF-8,
    // which can change that count.
    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    *size = sqlite3_column_bytes(m_stmt, column);
    return text;
}

QString Statement::columnText(int column) const
{
    int size = 0;
    const char *text = columnUtf8(column, &size);
    // Built from the byte count, so embedded NUL characters are kept.
    return QString::fromUtf8(text, size);
}

QByteArray Statement::columnBlob(int column) const
{
    // A zero-length blob gives a null pointer, which yields an empty QByteArray.
    const void *data = sqlite3_column_blob(m_stmt, column);
    const int size = sqlite3_column_bytes(m_stmt, column);
    return QByteArray(static_cast<const char *>(data), size);
}

int Statement::columnBytes(int column) const
{
    return sqlite3_column_bytes(m_stmt, column);
}

QVariant Statement::columnValue(int column) const
{
    switch (columnType(column)) {
    case SQLITE_INTEGER: return QVariant(columnInt64(column));
    case SQLITE_FLOAT: return QVariant(columnDouble(column));
    case SQLITE_TEXT: return QVariant(columnText(column));
    case SQLITE_BLOB: return QVariant(columnBlob(column));
    // A NULL column gives an invalid QVariant, which bind turns back into NULL.
    default: return QVariant();
    }
}

Blob::Blob(const Database &db, const QString &table, const QString &column, qint64 rowid)
    : m_db(db.handle())
    , m_rowid(rowid)
{
    const int rc =
        sqlite3_blob_open(m_db, "main", table.toUtf8().constData(), column.toUtf8().constData(), rowid, 0, &m_blob);
    if (rc != SQLITE_OK) {
        // sqlite3_blob_close accepts the null handle SQLite leaves on failure.
        sqlite3_blob_close(m_blob);
        m_blob = nullptr;
        throw errorFor(m_db, rc);
    }
}

Blob::~Blob()
{
    sqlite3_blob_close(m_blob);
}

int Blob::size() const
{
    return sqlite3_blob_bytes(m_blob);
}

void Blob::reopen(qint64 rowid)
{
    const int rc = sqlite3_blob_reopen(m_blob, rowid);
    if (rc != SQLITE_OK)
        throw errorFor(m_db, rc);
    // The rowid is updated only once the reopen has succeeded.
    m_rowid = rowid;
}

QByteArray Blob::read(int offset, int count) const
{
    QByteArray bytes;
    if (!tryRead(offset, count, &bytes))
        throw errorFor(m_db, SQLITE_ABORT);
    return bytes;
}

bool Blob::tryRead(int offset, int count, QByteArray *bytes) const
{
    *bytes = QByteArray(count, Qt::Uninitialized);
    const int rc = sqlite3_blob_read(m_blob, bytes->data(), count, offset);
    // SQLITE_ABORT is what SQLite returns once the row behind the handle has been written. A range
    // past the value's end fails with another code and throws.
    if (rc == SQLITE_ABORT)
        return false;
    if (rc != SQLITE_OK)
        throw errorFor(m_db, rc);
    return true;
}

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // Inner quotes are doubled: my"col becomes "my""col".
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace dao::sqlite
