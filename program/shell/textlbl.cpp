#include "program/shell/textlbl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/rtl/sysutils.h"
#include "program/shell/rounding.h"

namespace {

// Text inserted by "V" tags may itself hold "V" tags; a line stops inserting
// after this many, so that a text that names its own tag cannot loop forever.
constexpr int kMaxInsertions = 64;

// The argument of a directive: at most `width` characters after its letter.
std::string Arg(const std::string& d, std::size_t width) { return d.substr(1, width); }

bool RequiredNumber(const std::string& d, std::size_t width, int& n) { return TryStrToInt(Arg(d, width), n); }

int OptionalNumber(const std::string& d, std::size_t width, int defaultValue) {
  int n = 0;
  return TryStrToInt(Arg(d, width), n) ? n : defaultValue;
}

}  // namespace

const TColor TagColors[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),     RGB(128, 128, 0),
                              RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128),   RGB(128, 128, 128),
                              RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),     RGB(0, 0, 255),
                              RGB(255, 0, 255),   RGB(0, 255, 255), RGB(255, 255, 255), RGB(255, 255, 0)};

struct TTextLbl::Pass {
  TCanvas* canvas = nullptr;
  bool draw = false;
  RECT client{};
  int x = 0;
  int y = 0;
  int indent = 0;
  int spacing = 10;
  bool pass = true;
  // The extent of the runs read, drawn or not.
  int left = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  int bottom = std::numeric_limits<int>::min();
};

TTextLbl::TTextLbl(TComponent* owner) : TGraphicControl(owner), text_(std::make_unique<TStringList>()) {
  SetBounds(Left(), Top(), 80, 40);
  Font()->SetName("Arial");
  Font()->SetSize(10);
  base_font_size_ = Font()->Size();
  base_font_color_ = Font()->Color();
  saved_cursor_ = Cursor;
  text_->OnChange = TNotifyEvent([this](TObject* sender) { TextChangedEvent(sender); });
}

TTextLbl::~TTextLbl() = default;

void TTextLbl::TextChangedEvent(TObject*) { Repaint(); }

void TTextLbl::SetText(TStrings* value) {
  if (value == text_.get()) return;
  text_->Assign(value);
  Repaint();
}

void TTextLbl::SetText(const std::string& text) {
  text_->SetText(text);
  Repaint();
}

void TTextLbl::SetLineSpacing(int value) {
  if (value == line_spacing_) return;
  line_spacing_ = value;
  Repaint();
}

void TTextLbl::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Invalidate();
}

void TTextLbl::SetBevelInner(TBevelCut value) {
  bevel_inner_ = value;
  Invalidate();
}

void TTextLbl::SetBevelOuter(TBevelCut value) {
  bevel_outer_ = value;
  Invalidate();
}

void TTextLbl::SetBevelWidth(int value) {
  bevel_width_ = value < 1 ? 1 : value;
  Invalidate();
}

void TTextLbl::SetCurrentSection(int value) {
  if (value == current_section_) return;
  current_section_ = value;
  Invalidate();
}

void TTextLbl::SetCalculateHeight(bool value) {
  if (value == calculate_height_) return;
  calculate_height_ = value;
  Invalidate();
}

void TTextLbl::SetBottomMargin(int value) {
  if (value == bottom_margin_) return;
  bottom_margin_ = value;
  Invalidate();
}

void TTextLbl::SetParentBottomMargin(int value) {
  if (value == parent_bottom_margin_) return;
  parent_bottom_margin_ = value;
  Invalidate();
}

void TTextLbl::Loaded() {
  TGraphicControl::Loaded();
  base_font_size_ = Font()->Size();
  base_font_color_ = Font()->Color();
  saved_cursor_ = Cursor;
}

void TTextLbl::ChangeScale(int m, int d) {
  if (d != 0) ScaleText(static_cast<double>(m) / d);
  TGraphicControl::ChangeScale(m, d);
}

void TTextLbl::ScaleText(double scale) {
  if (scale == position_scale_) return;
  position_scale_ = scale;
  font_scale_ = std::trunc(position_scale_ * 100.0) / 100.0;
  Invalidate();
}

int TTextLbl::Scaled(int n) const { return RoundHalfEven(n * position_scale_); }

