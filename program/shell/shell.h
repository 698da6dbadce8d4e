// The interview shell: the page base form and navigation state, the page
// table, the interview frame, its components and the return-file dialog.
#pragma once

#include "childform.h"
#include "colorbutton.h"
#include "dateedit.h"
#include "dispatch.h"
#include "framelinks.h"
#include "framewnd.h"
#include "neighbours.h"
#include "pagetable.h"
#include "placeholder.h"
#include "resizer.h"
#include "savebox.h"
#include "taxedit.h"
#include "textlbl.h"
#include "typeahead.h"
