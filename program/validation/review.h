// The review before lodging: warnings that the agency asks a lodger to look
// at (W codes) and the program's own plain-language notes. None of them stops
// a lodgment; the review page shows them and lets the user go back to the page
// of a line or go on.
#pragma once

// Runs the 27 review checks in order, each failing one appending its line to
// the validation list (traced as "review:N"), without emptying the list first.
// True when the list holds no line afterwards, so lines left by an earlier run
// make it false. Raises EInvalidOperation when the main window has handed
// over no validation list.
bool AuditReturn();
