// Shared by the standard controls' tests (stdctrls_test.cpp,
// stdbuttons_test.cpp).
#pragma once

#include "platform/vcl/tests/vcl_test.h"
#include "platform/vcl/vcl.h"

namespace stdctrls_test {

using StdCtrls = VclTest;

// Whether two controls' pictures are the same, pixel for pixel.
inline bool SamePicture(TBitmap* a, TBitmap* b) {
  if (a->Width() != b->Width() || a->Height() != b->Height()) return false;
  for (int y = 0; y < a->Height(); ++y)
    for (int x = 0; x < a->Width(); ++x)
      if (a->Canvas()->Pixel(x, y) != b->Canvas()->Pixel(x, y)) return false;
  return true;
}

template <class T>
T* Place(TForm* f, int left, int top) {
  auto* c = new T(f);
  c->SetParent(f);
  c->SetLeft(left);
  c->SetTop(top);
  return c;
}

}  // namespace stdctrls_test
