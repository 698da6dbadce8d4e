#include "program/engine/returnformat.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "platform/rtl/sysutils.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/navstate.h"
#include "program/engine/worksheets.h"

const char ReturnSignature[] = "Electronic Sennick 2001 for Corvath Revenue Commission ";
const char PreviousReturnSignature[] = "Electronic Sennick 2000 for Corvath Revenue Commission ";
static_assert(sizeof ReturnSignature == ReturnSignatureLength + 1, "the signature is 55 characters");
static_assert(sizeof PreviousReturnSignature == ReturnSignatureLength + 1, "the signature is 55 characters");

namespace {

constexpr int ReadBeyondEndOfFile = 100;
constexpr std::size_t PointerBytes = 8;
constexpr std::size_t MaxInlineText = 9;
constexpr std::size_t ListTrailer = 3;  // the NUL and two bytes of no meaning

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

}  // namespace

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

bool SignedReturn(const std::string& plain) {
  return plain.size() >= static_cast<std::size_t>(ReturnSignatureLength) &&
         (plain.compare(0, ReturnSignatureLength, ReturnSignature) == 0 ||
          plain.compare(0, ReturnSignatureLength, PreviousReturnSignature) == 0);
}

class TPlainReturnReader::Fields : public ScratchFields {};

TPlainReturnReader::TPlainReturnReader() : fields_(std::make_unique<Fields>()) {}

TPlainReturnReader::~TPlainReturnReader() = default;

std::optional<std::string> TPlainReturnReader::Read(const std::string& plain) {
  Reader r(plain);
  r.Take(ReturnSignatureLength);
  section_ = r.Int32();
  step_ = r.Int32();
  const std::int32_t count = r.Int32();
  for (std::int32_t i = 0; i < count && !r.AtEnd(); ++i) {
    history_.push_back(r.Int32());
  }
  return ReadFields(r, *fields_);
}

void TPlainReturnReader::PutInPlace() {
  if (FieldStore == nullptr) {
    NewFieldStore();
  }
  ClearFieldStore();
  ClearPageHistory();
  CurSection = section_;
  CurStep = step_;
  PageHistory = std::move(history_);
  fields_->MoveInto(FieldStore);
  AreaWrittenDirectly();
}
