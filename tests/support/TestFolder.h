#pragma once

// Fixtures shared by the tests: a fresh program folder, rows written straight
// into its catalogue through SQL (never through a record set, so that a fault
// of the record set cannot hide in its own fixture), and generated items.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace testsupport {

// A program folder of its own, laid out from the sources' catalogue/ in a
// temporary folder: Data/ with an empty catalogue and the list files, and
// Beeld/. While it lives the program's folder is this one and the locale is
// Belgian Dutch; it is removed with everything in it when it goes.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    // False when the folder could not be made; error() then says why.
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QString path() const;
    QString catalogueFile() const; // <folder>/Data/Brosvelde.db

private:
    QTemporaryDir m_dir;
    QString m_error;
};

// One row to write: column name -> value. An invalid QVariant writes null, a
// QByteArray a blob, a dao::Currency its ten-thousandths, anything else as
// SQLite's binding takes it (whole numbers as integers, the rest as text).
using Row = QVariantMap;

// Writes the rows into a table in one transaction; returns an error text,
// empty on success (nothing is written then).
QString fillTable(const QString &catalogueFile, const QString &table, const QList<Row> &rows);

// Rows read straight through SQL, each as its values in column order (null
// as an invalid QVariant, integers as qint64, blobs as QByteArray). Returns
// an empty list and sets *error when the query fails.
QList<QVariantList> selectRows(const QString &catalogueFile, const QString &sql, const QVariantList &parameters = {},
                               QString *error = nullptr);
// The first column of the first row, or an invalid QVariant.
QVariant selectValue(const QString &catalogueFile, const QString &sql, const QVariantList &parameters = {},
                     QString *error = nullptr);

// Items first to first + count - 1, each with its number and the title
// "Titel <number>".
QList<Row> numberedItems(int count, int first = 1);

// Generated items for lists of some size: numbers counting up from
// firstNumber, titles and authors made from short word lists (mixed letter
// case and accented letters, so that sorting and searching have work to do),
// a genre, a rating, a price, a status ("Uitgeleend" with a borrower for
// every seventh item, else "Aanwezig"), an entry date, and a photo for the
// given share of the items, spread evenly over them.
struct ItemOptions
{
    int count = 100;
    int firstNumber = 1;
    double photoShare = 0.0;    // 0 = no photos, 1 = every item
    int photoBytes = 50 * 1024; // size of each generated photo
    // When not empty: the bytes of every photo (a real picture for windows
    // that show it); otherwise each photo is photoBytes of bytes that differ
    // per item and are no picture.
    QByteArray photo;
};

// The items for a category table: Bijlage and Case are filled too in every
// table but tblBoeken and tblStrips.
QList<Row> generatedItems(const QString &table, const ItemOptions &options);
// Writes generatedItems(options) into the table; an error text, empty on
// success.
QString makeItems(const QString &catalogueFile, const QString &table, const ItemOptions &options);

// The generated photo bytes of an item: size bytes depending on its number.
QByteArray generatedPhoto(int number, int size);

} // namespace testsupport
