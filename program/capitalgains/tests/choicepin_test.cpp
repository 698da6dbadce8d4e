// A large mixed choice table taken through every step the page takes it
// through: built from forty-one asset worksheets of every category (trust rows,
// receipts, disposals, self-calculated gains, roll-overs, losses, every asset
// type), the automatic choices, the net gains, the leave check, the choices
// stored back into the worksheets and the schedule built. Every cell of the
// table, the kept values, fields 169, 174, 175 and list 801, the schedule and
// every record of the asset worksheets are held to what this return gives,
// so that a change in how the table is worked cannot change what it works
// out. The prior-year collectable losses carry cents, so that the losses the
// choices write are not all whole dollars.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtchoice.h"
#include "program/capitalgains/cgtchoicestore.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtschedule.h"
#include "program/capitalgains/tests/seedassets.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/tests/worksheet_records.h"
#include "program/engine/worksheets.h"

namespace choicepin_test {

namespace {

std::string Dump(const TChoiceTable& t) {
  std::string out;
  for (int row = 1; row <= t.Rows(); ++row) {
    for (int col = 0; col < ChoiceColumns; ++col) out += t.Cell(col, row) + (col + 1 < ChoiceColumns ? "|" : "\n");
  }
  out += "Ac " + FloatToStr(t.Ac) + " Ao " + FloatToStr(t.Ao) + " Rc " + FloatToStr(t.Rc) + " Ro " + FloatToStr(t.Ro) +
         " Ucc " + FloatToStr(t.Ucc) + " Upc " + FloatToStr(t.Upc) + " Uco " + FloatToStr(t.Uco) + " Upo " +
         FloatToStr(t.Upo) + "\n";
  out += "unapplied " + t.Unapplied.PriorCollectable + " " + t.Unapplied.PriorOther + " " +
         t.Unapplied.CurrentCollectable + " " + t.Unapplied.CurrentOther + "\n";
  return out;
}

std::string ActiveGains() {
  std::string out = "801 ";
  const TStringList* gains = GetFieldLst(ActiveGainsField);
  for (int i = 0; i < StringListCount(gains); ++i) out += StringListItem(gains, i) + ";";
  return out + "\n";
}

// What the whole return gives, as text: `assets` assets, with cents in their
// amounts when `cents`.
std::string WorkTheReturn(int assets = 40, bool cents = false) {
  NewFieldStore();
  DecimalSeparator = '.';
  SetFieldVal(920, 1500.25L, false);
  SetFieldVal(921, cents ? 4000.71L : 4000, false);
  for (int i = 0; i < assets; ++i) cgt_test::SeedAsset(i, cents);
  // A collectable gain larger than the collectable losses: it takes what is
  // left of them, cents and all.
  LoadCgtWorksheet(458, WorksheetInstanceCount(WorksheetSet(458)) + 1);
  SetFieldStr(710, "Painting", false);
  SetFieldStr(714, "A", false);
  SetFieldChecked(712);
  SetFieldChecked(1196);
  SetFieldVal(1132, 5000, false);
  SaveCgtWorksheet(458, WorksheetInstanceCount(WorksheetSet(458)) + 1);
  TChoiceTable t;
  BuildChoiceRows(t);
  ShowUnappliedLosses(t);
  CalculateNetCapitalGain(t);
  std::string out = "built\n" + Dump(t) + "174 " + FloatToStr(GetFieldVal(174, false)) + "\n";
  // Make all choices, as the page's button does.
  for (int row = 1; row <= t.Rows(); ++row)
    for (int col = ccCollectApplied; col <= ccPriorOtherApplied; ++col) t.SetCell(col, row, "");
  ApplyCollectableLosses(t);
  ApplyOtherLosses(t);
  MakeMethodChoices(t);
  CalculateNetCapitalGain(t);
  const auto fault = CheckChoiceTable(t);
  out += "chosen\n" + Dump(t);
  out += "fault " + (fault ? fault->Message + " row " + std::to_string(fault->Row) : std::string("none")) + "\n";
  out += ActiveGains();
  if (cents) {
    // The first gain of an active asset deferred by choice, not deferred:
    // list 801 gains its net gain; then deferred again: list 801 loses it.
    for (int row = 1; row <= t.Rows(); ++row) {
      if (t.Cell(ccDefer, row) != "Yes" || t.Cell(ccDeferAuto, row) == "Yes" || !IsActiveAssetCode(t.Cell(ccType, row)))
        continue;
      for (const char* answer : {"No", "Yes"}) {
        t.SetCell(ccDefer, row, answer);
        CalculateNetCapitalGain(t);
        out += "row " + std::to_string(row) + " deferred " + answer + "\n" + Dump(t) + ActiveGains();
      }
      break;
    }
  }
  SaveChoicesToWorksheets(t);
  BuildCgtSchedule(t);
  for (int id : {169, 174, 175}) out += std::to_string(id) + " " + FloatToStr(GetFieldVal(id, false)) + "\n";
  for (int kind = CgtFirstKind; kind <= CgtLastKind; ++kind) out += engine_test::WorksheetRecords(kind);
  out += engine_test::WorksheetRecords(CgtScheduleKind);
  FreeFieldStore();
  return out;
}

TEST(ChoiceTablePin, FortyAssetsWorkedThrough) {
  const std::string worked = WorkTheReturn();
  const std::string expected =
#include "program/capitalgains/tests/choicepin_expected.inc"
      ;
  EXPECT_EQ(worked, expected);
}

// Sixty assets with cents in every amount and in both prior-year losses, so
// that the table's amounts, the gains and the losses applied are read from
// texts with cents, and an active gain that is deferred leaves list 801.
TEST(ChoiceTablePin, SixtyAssetsWithCentsWorkedThrough) {
  const std::string worked = WorkTheReturn(60, true);
  const std::string expected =
#include "program/capitalgains/tests/choicepin_cents_expected.inc"
      ;
  EXPECT_EQ(worked, expected);
}

}  // namespace

}  // namespace choicepin_test
