// The Win32 stand-in: the Windows calls of the program and the libraries,
// with Windows semantics over POSIX.
#pragma once

#include "winclock.h"
#include "winfiles.h"
#include "winmsg.h"
#include "winprofile.h"
#include "wintypes.h"
