/*
 * Tells a page which worksheet number is the highest in use and whether the page on show holds
 * entered data, and opens a plain information box. Both answers are worked out afresh from the
 * worksheet set or the page's components; nothing is remembered between calls. When a grid gives
 * the answer true, its row is shown in a message box first, so that test waits for the user.
 */
#include "program/shell/neighbours.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/shell/childform.h"
#include "program/shell/dateedit.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"

void ShowInfo(const std::string& text) { MessageDlg(text, mtInformation, TMsgDlgButtons{mbOK}, 0); }

std::int32_t LastWorksheetNo(int kind) {
  const TWorksheetSet* set = WorksheetSet(kind);
  if (set == nullptr) return 0;
  std::int32_t highest = 0;
  // Null entries are skipped. Instances 2 and 5 give 5, not the count 2.
  for (const auto& record : *set)
    if (record) highest = std::max<std::int32_t>(highest, record->Instance);
  return highest;
}

bool ScreenHasData() {
  TChildForm* page = CurPage;
  if (page == nullptr) return false;
  for (int i = 0; i < page->ComponentCount(); ++i) {
    TComponent* c = page->Components(i);
    if (!IsValidFieldId(c->Tag)) continue;
    if (dynamic_cast<TTaxEdit*>(c) != nullptr || dynamic_cast<TEsDateEdit*>(c) != nullptr) {
      // An empty date edit reads "/  /", an empty phone edit "()".
      const std::string text = Trim(static_cast<TControl*>(c)->Text());
      // Trim has taken off the outer spaces, so a blank date is compared by its inner part.
      if (!text.empty() && text != "/  /" && text != "()") return true;
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
      if (!combo->Text().empty()) return true;
    } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
      if (radio->Checked()) return true;
    } else if (auto* box = dynamic_cast<TCheckBox*>(c)) {
      if (box->Checked()) return true;
    } else if (auto* cool = dynamic_cast<TCoolCheckRadioBox*>(c)) {
      if (cool->Checked()) return true;
    } else if (auto* grid = dynamic_cast<TXGrid*>(c)) {
      // The first data row with text: its cells, each on a line, are shown.
      for (int r = 1; r < grid->RowCount(); ++r) {
        std::string row;
        for (int col = 0; col < grid->ColCount(); ++col) row += grid->Cells(col, r) + "\r\n";
        // A blank row is still a run of line breaks here, which Trim removes along with spaces.
        if (Trim(row).empty()) continue;
        ShowMessage(row);
        return true;
      }
    }
  }
  return false;
}
