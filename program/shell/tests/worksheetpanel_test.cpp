// The frame's worksheet panel driven headless: instances created, stored,
// dropped and deleted through the pick list and Delete, the set's record
// order, and the roll-up when the kind is closed.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "program/engine/worksheets.h"
#include "program/shell/components.h"
#include "program/shell/framelinks.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/shell_test.h"
#include "program/shell/tests/stubhooks.h"

namespace worksheetpanel_test {

namespace {

// A rental property page: it opens its kind when it is built.
class TRentPage : public TChildForm {
 public:
  using TChildForm::TChildForm;
  static inline int Kind = 4;
  TTaxEdit* Income717 = nullptr;
  TTaxEdit* Interest728 = nullptr;
  TTaxEdit* Depreciation744 = nullptr;
  TTaxEdit* Address711 = nullptr;
  void FormShow(TObject*) {
    if (Parent() == nullptr) FrameWnd->OpenWorksheetList(Kind);
  }
  static void Publish(TBinder<TRentPage>& b) {
    b.Field("Income717", &TRentPage::Income717)
        .Field("Interest728", &TRentPage::Interest728)
        .Field("Depreciation744", &TRentPage::Depreciation744)
        .Field("Address711", &TRentPage::Address711)
        .Handler("FormShow", &TRentPage::FormShow);
  }
};

constexpr const char* kRentPageForm = R"(object RentPage: TRentPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Rental property'
  OnShow = FormShow
  object Income717: TTaxEdit
    Tag = 717
    Left = 200
    Top = 40
    MaxVal = 99999999
    NumericType = ntCurrency
  end
  object Interest728: TTaxEdit
    Tag = 728
    Left = 200
    Top = 70
    MaxVal = 99999999
    NumericType = ntCurrency
  end
  object Depreciation744: TTaxEdit
    Tag = 744
    Left = 200
    Top = 100
    NumericType = ntNumeric
  end
  object Address711: TTaxEdit
    Tag = 711
    Left = 200
    Top = 130
  end
end
)";

// A question page of a worksheet's walk: no data edit of its own, a hidden
// edit that keeps its instance, and a box. It opens its kind at the
// instance it is handed.
class TQuestionPage : public TChildForm {
 public:
  using TChildForm::TChildForm;
  static inline int Instance = 1;
  TCheckBox* Box712 = nullptr;
  void FormCreate(TObject*) { FrameWnd->OpenWorksheetAt(5, Instance); }
  static void Publish(TBinder<TQuestionPage>& b) {
    b.Field("Box712", &TQuestionPage::Box712).Handler("FormCreate", &TQuestionPage::FormCreate);
  }
};

constexpr const char* kQuestionPageForm = R"(object QuestionPage: TQuestionPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A question'
  OnCreate = FormCreate
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Text = 'DO NOT DELETE'
    Visible = False
  end
  object Box712: TCheckBox
    Tag = 712
    Left = 8
    Top = 40
    Caption = 'Sole trader'
  end
end
)";

std::string NameOf(const TControl* c) { return c == nullptr ? "(none)" : c->Name(); }

constexpr const char* kCreateNew = "** Create new worksheet **";

class WorksheetTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterShellComponentClasses();
    RegisterResource("FORM", "TRentPage", kRentPageForm);
    RegisterResource("FORM", "TQuestionPage", kQuestionPageForm);
    TRentPage::Kind = 4;
    TQuestionPage::Instance = 1;
    Pages<TRentPage>({1701});
    Pages<TTestPage>({1702});
    Pages<TQuestionPage>({1703});
    Pages<TTestPage>({1704});
  }
  TRentPage* Page() const { return dynamic_cast<TRentPage*>(CurPage); }
  void Pick(int index) {
    frame->lstPickList->SetItemIndex(index);
    frame->lstPickList->Click();
  }
  std::vector<std::string> PickList() const {
    std::vector<std::string> items;
    for (int i = 0; i < frame->lstPickList->Items()->Count(); ++i)
      items.push_back(frame->lstPickList->Items()->Strings(i));
    return items;
  }
  void Enter(long double income, long double interest) {
    Page()->Income717->SetNumValue(income);
    Page()->Interest728->SetNumValue(interest);
  }
  // Instance and field id of every record of the kind's set, in set order.
  static std::vector<std::pair<int, int>> Records(int kind) {
    std::vector<std::pair<int, int>> out;
    if (const TWorksheetSet* set = WorksheetSet(kind))
      for (const auto& r : *set) out.emplace_back(int{r->Instance}, int{r->FieldId});
    return out;
  }
  static std::string RecordText(int kind, int instance, int id) {
    for (const auto& r : *WorksheetSet(kind))
      if (r->Instance == instance && r->FieldId == id) return CellText(r->Cell);
    return "<none>";
  }
  // Stores an instance straight into the set, as a page would leave it.
  void StoreInstance(int kind, int n, std::initializer_list<std::pair<int, long double>> values) {
    frame->LoadWorksheetInstance(kind, n);
    for (const auto& [id, v] : values) SetFieldVal(id, v, false);
    frame->SaveWorksheetInstance(kind, n);
  }
  static bool AreaEmpty() {
    for (int id = 710; id <= 749; ++id)
      if (FieldStore[id - 1].Kind != 0) return false;
    for (int id = 1100; id <= 1199; ++id)
      if (FieldStore[id - 1].Kind != 0) return false;
    return true;
  }
};

