/*
 * Sets up a temporary program folder for tests, and reads and writes its SQLite catalogue
 * directly. TestFolder sets the default locale, lays the folder out from the build's catalogue
 * directory, and points ProgramFolder at it until it is destroyed. The free functions open the
 * catalogue file anew on each call. fillTable inserts rows in one transaction, and selectRows and
 * selectValue query them. generatedItems builds item rows from item numbers alone, so the same
 * options always give the same data.
 */
#include "TestFolder.h"

#include "platform/dao/Criterion.h"
#include "platform/dao/Currency.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Sqlite.h"
#include "platform/ui/ProgramFolder.h"
#include "shell/ProgramFolderLayout.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <memory>

namespace testsupport {

TestFolder::TestFolder()
{
    // The default locale is set first, so a later default-constructed QLocale, as in
    // generatedItems, formats in nl_BE.
    QLocale::setDefault(QLocale(QStringLiteral("nl_BE")));
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("Cannot make a temporary folder: %1").arg(m_dir.errorString());
        return;
    }
    // layOut returns an empty string on success, and only then is the folder made the program's.
    m_error = ProgramFolder::layOut(QStringLiteral(BROSVELDE_CATALOGUE_DIR), m_dir.path());
    if (m_error.isEmpty())
        ProgramFolder::setPath(m_dir.path());
}

TestFolder::~TestFolder()
{
    // Resets the program folder to an empty path, even when the constructor never set it.
    ProgramFolder::setPath(QString());
}

QString TestFolder::path() const
{
    return m_dir.path();
}

QString TestFolder::catalogueFile() const
{
    return ProgramFolder::catalogueFile(m_dir.path());
}

namespace {

void bindValue(dao::sqlite::Statement &statement, int index, const QVariant &value)
{
    // Currency values are stored as their integer unit count; every other variant goes to the
    // generic bind.
    if (value.metaType() == QMetaType::fromType<dao::Currency>())
        statement.bindInt64(index, value.value<dao::Currency>().units());
    else
        statement.bind(index, value);
}

} // namespace

