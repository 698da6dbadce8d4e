// Item A1, under 18 excepted net income: is the taxpayer, under 18 at the
// end of the year, an excepted person? Yes records the code "A" with no net
// income and goes on to item A2; No goes on to the excepted income.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ46_01.h"
#include "program/items/underage.h"
#include "program/shell/pagepattern.h"

class TQ46_01 final : public TQ46_01Form {
 public:
  using TQ46_01Form::TQ46_01Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      ClearField(kA1NetIncomeField);
      ClearField(kA1CodeField);
      PostShowPage(6802);
      return;
    }
    SetFieldStr(kA1CodeField, "A", true);
    SetFieldVal(kA1NetIncomeField, EnteredZero, true);
    for (int id : kA1IncomeFields) ClearField(id);
    PostShowPage(kA1NextItemPage);
  }
};

MORVANE_PAGE(TQ46_01)
