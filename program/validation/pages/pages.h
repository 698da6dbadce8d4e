// The pages of the validation library: the end of the interview (7701), the
// validation and review results (7901, 7902), the declaration (7903), the
// signature password that hands the return to the securing program (7904),
// the confirmation (7905) and the closing page (7906). Each page is its form
// resource (pages/forms) and one unit (pages/*.cpp); their classes'
// declarations and this registration are generated from the resources at
// build time.
#pragma once

// The one call at start-up: registers the page classes by name over the
// placeholders of the dispatch table (with their form resources and the
// component classes they place), and links the frame to the lodgment rules,
// the review and the main window's validation list (FrameLinks). Calling it
// again registers them again.
void RegisterValidationPages();
