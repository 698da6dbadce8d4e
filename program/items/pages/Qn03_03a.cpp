// Items 1 and 3: the main salary or wage occupation, chosen from the
// occupation list (typing picks an occupation by its first letters). The
// choice goes to the return at once: its index, its code and its
// description. For some groups of codes a label offers the group's special
// tax information.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/occupations.h"
#include "program/items/pages/forms/TQ03_03a.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/typeahead.h"

class TQ03_03a final : public TQ03_03aForm {
 public:
  using TQ03_03aForm::TQ03_03aForm;

  void ChildFormCreate(TObject*) override { GuardFieldKind(kOccupationCodeField, fkInteger); }
  // The page is first shown while it is built, before its create handler
  // runs: the lists are filled then.
  void FormShow(TObject*) override {
    if (ComboBox2->Items()->Count() == 0) FillLists();
    const int index = GetFieldRounded(items::kOccupationIndex);
    if (index >= 0 && index < ComboBox2->Items()->Count()) ComboBox2->SetItemIndex(index);
    typed_.clear();
    ComboBox2Change(ComboBox2);
    PageNextHook = TChildFormEvent(this, &TQ03_03a::NextClick);
  }
  void ComboBox2Change(TObject*) override { StoreChoice(); }
  void ComboBox2Exit(TObject*) override { StoreChoice(); }
  void ComboBox2Enter(TObject*) override { typed_.clear(); }
  void ComboBox2KeyPress(TObject*, char& Key) override { ComboTypeAhead(ComboBox2, Key, typed_); }

 private:
  static constexpr int kOccupationField = 39;

  // The occupations, and their codes in the hidden list beside them.
  void FillLists() {
    for (const TOccupationEntry& occupation : OccupationList()) {
      ComboBox2->Items()->Add(occupation.Description);
      ListBox1->Items()->Add(occupation.Code);
    }
  }
  // The code of the occupation at an index of the list; 0 for none.
  int CodeAt(int index) const {
    if (index < 0 || index >= ListBox1->Items()->Count()) return 0;
    return StrToIntDef(ListBox1->Items()->Strings(index), 0);
  }
  void StoreChoice();
  void StoreOwnFields() override {
    SetFieldInt(kOccupationCodeField, CodeAt(GetFieldRounded(items::kOccupationIndex)), true);
    SetFieldStr(kOccupationField, ComboBox2->Text(), true);
  }
  void NextClick(TObject*) {
    StoreOwnFields();
    ++CurStep;
  }

  // The letters typed into the list so far.
  std::string typed_;
};

void TQ03_03a::StoreChoice() {
  const int index = ComboBox2->ItemIndex();
  ListBox1->SetItemIndex(index);
  SetFieldInt(items::kOccupationIndex, index, false);
  const int code = CodeAt(index);
  SetFieldInt(kOccupationCodeField, code, true);
  SetFieldStr(kOccupationField, ComboBox2->Text(), true);
  const int section = OccupationSection(code);
  if (section == 0) {
    OccupationLbl->Hide();
    return;
  }
  OccupationLbl->SetCurrentSection(section);
  OccupationLbl->Show();
}

MORVANE_PAGE(TQ03_03a)
