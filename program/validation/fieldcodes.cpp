/*
 * Converts the field-code table between its text source, records in memory and packed 10-byte
 * records. Parsing is strict: the first bad item ends the whole parse with an EConvertError, so no
 * partial table comes back. The encoder adds the end records itself, which is why the parser
 * refuses their field id. The decoder checks no values and keeps the first end record as its last
 * element, so encoding a decoded table would write that id three times.
 */
#include "program/validation/fieldcodes.h"

#include <cstring>
#include <limits>
#include <sstream>

#include "platform/rtl/sysutils.h"

namespace {

// The blank in each string is what admits "_", since Blank converts the token before the search.
constexpr std::string_view Flags = " YyME";
constexpr std::string_view Types = "$CDGILMQqTUWwXxYyEa ";

[[noreturn]] void BadLine(int line, const std::string& why) {
  throw EConvertError("field-code table, line " + std::to_string(line) + ": " + why);
}

// "_" stands for a blank.
char Blank(const std::string& token) { return token == "_" ? ' ' : token[0]; }

std::int16_t Number(const std::string& token, int line, const char* what) {
  int value = 0;
  // The character test limits the notation to plain decimal: "-12" passes, "+5" does not, whatever
  // TryStrToInt accepts.
  if (!TryStrToInt(token, value) || token.find_first_not_of("-0123456789") != std::string::npos ||
      value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    BadLine(line, std::string("the ") + what + " '" + token + "' is not a 16-bit number");
  }
  return static_cast<std::int16_t>(value);
}

TFieldCodeRecord ParseRecord(const std::string& text, int line) {
  std::istringstream in(text);
  std::string id, code, flag, type, length, extra;
  // A sixth item is an error too, so a # comment needs a line of its own.
  if (!(in >> id >> code >> flag >> type >> length) || (in >> extra)) {
    BadLine(line, "a record has five items: field id, code, flag, type, length");
  }
  TFieldCodeRecord record;
  record.FieldId = Number(id, line, "field id");
  record.Length = Number(length, line, "length");
  if (code != "___") {
    if (code.size() != 3 || code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
      BadLine(line, "the code '" + code + "' is not three upper-case letters or ___");
    }
    record.CodeLength = 3;
    std::memcpy(record.Code, code.data(), 3);
  }
  // Without the size test, "YM" would pass on its first character.
  if (flag.size() != 1 || Flags.find(Blank(flag)) == std::string_view::npos) {
    BadLine(line, "the flag '" + flag + "' is none of _ Y y M E");
  }
  if (type.size() != 1 || Types.find(Blank(type)) == std::string_view::npos) {
    BadLine(line, "the type '" + type + "' is unknown");
  }
  record.Flag = Blank(flag);
  record.Type = Blank(type);
  if (record.FieldId == FieldCodeEndId) {
    BadLine(line, "field id 9999 ends the table; the build adds the end records");
  }
  if (record.Type == 'G' && record.Length <= 0) {
    BadLine(line, "a group needs its number of columns as its length");
  }
  return record;
}

void PutInt16(std::string& out, std::int16_t value) {
  // Going through unsigned keeps the bit pattern: -2 becomes 0xFFFE and is written as FE FF.
  const auto v = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

std::int16_t GetInt16(const unsigned char* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::vector<TFieldCodeRecord> ParseFieldCodeText(const std::string& text) {
  std::vector<TFieldCodeRecord> records;
  std::istringstream in(text);
  std::string line;
  // Skipped lines count as well, so an error names the line's place in the source.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') {
      continue;
    }
    records.push_back(ParseRecord(trimmed, number));
  }
  return records;
}

std::string EncodeFieldCodeTable(const std::vector<TFieldCodeRecord>& records) {
  std::string out;
  out.reserve((records.size() + 2) * FieldCodeRecordSize);
  for (const TFieldCodeRecord& r : records) {
    PutInt16(out, r.FieldId);
    out.push_back(static_cast<char>(r.CodeLength));
    // All three bytes go out even without a code; the fixed record size depends on it.
    out.append(r.Code, 3);
    out.push_back(r.Flag);
    out.push_back(r.Type);
    PutInt16(out, r.Length);
  }
  // The end record and its copy: field id 9999, every other byte zero.
  for (int copy = 0; copy < 2; ++copy) {
    PutInt16(out, FieldCodeEndId);
    out.append(FieldCodeRecordSize - 2, '\0');
  }
  return out;
}

std::vector<TFieldCodeRecord> DecodeFieldCodeTable(std::string_view bytes) {
  std::vector<TFieldCodeRecord> records;
  // With 25 bytes, records at 0 and 10 are read; the last five bytes are ignored.
  for (std::size_t at = 0; at + FieldCodeRecordSize <= bytes.size(); at += FieldCodeRecordSize) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    TFieldCodeRecord r;
    r.FieldId = GetInt16(p);
    r.CodeLength = p[2];
    std::memcpy(r.Code, p + 3, 3);
    r.Flag = static_cast<char>(p[6]);
    r.Type = static_cast<char>(p[7]);
    r.Length = GetInt16(p + 8);
    records.push_back(r);
    // Tested after the push, so the end record is returned but its copy is not.
    if (r.FieldId == FieldCodeEndId) {
      break;
    }
  }
  return records;
}
