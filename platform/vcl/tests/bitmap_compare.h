// Comparing a drawn bitmap with a reference picture under tests/data.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/graphics.h"

struct TImageDifference {
  bool SameSize = false;
  long Differing = 0;  // pixels whose red, green or blue differ by more than the tolerance
  long Total = 0;
  int LargestDelta = 0;  // over all pixels and channels
  double Share() const { return Total == 0 ? 0.0 : static_cast<double>(Differing) / Total; }
};

TImageDifference CompareBitmaps(TBitmap& a, TBitmap& b, int channelTolerance);

// The folder of the reference pictures.
std::string TestDataPath(const std::string& name);

// Succeeds when `bitmap` matches the reference PNG `name`: the same size, and
// at most `maxShare` of the pixels differing by more than `channelTolerance`
// in a channel. With VCL_WRITE_REFERENCES=1 in the environment the reference
// is (re)written from the bitmap instead (look at it before committing it).
::testing::AssertionResult MatchesReference(TBitmap& bitmap, const std::string& name, int channelTolerance = 40,
                                            double maxShare = 0.005);
