#include "program/app/tests/pagelayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/engine/textutil.h"
#include "program/shell/childform.h"
#include "program/shell/colorbutton.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"
#include "program/shell/xgrid.h"

namespace pagelayout {

namespace {

std::string Text(const RECT& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "]";
}

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The faults found in a window (the page, or the frame), each on its control
// with the control's rectangle in that window.
class TFaults {
 public:
  TFaults(const every_page::TShownPage& shown, const TControl* window) : shown_(shown), window_(window) {}
  void Add(const TControl* c, const std::string& what) {
    faults_.push_back({shown_.PageIndex, shown_.ClassName, every_page::NameOf(c), vcltest::RectIn(c, window_), what});
  }
  RECT In(const TControl* c) const { return vcltest::RectIn(c, window_); }
  std::vector<every_page::TPageFault> Take() { return std::move(faults_); }

 private:
  const every_page::TShownPage& shown_;
  const TControl* window_;
  std::vector<every_page::TPageFault> faults_;
};

// The mark of a check box or radio button and the gap before its caption
// (a third of the mark in a radio group, about a third beside a box; 4
// pixels at least).
int BoxRoom(int mark) { return mark + std::max(4, mark * 4 / 13); }
int RadioRoom(int mark) { return mark + std::max(4, mark / 3); }
// A mark smaller than this share of its caption's line stands beside the
// text as a speck: the mark did not grow with its letters.
constexpr double kLeastMarkShare = 0.7;
// A push button's face takes 2 pixels at each side; its text keeps at least
// this much further from the face's edge.
constexpr int kButtonFace = 2;
constexpr int kButtonMargin = 3;
// The glyph a bitmap button of a standard kind draws when it has none.
constexpr int kKindGlyph = 16;
// A grid cell's text starts 3 pixels in; a number ends 3 pixels before the
// cell's right edge; the drop-down button of a column with one lies over the
// cell's right end.
constexpr int kCellIndent = 3;
constexpr int kCellButton = 16;

// The room a text takes as the canvas draws it with `format` (DT_CALCRECT
// added), wrapped within `width` when the format wraps.
SIZE Measure(const TFont* font, const std::string& text, UINT format, int width = 0) {
  TCanvas measure;
  measure.SetFont(const_cast<TFont*>(font));
  RECT r{0, 0, width, 0};
  measure.DrawText(text, r, format | DT_CALCRECT);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

int LineHeight(const TFont* font) {
  TCanvas measure;
  measure.SetFont(const_cast<TFont*>(font));
  return measure.TextHeight("W");
}

// A label's text against its room: the width of each line (wrapped where
// the label wraps) and the lines' height.
void LabelFits(TLabel* label, TFaults& faults) {
  if (label->Caption().empty()) return;
  UINT format = DT_EXPANDTABS;
  if (label->WordWrap) format |= DT_WORDBREAK;
  if (!label->ShowAccelChar) format |= DT_NOPREFIX;
  const SIZE s = Measure(label->Font(), label->Caption(), format, label->WordWrap ? label->Width() : 0);
  if (s.cx > label->Width() || s.cy > label->Height())
    faults.Add(label, "text cut: needs " + Size(s.cx, s.cy) + " for \"" + label->Caption() + "\"");
}

// A mark as large as the letters beside it (as the page scales, the two grow together).
void MarkFits(TControl* c, int mark, TFaults& faults) {
  const int line = LineHeight(c->Font());
  if (mark < kLeastMarkShare * line)
    faults.Add(c, "mark of " + std::to_string(mark) + " beside letters of " + std::to_string(line));
}

void BoxCaptionFits(TButtonControl* box, TFaults& faults) {
  MarkFits(box, box->MarkSize(), faults);
  if (box->Caption().empty()) return;
  const SIZE s = Measure(box->Font(), StripAccelChars(box->Caption()), DT_SINGLELINE | DT_NOPREFIX);
  const int w = s.cx + BoxRoom(box->MarkSize());
  if (w > box->Width() || s.cy > box->Height())
    faults.Add(box, "text cut: needs " + Size(w, s.cy) + " for \"" + box->Caption() + "\"");
}

// A group box's caption on its top edge, a radio group's choices each in
// its own row and column.
void GroupFits(TGroupBox* group, TFaults& faults) {
  if (!group->Caption().empty()) {
    const int w = Measure(group->Font(), StripAccelChars(group->Caption()), DT_SINGLELINE | DT_NOPREFIX).cx + 8 + 3;
    if (w > group->Width())
      faults.Add(group, "caption cut: needs " + std::to_string(w) + " for \"" + group->Caption() + "\"");
  }
  auto* radios = dynamic_cast<TRadioGroup*>(group);
  if (radios == nullptr) return;
  const int line = LineHeight(radios->Font());
  if (radios->Items()->Count() > 0) MarkFits(radios, radios->MarkSize(), faults);
  for (int i = 0; i < radios->Items()->Count(); ++i) {
    const std::string text = radios->Items()->Strings(i);
    const RECT r = radios->ItemRect(i);
    const int w =
        Measure(radios->Font(), StripAccelChars(text), DT_SINGLELINE | DT_NOPREFIX).cx + RadioRoom(radios->MarkSize());
    if (w > r.right - r.left || line > r.bottom - r.top || r.right > radios->Width() - 2 ||
        r.bottom > radios->Height() - 2 || r.top < radios->CaptionHeight() - 2)
      faults.Add(radios, "choice " + std::to_string(i) + " cut: needs " + Size(w, line) + " in " +
                             Size(r.right - r.left, r.bottom - r.top) + " for \"" + text + "\"");
  }
}

// A panel's caption, on one line in the middle of the panel.
void PanelFits(TCustomPanel* panel, TFaults& faults) {
  if (panel->Caption().empty() || panel->Caption() == " ") return;
  const SIZE s = Measure(panel->Font(), panel->Caption(), DT_SINGLELINE | DT_EXPANDTABS);
  if (s.cx + 4 > panel->ClientWidth() || s.cy > panel->ClientHeight())
    faults.Add(panel, "caption cut: needs " + Size(s.cx + 4, s.cy) + " for \"" + panel->Caption() + "\"");
}

// A button's glyph and caption within its face and margins. A colour button
// draws its caption's lines centred; the others draw one line.
void ButtonFits(TControl* button, const TFont* font, const TBitmap* glyph, int glyphs, int spacing, bool vertical,
                bool lines, TFaults& faults) {
  const std::string caption = button->Caption();
  if (caption.empty()) return;
  const SIZE text = lines ? Measure(font, caption, DT_EXPANDTABS)
                          : Measure(font, StripAccelChars(caption), DT_SINGLELINE | DT_NOPREFIX);
  const bool has_glyph = glyph != nullptr && !glyph->Empty();
  const int gw = has_glyph ? glyph->Width() / std::max(1, glyphs) : 0;
  const int gh = has_glyph ? glyph->Height() : 0;
  const int gap = has_glyph ? spacing : 0;
  const int w =
      (vertical ? std::max(gw, static_cast<int>(text.cx)) : gw + gap + text.cx) + 2 * (kButtonFace + kButtonMargin);
  const int h = (vertical ? gh + gap + text.cy : std::max(gh, static_cast<int>(text.cy))) + 2 * kButtonFace;
  if (w > button->Width() || h > button->Height())
    faults.Add(button, "caption cut: needs " + Size(w, h) + " for \"" + caption + "\"");
}

void AnyButtonFits(TControl* c, TFaults& faults) {
  if (auto* bit = dynamic_cast<TBitBtn*>(c)) {
    const TBitmap* glyph = bit->Glyph();
    TBitmap kind(kKindGlyph * 2, kKindGlyph);
    if (glyph->Empty() && bit->Kind() != bkCustom) glyph = &kind;
    const int glyphs = glyph == &kind ? 2 : bit->NumGlyphs;
    ButtonFits(bit, bit->Font(), glyph, glyphs, bit->Spacing, bit->Layout == blGlyphTop || bit->Layout == blGlyphBottom,
               false, faults);
  } else if (auto* colour = dynamic_cast<TColorButton*>(c)) {
    ButtonFits(colour, colour->Font(), nullptr, 1, 0, false, true, faults);
  } else if (auto* speed = dynamic_cast<TSpeedButton*>(c)) {
    ButtonFits(speed, speed->Font(), speed->Glyph(), speed->NumGlyphs, speed->Spacing,
               speed->Layout == blGlyphTop || speed->Layout == blGlyphBottom, false, faults);
  } else if (auto* push = dynamic_cast<TButton*>(c)) {
    ButtonFits(push, push->Font(), nullptr, 1, 0, false, false, faults);
  }
}

bool IsButton(const TControl* c) {
  return dynamic_cast<const TButton*>(c) != nullptr || dynamic_cast<const TSpeedButton*>(c) != nullptr;
}

// Every entry of a list box shows whole in its row, and every row within
// the box's border, unless the list has a bar to scroll it there.
void ListFits(TCustomListBox* list, TFaults& faults) {
  if (list->Style != lbStandard) return;
  const int line = LineHeight(list->Font());
  for (int i = 0; i < list->Items()->Count(); ++i) {
    const std::string& item = list->Items()->Strings(i);
    const RECT r = list->ItemRect(i);
    if (!list->ShowsScrollBar() && (r.top < 2 || r.bottom > list->ClientHeight() - 2)) {
      faults.Add(list, "entry " + std::to_string(i) + " outside the box: rows [" + std::to_string(r.top) + "," +
                           std::to_string(r.bottom) + ") in " + std::to_string(list->ClientHeight()) +
                           ", no bar, for \"" + item + "\"");
      return;
    }
    const int w = Measure(list->Font(), item, DT_SINGLELINE | DT_NOPREFIX).cx + 2 + 1;
    if (w > r.right - r.left || line > r.bottom - r.top) {
      faults.Add(list, "entry cut: needs " + Size(w, line) + " in " + Size(r.right - r.left, r.bottom - r.top) +
                           " for \"" + item + "\"");
      return;
    }
  }
}

// The entries of a combo box's list, as the list shows them when it drops
// down (the list is the system's: the box's item height and font): each in
// a row as high as its letters.
void DropListFits(const TCustomComboBox* box, TFaults& faults) {
  if (box->Items()->Count() == 0) return;
  const int line = LineHeight(box->Font());
  if (box->ItemHeight < line)
    faults.Add(box, "list entries overlap: rows of " + std::to_string(box->ItemHeight) + " for letters of " +
                        std::to_string(line));
}

// A picture drawn at its own size fills its control: as the page scales,
// the picture grows with it and stays where the control stands (beside the
// label that names it).
void PictureFits(const TImage* image, TFaults& faults) {
  const TGraphic* g = image->Picture()->Graphic();
  if (g == nullptr || g->Empty() || image->Stretch) return;
  const RECT r = image->PictureRect();
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  if (r.left < 0 || r.top < 0 || r.right > image->Width() || r.bottom > image->Height())
    faults.Add(image, "picture cut: drawn " + Size(w, h) + " in " + Size(image->Width(), image->Height()));
  else if (image->Width() - w > 2 || image->Height() - h > 2)
    faults.Add(image, "picture of " + Size(w, h) + " leaves its control of " + Size(image->Width(), image->Height()) +
                          " empty beside it");
}

// A rich-text box's lines as its last paint drew them: within the box, and
// in letters as large as the box's own font (a size in points is drawn at
// the box's scale).
void RichTextFits(const TCustomRichEdit* box, TFaults& faults) {
  const RECT& t = box->TextBounds();
  if (t.right <= t.left) return;
  if (t.left < 0 || t.right > box->ClientWidth() || t.top < 0)
    faults.Add(box, "text cut: drawn over [" + std::to_string(t.left) + "," + std::to_string(t.top) + "," +
                        std::to_string(t.right) + "," + std::to_string(t.bottom) + "] in " +
                        Size(box->ClientWidth(), box->ClientHeight()));
  TFont drawn;
  box->DrawnFont(box->CharFormat(0), &drawn);
  const int letters = LineHeight(&drawn);
  const int line = LineHeight(box->Font());
  if (letters < kLeastMarkShare * line)
    faults.Add(box, "letters of " + std::to_string(letters) + " in a box whose font's are " + std::to_string(line));
}

// A mark-up label's text as its last paint laid it out.
void MarkUpFits(const TTextLbl* label, TFaults& faults, const std::string& section = "") {
  const RECT& t = label->TextBounds();
  if (t.right <= t.left) return;
  if (t.left < 0 || t.top < 0 || t.right > label->Width() || t.bottom > label->Height())
    faults.Add(label, "text" + section + " cut: drawn over [" + std::to_string(t.left) + "," + std::to_string(t.top) +
                          "," + std::to_string(t.right) + "," + std::to_string(t.bottom) + "]");
}

// The sections of a mark-up label that its page shows one at a time (the
// help of a grid's columns, of a page's steps): each as it is painted.
void EverySectionFits(TTextLbl* label, TFaults& faults) {
  std::vector<int> sections;
  for (int i = 0; i < label->Text()->Count(); ++i) {
    const std::string& line = label->Text()->Strings(i);
    for (std::size_t at = line.find("<s"); at != std::string::npos; at = line.find("<s", at + 2)) {
      std::size_t end = at + 2;
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
      if (end > at + 2 && end < line.size() && line[end] == '>') sections.push_back(std::stoi(line.substr(at + 2)));
    }
  }
  if (sections.size() < 2) return;
  const int shown = label->CurrentSection();
  for (const int section : sections) {
    if (section == shown) continue;
    label->SetCurrentSection(section);
    (void)vcltest::Render(label);
    MarkUpFits(label, faults, " of section " + std::to_string(section));
  }
  label->SetCurrentSection(shown);
  (void)vcltest::Render(label);
}

// The widest amount a number column holds: as many digits as its length lets
// a user type and its range lets in, a minus where its characters and range
// take one, and its decimals as the cell writes them back.
std::string WidestNumber(const TXGridColumn& column) {
  const bool ranged = column.Lowest != column.Highest;
  std::string text = column.CharSet.test('-') && (!ranged || column.Lowest < 0) ? "-" : "";
  std::size_t digits = column.MaxLength;
  if (ranged) {
    const long double most = std::max(std::fabs(column.Lowest), std::fabs(column.Highest));
    digits = std::min(digits, std::to_string(static_cast<long long>(std::trunc(most))).size());
  }
  text += std::string(digits, '8');
  if (column.Decimals > 0) text += "." + std::string(column.Decimals, '8');
  return text;
}

// The widest text a date or business-number column holds once the cell
// writes it back (dd/mm/yyyy, the business number in its groups), and a
// text column that takes digits alone (a code of digits) at its length;
// empty for any other column. (A new return holds none of these: a check
// of the cells as they stand would meet them only once a user typed one.)
std::string WidestWrittenBack(const TXGridColumn& column) {
  if (column.Kind == xkDate) return "28/08/2000";
  if (column.Kind == xkBusinessNumber) return FormatAbn("88888888888");
  if (column.Kind != xkText || column.CharSet.none() || column.MaxLength == 0) return "";
  for (int c = 0; c < 256; ++c)
    if (column.CharSet.test(static_cast<std::size_t>(c)) && (c < '0' || c > '9')) return "";
  return std::string(column.MaxLength, '8');
}

// A grid's titles, their lines broken at CR and word-wrapped as the title
// row draws them, fit their cells (a column of no width shows nothing); and
// the text of every data cell, of every entry of its column's pick list, of
// a number column's widest amount and of the widest date, business number
// or code of digits a column writes back, fits its cell on the lines the
// cell wraps it to.
void GridTextsFit(TXGrid* grid, TFaults& faults) {
  for (int col = 0; col < grid->ColCount(); ++col) {
    if (grid->ColWidths(col) <= 0) continue;
    const std::string title = grid->Cells(col, 0);
    if (!title.empty()) {
      const int width = grid->ColWidths(col) - 8;
      const SIZE s = Measure(grid->Font(), title, DT_WORDBREAK | DT_NOPREFIX, std::max(1, width));
      if (s.cx > width || s.cy > grid->RowHeights(0) - 4)
        faults.Add(grid, "title of column " + std::to_string(col) + " cut: needs " + Size(s.cx, s.cy) + " in " +
                             Size(width, grid->RowHeights(0) - 4) + " for \"" + title + "\"");
    }
    const TXGridColumn& column = grid->Column(col);
    const bool number = column.Kind == xkNumber;
    // A pick-list entry as a choice keeps it, cut to the column's length; a
    // cell as it stands, written back (a business number in its groups is
    // longer than the digits typed).
    std::vector<std::string> texts;
    if (column.PickList)
      for (const std::string& entry : *column.PickList)
        texts.push_back(!number && column.MaxLength > 0 ? entry.substr(0, column.MaxLength) : entry);
    if (number && column.MaxLength > 0) texts.push_back(WidestNumber(column));
    if (const std::string widest = WidestWrittenBack(column); !widest.empty()) texts.push_back(widest);
    for (int row = 1; row < grid->RowCount(); ++row)
      if (!grid->Cells(col, row).empty()) texts.push_back(grid->Cells(col, row));
    const int width =
        grid->ColWidths(col) - kCellIndent - (number ? kCellIndent : 0) - (column.ButtonAllowed ? kCellButton : 0);
    const int height = grid->RowCount() > 1 ? grid->RowHeights(1) : grid->DefaultRowHeight();
    for (const std::string& text : texts) {
      if (number) {
        // Drawn whole on one line, in letters made smaller to fit as the
        // cell draws it; an amount a user types, in letters at least half
        // as large as the grid's (a computed column's length is no bound
        // that its amounts reach).
        TCanvas drawn;
        drawn.SetFont(grid->Font());
        FitNumberFont(&drawn, text, width);
        const int letters = std::abs(drawn.Font()->Height());
        const int line = std::abs(grid->Font()->Height());
        if (drawn.TextWidth(text) > width || (!column.ReadOnly && 2 * letters < line)) {
          faults.Add(grid, "amount of column " + std::to_string(col) + " cut: needs " +
                               std::to_string(Measure(grid->Font(), text, DT_SINGLELINE | DT_NOPREFIX).cx) + " in " +
                               std::to_string(width) + " (letters of " + std::to_string(letters) + " for " +
                               std::to_string(line) + ") for \"" + text + "\"");
          break;
        }
        continue;
      }
      const SIZE s = Measure(grid->Font(), text, DT_WORDBREAK | DT_NOPREFIX, std::max(1, width));
      if (s.cx > width || s.cy > height) {
        faults.Add(grid, "cell of column " + std::to_string(col) + " cut: needs " + Size(s.cx, s.cy) + " in " +
                             Size(width, height) + " for \"" + text + "\"");
        break;
      }
    }
  }
}

// A grid laid out to show all its columns shows them whole. Columns that
// run past the grid's view by less than a tenth of it were laid out to fit
// it (a grid built to scroll sideways holds far more than it shows): when
// its last column shows in part, its title and amounts are cut at the
// grid's edge.
void LastColumnShowsWhole(TXGrid* grid, TFaults& faults) {
  int right = -grid->GridLineWidth();
  int last = -1;
  for (int col = 0; col < grid->ColCount(); ++col) {
    if (grid->ColWidths(col) <= 0) continue;
    right += grid->ColWidths(col) + grid->GridLineWidth();
    last = col;
  }
  const int view = grid->ClientWidth();
  if (last < 0 || right <= view || 10 * (right - view) >= view || right - grid->ColWidths(last) >= view) return;
  faults.Add(grid, "last column " + std::to_string(last) + " shows in part: the columns end at " +
                       std::to_string(right) + " in a view of " + std::to_string(view) + " for \"" +
                       grid->Cells(last, 0) + "\"");
}

// A text that runs past its parent's left or right edge is cut there (what
// lies below the view is reached by scrolling).
// A label or mark-up label is cut where its text runs past the edge, a
// control with a frame where its frame does.
void InsideParent(const TControl* c, const TWinControl* parent, TFaults& faults) {
  // A parent that scrolls sideways brings it into view.
  if (const auto* scrolling = dynamic_cast<const TScrollingWinControl*>(parent);
      scrolling != nullptr && scrolling->HorzScrollBar()->IsScrollBarVisible())
    return;
  const int w = parent->ClientWidth();
  int from = c->Left();
  int to = c->Left() + c->Width();
  if (const auto* markup = dynamic_cast<const TTextLbl*>(c)) {
    const RECT& t = markup->TextBounds();
    if (t.right <= t.left) return;
    from = c->Left() + t.left;
    to = c->Left() + t.right;
  } else if (const auto* label = dynamic_cast<const TLabel*>(c)) {
    const int text =
        std::min(c->Width(), static_cast<int>(Measure(label->Font(), label->Caption(), DT_EXPANDTABS | DT_NOPREFIX,
                                                      label->WordWrap ? c->Width() : 0)
                                                  .cx));
    if (label->Alignment == taRightJustify)
      from = to - text;
    else if (label->Alignment == taCenter)
      from += (c->Width() - text) / 2;
    to = from + text;
  }
  if (from < 0 || to > w)
    faults.Add(c, "runs from " + std::to_string(from) + " to " + std::to_string(to) + " in " +
                      every_page::NameOf(parent) + ", cut by its edge [0," + std::to_string(w) + "]");
}

bool Holds(const TControl* a, const TControl* b) {
  return a->Left() <= b->Left() && a->Top() <= b->Top() && a->Left() + a->Width() >= b->Left() + b->Width() &&
         a->Top() + a->Height() >= b->Top() + b->Height();
}

bool Overlap(const TControl* a, const TControl* b) {
  return std::max(a->Left(), b->Left()) < std::min(a->Left() + a->Width(), b->Left() + b->Width()) &&
         std::max(a->Top(), b->Top()) < std::min(a->Top() + a->Height(), b->Top() + b->Height());
}

// The text a control shows, checked against its room; true when the control
// shows text of its own (and so may not run past its parent's edge).
bool TextFits(TControl* c, TFaults& faults) {
  if (auto* label = dynamic_cast<TLabel*>(c)) {
    LabelFits(label, faults);
  } else if (auto* markup = dynamic_cast<TTextLbl*>(c)) {
    MarkUpFits(markup, faults);
    EverySectionFits(markup, faults);
  } else if (dynamic_cast<const TCustomCheckBox*>(c) != nullptr || dynamic_cast<const TRadioButton*>(c) != nullptr) {
    BoxCaptionFits(static_cast<TButtonControl*>(c), faults);
  } else if (auto* group = dynamic_cast<TGroupBox*>(c)) {
    GroupFits(group, faults);
  } else if (auto* panel = dynamic_cast<TCustomPanel*>(c)) {
    PanelFits(panel, faults);
    return !panel->Caption().empty() && panel->Caption() != " ";
  } else if (IsButton(c)) {
    AnyButtonFits(c, faults);
  } else if (auto* list = dynamic_cast<TCustomListBox*>(c)) {
    ListFits(list, faults);
  } else if (auto* grid = dynamic_cast<TXGrid*>(c)) {
    GridTextsFit(grid, faults);
    LastColumnShowsWhole(grid, faults);
  } else if (const auto* combo = dynamic_cast<const TCustomComboBox*>(c)) {
    DropListFits(combo, faults);
    return false;
  } else if (const auto* image = dynamic_cast<const TImage*>(c)) {
    PictureFits(image, faults);
    return false;
  } else if (const auto* rich = dynamic_cast<const TCustomRichEdit*>(c)) {
    RichTextFits(rich, faults);
    return false;
  } else {
    return false;
  }
  return true;
}

void Walk(TWinControl* parent, TFaults& faults) {
  std::vector<TControl*> shown;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
    shown.push_back(c);
    if (TextFits(c, faults)) InsideParent(c, parent, faults);
    // A grid's editor and pick list are the grid's own business.
    if (auto* w = dynamic_cast<TWinControl*>(c); w != nullptr && dynamic_cast<TCustomGrid*>(c) == nullptr)
      Walk(w, faults);
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const TControl* a = shown[i];
      const TControl* b = shown[j];
      if (Overlap(a, b) && !Holds(a, b) && !Holds(b, a))
        faults.Add(a, "overlaps " + every_page::NameOf(b) + " at " + Text(faults.In(b)));
    }
}

// The texts of the frame's controls, outside the page's panel.
void WalkFrame(TWinControl* parent, const TWinControl* skip, TFaults& faults) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == skip || !c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
    // The frame's pictures (the navigator, the page-kind icon) keep the
    // places the frame's resizer gives them.
    if (dynamic_cast<const TImage*>(c) != nullptr) continue;
    if (TextFits(c, faults)) InsideParent(c, parent, faults);
    if (auto* w = dynamic_cast<TWinControl*>(c)) WalkFrame(w, skip, faults);
  }
}