// A size's pixels at the design, scaled: the letters grow with the label.
// (Scaled in points, 10 points, 13 pixels, would come out as 27 pixels at
// twice the size, and a line that fits at the design runs past the label.)
int TTextLbl::ScaledHeight(int points) const {
  const int design = MulDiv(points, Font()->PixelsPerInch, 72);
  return -static_cast<int>(std::lround(design * fit_ * font_scale_));
}

int TTextLbl::BevelOffset() const {
  return (bevel_inner_ != bvNone ? bevel_width_ : 0) + (bevel_outer_ != bvNone ? bevel_width_ : 0);
}

int TTextLbl::LineAdvance(Pass& pass) const {
  const int h = pass.canvas->TextHeight("H");
  return RoundHalfEven(static_cast<double>(h) * pass.spacing / 10.0);
}

// ------------------------------------------------------------------- reading

void TTextLbl::ResetPass(Pass& pass) {
  pass.canvas->SetFont(Font());
  if (fit_ != 1.0) pass.canvas->Font()->SetHeight(static_cast<int>(std::lround(Font()->Height() * fit_)));
  pass.spacing = line_spacing_;
  pass.indent = 0;
  pass.x = pass.client.left + BevelOffset();
  pass.y = pass.client.top + BevelOffset();
}

void TTextLbl::ReadLines(Pass& pass) {
  ResetPass(pass);
  for (int i = 0; i < text_->Count(); ++i) ReadLine(pass, text_->Strings(i));
}

void TTextLbl::ReadLine(Pass& pass, const std::string& line) {
  if (!line.empty() && line[0] == ';') return;
  pass.pass = true;
  std::string rest = line;
  int insertions = 0;
  while (!rest.empty() && pass.pass) {
    const std::size_t open = rest.find('<');
    if (open == std::string::npos) {
      TextRun(pass, rest);
      break;
    }
    const std::size_t close = rest.find('>', open + 1);
    if (close == std::string::npos) {
      // An unclosed tag: the rest of the line is text, its "<" included.
      TextRun(pass, rest);
      break;
    }
    TextRun(pass, rest.substr(0, open));
    const std::string tag = rest.substr(open + 1, close - open - 1);
    rest.erase(0, close + 1);
    // Directives between ";"; a trailing ";" adds nothing.
    std::vector<std::string> directives;
    std::size_t start = 0;
    for (;;) {
      const std::size_t semi = tag.find(';', start);
      if (semi == std::string::npos) {
        if (start < tag.size() || directives.empty()) directives.push_back(tag.substr(start));
        break;
      }
      directives.push_back(tag.substr(start, semi - start));
      start = semi + 1;
    }
    for (const std::string& d : directives) {
      if (!Directive(pass, d, rest, insertions)) break;
    }
  }
  if (pass.pass && Section == current_section_) {
    pass.y += LineAdvance(pass);
    pass.x = pass.client.left + pass.indent + BevelOffset();
  }
}

