// The main of the display test programs (apart from the X headers, whose
// macros GoogleTest's would meet).
#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <string>

#include "platform/vcl/fltk/fltk_mirror.h"
#include "platform/vcl/fltk/testing/xinput.h"

namespace vclxinput {

int RunDisplayTests(int argc, char** argv, const std::string& what, unsigned seconds) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!VclFltkAvailable() || !Available()) {
    std::cout << "No display (with the test extension): " << what << " skipped.\n";
    return 77;
  }
  alarm(seconds);  // never hang: the whole run ends within this many seconds
  if (!WindowManagerReady()) {
    std::cerr << "The window manager frames no window.\n";
    return 1;
  }
  return RUN_ALL_TESTS();
}

}  // namespace vclxinput
