#include "frmIntro.h"
#include "WindowPlaces.h"

#include "ErrorRules.h"
#include "modBrosvelde.h"
#include "picture/Photo.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Clicks.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace shell {

namespace {

// The first frame's place; it keeps its designed size until it has a picture.
constexpr int AnimLeft = 1440;
constexpr int AnimTop = 2760;
constexpr int AnimWidth = 9255;
constexpr int AnimHeight = 135;

// The longest interval the timer is given; a GIF delay can reach 655,350 ms.
constexpr int LongestDelay = 65535;

// The owner's data: transparent, in dark red Arial 14.25 bold.
QLabel *ownerLabel(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                   Qt::Alignment alignment)
{
    return ui::addLabel(parent, QLatin1String(name), caption, {left, top, width, 375},
                        {.font = ui::arial(14.25, true), .text = ui::colours::darkRed}, alignment | Qt::AlignTop);
}

} // namespace

frmIntro::frmIntro(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_rsInstellingen(new dao::Recordset(this))
{
    setObjectName(QStringLiteral("frmIntro"));
    ui::setWindowBackground(this);
    m_rsInstellingen->setObjectName(QStringLiteral("rsInstellingen"));
    buildControls();
    ui::onClick(this, [this] { Form_Click(); });
    setFixedSize(ui::twipsRect(0, 0, IntroWindowPlace.width, IntroWindowPlace.height).size());
    load();
}

frmIntro::~frmIntro() = default;

void frmIntro::buildControls()
{
    m_lblEigenaar = ownerLabel(this, "lblEigenaar", QStringLiteral("Naam :"), 4560, 3480, 2895, Qt::AlignHCenter);
    m_lblAdres = ownerLabel(this, "lblAdres", QStringLiteral("adres :"), 4560, 4320, 2895, Qt::AlignHCenter);
    m_lblPostcode = ownerLabel(this, "lblPostcode", QStringLiteral("postcode :"), 4560, 4680, 1335, Qt::AlignHCenter);
    m_lblPlaats = ownerLabel(this, "lblPlaats", QStringLiteral("plaats :"), 6000, 4680, 2895, Qt::AlignLeft);
    m_lblTelefoon = ownerLabel(this, "lblTelefoon", QStringLiteral("telefoon :"), 4560, 5520, 2895, Qt::AlignHCenter);
    m_lblMail = ownerLabel(this, "lblMail", QStringLiteral("E-mail :"), 4560, 6000, 2895, Qt::AlignHCenter);

    // The frame shown now, at the first frame's place plus its own offset,
    // at the size of its picture.
    m_imgAnimGif = ui::addPicture(this, QStringLiteral("imgAnimGif"), {AnimLeft, AnimTop, AnimWidth, AnimHeight},
                                  QPixmap(), false);

    m_txtAnimGif = ui::addTextBox(this, QStringLiteral("txtAnimGif"), {4680, 7920, 2535, 375}, {});
    m_txtAnimGif->setVisible(false);

    // Over everything but the owner's picture: a frame with no picture of
    // its own, through which the rest shows, and the area a click closes the
    // window on.
    m_imgOstrawe =
        ui::addBorder(this, QStringLiteral("imgOstrawe"), {0, 0, IntroWindowPlace.width, IntroWindowPlace.height});
    ui::onClick(m_imgOstrawe, [this] { imgOstrawe_Click(); });
    m_imgOstrawe->raise();

    m_foto2 = new picture::Photo(this);
    m_foto2->setObjectName(QStringLiteral("Foto2"));
    ui::place(m_foto2, {4800, 240, 2295, 2415});
    m_foto2->raise();
    connect(m_foto2, &picture::Photo::Click, this, &frmIntro::Foto2_Click);

    m_tmrAnimGif = new QTimer(this);
    m_tmrAnimGif->setObjectName(QStringLiteral("tmrAnimGif"));
    connect(m_tmrAnimGif, &QTimer::timeout, this, &frmIntro::tmrAnimGif_Timer);
}

void frmIntro::load()
{
    placeWindow(this, IntroWindowPlace);

    const QString animation = ProgramFolder::introAnimationFile();
    m_txtAnimGif->setText(animation);

    m_tmrAnimGif->stop();
    const bool cut = picture::LaadAnimGif(animation, m_frames);
    // The first frame shows whatever the cut put in it, also after a failure.
    if (!m_frames.isEmpty())
        showFrame(0);
    if (cut) {
        m_huidigBeeld = 0;
        const int delay = m_frames.constFirst().delay;
        if (delay > 0)
            m_tmrAnimGif->start(std::min(delay, LongestDelay));
    }

    if (!loadStep([&] { openSettingsRow(*m_rsInstellingen); }))
        return;

    const struct
    {
        QLabel *label;
        const char *column;
    } owner[] = {{m_lblEigenaar, "Naam"}, {m_lblAdres, "Adres"},       {m_lblPostcode, "Postcode"},
                 {m_lblPlaats, "Plaats"}, {m_lblTelefoon, "Telefoon"}, {m_lblMail, "Mail"}};
    for (const auto &[label, column] : owner) {
        if (!loadStep([&] { label->setText(m_rsInstellingen->Fields(QLatin1String(column)).Text()); }))
            return;
    }

    loadStep([&] {
        dao::Field afbeelding = m_rsInstellingen->Fields(QStringLiteral("Afbeelding"));
        if (!afbeelding.IsNull() && afbeelding.ActualSize() > 0)
            m_foto2->LadenFotoBestand(afbeelding);
    });
}

void frmIntro::showFrame(int index)
{
    const picture::AnimFrame &frame = m_frames.at(index);
    const QPoint place = ui::twipsRect(AnimLeft, AnimTop, AnimWidth, AnimHeight).topLeft() + frame.offset;
    m_imgAnimGif->setPixmap(QPixmap::fromImage(frame.picture));
    if (frame.picture.isNull())
        m_imgAnimGif->move(place);
    else
        m_imgAnimGif->setGeometry(QRect(place, frame.picture.size()));
}

void frmIntro::setAnimInterval(int delay)
{
    // A delay of 0 holds the frame: the timer does not tick again.
    if (delay <= 0)
        m_tmrAnimGif->stop();
    else
        m_tmrAnimGif->setInterval(std::min(delay, LongestDelay));
}

void frmIntro::tmrAnimGif_Timer()
{
    if (m_frames.isEmpty())
        return;
    const int last = int(m_frames.size()) - 1;
    if (m_huidigBeeld < last)
        ++m_huidigBeeld;
    else
        m_huidigBeeld = 0;
    showFrame(m_huidigBeeld);
    setAnimInterval(m_frames.at(m_huidigBeeld).delay);
}

void frmIntro::unload()
{
    if (m_loaded)
        done(QDialog::Accepted);
}

void frmIntro::done(int result)
{
    if (m_loaded) {
        m_loaded = false;
        m_tmrAnimGif->stop();
        m_frames.clear();
        m_imgAnimGif->clear();
    }
    QDialog::done(result);
}

void frmIntro::Form_Click()
{
    unload();
    emit tabStripRequested();
}

void frmIntro::Foto2_Click()
{
    unload();
    emit tabStripRequested();
}

void frmIntro::imgOstrawe_Click()
{
    unload();
    emit tabStripRequested();
}

void frmIntro::keyPressEvent(QKeyEvent *event)
{
    // No key closes the window: Escape does not reject it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmIntro::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The window's single-line border.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace shell
