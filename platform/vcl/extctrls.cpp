/*
 * Gives forms a timer, a caption panel, bevels, geometric shapes, a picture box, a paged notebook
 * and a radio group. The drawn controls work out their geometry afresh in Paint from the current
 * size and properties. The notebook keeps its page list and its list of names in step in both
 * directions, with syncing_ stopping one update from setting off the other. While csLoading is set
 * the timer is not started and the notebook and radio group raise no change events; Loaded then
 * settles the state of each.
 */
#include "platform/vcl/extctrls.h"

#include <algorithm>

#include "platform/vcl/internal.h"
#include "platform/win32/win32.h"

// WM_TIMER has to arrive at a window, so each timer owns one. A tick is delivered only when the
// thread's message loop runs, so a busy program delays it.
TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  window_ = CreateMessageWindow([this](HWND, UINT msg, WPARAM, LPARAM) -> LRESULT {
    if (msg == WM_TIMER) Timer();
    return 0;
  });
}

TTimer::~TTimer() {
  KillTimer(window_, 1);
  DestroyWindow(window_);
}

// Kills the running timer first, then starts again only with a non-zero interval, enabled set and
// a handler assigned. A restart begins a full new interval: going from 1000 to 500 ms after 400 ms
// gives the next tick 500 ms from then.
void TTimer::UpdateTimer() {
  KillTimer(window_, 1);
  // Properties may be only partly read at this point; Loaded calls again once they are complete.
  if (ComponentState().Contains(csLoading)) return;
  if (interval_ != 0 && enabled_ && on_timer_.Assigned()) {
    if (SetTimer(window_, 1, interval_, nullptr) == 0) throw EOutOfResources("Not enough timers available");
  }
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned interval) {
  if (interval == interval_) return;
  interval_ = interval;
  UpdateTimer();
}