// The navigator picture's bands (a heading of 32 rows, then nine bands of
// 32) as the stretched image draws them: a side panel laid over the picture
// covers whole bands or none, so that no band's name shows cut in half.
constexpr int kBandRows = 32;
constexpr int kBands = 9;

void SidePanelsCutNoBand(TFrameWnd* frame, TFaults& faults) {
  const TImage* navigator = frame->Image1;
  const TGraphic* picture = navigator != nullptr ? navigator->Picture()->Graphic() : nullptr;
  if (picture == nullptr || picture->Height() <= 0 || frame->ImagePanel == nullptr) return;
  auto drawn = [&](int row) { return navigator->Top() + row * navigator->Height() / picture->Height(); };
  for (int i = 0; i < frame->ImagePanel->ControlCount(); ++i) {
    const auto* panel = dynamic_cast<const TCustomPanel*>(frame->ImagePanel->Controls(i));
    if (panel == nullptr || !panel->Visible()) continue;
    const int top = panel->Top();
    const int bottom = panel->Top() + panel->Height();
    for (int band = 0; band < kBands; ++band) {
      const int from = drawn(kBandRows * (band + 1));
      const int to = drawn(kBandRows * (band + 2));
      const bool covered = top <= from + 1 && to - 1 <= bottom;
      const bool apart = to - 1 <= top || bottom <= from + 1;
      if (covered || apart) continue;
      faults.Add(panel, "cuts band " + std::to_string(band) + " of the navigator [" + std::to_string(from) + "," +
                            std::to_string(to) + ")");
      break;
    }
  }
}

