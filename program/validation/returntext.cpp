#include "program/validation/returntext.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winfiles.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The text without its leading characters up to ' ', as TrimLeft drops them.
std::string_view TrimLeftView(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) {
    ++i;
  }
  return text.substr(i);
}

// The text without its leading and trailing characters up to ' ', as Trim
// drops them.
std::string_view TrimView(std::string_view text) {
  text = TrimLeftView(text);
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) {
    --end;
  }
  return text.substr(0, end);
}

// The items of a list line: separated by '|'; inside an item "\|" stands
// for '|' and "\\" for '\', any other '\' for itself.
void ListItems(std::string_view text, TStringList& list) {
  std::string item;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '|' || text[i + 1] == '\\')) {
      item += text[++i];
    } else if (c == '|') {
      StringListAdd(&list, item);
      item.clear();
    } else {
      item += c;
    }
  }
  StringListAdd(&list, item);
}

// The text is read in place, line by line, and each line word by word as
// views into it: a return of thousands of worksheet lines is neither copied
// whole nor line by line.
class ReturnTextReader {
 public:
  explicit ReturnTextReader(std::string source) : source_(std::move(source)) {}

  // Applies every line of the text that ends in '\n'; returns how many bytes
  // those lines took, the rest being the start of a line still to come.
  std::size_t ApplyLines(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t newline = text.find('\n'); newline != std::string_view::npos; newline = text.find('\n', start)) {
      Line(text.substr(start, newline - start));
      start = newline + 1;
    }
    return start;
  }

  // Applies the last line, which has no '\n' (nothing when it is empty), and
  // checks that no worksheet is left open.
  void Finish(std::string_view last) {
    if (!last.empty()) {
      Line(last);
    }
    if (kind_ != 0) {
      Fail("worksheet " + std::to_string(kind_) + " " + std::to_string(instance_) + " has no end");
    }
  }

  void Apply(std::string_view text) { Finish(text.substr(ApplyLines(text))); }

 private:
  void Line(std::string_view line) {
    ++number_;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    const std::string_view trimmed = TrimView(line);
    if (trimmed.empty() || trimmed[0] == '#') {
      return;
    }
    Instruction(TrimLeftView(line));
  }

  // A word of the text between single quotes, for a message.
  static std::string Quoted(std::string_view word) { return std::string("'").append(word).append("'"); }

  [[noreturn]] void Fail(const std::string& why) const {
    throw EConvertError(source_ + ":" + std::to_string(number_) + ": " + why);
  }

  int Integer(std::string_view token, const char* what) const {
    int value = 0;
    if (token.empty() || token.find_first_not_of("0123456789") != std::string_view::npos) {
      Fail(Quoted(token) + " is no " + what);
    }
    // Up to nine digits always fit; longer numbers are left to TryStrToInt.
    if (token.size() <= 9) {
      for (const char c : token) {
        value = value * 10 + (c - '0');
      }
      return value;
    }
    if (!TryStrToInt(std::string(token), value)) {
      Fail(Quoted(token) + " is no " + what);
    }
    return value;
  }

  long double Amount(std::string_view token) const {
    if (token == "zero") {
      return EnteredZero;
    }
    // A whole amount of up to 18 digits, signed or not, is exact as an
    // extended value, as TryStrToFloat reads it ("-0" too); everything else is
    // left to TryStrToFloat.
    const bool sign = !token.empty() && (token[0] == '-' || token[0] == '+');
    const std::string_view digits = token.substr(sign ? 1 : 0);
    if (!digits.empty() && digits.size() <= 18 && digits.find_first_not_of("0123456789") == std::string_view::npos) {
      std::uint64_t whole = 0;
      for (const char c : digits) {
        whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
      }
      const auto amount = static_cast<long double>(whole);
      return token[0] == '-' ? -amount : amount;
    }
    long double value = 0;
    if (token.empty() || !TryStrToFloat(std::string(token), value)) {
      Fail(Quoted(token) + " is no amount");
    }
    return value;
  }

  void Instruction(std::string_view line) {
    // The first two words, and what follows the blank after the second.
    const auto space1 = line.find(' ');
    const std::string_view first = line.substr(0, space1);
    const auto start2 = space1 == std::string_view::npos ? line.size() : line.find_first_not_of(' ', space1);
    const auto space2 = start2 == std::string_view::npos ? std::string_view::npos : line.find(' ', start2);
    const std::string_view what =
        start2 == std::string_view::npos ? std::string_view() : line.substr(start2, space2 - start2);
    const std::string_view rest = space2 == std::string_view::npos ? std::string_view() : line.substr(space2 + 1);

    if (first == "worksheet") {
      Worksheet(what, TrimView(rest));
      return;
    }
    if (first == "end") {
      EndWorksheet();
      return;
    }
    const int id = Integer(first, "field id");
    if (!IsValidFieldId(id)) {
      Fail("field id " + std::string(first) + " is not 1 to " + std::to_string(FieldCount));
    }
    if (kind_ != 0 && !IsCurrentRecordField(id)) {
      Fail("field " + std::string(first) + " is not in the current-record area of a worksheet");
    }
    if (what == "dollars" || what == "cents" || what == "integer") {
      const long double value = Amount(TrimView(rest));
      SetFieldKind(id, what == "dollars" ? fkDollars : what == "cents" ? fkCents : fkInteger);
      SetFieldVal(id, value, false);
    } else if (what == "text") {
      Expect(id, FieldKind(id) == fkNone || FieldKind(id) == fkShortText || FieldKind(id) == fkLongText, "a text");
      SetFieldStrView(id, rest, false);
    } else if (what == "check" || what == "uncheck") {
      Expect(id, FieldKind(id) == fkNone || FieldKind(id) == fkCheck, "a check mark");
      NoValue(rest);
      what == "check" ? SetFieldChecked(id) : SetFieldUnchecked(id);
    } else if (what == "list") {
      Expect(id, FieldKind(id) == fkNone || FieldKind(id) == fkList, "a list");
      TStringList* list = GetFieldLst(id);
      if (list == nullptr) {
        list = NewStringList();
        SetFieldLst(id, list);
      }
      StringListClear(list);
      if (!rest.empty()) {
        ListItems(rest, *list);
      }
    } else {
      Fail(Quoted(what) + " is none of dollars, cents, integer, text, check, uncheck, list");
    }
  }

  void Expect(int id, bool fits, const char* what) const {
    if (!fits) {
      Fail("field " + std::to_string(id) + " of kind " + std::to_string(FieldKind(id)) + " cannot hold " + what);
    }
  }

  void NoValue(std::string_view rest) const {
    if (!TrimView(rest).empty()) {
      Fail(Quoted(TrimView(rest)) + " after a check mark");
    }
  }

  void Worksheet(std::string_view kindText, std::string_view instanceText) {
    if (kind_ != 0) {
      Fail("a worksheet inside a worksheet");
    }
    const int kind = Integer(kindText, "worksheet kind");
    const int field = WorksheetField(kind);
    if (kind < 1 || !IsValidFieldId(field) || IsCurrentRecordField(field)) {
      Fail("worksheet kind " + std::string(kindText) + " has no set field");
    }
    if (FieldKind(field) != fkNone && FieldKind(field) != fkWorksheets) {
      Fail("field " + std::to_string(field) + " holds no worksheet set");
    }
    if (instanceText == "none") {
      ClearField(field);
      CreateWorksheetSet(kind);
      savedInstances_.erase(kind);
      return;
    }
    const int instance = Integer(instanceText, "instance number");
    if (instance < 1 || instance > 0xFFFF) {
      Fail("instance " + std::string(instanceText) + " is not 1 to 65535");
    }
    kind_ = kind;
    instance_ = instance;
    ZeroCurrentRecordArea();
  }

  // Saves the area as the instance, in the place of an earlier one of the
  // same number, as the interview saves it.
  void EndWorksheet() {
    if (kind_ == 0) {
      Fail("end without worksheet");
    }
    TWorksheetSet* set = CreateWorksheetSet(kind_);
    std::vector<bool>& saved = SavedInstances(kind_, *set);
    // A new instance goes to the end; only one saved before is looked for.
    const bool savedBefore = saved[static_cast<std::size_t>(instance_)];
    saved[static_cast<std::size_t>(instance_)] = true;
    const std::size_t position = savedBefore ? RemoveInstanceRecords(*set, instance_, true) : set->size();
    InsertAreaRecords(*set, position, instance_);
    ZeroCurrentRecordArea();
    kind_ = 0;
    instance_ = 0;
  }

  // The instance numbers that the set of a kind holds, one mark for each of
  // 0 to 65535, gathered from the set when the text first saves an instance
  // of the kind.
  std::vector<bool>& SavedInstances(int kind, const TWorksheetSet& set) {
    auto [found, added] = savedInstances_.try_emplace(kind);
    if (added) {
      found->second.assign(0x10000, false);
      for (const auto& record : set) {
        found->second[record->Instance] = true;
      }
    }
    return found->second;
  }

  std::string source_;
  std::unordered_map<int, std::vector<bool>> savedInstances_;
  int number_ = 0;
  int kind_ = 0;  // the worksheet being filled, 0 when none
  int instance_ = 0;
};

}  // namespace

void ApplyReturnText(const std::string& text, const std::string& source) { ReturnTextReader(source).Apply(text); }

void LoadReturnText(const std::string& fileName) {
  // The file is read and applied a piece at a time, not whole into a text of
  // its size: the text of a return of thousands of worksheets would be a
  // fresh megabyte, faulted in, zeroed and copied at every reading.
  ReturnTextReader reader(fileName);
  std::string pending;  // a line begun in the pieces before, then the piece
  const bool read = ReadFilePieces(NativePath(fileName), [&](std::string_view piece) {
    const bool endsLine = piece.find('\n') != std::string_view::npos;
    pending.append(piece);
    // Lines are applied once a piece ends one: a line longer than a piece is
    // gathered whole first, and searched for its end once.
    if (endsLine) {
      pending.erase(0, reader.ApplyLines(pending));
    }
  });
  if (!read) {
    const int error = errno;
    throw EInOutError("Cannot read " + fileName + " (" + std::strerror(error) + ")", error);
  }
  reader.Finish(pending);
}
