// The category pages of the work related self-education expenses: one table
// each (A to E: lists 564 to 572), whose rounded total Next stores as the
// category's total (the field after the list) before the item is summed up
// again and the next chosen category, or the page of the claim type, follows.
#pragma once

#include <string>

#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/items/selfeducation.h"
#include "program/shell/childform.h"
#include "program/shell/pagepattern.h"

namespace selfeducation {

// Category A to E, counted from 0.
inline constexpr int kCategoryPages[5] = {3903, 3904, 3905, 3906, 3907};
inline constexpr int kTableFields[5] = {564, 566, 568, 570, 572};
inline constexpr int kClaimTypePage = 3908;

// The page of the first chosen category from `category` on; the page of the
// claim type when none is chosen.
inline int FirstChosenCategoryPage(int category) {
  for (int k = category; k < 5; ++k)
    if (SelfEducationCategories[k]) return kCategoryPages[k];
  return kClaimTypePage;
}

template <class Form, int Category>
class TCategoryPage : public Form {
 public:
  using Form::Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TCategoryPage::NextClick); }
  void XGrid1SetEditText(TObject*, int col, int row, const std::string&) override {
    DescriptionRule(this->XGrid1, col, row);
  }

 private:
  void StoreOwnFields() override {
    SetFieldVal(kTableFields[Category] + 1, RoundWhole(this->XGrid1->ColumnTotal(1)), true);
    SummariseSelfEducation();
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(FirstChosenCategoryPage(Category + 1));
  }
};

}  // namespace selfeducation
