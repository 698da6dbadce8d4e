// morvane_layout over the program's layouts (see morvane_layout.h).
#include <iostream>
#include <string>
#include <vector>

#include "tools/morvane_layout.h"

int main(int argc, char** argv) {
  return RunLayoutTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
