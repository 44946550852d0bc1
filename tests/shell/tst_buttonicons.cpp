/*
 * Checks that every button and tab picture the shell hands out shows colour, both when the program
 * draws it and when the Adwaita desktop icon theme is active. The data function crosses the two
 * modes with the 21 picture functions, making 42 rows. The test function fetches one row and
 * switches the theme on if asked. It then builds the picture, renders it at 32 by 32 and passes
 * the image to testsupport::hasColour. cleanup clears the theme name after each row.
 */
#include "shell/ButtonIcons.h"
#include "support/Looks.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTest>

using Picture = QIcon (*)();

// Registers the function pointer type so that QTest::addColumn<Picture> and QFETCH can carry a
// picture function through the test data.
Q_DECLARE_METATYPE(Picture)

class TestButtonIcons : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyButtonPictureIsInColour_data();
    void everyButtonPictureIsInColour();
};

void TestButtonIcons::cleanup()
{
    // An empty theme name puts the next row back on the pictures the program draws, so a
    // desktop-theme row cannot affect the row that follows it.
    QIcon::setThemeName(QString());
}

void TestButtonIcons::everyButtonPictureIsInColour_data()
{
    QTest::addColumn<bool>("desktopTheme");
    QTest::addColumn<Picture>("picture");
    const struct
    {
        const char *name;
        Picture picture;
    } pictures[] = {
        {"save", shell::saveButtonIcon},
        {"close", shell::closeButtonIcon},
        {"picture", shell::pictureButtonIcon},
        {"add", shell::addButtonIcon},
        {"change", shell::changeButtonIcon},
        {"find", shell::findButtonIcon},
        {"filter", shell::filterButtonIcon},
        {"sort", shell::sortButtonIcon},
        {"delete", shell::deleteButtonIcon},
        {"refresh", shell::refreshButtonIcon},
        {"first", shell::firstButtonIcon},
        {"previous", shell::previousButtonIcon},
        {"next", shell::nextButtonIcon},
        {"last", shell::lastButtonIcon},
        {"photo", shell::photoButtonIcon},
        {"print", shell::printButtonIcon},
        {"grid tab", shell::gridTabIcon},
        {"form tab", shell::formTabIcon},
        {"clear", shell::clearButtonIcon},
        {"lists", shell::listsButtonIcon},
        {"export picture", shell::exportPictureButtonIcon},
    };
    // Drawn by the program, and as the desktop's icon theme gives them, whose
    // symbols are often grey (its refresh and clear pictures above all).
    for (bool desktopTheme : {false, true}) {
        for (const auto &[name, picture] : pictures) {
            // Row tags read, for example, "save, drawn" or "refresh, desktop theme". The outer
            // loop puts all 21 drawn rows before the 21 theme rows.
            QTest::addRow("%s, %s", name, desktopTheme ? "desktop theme" : "drawn") << desktopTheme << picture;
        }
    }
}

void TestButtonIcons::everyButtonPictureIsInColour()
{
    QFETCH(bool, desktopTheme);
    QFETCH(Picture, picture);
    if (desktopTheme) {
        // Rows are skipped rather than failed on machines without that theme folder.
        if (!QDir(QStringLiteral("/usr/share/icons/Adwaita")).exists())
            QSKIP("the desktop's icon theme is not installed");
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    // The picture function is called only here, after the theme has been set, so the desktop-theme
    // rows judge whatever it returns under Adwaita.
    QVERIFY(testsupport::hasColour(picture().pixmap(32, 32).toImage()));
}

QTEST_MAIN(TestButtonIcons)
#include "tst_buttonicons.moc"
