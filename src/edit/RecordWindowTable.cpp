#include "RecordWindowTable.h"

namespace edit {

namespace {

using shell::Categorie;
using L = QLatin1StringView;

constexpr RecordLink noLink{L(""), LinkSite::Shop};

constexpr std::array<RecordWindowInfo, shell::categorieCount> recordWindows{{
    {Categorie::Boeken, L("frmBoekenRecord"),
     L("Auteur :"), 50, L("Nummer (serie) :"), L("ISBN :"), false, 15, 1695,
     L("0 - Algemeen"), L("Nederlands"), L("Hardcover"), Inlets::None, false, L(""),
     1695, 3960, 855, 615, 2880, 1455, 3060, 3540, 2055, 8400, 8520, 9240,
     3, {{{L("lblLink"), LinkSite::Shop}, {L("lblLink2"), LinkSite::SearchBelgium},
          {L("lblLink3"), LinkSite::SearchNetherlands}, noLink}},
     L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als het boek terug ingeleverd werd )."),
     L("Het boek werd toegevoegd aan de database."),
     L("Nog een boek toevoegen ?"),
     L("De wijzigingen aan het boek werden opgeslagen."),
     L("Het boek kan niet opgeslagen worden zonder nummer.\n"
       "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {Categorie::CD, L("frmCDRecord"),
     L("Artiest /  Band :"), 30, L("Aantal discs :"), L("Barcode nummer :"), false, 15, 1695,
     L(" - - - - -"), L("Engels"), L("Origineel"), Inlets::Shown, true, L("CD (Single)"),
     1815, 4080, 735, 735, 3000, 1335, 3050, 3520, 2295, 8520, 8640, 9360,
     3, {{{L("lblLink"), LinkSite::Shop}, {L("lblLink2"), LinkSite::CoverSiteA},
          {L("lblLink3"), LinkSite::CoverSiteB}, noLink}},
     L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de CD terug ingeleverd werd )."),
     L("De CD werd toegevoegd aan de database."),
     L("Nog een CD toevoegen ?"),
     L("De wijzigingen aan de CD werden opgeslagen."),
     L("De CD kan niet opgeslagen worden zonder nummer.\n"
       "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {Categorie::Vinyl, L("frmVinylRecord"),
     L("Artiest /  Band :"), 30, L("Aantal (platen) :"), L("Commentaar :"), false, 50, 5415,
     L(" - - - - -"), L("Engels"), L("LP"), Inlets::Shown, true, L("Hoes (Single)"),
     1815, 4080, 735, 735, 3000, 1335, 3050, 3520, 2295, 8520, 8640, 9360,
     3, {{{L("lblLink"), LinkSite::Shop}, {L("lblLink2"), LinkSite::CoverSiteA},
          {L("lblLink3"), LinkSite::CoverSiteB}, noLink}},
     L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de plaat / tape terug ingeleverd werd )."),
     L("De plaat / tape werd toegevoegd aan de database."),
     L("Nog een plaat / tape toevoegen ?"),
     L("De wijzigingen aan de plaat / tape werden opgeslagen."),
     L("De plaat / tape kan niet opgeslagen worden zonder nummer.\n"
       "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {Categorie::DVD, L("frmDVDRecord"),
     L("Acteur(s) :"), 50, L("Aantal discs :"), L("Speelduur :"), true, 15, 975,
     L(" - - - - -"), L("Engels"), L("Origineel"), Inlets::Shown, true, L("DVD (Single)"),
     1815, 4080, 735, 735, 3000, 1335, 3050, 3520, 2055, 8400, 8520, 9240,
     4, {{{L("lblLink4"), LinkSite::FilmDatabase}, {L("lblLink"), LinkSite::Shop},
          {L("lblLink2"), LinkSite::CoverSiteA}, {L("lblLink3"), LinkSite::CoverSiteB}}},
     L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de DVD terug ingeleverd werd )."),
     L("De DVD werd toegevoegd aan de database."),
     L("Nog een DVD toevoegen ?"),
     L("De wijzigingen aan de DVD werden opgeslagen."),
     L("De DVD kan niet opgeslagen worden zonder nummer.\n"
       "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {Categorie::Video, L("frmVideoRecord"),
     L("Acteur(s) :"), 30, L("Aantal (delen) :"), L("Speelduur :"), true, 15, 975,
     L(" - - - - -"), L("Engels"), L("Video"), Inlets::Hidden, true, L("Cassette"),
     1815, 4080, 735, 735, 3000, 1335, 3050, 3520, 2055, 8400, 8520, 9240,
     4, {{{L("lblLink4"), LinkSite::FilmDatabase}, {L("lblLink"), LinkSite::Shop},
          {L("lblLink2"), LinkSite::CoverSiteA}, {L("lblLink3"), LinkSite::CoverSiteB}}},
     L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de video / film terug ingeleverd werd )."),
     L("De video / film werd toegevoegd aan de database."),
     L("Nog een video / film toevoegen ?"),
     L("De wijzigingen aan de video / film werden opgeslagen."),
     L("De video / film kan niet opgeslagen worden zonder nummer.\n"
       "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {Categorie::Software, L("frmSoftwareRecord"),
     L("Uitgever :"), 50, L("Aantal discs :"), L("Product key :"), false, 50, 5415,
     L(" - - - - -"), L("Engels"), L("Origineel"), Inlets::Shown, true, L("CD (Single)"),
     1815, 4080, 735, 735, 3000, 1335, 3050, 3520, 2295, 8520, 8640, 9360,
     3, {{{L("lblLink"), LinkSite::Shop}, {L("lblLink2"), LinkSite::SearchBelgium},
          {L("lblLink3"), LinkSite::SearchNetherlands}, noLink}},
     L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de software terug ingeleverd werd )."),
     L("De software werd toegevoegd aan de database."),
     L("Nog andere software toevoegen ?"),
     L("De wijzigingen aan de software werden opgeslagen."),
     L("De software kan niet opgeslagen worden zonder nummer.\n"
       "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {Categorie::Spellen, L("frmSpellenRecord"),
     L("Uitgever :"), 30, L("Aantal discs :"), L("Product key :"), false, 50, 5415,
     L(" - - - - -"), L("Engels"), L("XBOX 360"), Inlets::Shown, true, L("DVD (Single)"),
     1815, 4080, 735, 735, 3000, 1335, 3050, 3520, 2055, 8400, 8520, 9240,
     3, {{{L("lblLink"), LinkSite::Shop}, {L("lblLink2"), LinkSite::CoverSiteA},
          {L("lblLink3"), LinkSite::CoverSiteB}, noLink}},
     L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als het spel terug ingeleverd werd )."),
     L("Het spel werd toegevoegd aan de database."),
     L("Nog een spel toevoegen ?"),
     L("De wijzigingen aan het spel werden opgeslagen."),
     L("Het spel kan niet opgeslagen worden zonder nummer.\n"
       "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {Categorie::Strips, L("frmStripsRecord"),
     L("Auteur / Reeks :"), 30, L("Nummer (serie) :"), L("ISBN :"), false, 15, 1695,
     L(" - - - - -"), L("Nederlands"), L("Softcover"), Inlets::None, false, L(""),
     1815, 4080, 855, 615, 2880, 1335, 3060, 3540, 2055, 8400, 8520, 9240,
     2, {{{L("lblLink"), LinkSite::SearchBelgium}, {L("lblLink2"), LinkSite::SearchNetherlands},
          noLink, noLink}},
     L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als het stripverhaal terug ingeleverd werd )."),
     L("Het stripverhaal werd toegevoegd aan de database."),
     L("Nog een stripverhaal toevoegen ?"),
     L("De wijzigingen aan het stripverhaal werden opgeslagen."),
     L("Het stripverhaal kan niet opgeslagen worden zonder nummer.\n"
       "Bij het openen van het venster kon geen nummer voorgesteld worden.")},
}};

} // namespace

QLatin1StringView linkAddress(LinkSite site)
{
    switch (site) {
    case LinkSite::Shop:
        return L("www.bol.com");
    case LinkSite::CoverSiteA:
        return L("www.freecovers.net");
    case LinkSite::CoverSiteB:
        return L("www.coverbrowser.com");
    case LinkSite::SearchBelgium:
        return L("www.google.be");
    case LinkSite::SearchNetherlands:
        return L("www.google.nl");
    case LinkSite::FilmDatabase:
        return L("www.imdb.com");
    }
    return L("");
}

const RecordWindowInfo &recordWindowInfo(Categorie categorie)
{
    return recordWindows[static_cast<std::size_t>(categorie)];
}

} // namespace edit
