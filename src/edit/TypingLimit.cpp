#include "TypingLimit.h"

#include <QLineEdit>

#include <algorithm>

namespace edit {

TypingLimit::TypingLimit(QLineEdit *box, int maxLength)
    : QValidator(box)
    , m_box(box)
    , m_maxLength(maxLength)
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_lastText = text; });
}

QValidator::State TypingLimit::validate(QString &input, int &position) const
{
    // A text set by the program replaces the whole text and leaves nothing
    // to undo (setting a box's text clears its undo history first); what the
    // user types or pastes can be undone.
    if (!m_box->isUndoAvailable())
        return Acceptable;
    const qsizetype room = std::max<qsizetype>(m_maxLength, m_lastText.size());
    if (input.size() <= room)
        return Acceptable;
    // What the user put in ends at the cursor, and is at least as long as
    // what is too much: its end goes.
    const qsizetype excess = input.size() - room;
    if (excess > position)
        return Invalid;
    input.remove(position - excess, excess);
    position -= int(excess);
    // Nothing of it fits: refused as a whole, so that the box's undo keeps
    // its steps.
    return input == m_lastText ? Invalid : Acceptable;
}

} // namespace edit
