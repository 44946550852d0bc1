/*
 * Opens a fresh test folder's catalogue on either its own connection or the one given, and keeps
 * any failure as an error text instead of throwing. Rows and statements go straight to the
 * catalogue file, while record sets are opened on the connection and kept until destruction.
 */
#include "Catalogue.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Sqlite.h"
#include "shell/ProgramFolderLayout.h"

namespace testsupport {

Catalogue::Catalogue()
    : m_ownConnection(std::make_unique<dao::Connection>())
{
    openOn(*m_ownConnection);
}

Catalogue::Catalogue(dao::Connection &connection)
{
    openOn(connection);
}

Catalogue::~Catalogue()
{
    m_recordsets.clear();
    // Record sets are dropped before the connection closes, so none outlives it.
    m_connection->Close();
}

void Catalogue::openOn(dao::Connection &connection)
{
    // This is set before the folder check, so the destructor has a connection to close even when
    // opening failed.
    m_connection = &connection;
    if (!m_folder.isValid()) {
        m_error = m_folder.error();
        return;
    }
    try {
        connection.Open(m_folder.catalogueFile(), ProgramFolder::catalogueTables());
    } catch (const dao::DaoError &error) {
        m_error = QStringLiteral("Cannot open the catalogue: %1 %2").arg(error.Number()).arg(error.Description());
    }
}

QString Catalogue::fill(const QString &table, const QList<Row> &rows) const
{
    return fillTable(catalogueFile(), table, rows);
}

QString Catalogue::fill(const QString &table, const ItemOptions &generated) const
{
    return makeItems(catalogueFile(), table, generated);
}

QString Catalogue::refill(const QString &table, const QList<Row> &rows) const
{
    const QString error = run(QStringLiteral("DELETE FROM %1").arg(dao::sqlite::quoteIdentifier(table)));
    // Rows are written only once the delete succeeds; otherwise the table keeps its rows and the
    // delete's error is returned.
    return error.isEmpty() ? fill(table, rows) : error;
}

QString Catalogue::run(const QString &sql, const QVariantList &parameters) const
{
    QString error;
    selectRows(catalogueFile(), sql, parameters, &error);
    return error;
}

dao::Recordset &Catalogue::open(const dao::Query &query, std::optional<dao::CursorLocation> location)
{
    auto recordset = std::make_unique<dao::Recordset>();
    if (location)
        recordset->setCursorLocation(*location);
    recordset->Open(query, *m_connection);
    // The record set is stored here so the returned reference stays valid; one whose Open throws
    // is destroyed and never stored.
    m_recordsets.push_back(std::move(recordset));
    return *m_recordsets.back();
}

dao::Recordset &Catalogue::open(const QString &table, std::optional<dao::CursorLocation> location)
{
    return open(dao::Query::table(table), location);
}

} // namespace testsupport
