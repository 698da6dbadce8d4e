#include "program/engine/returnfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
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

const char ReturnSignature[] = "Electronic Sennick 2001 for Corvath Revenue Commission ";
const char PreviousReturnSignature[] = "Electronic Sennick 2000 for Corvath Revenue Commission ";
static_assert(sizeof ReturnSignature == ReturnSignatureLength + 1, "the signature is 55 characters");
static_assert(sizeof PreviousReturnSignature == ReturnSignatureLength + 1, "the signature is 55 characters");

std::string ReturnFileName;
std::string ReturnKeyText;
std::string TypedTaxFileNumber;
bool ReturnFileLoaded = false;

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

bool HoldsPointer(std::uint8_t kind) { return kind == fkLongText || kind == fkList || kind == fkWorksheets; }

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
      ::unlink(path_.c_str());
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

void WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      RaiseWriteError(errno);
    }
    done += static_cast<std::size_t>(n);
  }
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
  bool Empty() const {
    return std::none_of(cells_.begin(), cells_.end(), [](const TFieldCell& c) { return c.Kind != fkNone; });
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

// Gives a record read from the file its own text block or list; pointer bytes
// of the file are never used as a pointer. Null for a record that no writer
// makes: a field outside the current-record area, a kind above 7 (a set
// inside a set), a negative list length.
std::unique_ptr<TWorksheetRecord> ReadWorksheetRecord(Reader& r) {
  auto record = std::make_unique<TWorksheetRecord>();
  r.Bytes(record.get(), sizeof(TWorksheetRecord));
  TFieldCell& cell = record->Cell;
  if (!IsCurrentRecordField(record->FieldId) || cell.Kind > fkList) {
    return nullptr;
  }
  if (HoldsPointer(cell.Kind)) {
    std::memset(cell.Value, 0, PointerBytes);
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
      for (std::int32_t i = 0; i < count; ++i) {
        auto record = ReadWorksheetRecord(r);
        if (!record) {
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
      good = ReadFieldValue(r, cell);
    }
    if (!good) {
      return "Error reading file, field tag = " + std::to_string(id) + " last tag = " + std::to_string(lastTag);
    }
    lastTag = id;
  }
  return std::nullopt;
}

bool ReadWholeFile(const std::string& path, std::string& data) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) {
      break;
    }
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int error = errno;
      ::close(fd);
      throw EInOutError("I/O error " + std::to_string(error), error);
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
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

void WriteReturn(const std::string& path) {
  // The plain form goes to the ".SEC" file, readable by the user alone and
  // removed on every path.
  const std::string secName = ChangeFileExt(path, ".SEC");
  DeleteFile(secName);
  const int secFd = ::open(secName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (secFd < 0) {
    FailSave(errno);
  }
  RemoveOnExit secGuard(secName);
  try {
    WriteAll(secFd, PlainReturn());
  } catch (...) {
    ::close(secFd);
    throw;
  }
  if (::close(secFd) != 0) {
    FailSave(errno);
  }

  // The enciphered file is made in full under a temporary name beside the
  // return file ...
  std::string tempName = path + ".XXXXXX";
  const int tempFd = ::mkstemp(tempName.data());
  if (tempFd < 0) {
    FailSave(errno);
  }
  ::close(tempFd);
  RemoveOnExit tempGuard(tempName);
  TransformFile(secName, tempName, KeyFromText(ReturnKeyText), true);
  ::unlink(secName.c_str());
  secGuard.Release();
  const int fd = ::open(tempName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    const int error = errno;
    if (fd >= 0) {
      ::close(fd);
    }
    FailSave(error);
  }
  ::close(fd);

  // ... and only then takes the place of the previous version, which becomes
  // ".BAK". A previous version that cannot be kept is not replaced.
  const std::string bakName = ChangeFileExt(path, ".BAK");
  const std::string previous = ResolvePath(path);
  const bool hasPrevious = FileExists(previous);
  DeleteFile(bakName);
  if (hasPrevious && ::rename(previous.c_str(), bakName.c_str()) != 0) {
    FailSave(errno);
  }
  if (::rename(tempName.c_str(), path.c_str()) != 0) {
    const int error = errno;
    if (hasPrevious) {
      ::rename(bakName.c_str(), previous.c_str());
    }
    FailSave(error);
  }
  tempGuard.Release();
}

}  // namespace

bool SaveReturnFile(const std::string& fileName) {
  if (fileName.empty()) {
    return false;
  }
  ReturnKeyText = FilterChars(GetFieldStr(1), DigitChars());
  std::string reason;
  try {
    WriteReturn(NativePath(fileName));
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

void LoadReturnFile(const std::string& fileName) {
  const std::string typed = FilterChars(TypedTaxFileNumber, DigitChars());
  if (ReturnFileLoaded && typed.empty()) {
    ReturnKeyText = FilterChars(GetFieldStr(1), DigitChars());
  } else {
    ReturnKeyText = typed;
  }
  ReturnFileLoaded = false;

  // The plain form lives in the ".SEC" file, readable by the user alone, only
  // until it has been read.
  const std::string source = ResolvePath(fileName);
  const std::string secName = ChangeFileExt(source, ".SEC");
  DeleteFile(secName);
  RemoveOnExit secGuard(secName);
  std::string plain;
  TransformFile(source, secName, KeyFromText(ReturnKeyText), false);
  if (!ReadWholeFile(secName, plain)) {
    return;
  }
  ::unlink(secName.c_str());
  secGuard.Release();

  const bool signed2001 = plain.compare(0, ReturnSignatureLength, ReturnSignature) == 0;
  const bool signed2000 = plain.compare(0, ReturnSignatureLength, PreviousReturnSignature) == 0;
  if (plain.size() < static_cast<std::size_t>(ReturnSignatureLength) || (!signed2001 && !signed2000)) {
    ShowError("Unable to open file - " + fileName);
    ReturnKeyText.clear();
    CurSection = 0;
    CurStep = 0;
    return;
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
  try {
    r.Take(ReturnSignatureLength);
    section = r.Int32();
    step = r.Int32();
    const std::int32_t count = r.Int32();
    for (std::int32_t i = 0; i < count && !r.AtEnd(); ++i) {
      history.push_back(r.Int32());
    }
    damage = ReadFields(r, fields);
  } catch (const EInOutError&) {
    ReturnKeyText.clear();
    throw;  // a file cut short: "Read beyond end of file"
  }
  if (damage) {
    ShowError(*damage);
    ReturnKeyText.clear();
    return;
  }

  ReturnFileName = fileName;
  if (FieldStore == nullptr) {
    NewFieldStore();
  }
  ClearFieldStore();
  ClearPageHistory();
  CurSection = section;
  CurStep = step;
  PageHistory = std::move(history);
  if (!fields.Empty()) {
    fields.MoveInto(FieldStore);
    ShowCaption("Morvane'2001 - " + ReturnFileName);
    ReturnFileLoaded = true;
  }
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