QString fillTable(const QString &catalogueFile, const QString &table, const QList<Row> &rows)
{
    try {
        dao::sqlite::Database db = dao::sqlite::Database::openExisting(catalogueFile);
        db.exec(QStringLiteral("BEGIN"));
        try {
            // One prepared statement per set of columns.
            QHash<QStringList, std::shared_ptr<dao::sqlite::Statement>> statements;
            for (const Row &row : rows) {
                const QStringList columns = row.keys();
                // operator[] inserts a null pointer for a column list not seen before, which the
                // branch below fills. The reference points at the stored entry.
                std::shared_ptr<dao::sqlite::Statement> &statement = statements[columns];
                if (!statement) {
                    QStringList names;
                    QStringList places;
                    for (const QString &column : columns) {
                        names << dao::sqlite::quoteIdentifier(column);
                        places << QStringLiteral("?");
                    }
                    // Table and column names are quoted as identifiers, and values go through
                    // placeholders.
                    statement = std::make_shared<dao::sqlite::Statement>(
                        db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(dao::sqlite::quoteIdentifier(table), names.join(QLatin1Char(',')),
                                     places.join(QLatin1Char(','))));
                }
                // A reused statement is reset before new values are bound and it is stepped again.
                statement->reset();
                // Placeholders count from 1, hence i + 1.
                for (int i = 0; i < columns.size(); ++i)
                    bindValue(*statement, i + 1, row.value(columns.at(i)));
                statement->step();
            }
            // The statements are released before COMMIT, so none stays open when the transaction
            // ends.
            statements.clear();
            db.exec(QStringLiteral("COMMIT"));
        } catch (...) {
            // Any exception rolls the transaction back and is rethrown. A DaoError then becomes
            // the message below, and other exceptions reach the caller.
            db.exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    } catch (const dao::DaoError &error) {
        // Success returns an empty string; a failure gives the table, the error number and the
        // description.
        return QStringLiteral("Cannot fill %1: %2 %3").arg(table).arg(error.Number()).arg(error.Description());
    }
    return {};
}

QList<QVariantList> selectRows(const QString &catalogueFile, const QString &sql, const QVariantList &parameters,
                               QString *error)
{
    QList<QVariantList> rows;
    try {
        dao::sqlite::Database db = dao::sqlite::Database::openExisting(catalogueFile);
        dao::sqlite::Statement statement(db, sql);
        for (int i = 0; i < parameters.size(); ++i)
            bindValue(statement, i + 1, parameters.at(i));
        // Each row read becomes a list of its column values in column order.
        while (statement.step()) {
            QVariantList values;
            for (int column = 0; column < statement.columnCount(); ++column)
                values << statement.columnValue(column);
            rows << values;
        }
    } catch (const dao::DaoError &failure) {
        if (error)
            *error = QStringLiteral("%1 %2").arg(failure.Number()).arg(failure.Description());
        // On failure, any rows already read are dropped and the reason goes to *error when one is
        // given.
        return {};
    }
    // Success clears *error, so one string can serve many calls.
    if (error)
        error->clear();
    return rows;
}

QVariant selectValue(const QString &catalogueFile, const QString &sql, const QVariantList &parameters, QString *error)
{
    const QList<QVariantList> rows = selectRows(catalogueFile, sql, parameters, error);
    // No row, or a row with no columns, gives an invalid QVariant; *error tells this apart from a
    // failure.
    if (rows.isEmpty() || rows.first().isEmpty())
        return {};
    return rows.first().first();
}

QList<Row> numberedItems(int count, int first)
{
    QList<Row> rows;
    // For example, count 3 and first 10 give numbers 10, 11 and 12, titled "Titel 10" and so on.
    for (int i = first; i < first + count; ++i)
        rows << Row{{QStringLiteral("Nummer"), QString::number(i)},
                    {QStringLiteral("Titel"), QStringLiteral("Titel %1").arg(i)}};
    return rows;
}

QByteArray generatedPhoto(int number, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Seeded from the number, so a photo has the same bytes on every run. The shifts of 13, 17 and
    // 5 make a 32-bit xorshift step.
    quint32 state = 2463534242u ^ quint32(number) * 2654435761u;
    for (int i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Only the low byte of each state is written, one byte per step.
        bytes[i] = char(state & 0xff);
    }
    return bytes;
}

QList<Row> generatedItems(const QString &table, const ItemOptions &options)
{
    static const QStringList words = {
        QStringLiteral("avond"), QStringLiteral("Zee"),    QStringLiteral("Émile"), QStringLiteral("het"),
        QStringLiteral("Licht"), QStringLiteral("over"),   QStringLiteral("tuin"),  QStringLiteral("IJs"),
        QStringLiteral("brug"),  QStringLiteral("Oorlog"), QStringLiteral("zomer"), QStringLiteral("Één"),
        QStringLiteral("stad"),  QStringLiteral("Rivier"), QStringLiteral("nacht"), QStringLiteral("Café"),
        QStringLiteral("wind"),
    };
    static const QStringList authors = {
        QStringLiteral("Reve"),      QStringLiteral("Mulisch"),  QStringLiteral("Hermans"),
        QStringLiteral("Claus"),     QStringLiteral("Boon"),     QStringLiteral("de Coster"),
        QStringLiteral("Lanoye"),    QStringLiteral("Vestdijk"), QStringLiteral("van Ostaijen"),
        QStringLiteral("Gezelle"),   QStringLiteral("Walschap"), QStringLiteral("Conscience"),
        QStringLiteral("Ruyslinck"),
    };
    static const QStringList genres = {
        QStringLiteral("Roman"),     QStringLiteral("Thriller"), QStringLiteral("Poëzie"),
        QStringLiteral("Biografie"), QStringLiteral("Jeugd"),
    };
    static const QStringList languages = {QStringLiteral("Nederlands"), QStringLiteral("Engels"),
                                          QStringLiteral("Frans")};
    const bool extraColumns = table != QLatin1String("tblBoeken") && table != QLatin1String("tblStrips");
    const QDate firstDate(2020, 1, 1);
    const QLocale locale;

    QList<Row> rows;
    rows.reserve(options.count);
    for (int k = 0; k < options.count; ++k) {
        const int number = options.firstNumber + k;
        // Three strides pick three words. For example, number 2 gives indexes 2, 14 and 26 % 17 =
        // 9: "Émile nacht Oorlog".
        const auto word = [&](int stride) { return words.at((number * stride) % words.size()); };
        Row row;
        row.insert(QStringLiteral("Nummer"), QString::number(number));
        row.insert(QStringLiteral("Titel"), QStringLiteral("%1 %2 %3").arg(word(1), word(7), word(13)));
        row.insert(QStringLiteral("Auteur"), authors.at((number * 5) % authors.size()));
        row.insert(QStringLiteral("Genre"), genres.at(number % genres.size()));
        row.insert(QStringLiteral("Aantal"), QString::number(1 + number % 3));
        row.insert(QStringLiteral("Waardering"), QString::number(1 + number % 5));
        row.insert(QStringLiteral("Taal"), languages.at(number % languages.size()));
        row.insert(QStringLiteral("Jaar"), QString::number(1950 + number % 75));
        // The amount in units is (number * 37 % 5000) * 100 + 9900. For example, number 1 gives
        // 3700 + 9900 = 13600.
        row.insert(QStringLiteral("Prijs"),
                   QVariant::fromValue(dao::Currency::fromUnits(qint64(number * 37 % 5000) * 100 + 9900)));
        // The number is zero-padded to six digits, so 42 gives "978-90-000042".
        row.insert(QStringLiteral("ISBN"), QStringLiteral("978-90-%1").arg(number, 6, 10, QLatin1Char('0')));
        row.insert(QStringLiteral("Doelgroep"),
                   number % 4 == 0 ? QStringLiteral("Jeugd") : QStringLiteral("Volwassenen"));
        // Every seventh number is lent, and only lent items get a borrower in Ontlener.
        const bool lent = number % 7 == 0;
        row.insert(QStringLiteral("Status"), lent ? QStringLiteral("Uitgeleend") : QStringLiteral("Aanwezig"));
        // The date moves a day per number from firstDate and repeats every 2000 numbers.
        row.insert(QStringLiteral("InvoerDatum"), dao::dateText(firstDate.addDays(number % 2000), locale));
        // A row gets a photo when the whole part of (k + 1) * photoShare passes that of k *
        // photoShare; a share of 0 or less gives none.
        const bool photo =
            options.photoShare > 0 && qint64((k + 1) * options.photoShare) > qint64(k * options.photoShare);
        row.insert(QStringLiteral("Foto"),
                   photo
                       ? QVariant(options.photo.isEmpty() ? generatedPhoto(number, options.photoBytes) : options.photo)
                       : QVariant());
        row.insert(QStringLiteral("Ontlener"), lent ? authors.at(number % authors.size()) : QString());
        row.insert(QStringLiteral("Rek"), QStringLiteral("R%1").arg(number % 20));
        row.insert(QStringLiteral("Aard"), number % 2 ? QStringLiteral("Hardcover") : QStringLiteral("Paperback"));
        // Only tables other than tblBoeken and tblStrips get Bijlage and Case; Case is Digipak
        // just for multiples of 3.
        if (extraColumns) {
            row.insert(QStringLiteral("Bijlage"), number % 2 ? QStringLiteral("Ja") : QStringLiteral("Nee"));
            row.insert(QStringLiteral("Case"), number % 3 ? QStringLiteral("Jewel") : QStringLiteral("Digipak"));
        }
        rows << row;
    }
    return rows;
}

QString makeItems(const QString &catalogueFile, const QString &table, const ItemOptions &options)
{
    // The result is fillTable's text, which is empty on success.
    return fillTable(catalogueFile, table, generatedItems(table, options));
}

} // namespace testsupport
