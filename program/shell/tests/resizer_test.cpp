// The form resizer: proportional scaling from the recorded layout.
#include "program/shell/resizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/shell/components.h"

namespace resizer_test {

namespace {

// Each test starts from a 200 by 100 form holding an edit and a label, with a resizer that has
// recorded nothing until the test calls CaptureLayout. The tests then change the form's size, call
// ResizeControls and compare the bounds with the recorded layout scaled by new size over recorded
// size.
class ResizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellComponentClasses();
    Application->Reset();
    form = CreateNew<TForm>(Application);
    form->SetBounds(0, 0, 200, 100);
    edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(10, 20, 100, 24);
    label = new TLabel(form);
    label->SetParent(form);
    // With AutoSize on, the label could fit itself to its text and lose the 50 by 13 the tests
    // count on.
    label->AutoSize = false;
    label->SetBounds(30, 40, 50, 13);
    resizer = new TFormResizer(form);
  }
  void TearDown() override {
    // The form owns the edit, the label and the resizer, so freeing it releases all of them.
    form->Free();
    Application->Reset();
  }
  RECT Bounds(TControl* c) { return c->BoundsRect(); }
  TForm* form = nullptr;
  TEdit* edit = nullptr;
  TLabel* label = nullptr;
  TFormResizer* resizer = nullptr;
};

// Compares exactly, without a tolerance, so a rounding error of one pixel fails a test.
bool Same(const RECT& r, int l, int t, int w, int h) {
  return r.left == l && r.top == t && r.right - r.left == w && r.bottom - r.top == h;
}

TEST_F(ResizerTest, ControlsScaleWithTheOwner) {
  resizer->CaptureLayout();
  // The edit and the label are recorded; the resizer, though also owned by the form, is not a
  // control.
  ASSERT_EQ(resizer->ResizerCount(), 2);
  form->SetBounds(0, 0, 300, 150);
  resizer->ResizeControls();
  EXPECT_TRUE(Same(Bounds(edit), 15, 30, 150, 36));
  // A text label keeps its width while its position and height scale.
  EXPECT_TRUE(Same(Bounds(label), 45, 60, 50, 20));  // 19.5 rounds to the even 20
}

TEST_F(ResizerTest, RecordedSizeRestoresExactly) {
  resizer->CaptureLayout();
  // Odd sizes force rounding on the way; the exact return below shows that positions come from the
  // recording, not from the last rounded bounds.
  for (const auto& size : std::vector<std::pair<int, int>>{{137, 71}, {333, 97}, {201, 103}, {61, 39}}) {
    form->SetBounds(0, 0, size.first, size.second);
    resizer->ResizeControls();
  }
  form->SetBounds(0, 0, 200, 100);
  resizer->ResizeControls();
  EXPECT_TRUE(Same(Bounds(edit), 10, 20, 100, 24));
  EXPECT_TRUE(Same(Bounds(label), 30, 40, 50, 13));
}

// At width 173 the edit's left is 10 * 0.865, rounded to 9. Scaling that 9 on to width 300 would
// give 16 instead of 15.
TEST_F(ResizerTest, NoDriftFromRepeatedResizing) {
  resizer->CaptureLayout();
  for (int i = 0; i < 5; ++i) {
    form->SetBounds(0, 0, 173, 87);
    resizer->ResizeControls();
    form->SetBounds(0, 0, 300, 150);
    resizer->ResizeControls();
  }
  EXPECT_TRUE(Same(Bounds(edit), 15, 30, 150, 36));
}

TEST_F(ResizerTest, ClientAlignedControlsAreLeftAlone) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetAlign(alClient);
  resizer->CaptureLayout();
  std::vector<TControl*> notified;
  resizer->OnPostResize = TPostResizeEvent([&](TObject* sender, TControl* c, double hr, double wr) {
    EXPECT_EQ(sender, resizer);
    // The height ratio comes first: 150 / 100, then the width ratio 400 / 200.
    EXPECT_DOUBLE_EQ(hr, 1.5);
    EXPECT_DOUBLE_EQ(wr, 2.0);
    notified.push_back(c);
  });
  panel->SetAlign(alClient);
  form->SetBounds(0, 0, 400, 150);
  // Read after the form has changed size, so that the comparison covers only what ResizeControls
  // does.
  const RECT aligned = Bounds(panel);
  resizer->ResizeControls();
  EXPECT_TRUE(
      Same(Bounds(panel), aligned.left, aligned.top, aligned.right - aligned.left, aligned.bottom - aligned.top));
  // The panel is reported too, although its bounds are left alone.
  EXPECT_EQ(notified, (std::vector<TControl*>{edit, label, panel}));
}

TEST_F(ResizerTest, EnforceMinSizeSetsTheOwnerBack) {
  resizer->EnforceMinSize = true;
  resizer->CaptureLayout();
  form->SetBounds(0, 0, 150, 60);
  resizer->ResizeControls();
  EXPECT_EQ(form->Width(), 200);
  EXPECT_EQ(form->Height(), 100);
  EXPECT_TRUE(Same(Bounds(edit), 10, 20, 100, 24));
  // Larger sizes are kept.
  form->SetBounds(0, 0, 400, 80);
  resizer->ResizeControls();
  // Each dimension is held to its minimum separately: 400 stays, while 80 goes back up to 100.
  EXPECT_EQ(form->Width(), 400);
  EXPECT_EQ(form->Height(), 100);
}

TEST_F(ResizerTest, CaptureRunsOnceAndDestroyedControlsAreForgotten) {
  resizer->CaptureLayout();
  form->SetBounds(0, 0, 400, 200);
  resizer->CaptureLayout();  // no second recording
  EXPECT_EQ(resizer->RecordedWidth(), 200);
  edit->Free();
  // The entry stays in the list with a null control, which ResizeControls has to pass over.
  EXPECT_EQ(resizer->Resizers(0).Control, nullptr);
  resizer->ResizeControls();
  // Twice the recorded 30, 40 and 13; a second recording at 400 by 200 would have left the label
  // unscaled.
  EXPECT_TRUE(Same(Bounds(label), 60, 80, 50, 26));
}

TEST_F(ResizerTest, Errors) {
  try {
    TFormResizer r(nullptr);
    FAIL();
  } catch (const EResizerException& e) {
    EXPECT_EQ(e.Message(), "TFormResizer created without an owner");
  }
  TComponent plain(nullptr);
  try {
    new TFormResizer(&plain);
    FAIL();
  } catch (const EResizerException& e) {
    EXPECT_EQ(e.Message(), "TFormResizer owner must be a panel or form");
  }
  // The failed constructor leaves no half-made resizer in its owner's component list.
  EXPECT_EQ(plain.ComponentCount(), 0);
  try {
    TSingleResizer r(nullptr, form);
    FAIL();
  } catch (const EResizerException& e) {
    EXPECT_EQ(e.Message(), "TSingleResizer created without a component link");
  }
  try {
    TSingleResizer r(edit, nullptr);
    FAIL();
  } catch (const EResizerException& e) {
    EXPECT_EQ(e.Message(), "TSingleResizer created without a parent form link");
  }
}

}  // namespace

}  // namespace resizer_test