// What of a rectangle (in screen coordinates) lies within another, and the
// name of what cuts it when not all of it does.
bool Within(RECT& r, const RECT& room, const std::string& name, std::string& cut) {
  const RECT was = r;
  r.left = std::max(r.left, room.left);
  r.top = std::max(r.top, room.top);
  r.right = std::min(r.right, room.right);
  r.bottom = std::min(r.bottom, room.bottom);
  if (r.left == was.left && r.top == was.top && r.right == was.right && r.bottom == was.bottom) return true;
  if (cut.empty()) cut = name;
  return false;
}

// An open pick list as the screen shows it: the part that the client area
// of each control it lies in and the screen leave of it, and its entries in
// their rows.
void OpenListShowsWhole(const TCustomListBox* list, const std::string& where, TFaults& faults, const TControl* grid) {
  const POINT at = list->ClientToScreen(POINT{0, 0});
  const RECT whole{at.x, at.y, at.x + list->Width(), at.y + list->Height()};
  RECT shown = whole;
  std::string cut;
  for (const TWinControl* p = list->Parent(); p != nullptr; p = p->Parent()) {
    const POINT client = p->ClientToScreen(POINT{0, 0});
    Within(shown, RECT{client.x, client.y, client.x + p->ClientWidth(), client.y + p->ClientHeight()},
           every_page::NameOf(p) + "'s edge", cut);
  }
  Within(shown, RECT{0, 0, Screen->Width, Screen->Height}, "the screen's edge", cut);
  if (!cut.empty())
    faults.Add(grid, where + ": the list at " + Text(whole) + " on the screen of " +
                         Size(Screen->Width, Screen->Height) + " is cut by " + cut + " to " + Text(shown));
  const int room = shown.right - at.x;
  const int line = LineHeight(list->Font());
  for (int i = 0; i < list->Items()->Count(); ++i) {
    const std::string& entry = list->Items()->Strings(i);
    const RECT r = list->ItemRect(i);
    const int w = Measure(list->Font(), entry, DT_SINGLELINE | DT_NOPREFIX).cx + 2 + 1;
    const int right = std::min(static_cast<int>(r.right), room);
    if (r.left + w > right || line > r.bottom - r.top) {
      faults.Add(grid, where + ": entry cut: needs " + Size(w, line) + " in " +
                           Size(std::max(0, right - static_cast<int>(r.left)), r.bottom - r.top) + " for \"" + entry +
                           "\"");
      return;
    }
  }
}

}  // namespace

