/*
 * Finds signature files under the search roots and copies them into the program folder.
 * TSignatureSearch::Start checks a root with DriveReady and hands it to SearchDrive, which sets
 * the pattern, the file system and an empty set of visited folders for that root. SearchFolderTree
 * then walks it recursively, and ListSignatureFiles adds the matches to Found. Copying starts
 * after the last root is searched, so a run does not find its own copies. What is shown or asked
 * goes through the global SignatureSearchHooks.
 */
#include "program/validation/sigsearch.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/win32/wincase.h"
#include "platform/win32/winfiles.h"
#include "platform/win32/winprofile.h"
#include "program/validation/securing.h"

const char SignatureFilePattern[] = "*.p7m";
TSignatureSearchHooks SignatureSearchHooks;

namespace {

// Folders of the system that hold no user files.
const char* const SkippedFolders[] = {"/proc", "/sys", "/dev", "/run"};

// A folder ending in "/" gets no second one: "/" and "proc" give "/proc", the spelling that
// SkippedFolders is compared with.
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowStatus(const std::string& text) {
  if (SignatureSearchHooks.Status) SignatureSearchHooks.Status(text);
}

void ProcessMessages() {
  if (SignatureSearchHooks.ProcessMessages) SignatureSearchHooks.ProcessMessages();
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

// The folders under which the desktop mounts removable media for the user.
std::vector<std::string> RemovableMedia() {
  std::vector<std::string> media;
  const passwd* user = getpwuid(getuid());
  if (user == nullptr || user->pw_name == nullptr) return media;
  for (const std::string& base : {std::string("/media/") + user->pw_name, std::string("/run/media/") + user->pw_name}) {
    DIR* dir = opendir(base.c_str());
    if (dir == nullptr) continue;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      struct stat st {};
      // lstat does not follow a link, so only real folders become roots.
      if (name != "." && name != ".." && lstat(JoinPath(base, name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        names.push_back(JoinPath(base, name));
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), LessText);
    media.insert(media.end(), names.begin(), names.end());
  }
  return media;
}

// The entries of a folder in name order ("." and ".." left out); empty when
// it cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  // The folder is read to its end and closed before SearchFolderTree goes deeper, so no handle
  // stays open per level. The sort makes the order repeatable.
  closedir(dir);
  std::sort(names.begin(), names.end(), LessText);
  return names;
}

}  // namespace

std::vector<std::string> SignatureSearchRoots() {
  const std::string setting = GetPrivateProfileString("Settings", "SearchRoots", "", "morvane.ini");
  std::vector<std::string> roots;
  std::size_t start = 0;
  // " /data ;; /mnt/usb" gives "/data" and "/mnt/usb". The last piece sets start to the size plus
  // one, which ends the loop. Whether a root exists is left to DriveReady.
  while (start <= setting.size() && !setting.empty()) {
    std::size_t end = setting.find(';', start);
    if (end == std::string::npos) end = setting.size();
    std::string root = setting.substr(start, end - start);
    // For a piece of blanks alone both searches give npos: this erase empties it, and npos + 1
    // wraps to 0 in the next.
    root.erase(0, root.find_first_not_of(' '));
    root.erase(root.find_last_not_of(' ') + 1);
    if (!root.empty()) roots.push_back(root);
    start = end + 1;
  }
  if (!roots.empty()) return roots;
  roots.push_back(HomeFolder());
  for (std::string& medium : RemovableMedia()) roots.push_back(std::move(medium));
  return roots;
}

bool DriveReady(const std::string& root) {
  struct stat st {};
  struct statvfs fs {};
  // The cast widens the product to at least 64 bits before multiplying, as the two fields may be
  // narrower. stat follows links, so a root may be one.
  const bool ready = stat(root.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && statvfs(root.c_str(), &fs) == 0 &&
                     static_cast<unsigned long long>(fs.f_blocks) * fs.f_frsize > 0;
  if (!ready && SignatureSearchHooks.Information)
    SignatureSearchHooks.Information("Drive " + root + " is not ready\rPlease click OK button to skip.");
  return ready;
}

bool CopySignatureFile(const std::string& source, const std::string& target) {
  struct stat from {};
  if (stat(source.c_str(), &from) != 0) return false;
  const std::string resolved = ResolvePath(target);
  struct stat to {};
  const bool targetExists = stat(resolved.c_str(), &to) == 0;
  // Names alone do not settle whether both are one file: a hard link shares device and inode under
  // another name. Without this test the user could be asked to overwrite a file with itself.
  if (SameText(ResolvePath(source), resolved) || (targetExists && from.st_dev == to.st_dev && from.st_ino == to.st_ino))
    return false;
  bool agreed = false;
  if (targetExists) {
    const std::string question = "File " + FileNameOf(resolved) + " already exists in target directory, overwrite?";
    agreed = SignatureSearchHooks.AskOverwrite && SignatureSearchHooks.AskOverwrite(question);
    if (!agreed) return false;
  }
  std::string bytes;
  // The source is read in full first, so an unreadable one leaves the target as it was.
  if (ReadWholeFile(source, &bytes) && WriteFileAtomically(resolved, bytes, 0600)) chmod(resolved.c_str(), 0600);
  return agreed;
}

int TSignatureSearch::Start(const std::vector<std::string>& roots, bool allRoots, int selected,
                            const std::string& programFolder) {
  Found.clear();
  if (allRoots) {
    const int count = static_cast<int>(roots.size());
    for (int i = 0; i < count; ++i) {
      // The gauge moves before the check, so a root that is not ready is a step too.
      if (SignatureSearchHooks.Progress) SignatureSearchHooks.Progress(i + 1, count);
      ProcessMessages();
      if (DriveReady(roots[i])) SearchDrive(roots[i], SignatureFilePattern);
    }
  } else if (selected >= 0 && selected < static_cast<int>(roots.size()) && DriveReady(roots[selected])) {
    // An index outside the roots, such as -1, searches nothing.
    SearchDrive(roots[selected], SignatureFilePattern);
  }
  {
    // The copies go into the program folder, current while they are made.
    const TInProgramFolder inProgramFolder(programFolder, false);
    // When two found files share a name, the second meets the copy of the first as an existing
    // target, and the user is asked. A hook called from here must not start this object again,
    // since Start clears the list being walked.
    for (const std::string& file : Found) CopySignatureFile(file, JoinPath(programFolder, FileNameOf(file)));
  }
  if (Found.empty())
    ShowStatus("No digital signature files were found in the selected drive!");
  else
    ShowStatus(std::to_string(Found.size()) + " digital signature files were found and moved");
  // Counts the files found, including those whose copy was refused or failed.
  return static_cast<int>(Found.size());
}

void TSignatureSearch::SearchDrive(const std::string& root, const std::string& pattern) {
  pattern_ = pattern.substr(0, 12);
  visited_.clear();
  struct stat st {};
  if (stat(root.c_str(), &st) != 0) return;
  device_ = st.st_dev;
  SearchFolderTree(root);
}

void TSignatureSearch::SearchFolderTree(const std::string& folder) {
  struct stat self {};
  // Device and inode identify a folder whatever path leads to it; inserting the pair a second time
  // fails, and the walk turns back.
  if (stat(folder.c_str(), &self) != 0 || !visited_.insert({self.st_dev, self.st_ino}).second) return;
  ShowStatus("Processing dir " + folder);
  ProcessMessages();
  ListSignatureFiles(folder);
  for (const std::string& name : FolderEntries(folder)) {
    const std::string path = JoinPath(folder, name);
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;  // links are not followed
    if (st.st_dev != device_ || name[0] == '.' || (st.st_mode & S_IWUSR) == 0) continue;
    // Full paths are compared, and only for subfolders: "/home/u/proc" is searched, and a root
    // under "/run/media" is not shut out by "/run".
    if (std::find(std::begin(SkippedFolders), std::end(SkippedFolders), path) != std::end(SkippedFolders)) continue;
    SearchFolderTree(path);
  }
}

void TSignatureSearch::ListSignatureFiles(const std::string& folder) {
  for (const std::string& name : FolderEntries(folder)) {
    const std::string path = JoinPath(folder, name);
    struct stat st {};
    if (!PathMatchSpec(name.c_str(), pattern_.c_str()) || lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
      continue;
    Found.push_back(path);
    ProcessMessages();
  }
}
