#include "program/engine/returnfile.h"

// SHA256_Init and its kin: the digest without the library's set-up (its
// configuration and algorithm tables), which the one-shot SHA256 goes through.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <dirent.h>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winfiles.h"
#include "program/engine/fieldstore.h"
#include "program/engine/returncipher.h"
#include "program/engine/returnformat.h"
#include "program/engine/textutil.h"

std::string ReturnFileName;

// --- The key --------------------------------------------------------------------------------
//
// The digits go into room reserved for them, so that they are never moved and
// leave no copy behind in memory that was given back.

TReturnKey::TReturnKey(const std::string& taxFileNumber) {
  digits_.reserve(taxFileNumber.size());
  for (const char c : taxFileNumber) {
    if (DigitChars()[static_cast<unsigned char>(c)]) {
      digits_.push_back(c);
    }
  }
}

TReturnKey::TReturnKey(const TReturnKey& other) {
  digits_.reserve(other.digits_.size());
  digits_.append(other.digits_);
}

TReturnKey& TReturnKey::operator=(const TReturnKey& other) {
  if (this != &other) {
    Wipe();
    digits_.reserve(other.digits_.size());
    digits_.append(other.digits_);
  }
  return *this;
}

TReturnKey::~TReturnKey() { Wipe(); }

void TReturnKey::Wipe() { WipeText(digits_); }

void WipeText(std::string& text) {
  OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

TReturnKey ReturnKeyOfStore() { return TReturnKey(GetFieldStr(1)); }

namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

}  // namespace

const ReturnFileOperations SystemFileOperations = {SystemOpen, ::read,   ::write,     ::fsync, ::close,
                                                   ::rename,   ::unlink, ::fdatasync, ::link};
ReturnFileOperations ReturnFileOps = SystemFileOperations;

// No return file comes near this size. A return holds at most 1299 fields; the
// largest record of an ordinary field is a text of 255 characters, 4 + 1 + 1 +
// 255 bytes, so all 1299 take at most 339,039 bytes. Lists and worksheet sets
// have no limit in the format (an int32 count) and instances are numbered in
// 16 bits, which would allow gigabytes; what bounds them is what a person
// enters. An instance fills at most the 140 fields of the current-record area,
// each at most an 18-byte record and a 255-character text: 140 x 274 = 38,360
// bytes, and a thousand instances in all (rental properties, payments, assets,
// dependants together) take 38.4 MB. With the fields, their grid lists and room
// to spare, 64 MiB: a larger file is refused before a byte of it is read.
const std::size_t MaxReturnFileSize = std::size_t{64} << 20;

namespace {

ReturnFileErrorHook errorHook;
ReturnFileCaptionHook captionHook;

void ShowError(const std::string& text) {
  if (errorHook) {
    errorHook(text);
  }
}

void ShowCaption(const std::string& text) {
  if (captionHook) {
    captionHook(text);
  }
}

[[noreturn]] void RaiseWriteError(int error) {
  if (error == ENOSPC) {
    throw EInOutError("Disk full", EInOutError::DiskFull);
  }
  throw EInOutError(std::strerror(error), error);
}

// --- Files ------------------------------------------------------------------------------
//
// Existing files are found whatever the letter case of their names
// (ResolvePath, FileExists, DeleteFile); new files take the spelling given.

// Removes a file when the scope ends, on every path.
class RemoveOnExit {
 public:
  explicit RemoveOnExit(std::string path) : path_(std::move(path)) {}
  ~RemoveOnExit() {
    if (!path_.empty()) {
      ReturnFileOps.Unlink(path_.c_str());
    }
  }
  RemoveOnExit(const RemoveOnExit&) = delete;
  RemoveOnExit& operator=(const RemoveOnExit&) = delete;
  void Release() { path_.clear(); }

