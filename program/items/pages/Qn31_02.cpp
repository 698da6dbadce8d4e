// Item D8: the schedule of additional information about the pension or
// annuity, ten questions answered in a memo kept as the lines of list field
// 541. The lines are stored back only when the memo was changed. Next goes
// on to D9.

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ31_02.h"
#include "program/shell/pagepattern.h"

class TQ31_02 final : public TQ31_02Form {
 public:
  using TQ31_02Form::TQ31_02Form;

  void FormShow(TObject*) override {
    VertScrollBar()->SetPosition(0);
    if (FieldKind(items::kD8ScheduleField) == fkList) {
      Memo1->SetLines(ScheduleList());
    } else {
      Memo1->Lines()->Clear();
    }
    Memo1->Modified = false;
    PageNextHook = TChildFormEvent(this, &TQ31_02::NextClick);
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override {
    if (!Memo1->Modified) return;
    if (FieldKind(items::kD8ScheduleField) != fkList) SetFieldKind(items::kD8ScheduleField, fkList);
    TStringList* list = ScheduleList();
    StringListClear(list);
    for (int i = 0; i < Memo1->Lines()->Count(); ++i) StringListAdd(list, Memo1->Lines()->Strings(i));
  }

 private:
  // The field's list; a list field without one gets an empty one.
  static TStringList* ScheduleList() {
    TStringList* list = GetFieldLst(items::kD8ScheduleField);
    if (list == nullptr) {
      list = NewStringList();
      SetFieldLst(items::kD8ScheduleField, list);
    }
    return list;
  }

  void NextClick(TObject*) { MoveToPage(4501); }
};

MORVANE_PAGE(TQ31_02)
