// morvane_layout over the page renderer's test layouts: the check listing,
// a rendered page, printed pages, and the faults it reports.
#include "tools/morvane_layout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"

// Runs the layout tool in process through RunLayoutTool and checks its exit status, its two text
// streams and the files it writes. The fixture registers the test layouts and makes a scratch
// folder before each test, then removes that folder and resets the shared printer afterwards.
void RegisterShellTestLayouts();

namespace {

class LayoutToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellTestLayouts();
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/morvane-layout-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // rmdir removes only an empty folder, so a test that writes a file under another name must add
    // it here.
    for (const char* f : {"/page.png", "/pages.pdf"}) std::remove((dir + f).c_str());
    rmdir(dir.c_str());
    Printer()->OutputFileName.clear();
  }
  int Run(const std::vector<std::string>& args) {
    // Emptied first, so that the assertions after a run see the text of that run alone.
    out.str("");
    err.str("");
    return RunLayoutTool(args, out, err);
  }
  std::string dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(LayoutToolTest, CheckListsPagesRecordsSlotsByTypeAndEditSlots) {
  // The second name is in lower case on purpose: lookup ignores case, and the heading repeats the
  // name as it was given.
  ASSERT_EQ(Run({"check", "XRSLOTS", "xrthree"}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "XRSLOTS: 1 page\n"
            "  page 1: 10 records\n"
            "    text: 21\n"
            "    dollars: 10 x2\n"
            "    cents: 10\n"
            "    date: 20\n"
            "    loss: 11\n"
            "    list: 12\n"
            "    column: 13\n"
            "    edit slots: 20 (page 301), 21 (page 302)\n"
            "xrthree: 3 pages\n"
            "  page 1: 4 records\n"
            "    text: 1\n"
            "  page 2: 4 records\n"
            "    text: 2\n"
            "  page 3: 3 records\n");
  // Without names: every layout linked in.
  ASSERT_EQ(Run({"check"}), 0);
  for (const char* name : {"XRALLOPS:", "XRHATCH:", "XRMARGIN:", "XRSLOTS:", "XRTHREE:"})
    EXPECT_NE(out.str().find(name), std::string::npos) << name;
}

TEST_F(LayoutToolTest, RendersAPageAndPrintsPages) {
  ASSERT_EQ(Run({"render", "XRALLOPS", "1", dir + "/page.png", "--scale", "0.5"}), 0) << err.str();
  TBitmap page;
  page.LoadFromFile(dir + "/page.png");
  // A4 at half the screen's 96 pixels per inch.
  EXPECT_EQ(page.Width(), 397);
  EXPECT_EQ(page.Height(), 561);
  // The field slot's outline: red at its top-left corner (layout 40, 660 at 0.1 mm).
  const double perUnit = 0.5 * Screen->PixelsPerInch / 25.4 * 0.1;
  // With 96 pixels per inch, perUnit is about 0.189, so 40 gives 8 and 660 gives 125. The 3 added
  // moves the sample along the top edge to pixel (11, 125).
  EXPECT_EQ(ColorToRGB(page.Canvas()->Pixel(static_cast<int>(std::nearbyint(40 * perUnit)) + 3,
                                            static_cast<int>(std::nearbyint(660 * perUnit)))),
            clRed);

  // The page numbers are out of order with an option between them, and the tool has to accept
  // both.
  ASSERT_EQ(Run({"print", "XRTHREE", dir + "/pages.pdf", "3", "--left", "20", "1"}), 0) << err.str();
  struct stat st {};
  EXPECT_EQ(::stat((dir + "/pages.pdf").c_str(), &st), 0);
  EXPECT_GT(st.st_size, 0);
}

TEST_F(LayoutToolTest, ReportsWhatItCannotDo) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  // Status 1 is for a layout or page that does not exist, 2 for arguments that cannot be read.
  for (const Case& c : std::vector<Case>{
           {{"check", "NOSUCH"}, 1, "NOSUCH not found"},
           {{"render", "XRTHREE", "4", "x.png"}, 1, "has 3 pages"},
           {{"render", "XRTHREE", "first", "x.png"}, 2, "is not a page number"},
           {{"render", "XRTHREE", "1", "x.png", "--scale", "0"}, 2, "is not a scale"},
           {{"print", "XRTHREE", "x.pdf", "two"}, 2, "is not a page number"},
           {{"print", "XRTHREE", "x.pdf", "--left"}, 2, "is not a page number"},
           {{"draw"}, 2, "usage"},
       }) {
    EXPECT_EQ(Run(c.args), c.status) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
