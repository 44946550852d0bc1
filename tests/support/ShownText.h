#pragma once

class QLineEdit;

namespace testsupport {

// The position in a box's text of the first character it shows, at its left
// edge, after a paint has settled where the box has scrolled to: 0 when the
// value shows from its start.
int firstShownPosition(QLineEdit *box);

} // namespace testsupport
