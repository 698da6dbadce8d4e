// The font engine (fonts.cpp) as the canvas (canvas.cpp) uses it; not part
// of the library's face.
#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <string>

#include "platform/vcl/graphics.h"

namespace vcl_internal {

// One loaded face: its FreeType and cairo faces and the metrics read from
// its tables, in font units.
struct Face {
  FT_Face ft = nullptr;
  cairo_font_face_t* cairo = nullptr;
  int upem = 2048;
  int win_ascent = 0;
  int win_descent = 0;
  int external_leading = 0;
  int avg_width = 0;
  int max_advance = 0;
  int underline_pos = 0;  // below the baseline when negative
  int underline_thickness = 0;
  int strike_pos = 0;  // above the baseline
  int strike_size = 0;
  bool fixed_pitch = false;
  std::array<FT_UInt, 256> glyph{};  // by Windows-1252 byte
  std::array<long, 256> advance{};
};

// A font at its pixel size: the face and the scale from font units to pixels.
struct Metrics {
  const Face* face = nullptr;
  double em = 0;     // pixels per em
  double scale = 0;  // pixels per font unit
  int ascent = 0;
  int descent = 0;
  TFontStyles style;

  int Advance(unsigned char c) const { return static_cast<int>(std::lround(face->advance[c] * scale)); }
};

// The face of a font's name and style, and the font at its pixel size.
const Face& FaceOf(const TFont& font);
Metrics MetricsOf(const TFont& font);

// A character, as UTF-8, at the end of `out`.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace vcl_internal
