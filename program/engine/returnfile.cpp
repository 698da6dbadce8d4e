#include "program/engine/returnfile.h"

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
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winfiles.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/returncipher.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"

// The plain form of a return file (integers little-endian, nothing between items):
//
//   signature   55 bytes, ReturnSignature (or PreviousReturnSignature)
//   section     int32, step int32
//   history     int32 count, then count int32 page indexes, oldest first
//   records     to the end of the file, ascending field id: int32 id, kind byte, then
//     1         always: the 10 value bytes
//     2, 3      when the value is not 0: the 10 value bytes
//     6         when checked: the 10 value bytes
//     4         when the cell holds a text block: length byte L, L characters
//     5         when the length byte or one of the first three characters is not 0:
//               length byte L (0 to 9), L characters
//     7         when the list has lines: int32 n, n bytes: the lines each ended by
//               CR LF, a NUL and two zero bytes (n = length of the lines + 3)
//     8         when the set has records: int32 count, then each record: its 18
//               bytes (uint16 instance, int32 field id, 12-byte cell); after a
//               record of kind 4 a length byte and the characters, after one of
//               kind 7 an int32 n and, when n > 0, n bytes as for kind 7
//
// In a worksheet record of kind 4, 7 or 8 the first 8 value bytes hold a
// pointer in memory; they are written as zeros and never read as a pointer.
// The file is enciphered and deciphered as a whole in memory (returncipher.h).

const char ReturnSignature[] = "Electronic Sennick 2001 for Corvath Revenue Commission ";
const char PreviousReturnSignature[] = "Electronic Sennick 2000 for Corvath Revenue Commission ";
static_assert(sizeof ReturnSignature == ReturnSignatureLength + 1, "the signature is 55 characters");
static_assert(sizeof PreviousReturnSignature == ReturnSignatureLength + 1, "the signature is 55 characters");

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

constexpr int ReadBeyondEndOfFile = 100;
constexpr int DiskFull = 101;
constexpr std::size_t PointerBytes = 8;
constexpr std::size_t MaxInlineText = 9;
constexpr std::size_t ListTrailer = 3;  // the NUL and two bytes of no meaning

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
    throw EInOutError("Disk full", DiskFull);
  }
  throw EInOutError(std::strerror(error), error);
}

// The cipher key made from a key text, overwritten when it goes.
class CipherKey {
 public:
  explicit CipherKey(const TReturnKey& key) : key_(KeyFromText(key.Digits())) {}
  ~CipherKey() { OPENSSL_cleanse(key_.data(), key_.size()); }
  CipherKey(const CipherKey&) = delete;
  CipherKey& operator=(const CipherKey&) = delete;
  const TCipherKey& Get() const { return key_; }

 private:
  TCipherKey key_;
};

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

// --- Writing ------------------------------------------------------------------------------

