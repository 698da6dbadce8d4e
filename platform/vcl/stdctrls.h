// The standard controls needed so far: edit, button, label. Small and plain,
// so that the full control set can grow from them.
#pragma once

#include <string>

#include "platform/vcl/controls.h"

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* owner);
  int MaxLength = 0;  // 0: no limit
  bool ReadOnly = false;
  bool AutoSelect = true;
  bool AutoSize = true;
  char PasswordChar = '\0';
  TBorderStyle BorderStyle = bsSingle;
  int SelStart() const { return sel_start_; }
  void SetSelStart(int start);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int length);
  std::string SelText() const;
  void SetSelText(const std::string& text);
  void SelectAll();
  void Clear() { SetText(""); }
  bool Modified = false;
  TNotifyEvent OnChange;

  UINT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void DoEnter() override;

 protected:
  void TextChanged() override;
  void DefaultKeyDown(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
  virtual void Change();

 private:
  int sel_start_ = 0;
  int sel_length_ = 0;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  bool Default = false;
  bool Cancel = false;
  int ModalResult = 0;
  // Sets the form's ModalResult to the button's, then runs OnClick.
  void Click() override;

 protected:
  bool DialogKey(WORD key, TShiftState shift) override;
  void DefaultChar(char key) override;
};

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);
  TAlignment Alignment = taLeftJustify;
  bool AutoSize = true;
  bool WordWrap = false;
  bool Transparent = false;
  bool ShowAccelChar = true;
  TTextLayout Layout = tlTop;
  TWinControl* FocusControl = nullptr;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
};
