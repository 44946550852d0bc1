/*
 * The main window. It builds a menu and a tab strip with one entry per category, and both end in
 * the categoryChosen signal. load() opens the catalogue and starts the intro timer, whose first
 * tick closes the intro. A tab click hides the strip, and a press on the empty background brings
 * it back. The settings and about windows are made on first use and reused, and closing unloads
 * every other window before the connection closes.
 */
#include "frmBrosvelde.h"

#include "Pictures.h"
#include "frmGebruik.h"
#include "frmInstellingen.h"
#include "frmIntro.h"
#include "modBrosvelde.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/ProgramFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace shell {

namespace {

// Entries and separators carry object names such as mnuHelp, so they can be found by name.
QAction *addEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

frmBrosvelde::frmBrosvelde(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmBrosvelde"));
    setWindowTitle(QStringLiteral(" BROSVELDE"));
    setWindowIcon(programIcon());

    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("achtergrond"));
    ui::setWindowBackground(background);
    // The background's filter is how presses outside any child window reach eventFilter.
    background->installEventFilter(this);
    setCentralWidget(background);

    buildMenu();
    buildTabStrip();

    m_introTimer = new QTimer(this);
    m_introTimer->setObjectName(QStringLiteral("tmrIntro"));
    // The first tick, three seconds after load() starts the timer, ends the intro; tmrIntro_Timer
    // stops the timer then, so it fires only once.
    m_introTimer->setInterval(3000);
    connect(m_introTimer, &QTimer::timeout, this, &frmBrosvelde::tmrIntro_Timer);
}

frmBrosvelde::~frmBrosvelde() = default;

void frmBrosvelde::buildMenu()
{
    m_menu = menuBar()->addMenu(QStringLiteral("Menu : dit programma gebruiken"));
    m_menu->setObjectName(QStringLiteral("mnuMenu"));
    connect(addEntry(m_menu, "mnuInstellingen", QStringLiteral("Instellingen")), &QAction::triggered, this,
            &frmBrosvelde::mnuInstellingen_Click);
    addSeparator(m_menu, "tussenlijn1");
    for (const CategorieInfo &info : allCategorieInfo) {
        QAction *entry = addEntry(m_menu, info.menuEntry.data(), QString(info.menuCaption));
        const Categorie categorie = info.categorie;
        // The category is captured by value, so each entry opens its own category.
        connect(entry, &QAction::triggered, this, [this, categorie] { openCategory(categorie); });
    }
    addSeparator(m_menu, "tussenlijn2");
    connect(addEntry(m_menu, "mnuHelp", QStringLiteral("Help")), &QAction::triggered, this,
            &frmBrosvelde::mnuHelp_Click);
    addSeparator(m_menu, "tussenlijn4");
    connect(addEntry(m_menu, "mnuInfo", QStringLiteral("Over DREMSO")), &QAction::triggered, this,
            &frmBrosvelde::mnuInfo_Click);
    addSeparator(m_menu, "tussenlijn3");
    connect(addEntry(m_menu, "mnuSluiten", QStringLiteral("Afsluiten")), &QAction::triggered, this,
            &frmBrosvelde::mnuSluiten_Click);
}

void frmBrosvelde::buildTabStrip()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    // Hiding the toggle action and turning off the context menu leave the user no way to hide the
    // toolbar; only the code shows and hides it.
    m_toolbar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    m_tabStrip = new QTabBar(m_toolbar);
    m_tabStrip->setObjectName(QStringLiteral("SSTab1"));
    m_tabStrip->setExpanding(false);
    m_tabStrip->setDrawBase(false);
    // Tab i is the i-th entry of allCategorieInfo, which tabStripClicked relies on through
    // categorieFromIndex.
    for (const CategorieInfo &info : allCategorieInfo)
        m_tabStrip->addTab(categoryIcon(info.categorie), QString(info.tabCaption));
    m_toolbar->addWidget(m_tabStrip);
    // A double click's second press usually lands on the background, because the first click
    // already hid the strip; eventFilter handles that press.
    connect(m_tabStrip, &QTabBar::tabBarClicked, this, &frmBrosvelde::tabStripClicked);
    connect(m_tabStrip, &QTabBar::tabBarDoubleClicked, this, &frmBrosvelde::tabStripClicked);
}

