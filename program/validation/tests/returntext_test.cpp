#include "program/validation/returntext.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"

namespace returntext_test {

namespace {

class ReturnText : public ::testing::Test {
 protected:
  void SetUp() override { NewFieldStore(); }
  void TearDown() override { FreeFieldStore(); }
};

TEST_F(ReturnText, SetsFieldsOfEveryKind) {
  ApplyReturnText(
      "# a comment\r\n"
      "\n"
      "3 dollars 1234.56\n"
      "4 cents zero\r\n"
      "5 integer -7\n"
      "6 text  two blanks \n"
      "7 text\n"
      "9 check\n"
      "10 check\n"
      "11 check\n"
      "11 uncheck\n"
      "12 list a||c\n"
      "13 list\n");
  EXPECT_EQ(FieldKind(3), fkDollars);
  EXPECT_EQ(GetFieldVal(3, false), 1234.56L);
  EXPECT_EQ(FieldKind(4), fkCents);
  EXPECT_TRUE(FieldEnteredZero(4));
  EXPECT_EQ(FieldKind(5), fkInteger);
  EXPECT_EQ(GetFieldText(5), "-7");
  EXPECT_EQ(GetFieldStr(6), " two blanks ");
  EXPECT_EQ(FieldKind(7), fkShortText);
  EXPECT_FALSE(FieldChecked(9));  // 10 is its exclusive partner
  EXPECT_TRUE(FieldChecked(10));
  EXPECT_TRUE(FieldNotChecked(11));
  ASSERT_EQ(StringListCount(GetFieldLst(12)), 3);
  EXPECT_EQ(StringListItem(GetFieldLst(12), 1), "");
  EXPECT_EQ(FieldKind(13), fkList);
  EXPECT_EQ(StringListCount(GetFieldLst(13)), 0);
}

TEST_F(ReturnText, WorksheetInstancesAreSavedInTheirSet) {
  ApplyReturnText(
      "worksheet 4 1\n717 dollars 1000\nend\n"
      "worksheet 4 2\n710 text Unit\n745 list x|y\nend\n");
  const TWorksheetSet* set = WorksheetSet(4);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(WorksheetInstanceCount(set), 2);
  LoadWorksheetCells(set, 1);
  EXPECT_EQ(GetFieldVal(717, false), 1000);
  EXPECT_EQ(GetFieldStr(710), "Worksheet No.1");  // the default name, as the interview gives it
  LoadWorksheetCells(set, 2);
  EXPECT_EQ(GetFieldStr(710), "Unit");
  EXPECT_EQ(StringListItem(GetFieldLst(745), 1), "y");
  EXPECT_TRUE(FieldEmpty(717));
  ZeroCurrentRecordArea();
}

// An instance saved again takes the place of the earlier one, whether the
// same text or an earlier one saved it; the others keep their records.
TEST_F(ReturnText, AnInstanceSavedAgainReplacesTheEarlierOne) {
  ApplyReturnText("worksheet 4 2\n710 text Second\nend\nworksheet 4 1\n710 text First\nend\n");
  ApplyReturnText(
      "worksheet 4 3\n710 text Third\nend\n"
      "worksheet 4 2\n717 dollars 200\nend\n"
      "worksheet 4 3\n710 text Third again\nend\n");
  const TWorksheetSet* set = WorksheetSet(4);
  ASSERT_NE(set, nullptr);
  std::vector<std::string> names;
  for (const auto& record : *set) {
    EXPECT_TRUE(record->FieldId == 710 || record->FieldId == 717);
    if (record->FieldId == 710) {
      names.push_back(std::to_string(record->Instance) + ":" + CellText(record->Cell));
    }
  }
  // Instance 2 in its old place with the default name, 1 untouched, 3 once.
  EXPECT_EQ(names, (std::vector<std::string>{"2:Worksheet No.2", "1:First", "3:Third again"}));
  LoadWorksheetCells(set, 2);
  EXPECT_EQ(GetFieldVal(717, false), 200);
  ZeroCurrentRecordArea();
}

// A list item may hold the separator and backslashes: "\|" and "\\" stand
// for them, any other backslash for itself.
TEST_F(ReturnText, ListItemsHoldTheSeparatorAndBackslashes) {
  const struct {
    const char* line;
    std::vector<std::string> items;
  } cases[] = {
      {R"(12 list a\|b|c)", {"a|b", "c"}},      {R"(12 list \\|x)", {"\\", "x"}},
      {R"(12 list C:\temp\\)", {"C:\\temp\\"}}, {R"(12 list end\)", {"end\\"}},
      {R"(12 list a||\|)", {"a", "", "|"}},     {R"(12 list \\\||)", {"\\|", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ApplyReturnText(std::string(c.line) + "\n");
    std::vector<std::string> items;
    for (int i = 0; i < StringListCount(GetFieldLst(12)); ++i) {
      items.push_back(StringListItem(GetFieldLst(12), i));
    }
    EXPECT_EQ(items, c.items);
  }
}

// "worksheet <kind> none": the set that the interview leaves when every
// instance was deleted, there but empty; instances given later go into it.
TEST_F(ReturnText, AWorksheetSetCanHoldNoInstance) {
  ApplyReturnText("worksheet 4 none\n");
  ASSERT_NE(WorksheetSet(4), nullptr);
  EXPECT_EQ(FieldKind(WorksheetField(4)), fkWorksheets);
  EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(4)), 0);

  ApplyReturnText(
      "worksheet 4 1\n710 text One\n745 list x|y\nend\nworksheet 4 2\n710 text Two\nend\n"
      "worksheet 4 none\n"
      "worksheet 4 1\n710 text Again\nend\n");
  const TWorksheetSet* set = WorksheetSet(4);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->size(), 1u);
  EXPECT_EQ(set->front()->Instance, 1);
  EXPECT_EQ(CellText(set->front()->Cell), "Again");
}

TEST_F(ReturnText, BadLinesNameTheirSourceAndLine) {
  const char* bad[] = {
      "12 frobnicate",
      "x text a",
      "0 text a",
      "1300 text a",
      "3 dollars",
      "3 dollars 1,5",
      "9 check now",
      "end",
      "worksheet 4 0",
      "worksheet 600 1",
      "worksheet 4 1\n3 text a",
      "worksheet 4 1\n710 text a",
      "worksheet 4 1\nworksheet 4 none",
      "worksheet 600 none",
      "worksheet 4 nothing",
      "3 text a\nworksheet 0 none",
      "3 text a\n3 check",
      "3 list a\n3 text b",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    const std::string source = std::string("# first\n") + text + "\n";
    const int line = std::string(text).find('\n') == std::string::npos ? 2 : 3;
    try {
      ApplyReturnText(source, "fixture.txt");
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message().rfind("fixture.txt:" + std::to_string(line) + ":", 0), 0u) << e.Message();
    }
    FreeFieldStore();
    NewFieldStore();
  }
}

