#pragma once

#include <QValidator>

class QLineEdit;

namespace edit {

// The longest text the user may type into a box. A longer text that the
// program puts there (an item stored before) stays whole and can be
// shortened; only typing beyond the limit is refused.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit *box, int maxLength);

    State validate(QString &input, int &position) const override;

private:
    int m_maxLength;
    qsizetype m_lastLength = 0;
};

} // namespace edit
