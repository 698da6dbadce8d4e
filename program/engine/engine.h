// The return engine: the field store of the return, the return file and the
// helpers that the whole program shares. Runs with no window.
#pragma once

#include "estimate.h"
#include "extended.h"
#include "fieldstore.h"
#include "itemcalc.h"
#include "listops.h"
#include "navstate.h"
#include "offsetcalc.h"
#include "recalc.h"
#include "returncipher.h"
#include "returnfile.h"
#include "taxestimate.h"
#include "taxrates.h"
#include "textutil.h"
#include "titles.h"
#include "worksheets.h"