// Returns false, after a warning, when the catalogue cannot be opened, and the program should end
// then. It returns true otherwise, even when reading the settings table fails.
bool frmBrosvelde::load()
{
    // Without a window manager to maximise it, it still covers the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();

    // A file is a catalogue when it holds the settings table; a window whose
    // category table is missing reports that itself when it opens.
    const QString catalogue = ProgramFolder::catalogueFile();
    QString cause;
    try {
        Verbinding().Open(catalogue, {QStringLiteral("tblInstellingen")});
    } catch (const dao::DaoError &error) {
        // A missing file gets only the not-found message; the error's description is added only
        // when a file stands there.
        if (QFileInfo(catalogue).isFile())
            cause = error.Description();
    }
    if (Verbinding().state() != dao::Connection::StateOpen) {
        // A file that is there but cannot be used also says why.
        QString text = QStringLiteral("Het bestand 'Brosvelde.db' werd niet gevonden.") + QLatin1Char('\n')
                       + QStringLiteral("Deze dient zich in %1 te bevinden.")
                             .arg(QDir::toNativeSeparators(ProgramFolder::dataFolder() + QLatin1Char('/')));
        if (!cause.isEmpty())
            text += QLatin1Char('\n') + cause;
        ui::MsgBox(text, ui::Icon::Warning, QStringLiteral("De database werd niet gevonden !"), this);
        return false;
    }

    // The timer starts only once the catalogue is open.
    m_introTimer->start();
    try {
        m_rsInstellingen = std::make_unique<dao::Recordset>();
        m_rsInstellingen->Open(dao::Query::table(QStringLiteral("tblInstellingen")), Verbinding(),
                               dao::CursorType::Static, dao::LockType::Optimistic);
        for (const CategorieInfo &info : allCategorieInfo)
            m_rsInstellingen->Fields(info.counterPosition);
        // Reached only when every counter field was read; an exception skips it.
        m_counters.publish(true);
    } catch (const dao::DaoError &) {
        // The counters stay empty; the settings window reports the error.
    }
    return true;
}

void frmBrosvelde::openCategory(Categorie categorie)
{
    emit categoryChosen(categorie);
}

void frmBrosvelde::showTabStrip()
{
    m_toolbar->setVisible(true);
}

void frmBrosvelde::tabStripClicked(int index)
{
    const std::optional<Categorie> categorie = categorieFromIndex(index);
    // An index of -1, from a click beside every tab, gives no category and is ignored.
    if (!categorie)
        return;
    m_toolbar->setVisible(false);
    m_tabStrip->setCurrentIndex(index);
    openCategory(*categorie);
    // Kept so that a press on the background within the double-click interval counts as this
    // click's second half.
    m_tabChosen = categorie;
    m_tabChosenAt.start();
}

bool frmBrosvelde::isRestOfTabDoubleClick() const
{
    // With a 400 ms interval, a press 250 ms after the tab click counts and one at 500 ms does
    // not.
    return m_tabChosen && m_tabChosenAt.isValid() && m_tabChosenAt.elapsed() <= QApplication::doubleClickInterval();
}

frmInstellingen *frmBrosvelde::settingsWindow()
{
    // The window is created and loaded once. showIntroWhenAsked also reaches it to read the logo
    // text, so it loads hidden before the intro shows.
    if (!m_settings) {
        m_settings = new frmInstellingen();
        connect(m_settings, &frmInstellingen::tabStripRequested, this, &frmBrosvelde::showTabStrip);
        m_settings->load();
    }
    return m_settings;
}

void frmBrosvelde::setIntroWindow(frmIntro *intro)
{
    m_intro = intro;
}

void frmBrosvelde::mnuInstellingen_Click()
{
    frmInstellingen *settings = settingsWindow();
    settings->show();
    settings->raise();
    settings->activateWindow();
}

void frmBrosvelde::mnuHelp_Click()
{
    ui::showHelp(ProgramFolder::helpFile());
}

void frmBrosvelde::mnuInfo_Click()
{
    if (!m_about) {
        m_about = new frmGebruik();
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void frmBrosvelde::mnuSluiten_Click()
{
    QFile::remove(ProgramFolder::temporaryPictureFile());
    close();
}

void frmBrosvelde::tmrIntro_Timer()
{
    // m_intro is set only while showIntroWhenAsked runs the intro; at any other time the tick just
    // stops the timer.
    if (m_intro)
        m_intro->unload();
    m_introTimer->stop();
}

bool frmBrosvelde::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // The second press of a double click on a tab lands here, the strip
        // having gone at the first: it does what the click did, and the
        // list window stays the active one.
        if (isRestOfTabDoubleClick()) {
            openCategory(*m_tabChosen);
            // Swallowing the press keeps the list window the active one.
            return true;
        }
        // Any other press ends the double-click window, and a press (not a double-click event)
        // shows the strip again.
        m_tabChosen.reset();
        if (event->type() == QEvent::MouseButtonPress)
            m_toolbar->setVisible(true);
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmBrosvelde::unloadOtherWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Menus count among the top-level widgets as well; they are skipped.
        if (window == this || window->inherits("QMenu"))
            continue;
        window->close();
        // Windows that delete themselves on close are not deleted twice; the rest go once the
        // event loop reaches them.
        if (!window->testAttribute(Qt::WA_DeleteOnClose))
            window->deleteLater();
    }
}

void frmBrosvelde::closeEvent(QCloseEvent *event)
{
    unloadOtherWindows();
    // The recordset goes before the connection it was opened on is closed.
    m_rsInstellingen.reset();
    m_counters.publish(false);
    Verbinding().Close();
    QMainWindow::closeEvent(event);
}

} // namespace shell
