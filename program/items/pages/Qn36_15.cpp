// Housekeeper tax offset: the special circumstances, a text of several lines
// kept as the lines of list field 553.

#include "platform/rtl/classes.h"
#include "program/engine/listops.h"
#include "program/items/fields.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_15.h"

class TQ36_15 final : public TQ36_15Form {
 public:
  using TQ36_15Form::TQ36_15Form;

  void FormShow(TObject*) override {
    if (FieldKind(items::kCircumstancesField) == fkList) {
      Memo1->SetLines(CircumstancesList());
    } else {
      Memo1->Lines()->Clear();
    }
    Memo1->Modified = false;
  }
  void FormDestroy(TObject*) override { StoreOwnFields(); }
  void StoreOwnFields() override {
    if (!Memo1->Modified) return;
    if (FieldKind(items::kCircumstancesField) != fkList) SetFieldKind(items::kCircumstancesField, fkList);
    TStringList* list = CircumstancesList();
    StringListClear(list);
    for (int i = 0; i < Memo1->Lines()->Count(); ++i) StringListAdd(list, Memo1->Lines()->Strings(i));
  }

 private:
  // The field's list; a list field without one gets an empty one.
  static TStringList* CircumstancesList() {
    TStringList* list = GetFieldLst(items::kCircumstancesField);
    if (list == nullptr) {
      list = NewStringList();
      SetFieldLst(items::kCircumstancesField, list);
    }
    return list;
  }
};

MORVANE_PAGE(TQ36_15)
