// The colour button's faces while up, down and pressed.
#include "program/shell/colorbutton.h"

#include <gtest/gtest.h>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/shell/components.h"

namespace colorbutton_test {

namespace {

class TColorButtonForm : public TForm {
 public:
  using TForm::TForm;
};

class ColorButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellComponentClasses();
    Application->Reset();
    form = CreateNew<TForm>(Application);
    form->SetBounds(0, 0, 200, 100);
    button = Place<TColorButton>(10, 10);
    button->SetCaption("Y");
    button->Font()->SetName("Arial");
    button->Font()->SetHeight(-16);
    button->Font()->SetStyle({fsBold});
    button->Font()->SetColor(clBlack);
  }
  void TearDown() override {
    form->Free();
    Application->Reset();
  }
  // A control of the form at (left, top), as large as the colour button.
  template <class T>
  T* Place(int left, int top, int width = 25, int height = 25) {
    auto* control = new T(form);
    control->SetParent(form);
    control->SetBounds(left, top, width, height);
    return control;
  }
  // The face colour (just inside the margin) and whether the caption shows
  // in `textColor` near the middle.
  TColor Face() {
    bmp = std::make_unique<TBitmap>(button->Width(), button->Height());
    button->PaintWindow(bmp->Canvas());
    return bmp->Canvas()->Pixel(3, 3);
  }
  int PixelsOf(TColor color) {
    int n = 0;
    for (int y = 2; y < button->Height() - 2; ++y)
      for (int x = 2; x < button->Width() - 2; ++x) n += bmp->Canvas()->Pixel(x, y) == ColorToRGB(color) ? 1 : 0;
    return n;
  }
  TForm* form = nullptr;
  TColorButton* button = nullptr;
  std::unique_ptr<TBitmap> bmp;
};

TEST_F(ColorButtonTest, DefaultsAtCreation) {
  EXPECT_EQ(button->Color(), clWindow);
  EXPECT_EQ(button->ColorDown(), clBtnFace);
  EXPECT_FALSE(button->Pressed());
}

TEST_F(ColorButtonTest, DownColourWhileDownOrPressed) {
  button->SetColor(clRed);
  button->SetColorDown(clLime);
  EXPECT_EQ(Face(), ColorToRGB(clRed));
  EXPECT_GT(PixelsOf(clBlack), 10);  // the letter in the font colour
  button->MouseDown(mbLeft, TShiftState({ssLeft}), 5, 5);
  EXPECT_TRUE(button->Pressed());
  EXPECT_EQ(Face(), ColorToRGB(clLime));
  EXPECT_GT(PixelsOf(clBlack), 10);
  button->MouseUp(mbLeft, TShiftState(), 5, 5);
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(Face(), ColorToRGB(clRed));
  button->SetGroupIndex(1);
  button->SetDown(true);
  EXPECT_EQ(Face(), ColorToRGB(clLime));
}

TEST_F(ColorButtonTest, EqualColoursSwapFaceAndCaption) {
  button->SetColor(clBtnFace);
  button->SetColorDown(clBtnFace);
  EXPECT_EQ(Face(), ColorToRGB(clBtnFace));
  button->MouseDown(mbLeft, TShiftState({ssLeft}), 5, 5);
  EXPECT_EQ(Face(), ColorToRGB(clBlack));
  EXPECT_GT(PixelsOf(clBtnFace), 10);  // the letter in the button-face colour
  button->MouseUp(mbLeft, TShiftState(), 5, 5);
  EXPECT_EQ(Face(), ColorToRGB(clBtnFace));
  // Down in its group: the swapped colours stay.
  button->SetGroupIndex(3);
  button->SetDown(true);
  EXPECT_EQ(Face(), ColorToRGB(clBlack));
}

TEST_F(ColorButtonTest, CaptionIsCentred) {
  button->SetColor(clWhite);
  button->SetColorDown(clWhite);
  Face();
  int left = 100, right = -1, top = 100, bottom = -1;
  for (int y = 2; y < 23; ++y)
    for (int x = 2; x < 23; ++x)
      if (bmp->Canvas()->Pixel(x, y) != ColorToRGB(clWhite)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left);
  EXPECT_LE(std::abs((left + right) - 24), 3);  // the middle of 25 pixels
  EXPECT_LE(std::abs((top + bottom) - 24), 5);
}

