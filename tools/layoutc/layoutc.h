// The layout compiler: a layout source (program/shell/layouts/README.md)
// becomes the bytes of a "SCRIPT" resource: pages of 11-byte script records,
// each text record followed by its 16-bit length and its Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

struct TLayoutError {
  int Line = 0;  // 1-based line of the source
  std::string Message;
};

// Compiles `source` (UTF-8). On success returns true and sets `bytes`;
// otherwise returns false and sets `error` to the first fault found.
bool CompileLayout(std::string_view source, std::string* bytes, TLayoutError* error);
