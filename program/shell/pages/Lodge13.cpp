// The last must-lodge page: the non-lodgment advice is previewed (and printed
// from the preview). Next is hidden; the stop sign opens the important
// information.

#include "platform/vcl/forms.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge13.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/xreport.h"

class TLodge13 final : public TLodge13Form {
 public:
  using TLodge13Form::TLodge13Form;

  void Loaded() override;
  void ChildFormShow(TObject* Sender) override;
  void Image2Click(TObject* Sender) override;
  void Button1Click(TObject* Sender) override;
};

void TLodge13::Loaded() {
  TLodge13Form::Loaded();
  ShowStopSign(Image2);
}

void TLodge13::ChildFormShow(TObject*) {
  FrameWnd->BtnNext->Hide();
  if (Button1->CanFocus()) Button1->SetFocus();
}

void TLodge13::Image2Click(TObject*) { Application->HelpContext(Image2->Tag); }

// The advice is page 1 of NONLODGE, drawn from the field store whenever the
// preview or the printer draws it. The preview owns the renderer and frees
// it when it closes.
void TLodge13::Button1Click(TObject*) {
  THourGlass hourglass;
  PrintReport = new TXReport(Application);
  PrintReport->AddScriptPages("NONLODGE", 1, 1);
  if (MainForm != nullptr) PrintReport->OnDrawField = TDrawFieldEvent(MainForm, &TMainForm::DrawField);
  PrintReport->EditSlots = false;
  PrintReport->SetPaperSize(9, 0, 0);
  PrintReport->UnitFactor = 0.1;
  auto* preview = Create<TPreviewForm>(Application);
  preview->Report = PrintReport;
  preview->Show();
}

MORVANE_PAGE(TLodge13)
