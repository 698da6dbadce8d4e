// The closing page (7906): the interview ends here, with a handshake. Next
// and More are hidden (Prev and Close remain); the page is not recorded in
// the page history.

#include <vector>

#include "platform/vcl/graphics.h"
#include "program/shell/framewnd.h"
#include "program/validation/pages/forms/TFinalScr.h"

namespace {

// Two hands meeting from left and right, on white, 240 x 180 pixels.
void DrawHandshake(TBitmap& bitmap) {
  bitmap.SetSize(240, 180);
  TCanvas* c = bitmap.Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWhite);
  c->FillRect(RECT{0, 0, 240, 180});
  const TColor sleeveLeft = RGB(0, 0, 128);
  const TColor sleeveRight = RGB(128, 128, 128);
  const TColor skin = RGB(236, 188, 150);
  const TColor outline = RGB(120, 72, 40);
  c->Pen()->SetColor(clBlack);
  // The sleeves and cuffs.
  c->Brush()->SetColor(sleeveLeft);
  c->Polygon({{0, 100}, {62, 78}, {74, 118}, {0, 146}});
  c->Brush()->SetColor(sleeveRight);
  c->Polygon({{240, 100}, {178, 78}, {166, 118}, {240, 146}});
  c->Brush()->SetColor(clWhite);
  c->Polygon({{62, 78}, {74, 74}, {86, 114}, {74, 118}});
  c->Polygon({{178, 78}, {166, 74}, {154, 114}, {166, 118}});
  // The right hand's palm and thumb over the top of the left hand.
  c->Pen()->SetColor(outline);
  c->Brush()->SetColor(skin);
  c->Polygon({{84, 112}, {74, 76}, {110, 66}, {142, 74}, {150, 104}, {126, 122}});
  c->Polygon({{154, 114}, {166, 74}, {134, 60}, {104, 62}, {96, 72}, {128, 80}, {140, 100}});
  // Fingers of the left hand wrapped under the right hand.
  for (int i = 0; i < 4; ++i) {
    const int y = 96 + i * 10;
    c->RoundRect(112 + i * 4, y, 162 - i * 2, y + 12, 10, 10);
  }
  // The thumb of the left hand.
  c->Polygon({{96, 72}, {122, 58}, {136, 62}, {112, 80}});
}

}  // namespace

class TFinalScr final : public TFinalScrForm {
 public:
  using TFinalScrForm::TFinalScrForm;

  void Loaded() override;
  void FormShow(TObject* Sender) override;
};

// The picture is drawn straight into the image's own bitmap: no second
// surface to copy it into.
void TFinalScr::Loaded() {
  DrawHandshake(*Image1->Picture()->Bitmap());
  TFinalScrForm::Loaded();
}

void TFinalScr::FormShow(TObject*) {
  FrameWnd->BtnIntHelp->Hide();
  FrameWnd->BtnNext->Hide();
  FrameWnd->RecordHistory = false;
}

MORVANE_PAGE(TFinalScr)