class Writer {
 public:
  void Bytes(const void* data, std::size_t count) { out_.append(static_cast<const char*>(data), count); }
  void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
  void Int32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
      Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
  }
  void ShortText(const std::string& text) {
    Byte(static_cast<std::uint8_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  // A list: its lines each ended by CR LF, a NUL and two zero bytes, with the count first.
  void ListText(const TStringList* list) {
    std::string text;
    for (int i = 0; i < StringListCount(list); ++i) {
      text += StringListItem(list, i);
      text += "\r\n";
    }
    text.append(ListTrailer, '\0');
    Int32(static_cast<std::int32_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  const std::string& Data() const { return out_; }

 private:
  std::string out_;
};

void WriteWorksheetRecord(Writer& w, const TWorksheetRecord& record) {
  TWorksheetRecord onDisk = record;
  if (HoldsPointer(onDisk.Cell.Kind)) {
    std::memset(onDisk.Cell.Value, 0, PointerBytes);
  }
  w.Bytes(&onDisk, sizeof onDisk);
  if (record.Cell.Kind == fkLongText) {
    w.ShortText(ShortStrText(CellTextBlock(record.Cell)));
  } else if (record.Cell.Kind == fkList) {
    const TStringList* list = CellList(record.Cell);
    if (StringListCount(list) == 0) {
      w.Int32(0);
    } else {
      w.ListText(list);
    }
  }
}

void WriteField(Writer& w, int id, const TFieldCell& cell) {
  auto head = [&] {
    w.Int32(id);
    w.Byte(cell.Kind);
  };
  switch (cell.Kind) {
    case fkInteger:
      head();
      w.Bytes(cell.Value, sizeof cell.Value);
      break;
    case fkDollars:
    case fkCents:
      if (DecodeExtended(cell.Value) != 0) {
        head();
        w.Bytes(cell.Value, sizeof cell.Value);
      }
      break;
    case fkCheck:
      if (cell.Value[0] != 0) {
        head();
        w.Bytes(cell.Value, sizeof cell.Value);
      }
      break;
    case fkLongText:
      if (const auto* block = CellTextBlock(cell)) {
        head();
        w.ShortText(ShortStrText(block));
      }
      break;
    case fkShortText:
      if (cell.Value[0] != 0 || cell.Value[1] != 0 || cell.Value[2] != 0 || cell.Value[3] != 0) {
        head();
        const std::size_t length = std::min<std::size_t>(cell.Value[0], MaxInlineText);
        w.Byte(static_cast<std::uint8_t>(length));
        w.Bytes(cell.Value + 1, length);
      }
      break;
    case fkList:
      if (const auto* list = CellList(cell); StringListCount(list) > 0) {
        head();
        w.ListText(list);
      }
      break;
    case fkWorksheets:
      if (const auto* set = CellWorksheets(cell); set != nullptr && !set->empty()) {
        head();
        w.Int32(static_cast<std::int32_t>(set->size()));
        for (const auto& record : *set) {
          WriteWorksheetRecord(w, *record);
        }
      }
      break;
    default:
      break;
  }
}

std::string PlainReturn() {
  Writer w;
  w.Bytes(ReturnSignature, ReturnSignatureLength);
  w.Int32(CurSection);
  w.Int32(CurStep);
  w.Int32(static_cast<std::int32_t>(PageHistory.size()));
  for (std::int32_t index : PageHistory) {
    w.Int32(index);
  }
  if (FieldStore != nullptr) {
    for (int id = 1; id <= FieldCount; ++id) {
      WriteField(w, id, FieldStore[id - 1]);
    }
  }
  return w.Data();
}

// --- Reading ------------------------------------------------------------------------------

// A cursor over the plain file; every read is checked against what is left.
class Reader {
 public:
  explicit Reader(const std::string& data) : data_(data) {}

  bool AtEnd() const { return pos_ >= data_.size(); }
  std::size_t Left() const { return data_.size() - pos_; }

  const char* Take(std::size_t count) {
    if (count > Left()) {
      pos_ = data_.size();
      throw EInOutError("Read beyond end of file", ReadBeyondEndOfFile);
    }
    const char* p = data_.data() + pos_;
    pos_ += count;
    return p;
  }
  void Bytes(void* out, std::size_t count) { std::memcpy(out, Take(count), count); }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(*Take(1)); }
  std::int32_t Int32() {
    const auto* p = reinterpret_cast<const std::uint8_t*>(Take(4));
    const std::uint32_t v = p[0] | (static_cast<std::uint32_t>(p[1]) << 8) | (static_cast<std::uint32_t>(p[2]) << 16) |
                            (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
  }
  std::string ShortText() {
    const std::size_t length = Byte();
    return std::string(Take(length), length);
  }
  // A list's n bytes: the text up to the first NUL (all of it without one),
  // split into lines at CR LF. No bytes follow for n <= 0.
  TStringList* List(std::int32_t n) {
    std::string text;
    if (n > 0) {
      const std::size_t count = static_cast<std::size_t>(n);
      text.assign(Take(count), count);
      text.resize(std::min(text.find('\0'), text.size()));
    }
    TStringList* list = NewStringList();
    std::size_t start = 0;
    while (start < text.size()) {
      const auto end = text.find("\r\n", start);
      if (end == std::string::npos) {
        StringListAdd(list, text.substr(start));
        break;
      }
      StringListAdd(list, text.substr(start, end - start));
      start = end + 2;
    }
    return list;
  }

 private:
  const std::string& data_;
  std::size_t pos_ = 0;
};

// The fields of a file being read. They stay here until the whole file has
// been read, so that a damaged file leaves the return in memory as it was;
// whatever is still here when reading ends is freed.
class ScratchFields {
 public:
  ScratchFields() : cells_(FieldCount) {}
  ~ScratchFields() {
    for (TFieldCell& cell : cells_) {
      ClearCell(cell);
    }
  }
  ScratchFields(const ScratchFields&) = delete;
  ScratchFields& operator=(const ScratchFields&) = delete;

  // The cell of a valid field id, emptied for a new record (a field that
  // stands twice in the file keeps the later record).
  TFieldCell& Fresh(int id) {
    TFieldCell& cell = cells_[static_cast<std::size_t>(id - 1)];
    ClearCell(cell);
    std::memset(&cell, 0, sizeof cell);
    return cell;
  }
  // Hands every field read over to the store; the store's cell of such a
  // field is freed first.
  void MoveInto(TFieldCell* store) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      if (cells_[i].Kind != fkNone) {
        ClearCell(store[i]);
        store[i] = cells_[i];
        std::memset(&cells_[i], 0, sizeof cells_[i]);
      }
    }
  }

 private:
  std::vector<TFieldCell> cells_;
};

// Gives a record read from the file its own text block or list; no pointer
// ever comes from the bytes of the file. A record of a pointer kind gets its
// pointer only from what follows it, and any other record keeps no pointer
// bytes: a kind-0 cell is read as a text through them, so its value bytes are
// zeroed. Null for a record that no writer makes: a field outside the
// current-record area, a kind above 7 (a set inside a set), a negative list
// length.
std::unique_ptr<TWorksheetRecord> ReadWorksheetRecord(Reader& r) {
  auto record = std::make_unique<TWorksheetRecord>();
  r.Bytes(record.get(), sizeof(TWorksheetRecord));
  TFieldCell& cell = record->Cell;
  if (!IsCurrentRecordField(record->FieldId) || cell.Kind > fkList) {
    return nullptr;
  }
  if (HoldsPointer(cell.Kind)) {
    std::memset(cell.Value, 0, PointerBytes);
  } else if (cell.Kind == fkNone) {
    std::memset(cell.Value, 0, sizeof cell.Value);
  }
  if (cell.Kind == fkLongText) {
    SetCellTextBlock(cell, NewShortStr(r.ShortText()));
  } else if (cell.Kind == fkList) {
    const std::int32_t n = r.Int32();
    if (n < 0) {
      return nullptr;
    }
    SetCellList(cell, r.List(n));
  }
  return record;
}

// Reads the value of a record whose kind byte is in the cell. False for a
// record that no writer makes (an unknown kind, a negative count).
bool ReadFieldValue(Reader& r, TFieldCell& cell) {
  switch (cell.Kind) {
    case fkInteger:
    case fkDollars:
    case fkCents:
    case fkCheck:
      r.Bytes(cell.Value, sizeof cell.Value);
      return true;
    case fkShortText: {
      // The writer never gives more than 9 characters; more are read and cut.
      const std::string text = r.ShortText();
      const std::size_t length = std::min(text.size(), MaxInlineText);
      cell.Value[0] = static_cast<std::uint8_t>(length);
      std::memcpy(cell.Value + 1, text.data(), length);
      return true;
    }
    case fkLongText:
      SetCellTextBlock(cell, NewShortStr(r.ShortText()));
      return true;
    case fkList: {
      const std::int32_t n = r.Int32();
      if (n < 0) {
        return false;
      }
      SetCellList(cell, r.List(n));
      return true;
    }
    case fkWorksheets: {
      const std::int32_t count = r.Int32();
      if (count < 0) {
        return false;
      }
      auto* set = new TWorksheetSet;
      SetCellWorksheets(cell, set);  // the cell owns the set from here, also when a read fails
      // One record per field of an instance: a second one would share the
      // area cell with the first when the instance is opened.
      std::set<std::pair<std::uint16_t, std::int32_t>> seen;
      for (std::int32_t i = 0; i < count; ++i) {
        auto record = ReadWorksheetRecord(r);
        if (!record) {
          return false;
        }
        const std::uint16_t instance = record->Instance;  // copies: the record is packed
        const std::int32_t fieldId = record->FieldId;
        if (!seen.insert({instance, fieldId}).second) {
          ClearCell(record->Cell);  // a record out of the set frees its own text or list
          return false;
        }
        set->push_back(std::move(record));
      }
      return true;
    }
    default:
      return false;  // kind 0 is never written, and there are no others
  }
}

// Reads the field records up to the end of the file. On a bad field id or a
// damaged record: the error text, naming the id and the last good id.
std::optional<std::string> ReadFields(Reader& r, ScratchFields& fields) {
  int lastTag = 0;
  while (!r.AtEnd()) {
    const std::int32_t id = r.Int32();
    bool good = IsValidFieldId(id);
    if (good) {
      TFieldCell& cell = fields.Fresh(id);
      cell.Kind = r.Byte();
      // The current-record area holds one instance's cells, never a set.
      good = !(cell.Kind == fkWorksheets && IsCurrentRecordField(id)) && ReadFieldValue(r, cell);
    }
    if (!good) {
      return "Error reading file, field tag = " + std::to_string(id) + " last tag = " + std::to_string(lastTag);
    }
    lastTag = id;
  }
  return std::nullopt;
}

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
  const std::string data = TransformBytes(plain, CipherKey(key).Get(), true);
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
  SHA256(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), digest.data());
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
    std::string plain = TransformBytes(enciphered, CipherKey(key).Get(), false);
    struct Cleanse {
      std::string& text;
      ~Cleanse() { OPENSSL_cleanse(text.data(), text.size()); }
    } cleansePlain{plain};
    if (plain.size() < static_cast<std::size_t>(ReturnSignatureLength) ||
        (plain.compare(0, ReturnSignatureLength, ReturnSignature) != 0 &&
         plain.compare(0, ReturnSignatureLength, PreviousReturnSignature) != 0)) {
      return false;
    }
    Reader r(plain);
    ScratchFields fields;
    r.Take(ReturnSignatureLength);
    r.Int32();
    r.Int32();
    const std::int32_t count = r.Int32();
    for (std::int32_t i = 0; i < count && !r.AtEnd(); ++i) {
      r.Int32();
    }
    return !ReadFields(r, fields).has_value();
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
    plain = TransformBytes(enciphered, CipherKey(key).Get(), false);
  }
  struct Cleanse {
    std::string& text;
    ~Cleanse() { OPENSSL_cleanse(text.data(), text.size()); }
  } cleansePlain{plain};

  // A file that is not a return (or not under this key) leaves the return in
  // memory as it was, its position and page included.
  const bool signed2001 = plain.compare(0, ReturnSignatureLength, ReturnSignature) == 0;
  const bool signed2000 = plain.compare(0, ReturnSignatureLength, PreviousReturnSignature) == 0;
  if (!fits || plain.size() < static_cast<std::size_t>(ReturnSignatureLength) || (!signed2001 && !signed2000)) {
    ShowError("Unable to open file - " + fileName);
    return false;
  }
  if (!unread.empty()) {
    RemoveResolved(unread);
  }

  // The whole file is read before anything of the return in memory changes:
  // a damaged file is refused and leaves the store, the position, the
  // history and the return file name as they were.
  Reader r(plain);
  ScratchFields fields;
  std::int32_t section = 0;
  std::int32_t step = 0;
  std::vector<std::int32_t> history;
  std::optional<std::string> damage;
  // A file cut short raises "Read beyond end of file".
  r.Take(ReturnSignatureLength);
  section = r.Int32();
  step = r.Int32();
  const std::int32_t count = r.Int32();
  for (std::int32_t i = 0; i < count && !r.AtEnd(); ++i) {
    history.push_back(r.Int32());
  }
  damage = ReadFields(r, fields);
  if (damage) {
    ShowError(*damage);
    return false;
  }

  // A return without fields is opened like any other: its name, its
  // position and the caption all change together.
  ReturnFileName = fileName;
  if (FieldStore == nullptr) {
    NewFieldStore();
  }
  ClearFieldStore();
  ClearPageHistory();
  CurSection = section;
  CurStep = step;
  PageHistory = std::move(history);
  fields.MoveInto(FieldStore);
  AreaWrittenDirectly();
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
