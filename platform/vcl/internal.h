// Helpers shared by the library's own sources; not part of its face.
#pragma once

#include "platform/rtl/internal.h"

namespace vcl_internal {

using rtl_internal::Demangle;

}  // namespace vcl_internal
