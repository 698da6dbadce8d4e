// Finding MORVANE_PAGE in page units: code counts; comments and literals
// (and what a literal's end would hide) do not.
#include "tools/pagegen/unitscan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unitscan_test {

namespace {

// "Class@line" for every use found.
std::vector<std::string> Uses(const std::string& source) {
  std::vector<std::string> out;
  // Keeps the order and the duplicates of the result, which the last case relies on.
  for (const pagegen::PageMacro& m : pagegen::FindPageMacros(source))
    out.push_back(m.className + "@" + std::to_string(m.line));
  return out;
}

TEST(UnitScan, FindsOnlyTheUsesInCode) {
  struct Case {
    const char* what;
    std::string source;
    std::vector<std::string> uses;
  };
  const Case cases[] = {
      {"plain", "class TA final : public TAForm {};\nMORVANE_PAGE(TA)\n", {"TA@2"}},
      {"spaced over lines", "MORVANE_PAGE (\n  TA )", {"TA@1"}},
      {"none", "// The page is its resource alone.\n", {}},
      {"empty", "", {}},
      {"line comment", "// MORVANE_PAGE(TA)\nMORVANE_PAGE(TB)", {"TB@2"}},
      {"block comment", "/* MORVANE_PAGE(TA)\n\n*/ MORVANE_PAGE(TB)", {"TB@3"}},
      {"string", "const char* s = \"MORVANE_PAGE(TA) \\\" MORVANE_PAGE(TC)\";\nMORVANE_PAGE(TB)", {"TB@2"}},
      {"char literals", "char q = '\"'; char b = '\\''; MORVANE_PAGE(TB)", {"TB@1"}},
      {"raw string", "auto s = R\"x(MORVANE_PAGE(TA) )\"\n)x\";\nMORVANE_PAGE(TB)", {"TB@3"}},
      {"digit separators", "int n = 1'000; MORVANE_PAGE(TB) char c = 'x';", {"TB@1"}},
      {"other names", "XMORVANE_PAGE(TA) MORVANE_PAGE_X(TA) MORVANE_PAGE(\"TA\") MORVANE_PAGE(TB)", {"TB@1"}},
      {"two uses", "MORVANE_PAGE(TA)\nMORVANE_PAGE(TA)", {"TA@1", "TA@2"}},
  };
  // The label is printed instead of the source, as some sources span lines or are empty.
  for (const Case& c : cases) EXPECT_EQ(Uses(c.source), c.uses) << c.what;
}

}  // namespace

}  // namespace unitscan_test
