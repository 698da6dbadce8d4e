// Helpers shared by the runtime's own sources and the GUI model built on it;
// not part of the runtime's face.
#pragma once

#include <string>

namespace rtl_internal {

// The unqualified class name of a mangled type name ("TForm" for a class in
// the global namespace, the last part for a class in a namespace).
std::string Demangle(const char* mangled);

// An ASCII letter in upper case; every other byte as it is.
inline unsigned char AsciiUp(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

}  // namespace rtl_internal