bool TTextLbl::Directive(Pass& pass, const std::string& d, std::string& rest, int& insertions) {
  if (d.empty()) {
    Beep();
    return true;
  }
  const char letter = d[0];
  if (letter == 's') {
    Section = OptionalNumber(d, 5, 1);
    return true;
  }
  if (Section != current_section_) return true;
  TCanvas* c = pass.canvas;
  int n = 0;
  switch (letter) {
    case '.': {
      c->SetFont(Font());
      c->Font()->SetHeight(ScaledHeight(base_font_size_));
      c->Font()->SetStyle(Font()->Style());
      cur_jump_ = 0;
      cur_screen_ = 0;
      break;
    }
    case 'A': {
      const char a = d.size() > 1 ? d[1] : '\0';
      alignment_ = a == 'R' ? tlaRight : a == 'C' ? tlaCenter : tlaLeft;
      break;
    }
    case 'C':
      if (!RequiredNumber(d, 2, n)) {
        Beep();
      } else if (n >= 1 && n <= 16) {
        c->Font()->SetColor(TagColors[n - 1]);
      }
      // Numbers outside the table keep the colour.
      break;
    case 'F': {
      const std::string name = Arg(d, 30);
      if (!name.empty()) c->Font()->SetName(name);
      break;
    }
    case 'G':
      cur_screen_ = OptionalNumber(d, 5, 0);
      break;
    case 'J':
      cur_jump_ = OptionalNumber(d, 5, 0);
      break;
    case 'L':
      pass.spacing = OptionalNumber(d, 2, 10);
      break;
    case 'S':
      if (!RequiredNumber(d, 3, n)) {
        Beep();
        break;
      }
      c->Font()->SetHeight(ScaledHeight(n));
      break;
    case 'T': {
      if (!RequiredNumber(d, 3, n)) {
        Beep();
        break;
      }
      TFontStyles style;
      if (n & 1) style.Include(fsBold);
      if (n & 2) style.Include(fsItalic);
      if (n & 4) style.Include(fsUnderline);
      c->Font()->SetStyle(style);
      break;
    }
    case 'V':
      n = OptionalNumber(d, 5, 0);
      if (n != 0 && OnScreenTag.Assigned()) {
        if (insertions >= kMaxInsertions) {
          Beep();
          break;
        }
        ++insertions;
        std::string inserted;
        OnScreenTag(this, n, inserted);
        rest.insert(0, inserted);
      }
      break;
    case 'X':
      if (!RequiredNumber(d, 4, n)) {
        Beep();
        break;
      }
      pass.indent = Scaled(n);
      pass.x = pass.client.left + pass.indent + BevelOffset();
      break;
    case 'Y': {
      if (!RequiredNumber(d, 4, n)) {
        Beep();
        break;
      }
      const std::string arg = Arg(d, 4);
      if (!arg.empty() && arg[0] == '-')
        pass.y = pass.client.bottom - std::abs(Scaled(n)) - BevelOffset() - LineAdvance(pass);
      else
        pass.y = pass.client.top + Scaled(n) + BevelOffset();
      break;
    }
    case 'c':
      n = OptionalNumber(d, 5, 0);
      if (n == 0) {
        Font()->SetColor(base_font_color_);
        c->Font()->SetColor(base_font_color_);
      } else if (OnColorTag.Assigned()) {
        TColor color = c->Font()->Color();
        OnColorTag(this, n, color);
        c->Font()->SetColor(color);
      }
      break;
    case 'v':
      n = OptionalNumber(d, 5, 0);
      if (n != 0 && OnCheckTag.Assigned()) {
        bool ok = true;
        OnCheckTag(this, n, ok);
        pass.pass = ok;
      } else {
        pass.pass = true;
      }
      if (!pass.pass) return false;
      break;
    case 'x':
      if (!RequiredNumber(d, 4, n)) {
        Beep();
        break;
      }
      pass.x += Scaled(n);
      break;
    case 'y':
      if (!RequiredNumber(d, 4, n)) {
        Beep();
        break;
      }
      pass.y += Scaled(n);
      break;
    default:
      break;  // blanks and letters of no directive
  }
  return true;
}

void TTextLbl::TextRun(Pass& pass, const std::string& run) {
  if (run.empty() || Section != current_section_) return;
  TCanvas* c = pass.canvas;
  const SIZE size = c->TextExtent(run);
  if (alignment_ == tlaRight)
    pass.x -= size.cx;
  else if (alignment_ == tlaCenter)
    pass.x -= size.cx / 2;
  pass.left = std::min(pass.left, pass.x);
  pass.right = std::max(pass.right, pass.x + static_cast<int>(size.cx));
  pass.bottom = std::max(pass.bottom, pass.y + static_cast<int>(size.cy));
  if (pass.draw) {
    c->TextOut(pass.x, pass.y, run);
    const RECT r{pass.x, pass.y, pass.x + size.cx, pass.y + size.cy};
    if (text_bounds_.right <= text_bounds_.left) {
      text_bounds_ = r;
    } else {
      text_bounds_ = RECT{std::min(text_bounds_.left, r.left), std::min(text_bounds_.top, r.top),
                          std::max(text_bounds_.right, r.right), std::max(text_bounds_.bottom, r.bottom)};
    }
  }
  if (cur_jump_ > 0) jump_spots_.push_back(THotSpot{cur_jump_, pass.x, pass.y, pass.x + size.cx, pass.y + size.cy});
  if (cur_screen_ > 0)
    screen_spots_.push_back(THotSpot{cur_screen_, pass.x, pass.y, pass.x + size.cx, pass.y + size.cy});
  pass.x += size.cx;
}

