// Item 22, other income: what its question pages share.
#pragma once

#include <string>

#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/listops.h"
#include "program/items/otherincome.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/xgrid.h"

namespace otherincome {

// The item's fields that No to other income clears.
inline constexpr int kOtherIncomeFields[] = {202, 203, 205, 206, 447, 448, 542, 552, 846, 847, 848, 849, 850, 851, 852};

// No to other income: the fields are cleared (asked), the item's labels built
// again, and the interview goes on to the next section (the income hub)
// either way.
inline void NoOtherIncome() {
  DeleteItemMoveOn(kOtherIncomeFields, PageIndexOf(CurSection + 1, 1));
  BuildOtherIncomeItem();
}

// The rows of a category page's grid into its list field, as the frame
// stores them when the page is left: the item's labels are built from the
// lists, and a move handler builds them before the frame has stored the page.
inline void StoreGridList(TXGrid* grid) {
  const int field = static_cast<int>(grid->Tag);
  if (FieldKind(field) != fkList) ClearField(field);
  TStringList* list = GetFieldLst(field);
  GridToList(grid, list);
  SetFieldLst(field, list);
}

// A category page's totals and the item's labels: the column totals
// stored, then the labels built again from the page's rows.
inline void StoreCategory(TXGrid* grid, std::span<const TColumnTotal> totals) {
  StoreColumnTotals(grid, totals, false);
  StoreGridList(grid);
  BuildOtherIncomeItem();
}

// A category page's move (Next): its totals and the item's labels stored,
// then on to the page of the next chosen category, or to the next section
// (the income hub) when none follows.
inline void MoveToNextCategory(TXGrid* grid, std::span<const TColumnTotal> totals) {
  StoreCategory(grid, totals);
  const int next = NextCategoryStep(GetFieldRounded(kCategoriesField), CurStep);
  MoveToPage(next > 0 ? PageIndexOf(CurSection, next) : PageIndexOf(CurSection + 1, 1));
}

// The additional information list (field 926) that a lump sum in arrears
// needs: its years and the amount that accrued in each.
inline constexpr int kAdditionalInformationField = 926;

// The leave check of a lump sum page: a payment total of 1 or more needs the
// additional information list; without it the message shows and the page
// stays. Silent while the frame goes back.
inline void CheckAdditionalInformation(const TXGrid* grid, const std::string& message) {
  TLeaveCheck check;
  if (!check.Active() || grid->ColumnTotal(1) < 1) return;
  const bool listed =
      FieldKind(kAdditionalInformationField) == fkList && StringListCount(GetFieldLst(kAdditionalInformationField)) > 0;
  if (!listed) check.FaultBox(message, mtError);
}

}  // namespace otherincome
