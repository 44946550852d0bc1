#pragma once

#include "PriceBox.h"
#include "Stars.h"

#include "shell/Categorie.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace picture {
class Photo;
}

namespace edit {

struct RecordWindow;
struct RecordWindowInfo;

// The record window of one category, in which an item is added or changed.
// One design for the eight categories, configured from the category's row
// of the record window table. The window is made afresh for every opening;
// what lives on between openings (the mode, the old number and the record
// set rsItem) is the category's RecordWindow, which the window reads and
// whose rsItem its load makes anew.
//
// load() is the window's Load; the opener runs it, fills the window when it
// changes an item, then shows it modally. Closing (SLUITEN, Escape) and the
// save end the window through done(): tests can load a window, drive its
// handlers and see it finish without ever showing it.
class frmRecord : public QDialog
{
    Q_OBJECT

public:
    // The controls other parts of the program write and read: the opener
    // copies an item into them and locks a lent one. A control the category
    // lacks is null (cboBijlage and cboCase in Boeken and Strips, lblLink3
    // in Strips, lblLink4 but in DVD and Video).
    struct Controls
    {
        QLineEdit *msdNummer;
        QLineEdit *txtTitel;
        QLineEdit *txtAuteur;
        QComboBox *cboGenre;
        QComboBox *cboAantal;
        QComboBox *cboWaardering;
        QComboBox *cboTaal;
        QComboBox *cboJaar;
        PriceBox *txtPrijs;
        QLineEdit *txtISBN;
        QComboBox *cboDoelgroep;
        QComboBox *cboStatus;
        QLineEdit *txtDatum;
        picture::Photo *Foto1;
        QLineEdit *txtUitgeleend;
        QComboBox *cboRek;
        QComboBox *cboAard;
        QComboBox *cboBijlage;
        QComboBox *cboCase;
        QLineEdit *txtAantal;

        QLabel *lblTitel;
        QLabel *lblNummer;
        QLabel *lblDatum;
        QLabel *lblUitgeleend;
        QLabel *lblStatus;
        QLabel *lblAard;
        QLabel *lblPrijs;
        QLabel *txtBijlage; // the caption of cboBijlage
        std::array<QLabel *, StarCount> imgSter;

        QToolButton *cmdOpslaan;
        QToolButton *cmdWissen;
        QToolButton *cmdAanpassen;
        QToolButton *cmdVernieuwen;
        QToolButton *cmdSluiten;
        QToolButton *cmdOpslaanFoto;
        QToolButton *cmdInvoegenFoto;
        std::array<QLabel *, 4> lblLink; // lblLink, lblLink2, lblLink3, lblLink4
    };

    explicit frmRecord(RecordWindow &recordWindow, QWidget *parent = nullptr);
    ~frmRecord() override;

    shell::Categorie categorie() const;
    const RecordWindowInfo &info() const { return m_info; }
    const Controls &controls() const { return m_c; }

    // The input of an item column (0 to 18 but 13, the photo), or null when
    // the category has no such column.
    QWidget *inputOf(int column) const;
    // The text of an input as the save writes it, and setting it from code,
    // which runs none of the input's handlers and shows the text from its
    // first character, however wide.
    static QString textOf(QWidget *input);
    static void setTextOf(QWidget *input, const QString &text);

    // The Load: places the window, fills the drop-downs from their list
    // files, hides the stars, makes rsItem anew and sets the title; then, to
    // add, opens rsItem on the whole table, proposes the number after the
    // category's counter and sets the defaults and today's date; to change,
    // opens rsItem on the item's row and shows its stored photo. A null value
    // or a missing column is passed over; any other error is reported and
    // ends the load.
    void load();
    // Whether this opening's load made and opened rsItem; a save writes
    // through nothing else.
    bool hasItemRecordset() const { return m_rsItemOpened; }

public slots:
    // The user chose a status: any status but "Aanwezig" shows the borrower
    // box, "Aanwezig" hides and empties it.
    void cboStatus_Click();
    // The user chose a rating: that many stars from the left.
    void cboWaardering_Click();
    // The inputs back to the add-mode defaults, the focus on the title.
    void cmdWissen_Click();
    // The drop-downs read again from their files, then cleared.
    void cmdVernieuwen_Click();
    void cmdAanpassen_Click();
    void cmdInvoegenFoto_Click();
    // Writes the shown photo to a picture file the user names.
    void cmdOpslaanFoto_Click();
    // Stores the item (see Opslaan.cpp); after a change, and after an
    // addition that is not followed by another, the window closes.
    void cmdOpslaan_Click();
    // Closes the window without saving.
    void cmdSluiten_Click();

public:
    // Escape closes the window as SLUITEN does.
    void reject() override;

private:
    void buildControls();
    void buildInputs();
    void buildPhotoAndLinks();
    void buildTitleAndButtons();
    void setDefaults();
    bool loadForAdding();
    bool loadForChanging();
    bool checkRequired();
    void writeItem();
    void storeCounter();
    void closeWindow(int result);

    RecordWindow &m_object;
    const RecordWindowInfo &m_info;
    Controls m_c{};
    bool m_rsItemOpened = false;
    bool m_photoNotStored = false;
};

} // namespace edit
