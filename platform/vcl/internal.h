// Helpers shared by the library's own sources; not part of its face.
#pragma once

#include <string>

namespace vcl_internal {

// The unqualified class name of a mangled type name ("TForm" for a class in
// the global namespace, the last part for a class in a namespace).
std::string Demangle(const char* mangled);
void RecordBeep();

}  // namespace vcl_internal
