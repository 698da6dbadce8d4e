// The interview shell: the page base form and navigation state, the page
// table, the interview frame and the return-file dialog.
#pragma once

#include "childform.h"
#include "framelinks.h"
#include "framewnd.h"
#include "pagetable.h"
#include "savebox.h"