 private:
  std::string path_;
};

// The temporary beside the return file under which a save writes each new file.
std::string TemporaryName(const std::string& path) { return path + ".new"; }

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A file looked for beside others: where it is, or where it would be.
struct Sibling {
  std::string path;
  bool exists = false;
  struct stat st {};  // as lstat gives it, when it exists
};

// What ResolvePath gives for each of several paths in one folder, with one
// reading of the folder for all the names that are not there as spelled
// (ResolvePath reads it again for each): a file spelled as given is taken as
// it is, else the first one of the folder whose name differs only in letter
// case, else the folder's spelling followed by the name as given.
std::vector<Sibling> ResolveSiblings(const std::vector<std::string>& paths) {
  std::vector<Sibling> found(paths.size());
  if (paths.empty()) {
    return found;
  }
  const std::string folder = FolderOf(paths.front());
  const std::string actualFolder = ResolvePath(folder);
  const std::string prefix = folder == "." && paths.front().rfind("./", 0) != 0 ? ""
                             : actualFolder == "/"                              ? "/"
                                                                                : actualFolder + "/";
  std::vector<std::string> names;
  bool missing = false;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string::size_type slash = paths[i].rfind('/');
    names.push_back(paths[i].substr(slash == std::string::npos ? 0 : slash + 1));
    found[i].path = prefix + names.back();
    found[i].exists = ::lstat(found[i].path.c_str(), &found[i].st) == 0;
    missing = missing || !found[i].exists;
  }
  if (!missing) {
    return found;
  }
  if (DIR* d = ::opendir(actualFolder.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (!found[i].exists && SameText(e->d_name, names[i])) {
          found[i].path = prefix + e->d_name;
          found[i].exists = ::lstat(found[i].path.c_str(), &found[i].st) == 0;
        }
      }
    }
    ::closedir(d);
  }
  return found;
}

// Removes the file at a resolved path, when there is one (never a folder).
void RemoveResolved(const std::string& existing) {
  struct stat st {};
  if (::lstat(existing.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    ReturnFileOps.Unlink(existing.c_str());
  }
}

int OpenChecked(const std::string& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ReturnFileOps.Open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Reads an open file to its end straight into `data`, whose room starts at
// `expected` bytes (the size the file had); no more than `limit` + 1 bytes are
// read. False, with errno, when a read fails.
bool ReadToEnd(int fd, std::string& data, std::size_t expected, std::size_t limit) {
  std::size_t used = 0;
  // One byte beyond the expected size: the read that finds the end needs room.
  data.resize(std::min(expected, limit) + 1);
  for (;;) {
    if (used == data.size()) {
      if (used > limit) {
        break;  // larger than allowed: the caller refuses it
      }
      data.resize(std::min(std::max<std::size_t>(2 * used, 4096), limit + 1));
    }
    const ssize_t n = ReturnFileOps.Read(fd, data.data() + used, data.size() - used);
    if (n == 0) {
      break;
    }
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      data.resize(used);
      return false;
    }
    used += static_cast<std::size_t>(n);
  }
  data.resize(used);
  return true;
}

}  // namespace

// --- Saving -------------------------------------------------------------------------------

namespace {

// Why a save stopped, for the message that names the file.
class SaveFailure {
 public:
  explicit SaveFailure(std::string reason) : reason_(std::move(reason)) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

[[noreturn]] void FailSave(int error) { throw SaveFailure(std::strerror(error)); }

// An open file descriptor, closed when the scope ends unless closed before.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ReturnFileOps.Close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; a failed close fails the save.
  void Close() {
    const int fd = std::exchange(fd_, -1);
    if (ReturnFileOps.Close(fd) != 0) {
      FailSave(errno);
    }
  }

