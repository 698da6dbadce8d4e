// The main window's form view: the return drawn as the printed form, page by
// page, on an image in a scroll box, with the 200 read-only edits placed over
// the boxes of the page drawn; the tabs that turn the pages; the keys that
// scroll it; and the field slots that every renderer draws from the store.
#include <algorithm>
#include <cmath>

#include "platform/vcl/graphics.h"
#include "program/engine/fieldstore.h"
#include "program/engine/navstate.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/printfill.h"
#include "program/shell/rounding.h"
#include "program/shell/taxedit.h"

namespace {}  // namespace

// ------------------------------------------------------------ size and scrolling

void TMainForm::SizeFormView() {
  if (FormViewReport == nullptr) return;
  // While the panel is hidden the layout is only marked as due; LayOutFormView clears the mark
  // when it does the work.
  if (!MainPanel->Visible()) {
    formViewStale_ = true;
    return;
  }
  LayOutFormView();
}

void TMainForm::LayOutFormView() {
  formViewStale_ = false;
  // The hiding page stays in front while the bitmap, the bounds and the edits change, so that no
  // half-finished state is seen.
  Notebook1->SetActivePage("HidingPage");
  // The layout is designed for a client width of 635, where w is 1 and the page is 592 by 880 with
  // a left margin of 12. At 1275, w is 2 and the page is 1184 by 1760.
  const double w = (ClientWidth() + 5) / 640.0;
  const int width = RoundHalfEven(592 * w), height = RoundHalfEven(880 * w);
  Image1->Picture()->Bitmap()->SetSize(width, height);
  Image1->SetBounds(0, 0, width, height);
  FormViewLeft = RoundHalfEven(12 * w);
  Image1->SetLeft(FormViewLeft);
  ScrollBox1->VertScrollBar()->SetRange(height);
  // Grows with w, so the drawing keeps filling the bitmap. It must be set before
  // PaintFormViewPage, which passes it to the report.
  FormViewScale = w * 0.32 * 25.4 / (Screen->PixelsPerInch * FormViewReport->UnitFactor);
  // The notebook holds the page and its edits; scrolling moves it up.
  Notebook1->SetBounds(0, 0, ScrollBox1->ClientWidth(), std::max(height, ScrollBox1->ClientHeight()));
  FollowFormViewScroll();
  PaintFormViewPage(TabSet1->TabIndex());
  Notebook1->SetActivePage("ActivePage");
}

// A bar position of 120 puts the notebook's top at -120. Code that moves the bar calls this
// afterwards.
void TMainForm::FollowFormViewScroll() { Notebook1->SetTop(-ScrollBox1->VertScrollBar()->Position()); }

void TMainForm::ScrollFormView(int amount) {
  TControlScrollBar* bar = ScrollBox1->VertScrollBar();
  const int height = ScrollBox1->Height();
  const int tab = TabSet1->TabIndex();
  // A positive amount scrolls down. With a range of 880 and a height of 500, a step down from
  // position 380 or beyond opens the next tab at its top; on the last tab it is an ordinary
  // scroll.
  if (amount > 0 && bar->Position() >= bar->Range() - height && tab >= 0 && tab + 1 < TabSet1->Tabs()->Count()) {
    TabSet1->SetTabIndex(tab + 1);
    bar->SetPosition(0);
    FollowFormViewScroll();
    return;
  }
  if (amount < 0 && bar->Position() == 0 && tab > 0) {
    TabSet1->SetTabIndex(tab - 1);
    // Set after the tab change, since TabSetChange puts the bar back to 0. Going back thus lands
    // at the foot of the previous page.
    bar->SetPosition(bar->Range());
    FollowFormViewScroll();
    return;
  }
  bar->SetPosition(bar->Position() + amount);
  FollowFormViewScroll();
}

// ------------------------------------------------------------ the edits and the slots

