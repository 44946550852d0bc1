/*
 * Builds the kit's controls. Each builder creates a Qt widget under its parent, names it, applies
 * a Look through the palette, and sizes it from twips through place. Three private classes change
 * how things are drawn: an icon engine that greys a picture in the disabled mode, a frame that
 * paints a filled rounded rectangle, and a combo box that repaints its field in the palette's base
 * colour. keepStartInView is wired into the text boxes and editable drop-downs the kit makes, and
 * into boxes given through setEditBox.
 */
#include "Controls.h"

#include "Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

namespace ui {

namespace {

void setColour(QPalette &palette, QPalette::ColorRole role, const QColor &colour)
{
    // The Disabled group is left untouched, which is how setLook keeps the platform's greyed
    // colours on a disabled control.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, colour);
}

void name(QWidget *control, const QString &objectName)
{
    if (!objectName.isEmpty())
        control->setObjectName(objectName);
}

// A picture greyed and faded: what a disabled button shows.
QPixmap greyed(const QPixmap &picture)
{
    // A null picture is returned as it is, with nothing to convert.
    if (picture.isNull())
        return picture;
    // Converting to ARGB32 makes every scan line an array of QRgb that the loop rewrites in place,
    // whatever format the source had.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The grey range is squeezed into 96..255 and lightened: black (grey 0) becomes 96,
            // white becomes 96 + 255*5/8 = 255. An opaque alpha of 255 falls to 102.
            const int grey = 96 + qGray(line[x]) * 5 / 8;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // Keeping the source's device pixel ratio makes the greyed picture draw at the same logical
    // size as the original.
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

// The picture of a button, drawn as the picture itself in every mode but
// the disabled one, in which it is drawn greyed.
class GreyedWhenDisabledEngine : public QIconEngine
{
public:
    explicit GreyedWhenDisabledEngine(const QIcon &picture)
        : m_picture(picture)
    {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The disabled picture is derived from the Normal one, so any disabled rendering the icon
        // has of its own is never used.
        if (mode == QIcon::Disabled)
            return greyed(m_picture.pixmap(size, QIcon::Normal, state));
        return m_picture.pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter without a device counts as ratio 1. Scaling by the ratio gives enough device
        // pixels: a 16x16 rectangle at ratio 2 asks for a 32x32 pixmap, which the ratio set next
        // draws back as 16x16.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State state) override
    {
        // Sizes are always asked of Normal mode, because every mode is drawn from the Normal
        // pixmaps.
        return m_picture.actualSize(size, QIcon::Normal, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State state) override
    {
        return m_picture.availableSizes(QIcon::Normal, state);
    }

    bool isNull() override { return m_picture.isNull(); }
    QString key() const override { return QStringLiteral("GreyedWhenDisabled"); }
    // The wrapped icon is handed to the copy, so a QIcon that detaches keeps the same greying
    // behaviour.
    QIconEngine *clone() const override { return new GreyedWhenDisabledEngine(m_picture); }

private:
    QIcon m_picture;
};

// A rounded rectangle with a thin dark edge, filled with one colour.
class RoundedShape : public QFrame
{
public:
    RoundedShape(const QColor &fill, QWidget *parent)
        : QFrame(parent)
        , m_fill(fill)
    {
        setFrameShape(QFrame::NoFrame);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours::edgeGrey, 1));
        painter.setBrush(m_fill);
        // The half-pixel inset keeps the 1-pixel antialiased pen inside the widget, so the edge is
        // not clipped. The corner radius is 8 pixels.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    QColor m_fill;
};

// A drop-down the user only chooses from. The style draws it as a button,
// in a shade of its own of the button colour; its field shows the colour of
// its look (the base of its palette, greyed when disabled) as the field of
// an editable one does.
class ChoiceList : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        // setLook puts the look's text colour into ButtonText, so the label drawn below follows
        // it.
        painter.setPen(palette().color(QPalette::ButtonText));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // The order matters: frame first, then the field filled with Base over it, then the label
        // on top. Filling after the label would hide the text.
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        painter.fillRect(field, palette().color(QPalette::Base));
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace

void place(QWidget *control, const Place &place)
{
    placeTwips(control, place.left, place.top, place.width, place.height);
}

void setLook(QWidget *control, const Look &look)
{
    // The font is set only when the look has one; otherwise the control keeps what it inherits.
    if (look.font)
        control->setFont(*look.font);
    // With neither colour valid, the palette is not touched at all.
    if (!look.text.isValid() && !look.background.isValid())
        return;
    QPalette palette = control->palette();
    if (look.text.isValid()) {
        // One colour feeds three roles: WindowText for labels, Text for inputs, and ButtonText for
        // a choice-only drop-down's label.
        setColour(palette, QPalette::WindowText, look.text);
        setColour(palette, QPalette::Text, look.text);
        setColour(palette, QPalette::ButtonText, look.text);
    }
    // Only Base, the inside of an input, takes the background; a label's surroundings keep the
    // window colour.
    if (look.background.isValid())
        setColour(palette, QPalette::Base, look.background);
    control->setPalette(palette);
}

void setWindowBackground(QWidget *window, const QColor &colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    // Without auto-fill, a child widget does not paint its Window role and the colour would not
    // show.
    window->setAutoFillBackground(true);
}

QLabel *addLabel(QWidget *parent, const QString &objectName, const QString &text, const Place &where, const Look &look,
                 Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    name(label, objectName);
    setLook(label, look);
    label->setAlignment(alignment);
    place(label, where);
    return label;
}

void fitToText(QLabel *label, int left, int top)
{
    // adjustSize measures the text in the current font, so the font must already be set before
    // this call.
    label->adjustSize();
    label->move(twipsToPixels(left), twipsToPixels(top));
}

QLabel *addPicture(QWidget *parent, const QString &objectName, const Place &where, const QPixmap &picture,
                   bool stretched)
{
    auto *image = new QLabel(parent);
    name(image, objectName);
    image->setScaledContents(stretched);
    place(image, where);
    // A null picture leaves the label empty, ready for a later setPixmap.
    if (!picture.isNull())
        image->setPixmap(picture);
    return image;
}

QLabel *addBorder(QWidget *parent, const QString &objectName, const Place &where)
{
    auto *border = new QLabel(parent);
    name(border, objectName);
    border->setFrameShape(QFrame::Box);
    border->setFrameShadow(QFrame::Plain);
    border->setLineWidth(1);
    place(border, where);
    return border;
}

QToolButton *addPictureButton(QWidget *parent, const QString &objectName, const QIcon &picture, const QString &toolTip,
                              const Place &where)
{
    auto *button = new QToolButton(parent);
    name(button, objectName);
    button->setIcon(greyedWhenDisabled(picture));
    button->setToolTip(toolTip);
    place(button, where);
    // Read after place, so the icon side is three quarters of the placed button's shorter side: a
    // 32x24-pixel button gets 18x18.
    const int side = std::min(button->width(), button->height()) * 3 / 4;
    button->setIconSize(QSize(side, side));
    return button;
}

QLineEdit *addTextBox(QWidget *parent, const QString &objectName, const Place &where, const Look &look)
{
    auto *box = new QLineEdit(parent);
    name(box, objectName);
    setLook(box, look);
    keepStartInView(box);
    place(box, where);
    return box;
}

QComboBox *addDropDown(QWidget *parent, const QString &objectName, const Place &where, DropDown kind, const Look &look)
{
    // Only ChoiceOnly gets the repainting ChoiceList; an editable one is a plain QComboBox whose
    // line edit shows the field.
    QComboBox *list = kind == DropDown::Editable ? new QComboBox(parent) : new ChoiceList(parent);
    name(list, objectName);
    setLook(list, look);
    if (kind == DropDown::Editable) {
        list->setEditable(true);
        // NoInsert keeps typed text out of the list, and removing the completer stops the text
        // being completed as the user types.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr);
        // The line edit that setEditable created gets the look too, so its field shows the input
        // colours.
        setLook(list->lineEdit(), look);
        keepStartInView(list->lineEdit());
    }
    place(list, where);
    return list;
}

void setEditBox(QComboBox *list, QLineEdit *box)
{
    // A child of the drop-down, the box takes its font and colours.
    keepStartInView(box);
    // keepStartInView connects before the box joins the drop-down, so its slot runs ahead of the
    // drop-down's own handlers, as Qt calls slots in connection order.
    list->setLineEdit(box);
}

QFrame *addPanel(QWidget *parent, const QString &objectName, const Place &where, const QColor &fill)
{
    auto *panel = new QFrame(parent);
    name(panel, objectName);
    panel->setFrameShape(QFrame::NoFrame);
    // An invalid (default) colour leaves the panel unfilled, showing what lies behind it.
    if (fill.isValid())
        setWindowBackground(panel, fill);
    place(panel, where);
    return panel;
}

QFrame *addRoundedShape(QWidget *parent, const QString &objectName, const Place &where, const QColor &fill)
{
    auto *shape = new RoundedShape(fill, parent);
    name(shape, objectName);
    place(shape, where);
    return shape;
}

QFrame *addEtchedLine(QWidget *parent, const QString &objectName, int left, int top, int right)
{
    auto *line = new QFrame(parent);
    name(line, objectName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    const QRect course = twipsRect(left, top, right - left, 0);
    // The frame is two pixels tall and starts one pixel above the course, so the sunken line's
    // dark and light halves straddle the height given in twips.
    line->setGeometry(course.left(), course.top() - 1, course.width(), 2);
    return line;
}

void keepStartInView(QLineEdit *box)
{
    // Setting the text from the program leaves the box unmodified; the
    // user's typing marks it modified.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        // Text set by setText leaves the box unmodified, so only program-set or list-chosen text
        // is scrolled back to its start.
        if (!box->isModified())
            box->setCursorPosition(0);
    });
}

QIcon greyedWhenDisabled(const QIcon &picture)
{
    // A null icon is returned unwrapped, so the button shows no picture.
    if (picture.isNull())
        return picture;
    return QIcon(new GreyedWhenDisabledEngine(picture));
}

} // namespace ui
