#pragma once

#include <QComboBox>
#include <QObject>

namespace edit {

// Tells the user's choice of an entry from a drop-down's list (a click or
// Return in the opened list, the arrow keys or the wheel on the closed box)
// from what Qt's editable drop-down reports as an activation as well: the
// Return key in its edit box, and its edit box losing the focus (to another
// input, or to the list it opens) while its text equals an entry. Only the
// first is a choice. The watch gives the editable drop-down an edit box of
// its own, with the look of the one it replaces.
class ChoiceWatch : public QObject
{
    Q_OBJECT

public:
    explicit ChoiceWatch(QComboBox *list);

    // The watch of a drop-down, or null.
    static ChoiceWatch *of(QComboBox *list);

signals:
    // The user chose the entry at index.
    void chosen(int index);

private:
    bool m_fromEditBox = false;
};

// Runs click on each choice from the list, and on nothing else.
template<typename Click>
void onChoice(QComboBox *list, QObject *receiver, Click click)
{
    QObject::connect(ChoiceWatch::of(list), &ChoiceWatch::chosen, receiver, [click] { click(); });
}

} // namespace edit
