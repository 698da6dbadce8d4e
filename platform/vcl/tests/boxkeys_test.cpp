// The keys of every kind of box: Return and Space press the button that has
// the focus (Return the default one while none has), Escape is Cancel, else
// No, else OK, else a box's only button (a box of Abort, Retry and Ignore
// closes only by a button), and a question's letters press its Yes, No and
// Cancel.
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/vcl_test.h"

namespace boxkeys_test {

namespace {

using BoxKeys = VclTest;

struct TBoxRow {
  std::string Kind;
  std::vector<std::string> Buttons;
  std::string Default;
  std::string Escape;  // "": Escape presses nothing
};

const std::vector<TBoxRow> kRows = {
    {"MessageDlg OK", {"OK"}, "OK", "OK"},
    {"MessageDlg Yes", {"Yes"}, "Yes", "Yes"},
    {"MessageDlg Yes No", {"Yes", "No"}, "Yes", "No"},
    {"MessageDlg Yes No Cancel", {"Yes", "No", "Cancel"}, "Yes", "Cancel"},
    {"MessageDlg OK Cancel", {"OK", "Cancel"}, "OK", "Cancel"},
    {"MessageDlg Abort Retry Ignore", {"Abort", "Retry", "Ignore"}, "Abort", ""},
    {"ShowMessage", {"OK"}, "OK", "OK"},
    {"the error box", {"OK"}, "OK", "OK"},
    {"MessageBox MB_OK", {"OK"}, "OK", "OK"},
    {"MessageBox MB_OKCANCEL", {"OK", "Cancel"}, "OK", "Cancel"},
    {"MessageBox MB_OKCANCEL | MB_DEFBUTTON2", {"OK", "Cancel"}, "Cancel", "Cancel"},
    {"MessageBox MB_YESNO", {"Yes", "No"}, "Yes", "No"},
    {"MessageBox MB_YESNO | MB_DEFBUTTON2", {"Yes", "No"}, "No", "No"},
    {"MessageBox MB_YESNOCANCEL", {"Yes", "No", "Cancel"}, "Yes", "Cancel"},
    {"MessageBox MB_YESNOCANCEL | MB_DEFBUTTON2", {"Yes", "No", "Cancel"}, "No", "Cancel"},
    {"MessageBox MB_RETRYCANCEL", {"Retry", "Cancel"}, "Retry", "Cancel"},
    {"MessageBox MB_ABORTRETRYIGNORE", {"Abort", "Retry", "Ignore"}, "Abort", ""},
    {"InputQuery", {"OK", "Cancel"}, "OK", "Cancel"},
    {"the printer choice", {"OK", "Cancel"}, "OK", "Cancel"},
};

TEST_F(BoxKeys, EveryKindOfBoxAnswersItsKeys) {
  const std::vector<vcltest::TBoxKind>& kinds = vcltest::BoxKinds();
  ASSERT_EQ(kinds.size(), kRows.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const TBoxRow& row = kRows[i];
    SCOPED_TRACE(row.Kind);
    ASSERT_EQ(kinds[i].Name, row.Kind);
    const TDialogRecord box = vcltest::BoxRecord([&] { kinds[i].Show(); });
    EXPECT_EQ(box.Buttons, row.Buttons);
    EXPECT_EQ(box.DefaultButton, row.Default);
    const bool typed = box.Kind == "InputQuery";
    // The focus on each button in turn, and on none (the input, the choice).
    for (const std::string& focused : box.Buttons) {
      SCOPED_TRACE("the focus on " + focused);
      EXPECT_EQ(BoxKeyAnswer(box, focused, VK_RETURN), focused);
      EXPECT_EQ(BoxKeyAnswer(box, focused, VK_SPACE), focused);
      EXPECT_EQ(BoxKeyAnswer(box, focused, VK_ESCAPE), row.Escape);
    }
    EXPECT_EQ(BoxKeyAnswer(box, "", VK_RETURN), row.Default);
    EXPECT_EQ(BoxKeyAnswer(box, "", VK_SPACE), "");
    EXPECT_EQ(BoxKeyAnswer(box, "", VK_ESCAPE), row.Escape);
    EXPECT_EQ(BoxEscapeAnswer(box), row.Escape);
    for (const char* question : {"Yes", "No", "Cancel"}) {
      const bool offered = std::find(box.Buttons.begin(), box.Buttons.end(), question) != box.Buttons.end();
      EXPECT_EQ(BoxKeyAnswer(box, box.DefaultButton, static_cast<WORD>(question[0])), offered && !typed ? question : "")
          << question;
    }
    EXPECT_EQ(BoxKeyAnswer(box, box.DefaultButton, 'O'), "");
    EXPECT_EQ(BoxKeyAnswer(box, box.DefaultButton, VK_TAB), "");
  }
}

}  // namespace

}  // namespace boxkeys_test
