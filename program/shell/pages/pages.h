// The welcome and getting-started pages: sections 0 and 1, the future
// lodgment question of section 2 and the funds transfer page of section 3.
#pragma once

#include "program/shell/pages/WEL_00B.h"
#include "program/shell/pages/WEL_05.h"
#include "program/shell/pages/Wel_00.h"
#include "program/shell/pages/Wel_00a.h"
#include "program/shell/pages/Wel_01.h"
#include "program/shell/pages/Wel_02.h"
#include "program/shell/pages/Wel_03.h"
#include "program/shell/pages/Wel_04.h"
#include "program/shell/pages/Wel_06.h"
#include "program/shell/pages/Wel_06b.h"
#include "program/shell/pages/Wel_06c.h"
#include "program/shell/pages/Wel_06d.h"
#include "program/shell/pages/Wel_06f.h"
#include "program/shell/pages/Wel_06g.h"
#include "program/shell/pages/Wel_06h.h"
#include "program/shell/pages/Wel_06k.h"
#include "program/shell/pages/Wel_06l.h"
#include "program/shell/pages/wel_06r.h"
#include "program/shell/pages/wel_06s.h"
#include "program/shell/pages/welcomecheck.h"

// Registers the page classes under their names with the dispatch table (so
// that they stand at their page indexes instead of placeholders), with their
// form resources. Calling it again registers them again.
void RegisterWelcomePages();
