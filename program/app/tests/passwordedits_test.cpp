// Every edit that hides what is typed (a PasswordChar) shows only its mask,
// whatever its state: with the focus, without it, disabled, and once its page
// has been made anew at another size. What it shows depends on how many
// characters it holds, never on which.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/engine/navstate.h"
#include "program/shell/childform.h"

namespace every_page::passwordedits_test {

namespace {

std::vector<TCustomEdit*> EditsThatHide(TComponent* root) {
  std::vector<TCustomEdit*> edits;
  for (int i = 0; i < root->ComponentCount(); ++i)
    if (auto* edit = dynamic_cast<TCustomEdit*>(root->Components(i)); edit != nullptr && edit->PasswordChar != '\0')
      edits.push_back(edit);
  return edits;
}

bool SamePicture(TBitmap* a, TBitmap* b) { return vcltest::PixelDifference(a, b, 0) == 0.0; }

// What is wrong with how the edit shows two secrets of one length, and
// nothing, in its present state; empty when it shows only the mask.
std::string MaskFault(TCustomEdit* edit) {
  edit->SetText("SECRET7");
  const std::unique_ptr<TBitmap> secret = vcltest::Render(edit);
  edit->SetText("ABCDEFG");
  const std::unique_ptr<TBitmap> other = vcltest::Render(edit);
  edit->SetText("");
  const std::unique_ptr<TBitmap> none = vcltest::Render(edit);
  if (!SamePicture(secret.get(), other.get())) return "shows the characters typed";
  if (SamePicture(secret.get(), none.get())) return "shows no mask";
  return {};
}

class PasswordEdits : public EveryPage {};

TEST_F(PasswordEdits, AnEditThatHidesWhatIsTypedShowsOnlyItsMaskInEveryState) {
  int checked = 0;
  const auto check = [&checked](const TShownPage& shown, std::vector<TPageFault>& faults) {
    for (TCustomEdit* edit : EditsThatHide(shown.Page)) {
      const auto fault = [&](const std::string& state, const std::string& what) {
        if (!what.empty())
          faults.push_back(
              {shown.PageIndex, shown.ClassName, NameOf(edit), vcltest::RectIn(edit, shown.Page), state + ": " + what});
      };
      ++checked;
      if (edit->CanFocus()) {
        edit->SetFocus();
        fault("with the focus", MaskFault(edit));
        // Another control (the frame's Next) takes the focus.
        shown.Frame->BtnNext->SetFocus();
      }
      fault("without the focus", MaskFault(edit));
      edit->SetEnabled(false);
      fault("disabled", MaskFault(edit));
      edit->SetEnabled(true);
    }
  };
  for (const TPageFault& f : Walk({check})) ADD_FAILURE() << f.Describe();
  EXPECT_GT(checked, 0) << "no page holds an edit that hides what is typed";
  // The pages made anew at the maximised size, and again at the start-up size.
  const int before = checked;
  Maximise();
  for (const TPageFault& f : Walk({check})) ADD_FAILURE() << "maximised: " << f.Describe();
  Restore();
  for (const TPageFault& f : Walk({check})) ADD_FAILURE() << "restored: " << f.Describe();
  EXPECT_EQ(checked, 3 * before);
}

}  // namespace

}  // namespace every_page::passwordedits_test
