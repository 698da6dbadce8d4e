// The canvas: lines, shapes, fills, pixels, text and pictures on a cairo
// surface (a bitmap's, a printer page's), and the Win32-style calls on it.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/vcl/fontengine.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

using vcl_internal::AppendUtf8;
using vcl_internal::Face;
using vcl_internal::Metrics;
using vcl_internal::MetricsOf;

// ------------------------------------------------------------------- canvas

namespace {

// ColorToRGB runs first so the colour is a plain RGB value, and the mask keeps its low 24 bits.
// Cairo takes each channel as 0 to 1, so 255 becomes 1.0.
void SetColor(cairo_t* cr, TColor color) {
  const TColor c = ColorToRGB(color) & 0xFFFFFF;
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Puts two corners given in either order into left-top, right-bottom order, so (10, 8, 2, 3)
// becomes left 2, top 3, right 10, bottom 8. Callers can then rely on widths and heights that are
// not negative.
RECT Normalized(int x1, int y1, int x2, int y2) {
  return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Right and bottom are exclusive, so equal edges already mean there is no pixel inside. A reversed
// rectangle counts as empty too.
bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Where the two do not overlap, the result collapses to zero size instead of keeping reversed
// edges. Spans 0..10 and 20..30 first give left 20 and right 10, then right becomes 20, so a width
// computed from the result is never negative.
RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (IsEmpty(r)) r = RECT{r.left, r.top, r.left, r.top};
  return r;
}

// An 8 x 8 hatch tile in the brush colour over transparency.
cairo_pattern_t* NewHatchPattern(TBrushStyle style, TColor color) {
  // The tile is written straight into its memory. Cairo needs a flush before such writes and
  // cairo_surface_mark_dirty after them, or it may use stale content.
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  const TColor c = ColorToRGB(color) & 0xFFFFFF;
  // The set pixels are opaque, so their colour channels need no premultiplying; the others are
  // written as 0, fully transparent, and let the background show through.
  const std::uint32_t pixel =
      0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  for (int y = 0; y < 8; ++y) {
    // The stride is in bytes and may be wider than the pixels of a row, so the row address is
    // computed on the byte pointer before the cast.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < 8; ++x) {
      bool on = false;
      switch (style) {
        case bsHorizontal:
          on = y == 7;
          break;
        case bsVertical:
          on = x == 7;
          break;
        case bsFDiagonal:
          on = x == y;
          break;
        case bsBDiagonal:
          on = x + y == 7;
          break;
        case bsCross:
          on = x == 7 || y == 7;
          break;
        case bsDiagCross:
          on = x == y || x + y == 7;
          break;
        default:
          break;
      }
      row[x] = on ? pixel : 0;
    }
  }
  cairo_surface_mark_dirty(tile);
  // The pattern holds its own reference to the tile, so the local reference can be dropped at
  // once. Repeating the tile covers a surface of any size, and the nearest filter keeps the hatch
  // lines from being blurred.
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  return p;
}

// The hatch pattern of a style and colour, made once and kept: the tiles are
// few, and a PDF holds the image of a tile once, however many fills and pages
// use it.
cairo_pattern_t* HatchPattern(TBrushStyle style, TColor color) {
  // The map owns the patterns and releases them when the static object is destroyed at program
  // end. Callers get a borrowed pointer and must not destroy it.
  struct Kept {
    std::map<std::pair<int, TColor>, cairo_pattern_t*> patterns;
    ~Kept() {
      for (const auto& [key, pattern] : patterns) cairo_pattern_destroy(pattern);
    }
  };
  static Kept kept;
  // The key uses the resolved colour, so two TColor values that resolve to the same RGB share one
  // tile.
  const std::pair<int, TColor> key{style, ColorToRGB(color) & 0xFFFFFF};
  auto it = kept.patterns.find(key);
  if (it == kept.patterns.end()) it = kept.patterns.emplace(key, NewHatchPattern(style, color)).first;
  return it->second;
}

// Sets the brush as the source; false for a clear brush.
bool UseBrush(cairo_t* cr, const TBrush& brush) {
  // On false the cairo source is left as it was, so a caller must skip its fill, or it would paint
  // with whatever colour was set last.
  if (brush.Style() == bsClear) return false;
  if (brush.Style() == bsSolid) {
    SetColor(cr, brush.Color());
  } else {
    cairo_set_source(cr, HatchPattern(brush.Style(), brush.Color()));
  }
  return true;
}

// Takes edges, not a size, and covers [l, r) by [t, b). An empty or reversed box draws nothing,
// which lets callers pass the leftover middle of a small frame without testing it first.
void FillBox(cairo_t* cr, double l, double t, double r, double b) {
  if (r <= l || b <= t) return;
  cairo_rectangle(cr, l, t, r - l, b - t);
  cairo_fill(cr);
}

// A pen of width 0 still draws one pixel wide.
int PenWidth(const TPen& pen) { return std::max(1, pen.Width()); }

// Dash patterns of the styled pens (one pixel wide).
void SetPenStroke(cairo_t* cr, const TPen& pen) {
  // Sets every stroke property afresh, so nothing is left over from an earlier pen. It also
  // replaces the source colour, so it has to come after a brush fill, not before it.
  SetColor(cr, pen.Color());
  cairo_set_line_width(cr, PenWidth(pen));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  static const double dash[] = {18, 6}, dot[] = {3, 3}, dashdot[] = {9, 6, 3, 6}, dashdotdot[] = {9, 3, 3, 3, 3, 3};
  // Dashes apply to pens of width 0 or 1 only. A wider pen is stroked solid whatever its style.
  const bool thin = pen.Width() <= 1;
  switch (thin ? pen.Style() : psSolid) {
    case psDash:
      cairo_set_dash(cr, dash, 2, 0);
      break;
    case psDot:
      cairo_set_dash(cr, dot, 2, 0);
      break;
    case psDashDot:
      cairo_set_dash(cr, dashdot, 4, 0);
      break;
    case psDashDotDot:
      cairo_set_dash(cr, dashdotdot, 6, 0);
      break;
    default:
      // A dash count of 0 turns dashing off.
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
  }
}

// A laid-out line: its characters and the x of each relative to the line
// start (tabs, when expanded, jump to the next tab stop).
struct Run {
  // One byte stands for one character here, so an index into the text is also an index into `x`
  // and into the underline marks of DrawText.
  std::string text;
  std::vector<int> x;  // position of every character; x.back() is the end
};

}  // namespace

