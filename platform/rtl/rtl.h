// The runtime: strings, dates and number formats, exceptions, objects and
// components, string lists and ini files, over the clock and files of the
// operating-system layer. It has no user interface: what must reach the user
// (the beep) goes through a hook that the GUI model installs.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/inifiles.h"
#include "platform/rtl/sysutils.h"
#include "platform/win32/win32.h"
