#include "program/validation/lodgment.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winfiles.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/listops.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/validation/fieldcodes.h"
#include "program/validation/rules.h"

const char LodgmentFileName[] = "MORVANE2001.VBN";
ReturnFileOperations LodgmentFileOps = SystemFileOperations;

std::vector<TFieldCodeRecord> ReadFieldCodeTable() { return DecodeFieldCodeTable(ExpressResource()); }

namespace {

constexpr long double LastOccupationCode = 9100;
constexpr long double OtherOccupationCode = 9900;
constexpr int HomeAddressLine1 = 21;
constexpr int PostalAddressOffset = 10;  // home address 21 to 26, postal address 11 to 16
constexpr int LifeBonusGroup = 540;
constexpr int LifeBonusKind = 201;
constexpr int WorkExpensesClaimed = 275;
constexpr int InfoLength = 255;

// --- Values ------------------------------------------------------------------------------

std::string Digits(const std::string& text) { return FilterChars(text, DigitChars()); }

// Whole dollars: the point and the two characters after it deleted (cents are
// dropped, not rounded).
std::string WholeDollars(std::string text) {
  if (const auto point = text.find('.'); point != std::string::npos) {
    text.erase(point, 3);
  }
  return text;
}

// A loss: the leading "-" turned into a trailing "/L".
std::string LossOfItem(std::string text) {
  if (!text.empty() && text[0] == '-') {
    text.erase(0, 1);
    text += "/L";
  }
  return text;
}

// Dollars and cents of a list item: padded to two decimals.
std::string CentsOfItem(std::string text) {
  if (text.empty()) {
    return text;
  }
  const auto point = text.find('.');
  if (point == std::string::npos) {
    return text + ".00";
  }
  const std::size_t decimals = text.size() - point - 1;
  return decimals == 0 ? text + "00" : decimals == 1 ? text + "0" : text;
}

// ddmmyyyy, as FormatDateTime writes it (a year of more than four digits in full).
std::string DateDigits(TDateTime date) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  if (year > 9999) {
    return FormatDateTime("ddmmyyyy", date);
  }
  const char text[8] = {static_cast<char>('0' + day / 10),       static_cast<char>('0' + day % 10),
                        static_cast<char>('0' + month / 10),     static_cast<char>('0' + month % 10),
                        static_cast<char>('0' + year / 1000),    static_cast<char>('0' + year / 100 % 10),
                        static_cast<char>('0' + year / 10 % 10), static_cast<char>('0' + year % 10)};
  return std::string(text, sizeof text);
}

// ddmmyyyy of a date text, read as the validation and the date edit read it
// (a two-digit year in the hundred years that begin 89 years back, whatever
// the process's own date settings); empty for an empty date and for a text
// that is no date.
std::string DateOrEmpty(const std::string& text) {
  TDateTime date = 0;
  if (DateTextEmpty(text) || !TRuleContext::ReadDate(text, date)) {
    return {};
  }
  return DateDigits(date);
}

// A list item of a group member, by the member's type. In a group inside a
// worksheet block, U gives "X" for an item that is not blank.
std::string ItemValue(char type, const std::string& item, bool nested) {
  switch (type) {
    case 'I':
      return Digits(item);
    case '$':
      return WholeDollars(item);
    case 'C':
      return CentsOfItem(item);
    case 'D':
      return DateOrEmpty(item);
    case 'L':
      return LossOfItem(item);
    case 'U':
      return !nested ? item : Trim(item).empty() ? "" : "X";
    default:
      return item;
  }
}

// The field's number in fixed notation with two decimals (an entered zero gives 0.00).
std::string Cents(const TFieldCodeRecord& r) {
  return Trim(FormatFixed(std::clamp<int>(r.Length, 0, 255), 2, GetFieldVal(r.FieldId, false)));
}

// The types whose values the main walk and the worksheet blocks build alike.
inline bool IsSharedType(char type) {
  return type == 'L' || type == 'Q' || type == 'q' || type == 'X' || type == 'y' || type == 'U';
}

