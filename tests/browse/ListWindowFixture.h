#pragma once

// What the tests of the list windows share: a fresh program folder with its
// catalogue open, the scripted desktop, items written and read straight
// through SQL, the list window of a category opened as the main window opens
// it, its controls found, and a dialog of the list window driven while it
// is open.

#include "browse/ListDialog.h"
#include "browse/ListWindows.h"
#include "browse/frmLijst.h"
#include "platform/dao/Recordset.h"
#include "shell/Categorie.h"
#include "shell/modBrosvelde.h"
#include "support/Catalogue.h"
#include "support/Categories.h"
#include "support/ScriptedDesktop.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace listtest {

using browse::frmLijst;
using shell::Categorie;
using testsupport::addCategoryRows;
using testsupport::Row;
using testsupport::table;

class Fixture
{
public:
    // The list windows open items through the opener given; without one,
    // no operation of the test opens an item.
    void init(browse::ItemOpener opener = {})
    {
        m_catalogue = std::make_unique<testsupport::Catalogue>(shell::Verbinding());
        m_desktop = std::make_unique<testsupport::ScriptedDesktop>();
        m_listWindows = std::make_unique<browse::ListWindows>(std::move(opener));
        QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
    }

    void cleanup()
    {
        for (const shell::CategorieInfo &info : shell::allCategorieInfo) {
            if (frmLijst *window = m_listWindows->listWindow(info.categorie))
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_listWindows.reset();
        m_catalogue.reset();
        m_desktop.reset();
    }

    testsupport::ScriptedDesktop &desktop() { return *m_desktop; }
    browse::ListWindows &listWindows() { return *m_listWindows; }
    QString catalogue() const { return m_catalogue->catalogueFile(); }

    void fill(Categorie categorie, const QList<Row> &rows)
    {
        const QString error = m_catalogue->fill(table(categorie), rows);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Runs SQL straight on the file, outside the program.
    void sql(const QString &statement)
    {
        const QString error = m_catalogue->run(statement);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The numbers of the table's items, in the order of the rowids.
    QStringList numbersInTable(Categorie categorie)
    {
        QStringList numbers;
        for (const QVariantList &row : testsupport::selectRows(
                 catalogue(), QStringLiteral("SELECT Nummer FROM %1 ORDER BY rowid").arg(table(categorie))))
            numbers << row.value(0).toString();
        return numbers;
    }

    frmLijst *open(Categorie categorie)
    {
        m_listWindows->openListWindow(categorie);
        frmLijst *window = m_listWindows->listWindow(categorie);
        if (!window)
            qFatal("no list window opened");
        return window;
    }

    static QToolButton *button(QWidget *window, const QString &name, int index = -1)
    {
        const QString objectName = index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
        auto *found = window->findChild<QToolButton *>(objectName);
        if (!found)
            qFatal("no button %s", qPrintable(objectName));
        return found;
    }

    static QString text(QWidget *window, const QString &name)
    {
        QWidget *found = window->findChild<QWidget *>(name);
        if (auto *label = qobject_cast<QLabel *>(found))
            return label->text();
        if (auto *edit = qobject_cast<QLineEdit *>(found))
            return edit->text();
        qFatal("no text control %s", qPrintable(name));
        return {};
    }

    static QTableView *grid(frmLijst *window) { return window->findChild<QTableView *>(QStringLiteral("DataGrid1")); }

    // What the grid shows in one column, top to bottom.
    static QStringList gridColumn(frmLijst *window, int column)
    {
        QStringList values;
        const QAbstractItemModel *model = grid(window)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, column).data().toString();
        return values;
    }

    // The row the grid shows as current, 1-based; 0 for none.
    static int gridRow(frmLijst *window)
    {
        const QModelIndex current = grid(window)->currentIndex();
        return current.isValid() ? current.row() + 1 : 0;
    }

    // Presses the list window's button cmdTaakUitvoeren(index) and runs
    // whileOpen on the modal dialog it opens. True when the dialog had
    // closed by the end of whileOpen; one still open then is closed with
    // its close button, so that the test goes on either way.
    template<typename Dialog>
    bool withDialog(frmLijst *window, int index, const std::function<void(Dialog &)> &whileOpen)
    {
        bool ran = false;
        bool closedItself = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                qWarning("cmdTaakUitvoeren(%d) opened no dialog of the expected kind", index);
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            ran = true;
            whileOpen(*dialog);
            closedItself = !dialog->isVisible();
            if (!closedItself)
                dialog->cmdSluiten()->click();
        });
        button(window, QStringLiteral("cmdTaakUitvoeren"), index)->click();
        if (!ran)
            QTest::qFail("the dialog did not open", __FILE__, __LINE__);
        return closedItself;
    }

private:
    std::unique_ptr<testsupport::Catalogue> m_catalogue;
    std::unique_ptr<testsupport::ScriptedDesktop> m_desktop;
    std::unique_ptr<browse::ListWindows> m_listWindows;
};

} // namespace listtest
