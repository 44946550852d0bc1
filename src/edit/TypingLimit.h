#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace edit {

// The longest text the user may type or paste into a box. What goes beyond
// the limit is left out: a key is refused, a paste keeps its first
// characters up to the limit. A longer text that the program puts there (an
// item stored before) stays whole and can be shortened; the user never makes
// a text longer than the limit or than it was.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit *box, int maxLength);

    State validate(QString &input, int &position) const override;

private:
    QLineEdit *m_box;
    int m_maxLength;
    QString m_lastText;
};

} // namespace edit
