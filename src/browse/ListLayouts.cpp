/*
 * Builds two printed layouts per category, the full list of items and the list of items still lent
 * out, from one table of texts that differ by category. All of them share the base font, the date
 * in the report header and the "blz. n / m" page footer; only names, titles, captions and two
 * title widths vary. Each set is built on the first call of its accessor into a static array
 * indexed by the category's value and returned by reference.
 */
#include "ListLayouts.h"

#include <array>

namespace browse {

namespace {

using report::Control;
using report::Layout;
using report::TextStyle;

// What the layouts of one category differ in; every text in full, blanks
// included.
struct ListLayoutTexts
{
    // The slot the layouts land in, whatever the entry's place in the table.
    shell::Categorie categorie;
    const char *listName;
    const char *loanName;
    const char *title;       // of both layouts
    const char *listCaption; // of the preview windows
    const char *loanCaption;
    // The widths of the title labels: Boeken's differ, and the seven other categories share 2670
    // and 2834.
    int listTitleWidth;
    int loanTitleWidth;
};

// clang-format off
constexpr std::array<ListLayoutTexts, shell::categorieCount> allListLayoutTexts{{
    {.categorie = shell::Categorie::Boeken,
     .listName = "rptBoeken",
     .loanName = "rptTransacties",
     .title = "LIJST  BOEKEN",
     .listCaption = "  LIJST  BOEKEN",
     .loanCaption = "  LIJST UITGELEENDE  BOEKEN",
     .listTitleWidth = 2280,
     .loanTitleWidth = 2265},
    {.categorie = shell::Categorie::CD,
     .listName = "rptCD",
     .loanName = "rptTransacties5",
     .title = "LIJST  CD's",
     .listCaption = "  LIJST  CD's",
     .loanCaption = "  LIJST UITGELEENDE  CD's",
     .listTitleWidth = 2670,
     .loanTitleWidth = 2834},
    {.categorie = shell::Categorie::Vinyl,
     .listName = "rptVinyl",
     .loanName = "rptTransacties6",
     .title = "LIJST  PLATEN / TAPES",
     .listCaption = "  LIJST  PLATEN / TAPES",
     .loanCaption = "  LIJST UITGELEENDE  PLATEN / TAPES",
     .listTitleWidth = 2670,
     .loanTitleWidth = 2834},
    {.categorie = shell::Categorie::DVD,
     .listName = "rptDVD",
     .loanName = "rptTransacties7",
     .title = "LIJST  DVD's",
     .listCaption = "  LIJST  DVD's",
     .loanCaption = "  LIJST UITGELEENDE  DVD's",
     .listTitleWidth = 2670,
     .loanTitleWidth = 2834},
    {.categorie = shell::Categorie::Video,
     .listName = "rptVideo",
     .loanName = "rptTransacties8",
     .title = "LIJST   VIDEO's / FILMS",
     .listCaption = "  LIJST  VIDEO's / FILMS",
     .loanCaption = "  LIJST UITGELEENDE   VIDEO's / FILMS",
     .listTitleWidth = 2670,
     .loanTitleWidth = 2834},
    {.categorie = shell::Categorie::Software,
     .listName = "rptSoftware",
     .loanName = "rptTransacties4",
     .title = "LIJST  SOFTWARE",
     .listCaption = "  LIJST  SOFTWARE",
     .loanCaption = "  LIJST UITGELEENDE  SOFTWARE",
     .listTitleWidth = 2670,
     .loanTitleWidth = 2834},
    {.categorie = shell::Categorie::Spellen,
     .listName = "rptSpellen",
     .loanName = "rptTransacties3",
     .title = "LIJST  SPELLEN",
     .listCaption = "  LIJST  SPELLEN",
     .loanCaption = "  LIJST UITGELEENDE  SPELLEN",
     .listTitleWidth = 2670,
     .loanTitleWidth = 2834},
    {.categorie = shell::Categorie::Strips,
     .listName = "rptStrips",
     .loanName = "rptTransacties2",
     .title = "LIJST  STRIPVERHALEN",
     .listCaption = "  LIJST  STRIPVERHALEN",
     .loanCaption = "  LIJST UITGELEENDE  STRIPVERHALEN",
     .listTitleWidth = 2670,
     .loanTitleWidth = 2834}
}};
// clang-format on

const QColor navy(0, 0, 128);
// Maroon marks the loan list's "NOG UITGELEEND" title; bandGrey fills each page header's band
// behind the headings.
const QColor maroon(128, 0, 0);
const QColor bandGrey(238, 238, 238);

// Headings and titles differ only in size, and both set the two flags that the base font in
// emptyLayout leaves clear.
const TextStyle heading{QStringLiteral("Arial"), 8.25, true, true};
const TextStyle titleFont{QStringLiteral("Arial"), 9.75, true, true};

Control title(const QRect &place, const QString &text, const QColor &colour)
{
    // Pairs the given colour, navy or maroon, with white, in the title style.
    return Control::label(place, text).withFont(titleFont).withColours(colour, Qt::white);
}

Control headingLabel(int left, int top, int width, int height, const char *text)
{
    return Control::label(QRect(left, top, width, height), QString::fromUtf8(text)).withFont(heading);
}

Control field(int left, int top, int width, int height, const char *column)
{
    return Control::field(QRect(left, top, width, height), QString::fromUtf8(column));
}

// "blz. 3 / 17", the "/" at the given left.
report::Section pageFooter(int slashLeft)
{
    // A worked case for the category list: the page number spans 7080 to 7905, so a slash at 7905
    // that is 105 wide ends at 8010, just left of the page count at 8040. The loan list's 7920
    // leaves a gap of 15 after the number.
    return {240,
            {Control::label(QRect(6780, 15, 315, 225), QStringLiteral("blz.")),
             Control::pageNumber(QRect(7080, 15, 825, 225)).aligned(Qt::AlignRight),
             Control::label(QRect(slashLeft, 15, 105, 225), QStringLiteral("/")).aligned(Qt::AlignHCenter),
             Control::pageCount(QRect(8040, 15, 870, 225))}};
}

QList<Control> dateControls()
{
    // The date label and its value fill the right part of the header, from 5490 to 8910, in both
    // layouts.
    return {Control::label(QRect(5490, 90, 630, 255), QStringLiteral("Datum :")),
            Control::date(QRect(6135, 90, 2775, 240))};
}

Layout emptyLayout(const char *name, const char *caption, int width)
{
    Layout layout;
    layout.name = QString::fromUtf8(name);
    layout.caption = QString::fromUtf8(caption);
    layout.width = width;
    layout.font = TextStyle{QStringLiteral("Arial"), 8.25, false, false};
    return layout;
}

Layout makeCategoryList(const ListLayoutTexts &texts)
{
    // The header band, 8910 wide, and the last heading, which ends at 8340 + 600 = 8940, stay
    // within this width.
    Layout layout = emptyLayout(texts.listName, texts.listCaption, 8940);
    layout.reportHeader = {705,
                           {title(QRect(2250, 75, texts.listTitleWidth, 270), QString::fromUtf8(texts.title), navy)}};
    layout.reportHeader.controls << dateControls();
    layout.pageHeader = {315,
                         {Control::rectangle(QRect(0, 0, 8910, 285), bandGrey),
                          headingLabel(15, 30, 960, 285, "Nummer"), headingLabel(1000, 30, 2765, 240, "Titel"),
                          headingLabel(3840, 30, 1485, 285, "Auteur"), headingLabel(5340, 30, 1305, 240, "Genre"),
                          headingLabel(6705, 30, 990, 240, "Doelgroep"), headingLabel(7845, 30, 480, 255, "Jaar"),
                          headingLabel(8340, 30, 600, 255, "Aantal")}};
    // Jaar and Aantal are centred in their fields; the other fields take no alignment here.
    layout.detail = {240,
                     {field(0, 0, 945, 240, "Nummer"), field(1005, 0, 2775, 240, "Titel"),
                      field(3840, 0, 1440, 240, "Auteur"), field(5340, 0, 1290, 240, "Genre"),
                      field(6690, 0, 1080, 240, "Doelgroep"),
                      field(7845, 0, 420, 240, "Jaar").aligned(Qt::AlignHCenter),
                      field(8325, 0, 540, 240, "Aantal").aligned(Qt::AlignHCenter)}};
    layout.pageFooter = pageFooter(7905);
    // The report footer has only a height, 2505, and no controls.
    layout.reportFooter = {2505, {}};
    return layout;
}

Layout makeLoanList(const ListLayoutTexts &texts)
{
    Layout layout = emptyLayout(texts.loanName, texts.loanCaption, 8925);
    layout.reportHeader = {720,
                           {title(QRect(2268, 0, texts.loanTitleWidth, 300), QString::fromUtf8(texts.title), navy)}};
    // The maroon second title sits at top 400 and ends at 715, under the navy title and inside the
    // header's 720.
    layout.reportHeader.controls << dateControls()
                                 << title(QRect(2268, 400, 3405, 315), QStringLiteral("NOG UITGELEEND"), maroon);
    layout.pageHeader = {330,
                         {Control::rectangle(QRect(0, 0, 8895, 285), bandGrey),
                          headingLabel(0, 30, 1140, 285, "Nummer"), headingLabel(1134, 30, 1725, 300, "Naam  lid"),
                          headingLabel(4535, 30, 3000, 300, "Ontleend(e)  item(s)")}};
    // The field names differ from their headings: Ontlener lies under "Naam  lid" and Titel under
    // "Ontleend(e)  item(s)", at the same lefts.
    layout.detail = {
        300,
        {field(0, 0, 1005, 285, "Nummer"), field(1134, 0, 2160, 285, "Ontlener"), field(4535, 0, 3000, 285, "Titel")}};
    layout.pageFooter = pageFooter(7920);
    layout.reportFooter = {2565, {}};
    return layout;
}

template<typename Make>
std::array<Layout, shell::categorieCount> makeAll(Make make)
{
    std::array<Layout, shell::categorieCount> layouts;
    for (const ListLayoutTexts &texts : allListLayoutTexts)
        layouts[size_t(static_cast<int>(texts.categorie))] = make(texts);
    return layouts;
}

} // namespace

const report::Layout &categoryListLayout(shell::Categorie categorie)
{
    // Built on the first call; C++ runs this initialisation only once even with several threads,
    // and the references stay valid until the program ends.
    static const std::array<Layout, shell::categorieCount> layouts = makeAll(makeCategoryList);
    return layouts[size_t(static_cast<int>(categorie))];
}

const report::Layout &loanListLayout(shell::Categorie categorie)
{
    // A separate array, so the loan layouts are built only when one is first asked for, apart from
    // the category lists.
    static const std::array<Layout, shell::categorieCount> layouts = makeAll(makeLoanList);
    return layouts[size_t(static_cast<int>(categorie))];
}

} // namespace browse