TTaxEdit* TMainForm::CreateFormViewEdit(int n) {
  auto* e = new TTaxEdit(this);
  e->SetName("FormViewEdit" + std::to_string(n));
  e->SetParent(ActivePage);
  e->SetBounds(0, 0, 100, 19);
  e->SetColor(clWindow);
  // Keeps the font from deciding the height; PlaceFormViewEdit fits the edit to its box.
  e->AutoSize = false;
  e->Font()->SetName("Courier New");
  e->Font()->SetStyle(TFontStyles{fsBold});
  e->TabStop = false;
  e->Hide();
  e->ReadOnly = true;
  e->BorderStyle = bsNone;
  e->OnDblClick = TNotifyEvent(this, &TMainForm::FormViewEditDblClick);
  return e;
}

void TMainForm::ClearFormViewEdits() {
  for (TTaxEdit* e : FormViewControls) e->Clear();
}

// Slot types without a case of their own are kept as short text, among them 4, which
// PlaceFormViewEdit shows in a date edit.
TFieldKind FormFieldKindOf(int slotType) {
  switch (slotType) {
    case 1:
      return fkDollars;
    case 2:
      return fkCents;
    case 3:
      return fkInteger;
    case 6:
      return fkCheck;
    default:
      return fkShortText;
  }
}

void TMainForm::SetFormFieldKind(int ATag, std::uint8_t AType) { SetFieldKind(ATag, FormFieldKindOf(AType)); }

// The kind of the field in the store decides how it is shown, not the slot type. Tag and MaxLength
// must be set beforehand: with MaxLength 3, "ABCDE" shows as "ABC", and 0 means no cut.
void TMainForm::ShowFieldValue(TTaxEdit* edit) {
  const int id = edit->Tag;
  switch (FieldKind(id)) {
    case fkInteger:
    case fkDollars:
    case fkCents:
      edit->SetNumValue(GetFieldVal(id, false));
      break;
    case fkCheck:
      if (FieldChecked(id))
        edit->SetText("X");
      else
        edit->Clear();
      break;
    default: {
      const std::string text = GetFieldStr(id);
      edit->SetTextValue(edit->MaxLength > 0 ? text.substr(0, static_cast<std::size_t>(edit->MaxLength)) : text);
    }
  }
}

namespace {

constexpr TColor kPaleYellow = RGB(255, 255, 217);

// Keeps a canvas's font, pen and brush while a slot is drawn, so that the
// layout's records after the slot draw with what the layout set.
class TCanvasState {
 public:
  explicit TCanvasState(TCanvas* canvas) : canvas_(canvas) {
    font_.Assign(canvas->Font());
    pen_.Assign(canvas->Pen());
    brush_.Assign(canvas->Brush());
  }
  // Runs on every way out of the drawing method, early returns included. The canvas must outlive
  // this object.
  ~TCanvasState() {
    canvas_->Font()->Assign(&font_);
    canvas_->Pen()->Assign(&pen_);
    canvas_->Brush()->Assign(&brush_);
  }
  // A copy would restore the canvas a second time, at a moment of its own.
  TCanvasState(const TCanvasState&) = delete;
  TCanvasState& operator=(const TCanvasState&) = delete;

 private:
  TCanvas* canvas_;
  TFont font_;
  TPen pen_;
  TBrush brush_;
};
constexpr TColor kGreen = RGB(0, 255, 0);

// The struck-out "00" cents mark right of a whole-dollar box whose right edge
// is R: a small ellipse, the hatched "00" and two lines crossing it.
void DrawCentsMark(TCanvas* c, int L, int T, int R, int B, double F, double X, double Y, int penWidth, TColor brush,
                   int ellipseX) {
  (void)L;
  c->Font()->SetName("Arial");
  c->Font()->SetStyle(TFontStyles{});
  c->Font()->SetColor(clBlack);
  // The 0.2 lifts sizes just under a whole number: F of 0.9 gives 10.1 and so size 10, where 9.9
  // would be cut to 9.
  c->Font()->SetSize(static_cast<int>(std::trunc(11 * F + 0.2)));
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(penWidth);
  c->Brush()->SetColor(brush);
  c->Brush()->SetStyle(bsDiagCross);
  const int mid = T + (B - T) / 2;
  c->Ellipse(ellipseX, mid, ellipseX + RoundHalfEven(5 * X), mid + RoundHalfEven(5 * Y));
  // Callers have already taken 40 * X off the right edge, so this falls inside the strip they kept
  // free.
  const int x = R + RoundHalfEven(20 * X);
  const int y = T + (B - T - c->TextHeight("00")) / 2;
  c->TextOut(x, y, "00");
  const TEXTMETRIC m = c->TextMetrics();
  // The strokes run from the top of the digits to the baseline, leaving out the leading above and
  // the descent below.
  const int top = y + m.tmInternalLeading, base = y + m.tmAscent, right = x + c->TextWidth("00");
  c->MoveTo(x, top);
  c->LineTo(right, base);
  c->MoveTo(x, base);
  c->LineTo(right, top);
  c->Brush()->SetStyle(bsSolid);
}

}  // namespace