 private:
  int fd_;
};

// Writes `data` in full to a new temporary file (readable by the user alone,
// never through a link), and syncs its data to the disk: the bytes and the
// size, which is all that the rename that puts it in place needs of it.
void WriteTemporary(const std::string& tempName, const std::string& data) {
  Descriptor fd(OpenChecked(tempName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
  if (fd.Get() < 0) {
    FailSave(errno);
  }
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ReturnFileOps.Write(fd.Get(), data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      RaiseWriteError(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (ReturnFileOps.Datasync(fd.Get()) != 0) {
    FailSave(errno);
  }
  fd.Close();
}

// Puts the temporary in the place of `target`, found on the disk as
// `existing`, in one rename. A file of that name in another letter case is
// replaced in its own name, which then takes the spelling given; the file
// holds the new content from the first rename.
void ReplaceWith(const std::string& tempName, const std::string& target, const std::string& existing) {
  if (ReturnFileOps.Rename(tempName.c_str(), existing.c_str()) != 0) {
    FailSave(errno);
  }
  if (existing != target && ReturnFileOps.Rename(existing.c_str(), target.c_str()) != 0) {
    FailSave(errno);
  }
}

// Syncs the folder of `path`, so that its names (the renames, the link) reach the disk.
void SyncFolder(const std::string& path) {
  Descriptor fd(OpenChecked(FolderOf(path), O_RDONLY | O_DIRECTORY));
  if (fd.Get() < 0 || ReturnFileOps.Fsync(fd.Get()) != 0) {
    FailSave(errno);
  }
  fd.Close();
}

// The bytes of the previous version, as they are.
std::string PreviousVersion(const std::string& previous, std::size_t size) {
  Descriptor fd(OpenChecked(previous, O_RDONLY | O_NOFOLLOW));
  std::string data;
  if (fd.Get() < 0 || !ReadToEnd(fd.Get(), data, size, std::numeric_limits<std::size_t>::max() / 2)) {
    FailSave(errno);
  }
  fd.Close();
  return data;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Gives the temporary the previous version. The program's own file (private,
// regular, of this user, with no other name) gets the temporary as a second
// name: its bytes reached the disk when it was saved, so nothing is copied or
// synced, and once the new return takes the file's name the ".BAK" is the
// only name of the old one. Any other file is copied, and the copy synced.
void PreviousVersionAsTemporary(const std::string& previous, const struct stat& st, const std::string& tempName) {
  if (S_ISREG(st.st_mode) && st.st_nlink == 1 && (st.st_mode & 07777) == 0600 && st.st_uid == ::geteuid()) {
    if (ReturnFileOps.Link(previous.c_str(), tempName.c_str()) == 0) {
      return;
    }
    // A file system without links gets the copy; any other failure fails the save.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOTSUP && errno != EMLINK && errno != EXDEV) {
      FailSave(errno);
    }
  }
  WriteTemporary(tempName, PreviousVersion(previous, static_cast<std::size_t>(st.st_size)));
}

// The files of one return: the file, its ".BAK", the ".SEC", and the
// temporaries of the new return and of the previous version, each in any
// letter case, found in one reading of the folder.
struct ReturnFiles {
  explicit ReturnFiles(const std::string& path)
      : tempName(TemporaryName(path)), bakName(ChangeFileExt(path, ".BAK")), bakTempName(TemporaryName(bakName)) {
    const std::vector<Sibling> found =
        ResolveSiblings({path, bakName, ChangeFileExt(path, ".SEC"), tempName, bakTempName});
    file = found[0];
    bak = found[1];
    sec = found[2];
    temp = found[3];
    bakTemp = found[4];
  }
  std::string tempName;
  std::string bakName;
  std::string bakTempName;
  Sibling file, bak, sec, temp, bakTemp;
};

// A save puts its new return in place in this order, so that whenever it
// stops the file is a whole return and the version before it is kept: the
// new return whole in its temporary; the previous version under the ".BAK"'s
// temporary (a second name of the file, or a synced copy); the new return
// takes the file's name; the previous version takes the ".BAK"'s name.
//
// What a stopped save left is finished before anything else is done with the
// return's files. A ".BAK" temporary beside the new return's temporary was
// made before the new return took the file's name: it is the file itself (or
// a copy, perhaps cut short) and goes. Without the new return's temporary,
// the new return is in place and the temporary holds the previous version,
// whole: it becomes the ".BAK".
void FinishStoppedBackup(ReturnFiles& files) {
  if (!files.bakTemp.exists) {
    return;
  }
  if (files.temp.exists) {
    RemoveResolved(files.bakTemp.path);
  } else if (ReturnFileOps.Rename(files.bakTemp.path.c_str(),
                                  files.bak.exists ? files.bak.path.c_str() : files.bakName.c_str()) != 0) {
    FailSave(errno);
  }
  files.bakTemp.exists = false;
}

// The steps of a save after its new return is whole in the temporary: the
// previous version becomes the ".BAK" (a ".BAK" that already is the previous
// version - a return named like its own ".BAK" - stays as it is) and the new
// return takes the file's name. A failure before the new return is in place
// leaves the file and its ".BAK" as they were; after it, the previous version
// waits under the ".BAK" temporary for the next open or save to finish.
void PutNewReturnInPlace(const std::string& path, const ReturnFiles& files) {
  const Sibling& previous = files.file;
  const Sibling& bak = files.bak;
  RemoveOnExit bakTempGuard(files.bakTempName);
  struct stat target {};
  const bool regular =
      previous.exists &&
      (S_ISREG(previous.st.st_mode) ||
       (S_ISLNK(previous.st.st_mode) && ::stat(previous.path.c_str(), &target) == 0 && S_ISREG(target.st_mode)));
  const bool keepPrevious = regular && !(bak.exists && SameFile(previous.st, bak.st));
  // A ".BAK" name that no file can take (a folder holds it) keeps the file
  // from being replaced at all.
  if (keepPrevious && bak.exists && S_ISDIR(bak.st.st_mode)) {
    FailSave(EISDIR);
  }
  if (keepPrevious) {
    PreviousVersionAsTemporary(previous.path, previous.st, files.bakTempName);
  } else if (!regular && bak.exists) {
    RemoveResolved(bak.path);
  }

  ReplaceWith(files.tempName, path, previous.path);
  bakTempGuard.Release();
  if (keepPrevious) {
    ReplaceWith(files.bakTempName, files.bakName, bak.path);
  }
  SyncFolder(path);
}

void WriteReturn(const std::string& path, const TReturnKey& key) {
  // The return is enciphered in memory; its plain form is never written.
  std::string plain = PlainReturn();
  const std::string data = TransformBytes(plain, KeyFromText(key.Digits()), true);
  OPENSSL_cleanse(plain.data(), plain.size());

  // A stopped save's ".BAK" is finished; its new return, which never took
  // the file's name, gives way to the return saved now.
  ReturnFiles files(path);
  FinishStoppedBackup(files);
  for (const Sibling& leftover : {files.sec, files.temp}) {
    if (leftover.exists) {
      RemoveResolved(leftover.path);
    }
  }
  files = ReturnFiles(path);
  RemoveOnExit tempGuard(files.tempName);

  // The new return is whole on the disk before anything else changes: a
  // save that fails up to here leaves the file and its ".BAK" as they were.
  WriteTemporary(files.tempName, data);
  PutNewReturnInPlace(path, files);
  tempGuard.Release();
}

}  // namespace

std::array<unsigned char, 32> ReturnDigest() {
  std::string plain = PlainReturn();
  std::array<unsigned char, 32> digest{};
  static_assert(digest.size() == SHA256_DIGEST_LENGTH);
  SHA256_CTX context;
  SHA256_Init(&context);
  SHA256_Update(&context, plain.data(), plain.size());
  SHA256_Final(digest.data(), &context);
  OPENSSL_cleanse(&context, sizeof context);
  OPENSSL_cleanse(plain.data(), plain.size());
  return digest;
}

bool SaveReturnFile(const std::string& fileName, const TReturnKey& key) {
  if (fileName.empty()) {
    return false;
  }
  std::string reason;
  try {
    WriteReturn(NativePath(fileName), key);
    return true;
  } catch (const SaveFailure& failure) {
    reason = failure.Reason();
  } catch (const Exception& e) {
    reason = e.Message();
  }
  ShowError("Unable to save file - " + fileName + " (" + reason + ")");
  return false;
}

// --- Loading ------------------------------------------------------------------------------

namespace {

// The enciphered bytes of a return file; false for a file too large to be a
// return, which is not read. A file that cannot be opened or read raises the
// platform's input/output error.
bool ReadReturnFile(const std::string& path, std::string& data) {
  const int fd = OpenChecked(path, O_RDONLY);
  if (fd < 0) {
    const int error = errno;
    throw EInOutError(std::strerror(error), error);
  }
  struct stat st {};
  const bool fits =
      ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= MaxReturnFileSize;
  const bool read = fits && ReadToEnd(fd, data, static_cast<std::size_t>(st.st_size), MaxReturnFileSize);
  const int error = errno;
  ReturnFileOps.Close(fd);
  if (fits && !read) {
    throw EInOutError("I/O error " + std::to_string(error), error);
  }
  return fits && data.size() <= MaxReturnFileSize;
}

}  // namespace

namespace {

// Whether the file is a return under `key` that reads to its end.
bool WholeReturn(const std::string& path, const TReturnKey& key) {
  try {
    std::string enciphered;
    if (!ReadReturnFile(path, enciphered)) {
      return false;
    }
    std::string plain = TransformBytes(enciphered, KeyFromText(key.Digits()), false);
    struct Cleanse {
      std::string& text;
      ~Cleanse() { OPENSSL_cleanse(text.data(), text.size()); }
    } cleansePlain{plain};
    return SignedReturn(plain) && !TPlainReturnReader().Read(plain).has_value();
  } catch (const Exception&) {
    return false;
  }
}

// Finishes what a stopped save left beside the file before it is read. A
// new return that never took the file's name and reads whole under the key
// is the return last saved under this name: the save is completed, with the
// file it replaces as the ".BAK". One that does not read is a save cut short
// (or one under another key, kept while the file does not read either): it
// goes once the file has been read. What cannot be finished stays as it is.
// Gives the new return's temporary that is left to go, if any.
std::string FinishStoppedSave(const std::string& path, const TReturnKey& key) {
  ReturnFiles files(path);
  if (files.sec.exists) {
    RemoveResolved(files.sec.path);
  }
  try {
    FinishStoppedBackup(files);
    // Only a file of this user's own, never one through a link.
    const bool own = files.temp.exists && S_ISREG(files.temp.st.st_mode) && files.temp.st.st_uid == ::geteuid();
    if (own && WholeReturn(files.temp.path, key)) {
      if (files.temp.path != files.tempName &&
          ReturnFileOps.Rename(files.temp.path.c_str(), files.tempName.c_str()) != 0) {
        FailSave(errno);
      }
      PutNewReturnInPlace(path, files);
      return {};
    }
  } catch (const SaveFailure&) {
    return {};
  }
  return files.temp.exists ? files.temp.path : std::string();
}

}  // namespace

bool LoadReturnFile(const std::string& fileName, const TReturnKey& key) {
  // The file is deciphered in memory.
  const std::string native = NativePath(fileName);
  const std::string unread = FinishStoppedSave(native, key);
  const std::string source = ResolveSiblings({native})[0].path;
  std::string enciphered;
  std::string plain;
  const bool fits = ReadReturnFile(source, enciphered);
  if (fits) {
    plain = TransformBytes(enciphered, KeyFromText(key.Digits()), false);
  }
  struct Cleanse {
    std::string& text;
    ~Cleanse() { OPENSSL_cleanse(text.data(), text.size()); }
  } cleansePlain{plain};

  // A file that is not a return (or not under this key) leaves the return in
  // memory as it was, its position and page included.
  if (!fits || !SignedReturn(plain)) {
    ShowError("Unable to open file - " + fileName);
    return false;
  }
  if (!unread.empty()) {
    RemoveResolved(unread);
  }

  // The whole file is read before anything of the return in memory changes:
  // a damaged file is refused and leaves the store, the position, the
  // history and the return file name as they were.
  // A file cut short raises "Read beyond end of file".
  TPlainReturnReader reader;
  if (const std::optional<std::string> damage = reader.Read(plain)) {
    ShowError(*damage);
    return false;
  }

  // A return without fields is opened like any other: its name, its
  // position and the caption all change together.
  ReturnFileName = fileName;
  reader.PutInPlace();
  ShowCaption("Morvane'2001 - " + ReturnFileName);
  return true;
}

// --- What one Open keeps for the next ----------------------------------------------------------

bool TOpenedReturn::Open(const std::string& fileName, const TReturnKey& typed) {
  Key = Loaded && typed.Empty() ? ReturnKeyOfStore() : typed;
  return Read(fileName);
}

bool TOpenedReturn::Reopen(const std::string& fileName) {
  Key = ReturnKeyOfStore();
  return Read(fileName);
}

bool TOpenedReturn::Read(const std::string& fileName) {
  Loaded = false;
  try {
    Loaded = LoadReturnFile(fileName, Key);
  } catch (...) {
    Key.Wipe();
    throw;
  }
  if (!Loaded) {
    Key.Wipe();
  }
  return Loaded;
}

// --- Saved returns -------------------------------------------------------------------------

bool SavedReturnsExist() {
  TSearchRec rec;
  const bool found = FindFirst("*.TAX", faReadOnly | faArchive, rec) == 0;
  FindClose(rec);
  return found;
}

void SetReturnFileErrorHook(ReturnFileErrorHook hook) { errorHook = std::move(hook); }

void SetReturnFileCaptionHook(ReturnFileCaptionHook hook) { captionHook = std::move(hook); }
