// The program's own message boxes, shown for real: the window each one
// belongs to, and so stays over.

#include "platform/ui/Desktop.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Opens a real message box through ui::MsgBox and records the widget it was parented to.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void message_belongsToTheWindowItWasOpenedFrom_data();
    void message_belongsToTheWindowItWasOpenedFrom();
};

void TestDesktop::message_belongsToTheWindowItWasOpenedFrom_data()
{
    // A non-empty value makes the test pass &other; an empty one passes nullptr so MsgBox must
    // pick the owner itself.
    QTest::addColumn<QString>("given");  // the window the caller names, if any
    QTest::addColumn<QString>("active"); // the window the user works in
    QTest::addColumn<QString>("owner");
    QTest::newRow("named by the caller") << "other"
                                         << "window"
                                         << "other";
    QTest::newRow("none named: the active window") << ""
                                                   << "window"
                                                   << "window";
    QTest::newRow("none named: the modal window over it") << ""
                                                          << "dialog"
                                                          << "dialog";
}

void TestDesktop::message_belongsToTheWindowItWasOpenedFrom()
{
    QFETCH(QString, given);
    QFETCH(QString, active);
    QFETCH(QString, owner);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    QWidget other;
    other.setObjectName(QStringLiteral("other"));
    other.show();
    window.show();
    window.activateWindow();
    // The window has to be active before the message opens, since that is what the rows without a
    // named window rely on.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Stays "no box" when no message box became the active modal widget, so the comparison then
    // fails instead of hanging.
    QString ownerSeen = QStringLiteral("no box");
    const auto showMessage = [&] {
        // Queued before the call, the zero-delay timer runs once the modal box is up, reads its
        // parent and accepts it so that MsgBox returns.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // A parentless box gives an empty name, which matches no row's owner.
                ownerSeen = box->parentWidget() ? box->parentWidget()->objectName() : QString();
                box->accept();
            }
        });
        ui::MsgBox(QStringLiteral("Het boek werd verwijderd."), ui::Icon::Information, QString(),
                   given.isEmpty() ? nullptr : &other);
    };
    if (active == "dialog") {
        QDialog dialog(&window);
        dialog.setObjectName(QStringLiteral("dialog"));
        // Tied to the dialog, this timer fires inside dialog.exec(), so the dialog is the modal
        // window over "window" when the message opens; accepting it then ends exec.
        QTimer::singleShot(0, &dialog, [&] {
            showMessage();
            dialog.accept();
        });
        dialog.exec();
    } else {
        showMessage();
    }

    QCOMPARE(ownerSeen, owner);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
