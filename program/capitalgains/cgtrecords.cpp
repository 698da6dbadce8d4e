#include "program/capitalgains/cgtrecords.h"

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/shell/childform.h"
#include "program/shell/framewnd.h"

// Navigator entry 1 is the trust information question and entries 13 and 14
// the unapplied losses and the application of choices, which are no category.
const std::array<TCgtCategory, 12> CgtCategories = {{
    {451, 1202, "Shares", 0, "Shares in a company", 1, 2204, 2215},
    {452, 1203, "Unit trust", 2, "Units in a unit trust", 3, 2217, 2233},
    {453, 1204, "Trust other than unit trust", 3, "Interest in a trust other than a unit trust", 4, 2234, 2241},
    {454, 1205, "Real estate", 4, "Real estate - including your home", 5, 2242, 2252},
    {455, 1206, "Personal use & collectables", 5, "Personal use or collectable assets", 6, 2253, 2262},
    {456, 1207, "Intellectual & intangible rights", 6, "Intellectual and other intangible rights", 7, 2263, 2274},
    {457, 1208, "Contractual rights & leases", 7, "Contractual rights and leases", 8, 2275, 2286},
    {458, 1209, "Other assets not mentioned", 8, "Other assets", 9, 2287, 2295},
    {459, 1210, "Reversal small bus. rollover", 9, nullptr, 10, 2296, 2298},
    {460, 1211, "Bankruptcy", 10, nullptr, 11, 2301, 2303},
    {461, 1212, "Ceasing to be a resident", 11, "Ceasing to be an Australian resident", 12, 2304, 2312},
    {462, 1213, "Other receipts", 12, nullptr, 13, 2313, 2315},
}};

const std::array<TCgtAssetType, 11> CgtAssetTypes = {{
    {"UA", "Active asset - Units in a unit trust"},
    {"UN", "Non-active asset - Units in a unit trust"},
    {"SA", "Active asset - Shares"},
    {"SN", "Non-active asset - Shares"},
    {"RA", "Active asset - Real estate"},
    {"RN", "Non-active asset - Real estate"},
    {"G", "Goodwill on sale of business"},
    {"A", "Collectables"},
    {"P", "Personal use assets"},
    {"OA", "Active asset - Other asset or CGT event"},
    {"ON", "Non-active asset - Other asset or CGT event"},
}};

const TCgtCategory* CgtCategoryOfKind(int kind) {
  if (!IsCgtCategoryKind(kind)) return nullptr;
  return &CgtCategories[static_cast<std::size_t>(kind - CgtFirstKind)];
}

int CgtKindOfPage(int pageIndex) {
  for (const TCgtCategory& c : CgtCategories)
    if (pageIndex >= c.FirstPage && pageIndex <= c.LastPage) return c.Kind;
  return 0;
}

bool IsActiveAssetCode(std::string_view code) {
  const std::string trimmed = Trim(std::string(code));
  for (const char* active : {"UA", "SA", "RA", "G", "OA"})
    if (trimmed == active) return true;
  return false;
}

// ------------------------------------------------------------ asset worksheet pages

std::int32_t CgtKind = 0;
std::int32_t CgtCarriedInstance = 0;
bool CgtCarryFlag = false;
std::int32_t CgtCarriedKind = 0;

void ResetCgtPageState() {
  CgtKind = 0;
  CgtCarriedInstance = 0;
  CgtCarryFlag = false;
  CgtCarriedKind = 0;
}

bool AssetCarryValidFor(int kind) { return CgtCarryFlag && kind != 0 && CgtCarriedKind == kind; }

void CarryAssetWorksheet() {
  CgtCarriedInstance = FrameWnd->CurrentWorksheetNo;
  CgtCarriedKind = OpenWorksheetKind;
  CgtCarryFlag = true;
}

void ClearAssetCarry() { CgtCarryFlag = false; }

int OpenAssetWorksheet(TCgtWorksheetOpen open) {
  int kind = CgtKindOfPage(CurPageIndex);
  if (kind == 0) kind = CgtKind;
  // Outside the categories there is no asset worksheet to open.
  if (!IsCgtCategoryKind(kind)) return 0;
  CgtKind = kind;
  if (AssetCarryValidFor(kind))
    FrameWnd->OpenWorksheetAt(kind, CgtCarriedInstance);
  else if (open == TCgtWorksheetOpen::kNewInstance)
    FrameWnd->OpenWorksheetList(kind);
  else
    FrameWnd->OpenWorksheetAt(kind, 1);
  // Section 1 and the special events have used the carry: the next pass
  // through them starts a new instance unless their move carries it again.
  if (open == TCgtWorksheetOpen::kNewInstance) ClearAssetCarry();
  return kind;
}

void ShowAssetWorksheet(TChildForm* page) {
  if (FrameWnd->ActionPanel != nullptr) FrameWnd->ActionPanel->Hide();
  if (page == nullptr) return;
  auto* label = dynamic_cast<TControl*>(page->FindComponent("DescLabel"));
  if (label == nullptr) return;
  const std::string description = GetFieldStr(CurrentRecordFirst);
  label->SetCaption(description.empty() ? "No Asset Selected" : description);
}

// ------------------------------------------------------------ progress marker

void RaiseCgtProgress(int value, int navigatorEntry) {
  const TFieldKind kind = FieldKind(CgtProgressField);
  if (kind != fkInteger) {
    const bool number = kind == fkDollars || kind == fkCents;
    const long double held = number ? GetFieldVal(CgtProgressField, false) : 0.0L;
    ClearField(CgtProgressField);
    SetFieldKind(CgtProgressField, fkInteger);
    SetFieldVal(CgtProgressField, held, false);
  }
  if (value > GetFieldVal(CgtProgressField, false)) SetFieldVal(CgtProgressField, value, false);
  if (GetFieldVal(CgtProgressField, false) < CgtNavigatorProgress) return;
  FrameWnd->CGTNavigatorPanel->Show();
  FrameWnd->CGTItemsListBox->SetItemIndex(navigatorEntry);
}
