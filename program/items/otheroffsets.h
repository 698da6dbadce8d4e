// The other tax offsets (T5, T6, T7, T9 and T10) are chosen on one page as
// the bits of field 485 and visited in turn: each offset, when it is
// finished, asks the router for the page of the next chosen one.
#pragma once

// The first page of the first chosen offset whose bit is at position
// start - 1 or above (start 1 to 9), page 6501 (the tax offsets hub) when
// there is none. Bit 0 T5 (6001), 1 T6 zone (6101), 2 T6 overseas forces
// (6112), 3 T7 (6201 for a resident, else 6202), 4 T9 (6301), 5 to 7 T10
// (6401, 6402, 6403). The result becomes CurPageIndex; a bit that leads
// nowhere, or a start outside 1 to 9, gives CurPageIndex as it is.
int NextOtherOffsetPage(int start);
