/*
 * Hit-tests just inside a line edit's left edge, after a grab paints it.
 */
#include "ShownText.h"

#include <QLineEdit>

namespace testsupport {

int firstShownPosition(QLineEdit *box)
{
    box->grab();
    const QRect inside = box->contentsRect();
    return box->cursorPositionAt(QPoint(inside.left() + 3, inside.center().y()));
}

} // namespace testsupport
