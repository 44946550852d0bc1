#pragma once

// What a control shows the user, read off its drawing.

class QImage;
class QLineEdit;

namespace testsupport {

// The position in a box's text of the first character it shows, at its left
// edge, after a paint has settled where the box has scrolled to: 0 when the
// value shows from its start.
int firstShownPosition(QLineEdit *box);

// Whether some part of a picture is clearly coloured (a saturated, mostly
// opaque pixel), rather than all of it grey.
bool hasColour(const QImage &image);

// Whether a picture is drawn greyed and faded, as a disabled picture button
// of the kit shows it: every pixel grey and none more than half opaque.
bool greyedAndFaded(const QImage &image);

} // namespace testsupport
