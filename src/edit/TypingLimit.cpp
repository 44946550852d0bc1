#include "TypingLimit.h"

#include <QLineEdit>

namespace edit {

TypingLimit::TypingLimit(QLineEdit *box, int maxLength) : QValidator(box), m_maxLength(maxLength)
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_lastLength = text.size(); });
}

QValidator::State TypingLimit::validate(QString &input, int &) const
{
    return input.size() <= m_maxLength || input.size() <= m_lastLength ? Acceptable : Invalid;
}

} // namespace edit
