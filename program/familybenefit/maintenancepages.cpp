#include "program/familybenefit/maintenancepages.h"

#include <array>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/tables.h"
#include "program/shell/xgrid.h"

namespace ftb {

namespace {

constexpr char kBullet = '\x95';
constexpr const char* kProgramName = "Morvane";

constexpr std::array kDependantMaintenanceFields{745, 743, 744};
constexpr std::array kDependantCapitalisedFields{743};
constexpr std::array kClaimantSpousalFields{1260, 1261};
constexpr std::array kSpouseSpousalFields{728, 729};

void Format(TCustomRichEdit* box, std::size_t start, std::size_t length, TFontStyles style, bool red) {
  box->SetSelStart(static_cast<int>(start));
  box->SetSelLength(static_cast<int>(length));
  box->SelAttributes()->SetStyle(style);
  if (red) box->SelAttributes()->SetColor(clRed);
}

}  // namespace

std::string NameLine(const std::string& name) { return std::string("  ") + kBullet + "   " + name; }

void FillNameLines(TCustomRichEdit* box, const std::string& placeholder, const std::vector<std::string>& names,
                   const std::string& boldFrom) {
  std::string text = box->Text();
  const std::size_t at = text.find(placeholder);
  if (at == std::string::npos) return;
  std::string lines;
  for (const std::string& name : names) {
    if (!lines.empty()) lines += '\r';
    lines += NameLine(name);
  }
  text.replace(at, placeholder.size(), lines);
  box->SetText(text);
  const std::string shown = box->Text();
  if (!boldFrom.empty())
    if (const std::size_t from = shown.find(boldFrom); from != std::string::npos)
      Format(box, from, shown.size() - from, TFontStyles{fsBold}, false);
  for (std::size_t p = shown.find(kProgramName); p != std::string::npos; p = shown.find(kProgramName, p + 1))
    Format(box, p, std::string(kProgramName).size(), box->CharFormat(static_cast<int>(p)).Style + TFontStyles{fsItalic},
           false);
  std::size_t from = at;
  for (const std::string& name : names) {
    const std::string line = NameLine(name);
    const std::size_t p = shown.find(line, from);
    if (p == std::string::npos) continue;
    Format(box, p, line.size(), TFontStyles{fsBold}, true);
    from = p + line.size();
  }
  box->SetSelStart(0);
  box->SetSelLength(0);
}

std::vector<int> MaintenanceDependantRows() {
  TStringList list;
  MaintenanceDependants(&list);
  std::vector<int> rows;
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& item = list.Strings(i);
    rows.push_back(StrToIntDef(item.substr(0, item.find('=')), -1));
  }
  return rows;
}

std::vector<std::string> MaintenanceDependantNames() {
  TStringList list;
  MaintenanceDependants(&list);
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& item = list.Strings(i);
    const std::size_t eq = item.find('=');
    names.push_back(eq == std::string::npos ? std::string() : item.substr(eq + 1));
  }
  return names;
}

bool DependantMaintenanceAnswered() {
  int index = -1;
  return FindMissingMaintenance(kDependantKind, index, true);
}

void RouteAfterDependantAnswer(int whenAll) {
  if (DependantMaintenanceAnswered()) {
    CurStep = whenAll;
    return;
  }
  RouteNextDependantMaintenance();
}

int MaintenanceActionAnswered(const TXGrid* grid) {
  constexpr int kFirstActionColumn = 2;
  constexpr int kExemptionColumn = 3;
  for (int row = 1; row < grid->RowCount(); ++row)
    if (!Trim(grid->Cells(kFirstActionColumn, row)).empty() || !Trim(grid->Cells(kExemptionColumn, row)).empty())
      return 0;
  if (GridRowsBlank(grid)) {
    ShowErrorBox(
        "You must enter the date on which you or your spouse were first entitled to claim or apply for maintenance "
        "for this dependant.\r\rIf you or your spouse were not entitled to receive or apply for maintenance for this "
        "dependant you should click \"Prev\" and answer \"No\" to the question on the previous screen.");
    return 2;
  }
  const bool accepted = AskYesNo(
      "Are you sure you wish to continue?\r\n\r\nAs you have not entered a date on which maintenance action was "
      "taken or a maintenance exemption condition you will only be entitled to Part A base rate for this "
      "dependant.\r\n\r\nIf you select \"Yes\" you will not be required to provide further maintenance income "
      "information for this dependant.",
      "Warning");
  return accepted ? 1 : 2;
}

bool AddPayer() {
  std::string name;
  if (!InputQuery("Add Maintenance Payer", "Enter the name of the new payer below:", name) || name.empty())
    return false;
  TStringList* payers = GetFieldLst(kPayerNamesField);
  if (payers == nullptr) {
    payers = new TStringList;
    SetFieldLst(kPayerNamesField, payers);
  }
  payers->Add(name);
  SortListCaseless(payers);
  return true;
}

bool ClearDependantMaintenance(const std::string& name) {
  return ClearFieldsAfterConfirm(kDependantMaintenanceFields, "Deleting maintenance information for xxx", name, true,
                                 "Maintenance information has been entered for xxx are you sure you want to continue "
                                 "with this deletion?");
}

bool ClearDependantCapitalised(const std::string& name) {
  return ClearFieldsAfterConfirm(kDependantCapitalisedFields, "Deleting capitalised maintenance information for xxx",
                                 name, true,
                                 "Capitalised maintenance information has been entered for xxx are you sure you want "
                                 "to continue with this deletion?");
}

bool ClearClaimantSpousalMaintenance() {
  return ClearFieldsAfterConfirm(kClaimantSpousalFields, "Deleting your maintenance information", "", false,
                                 "Maintenance information has been entered for you. Are you sure you want to continue "
                                 "with this deletion?");
}

bool ClearSpouseSpousalMaintenance(const std::string& name) {
  return ClearFieldsAfterConfirm(kSpouseSpousalFields, "Deleting maintenance information for xxx", name, true,
                                 "Maintenance information has been entered for xxx are you sure you want to continue "
                                 "with this deletion?");
}

}  // namespace ftb
