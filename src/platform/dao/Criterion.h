#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace dao {

// One condition on one column, as the find and filter dialogs build it. The
// text is only ever a value: nothing in it can change what is compared.
struct Criterion
{
    enum class Form {
        Contains, // the column holds the text anywhere, letter case aside; a text that reads as
                  // the short date also finds the stored short dates of that day, with or
                  // without leading zeros ("03/02/2023" finds "3/02/2023")
        Matches,  // the column equals the text: a text column the whole text, letter case aside;
                  // a number column the number the text reads as (error 13 when it reads as none)
        Date,     // the column holds the date that the text reads as
    };

    QString column;
    Form form = Form::Contains;
    QString text;

    static Criterion contains(const QString &column, const QString &text) { return {column, Form::Contains, text}; }
    static Criterion matches(const QString &column, const QString &text) { return {column, Form::Matches, text}; }
    static Criterion onDate(const QString &column, const QString &text) { return {column, Form::Date, text}; }

    friend bool operator==(const Criterion &, const Criterion &) = default;
};

// A sort key as the sort dialog offers it: "[Titel] Asc" or "[Titel] Desc".
struct SortKey
{
    QString column;
    bool descending = false;

    // Nothing when the text is not of that form.
    static std::optional<SortKey> parse(const QString &text);
    QString toString() const;
};

// The short date of the locale with a four-digit year, the form in which an
// entry date is stored: "16/12/2026" in Belgian Dutch.
QString shortDateFormat(const QLocale &locale = QLocale());
QString dateText(const QDate &date, const QLocale &locale = QLocale());
// Reads a date typed or stored in the locale's short form (two- or four-digit
// year) or as yyyy-MM-dd; an invalid date when it is none of those.
QDate readDate(const QString &text, const QLocale &locale = QLocale());

} // namespace dao