// Helpers that need the canvas's private members but stay out of its header. Text goes through
// Layout and then DrawRun, with WrapLines between them for DrawText; RoundRect and Ellipse go
// through Shape.
struct TCanvas::Impl {
  // Lays out `text` (positions with the character extra) from x = 0.
  static Run Layout(const Metrics& m, std::string_view text, int extra, bool expandTabs, int tabWidth) {
    Run run;
    run.text.assign(text);
    // There is one position more than there are characters, so the width of character i is x[i +
    // 1] - x[i], and `x.back()` exists even for an empty text.
    run.x.reserve(text.size() + 1);
    int x = 0;
    for (char ch : text) {
      run.x.push_back(x);
      const auto c = static_cast<unsigned char>(ch);
      if (expandTabs && c == '\t' && tabWidth > 0) {
        // Moves on to the next multiple of the tab width, even from a position that is already on
        // one: with stops every 40 pixels, 13 goes to 40 and 40 goes to 80.
        x = (x / tabWidth + 1) * tabWidth;
      } else {
        x += m.Advance(c) + extra;
      }
    }
    run.x.push_back(x);
    return run;
  }

  // Draws a laid-out run with its top-left at (x, y); underlines the
  // characters marked in `underline` (the whole run for an underlined font).
  static void DrawRun(TCanvas& cv, const Metrics& m, const Run& run, int x, int y, bool opaque,
                      const std::vector<bool>* underline = nullptr) {
    cairo_t* cr = cv.cr_;
    const int width = run.x.back();
    // The background goes down first, over the full advance width and line height, because it
    // would cover the glyphs if it came later.
    if (opaque) {
      SetColor(cr, cv.brush_->Color());
      FillBox(cr, x, y, x + width, y + m.ascent + m.descent);
    }
    // Cairo places glyphs by their baseline, while callers give the top of the line, so the ascent
    // is added.
    const double baseline = y + m.ascent;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::string utf8;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      const auto c = static_cast<unsigned char>(run.text[i]);
      // A tab whose width differs from the plain advance was stretched by Layout and must leave a
      // gap, not a glyph. The test works only if the run was laid out with the canvas's current
      // character extra.
      if (c == '\t' && run.x[i + 1] - run.x[i] != m.Advance(c) + cv.char_extra_) continue;  // an expanded tab
      const std::size_t before = utf8.size();
      AppendUtf8(utf8, AnsiCharToUnicode(c));
      glyphs.push_back(cairo_glyph_t{m.face->glyph[c], static_cast<double>(x + run.x[i]), baseline});
      // Each cluster ties one glyph to the UTF-8 bytes of its character, which can be more than
      // one. Surfaces that store text, such as PDF, can then keep the characters along with the
      // shapes.
      clusters.push_back(cairo_text_cluster_t{static_cast<int>(utf8.size() - before), 1});
    }
    SetColor(cr, cv.font_->Color());
    if (!glyphs.empty()) {
      cairo_set_font_face(cr, m.face->cairo);
      cairo_set_font_size(cr, m.em);
      cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                             static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                             static_cast<cairo_text_cluster_flags_t>(0));
    }
    const Face& f = *m.face;
    // Thickness and position are rounded to whole pixels, and the thickness is at least 1, so the
    // line does not vanish at small sizes.
    const double thick = std::max(1.0, std::round(f.underline_thickness * m.scale));
    // Font positions count upwards while canvas y grows downwards, hence the subtraction: a
    // negative underline position lands below the baseline.
    const double under = std::round(baseline - f.underline_pos * m.scale);
    if (m.style.Contains(fsUnderline)) FillBox(cr, x, under, x + width, under + thick);
    if (m.style.Contains(fsStrikeOut)) {
      const double sthick = std::max(1.0, std::round(f.strike_size * m.scale));
      const double top = std::round(baseline - f.strike_pos * m.scale);
      FillBox(cr, x, top, x + width, top + sthick);
    }
    if (underline != nullptr) {
      // The character extra is taken off the right end, so the mark lies under the character and
      // not under the gap after it.
      for (std::size_t i = 0; i < run.text.size() && i < underline->size(); ++i)
        if ((*underline)[i]) FillBox(cr, x + run.x[i], under, x + run.x[i + 1] - cv.char_extra_, under + thick);
    }
  }

  // The outline path of a rectangle-like shape: the inset box that the pen
  // centre follows.
  static void Shape(TCanvas& cv, const RECT& box,
                    void (*path)(cairo_t*, double, double, double, double, double, double), double rx, double ry,
                    bool fill) {
    // Fills first and strokes second, so the pen lies over the edge of the fill. The path is built
    // twice because cairo_fill consumes it.
    cairo_t* cr = cv.cr_;
    const TPen& pen = *cv.pen_;
    const bool noPen = pen.Style() == psClear;
    const int w = PenWidth(pen);
    // The pen centre follows the one-pixel outline; an inside-frame pen stays inside the box.
    const double inset = noPen ? 0 : (pen.Style() == psInsideFrame ? w / 2.0 : 0.5);
    const double l = box.left + inset, t = box.top + inset;
    // Without a pen the shape ends one pixel short at the right and bottom, as Rectangle does with
    // a clear pen.
    const double r = box.right - (noPen ? 1 : inset), b = box.bottom - (noPen ? 1 : inset);
    // The insets can turn a very small box inside out, and then nothing is drawn.
    if (r < l || b < t) return;
    if (fill && UseBrush(cr, *cv.brush_)) {
      path(cr, l, t, r, b, rx, ry);
      cairo_fill(cr);
    }
    if (!noPen) {
      path(cr, l, t, r, b, rx, ry);
      SetPenStroke(cr, pen);
      cairo_stroke(cr);
    }
  }

  static void EllipsePath(cairo_t* cr, double l, double t, double r, double b, double, double) {
    // The radii are kept above zero because scaling by 0 gives a matrix that cannot be inverted,
    // which would put the cairo context into a lasting error state.
    const double cx = (l + r) / 2, cy = (t + b) / 2, rx = std::max(0.01, (r - l) / 2), ry = std::max(0.01, (b - t) / 2);
    // The ellipse is a unit circle drawn under a scale. The scale is undone before the caller
    // strokes, so the pen keeps an even width; the path itself survives cairo_restore.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
  }

  static void RoundPath(cairo_t* cr, double l, double t, double r, double b, double rx, double ry) {
    // Radii are cut to half the box, so opposite corners meet at most in the middle. A radius of 0
    // in either direction gives a plain rectangle.
    rx = std::min(rx, (r - l) / 2);
    ry = std::min(ry, (b - t) / 2);
    cairo_new_path(cr);
    if (rx <= 0 || ry <= 0) {
      cairo_rectangle(cr, l, t, r - l, b - t);
      return;
    }
    // Each call adds a quarter circle starting at angle a0. Cairo joins an arc to the current
    // point with a straight line, so going round the corners in order also draws the sides between
    // them.
    auto corner = [&](double cx, double cy, double a0) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
      cairo_restore(cr);
    };
    corner(r - rx, t + ry, -M_PI / 2);
    corner(r - rx, b - ry, 0);
    corner(l + rx, b - ry, M_PI / 2);
    corner(l + rx, t + ry, M_PI);
    cairo_close_path(cr);
  }

  // Direct pixel access to an image surface: the 32-bit word of device pixel (x, y).
  static std::uint32_t* PixelAt(const TCanvas& cv, int x, int y) {
    // Gives null for everything that cannot be addressed pixel by pixel: no surface, a surface
    // that is not an image, a scaled canvas, or a point outside. Callers flush the surface before
    // using the pointer and mark it dirty after writing.
    if (cv.surface_ == nullptr || cairo_surface_get_type(cv.surface_) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    if (cv.scale_x_ != 1.0 || cv.scale_y_ != 1.0) return nullptr;
    // The same offset that Attach puts into the transformation is added by hand, since direct
    // access bypasses cairo's matrix.
    const int sx = x + cv.caps_.PhysicalOffsetX, sy = y + cv.caps_.PhysicalOffsetY;
    const int w = cairo_image_surface_get_width(cv.surface_), h = cairo_image_surface_get_height(cv.surface_);
    if (sx < 0 || sy < 0 || sx >= w || sy >= h) return nullptr;
    unsigned char* data = cairo_image_surface_get_data(cv.surface_);
    if (data == nullptr) return nullptr;
    return reinterpret_cast<std::uint32_t*>(data + sy * cairo_image_surface_get_stride(cv.surface_)) + sx;
  }

  // Splits the display text of DrawText into lines: [begin, end) ranges.
  static std::vector<std::pair<std::size_t, std::size_t>> WrapLines(const Run& run, UINT format, int width) {
    // Widths are read from the positions of the whole run, so a candidate line is measured by one
    // subtraction. With 10 pixels a character and width 55, "aa bb cc" breaks after "aa bb" (50),
    // as all of it would take 80; the ranges are [0, 5) and [6, 8).
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    const std::string& s = run.text;
    const std::size_t n = s.size();
    auto wrap = [&](std::size_t b, std::size_t e) {
      if (!(format & DT_WORDBREAK)) {
        lines.emplace_back(b, e);
        return;
      }
      std::size_t start = b;
      while (true) {
        std::size_t lineEnd = start;  // end of the last word that fits
        std::size_t i = start;
        bool any = false;
        while (i < e) {
          std::size_t ws = i;
          while (ws < e && s[ws] == ' ') ++ws;
          std::size_t we = ws;
          while (we < e && s[we] != ' ') ++we;
          if (we == ws) {  // only blanks left
            i = e;
            break;
          }
          // The first word of a line is taken even if it is too wide. Without that the line would
          // be empty and the loop would never advance.
          if (any && run.x[we] - run.x[start] > width) break;
          lineEnd = we;
          any = true;
          i = we;
        }
        // An empty paragraph, or one of blanks only, has no word and still makes one line, so
        // blank lines keep their height.
        if (!any) lineEnd = e;
        lines.emplace_back(start, lineEnd);
        // Blanks at a break belong to neither line, so a wrapped line does not start indented.
        std::size_t next = lineEnd;
        while (next < e && s[next] == ' ') ++next;
        if (next >= e) break;
        start = next;
      }
    };
    if (format & DT_SINGLELINE) {
      wrap(0, n);
      return lines;
    }
    std::size_t b = 0;
    for (std::size_t i = 0; i <= n; ++i) {
      if (i == n || s[i] == '\r' || s[i] == '\n') {
        // Text that ends in a line break gets no extra empty line: "a" plus a line feed is one
        // line, while two line feeds alone are two.
        if (i < n || b < n || lines.empty()) wrap(b, i);
        // A carriage return followed by a line feed counts as one break.
        if (i < n && s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') ++i;
        b = i + 1;
        if (i == n) break;
      }
    }
    if (n == 0) lines.clear();
    return lines;
  }
};

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  // Screen can still be null when a canvas is made, and then 96 is used. The font gets the same
  // resolution as the device caps, so text and device agree from the start.
  const int ppi = Screen != nullptr ? Screen->PixelsPerInch : 96;
  caps_.LogPixelsX = caps_.LogPixelsY = ppi;
  font_->PixelsPerInch = ppi;
}

