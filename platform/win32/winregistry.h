// The registry: the Win32 registry calls over a file-backed store.
//
// Each root key keeps its tree in a store file of its own ("HKEY_LOCAL_MACHINE.dat",
// ...) in the registry folder: $MORVANE_REGISTRY_DIR, else the folder "registry"
// in the Windows folder. The folder is created with mode 0700, store files with
// mode 0600. Every call reads the store anew, so that a process sees what
// others wrote. Every change takes the root's lock file, reads the store,
// changes it, writes a temporary and renames it over the store: two processes
// never lose each other's changes, and a crash leaves the old store or the new
// one, never half of one. A store that cannot be read whole gives ERROR_BADDB
// and is never overwritten.
//
// Key and value names match whatever their letter case and keep the spelling
// they were created with. Subkeys enumerate by name, values in the order in
// which they were first set. The right to write a root's store (its folder
// writable, the store file writable and not marked read-only) stands for the
// administrative right: without it a change, or an open that asks for a
// right to change, gives ERROR_ACCESS_DENIED.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/wintypes.h"

using REGSAM = DWORD;

// A key handle: a predefined root key or a key opened by RegOpenKey,
// RegOpenKeyEx or RegCreateKeyEx, closed by RegCloseKey.
struct HKEY__;
using HKEY = HKEY__*;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000003));
inline HKEY const HKEY_CURRENT_CONFIG = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000005));

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// Key options and the dispositions of RegCreateKeyEx.
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Access rights.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM KEY_READ = 0x00020019;
constexpr REGSAM KEY_WRITE = 0x00020006;
constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;
constexpr REGSAM MAXIMUM_ALLOWED = 0x02000000;

// Results.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_BAD_PATHNAME = 161;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_BADDB = 1009;
constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;
constexpr LONG ERROR_KEY_DELETED = 1018;

// The folder of the store files (created when missing).
std::string RegistryDirectory();

// Sub-key paths are names joined by single backslashes; a null or empty path
// stands for the key itself. Names are at most 16383 characters; keys lie at
// most 512 levels below their root.

// Opens an existing key with every right the caller has on it.
LONG RegOpenKey(HKEY key, const char* subKey, HKEY* result);
// Opens an existing key; a right to change asked for on a store that cannot
// be written gives ERROR_ACCESS_DENIED.
LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
// Opens the key, creating it and any missing key above it; the class name
// goes to the key created last.
LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved, const char* className, DWORD options, REGSAM access,
                    void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);
// Deletes a key without subkeys (ERROR_ACCESS_DENIED when it has some).
LONG RegDeleteKey(HKEY key, const char* subKey);
LONG RegDeleteValue(HKEY key, const char* valueName);

// Counts and longest lengths (characters without the terminating zero; data
// in bytes). Any pointer may be null; the class buffer follows RegEnumKeyEx.
LONG RegQueryInfoKey(HKEY key, char* className, DWORD* classLength, DWORD* reserved, DWORD* subKeys,
                     DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                     DWORD* maxValueLength, DWORD* securityDescriptor, void* lastWriteTime);
// The subkey at `index`: *nameLength is the buffer's size in characters on
// entry and the name's length on return; ERROR_MORE_DATA when the name and
// its zero do not fit, ERROR_NO_MORE_ITEMS past the last subkey.
LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD* reserved, char* className,
                  DWORD* classLength, void* lastWriteTime);
// The value at `index`, with the name as for RegEnumKeyEx and the data as
// for RegQueryValueEx.
LONG RegEnumValue(HKEY key, DWORD index, char* valueName, DWORD* valueNameLength, DWORD* reserved, DWORD* type,
                  BYTE* data, DWORD* dataLength);
// The value's type and data: *dataLength is the buffer's size on entry and
// the data's size on return (also with ERROR_MORE_DATA, when the data does
// not fit, and when `data` is null). The data come as stored: a string
// stored without a terminating zero comes without one.
LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataLength);
LONG RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataLength);
