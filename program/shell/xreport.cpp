#include "program/shell/xreport.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/streaming.h"
#include "program/shell/rounding.h"
#include "program/shell/textlbl.h"

// The shell's layouts (program/shell/layouts), compiled in; the libraries
// built on the shell register their own with their links.
void RegisterShellLayouts();

namespace {

constexpr int kRec = TPageStream::RecordSize;
const char* const kFaces[] = {"Arial", "Arial Narrow", "Courier New", "Times New Roman"};

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

bool OneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Ops that do not become the last drawing op.
bool KeepsLastOp(char op) { return op == '#' || op == '@' || op == 'A' || op == 'F'; }
// Ops that set the current rectangle.
bool SetsRectangle(char op) { return std::string_view("#1CDLR").find(op) != std::string_view::npos; }

RECT Moved(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// A bounded reader over the bytes of a resource.
class Cursor {
 public:
  explicit Cursor(std::string_view data) : data_(data) {}
  bool Record(TPageRec& r) {
    if (data_.size() - pos_ < static_cast<std::size_t>(kRec)) return false;
    std::copy_n(data_.data() + pos_, kRec, r.Bytes.begin());
    pos_ += kRec;
    return true;
  }
  // A text: its 16-bit length n (below 32768) and n bytes.
  bool Text(std::string* text) {
    if (data_.size() - pos_ < 2) return false;
    const auto lo = static_cast<unsigned char>(data_[pos_]), hi = static_cast<unsigned char>(data_[pos_ + 1]);
    const std::size_t n = lo | (hi << 8);
    if (n >= 32768 || data_.size() - pos_ - 2 < n) return false;
    if (text != nullptr) text->assign(data_.substr(pos_ + 2, n));
    pos_ += 2 + n;
    return true;
  }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// One page of a resource, read whole before anything of it is kept.
struct LoadedPage {
  TPageRec header;
  std::vector<TPageRec> records;
  std::vector<std::pair<std::size_t, std::string>> texts;  // record index, text
};

// Reads the page at the cursor; false when the resource ends inside it or
// its header is not '!'.
bool ReadPage(Cursor& in, LoadedPage* page) {
  if (!in.Record(page->header) || page->header.Op() != '!') return false;
  const int count = page->header.Word(3);
  char last = ' ';
  for (int k = 0; k < count; ++k) {
    TPageRec r;
    if (!in.Record(r)) return false;
    const char op = r.Op();
    if (op == 'T' || (op == '@' && last == 'T')) {
      std::string text;
      if (!in.Text(&text)) return false;
      page->texts.emplace_back(page->records.size(), std::move(text));
    }
    if (!KeepsLastOp(op)) last = op;
    page->records.push_back(r);
  }
  return true;
}

}  // namespace

TColor ReportColor(int index) {
  static const TColor kUpper[] = {clBtnFace,          clWindow,           RGB(255, 255, 217), RGB(255, 0, 108),
                                  RGB(231, 187, 154), RGB(255, 215, 255), RGB(191, 191, 255), RGB(255, 128, 0),
                                  RGB(214, 173, 173), RGB(191, 255, 191), RGB(255, 0, 128)};
  if (index >= 1 && index <= 16) return TagColors[index - 1];
  if (index >= 17 && index <= 27) return kUpper[index - 17];
  return clBlack;
}

// ---------------------------------------------------------------- the stream

void TPageStream::SetPosition(int position) { position_ = std::clamp(position, 0, Size()); }

bool TPageStream::Read(TPageRec& r) {
  if (Size() - position_ < RecordSize) return false;
  std::copy_n(data_.begin() + position_, RecordSize, r.Bytes.begin());
  position_ += RecordSize;
  return true;
}

void TPageStream::Write(const TPageRec& r) {
  if (Size() - position_ < RecordSize) data_.resize(static_cast<std::size_t>(position_) + RecordSize);
  std::copy(r.Bytes.begin(), r.Bytes.end(), data_.begin() + position_);
  position_ += RecordSize;
}

void TPageStream::Clear() {
  data_.clear();
  position_ = 0;
}

// ------------------------------------------------------------------ renderer

// The state of one DrawPage.
struct TXReport::Draw {
  TCanvas* canvas = nullptr;
  bool printing = false;
  bool printStyle = false;  // printer colours: printing, or no edit handler
  bool fieldsOnly = false;
  double fontScl = 1.0;
  double xScl = 1.0;
  double yScl = 1.0;
  int x0 = 0;
  int y0 = 0;
  RECT rect{};
  int mode = 0;
  char last = ' ';
  std::array<POINT, 3> corners{};
  int edits = 0;
  bool firstJump = true;
  int X(int v) const { return RoundHalfEven(v * xScl) + x0; }
  int Y(int v) const { return RoundHalfEven(v * yScl) + y0; }
};

// A tagged text block being written.
struct TXReport::Block {
  int x = 0;
  int y = 0;
  int xOffset = 0;
  int spacing = 10;
};

TXReport::TXReport(TComponent* owner) : TComponent(owner), saved_font_(std::make_unique<TFont>()) {
  RegisterShellLayouts();
  ReadPrinterMetrics();
}

TXReport::~TXReport() { ClearPages(); }

void TXReport::SetMargin(int& margin, int value, int unprintable) { margin = std::max(value, unprintable); }
void TXReport::SetLeftMargin(int value) { SetMargin(left_margin_, value, unprintable_[0]); }
void TXReport::SetTopMargin(int value) { SetMargin(top_margin_, value, unprintable_[1]); }
void TXReport::SetRightMargin(int value) { SetMargin(right_margin_, value, unprintable_[2]); }
void TXReport::SetBottomMargin(int value) { SetMargin(bottom_margin_, value, unprintable_[3]); }

void TXReport::SetOrientation(std::uint8_t value) {
  orientation_ = value;
  if (NoPrinter()) return;
  Printer()->SetOrientation(value == 1 ? poLandscape : poPortrait);
  ReadPrinterMetrics();
}

bool TXReport::NoPrinter() const { return Printer()->Printers()->Count() == 0; }

void TXReport::ReadPrinterMetrics() {
  if (NoPrinter()) {
    ppmm_x_ = ppmm_y_ = Screen->PixelsPerInch / 25.4;
    unprintable_ = {0, 0, 0, 0};
  } else {
    TCanvas* c = Printer()->Canvas();
    ppmm_x_ = c->GetDeviceCaps(LOGPIXELSX) / 25.4;
    ppmm_y_ = c->GetDeviceCaps(LOGPIXELSY) / 25.4;
    const int offX = c->GetDeviceCaps(PHYSICALOFFSETX), offY = c->GetDeviceCaps(PHYSICALOFFSETY);
    unprintable_[0] = RoundHalfEven(offX / ppmm_x_);
    unprintable_[1] = RoundHalfEven(offY / ppmm_y_);
    unprintable_[2] = RoundHalfEven((c->GetDeviceCaps(PHYSICALWIDTH) - c->GetDeviceCaps(HORZRES) - offX) / ppmm_x_);
    unprintable_[3] = RoundHalfEven((c->GetDeviceCaps(PHYSICALHEIGHT) - c->GetDeviceCaps(VERTRES) - offY) / ppmm_y_);
  }
  SetLeftMargin(left_margin_);
  SetRightMargin(right_margin_);
  SetTopMargin(top_margin_);
  SetBottomMargin(bottom_margin_);
}

int TXReport::PageWidthMM() const {
  if (NoPrinter()) return 210;
  return RoundHalfEven(Printer()->PageWidth() / ppmm_x_ + unprintable_[0] + unprintable_[2]);
}

int TXReport::PageHeightMM() const {
  if (NoPrinter()) return 297;
  return RoundHalfEven(Printer()->PageHeight() / ppmm_y_ + unprintable_[1] + unprintable_[3]);
}

void TXReport::SetPaperSize(int, int, int) {}

// ------------------------------------------------------------------- loading

void TXReport::AddScriptPages(const std::string& Name, int First, int Last) {
  std::string_view data;
  if (!FindResource("SCRIPT", Name, &data)) throw EResNotFound("Resource " + Name + " not found");
  Cursor in(data);
  int lastField = 0;
  if (page_count_ > 0) GotoPage(page_count_);
  for (int page = 1; page < First; ++page) {
    LoadedPage skipped;
    if (!ReadPage(in, &skipped)) return;
  }
  for (int page = std::max(First, 1); page <= Last; ++page) {
    LoadedPage p;
    if (!ReadPage(in, &p)) return;
    ++page_count_;
    const int headerPosition = stream_.Size();
    p.header.Bytes[2] = static_cast<std::uint8_t>(page_count_ & 0xFF);
    p.header.SetInt32(3, 0);  // the backward link: the first page's header
    stream_.SetPosition(headerPosition);
    stream_.Write(p.header);
    std::size_t text = 0;
    for (std::size_t k = 0; k < p.records.size(); ++k) {
      TPageRec& r = p.records[k];
      if (text < p.texts.size() && p.texts[text].first == k) SetRecordText(r, p.texts[text++].second);
      const char op = r.Op();
      if (op == 'S' || op == 'E') {
        if (r.SlotType() < 7 && r.FieldID() != lastField && OnSetFieldType.Assigned())
          OnSetFieldType(r.FieldID(), static_cast<std::uint8_t>(r.SlotType()));
        lastField = r.FieldID();
      }
      stream_.Write(r);
    }
    p.header.SetInt32(7, stream_.Size());  // the forward link: where the next header goes
    stream_.SetPosition(headerPosition);
    stream_.Write(p.header);
    stream_.SetPosition(stream_.Size());
  }
}

bool TXReport::ReadHeader(int position) {
  TPageRec h;
  stream_.SetPosition(position);
  if (stream_.Position() != position || !stream_.Read(h) || h.Op() != '!') return false;
  header_ = h;
  header_position_ = position;
  return true;
}

void TXReport::GotoPage(int N) {
  if (page_count_ == 0) return;
  N = std::clamp(N, 1, page_count_);
  if (current_page_ < 1 || current_page_ > page_count_ || !ReadHeader(header_position_)) {
    current_page_ = 1;
    if (!ReadHeader(0)) return;
  }
  while (current_page_ != N) {
    const bool back = current_page_ > N;
    if (!ReadHeader(back ? header_.Int32(3) : header_.Int32(7))) break;
    current_page_ = back ? 1 : current_page_ + 1;  // going back restarts at page 1
  }
  stream_.SetPosition(header_position_ + kRec);
}

void TXReport::ClearPages() {
  stream_.Clear();
  texts_.clear();
  page_count_ = 0;
  current_page_ = 0;
  header_position_ = 0;
}

const char* TXReport::TextOf(const TPageRec& r) const {
  const std::int32_t ref = r.Int32(6);
  if (ref < 1 || static_cast<std::size_t>(ref) > texts_.size()) return nullptr;
  return texts_[static_cast<std::size_t>(ref) - 1]->c_str();
}

void TXReport::SetRecordText(TPageRec& r, const std::string& text) {
  texts_.push_back(std::make_unique<std::string>(text));
  r.SetInt32(6, static_cast<std::int32_t>(texts_.size()));
}

// ------------------------------------------------------------------- drawing

void TXReport::DrawPage(int N, TCanvas* Canvas, bool FieldsOnly, double Scale) {
  if (page_count_ == 0 || Canvas == nullptr) return;
  GotoPage(N);
  Canvas->MoveTo(0, 0);
  Draw d;
  d.canvas = Canvas;
  d.fieldsOnly = FieldsOnly;
  d.printing = !NoPrinter() && Canvas == Printer()->Canvas();
  double ppx = Scale * Screen->PixelsPerInch / 25.4, ppy = ppx;
  d.fontScl = Scale;
  if (d.printing) {
    d.fontScl = 1.0;
    ppx = Scale * ppmm_x_;
    ppy = Scale * ppmm_y_;
  }
  Canvas->Font()->PixelsPerInch = Canvas->GetDeviceCaps(LOGPIXELSY);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(clWhite);
  if (!FieldsOnly) Canvas->FillRect(Canvas->ClipRect());
  d.printStyle = d.printing || !OnAddTaxEdit.Assigned();
  if (d.printStyle) {
    d.x0 = RoundHalfEven(left_margin_ * ppx);
    d.y0 = RoundHalfEven(top_margin_ * ppy);
    if (d.printing) {
      d.x0 -= RoundHalfEven(ppx * unprintable_[0]);
      d.y0 -= RoundHalfEven(ppy * unprintable_[1]);
    }
  }
  d.xScl = ppx * UnitFactor * FitScale;
  d.yScl = ppy * UnitFactor * FitScale;
  font_scl_ = d.fontScl;
  x_scl_ = d.xScl;
  y_scl_ = d.yScl;
  // The records up to the next header; the position is kept here, so that
  // nothing an event does to the stream moves the walk.
  int position = stream_.Position();
  TPageRec r;
  for (;;) {
    stream_.SetPosition(position);
    if (!stream_.Read(r) || r.Op() == '!') break;
    position += kRec;
    DrawRecord(d, r);
  }
  if (!FieldsOnly && !d.printing && OnHideLastEdits.Assigned()) OnHideLastEdits(d.edits);
}

void TXReport::DrawRecord(Draw& d, TPageRec& r) {
  if (r.Op() == 'E' && (d.printing || !EditSlots)) r.SetOp('S');
  const char op = r.Op();
  if (SetsRectangle(op)) d.rect = RECT{d.X(r.X1()), d.Y(r.Y1()), d.X(r.X2()), d.Y(r.Y2())};
  if (d.fieldsOnly && !(op == 'F' || op == 'J' || op == 'S' || (op == 'T' && d.mode == 2))) return;
  TCanvas* c = d.canvas;
  const RECT& rect = d.rect;
  switch (op) {
    case '#':
      break;
    case 'L':
      c->MoveTo(rect.left, rect.top);
      c->LineTo(rect.right, rect.bottom);
      break;
    case 'R':
      c->Rectangle(rect);
      break;
    case 'C':
      c->Ellipse(rect);
      break;
    case 'D': {
      const int corner = (rect.right - rect.left) / 2;
      c->RoundRect(rect.left, rect.top, rect.right, rect.bottom, corner, corner);
      break;
    }
    case 'A': {
      const int brush = r.Bytes[2], pen = r.Bytes[4];
      c->Pen()->SetWidth(RoundHalfEven(r.Bytes[5] * d.xScl / 10));
      if (d.printStyle) {
        c->Brush()->SetColor(OneOf(brush, {9, 15, 18, 19})            ? clWhite
                             : OneOf(brush, {17, 21, 22, 23, 25, 26}) ? clSilver
                                                                      : clGray);
        c->Pen()->SetColor(OneOf(pen, {9, 15, 18, 19}) ? clWhite : clBlack);
      } else {
        c->Brush()->SetColor(ReportColor(brush));
        c->Pen()->SetColor(ReportColor(pen));
      }
      c->Brush()->SetStyle(r.Bytes[3] <= bsDiagCross ? static_cast<TBrushStyle>(r.Bytes[3]) : bsSolid);
      c->Pen()->SetStyle(r.Bytes[6] <= psInsideFrame ? static_cast<TPenStyle>(r.Bytes[6]) : psSolid);
      break;
    }
    case 'F': {
      const int back = r.Bytes[2], text = r.Bytes[6];
      TFont* f = c->Font();
      f->SetName(kFaces[r.Bytes[3] <= 3 ? r.Bytes[3] : 0]);
      f->SetSize(Trunc(r.Bytes[4] * d.fontScl + 0.2));
      TFontStyles style;
      if (r.Bytes[5] & 1) style.Include(fsBold);
      if (r.Bytes[5] & 2) style.Include(fsItalic);
      if (r.Bytes[5] & 4) style.Include(fsUnderline);
      f->SetStyle(style);
      c->SetTextCharacterExtra(RoundHalfEven(r.Int16(8) * d.fontScl / 10));
      if (d.printStyle) {
        c->Brush()->SetColor(OneOf(back, {9, 15, 17, 18}) ? clWhite : clGray);
        f->SetColor(text == 15 ? clWhite : clBlack);
      } else {
        c->Brush()->SetColor(ReportColor(back));
        f->SetColor(ReportColor(text));
      }
      d.mode = r.Bytes[7];
      c->Pen()->SetStyle(psSolid);
      c->Brush()->SetStyle(bsCross);  // text over a transparent background
      break;
    }
    case 'T':
      DrawText(d, r, rect, false);
      break;
    case 'P': {
      const POINT o{rect.left, rect.top};
      d.corners = {o, POINT{o.x + RoundHalfEven(r.Int16(2) * d.xScl), o.y + RoundHalfEven(r.Int16(4) * d.yScl)},
                   POINT{o.x + RoundHalfEven(r.Int16(6) * d.xScl), o.y + RoundHalfEven(r.Int16(8) * d.yScl)}};
      c->Polygon({d.corners.begin(), d.corners.end()});
      break;
    }
    case '@': {
      const int dx = RoundHalfEven(r.Int16(2) * d.xScl), dy = RoundHalfEven(r.Int16(4) * d.yScl);
      const RECT moved = Moved(rect, dx, dy);
      switch (d.last) {
        case 'C':
          c->Ellipse(moved);
          break;
        case 'L':
          c->MoveTo(moved.left, moved.top);
          c->LineTo(moved.right, moved.bottom);
          break;
        case 'P': {
          std::vector<POINT> points;
          for (const POINT& p : d.corners) points.push_back(POINT{p.x + dx, p.y + dy});
          c->Polygon(points);
          break;
        }
        case 'R':
          c->FrameRect(moved);
          break;
        case 'T':
          DrawText(d, r, moved, true);
          break;
        default:
          if (OnDrawField.Assigned()) OnDrawField(d.last, r, c, rect, d.fontScl, d.xScl, d.yScl);
      }
      break;
    }
    case 'J': {
      const int id = r.Int16(2);
      if (id > 0 && OnSetJump.Assigned()) {
        OnSetJump(d.canvas, id, rect, d.firstJump);
        d.firstJump = false;
      }
      break;
    }
    case 'E':
      ++d.edits;
      if (OnAddTaxEdit.Assigned()) OnAddTaxEdit(d.edits, r, c, rect, d.fontScl, d.xScl, d.yScl);
      break;
    default:  // field slots, the caution sign and the owner's own ops
      if (OnDrawField.Assigned()) OnDrawField(op, r, c, rect, d.fontScl, d.xScl, d.yScl);
  }
  if (!KeepsLastOp(op)) d.last = op;
}

// A text record in the current rectangle, or (repeated) the text of a
// repeat in the moved rectangle.
void TXReport::DrawText(Draw& d, TPageRec& r, const RECT& rect, bool repeated) {
  const char* p = TextOf(r);
  const std::string text = p != nullptr ? p : "";
  TCanvas* c = d.canvas;
  RECT box = rect;
  switch (d.mode) {
    case 0:
      c->TextOut(rect.left, rect.top, text);
      break;
    case 1:
      c->TextOut(rect.right - c->TextWidth(text), rect.top, text);
      break;
    case 2:
      if (!repeated) {
        const int id = r.Int16(2);
        if (id > 0 && OnSetJump.Assigned()) {
          OnSetJump(d.canvas, id, rect, d.firstJump);
          d.firstJump = false;
          c = d.canvas;
        }
        c->Brush()->SetStyle(bsSolid);
      }
      c->FillRect(rect);
      c->DrawText(text, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      break;
    case 3:
    case 4:
    case 5:
      DrawTextBlock(c, text, rect, d.mode);
      break;
    case 6:
      if (repeated) break;
      c->Brush()->SetStyle(bsSolid);
      c->FillRect(rect);
      c->TextRect(rect, rect.left + RoundHalfEven(r.Int16(2) * d.xScl), rect.top + RoundHalfEven(r.Int16(4) * d.yScl),
                  text);
      break;
    case 23:
    case 24:
    case 25:
      if (repeated) break;
      c->DrawText(text, box,
                  DT_WORDBREAK | DT_NOPREFIX |
                      (d.mode == 24   ? DT_RIGHT
                       : d.mode == 25 ? DT_CENTER
                                      : DT_LEFT));
      break;
    default:
      break;
  }
}

void TXReport::DrawTextBlock(TCanvas* Canvas, const std::string& Text, const RECT& R, int Mode) {
  if (Text.find('<') == std::string::npos) {
    RECT box = R;
    Canvas->DrawText(Text, box, DT_WORDBREAK | DT_NOPREFIX | (Mode == 4 ? DT_RIGHT : Mode == 5 ? DT_CENTER : DT_LEFT));
    return;
  }
  saved_font_->Assign(Canvas->Font());
  Block b;
  b.y = R.top;
  std::size_t start = 0;
  while (start <= Text.size()) {
    const std::size_t end = Text.find("\r\n", start);
    const std::string line = Text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? Text.size() + 1 : end + 2;
    b.x = Mode == 3 ? R.left + b.xOffset : MeasureTaggedLine(Canvas, line, R);
    WalkTaggedLine(Canvas, line, R, &b);
    b.y += RoundHalfEven(Canvas->TextHeight("H") * b.spacing / 10.0);
  }
  Canvas->Font()->Assign(saved_font_.get());
}

// Writes the text runs of a line and applies its tags; with `block` null
// only measures: the width of the runs with the tags' fonts.
int TXReport::WalkTaggedLine(TCanvas* Canvas, const std::string& line, const RECT& R, Block* block) {
  int width = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t open = line.find('<', i);
    const std::size_t close = open == std::string::npos ? std::string::npos : line.find('>', open + 1);
    // Text up to the tag (an unclosed "<" is text).
    const std::string run = line.substr(i, close == std::string::npos ? std::string::npos : open - i);
    if (!run.empty()) {
      const int w = Canvas->TextWidth(run);
      if (block != nullptr) {
        Canvas->TextOut(block->x, block->y, run);
        block->x += w;
      }
      width += w;
    }
    if (close == std::string::npos) break;
    ApplyTextTag(Canvas, line.substr(open + 1, close - open - 1), R, block);
    i = close + 1;
  }
  return width;
}

int TXReport::MeasureTaggedLine(TCanvas* Canvas, const std::string& line, const RECT& R) {
  TFont keep;
  keep.Assign(Canvas->Font());
  const int width = WalkTaggedLine(Canvas, line, R, nullptr);
  Canvas->Font()->Assign(&keep);
  return R.right - width;
}

// The directives of one tag, separated by ";". Measuring (no block), only
// those that change the font apply, and nothing beeps.
void TXReport::ApplyTextTag(TCanvas* Canvas, const std::string& tag, const RECT& R, Block* block) {
  TFont* f = Canvas->Font();
  std::size_t start = 0;
  while (start <= tag.size()) {
    const std::size_t semi = tag.find(';', start);
    const std::string d = tag.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    start = semi == std::string::npos ? tag.size() + 1 : semi + 1;
    if (d.empty()) continue;
    int n = 0;
    auto number = [&d, &n, block](std::size_t digits) {
      if (TryStrToInt(d.substr(1, digits), n)) return true;
      if (block != nullptr) Beep();
      return false;
    };
    switch (d[0]) {
      case '.':
        f->Assign(saved_font_.get());
        break;
      case 'C':
        if (!number(2)) break;
        if (n < 1 || n > 27) {
          if (block != nullptr) Beep();
          break;
        }
        f->SetColor(ReportColor(n));
        break;
      case 'F':
        if (d.size() > 1) f->SetName(d.substr(1, 30));
        break;
      case 'L':
        if (block != nullptr) block->spacing = TryStrToInt(d.substr(1, 2), n) ? n : 10;
        break;
      case 'S': {
        if (!number(3)) break;
        if (n < 1) {
          if (block != nullptr) Beep();
          break;
        }
        const TEXTMETRIC before = Canvas->TextMetrics();
        f->SetSize(RoundHalfEven(n * font_scl_ + 0.2));
        const TEXTMETRIC after = Canvas->TextMetrics();
        if (block != nullptr)
          block->y += before.tmAscent + before.tmExternalLeading - after.tmAscent - after.tmExternalLeading;
        break;
      }
      case 'T': {
        if (!number(3)) break;
        TFontStyles style;
        if (n & 1) style.Include(fsBold);
        if (n & 2) style.Include(fsItalic);
        if (n & 4) style.Include(fsUnderline);
        f->SetStyle(style);
        break;
      }
      case 'X':
        if (block == nullptr || !number(3)) break;
        block->xOffset = Trunc(n * x_scl_);
        block->x = R.left + block->xOffset;
        break;
      case 'Y':
        if (block == nullptr || !number(3)) break;
        block->y = R.top + Trunc(n * y_scl_);
        break;
      default:
        break;
    }
  }
}

// ------------------------------------------------------------------ printing

void TXReport::PrintPages(const TPageSet& PageSet) {
  if (PageSet.empty()) return;
  TPrinter* printer = Printer();
  if (printer->Printing()) printer->Abort();
  printer->SetOrientation(orientation_ == 1 ? poLandscape : poPortrait);
  printer->BeginDoc();
  Aborted = false;
  auto finish = [this, printer]() {
    if (Aborted && printer->Printing()) printer->Abort();
    if (printer->Printing()) printer->EndDoc();
  };
  try {
    bool first = true;
    for (int copy = 0; copy < NumbOfCopies && !Aborted; ++copy) {
      for (auto it = PageSet.lower_bound(1); it != PageSet.end() && *it <= page_count_; ++it) {
        PrintingPage = *it;
        if (!first) printer->NewPage();
        first = false;
        DrawPage(*it, printer->Canvas(), false, 1.0);
        Application->ProcessMessages();
        if (Aborted) break;
      }
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
}
