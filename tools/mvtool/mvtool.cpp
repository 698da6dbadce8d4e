// mvtool: a developers' tool over the program's libraries, with no window.
//
//   mvtool lodge FIXTURE DIR   fills a new return from the return text FIXTURE
//                              (program/validation/returntext.h) and writes its
//                              lodgment file into the folder DIR
//   mvtool validate [--recalculate] [--section NAME] [--trace] FIXTURE
//                              fills a new return from FIXTURE, validates it as
//                              it stands (no recalculation first) and prints
//                              each line of the validation list as
//                              ScreenID|help|text; --recalculate first works
//                              the return out afresh as the interview does
//                              before its validation page (the totals, and the
//                              lists built from the tables, such as the health
//                              insurance policies); --section runs only the
//                              rule section NAME, --trace puts the rule that
//                              added the line in front (section:rule|ScreenID|...)
//   mvtool audit [--recalculate] [--trace] FIXTURE
//                              fills a new return from FIXTURE and prints the
//                              lines of the review checks as they stand (no
//                              recalculation first unless asked), as validate
//                              prints them; --trace puts the check in front
//                              (review:N|...)

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/validation/lodgment.h"
#include "program/validation/returntext.h"
#include "program/validation/review.h"
#include "program/validation/validate.h"
#include "program/validation/validationlist.h"

namespace {

int Usage() {
  std::string sections;
  for (const std::string& name : RuleSectionNames()) {
    sections += " " + name;
  }
  std::fprintf(stderr,
               "usage: mvtool lodge FIXTURE DIR\n"
               "       mvtool validate [--recalculate] [--section NAME] [--trace] FIXTURE\n"
               "       mvtool audit [--recalculate] [--trace] FIXTURE\n"
               "sections:%s\n",
               sections.c_str());
  return 2;
}

int Lodge(const std::string& fixture, const std::string& folder) {
  NewFieldStore();
  SetNewReturnDefaults();
  int result = 0;
  try {
    LoadReturnText(fixture);
    // A file that cannot be written raises the error that names it.
    WriteLodgmentFile(folder);
    std::printf("%s\n", (IncludeTrailingBackslash(folder) + LodgmentFileName).c_str());
  } catch (const Exception& e) {
    std::fprintf(stderr, "mvtool: %s\n", e.Message().c_str());
    result = 1;
  }
  FreeFieldStore();
  return result;
}

struct ValidateOptions {
  bool Audit = false;   // the review checks instead of the validation
  std::string Section;  // empty: the whole validation
  bool Trace = false;
  bool Recalculate = false;  // worked out afresh before the checks
  std::string Fixture;
};

bool ParseValidateOptions(int argc, char** argv, ValidateOptions& options) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--trace") {
      options.Trace = true;
    } else if (arg == "--recalculate") {
      options.Recalculate = true;
    } else if (arg == "--section" && i + 1 < argc && !options.Audit) {
      options.Section = argv[++i];
    } else if (arg.rfind("--", 0) == 0 || !options.Fixture.empty()) {
      return false;
    } else {
      options.Fixture = arg;
    }
  }
  return !options.Fixture.empty();
}

int Validate(const ValidateOptions& options) {
  NewFieldStore();
  SetNewReturnDefaults();
  TStringList lines;
  ValidationList = &lines;
  int result = 0;
  try {
    LoadReturnText(options.Fixture);
    if (options.Recalculate) RecalculateTotals();
    if (options.Audit) {
      AuditReturn();
    } else if (options.Section.empty()) {
      ValidateReturn(false);
    } else {
      ValidateSection(options.Section);
    }
    for (int i = 0; i < lines.Count(); ++i) {
      const std::string trace = options.Trace ? ValidationLineTrace(i) + "|" : std::string();
      std::printf("%s%d|%d|%s\n", trace.c_str(), ScreenID[i], HelpContexts[i], lines[i].c_str());
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "mvtool: %s\n", e.Message().c_str());
    result = 1;
  }
  ValidationList = nullptr;
  FreeFieldStore();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc == 4 && std::string(argv[1]) == "lodge") {
    return Lodge(argv[2], argv[3]);
  }
  ValidateOptions options;
  options.Audit = argc >= 2 && std::string(argv[1]) == "audit";
  if (argc >= 3 && (options.Audit || std::string(argv[1]) == "validate") && ParseValidateOptions(argc, argv, options)) {
    return Validate(options);
  }
  return Usage();
}
