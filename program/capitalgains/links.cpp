// The frame's links to the capital gains pages: the shell reaches this
// library only through them.
#include <iterator>
#include <memory>
#include <utility>

#include "platform/vcl/dialogs.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framelinks.h"
#include "program/shell/printfill.h"

namespace {

// The capital gains list of the frame's navigator: the section and step of
// each entry, in the list's order (the twelve categories, then the losses,
// the summary and the application of choices).
constexpr std::pair<int, int> kListPage[] = {
    {22, 4},  {22, 16}, {22, 17}, {22, 34}, {22, 42}, {22, 53}, {22, 63}, {22, 75},
    {22, 87}, {22, 96}, {23, 1},  {23, 4},  {23, 13}, {23, 16}, {23, 17},
};

// The categories whose assets have a non-assessable payments worksheet, and
// the categories whose asset worksheets print.
constexpr int kPaymentsKinds[] = {451, 452, 456, 457};
constexpr int kWorksheetKinds[] = {451, 452, 454, 455, 456, 457, 458, 461};

// Whether the asset worksheet loaded lists non-assessable payments (field
// 1199, a list that holds rows).
bool HasPaymentRows() {
  if (FieldKind(1199) != fkList) return false;
  const TStringList* rows = GetFieldLst(1199);
  return rows != nullptr && rows->Count() > 0;
}

// The print dialog's CGT box: the choice table, then the non-assessable
// payments worksheets of the assets that list payments, then every asset
// worksheet.
void AddCapitalGainsPages(TXReport* report) {
  AddLayoutIfLists(report, "CGTCHOICE", {803});
  for (int kind : kPaymentsKinds) AddWorksheetPages(report, kind, "CGTNASS", 1, HasPaymentRows);
  for (int kind : kWorksheetKinds) AddWorksheetPages(report, kind, "CGTWSHT");
}

class TCapitalGainsHooks final : public TPartHooks {
 public:
  void FrameCreated() override { ResetCgtPageState(); }
  bool NavigatorListPage(int index, int& section, int& step) override {
    if (index < 0 || index >= static_cast<int>(std::size(kListPage))) return false;
    section = kListPage[index].first;
    step = kListPage[index].second;
    return true;
  }
  // An asset worksheet is never deleted from the worksheet panel.
  bool KeepsWorksheetRow(int kind, int) override {
    if (!IsCgtCategoryKind(kind)) return false;
    ShowMessage("Worksheets cannot be deleted. Edit existing worksheets only.");
    return true;
  }
  void AddPrintPages(TXReport* report, TPrintBox box) override {
    if (box == TPrintBox::CGT) AddCapitalGainsPages(report);
    // The schedule's three pages are an attachment of the return.
    if (box == TPrintBox::Attachments) AddWorksheetPages(report, CgtScheduleKind, "SCHEDCGT", 3);
  }
};

}  // namespace

void LinkCapitalGainsToFrame() {
  RegisterCapitalGainsLayouts();
  FrameLinks.Add(std::make_unique<TCapitalGainsHooks>());
}