// Unlike the other setters this one makes no comparison, so assigning the same handler again also
// restarts the interval. An empty handler stops the timer.
void TTimer::SetOnTimer(TNotifyEvent handler) {
  on_timer_ = std::move(handler);
  UpdateTimer();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

void TTimer::Timer() {
  if (on_timer_) on_timer_(this);
}

// ------------------------------------------------------------------- panels

void Frame3D(TCanvas* canvas, RECT& rect, TColor topColor, TColor bottomColor, int width) {
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetStyle(psSolid);
  // The edges of a RECT are exclusive, so right and bottom move onto the last pixel inside and are
  // moved back at the end. {0, 0, 10, 10} with width 1 draws along 0 and 9 and leaves {1, 1, 9, 9}
  // for the next frame; width 0 leaves the rectangle unchanged.
  --rect.bottom;
  --rect.right;
  while (width > 0) {
    --width;
    canvas->Pen()->SetColor(topColor);
    canvas->Polyline({POINT{rect.left, rect.bottom}, POINT{rect.left, rect.top}, POINT{rect.right, rect.top}});
    canvas->Pen()->SetColor(bottomColor);
    // Polyline does not draw its final point, so the line runs on to left - 1 to reach the bottom
    // left pixel. That corner therefore ends up in bottomColor.
    canvas->Polyline({POINT{rect.right, rect.top}, POINT{rect.right, rect.bottom}, POINT{rect.left - 1, rect.bottom}});
    ++rect.left;
    ++rect.top;
    --rect.right;
    --rect.bottom;
  }
  ++rect.bottom;
  ++rect.right;
}

namespace {

// Every cut other than bvLowered gets the raised colours, so callers test for bvNone themselves.
void BevelColors(TBevelCut cut, TColor& top, TColor& bottom) {
  top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
  bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
}

UINT AlignmentFormat(TAlignment a) {
  switch (a) {
    case taLeftJustify:
      return DT_LEFT;
    case taRightJustify:
      return DT_RIGHT;
    default:
      return DT_CENTER;
  }
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 185, 41);
  SetParentColor(false);
  SetColor(clBtnFace);
}

// Works from the outside in: each Frame3D call shrinks r, so the order of the calls is the order
// of the rings, and the fill covers what is left.
void TCustomPanel::Paint() {
  TCanvas* c = Canvas();
  RECT r = ClientRect();
  if (BorderStyle == bsSingle) {
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
  }
  TColor top = 0;
  TColor bottom = 0;
  if (BevelOuter != bvNone) {
    BevelColors(BevelOuter, top, bottom);
    Frame3D(c, r, top, bottom, BevelWidth);
  }
  // One colour for both sides makes a plain ring, which sets the inner bevel BorderWidth pixels in
  // from the outer one.
  Frame3D(c, r, Color(), Color(), BorderWidth);
  if (BevelInner != bvNone) {
    BevelColors(BevelInner, top, bottom);
    Frame3D(c, r, top, bottom, BevelWidth);
  }
  c->Brush()->SetColor(Color());
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(r);
  if (Caption().empty()) return;
  c->Brush()->SetStyle(bsClear);
  c->SetFont(Font());
  const int h = c->TextHeight("W");
  // Centres a band one text line high: with r from 1 to 40 and h = 13, top becomes (40 + 1 - 13) /
  // 2 = 14 and bottom 27. Bottom must come second, as it builds on the new top.
  r.top = (r.bottom + r.top - h) / 2;
  r.bottom = r.top + h;
  c->DrawText(Caption(), r, DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE | AlignmentFormat(Alignment));
}

// ------------------------------------------------------------------- bevels

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::Paint() {
  TCanvas* c = Canvas();
  TColor c1 = Style == bsLowered ? clBtnShadow : clBtnHighlight;
  TColor c2 = Style == bsLowered ? clBtnHighlight : clBtnShadow;
  c->Pen()->SetWidth(1);
  c->Pen()->SetStyle(psSolid);
  // The colours are captured by reference, so what bsFrame assigns to c1 and c2 takes effect at
  // its next call.
  auto rect = [&](int l, int t, int r, int b) {
    c->Pen()->SetColor(c1);
    c->Polyline({POINT{l, b}, POINT{l, t}, POINT{r, t}});
    c->Pen()->SetColor(c2);
    c->Polyline({POINT{r, t}, POINT{r, b}, POINT{l, b}});
  };
  // LineTo leaves out the end point, so callers pass w or h to reach the last pixel at w - 1 or h
  // - 1.
  auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
    c->Pen()->SetColor(color);
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  const int w = Width();
  const int h = Height();
  switch (Shape) {
    case bsBox:
      rect(0, 0, w - 1, h - 1);
      break;
    case bsFrame: {
      // Each call gets two equal colours, giving two plain rectangles one pixel apart. For
      // bsLowered a highlight one goes down first at (1, 1), then a shadow one at (0, 0) over it,
      // which reads as a groove.
      const TColor t = c1;
      c1 = c2;
      rect(1, 1, w - 1, h - 1);
      c2 = t;
      c1 = t;
      rect(0, 0, w - 2, h - 2);
      break;
    }
    case bsTopLine:
      line(c1, 0, 0, w, 0);
      line(c2, 0, 1, w, 1);
      break;
    case bsBottomLine:
      line(c1, 0, h - 2, w, h - 2);
      line(c2, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(c1, 0, 0, 0, h);
      line(c2, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(c1, w - 2, 0, w - 2, h);
      line(c2, w - 1, 0, w - 1, h);
      break;
    case bsSpacer:
      break;
  }
}

// ------------------------------------------------------------------- shapes

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  SetBounds(0, 0, 65, 65);
  // A change made directly on the pen or brush passes no setter of the shape, so their change
  // events have to ask for the repaint.
  pen_->OnChange = TNotifyEvent([this](TObject*) { Invalidate(); });
  brush_->OnChange = TNotifyEvent([this](TObject*) { Invalidate(); });
}

void TShape::SetShape(TShapeType shape) {
  shape_ = shape;
  Invalidate();
}

void TShape::Paint() {
  TCanvas* c = Canvas();
  c->SetPen(pen_.get());
  c->SetBrush(brush_.get());
  // A pen draws centred on the outline, so the outline moves in by half its width to keep the ink
  // inside the control. With size 65 and pen width 3, x = 1 and w = 63: the outline runs from 1 to
  // 63 and the ink from 0 to 64.
  int x = pen_->Width() / 2;
  int y = x;
  int w = Width() - pen_->Width() + 1;
  int h = Height() - pen_->Width() + 1;
  // A pen of width 0 still draws one pixel wide, so the size is brought back to what width 1
  // gives.
  if (pen_->Width() == 0) {
    --w;
    --h;
  }
  const int s = std::min(w, h);
  // The equal-sided shapes take the shorter side and are centred along the longer one: 100 by 60
  // with pen width 1 gives s = 60 and x = 20.
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = s;
    h = s;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare:
      c->Rectangle(x, y, x + w, y + h);
      break;
    case stRoundRect:
    case stRoundSquare:
      c->RoundRect(x, y, x + w, y + h, s / 4, s / 4);
      break;
    case stEllipse:
    case stCircle:
      c->Ellipse(x, y, x + w, y + h);
      break;
  }
}

// ------------------------------------------------------------------- images

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>()) {
  SetBounds(0, 0, 105, 105);
  picture_->OnChange = TNotifyEvent([this](TObject*) { PictureChanged(); });
}

