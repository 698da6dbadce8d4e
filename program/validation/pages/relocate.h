// The dialog "Search for Digital Signature": searches one search root or all
// of them for signature files and copies them into the program folder
// (program/validation/sigsearch.h holds the search).
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/textlbl.h"
#include "program/validation/pages/lodgecomponents.h"
#include "program/validation/sigsearch.h"

class Trelocate : public TForm {
 public:
  explicit Trelocate(TComponent* owner);

  TLabel* Label1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  // The search roots, the first selected at creation (drive C's place).
  TComboBox* DriveComboBox1 = nullptr;
  TCheckBox* alldrives = nullptr;
  TPanel* Panel1 = nullptr;
  TTextLbl* TextLbl2 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  // One step per search root while all of them are searched.
  TGauge* Gauge1 = nullptr;
  // The full names of the files found by the last Start.
  TListBox* ListBox1 = nullptr;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void BitBtn2Click(TObject* Sender);  // Start
  void BitBtn1Click(TObject* Sender);  // Close

  static void Publish(TBinder<Trelocate>& b);
};

// Shows the dialog modally; gives the number of files found by its last
// Start (0 when closed without one).
int ShowSignatureSearch();
