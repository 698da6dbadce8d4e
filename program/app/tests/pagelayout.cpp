#include "program/app/tests/pagelayout.h"

#include <algorithm>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace pagelayout {

namespace {

std::string Rect(const TControl* c) {
  return "[" + std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "," +
         std::to_string(c->Left() + c->Width()) + "," + std::to_string(c->Top() + c->Height()) + "]";
}

std::string NameOf(const TControl* c) { return c->Name().empty() ? c->ClassName() : c->Name(); }

// The box of a check box or radio button and the gap before its caption.
constexpr int kBoxRoom = 13 + 4;

// A label's text against its room: the width of each line (wrapped where
// the label wraps) and the lines' height.
void LabelFits(TLabel* label, std::vector<std::string>& faults) {
  if (label->Caption().empty()) return;
  TCanvas measure;
  measure.SetFont(label->Font());
  RECT r{0, 0, label->WordWrap ? label->Width() : 0, 0};
  UINT format = DT_CALCRECT | DT_EXPANDTABS;
  if (label->WordWrap) format |= DT_WORDBREAK;
  if (!label->ShowAccelChar) format |= DT_NOPREFIX;
  measure.DrawText(label->Caption(), r, format);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  if (w > label->Width() || h > label->Height())
    faults.push_back(NameOf(label) + " " + Rect(label) + " text cut: needs " + std::to_string(w) + "x" +
                     std::to_string(h) + " for \"" + label->Caption() + "\"");
}

void BoxCaptionFits(TWinControl* box, std::vector<std::string>& faults) {
  if (box->Caption().empty()) return;
  TCanvas measure;
  measure.SetFont(box->Font());
  const int w = measure.TextWidth(StripAccelChars(box->Caption())) + kBoxRoom;
  if (w > box->Width())
    faults.push_back(NameOf(box) + " " + Rect(box) + " text cut: needs " + std::to_string(w) + " for \"" +
                     box->Caption() + "\"");
}

// A mark-up label's text as its last paint laid it out.
void MarkUpFits(const TTextLbl* label, std::vector<std::string>& faults) {
  const RECT& t = label->TextBounds();
  if (t.right <= t.left) return;
  if (t.left < 0 || t.top < 0 || t.right > label->Width() || t.bottom > label->Height())
    faults.push_back(NameOf(label) + " " + Rect(label) + " text cut: drawn over [" + std::to_string(t.left) + "," +
                     std::to_string(t.top) + "," + std::to_string(t.right) + "," + std::to_string(t.bottom) + "]");
}

// A grid's titles, word-wrapped as the title row draws them, fit their
// cells (a column of no width shows nothing).
void GridTitlesFit(TXGrid* grid, std::vector<std::string>& faults) {
  TCanvas measure;
  measure.SetFont(grid->Font());
  for (int col = 0; col < grid->ColCount(); ++col) {
    const int width = grid->ColWidths(col) - 8;
    if (grid->ColWidths(col) <= 0 || grid->Cells(col, 0).empty()) continue;
    RECT r{0, 0, std::max(1, width), 0};
    measure.DrawText(grid->Cells(col, 0), r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (r.right - r.left > width || r.bottom - r.top > grid->RowHeights(0) - 4)
      faults.push_back(NameOf(grid) + " " + Rect(grid) + " title of column " + std::to_string(col) + " cut: needs " +
                       std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + " in " +
                       std::to_string(width) + "x" + std::to_string(grid->RowHeights(0) - 4) + " for \"" +
                       grid->Cells(col, 0) + "\"");
  }
}

// A text that runs past its parent's left or right edge is cut there (what
// lies below the view is reached by scrolling).
void InsideParent(const TControl* c, const TWinControl* parent, std::vector<std::string>& faults) {
  const int w = parent->ClientWidth();
  if (c->Left() < 0 || c->Left() + c->Width() > w)
    faults.push_back(NameOf(c) + " " + Rect(c) + " cut by the edge of " + NameOf(parent) + " [0," + std::to_string(w) +
                     "]");
}

bool Holds(const TControl* a, const TControl* b) {
  return a->Left() <= b->Left() && a->Top() <= b->Top() && a->Left() + a->Width() >= b->Left() + b->Width() &&
         a->Top() + a->Height() >= b->Top() + b->Height();
}

bool Overlap(const TControl* a, const TControl* b) {
  return std::max(a->Left(), b->Left()) < std::min(a->Left() + a->Width(), b->Left() + b->Width()) &&
         std::max(a->Top(), b->Top()) < std::min(a->Top() + a->Height(), b->Top() + b->Height());
}

void Walk(TWinControl* parent, std::vector<std::string>& faults) {
  std::vector<TControl*> shown;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
    shown.push_back(c);
    if (auto* label = dynamic_cast<TLabel*>(c)) {
      LabelFits(label, faults);
      InsideParent(c, parent, faults);
    } else if (const auto* markup = dynamic_cast<const TTextLbl*>(c)) {
      MarkUpFits(markup, faults);
    } else if (dynamic_cast<const TCustomCheckBox*>(c) != nullptr || dynamic_cast<const TRadioButton*>(c) != nullptr) {
      BoxCaptionFits(static_cast<TWinControl*>(c), faults);
      InsideParent(c, parent, faults);
    } else if (auto* grid = dynamic_cast<TXGrid*>(c)) {
      GridTitlesFit(grid, faults);
    }
    if (auto* w = dynamic_cast<TWinControl*>(c)) Walk(w, faults);
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const TControl* a = shown[i];
      const TControl* b = shown[j];
      if (Overlap(a, b) && !Holds(a, b) && !Holds(b, a))
        faults.push_back(NameOf(a) + " " + Rect(a) + " overlaps " + NameOf(b) + " " + Rect(b));
    }
}

}  // namespace

std::vector<std::string> LayoutFaults(TWinControl* page) {
  std::vector<std::string> faults;
  if (page == nullptr) return faults;
  vcltest::Render(page);  // the mark-up labels lay out their text
  Walk(page, faults);
  return faults;
}

}  // namespace pagelayout
