// Helpers shared by the library's own sources; not part of its face.
#pragma once

#include "platform/rtl/internal.h"
#include "platform/vcl/graphics.h"

class TControl;

namespace vcl_internal {

using rtl_internal::Demangle;

// The painting that the standard controls share (stdctrls.cpp).
// A sunken two-pixel border inside `r`; `r` becomes the area within it.
void SunkenBorder(TCanvas* c, RECT& r);
// `r` in a solid colour.
void Fill(TCanvas* c, const RECT& r, TColor color);
// The control's caption in its font, embossed in grey when it is disabled.
void DrawCaption(TCanvas* c, const TControl* control, RECT r, UINT format);

}  // namespace vcl_internal
