/*
 * Builds the about window from code: a painted background and logo, bold labels placed in twips,
 * the read-only agreement text and a close button. It then fixes the window at its placed size.
 * The constructor runs buildControls before load, because load copies the hidden curHand label's
 * pointing-hand cursor onto the mail and site labels. Clicking those labels opens a mailto address
 * or the web site through the desktop. The close button closes the window, which then deletes
 * itself.
 */
#include "frmGebruik.h"
#include "WindowPlaces.h"

#include "ButtonIcons.h"
#include "Gebruiksovereenkomst.h"
#include "Maker.h"
#include "platform/ui/Clicks.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QUrl>

namespace shell {

namespace {

namespace colours = ui::colours;

// A soft grey-blue wash with a few faint arcs: the window's background.
QPixmap backgroundPicture(const QSize &size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, size.width(), size.height());
    wash.setColorAt(0, QColor(0xf2, 0xf2, 0xf2));
    wash.setColorAt(1, QColor(0xc8, 0xd2, 0xe4));
    painter.fillRect(pixmap.rect(), wash);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 2));
    // Four arcs are centred on the bottom-right corner, each a third of the height wider than the
    // last: for a height of 300 the radii are 100, 200, 300 and 400, so the last two reach past
    // the top edge and only their lower-left quarters show.
    for (int i = 1; i <= 4; ++i) {
        const int r = size.height() * i / 3;
        painter.drawEllipse(QPoint(size.width(), size.height()), r, r);
    }
    return pixmap;
}

// The maker's logo: his name on a dark blue rounded plate.
QPixmap makerLogo()
{
    const QRect plate(0, 0, 240, 120);
    return ui::drawnPixmap(plate.size(), [&plate](QPainter &painter) {
        painter.setPen(QPen(QColor(0x00, 0x00, 0x60), 3));
        painter.setBrush(QColor(0x00, 0x20, 0x90));
        // Inset by 2 from the 240 by 120 plate so that the 3-pixel pen, drawn half inside and half
        // outside the edge, stays within the pixmap.
        painter.drawRoundedRect(QRectF(2, 2, 236, 116), 18, 18);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(44);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(plate, Qt::AlignCenter, QStringLiteral("DREMSO"));
    });
}

// The labels are bold in the window's font; the links and the heading are
// underlined too.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QColor &colour, bool underline, int left,
              int top, int width, int height = 300)
{
    QFont font = parent->font();
    font.setBold(true);
    font.setUnderline(underline);
    return ui::addLabel(parent, QLatin1String(name), text, {left, top, width, height}, {.font = font, .text = colour});
}

} // namespace

frmGebruik::frmGebruik(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmGebruik"));
    // Closing deletes the window, so each showing needs a new frmGebruik.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Over DREMSO"));
    ui::setWindowBackground(this);
    buildControls();
    load();
}

frmGebruik::~frmGebruik() = default;

void frmGebruik::buildControls()
{
    m_imgOstrawe = ui::addPicture(this, QStringLiteral("imgOstrawe"),
                                  {0, 0, CategoryWindowPlace.width, CategoryWindowPlace.height}, QPixmap());
    // The background is drawn only after addPicture has placed the label, because it is sized to
    // the label's pixel size, which the twips rectangle decides.
    m_imgOstrawe->setPixmap(backgroundPicture(m_imgOstrawe->size()));
    m_imgDremso = ui::addPicture(this, QStringLiteral("imgDremso"), {120, 120, 2400, 1200}, makerLogo());

    m_lblEmail = label(this, "lblEmail", QStringLiteral("E-mail : "), colours::darkBlue, false, 2760, 300, 1200);
    m_lblMail = label(this, "lblMail", maker::mailAddress(), colours::linkBlue, true, 3960, 300, 4800);
    m_lblWebsite = label(this, "lblWebsite", QStringLiteral("Website : "), colours::darkBlue, false, 2760, 720, 1200);
    m_lblUrl = label(this, "lblUrl", maker::webSite(), colours::linkBlue, true, 3960, 720, 4800);
    m_lblGebruik =
        label(this, "lblGebruik", QStringLiteral("GEBRUIKSOVEREENKOMST"), colours::red, true, 240, 1560, 4800, 360);

    m_text2 = new QPlainTextEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setReadOnly(true);
    m_text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text2->setPlainText(gebruiksovereenkomst());
    ui::setLook(m_text2, {.background = colours::lightYellow});
    ui::place(m_text2, {240, 1980, 11520, 5115});

    m_shape2 = ui::addRoundedShape(this, QStringLiteral("Shape2"), {11040, 120, 840, 840});
    m_cmdSluiten = ui::addPictureButton(this, QStringLiteral("cmdSluiten"), closeButtonIcon(),
                                        QStringLiteral("SLUITEN"), {11160, 240, 600, 600});
    m_cmdSluiten->setAutoRaise(true);

    // A hidden label that exists only to carry the pointing-hand cursor; load copies that cursor
    // onto the two link labels.
    m_curHand = new QLabel(this);
    m_curHand->setObjectName(QStringLiteral("curHand"));
    m_curHand->setCursor(Qt::PointingHandCursor);
    m_curHand->hide();

    ui::onClick(m_lblMail, [this] { lblMail_Click(); });
    ui::onClick(m_lblUrl, [this] { lblUrl_Click(); });
    connect(m_cmdSluiten, &QToolButton::clicked, this, &frmGebruik::cmdSluiten_Click);
}

void frmGebruik::load()
{
    placeWindow(this, CategoryWindowPlace);
    // Fixed at the size that placeWindow gave, so the window cannot be resized afterwards.
    setFixedSize(size());
    m_lblMail->setCursor(m_curHand->cursor());
    m_lblUrl->setCursor(m_curHand->cursor());
}

void frmGebruik::lblMail_Click()
{
    // The subject is percent-encoded so that spaces or an ampersand in it cannot end or split the
    // query: a subject of "a b" becomes "a%20b".
    const QString subject = QString::fromLatin1(QUrl::toPercentEncoding(maker::mailSubject()));
    ui::openUrl(QUrl(QStringLiteral("mailto:") + maker::mailAddress() + QStringLiteral("?subject=") + subject));
}

void frmGebruik::lblUrl_Click()
{
    ui::openUrl(QUrl(maker::webSite()));
}

void frmGebruik::cmdSluiten_Click()
{
    close();
}

} // namespace shell
