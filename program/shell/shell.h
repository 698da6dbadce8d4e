// The interview shell: the page base form and navigation state, the page
// table, the interview frame, its components, the return-file dialog, the
// main window, the About box, the notes windows and the welcome pages.
#pragma once

#include "aboutbox.h"
#include "childform.h"
#include "colorbutton.h"
#include "dateedit.h"
#include "dispatch.h"
#include "framelinks.h"
#include "framewnd.h"
#include "instance.h"
#include "mainform.h"
#include "neighbours.h"
#include "notes.h"
#include "pages/pages.h"
#include "pagetable.h"
#include "placeholder.h"
#include "resizer.h"
#include "savebox.h"
#include "taxedit.h"
#include "textlbl.h"
#include "typeahead.h"
