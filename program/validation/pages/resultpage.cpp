/*
 * Turns the code stored with a result line into a page index, and draws the icon that stands in
 * front of such lines. The icons are built from character grids, one string per pixel row: the red
 * octagon first, then a white mark over it.
 */
#include "program/validation/pages/resultpage.h"

#include <array>
#include <utility>

namespace {

// The older page codes and the pages they lead to.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 57> OlderCodes{{
    {101, 102},   {102, 104},   {103, 106},   {104, 303},   {201, 301},   {801, 1101},  {901, 1201},  {1001, 1301},
    {1101, 801},  {1201, 901},  {1301, 1501}, {1401, 1601}, {1501, 2001}, {1601, 2501}, {1701, 2601}, {1801, 2701},
    {1901, 2801}, {2001, 2201}, {2201, 3001}, {2301, 3101}, {2401, 1701}, {2501, 1801}, {2601, 3303}, {2701, 3501},
    {2801, 3601}, {2901, 3701}, {3001, 3801}, {3101, 3901}, {3201, 4001}, {3301, 4201}, {3401, 4301}, {3501, 4401},
    {3601, 4501}, {3701, 5001}, {3801, 4601}, {3901, 4701}, {4001, 4801}, {4101, 4901}, {4301, 5301}, {4401, 5601},
    {4501, 5701}, {4503, 5706}, {4601, 5801}, {4701, 6001}, {4801, 6101}, {4901, 6201}, {5001, 5401}, {5101, 6301},
    {5201, 6401}, {5401, 6701}, {5501, 6801}, {5601, 6901}, {5701, 7001}, {5801, 7101}, {5901, 7201}, {6001, 7301},
    {6101, 7501},
}};

// The octagon, and the two white marks on it ('X' sets a pixel).
constexpr const char* Octagon[ResultIconSize] = {
    "....XXXXX....", "...XXXXXXX...", "..XXXXXXXXX..", ".XXXXXXXXXXX.", "XXXXXXXXXXXXX",
    "XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "XXXXXXXXXXXXX", ".XXXXXXXXXXX.",
    "..XXXXXXXXX..", "...XXXXXXX...", "....XXXXX....",
};
// A blank row may be "", since Pixels stops at the end of each string. It must still be written: a
// row left out would be a null pointer, which Pixels would read through. The bar covers rows 5 to
// 7, columns 2 to 10.
constexpr const char* Bar[ResultIconSize] = {
    "", "", "", "", "", "..XXXXXXXXX..", "..XXXXXXXXX..", "..XXXXXXXXX..", "", "", "", "", "",
};
constexpr const char* Exclamation[ResultIconSize] = {
    "",
    "",
    ".....XXX.....",
    ".....XXX.....",
    ".....XXX.....",
    ".....XXX.....",
    "......X......",
    "......X......",
    "",
    ".....XXX.....",
    ".....XXX.....",
    "",
    "",
};

constexpr TColor IconRed = RGB(208, 16, 16);

void Pixels(TCanvas* c, const char* const (&rows)[ResultIconSize], TColor colour) {
  for (int y = 0; y < ResultIconSize; ++y)
    for (int x = 0; rows[y][x] != '\0'; ++x)
      if (rows[y][x] == 'X') c->SetPixel(x, y, colour);
}

}  // namespace

std::int32_t ScreenToPage(std::int32_t screenId) {
  // Looked up once, never followed further: 101 gives 102, although 102 is itself a code that
  // gives 104. Do not pass a result in again, as 801 gives 1101 and 1101 gives 801. A code not in
  // the table, such as 4201, comes back unchanged.
  for (const auto& [code, page] : OlderCodes)
    if (code == screenId) return page;
  return screenId;
}

void DrawResultIcon(TBitmap& bitmap, TResultIcon icon) {
  bitmap.SetSize(ResultIconSize, ResultIconSize);
  TCanvas* c = bitmap.Canvas();
  c->Brush()->SetStyle(bsSolid);
  // The corners outside the octagon keep this colour, which LoadIcon makes transparent.
  c->Brush()->SetColor(ResultIconTransparent);
  c->FillRect(RECT{0, 0, ResultIconSize, ResultIconSize});
  Pixels(c, Octagon, IconRed);
  // Drawn after the octagon, which would otherwise cover the mark.
  Pixels(c, icon == TResultIcon::Stop ? Bar : Exclamation, clWhite);
}