// The values that the main walk and the worksheet blocks build alike, by
// type; false for another type.
bool SharedValue(const TFieldCodeRecord& r, std::string& value) {
  const int id = r.FieldId;
  const bool always = r.Flag == 'Y';
  switch (r.Type) {
    case 'L':
      value = GetFieldText(id);
      if (!value.empty()) {
        if (value[0] == '-') {
          value.erase(0, 1);
        }
        if (GetFieldVal(id, false) < 0) {
          value += "/L";
        }
      }
      return true;
    case 'Q':
      value = FieldChecked(id) ? "Y" : always ? "N" : "";
      return true;
    case 'q':
      value = FieldChecked(id) ? "N" : always ? "Y" : "";
      return true;
    case 'X':
      value = FieldChecked(id) ? "M" : FieldChecked(id + 1) ? "F" : "";
      return true;
    case 'y':
      value = GetFieldRounded(id) > 2 ? "M" : "";
      return true;
    case 'U':
      value = Trim(GetFieldText(id)).empty() ? "" : "X";
      return true;
    default:
      return false;
  }
}

// --- Texts of the file ----------------------------------------------------------------------

// The records of field ids 563, 543 and 496 write a description line before their value.
const char* DescriptionOf(int id) {
  switch (id) {
    case 563:
      return "Balancing Adj on sale of Car";
    case 543:
      return "Eligible Income not shown elsewhere";
    case 496:
      return "Profit on sale of Work related asset";
    default:
      return nullptr;
  }
}

// The header of a list of lines (an M record).
std::vector<std::string_view> LinesHeader(int id) {
  switch (id) {
    case 541:
      return {"^XXXA", "^AEBAdditional Information for Question D8"};
    case 553:
      return {"^XXXA", "^AEBAdditional Information for Question R1 Housekeeper Special Circumstances"};
    case 1010:
      return {"^CEY"};
    case 1011:
      return {"^CFD"};
    case 1012:
      return {"^CFH"};
    case 1013:
      return {"^CFL"};
    case 1014:
      return {"^CFR"};
    default:
      return {"^XXXA", "^AEB"};
  }
}

// The header line of an additional-information group after "^XXXA".
const char* InfoHeader(int group) {
  switch (group) {
    case 540:
      return "^AEBAdditional Information for Life Assurance Bonuses";
    case 410:
      return "^AEBAdditional Information for Foreign Trust Distributions";
    case 840:
    case 841:
      return "^AEBAdditional Information for Foreign Trusts";
    default:
      return nullptr;
  }
}

// The label before a member's value in an additional-information group.
const char* InfoLabel(int group, int member) {
  struct Label {
    int group, member;
    const char* text;
  };
  static constexpr Label labels[] = {
      {540, 1, "Bonus Description: "},
      {540, 2, "Amount of bonus: "},
      {540, 3, "Indicator: "},
      {410, 1, "Trust Name: "},
      {410, 2, "Situation: "},
      {410, 3, "Share of Income: "},
      {410, 4, "Credits: "},
      {840, 1, "Trust Name: "},
      {840, 2, "Trustee Name: "},
      {840, 3, "Attributed Income: "},
      {841, 1, "FIF / FLP Name: "},
      {841, 2, "Attributed Income: "},
      {841, 3, "Foreign Tax Credit: "},
      {974, 2, "Health fund name is "},
  };
  for (const Label& l : labels) {
    if (l.group == group && l.member == member) {
      return l.text;
    }
  }
  return "";
}

// The line that opens each instance of a worksheet block, by worksheet kind.
const char* BlockMarker(int kind) {
  switch (kind) {
    case 4:
      return "^XXXB";
    case 9:
      return "^XXXT";
    case 8:
      return "^XXXBJ";
    case 469:
      return "^XXXBK";
    case 13:
      return "^XXXBL";
    case 19:
      return "^XXXFB";
    case 22:
      return "^XXXFC";
    case 26:
      return "^XXXFD";
    case 20:
      return "^XXXFE";
    default:
      return nullptr;
  }
}

