#pragma once

// Everything that differs between the eight record windows: captions, input
// lengths and widths, defaults, places, the web links, the lent-item notice
// and the messages of the save. The texts stand here in full, exactly as the
// windows show them. What every window shares lives in frmRecord.cpp; the
// list files of the drop-downs in LijstBestand.

#include "shell/Categorie.h"

#include <QLatin1StringView>

#include <array>

namespace edit {

// The inlets list cboBijlage: not in the window at all (Boeken, Strips),
// shown with its caption, or kept hidden with its design text (Video).
enum class Inlets { None, Shown, Hidden };

// The kinds of site a web-link label opens.
enum class LinkSite { Shop, CoverSiteA, CoverSiteB, SearchBelgium, SearchNetherlands, FilmDatabase };

// The address of a kind of site: the label's caption and what it opens.
QLatin1StringView linkAddress(LinkSite site);

struct RecordLink
{
    QLatin1StringView label; // "lblLink"
    LinkSite site;
};

struct RecordWindowInfo
{
    shell::Categorie categorie; // its name is shell::CategorieInfo::recordWindow

    // Captions and inputs that differ.
    QLatin1StringView auteurCaption; // column 2
    int auteurMaxLength;
    QLatin1StringView aantalCaption; // column 4
    QLatin1StringView isbnCaption;   // column 9
    bool isbnInMinutes = false;      // "minuten" after the box
    int isbnMaxLength;
    int isbnWidth; // twips

    // The add-mode defaults that differ.
    QLatin1StringView genreDefault;
    QLatin1StringView taalDefault;
    QLatin1StringView aardDefault;
    Inlets inlets = Inlets::None;
    bool hasCase = false; // cboCase with its caption
    QLatin1StringView caseDefault{};

    // Places and sizes that differ, in twips.
    int genreWidth;
    int genreHintLeft; // lblAard
    int aantalWidth;
    int waarderingWidth;
    int starFrameLeft;
    int starFrameWidth;
    int taalCaptionTop;
    int aardCaptionTop;
    int fotoWidth; // Foto1; its height is 2295 everywhere
    int fotoPanelLeft;
    int opslaanFotoLeft;  // cmdOpslaanFoto
    int invoegenFotoLeft; // cmdInvoegenFoto

    // The web-link labels from top to bottom.
    int linkCount;
    std::array<RecordLink, 4> links;

    // The notice of a lent or missing item.
    QLatin1StringView lentNotice;

    // The messages of the save.
    QLatin1StringView added;      // after an addition
    QLatin1StringView addAnother; // the question after an addition
    QLatin1StringView changed;    // after a change
    QLatin1StringView noNumber;   // a save without an item number
};

// The record window of a category.
const RecordWindowInfo &recordWindowInfo(shell::Categorie categorie);

} // namespace edit
