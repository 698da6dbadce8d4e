// The page generator: from the form resources of a folder of pages, the
// header of each page's form class (its components, its handlers and their
// bindings) and the unit that registers every page class by name.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/pagegen/formparser.h"

namespace pagegen {

struct Options {
  std::filesystem::path sourceRoot;    // paths in generated code are relative to it
  std::filesystem::path out;           // the generated headers' include root
  std::filesystem::path registration;  // the registration unit
  std::string function;                // the registration function it defines
  std::vector<std::string> calls;      // called first by the registration function
  std::string base;                    // base class of the form classes
  std::string baseHeader;              // root-relative header of the base class
  std::vector<std::string> headers;    // root-relative headers of the component classes
  std::vector<std::filesystem::path> forms;
  std::vector<std::filesystem::path> units;
};

// A form resource as the header of its form class sees it.
struct FormSource {
  std::string formPath;    // root-relative, as #line names it
  std::string headerPath;  // root-relative to the include root
  FormObject root;
};

// The header declaring class <root class>Form.
std::string FormHeader(const FormSource& form, const Options& options);

struct PageClass {
  std::string className;
  std::string headerPath;
  bool hasMacro = false;  // a unit defines the class and MORVANE_PAGE(<class>)
};

// The unit defining options.function; pages in file-name order.
std::string RegistrationUnit(const std::vector<PageClass>& pages, const Options& options);

// Reads and checks every resource and unit, then writes the headers and the
// registration unit, each only when its content changed. Errors go to `err`
// as "file:line: error: text" and nothing is written. Returns the exit
// status: 0, or 1 after errors.
int Run(const Options& options, std::ostream& err);

}  // namespace pagegen