TEST_F(WorksheetTest, ThreeInstancesOneDeletedRenumberAndRollUp) {
  GoTo(1701);
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(OpenWorksheetKind, 4);
  EXPECT_TRUE(frame->ActionPanel->Visible());
  EXPECT_EQ(PickList(), (std::vector<std::string>{kCreateNew}));
  EXPECT_EQ(frame->lstPickList->ItemIndex(), 0);
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  EXPECT_EQ(CurPage->VertScrollBar()->Increment(), 99);  // a page with an open worksheet

  Enter(1000, 300);
  Pick(0);  // stores instance 1 and shows it again
  EXPECT_EQ(PickList(), (std::vector<std::string>{"Worksheet No.1", kCreateNew}));
  Pick(1);  // a new instance
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_EQ(Page()->Income717->Text(), "");
  Enter(5000, 700);
  Pick(1);
  Pick(2);
  EXPECT_EQ(frame->CurrentWorksheetNo, 3);
  Enter(1000, 300);
  Next();  // leaving closes the kind: instance 3 is stored and the kind rolled up
  EXPECT_EQ(Shown(), 1702);
  EXPECT_EQ(OpenWorksheetKind, 0);
  EXPECT_FALSE(frame->ActionPanel->Visible());
  EXPECT_EQ(GetFieldVal(195, false), 7000);

  GoTo(1701);
  ASSERT_EQ(Shown(), 1701);
  EXPECT_EQ(PickList(), (std::vector<std::string>{"Worksheet No.1", "Worksheet No.2", "Worksheet No.3", kCreateNew}));
  EXPECT_EQ(frame->CurrentWorksheetNo, 4);
  Pick(1);
  EXPECT_EQ(Page()->Income717->NumValue(), 5000);
  TDialogScript::Answer(mrYes);
  frame->btnRemove->Click();
  ASSERT_EQ(TDialogScript::Shown("MessageDlg").size(), 1u);
  EXPECT_EQ(TDialogScript::Shown("MessageDlg")[0].Text, "Are you sure you want to delete the selected worksheet?");

  // The third instance is now the second; its name stays as it was given.
  EXPECT_EQ(PickList(), (std::vector<std::string>{"Worksheet No.1", "Worksheet No.3", kCreateNew}));
  EXPECT_EQ(frame->lstPickList->ItemIndex(), 1);
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_EQ(Page()->Income717->NumValue(), 1000);
  EXPECT_EQ(Records(4), (std::vector<std::pair<int, int>>{{1, 728}, {1, 717}, {1, 710}, {2, 728}, {2, 717}, {2, 710}}));
  EXPECT_EQ(RecordText(4, 2, 710), "Worksheet No.3");

  Next();
  // Two properties of 1000 income and 300 interest each.
  EXPECT_EQ(GetFieldVal(195, false), 2000);
  EXPECT_EQ(GetFieldVal(196, false), 600);
  EXPECT_EQ(GetFieldVal(197, false), 0);
  EXPECT_EQ(GetFieldVal(198, false), 0);
  EXPECT_EQ(GetFieldVal(199, false), 1400);
  EXPECT_TRUE(AreaEmpty());
}

TEST_F(WorksheetTest, SavingPutsTheBlockBackWhereItStood) {
  StoreInstance(13, 1, {{720, 5}});
  // Only field 720 given: 720 first, then 710 with the default name.
  EXPECT_EQ(Records(13), (std::vector<std::pair<int, int>>{{1, 720}, {1, 710}}));
  EXPECT_EQ(RecordText(13, 1, 710), "Worksheet No.1");
  EXPECT_EQ(OpenWorksheetKind, 0);
  StoreInstance(13, 2, {{720, 6}});
  StoreInstance(13, 3, {{720, 7}});
  frame->LoadWorksheetInstance(13, 2);
  EXPECT_EQ(OpenWorksheetKind, 13);
  EXPECT_EQ(GetFieldVal(720, false), 6);
  SetFieldVal(1150, 8, false);
  frame->SaveWorksheetInstance(13, 2);
  EXPECT_EQ(Records(13),
            (std::vector<std::pair<int, int>>{{1, 720}, {1, 710}, {2, 1150}, {2, 720}, {2, 710}, {3, 720}, {3, 710}}));
  EXPECT_TRUE(AreaEmpty());
}

