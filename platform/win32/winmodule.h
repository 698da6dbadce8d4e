// Libraries loaded at run time: LoadLibrary, GetProcAddress and FreeLibrary
// over dlopen.
//
// A Windows library name "NAME.DLL" (any letter case; ".dll" is implied when
// the name has no extension) stands for the shared library "libNAME.so". A
// name with a folder is looked for in that folder only; a bare name, as on
// Windows, in the folder of the program, then the current folder, then the
// folders of PATH, then where the system looks for shared libraries. Files are
// found whatever the letter case of their names.
#pragma once

#include "platform/win32/wintypes.h"

using HMODULE = HINSTANCE;
using FARPROC = void (*)();

// The module of the library, loaded (again: every load counts, as does every
// FreeLibrary); null when it is not found or cannot be loaded.
HMODULE LoadLibrary(const char* fileName);
// The address of an exported function of that name; null when there is none.
// (Exports by ordinal have no form here.)
FARPROC GetProcAddress(HMODULE module, const char* name);
// Gives up one load of the module; the library is unloaded after its last.
BOOL FreeLibrary(HMODULE module);
