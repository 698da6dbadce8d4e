// Item D5, second part: other work related expenses. Yes goes on to them; No
// deletes them (asking first when they hold data), with the depreciation
// worksheets when the data went, adds up the worksheets left and goes on to
// the deductions hub whatever the answer.

#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQ25_03.h"
#include "program/shell/pagepattern.h"

class TQ25_03 final : public TQ25_03Form {
 public:
  using TQ25_03Form::TQ25_03Form;

  void Loaded() override {
    TQ25_03Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender)) {
      PostShowPage(4004);
      return;
    }
    if (DeleteItemReadResult(kOtherFields, 4101)) ClearField(WorksheetField(depreciation::kWorkKind));
    RollUpWorksheets(depreciation::kWorkKind);
  }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }

 private:
  static constexpr int kOtherFields[] = {453, 496, 591, 951};
};

MORVANE_PAGE(TQ25_03)