TEST_F(WorksheetTest, AnEmptiedPageDropsItsInstance) {
  StoreInstance(4, 1, {{717, 100}});
  StoreInstance(4, 2, {{717, 200}});
  StoreInstance(4, 3, {{717, 300}});
  GoTo(1701);
  Pick(1);
  ASSERT_EQ(Page()->Income717->NumValue(), 200);
  Page()->Income717->SetNumValue(0);
  Page()->Address711->SetTextValue("   ");  // blanks count as nothing
  Pick(0);
  EXPECT_EQ(Page()->Income717->NumValue(), 100);
  EXPECT_EQ(PickList(), (std::vector<std::string>{"Worksheet No.1", "Worksheet No.3", kCreateNew}));
  EXPECT_EQ(Records(4), (std::vector<std::pair<int, int>>{{1, 717}, {1, 710}, {2, 717}, {2, 710}}));
  // Back to a blank new instance and away: nothing is added.
  Pick(2);
  Next();
  EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(4)), 2);
}

TEST_F(WorksheetTest, DeletingTheOnlyInstanceLeavesANewOne) {
  StoreInstance(4, 1, {{717, 100}});
  GoTo(1701);
  Pick(0);
  TDialogScript::Answer(mrYes);
  frame->btnRemove->Click();
  EXPECT_EQ(PickList(), (std::vector<std::string>{kCreateNew}));
  EXPECT_EQ(frame->lstPickList->ItemIndex(), 0);
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  EXPECT_EQ(Page()->Income717->Text(), "");
  EXPECT_FALSE(WorksheetHasInstances(4));
}

// On a page whose hidden edit keeps its instance: after the last instance
// is deleted the one before it shows, after the only one a new instance,
// which is stored once the page gives it something and never empty - also
// where a page opens the number the deletion freed. The libraries hear of
// each deletion.
TEST_F(WorksheetTest, ADeletedInstanceStaysDeletedOnAPageThatKeepsItsInstance) {
  std::vector<std::tuple<int, int, int>> heard;
  AddStubHooks().OnWorksheetInstanceDeleted = [&](int kind, int instance, int shown) {
    heard.emplace_back(kind, instance, shown);
  };
  const struct {
    const char* name;
    int instances;
    int removed;  // the pick list's row
    bool tick;    // the page's box ticked after the deletion
    std::vector<std::string> list;
    int selected;
    std::vector<std::string> stored;  // the names of the instances left
  } cases[] = {
      {"the last of three", 3, 2, false, {"Sheet 1", "Sheet 2", kCreateNew}, 1, {"Sheet 1", "Sheet 2"}},
      {"a middle one", 3, 1, false, {"Sheet 1", "Sheet 3", kCreateNew}, 1, {"Sheet 1", "Sheet 3"}},
      {"the only one", 1, 0, false, {kCreateNew}, 0, {}},
      {"the only one, the new one ticked", 1, 0, true, {kCreateNew}, 0, {"Worksheet No.1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFieldStore();
    heard.clear();
    for (int n = 1; n <= c.instances; ++n) {
      frame->LoadWorksheetInstance(5, n);
      SetFieldStr(710, "Sheet " + std::to_string(n), false);
      SetFieldChecked(712);
      frame->SaveWorksheetInstance(5, n);
    }
    GoTo(1703);
    Pick(c.removed);
    TDialogScript::Answer(mrYes);
    frame->btnRemove->Click();
    EXPECT_EQ(PickList(), c.list);
    EXPECT_EQ(frame->lstPickList->ItemIndex(), c.selected);
    EXPECT_EQ(frame->CurrentWorksheetNo, c.selected + 1);
    EXPECT_EQ(heard, (std::vector<std::tuple<int, int, int>>{{5, c.removed + 1, c.selected + 1}}));
    auto* box = dynamic_cast<TCheckBox*>(CurPage->FindComponent("Box712"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Checked(), c.selected < c.instances - 1);
    if (c.tick) box->SetChecked(true);
    Next();
    std::vector<std::string> names;
    for (int n = 1; n <= WorksheetInstanceCount(WorksheetSet(5)); ++n) names.push_back(RecordText(5, n, 710));
    EXPECT_EQ(names, c.stored);
    // A page handed the number that the deletion freed shows a new instance,
    // stored only with something in it.
    TQuestionPage::Instance = c.instances;
    GoTo(1703);
    EXPECT_EQ(frame->CurrentWorksheetNo, c.instances);
    Next();
    TQuestionPage::Instance = 1;
    EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(5)), static_cast<int>(c.stored.size()));
  }
}

// A row that pages of their own show (a depreciation set's low-value pool
// worksheet) is not the one shown after the last instance is deleted: a
// new instance shows.
TEST_F(WorksheetTest, AfterTheLastInstanceARowShownElsewhereGivesWayToANewOne) {
  AddStubHooks().OnRowShownElsewhere = [](int kind, int index) { return kind == 4 && index == 0; };
  StoreInstance(4, 1, {{717, 100}});
  StoreInstance(4, 2, {{717, 200}});
  GoTo(1701);
  Pick(1);
  TDialogScript::Answer(mrYes);
  frame->btnRemove->Click();
  EXPECT_EQ(PickList(), (std::vector<std::string>{"Worksheet No.1", kCreateNew}));
  EXPECT_EQ(frame->lstPickList->ItemIndex(), 1);
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_EQ(Page()->Income717->Text(), "");
  Next();
  EXPECT_EQ(Records(4), (std::vector<std::pair<int, int>>{{1, 717}, {1, 710}}));
}

TEST_F(WorksheetTest, DeleteAnsweredNoChangesNothing) {
  StoreInstance(4, 1, {{717, 100}});
  StoreInstance(4, 2, {{717, 200}});
  GoTo(1701);
  Pick(0);
  TDialogScript::Answer(mrNo);
  frame->btnRemove->Click();
  EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(4)), 2);
  EXPECT_EQ(PickList(), (std::vector<std::string>{"Worksheet No.1", "Worksheet No.2", kCreateNew}));
}

