#pragma once

#include "picture/LaadAnimGif.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QTimer;

namespace dao {
class Recordset;
}

namespace picture {
class Photo;
}

namespace shell {

// The intro window: the owner's name, address and picture from the settings
// row, and the padlock animation of Beeld/beveiliging.gif played frame by
// frame. Start-up shows it with exec(). It closes at the first click on the
// window, on the owner's picture or on the frame that covers the window
// (each of which shows the main window's tab strip again), or when the main
// window's intro timer calls unload().
class frmIntro : public QDialog
{
    Q_OBJECT

public:
    // Builds the window and loads it: places it, cuts the animation and
    // starts it, and fills the owner's data through its own record set
    // rsInstellingen, which stays open while the window lives. A failed cut
    // has shown its message by then and the window has no animation; a null
    // value or a missing column leaves that label's design caption; any other
    // error is reported once and ends the load.
    explicit frmIntro(QWidget *parent = nullptr);
    ~frmIntro() override;

    // The animation's frames, and the index of the one shown now.
    const QList<picture::AnimFrame> &frames() const { return m_frames; }
    int HuidigBeeld() const { return m_huidigBeeld; }

    // From the load until the window is unloaded.
    bool isLoaded() const { return m_loaded; }

public slots:
    // Unloads the window: the animation stops, its frames go and the window
    // closes (exec() returns). Nothing happens once it is unloaded.
    void unload();

    // The clicks that close the window and show the tab strip again.
    void Form_Click();
    void Foto2_Click();
    void imgOstrawe_Click();

    // One step of the animation: the next frame, or the first after the
    // last, shown for its own delay.
    void tmrAnimGif_Timer();

signals:
    // A click closed the window: the main window's tab strip is to show
    // again.
    void tabStripRequested();

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void load();
    void showFrame(int index);
    void setAnimInterval(int delay);

    QLabel *m_imgOstrawe;
    picture::Photo *m_foto2;
    QLabel *m_imgAnimGif;
    QLabel *m_lblEigenaar;
    QLabel *m_lblAdres;
    QLabel *m_lblPostcode;
    QLabel *m_lblPlaats;
    QLabel *m_lblTelefoon;
    QLabel *m_lblMail;
    QLineEdit *m_txtAnimGif;
    QTimer *m_tmrAnimGif;

    dao::Recordset *m_rsInstellingen;

    QList<picture::AnimFrame> m_frames;
    int m_huidigBeeld = 0;
    bool m_loaded = true;
};

} // namespace shell
