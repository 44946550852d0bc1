#pragma once

// What the record window's tests share: a fresh program folder with its
// catalogue open and the counters published, the record windows reading
// them, the scripted desktop, items written and read straight through SQL,
// a list window's record set, and a record window loaded in either mode
// without being shown.

#include "edit/OpenItem.h"
#include "edit/RecordWindowTable.h"
#include "edit/frmRecord.h"

#include "picture/modFotoBestand.h"
#include "platform/dao/Currency.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Today.h"
#include "shell/Categorie.h"
#include "shell/Counters.h"
#include "shell/modBrosvelde.h"
#include "support/Catalogue.h"
#include "support/Categories.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/ScriptedDesktop.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <memory>

namespace recordtest {

using shell::Categorie;
using testsupport::addCategoryRows;
using testsupport::pictureBytes;
using testsupport::Row;

// What a user's choice from a drop-down's list does: the entry becomes the
// box's text and the list's Click runs. The entry is added when the list
// lacks it.
inline void chooseFromList(QComboBox *list, const QString &entry)
{
    int index = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        list->addItem(entry);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Shown when its window shows: set visible, whether or not the window is.
inline bool shows(const QWidget *widget)
{
    return widget && !widget->isHidden();
}

inline int starsShown(const edit::frmRecord &window)
{
    int count = 0;
    for (const QLabel *star : window.controls().imgSter)
        count += shows(star) ? 1 : 0;
    return count;
}

class Fixture
{
public:
    void init()
    {
        m_catalogue = std::make_unique<testsupport::Catalogue>(shell::Verbinding());
        QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->error()));
        m_desktop = std::make_unique<testsupport::ScriptedDesktop>();
        picture::resetFotoBestand();
        m_counters.publish(true);
        m_recordWindows = std::make_unique<edit::RecordWindows>(m_counters);
    }

    void cleanup()
    {
        m_window.reset();
        dao::fixToday(QDate());
        m_recordWindows.reset();
        m_counters.publish(false);
        m_catalogue.reset();
        m_desktop.reset();
    }

    testsupport::ScriptedDesktop &desktop() { return *m_desktop; }
    shell::Counters &counters() { return m_counters; }
    edit::RecordWindows &recordWindows() { return *m_recordWindows; }
    edit::RecordWindow &recordWindow(Categorie categorie) { return m_recordWindows->recordWindow(categorie); }
    QString catalogue() const { return m_catalogue->catalogueFile(); }
    QString folder() const { return m_catalogue->path(); }
    QString dataFile(const QString &name) const { return folder() + QStringLiteral("/Data/") + name; }

    QVariant sql(const QString &statement, const QVariantList &parameters = {})
    {
        QString error;
        const QVariant value = testsupport::selectValue(catalogue(), statement, parameters, &error);
        if (!error.isEmpty())
            qWarning("%s: %s", qPrintable(statement), qPrintable(error));
        return value;
    }

    void setCounter(Categorie categorie, qint64 value)
    {
        sql(QStringLiteral("UPDATE tblInstellingen SET %1 = ?").arg(shell::categorieInfo(categorie).counterColumn),
            {value});
    }

    QVariant counter(Categorie categorie)
    {
        return sql(QStringLiteral("SELECT %1 FROM tblInstellingen WHERE Nummer = 1")
                       .arg(shell::categorieInfo(categorie).counterColumn));
    }

    // An item with a value in every column of its table but the photo.
    static Row fullItem(Categorie categorie, const QString &nummer)
    {
        Row row{{"Nummer", nummer},
                {"Titel", "De avonden"},
                {"Auteur", "Gerard Reve"},
                {"Genre", "1 - Roman"},
                {"Aantal", "2"},
                {"Waardering", "4"},
                {"Taal", "Frans"},
                {"Jaar", "1947"},
                {"Prijs", QVariant::fromValue(dao::Currency::fromUnits(125000))},
                {"ISBN", "9789023415890"},
                {"Doelgroep", "Volwassenen"},
                {"Status", "Aanwezig"},
                {"InvoerDatum", "03/02/2001"},
                {"Ontlener", ""},
                {"Rek", "7"},
                {"Aard", "Gebrocheerd"}};
        if (shell::categorieInfo(categorie).lastColumn == 18) {
            row.insert("Bijlage", "Ja");
            row.insert("Case", "Box");
        }
        return row;
    }

    void addItem(Categorie categorie, const Row &row)
    {
        const QString error = m_catalogue->fill(testsupport::table(categorie), {row});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Every row of the category's table in the order of their numbers as
    // numbers, each as its values in column order.
    QList<QVariantList> items(Categorie categorie)
    {
        return testsupport::selectRows(catalogue(), QStringLiteral("SELECT * FROM %1 ORDER BY CAST(Nummer AS INTEGER)")
                                                        .arg(shell::categorieInfo(categorie).table));
    }

    // A record window made and loaded as the opener does it, not shown.
    edit::frmRecord &loadWindow(Categorie categorie, bool toevoegen, const QString &oudNummer = QString())
    {
        edit::RecordWindow &object = recordWindow(categorie);
        object.Toevoegen = toevoegen;
        object.OudNummer = oudNummer;
        m_window = std::make_unique<edit::frmRecord>(object);
        m_window->load();
        return *m_window;
    }

    // A list window's record set on the category's table, as the list
    // window opens it; the fixture keeps it.
    dao::Recordset *openList(Categorie categorie)
    {
        return &m_catalogue->open(testsupport::table(categorie), dao::CursorLocation::Client);
    }

    // A change window filled from the list's row of the item, as the opener
    // fills it.
    edit::frmRecord &loadFilled(Categorie categorie, const QString &nummer)
    {
        dao::Recordset *list = openList(categorie);
        while (!list->EndOfFile() && list->Fields(0).Text() != nummer)
            list->MoveNext();
        edit::frmRecord &window = loadWindow(categorie, false, nummer);
        edit::fillFromList(window, *list);
        return window;
    }

    edit::frmRecord *window() const { return m_window.get(); }

    // Writes a picture file below the program's folder and returns its path.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = folder() + QLatin1Char('/') + name;
        if (!testsupport::writeFile(path, bytes))
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

private:
    std::unique_ptr<testsupport::Catalogue> m_catalogue;
    std::unique_ptr<testsupport::ScriptedDesktop> m_desktop;
    shell::Counters m_counters;
    std::unique_ptr<edit::RecordWindows> m_recordWindows;
    std::unique_ptr<edit::frmRecord> m_window;
};

} // namespace recordtest