void TMainForm::PlaceFormViewEdit(int EdtIdx, TPageRec& APageRec, TCanvas* ACanvas, const RECT& AR, double AFontScl,
                                  double AXScl, double AYScl) {
  // The form view has 200 edits; a slot beyond them shows its value drawn.
  if (EdtIdx < 1 || EdtIdx > FormViewEditCount) {
    DrawField('S', APageRec, ACanvas, AR, AFontScl, AXScl, AYScl);
    return;
  }
  const double X = AXScl, Y = AYScl, F = AFontScl;
  const int flags = APageRec.BoxFlags(), type = APageRec.SlotType(), id = APageRec.FieldID();
  TCanvas* c = ACanvas;
  const TCanvasState kept(c);
  int L = AR.left, T = AR.top, R = AR.right, B = AR.bottom;
  // 1-3. The sunken frame.
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWindow);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clGray);
  if (flags & 2) R -= RoundHalfEven(40 * X);
  // Flag 1 means no frame. Each rectangle covers most of the one before, which leaves a gray line
  // at the left and top, a white one at the right and bottom, and the black frame between them.
  if (!(flags & 1)) {
    c->Rectangle(L - 1, T - 1, R + 1, B + 1);
    c->Pen()->SetColor(clWhite);
    c->Rectangle(L, T, R + 2, B + 2);
    c->Pen()->SetColor(clBlack);
    c->Rectangle(L, T, R + 1, B + 1);
  }
  // 4-5.
  L += 1;
  T += 1;
  R -= 2;
  B -= 1;
  if (flags & 2)
    DrawCentsMark(c, L, T, R, B, F, X, Y, 1, id >= 81 && id <= 88 ? kGreen : kPaleYellow, R + RoundHalfEven(10 * X));
  // 6-7.
  if (flags & 4) L += static_cast<int>(std::trunc(35 * X));
  // Flags 4 and 8 keep room at the left and the top of the box, scaled and cut to whole pixels: 35
  // * 0.5 gives 17.
  if (flags & 8) T += static_cast<int>(std::trunc(40 * Y));
  R -= 2;
  L += 2;
  // 8.
  TTaxEdit* e = FormViewControls[static_cast<std::size_t>(EdtIdx - 1)];
  // The box is in bitmap coordinates, so the image's left margin is added. Only horizontal
  // scrolling is taken off, because the notebook itself moves for vertical scrolling.
  e->SetBounds(FormViewLeft + L - ScrollBox1->HorzScrollBar()->Position(), T, R - L + 1, B - T + 1);
  e->Font()->SetSize(RoundHalfEven(11 * F));
  SetFormViewTag(e, id);
  // For these slots Column() carries the page index (section * 100 + step) that
  // FormViewEditDblClick opens.
  e->HelpContext = APageRec.Column();
  e->TabStop = true;
  // Edits are reused from page to page, so the character set of the last slot is dropped first.
  e->SetValidChars("");
  // 9.
  if (type == 6 || type == 7 || type == 12 || type == 14 || type == 15) e->SetAlignment(taCenter);
  // Comes after the centring, so these five fields stay left-aligned whatever their type.
  if (id == 40 || id == 43 || id == 46 || id == 49 || id == 52) e->SetAlignment(taLeftJustify);
  // 10.
  switch (type) {
    case 1:
      e->SetNumericType(ntCurrency);
      break;
    case 2:
      e->SetNumericType(ntCurrencyCnt);
      break;
    case 3:
      e->SetNumericType(ntNumeric);
      break;
    case 4:
      e->SetNumericType(ntDate);
      break;
    case 5:
    case 6:
      e->SetNumericType(ntSpecial);
      break;
    default:
      e->SetNumericType(ntNone);
      e->SetValidChars("A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/");
  }
  // Before ShowFieldValue, which cuts text to this length.
  e->MaxLength = APageRec.Columns();
  // 11-12.
  ShowFieldValue(e);
  e->SetCharCase(ecNormal);
  // Filling the edit from the store is not a change by the user, so the mark is cleared after the
  // value is set.
  e->Modified = false;
  e->SetShowHint(false);
  e->Show();
}

