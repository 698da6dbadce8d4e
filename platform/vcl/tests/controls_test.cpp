// Layout, sizing, focus keys and closing of forms built in code.
#include "platform/vcl/tests/vcl_test.h"

namespace controls_test {

namespace {

using Controls = VclTest;

TEST_F(Controls, AlignmentAndScaling) {
  TForm* f = CreateNew<TForm>(Application);
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 628, 417);
  auto* top = new TEdit(f);
  top->SetParent(f);
  top->SetHeight(24);
  top->SetAlign(alTop);
  auto* bottom = new TEdit(f);
  bottom->SetParent(f);
  bottom->SetHeight(36);
  bottom->SetAlign(alBottom);
  auto* left = new TEdit(f);
  left->SetParent(f);
  left->SetWidth(162);
  left->SetAlign(alLeft);
  auto* client = new TEdit(f);
  client->SetParent(f);
  client->SetAlign(alClient);
  auto r = [](TControl* c) {
    return std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "," + std::to_string(c->Width()) + "," +
           std::to_string(c->Height());
  };
  EXPECT_EQ(r(top), "0,0,628,24");
  EXPECT_EQ(r(bottom), "0,381,628,36");
  EXPECT_EQ(r(left), "0,24,162,357");
  EXPECT_EQ(r(client), "162,24,466,357");
  f->SetBounds(0, 0, 700, 500);
  EXPECT_EQ(r(client), "162,24,538,440");
  bottom->Hide();
  EXPECT_EQ(r(client), "162,24,538,476");

  auto* plain = new TButton(f);
  plain->SetParent(f);
  plain->SetBounds(10, 20, 75, 25);
  plain->SetParentFont(false);
  plain->Font()->SetHeight(-11);
  plain->ChangeScale(4, 3);
  EXPECT_EQ(r(plain), "13,27,100,33");
  EXPECT_EQ(plain->Font()->Height(), -15);
  plain->ScaleBy(3, 4);  // ScaleBy keeps the position
  EXPECT_EQ(r(plain), "13,27,75,25");
}

// The form's client area lies inside its frame and caption (a sizeable
// border: 4 pixels at the sides, a caption bar of 23 above the client area).
TEST_F(Controls, ClientToScreenAddsTheOffsetsOfEveryParent) {
  struct TCase {
    TFormBorderStyle Border;
    POINT Client;  // the form's client area on the screen
  };
  for (const TCase& c : {TCase{bsNone, POINT{100, 50}}, TCase{bsSizeable, POINT{104, 73}}}) {
    SCOPED_TRACE(c.Border);
    TForm* f = CreateNew<TForm>(Application);
    f->SetBorderStyle(c.Border);
    f->SetBounds(100, 50, 400, 300);
    auto* panel = new TPanel(f);
    panel->SetParent(f);
    panel->SetBounds(10, 20, 200, 100);
    auto* button = new TButton(f);
    button->SetParent(panel);
    button->SetBounds(3, 4, 75, 25);
    EXPECT_EQ(button->ClientToScreen(POINT{5, 6}).x, c.Client.x + 18);
    EXPECT_EQ(button->ClientToScreen(POINT{5, 6}).y, c.Client.y + 30);
    EXPECT_EQ(f->ClientToScreen(POINT{0, 0}).x, c.Client.x);
    EXPECT_EQ(f->ClientToScreen(POINT{0, 0}).y, c.Client.y);
    f->Free();
  }
}

// A pop-up is a window of its own: it has no parent and refuses one, it
// shows while it is visible (the one shown last lies above), and a click in
// it leaves the keyboard where it was.
TEST_F(Controls, APopupShowsWithoutAParentAndTakesNoFocus) {
  TForm* f = CreateNew<TForm>(Application);
  f->SetBounds(100, 50, 400, 300);
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  f->Show();
  edit->SetFocus();
  auto* first = new TListBox(f);
  first->SetParent(f);
  first->SetPopup(true);
  first->Items()->Add("One");
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_THROW(first->SetParent(f), EInvalidOperation);
  EXPECT_TRUE(first->Showing());
  auto* second = new TListBox(f);
  second->Hide();
  second->SetPopup(true);
  EXPECT_EQ(ShownPopups(), std::vector<TWinControl*>{first});
  second->Show();
  first->Hide();
  first->Show();
  EXPECT_EQ(ShownPopups(), (std::vector<TWinControl*>{second, first}));
  // Its bounds are the screen's: a point of it is where it stands.
  first->SetBounds(600, 400, 100, 50);
  EXPECT_EQ(first->ClientToScreen(POINT{5, 6}).x, 605);
  EXPECT_EQ(first->ClientToScreen(POINT{5, 6}).y, 406);
  for (const UINT msg : {WM_LBUTTONDOWN, WM_LBUTTONUP}) PostMessage(first->Handle(), msg, 0, (8 << 16) | 10);
  Application->ProcessMessages();
  EXPECT_EQ(first->ItemIndex(), 0);
  EXPECT_TRUE(edit->Focused());
  second->SetPopup(false);
  first->Free();
  EXPECT_TRUE(ShownPopups().empty());
}

class TSizedForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<std::string> log;
  void CanResize4To3(TObject*, int& w, int& h, bool&) {
    if (h != Height())
      w = h / 3 * 4;
    else if (w != Width())
      h = w / 4 * 3;
  }
  void MinSize(TMessage& m) {
    auto* info = reinterpret_cast<MINMAXINFO*>(m.LParam);
    info->ptMinTrackSize = POINT{500, 400};
  }
  void Moved(TMessage&) { log.push_back("moved " + std::to_string(Left()) + "," + std::to_string(Top())); }
  void Resized(TObject*) { log.push_back("resized " + std::to_string(Width()) + "x" + std::to_string(Height())); }
  static void Publish(TBinder<TSizedForm>& b) {
    b.Message(WM_GETMINMAXINFO, &TSizedForm::MinSize).Message(WM_MOVE, &TSizedForm::Moved);
  }
};

