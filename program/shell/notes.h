// The two notepads beside the interview: the taxpayer's own notes (list
// field 399, saved with the return, never lodged) and the additional
// information schedule (list field 926, lodged with the return).
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

// What the two windows share: the memo is kept in a list field, one string a
// line, and closing the window reports to a main-window button's Tag.
class TNotepadForm : public TForm {
 public:
  TNotepadForm(TComponent* owner, int fieldId, const char* buttonName);

  TPanel* Panel1 = nullptr;
  TLabel* Label1 = nullptr;
  TBitBtn* BtnCancel = nullptr;

  int FieldId() const { return field_id_; }
  virtual TMemo* Memo() const = 0;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void BtnCancelClick(TObject* Sender);

 private:
  int field_id_;
  const char* button_name_;
};

class TNotesForm : public TNotepadForm {
 public:
  explicit TNotesForm(TComponent* owner);
  TMemo* Notes = nullptr;
  TMemo* Memo() const override { return Notes; }
  static void Publish(TBinder<TNotesForm>& b);
};

class TInfoForm : public TNotepadForm {
 public:
  explicit TInfoForm(TComponent* owner);
  TMemo* AddInfo = nullptr;
  TMemo* Memo() const override { return AddInfo; }
  static void Publish(TBinder<TInfoForm>& b);
};
