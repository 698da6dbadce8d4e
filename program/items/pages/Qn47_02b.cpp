// Item A2: did the taxpayer receive an assessable government pension,
// allowance or payment? The answer is kept (458); either way the student
// income follows for a month after July, else the threshold, with the
// student income cleared.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ47_02b.h"
#include "program/items/partyearthreshold.h"
#include "program/shell/pagepattern.h"

class TQ47_02b final : public TQ47_02bForm {
 public:
  using TQ47_02bForm::TQ47_02bForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (AnsweredYes(Sender))
      SetFieldChecked(items::kPensionField);
    else
      SetFieldUnchecked(items::kPensionField);
    if (GetFieldRounded(kA2MonthField) > 0) {
      PostShowPage(6904);
      return;
    }
    ClearField(items::kStudentIncomeField);
    PostShowPage(6905);
  }
};

MORVANE_PAGE(TQ47_02b)
