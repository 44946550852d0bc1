#pragma once

#include "Categorie.h"
#include "Counters.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QTabBar;
class QTimer;
class QToolBar;

namespace dao {
class Recordset;
}

namespace shell {

class frmInstellingen;
class frmGebruik;
class frmIntro;

// The frame of the program: the menu, the toolbar with the category tab
// strip, the intro timer. Every other window lies over it as a window of
// its own.
class frmBrosvelde : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmBrosvelde(QWidget *parent = nullptr);
    ~frmBrosvelde() override;

    // Opens the catalogue and the settings row. False when the catalogue
    // cannot be opened: the warning has been shown and the program ends.
    bool load();

    QTabBar *tabStrip() const { return m_tabStrip; }
    // The item counters, published by load() until the window unloads.
    const Counters &counters() const { return m_counters; }
    QTimer *introTimer() const { return m_introTimer; }

    // Choosing a category, by its tab or its menu entry: says so through
    // categoryChosen, which the program connects to the list windows.
    void openCategory(Categorie categorie);
    // Shows the category tab strip again, as the list windows' and the
    // settings window's close buttons and the intro window's clicks ask.
    void showTabStrip();

    // The settings window, loaded (hidden) by start-up; made when missing.
    frmInstellingen *settingsWindow();
    // The intro window while it is shown, so that the timer can close it.
    void setIntroWindow(frmIntro *intro);

signals:
    // The category's list window is to show and take the focus.
    void categoryChosen(shell::Categorie categorie);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void buildTabStrip();
    void tabStripClicked(int index);
    // A press on the frame just after a tab was chosen: the second half of
    // a double click on that tab.
    bool isRestOfTabDoubleClick() const;
    void mnuInstellingen_Click();
    void mnuHelp_Click();
    void mnuInfo_Click();
    void mnuSluiten_Click();
    void tmrIntro_Timer();
    void unloadOtherWindows();

    QMenu *m_menu = nullptr;
    QToolBar *m_toolbar = nullptr;
    QTabBar *m_tabStrip = nullptr;
    QTimer *m_introTimer = nullptr;
    std::unique_ptr<dao::Recordset> m_rsInstellingen;
    Counters m_counters;
    QPointer<frmInstellingen> m_settings;
    QPointer<frmGebruik> m_about;
    QPointer<frmIntro> m_intro;
    std::optional<Categorie> m_tabChosen; // the tab chosen last, and when
    QElapsedTimer m_tabChosenAt;
};

} // namespace shell
