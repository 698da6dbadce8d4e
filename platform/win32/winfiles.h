// Files and folders with Windows semantics over POSIX: either slash separates
// folders, and an existing file or folder is found whatever the letter case
// of the name asked for. A new file takes the spelling it is given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/wintypes.h"

using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes = 0;
  std::uint64_t nFileSize = 0;
  long long ftLastWriteTime = 0;  // seconds since 1970 (UTC)
  std::string cFileName;          // the name as stored on disk
};

// The path with backslashes turned into slashes ("C:" drive prefixes are not
// given any meaning).
std::string NativePath(const std::string& path);
// The path with every existing component replaced by its spelling on disk
// (letter case ignored); components that do not exist keep their spelling.
std::string ResolvePath(const std::string& path);

DWORD GetFileAttributes(const char* path);
BOOL DeleteFile(const char* path);
BOOL MoveFile(const char* from, const char* to);
BOOL CopyFile(const char* from, const char* to, BOOL failIfExists);
BOOL CreateDirectory(const char* path, void* unusedSecurity);
BOOL RemoveDirectory(const char* path);

// File search: the last component of `pattern` may hold the wildcards * and ?
// (letter case ignored). Results come in name order, folders "." and ".." left out.
HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* data);
BOOL FindNextFile(HANDLE search, WIN32_FIND_DATA* data);
BOOL FindClose(HANDLE search);

// Windows file-name matching: * any run of characters, ? any one character,
// letter case ignored; several specifications may be joined by ';'.
BOOL PathMatchSpec(const char* name, const char* spec);

std::string GetCurrentDirectory();
BOOL SetCurrentDirectory(const char* path);

// Creates every missing level of the folder with mode 0700; gives the folder
// without trailing slashes.
std::string CreateFolders(std::string folder);

// The Windows folder: $MORVANE_WINDIR, else $XDG_CONFIG_HOME/morvane2001
// (default ~/.config/morvane2001); created with mode 0700 when missing.
std::string GetWindowsDirectory();
// The program folder: $MORVANE_PROGDIR, else $XDG_DATA_HOME/morvane2001
// (default ~/.local/share/morvane2001); created with mode 0700 when missing.
std::string GetProgramDirectory();

// Writes `data` to `path` through a temporary file in the same folder and a
// rename, so that a failed write leaves the previous file whole. A new file
// gets `mode`; an existing one keeps its mode.
bool WriteFileAtomically(const std::string& path, const std::string& data, unsigned mode = 0600);
// Reads the whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string* data);
// Reads the file from its start to its end a piece at a time, through one
// buffer of ReadPieceSize bytes, and hands each piece to `piece` in order:
// a large file is never held whole. False, with errno set, when the file
// cannot be opened or read. The file is closed however the reading ends,
// also when `piece` throws.
constexpr std::size_t ReadPieceSize = 32768;
bool ReadFilePieces(const std::string& path, const std::function<void(std::string_view)>& piece);
