#pragma once

#include "ListDialog.h"

namespace browse {

// The filter dialog: the list shows only the rows whose chosen column holds
// the typed text. One criterion, replacing the one before; the order in
// force stays. The filter outlives the dialog, which closes once it has
// filtered; each opening starts afresh.
class frmFilteren : public ListDialog
{
    Q_OBJECT

public:
    explicit frmFilteren(QWidget *parent = nullptr);

    QComboBox *cboFilteren() const { return list(); }
    QToolButton *cmdFilteren() const { return actionButton(); }

    void cmdFilteren_Click();

protected:
    void loaded() override;

private:
    bool FilterZonderJokers(const QString &column, const QString &text);
};

} // namespace browse
