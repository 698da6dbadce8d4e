// The navigation state: the position of the interview and the pages shown on
// the way there. Pages, the frame, the main window and the return file read and
// write these globals; there is one of each for the whole program.
#pragma once

#include <cstdint>
#include <vector>

// A page index is CurSection * 100 + CurStep.
extern std::int32_t CurSection;  // section of the page shown or to be shown, 0 to 79
extern std::int32_t CurStep;     // step of the page shown or to be shown

// The page indexes shown, oldest first.
extern std::vector<std::int32_t> PageHistory;

// Empties PageHistory.
void ClearPageHistory();
