// The buttons built in code: kinds, groups and check states, a bit
// button's glyph, mnemonics and a button pressed by its letter; radio groups.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/stdctrls_test.h"

namespace stdctrls_test {

namespace {

TEST_F(StdCtrls, ButtonsKindsGroupsAndCheckStates) {
  TForm* f = CreateNew<TForm>(Application);
  auto* ok = Place<TBitBtn>(f, 0, 0);
  ok->SetKind(bkOK);
  auto* close = Place<TBitBtn>(f, 80, 0);
  close->SetKind(bkClose);
  EXPECT_EQ(close->Caption(), "&Close");
  EXPECT_EQ(close->ModalResult, mrNone);
  auto* no = Place<TBitBtn>(f, 160, 0);
  no->SetKind(bkNo);
  EXPECT_TRUE(no->Cancel);
  EXPECT_EQ(no->ModalResult, mrNo);

  auto* a = Place<TSpeedButton>(f, 0, 40);
  auto* b = Place<TSpeedButton>(f, 30, 40);
  auto* alone = Place<TSpeedButton>(f, 60, 40);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  alone->SetGroupIndex(2);
  alone->AllowAllUp = true;
  int clicks = 0;
  b->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  f->Show();
  vcltest::Click(a);
  EXPECT_TRUE(a->Down());
  vcltest::Click(b);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  vcltest::Click(b);  // the group needs one down
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(clicks, 2);
  vcltest::Click(alone);
  vcltest::Click(alone);  // all up allowed: toggles
  EXPECT_FALSE(alone->Down());

  auto* check = Place<TCheckBox>(f, 0, 80);
  check->AllowGrayed = true;
  int check_clicks = 0;
  check->OnClick = TNotifyEvent([&](TObject*) { ++check_clicks; });
  vcltest::Click(check);
  EXPECT_EQ(check->State(), cbGrayed);
  vcltest::Click(check);
  EXPECT_EQ(check->State(), cbChecked);
  check->SetChecked(false);  // a change from code fires OnClick too
  EXPECT_EQ(check_clicks, 3);

  auto* c1 = Place<TCoolCheckRadioBox>(f, 0, 100);
  auto* c2 = Place<TCoolCheckRadioBox>(f, 0, 120);
  c1->SetGroupIndex(3);
  c2->SetGroupIndex(3);
  vcltest::Click(c1);
  vcltest::Click(c2);
  EXPECT_FALSE(c1->Checked());
  EXPECT_TRUE(c2->Checked());
  vcltest::Click(c2);  // a radio box is not unchecked by its own click
  EXPECT_TRUE(c2->Checked());

  vcltest::Click(close);
  Application->ProcessMessages();
  EXPECT_FALSE(f->Visible());
}

// Where a button's picture has pixels of one colour inside its edges (and
// its default frame).
std::vector<POINT> PixelsOf(TControl* button, TColor colour) {
  const auto picture = vcltest::Render(button);
  std::vector<POINT> found;
  for (int y = 3; y < picture->Height() - 3; ++y)
    for (int x = 3; x < picture->Width() - 3; ++x)
      if ((picture->Canvas()->Pixel(x, y) & 0xFFFFFF) == ColorToRGB(colour)) found.push_back(POINT{x, y});
  return found;
}

// The left end of a button's caption: its first dark grey pixel inside the
// edges and the focus rectangle.
int CaptionLeft(TBitmap* picture) {
  for (int x = 6; x < picture->Width() - 6; ++x)
    for (int y = 6; y < picture->Height() - 6; ++y) {
      const TColor p = picture->Canvas()->Pixel(x, y);
      const int high = std::max({GetRValue(p), GetGValue(p), GetBValue(p)});
      const int low = std::min({GetRValue(p), GetGValue(p), GetBValue(p)});
      if (high < 112 && high - low < 24) return x;
    }
  return picture->Width();
}

TEST_F(StdCtrls, ABitButtonOfAKindShowsItsKindsGlyphUnlessItHasOneOfItsOwn) {
  TForm* f = CreateNew<TForm>(Application);
  auto* yes = Place<TBitBtn>(f, 0, 0);
  yes->SetBounds(0, 0, 75, 25);
  yes->SetKind(bkYes);
  f->Show();
  // A green check mark left of the caption.
  const TColor green = RGB(0, 128, 0);
  const std::vector<POINT> check = PixelsOf(yes, green);
  ASSERT_GT(check.size(), 30u);
  const int captionLeft = CaptionLeft(vcltest::Render(yes).get());
  for (const POINT& p : check) EXPECT_LT(p.x, captionLeft);

  // Disabled: the same shape in grey.
  yes->SetEnabled(false);
  EXPECT_TRUE(PixelsOf(yes, green).empty());
  const auto disabled = vcltest::Render(yes);
  std::size_t grey = 0;
  for (const POINT& p : check) grey += (disabled->Canvas()->Pixel(p.x, p.y) & 0xFFFFFF) == ColorToRGB(clBtnShadow);
  EXPECT_EQ(grey, check.size());
  yes->SetEnabled(true);

  // A glyph of its own takes the kind's place.
  TBitmap own(16, 16);
  own.Canvas()->Brush()->SetColor(clRed);
  own.Canvas()->FillRect(RECT{0, 0, 16, 15});
  yes->SetGlyph(&own);
  EXPECT_TRUE(PixelsOf(yes, green).empty());
  EXPECT_EQ(PixelsOf(yes, clRed).size(), 16u * 15u);

  // Every kind draws a glyph left of its caption.
  auto* other = Place<TBitBtn>(f, 0, 30);
  other->SetBounds(0, 30, 75, 25);
  for (TBitBtnKind kind : {bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll}) {
    SCOPED_TRACE(kind);
    other->SetKind(kind);
    const auto picture = vcltest::Render(other);
    const int left = CaptionLeft(picture.get());
    int ink = 0;
    for (int y = 3; y < picture->Height() - 3; ++y)
      for (int x = 3; x < left; ++x) ink += (picture->Canvas()->Pixel(x, y) & 0xFFFFFF) != ColorToRGB(clBtnFace);
    EXPECT_GT(ink, 20);
  }
}

TEST_F(StdCtrls, MnemonicsActOnTheControlWhoseCaptionUnderlinesThem) {
  TForm* f = CreateNew<TForm>(Application);
  auto* name = Place<TEdit>(f, 0, 0);
  name->TabStop = true;
  auto* label = Place<TLabel>(f, 0, 30);
  label->SetCaption("N&ame");
  label->FocusControl = name;
  auto* next = Place<TButton>(f, 0, 60);
  next->SetCaption("&Next");
  auto* hidden = Place<TButton>(f, 80, 60);
  hidden->SetCaption("&Prev");
  hidden->SetVisible(false);
  auto* prev = Place<TButton>(f, 160, 60);
  prev->SetCaption("Go &back");
  auto* married = Place<TCheckBox>(f, 0, 90);
  married->SetCaption("&Married");
  auto* speed = Place<TSpeedButton>(f, 100, 90);
  speed->SetCaption("&Help");
  auto* amp = Place<TButton>(f, 200, 90);
  amp->SetCaption("Fish && &chips");
  std::vector<std::string> clicked;
  for (TControl* c : std::vector<TControl*>{next, hidden, prev, speed, amp})
    c->OnClick = TNotifyEvent([&clicked, c](TObject*) { clicked.push_back(c->Caption()); });
  f->Show();
  name->SetFocus();

  vcltest::Press('N', TShiftState{ssAlt});  // Alt+N: Next, not the edit
  vcltest::Press('M', TShiftState{ssAlt});  // the check box takes the focus and toggles
  EXPECT_TRUE(married->Checked());
  EXPECT_EQ(vcltest::Focused(), married);
  vcltest::Press('A', TShiftState{ssAlt});  // the label's control gets the focus
  EXPECT_EQ(vcltest::Focused(), name);
  vcltest::Press('P', TShiftState{ssAlt});  // only a hidden button underlines P: nothing
  vcltest::Press('H', TShiftState{ssAlt});
  vcltest::Press('C', TShiftState{ssAlt});  // "&&" is a plain ampersand
  EXPECT_EQ(clicked, (std::vector<std::string>{"&Next", "&Help", "Fish && &chips"}));
  // Pressed by its letter, as by a click; done, the focus is back in the edit.
  EXPECT_EQ(vcltest::Focused(), name);

  // Without Alt: the edit types the letters; a button, which takes no
  // characters, passes them on as mnemonics.
  name->SetFocus();
  vcltest::Type("nb");
  EXPECT_EQ(name->Text(), "nb");
  EXPECT_EQ(clicked.size(), 3u);
  next->SetFocus();
  vcltest::Type("b");
  EXPECT_EQ(clicked.back(), "Go &back");
}

// A button pressed by its letter acts as a click on it. A push button (and a
// bitmap button) takes the focus first, so that the edit left runs its exit
// handler, and an exit handler that keeps the focus in the edit cancels the
// press; once the click is done the focus goes back to the edit (a click by
// the mouse leaves it on the button). A speed button never takes the focus:
// the edit is not left, and its letter clicks it as the mouse does.
TEST_F(StdCtrls, AButtonPressedByItsLetterActsAsAClickOnIt) {
  enum TKind { kButton, kBitBtn, kSpeedButton };
  const struct {
    const char* name;
    TKind kind;
    bool keeps;  // the edit's exit handler keeps the focus in it
    int exits;
    bool clicked;
    bool focused;  // the button has the focus after a click
  } rows[] = {
      {"push button", kButton, false, 1, true, true},
      {"push button, the edit keeps the focus", kButton, true, 1, false, false},
      {"bitmap button", kBitBtn, false, 1, true, true},
      {"bitmap button, the edit keeps the focus", kBitBtn, true, 1, false, false},
      {"speed button", kSpeedButton, false, 0, true, false},
      {"speed button, the edit would keep the focus", kSpeedButton, true, 0, true, false},
  };
  for (const auto& row : rows) {
    for (const bool byKey : {false, true}) {
      const std::string name = std::string(row.name) + (byKey ? ", Alt+N" : ", a click");
      TForm* f = CreateNew<TForm>(Application);
      auto* edit = Place<TEdit>(f, 0, 0);
      edit->TabStop = true;
      TControl* button = nullptr;
      if (row.kind == kSpeedButton)
        button = Place<TSpeedButton>(f, 0, 40);
      else if (row.kind == kBitBtn)
        button = Place<TBitBtn>(f, 0, 40);
      else
        button = Place<TButton>(f, 0, 40);
      button->SetCaption("&Next");
      int exits = 0;
      int clicks = 0;
      edit->OnExit = TNotifyEvent([&](TObject*) {
        ++exits;
        if (row.keeps) edit->SetFocus();
      });
      button->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
      f->Show();
      edit->SetFocus();
      if (byKey)
        vcltest::Press('N', TShiftState{ssAlt});
      else
        vcltest::Click(button);
      EXPECT_EQ(exits, row.exits) << name;
      EXPECT_EQ(clicks, row.clicked ? 1 : 0) << name;
      EXPECT_EQ(vcltest::Focused(), row.focused && !byKey ? button : edit) << name;
      f->Free();
    }
  }
  // Pressed by its letter, a button whose action asks a question gives the
  // focus back to the edit once it is answered, its caret where it was; one
  // whose action moves the focus leaves it where the action put it.
  for (const bool moves : {false, true}) {
    TForm* f = CreateNew<TForm>(Application);
    auto* edit = Place<TEdit>(f, 0, 0);
    auto* other = Place<TEdit>(f, 0, 30);
    auto* button = Place<TButton>(f, 0, 60);
    button->SetCaption("&Delete");
    button->OnClick = TNotifyEvent([&](TObject*) {
      if (MessageDlg("Delete it?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) == mrNo && moves) other->SetFocus();
    });
    f->Show();
    edit->SetFocus();
    vcltest::Type("ab");
    vcltest::Press(VK_LEFT);
    TDialogScript::Answer(mrNo);
    vcltest::Press('D', TShiftState{ssAlt});
    EXPECT_EQ(vcltest::Focused(), moves ? other : edit) << moves;
    vcltest::Type("c");
    EXPECT_EQ(edit->Text(), moves ? "ab" : "acb") << moves;
    f->Free();
  }
}

TEST_F(StdCtrls, RadioGroupChoosesOneItem) {
  TForm* f = CreateNew<TForm>(Application);
  auto* g = Place<TRadioGroup>(f, 0, 0);
  g->SetBounds(0, 0, 200, 76);
  g->SetColumns(2);
  for (const char* item : {"One", "Two", "Three", "Four"}) g->Items()->Add(item);
  f->Show();
  std::vector<int> clicks;
  g->OnClick = TNotifyEvent([&](TObject*) { clicks.push_back(g->ItemIndex()); });
  EXPECT_EQ(g->ItemIndex(), -1);
  g->SetItemIndex(2);
  g->SetItemIndex(2);  // no change, no event
  g->SetItemIndex(9);  // out of range: none
  // Two columns of two rows below the caption: the second row of the first
  // column, then the first row of the second.
  vcltest::ClickAt(g, 20, 16 + 3 * (76 - 20) / 4);
  vcltest::ClickAt(g, 120, 16 + (76 - 20) / 4);
  vcltest::ClickAt(g, 199, 2);  // the caption band: no item
  EXPECT_EQ(clicks, (std::vector<int>{2, -1, 1, 2}));
  g->Items()->Delete(3);
  g->Items()->Delete(2);
  EXPECT_EQ(g->ItemIndex(), -1);  // its item is gone
}

// Radio buttons of one parent: Tab stops at the checked one, else at the
// first of the group, which takes the focus and shows it but is not chosen
// until Space; the arrows move the choice round the group.
TEST_F(StdCtrls, ARadioGroupWithNothingChosenTakesTheTabAtItsFirstButton) {
  struct Case {
    int checked;  // -1: none
    int tabbed;   // the button Tab stops at
  };
  for (const Case& row : {Case{-1, 0}, Case{1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(row.checked);
    TForm* f = CreateNew<TForm>(Application);
    auto* before = Place<TEdit>(f, 0, 0);
    TRadioButton* radios[] = {Place<TRadioButton>(f, 0, 30), Place<TRadioButton>(f, 120, 30),
                              Place<TRadioButton>(f, 240, 30)};
    radios[0]->SetCaption("Male");
    radios[1]->SetCaption("Female");
    radios[2]->SetCaption("Other");
    radios[2]->SetEnabled(false);  // never takes the focus nor the choice
    auto* after = Place<TEdit>(f, 0, 60);
    if (row.checked >= 0) radios[row.checked]->SetChecked(true);
    f->Show();
    before->SetFocus();
    const std::unique_ptr<TBitmap> unfocused = vcltest::Render(radios[row.tabbed]);
    vcltest::Press(VK_TAB);
    ASSERT_EQ(vcltest::Focused(), radios[row.tabbed]);
    EXPECT_FALSE(SamePicture(vcltest::Render(radios[row.tabbed]).get(), unfocused.get()));  // the focus shows
    for (int i = 0; i < 2; ++i) EXPECT_EQ(radios[i]->Checked(), i == row.checked) << i;
    vcltest::Press(VK_TAB);
    EXPECT_EQ(vcltest::Focused(), after);
    vcltest::Press(VK_TAB, TShiftState({ssShift}));
    EXPECT_EQ(vcltest::Focused(), radios[row.tabbed]);
    if (row.checked < 0) {
      vcltest::Press(VK_SPACE);
      EXPECT_TRUE(radios[0]->Checked());
    }
    vcltest::Press(VK_DOWN);
    EXPECT_EQ(vcltest::Focused(), radios[1 - row.tabbed]);
    EXPECT_TRUE(radios[1 - row.tabbed]->Checked());
    EXPECT_FALSE(radios[row.tabbed]->Checked());
    vcltest::Press(VK_RIGHT);  // round the group, past the disabled one
    EXPECT_EQ(vcltest::Focused(), radios[row.tabbed]);
    EXPECT_TRUE(radios[row.tabbed]->Checked());
    EXPECT_FALSE(radios[2]->Checked());
    f->Free();
  }
}

// A radio group takes the Tab as its buttons would: the focus shows at the
// checked choice, else at the first, which Space checks; the arrows move the
// choice round the group.
TEST_F(StdCtrls, ARadioGroupTakesTheTabAndTheArrowsMoveItsChoice) {
  for (const int chosen : {-1, 1}) {
    SCOPED_TRACE(chosen);
    TForm* f = CreateNew<TForm>(Application);
    auto* before = Place<TEdit>(f, 0, 0);
    auto* g = Place<TRadioGroup>(f, 0, 30);
    g->SetBounds(0, 30, 200, 90);
    g->SetCaption("View");
    for (const char* item : {"Taxpayer View", "Asset Register", "CGT Worksheet"}) g->Items()->Add(item);
    g->SetItemIndex(chosen);
    auto* after = Place<TEdit>(f, 0, 130);
    std::vector<int> clicks;
    g->OnClick = TNotifyEvent([&](TObject*) { clicks.push_back(g->ItemIndex()); });
    f->Show();
    before->SetFocus();
    const std::unique_ptr<TBitmap> unfocused = vcltest::Render(g);
    vcltest::Press(VK_TAB);
    ASSERT_EQ(vcltest::Focused(), g);
    EXPECT_EQ(g->ItemIndex(), chosen);
    EXPECT_FALSE(SamePicture(vcltest::Render(g).get(), unfocused.get()));
    vcltest::Press(VK_SPACE);
    vcltest::Press(VK_DOWN);
    vcltest::Press(VK_DOWN);
    vcltest::Press(VK_UP);
    vcltest::Press(VK_LEFT);
    vcltest::Press(VK_LEFT);
    if (chosen < 0)
      EXPECT_EQ(clicks, (std::vector<int>{0, 1, 2, 1, 0, 2}));
    else
      EXPECT_EQ(clicks, (std::vector<int>{2, 0, 2, 1, 0}));
    vcltest::Press(VK_TAB);
    EXPECT_EQ(vcltest::Focused(), after);
    g->Items()->Clear();  // no choices: no Tab stop
    before->SetFocus();
    vcltest::Press(VK_TAB);
    EXPECT_EQ(vcltest::Focused(), after);
    f->Free();
  }
}

TEST_F(StdCtrls, RadioGroupCaptionsStayInTheirColumns) {
  // A caption too long for its column is cut at the column's edge: the
  // item beside it shows as it would beside an empty caption.
  TForm* f = CreateNew<TForm>(Application);
  auto* g = Place<TRadioGroup>(f, 0, 0);
  g->SetBounds(0, 0, 144, 66);
  g->SetColumns(2);
  g->Font()->SetName("Arial");
  g->Font()->SetHeight(-12);
  const auto picture = [&](const char* first) {
    g->Items()->Clear();
    for (const char* item : {first, "Real estate", "Other", "Collectable"}) g->Items()->Add(item);
    return vcltest::Render(g);
  };
  const std::unique_ptr<TBitmap> beside_long = picture("Shares/units and more");
  const std::unique_ptr<TBitmap> beside_empty = picture("");
  // The second column: from 8 + (144 - 16) / 2 on, below the caption band.
  int differing = 0;
  for (int y = 16; y < 62; ++y)
    for (int x = 72; x < 136; ++x)
      if (beside_long->Canvas()->Pixel(x, y) != beside_empty->Canvas()->Pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
}

}  // namespace

}  // namespace stdctrls_test
