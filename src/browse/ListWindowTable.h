/*
 * Holds, for each of the eight categories, the texts, captions, widths and flags in which its list
 * window differs, as one constant array built at compile time. Rows stand in the order of
 * shell::Categorie. The static_assert after the array stops the build if a row's categorie does
 * not match its index, and listWindowTable relies on that because it indexes by the enum's value.
 * Every text is a QLatin1StringView over a string literal, so the views stay valid for the whole
 * run. Widths and places are plain twip counts.
 */
#pragma once

#include "shell/Categorie.h"

#include <QLatin1StringView>

#include <array>

namespace browse {

// The texts beside one of the three print buttons of a list window's print
// tab: a title, the list's columns on the same line, and a hint under them.
struct PrintListTexts
{
    // Slot 1 reads "LIJST OP MAAT" in every category, while slots 0 and 2 name the category.
    // Several keep a doubled blank, as in "LIJST UITGELEENDE  CD's", and that blank is part of the
    // text.
    QLatin1StringView title;
    // Every column list is wrapped in parentheses. Slots 0 and 1 are identical within each row,
    // for example the Nummer - Titel - Uitgever list of CD. Slot 2 lists the number, the
    // borrower's name and the lent items instead.
    QLatin1StringView columns;
    // Slot 1's hint points to the FILTEREN and SORTEREN buttons at the bottom of the window,
    // through which the user narrows that list to the wanted items.
    QLatin1StringView hint;
};

// The other four messages of deleting an item: the refusal of a lent item
// (its title and text), the question, and the notice that the item is gone.
struct DeleteMessages
{
    // Every row starts this title with two blanks, and they belong to the text.
    QLatin1StringView lentTitle;
    // The refusal's body says that removal waits until the item has been handed in, worded with
    // the category's own article (dit or deze) and pronoun (het or hij).
    QLatin1StringView lentText;
    // The confirmation asked before the item is deleted, with the same article as the other
    // messages of its row.
    QLatin1StringView question;
    // Software's notice reads "Deze software", where the other rows use "Het" or "De".
    QLatin1StringView deleted;
};

// Everything in which the eight list windows differ besides the facts of
// shell::CategorieInfo (window name, table, last column). Every text stands
// here in full, blanks included, exactly as the window shows it; sizes and
// places are in twips.
struct ListWindowTable
{
    // The row's own category. The static_assert below checks it against the row's index, so a
    // moved or missing row breaks the build instead of giving a window another category's texts.
    shell::Categorie categorie;

    // "CD's", "DVD's" and "VIDEO's" keep a lower-case ending; every other title is all capitals.
    QLatin1StringView title;                  // Label9, bottom left: "BOEKEN"
    // Column 2 holds the author for books and comics, the artist or band for CD and vinyl, the
    // actors for DVD and video, and the publisher for software and games.
    QLatin1StringView authorCaption;          // lblAuteur, column 2
    // Boeken and Strips read this column as the number in a series; the other six read it as a
    // count of discs, records or parts.
    QLatin1StringView countCaption;           // lblAantal, column 4
    // Column 9 changes meaning with the category: ISBN, barcode, comment, playing time or product
    // key. Where it reads "Speelduur :", the box is narrow (isbnWidth 735) and showsMinutes is
    // set.
    QLatin1StringView isbnCaption;            // lblISBN, column 9
    // Every row uses the same sentence, naming the item in its own words: a 'Foto' field that
    // holds characters means a picture is available.
    QLatin1StringView photoHint;              // lblUitgeleend, under the grid
    // The three slots follow the button order: 0 is the list of all items, 1 the custom list, 2
    // the lent items.
    std::array<PrintListTexts, 3> printLists; // beside cmdRapport1 .. cmdRapport3
    // The warning of a button that needs a current item when there is none;
    // deleting gives it too.
    QLatin1StringView noItemMessage;
    // Worded per category with the article of its other messages. Deleting when there is no
    // current item gives noItemMessage instead.
    DeleteMessages deleteMessages;

