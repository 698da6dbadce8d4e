#include "program/shell/printing.h"

void RegisterPrintingForms();

namespace {

// Animation frame n (1 to 3): a printer with a sheet coming out of it, a
// third longer at each frame.
void DrawFrame(TBitmap* bitmap, int n) {
  bitmap->SetSize(32, 32);
  TCanvas* c = bitmap->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(RECT{0, 0, 32, 32});
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  c->Brush()->SetColor(RGB(160, 160, 160));
  c->Rectangle(3, 8, 29, 20);
  c->Brush()->SetColor(clWhite);
  c->Rectangle(8, 2, 24, 9);
  c->Rectangle(8, 19, 24, 19 + 4 * n);
  c->Brush()->SetColor(RGB(0, 160, 0));
  c->Rectangle(24, 11, 27, 14);
}

}  // namespace

TFPrinting::TFPrinting(TComponent* owner) : TForm(owner) { RegisterPrintingForms(); }

void TFPrinting::Publish(TBinder<TFPrinting>& b) {
  b.Field("GroupBox1", &TFPrinting::GroupBox1)
      .Field("Image", &TFPrinting::Image)
      .Field("Image1", &TFPrinting::Image1)
      .Field("Image2", &TFPrinting::Image2)
      .Field("Image3", &TFPrinting::Image3)
      .Field("PrintingLabel", &TFPrinting::PrintingLabel)
      .Field("CancelBtn", &TFPrinting::CancelBtn)
      .Field("Timer1", &TFPrinting::Timer1)
      .Handler("FormCreate", &TFPrinting::FormCreate)
      .Handler("FormShow", &TFPrinting::FormShow)
      .Handler("Timer1Timer", &TFPrinting::Timer1Timer)
      .Handler("CancelBtnClick", &TFPrinting::CancelBtnClick)
      .Handler("FormClose", &TFPrinting::FormClose);
}

void TFPrinting::FormCreate(TObject*) {
  int n = 0;
  for (TImage* image : {Image1, Image2, Image3}) DrawFrame(image->Picture()->Bitmap(), ++n);
}

void TFPrinting::FormShow(TObject*) {
  Frame = 0;
  Timer1->SetEnabled(true);
  Timer1Timer(Timer1);
}

void TFPrinting::Timer1Timer(TObject*) {
  Frame = Frame % 3 + 1;
  TImage* frames[] = {Image1, Image2, Image3};
  Image->SetPicture(frames[Frame - 1]->Picture());
  Image->Repaint();
  if (Report != nullptr && Report->PrintingPage > 1) {
    PrintingLabel->SetCaption("Printing page " + std::to_string(Report->PrintingPage));
    PrintingLabel->Repaint();
  }
}

void TFPrinting::CancelBtnClick(TObject*) {
  if (Report != nullptr) Report->Aborted = true;
}

void TFPrinting::FormClose(TObject*, TCloseAction& Action) {
  Timer1->SetEnabled(false);
  Action = caFree;
}
