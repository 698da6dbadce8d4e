// Item A2: the net income earned while a full-time student (869), which
// must be given (0 when none). Next goes on to the threshold.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ47_04.h"
#include "program/shell/pagepattern.h"

class TQ47_04 final : public TQ47_04Form {
 public:
  using TQ47_04Form::TQ47_04Form;

  // Older returns may hold a check value in the student income field.
  void FormCreate(TObject*) override {
    if (FieldKind(items::kStudentIncomeField) == fkCheck) GuardFieldKind(items::kStudentIncomeField, fkDollars);
  }
  void FormShow(TObject*) override {
    PageNextHook = TChildFormEvent(this, &TQ47_04::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQ47_04::LeaveCheck);
  }

 private:
  void NextClick(TObject*) { MoveToPage(6905); }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    if (check.Active() && Trim(TaxEdit1->Text()).empty())
      check.FaultBox(
          "Enter Income you earned while you were a full-time student. If you did not earn any income enter 0.",
          mtError, TaxEdit1);
    PageNextHook = TChildFormEvent(this, &TQ47_04::NextClick);
  }
};

MORVANE_PAGE(TQ47_04)
