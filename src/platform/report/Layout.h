#pragma once

// A banded list layout as data: the page margins, the width of the report,
// and five sections in the order in which they print, each with its height
// and its controls. Places and sizes are in twips (1440 to the inch); a
// control is placed from its section's top left corner, inside the margins.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace report {

struct TextStyle
{
    QString family = QStringLiteral("Arial");
    double points = 8.25;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

enum class ControlKind {
    Label,      // its text
    Field,      // the value of the column named by its text, in the row of the detail band
    Rectangle,  // filled with its colour
    Date,       // the date of the filling, in the locale's long format
    PageNumber, // the number of the page it stands on
    PageCount,  // the number of pages of the report
};

struct Control
{
    ControlKind kind = ControlKind::Label;
    QRect place;                   // twips, from the section's top left corner
    QString text;                  // a label's text; a field's column name
    std::optional<TextStyle> font; // nothing: the layout's default font
    QColor colour = Qt::black;     // of the text; a rectangle's fill
    QColor background;             // opaque behind the text; invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft;

    static Control label(const QRect &place, const QString &text) { return make(ControlKind::Label, place, text); }
    static Control field(const QRect &place, const QString &column) { return make(ControlKind::Field, place, column); }
    static Control rectangle(const QRect &place, const QColor &fill)
    {
        Control c = make(ControlKind::Rectangle, place);
        c.colour = fill;
        return c;
    }
    static Control date(const QRect &place) { return make(ControlKind::Date, place); }
    static Control pageNumber(const QRect &place) { return make(ControlKind::PageNumber, place); }
    static Control pageCount(const QRect &place) { return make(ControlKind::PageCount, place); }

    // The same control with another look, for building layouts in one
    // expression.
    Control withFont(const TextStyle &style) const
    {
        Control c = *this;
        c.font = style;
        return c;
    }
    Control withColours(const QColor &text, const QColor &back = QColor()) const
    {
        Control c = *this;
        c.colour = text;
        c.background = back;
        return c;
    }
    Control aligned(Qt::Alignment how) const
    {
        Control c = *this;
        c.alignment = how;
        return c;
    }

private:
    static Control make(ControlKind kind, const QRect &place, const QString &text = QString())
    {
        Control c;
        c.kind = kind;
        c.place = place;
        c.text = text;
        return c;
    }
};

struct Section
{
    int height = 0;
    QList<Control> controls;
};

// The report header prints once, at the top of the first page; the page
// header at the top of every page (under the report header on the first);
// the detail once per row; the page footer at the bottom of every page; the
// report footer once, after the last row. A report footer without controls
// takes no room, so that it never starts a page of its own.
struct Layout
{
    QString name;    // rptBoeken
    QString caption; // of the preview window
    int leftMargin = 1440;
    int topMargin = 1440;
    int rightMargin = 1440;
    int bottomMargin = 1440;
    int width = 0;  // of the report, inside the margins
    TextStyle font; // the default font of its texts

    Section reportHeader;
    Section pageHeader;
    Section detail;
    Section pageFooter;
    Section reportFooter;
};

} // namespace report