TImage::~TImage() = default;

void TImage::SetAutoSize(bool autoSize) {
  auto_size_ = autoSize;
  PictureChanged();
}

// An empty picture leaves the bounds alone, so the control does not collapse to nothing when its
// picture is cleared. Turning auto size off keeps the current size too.
void TImage::PictureChanged() {
  if (auto_size_ && picture_->Width() > 0 && picture_->Height() > 0)
    SetBounds(Left(), Top(), MulDiv(picture_->Width(), scale_num_, scale_den_),
              MulDiv(picture_->Height(), scale_num_, scale_den_));
  Invalidate();
}

// The factor is kept as a fraction, apart from the control's own size, because the picture keeps
// its own pixel size and has to be scaled again at each use.
void TImage::ChangeScale(int m, int d) {
  if (m == d) return;
  vcl_internal::MultiplyScale(scale_num_, scale_den_, m, d);
  TGraphicControl::ChangeScale(m, d);
}

// Where the picture lands in client coordinates; all zeros when there is none. Stretch fills the
// client area without keeping proportions. Otherwise a picture 32 wide at scale 3/2 takes 48, and
// a centred one wider than the control gets a negative left, cutting both sides equally.
RECT TImage::PictureRect() const {
  const TGraphic* g = picture_->Graphic();
  if (g == nullptr || g->Empty()) return RECT{0, 0, 0, 0};
  if (Stretch) return ClientRect();
  const int w = MulDiv(g->Width(), scale_num_, scale_den_);
  const int h = MulDiv(g->Height(), scale_num_, scale_den_);
  const int left = Center ? (ClientWidth() - w) / 2 : 0;
  const int top = Center ? (ClientHeight() - h) / 2 : 0;
  return RECT{left, top, left + w, top + h};
}

// With no picture yet, a bitmap of the control's current size is set up first, so that there is an
// area to draw on.
TCanvas* TImage::ImageCanvas() {
  if (picture_->Graphic() == nullptr || picture_->Graphic()->Empty()) {
    TBitmap* bmp = picture_->Bitmap();
    bmp->SetSize(Width(), Height());
  }
  return picture_->Bitmap()->Canvas();
}

void TImage::Paint() {
  TGraphic* g = picture_->Graphic();
  if (g == nullptr || g->Empty()) return;
  TCanvas* c = Canvas();
  const bool old_transparent = g->Transparent;
  // The control's setting is lent to the graphic for this one drawing and the graphic's own value
  // is put back afterwards.
  g->Transparent = Transparent;
  const RECT r = PictureRect();
  if (Stretch || r.right - r.left != g->Width() || r.bottom - r.top != g->Height())
    c->StretchDraw(r, g);
  else
    c->Draw(r.left, r.top, g);
  g->Transparent = old_transparent;
}