TEST_F(Controls, ResizeRulesMinimumSizeAndMoves) {
  auto* f = CreateNew<TSizedForm>(Application);
  f->SetBounds(0, 0, 640, 480);
  f->OnCanResize = TCanResizeEvent(f, &TSizedForm::CanResize4To3);
  f->OnResize = TNotifyEvent(f, &TSizedForm::Resized);
  f->UserResize(800, 480);
  EXPECT_EQ(f->Width(), 800);
  EXPECT_EQ(f->Height(), 600);
  f->UserResize(300, 200);  // not below the minimum tracking size
  EXPECT_EQ(f->Width(), 532);
  EXPECT_EQ(f->Height(), 400);
  f->UserMove(30, 40);
  EXPECT_EQ(f->log, (std::vector<std::string>{"resized 800x600", "resized 532x400", "moved 30,40"}));
  EXPECT_EQ(f->ClientWidth(), 524);
  EXPECT_EQ(f->ClientHeight(), 373);
}

TEST_F(Controls, TabEnterEscapeAndArrowsMoveAsDialogsDo) {
  TForm* f = CreateNew<TForm>(Application);
  auto* a = new TEdit(f);
  a->SetParent(f);
  auto* b = new TEdit(f);
  b->SetParent(f);
  auto* hidden = new TEdit(f);
  hidden->SetParent(f);
  hidden->Hide();
  auto* ok = new TButton(f);
  ok->SetParent(f);
  ok->Default = true;
  ok->ModalResult = mrOk;
  auto* cancel = new TButton(f);
  cancel->SetParent(f);
  cancel->Cancel = true;
  int clicks = 0;
  ok->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  b->SetTabOrder(0);
  f->Show();
  EXPECT_EQ(FocusedWindow(), b);
  SimulateKey(VK_TAB);
  EXPECT_EQ(FocusedWindow(), a);
  SimulateKey(VK_TAB);
  EXPECT_EQ(FocusedWindow(), ok);  // the hidden edit is passed over
  SimulateKey(VK_TAB, {ssShift});
  EXPECT_EQ(FocusedWindow(), a);
  SimulateKey(VK_RETURN);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f->ModalResult, mrOk);
  cancel->SetFocus();
  SimulateKey(VK_RETURN);  // the focused button, not the default one
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f->ModalResult, mrNone);
  // Disabling the focused control moves the focus away (with its exit event).
  int exits = 0;
  a->OnExit = TNotifyEvent([&](TObject*) { ++exits; });
  a->SetFocus();
  a->SetEnabled(false);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(a->Focused());
  EXPECT_THROW(a->SetFocus(), EInvalidOperation);
}