    // Widths of the boxes that differ: columns 6 (Taal), 16 (Aard), 7 (Jaar),
    // 15 (Rek) and 9 (ISBN).
    int taalWidth;
    // 3735 twips in Boeken and Strips, as wide as their Taal box; 2895 in the other six rows.
    int aardWidth;
    // 1095 twips in Boeken and Strips and 2175 elsewhere, so the two rows with wide Taal and Aard
    // boxes give Jaar the least room.
    int jaarWidth;
    // 495 twips in Boeken and Strips (about a third of an inch, at 1440 twips per inch); 2055 in
    // the other six rows.
    int rekWidth;
    // 6495 twips in six rows. DVD and Video use 735 (about half an inch), where the box holds a
    // playing time followed by the word minuten.
    int isbnWidth;
    // True in exactly the two rows whose isbnCaption is "Speelduur :", namely DVD and Video.
    bool showsMinutes;   // Label27 "minuten" after box 9 (a playing time)
    // False only for Video; every other row shows box 17 and its caption.
    bool bijlageVisible; // box 17 and its caption; hidden, the box is still filled
    // Either 2055 or 2295 twips. Each row with 2295 places its button at 9720, and each row with
    // 2055 places it at 9600.
    int photoWidth;      // Foto3
    // Left edge in twips: 120 further right in the rows whose photo is 240 twips wider, so these
    // two fields change together.
    int photoButtonLeft; // cmdFotoTonen
};

using Qt::Literals::StringLiterals::operator""_L1;

// clang-format off
inline constexpr std::array<ListWindowTable, shell::categorieCount> allListWindowTables{{
    {.categorie = shell::Categorie::Boeken,
     .title = "BOEKEN"_L1,
     .authorCaption = "Auteur:"_L1,
     .countCaption = "Nummer (serie) :"_L1,
     .isbnCaption = "ISBN :"_L1,
     .photoHint = "Indien het veld 'Foto' tekens bevat, is er een afbeelding van het boek voorhanden."_L1,
     .printLists = {{{.title = "LIJST VAN ALLE  BOEKEN"_L1,
                     .columns = "( Nummer - Titel - Auteur - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Om ALLE boeken af te drukken."_L1},
                    {.title = "LIJST OP MAAT"_L1,
                     .columns = "( Nummer - Titel - Auteur - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste boeken af te drukken."_L1},
                    {.title = "LIJST UITGELEENDE  BOEKEN"_L1,
                     .columns = "( Nummer - Naam ontlener - Ontleend(e) boeken  )"_L1,
                     .hint = "Afdrukken van een lijst met enkel de uitgeleende boeken."_L1}}},
     .noItemMessage = "Er is geen boek aanwezig in de database."_L1,
     .deleteMessages = {.lentTitle = "  DIT BOEK IS UITGELEEND."_L1,
                        .lentText = "Dit boek kan pas verwijderd worden als het ingeleverd werd."_L1,
                        .question = "Ben je zeker dat je dit boek wil verwijderen ?"_L1,
                        .deleted = "Het boek werd verwijderd."_L1},
     .taalWidth = 3735,
     .aardWidth = 3735,
     .jaarWidth = 1095,
     .rekWidth = 495,
     .isbnWidth = 6495,
     .showsMinutes = false,
     .bijlageVisible = true,
     .photoWidth = 2055,
     .photoButtonLeft = 9600},
    {.categorie = shell::Categorie::CD,
     .title = "CD's"_L1,
     .authorCaption = "Artiest /  Band :"_L1,
     .countCaption = "Aantal discs :"_L1,
     .isbnCaption = "Barcode nummer :"_L1,
     .photoHint = "Indien het veld 'Foto' tekens bevat, is er een afbeelding van de CD voorhanden."_L1,
     .printLists = {{{.title = "LIJST VAN ALLE CD's"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Om ALLE CD's af te drukken."_L1},
                    {.title = "LIJST OP MAAT"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste CD's af te drukken."_L1},
                    {.title = "LIJST UITGELEENDE  CD's"_L1,
                     .columns = "( Nummer - Naam ontlener - Ontleend(e) CD's  )"_L1,
                     .hint = "Afdrukken van een lijst met enkel de uitgeleende CD's."_L1}}},
     .noItemMessage = "Er is geen CD aanwezig in de database."_L1,
     .deleteMessages = {.lentTitle = "  DEZE CD IS UITGELEEND."_L1,
                        .lentText = "Deze CD kan pas verwijderd worden als hij ingeleverd werd."_L1,
                        .question = "Ben je zeker dat je deze CD wil verwijderen ?"_L1,
                        .deleted = "De CD werd verwijderd."_L1},
     .taalWidth = 1935,
     .aardWidth = 2895,
     .jaarWidth = 2175,
     .rekWidth = 2055,
     .isbnWidth = 6495,
     .showsMinutes = false,
     .bijlageVisible = true,
     .photoWidth = 2295,
     .photoButtonLeft = 9720},
    {.categorie = shell::Categorie::Vinyl,
     .title = "VINYL-TAPE"_L1,
     .authorCaption = "Artiest /  Band :"_L1,
     .countCaption = "Aantal (platen) :"_L1,
     .isbnCaption = "Commentaar :"_L1,
     .photoHint = "Indien het veld 'Foto' tekens bevat, is er een afbeelding van de plaat / tape voorhanden."_L1,
     .printLists = {{{.title = "LIJST VAN ALLE PLATEN / TAPES"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Om ALLE platen / tapes af te drukken."_L1},
                    {.title = "LIJST OP MAAT"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste platen / tapes af te drukken."_L1},
                    {.title = "LIJST UITGELEENDE  PLATEN / TAPES"_L1,
                     .columns = "( Nummer - Naam ontlener - Ontleend(e) platen / tapes  )"_L1,
                     .hint = "Afdrukken van een lijst met enkel de uitgeleende platen / tapes."_L1}}},
     .noItemMessage = "Er is geen plaat / tape aanwezig in de database."_L1,
     .deleteMessages = {.lentTitle = "  DEZE PLAAT/TAPE IS UITGELEEND."_L1,
                        .lentText = "Deze plaat / tape kan pas verwijderd worden als hij ingeleverd werd."_L1,
                        .question = "Ben je zeker dat je deze plaat / tape wil verwijderen ?"_L1,
                        .deleted = "De plaat / tape werd verwijderd."_L1},
     .taalWidth = 1935,
     .aardWidth = 2895,
     .jaarWidth = 2175,
     .rekWidth = 2055,
     .isbnWidth = 6495,
     .showsMinutes = false,
     .bijlageVisible = true,
     .photoWidth = 2295,
     .photoButtonLeft = 9720},
    {.categorie = shell::Categorie::DVD,
     .title = "DVD's"_L1,
     .authorCaption = "Acteur(s) :"_L1,
     .countCaption = "Aantal discs :"_L1,
     .isbnCaption = "Speelduur :"_L1,
     .photoHint = "Indien het veld 'Foto' tekens bevat, is er een afbeelding van de DVD voorhanden."_L1,
     .printLists = {{{.title = "LIJST VAN ALLE DVD's"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Om ALLE DVD's af te drukken."_L1},
                    {.title = "LIJST OP MAAT"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste DVD's af te drukken."_L1},
                    {.title = "LIJST UITGELEENDE  DVD's"_L1,
                     .columns = "( Nummer - Naam ontlener - Ontleend(e) DVD's  )"_L1,
                     .hint = "Afdrukken van een lijst met enkel de uitgeleende DVD's."_L1}}},
     .noItemMessage = "Er is geen DVD aanwezig in de database."_L1,
     .deleteMessages = {.lentTitle = "  DEZE DVD IS UITGELEEND."_L1,
                        .lentText = "Deze DVD kan pas verwijderd worden als hij ingeleverd werd."_L1,
                        .question = "Ben je zeker dat je deze DVD wil verwijderen ?"_L1,
                        .deleted = "De DVD werd verwijderd."_L1},
     .taalWidth = 1935,
     .aardWidth = 2895,
     .jaarWidth = 2175,
     .rekWidth = 2055,
     .isbnWidth = 735,
     .showsMinutes = true,
     .bijlageVisible = true,
     .photoWidth = 2055,
     .photoButtonLeft = 9600},
    {.categorie = shell::Categorie::Video,
     .title = "VIDEO's"_L1,
     .authorCaption = "Acteur(s) :"_L1,
     .countCaption = "Aantal (delen) :"_L1,
     .isbnCaption = "Speelduur :"_L1,
     .photoHint = "Indien het veld 'Foto' tekens bevat, is er een afbeelding van de video / film voorhanden."_L1,
     .printLists = {{{.title = "LIJST VAN ALLE VIDEO's / FILMS"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Om ALLE video's / films af te drukken."_L1},
                    {.title = "LIJST OP MAAT"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste video's / films af te drukken."_L1},
                    {.title = "LIJST UITGELEENDE  VIDEO's / FILMS"_L1,
                     .columns = "( Nummer - Naam ontlener - Ontleend(e) video's / films  )"_L1,
                     .hint = "Afdrukken van een lijst met enkel de uitgeleende video's / films."_L1}}},
     .noItemMessage = "Er is geen video / film aanwezig in de database."_L1,
     .deleteMessages = {.lentTitle = "  DEZE VIDEO / FILM IS UITGELEEND."_L1,
                        .lentText = "Deze video / film kan pas verwijderd worden als hij ingeleverd werd."_L1,
                        .question = "Ben je zeker dat je deze video / film wil verwijderen ?"_L1,
                        .deleted = "De video / film werd verwijderd."_L1},
     .taalWidth = 1935,
     .aardWidth = 2895,
     .jaarWidth = 2175,
     .rekWidth = 2055,
     .isbnWidth = 735,
     .showsMinutes = true,
     .bijlageVisible = false,
     .photoWidth = 2055,
     .photoButtonLeft = 9600},
    {.categorie = shell::Categorie::Software,
     .title = "SOFTWARE"_L1,
     .authorCaption = "Uitgever :"_L1,
     .countCaption = "Aantal discs :"_L1,
     .isbnCaption = "Product key :"_L1,
     .photoHint = "Indien het veld 'Foto' tekens bevat, is er een afbeelding van de software voorhanden."_L1,
     .printLists = {{{.title = "LIJST VAN ALLE SOFTWARE"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Om ALLE software af te drukken."_L1},
                    {.title = "LIJST OP MAAT"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste software af te drukken."_L1},
                    {.title = "LIJST UITGELEENDE  SOFTWARE"_L1,
                     .columns = "( Nummer - Naam ontlener - Ontleend(e) software )"_L1,
                     .hint = "Afdrukken van een lijst met enkel de uitgeleende software."_L1}}},
     .noItemMessage = "Er is geen software aanwezig in de database."_L1,
     .deleteMessages = {.lentTitle = "  DEZE SOFTWARE IS UITGELEEND."_L1,
                        .lentText = "Deze software kan pas verwijderd worden als hij ingeleverd werd."_L1,
                        .question = "Ben je zeker dat je deze software wil verwijderen ?"_L1,
                        .deleted = "Deze software werd verwijderd."_L1},
     .taalWidth = 1935,
     .aardWidth = 2895,
     .jaarWidth = 2175,
     .rekWidth = 2055,
     .isbnWidth = 6495,
     .showsMinutes = false,
     .bijlageVisible = true,
     .photoWidth = 2295,
     .photoButtonLeft = 9720},
    {.categorie = shell::Categorie::Spellen,
     .title = "SPELLEN"_L1,
     .authorCaption = "Uitgever :"_L1,
     .countCaption = "Aantal discs :"_L1,
     .isbnCaption = "Product key :"_L1,
     .photoHint = "Indien het veld 'Foto' tekens bevat, is er een afbeelding van het spel voorhanden."_L1,
     .printLists = {{{.title = "LIJST VAN ALLE SPELLEN"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Om ALLE spellen af te drukken."_L1},
                    {.title = "LIJST OP MAAT"_L1,
                     .columns = "( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste spellen af te drukken."_L1},
                    {.title = "LIJST UITGELEENDE  SPELLEN"_L1,
                     .columns = "( Nummer - Naam ontlener - Ontleend(e) spellen )"_L1,
                     .hint = "Afdrukken van een lijst met enkel de uitgeleende spellen."_L1}}},
     .noItemMessage = "Er is geen spel aanwezig in de database."_L1,
     .deleteMessages = {.lentTitle = "  DIT SPEL IS UITGELEEND."_L1,
                        .lentText = "Dit spel kan pas verwijderd worden als het ingeleverd werd."_L1,
                        .question = "Ben je zeker dat je dit spel wil verwijderen ?"_L1,
                        .deleted = "Het spel werd verwijderd."_L1},
     .taalWidth = 1935,
     .aardWidth = 2895,
     .jaarWidth = 2175,
     .rekWidth = 2055,
     .isbnWidth = 6495,
     .showsMinutes = false,
     .bijlageVisible = true,
     .photoWidth = 2055,
     .photoButtonLeft = 9600},
    {.categorie = shell::Categorie::Strips,
     .title = "STRIPS"_L1,
     .authorCaption = "Auteur / Reeks :"_L1,
     .countCaption = "Nummer (serie) :"_L1,
     .isbnCaption = "ISBN :"_L1,
     .photoHint = "Indien het veld 'Foto' tekens bevat, is er een afbeelding van het stripverhaal voorhanden."_L1,
     .printLists = {{{.title = "LIJST VAN ALLE STRIPVERHALEN"_L1,
                     .columns = "( Nummer - Titel - Auteur/Reeks - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Om ALLE stripverhalen af te drukken."_L1},
                    {.title = "LIJST OP MAAT"_L1,
                     .columns = "( Nummer - Titel - Auteur/Reeks - Genre - Doelgroep - Jaar - Aantal )"_L1,
                     .hint = "Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste stripverhalen af te drukken."_L1},
                    {.title = "LIJST UITGELEENDE  STRIPVERHALEN"_L1,
                     .columns = "( Nummer - Naam ontlener - Ontleend(e) stripverhalen  )"_L1,
                     .hint = "Afdrukken van een lijst met enkel de uitgeleende stripverhalen."_L1}}},
     .noItemMessage = "Er is geen stripverhaal aanwezig in de database."_L1,
     .deleteMessages = {.lentTitle = "  DIT STRIPVERHAAL IS UITGELEEND."_L1,
                        .lentText = "Dit stripverhaal kan pas verwijderd worden als het ingeleverd werd."_L1,
                        .question = "Ben je zeker dat je dit stripverhaal wil verwijderen ?"_L1,
                        .deleted = "Het stripverhaal werd verwijderd."_L1},
     .taalWidth = 3735,
     .aardWidth = 3735,
     .jaarWidth = 1095,
     .rekWidth = 495,
     .isbnWidth = 6495,
     .showsMinutes = false,
     .bijlageVisible = true,
     .photoWidth = 2055,
     .photoButtonLeft = 9600},
}};
// clang-format on
static_assert(shell::inOrderOfCategorie(allListWindowTables), "every category's row stands at its own index");

// The list window's facts of one category.
const ListWindowTable &listWindowTable(shell::Categorie categorie);

} // namespace browse