TEST_F(ReturnText, BadWordsAreQuotedInTheirMessages) {
  const struct {
    const char* Text;
    const char* Message;
  } cases[] = {
      {"3 dollars 1,5", "fixture.txt:1: '1,5' is no amount"},
      {"12 frobnicate", "fixture.txt:1: 'frobnicate' is none of dollars, cents, integer, text, check, uncheck, list"},
      {"x text a", "fixture.txt:1: 'x' is no field id"},
      {"9 check  now ", "fixture.txt:1: 'now' after a check mark"},
      {"worksheet 4 -1", "fixture.txt:1: '-1' is no instance number"},
      // The last line counts without its end of line; an empty line and one
      // ended by "\r\n" count as lines.
      {"\n\nworksheet 4 1\r\n710 text a", "fixture.txt:4: worksheet 4 1 has no end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      ApplyReturnText(c.Text, "fixture.txt");
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    FreeFieldStore();
    NewFieldStore();
  }
}

// Amounts are read as TryStrToFloat reads them, to the last bit and sign.
TEST_F(ReturnText, AmountsReadAsTheFloatReaderReadsThem) {
  for (const std::string token : {"0", "-0", "+0", "7", "+12", "-3000", "000123", "99999999", "123456789012345678",
                                  "1234567890123456789", "18446744073709551617", "1234.56", "-0.5", "1e3", "12."}) {
    SCOPED_TRACE(token);
    long double expected = 0;
    ASSERT_TRUE(TryStrToFloat(token, expected));
    ApplyReturnText("3 dollars " + token + "\n0012 cents " + token + "\n");
    const long double read = GetFieldVal(3, false);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(std::signbit(read), std::signbit(expected));
    EXPECT_EQ(GetFieldVal(12, false), expected);  // field id 0012 is field 12
  }
}

// A file is read a piece at a time: lines longer than a piece, and lines cut
// between two pieces, read as the whole text would.
TEST_F(ReturnText, AFileReadsAsItsWholeText) {
  std::string items;
  for (int i = 0; i < 12000; ++i) {
    items += (i == 0 ? "" : "|") + std::to_string(i);
  }
  std::string text = "# many items\r\n12 list " + items + "\r\n";
  for (int n = 1; n <= 3000; ++n) {
    text += "worksheet 4 " + std::to_string(n) + "\n710 text Property " + std::to_string(n) + "\n717 dollars " +
            std::to_string(n) + "\nend\n";
  }
  text += "3 dollars 77";  // the last line has no end of line
  char folder[] = "/tmp/returntextXXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string file = std::string(folder) + "/return.txt";
  std::ofstream(file, std::ios::binary) << text;
  LoadReturnText(file);
  std::remove(file.c_str());
  rmdir(folder);

  ASSERT_EQ(StringListCount(GetFieldLst(12)), 12000);
  EXPECT_EQ(StringListItem(GetFieldLst(12), 11999), "11999");
  EXPECT_EQ(GetFieldVal(3, false), 77);
  ASSERT_EQ(WorksheetInstanceCount(WorksheetSet(4)), 3000);
  LoadWorksheetCells(WorksheetSet(4), 2999);
  EXPECT_EQ(GetFieldText(710), "Property 2999");
  EXPECT_EQ(GetFieldVal(717, false), 2999);
  ZeroCurrentRecordArea();

  // The file is gone now.
  try {
    LoadReturnText(file);
    ADD_FAILURE() << "read a missing file";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Cannot read " + file + " (No such file or directory)");
  }
}

}  // namespace

}  // namespace returntext_test
