#pragma once

class QWidget;

namespace ui {

// Gives a window the keyboard back when a modal window or message box that
// was opened from it closes: the window becomes the active window again,
// with the focus on the control that had it (or on the window itself when
// none had it). A modal window "was opened from it" when the window was the
// active one as the modal window blocked it; the windows a modal window
// blocks while another one was active are left as they are. The watch lives
// as long as the window.
void returnFocusAfterModal(QWidget *window);

} // namespace ui