// Attaching to nothing releases the cairo context and the surface reference.
TCanvas::~TCanvas() { Attach(nullptr, TDeviceCaps{}); }

void TCanvas::Attach(cairo_surface_t* surface, const TDeviceCaps& caps, double scaleX, double scaleY) {
  // Lets go of the old context and surface before taking the new one. With a null surface the
  // canvas stays usable for measuring text, but the drawing calls do nothing.
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
  caps_ = caps;
  scale_x_ = scaleX;
  scale_y_ = scaleY;
  // A clip belongs to the old surface and is dropped. The pen position and the character extra are
  // kept.
  clipped_ = false;
  if (surface == nullptr) return;
  // The canvas takes its own reference, so the caller keeps its own and still has to release it.
  surface_ = cairo_surface_reference(surface);
  cr_ = cairo_create(surface);
  // Scaling comes before translating, so the offset is in canvas units and is scaled as well: with
  // scale 2 and offset 10, canvas x 0 lands on surface x 20.
  cairo_scale(cr_, scaleX, scaleY);
  cairo_translate(cr_, caps.PhysicalOffsetX, caps.PhysicalOffsetY);
  cairo_font_options_t* opts = cairo_font_options_create();
  // Hinting is off so that glyph shapes and metrics are not fitted to the pixel grid; DrawRun
  // places each glyph at the position from Layout.
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr_, opts);
  cairo_font_options_destroy(opts);
  // Shapes are drawn pixel-exact on bitmaps, as the display drivers draw them.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  // With the even-odd rule, areas that a self-crossing polygon covers twice stay unfilled.
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
}

