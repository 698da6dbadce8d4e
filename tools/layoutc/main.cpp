// morvane_layoutc: compiles one layout source into the bytes of its "SCRIPT"
// resource. A fault is reported as "<source>:<line>: error: <message>" and
// leaves no output.
//
//   morvane_layoutc <source.layout> -o <output>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/layoutc/layoutc.h"

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc != 4 || std::string(argv[2]) != "-o") {
    std::cerr << "usage: morvane_layoutc <source.layout> -o <output>\n";
    return 2;
  }
  const std::string source = argv[1];
  const std::string output = argv[3];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << source << ": error: cannot read the file\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string bytes;
  TLayoutError error;
  if (!CompileLayout(text.str(), &bytes, &error)) {
    std::cerr << source << ":" << error.Line << ": error: " << error.Message << "\n";
    return 1;
  }
  // Written beside the output and renamed, so that a failed write leaves no half file.
  const std::string temporary = output + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::cerr << output << ": error: cannot write the file\n";
      std::remove(temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::cerr << output << ": error: cannot write the file\n";
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