void TMainForm::HideUnusedFormViewEdits(int LastEdt) {
  // With 12 edits in use, 13 to 200 are hidden; 0 or a negative number hides them all. Tag 0 makes
  // RefreshFormView pass them over.
  for (int n = std::max(LastEdt, 0) + 1; n <= FormViewEditCount; ++n) {
    TTaxEdit* e = FormViewControls[static_cast<std::size_t>(n - 1)];
    if (!e->Visible()) continue;
    SetFormViewTag(e, 0);
    e->TabStop = false;
    e->Hide();
    e->Hint.clear();
    e->Clear();
    e->SetShowHint(false);
  }
}

void TMainForm::DrawField(char AField, TPageRec& APageRec, TCanvas* ACanvas, const RECT& AR, double AFontScl,
                          double AXScl, double AYScl) {
  TCanvas* c = ACanvas;
  int L = AR.left, T = AR.top, R = AR.right, B = AR.bottom;
  const TCanvasState kept(c);
  if (AField == '1') {
    // The octagon is built around the centre T + d, so the box should be about square. A side of
    // 100 gives d = 50 and p = 10, with corners 40 and 60 along each side.
    const int d = (R - L) / 2, p = RoundHalfEven(0.2 * d);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(RGB(255, 255, 0));
    c->Polygon({POINT{L, T + d - p}, POINT{L, T + d + p}, POINT{L + d - p, B}, POINT{L + d + p, B}, POINT{R, T + d + p},
                POINT{R, T + d - p}, POINT{L + d + p, T}, POINT{L + d - p, T}});
    const SIZE size = c->TextExtent("CAUTION");
    c->TextOut(L + d - size.cx / 2 - 1, T + d - size.cy / 2 - 1, "CAUTION");
    return;
  }
  if (AField != 'S') return;
  const double X = AXScl, Y = AYScl, F = AFontScl;
  const int id = APageRec.FieldID(), type = APageRec.SlotType(), flags = APageRec.BoxFlags();
  // A canvas other than that of the on-screen bitmap counts as printing, and so does having no
  // image at all.
  const bool printing = Image1 == nullptr || c != Image1->Picture()->Bitmap()->Canvas();
  const bool editSlot = APageRec.Op() == 'E';
  // 1. Amounts without their sign; an entered zero shows as 0.
  std::string text;
  if (type == 7) {
    // Amounts lose their minus sign below, so this slot is where a negative one is marked.
    text = GetFieldVal(id, false) < 0 ? "L" : " ";
  } else {
    text = SlotFieldText(id, type);
    const TFieldKind kind = FieldKind(id);
    if (text.empty() && (kind == fkInteger || kind == fkDollars || kind == fkCents) && GetFieldVal(id, false) != 0)
      text = kind == fkCents || type == 2 ? "0.00" : "0";
    if (text.empty()) text = " ";
    if (text[0] == '-') text.erase(0, 1);
  }
  // 2-3.
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(printing || editSlot ? clWhite : clWindow);
  if (flags != 1) {
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(RoundHalfEven(0.5 * Y));
  }
  c->Pen()->SetStyle(psSolid);
  c->Font()->SetName("Courier New");
  c->Font()->SetStyle(TFontStyles{fsBold});
  c->Font()->SetColor(clBlack);
  c->Font()->SetSize(static_cast<int>(std::trunc(12 * F + 0.2)));
  // 4.
  if (flags & 2) R -= RoundHalfEven(40 * X);
  if (!(flags & 1)) c->Rectangle(L, T, R, B);
  if (flags & 4) L += static_cast<int>(std::trunc(35 * X));
  if (flags & 8) T += static_cast<int>(std::trunc(40 * Y));
  ++L;
  ++T;
  --R;
  --B;
  // 5.
  const int o = RoundHalfEven(10 * X);
  const int y = T + (B - T - c->TextHeight(text)) / 2;
  const RECT box{L, T, R, B};
  switch (type) {
    case 0:
    case 3:
    case 4:
    case 5:
      c->TextRect(box, L + o, y, text);
      break;
    case 1:
    case 2:
      c->TextRect(box, R - c->TextWidth(text) - o - 1, y, text);
      break;
    case 6:
    case 7:
      c->TextRect(box, L + 1, y, text);
      break;
    case 9: {
      TStringList* list = FieldKind(id) == fkList ? GetFieldLst(id) : nullptr;
      const int columns = APageRec.Columns();
      // Also guards the division by columns in the loop.
      if (list == nullptr || list->Count() == 0 || columns == 0) break;
      std::string lines;
      for (int r = 0; r <= (list->Count() - 1) / columns; ++r) {
        // The list is stored row by row and the slot draws one column of it. Seven entries in 3
        // columns, for column 1, give indexes 1, 4 and 7; the last is past the end and leaves an
        // empty line.
        const int index = APageRec.Column() + columns * r;
        if (r > 0) lines += "\r\n";
        if (index >= 0 && index < list->Count()) lines += list->Strings(index);
      }
      RECT moved{L + o, T, R + o, B};
      c->DrawText(lines, moved, DT_WORDBREAK | DT_NOPREFIX);
      break;
    }
    default:  // 8: the whole list is not drawn
      break;
  }
  // 6.
  if (flags & 2)
    DrawCentsMark(c, L, T, R, B, F, X, Y, RoundHalfEven(2 * Y), printing || editSlot ? clWhite : kPaleYellow, R + o);
}

