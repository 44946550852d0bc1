#pragma once

#include <QLatin1StringView>

#include <array>
#include <optional>

namespace shell {

// The eight kinds of item. The order is the tab order of the main window, the
// order of the category menu and the order of the counter columns of the
// settings row; the value is the index in all three.
enum class Categorie { Boeken, CD, Vinyl, DVD, Video, Software, Spellen, Strips };

inline constexpr int categorieCount = 8;

// The gender of the noun that a category's messages use: a neuter noun takes
// "het" and "dit", a common one "de" and "deze".
enum class Gender { Neuter, Common };

// Every fact that differs per category and that more than one window needs.
// The texts stand here in full, exactly as the program shows or uses them.
struct CategorieInfo
{
    Categorie categorie;
    QLatin1StringView name;           // "Boeken"
    QLatin1StringView tabCaption;     // " Boeken": the main window's tab, with its leading blank
    QLatin1StringView menuCaption;    // "Boeken": the entry of the category menu
    QLatin1StringView table;          // "tblBoeken"
    int lastColumn;                   // 16 (Boeken, Strips: no Bijlage, no Case) or 18
    QLatin1StringView listWindow;     // "frmBoeken"
    QLatin1StringView recordWindow;   // "frmBoekenRecord"
    QLatin1StringView listReport;     // "rptBoeken": the list of all items
    QLatin1StringView loanReport;     // "rptTransacties": the list of lent items
    QLatin1StringView counterColumn;  // "LaatsteNummerBoeken" in tblInstellingen
    int counterPosition;              // its position in tblInstellingen, 9 to 16
    bool counterIs16Bit;              // Strips: the numbering ends at 32767
    QLatin1StringView noun;           // "boek": the noun of the category's messages
    Gender gender;                    // decides the article and pronoun with the noun

    constexpr int index() const { return static_cast<int>(categorie); }
    constexpr int columnCount() const { return lastColumn + 1; }

    // "het" / "de": "Het boek werd verwijderd."
    constexpr QLatin1StringView article() const
    {
        return gender == Gender::Neuter ? QLatin1StringView("het") : QLatin1StringView("de");
    }
    // "dit" / "deze": "Ben je zeker dat je dit boek wil verwijderen ?"
    constexpr QLatin1StringView demonstrative() const
    {
        return gender == Gender::Neuter ? QLatin1StringView("dit") : QLatin1StringView("deze");
    }
    // "het" / "hij": "... kan pas verwijderd worden als hij ingeleverd werd."
    constexpr QLatin1StringView pronoun() const
    {
        return gender == Gender::Neuter ? QLatin1StringView("het") : QLatin1StringView("hij");
    }
};

// All eight, in the order of Categorie.
inline constexpr std::array<CategorieInfo, categorieCount> allCategorieInfo{{
    {Categorie::Boeken, QLatin1StringView("Boeken"), QLatin1StringView(" Boeken"),
     QLatin1StringView("Boeken"), QLatin1StringView("tblBoeken"), 16,
     QLatin1StringView("frmBoeken"), QLatin1StringView("frmBoekenRecord"),
     QLatin1StringView("rptBoeken"), QLatin1StringView("rptTransacties"),
     QLatin1StringView("LaatsteNummerBoeken"), 9, false,
     QLatin1StringView("boek"), Gender::Neuter},
    {Categorie::CD, QLatin1StringView("CD"), QLatin1StringView(" CD's"),
     QLatin1StringView("CD's"), QLatin1StringView("tblCD"), 18,
     QLatin1StringView("frmCD"), QLatin1StringView("frmCDRecord"),
     QLatin1StringView("rptCD"), QLatin1StringView("rptTransacties5"),
     QLatin1StringView("LaatsteNummerCD"), 10, false,
     QLatin1StringView("CD"), Gender::Common},
    {Categorie::Vinyl, QLatin1StringView("Vinyl"), QLatin1StringView(" Vinyl"),
     QLatin1StringView("Vinyl"), QLatin1StringView("tblVinyl"), 18,
     QLatin1StringView("frmVinyl"), QLatin1StringView("frmVinylRecord"),
     QLatin1StringView("rptVinyl"), QLatin1StringView("rptTransacties6"),
     QLatin1StringView("LaatsteNummerVinyl"), 11, false,
     QLatin1StringView("plaat / tape"), Gender::Common},
    {Categorie::DVD, QLatin1StringView("DVD"), QLatin1StringView(" DVD's"),
     QLatin1StringView("DVD's"), QLatin1StringView("tblDVD"), 18,
     QLatin1StringView("frmDVD"), QLatin1StringView("frmDVDRecord"),
     QLatin1StringView("rptDVD"), QLatin1StringView("rptTransacties7"),
     QLatin1StringView("LaatsteNummerDVD"), 12, false,
     QLatin1StringView("DVD"), Gender::Common},
    {Categorie::Video, QLatin1StringView("Video"), QLatin1StringView(" Video's"),
     QLatin1StringView("Video's"), QLatin1StringView("tblVideo"), 18,
     QLatin1StringView("frmVideo"), QLatin1StringView("frmVideoRecord"),
     QLatin1StringView("rptVideo"), QLatin1StringView("rptTransacties8"),
     QLatin1StringView("LaatsteNummerVideo"), 13, false,
     QLatin1StringView("video / film"), Gender::Common},
    {Categorie::Software, QLatin1StringView("Software"), QLatin1StringView(" Software"),
     QLatin1StringView("Software"), QLatin1StringView("tblSoftware"), 18,
     QLatin1StringView("frmSoftware"), QLatin1StringView("frmSoftwareRecord"),
     QLatin1StringView("rptSoftware"), QLatin1StringView("rptTransacties4"),
     QLatin1StringView("LaatsteNummerSoftware"), 14, false,
     QLatin1StringView("software"), Gender::Common},
    {Categorie::Spellen, QLatin1StringView("Spellen"), QLatin1StringView(" Spellen"),
     QLatin1StringView("Spellen"), QLatin1StringView("tblSpellen"), 18,
     QLatin1StringView("frmSpellen"), QLatin1StringView("frmSpellenRecord"),
     QLatin1StringView("rptSpellen"), QLatin1StringView("rptTransacties3"),
     QLatin1StringView("LaatsteNummerSpellen"), 15, false,
     QLatin1StringView("spel"), Gender::Neuter},
    {Categorie::Strips, QLatin1StringView("Strips"), QLatin1StringView(" Strips"),
     QLatin1StringView("Strips"), QLatin1StringView("tblStrips"), 16,
     QLatin1StringView("frmStrips"), QLatin1StringView("frmStripsRecord"),
     QLatin1StringView("rptStrips"), QLatin1StringView("rptTransacties2"),
     QLatin1StringView("LaatsteNummerStrips"), 16, true,
     QLatin1StringView("stripverhaal"), Gender::Neuter},
}};

// The facts of one category.
const CategorieInfo &categorieInfo(Categorie categorie);

// The category of a tab index or menu position; none outside 0 to 7.
std::optional<Categorie> categorieFromIndex(int index);

} // namespace shell
