/*
 * Builds and runs the record window of one category, with the table entry from recordWindowInfo
 * supplying whatever differs between categories. The constructor creates every control, placed in
 * twips, and wires its handlers; load() must run next to place the window, fill the drop-downs,
 * open m_object.rsItem and fill in the number and date for adding or the photo for a change.
 * inputOf maps the table's column numbers to the controls, and textOf and setTextOf read and write
 * every kind of input alike. The handlers act on the controls in m_c and on m_object.
 */
#include "frmRecord.h"

#include "ChoiceWatch.h"
#include "LijstBestand.h"
#include "OpenItem.h"
#include "PhotoExport.h"
#include "PriceBox.h"
#include "RecordWindowTable.h"
#include "Stars.h"
#include "TypingLimit.h"
#include "WebLinks.h"

#include "picture/Photo.h"
#include "platform/dao/Criterion.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Today.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "shell/ButtonIcons.h"
#include "shell/Counters.h"
#include "shell/ErrorRules.h"
#include "shell/Pictures.h"
#include "shell/WindowPlaces.h"
#include "shell/modBrosvelde.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include <optional>

namespace edit {

namespace {

using ui::arial;
using ui::Place;

using shell::loadStep;

namespace colours = ui::colours;

// Sizes in twips, like every Place in this file; the twips are turned into pixels by the ui
// helpers.
constexpr int InputHeight = 360;
constexpr int CaptionHeight = 285;
constexpr int FotoHeight = 2295;
constexpr int ButtonSize = 615;
constexpr int LinkRowHeight = 360;

// Aanwezig is both the status default and the text that cboStatus_Click compares against, so the
// two always agree.
const QString Aanwezig = QStringLiteral("Aanwezig");
const QString NoTarget = QStringLiteral(" - - - - -");

// Arial 9.75 in the platform's colours (the captions on the window's
// ground), and the bold dark red of the hints.
const ui::Look plainLook{.font = arial(9.75)};
const ui::Look hintLook{.font = arial(9.75, true), .text = colours::darkRed};

// Every input shares one height; only the left, the top and the width vary.
Place inputPlace(int left, int top, int width)
{
    return {left, top, width, InputHeight};
}

// A text box of the inputs; the user types at most maxLength characters
// into it (0: no limit).
QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int maxLength)
{
    QLineEdit *box = ui::addTextBox(parent, QLatin1String(name), inputPlace(left, top, width));
    // A length of 0 adds no validator, so such a box takes text of any length.
    if (maxLength > 0)
        box->setValidator(new TypingLimit(box, maxLength));
    return box;
}

// A box below the window's visible area, which holds a value for another
// control to show.
QLineEdit *hiddenBox(QWidget *parent, const char *name, const Place &place, const ui::Look &look = plainLook)
{
    QLineEdit *box = ui::addTextBox(parent, QLatin1String(name), place, look);
    box->setVisible(false);
    return box;
}

// An editable drop-down with its design text: the user chooses an entry or
// types any text, and the save stores the text as it stands; its
// ChoiceWatch tells a choice from typing.
QComboBox *listBox(QWidget *parent, const char *name, int left, int top, int width, const QString &designText)
{
    // The design text is set as the edit text, so it need not be one of the list's entries.
    QComboBox *list =
        ui::addDropDown(parent, QLatin1String(name), inputPlace(left, top, width), ui::DropDown::Editable);
    new ChoiceWatch(list);
    frmRecord::setTextOf(list, designText);
    return list;
}

QLabel *caption(QWidget *parent, const QString &text, int left, int top, int width,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    // Captions have an empty object name and are centred vertically in their 285-twip height.
    return ui::addLabel(parent, QString(), text, {left, top, width, CaptionHeight}, plainLook,
                        alignment | Qt::AlignVCenter);
}

QLabel *hint(QWidget *parent, const char *name, const QString &text, const Place &place)
{
    QLabel *label = ui::addLabel(parent, QLatin1String(name), text, place, hintLook, Qt::AlignLeft | Qt::AlignTop);
    // With word wrap a hint longer than its width goes on to more lines; lblPrijs is 495 twips
    // high for that reason.
    label->setWordWrap(true);
    return label;
}

QToolButton *pictureButton(QWidget *parent, const char *name, const QIcon &icon, const QString &toolTip, int left,
                           int top)
{
    return ui::addPictureButton(parent, QLatin1String(name), icon, toolTip, {left, top, ButtonSize, ButtonSize});
}

} // namespace

