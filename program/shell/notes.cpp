/*
 * Fills a memo from a list field when its window opens and writes the lines back when it closes.
 * The base class does both steps; the derived forms supply the field, the button name and the
 * memo. The lines are copied back whether or not they were edited, and the memo's Modified flag
 * decides only whether the return is marked as changed.
 */
#include "program/shell/notes.h"

#include "program/engine/fieldstore.h"

void RegisterNotesForms();

TNotepadForm::TNotepadForm(TComponent* owner, int fieldId, const char* buttonName)
    : TForm(owner), field_id_(fieldId), button_name_(buttonName) {
  RegisterNotesForms();
}

void TNotepadForm::FormShow(TObject*) {
  TMemo* memo = Memo();
  if (FieldKind(field_id_) == fkList) {
    TStringList* list = GetFieldLst(field_id_);
    if (list == nullptr) {
      list = new TStringList();
      SetFieldLst(field_id_, list);
    }
    memo->Lines()->Assign(list);
  }
  // Filling the memo must not count as an edit, or FormClose would mark the return modified.
  memo->Modified = false;
}

void TNotepadForm::FormClose(TObject*, TCloseAction& Action) {
  TMemo* memo = Memo();
  if (memo->Modified) ReturnModified = true;
  if (FieldKind(field_id_) != fkList) {
    SetFieldKind(field_id_, fkList);
    SetFieldLst(field_id_, new TStringList());
  }
  TStringList* list = GetFieldLst(field_id_);
  if (list == nullptr) {
    list = new TStringList();
    SetFieldLst(field_id_, list);
  }
  // The list is refilled through a pointer the store already has, so the store must keep this
  // object and not a copy.
  list->Clear();
  for (int i = 0; i < memo->Lines()->Count(); ++i) list->Add(memo->Lines()->Strings(i));
  if (Owner() != nullptr)
    if (auto* button = dynamic_cast<TControl*>(Owner()->FindComponent(button_name_))) button->Tag = 0;
  Action = caFree;
}

// Closing this way still leads through FormClose, so the text is kept.
void TNotepadForm::BtnCancelClick(TObject*) { Close(); }

TNotesForm::TNotesForm(TComponent* owner) : TNotepadForm(owner, 399, "NotesBtn") {}

void TNotesForm::Publish(TBinder<TNotesForm>& b) {
  // Panel1, Label1 and BtnCancel are members of the base class, so their pointers have the base's
  // type; naming the field type lets them convert to this class.
  b.Field("Notes", &TNotesForm::Notes)
      .Field<TPanel>("Panel1", &TNotesForm::Panel1)
      .Field<TLabel>("Label1", &TNotesForm::Label1)
      .Field<TBitBtn>("BtnCancel", &TNotesForm::BtnCancel)
      .Handler("FormShow", &TNotesForm::FormShow)
      .Handler("FormClose", &TNotesForm::FormClose)
      .Handler("BtnCancelClick", &TNotesForm::BtnCancelClick);
}

TInfoForm::TInfoForm(TComponent* owner) : TNotepadForm(owner, 926, "Infobtn") {}

void TInfoForm::Publish(TBinder<TInfoForm>& b) {
  b.Field("AddInfo", &TInfoForm::AddInfo)
      .Field<TPanel>("Panel1", &TInfoForm::Panel1)
      .Field<TLabel>("Label1", &TInfoForm::Label1)
      .Field<TBitBtn>("BtnCancel", &TInfoForm::BtnCancel)
      .Handler("FormShow", &TInfoForm::FormShow)
      .Handler("FormClose", &TInfoForm::FormClose)
      .Handler("BtnCancelClick", &TInfoForm::BtnCancelClick);
}
