// The field-code table of the lodgment file: what is written, under which
// three-letter code, in which order and in which format. Its text source is
// data/fieldcodes.txt; the build compiles it into the program as the resource
// "EXPRESS" of type "FILE": records of 10 bytes, one after the other, ending
// with two records of field id 9999.
//
// Record layout (little-endian):
//   0-1  field id, signed 16-bit (a column number in a group member; 9998 and
//        9999 mark the work-related expenses section and the end)
//   2    code length: 3, or 0 when the record has no code
//   3-5  code: three upper-case letters, three blanks when there is none
//   6    flag: blank, Y, y, M or E
//   7    type: one character, blank for none
//   8-9  length, signed 16-bit
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t FieldCodeRecordSize = 10;
constexpr int FieldCodeEndId = 9999;
constexpr int FieldCodeSectionId = 9998;

struct TFieldCodeRecord {
  std::int16_t FieldId = 0;
  std::uint8_t CodeLength = 0;
  char Code[3] = {' ', ' ', ' '};
  char Flag = ' ';
  char Type = ' ';
  std::int16_t Length = 0;

  // The code as text; empty when the record has none.
  std::string CodeText() const { return CodeLength == 3 ? std::string(Code, 3) : std::string(); }
};

// The records of the text source, in order, without the two end records.
// A line that is not a record raises EConvertError naming the line number.
std::vector<TFieldCodeRecord> ParseFieldCodeText(const std::string& text);

// The resource bytes of the records, followed by the two end records.
std::string EncodeFieldCodeTable(const std::vector<TFieldCodeRecord>& records);

// The records of resource bytes up to and including the first end record (a
// trailing part shorter than a record is not read).
std::vector<TFieldCodeRecord> DecodeFieldCodeTable(std::string_view bytes);

// The bytes of the resource "EXPRESS" compiled into the program.
std::string_view ExpressResource();

// The table read afresh from the resource.
std::vector<TFieldCodeRecord> ReadFieldCodeTable();
