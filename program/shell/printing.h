// The progress window shown while the preview prints: an animation, the page
// being printed and a Cancel button that stops the print after that page.
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/xreport.h"

class TFPrinting : public TForm {
 public:
  explicit TFPrinting(TComponent* owner);

  TGroupBox* GroupBox1 = nullptr;
  TImage* Image = nullptr;
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;
  TImage* Image3 = nullptr;
  TLabel* PrintingLabel = nullptr;
  TButton* CancelBtn = nullptr;
  TTimer* Timer1 = nullptr;

  // The renderer being printed (not owned).
  TXReport* Report = nullptr;
  // The animation frame shown (1 to 3; 0 before the first tick).
  int Frame = 0;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  static void Publish(TBinder<TFPrinting>& b);
};
