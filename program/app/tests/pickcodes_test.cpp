// Codes chosen from a table's pick lists are the codes a user types: the
// pages work out the same amounts and the lodgment file holds the same
// records; a return saved while choices were kept whole opens with the
// codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/returnfile.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/validation/lodgment.h"

namespace page_test::pickcodes_test {

namespace {

const std::string kAbn = "53004085616";
const std::string kTfn = "123456782";
constexpr int kPaymentSummaries = 592;  // the grid of item 14's payment summaries
constexpr int kPoolKind = 181;          // the depreciation block whose pool worksheet is page 1708
constexpr int kPoolItems = 1100;        // the pool worksheet's grid

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PickCodes : public every_page::EveryPage {
 protected:
  // A cell of a code, typed or chosen from its list.
  static TPageStep Code(bool chosen, int col, int row, const std::string& code) {
    return chosen ? PickCell("XGrid1", col, row, code) : TypeCell("XGrid1", col, row, code);
  }

  // A low-value pool of one LVP and one LCP item and item 14's payment
  // summaries of the three types, their codes typed or chosen; then the
  // lodgment file as written.
  std::string EnterAndLodge(bool chosen) {
    const std::string name = chosen ? "codes chosen: " : "codes typed: ";
    Run({.Name = name + "start",
         .Seeds = {Text(1, kTfn), Text(7, "Taxpayer")},
         .Start = ShowIndex(401),
         .Path = {401}});
    CurrentDepreciationKind = kPoolKind;
    for (const TPageStep& s :
         {Seed(Number(804, 1)), ShowIndex(1708), TypeCell("XGrid1", 0, 1, "Drill"), Code(chosen, 1, 1, "LVP"),
          TypeCell("XGrid1", 2, 1, "500"), TypeCell("XGrid1", 0, 2, "Saw"), Code(chosen, 1, 2, "LCP"),
          TypeCell("XGrid1", 2, 2, "800"), TypeCell("XGrid1", 0, 3, ""), Next()})
      EXPECT_EQ(Do(s), "") << name << s.Describe();
    EXPECT_EQ(Shown(), 1709) << name;
    // LVP 500 at 37.5 %, LCP 800 at 18.75 %.
    EXPECT_NEAR(static_cast<double>(GetFieldVal(1107, false)), 188, 0.0005) << name;
    EXPECT_NEAR(static_cast<double>(GetFieldVal(1108, false)), 150, 0.0005) << name;

    const struct {
      const char *type, *pp, *npp, *tax;
    } rows[] = {{"V", "1000", "", "200"}, {"S", "300", "400", "50"}, {"N", "10", "20", "3.25"}};
    std::vector<TPageStep> steps{ShowIndex(2607)};
    int row = 0;
    for (const auto& r : rows) {
      ++row;
      for (const TPageStep& s :
           {TypeCell("XGrid1", 0, row, kAbn), TypeCell("XGrid1", 1, row, "Payer"), Code(chosen, 2, row, r.type),
            TypeCell("XGrid1", 3, row, r.pp), TypeCell("XGrid1", 4, row, r.npp), TypeCell("XGrid1", 6, row, r.tax)})
        if (s.Kind != TPageStep::kTypeCell || !s.Text.empty()) steps.push_back(s);
    }
    steps.push_back(Next());
    for (const TPageStep& s : steps) EXPECT_EQ(Do(s), "") << name << s.Describe();
    EXPECT_EQ(Shown(), 2608) << name;
    EXPECT_NEAR(static_cast<double>(GetFieldVal(288, false)), 1000, 0.0005) << name;
    EXPECT_NEAR(static_cast<double>(GetFieldVal(593, false)), 300, 0.0005) << name;
    EXPECT_NEAR(static_cast<double>(GetFieldVal(285, false)), 10, 0.0005) << name;

    const std::string folder = root_ + (chosen ? "/chosen" : "/typed");
    std::filesystem::create_directories(folder);
    WriteLodgmentFile(folder);
    return ReadAll(folder + "/" + LodgmentFileName);
  }

  void TearDown() override {
    CurrentDepreciationKind = 0;
    EveryPage::TearDown();
  }
};

TEST_F(PickCodes, TheLodgmentFileOfCodesChosenIsThatOfCodesTyped) {
  const std::string typed = EnterAndLodge(false);
  const std::string chosen = EnterAndLodge(true);
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(chosen.find("Voluntary"), std::string::npos);
  EXPECT_TRUE(chosen == typed) << "typed:\n" << typed << "\nchosen:\n" << chosen;
}

// A return saved while a choice kept its entry whole opens with each such
// cell cut to its column: the codes the pages compare and lodge.
TEST_F(PickCodes, AReturnHoldingWholeEntriesOpensWithTheirCodes) {
  const std::string voluntary = "V - Voluntary agreement";
  const std::string lvp = "LVP - low undeducted-cost plant";
  const std::string name = "Payer - " + voluntary;  // not a cell of a pick-list column: kept
  ClearFieldStore();
  SetFieldStr(1, kTfn, false);
  SetFieldStr(7, "Taxpayer", false);
  TStringList* summaries = NewStringList();
  for (const std::string& cell :
       {kAbn, name, voluntary, std::string("1000"), std::string(), std::string("1000"), std::string("200")})
    StringListAdd(summaries, cell);
  SetFieldLst(kPaymentSummaries, summaries);
  FrameWnd->LoadWorksheetInstance(kPoolKind, 1);
  SetFieldStr(710, depreciation::kPoolWorksheetName, false);
  TStringList* pool = NewStringList();
  for (const std::string& cell :
       {std::string("Drill"), lvp, std::string("500"), std::string(), std::string(), std::string("100"),
        std::string("500"), std::string(), std::string(), std::string("0")})
    StringListAdd(pool, cell);
  SetFieldLst(kPoolItems, pool);
  FrameWnd->SaveWorksheetInstance(kPoolKind, 1);
  ASSERT_TRUE(SaveReturnFile(dir_ + "/WHOLE.TAX", ReturnKeyOfStore()));
  ClearFieldStore();

  if (ReturnModified) TDialogScript::Answer(mrNo);  // the return in memory is not kept
  ScriptOpen("WHOLE.TAX", &kTfn);
  MainForm->OpenBtn->Click();
  Application->ProcessMessages();
  ASSERT_EQ(TDialogScript::Pending(), 0u);
  ASSERT_EQ(GetFieldStr(7), "Taxpayer");
  EXPECT_EQ(StringListItem(GetFieldLst(kPaymentSummaries), 1), name);
  EXPECT_EQ(StringListItem(GetFieldLst(kPaymentSummaries), 2), "V");
  const TFieldCell* cell = InstanceCell(WorksheetSet(kPoolKind), 1, kPoolItems);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(StringListItem(CellList(*cell), 1), "LVP");

  // The pages find the codes: the summaries sum as type V, the pool
  // deducts 37.5 % of the LVP item.
  ASSERT_EQ(Do(ShowIndex(2607)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_NEAR(static_cast<double>(GetFieldVal(288, false)), 1000, 0.0005);
  CurrentDepreciationKind = kPoolKind;
  ASSERT_EQ(Do(ShowIndex(1708)), "");
  ASSERT_EQ(Do(Next()), "");
  EXPECT_EQ(Shown(), 1709);
  EXPECT_NEAR(static_cast<double>(GetFieldVal(1107, false)), 188, 0.0005);
}

}  // namespace

}  // namespace page_test::pickcodes_test