// ---------------------------------------------------------------- notebooks

TPage::TPage(TComponent* owner) : TCustomControl(owner) {
  SetVisible(false);
  SetAlign(alClient);
}

TPage::~TPage() {
  if (auto* book = dynamic_cast<TNotebook*>(Parent())) book->RemovePage(this);
}

// Leaves the old notebook before the parent changes and joins the new one after, so AddPage shows
// and hides a page that already has its parent.
void TPage::SetParent(TWinControl* parent) {
  auto* old_book = dynamic_cast<TNotebook*>(Parent());
  if (old_book != nullptr && old_book != parent) old_book->RemovePage(this);
  TCustomControl::SetParent(parent);
  if (auto* book = dynamic_cast<TNotebook*>(parent)) book->AddPage(this);
}

void TPage::Paint() {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->Brush()->SetStyle(bsSolid);
  Canvas()->FillRect(ClientRect());
}

TNotebook::TNotebook(TComponent* owner) : TCustomControl(owner), names_(std::make_unique<TStringList>()) {
  SetBounds(0, 0, 150, 150);
  names_->OnChange = TNotifyEvent([this](TObject*) { NamesChanged(); });
  // default_page_ is set before SetParent so that AddPage recognises this page and does not take
  // it for one that replaces the default. The caption also comes first, because AddPage copies it
  // into the names.
  default_page_ = new TPage(this);
  default_page_->SetCaption("Default");
  default_page_->SetParent(this);
  SetPageIndex(0);
}

TNotebook::~TNotebook() {
  // The pages go with the notebook (as children); forget them first.
  syncing_ = true;
  // With the list empty, a later RemovePage finds no match and returns before touching names or
  // visibility.
  pages_.clear();
}

