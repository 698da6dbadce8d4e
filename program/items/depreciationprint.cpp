// The depreciation worksheets as the print dialog's Depn box prints them: a
// set's low-value pool page, then its assets, 25 to a page, with the totals
// of all of them on the last page.
#include <iterator>

#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/shell/printfill.h"
#include "program/shell/xreport.h"

namespace depreciation {

namespace {

// The asset rows of one "Depreciation" page; the totals rows follow them.
constexpr int kPrintedAssetRows = 25;
// The asset columns whose running totals go into fields 730 to 740.
constexpr int kTotalledColumns[] = {715, 716, 718, 719, 720, 722, 723, 725, 726, 727, 728};
constexpr int kTotalCount = static_cast<int>(std::size(kTotalledColumns));

long double PrintedValue(int id) { return GetFieldVal(id, false); }

}  // namespace

void AddDepreciationPages(TXReport* report) {
  // The rent item hands out 190 to 199 as it does 180 to 189, so they print
  // after them.
  AddDepreciationKind(report, kPrimaryKind);
  AddDepreciationKind(report, kNonPrimaryKind);
  for (int kind = kFirstRentalKind; kind <= kLastRentalKind; ++kind) AddDepreciationKind(report, kind);
  AddDepreciationKind(report, kWorkKind);
}

void AddDepreciationKind(TXReport* report, int kind) {
  const TWorksheetIndex index(WorksheetSet(kind));
  const int count = index.Instances();
  if (count == 0) return;
  report->GotoPage(report->PageCount());
  ZeroCurrentRecordArea();
  LoadWorksheetValues(index, 1);
  bool pool = false;
  for (int id = 1101; id <= 1110; ++id) pool = pool || GetFieldRounded(id) > 0;
  if (pool) AddFilledPage(report, "DeprLVP");
  DiscardWorksheetValues();
  if (count < 2) return;
  auto newPage = [report] {
    report->AddScriptPages("Depreciation", 1, 1);
    report->GotoPage(report->PageCount());
  };
  newPage();
  long double totals[kTotalCount] = {};
  int rows = 0;
  for (int c = 2; c <= count; ++c) {
    // A page holds 25 assets: further assets go on over further pages, whose
    // totals rows stay blank until the last page.
    if (rows == kPrintedAssetRows) {
      ZeroCurrentRecordArea();
      FillDepreciationSlots(report, true);
      newPage();
      rows = 0;
    }
    LoadWorksheetCells(index, c);
    FillDepreciationSlots(report, false);
    ++rows;
    for (int k = 0; k < kTotalCount; ++k) totals[k] += PrintedValue(kTotalledColumns[k]);
  }
  ZeroCurrentRecordArea();
  for (int k = 0; k < kTotalCount; ++k) SetFieldVal(730 + k, totals[k], false);
  SetFieldVal(743, PrintedValue(733) - PrintedValue(740), false);
  SetFieldVal(744, PrintedValue(734), false);
  SetFieldVal(742, PrintedValue(737), false);
  FillDepreciationSlots(report, true);
  ZeroCurrentRecordArea();
}

void FillDepreciationSlots(TXReport* report, bool runOn) {
  TPageStream* stream = report->PageStream();
  TPageRec r;
  for (int at = stream->Position(); stream->Read(r); at = stream->Position()) {
    if (r.Op() == '!') {
      // The next page's header stays unread for whoever reads on.
      stream->SetPosition(at);
      return;
    }
    if (r.Op() == '^') {
      if (!runOn) return;
      continue;
    }
    if (r.Op() != 'S' || r.FieldID() < 710 || r.FieldID() > 750) continue;
    TPageRec t;
    t.SetOp('T');
    report->SetRecordText(t, GetFieldText(r.FieldID()));
    stream->SetPosition(at);
    stream->Write(t);
  }
}

}  // namespace depreciation
