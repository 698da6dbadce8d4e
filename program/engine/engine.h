// The return engine: the field store of the return, the return file and the
// helpers that the whole program shares. Runs with no window.
#pragma once

#include "program/engine/estimate.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/listops.h"
#include "program/engine/navstate.h"
#include "program/engine/numbertext.h"
#include "program/engine/offsetcalc.h"
#include "program/engine/predicates.h"
#include "program/engine/recalc.h"
#include "program/engine/returncipher.h"
#include "program/engine/returnfile.h"
#include "program/engine/taxestimate.h"
#include "program/engine/taxrates.h"
#include "program/engine/textutil.h"
#include "program/engine/titles.h"
#include "program/engine/worksheets.h"
