#pragma once

namespace dao {
class Recordset;
}

namespace report {
struct Layout;
class PreviewWindow;
} // namespace report

namespace browse {

// Fills the layout from the record set's rows as they stand and shows it in
// the layout's preview window: a new one, or the one still open from an
// earlier click, brought to the front and filled afresh. The failures of
// printing and saving from the preview are reported through MeldFout; those
// of the filling reach the caller.
report::PreviewWindow *showPrintedList(const report::Layout &layout, const dao::Recordset &rows);

// The layout's preview window while it is open, else nullptr.
report::PreviewWindow *printedListPreview(const report::Layout &layout);

} // namespace browse
