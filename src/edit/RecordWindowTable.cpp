/*
 * Holds one constant row per category for the record window: captions, input lengths, defaults,
 * sizes and positions, link labels with their sites, and messages. recordWindowInfo indexes the
 * table by the category's value, and linkAddress turns a link's site into the host name it stands
 * for. The static_assert checks at compile time that the rows follow the category order, so that
 * indexing by the enum's value finds the right row.
 */
#include "RecordWindowTable.h"

#include "CategorieOrder.h"

namespace edit {

namespace {

using shell::Categorie;
using L = QLatin1StringView;

// clang-format off
constexpr std::array<RecordWindowInfo, shell::categorieCount> recordWindows{{
    {.categorie = Categorie::Boeken,
     .auteurCaption = L("Auteur :"),
     .auteurMaxLength = 50,
     .aantalCaption = L("Nummer (serie) :"),
     .isbnCaption = L("ISBN :"),
     .isbnMaxLength = 15,
     .isbnWidth = 1695,
     .genreDefault = L("0 - Algemeen"),
     .taalDefault = L("Nederlands"),
     .aardDefault = L("Hardcover"),
     .genreWidth = 1695, .genreHintLeft = 3960,
     .aantalWidth = 855, .waarderingWidth = 615, .starFrameLeft = 2880, .starFrameWidth = 1455,
     .taalCaptionTop = 3060, .aardCaptionTop = 3540,
     .fotoWidth = 2055, .fotoPanelLeft = 8400, .opslaanFotoLeft = 8520, .invoegenFotoLeft = 9240,
     .linkCount = 3,
     .links = {{{L("lblLink"), LinkSite::Shop},
                 {L("lblLink2"), LinkSite::SearchBelgium},
                 {L("lblLink3"), LinkSite::SearchNetherlands}}},
     .lentNotice = L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als het boek terug ingeleverd werd )."),
     .added = L("Het boek werd toegevoegd aan de database."),
     .addAnother = L("Nog een boek toevoegen ?"),
     .changed = L("De wijzigingen aan het boek werden opgeslagen."),
     .noNumber = L("Het boek kan niet opgeslagen worden zonder nummer.\n"
                   "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {.categorie = Categorie::CD,
     .auteurCaption = L("Artiest /  Band :"),
     .auteurMaxLength = 30,
     .aantalCaption = L("Aantal discs :"),
     .isbnCaption = L("Barcode nummer :"),
     .isbnMaxLength = 15,
     .isbnWidth = 1695,
     .genreDefault = L(" - - - - -"),
     .taalDefault = L("Engels"),
     .aardDefault = L("Origineel"),
     .inlets = Inlets::Shown,
     .hasCase = true,
     .caseDefault = L("CD (Single)"),
     .genreWidth = 1815, .genreHintLeft = 4080,
     .aantalWidth = 735, .waarderingWidth = 735, .starFrameLeft = 3000, .starFrameWidth = 1335,
     .taalCaptionTop = 3050, .aardCaptionTop = 3520,
     .fotoWidth = 2295, .fotoPanelLeft = 8520, .opslaanFotoLeft = 8640, .invoegenFotoLeft = 9360,
     .linkCount = 3,
     .links = {{{L("lblLink"), LinkSite::Shop},
                 {L("lblLink2"), LinkSite::CoverSiteA},
                 {L("lblLink3"), LinkSite::CoverSiteB}}},
     .lentNotice = L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de CD terug ingeleverd werd )."),
     .added = L("De CD werd toegevoegd aan de database."),
     .addAnother = L("Nog een CD toevoegen ?"),
     .changed = L("De wijzigingen aan de CD werden opgeslagen."),
     .noNumber = L("De CD kan niet opgeslagen worden zonder nummer.\n"
                   "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {.categorie = Categorie::Vinyl,
     .auteurCaption = L("Artiest /  Band :"),
     .auteurMaxLength = 30,
     .aantalCaption = L("Aantal (platen) :"),
     .isbnCaption = L("Commentaar :"),
     .isbnMaxLength = 50,
     .isbnWidth = 5415,
     .genreDefault = L(" - - - - -"),
     .taalDefault = L("Engels"),
     .aardDefault = L("LP"),
     .inlets = Inlets::Shown,
     .hasCase = true,
     .caseDefault = L("Hoes (Single)"),
     .genreWidth = 1815, .genreHintLeft = 4080,
     .aantalWidth = 735, .waarderingWidth = 735, .starFrameLeft = 3000, .starFrameWidth = 1335,
     .taalCaptionTop = 3050, .aardCaptionTop = 3520,
     .fotoWidth = 2295, .fotoPanelLeft = 8520, .opslaanFotoLeft = 8640, .invoegenFotoLeft = 9360,
     .linkCount = 3,
     .links = {{{L("lblLink"), LinkSite::Shop},
                 {L("lblLink2"), LinkSite::CoverSiteA},
                 {L("lblLink3"), LinkSite::CoverSiteB}}},
     .lentNotice = L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de plaat / tape terug ingeleverd werd )."),
     .added = L("De plaat / tape werd toegevoegd aan de database."),
     .addAnother = L("Nog een plaat / tape toevoegen ?"),
     .changed = L("De wijzigingen aan de plaat / tape werden opgeslagen."),
     .noNumber = L("De plaat / tape kan niet opgeslagen worden zonder nummer.\n"
                   "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {.categorie = Categorie::DVD,
     .auteurCaption = L("Acteur(s) :"),
     .auteurMaxLength = 50,
     .aantalCaption = L("Aantal discs :"),
     .isbnCaption = L("Speelduur :"),
     .isbnInMinutes = true,
     .isbnMaxLength = 15,
     .isbnWidth = 975,
     .genreDefault = L(" - - - - -"),
     .taalDefault = L("Engels"),
     .aardDefault = L("Origineel"),
     .inlets = Inlets::Shown,
     .hasCase = true,
     .caseDefault = L("DVD (Single)"),
     .genreWidth = 1815, .genreHintLeft = 4080,
     .aantalWidth = 735, .waarderingWidth = 735, .starFrameLeft = 3000, .starFrameWidth = 1335,
     .taalCaptionTop = 3050, .aardCaptionTop = 3520,
     .fotoWidth = 2055, .fotoPanelLeft = 8400, .opslaanFotoLeft = 8520, .invoegenFotoLeft = 9240,
     .linkCount = 4,
     .links = {{{L("lblLink4"), LinkSite::FilmDatabase},
                 {L("lblLink"), LinkSite::Shop},
                 {L("lblLink2"), LinkSite::CoverSiteA},
                 {L("lblLink3"), LinkSite::CoverSiteB}}},
     .lentNotice = L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de DVD terug ingeleverd werd )."),
     .added = L("De DVD werd toegevoegd aan de database."),
     .addAnother = L("Nog een DVD toevoegen ?"),
     .changed = L("De wijzigingen aan de DVD werden opgeslagen."),
     .noNumber = L("De DVD kan niet opgeslagen worden zonder nummer.\n"
                   "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {.categorie = Categorie::Video,
     .auteurCaption = L("Acteur(s) :"),
     .auteurMaxLength = 30,
     .aantalCaption = L("Aantal (delen) :"),
     .isbnCaption = L("Speelduur :"),
     .isbnInMinutes = true,
     .isbnMaxLength = 15,
     .isbnWidth = 975,
     .genreDefault = L(" - - - - -"),
     .taalDefault = L("Engels"),
     .aardDefault = L("Video"),
     .inlets = Inlets::Hidden,
     .hasCase = true,
     .caseDefault = L("Cassette"),
     .genreWidth = 1815, .genreHintLeft = 4080,
     .aantalWidth = 735, .waarderingWidth = 735, .starFrameLeft = 3000, .starFrameWidth = 1335,
     .taalCaptionTop = 3050, .aardCaptionTop = 3520,
     .fotoWidth = 2055, .fotoPanelLeft = 8400, .opslaanFotoLeft = 8520, .invoegenFotoLeft = 9240,
     .linkCount = 4,
     .links = {{{L("lblLink4"), LinkSite::FilmDatabase},
                 {L("lblLink"), LinkSite::Shop},
                 {L("lblLink2"), LinkSite::CoverSiteA},
                 {L("lblLink3"), LinkSite::CoverSiteB}}},
     .lentNotice = L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de video / film terug ingeleverd werd )."),
     .added = L("De video / film werd toegevoegd aan de database."),
     .addAnother = L("Nog een video / film toevoegen ?"),
     .changed = L("De wijzigingen aan de video / film werden opgeslagen."),
     .noNumber = L("De video / film kan niet opgeslagen worden zonder nummer.\n"
                   "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {.categorie = Categorie::Software,
     .auteurCaption = L("Uitgever :"),
     .auteurMaxLength = 50,
     .aantalCaption = L("Aantal discs :"),
     .isbnCaption = L("Product key :"),
     .isbnMaxLength = 50,
     .isbnWidth = 5415,
     .genreDefault = L(" - - - - -"),
     .taalDefault = L("Engels"),
     .aardDefault = L("Origineel"),
     .inlets = Inlets::Shown,
     .hasCase = true,
     .caseDefault = L("CD (Single)"),
     .genreWidth = 1815, .genreHintLeft = 4080,
     .aantalWidth = 735, .waarderingWidth = 735, .starFrameLeft = 3000, .starFrameWidth = 1335,
     .taalCaptionTop = 3050, .aardCaptionTop = 3520,
     .fotoWidth = 2295, .fotoPanelLeft = 8520, .opslaanFotoLeft = 8640, .invoegenFotoLeft = 9360,
     .linkCount = 3,
     .links = {{{L("lblLink"), LinkSite::Shop},
                 {L("lblLink2"), LinkSite::SearchBelgium},
                 {L("lblLink3"), LinkSite::SearchNetherlands}}},
     .lentNotice = L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als de software terug ingeleverd werd )."),
     .added = L("De software werd toegevoegd aan de database."),
     .addAnother = L("Nog andere software toevoegen ?"),
     .changed = L("De wijzigingen aan de software werden opgeslagen."),
     .noNumber = L("De software kan niet opgeslagen worden zonder nummer.\n"
                   "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {.categorie = Categorie::Spellen,
     .auteurCaption = L("Uitgever :"),
     .auteurMaxLength = 30,
     .aantalCaption = L("Aantal discs :"),
     .isbnCaption = L("Product key :"),
     .isbnMaxLength = 50,
     .isbnWidth = 5415,
     .genreDefault = L(" - - - - -"),
     .taalDefault = L("Engels"),
     .aardDefault = L("XBOX 360"),
     .inlets = Inlets::Shown,
     .hasCase = true,
     .caseDefault = L("DVD (Single)"),
     .genreWidth = 1815, .genreHintLeft = 4080,
     .aantalWidth = 735, .waarderingWidth = 735, .starFrameLeft = 3000, .starFrameWidth = 1335,
     .taalCaptionTop = 3050, .aardCaptionTop = 3520,
     .fotoWidth = 2055, .fotoPanelLeft = 8400, .opslaanFotoLeft = 8520, .invoegenFotoLeft = 9240,
     .linkCount = 3,
     .links = {{{L("lblLink"), LinkSite::Shop},
                 {L("lblLink2"), LinkSite::CoverSiteA},
                 {L("lblLink3"), LinkSite::CoverSiteB}}},
     .lentNotice = L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als het spel terug ingeleverd werd )."),
     .added = L("Het spel werd toegevoegd aan de database."),
     .addAnother = L("Nog een spel toevoegen ?"),
     .changed = L("De wijzigingen aan het spel werden opgeslagen."),
     .noNumber = L("Het spel kan niet opgeslagen worden zonder nummer.\n"
                   "Bij het openen van het venster kon geen nummer voorgesteld worden.")},

    {.categorie = Categorie::Strips,
     .auteurCaption = L("Auteur / Reeks :"),
     .auteurMaxLength = 30,
     .aantalCaption = L("Nummer (serie) :"),
     .isbnCaption = L("ISBN :"),
     .isbnMaxLength = 15,
     .isbnWidth = 1695,
     .genreDefault = L(" - - - - -"),
     .taalDefault = L("Nederlands"),
     .aardDefault = L("Softcover"),
     .genreWidth = 1815, .genreHintLeft = 4080,
     .aantalWidth = 855, .waarderingWidth = 615, .starFrameLeft = 2880, .starFrameWidth = 1335,
     .taalCaptionTop = 3060, .aardCaptionTop = 3540,
     .fotoWidth = 2055, .fotoPanelLeft = 8400, .opslaanFotoLeft = 8520, .invoegenFotoLeft = 9240,
     .linkCount = 2,
     .links = {{{L("lblLink"), LinkSite::SearchBelgium},
                 {L("lblLink2"), LinkSite::SearchNetherlands}}},
     .lentNotice = L("Aanpassen is pas mogelijk als de status \"Aanwezig\" is ( = als het stripverhaal terug ingeleverd werd )."),
     .added = L("Het stripverhaal werd toegevoegd aan de database."),
     .addAnother = L("Nog een stripverhaal toevoegen ?"),
     .changed = L("De wijzigingen aan het stripverhaal werden opgeslagen."),
     .noNumber = L("Het stripverhaal kan niet opgeslagen worden zonder nummer.\n"
                   "Bij het openen van het venster kon geen nummer voorgesteld worden.")},
}};
// clang-format on

} // namespace

// Host names without a scheme, one per LinkSite.
QLatin1StringView linkAddress(LinkSite site)
{
    // There is no default label, so a compiler's switch warnings can point at an enumerator that
    // has no case.
    switch (site) {
    case LinkSite::Shop: return L("www.bol.com");
    case LinkSite::CoverSiteA: return L("www.freecovers.net");
    case LinkSite::CoverSiteB: return L("www.coverbrowser.com");
    case LinkSite::SearchBelgium: return L("www.google.be");
    case LinkSite::SearchNetherlands: return L("www.google.nl");
    case LinkSite::FilmDatabase: return L("www.imdb.com");
    }
    // Reached only for a value outside the enumerators, such as a cast integer: an empty view.
    return L("");
}

// Fails the build when a row is moved or a category is added out of order, instead of handing one
// category another's captions at run time.
static_assert(rowsInCategorieOrder(recordWindows), "every category's record window stands at its own index");

// The category must lie below categorieCount: std::array's operator[] does no bound check.
const RecordWindowInfo &recordWindowInfo(Categorie categorie)
{
    // A reference into the constexpr table, valid for the whole run of the program.
    return recordWindows[static_cast<std::size_t>(categorie)];
}

} // namespace edit
