// The screen components that form resources place: the standard controls of
// the model and the shell's own (the mark-up label, the data-entry edit, the
// date edit, the colour button, the form resizer), and their registration.
#pragma once

#include "platform/vcl/vcl.h"
#include "program/shell/colorbutton.h"
#include "program/shell/dateedit.h"
#include "program/shell/resizer.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"

// Puts every component class of the shell (with the page base form, the
// main window's and the About box's components) into the form-resource class
// registry. Called once at start-up, before any form is read; calling it
// again does nothing.
void RegisterShellComponentClasses();
