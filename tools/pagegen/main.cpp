// morvane_pagegen: the form classes of a folder of pages and their
// registration, generated from the pages' form resources.
//
//   morvane_pagegen --source-root <dir> --out <include root> --registration <unit.cpp>
//                   --function <RegisterFn> [--call <fn>]... --base <class> --base-header <header>
//                   [--header <header>]... --forms <a.dfm>... --units <u.cpp>...
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/pagegen/pagegen.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "morvane_pagegen: " << problem << "\n"
            << "usage: morvane_pagegen --source-root <dir> --out <dir> --registration <file> --function <name>\n"
            << "         [--call <name>]... --base <class> --base-header <header> [--header <header>]...\n"
            << "         --forms <file>... --units <file>...\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  pagegen::Options o;
  std::vector<std::filesystem::path>* list = nullptr;  // --forms or --units, taking the words that follow
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--forms" || arg == "--units") {
      list = arg == "--forms" ? &o.forms : &o.units;
      continue;
    }
    if (arg.rfind("--", 0) != 0) {
      if (list == nullptr) return Usage("unexpected argument " + arg);
      list->push_back(arg);
      continue;
    }
    list = nullptr;
    if (i + 1 == argc) return Usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--source-root")
      o.sourceRoot = value;
    else if (arg == "--out")
      o.out = value;
    else if (arg == "--registration")
      o.registration = value;
    else if (arg == "--function")
      o.function = value;
    else if (arg == "--call")
      o.calls.push_back(value);
    else if (arg == "--base")
      o.base = value;
    else if (arg == "--base-header")
      o.baseHeader = value;
    else if (arg == "--header")
      o.headers.push_back(value);
    else
      return Usage("unknown option " + arg);
  }
  if (o.sourceRoot.empty() || o.out.empty() || o.registration.empty() || o.function.empty() || o.base.empty() ||
      o.baseHeader.empty())
    return Usage("--source-root, --out, --registration, --function, --base and --base-header are needed");
  return pagegen::Run(o, std::cerr);
}
