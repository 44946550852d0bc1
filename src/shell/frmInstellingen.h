#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace dao {
class Recordset;
}

namespace picture {
class Photo;
}

namespace shell {

// The settings window: the owner's name, address and logo, and whether the
// program starts with the intro window. Start-up loads it without showing it
// and reads txtLogo; the menu shows it. Saving or closing unloads it: the
// window closes and deletes itself, so that the next showing loads afresh.
class frmInstellingen : public QWidget
{
    Q_OBJECT

public:
    explicit frmInstellingen(QWidget *parent = nullptr);
    ~frmInstellingen() override;

    // Places the window and fills it from the settings row, through its own
    // record set rsInstellingen, which stays open while the window lives. A
    // null value or a missing column is passed over; any other error is
    // reported and ends the load, leaving the rest as designed.
    void load();

    // What the hidden box txtLogo holds: "1" (start with the intro), "0",
    // or "" when the settings row could not be read.
    QString logoText() const;

public slots:
    void chkLogo_Click();
    void cmdInvoegenFoto_Click();
    // Writes the row in one transaction and exports the shown logo to
    // Beeld/logo.jpg, then unloads the window. An error is reported, rolled
    // back, and the window stays open with its inputs. A chosen logo that
    // cannot be stored is reported; the row keeps its logo, and the window
    // shows and exports that one.
    void cmdOpslaan_Click();
    // Unloads the window without writing, and shows the tab strip again.
    void cmdSluiten_Click();

signals:
    // The close button unloaded the window: the main window's tab strip is
    // to show again.
    void tabStripRequested();

private:
    void buildControls();
    bool writeRow();
    void showStoredLogo();
    bool exportLogo() const;

    QTabWidget *m_sstab1;
    QLabel *m_label1;
    QLineEdit *m_txtEigenaar;
    QLineEdit *m_txtAdres;
    QLineEdit *m_txtPostcode;
    QLineEdit *m_txtPlaats;
    QLineEdit *m_txtTelefoon;
    QLineEdit *m_txtMail;
    picture::Photo *m_foto2;
    QToolButton *m_cmdInvoegenFoto;
    QCheckBox *m_chkLogo;
    QLineEdit *m_txtLogo;
    QToolButton *m_cmdOpslaan;
    QToolButton *m_cmdSluiten;
    QLabel *m_lblTitel;

    dao::Recordset *m_rsInstellingen;
};

} // namespace shell
