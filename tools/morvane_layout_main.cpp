// morvane_layout over the program's layouts (see morvane_layout.h).
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/morvane_layout.h"

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  return RunLayoutTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
