#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace shell {

// The about window: the maker's logo, a mail link and a site link to the
// maker, and the usage agreement. Not modal; it closes only by its own
// button, and closing it deletes it.
class frmGebruik : public QWidget
{
    Q_OBJECT

public:
    // Builds and places the window; show it to see it.
    explicit frmGebruik(QWidget *parent = nullptr);
    ~frmGebruik() override;

public slots:
    // Opens a new message to the maker in the mail program.
    void lblMail_Click();
    // Opens the maker's web site in the browser.
    void lblUrl_Click();
    void cmdSluiten_Click();

private:
    void buildControls();
    void load();

    QLabel *m_imgOstrawe;
    QLabel *m_imgDremso;
    QLabel *m_lblEmail;
    QLabel *m_lblMail;
    QLabel *m_lblWebsite;
    QLabel *m_lblUrl;
    QLabel *m_lblGebruik;
    QPlainTextEdit *m_text2;
    QFrame *m_shape2;
    QToolButton *m_cmdSluiten;
    QLabel *m_curHand;
};

} // namespace shell
