// Work related car expenses: which of the four methods to use, one Y/N
// button each (a button's Tag is its method). The choice is kept in memory
// between visits and reaches the return only by Next, which then goes to the
// first chosen method, or on to the travel expenses when none is chosen.

#include <array>

#include "program/items/carexpenses.h"
#include "program/items/pages/carpages.h"
#include "program/items/pages/forms/TQ21_02.h"
#include "program/shell/pagepattern.h"

class TQ21_02 final : public TQ21_02Form {
 public:
  using TQ21_02Form::TQ21_02Form;

  void FormShow(TObject*) override;
  void SpeedButtonClick(TObject* Sender) override {
    auto* button = dynamic_cast<TColorButton*>(Sender);
    if (button == nullptr || button->Tag < 1 || button->Tag > 4) return;
    ShowChoice(button);
    CarExpenseMethods[button->Tag - 1] = button->Down();
  }

 private:
  static void ShowChoice(TColorButton* button) { button->SetCaption(button->Down() ? "Y" : "N"); }

  void StoreOwnFields() override {
    StoreCarMethods();
    SummariseCarExpenses();
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    MoveToPage(carpages::FirstChosenMethodPage(1, carpages::kTravelExpensesPage));
  }
};

void TQ21_02::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TQ21_02::NextClick);
  for (int k = 1; k <= 4; ++k)
    if (FieldChecked(830 + k)) CarExpenseMethods[k - 1] = true;
  for (TColorButton* button : std::array{Method1Btn, Method2Btn, Method3Btn, Method4Btn}) {
    if (!CarExpenseMethods[button->Tag - 1]) continue;
    button->SetDown(true);
    ShowChoice(button);
  }
  SummariseCarExpenses();
}

MORVANE_PAGE(TQ21_02)
