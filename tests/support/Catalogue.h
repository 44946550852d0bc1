#pragma once

// A catalogue with these rows, opened: a fresh program folder whose
// catalogue is open on a connection, rows written into its tables straight
// through SQL (see TestFolder.h), and record sets opened on them as the
// windows open their own.

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"
#include "support/TestFolder.h"

#include <memory>
#include <optional>
#include <vector>

namespace testsupport {

class Catalogue
{
public:
    // The catalogue open on a connection of its own.
    Catalogue();
    // The catalogue open on the connection given (the program's own,
    // shell::Verbinding()), which is closed again when this one goes.
    explicit Catalogue(dao::Connection &connection);
    ~Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    // False when the folder could not be made or its catalogue not opened;
    // error() then says why.
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QString path() const { return m_folder.path(); }
    QString catalogueFile() const { return m_folder.catalogueFile(); }
    dao::Connection &connection() const { return *m_connection; }

    // Each returns an error text, empty on success.
    // The rows written into a table.
    QString fill(const QString &table, const QList<Row> &rows) const;
    // Generated items written into a table.
    QString fill(const QString &table, const ItemOptions &generated) const;
    // The rows in place of every row the table holds.
    QString refill(const QString &table, const QList<Row> &rows) const;
    // One statement run straight on the file, outside the program.
    QString run(const QString &sql, const QVariantList &parameters = {}) const;

    // A record set opened on the connection, at the cursor location given,
    // else at the record set's own; it lives as long as the catalogue. A
    // record set that cannot be opened raises its error.
    dao::Recordset &open(const dao::Query &query, std::optional<dao::CursorLocation> location = std::nullopt);
    // On every row of the table.
    dao::Recordset &open(const QString &table, std::optional<dao::CursorLocation> location = std::nullopt);

private:
    void openOn(dao::Connection &connection);

    TestFolder m_folder;
    std::unique_ptr<dao::Connection> m_ownConnection;
    dao::Connection *m_connection = nullptr;
    std::vector<std::unique_ptr<dao::Recordset>> m_recordsets;
    QString m_error;
};

} // namespace testsupport
