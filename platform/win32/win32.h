// The Win32 stand-in: the Windows calls of the program and the libraries,
// with Windows semantics over POSIX.
#pragma once

#include "platform/win32/winclock.h"
#include "platform/win32/wineventlog.h"
#include "platform/win32/winfiles.h"
#include "platform/win32/winmodule.h"
#include "platform/win32/winmsg.h"
#include "platform/win32/winpipe.h"
#include "platform/win32/winprocess.h"
#include "platform/win32/winprofile.h"
#include "platform/win32/winregistry.h"
#include "platform/win32/winservice.h"
#include "platform/win32/winsock.h"
#include "platform/win32/winthread.h"
#include "platform/win32/wintypes.h"
