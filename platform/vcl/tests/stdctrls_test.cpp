// The standard controls built in code: edits and the clipboard, memos, combo
// and list boxes, notebooks, rich text and the file list (the buttons and
// radio groups are in stdbuttons_test.cpp).
#include "platform/vcl/tests/stdctrls_test.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"

namespace stdctrls_test {

namespace {

TEST_F(StdCtrls, EditSelectionClipboardAndModified) {
  TForm* f = CreateNew<TForm>(Application);
  auto* e = Place<TEdit>(f, 0, 0);
  auto* other = Place<TEdit>(f, 0, 30);
  int changes = 0;
  bool modified_seen = false;
  e->OnChange = TNotifyEvent([&](TObject*) {
    ++changes;
    modified_seen = e->Modified;
  });
  e->SetText("hello world");
  EXPECT_FALSE(e->Modified);  // set from code
  f->Show();
  ASSERT_EQ(vcltest::Focused(), e);
  EXPECT_EQ(e->SelText(), "hello world");  // selected on entry
  vcltest::Press(VK_HOME);
  vcltest::Press(VK_RIGHT, {ssShift});
  vcltest::Press(VK_RIGHT, {ssShift});
  EXPECT_EQ(e->SelText(), "he");
  vcltest::Press('C', {ssCtrl});
  EXPECT_EQ(Clipboard()->AsText(), "he");
  vcltest::Press(VK_END);
  vcltest::Press('V', {ssCtrl});
  EXPECT_EQ(e->Text(), "hello worldhe");
  EXPECT_TRUE(e->Modified);
  EXPECT_TRUE(modified_seen);  // OnChange sees the user's change as modified
  vcltest::Press(VK_LEFT, {ssShift});
  vcltest::Press('X', {ssCtrl});
  EXPECT_EQ(e->Text(), "hello worldh");
  EXPECT_EQ(Clipboard()->AsText(), "e");
  vcltest::Press(VK_BACK);
  vcltest::Press(VK_HOME);
  vcltest::Press(VK_DELETE);
  EXPECT_EQ(e->Text(), "ello world");
  vcltest::Press('A', {ssCtrl});  // selects the whole text
  EXPECT_EQ(e->SelText(), "ello world");
  vcltest::Press(VK_END);

  // Read-only: keys move but change nothing; copying still works.
  e->ReadOnly = true;
  e->SelectAll();
  vcltest::Type("zz");
  vcltest::Press(VK_DELETE);
  EXPECT_EQ(e->Text(), "ello world");
  vcltest::Press(VK_INSERT, {ssCtrl});
  EXPECT_EQ(Clipboard()->AsText(), "ello world");

  // A paste is cut to the room MaxLength leaves; letter case follows CharCase.
  other->MaxLength = 5;
  other->SetCharCase(ecLowerCase);
  other->SetFocus();
  Clipboard()->SetAsText("ABCDEFGH");
  vcltest::Press(VK_INSERT, {ssShift});
  EXPECT_EQ(other->Text(), "abcde");
  EXPECT_GT(changes, 0);

  // A masked edit (a password) shows its mask and gives nothing to the
  // clipboard, by any of the keys.
  e->SetFocus();  // neither edit drawn shows a caret or a selection
  auto* stars = Place<TEdit>(f, 0, 60);
  stars->SetText("******");
  other->SetText("secret");
  other->SetBounds(0, 90, stars->Width(), stars->Height());
  EXPECT_FALSE(SamePicture(vcltest::Render(other).get(), vcltest::Render(stars).get()));
  other->PasswordChar = '*';
  EXPECT_TRUE(SamePicture(vcltest::Render(other).get(), vcltest::Render(stars).get()));
  Clipboard()->SetAsText("before");
  other->SetFocus();
  other->SelectAll();
  vcltest::Press('C', {ssCtrl});
  vcltest::Press(VK_INSERT, {ssCtrl});
  vcltest::Press(VK_DELETE, {ssShift});
  other->CopyToClipboard();
  EXPECT_EQ(Clipboard()->AsText(), "before");
}

TEST_F(StdCtrls, LabelsFitTheirCaptionWhenAutoSized) {
  TForm* f = CreateNew<TForm>(Application);
  auto* label = new TLabel(f);
  label->SetParent(f);
  label->SetBounds(10, 10, 65, 17);
  label->SetCaption("Tax file number");
  const int wide = label->Width();
  EXPECT_GT(wide, 65);  // the design width no longer cuts the caption
  TCanvas measure;
  measure.SetFont(label->Font());
  EXPECT_EQ(wide, measure.TextWidth("Tax file number"));
  label->SetCaption("TFN");
  EXPECT_LT(label->Width(), wide);

  auto* right = new TLabel(f);
  right->SetParent(f);
  right->Alignment = taRightJustify;
  right->SetBounds(100, 40, 65, 17);
  right->SetCaption("A much longer caption");
  EXPECT_EQ(right->Left() + right->Width(), 165);  // the right edge stays

  auto* fixed = new TLabel(f);
  fixed->SetParent(f);
  fixed->AutoSize = false;
  fixed->SetBounds(10, 70, 65, 17);
  fixed->SetCaption("Tax file number");
  EXPECT_EQ(fixed->Width(), 65);

  auto* wrapped = new TLabel(f);
  wrapped->SetParent(f);
  wrapped->WordWrap = true;
  wrapped->SetBounds(10, 100, 80, 17);
  wrapped->SetCaption("several words that cannot stand on one short line");
  EXPECT_EQ(wrapped->Width(), 80);
  EXPECT_GT(wrapped->Height(), 17);
}

TEST_F(StdCtrls, MemoLinesFollowTheText) {
  TForm* f = CreateNew<TForm>(Application);
  auto* m = Place<TMemo>(f, 0, 0);
  m->Lines()->Add("first");
  m->Lines()->Add("second");
  EXPECT_EQ(m->Text(), "first\r\nsecond");
  f->Show();
  m->SetSelStart(static_cast<int>(m->Text().size()));
  vcltest::Press(VK_RETURN);  // a memo keeps Enter for a new line
  vcltest::Type("third");
  ASSERT_EQ(m->Lines()->Count(), 3);
  EXPECT_EQ(m->Lines()->Strings(2), "third");
  vcltest::Press(VK_UP);
  vcltest::Press(VK_HOME);
  vcltest::Type(">");
  EXPECT_EQ(m->Lines()->Strings(1), ">second");
  m->SetText("a\nb");
  EXPECT_EQ(m->Lines()->Count(), 2);
}

// The text area of a memo's picture (inside the border, left of the scroll bar).
std::unique_ptr<TBitmap> MemoText(TMemo* m) {
  const auto picture = vcltest::Render(m);
  auto part = std::make_unique<TBitmap>(m->Width() - 4 - 16, m->Height() - 4);
  part->Canvas()->CopyRect(RECT{0, 0, part->Width(), part->Height()}, picture->Canvas(),
                           RECT{2, 2, 2 + part->Width(), 2 + part->Height()});
  return part;
}

TEST_F(StdCtrls, AMemoWithAScrollBarScrollsByBarWheelAndKeysAndKeepsTheCaretInView) {
  TForm* f = CreateNew<TForm>(Application);
  f->SetBounds(0, 0, 400, 300);
  auto* m = Place<TMemo>(f, 10, 10);
  m->SetBounds(10, 10, 200, 120);
  m->ScrollBars = ssVertical;
  auto* other = Place<TMemo>(f, 10, 150);  // the same memo, its text starting lower down
  other->SetBounds(10, 150, 200, 120);
  other->ScrollBars = ssVertical;
  for (int i = 0; i < 40; ++i) m->Lines()->Add("line " + std::to_string(i));
  f->Show();
  m->SetFocus();
  const int visible = m->VisibleLineCount();
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(m->Font());
  EXPECT_EQ(visible, (120 - 4 - 1) / measure.Canvas()->TextHeight("W"));
  ASSERT_LT(visible, 40);
  auto first = [m] { return static_cast<int>(m->Perform(EM_GETFIRSTVISIBLELINE, 0, 0)); };
  auto shows_from = [&](int line) {
    other->Lines()->Clear();
    for (int i = line; i < 40; ++i) other->Lines()->Add("line " + std::to_string(i));
    return vcltest::PixelDifference(MemoText(m).get(), MemoText(other).get(), 0) == 0.0;
  };
  EXPECT_EQ(first(), 0);
  EXPECT_TRUE(shows_from(0));

  // The keys: the caret stays in view.
  vcltest::Press(VK_END, TShiftState{ssCtrl});
  EXPECT_EQ(m->CaretPos().y, 39);
  EXPECT_EQ(first(), 40 - visible);
  EXPECT_TRUE(shows_from(40 - visible));
  vcltest::Press(VK_HOME, TShiftState{ssCtrl});
  EXPECT_EQ(first(), 0);
  vcltest::Press(VK_NEXT);
  EXPECT_EQ(m->CaretPos().y, visible);
  EXPECT_EQ(first(), visible);
  vcltest::Press(VK_PRIOR);
  EXPECT_EQ(first(), 0);
  EXPECT_EQ(m->CaretPos().y, 0);
  for (int i = 0; i < visible; ++i) vcltest::Press(VK_DOWN);
  EXPECT_EQ(first(), 1);

  // The wheel: three lines a notch.
  auto wheel = [m](int notches) {
    const auto delta = static_cast<unsigned short>(static_cast<short>(notches * WHEEL_DELTA));
    m->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(delta) << 16, 0);
  };
  wheel(-2);
  EXPECT_EQ(first(), 7);
  EXPECT_TRUE(shows_from(7));
  wheel(1);
  EXPECT_EQ(first(), 4);
  wheel(5);
  EXPECT_EQ(first(), 0);

