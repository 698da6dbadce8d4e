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

// The step at which a return read from its file resumes, from the position
// saved in it: the pages that make a new return or choose one (section 0,
// steps below 3) give step 7; a page within one of the capital gains parts
// of sections 22 and 23 gives the first page of that part; the results of
// the checks of section 79 (steps 3 and 4) give step 1, where they are run
// again. Any other position resumes as it is.
std::int32_t ResumeStep(std::int32_t section, std::int32_t step);
