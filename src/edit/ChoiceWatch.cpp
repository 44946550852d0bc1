#include "ChoiceWatch.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace edit {

ChoiceWatch::ChoiceWatch(QComboBox *list) : QObject(list)
{
    list->lineEdit()->installEventFilter(this);
}

bool ChoiceWatch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_returnKey = true;
            QTimer::singleShot(0, this, [this] { m_returnKey = false; });
        }
    }
    return false;
}

} // namespace edit
