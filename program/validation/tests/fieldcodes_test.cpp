#include "program/validation/fieldcodes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/sysutils.h"

namespace fieldcodes_test {

namespace {

// The record with the 1-based number `n` of the compiled resource.
std::string RecordBytes(int n) {
  return std::string(ExpressResource().substr((n - 1) * FieldCodeRecordSize, FieldCodeRecordSize));
}

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) {
    out.push_back(static_cast<char>(v));
  }
  return out;
}

TEST(FieldCodeTable, TheResourceHolds657RecordsEndingWithTwoEndRecords) {
  ASSERT_EQ(ExpressResource().size(), 657 * FieldCodeRecordSize);
  const std::string end = Bytes({0x0F, 0x27, 0, 0, 0, 0, 0, 0, 0, 0});  // 9999
  EXPECT_EQ(RecordBytes(656), end);
  EXPECT_EQ(RecordBytes(657), end);
  // Records at places of the table: 997 AAE Y T 8; 712 ABA y Q 1; 9998 XXW _ a 0;
  // 1014 CFH _ M 1; 404 ___ _ G 6; the last, 0 ___ E _ 0.
  EXPECT_EQ(RecordBytes(1), Bytes({0xE5, 0x03, 3, 'A', 'A', 'E', 'Y', 'T', 8, 0}));
  EXPECT_EQ(RecordBytes(340), Bytes({0xC8, 0x02, 3, 'A', 'B', 'A', 'y', 'Q', 1, 0}));
  EXPECT_EQ(RecordBytes(495), Bytes({0x0E, 0x27, 3, 'X', 'X', 'W', ' ', 'a', 0, 0}));
  EXPECT_EQ(RecordBytes(534), Bytes({0xF6, 0x03, 3, 'C', 'F', 'H', ' ', 'M', 1, 0}));
  EXPECT_EQ(RecordBytes(39), Bytes({0x94, 0x01, 0, ' ', ' ', ' ', ' ', 'G', 6, 0}));
  EXPECT_EQ(RecordBytes(655), Bytes({0, 0, 0, ' ', ' ', ' ', 'E', ' ', 0, 0}));

  // The writer reads up to the first end record.
  const auto table = ReadFieldCodeTable();
  ASSERT_EQ(table.size(), 656u);
  EXPECT_EQ(table.back().FieldId, FieldCodeEndId);
  EXPECT_EQ(table.back().CodeText(), "");
  EXPECT_EQ(table[339].CodeText(), "ABA");
}

TEST(FieldCodeTable, TextAndBytesAgree) {
  const auto records = ParseFieldCodeText("# comment\n\n-5 ABC Y $ 300\n  12 ___ M _ -1\n");
  ASSERT_EQ(records.size(), 2u);
  const std::string bytes = EncodeFieldCodeTable(records);
  EXPECT_EQ(bytes.substr(0, 20), Bytes({0xFB, 0xFF, 3, 'A', 'B', 'C', 'Y', '$', 0x2C, 0x01,  //
                                        12,   0,    0, ' ', ' ', ' ', 'M', ' ', 0xFF, 0xFF}));
  const auto decoded = DecodeFieldCodeTable(bytes);
  ASSERT_EQ(decoded.size(), 3u);
  EXPECT_EQ(decoded[0].FieldId, -5);
  EXPECT_EQ(decoded[0].Length, 300);
  EXPECT_EQ(decoded[1].Length, -1);
  EXPECT_EQ(decoded[2].FieldId, FieldCodeEndId);
  // A part shorter than a record is not read.
  EXPECT_EQ(DecodeFieldCodeTable(bytes.substr(0, 15)).size(), 1u);
}

TEST(FieldCodeTable, LinesThatAreNoRecordsAreRefusedWithTheirNumber) {
  const char* bad[] = {
      "12 ABC Y T",       // four items
      "12 ABC Y T 8 9",   // six
      "12 AbC Y T 8",     // lower case
      "12 ABCD Y T 8",    // four letters
      "12 ABC N T 8",     // no such flag
      "12 ABC Y Z 8",     // no such type
      "40000 ABC Y T 8",  // not 16-bit
      "12 ABC Y T 0x10",  // not decimal
      "9999 ABC Y T 8",   // the end is added by the build
      "404 ___ _ G 0",    // a group without columns
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    try {
      ParseFieldCodeText(std::string("1 AAA Y T 1\n") + line + "\n");
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_NE(e.Message().find("line 2:"), std::string::npos) << e.Message();
    }
  }
}

}  // namespace

}  // namespace fieldcodes_test
