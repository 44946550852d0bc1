#pragma once

#include "shell/Categorie.h"

#include <QLatin1StringView>

#include <array>

namespace browse {

// The texts beside one of the three print buttons of a list window's print
// tab: a title, the list's columns on the same line, and a hint under them.
struct PrintListTexts
{
    QLatin1StringView title;
    QLatin1StringView columns;
    QLatin1StringView hint;
};

// Everything in which the eight list windows differ besides the facts of
// shell::CategorieInfo (window name, table, last column). Every text stands
// here in full, blanks included, exactly as the window shows it; sizes and
// places are in twips.
struct ListWindowTable
{
    shell::Categorie categorie;

    QLatin1StringView title;           // Label9, bottom left: "BOEKEN"
    QLatin1StringView authorCaption;   // lblAuteur, column 2
    QLatin1StringView countCaption;    // lblAantal, column 4
    QLatin1StringView isbnCaption;     // lblISBN, column 9
    QLatin1StringView photoHint;       // lblUitgeleend, under the grid
    std::array<PrintListTexts, 3> printLists;   // beside cmdRapport1 .. cmdRapport3
    // The warning of a button that needs a current item when there is none.
    QLatin1StringView noItemMessage;

    // Widths of the boxes that differ: columns 6 (Taal), 16 (Aard), 7 (Jaar),
    // 15 (Rek) and 9 (ISBN).
    int taalWidth;
    int aardWidth;
    int jaarWidth;
    int rekWidth;
    int isbnWidth;
    bool showsMinutes;      // Label27 "minuten" after box 9 (a playing time)
    bool bijlageVisible;    // box 17 and its caption; hidden, the box is still filled
    int photoWidth;         // Foto3
    int photoButtonLeft;    // cmdFotoTonen
};

inline constexpr std::array<ListWindowTable, shell::categorieCount> allListWindowTables{{
    {shell::Categorie::Boeken,
     QLatin1StringView("BOEKEN"),
     QLatin1StringView("Auteur:"),
     QLatin1StringView("Nummer (serie) :"),
     QLatin1StringView("ISBN :"),
     QLatin1StringView("Indien het veld 'Foto' tekens bevat, is er een afbeelding van het boek voorhanden."),
     {{{QLatin1StringView("LIJST VAN ALLE  BOEKEN"),
        QLatin1StringView("( Nummer - Titel - Auteur - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Om ALLE boeken af te drukken.")},
       {QLatin1StringView("LIJST OP MAAT"),
        QLatin1StringView("( Nummer - Titel - Auteur - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste boeken af te drukken.")},
       {QLatin1StringView("LIJST UITGELEENDE  BOEKEN"),
        QLatin1StringView("( Nummer - Naam ontlener - Ontleend(e) boeken  )"),
        QLatin1StringView("Afdrukken van een lijst met enkel de uitgeleende boeken.")}}},
     QLatin1StringView("Er is geen boek aanwezig in de database."),
     3735, 3735, 1095, 495, 6495, false, true, 2055, 9600},
    {shell::Categorie::CD,
     QLatin1StringView("CD's"),
     QLatin1StringView("Artiest /  Band :"),
     QLatin1StringView("Aantal discs :"),
     QLatin1StringView("Barcode nummer :"),
     QLatin1StringView("Indien het veld 'Foto' tekens bevat, is er een afbeelding van de CD voorhanden."),
     {{{QLatin1StringView("LIJST VAN ALLE CD's"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Om ALLE CD's af te drukken.")},
       {QLatin1StringView("LIJST OP MAAT"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste CD's af te drukken.")},
       {QLatin1StringView("LIJST UITGELEENDE  CD's"),
        QLatin1StringView("( Nummer - Naam ontlener - Ontleend(e) CD's  )"),
        QLatin1StringView("Afdrukken van een lijst met enkel de uitgeleende CD's.")}}},
     QLatin1StringView("Er is geen CD aanwezig in de database."),
     1935, 2895, 2175, 2055, 6495, false, true, 2295, 9720},
    {shell::Categorie::Vinyl,
     QLatin1StringView("VINYL-TAPE"),
     QLatin1StringView("Artiest /  Band :"),
     QLatin1StringView("Aantal (platen) :"),
     QLatin1StringView("Commentaar :"),
     QLatin1StringView("Indien het veld 'Foto' tekens bevat, is er een afbeelding van de plaat / tape voorhanden."),
     {{{QLatin1StringView("LIJST VAN ALLE PLATEN / TAPES"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Om ALLE platen / tapes af te drukken.")},
       {QLatin1StringView("LIJST OP MAAT"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste platen / tapes af te drukken.")},
       {QLatin1StringView("LIJST UITGELEENDE  PLATEN / TAPES"),
        QLatin1StringView("( Nummer - Naam ontlener - Ontleend(e) platen / tapes  )"),
        QLatin1StringView("Afdrukken van een lijst met enkel de uitgeleende platen / tapes.")}}},
     QLatin1StringView("Er is geen plaat / tape aanwezig in de database."),
     1935, 2895, 2175, 2055, 6495, false, true, 2295, 9720},
    {shell::Categorie::DVD,
     QLatin1StringView("DVD's"),
     QLatin1StringView("Acteur(s) :"),
     QLatin1StringView("Aantal discs :"),
     QLatin1StringView("Speelduur :"),
     QLatin1StringView("Indien het veld 'Foto' tekens bevat, is er een afbeelding van de DVD voorhanden."),
     {{{QLatin1StringView("LIJST VAN ALLE DVD's"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Om ALLE DVD's af te drukken.")},
       {QLatin1StringView("LIJST OP MAAT"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste DVD's af te drukken.")},
       {QLatin1StringView("LIJST UITGELEENDE  DVD's"),
        QLatin1StringView("( Nummer - Naam ontlener - Ontleend(e) DVD's  )"),
        QLatin1StringView("Afdrukken van een lijst met enkel de uitgeleende DVD's.")}}},
     QLatin1StringView("Er is geen DVD aanwezig in de database."),
     1935, 2895, 2175, 2055, 735, true, true, 2055, 9600},
    {shell::Categorie::Video,
     QLatin1StringView("VIDEO's"),
     QLatin1StringView("Acteur(s) :"),
     QLatin1StringView("Aantal (delen) :"),
     QLatin1StringView("Speelduur :"),
     QLatin1StringView("Indien het veld 'Foto' tekens bevat, is er een afbeelding van de video / film voorhanden."),
     {{{QLatin1StringView("LIJST VAN ALLE VIDEO's / FILMS"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Om ALLE video's / films af te drukken.")},
       {QLatin1StringView("LIJST OP MAAT"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste video's / films af te drukken.")},
       {QLatin1StringView("LIJST UITGELEENDE  VIDEO's / FILMS"),
        QLatin1StringView("( Nummer - Naam ontlener - Ontleend(e) video's / films  )"),
        QLatin1StringView("Afdrukken van een lijst met enkel de uitgeleende video's / films.")}}},
     QLatin1StringView("Er is geen video / film aanwezig in de database."),
     1935, 2895, 2175, 2055, 735, true, false, 2055, 9600},
    {shell::Categorie::Software,
     QLatin1StringView("SOFTWARE"),
     QLatin1StringView("Uitgever :"),
     QLatin1StringView("Aantal discs :"),
     QLatin1StringView("Product key :"),
     QLatin1StringView("Indien het veld 'Foto' tekens bevat, is er een afbeelding van de software voorhanden."),
     {{{QLatin1StringView("LIJST VAN ALLE SOFTWARE"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Om ALLE software af te drukken.")},
       {QLatin1StringView("LIJST OP MAAT"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste software af te drukken.")},
       {QLatin1StringView("LIJST UITGELEENDE  SOFTWARE"),
        QLatin1StringView("( Nummer - Naam ontlener - Ontleend(e) software )"),
        QLatin1StringView("Afdrukken van een lijst met enkel de uitgeleende software.")}}},
     QLatin1StringView("Er is geen software aanwezig in de database."),
     1935, 2895, 2175, 2055, 6495, false, true, 2295, 9720},
    {shell::Categorie::Spellen,
     QLatin1StringView("SPELLEN"),
     QLatin1StringView("Uitgever :"),
     QLatin1StringView("Aantal discs :"),
     QLatin1StringView("Product key :"),
     QLatin1StringView("Indien het veld 'Foto' tekens bevat, is er een afbeelding van het spel voorhanden."),
     {{{QLatin1StringView("LIJST VAN ALLE SPELLEN"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Om ALLE spellen af te drukken.")},
       {QLatin1StringView("LIJST OP MAAT"),
        QLatin1StringView("( Nummer - Titel - Uitgever - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste spellen af te drukken.")},
       {QLatin1StringView("LIJST UITGELEENDE  SPELLEN"),
        QLatin1StringView("( Nummer - Naam ontlener - Ontleend(e) spellen )"),
        QLatin1StringView("Afdrukken van een lijst met enkel de uitgeleende spellen.")}}},
     QLatin1StringView("Er is geen spel aanwezig in de database."),
     1935, 2895, 2175, 2055, 6495, false, true, 2055, 9600},
    {shell::Categorie::Strips,
     QLatin1StringView("STRIPS"),
     QLatin1StringView("Auteur / Reeks :"),
     QLatin1StringView("Nummer (serie) :"),
     QLatin1StringView("ISBN :"),
     QLatin1StringView("Indien het veld 'Foto' tekens bevat, is er een afbeelding van het stripverhaal voorhanden."),
     {{{QLatin1StringView("LIJST VAN ALLE STRIPVERHALEN"),
        QLatin1StringView("( Nummer - Titel - Auteur/Reeks - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Om ALLE stripverhalen af te drukken.")},
       {QLatin1StringView("LIJST OP MAAT"),
        QLatin1StringView("( Nummer - Titel - Auteur/Reeks - Genre - Doelgroep - Jaar - Aantal )"),
        QLatin1StringView("Gebruik de knoppen 'FILTEREN' en 'SORTEREN' onderaan, om enkel de gewenste stripverhalen af te drukken.")},
       {QLatin1StringView("LIJST UITGELEENDE  STRIPVERHALEN"),
        QLatin1StringView("( Nummer - Naam ontlener - Ontleend(e) stripverhalen  )"),
        QLatin1StringView("Afdrukken van een lijst met enkel de uitgeleende stripverhalen.")}}},
     QLatin1StringView("Er is geen stripverhaal aanwezig in de database."),
     3735, 3735, 1095, 495, 6495, false, true, 2055, 9600},
}};

// The list window's facts of one category.
const ListWindowTable &listWindowTable(shell::Categorie categorie);

} // namespace browse
