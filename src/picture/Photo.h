#pragma once

#include "platform/dao/Field.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class QIODevice;

namespace picture {

// Steps through `length` bytes of a file opened for reading, as a picture is
// stored: first the bytes past the last whole 1024 (when there are any), then
// every whole piece of 1024, each handed to `append` in file order. False
// when the count of whole pieces does not fit a 16-bit number (32 MiB or
// more: nothing is appended then) or when the file gives fewer bytes than
// asked. What `append` throws goes through.
bool appendInPieces(QIODevice &file, qint64 length, const std::function<void(const QByteArray &)> &append);

// What a host tells the user when the picture file chosen in its control
// could not be stored (gone, unreadable, or 32 MiB or more).
QString photoNotStoredMessage(const QString &file);

class FotoPicture;

// The program's picture control: one picture in a framed area, 20 twips in
// from the left and top edges, and the moves of pictures between picture
// files and picture columns. A picture column holds the bytes of one picture
// file exactly as the file held them.
class Photo : public QWidget
{
    Q_OBJECT

public:
    explicit Photo(QWidget *parent = nullptr);
    ~Photo() override;

    // Clears the shown picture.
    void Reset();
    // Loads the file NaamFotoBestand into the picture again, when there is one.
    void Refresh();
    // Lets the user choose a picture file, shows it and keeps its path; the
    // chosen path, or "" when the user cancelled (which clears the picture).
    QString OpenFotoBestand();
    // Copies the chosen file into the field, in pieces of 1024 bytes, and
    // raises OnFotoSaving. Nothing chosen, or a file of 0 bytes: does nothing.
    void FotoOpslaan(dao::Field Veldnaam);
    // Shows the picture the field holds, through the temporary picture file,
    // and raises OnFotoLoading; the temporary file's full path, or "".
    QString LadenFotoBestand(dao::Field Veldnaam);

    // Full path of the file chosen in this control; empty when none.
    QString NaamFotoBestand() const;

    // The kind of field objects the host passes: 1, the only one there is.
    int ConnectionType() const;
    void setConnectionType(int connectionType);
    bool Stretch() const;
    void setStretch(bool stretch);
    // The inner picture's border: 0 none, 1 a single line.
    int BorderStyle() const;
    void setBorderStyle(int borderStyle);
    // Seen in the margin left of and above the inner picture.
    QColor BackColor() const;
    void setBackColor(const QColor &color);
    // The shown picture; a null QImage is no picture.
    QImage Picture() const;
    void setPicture(const QImage &image);
    // The format the loader recognised in the shown picture's bytes ("bmp",
    // "ico", "gif", "jpeg", ...); empty when none is shown or it was set
    // from code.
    QByteArray PictureFormat() const;

    // The control's own window.
    WId hWnd() const;

    // The saved properties. Reading asks for "ConnectionType", "Stretch",
    // "BorderStyle", "BackColor" and "Picture" in that order, each with its
    // default, and applies what it gets; writing gives "Stretch",
    // "ConnectionType", "BorderStyle", "BackColor" and "Picture" in that order,
    // each only when it differs from its default.
    using PropertyReader = std::function<QVariant(const QString &key, const QVariant &defaultValue)>;
    void readProperties(const PropertyReader &readProperty);
    void readProperties(const QVariantMap &properties);
    QList<QPair<QString, QVariant>> writeProperties() const;
    // The defaults of the saved properties.
    static constexpr int DefaultConnectionType = 1;
    static constexpr bool DefaultStretch = true;
    static constexpr int DefaultBorderStyle = 1;
    static QColor defaultBackColor(); // the desktop's button face

signals:
    void OnFotoSaving(bool Succeded, const QString &NaamBestand);
    void OnFotoLoading(bool IsPicture, const QString &ErrorDescription);
    // The user clicked the inner picture (never the margin).
    void Click();
    // A saved property was written from code: its key.
    void propertyChanged(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void placeFoto();
    void showImage(const QImage &image, const QByteArray &format);

    FotoPicture *m_foto;
    QString m_naamFotoBestand;
    int m_connectionType = DefaultConnectionType;
    QColor m_backColor; // invalid: the desktop's button face
    bool m_pressedOnFoto = false;
};

} // namespace picture
