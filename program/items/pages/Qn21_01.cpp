// Work related car expenses, the question: Yes goes on to the choice of
// methods; No forgets the methods chosen, deletes the item (asking first
// when it holds data) and goes on to the travel expenses whatever the answer.

#include "program/engine/recalc.h"
#include "program/items/pages/forms/TQ21_01.h"
#include "program/shell/pagepattern.h"

class TQ21_01 final : public TQ21_01Form {
 public:
  using TQ21_01Form::TQ21_01Form;

  void Loaded() override {
    TQ21_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    ShowYesNoQuestion(this);
  }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(3602);
      return;
    }
    std::fill(std::begin(CarExpenseMethods), std::end(CarExpenseMethods), false);
    DeleteItemMoveOn(kCarExpenseFields, 3701);
  }
  void Image1Click(TObject*) override { Application->HelpContext(Image1->Tag); }

 private:
  static constexpr int kCarExpenseFields[] = {81,  82,  554, 555, 556, 557, 558, 559,
                                              560, 561, 562, 563, 831, 832, 833, 834};
};

MORVANE_PAGE(TQ21_01)
