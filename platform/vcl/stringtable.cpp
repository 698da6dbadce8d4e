#include "platform/vcl/stringtable.h"

#include <string_view>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/streaming.h"

namespace {

// The texts are resources of their own type, named by their number.
constexpr const char* kStringType = "STRING";

}  // namespace

void RegisterStringResource(int id, const std::string& text) { RegisterResource(kStringType, IntToStr(id), text); }

std::string LoadStr(int id) {
  std::string_view text;
  if (!FindResource(kStringType, IntToStr(id), &text)) return {};
  return std::string(text);
}
