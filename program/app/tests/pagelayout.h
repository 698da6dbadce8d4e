// What a page shows at the size it is shown: every label's text fits the
// room the label has, and no two visible controls lie over one another
// unless one holds the other. Each fault names the control (by its form
// name) and its rectangle in its parent's client area.
#pragma once

#include <string>
#include <vector>

class TWinControl;

namespace pagelayout {

// The faults of a page as it is shown, one text each: "<name> [l,t,r,b]
// text cut: ..." or "<a> [..] overlaps <b> [..]". A mark-up label is
// measured as its last paint drew it: the page is painted first.
std::vector<std::string> LayoutFaults(TWinControl* page);

}  // namespace pagelayout
