// The interview shell: the page base form and navigation state, the page
// table, the interview frame, its components, the return-file dialog, the
// main window, the About box and the notes windows. Its own pages (the
// welcome, must-lodge and estimate pages) are registered by their folder's
// header, program/shell/pages/pages.h, as every page library is.
#pragma once

#include "program/shell/aboutbox.h"
#include "program/shell/childform.h"
#include "program/shell/colorbutton.h"
#include "program/shell/components.h"
#include "program/shell/dateedit.h"
#include "program/shell/dispatch.h"
#include "program/shell/framelinks.h"
#include "program/shell/framewnd.h"
#include "program/shell/helpwindow.h"
#include "program/shell/instance.h"
#include "program/shell/mainform.h"
#include "program/shell/neighbours.h"
#include "program/shell/notes.h"
#include "program/shell/pagepattern.h"
#include "program/shell/pagetable.h"
#include "program/shell/placeholder.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/printfill.h"
#include "program/shell/printing.h"
#include "program/shell/resizer.h"
#include "program/shell/savebox.h"
#include "program/shell/taxedit.h"
#include "program/shell/textlbl.h"
#include "program/shell/typeahead.h"
#include "program/shell/xgrid.h"
#include "program/shell/xgridtotals.h"
#include "program/shell/xreport.h"