TEST_F(Controls, FreeingTheFocusedControlLeavesNoFocusBehind) {
  TForm* f = CreateNew<TForm>(Application);
  f->SetBounds(0, 0, 300, 200);
  auto* panel = new TPanel(f);
  panel->SetParent(f);
  auto* inner = new TEdit(f);
  inner->SetParent(panel);
  auto* other = new TEdit(f);
  other->SetParent(f);
  f->Show();
  inner->SetFocus();
  ASSERT_EQ(f->ActiveControl(), inner);
  panel->Free();  // frees the focused edit inside it
  EXPECT_EQ(f->ActiveControl(), nullptr);
  other->SetFocus();  // no walk through freed controls
  EXPECT_EQ(f->ActiveControl(), other);
  other->Free();
  EXPECT_EQ(f->ActiveControl(), nullptr);
}

// A form inside another, given the focus, passes it on as a form's window
// does: to the control inside that has it, else to its first control in
// the tab order; only a form with nothing to focus takes it itself, and
// then its letters are the buttons' accelerators.
TEST_F(Controls, AFormInsideAnotherPassesTheFocusOnToItsControls) {
  TForm* frame = CreateNew<TForm>(Application);
  frame->SetBounds(0, 0, 400, 300);
  auto* button = new TButton(frame);
  button->SetParent(frame);
  button->SetCaption("&Prev");
  int presses = 0;
  button->OnClick = TNotifyEvent([&](TObject*) { ++presses; });
  frame->Show();
  TForm* page = CreateNew<TForm>(Application);
  page->SetParent(frame);
  page->Show();
  auto* first = new TEdit(page);
  first->SetParent(page);
  auto* second = new TEdit(page);
  second->SetParent(page);
  button->SetFocus();
  page->SetFocus();
  EXPECT_EQ(FocusedWindow(), first);
  second->SetFocus();
  page->SetFocus();
  EXPECT_EQ(FocusedWindow(), second);
  SimulateTyping("Pa");
  EXPECT_EQ(second->Text(), "Pa");
  EXPECT_EQ(presses, 0);

  first->Free();
  second->Free();
  page->SetFocus();
  EXPECT_EQ(FocusedWindow(), page);
  SimulateTyping("p");
  EXPECT_EQ(presses, 1);
}

TEST_F(Controls, CloseAsksAndActs) {
  TForm* main = CreateNew<TForm>(Application);
  Application->SetMainForm(main);
  TForm* other = CreateNew<TForm>(Application);
  bool allow = false;
  std::vector<std::string> log;
  other->OnCloseQuery = TCloseQueryEvent([&](TObject*, bool& can) {
    log.push_back("query");
    can = allow;
  });
  other->OnClose = TCloseEvent([&](TObject*, TCloseAction& a) {
    log.push_back("close");
    a = caFree;
  });
  other->OnHide = TNotifyEvent([&](TObject*) { log.push_back("hide"); });
  other->OnDestroy = TNotifyEvent([&](TObject*) { log.push_back("destroy"); });
  main->Show();
  other->Show();
  other->Close();
  EXPECT_TRUE(other->Visible());
  allow = true;
  other->Close();
  Application->ProcessMessages();  // released: freed once the messages are done
  EXPECT_EQ(log, (std::vector<std::string>{"query", "query", "close", "destroy"}));
  EXPECT_EQ(Screen->ActiveForm(), main);
  main->Close();  // the main form ends the application
  Application->ProcessMessages();
  EXPECT_TRUE(Application->Terminated());
}