// --- the window ---------------------------------------------------------------

frmRecord::frmRecord(RecordWindow &recordWindow, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_object(recordWindow)
    , m_info(recordWindowInfo(recordWindow.categorie))
{
    // The object name comes from the category info, and the window is modal.
    setObjectName(shell::categorieInfo(categorie()).recordWindow);
    setModal(true);
    ui::setWindowBackground(this);
    buildControls();
    // Only the size of the converted rectangle is used; the position comes from shell::placeWindow
    // in load().
    setFixedSize(ui::twipsRect(0, 0, shell::CategoryWindowPlace.width, shell::CategoryWindowPlace.height).size());
}

frmRecord::~frmRecord() = default;

shell::Categorie frmRecord::categorie() const
{
    return m_object.categorie;
}

void frmRecord::buildControls()
{
    // A thin frame round the whole window, under everything else.
    ui::addBorder(this, QStringLiteral("imgOstrawe"),
                  {0, 0, shell::CategoryWindowPlace.width, shell::CategoryWindowPlace.height});

    ui::addLabel(this, QString(), QStringLiteral("Vakken met een * zijn verplicht in te vullen."),
                 {240, 120, 6000, 300}, {.font = arial(11.25, true, true), .text = colours::darkRed});
    // The two asterisks stand beside the title and author rows (tops 585 and 1080), the inputs the
    // notice calls required.
    for (int top : {585, 1080}) {
        ui::addLabel(this, QString(), QStringLiteral("*"), {1920, top, 240, 480},
                     {.font = arial(20.25, true), .text = colours::darkRed}, Qt::AlignLeft | Qt::AlignTop);
    }

    // Qt's default tab order follows the order in which children are created, so this order of
    // building also sets the order in which the keyboard moves through the window.
    buildInputs();
    buildPhotoAndLinks();
    buildTitleAndButtons();

    // A choice from a list runs its Click; typing, or a text set by code,
    // runs nothing.
    onChoice(m_c.cboStatus, this, [this] { cboStatus_Click(); });
    onChoice(m_c.cboWaardering, this, [this] { cboWaardering_Click(); });
    connect(m_c.cmdOpslaan, &QToolButton::clicked, this, &frmRecord::cmdOpslaan_Click);
    connect(m_c.cmdWissen, &QToolButton::clicked, this, &frmRecord::cmdWissen_Click);
    connect(m_c.cmdAanpassen, &QToolButton::clicked, this, &frmRecord::cmdAanpassen_Click);
    connect(m_c.cmdVernieuwen, &QToolButton::clicked, this, &frmRecord::cmdVernieuwen_Click);
    connect(m_c.cmdSluiten, &QToolButton::clicked, this, &frmRecord::cmdSluiten_Click);
    connect(m_c.cmdInvoegenFoto, &QToolButton::clicked, this, &frmRecord::cmdInvoegenFoto_Click);
    connect(m_c.cmdOpslaanFoto, &QToolButton::clicked, this, &frmRecord::cmdOpslaanFoto_Click);
    // A failed save of the photo sets m_photoNotStored; a later success does not clear it.
    connect(m_c.Foto1, &picture::Photo::OnFotoSaving, this, [this](bool succeeded, const QString &) {
        if (!succeeded)
            m_photoNotStored = true;
    });

    m_c.txtTitel->setFocus();
}

// The inputs, column by column, with their captions and hints.
void frmRecord::buildInputs()
{
    const RecordWindowInfo &k = m_info;

    // Column 0, the item number, is held in this hidden box and shown in lblNummer.
    m_c.msdNummer = hiddenBox(this, "msdNummer", {2760, 8160, 495, 360});
    caption(this, QStringLiteral("Titel :"), 240, 650, 1680);
    m_c.txtTitel = textBox(this, "txtTitel", 2160, 585, 5415, 50);
    caption(this, k.auteurCaption, 240, 1125, 1680);
    m_c.txtAuteur = textBox(this, "txtAuteur", 2160, 1080, 5415, k.auteurMaxLength);
    caption(this, QStringLiteral("Genre :"), 240, 1600, 1680);
    m_c.cboGenre = listBox(this, "cboGenre", 2160, 1560, k.genreWidth, k.genreDefault);
    // The hint is placed at genreHintLeft because the genre list's width differs per category and
    // the hint must start to its right.
    m_c.lblAard = hint(this, "lblAard", QStringLiteral("kies uit de lijsten d.m.v. de pijltjes"),
                       {k.genreHintLeft, 1605, 3500, 285});
    caption(this, k.aantalCaption, 240, 2085, 1680);
    m_c.cboAantal = listBox(this, "cboAantal", 2160, 2040, k.aantalWidth, QStringLiteral("1"));
    caption(this, QStringLiteral("Geplaatst in REK nummer :"), 4320, 2085, 2400);
    m_c.cboRek = listBox(this, "cboRek", 6840, 2040, 735, QStringLiteral("1"));
    caption(this, QStringLiteral("Waardering :"), 240, 2550, 1680);
    m_c.cboWaardering = listBox(this, "cboWaardering", 2160, 2520, k.waarderingWidth, QStringLiteral("1"));

    QFrame *starFrame =
        ui::addPanel(this, QStringLiteral("fraSterren"), {k.starFrameLeft, 2580, k.starFrameWidth, 255});
    // One star pixmap, 240 twips square in pixels, is drawn once and used for all five pictures,
    // which stand side by side 240 twips apart in the frame.
    const QPixmap star = starPicture(ui::twipsToPixels(240));
    for (int i = 0; i < StarCount; ++i)
        m_c.imgSter[i] =
            ui::addPicture(starFrame, QStringLiteral("imgSter(%1)").arg(i), {i * 240, 0, 240, 240}, star, false);

    // Right-aligned up to the list, wide enough for its text in this font.
    caption(this, QStringLiteral("Jaar uitgave :"), 5280, 2550, 1260, Qt::AlignRight);
    // The year list starts empty; setDefaults puts the current year in it when adding.
    m_c.cboJaar = listBox(this, "cboJaar", 6600, 2520, 975, QString());
    caption(this, QStringLiteral("Taal :"), 240, k.taalCaptionTop, 1680);
    m_c.cboTaal = listBox(this, "cboTaal", 2160, 3000, 1695, k.taalDefault);
    // The inlets caption and list exist only when the table entry has inlets; with Inlets::None
    // both pointers are never set.
    if (k.inlets != Inlets::None) {
        m_c.txtBijlage = ui::addLabel(this, QStringLiteral("txtBijlage"), QStringLiteral("Bijlagen (inlets) :"),
                                      {5040, 3050, 1500, CaptionHeight}, plainLook);
        m_c.cboBijlage = listBox(this, "cboBijlage", 6600, 3000, 975, QStringLiteral("Neen"));
        if (k.inlets == Inlets::Hidden) {
            m_c.txtBijlage->setVisible(false);
            m_c.cboBijlage->setVisible(false);
        }
    }
    caption(this, QStringLiteral("Aard :"), 240, k.aardCaptionTop, 1680);
    m_c.cboAard = listBox(this, "cboAard", 2160, 3480, 1695, k.aardDefault);
    if (k.hasCase) {
        caption(this, QStringLiteral("Type case :"), 4755, 3520, 1065, Qt::AlignRight);
        m_c.cboCase = listBox(this, "cboCase", 5880, 3480, 1695, k.caseDefault);
    }

    caption(this, QStringLiteral("Prijs :"), 240, 4000, 1680);
    // The price box is built by hand rather than with textBox, so no TypingLimit applies to it and
    // its text is read through amountText.
    m_c.txtPrijs = new PriceBox(this);
    m_c.txtPrijs->setObjectName(QStringLiteral("txtPrijs"));
    m_c.txtPrijs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setLook(m_c.txtPrijs, ui::inputLook());
    ui::place(m_c.txtPrijs, inputPlace(2160, 3960, 975));
    // A read-only euro sign without a frame and without focus, so the keyboard passes it by.
    QLineEdit *txtMunt =
        ui::addTextBox(this, QStringLiteral("txtMunt"), {3240, 4035, 375, 285},
                       {.font = arial(9.75), .text = colours::black, .background = colours::windowGrey});
    txtMunt->setText(QStringLiteral("\u20AC"));
    txtMunt->setReadOnly(true);
    txtMunt->setFrame(false);
    txtMunt->setFocusPolicy(Qt::NoFocus);
    m_c.lblPrijs = hint(this, "lblPrijs", QStringLiteral("een komma gebruiken voor de decimale prijzen - bijv. 12,34"),
                        {3720, 3885, 3015, 495});

    caption(this, k.isbnCaption, 240, 4500, 1680);
    // The ISBN box's width and length limit come from the table entry.
    m_c.txtISBN = textBox(this, "txtISBN", 2160, 4440, k.isbnWidth, k.isbnMaxLength);
    if (k.isbnInMinutes)
        caption(this, QStringLiteral("minuten"), 3240, 4500, 1000);
    caption(this, QStringLiteral("Doelgroep :"), 240, 4950, 1680);
    m_c.cboDoelgroep = listBox(this, "cboDoelgroep", 2160, 4920, 1695, NoTarget);
    caption(this, QStringLiteral("Status :"), 240, 5450, 1680);
    m_c.cboStatus = listBox(this, "cboStatus", 2160, 5400, 1695, Aanwezig);
    // The lent-to caption and box stay hidden until a status other than Aanwezig is chosen; the
    // name is limited to 15 characters.
    m_c.lblUitgeleend =
        ui::addLabel(this, QStringLiteral("lblUitgeleend"), QStringLiteral("aan :"), {3960, 5460, 495, 255}, plainLook);
    m_c.lblUitgeleend->setVisible(false);
    m_c.txtUitgeleend = textBox(this, "txtUitgeleend", 4440, 5400, 1695, 15);
    m_c.txtUitgeleend->setVisible(false);
    // The notice is sized to its category's text at 2160, 5880 and starts hidden.
    m_c.lblStatus = ui::addLabel(this, QStringLiteral("lblStatus"), k.lentNotice, {}, hintLook);
    ui::fitToText(m_c.lblStatus, 2160, 5880);
    m_c.lblStatus->setVisible(false);

    // The hidden date box holds column 12 for the save and lblDatum shows it; whatever the user
    // types into it is limited to 50 characters.
    m_c.txtDatum = hiddenBox(this, "txtDatum", {3360, 8160, 1815, 360},
                             {.font = arial(9.75), .text = colours::black, .background = colours::white});
    m_c.txtDatum->setValidator(new TypingLimit(m_c.txtDatum, 50));
    // txtAantal starts at "0" and is not among the columns inputOf maps.
    m_c.txtAantal = hiddenBox(this, "txtAantal", {2160, 8160, 495, 375});
    m_c.txtAantal->setText(QStringLiteral("0"));
}

// The photo, its buttons, the sites that may have a cover, the date and the
// number.
void frmRecord::buildPhotoAndLinks()
{
    const RecordWindowInfo &k = m_info;

    caption(this, QStringLiteral("Foto (cover) :"), 8160, 240, 2000);
    m_c.Foto1 = new picture::Photo(this);
    m_c.Foto1->setObjectName(QStringLiteral("Foto1"));
    ui::place(m_c.Foto1, {8160, 600, k.fotoWidth, FotoHeight});
    // The rounded shape lies behind the two photo buttons; its left and theirs vary with the
    // photo's width.
    ui::addRoundedShape(this, QString(), {k.fotoPanelLeft, 3075, 1575, 855});
    m_c.cmdOpslaanFoto = pictureButton(this, "cmdOpslaanFoto", shell::exportPictureButtonIcon(),
                                       QStringLiteral("OPSLAAN VAN DE FOTO"), k.opslaanFotoLeft, 3195);
    m_c.cmdInvoegenFoto = pictureButton(this, "cmdInvoegenFoto", shell::pictureButtonIcon(),
                                        QStringLiteral("FOTO ZOEKEN"), k.invoegenFotoLeft, 3195);
    caption(this, QStringLiteral("probeer een foto te vinden op :"), 8160, 4080, 3600);
    // Only the first linkCount entries of links are used, from top to bottom, one row of 360 twips
    // each.
    for (int row = 0; row < k.linkCount; ++row) {
        const RecordLink &link = k.links[row];
        QLabel *label =
            ui::addLabel(this, link.label, linkAddress(link.site), {8160, 4440 + row * LinkRowHeight, 3600, 300},
                         {.font = arial(11.25, true, true), .text = colours::linkBlue});
        makeWebLink(label);
        // The slot comes from the label's name: "lblLink" gives 0, and any other name gives its
        // last digit less one, so "lblLink3" gives 2.
        const int index = link.label == QLatin1String("lblLink") ? 0 : link.label.back().toLatin1() - '1';
        m_c.lblLink[index] = label;
    }

    caption(this, QStringLiteral("Datum :"), 8280, 6480, 800);
    m_c.lblDatum =
        ui::addLabel(this, QStringLiteral("lblDatum"), QStringLiteral("Datum :"), {9120, 6480, 1335, 255}, plainLook);
    caption(this, QStringLiteral("Nummer :"), 8160, 6840, 920);
    // Empty until a number is proposed or copied: a window that could not
    // propose one shows none, rather than a 0 that is no item's.
    m_c.lblNummer = ui::addLabel(this, QStringLiteral("lblNummer"), QString(), {9120, 6840, 1335, 255},
                                 {.font = arial(9.75, true)});
}

// The category's picture and the title, and the buttons along the bottom.
void frmRecord::buildTitleAndButtons()
{
    // The category's icon at 48 × 48 pixels fills a 720-twip square.
    ui::addPicture(this, QStringLiteral("imgForm"), {120, 6360, 720, 720},
                   shell::categoryIcon(categorie()).pixmap(48, 48));
    // The title label starts empty; load() gives it its text and resizes it to fit.
    m_c.lblTitel = ui::addLabel(this, QStringLiteral("lblTitel"), QString(), {},
                                {.font = arial(14.25, true), .text = colours::navy});
    ui::fitToText(m_c.lblTitel, 960, 6600);

    // The rounded shape lies behind the five buttons, which stand 720 twips apart.
    ui::addRoundedShape(this, QString(), {2880, 6360, 3735, 855});
    m_c.cmdOpslaan = pictureButton(this, "cmdOpslaan", shell::saveButtonIcon(),
                                   QStringLiteral("OPSLAAN VAN DE GEGEVENS"), 3000, 6480);
    m_c.cmdWissen = pictureButton(this, "cmdWissen", shell::clearButtonIcon(), QStringLiteral("WISSEN VAN DE GEGEVENS"),
                                  3720, 6480);
    m_c.cmdAanpassen = pictureButton(this, "cmdAanpassen", shell::listsButtonIcon(),
                                     QStringLiteral("AANPASSEN VAN  LIJSTEN"), 4440, 6480);
    m_c.cmdVernieuwen =
        pictureButton(this, "cmdVernieuwen", shell::refreshButtonIcon(), QStringLiteral("VERNIEUWEN"), 5160, 6480);
    m_c.cmdSluiten = pictureButton(this, "cmdSluiten", shell::closeButtonIcon(), QStringLiteral("SLUITEN"), 5880, 6480);
}

// Any column past the category's lastColumn gives null, and so does column 13, which has no
// control. Columns 17 and 18 give cboBijlage and cboCase, which are set only for categories whose
// table entry has them.
QWidget *frmRecord::inputOf(int column) const
{
    if (column > shell::categorieInfo(categorie()).lastColumn)
        return nullptr;
    switch (column) {
    case 0: return m_c.msdNummer;
    case 1: return m_c.txtTitel;
    case 2: return m_c.txtAuteur;
    case 3: return m_c.cboGenre;
    case 4: return m_c.cboAantal;
    case 5: return m_c.cboWaardering;
    case 6: return m_c.cboTaal;
    case 7: return m_c.cboJaar;
    case 8: return m_c.txtPrijs;
    case 9: return m_c.txtISBN;
    case 10: return m_c.cboDoelgroep;
    case 11: return m_c.cboStatus;
    case 12: return m_c.txtDatum;
    case 14: return m_c.txtUitgeleend;
    case 15: return m_c.cboRek;
    case 16: return m_c.cboAard;
    case 17: return m_c.cboBijlage;
    case 18: return m_c.cboCase;
    default: return nullptr;
    }
}

// The PriceBox test comes first, so a price gives its amountText even if it also counts as a
// QLineEdit. A null or unknown widget gives an empty text.
QString frmRecord::textOf(QWidget *input)
{
    if (auto *price = qobject_cast<PriceBox *>(input))
        return price->amountText();
    if (auto *box = qobject_cast<QLineEdit *>(input))
        return box->text();
    if (auto *list = qobject_cast<QComboBox *>(input))
        return list->currentText();
    return QString();
}

// A list gets its edit text rather than a chosen entry, so any text may stand there, and no choice
// handler runs.
void frmRecord::setTextOf(QWidget *input, const QString &text)
{
    if (auto *price = qobject_cast<PriceBox *>(input))
        price->setAmountText(text);
    else if (auto *box = qobject_cast<QLineEdit *>(input))
        box->setText(text);
    else if (auto *list = qobject_cast<QComboBox *>(input))
        list->setEditText(text);
}

// --- loading ------------------------------------------------------------------

void frmRecord::load()
{
    shell::placeWindow(this, shell::CategoryWindowPlace);
    // Slots without a label stay null, so only the created link labels get the hand cursor.
    for (QLabel *link : m_c.lblLink) {
        if (link)
            link->setCursor(Qt::PointingHandCursor);
    }
    // Cleared first, so the flag tells whether this load opened rsItem.
    m_rsItemOpened = false;

    // Each step runs through loadStep; when it reports a failure the load stops there and skips
    // every later step.
    if (!loadStep([&] { LadenLijsten(this, categorie()); }))
        return;
    if (!loadStep([&] {
            // All stars start hidden; only a rating chosen from the list shows them.
            for (QLabel *star : m_c.imgSter)
                star->setVisible(false);
        }))
        return;
    // A new recordset replaces any earlier one held in m_object.
    if (!loadStep([&] { m_object.rsItem = std::make_unique<dao::Recordset>(); }))
        return;
    if (!loadStep([&] {
            // adjustSize resizes the label to the new caption, whose width differs between the two
            // modes.
            m_c.lblTitel->setText(m_object.Toevoegen ? QStringLiteral("TOEVOEGEN") : QStringLiteral("AANPASSEN"));
            m_c.lblTitel->adjustSize();
        }))
        return;
    // Each mode runs its own steps, and a failure in them also ends the load.
    if (!(m_object.Toevoegen ? loadForAdding() : loadForChanging()))
        return;
    // Video keeps its inlets list hidden in both modes (as it is from the
    // start).
    if (m_info.inlets == Inlets::Hidden) {
        m_c.txtBijlage->setVisible(false);
        m_c.cboBijlage->setVisible(false);
    }
}

bool frmRecord::loadForAdding()
{
    const shell::CategorieInfo &category = shell::categorieInfo(categorie());
    if (!loadStep([&] {
            // The flag is set only after Open returns, so a failed open leaves it false.
            m_object.rsItem->setCursorLocation(dao::CursorLocation::Server);
            m_object.rsItem->Open(dao::Query::table(category.table), shell::Verbinding(), dao::CursorType::Static,
                                  dao::LockType::Optimistic);
            m_rsItemOpened = true;
        }))
        return false;
    if (!loadStep([&] {
            // With no counter value the number stays empty; otherwise numberAfter gives the next
            // number, which both the hidden box and lblNummer show.
            const std::optional<qint64> counter = m_object.counters.LaatsteNummer(categorie());
            if (!counter)
                return; // no value: the number stays empty
            m_c.msdNummer->setText(QString::number(shell::numberAfter(categorie(), *counter)));
            m_c.lblNummer->setText(m_c.msdNummer->text());
        }))
        return false;
    // setDefaults is shared with cmdWissen_Click, so adding and clearing start from the same
    // values.
    if (!loadStep([&] { setDefaults(); }))
        return false;
    return loadStep([&] {
        // The date is stored as text in the hidden box and copied into lblDatum.
        m_c.txtDatum->setText(dao::dateText(dao::today()));
        m_c.lblDatum->setText(m_c.txtDatum->text());
    });
}

bool frmRecord::loadForChanging()
{
    const shell::CategorieInfo &category = shell::categorieInfo(categorie());
    if (!loadStep([&] {
            m_object.rsItem->setCursorLocation(dao::CursorLocation::Server);
            // Only the row whose Nummer equals OudNummer is opened.
            m_object.rsItem->Open(dao::Query::table(category.table).where(QStringLiteral("Nummer"), m_object.OudNummer),
                                  shell::Verbinding(), dao::CursorType::Static, dao::LockType::Optimistic);
            m_rsItemOpened = true;
        }))
        return false;
    return loadStep([&] {
        dao::Field foto = m_object.rsItem->Fields(QStringLiteral("Foto"));
        // A photo is loaded only when the field holds data: a null or empty field leaves Foto1 as
        // it is.
        if (!foto.IsNull() && foto.ActualSize() > 0)
            m_c.Foto1->LadenFotoBestand(foto);
    });
}

// The add-mode defaults, for the load and for clearing.
void frmRecord::setDefaults()
{
    // The price box is cleared through setAmountText, like every other input here.
    for (QWidget *box : std::initializer_list<QWidget *>{m_c.txtTitel, m_c.txtAuteur, m_c.txtPrijs, m_c.txtISBN})
        setTextOf(box, QString());
    setTextOf(m_c.cboGenre, m_info.genreDefault);
    setTextOf(m_c.cboTaal, m_info.taalDefault);
    setTextOf(m_c.cboAard, m_info.aardDefault);
    // cboCase exists only for categories that have a case, so it is checked before being set.
    if (m_c.cboCase)
        setTextOf(m_c.cboCase, m_info.caseDefault);
    setTextOf(m_c.cboAantal, QStringLiteral("1"));
    setTextOf(m_c.cboRek, QStringLiteral("1"));
    // Setting "5" by code runs no choice handler, so the stars keep whatever they showed before.
    setTextOf(m_c.cboWaardering, QStringLiteral("5"));
    setTextOf(m_c.cboJaar, QString::number(dao::today().year()));
    setTextOf(m_c.cboDoelgroep, NoTarget);
    setTextOf(m_c.cboStatus, Aanwezig);
    // Only a shown inlets list is reset; a hidden one keeps its design text.
    if (m_info.inlets == Inlets::Shown)
        setTextOf(m_c.cboBijlage, QStringLiteral("Neen"));
}

// --- the handlers -------------------------------------------------------------

void frmRecord::cboStatus_Click()
{
    // Any status other than Aanwezig shows the lent-to box; the name in it is cleared only when
    // the status goes back to Aanwezig.
    const bool present = m_c.cboStatus->currentText() == Aanwezig;
    m_c.lblUitgeleend->setVisible(!present);
    m_c.txtUitgeleend->setVisible(!present);
    if (present)
        m_c.txtUitgeleend->clear();
}

void frmRecord::cboWaardering_Click()
{
    // The stars with an index below the count show: a chosen "3" shows stars 0, 1 and 2.
    const int stars = starsOfChosenRating(m_c.cboWaardering->currentText());
    for (int i = 0; i < StarCount; ++i)
        m_c.imgSter[i]->setVisible(i < stars);
}

void frmRecord::cmdWissen_Click()
{
    setDefaults();
    // Focus goes back to the title, the first required input.
    m_c.txtTitel->setFocus();
}

void frmRecord::cmdVernieuwen_Click()
{
    // When refilling the lists fails, the error is reported and the inputs are not cleared.
    if (!shell::reportAndStop([&] { LadenLijsten(this, categorie()); }))
        return;
    cmdWissen_Click();
}

void frmRecord::cmdAanpassen_Click()
{
    AanpassenLijsten(this, categorie());
}

void frmRecord::cmdInvoegenFoto_Click()
{
    m_c.Foto1->OpenFotoBestand();
}

void frmRecord::cmdOpslaanFoto_Click()
{
    exportPhoto(*m_c.Foto1, this);
}

void frmRecord::cmdSluiten_Click()
{
    // Closing always ends the dialog as Rejected.
    closeWindow(QDialog::Rejected);
}

void frmRecord::reject()
{
    // Escape and any other reject go through the same path as the close button.
    cmdSluiten_Click();
}

void frmRecord::closeWindow(int result)
{
    QDialog::done(result);
}

} // namespace edit
