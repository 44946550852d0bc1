/*
 * Builds the settings window, fills it from the settings row through its own record set, and
 * writes it back. Building leaves every control at its designed default. Load then fills each
 * control in a separate step and stops at the first step that fails. Saving runs writeRow and
 * Update inside one transaction on the connection that Verbinding returns. Only after the commit
 * does it report an unstored logo and export the shown picture. The hidden txtLogo box carries the
 * intro choice as "1" or "0" between the checkbox and the row's eighth column.
 */
#include "frmInstellingen.h"
#include "WindowPlaces.h"

#include "ButtonIcons.h"
#include "ErrorRules.h"
#include "modBrosvelde.h"
#include "picture/Photo.h"
#include "picture/PictureExport.h"
#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/files/WholeFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include <array>

namespace shell {

namespace {

// The window's designed size, in twips.
constexpr int WindowWidth = 8280;
constexpr int WindowHeight = 5580;

QLabel *caption(QWidget *parent, const QString &text, int left, int top, int width)
{
    return ui::addLabel(parent, QString(), text, {left, top, width, 315});
}

// Dark blue on light yellow, without a length limit of its own: the column
// decides.
QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width)
{
    QLineEdit *box = ui::addTextBox(parent, QLatin1String(name), {left, top, width, 315},
                                    {.text = ui::colours::darkBlue, .background = ui::colours::lightYellow});
    // 32767 equals QLineEdit's default maximum, so this states the limit explicitly without
    // narrowing it.
    box->setMaxLength(32767);
    return box;
}

} // namespace