// Unlike a speed button, the colour button takes the focus by Tab and shows
// it; Space presses it as a click does, in and out of its group.
TEST_F(ColorButtonTest, TakesTheTabShowsTheFocusAndSpacePressesIt) {
  auto* before = Place<TEdit>(40, 10, 60, 21);
  before->SetTabOrder(0);
  auto* other = Place<TColorButton>(10, 50);
  button->SetGroupIndex(1);
  button->AllowAllUp = true;
  other->SetGroupIndex(2);
  other->AllowAllUp = true;
  std::vector<bool> clicks;
  button->OnClick = TNotifyEvent([&](TObject*) { clicks.push_back(button->Down()); });
  form->Show();
  before->SetFocus();
  const std::unique_ptr<TBitmap> unfocused = vcltest::Render(button);
  vcltest::Press(VK_TAB);
  ASSERT_EQ(vcltest::Focused(), button);
  const std::unique_ptr<TBitmap> focused = vcltest::Render(button);
  int differing = 0;
  for (int y = 0; y < button->Height(); ++y)
    for (int x = 0; x < button->Width(); ++x)
      differing += focused->Canvas()->Pixel(x, y) != unfocused->Canvas()->Pixel(x, y) ? 1 : 0;
  EXPECT_GT(differing, 20);  // the dotted frame inside the face
  vcltest::Press(VK_SPACE);
  vcltest::Press(VK_SPACE);
  EXPECT_EQ(clicks, (std::vector<bool>{true, false}));
  vcltest::Press(VK_SPACE);
  EXPECT_TRUE(button->Down());
  vcltest::Press(VK_TAB);
  EXPECT_EQ(vcltest::Focused(), other);
  vcltest::Press(VK_SPACE);
  EXPECT_TRUE(other->Down());
  EXPECT_TRUE(button->Down());  // another group
  // A click focuses it too.
  vcltest::Click(button);
  EXPECT_EQ(vcltest::Focused(), button);
  EXPECT_FALSE(button->Down());
}

// Its group is the colour buttons of its parent with its GroupIndex: one of
// them down at a time, the last one staying down; a speed button of the same
// GroupIndex there is in a group of its own.
TEST_F(ColorButtonTest, ItsGroupIsTheColourButtonsOfItsParent) {
  auto* other = Place<TColorButton>(40, 10);
  auto* speed = Place<TSpeedButton>(70, 10);
  button->SetGroupIndex(1);
  other->SetGroupIndex(1);
  speed->SetGroupIndex(1);
  speed->SetDown(true);
  form->Show();
  vcltest::Click(button);
  EXPECT_TRUE(button->Down());
  vcltest::Click(other);
  EXPECT_TRUE(other->Down());
  EXPECT_FALSE(button->Down());
  vcltest::Click(other);  // the last one down stays down
  EXPECT_TRUE(other->Down());
  EXPECT_TRUE(speed->Down());
  speed->SetDown(false);  // and so does the speed button, alone in its group
  EXPECT_TRUE(speed->Down());
}

TEST_F(ColorButtonTest, FormResourcesPlaceIt) {
  RegisterResource("FORM", "TColorButtonForm",
                   "object ColorButtonForm: TForm\n"
                   "  object YesBtn: TColorButton\n"
                   "    Width = 25\n"
                   "    Caption = 'Y'\n"
                   "    Color = clBtnFace\n"
                   "    ColorDown = clRed\n"
                   "    GroupIndex = 2\n"
                   "    AllowAllUp = True\n"
                   "  end\n"
                   "end\n");
  auto* f = Create<TColorButtonForm>(Application);
  auto* b = dynamic_cast<TColorButton*>(f->FindComponent("YesBtn"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Color(), clBtnFace);
  EXPECT_EQ(b->ColorDown(), clRed);
  EXPECT_EQ(b->GroupIndex(), 2);
  f->Free();
}

}  // namespace

}  // namespace colorbutton_test
