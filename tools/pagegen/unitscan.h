// Finding the MORVANE_PAGE(<Class>) uses in a page unit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pagegen {

struct PageMacro {
  std::string className;
  int line = 0;
};

// Every MORVANE_PAGE(<Class>) of a C++ source, in order; what stands in
// comments, string literals and character literals does not count.
std::vector<PageMacro> FindPageMacros(std::string_view source);

}  // namespace pagegen