// Whether the worksheet block of a kind is written at all.
bool BlockWanted(int kind) {
  switch (kind) {
    case 8:
      return GetFieldVal(89, true) >= 5000;
    case 13:
      return GetFieldVal(338, true) > 1000 && GetFieldRounded(805) != 1;
    case 469:
      return GetFieldVal(174, true) >= 10001;
    default:
      return true;
  }
}

bool HasItems(int id) { return StringListCount(GetFieldLst(id)) > 0; }

bool HasRecords(int id) {
  const TWorksheetSet* set = GetFieldWorksheets(id);
  return set != nullptr && !set->empty();
}

// --- The walk -------------------------------------------------------------------------------

// Walks the table once from the top and builds the file's text. The walk may
// change records of its copy of the table (field ids, flags, lengths); the
// changes last until the writer ends.
class LodgmentWalk {
 public:
  explicit LodgmentWalk(std::vector<TFieldCodeRecord> table) : table_(std::move(table)) {}

  std::string Text() {
    Line("^AWRSI");
    Line("^ABB2001");
    const bool postal = FieldEmpty(HomeAddressLine1);
    std::size_t i = 0;
    while (i < table_.size()) {
      TFieldCodeRecord& r = table_[i];
      if (postal && r.FieldId >= HomeAddressLine1 && r.FieldId <= HomeAddressLine1 + 5) {
        r.FieldId = static_cast<std::int16_t>(r.FieldId - PostalAddressOffset);
      }
      switch (r.Type) {
        case 'G':
          i = Group(i);
          continue;
        case 'M':
          Lines(r.FieldId);
          break;
        case 'W':
          i = Block(i);
          continue;
        case 'w':
          i = CellBlock(i);
          continue;
        case 'a':
          i = Section(i);
          continue;
        default:
          if (r.Flag != 'E') {
            Record(r);
          }
          break;
      }
      ++i;
    }
    out_ += "^ZZZ";
    return std::move(out_);
  }

 private:
  void Line(std::string_view text) {
    out_ += text;
    out_ += "\r\n";
  }

  // "^" + code + the value cut to the record's length; without a code the value alone.
  void CodeLine(const TFieldCodeRecord& r, const std::string& value) {
    if (r.CodeLength == 3) {
      out_ += '^';
      out_.append(r.Code, 3);
    }
    out_.append(value, 0, static_cast<std::size_t>(std::max<int>(r.Length, 0)));
    out_ += "\r\n";
  }

  void WriteIfWanted(const TFieldCodeRecord& r, const std::string& value) {
    if (!value.empty() || r.Flag == 'Y') {
      CodeLine(r, value);
    }
  }

  // One record of the main walk.
  void Record(const TFieldCodeRecord& r) {
    const int id = r.FieldId;
    std::string value;
    if (SharedValue(r, value)) {
      WriteIfWanted(r, value);
      return;
    }
    const std::string text = GetFieldText(id);
    switch (r.Type) {
      case 'T':
        value = Trim(text);
        break;
      case 'I':
        value = Digits(text);
        break;
      case '$':
        value = WholeDollars(Trim(text));
        if (const char* description = DescriptionOf(id)) {
          if (!value.empty()) {
            Line(std::string("^CZE") + description);
            Line("^CZF" + value);
          }
          return;
        }
        break;
      case 'C':
        value = text.empty() ? text : Cents(r);
        break;
      case 'D':
        // A text that is no date (an older return file may hold one) is
        // written as no date; validation names the field.
        value = DateOrEmpty(text);
        break;
      case 'x':
        value = FieldChecked(id) ? "1" : "";
        break;
      case 'Y':
        value = FieldChecked(id) ? "X" : "";
        break;
      default:
        return;  // a blank or E type writes nothing
    }
    WriteIfWanted(r, value);
  }