// Called before a drawing changes the surface and paired with Changed after it. Methods that
// return early, with nothing to draw, call neither.
void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  // Finishes pending drawing first, so an OnChange handler that reads the surface's memory sees
  // the new picture.
  if (cr_ != nullptr) cairo_surface_flush(surface_);
  if (OnChange) OnChange(this);
}

void TCanvas::MoveTo(int x, int y) { pen_pos_ = POINT{x, y}; }

void TCanvas::LineTo(int x, int y) {
  const POINT from = pen_pos_;
  // The pen moves even if nothing is drawn, so a chain of LineTo calls keeps its shape with a
  // clear pen or no surface.
  pen_pos_ = POINT{x, y};
  if (cr_ == nullptr || pen_->Style() == psClear || (from.x == x && from.y == y)) return;
  Changing();
  cairo_save(cr_);
  const int w = PenWidth(*pen_);
  // This is an integer division, so even widths lean down and right: width 3 covers y - 1 to y +
  // 1, width 4 covers y - 1 to y + 2.
  const double half = (w - 1) / 2;
  if ((from.y == y || from.x == x) && (w > 1 || pen_->Style() == psSolid || pen_->Style() == psInsideFrame)) {
    // Axis-parallel: exact pixels, the end point left out.
    SetColor(cr_, pen_->Color());
    if (from.y == y) {
      // From 2 to 5 this fills pixels 2, 3 and 4; from 5 to 2 it fills 5, 4 and 3. The start is
      // drawn and the end is not, in both directions, so joined segments do not paint a shared
      // point twice.
      const int l = from.x < x ? from.x : x + 1, r = from.x < x ? x : from.x + 1;
      FillBox(cr_, l, y - half, r, y - half + w);
    } else {
      const int t = from.y < y ? from.y : y + 1, b = from.y < y ? y : from.y + 1;
      FillBox(cr_, x - half, t, x - half + w, b);
    }
  } else {
    SetPenStroke(cr_, *pen_);
    // Half a pixel is added so that the stroke runs through pixel centres.
    cairo_move_to(cr_, from.x + 0.5, from.y + 0.5);
    cairo_line_to(cr_, x + 0.5, y + 0.5);
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
  Changed();
}

void TCanvas::Polyline(const std::vector<POINT>& points) {
  if (points.empty()) return;
  // Draws through LineTo, so the pen ends at the last point and each segment that is drawn raises
  // its own change events.
  MoveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
}

void TCanvas::Polygon(const std::vector<POINT>& points) {
  if (cr_ == nullptr || points.size() < 2) return;
  Changing();
  cairo_save(cr_);
  auto path = [&] {
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move.
    // The path is a lambda because filling consumes it and the outline needs it again.
    cairo_new_path(cr_);
    for (const POINT& p : points) cairo_line_to(cr_, p.x + 0.5, p.y + 0.5);
    cairo_close_path(cr_);
  };
  if (UseBrush(cr_, *brush_)) {
    path();
    cairo_fill(cr_);
  }
  if (pen_->Style() != psClear) {
    path();
    SetPenStroke(cr_, *pen_);
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (cr_ == nullptr) return;
  const RECT box = Normalized(x1, y1, x2, y2);
  Changing();
  cairo_save(cr_);
  if (pen_->Style() == psClear) {
    // Without a pen the right and bottom pixel rows are left out: a box from 0 to 10 fills pixels
    // 0 to 8.
    if (UseBrush(cr_, *brush_)) FillBox(cr_, box.left, box.top, box.right - 1, box.bottom - 1);
  } else if (pen_->Style() == psSolid || pen_->Style() == psInsideFrame || pen_->Width() > 1) {
    const int w = PenWidth(*pen_);
    RECT outer = box;
    if (pen_->Style() != psInsideFrame && w > 1) {
      // Centres a wide pen on the one-pixel outline. For a box from 0 to 10 and width 3 the outer
      // frame runs from -1 to 11, so the left bar covers -1 to 1 and the right bar 8 to 10.
      outer = RECT{box.left - w / 2, box.top - w / 2, box.right - 1 + (w + 1) / 2, box.bottom - 1 + (w + 1) / 2};
    }
    if (UseBrush(cr_, *brush_)) FillBox(cr_, outer.left + w, outer.top + w, outer.right - w, outer.bottom - w);
    SetColor(cr_, pen_->Color());
    // Bars are limited to half the frame, rounded up, so a pen thicker than the box does not paint
    // beyond its far side.
    const int tw = std::min(w, (outer.bottom - outer.top + 1) / 2),
              lw = std::min(w, (outer.right - outer.left + 1) / 2);
    // Top and bottom bars take the full width and the side bars only the height between them, so
    // the corners are painted once.
    FillBox(cr_, outer.left, outer.top, outer.right, outer.top + tw);
    FillBox(cr_, outer.left, outer.bottom - tw, outer.right, outer.bottom);
    FillBox(cr_, outer.left, outer.top + tw, outer.left + lw, outer.bottom - tw);
    FillBox(cr_, outer.right - lw, outer.top + tw, outer.right, outer.bottom - tw);
  } else {
    // A dashed pen leaves gaps, and the brush fills only inside the outline, so the gaps show what
    // was there before.
    if (UseBrush(cr_, *brush_)) FillBox(cr_, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
    SetPenStroke(cr_, *pen_);
    cairo_rectangle(cr_, box.left + 0.5, box.top + 0.5, box.right - box.left - 1, box.bottom - box.top - 1);
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
  Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  if (cr_ == nullptr) return;
  Changing();
  cairo_save(cr_);
  // The corner sizes are full widths and heights of the corner ellipse, while the path wants
  // radii, hence the halves. Negative sizes count as positive.
  Impl::Shape(*this, Normalized(x1, y1, x2, y2), &Impl::RoundPath, std::abs(cornerWidth) / 2.0,
              std::abs(cornerHeight) / 2.0, true);
  cairo_restore(cr_);
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (cr_ == nullptr) return;
  Changing();
  cairo_save(cr_);
  Impl::Shape(*this, Normalized(x1, y1, x2, y2), &Impl::EllipsePath, 0, 0, true);
  cairo_restore(cr_);
  Changed();
}

// Fills up to but not including right and bottom and ignores the pen. Unlike Rectangle it does not
// reorder the corners: a reversed rectangle draws nothing.
void TCanvas::FillRect(const RECT& r) {
  if (cr_ == nullptr || IsEmpty(r)) return;
  Changing();
  cairo_save(cr_);
  if (UseBrush(cr_, *brush_)) FillBox(cr_, r.left, r.top, r.right, r.bottom);
  cairo_restore(cr_);
  Changed();
}

// A one-pixel frame in the brush, not the pen. The side bars leave out the corners, and for a
// rectangle one or two pixels high they are empty.
void TCanvas::FrameRect(const RECT& r) {
  if (cr_ == nullptr || IsEmpty(r)) return;
  Changing();
  cairo_save(cr_);
  if (UseBrush(cr_, *brush_)) {
    FillBox(cr_, r.left, r.top, r.right, r.top + 1);
    FillBox(cr_, r.left, r.bottom - 1, r.right, r.bottom);
    FillBox(cr_, r.left, r.top + 1, r.left + 1, r.bottom - 1);
    FillBox(cr_, r.right - 1, r.top + 1, r.right, r.bottom - 1);
  }
  cairo_restore(cr_);
  Changed();
}

void TCanvas::DrawFocusRect(const RECT& r) {
  if (cr_ == nullptr || IsEmpty(r)) return;
  Changing();
  cairo_surface_flush(surface_);
  // Inverting needs direct pixel access. If neither of two opposite corners can be reached, as on
  // a PDF or a scaled canvas, a grey dotted outline is stroked instead.
  if (Impl::PixelAt(*this, r.left, r.top) != nullptr || Impl::PixelAt(*this, r.right - 1, r.bottom - 1) != nullptr) {
    // Every other pixel of the frame inverted (a checkerboard by device position).
    const RECT clip = ClipRect();
    auto invert = [&](int x, int y) {
      // Direct writes bypass cairo's clip, so the clip is tested here by hand.
      if (((x + y) & 1) != 0 || x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
      // Inverting is its own undo: drawing the same rectangle a second time restores the picture.
      if (std::uint32_t* p = Impl::PixelAt(*this, x, y)) *p ^= 0x00FFFFFFu;
    };
    for (int x = r.left; x < r.right; ++x) {
      invert(x, r.top);
      // In a frame one pixel high the top and bottom rows are the same, and a second inversion
      // would cancel the first. The test on the right edge below does the same for the width.
      if (r.bottom - 1 > r.top) invert(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
      invert(r.left, y);
      if (r.right - 1 > r.left) invert(r.right - 1, y);
    }
    cairo_surface_mark_dirty(surface_);
  } else {
    cairo_save(cr_);
    static const double dot[] = {1, 1};
    cairo_set_dash(cr_, dot, 2, 0);
    cairo_set_line_width(cr_, 1);
    cairo_set_source_rgb(cr_, 0.5, 0.5, 0.5);
    cairo_rectangle(cr_, r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }
  Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
  if (surface_ != nullptr) cairo_surface_flush(surface_);
  const std::uint32_t* p = Impl::PixelAt(*this, x, y);
  // -1 stands for a pixel that cannot be read: outside the surface, on a scaled canvas or on a
  // surface that is not an image.
  if (p == nullptr) return -1;
  return RGB((*p >> 16) & 0xFF, (*p >> 8) & 0xFF, *p & 0xFF);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (surface_ != nullptr) cairo_surface_flush(surface_);
  std::uint32_t* p = Impl::PixelAt(*this, x, y);
  if (p == nullptr) return;
  // The clip has to be checked here because the write does not go through cairo. It comes before
  // Changing, so a clipped pixel raises no events.
  const RECT clip = ClipRect();
  if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
  Changing();
  const TColor c = ColorToRGB(color) & 0xFFFFFF;
  *p = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  cairo_surface_mark_dirty(surface_);
  Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const Metrics m = MetricsOf(*font_);
  const Run run = Impl::Layout(m, text, char_extra_, false, 0);
  // The pen moves to the end of the text, also without a surface, so a following TextOut or LineTo
  // can continue from there.
  pen_pos_ = POINT{x + run.x.back(), y};
  if (cr_ == nullptr) return;
  Changing();
  cairo_save(cr_);
  Impl::DrawRun(*this, m, run, x, y, brush_->Style() == bsSolid);
  cairo_restore(cr_);
  Changed();
}

void TCanvas::TextRect(const RECT& r, int x, int y, const std::string& text) {
  if (cr_ == nullptr) return;
  const Metrics m = MetricsOf(*font_);
  const Run run = Impl::Layout(m, text, char_extra_, false, 0);
  Changing();
  cairo_save(cr_);
  const RECT box = Normalized(r.left, r.top, r.right, r.bottom);
  // This clip narrows the canvas's own clip and ends with cairo_restore, so `clip_` need not know
  // of it.
  cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
  cairo_clip(cr_);
  if (brush_->Style() == bsSolid) {
    SetColor(cr_, brush_->Color());
    // The whole rectangle gets the background here, which is why DrawRun is told not to paint one
    // of its own. The pen position stays as it is.
    FillBox(cr_, box.left, box.top, box.right, box.bottom);
  }
  Impl::DrawRun(*this, m, run, x, y, false);
  cairo_restore(cr_);
  Changed();
}

SIZE TCanvas::TextExtent(const std::string& text) const {
  const Metrics m = MetricsOf(*font_);
  int w = 0;
  // Adds up the same advances as Layout without tab expansion, the extra after the last character
  // included, so the width equals how far TextOut moves the pen.
  for (char ch : text) w += m.Advance(static_cast<unsigned char>(ch)) + char_extra_;
  return SIZE{w, m.ascent + m.descent};
}

TEXTMETRIC TCanvas::TextMetrics() const {
  const Metrics m = MetricsOf(*font_);
  const Face& f = *m.face;
  TEXTMETRIC tm;
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmHeight = m.ascent + m.descent;
  // Internal leading is the part of the line height beyond the em size, held at 0 for fonts whose
  // ascent and descent add up to less.
  tm.tmInternalLeading = std::max(0, tm.tmHeight - static_cast<int>(std::lround(m.em)));
  tm.tmExternalLeading = static_cast<int>(std::lround(f.external_leading * m.scale));
  tm.tmAveCharWidth = static_cast<int>(std::lround(f.avg_width * m.scale));
  tm.tmMaxCharWidth = static_cast<int>(std::lround(f.max_advance * m.scale));
  tm.tmWeight = font_->Style().Contains(fsBold) ? 700 : 400;
  tm.tmItalic = font_->Style().Contains(fsItalic) ? 1 : 0;
  tm.tmUnderlined = font_->Style().Contains(fsUnderline) ? 1 : 0;
  tm.tmStruckOut = font_->Style().Contains(fsStrikeOut) ? 1 : 0;
  tm.tmPitchAndFamily = f.fixed_pitch ? 0 : 1;  // the bit is set for a variable pitch, as on Windows
  return tm;
}

// Strips the prefixes, lays out and wraps the text, finds the top, then measures or draws. Returns
// the text height, or 0 when there are no lines.
int TCanvas::DrawText(const std::string& text, RECT& r, UINT format) {
  const Metrics m = MetricsOf(*font_);
  const TEXTMETRIC tm = TextMetrics();
  const int lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  // Prefix characters: "&x" underlines x, "&&" is one "&".
  std::string shown;
  // Kept in step with `shown`, one mark per character, so a line's range cuts both alike. "Save
  // &As" gives "Save As" with only index 5 marked.
  std::vector<bool> underline;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!(format & DT_NOPREFIX) && c == '&') {
      // A lone "&" at the very end is dropped.
      if (i + 1 >= text.size()) continue;
      c = text[++i];
      const bool mark = c != '&';
      if (format & DT_SINGLELINE && (c == '\r' || c == '\n')) continue;
      shown += c;
      underline.push_back(mark);
      continue;
    }
    // In single-line mode line breaks are removed, not replaced by a blank, so the words around
    // them run together.
    if (format & DT_SINGLELINE && (c == '\r' || c == '\n')) continue;
    shown += c;
    underline.push_back(false);
  }
  const int tabWidth = 8 * std::max(1, tm.tmAveCharWidth);
  // This layout of the whole text serves only to find the breaks. Each line is laid out again
  // below from x = 0, so its tab stops count from the line's own start.
  const Run all = Impl::Layout(m, shown, char_extra_, (format & DT_EXPANDTABS) != 0, tabWidth);
  const int width = r.right - r.left;
  const auto lines = Impl::WrapLines(all, format, width);

  int top = r.top;
  const int total = static_cast<int>(lines.size()) * lineHeight;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = r.top + (r.bottom - r.top - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      top = r.bottom - lineHeight;
  }
  // For centred or bottom-aligned single lines the result reaches from the top of the rectangle to
  // the bottom of the text: with height 30 and a 16-pixel line, the offset is 7 and the result 23.
  // Otherwise it is the height of all lines.
  const int result = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? top - r.top + lineHeight : total;

  std::vector<Run> runs;
  int widest = 0;
  for (const auto& [b, e] : lines) {
    runs.push_back(Impl::Layout(m, std::string_view(shown).substr(b, e - b), char_extra_, (format & DT_EXPANDTABS) != 0,
                                tabWidth));
    widest = std::max(widest, runs.back().x.back());
  }
  // Measuring only: the rectangle shrinks or grows to the widest line and the total height, and
  // nothing is drawn. It comes before the surface test, so it also works on a canvas without one.
  if (format & DT_CALCRECT) {
    r.right = r.left + widest;
    r.bottom = r.top + total;
    return lines.empty() ? 0 : result;
  }
  if (cr_ == nullptr || lines.empty()) return lines.empty() ? 0 : result;
  Changing();
  cairo_save(cr_);
  if (!(format & DT_NOCLIP)) {
    const RECT box = Normalized(r.left, r.top, r.right, r.bottom);
    cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_clip(cr_);
  }
  const bool opaque = brush_->Style() == bsSolid;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Run& run = runs[i];
    int x = r.left;
    if (format & DT_CENTER)
      x = r.left + (width - run.x.back()) / 2;
    else if (format & DT_RIGHT)
      x = r.right - run.x.back();
    // DrawRun counts marks from the start of its run, so the line's share is cut out of the full
    // list.
    const std::vector<bool> marks(underline.begin() + static_cast<std::ptrdiff_t>(lines[i].first),
                                  underline.begin() + static_cast<std::ptrdiff_t>(lines[i].second));
    Impl::DrawRun(*this, m, run, x, top + static_cast<int>(i) * lineHeight, opaque, &marks);
  }
  cairo_restore(cr_);
  Changed();
  return result;
}

// Returns the old value so that a caller can put it back. The new one affects measuring as well as
// drawing from the next call on.
int TCanvas::SetTextCharacterExtra(int extra) {
  const int old = char_extra_;
  char_extra_ = extra;
  return old;
}

// In canvas units. Without a clip it is the device area from the caps, not the size of the
// surface.
RECT TCanvas::ClipRect() const {
  const RECT whole{0, 0, caps_.HorzRes, caps_.VertRes};
  return clipped_ ? clip_ : whole;
}

void TCanvas::IntersectClipRect(const RECT& r) {
  // A clip can only shrink until ResetClipRect or Attach drops it. It is kept in `clip_` as well
  // as in cairo because the direct pixel writes test it, and it is recorded even without a
  // surface.
  clip_ = Intersect(ClipRect(), Normalized(r.left, r.top, r.right, r.bottom));
  clipped_ = true;
  if (cr_ == nullptr) return;
  // `clip_` already holds the full intersection, so cairo's clip is rebuilt from it instead of
  // being narrowed further.
  cairo_reset_clip(cr_);
  cairo_rectangle(cr_, clip_.left, clip_.top, clip_.right - clip_.left, clip_.bottom - clip_.top);
  cairo_clip(cr_);
}

void TCanvas::ResetClipRect() {
  clipped_ = false;
  if (cr_ != nullptr) cairo_reset_clip(cr_);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (graphic == nullptr || graphic->Empty() || cr_ == nullptr) return;
  Changing();
  // The graphic draws itself at its own size, one canvas unit per pixel of its width and height;
  // StretchDraw passes the target rectangle instead.
  graphic->DrawOn(this, RECT{x, y, x + graphic->Width(), y + graphic->Height()});
  Changed();
}

void TCanvas::StretchDraw(const RECT& r, TGraphic* graphic) {
  if (graphic == nullptr || graphic->Empty() || cr_ == nullptr) return;
  Changing();
  graphic->DrawOn(this, r);
  Changed();
}

void TCanvas::CopyRect(const RECT& dest, TCanvas* source, const RECT& src) {
  if (cr_ == nullptr || source == nullptr || source->surface_ == nullptr || IsEmpty(dest) || IsEmpty(src)) return;
  Changing();
  cairo_surface_flush(source->surface_);
  cairo_save(cr_);
  // cairo_paint covers everything inside the clip, so the target has to be clipped first, while
  // the coordinates are still those of this canvas.
  cairo_rectangle(cr_, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top);
  cairo_clip(cr_);
  // Together these three steps map `src` onto `dest`. For src 10..20 and dest 100..120 the scale
  // is 2, and source x 15 lands on 100 + (15 - 10) * 2 = 110.
  cairo_translate(cr_, dest.left, dest.top);
  cairo_scale(cr_, static_cast<double>(dest.right - dest.left) / (src.right - src.left),
              static_cast<double>(dest.bottom - dest.top) / (src.bottom - src.top));
  cairo_translate(cr_, -src.left, -src.top);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(source->surface_);
  cairo_matrix_t mtx;
  // A pattern matrix leads from drawing coordinates to the pattern's surface. It repeats the scale
  // and offset of the source canvas's Attach, so `src` is read in that canvas's own units.
  cairo_matrix_init_scale(&mtx, source->scale_x_, source->scale_y_);
  cairo_matrix_translate(&mtx, source->caps_.PhysicalOffsetX, source->caps_.PhysicalOffsetY);
  cairo_pattern_set_matrix(p, &mtx);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr_, p);
  cairo_paint(cr_);
  cairo_pattern_destroy(p);
  cairo_restore(cr_);
  Changed();
}

int TCanvas::GetDeviceCaps(int index) const {
  switch (index) {
    case HORZSIZE:
      // Pixels become millimetres by the resolution: 960 pixels at 96 per inch are 254 mm. The
      // lower bound of 1 avoids dividing by zero if the caps were never filled in.
      return static_cast<int>(std::lround(caps_.HorzRes * 25.4 / std::max(1, caps_.LogPixelsX)));
    case VERTSIZE:
      return static_cast<int>(std::lround(caps_.VertRes * 25.4 / std::max(1, caps_.LogPixelsY)));
    case HORZRES:
      return caps_.HorzRes;
    case VERTRES:
      return caps_.VertRes;
    case BITSPIXEL:
      return caps_.BitsPixel;
    case LOGPIXELSX:
      return caps_.LogPixelsX;
    case LOGPIXELSY:
      return caps_.LogPixelsY;
    case PHYSICALWIDTH:
      return caps_.PhysicalWidth;
    case PHYSICALHEIGHT:
      return caps_.PhysicalHeight;
    case PHYSICALOFFSETX:
      return caps_.PhysicalOffsetX;
    case PHYSICALOFFSETY:
      return caps_.PhysicalOffsetY;
    default:
      return 0;
  }
}

// ------------------------------------------------------ Win32-style calls

int GetDeviceCaps(HDC dc, int index) { return dc == nullptr ? 0 : TCanvas::FromHandle(dc)->GetDeviceCaps(index); }

// Like the other calls here, it turns the handle back into its canvas and forwards to the method
// of the same purpose; a null handle gives 0.
int SetTextCharacterExtra(HDC dc, int extra) {
  return dc == nullptr ? 0 : TCanvas::FromHandle(dc)->SetTextCharacterExtra(extra);
}

int GetTextCharacterExtra(HDC dc) { return dc == nullptr ? 0 : TCanvas::FromHandle(dc)->TextCharacterExtra(); }

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  if (dc == nullptr || metrics == nullptr) return 0;
  *metrics = TCanvas::FromHandle(dc)->TextMetrics();
  return 1;
}

BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, SIZE* size) {
  // Null text is accepted only with length 0. The length is explicit, so the text needs no
  // terminating zero and a negative length is refused, unlike in DrawText below.
  if (dc == nullptr || size == nullptr || (text == nullptr && length > 0) || length < 0) return 0;
  *size =
      TCanvas::FromHandle(dc)->TextExtent(std::string(text == nullptr ? "" : text, static_cast<std::size_t>(length)));
  return 1;
}

int DrawText(HDC dc, const char* text, int length, RECT* r, UINT format) {
  if (dc == nullptr || r == nullptr || text == nullptr) return 0;
  // A negative length means the text ends at its terminating zero.
  const std::string s = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
  // The rectangle goes on by reference, so with DT_CALCRECT the caller's own RECT receives the
  // measured size.
  return TCanvas::FromHandle(dc)->DrawText(s, *r, format);
}
