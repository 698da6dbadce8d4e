// Item 22: the categories of other income, one toggle button each ("Y" while
// down). Next stores the choice (552), clears the categories not chosen,
// builds the item's labels again and goes to the page of the first chosen
// category, or to the question asked when none is chosen.

#include <array>

#include "program/items/pages/forms/TQ19_02.h"
#include "program/items/pages/otherincomepages.h"
#include "program/shell/colorbutton.h"

class TQ19_02 final : public TQ19_02Form {
 public:
  using TQ19_02Form::TQ19_02Form;

  void StoreOwnFields() override;

  void FormShow(TObject*) override {
    const int chosen = GetFieldRounded(otherincome::kCategoriesField);
    for (const auto& [button, bit] : Buttons()) {
      button->SetDown((chosen & bit) != 0);
      ShowCaption(button);
    }
    PageNextHook = TChildFormEvent(this, &TQ19_02::NextClick);
  }
  void CategoryClick(TObject* Sender) override { ShowCaption(static_cast<TColorButton*>(Sender)); }

 private:
  struct TCategoryButton {
    TColorButton* Button;
    int Bit;
  };
  std::array<TCategoryButton, 4> Buttons() const {
    return {{{Cat1Btn, otherincome::kLumpSumsCategory1},
             {Cat2Btn, otherincome::kOtherCategory1},
             {Cat4Btn, otherincome::kLumpSumsCategory2},
             {Cat8Btn, otherincome::kOtherCategory2}}};
  }
  static void ShowCaption(TColorButton* button) { button->SetCaption(button->Down() ? "Y" : "N"); }
  // The categories whose buttons are down, as the sum of their bits.
  int Chosen() const;
  void NextClick(TObject*);
};

int TQ19_02::Chosen() const {
  int chosen = 0;
  for (const auto& [button, bit] : Buttons())
    if (button->Down()) chosen += bit;
  return chosen;
}

void TQ19_02::StoreOwnFields() {
  GuardFieldKind(otherincome::kCategoriesField, fkInteger);
  SetFieldVal(otherincome::kCategoriesField, Chosen(), false);
}

void TQ19_02::NextClick(TObject*) {
  using namespace otherincome;
  StoreOwnFields();
  const int chosen = Chosen();
  ClearUnchosenCategories(chosen);
  BuildOtherIncomeItem();
  MoveToPage(PageIndexOf(CurSection, FirstCategoryStep(chosen)));
}

MORVANE_PAGE(TQ19_02)
