// The return engine: the field store of the return and the helpers that the
// whole program shares. Runs with no window.
#pragma once

#include "extended.h"
#include "fieldstore.h"
#include "listops.h"
#include "textutil.h"
