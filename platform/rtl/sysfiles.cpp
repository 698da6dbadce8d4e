// File names, files and folders, and the file search.
#include "platform/rtl/sysutils.h"
#include "platform/win32/win32.h"

namespace {
// Both kinds of slash separate, and the last of either wins. npos means a bare file name; the
// callers test for it.
std::size_t LastSeparator(const std::string& f) {
  const std::size_t p = f.find_last_of("/\\");
  return p;
}
}  // namespace

// Keeps the final separator, so this result followed by ExtractFileName gives back the full name.
std::string ExtractFilePath(const std::string& fileName) {
  const std::size_t p = LastSeparator(fileName);
  return p == std::string::npos ? "" : fileName.substr(0, p + 1);
}

std::string ExtractFileDir(const std::string& fileName) {
  const std::size_t p = LastSeparator(fileName);
  if (p == std::string::npos) return "";
  // The separator is dropped, except when it is the first character: "/a" must give "/", not an
  // empty string.
  return p == 0 ? fileName.substr(0, 1) : fileName.substr(0, p);
}

std::string ExtractFileName(const std::string& fileName) {
  const std::size_t p = LastSeparator(fileName);
  return p == std::string::npos ? fileName : fileName.substr(p + 1);
}

std::string ExtractFileExt(const std::string& fileName) {
  // Only the name is searched, so a dot in a folder does not count: "a.b/c" has no extension. The
  // result includes the dot.
  const std::string name = ExtractFileName(fileName);
  const std::size_t p = name.rfind('.');
  return p == std::string::npos ? "" : name.substr(p);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& extension) {
  const std::string name = ExtractFileName(fileName);
  const std::size_t p = name.rfind('.');
  // name.size() - p is the length of the old extension, cut from the end of the full name: for
  // "d.x/a.txt" that is 5 - 1 = 4, leaving "d.x/a". The new extension is appended as given, so it
  // must bring its own dot.
  const std::string base = p == std::string::npos ? fileName : fileName.substr(0, fileName.size() - (name.size() - p));
  return base + extension;
}

std::string IncludeTrailingBackslash(const std::string& path) {
  // Either slash counts as already there; the one added is '/'.
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
  return path + "/";
}

bool FileExists(const std::string& fileName) {
  const DWORD a = GetFileAttributes(fileName.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// c_str() selects the operating-system function of the same name; passing the string itself would
// call this method again.
bool DeleteFile(const std::string& fileName) { return ::DeleteFile(fileName.c_str()) != 0; }

bool RenameFile(const std::string& oldName, const std::string& newName) {
  return ::MoveFile(oldName.c_str(), newName.c_str()) != 0;
}

bool DirectoryExists(const std::string& dir) {
  const DWORD a = GetFileAttributes(dir.c_str());
  // The failure value has all its bits set, the directory bit included, so without the first test
  // a missing path would count as a folder.
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string GetCurrentDir() { return ::GetCurrentDirectory(); }
bool SetCurrentDir(const std::string& dir) { return ::SetCurrentDirectory(dir.c_str()) != 0; }

namespace {

// Copies an entry into rec unless it carries an excluded attribute; a refused entry leaves the
// fields of rec as they were. ExcludeAttr must be set beforehand, which FindFirst does.
bool FillSearchRec(TSearchRec& rec, const WIN32_FIND_DATA& d) {
  int attr = 0;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) attr |= faDirectory;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_READONLY) attr |= faReadOnly;
  if (d.dwFileAttributes & FILE_ATTRIBUTE_ARCHIVE) attr |= faArchive;
  if ((attr & rec.ExcludeAttr) != 0) return false;
  rec.Attr = attr;
  rec.Name = d.cFileName;
  rec.Size = static_cast<std::int64_t>(d.nFileSize);
  rec.Time = static_cast<int>(d.ftLastWriteTime);
  return true;
}

// On entry d holds an entry not yet tested, hence the test before the first FindNextFile. Returns
// 0 with rec filled at the first accepted entry.
int FindMatching(TSearchRec& rec, WIN32_FIND_DATA& d) {
  do {
    if (FillSearchRec(rec, d)) return 0;
  } while (::FindNextFile(rec.FindHandle, &d));
  return 18;  // ERROR_NO_MORE_FILES
}

}  // namespace

int FindFirst(const std::string& path, int attr, TSearchRec& rec) {
  // As the library does: folders, hidden and system entries only when asked for.
  rec.ExcludeAttr = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
  WIN32_FIND_DATA d;
  rec.FindHandle = ::FindFirstFile(path.c_str(), &d);
  if (rec.FindHandle == INVALID_HANDLE_VALUE) {
    // FindNext and FindClose recognise a closed search by nullptr, so the system's own invalid
    // value must not stay in rec.
    rec.FindHandle = nullptr;
    return 2;  // ERROR_FILE_NOT_FOUND
  }
  const int r = FindMatching(rec, d);
  // When every entry was refused the search is closed here; the caller has to call FindClose only
  // after a result of 0.
  if (r != 0) FindClose(rec);
  return r;
}

// Running out of entries does not close the handle; that stays with the caller's FindClose.
int FindNext(TSearchRec& rec) {
  if (rec.FindHandle == nullptr) return 18;
  WIN32_FIND_DATA d;
  if (!::FindNextFile(rec.FindHandle, &d)) return 18;
  return FindMatching(rec, d);
}

void FindClose(TSearchRec& rec) {
  if (rec.FindHandle != nullptr) ::FindClose(rec.FindHandle);
  // Clearing the handle makes a second call harmless and lets FindNext answer 18.
  rec.FindHandle = nullptr;
}