  // The end of the members (flag M) of the group at `i`.
  std::size_t MembersEnd(std::size_t i) const {
    std::size_t j = i + 1;
    while (j < table_.size() && table_[j].Flag == 'M') {
      ++j;
    }
    return j;
  }

  // The next record with flag E after `i` (the table's end when there is none).
  std::size_t BlockEnd(std::size_t i) const {
    std::size_t j = i + 1;
    while (j < table_.size() && table_[j].Flag != 'E') {
      ++j;
    }
    return j;
  }

  // A list of lines (M record): its header, then every item as it stands.
  void Lines(int id) {
    const TStringList* list = GetFieldLst(id);
    const int count = StringListCount(list);
    if (count == 0) {
      return;
    }
    for (std::string_view header : LinesHeader(id)) {
      Line(header);
    }
    for (int k = 0; k < count; ++k) {
      Line(StringListItem(list, k));
    }
  }

  // The rows of a group over a list: each member writes one line per row.
  // `info`: an additional-information group (labels, length 255); `nested`:
  // a group inside a worksheet block.
  void Rows(std::size_t group, std::size_t end, bool info, bool nested) {
    const int groupId = table_[group].FieldId;
    const int columns = std::max<int>(table_[group].Length, 1);
    const TStringList* list = GetFieldLst(groupId);
    const int count = StringListCount(list);
    for (int row = 0; row < count; row += columns) {
      for (std::size_t j = group + 1; j < end; ++j) {
        TFieldCodeRecord& m = table_[j];
        std::string value = ItemValue(m.Type, m.FieldId == 0 ? "" : StringListItem(list, m.FieldId + row - 1), nested);
        if (info) {
          m.Length = InfoLength;
          value = groupId == 974 && m.FieldId == 1 ? "" : InfoLabel(groupId, m.FieldId) + value;
        }
        const std::string code = m.CodeText();
        if (!nested && (code == "DHT" || code == "DHU")) {
          continue;
        }
        CodeLine(m, value);
      }
    }
  }

  // A group (G record) of the main walk.
  std::size_t Group(std::size_t i) {
    const std::size_t end = MembersEnd(i);
    const int id = table_[i].FieldId;
    if (!HasItems(id) || (id == LifeBonusGroup && FieldFirstChar(LifeBonusKind) != 'C')) {
      return end;
    }
    const std::string code = table_[i].CodeText();
    if (code == "XPS") {
      Line("^XXXPS");
    }
    const bool info = code == "XXA";
    if (info) {
      Line("^XXXA");
      if (id == 974) {
        out_ += "^AEB";  // no line end: the first member's empty line ends it
      } else if (const char* header = InfoHeader(id)) {
        Line(header);
      }
    }
    Rows(i, end, info, false);
    return end;
  }

  // A group inside a worksheet block.
  std::size_t NestedGroup(std::size_t i) {
    const std::size_t end = MembersEnd(i);
    if (HasItems(table_[i].FieldId)) {
      Rows(i, end, false, true);
    }
    return end;
  }

  // A worksheet block (W record): its instances loaded through the setters.
  std::size_t Block(std::size_t i) {
    const std::size_t end = BlockEnd(i);
    const int setField = table_[i].FieldId;
    const int kind = setField - WorksheetField(0);
    if (!HasRecords(setField) || !BlockWanted(kind)) {
      return end;
    }
    const TWorksheetIndex index(GetFieldWorksheets(setField));
    WriteInstances(index, [&](int instance) {
      LoadWorksheetValues(index, instance);  // empties the current-record area first
      if (const char* marker = BlockMarker(kind)) {
        Line(marker);
      }
      for (std::size_t j = i + 1; j < end;) {
        const TFieldCodeRecord& m = table_[j];
        if (m.Type == 'G') {
          j = NestedGroup(j);
          continue;
        }
        WriteIfWanted(m, BlockValue(m));
        ++j;
      }
    });
    return end;
  }

