#pragma once

#include <QComboBox>
#include <QObject>

namespace edit {

// Tells a choice from a drop-down's list (from its popup, or by the arrow
// keys) from the Return key in its edit box, which the drop-down takes as
// choosing the entry typed: only the first is the user's choice.
class ChoiceWatch : public QObject
{
public:
    explicit ChoiceWatch(QComboBox *list);
    bool byReturnKey() const { return m_returnKey; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_returnKey = false;
};

// Runs click on each choice from the list, and on nothing else.
template <typename Click>
void onChoice(QComboBox *list, QObject *receiver, Click click)
{
    auto *watch = new ChoiceWatch(list);
    QObject::connect(list, &QComboBox::activated, receiver, [watch, click] {
        if (!watch->byReturnKey())
            click();
    });
}

} // namespace edit
