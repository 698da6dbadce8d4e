// The page dispatch table as a whole, over every page library: each page
// index names a built page class with a form resource, and, shown on a new
// return, shows that class with its own caption and help topic as its form
// resource holds them, but where the page's own code decides otherwise.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/streaming.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/dispatch.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/validation/pages/pages.h"

namespace page_test::dispatchpages_test {

namespace {

// A string value of a form resource: quoted runs ('' a quote) and #codes.
std::string StringValue(std::string_view v) {
  std::string text;
  for (std::size_t i = 0; i < v.size();) {
    if (v[i] == '\'') {
      for (++i; i < v.size(); ++i) {
        if (v[i] != '\'') {
          text += v[i];
        } else if (i + 1 < v.size() && v[i + 1] == '\'') {
          text += '\'';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else if (v[i] == '#') {
      std::size_t end = i + 1;
      while (end < v.size() && v[end] >= '0' && v[end] <= '9') ++end;
      text += static_cast<char>(std::stoi(std::string(v.substr(i + 1, end - i - 1))));
      i = end;
    } else {
      ++i;
    }
  }
  return text;
}

// The caption and help topic of a form resource's root object (its own
// properties, before its first child): empty and 0 when it sets none.
struct TRootTitle {
  std::string Caption;
  int HelpContext = 0;
};
TRootTitle RootTitle(std::string_view resource) {
  TRootTitle title;
  std::size_t at = resource.find('\n');
  while (at != std::string_view::npos && at + 1 < resource.size()) {
    const std::size_t end = resource.find('\n', at + 1);
    const std::string_view line = resource.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
    at = end;
    if (!line.starts_with("  ") || line.starts_with("   ")) continue;  // a child's, or a value going on
    const std::string_view property = line.substr(2);
    if (property.starts_with("object ") || property.starts_with("inherited ")) break;
    if (property.starts_with("Caption = ")) title.Caption = StringValue(property.substr(10));
    if (property.starts_with("HelpContext = ")) title.HelpContext = std::stoi(std::string(property.substr(14)));
  }
  return title;
}

// The indexes whose page's own code decides what its resource cannot: the
// page passes on to another, or takes its caption or help topic from the
// return (each tested with its pages).
const std::set<int> kDecidedByCode = {
    0,                                               // the start passes on to the first welcome page
    2269, 2281,                                      // the receipt page of capital gains: the help of its event
    6119, 6120, 6121, 6124, 6125, 6126, 6129, 6130,  // dependant pages in section 61: the zone offset's caption
    7504, 7536, 7541, 7558,                          // the claim's navigator: the help of its step
    7557,                                            // the claim's last navigator step passes on to the next
    7531, 7532,                                      // a dependant's pages pass on when there is no dependant
    7901, 7902,                                      // the validation and review results: the help of their list
};

class DispatchPages : public PageTest {
 protected:
  DispatchPages()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}
};

TEST_F(DispatchPages, EveryIndexShowsItsClassWithItsOwnCaptionAndHelp) {
  std::vector<std::string> faults;
  for (const TPageDispatchEntry& e : PageDispatchTable()) {
    const std::string cls = e.ClassName;
    const std::string at = std::to_string(e.PageIndex) + " " + cls + ": ";
    if (!PageClassImplemented(cls)) {
      faults.push_back(at + "no page class");
      continue;
    }
    std::string_view resource;
    if (!FindFormResource(cls, &resource)) {
      faults.push_back(at + "no form resource");
      continue;
    }
    if (kDecidedByCode.contains(e.PageIndex)) continue;
    const TRootTitle title = RootTitle(resource);
    (void)Check({.Name = at, .Start = ShowIndex(e.PageIndex)});
    if (Shown() != e.PageIndex || ClassShown() != cls) {
      faults.push_back(at + "shows " + std::to_string(Shown()) + " " + ClassShown());
      continue;
    }
    if (CurPage->Caption() != title.Caption)
      faults.push_back(at + "caption \"" + CurPage->Caption() + "\", resource \"" + title.Caption + "\"");
    if (CurPage->HelpContext != title.HelpContext)
      faults.push_back(at + "help " + std::to_string(CurPage->HelpContext) + ", resource " +
                       std::to_string(title.HelpContext));
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << ::testing::PrintToString(faults);
}

}  // namespace

}  // namespace page_test::dispatchpages_test
