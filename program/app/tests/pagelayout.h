// What a page shows at the size it is shown: the text of every control that
// shows one fits the room the control gives it, and no two visible controls
// lie over one another unless one holds the other. Each fault names the
// control (by its form name) and its rectangle in the page.
//
// The texts looked at: labels, mark-up labels (measured as their last paint
// laid them out), check box, radio button and radio group captions (and
// their marks, as large as the letters beside them), group box and panel
// captions, buttons (caption and glyph within the button's margins), list
// box items, the entries of a combo box's list (in rows as high as their
// letters), grid titles (on their CR-broken lines), the
// pick-list entries of a grid's cells, the widest amount, date, business
// number or code of digits a grid's column writes back (whether or not a
// cell holds one yet) and the lines of a rich-text box (in
// letters as large as its font); a grid laid out to show all its columns
// shows its last one whole. A picture drawn at its own size fills its
// control. A control that shows text and runs past its parent's left or
// right edge is cut there.
#pragma once

#include <vector>

#include "program/app/tests/everypage.h"

namespace pagelayout {

// The faults of the page shown as it stands, each on its control at its
// rectangle in the page: "text cut: ...", "overlaps <b> at [..]" and the
// like. A mark-up label is measured as its last paint drew it: the page is
// painted first.
std::vector<every_page::TPageFault> LayoutFaults(const every_page::TShownPage& shown);

// The faults of the frame's own texts as they stand with the page shown, each
// at its rectangle in the frame: the caption band, the buttons, the capital
// gains navigator's entries, the side panels' lists and headers, and a side
// panel that cuts a band of the navigator picture (the page in the frame's
// client panel is left to LayoutFaults).
std::vector<every_page::TPageFault> FrameFaults(const every_page::TShownPage& shown);

// Each pick list of the page's table grids, opened with Alt+Down in the
// first row of each column that a user picks from: the list shows whole, cut
// neither by the edge of a window it lies in nor by the screen's, and each
// entry fits its row. Each fault at the grid's rectangle in the page.
std::vector<every_page::TPageFault> PickListFaults(const every_page::TShownPage& shown);

}  // namespace pagelayout