  // The bar: an arrow scrolls a line, the track a page, the thumb follows the mouse.
  const int bar_x = m->Width() - 2 - 8;
  vcltest::ClickAt(m, bar_x, m->Height() - 2 - 8);
  EXPECT_EQ(first(), 1);
  vcltest::ClickAt(m, bar_x, 2 + 8);
  EXPECT_EQ(first(), 0);
  vcltest::ClickAt(m, bar_x, m->Height() - 2 - 16 - 3);
  EXPECT_EQ(first(), visible);
  vcltest::ClickAt(m, bar_x, 2 + 16 + 2);
  EXPECT_EQ(first(), 0);
  m->Perform(WM_LBUTTONDOWN, 1, (static_cast<LPARAM>(2 + 16 + 3) << 16) | bar_x);
  m->Perform(WM_MOUSEMOVE, 1, (static_cast<LPARAM>(m->Height() - 5) << 16) | bar_x);
  EXPECT_EQ(first(), 40 - visible);
  m->Perform(WM_MOUSEMOVE, 1, (static_cast<LPARAM>(2) << 16) | bar_x);
  m->Perform(WM_LBUTTONUP, 0, (static_cast<LPARAM>(2) << 16) | bar_x);
  EXPECT_EQ(first(), 0);
  m->Perform(WM_MOUSEMOVE, 0, (static_cast<LPARAM>(m->Height() - 5) << 16) | bar_x);
  EXPECT_EQ(first(), 0);  // the button is up: the thumb stays

