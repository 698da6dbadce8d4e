// The validation and review result pages of the lodgment section (7901 and
// 7902). Each page is its form resource (pages/forms) and one unit
// (pages/*.cpp); their classes' declarations and this registration are
// generated from the resources at build time.
#pragma once

// The one call at start-up: registers the page classes by name over the
// placeholders of the dispatch table (with their form resources and the
// component classes they place), and links the frame to the lodgment rules,
// the review and the main window's validation list (FrameLinks). Calling it
// again registers them again.
void RegisterValidationPages();
