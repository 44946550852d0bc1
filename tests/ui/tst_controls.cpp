/*
 * Checks the widgets that the ui helpers build on a window with the program's background. Each
 * control must take the name, parent and twips place it is given and use the input colours and
 * Arial fonts. When disabled it must grey as the platform does, long values must show from their
 * first character while typing keeps the cursor in view, and picture buttons, rounded shapes and
 * drop-downs must draw in the expected colours. init gives every test a fresh window and cleanup
 * destroys it, so controls added by one test never reach the next. Tests that grab or measure what
 * is drawn first show the window and wait until it is exposed.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "support/Looks.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A picture in clear colours: red, green and blue stripes.
QIcon colourPicture()
{
    // The stripes fill rows 0-9, 11-20 and 22-31, so rows 10 and 21 stay transparent; only the
    // three pure colours and transparency appear.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, 32, 10, Qt::red);
    painter.fillRect(0, 11, 32, 10, Qt::green);
    painter.fillRect(0, 22, 32, 10, Qt::blue);
    return QIcon(pixmap);
}

const QString longValue = QStringLiteral("4 - Sciencefiction / Fantasy en nog veel meer dan dat");

} // namespace

using testsupport::firstShownPosition;
using testsupport::greyedAndFaded;
using testsupport::hasColour;

// QTest runs each private slot as a test, calling init before it and cleanup after it; a slot
// ending in _data supplies the rows its namesake runs once per row.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls_takeTheirNameAndPlace();
    void inputs_colouredWhileEnabledAndGreyedWhenDisabled_data();
    void inputs_colouredWhileEnabledAndGreyedWhenDisabled();
    void values_showFromTheirFirstCharacter_data();
    void values_showFromTheirFirstCharacter();
    void typing_staysWhereTheUserTypes_data();
    void typing_staysWhereTheUserTypes();
    void pictureButton_greyedAndFadedWhenDisabled();
    void roundedShape_isFilledWithItsColour();
    void dropDown_showsTheColourOfItsLook_data();
    void dropDown_showsTheColourOfItsLook();

private:
    // Deleting it also deletes every control a test added to it, since the helpers make them its
    // children.
    std::unique_ptr<QWidget> m_window;
};

void TestControls::init()
{
    m_window = std::make_unique<QWidget>();
    ui::setWindowBackground(m_window.get());
    // A window of 6000 by 4000 twips, converted to pixels, is large enough for every place the
    // tests use.
    m_window->resize(ui::twipsRect(0, 0, 6000, 4000).size());
}

void TestControls::cleanup()
{
    m_window.reset();
}

void TestControls::controls_takeTheirNameAndPlace()
{
    QWidget *window = m_window.get();
    // The same four twips numbers as the rectangle below, so every control's geometry must come
    // out as exactly that pixel rectangle.
    const ui::Place place{240, 1800, 3975, 315};
    const QRect pixels = ui::twipsRect(240, 1800, 3975, 315);

    const QList<QWidget *> controls = {
        ui::addLabel(window, "lblZoeken", "ZOEK NAAR :", place),
        ui::addPicture(window, "imgZoeken", place, QPixmap(8, 8)),
        ui::addPictureButton(window, "cmdZoeken", colourPicture(), "ZOEKEN", place),
        ui::addTextBox(window, "txtZoeken", place),
        ui::addDropDown(window, "cboZoeken", place, ui::DropDown::ChoiceOnly),
        ui::addPanel(window, "fraNavigeren", place, ui::colours::silver),
        ui::addRoundedShape(window, "Shape2", place),
    };
    for (QWidget *control : controls) {
        QCOMPARE(control->parentWidget(), window);
        QCOMPARE(window->findChild<QWidget *>(control->objectName()), control);
        QCOMPARE(control->geometry(), pixels);
    }
    // setWindowBackground in init must have given the window this grey.
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    // controls[2] is the picture button, whose caption has to show as its tool tip rather than as
    // text.
    QCOMPARE(qobject_cast<QToolButton *>(controls[2])->toolTip(), QStringLiteral("ZOEKEN"));

    // A separator runs along its height from left to right.
    QFrame *line = ui::addEtchedLine(window, "Line1", 240, 1335, 4320);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
    QCOMPARE(line->geometry().left(), ui::twipsToPixels(240));
    QCOMPARE(line->geometry().width(), ui::twipsToPixels(4320 - 240));
    // The line has some thickness, so its centre may land one pixel from the converted position.
    QVERIFY(std::abs(line->geometry().center().y() - ui::twipsToPixels(1335)) <= 1);

    // A caption without a name stays unnamed.
    QVERIFY(ui::addLabel(window, QString(), "Titel :", place)->objectName().isEmpty());
}

void TestControls::inputs_colouredWhileEnabledAndGreyedWhenDisabled_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text box") << "text box";
    QTest::newRow("editable drop-down") << "editable";
    QTest::newRow("editable drop-down, edit box of the caller's") << "editable, own box";
    QTest::newRow("drop-down to choose from") << "choice";
    QTest::newRow("label") << "label";
}

void TestControls::inputs_colouredWhileEnabledAndGreyedWhenDisabled()
{
    QFETCH(QString, kind);
    QWidget *window = m_window.get();
    const ui::Place place{240, 240, 2655, 360};
    QWidget *input = nullptr;
    // An editable drop-down draws its text in its line edit, so both palettes are checked there;
    // the other kinds draw it themselves.
    QList<QWidget *> painted; // what draws the text
    if (kind == "text box") {
        input = ui::addTextBox(window, "txtZoeken", place);
        painted = {input};
    } else if (kind.startsWith("editable")) {
        auto *list = ui::addDropDown(window, "cboGenre", place, ui::DropDown::Editable);
        if (kind.endsWith("own box"))
            ui::setEditBox(list, new QLineEdit);
        input = list;
        painted = {list, list->lineEdit()};
    } else if (kind == "choice") {
        input = ui::addDropDown(window, "cboZoeken", place, ui::DropDown::ChoiceOnly);
        painted = {input};
    } else {
        input = ui::addLabel(window, "lblUitleg", "Tik een tekst", place,
                             {.font = ui::arial(11.25, true), .text = ui::colours::darkRed});
        painted = {input};
    }
    const bool isLabel = kind == "label";
    // The label is given dark red in its look; the inputs are expected to use navy by default.
    const QColor text = isLabel ? ui::colours::darkRed : ui::colours::navy;

    // Disabled first: the Active and Inactive groups must still hold the enabled colours while the
    // Disabled group must match the platform's palette for that widget's class.
    input->setEnabled(false);
    for (QWidget *widget : painted) {
        const QPalette palette = widget->palette();
        const QPalette platform = QApplication::palette(widget);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(palette.color(group, isLabel ? QPalette::WindowText : QPalette::Text), text);
            if (!isLabel)
                QCOMPARE(palette.color(group, QPalette::Base), ui::colours::lightYellow);
        }
        // Disabled, it looks as the platform greys a disabled control.
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::WindowText, QPalette::Button})
            QCOMPARE(palette.color(QPalette::Disabled, role), platform.color(QPalette::Disabled, role));
    }
    // The label keeps the 11.25-point font it was given; inputs get 9.75-point Arial.
    QCOMPARE(input->font().pointSizeF(), isLabel ? 11.25 : 9.75);
    QCOMPARE(input->font().family(), QStringLiteral("Arial"));
}

void TestControls::values_showFromTheirFirstCharacter_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("text box, set by the program") << "text box";
    QTest::newRow("text box, set while it has the focus") << "focused text box";
    QTest::newRow("drop-down, text set by the program") << "edit text";
    QTest::newRow("drop-down, entry chosen by the program") << "index";
    QTest::newRow("drop-down, entry chosen by the user") << "arrow key";
    QTest::newRow("drop-down, edit box of the caller's, text set") << "edit text, own box";
    QTest::newRow("drop-down, edit box of the caller's, entry chosen") << "arrow key, own box";
}

void TestControls::values_showFromTheirFirstCharacter()
{
    QFETCH(QString, how);
    QWidget *window = m_window.get();
    // Narrow enough that the value cannot show whole.
    const ui::Place place{240, 240, 1200, 360};
    QLineEdit *box = nullptr;
    QComboBox *list = nullptr;
    if (how.contains("text box")) {
        box = ui::addTextBox(window, "txtTitel", place);
    } else {
        list = ui::addDropDown(window, "cboGenre", place, ui::DropDown::Editable);
        list->addItems({QStringLiteral("1 - Roman"), longValue});
        if (how.endsWith("own box"))
            ui::setEditBox(list, new QLineEdit);
        box = list->lineEdit();
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Without this precondition the value might fit whole, and a first shown position of 0 would
    // prove nothing.
    QVERIFY(box->fontMetrics().horizontalAdvance(longValue) > box->contentsRect().width());

    if (how == "text box") {
        box->setText(longValue);
    } else if (how == "focused text box") {
        // With the focus, setting the text places the cursor at its end, yet the start must still
        // be what shows.
        box->setFocus();
        box->setText(longValue);
    } else if (how.startsWith("edit text")) {
        list->setEditText(longValue);
    } else if (how == "index") {
        // Index 1 is longValue, added after "1 - Roman".
        list->setCurrentIndex(1);
    } else {
        list->setFocus();
        // Adding items to the empty drop-down made entry 0 current, so Down moves to entry 1,
        // longValue.
        QTest::keyClick(list, Qt::Key_Down);
    }

    QCOMPARE(box->text(), longValue);
    // 0 means the value's first character is at the left edge of the box.
    QCOMPARE(firstShownPosition(box), 0);
}

void TestControls::typing_staysWhereTheUserTypes_data()
{
    QTest::addColumn<bool>("inDropDown");
    QTest::newRow("text box") << false;
    QTest::newRow("editable drop-down") << true;
}

void TestControls::typing_staysWhereTheUserTypes()
{
    QFETCH(bool, inDropDown);
    QWidget *window = m_window.get();
    const ui::Place place{240, 240, 1200, 360};
    QLineEdit *box = inDropDown ? ui::addDropDown(window, "cboGenre", place, ui::DropDown::Editable)->lineEdit()
                                : ui::addTextBox(window, "txtTitel", place);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    box->setText(longValue);
    box->setFocus();
    // Moves the cursor to the end without selecting, so the keys that follow append rather than
    // replace.
    box->end(false);

    QTest::keyClicks(box, QStringLiteral(" abc"));

    QCOMPARE(box->text(), longValue + QStringLiteral(" abc"));
    QCOMPARE(box->cursorPosition(), int(box->text().size()));
    // The rule that values show from their first character must not pull the view back to the
    // start while the user types.
    QVERIFY(firstShownPosition(box) > 0); // the end, where the user types, is in view
}

void TestControls::pictureButton_greyedAndFadedWhenDisabled()
{
    QToolButton *button =
        ui::addPictureButton(m_window.get(), "cmdWissen", colourPicture(), "VERWIJDEREN", {240, 240, 615, 615});
    const QSize side = button->iconSize();
    // An empty size would ask for empty pixmaps, and the colour checks below would then prove
    // nothing.
    QVERIFY(!side.isEmpty());

    QVERIFY(hasColour(button->icon().pixmap(side, QIcon::Normal).toImage()));
    QVERIFY(hasColour(button->icon().pixmap(side, QIcon::Active).toImage()));
    // Normal and Active keep the picture's colours; Disabled must be turned grey and faded.
    QVERIFY(greyedAndFaded(button->icon().pixmap(side, QIcon::Disabled).toImage()));

    // What the user sees: the button drawn enabled and disabled differ.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // grab paints the button as the user sees it, so the disabled check covers the drawing itself
    // and not just the icon's pixmaps.
    const QImage enabled = button->grab().toImage();
    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    QVERIFY(hasColour(enabled));
    QVERIFY(!hasColour(disabled));
}

void TestControls::roundedShape_isFilledWithItsColour()
{
    QFrame *shape = ui::addRoundedShape(m_window.get(), "Shape2", {120, 120, 1575, 855});
    const QImage drawn = shape->grab().toImage();
    // The shape is filled silver; its centre pixel lies well inside the rounded outline.
    QCOMPARE(drawn.pixelColor(drawn.rect().center()), ui::colours::silver);
    // Its corners are rounded off: the window shows through them.
    QVERIFY(drawn.pixelColor(0, 0) != ui::colours::silver);
}

void TestControls::dropDown_showsTheColourOfItsLook_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("to choose from") << false;
    QTest::newRow("editable") << true;
}

// What the user sees of a drop-down's field, right of its short text and
// left of its arrow: the light yellow of an input, as drawn.
void TestControls::dropDown_showsTheColourOfItsLook()
{
    QFETCH(bool, editable);
    QComboBox *list = ui::addDropDown(m_window.get(), "cboZoeken", {240, 240, 2655, 360},
                                      editable ? ui::DropDown::Editable : ui::DropDown::ChoiceOnly);
    list->addItems({QStringLiteral("A"), QStringLiteral("B")});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    const QImage drawn = list->grab().toImage();
    // At 30% and 60% of the width, halfway down, the points lie right of the one-letter text and
    // left of the arrow, so only the field's fill shows there.
    for (const QPoint &point :
         {QPoint(drawn.width() * 3 / 10, drawn.height() / 2), QPoint(drawn.width() * 6 / 10, drawn.height() / 2)})
        QCOMPARE(drawn.pixelColor(point), ui::colours::lightYellow);
}

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
