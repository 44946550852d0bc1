#include "ChoiceWatch.h"

#include "platform/ui/Controls.h"

#include <QLineEdit>

namespace edit {

ChoiceWatch::ChoiceWatch(QComboBox *list)
    : QObject(list)
{
    // The edit box's signals reach the handlers in the order they were
    // connected: this watch's first ones, then the drop-down's own (which
    // activate the entry typed), then this watch's second ones. What the
    // drop-down activates in between comes from the edit box.
    auto *editBox = new QLineEdit;
    const auto editBoxSpeaks = [this] { m_fromEditBox = true; };
    const auto editBoxDone = [this] { m_fromEditBox = false; };
    connect(editBox, &QLineEdit::returnPressed, this, editBoxSpeaks);
    connect(editBox, &QLineEdit::editingFinished, this, editBoxSpeaks);
    ui::setEditBox(list, editBox);
    connect(editBox, &QLineEdit::returnPressed, this, editBoxDone);
    connect(editBox, &QLineEdit::editingFinished, this, editBoxDone);

    connect(list, &QComboBox::activated, this, [this](int index) {
        if (!m_fromEditBox)
            emit chosen(index);
    });
}

ChoiceWatch *ChoiceWatch::of(QComboBox *list)
{
    return list->findChild<ChoiceWatch *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace edit