// ------------------------------------------------------------------ painting

void TTextLbl::DrawBevel(TCanvas* c, RECT& r, TBevelCut cut) {
  const TColor top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
  const TColor bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  for (int i = 0; i < bevel_width_; ++i) {
    if (r.right - r.left < 1 || r.bottom - r.top < 1) break;
    c->Pen()->SetColor(top);
    c->MoveTo(r.left, r.bottom - 1);
    c->LineTo(r.left, r.top);
    c->LineTo(r.right - 1, r.top);
    c->Pen()->SetColor(bottom);
    c->LineTo(r.right - 1, r.bottom - 1);
    c->LineTo(r.left - 1, r.bottom - 1);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
}

void TTextLbl::Paint() {
  TCanvas* c = Canvas();
  if (c == nullptr) return;
  const RECT client = ClientRect();
  text_bounds_ = RECT{};
  jump_spots_.clear();
  screen_spots_.clear();
  cur_jump_ = 0;
  cur_screen_ = 0;

  if (text_->Count() == 0) {
    if (!transparent_) {
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(Color());
      c->FillRect(client);
    }
    c->SetFont(Font());
    c->Brush()->SetStyle(bsClear);
    RECT r = client;
    c->DrawText(Name(), r, DT_LEFT | DT_WORDBREAK);
    return;
  }

  // A label scaled up keeps its lines within its bounds: the letters of a
  // larger font may be wider or taller by a few pixels more than the scale
  // (at the design size their widths round to whole pixels), so its fonts
  // step down until the lines fit, by a fifth at most.
  Pass measure;
  fit_ = 1.0;
  for (;;) {
    measure = Pass{};
    measure.canvas = c;
    measure.client = client;
    ReadLines(measure);
    const bool fits = measure.right <= client.right && measure.left >= client.left &&
                      (calculate_height_ || measure.bottom <= client.bottom);
    if (fits || position_scale_ <= 1.0 || fit_ <= 0.8) break;
    fit_ -= 0.02;
  }

  if (!transparent_) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(client);
  }

  // The drawing pass makes hot spots only of runs that its own tags mark.
  jump_spots_.clear();
  screen_spots_.clear();
  cur_jump_ = 0;
  cur_screen_ = 0;
  Pass draw;
  draw.canvas = c;
  draw.draw = true;
  draw.client = client;
  c->Brush()->SetStyle(bsClear);
  ReadLines(draw);

  RECT frame = client;
  if (bevel_outer_ != bvNone) DrawBevel(c, frame, bevel_outer_);
  if (bevel_inner_ != bvNone) DrawBevel(c, frame, bevel_inner_);

  if (calculate_height_) SetHeight(draw.y + bottom_margin_);
  if (parent_bottom_margin_ != -1 && Parent() != nullptr) {
    const int h = position_scale_ != 1.0 ? Parent()->ClientHeight() : ReferenceHeight;
    SetTop(h - Height() - parent_bottom_margin_);
  }
}

// --------------------------------------------------------------------- mouse

namespace {
bool Holds(const THotSpot& s, int x, int y) { return x >= s.left && x <= s.right && y >= s.top && y <= s.bottom; }
}  // namespace

void TTextLbl::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  FindHotSpot(x, y);
}

void TTextLbl::FindHotSpot(int x, int y) {
  bool hit = false;
  for (const THotSpot& s : jump_spots_) {
    if (Holds(s, x, y)) {
      cur_jump_ = s.id;
      cur_screen_ = 0;
      hit = true;
      break;
    }
  }
  for (const THotSpot& s : screen_spots_) {
    if (Holds(s, x, y)) {
      cur_screen_ = s.id;
      cur_jump_ = 0;
      hit = true;
      break;
    }
  }
  Cursor = hit ? crHandPoint : saved_cursor_;
}

void TTextLbl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  // The press is where the mouse last moved to; a repaint since (the
  // display draws the page again after every message) has rebuilt the hot
  // spots and forgotten which one lies under it.
  FindHotSpot(x, y);
  if (Cursor != crHandPoint) return;
  if (cur_jump_ > 0 && OnJumpClick.Assigned()) OnJumpClick(this, cur_jump_);
  if (cur_screen_ > 0 && OnScreenClick.Assigned()) OnScreenClick(this, cur_screen_);
}
