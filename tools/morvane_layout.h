// morvane_layout: a developer's view of the compiled page layouts (the
// "SCRIPT" resources linked into the program).
//
//   morvane_layout check [NAME...]                 pages, records, slots by type and field, edit slots
//                                                  (every layout linked in when no name is given); it
//                                                  fails on a program layout with a wrong page count, a
//                                                  page with more than 200 edit slots, an edit slot whose
//                                                  page index is neither 0 nor in the dispatch table, a
//                                                  record outside the page (1850 x 2750 units), and a
//                                                  field with two slot types below 7 across MAINFORM,
//                                                  SUPPLEMENT and BUSINESS (they give fields their kinds);
//                                                  in the printed layouts, a slot without a rectangle and
//                                                  font of its own, in a text mode other than 0, 1 or 23
//                                                  (23 for lists), or a list column outside its list's
//                                                  width; a row end outside DEPRECIATION; an edit slot
//                                                  outside the six layouts that hold them, or of a field
//                                                  of the worksheet area in RENT and SCHEDDEPN
//   morvane_layout render NAME PAGE out.png [--scale S]
//                                                  a page as the screen draws it, slots as outlined boxes
//   morvane_layout print NAME out.pdf [PAGE...] [--left MM] [--top MM]
//                                                  pages printed through the printer (PDF)
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs one command (the words after the program's name); returns the exit status.
int RunLayoutTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