void TMainForm::RefreshFormView() {
  for (TTaxEdit* e : FormViewControls) {
    if (e->Tag == 0) continue;
    ShowFieldValue(e);
  }
}

void TMainForm::DrawFormViewPage(int tab) {
  if (FormViewReport == nullptr || tab < 0) return;
  if (!MainPanel->Visible()) {
    formViewStale_ = true;
    return;
  }
  PaintFormViewPage(tab);
}

void TMainForm::PaintFormViewPage(int tab) {
  if (FormViewReport == nullptr || tab < 0) return;
  // Tabs count from 0, report pages from 1.
  FormViewReport->DrawPage(tab + 1, Image1->Picture()->Bitmap()->Canvas(), false, FormViewScale);
  Image1->Invalidate();
}

void TMainForm::RenderFormView() {
  const int tab = TabSet1->TabIndex();
  if ((tab >= 1 && tab <= 5) || (tab >= 9 && tab <= 14)) DrawFormViewPage(tab);
}

void TMainForm::FormViewEditDblClick(TObject* Sender) {
  auto* e = dynamic_cast<TTaxEdit*>(Sender);
  // A HelpContext of 0 means that no interview page belongs to the edit.
  if (e == nullptr || e->HelpContext <= 0) return;
  // 6803 splits into section 68 and step 3.
  CurSection = e->HelpContext / 100;
  CurStep = e->HelpContext % 100;
  InterviewBtnClick(nullptr);
  FrameWnd->BtnYes->Hide();
  FrameWnd->BtnNo->Hide();
  FrameWnd->ShowPage();
}

void TMainForm::TabSetChange(TObject*, int NewTab, bool&) {
  Notebook1->SetActivePage("HidingPage");
  if (NewTab >= 0) ScrollBox1->VertScrollBar()->SetPosition(0);
  FollowFormViewScroll();
  // NewTab is passed on because in the VCL a tab set's OnChange runs while TabIndex still holds
  // the old tab.
  DrawFormViewPage(NewTab);
  Notebook1->SetActivePage("ActivePage");
  if (Notebook1->CanFocus()) Notebook1->SetFocus();
}