TPage* TNotebook::Page(int index) const {
  if (index < 0 || index >= PageCount()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return pages_[static_cast<std::size_t>(index)];
}

void TNotebook::AddPage(TPage* page) {
  if (std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  // Pages read from a form resource replace the default page.
  if (ComponentState().Contains(csLoading) && default_page_ != nullptr && default_page_ != page) {
    // The pointer is cleared and the page taken out before it is freed, so the RemovePage call in
    // its destructor finds nothing. Removing the sole page leaves page_index_ at -1, and the new
    // page is then selected below.
    TPage* d = default_page_;
    default_page_ = nullptr;
    RemovePage(d);
    d->Free();
  }
  pages_.push_back(page);
  page->SetVisible(false);
  // NamesChanged is adding this page and still reading the names; syncing here would overwrite
  // them halfway through.
  if (syncing_) return;
  SyncNames();
  if (page_index_ < 0) SetPageIndex(0);
}

void TNotebook::RemovePage(TPage* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  const int index = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  if (page == default_page_) default_page_ = nullptr;
  if (syncing_) return;
  SyncNames();
  // Keeps the same page current where possible. With pages A, B, C and B current, removing A moves
  // the index from 1 to 0, still B; removing B leaves it at 1, now C. Removing the last page of
  // all gives -1. OnPageChanged is not raised.
  if (page_index_ >= PageCount())
    page_index_ = PageCount() - 1;
  else if (index < page_index_)
    --page_index_;
  ShowCurrent();
}

// Rebuilds the names from the page captions. It clears syncing_ at the end, so it must not be
// called from inside a stretch that still relies on the flag.
void TNotebook::SyncNames() {
  syncing_ = true;
  names_->BeginUpdate();
  names_->Clear();
  for (TPage* p : pages_) names_->AddObject(p->Caption(), p);
  names_->EndUpdate();
  syncing_ = false;
}

void TNotebook::NamesChanged() {
  if (syncing_) return;
  // Names added at the end make pages; names gone free their pages; the
  // other names rename the pages in order.
  syncing_ = true;
  const int n = names_->Count();
  // Pages match names by position, so it is the pages at the end that go: names A, C against pages
  // A, B, C free the third page and rename the second to C. Each page leaves the list before Free,
  // so its destructor finds nothing to remove.
  while (PageCount() > n) {
    TPage* p = pages_.back();
    pages_.pop_back();
    if (p == default_page_) default_page_ = nullptr;
    p->Free();
  }
  for (int i = 0; i < n; ++i) {
    if (i < PageCount()) {
      pages_[static_cast<std::size_t>(i)]->SetCaption(names_->Strings(i));
    } else {
      auto* p = new TPage(this);
      p->SetCaption(names_->Strings(i));
      p->SetParent(this);
    }
  }
  // The flag is dropped before SyncNames, which runs its own guarded update and attaches the page
  // objects to the names, new ones included.
  syncing_ = false;
  SyncNames();
  if (page_index_ >= PageCount()) page_index_ = PageCount() - 1;
  if (page_index_ < 0 && PageCount() > 0) page_index_ = 0;
  ShowCurrent();
}

// An index out of range is ignored and the current page stays. The handler runs last, when the new
// page is already showing, and only for a real change outside loading.
void TNotebook::SetPageIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  const bool changed = index != page_index_;
  page_index_ = index;
  ShowCurrent();
  if (changed && !ComponentState().Contains(csLoading) && OnPageChanged) OnPageChanged(this);
}

// Pages fill the same client area, so the others are hidden and the current one is raised. An
// index of -1 shows none.
void TNotebook::ShowCurrent() {
  for (int i = 0; i < PageCount(); ++i) {
    TPage* p = pages_[static_cast<std::size_t>(i)];
    if (i != page_index_) p->SetVisible(false);
  }
  if (page_index_ >= 0 && page_index_ < PageCount()) {
    TPage* p = pages_[static_cast<std::size_t>(page_index_)];
    p->SetVisible(true);
    p->BringToFront();
  }
}

std::string TNotebook::ActivePage() const {
  if (page_index_ < 0 || page_index_ >= PageCount()) return "";
  return pages_[static_cast<std::size_t>(page_index_)]->Caption();
}

// Case is ignored and the first match wins; an unknown name leaves the current page as it is.
void TNotebook::SetActivePage(const std::string& name) {
  for (int i = 0; i < PageCount(); ++i)
    if (SameText(pages_[static_cast<std::size_t>(i)]->Caption(), name)) {
      SetPageIndex(i);
      return;
    }
}

void TNotebook::Loaded() {
  TCustomControl::Loaded();
  ShowCurrent();
}

// ----------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner), items_(std::make_unique<TStringList>()) {
  items_->OnChange = TNotifyEvent(this, &TRadioGroup::ItemsChanged);
  TabStop = true;
}

void TRadioGroup::ItemsChanged(TObject*) {
  if (item_index_ >= items_->Count()) item_index_ = -1;
  Invalidate();
}

void TRadioGroup::SetItemIndex(int index) {
  // Any index outside the list means no selection, so -1 is also how a caller clears it.
  if (index < -1 || index >= items_->Count()) index = -1;
  if (index == item_index_) return;
  item_index_ = index;
  Invalidate();
  if (ComponentState().Contains(csLoading)) return;
  // Click passes on only while this flag is set, so OnClick follows a change of selection, from
  // code as well as from the user, and not a click on the frame or on the item already chosen.
  changing_ = true;
  Click();
  changing_ = false;
}

void TRadioGroup::Click() {
  if (changing_) TGroupBox::Click();
}

void TRadioGroup::SetColumns(int columns) {
  // ItemRect divides by this value, so it must not fall below 1.
  columns_ = std::max(1, columns);
  Invalidate();
}

void TRadioGroup::ChangeScale(int m, int d) {
  if (m == d) return;
  mark_size_ = std::max(1, MulDiv(mark_size_, m, d));
  caption_height_ = std::max(1, MulDiv(caption_height_, m, d));
  margin_ = std::max(1, MulDiv(margin_, m, d));
  TGroupBox::ChangeScale(m, d);
}

void TRadioGroup::Loaded() {
  TGroupBox::Loaded();
  if (item_index_ >= items_->Count()) item_index_ = -1;
}

