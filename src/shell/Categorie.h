#pragma once

#include <QLatin1StringView>

#include <array>
#include <cstddef>
#include <optional>

namespace shell {

// The eight kinds of item. The order is the tab order of the main window, the
// order of the category menu and the order of the counter columns of the
// settings row; the value is the index in all three.
enum class Categorie { Boeken, CD, Vinyl, DVD, Video, Software, Spellen, Strips };

inline constexpr int categorieCount = 8;

// Whether every row of a per-category table stands at the index of its own
// category, as the windows, the tabs and the counters find a category's row
// by that index. Each such table is checked with it where it is written.
template<typename Row>
constexpr bool inOrderOfCategorie(const std::array<Row, categorieCount> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].categorie) != i)
            return false;
    }
    return true;
}

// Every fact that differs per category and that more than one window needs.
// The texts stand here in full, exactly as the program shows or uses them.
struct CategorieInfo
{
    Categorie categorie;
    QLatin1StringView name;          // "Boeken"
    QLatin1StringView tabCaption;    // " Boeken": the main window's tab, with its leading blank
    QLatin1StringView menuCaption;   // "Boeken": the entry of the category menu
    QLatin1StringView menuEntry;     // "mnuBoeken": the name of that entry
    QLatin1StringView table;         // "tblBoeken"
    int lastColumn;                  // 16 (Boeken, Strips: no Bijlage, no Case) or 18
    QLatin1StringView listWindow;    // "frmBoeken"
    QLatin1StringView recordWindow;  // "frmBoekenRecord"
    QLatin1StringView listReport;    // "rptBoeken": the list of all items
    QLatin1StringView loanReport;    // "rptTransacties": the list of lent items
    QLatin1StringView counterColumn; // "LaatsteNummerBoeken" in tblInstellingen
    int counterPosition;             // its position in tblInstellingen, 9 to 16
    bool counterIs16Bit;             // Strips: the numbering ends at 32767

    constexpr int index() const { return static_cast<int>(categorie); }
    constexpr int columnCount() const { return lastColumn + 1; }
};

using Qt::Literals::StringLiterals::operator""_L1;

// All eight, in the order of Categorie.
// clang-format off
inline constexpr std::array<CategorieInfo, categorieCount> allCategorieInfo{{
    {.categorie = Categorie::Boeken,
     .name = "Boeken"_L1,
     .tabCaption = " Boeken"_L1,
     .menuCaption = "Boeken"_L1,
     .menuEntry = "mnuBoeken"_L1,
     .table = "tblBoeken"_L1,
     .lastColumn = 16,
     .listWindow = "frmBoeken"_L1,
     .recordWindow = "frmBoekenRecord"_L1,
     .listReport = "rptBoeken"_L1,
     .loanReport = "rptTransacties"_L1,
     .counterColumn = "LaatsteNummerBoeken"_L1,
     .counterPosition = 9,
     .counterIs16Bit = false},
    {.categorie = Categorie::CD,
     .name = "CD"_L1,
     .tabCaption = " CD's"_L1,
     .menuCaption = "CD's"_L1,
     .menuEntry = "mnuCD"_L1,
     .table = "tblCD"_L1,
     .lastColumn = 18,
     .listWindow = "frmCD"_L1,
     .recordWindow = "frmCDRecord"_L1,
     .listReport = "rptCD"_L1,
     .loanReport = "rptTransacties5"_L1,
     .counterColumn = "LaatsteNummerCD"_L1,
     .counterPosition = 10,
     .counterIs16Bit = false},
    {.categorie = Categorie::Vinyl,
     .name = "Vinyl"_L1,
     .tabCaption = " Vinyl"_L1,
     .menuCaption = "Vinyl"_L1,
     .menuEntry = "mnuVinyl"_L1,
     .table = "tblVinyl"_L1,
     .lastColumn = 18,
     .listWindow = "frmVinyl"_L1,
     .recordWindow = "frmVinylRecord"_L1,
     .listReport = "rptVinyl"_L1,
     .loanReport = "rptTransacties6"_L1,
     .counterColumn = "LaatsteNummerVinyl"_L1,
     .counterPosition = 11,
     .counterIs16Bit = false},
    {.categorie = Categorie::DVD,
     .name = "DVD"_L1,
     .tabCaption = " DVD's"_L1,
     .menuCaption = "DVD's"_L1,
     .menuEntry = "mnuDVD"_L1,
     .table = "tblDVD"_L1,
     .lastColumn = 18,
     .listWindow = "frmDVD"_L1,
     .recordWindow = "frmDVDRecord"_L1,
     .listReport = "rptDVD"_L1,
     .loanReport = "rptTransacties7"_L1,
     .counterColumn = "LaatsteNummerDVD"_L1,
     .counterPosition = 12,
     .counterIs16Bit = false},
    {.categorie = Categorie::Video,
     .name = "Video"_L1,
     .tabCaption = " Video's"_L1,
     .menuCaption = "Video's"_L1,
     .menuEntry = "mnuVideo"_L1,
     .table = "tblVideo"_L1,
     .lastColumn = 18,
     .listWindow = "frmVideo"_L1,
     .recordWindow = "frmVideoRecord"_L1,
     .listReport = "rptVideo"_L1,
     .loanReport = "rptTransacties8"_L1,
     .counterColumn = "LaatsteNummerVideo"_L1,
     .counterPosition = 13,
     .counterIs16Bit = false},
    {.categorie = Categorie::Software,
     .name = "Software"_L1,
     .tabCaption = " Software"_L1,
     .menuCaption = "Software"_L1,
     .menuEntry = "mnuSoftware"_L1,
     .table = "tblSoftware"_L1,
     .lastColumn = 18,
     .listWindow = "frmSoftware"_L1,
     .recordWindow = "frmSoftwareRecord"_L1,
     .listReport = "rptSoftware"_L1,
     .loanReport = "rptTransacties4"_L1,
     .counterColumn = "LaatsteNummerSoftware"_L1,
     .counterPosition = 14,
     .counterIs16Bit = false},
    {.categorie = Categorie::Spellen,
     .name = "Spellen"_L1,
     .tabCaption = " Spellen"_L1,
     .menuCaption = "Spellen"_L1,
     .menuEntry = "mnuSpellen"_L1,
     .table = "tblSpellen"_L1,
     .lastColumn = 18,
     .listWindow = "frmSpellen"_L1,
     .recordWindow = "frmSpellenRecord"_L1,
     .listReport = "rptSpellen"_L1,
     .loanReport = "rptTransacties3"_L1,
     .counterColumn = "LaatsteNummerSpellen"_L1,
     .counterPosition = 15,
     .counterIs16Bit = false},
    {.categorie = Categorie::Strips,
     .name = "Strips"_L1,
     .tabCaption = " Strips"_L1,
     .menuCaption = "Strips"_L1,
     .menuEntry = "mnuStrips"_L1,
     .table = "tblStrips"_L1,
     .lastColumn = 16,
     .listWindow = "frmStrips"_L1,
     .recordWindow = "frmStripsRecord"_L1,
     .listReport = "rptStrips"_L1,
     .loanReport = "rptTransacties2"_L1,
     .counterColumn = "LaatsteNummerStrips"_L1,
     .counterPosition = 16,
     .counterIs16Bit = true},
}};
// clang-format on
static_assert(inOrderOfCategorie(allCategorieInfo), "every category's row stands at its own index");

// The facts of one category.
const CategorieInfo &categorieInfo(Categorie categorie);

// The category of a tab index or menu position; none outside 0 to 7.
std::optional<Categorie> categorieFromIndex(int index);

} // namespace shell