  // Typing at the end brings the end into view again; a shorter text scrolls back.
  m->SetSelStart(static_cast<int>(m->Text().size()));
  vcltest::Type("!");
  EXPECT_EQ(m->Lines()->Strings(39), "line 39!");
  EXPECT_EQ(first(), 40 - visible);
  m->SetText("one\r\ntwo");
  EXPECT_EQ(first(), 0);
}

TEST_F(StdCtrls, DisabledControlsDrawGreyed) {
  TForm* f = CreateNew<TForm>(Application);
  f->SetBounds(0, 0, 400, 300);
  auto* edit = Place<TEdit>(f, 10, 10);
  edit->SetText("Edit text");
  auto* memo = Place<TMemo>(f, 10, 40);
  memo->SetText("Memo text");
  auto* combo = Place<TComboBox>(f, 10, 140);
  combo->Items()->Add("Combo text");
  combo->SetItemIndex(0);
  auto* check = Place<TCheckBox>(f, 200, 10);
  check->SetCaption("Check");
  check->SetChecked(true);
  auto* radio = Place<TRadioButton>(f, 200, 40);
  radio->SetCaption("Radio");
  radio->SetChecked(true);
  auto* button = Place<TButton>(f, 200, 80);
  button->SetCaption("Button");
  // The dark pixels (the text's), a few pixels in from the frame.
  auto dark = [](TControl* c) {
    const auto picture = vcltest::Render(c);
    int n = 0;
    for (int y = 3; y < picture->Height() - 3; ++y)
      for (int x = 3; x < picture->Width() - 3; ++x) {
        const TColor rgb = ColorToRGB(picture->Canvas()->Pixel(x, y));
        n += (rgb & 0xFF) < 0x50 && ((rgb >> 8) & 0xFF) < 0x50 && ((rgb >> 16) & 0xFF) < 0x50 ? 1 : 0;
      }
    return n;
  };
  for (TControl* c : std::vector<TControl*>{edit, memo, combo, check, radio, button}) {
    SCOPED_TRACE(c->ClassName());
    const int enabled = dark(c);
    c->SetEnabled(false);
    // The text turns grey: its dark pixels go.
    EXPECT_LT(dark(c), enabled - 10);
    // The face of an edit, a memo and a combo box turns the button colour.
    if (c == edit || c == memo || c == combo) {
      EXPECT_EQ(vcltest::Render(c)->Canvas()->Pixel(c->Width() / 2, 4), ColorToRGB(clBtnFace));
    }
  }
}

TEST_F(StdCtrls, ComboBoxTypingChoosingAndText) {
  TForm* f = CreateNew<TForm>(Application);
  auto* c = Place<TComboBox>(f, 0, 0);
  for (const char* s : {"Apple", "Banana", "Blueberry"}) c->Items()->Add(s);
  std::vector<std::string> log;
  c->OnChange = TNotifyEvent([&](TObject*) { log.push_back("change " + c->Text()); });
  c->OnClick = TNotifyEvent([&](TObject*) { log.push_back("click"); });
  c->OnDropDown = TNotifyEvent([&](TObject*) { log.push_back("drop"); });
  c->SetText("banana");  // from code: selects the item, fires nothing
  EXPECT_EQ(c->ItemIndex(), 1);
  EXPECT_TRUE(log.empty());
  f->Show();
  vcltest::Press(VK_DOWN);
  EXPECT_EQ(c->Text(), "Blueberry");
  vcltest::Press(VK_END);
  vcltest::Type("!");  // a drop-down box takes typing
  EXPECT_EQ(c->Text(), "Blueberry!");
  EXPECT_EQ(c->ItemIndex(), -1);
  vcltest::Press(VK_F4);
  EXPECT_TRUE(c->DroppedDown());
  c->ChooseItem(0);
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_EQ(log, (std::vector<std::string>{"click", "change Blueberry", "change Blueberry!", "drop", "click",
                                           "change Apple"}));
  c->SetStyle(csDropDownList);
  c->SetText("no such");
  EXPECT_EQ(c->Text(), "");
  EXPECT_EQ(c->ItemIndex(), -1);
  vcltest::Type("b");
  vcltest::Type("b");  // the same letter again: the next item with it
  EXPECT_EQ(c->Text(), "Blueberry");
}

TEST_F(StdCtrls, ListBoxSelectsByMouseAndKeys) {
  TForm* f = CreateNew<TForm>(Application);
  auto* l = Place<TListBox>(f, 0, 0);
  l->SetItemHeight(14);
  for (const char* s : {"Shares", "Trust", "Unit trust", "Other"}) l->Items()->Add(s);
  int clicks = 0;
  l->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  f->Show();
  EXPECT_EQ(l->ItemIndex(), -1);
  vcltest::ClickAt(l, 10, 2 + 14 * 2 + 3);
  EXPECT_EQ(l->ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  vcltest::ClickAt(l, 10, 90);  // below the items: nothing selected changes
  EXPECT_EQ(l->ItemIndex(), 2);
  vcltest::Press(VK_DOWN);
  EXPECT_EQ(l->ItemIndex(), 3);
  vcltest::Type("s");
  EXPECT_EQ(l->ItemIndex(), 0);
  l->SetItemIndex(-1);
  EXPECT_EQ(l->ItemIndex(), -1);
}

// More items than rows: a bar at the right edge scrolls the list by its
// arrows, track and thumb, and the wheel three items a notch; the items stand
// beside the bar. A list whose items all show has no bar.
TEST_F(StdCtrls, AListBoxWithMoreItemsThanRowsScrollsByBarAndWheel) {
  TForm* f = CreateNew<TForm>(Application);
  auto* l = Place<TListBox>(f, 0, 0);
  l->SetBounds(0, 0, 120, 4 + 5 * 14 + 6);  // five whole rows and part of a sixth
  l->SetItemHeight(14);
  for (int i = 0; i < 5; ++i) l->Items()->Add("item " + std::to_string(i));
  f->Show();
  EXPECT_FALSE(l->ShowsScrollBar());
  EXPECT_EQ(l->ItemRect(0).right, l->ClientWidth() - 2);
  for (int i = 5; i < 12; ++i) l->Items()->Add("item " + std::to_string(i));
  ASSERT_TRUE(l->ShowsScrollBar());
  EXPECT_EQ(l->ItemRect(0).right, l->ClientWidth() - 2 - 16);
  const int last_top = 12 - 5;

  auto wheel = [l](int notches) {
    const auto delta = static_cast<unsigned short>(static_cast<short>(notches * WHEEL_DELTA));
    l->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(delta) << 16, 0);
  };
  wheel(-1);
  EXPECT_EQ(l->TopIndex(), 3);
  wheel(-5);
  EXPECT_EQ(l->TopIndex(), last_top);  // the last item at the bottom, no further
  wheel(1);
  EXPECT_EQ(l->TopIndex(), last_top - 3);
  wheel(5);
  EXPECT_EQ(l->TopIndex(), 0);

  const int bar_x = l->ClientWidth() - 2 - 8;
  vcltest::ClickAt(l, bar_x, l->ClientHeight() - 2 - 8);  // the lower arrow
  EXPECT_EQ(l->TopIndex(), 1);
  vcltest::ClickAt(l, bar_x, 2 + 8);  // the upper arrow
  EXPECT_EQ(l->TopIndex(), 0);
  vcltest::ClickAt(l, bar_x, l->ClientHeight() - 2 - 16 - 2);  // the track below the thumb
  EXPECT_EQ(l->TopIndex(), 5);
  EXPECT_EQ(l->ItemIndex(), -1);  // a click on the bar chooses nothing
  // The thumb: 5 of 12 items of the track between the arrows, at 5 of 7.
  const int track = l->ClientHeight() - 4 - 2 * 16;
  const int thumb = track * 5 / 12;
  const int thumb_middle = 2 + 16 + (track - thumb) * 5 / 7 + thumb / 2;
  l->Perform(WM_LBUTTONDOWN, 1, (static_cast<LPARAM>(thumb_middle) << 16) | bar_x);
  l->Perform(WM_MOUSEMOVE, 1, (static_cast<LPARAM>(2) << 16) | bar_x);
  l->Perform(WM_LBUTTONUP, 0, (static_cast<LPARAM>(2) << 16) | bar_x);
  EXPECT_EQ(l->TopIndex(), 0);

  // A click on a row beside the bar chooses the item it shows.
  wheel(-1);
  vcltest::ClickAt(l, 10, 2 + 14 + 3);
  EXPECT_EQ(l->ItemIndex(), 4);
}

TEST_F(StdCtrls, AScaledListBoxScalesItsItemsWithItsFont) {
  TForm* f = CreateNew<TForm>(Application);
  auto* l = Place<TListBox>(f, 0, 0);
  l->SetParentFont(false);
  l->Font()->SetHeight(-12);
  for (const char* s : {"Shares", "Trust"}) l->Items()->Add(s);
  f->ScaleBy(2, 1);
  EXPECT_EQ(l->Font()->Height(), -24);
  EXPECT_EQ(l->ItemHeight(), 32);
  const RECT second = l->ItemRect(1);
  EXPECT_EQ(second.bottom - second.top, 32);
  TCanvas measure;
  measure.SetFont(l->Font());
  EXPECT_GE(l->ItemHeight(), measure.TextHeight("Shares"));
}

TEST_F(StdCtrls, NotebookPagesAndTabSet) {
  TForm* f = CreateNew<TForm>(Application);
  auto* book = Place<TNotebook>(f, 0, 0);
  EXPECT_EQ(book->Pages()->CommaText(), "Default");
  book->Pages()->SetCommaText("Active,Lodged,Other");
  ASSERT_EQ(book->PageCount(), 3);
  book->SetActivePage("lodged");
  EXPECT_EQ(book->PageIndex(), 1);
  EXPECT_TRUE(book->Page(1)->Visible());
  EXPECT_FALSE(book->Page(0)->Visible());
  book->Pages()->Delete(2);
  EXPECT_EQ(book->PageCount(), 2);

  auto* tabs = Place<TTabSet>(f, 0, 160);
  tabs->Tabs()->SetCommaText("Page1,Page2,Page3");
  tabs->SetTabIndex(0);
  tabs->OnChange = TTabChangeEvent([&](TObject*, int tab, bool& allow) { allow = tab != 2; });
  f->Show();
  const RECT second = tabs->ItemRect(1);
  vcltest::ClickAt(tabs, (second.left + second.right) / 2, 5);
  EXPECT_EQ(tabs->TabIndex(), 1);
  const RECT third = tabs->ItemRect(2);
  vcltest::ClickAt(tabs, (third.left + third.right) / 2, 5);
  EXPECT_EQ(tabs->TabIndex(), 1);  // refused by OnChange
}

TEST_F(StdCtrls, RichEditColoursSelections) {
  TForm* f = CreateNew<TForm>(Application);
  auto* r = Place<TRichEdit>(f, 0, 0);
  r->ReadOnly = true;
  r->SetText("Payer: John Citizen pays");
  const int at = r->FindText("john citizen", 0, static_cast<int>(r->Text().size()));
  ASSERT_EQ(at, 7);
  r->SetSelStart(at);
  r->SetSelLength(12);
  r->SelAttributes()->SetColor(clRed);
  r->SelAttributes()->SetStyle({fsBold});
  EXPECT_EQ(r->CharFormat(7).Color, clRed);
  EXPECT_TRUE(r->CharFormat(18).Style.Contains(fsBold));
  EXPECT_EQ(r->CharFormat(19).Color, clWindowText);
  r->SetSelStart(0);
  r->SetSelLength(0);
  f->Show();
  auto picture = vcltest::Render(r);
  bool red = false;
  for (int x = 0; x < picture->Width() && !red; ++x)
    for (int y = 0; y < picture->Height() && !red; ++y) {
      const TColor p = picture->Canvas()->Pixel(x, y);
      red = GetRValue(p) > 200 && GetGValue(p) < 80 && GetBValue(p) < 80;
    }
  EXPECT_TRUE(red);
}

TEST_F(StdCtrls, FileListBoxListsTheMatchingFiles) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vcl_filelist_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  std::filesystem::create_directories(dir / "sub.txt");
  for (const char* n : {"b.TXT", "a.txt", "c.doc", "noext"}) std::ofstream(dir / n) << "x";
  TForm* f = CreateNew<TForm>(Application);
  auto* l = Place<TFileListBox>(f, 0, 0);
  l->SetDirectory(dir.string());
  EXPECT_EQ(l->Items()->CommaText(), "a.txt,b.TXT,c.doc,noext");
  l->SetMask("*.txt");
  EXPECT_EQ(l->Items()->CommaText(), "a.txt,b.TXT");
  l->SetFileName((dir / "B.txt").string());
  EXPECT_EQ(l->FileName(), (dir / "b.TXT").string());
  std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace stdctrls_test
