#include "program/items/printpages.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/items/fields.h"
#include "program/shell/printfill.h"
#include "program/shell/xreport.h"

namespace itemprint {

namespace {

constexpr const char* kSeeAttachments = "See Attachments";

// The list a list field holds; nil when it holds none (or is no list field).
const TStringList* PrintedList(int id) { return FieldKind(id) == fkList ? GetFieldLst(id) : nullptr; }
int PrintedListCount(int id) {
  const TStringList* list = PrintedList(id);
  return list != nullptr ? list->Count() : 0;
}

bool StartsWithSeeAttachments(int id) { return GetFieldText(id).starts_with(kSeeAttachments); }

long double PrintedValue(int id) { return GetFieldVal(id, false); }

// Copies what a field of a loaded instance holds into a page field: numbers
// keep their kind, checks stay checks, anything else goes as its text.
void CopyField(int to, int from) {
  switch (FieldKind(from)) {
    case fkNone:
      return;
    case fkInteger:
    case fkDollars:
    case fkCents:
      if (FieldKind(to) == fkNone) SetFieldKind(to, FieldKind(from));
      SetFieldVal(to, GetFieldVal(from, false), false);
      return;
    case fkCheck:
      if (FieldChecked(from)) SetFieldChecked(to);
      return;
    case fkList:
    case fkWorksheets:
      return;
    default:
      SetFieldStr(to, GetFieldText(from), false);
  }
}

// The summary's page fields emptied to zero bytes (kind 0), the amounts of
// the payments and their total given the kind they print with.
void ClearTerminationPaymentFields() {
  for (int id = 601; id <= 660; ++id) EmptyField(id);
  for (int id : {605, 608, 611, 612}) SetFieldKind(id, fkCents);
}

// The bonus attachment (ITEM17): lists 710 and 711, the Australian and the
// foreign bonuses of list 540 (rows of three items whose third holds "A",
// "F" or both), the first two items of each row.
void BuildBonusLists() {
  const TStringList* list = PrintedList(540);
  if (list == nullptr || list->Count() == 0) return;
  TStringList* australian = NewStringList();
  TStringList* foreign = NewStringList();
  for (int row = 0; row < list->Count() / 3; ++row) {
    const std::string kind = list->Strings(row * 3 + 2);
    for (auto [letter, to] : {std::pair{'A', australian}, std::pair{'F', foreign}})
      if (kind.find(letter) != std::string::npos) {
        to->Add(list->Strings(row * 3));
        to->Add(list->Strings(row * 3 + 1));
      }
  }
  SetFieldLst(710, australian);
  SetFieldLst(711, foreign);
}

// The item worksheets: layout and the list fields of rule L.
struct TItemLayout {
  const char* Layout;
  std::vector<int> Fields;
};
const TItemLayout kItemLayouts[] = {
    {"ITEM02", {405}},
    {"ITEM05", {401}},
    {"ITEM06", {402}},
    {"ITEMRFB", {403}},
    {"ITEM08", {409}},
    {"ITEM09", {508}},
    {"ITEM10P", {894}},
    {"ITEM10T", {895}},
    {"ITEM11", {425, 426}},
    {"ITEM12", {433}},
    {"ITEM14A", {839}},
    {"ITEM15B", {441, items::kForeignPensions, 444, 807}},
    {"ITEM15", {443, 843, 493, 845}},
    {"ITEM15A", {844}},
    {"ITEMD1", {554, 556, 558, 560}},
    {"ITEMD2", {449}},
    {"ITEMD3", {450}},
    {"ITEMD4", {564, 566, 568, 570, 572}},
    {"ITEMD5", {452, 453}},
    {"ITEMD6", {items::kD6TableField}},
    {"ITEMD7", {459}},
    {"ITEMD8", {items::kPensions}},  // only when a pension row has text in its fourth column
    {"ITEMD9", {461}},
    {"ITEMD10", {516}},
    {"ITEMD11", {510}},
    {"ITEMD12", {items::kForeignPensions}},
    {"ITEMR5", {items::kPensions}},  // only when a pension row has text in its tenth column
    {"ITEMR4W", {813}},
    {"ITEMR7", {492}},
    {"ITEMR8", {items::kMedicalExpenses}},
    {"ITEMR9", {480, 481}},
    {"ITEMC2", {509}},
};

// Whether a row of the pensions list (whole rows only) has text in the
// column (1-based).
bool PensionListHasColumn(int column) {
  const TStringList* list = PrintedList(items::kPensions);
  if (list == nullptr) return false;
  const int rows = list->Count() / items::kPensionCells;
  for (int row = 0; row < rows; ++row)
    if (!list->Strings(row * items::kPensionCells + column - 1).empty()) return true;
  return false;
}

}  // namespace

void AddTerminationPaymentPages(TXReport* report) {
  const TWorksheetIndex index(WorksheetSet(2));
  const int count = index.Instances();
  ClearTerminationPaymentFields();
  ZeroCurrentRecordArea();
  int column = 0;
  auto addPage = [report, &column] {
    SetFieldVal(612, PrintedValue(605) + PrintedValue(608) + PrintedValue(611), false);
    for (int r = 0; r <= 8; ++r)
      SetFieldVal(649 + r, PrintedValue(622 + r) + PrintedValue(631 + r) + PrintedValue(640 + r), false);
    SetFieldVal(658, PrintedValue(654) + PrintedValue(655), false);
    const long double fivePercent = std::trunc((PrintedValue(627) + PrintedValue(628)) * 0.05L) +
                                    std::trunc((PrintedValue(636) + PrintedValue(637)) * 0.05L) +
                                    std::trunc((PrintedValue(645) + PrintedValue(646)) * 0.05L);
    SetFieldVal(659, fivePercent, false);
    SetFieldVal(660, PrintedValue(656) + PrintedValue(657) + PrintedValue(659), false);
    AddFilledPage(report, "ETP");
    ClearTerminationPaymentFields();
    column = 0;
  };
  for (int pass = 1; pass <= 3; ++pass) {
    for (int n = 1; n <= count; ++n) {
      LoadWorksheetCells(index, n);
      const bool first = FieldChecked(711), second = FieldChecked(712);
      const bool belongs = pass == 1 ? !first && !second : pass == 2 ? first && !second : first && second;
      if (belongs) {
        SetFieldStr(601, first ? "Y" : "N", false);
        SetFieldStr(602, second ? "Y" : "N", false);
        const int f = 3 * column, m = 9 * column;
        SetFieldStr(603 + f, GetFieldText(710), false);
        SetFieldStr(604 + f, GetFieldText(713), false);
        SetFieldVal(605 + f, PrintedValue(714), false);
        std::string code;
        for (int k = 0; k < 4; ++k)
          if (FieldChecked(715 + k)) code = std::string(1, static_cast<char>('A' + k));
        if (!code.empty()) SetFieldStr(613 + f, code, false);
        CopyField(614 + f, 719);
        CopyField(615 + f, 720);
        const int from[] = {721, 722, 723, 724, 729, 725, 726, 727, 728};
        for (int k = 0; k < 9; ++k) CopyField(622 + m + k, from[k]);
        ++column;
      }
      if (column == 3 || (n == count && column > 0)) addPage();
      ZeroCurrentRecordArea();
    }
  }
}

void AddAttachmentPages(TXReport* report) {
  ::AddWorksheetPages(report, 4, "RENT", 2);
  ::AddWorksheetPages(report, 13, "SCHEDDEPN");
  BuildPaymentSummaryList();
  if (PrintedListCount(600) > 0) AddLayoutIfLists(report, "SCHEDPS", {600});
  if (StartsWithSeeAttachments(52)) AddLayoutIfLists(report, "ITEM01W", {404});
  if (StartsWithSeeAttachments(69)) AddLayoutIfLists(report, "ITEM07", {items::kPensions});
  AddLayoutIfLists(report, "ITEM10", {410});
  AddLayoutIfLists(report, "ITEM14", {840, 841});
  if (GetFieldText(201) == "C") {
    ZeroCurrentRecordArea();
    BuildBonusLists();
    AddLayoutIfLists(report, "ITEM17", {540});
    ClearField(710);
    ClearField(711);
  }
  if (StartsWithSeeAttachments(202) || StartsWithSeeAttachments(204)) {
    BuildOtherIncomeLists();
    AddLayoutIfLists(report, "ITEM18A", {447, 448, 846, 847});
    ClearField(710);
    ClearField(711);
  }
  if (PrintedListCount(items::kD8ScheduleField) > 0) AddLayoutIfLists(report, "ITEMD08", {items::kD8ScheduleField});
  if (StartsWithSeeAttachments(212)) AddLayoutIfLists(report, "ITEMD13", {574});
  if (StartsWithSeeAttachments(items::kD13Description)) AddLayoutIfLists(report, "ITEMD14", {462});
  if (PrintedListCount(items::kCircumstancesField) > 0)
    AddLayoutIfLists(report, "ITEMR1", {items::kCircumstancesField});
  if (StartsWithSeeAttachments(527) || PrintedListCount(974) > 0) AddLayoutIfLists(report, "ITEMM2", {973});
  if (PrintedListCount(926) > 0) AddLayoutIfLists(report, "STDALONE", {926});
  if (!GetFieldText(406).empty()) AddFilledPage(report, "ITEMM1A");
}

void BuildOtherIncomeLists() {
  ZeroCurrentRecordArea();
  // Rows of `width` items whose first item is not empty, as three lines:
  // the items at `a`, `b` and `c` (-1: an empty line). A partial row is left out.
  auto addRows = [](TStringList* to, int id, int width, int a, int b, int c) {
    const TStringList* from = PrintedList(id);
    if (from == nullptr) return;
    for (int row = 0; row < from->Count() / width; ++row) {
      const int at = row * width;
      if (from->Strings(at).empty()) continue;
      for (int column : {a, b, c}) to->Add(column < 0 ? std::string() : from->Strings(at + column));
    }
  };
  TStringList* income = NewStringList();
  addRows(income, 447, 4, 0, 2, 1);
  addRows(income, 448, 3, 0, -1, 1);
  TStringList* other = NewStringList();
  auto addLine = [other](const char* label, int id) {
    const std::string text = GetFieldText(id);
    if (text.empty()) return;
    other->Add(label);
    other->Add(std::string());
    other->Add(text);
  };
  addLine("Eligible income", 543);
  addRows(other, 846, 4, 0, 2, 1);
  addRows(other, 847, 3, 0, -1, 1);
  addLine("Non-Qualifying ETP component", 550);
  addLine("Balancing Adj on sale of Motor Vehicle", items::kCarDisposalProfit);
  addLine("Profit on sale of work related assets", 496);
  SetFieldLst(710, income);
  SetFieldLst(711, other);
}

void AddWorksheetPages(TXReport* report) {
  for (const TItemLayout& item : kItemLayouts) {
    const std::string layout = item.Layout;
    if (layout == "ITEMD8" && !PensionListHasColumn(4)) continue;
    if (layout == "ITEMR5" && !PensionListHasColumn(10)) continue;
    AddLayoutIfLists(report, layout, item.Fields);
  }
}

}  // namespace itemprint