// The record set is a child of the window and goes with it. Unlike frmGebruik, the constructor
// does not call load, so the caller must do so before reading logoText.
frmInstellingen::frmInstellingen(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_rsInstellingen(new dao::Recordset(this))
{
    setObjectName(QStringLiteral("frmInstellingen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("INSTELLINGEN"));
    ui::setWindowBackground(this);
    m_rsInstellingen->setObjectName(QStringLiteral("rsInstellingen"));
    buildControls();
    setFixedSize(ui::twipsRect(0, 0, WindowWidth, WindowHeight).size());
}

frmInstellingen::~frmInstellingen() = default;

void frmInstellingen::buildControls()
{
    m_sstab1 = new QTabWidget(this);
    m_sstab1->setObjectName(QStringLiteral("SSTab1"));
    auto *frame = new QWidget;
    m_sstab1->addTab(frame, QString());
    m_sstab1->setTabBarAutoHide(true); // one tab: the control is a frame
    ui::place(m_sstab1, {120, 120, 8040, 4440});

    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_label1 = ui::addLabel(frame, QStringLiteral("Label1"), QStringLiteral("BROSVELDE"), {240, 120, 3000, 400},
                            {.font = titleFont});

    // The owner's data, a row each: its caption at the left, its box.
    const struct
    {
        // A pointer to the member that receives the box, so that one loop both creates each box
        // and stores it in its field.
        QLineEdit *frmInstellingen::*box;
        const char *name;
        const char *caption;
        int top;
        int width;
    } ownerRows[] = {
        {&frmInstellingen::m_txtEigenaar, "txtEigenaar", "Eigenaar :     naam :", 720, 3000},
        {&frmInstellingen::m_txtAdres, "txtAdres", "adres :", 1140, 3000},
        {&frmInstellingen::m_txtPostcode, "txtPostcode", "postcode :", 1560, 1200},
        {&frmInstellingen::m_txtPlaats, "txtPlaats", "plaats :", 1980, 3000},
        {&frmInstellingen::m_txtTelefoon, "txtTelefoon", "telefoon :", 2400, 3000},
        {&frmInstellingen::m_txtMail, "txtMail", "E-mail :", 2820, 3000},
    };
    for (const auto &row : ownerRows) {
        caption(frame, QLatin1String(row.caption), 240, row.top, 2000);
        this->*row.box = textBox(frame, row.name, 2280, row.top, row.width);
    }

    caption(frame, QStringLiteral("Logo / foto:"), 5520, 720, 2040);
    m_foto2 = new picture::Photo(frame);
    m_foto2->setObjectName(QStringLiteral("Foto2"));
    ui::place(m_foto2, {5520, 1020, 2040, 1815});
    caption(frame, QStringLiteral("afbeelding"), 5520, 2940, 1400);
    m_cmdInvoegenFoto = ui::addPictureButton(frame, QStringLiteral("cmdInvoegenFoto"), pictureButtonIcon(),
                                             QStringLiteral("AFBEELDING AANPASSEN"), {7080, 2880, 480, 480});

    m_chkLogo = new QCheckBox(QStringLiteral("opstarten met logo / foto en gegevens"), frame);
    m_chkLogo->setObjectName(QStringLiteral("chkLogo"));
    // Checked before the toggled connection exists, so this runs no chkLogo_Click, and txtLogo
    // stays empty until load fills it.
    m_chkLogo->setChecked(true);
    ui::place(m_chkLogo, {240, 3480, 5000, 315});

    m_txtLogo = ui::addTextBox(frame, QStringLiteral("txtLogo"), {240, 3900, 600, 315}, {});
    m_txtLogo->setVisible(false);
    m_txtLogo->setEnabled(false);

    m_cmdOpslaan = ui::addPictureButton(this, QStringLiteral("cmdOpslaan"), saveButtonIcon(), QStringLiteral("OPSLAAN"),
                                        {6840, 4740, 600, 600});
    m_cmdSluiten = ui::addPictureButton(this, QStringLiteral("cmdSluiten"), closeButtonIcon(),
                                        QStringLiteral("SLUITEN"), {7560, 4740, 600, 600});

    QFont lblFont = font();
    lblFont.setBold(true);
    m_lblTitel = ui::addLabel(this, QStringLiteral("lblTitel"), QStringLiteral("INSTELLINGEN"), {120, 5040, 3000, 360},
                              {.font = lblFont});

    // Every change of the box's value, by the user or by the load, runs its
    // Click; setting the value it already has runs nothing.
    connect(m_chkLogo, &QCheckBox::toggled, this, &frmInstellingen::chkLogo_Click);
    connect(m_cmdInvoegenFoto, &QToolButton::clicked, this, &frmInstellingen::cmdInvoegenFoto_Click);
    connect(m_cmdOpslaan, &QToolButton::clicked, this, &frmInstellingen::cmdOpslaan_Click);
    connect(m_cmdSluiten, &QToolButton::clicked, this, &frmInstellingen::cmdSluiten_Click);
}

void frmInstellingen::load()
{
    placeWindow(this, SettingsWindowPlace);

    // A failed step returns from load at once, so later controls keep what buildControls gave
    // them; txtLogo, filled last, then stays empty.
    if (!loadStep([&] { openSettingsRow(*m_rsInstellingen); }))
        return;

    if (!loadStep([&] {
            const QVariant logo = m_rsInstellingen->Fields(QStringLiteral("Logo")).Value();
            bool isNumber = false;
            // Checked only for a value that converts to exactly the number 1: "1" checks the box,
            // while "0", null or "ja" leave it unchecked, because toLongLong reports a non-number
            // through isNumber.
            const bool one = logo.isValid() && logo.toLongLong(&isNumber) == 1 && isNumber;
            // When this changes the box, toggled runs chkLogo_Click, which rewrites txtLogo; the
            // last step below sets it from column 8 anyway.
            m_chkLogo->setChecked(one);
        }))
        return;

    if (!loadStep([&] {
            dao::Field afbeelding = m_rsInstellingen->Fields(QStringLiteral("Afbeelding"));
            if (!afbeelding.IsNull() && afbeelding.ActualSize() > 0)
                m_foto2->LadenFotoBestand(afbeelding);
        }))
        return;

    const std::array<QLineEdit *, 6> boxes = {m_txtEigenaar, m_txtAdres,    m_txtPostcode,
                                              m_txtPlaats,   m_txtTelefoon, m_txtMail};
    // Columns 1 to 6 map by position onto the boxes, column 1 to txtEigenaar through column 6 to
    // txtMail, so the row's column order must match this array.
    for (int column = 1; column <= 6; ++column) {
        if (!loadStep([&] { boxes[column - 1]->setText(m_rsInstellingen->Fields(column).Text()); }))
            return;
    }
    loadStep([&] { m_txtLogo->setText(m_rsInstellingen->Fields(8).Text()); });
}

QString frmInstellingen::logoText() const
{
    return m_txtLogo->text();
}

void frmInstellingen::chkLogo_Click()
{
    m_txtLogo->setText(m_chkLogo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmInstellingen::cmdInvoegenFoto_Click()
{
    m_foto2->OpenFotoBestand();
}

void frmInstellingen::cmdOpslaan_Click()
{
    dao::Connection &verbinding = Verbinding();
    // begun records whether BeginTrans returned, so a failure in BeginTrans itself is never
    // followed by a rollback.
    bool begun = false;
    bool logoStored = true;
    try {
        verbinding.BeginTrans();
        begun = true;
        logoStored = writeRow();
        // Update follows writeRow, which may already have cancelled and rewritten the edit once;
        // the commit comes only after Update succeeds.
        m_rsInstellingen->Update();
        verbinding.CommitTrans();
    } catch (const dao::DaoError &error) {
        MeldFout(error);
        // The pending edit is cancelled first. The rollback runs only when this call began a
        // transaction that is still open. Returning keeps the window open with its inputs.
        passOver([&] {
            if (m_rsInstellingen->isOpen())
                m_rsInstellingen->CancelUpdate();
        });
        passOver([&] {
            if (begun && verbinding.inTransaction())
                verbinding.RollbackTrans();
        });
        return;
    }

    // Reached only after the commit: the row still holds its old logo, so Foto2 is set back to it
    // before the export below.
    if (!logoStored) {
        ui::MsgBox(picture::photoNotStoredMessage(m_foto2->NaamFotoBestand()), ui::Icon::Warning, QString(), this);
        showStoredLogo();
    }
    // Both messages follow a successful save; which one shows depends only on whether a picture
    // was exported.
    if (exportLogo())
        ui::MsgBox(QStringLiteral("Jouw gegevens werden opgeslagen."), ui::Icon::Information,
                   QStringLiteral("GEGEVENS BEWAREN"), this);
    else
        ui::MsgBox(QStringLiteral("De instellingen werden opgeslagen."), ui::Icon::Information,
                   QStringLiteral("GEGEVENS BEWAREN"), this);
    close();
}

// The six boxes, the chosen logo and txtLogo into the settings row. When the
// chosen logo could not be stored, the row is written again without it, so
// that no piece of it is ever stored: the row keeps the logo it had (false).
bool frmInstellingen::writeRow()
{
    bool logoStored = true;
    const auto writeColumns = [&](bool withLogo) {
        const std::array<QLineEdit *, 6> boxes = {m_txtEigenaar, m_txtAdres,    m_txtPostcode,
                                                  m_txtPlaats,   m_txtTelefoon, m_txtMail};
        for (int column = 1; column <= 6; ++column)
            m_rsInstellingen->Fields(column).setValue(boxes[column - 1]->text());
        if (withLogo) {
            // The connection lives only while FotoOpslaan runs, and the scope guard drops it even
            // when FotoOpslaan throws, so the lambda never writes to logoStored after this call
            // has returned.
            const QMetaObject::Connection watch =
                connect(m_foto2, &picture::Photo::OnFotoSaving, this,
                        [&logoStored](bool succeeded, const QString &) { logoStored = succeeded; });
            const auto unwatch = qScopeGuard([&watch] { disconnect(watch); });
            m_foto2->FotoOpslaan(m_rsInstellingen->Fields(QStringLiteral("Afbeelding")));
        }
        // Column 8 is written in both passes, so txtLogo is stored even when the logo is not.
        m_rsInstellingen->Fields(8).setValue(m_txtLogo->text());
    };
    writeColumns(true);
    if (!logoStored) {
        // Discards the first pass, including whatever part of the picture reached the field,
        // before the six boxes and column 8 are written again without it.
        m_rsInstellingen->CancelUpdate();
        writeColumns(false);
    }
    return logoStored;
}

// Foto2 shows again the logo that the row holds, or none, so that the export
// matches what is stored.
void frmInstellingen::showStoredLogo()
{
    bool shown = false;
    passOver([&] {
        dao::Field afbeelding = m_rsInstellingen->Fields(QStringLiteral("Afbeelding"));
        // Shown only if the field has bytes and loading yields a non-empty name; otherwise shown
        // stays false and Foto2 is reset to no picture.
        shown = !afbeelding.IsNull() && afbeelding.ActualSize() > 0 && !m_foto2->LadenFotoBestand(afbeelding).isEmpty();
    });
    if (!shown)
        m_foto2->Reset();
}

// Writes the shown logo to Beeld/logo.jpg as a JPEG picture, replacing the
// file of that name only once the new one is complete; a link under the
// name is replaced, never written through. False when no picture is shown or
// the file cannot be written.
bool frmInstellingen::exportLogo() const
{
    const QImage shown = m_foto2->Picture();
    if (shown.isNull())
        return false;
    try {
        picture::exportPicture(shown, m_foto2->PictureFormat(), ProgramFolder::logoFile(), files::Target::Program);
        return true;
    } catch (const dao::DaoError &) {
        return false;
    }
}

void frmInstellingen::cmdSluiten_Click()
{
    // With WA_DeleteOnClose the deletion is deferred to the event loop, so the signal can still be
    // emitted after close.
    close();
    emit tabStripRequested();
}

} // namespace shell
