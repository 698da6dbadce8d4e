// Helpers shared by the runtime's own sources and the GUI model built on it;
// not part of the runtime's face.
#pragma once

#include <string>

namespace rtl_internal {

// The unqualified class name of a mangled type name ("TForm" for a class in
// the global namespace, the last part for a class in a namespace).
std::string Demangle(const char* mangled);

}  // namespace rtl_internal