  // Writes the instances of a block in order, each by `write` (which loads
  // it). An instance that holds no record is written from the emptied area:
  // one right after another such instance writes what that one wrote, which
  // is copied instead. A set numbers its instances up to its last record's
  // instance (up to 65535, however few records it holds), and the file has a
  // block for each; copied, the empty ones cost what their text does.
  template <class Write>
  void WriteInstances(const TWorksheetIndex& index, Write write) {
    std::string emptyText;
    bool lastEmpty = false;
    for (int instance = 1; instance <= index.Instances(); ++instance) {
      const bool empty = index.Records(instance).empty();
      if (empty && lastEmpty) {
        out_ += emptyText;
        continue;
      }
      const std::size_t start = out_.size();
      write(instance);
      lastEmpty = empty;
      if (empty) {
        emptyText.assign(out_, start);
      }
    }
  }

  static std::string BlockValue(const TFieldCodeRecord& m) {
    std::string value;
    if (IsSharedType(m.Type) && SharedValue(m, value)) {
      return value;
    }
    if (m.Type == 'D') {
      return DateOrEmpty(GetFieldStr(m.FieldId));
    }
    std::string text = m.FieldId == 0 ? std::string() : GetFieldText(m.FieldId);
    switch (m.Type) {
      case 'I':
        return Digits(text);
      case 'C':
        return text.empty() ? text : Cents(m);
      default:
        return text;
    }
  }

  // The block of eligible termination payments (w record): its instances'
  // cells copied into the current-record area.
  std::size_t CellBlock(std::size_t i) {
    const std::size_t end = BlockEnd(i);
    const int setField = table_[i].FieldId;
    if (!HasRecords(setField)) {
      return end;
    }
    const TWorksheetIndex index(GetFieldWorksheets(setField));
    // A flag that an instance promotes stays promoted: an empty instance
    // right after another finds the flags as that one left them.
    WriteInstances(index, [&](int instance) {
      LoadWorksheetCells(index, instance);  // empties the current-record area first
      Line("^XXXP");
      for (std::size_t j = i + 1; j < end; ++j) {
        TFieldCodeRecord& m = table_[j];
        // Written as Y-flagged from the first instance whose field before it is checked on.
        if (m.Flag == 'y' && FieldChecked(m.FieldId - 1)) {
          m.Flag = 'Y';
        }
        WriteIfWanted(m, CellValue(m));
      }
    });
    return end;
  }

  static std::string CellValue(const TFieldCodeRecord& m) {
    const int id = m.FieldId;
    std::string value;
    if (m.Type == 'Q' && SharedValue(m, value)) {
      return value;
    }
    switch (m.Type) {
      case 'X':
        for (int k = 0; k < 4; ++k) {
          if (FieldChecked(id + k)) {
            return std::string(1, static_cast<char>('A' + k));
          }
        }
        return {};
      case 'E':
        return FieldChecked(id) ? "P" : "S";
      case 'D':
        return DateOrEmpty(GetFieldStr(id));
      default:
        break;
    }
    std::string text = id == 0 ? std::string() : GetFieldText(id);
    switch (m.Type) {
      case 'C':
        return text.empty() ? text : Cents(m);
      case 'I':
        if (m.Flag == 'Y' && Trim(text).empty()) {
          return "0";
        }
        return text;
      default:
        return text;
    }
  }

  // The work-related expenses section (a record): written when claimed and
  // when one of its worksheets or lists holds data; else skipped to the end of
  // the section.
  std::size_t Section(std::size_t i) {
    const bool data = HasRecords(758) || HasItems(449) || HasItems(450) || HasItems(564) || HasItems(452);
    if (FieldChecked(WorkExpensesClaimed) && data) {
      Line("^XXXW");
      return i + 1;
    }
    for (std::size_t j = i + 1; j < table_.size(); ++j) {
      if (table_[j].FieldId == FieldCodeSectionId && table_[j].Flag == 'E') {
        return j + 1;
      }
    }
    return table_.size();
  }

