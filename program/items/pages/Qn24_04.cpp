// Item D4: which categories the self-education expenses fall under, one Y/N
// button each (a button's Tag is its category, A to D; category E goes with
// A). A category whose table holds rows shows as chosen. Next clears the
// tables of the categories not chosen and goes to the first chosen one, or
// past the item when none is chosen.

#include <array>

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ24_04.h"
#include "program/items/pages/selfeducationpages.h"
#include "program/items/selfeducation.h"
#include "program/shell/pagepattern.h"

class TQ24_04 final : public TQ24_04Form {
 public:
  using TQ24_04Form::TQ24_04Form;

  void FormShow(TObject*) override;
  void SpeedButtonClick(TObject* Sender) override {
    auto* button = dynamic_cast<TColorButton*>(Sender);
    if (button == nullptr || button->Tag < 1 || button->Tag > 4) return;
    ShowCategoryChoice(button);
    SelfEducationCategories[button->Tag - 1] = button->Down();
    SelfEducationCategories[kCategoryE] = SelfEducationCategories[kCategoryA];
  }

 private:
  static constexpr int kCategoryA = 0;
  static constexpr int kCategoryE = 4;

  static void ShowCategoryChoice(TColorButton* button) { button->SetCaption(button->Down() ? "Y" : "N"); }

  static bool TableHoldsRows(int field) {
    const TStringList* list = GetFieldLst(field);
    return list != nullptr && list->Count() > 0;
  }

  void NextClick(TObject*);
};

void TQ24_04::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TQ24_04::NextClick);
  for (int k = 0; k < 4; ++k)
    if (TableHoldsRows(selfeducation::kTableFields[k])) SelfEducationCategories[k] = true;
  SelfEducationCategories[kCategoryE] = SelfEducationCategories[kCategoryA];
  for (TColorButton* button : std::array{CategoryABtn, CategoryBBtn, CategoryCBtn, CategoryDBtn}) {
    if (!SelfEducationCategories[button->Tag - 1]) continue;
    button->SetDown(true);
    ShowCategoryChoice(button);
  }
  SummariseSelfEducation();
}

void TQ24_04::NextClick(TObject*) {
  ClearField(items::kD4AmountField);
  for (int k = 0; k < 5; ++k) {
    if (SelfEducationCategories[k]) continue;
    ClearField(selfeducation::kTableFields[k]);
    ClearField(selfeducation::kTableFields[k] + 1);
  }
  SummariseSelfEducation();
  const int page = selfeducation::FirstChosenCategoryPage(0);
  if (page != selfeducation::kClaimTypePage) {
    MoveToPage(page);
    return;
  }
  ClearField(items::kD4ClaimTypeField);
  MoveToPage(4001);
}

MORVANE_PAGE(TQ24_04)
