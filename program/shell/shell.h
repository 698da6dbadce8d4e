// The interview shell: the page base form and navigation state, the page
// table and the interview frame.
#pragma once

#include "childform.h"
#include "framelinks.h"
#include "framewnd.h"
#include "pagetable.h"
