// The pages of the shell: the welcome and getting-started pages (sections 0
// and 1, the future lodgment question of section 2 and the funds transfer
// page of section 3), the must-lodge pages (section 2 and pages 301, 303 and
// 304) and the two estimate pages of section 78.
// Each page is its form resource (pages/forms) and one unit (pages/*.cpp);
// their classes' declarations and this registration are generated from the
// resources at build time.
#pragma once

// Registers the page classes of this folder (the name is older than the
// estimate pages) under their names with the dispatch table (so
// that they stand at their page indexes instead of placeholders), with their
// form resources and the component classes they place. Calling it again
// registers them again.
void RegisterWelcomePages();