  std::vector<TFieldCodeRecord> table_;
  std::string out_;
};

// --- The file -------------------------------------------------------------------------------

// Why the file was not written: the system's text for the error, "Disk full"
// for a full disk as the run-time library says it.
std::string Reason(int error) { return error == ENOSPC ? "Disk full" : std::strerror(error); }

[[noreturn]] void FailWrite(const std::string& target, const std::string& reason, int error) {
  throw EInOutError("Unable to write lodgment file - " + target + " (" + reason + ")",
                    error == ENOSPC ? EInOutError::DiskFull : error);
}

// Removes every file of the folder named like `name` in any letter case;
// with `except`, not the file spelled exactly so. A lodgment file that
// cannot be removed (a folder the user may not change) is emptied where it
// lies, so that it cannot pass for a lodgment of this return.
void RemoveFiles(const std::string& folder, const char* name, bool except = false) {
  WIN32_FIND_DATA found;
  const std::string pattern = folder + name;
  HANDLE search = FindFirstFile(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return;
  }
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || (except && found.cFileName == name)) {
      continue;
    }
    const std::string path = folder + found.cFileName;
    if (LodgmentFileOps.Unlink(path.c_str()) == 0 || std::strcmp(name, LodgmentFileName) != 0) {
      continue;
    }
    const int fd = LodgmentFileOps.Open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd >= 0) {
      LodgmentFileOps.Close(fd);
    }
  } while (FindNextFile(search, &found));
  FindClose(search);
}

void WriteAll(int fd, const std::string& data, const std::string& target) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = LodgmentFileOps.Write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int error = errno;
      FailWrite(target, Reason(error), error);
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void WriteLodgmentFile() { WriteLodgmentFile(std::string()); }

void WriteLodgmentFile(const std::string& folder) {
  if (GetFieldVal(kOccupationCodeField, false) > LastOccupationCode) {
    SetFieldVal(kOccupationCodeField, OtherOccupationCode, false);
  }
  const TKeptArea area;  // the worksheet blocks load every instance into it
  LodgmentWalk walk(ReadFieldCodeTable());

  const std::string dir = folder.empty() ? std::string() : IncludeTrailingBackslash(ResolvePath(folder));
  const std::string target = dir + LodgmentFileName;
  const std::string temp = target + ".new";
  const std::string tempName = std::string(LodgmentFileName) + ".new";
  RemoveFiles(dir, tempName.c_str());  // left by a writer that was stopped
  // Errors name the files with their folder.
  const std::string shownDir = dir.empty() ? IncludeTrailingBackslash(GetCurrentDir()) : dir;
  const std::string shown = shownDir + LodgmentFileName;

  int fd;
  do {
    fd = LodgmentFileOps.Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    RemoveFiles(dir, LodgmentFileName);
    FailWrite(shown, "cannot create " + shown + ".new: " + Reason(error), error);
  }
  try {
    WriteAll(fd, walk.Text(), shown);
    if (LodgmentFileOps.Close(std::exchange(fd, -1)) != 0) {
      const int error = errno;
      FailWrite(shown, Reason(error), error);
    }
    // The older file goes first, in every spelling: renamed onto a free name,
    // the new file is not pushed to the disk there and then, as the file
    // system does for a file renamed over another, which the signature page
    // would wait for at each of its showings. The file is written again before
    // every use, so it needs no such care.
    RemoveFiles(dir, LodgmentFileName);
    if (LodgmentFileOps.Rename(temp.c_str(), target.c_str()) != 0) {
      const int error = errno;
      FailWrite(shown, Reason(error), error);
    }
  } catch (...) {
    if (fd >= 0) {
      LodgmentFileOps.Close(fd);
    }
    LodgmentFileOps.Unlink(temp.c_str());
    RemoveFiles(dir, LodgmentFileName);
    throw;
  }
}
