#pragma once

// A thin RAII layer over SQLite's C API: a database handle, a prepared
// statement and an open blob, each released by its destructor.

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;

namespace dao {

class DaoError;

namespace sqlite {

// The error for a failed SQLite call, with a number the program keeps stable.
DaoError errorFor(sqlite3 *db, int resultCode, const QString &context = {});

class Database
{
public:
    Database() = default;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;

    // Opens an existing file for reading and writing; never creates one. A
    // handle is used from one thread only, so SQLite takes no lock of its own
    // around each call.
    static Database openExisting(const QString &path);
    // Creates a new file (it must not exist yet).
    static Database create(const QString &path);

    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }
    void close();

    // Runs one or more statements without results.
    void exec(const QString &sql);
    qint64 lastInsertRowid() const;
    int changes() const;

private:
    explicit Database(sqlite3 *db)
        : m_db(db)
    {}
    sqlite3 *m_db = nullptr;
};

class Statement
{
public:
    Statement(const Database &db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds a value: an invalid QVariant binds NULL, a QByteArray a blob,
    // whole numbers an integer, anything else its text.
    void bind(int index, const QVariant &value);
    void bindInt64(int index, qint64 value);
    void bindText(int index, const QString &value);
    void bindBlob(int index, const QByteArray &value);
    void bindNull(int index);

    // Steps once: true while a row is there, false when done.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    QString columnDeclaredType(int column) const;
    int columnType(int column) const; // SQLITE_INTEGER, SQLITE_TEXT, ...
    qint64 columnInt64(int column) const;
    double columnDouble(int column) const;
    // UTF-8 bytes of a text column, valid until the next step or reset.
    const char *columnUtf8(int column, int *size) const;
    QString columnText(int column) const;
    QByteArray columnBlob(int column) const;
    int columnBytes(int column) const;
    QVariant columnValue(int column) const;

    sqlite3_stmt *handle() const { return m_stmt; }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

// Incremental reading of one blob value, by table, column and rowid. While
// the handle is open, reading on from where the last read stopped costs only
// the bytes read; a new handle starts again from the value's first page.
class Blob
{
public:
    Blob(const Database &db, const QString &table, const QString &column, qint64 rowid);
    ~Blob();
    Blob(const Blob &) = delete;
    Blob &operator=(const Blob &) = delete;

    // The same column of another row (or of the same row again).
    void reopen(qint64 rowid);
    qint64 rowid() const { return m_rowid; }

    int size() const;
    QByteArray read(int offset, int count) const;
    // As read; false when the handle has expired because its row was
    // written since it was opened (reopen it to read what the row holds now).
    bool tryRead(int offset, int count, QByteArray *bytes) const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_blob *m_blob = nullptr;
    qint64 m_rowid = 0;
};

// A name from the program (table or column) written as an SQL identifier.
QString quoteIdentifier(const QString &name);

} // namespace sqlite
} // namespace dao