// The Part whose records refer to an instance is asked through the frame's
// link after the user's Yes; its No keeps the instance.
TEST_F(WorksheetTest, DeleteAsksTheLinkedPartAfterTheUsersYes) {
  std::vector<std::pair<int, int>> asked;
  bool allow = false;
  AddStubHooks().OnConfirmInstanceDelete = [&](int kind, int instance) {
    asked.emplace_back(kind, instance);
    return allow;
  };
  StoreInstance(4, 1, {{717, 100}});
  StoreInstance(4, 2, {{717, 200}});
  GoTo(1701);
  Pick(1);
  TDialogScript::Answer(mrYes);
  frame->btnRemove->Click();
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{4, 2}}));
  EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(4)), 2);
  allow = true;
  Pick(1);
  TDialogScript::Answer(mrYes);
  frame->btnRemove->Click();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(4)), 1);
  // A No to the panel's own question asks nothing further.
  Pick(0);
  TDialogScript::Answer(mrNo);
  frame->btnRemove->Click();
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(WorksheetTest, ARefusedLeaveCheckKeepsThePickListSelection) {
  StoreInstance(4, 1, {{717, 100}});
  StoreInstance(4, 2, {{717, 200}});
  GoTo(1701);
  Pick(0);
  int checks = 0;
  PageLeaveCheck = TPageLeaveCheckEvent(std::function<void(TObject*, bool&)>([&](TObject*, bool&) {
    ++checks;
    MayLeavePage = false;
  }));
  Pick(1);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(frame->lstPickList->ItemIndex(), 0);
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
  EXPECT_EQ(Page()->Income717->NumValue(), 100);
  PageLeaveCheck.Clear();
}

TEST_F(WorksheetTest, ClosingADepreciationKindRollsItUp) {
  struct Case {
    long double field725;
    long double expected336;
  } cases[] = {{0, 77}, {500, 500}};
  for (const Case& c : cases) {
    ClearFieldStore();
    SetFieldVal(336, 77, false);  // typed by the user
    StoreInstance(11, 1, {{719, 0}, {725, c.field725}, {711, 1}});
    frame->OpenWorksheetAt(11, 1);
    EXPECT_EQ(GetFieldVal(725, false), c.field725);
    frame->CloseWorksheet();
    EXPECT_EQ(GetFieldVal(336, false), c.expected336);
    EXPECT_EQ(OpenWorksheetKind, 0);
    EXPECT_EQ(frame->WorksheetNames, nullptr);
    EXPECT_TRUE(AreaEmpty());
    // With no page the area is stored as it stood.
    EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(11)), 1);
  }
}

}  // namespace

// A worksheet chosen in the pick list by a letter gives the page the
// keyboard: the letters typed next go into its first field, none of them
// presses a button of the frame by its accelerator ("P" Prev, "C" Close).
TEST_F(WorksheetTest, TheInstanceChosenInThePickListTakesTheLettersTypedNext) {
  StoreInstance(4, 1, {{717, 100}});
  GoTo(1701);
  frame->lstPickList->SetFocus();
  ASSERT_TRUE(frame->lstPickList->Focused());
  SimulateTyping("*");  // the list's "** Create new worksheet **"
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(NameOf(FocusedWindow()), "Income717");
  SimulateTyping("Pc5");
  EXPECT_EQ(Shown(), 1701);
  EXPECT_TRUE(TDialogScript::Shown().empty());
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->Income717->Text(), "5");
}

}  // namespace worksheetpanel_test
