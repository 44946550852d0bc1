// The print tab of the list window: its three buttons each show a printed
// list of the window's record set in a preview window of its own, and the
// list window goes on working while the preview is open.

#include "frmLijst.h"

#include "ListLayouts.h"
#include "PrintedLists.h"
#include "platform/dao/Recordset.h"
#include "shell/ErrorRules.h"

#include <QAbstractButton>

#include <array>

namespace browse {

void frmLijst::connectPrintButtons()
{
    constexpr std::array handlers{&frmLijst::cmdRapport1_Click, &frmLijst::cmdRapport2_Click,
                                  &frmLijst::cmdRapport3_Click};
    for (int i = 0; i < int(handlers.size()); ++i)
        if (auto *button = qobject_cast<QAbstractButton *>(control(QStringLiteral("cmdRapport%1").arg(i + 1))))
            connect(button, &QAbstractButton::clicked, this, handlers[size_t(i)]);
}

void frmLijst::cmdRapport1_Click()
{
    if (!m_rsLijst)
        return;
    shell::reportAndStop([this] {
        refresh();
        showPrintedList(categoryListLayout(m_categorie), everyRow());
    });
}

void frmLijst::cmdRapport2_Click()
{
    if (!m_rsLijst)
        return;
    shell::reportAndStop([this] { showPrintedList(categoryListLayout(m_categorie), everyRow()); });
}

void frmLijst::cmdRapport3_Click()
{
    if (!m_rsLijst)
        return;
    // The filter stays: the grid, and the panel, show the lent items until
    // the next refresh.
    shell::reportAndStop([this] {
        showingEveryMove([this] {
            m_rsLijst->setFilter(dao::Criterion::contains(QStringLiteral("Status"), QStringLiteral("Uitgeleend")));
        });
        showPrintedList(loanListLayout(m_categorie), *m_rsLijst);
    });
}

} // namespace browse
