// Fonts, and the engine that measures and draws their letters: the
// Liberation faces that stand for the fonts' names, loaded through FreeType
// and drawn through cairo.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/vcl/fontengine.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32.h"

using vcl_internal::Face;
using vcl_internal::Metrics;

// -------------------------------------------------------------------- fonts

TFont::TFont() = default;

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

int TFont::Size() const { return -MulDiv(height_, 72, PixelsPerInch); }

void TFont::SetSize(int size) { SetHeight(-MulDiv(size, PixelsPerInch, 72)); }

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetCharset(TFontCharset charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (pitch == pitch_) return;
  pitch_ = pitch;
  Changed();
}

bool TFont::SameAs(const TFont& o) const {
  return name_ == o.name_ && height_ == o.height_ && color_ == o.color_ && style_ == o.style_ &&
         charset_ == o.charset_ && pitch_ == o.pitch_;
}

void TFont::Assign(TPersistent* source) {
  auto* f = dynamic_cast<TFont*>(source);
  if (f == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  if (SameAs(*f)) return;
  name_ = f->name_;
  height_ = f->height_;
  color_ = f->color_;
  style_ = f->style_;
  charset_ = f->charset_;
  pitch_ = f->pitch_;
  Changed();
}

// ------------------------------------------------------------- font engine

namespace {

const char* const kFontDirs[] = {
    "/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/liberation",
    "/usr/share/fonts/liberation-fonts",    "/usr/local/share/fonts/liberation",
};

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The Liberation family that stands for a face name.
const char* FamilyFor(const std::string& name, TFontPitch pitch) {
  const std::string n = LowerAscii(name);
  if (Has(n, "narrow") || Has(n, "condensed")) return "LiberationSansNarrow";
  if (Has(n, "courier") || Has(n, "mono") || Has(n, "fixedsys") || Has(n, "terminal") || Has(n, "console"))
    return "LiberationMono";
  if (Has(n, "times") || Has(n, "roman") || Has(n, "georgia") || (Has(n, "serif") && !Has(n, "sans")))
    return "LiberationSerif";
  if (n.empty() && pitch == fpFixed) return "LiberationMono";
  return "LiberationSans";
}

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw EInvalidGraphicOperation("Cannot start the font engine");
    return l;
  }();
  return lib;
}

const Face& LoadFace(const std::string& file) {
  static std::map<std::string, Face> faces;
  auto it = faces.find(file);
  if (it != faces.end()) return it->second;
  Face f;
  if (FT_New_Face(Library(), file.c_str(), 0, &f.ft) != 0 || f.ft == nullptr)
    throw EInvalidGraphicOperation("Cannot load the font file " + file);
  f.upem = f.ft->units_per_EM > 0 ? f.ft->units_per_EM : 2048;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f.ft, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(f.ft, FT_SFNT_HHEA));
  const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(f.ft, FT_SFNT_POST));
  if (os2 != nullptr && os2->version != 0xFFFF) {
    f.win_ascent = os2->usWinAscent;
    f.win_descent = os2->usWinDescent;
    f.avg_width = os2->xAvgCharWidth;
    f.strike_pos = os2->yStrikeoutPosition;
    f.strike_size = os2->yStrikeoutSize;
  } else {
    f.win_ascent = f.ft->ascender;
    f.win_descent = -f.ft->descender;
    f.avg_width = f.upem / 2;
    f.strike_pos = f.upem / 4;
    f.strike_size = f.upem / 20;
  }
  if (hhea != nullptr) {
    const int gap = hhea->Line_Gap - ((f.win_ascent + f.win_descent) - (hhea->Ascender - hhea->Descender));
    f.external_leading = std::max(0, gap);
    f.max_advance = hhea->advance_Width_Max;
  } else {
    f.max_advance = f.ft->max_advance_width;
  }
  if (post != nullptr) {
    f.underline_pos = post->underlinePosition;
    f.underline_thickness = post->underlineThickness;
    f.fixed_pitch = post->isFixedPitch != 0;
  }
  if (f.underline_thickness <= 0) f.underline_thickness = f.upem / 20;
  if (f.strike_size <= 0) f.strike_size = f.underline_thickness;
  for (int c = 0; c < 256; ++c) {
    const FT_UInt g = FT_Get_Char_Index(f.ft, AnsiCharToUnicode(static_cast<unsigned char>(c)));
    f.glyph[c] = g;
    FT_Fixed adv = 0;
    if (FT_Get_Advance(f.ft, g, FT_LOAD_NO_SCALE, &adv) == 0) f.advance[c] = adv;
  }
  // Unhinted outlines: the glyphs are drawn where they are measured.
  f.cairo = cairo_ft_font_face_create_for_ft_face(f.ft, FT_LOAD_NO_HINTING);
  return faces.emplace(file, f).first->second;
}

}  // namespace

namespace vcl_internal {

// The face of a font's name and style. The last few asked for are kept: a
// page asks for its few fonts over and over.
const Face& FaceOf(const TFont& font) {
  struct Recent {
    std::string name;
    bool bold = false;
    bool italic = false;
    const Face* face = nullptr;
  };
  static std::array<Recent, 8> recent;
  static std::size_t next = 0;
  const bool bold = font.Style().Contains(fsBold), italic = font.Style().Contains(fsItalic);
  for (const Recent& r : recent)
    if (r.face != nullptr && r.bold == bold && r.italic == italic && r.name == font.Name()) return *r.face;
  const Face& face = LoadFace(FontFileFor(font.Name(), font.Style()));
  recent[next] = Recent{font.Name(), bold, italic, &face};
  next = (next + 1) % recent.size();
  return face;
}

Metrics MetricsOf(const TFont& font) {
  Metrics m;
  m.face = &FaceOf(font);
  m.style = font.Style();
  const Face& f = *m.face;
  int h = font.Height();
  if (h == 0) h = -MulDiv(8, font.PixelsPerInch, 72);
  if (h < 0) {
    m.em = -h;
  } else {
    m.em = static_cast<double>(h) * f.upem / std::max(1, f.win_ascent + f.win_descent);
  }
  m.scale = m.em / f.upem;
  m.ascent = static_cast<int>(std::lround(f.win_ascent * m.scale));
  m.descent = static_cast<int>(std::lround(f.win_descent * m.scale));
  return m;
}

}  // namespace vcl_internal

std::string FontFileFor(const std::string& name, TFontStyles style) {
  const bool bold = style.Contains(fsBold);
  const bool italic = style.Contains(fsItalic);
  const char* variant = bold && italic ? "BoldItalic" : bold ? "Bold" : italic ? "Italic" : "Regular";
  const std::string file = std::string(FamilyFor(name, fpDefault)) + "-" + variant + ".ttf";
  static std::map<std::string, std::string> found;
  auto it = found.find(file);
  if (it != found.end()) return it->second;
  for (const char* dir : kFontDirs) {
    std::string path = std::string(dir) + "/" + file;
    if (IsFile(path)) return found.emplace(file, path).first->second;
  }
  throw EInvalidGraphicOperation("The font file " + file + " is not installed (package fonts-liberation)");
}