std::vector<every_page::TPageFault> PickListFaults(const every_page::TShownPage& shown) {
  if (shown.Page == nullptr) return {};
  TFaults faults(shown, shown.Page);
  every_page::ForEachPickListCell(shown, [&](TXGrid* grid, int col) {
    auto* editor = dynamic_cast<TXGridInplaceEdit*>(grid->InplaceEditor());
    vcltest::Press(VK_DOWN, TShiftState{ssAlt});
    const std::string where = every_page::NameOf(grid) + " column " + std::to_string(col);
    if (!editor->ListVisible()) {
      faults.Add(grid, where + ": Alt+Down opens no pick list");
      return;
    }
    OpenListShowsWhole(editor->PickList(), where, faults, grid);
    vcltest::Press(VK_ESCAPE);
  });
  return faults.Take();
}

std::vector<every_page::TPageFault> LayoutFaults(const every_page::TShownPage& shown) {
  if (shown.Page == nullptr) return {};
  TFaults faults(shown, shown.Page);
  vcltest::Render(shown.Page);  // the mark-up labels lay out their text
  Walk(shown.Page, faults);
  return faults.Take();
}

std::vector<every_page::TPageFault> FrameFaults(const every_page::TShownPage& shown) {
  TFrameWnd* frame = shown.Frame;
  if (frame == nullptr) return {};
  TFaults faults(shown, frame);
  vcltest::Render(frame);
  WalkFrame(frame, frame->ClientPanel, faults);
  SidePanelsCutNoBand(frame, faults);
  return faults.Take();
}

}  // namespace pagelayout
