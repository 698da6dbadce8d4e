// Initialisation files with the Windows private-profile semantics: sections
// and keys match whatever their letter case, the first of duplicate entries
// counts, values lose surrounding blanks and one pair of enclosing quotes,
// and a file name without a folder names a file in the Windows folder.
// Each call reads the file anew; each write rewrites it whole (through a
// temporary file, so that a failed write never loses the old file). New files
// are created with mode 0600 and CR LF line ends.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/wintypes.h"

// The value of `key` in `section`, or `defaultValue` when either is missing.
std::string GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    const char* fileName);
// Win32 behaviour: the leading decimal number of the value; a value below
// zero reads 0; a missing entry gives `defaultValue`.
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName);
// Sets a value; a null `value` deletes the key, a null `key` deletes the section.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);

// Section names in file order; key names of a section in file order; and the
// section's lines as "key=value" (all lines of the section but blank ones).
std::vector<std::string> GetPrivateProfileSectionNames(const char* fileName);
std::vector<std::string> GetPrivateProfileSectionKeys(const char* section, const char* fileName);
std::vector<std::string> GetPrivateProfileSection(const char* section, const char* fileName);

// The full path that a profile name stands for (Windows folder rule applied,
// existing spellings resolved).
std::string ProfilePath(const char* fileName);
