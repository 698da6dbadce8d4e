// Item 6: was the taxpayer a senior Australian on 30 June 2001? The answer
// is stored in 922 (1 Yes, 2 No); a Yes below the minimum age for the
// taxpayer's sex keeps the page.

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/items/pages/forms/TQ02_06.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQ02_06 final : public TQ02_06Form {
 public:
  using TQ02_06Form::TQ02_06Form;

  void FormCreate(TObject*) override { GuardFieldKind(kSeniorAnswerField, fkInteger); }
  void FormShow(TObject*) override {
    ShowYesNoQuestion(this);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ02_06::LeaveCheck);
  }
  void UserYesNo(TObject* Sender) override {
    SetFieldInt(kSeniorAnswerField, AnsweredYes(Sender) ? 1 : 2, false);
    MoveByAnswer(Sender, 1, 1);
  }

 private:
  void LeaveCheck(TObject*, bool&) {
    PageNextHook = OnYesNoClick;
    TLeaveCheck check;
    if (!check.Active() || GetFieldVal(kSeniorAnswerField, false) != 1) return;
    const long double age = AgeOnDate(EncodeDate(2001, 6, 30));
    if ((FieldChecked(kMaleField) && age < 60) || (FieldChecked(kFemaleField) && age < 56.5L))
      check.Fault(
          "Based on information entered you do not meet the minimum age requirements to qualify as a Senior "
          "Australian.");
  }
};

MORVANE_PAGE(TQ02_06)
