/*
 * Compares bitmaps pixel by pixel in cairo's image memory and builds a gtest check against stored
 * pictures on top. CompareBitmaps only measures; MatchesReference loads the reference, judges the
 * measured share and keeps a rejected drawing for inspection. An environment variable turns the
 * check into writing the reference.
 */
#include "platform/vcl/tests/bitmap_compare.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

TImageDifference CompareBitmaps(TBitmap& a, TBitmap& b, int channelTolerance) {
  TImageDifference d;
  d.SameSize = a.Width() == b.Width() && a.Height() == b.Height();
  // With different sizes the counts stay zero and Share() gives 0, so callers must look at
  // SameSize first.
  if (!d.SameSize || a.Empty()) return d;
  // Cairo may hold back drawing; the flush completes it before the memory is read directly.
  cairo_surface_flush(a.Surface());
  cairo_surface_flush(b.Surface());
  const unsigned char* pa = cairo_image_surface_get_data(a.Surface());
  const unsigned char* pb = cairo_image_surface_get_data(b.Surface());
  const int sa = cairo_image_surface_get_stride(a.Surface()), sb = cairo_image_surface_get_stride(b.Surface());
  for (int y = 0; y < a.Height(); ++y) {
    // Rows can be padded, so they are stepped by the stride in bytes.
    const auto* ra = reinterpret_cast<const std::uint32_t*>(pa + y * sa);
    const auto* rb = reinterpret_cast<const std::uint32_t*>(pb + y * sb);
    for (int x = 0; x < a.Width(); ++x) {
      int worst = 0;
      // Takes the three colour bytes and leaves out the top one. 0x00102030 against 0x00104038
      // differs by 8, 32 and 0, so the worst is 32.
      for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>((ra[x] >> shift) & 0xFF), cb = static_cast<int>((rb[x] >> shift) & 0xFF);
        worst = std::max(worst, std::abs(ca - cb));
      }
      d.LargestDelta = std::max(d.LargestDelta, worst);
      if (worst > channelTolerance) ++d.Differing;
      ++d.Total;
    }
  }
  return d;
}

std::string TestDataPath(const std::string& name) { return std::string(VCL_TEST_DATA_DIR) + "/" + name; }

::testing::AssertionResult MatchesReference(TBitmap& bitmap, const std::string& name, int channelTolerance,
                                            double maxShare) {
  const std::string path = TestDataPath(name);
  const char* write = std::getenv("VCL_WRITE_REFERENCES");
  if (write != nullptr && std::string(write) == "1") {
    bitmap.SaveToFile(path);
    std::fprintf(stderr, "reference written: %s\n", path.c_str());
    return ::testing::AssertionSuccess();
  }
  TBitmap reference;
  try {
    reference.LoadFromFile(path);
  } catch (const Exception& e) {
    return ::testing::AssertionFailure() << "no reference " << path << " (" << e.Message()
                                         << "); run with VCL_WRITE_REFERENCES=1 and look at it";
  }
  const TImageDifference d = CompareBitmaps(bitmap, reference, channelTolerance);
  if (!d.SameSize)
    return ::testing::AssertionFailure() << "size " << bitmap.Width() << "x" << bitmap.Height() << ", reference "
                                         << reference.Width() << "x" << reference.Height();
  // The limit itself passes: of 20000 pixels at 0.005, 100 may differ and 101 fail.
  if (d.Share() > maxShare) {
    const std::string actual = ::testing::TempDir() + "/actual-" + name;
    bitmap.SaveToFile(actual);
    return ::testing::AssertionFailure() << d.Differing << " of " << d.Total << " pixels differ (largest delta "
                                         << d.LargestDelta << "); the drawing is in " << actual;
  }
  return ::testing::AssertionSuccess();
}