// The form the user was typing in last is the one in which a control took
// the focus last: not a form activated again with the control it had, nor a
// modal form, nor one that no longer shows.
TEST_F(Controls, TheFormTypedInLastIsWhereAControlTookTheFocusLast) {
  const auto form_with_edit = [] {
    TForm* f = CreateNew<TForm>(Application);
    auto* edit = new TEdit(f);
    edit->SetParent(f);
    return f;
  };
  TForm* main = CreateNew<TForm>(Application);  // a tool bar: nothing takes keys
  TForm* pane = form_with_edit();
  TForm* other = form_with_edit();
  TForm* dialog = form_with_edit();
  main->Show();
  EXPECT_EQ(Screen->LastTypedForm(), nullptr);
  pane->Show();
  EXPECT_EQ(Screen->LastTypedForm(), pane);
  other->Show();
  EXPECT_EQ(Screen->LastTypedForm(), other);
  EXPECT_EQ(Screen->LastTypedForm(other), pane);
  // Active again with the control it had: not typed in anew.
  pane->Activate();
  other->Activate();
  pane->Activate();
  EXPECT_EQ(Screen->LastTypedForm(), other);
  main->Activate();
  EXPECT_EQ(Screen->LastTypedForm(), other);
  // A modal form is not where the keyboard goes back to.
  TDialogScript::AnswerModal([&](TCustomForm* f) {
    EXPECT_EQ(Screen->LastTypedForm(), other);
    f->ModalResult = mrOk;
  });
  dialog->ShowModal();
  EXPECT_EQ(Screen->LastTypedForm(), other);
  other->Hide();
  EXPECT_EQ(Screen->LastTypedForm(), pane);
  pane->Free();
  EXPECT_EQ(Screen->LastTypedForm(), nullptr);
}

TEST_F(Controls, FormShowRunsAgainWhenAFormMovesIntoAPanel) {
  TForm* frame = CreateNew<TForm>(Application);
  auto* panel = new TScrollBox(frame);
  panel->SetParent(frame);
  frame->Show();
  TForm* page = CreateNew<TForm>(Application);
  int shows = 0;
  page->OnShow = TNotifyEvent([&](TObject*) { ++shows; });
  page->Show();
  EXPECT_EQ(shows, 1);
  page->SetParent(panel);
  EXPECT_EQ(shows, 2);
  page->Show();
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(page->GetParentForm(), frame);
  EXPECT_EQ(Screen->ActiveForm(), frame);
  frame->Hide();
  EXPECT_FALSE(page->Showing());
  frame->Show();
  EXPECT_EQ(shows, 3);
}

TEST_F(Controls, ScrollBarsKeepTheirPositionInRange) {
  TForm* f = CreateNew<TForm>(Application);
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 400, 300);
  TControlScrollBar* v = f->VertScrollBar();
  EXPECT_EQ(v->Increment(), 8);
  v->SetRange(1000);
  v->SetPosition(900);
  EXPECT_EQ(v->Position(), 700);
  v->SetPosition(-10);
  EXPECT_EQ(v->Position(), 0);
  v->SetIncrement(99);
  v->SetMargin(2);
  EXPECT_EQ(v->Increment(), 99);
  EXPECT_EQ(v->Margin(), 2);
}

TEST_F(Controls, TheHourGlassPutsBackTheCursorItReplacedHoweverItsScopeEnds) {
  Screen->Cursor = crHandPoint;
  {
    const THourGlass outer;
    EXPECT_EQ(Screen->Cursor, crHourGlass);
    {
      const THourGlass inner;
      EXPECT_EQ(Screen->Cursor, crHourGlass);
    }
    EXPECT_EQ(Screen->Cursor, crHourGlass);  // the inner one puts back the outer one's
  }
  EXPECT_EQ(Screen->Cursor, crHandPoint);
  try {
    const THourGlass hourGlass;
    throw EAbort("Operation aborted");
  } catch (const EAbort&) {
    EXPECT_EQ(Screen->Cursor, crHandPoint);
  }
  Screen->Cursor = crDefault;
}

}  // namespace

}  // namespace controls_test
