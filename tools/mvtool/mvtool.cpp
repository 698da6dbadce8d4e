// mvtool: a developers' tool over the program's libraries, with no window.
//
//   mvtool lodge FIXTURE DIR   fills a new return from the return text FIXTURE
//                              (program/validation/returntext.h) and writes its
//                              lodgment file into the folder DIR

#include <cstdio>
#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/validation/lodgment.h"
#include "program/validation/returntext.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: mvtool lodge FIXTURE DIR\n");
  return 2;
}

int Lodge(const std::string& fixture, const std::string& folder) {
  NewFieldStore();
  SetNewReturnDefaults();
  int result = 0;
  try {
    LoadReturnText(fixture);
    WriteLodgmentFile(folder);
    const std::string written = IncludeTrailingBackslash(folder) + LodgmentFileName;
    if (FileExists(written)) {
      std::printf("%s\n", written.c_str());
    } else {
      std::fprintf(stderr, "mvtool: no lodgment file could be created in %s\n", folder.c_str());
      result = 1;
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "mvtool: %s\n", e.Message().c_str());
    result = 1;
  }
  FreeFieldStore();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "lodge") {
    return Lodge(argv[2], argv[3]);
  }
  return Usage();
}
