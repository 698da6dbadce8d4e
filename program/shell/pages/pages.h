// The welcome and getting-started pages: sections 0 and 1, the future
// lodgment question of section 2 and the funds transfer page of section 3.
#pragma once

#include "WEL_00B.h"
#include "WEL_05.h"
#include "Wel_00.h"
#include "Wel_00a.h"
#include "Wel_01.h"
#include "Wel_02.h"
#include "Wel_03.h"
#include "Wel_04.h"
#include "Wel_06.h"
#include "Wel_06b.h"
#include "Wel_06c.h"
#include "Wel_06d.h"
#include "Wel_06f.h"
#include "Wel_06g.h"
#include "Wel_06h.h"
#include "Wel_06k.h"
#include "Wel_06l.h"
#include "wel_06r.h"
#include "wel_06s.h"
#include "welcomecheck.h"

// Registers the page classes under their names with the dispatch table (so
// that they stand at their page indexes instead of placeholders), with their
// form resources. Calling it again registers them again.
void RegisterWelcomePages();
