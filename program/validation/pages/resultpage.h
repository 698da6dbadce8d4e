// What the validation page (7901) and the review page (7902) share: both show
// the validation list in an owner-drawn list, one icon in front of each line
// and the text wrapped into the list's width; the selected line's help context
// becomes the page's, and the selected line leads to the interview page of
// its ScreenID. Freeing either page empties the list, so that each showing
// starts from a fresh run of the checks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/rtl/classes.h"
#include "platform/vcl/graphics.h"
#include "platform/win32/winmsg.h"
#include "program/shell/childform.h"
#include "program/shell/framewnd.h"
#include "program/validation/validationlist.h"

// The page index that a line's ScreenID leads to: the older page codes of the
// table become their pages, every other code is the page index itself.
std::int32_t ScreenToPage(std::int32_t screenId);

// The 13 x 13 icons in front of the lines, on olive, the colour that drawing
// leaves out: a red octagon with a white bar (a fault that stops lodgment),
// or with a white "!" (an item to review).
enum class TResultIcon { Stop, Review };
void DrawResultIcon(TBitmap& bitmap, TResultIcon icon);
inline constexpr TColor ResultIconTransparent = clOlive;
inline constexpr int ResultIconSize = 13;

// The shared members of the two pages over their generated form classes,
// which hold ListBox1 (a TVariableListBox) and Image1.
template <class Form>
class TResultPage : public Form {
 public:
  using Form::Form;

  // Clicking a line: its help context becomes the page's.
  void ListBox1Change(TObject*) override {
    const int index = this->ListBox1->ItemIndex();
    if (index >= 0 && index < MaxValidationLines) this->HelpContext = HelpContexts[index];
  }

  // The height of the line's text wrapped at word boundaries into the list's
  // width less 20, "&" taken literally; never less than the base height. The
  // width is that of the items inside the list's border, so that the text
  // wraps as it is drawn.
  void ListBox1MeasureItem(TWinControl*, int Index, int& Height) override {
    TCanvas* c = this->ListBox1->Canvas();
    c->SetFont(this->Font());
    RECT r{0, 0, this->ListBox1->ItemWidth() - 20, Height};
    c->DrawText(this->ListBox1->Items()->Strings(Index), r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    Height = std::max(Height, static_cast<int>(r.bottom));
  }

  // The icon at the item's top left, then the text wrapped from left + 20, on
  // the background the list prepared (the selection colour when selected).
  void ListBox1DrawItem(TWinControl*, int Index, RECT Rect, TOwnerDrawState) override {
    TCanvas* c = this->ListBox1->Canvas();
    c->FillRect(Rect);
    if (TGraphic* icon = this->Image1->Picture()->Graphic()) c->Draw(Rect.left + 3, Rect.top, icon);
    c->Brush()->SetStyle(bsClear);
    RECT text{Rect.left + 20, Rect.top, Rect.right, Rect.bottom};
    c->DrawText(this->ListBox1->Items()->Strings(Index), text, DT_WORDBREAK | DT_NOPREFIX);
  }

  // A double click jumps to the line's page at once.
  void ListBox1DblClick(TObject*) override {
    if (PageNextHook) {
      const TChildFormEvent hook = PageNextHook;
      hook(nullptr);
    }
    if (FrameWnd != nullptr) PostMessage(FrameWnd->Handle(), WM_SHOWPAGE, 0, 0);
  }

  void ChildFormDestroy(TObject*) override {
    if (ValidationList != nullptr && ValidationList->Count() > 0) ValidationList->Clear();
  }

 protected:
  // The icon of the page, drawn into Image1 when the page is read.
  void LoadIcon(TResultIcon kind) {
    TBitmap icon;
    DrawResultIcon(icon, kind);
    this->Image1->Picture()->SetGraphic(&icon);
    if (auto* shown = dynamic_cast<TBitmap*>(this->Image1->Picture()->Graphic())) {
      shown->Transparent = true;
      shown->SetTransparentColor(ResultIconTransparent);
    }
  }

  // Copies the list's lines; the first is selected and its help context
  // becomes the page's.
  void ShowLines() {
    this->ListBox1->Clear();
    if (ValidationList == nullptr) return;
    for (int i = 0; i < ValidationList->Count(); ++i) this->ListBox1->Items()->Add((*ValidationList)[i]);
    if (this->ListBox1->Items()->Count() == 0) return;
    this->ListBox1->SetItemIndex(0);
    this->HelpContext = HelpContexts[0];
  }

  // The position of the selected line's page; false when no line is selected.
  bool JumpToSelectedLine() const {
    const int index = this->ListBox1->ItemIndex();
    if (index < 0 || index >= MaxValidationLines) return false;
    const std::int32_t page = ScreenToPage(ScreenID[index]);
    CurSection = SectionOfPageIndex(page);
    CurStep = StepOfPageIndex(page);
    return true;
  }
};
