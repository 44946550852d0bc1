#include "Photo.h"

#include "modFotoBestand.h"

#include "platform/dao/DaoError.h"
#include "platform/files/WholeFile.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ProgramFolder.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <exception>
#include <limits>

namespace picture {

namespace {

// Pictures move between files and columns in pieces of this size.
constexpr int ChunkSize = 1024;
// The count of whole pieces is a 16-bit number: 32 MiB or more does not fit.
constexpr qint64 MaxChunkCount = std::numeric_limits<qint16>::max();

const QString &tooLargeDescription()
{
    static const QString text = QStringLiteral("Overloop: de afbeelding is te groot.");
    return text;
}

// The picture loader: the format is recognised from the bytes, whatever the
// file's name, and given with the picture. An empty path is the empty
// picture.
bool loadPicture(const QString &path, QImage *image, QByteArray *format, QString *error)
{
    if (path.isEmpty()) {
        *image = QImage();
        format->clear();
        return true;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Asked before the read: the reader forgets it once it has read.
    const QByteArray recognised = reader.format();
    QImage loaded = reader.read();
    if (loaded.isNull()) {
        *error = reader.errorString();
        return false;
    }
    *image = std::move(loaded);
    *format = recognised;
    return true;
}

// Copies the field's bytes to `path`, the program's scratch copy, whole or
// not at all: whatever stood at `path`, a link above all, is replaced and
// never written through. False, with the reason, when the field cannot be
// read or the file not written; nothing is left behind then.
bool copyToTemporaryFile(dao::Field &field, const QString &path, QString *error)
{
    try {
        files::writeWhole(path, files::Target::Scratch, [&field](QIODevice &file) {
            const qint64 size = field.ActualSize();
            if (size / ChunkSize > MaxChunkCount)
                throw dao::DaoError(dao::ErrorNumber::Overflow, tooLargeDescription());
            // One piece whatever the size, then one more for every further
            // 1024 bytes; each continues where the last one stopped.
            file.write(field.GetChunk(ChunkSize));
            for (qint64 offset = ChunkSize; offset < size; offset += ChunkSize)
                file.write(field.GetChunk(ChunkSize));
        });
    } catch (const dao::DaoError &daoError) {
        *error = daoError.Description();
        return false;
    }
    return true;
}

} // namespace

QString photoNotStoredMessage(const QString &file)
{
    return QStringLiteral("De gekozen foto werd niet opgeslagen.") + QStringLiteral("\n")
           + QStringLiteral("Het bestand %1 kon niet gelezen worden, of is te groot (32 MB of meer).").arg(file);
}

bool appendInPieces(QIODevice &file, qint64 length, const std::function<void(const QByteArray &)> &append)
{
    const qint64 chunkCount = length / ChunkSize;
    const int remainder = int(length % ChunkSize);
    if (chunkCount > MaxChunkCount)
        return false; // overflow of the 16-bit count
    if (remainder > 0) {
        const QByteArray piece = file.read(remainder);
        if (piece.size() != remainder)
            return false;
        append(piece);
    }
    for (qint16 counter = 0; counter < qint16(chunkCount); ++counter) {
        const QByteArray piece = file.read(ChunkSize);
        if (piece.size() != ChunkSize)
            return false;
        append(piece);
    }
    return true;
}

// The inner picture: the image, stretched to its frame or at its own size,
// inside a single-line border when it has one. It takes no mouse events of
// its own: the control decides what a click hit.
class FotoPicture : public QWidget
{
public:
    explicit FotoPicture(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("Foto"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QImage image;
    QByteArray format; // as the loader recognised it; empty when set from code
    bool stretch = Photo::DefaultStretch;
    int borderStyle = Photo::DefaultBorderStyle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QRect area = rect();
        if (borderStyle == 1) {
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            area.adjust(1, 1, -1, -1);
        }
        if (image.isNull() || area.isEmpty())
            return;
        painter.setClipRect(area);
        if (stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(area, image);
        } else {
            painter.drawImage(area.topLeft(), image);
        }
    }
};

Photo::Photo(QWidget *parent)
    : QWidget(parent)
    , m_foto(new FotoPicture(this))
{
    placeFoto();
}

Photo::~Photo() = default;

void Photo::Reset()
{
    showImage(QImage(), QByteArray());
}

void Photo::Refresh()
{
    if (m_naamFotoBestand.isEmpty())
        return;
    QImage image;
    QByteArray format;
    QString error;
    if (loadPicture(m_naamFotoBestand, &image, &format, &error))
        showImage(image, format);
}

QString Photo::OpenFotoBestand()
{
    setEigenaarVenster(this);
    QString filter =
        QStringLiteral("Afbeeldingen(*.bmp;*.ico;*.gif;*.jpg)|*.bmp;*.ico;*.gif;*.jpg|All Files (*.*)|*.*");
    QString titel = QStringLiteral("Kies een afbeelding.");
    QString beginMap = ProgramFolder::pictureFolder() + QLatin1Char('/');
    m_naamFotoBestand = KiesBestand(filter, titel, beginMap);

    // An empty path (cancelled) loads the empty picture. A file that is no
    // picture keeps what was shown, but stays the chosen file.
    QImage image;
    QByteArray format;
    QString error;
    if (loadPicture(m_naamFotoBestand, &image, &format, &error))
        showImage(image, format);
    else
        ui::MsgBox(error, ui::Icon::None, ui::programTitle(), window());
    return m_naamFotoBestand;
}

void Photo::FotoOpslaan(dao::Field Veldnaam)
{
    if (m_naamFotoBestand.isEmpty())
        return;

    bool succeeded = false;
    {
        QFile file(m_naamFotoBestand);
        if (file.open(QIODevice::ReadOnly)) {
            const qint64 length = file.size();
            if (length == 0)
                return;
            try {
                succeeded =
                    appendInPieces(file, length, [&Veldnaam](const QByteArray &piece) { Veldnaam.AppendChunk(piece); });
            } catch (const std::exception &) {
                succeeded = false;
            }
        }
    } // the file is closed here, whatever happened
    emit OnFotoSaving(succeeded, m_naamFotoBestand);
}

QString Photo::LadenFotoBestand(dao::Field Veldnaam)
{
    const QString path = QFileInfo(ProgramFolder::temporaryPictureFile()).absoluteFilePath();
    QString error;
    QImage image;
    QByteArray format;
    if (copyToTemporaryFile(Veldnaam, path, &error) && loadPicture(path, &image, &format, &error)) {
        showImage(image, format);
        emit OnFotoLoading(true, QString());
        return path;
    }
    emit OnFotoLoading(false, error);
    return QString();
}

QString Photo::NaamFotoBestand() const
{
    return m_naamFotoBestand;
}

int Photo::ConnectionType() const
{
    return m_connectionType;
}

void Photo::setConnectionType(int connectionType)
{
    m_connectionType = connectionType;
    emit propertyChanged(QStringLiteral("ConnectionType"));
}

bool Photo::Stretch() const
{
    return m_foto->stretch;
}

void Photo::setStretch(bool stretch)
{
    m_foto->stretch = stretch;
    m_foto->update();
    emit propertyChanged(QStringLiteral("Stretch"));
}

int Photo::BorderStyle() const
{
    return m_foto->borderStyle;
}

void Photo::setBorderStyle(int borderStyle)
{
    m_foto->borderStyle = borderStyle;
    m_foto->update();
    emit propertyChanged(QStringLiteral("BorderStyle"));
}

QColor Photo::BackColor() const
{
    return m_backColor.isValid() ? m_backColor : palette().color(QPalette::Button);
}

void Photo::setBackColor(const QColor &color)
{
    m_backColor = color;
    update();
    emit propertyChanged(QStringLiteral("BackColor"));
}

QImage Photo::Picture() const
{
    return m_foto->image;
}

QByteArray Photo::PictureFormat() const
{
    return m_foto->format;
}

void Photo::setPicture(const QImage &image)
{
    showImage(image, QByteArray());
    emit propertyChanged(QStringLiteral("Picture"));
}

WId Photo::hWnd() const
{
    return winId();
}

QColor Photo::defaultBackColor()
{
    return QApplication::palette().color(QPalette::Button);
}

void Photo::readProperties(const PropertyReader &readProperty)
{
    m_connectionType = readProperty(QStringLiteral("ConnectionType"), DefaultConnectionType).toInt();
    m_foto->stretch = readProperty(QStringLiteral("Stretch"), DefaultStretch).toBool();
    m_foto->borderStyle = readProperty(QStringLiteral("BorderStyle"), DefaultBorderStyle).toInt();
    const QColor backColor = readProperty(QStringLiteral("BackColor"), defaultBackColor()).value<QColor>();
    // The default follows the desktop's button face, also when it changes later.
    m_backColor = backColor == defaultBackColor() ? QColor() : backColor;
    m_foto->image = readProperty(QStringLiteral("Picture"), QImage()).value<QImage>();
    m_foto->format.clear();
    m_foto->update();
    update();
}

void Photo::readProperties(const QVariantMap &properties)
{
    readProperties([&properties](const QString &key, const QVariant &defaultValue) {
        return properties.value(key, defaultValue);
    });
}

QList<QPair<QString, QVariant>> Photo::writeProperties() const
{
    QList<QPair<QString, QVariant>> properties;
    if (Stretch() != DefaultStretch)
        properties.append({QStringLiteral("Stretch"), Stretch()});
    if (m_connectionType != DefaultConnectionType)
        properties.append({QStringLiteral("ConnectionType"), m_connectionType});
    if (BorderStyle() != DefaultBorderStyle)
        properties.append({QStringLiteral("BorderStyle"), BorderStyle()});
    if (m_backColor.isValid() && m_backColor != defaultBackColor())
        properties.append({QStringLiteral("BackColor"), m_backColor});
    if (!Picture().isNull())
        properties.append({QStringLiteral("Picture"), Picture()});
    return properties;
}

void Photo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFoto();
}

void Photo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackColor());
}

void Photo::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedOnFoto = m_foto->geometry().contains(event->position().toPoint());
    event->accept();
}

void Photo::mouseReleaseEvent(QMouseEvent *event)
{
    const bool onFoto = m_foto->geometry().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        const bool click = m_pressedOnFoto && onFoto;
        m_pressedOnFoto = false;
        if (click)
            emit Click();
    }
    event->accept();
}

void Photo::placeFoto()
{
    // 20 twips in from the left and the top; the picture reaches the right
    // and bottom edges, so the back colour shows as a margin at left and top.
    const int margin = ui::twipsToPixels(20);
    m_foto->setGeometry(margin, margin, qMax(0, width() - margin), qMax(0, height() - margin));
}

void Photo::showImage(const QImage &image, const QByteArray &format)
{
    m_foto->image = image;
    m_foto->format = format;
    m_foto->update();
}

} // namespace picture