// Items run down each column before the next begins. Five items in two columns give (5 + 2 - 1) /
// 2 = 3 rows, so item 3 sits in column 1, row 0. The lower limits of 1 keep the divisions valid
// for an empty list or a tiny control.
RECT TRadioGroup::ItemRect(int index) const {
  const int count = items_->Count();
  const int rows = std::max(1, (count + columns_ - 1) / columns_);
  const int width = std::max(1, (Width() - 2 * margin_) / columns_);
  const int height = std::max(1, (Height() - caption_height_ - margin_ / 2) / rows);
  const int col = index / rows;
  const int row = index % rows;
  const int left = margin_ + col * width;
  const int top = caption_height_ + row * height;
  return RECT{left, top, left + width, top + height};
}

// The whole cell counts, not just the mark. Right and bottom are exclusive, so a point on a shared
// edge belongs to one item.
int TRadioGroup::ItemAt(int x, int y) const {
  for (int i = 0; i < items_->Count(); ++i) {
    const RECT r = ItemRect(i);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
  }
  return -1;
}

void TRadioGroup::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGroupBox::MouseUp(button, shift, x, y);
  if (button != mbLeft || !Enabled()) return;
  const int index = ItemAt(x, y);
  // A miss gives -1, which SetItemIndex would take as a request to clear the selection.
  if (index >= 0) SetItemIndex(index);
}

void TRadioGroup::DefaultKeyDown(WORD key, TShiftState shift) {
  const int count = items_->Count();
  const bool forward = key == VK_DOWN || key == VK_RIGHT;
  // The test for an empty list also protects the remainder by count below.
  if ((!forward && key != VK_UP && key != VK_LEFT) || !shift.Empty() || count == 0 || !Enabled()) {
    TGroupBox::DefaultKeyDown(key, shift);
    return;
  }
  // Stepping back adds count - 1 to stay clear of a negative remainder: from item 0 of 4, Up gives
  // (0 + 3) % 4 = 3, wrapping to the last.
  SetItemIndex((FocusItem() + (forward ? 1 : count - 1)) % count);
}

void TRadioGroup::DefaultChar(char key) {
  // Space makes a first choice only; once an item is selected it does nothing.
  if (key == ' ' && item_index_ < 0 && items_->Count() > 0 && Enabled()) SetItemIndex(FocusItem());
}

void TRadioGroup::Paint() {
  TGroupBox::Paint();
  TCanvas* c = Canvas();
  c->SetFont(Font());
  for (int i = 0; i < items_->Count(); ++i) {
    const RECT r = ItemRect(i);
    const int middle = (r.top + r.bottom) / 2;
    // Set again for each item, because drawing the caption leaves the brush clear.
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWindow);
    c->Pen()->SetColor(clBtnShadow);
    const int mark = mark_size_;
    c->Ellipse(r.left, middle - mark / 2, r.left + mark, middle + mark / 2);
    if (i == item_index_) {
      // A mark of 12 gives an inset of 3, so the dot is 6 across in the middle of the circle.
      const int inset = mark / 4;
      c->Brush()->SetColor(clWindowText);
      c->Ellipse(r.left + inset, middle - mark / 2 + inset, r.left + mark - inset, middle + mark / 2 - inset);
    }
    // Each item's caption stays within its own column, as a button's does.
    c->Brush()->SetStyle(bsClear);
    c->IntersectClipRect(r);
    const std::string caption = StripAccelChars(items_->Strings(i));
    const int left = r.left + mark + std::max(4, mark / 3);
    const int top = middle - c->TextHeight("W") / 2;
    c->TextOut(left, top, caption);
    if (i == FocusItem() && Focused())
      c->DrawFocusRect(RECT{left - 1, top - 1, left + c->TextWidth(caption) + 1, top + c->TextHeight("W") + 1});
    // Clip regions only ever narrow by intersection, so without this reset the next item's cell
    // would be cut to nothing.
    c->ResetClipRect();
  }
}
