// The neighbour services the shell provides: the claim's no-back step, the
// information box, the worksheet count, the deletion question and the test
// for entered data.
#include "program/shell/neighbours.h"

#include <functional>
#include <memory>
#include <string>

#include "program/engine/worksheets.h"
#include "program/shell/components.h"
#include "program/shell/dateedit.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/shell_test.h"

// A page with one control of each kind that ScreenHasData looks at.
class TDataPage : public TChildForm {
 public:
  using TChildForm::TChildForm;
  TComboBox* Combo = nullptr;
  TCheckBox* Check = nullptr;
  TRadioButton* Radio = nullptr;
  TCoolCheckRadioBox* Cool = nullptr;
  TEsDateEdit* Date = nullptr;
  TComboBox* Unbound = nullptr;
  TTaxEdit* Edit = nullptr;
  static void Publish(TBinder<TDataPage>& b) {
    b.Field("Combo", &TDataPage::Combo)
        .Field("Check", &TDataPage::Check)
        .Field("Radio", &TDataPage::Radio)
        .Field("Cool", &TDataPage::Cool)
        .Field("Date", &TDataPage::Date)
        .Field("Unbound", &TDataPage::Unbound)
        .Field("Edit", &TDataPage::Edit);
  }
};

namespace {

constexpr const char* kDataPageForm = R"(object DataPage: TDataPage
  Width = 466
  Height = 357
  object Combo: TComboBox
    Tag = 30
  end
  object Check: TCheckBox
    Tag = 31
    Top = 30
  end
  object Radio: TRadioButton
    Tag = 32
    Top = 60
  end
  object Cool: TCoolCheckRadioBox
    Tag = 33
    Top = 90
  end
  object Date: TEsDateEdit
    Tag = 34
    Top = 120
  end
  object Unbound: TComboBox
    Top = 150
  end
  object Edit: TTaxEdit
    Tag = 35
    Top = 180
  end
end
)";

class NeighboursTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterShellComponentClasses();
    RegisterResource("FORM", "TDataPage", kDataPageForm);
  }
  static void AddRecord(TWorksheetSet& set, int instance, int field) {
    auto r = std::make_unique<TWorksheetRecord>();
    r->Instance = static_cast<std::uint16_t>(instance);
    r->FieldId = field;
    r->Cell = TFieldCell{};
    set.push_back(std::move(r));
  }
};

TEST_F(NeighboursTest, FtbNoBackStepReadsField1281) {
  struct Case {
    const char* text;
    int step;
  } cases[] = {{nullptr, -1}, {"", -1}, {"26", 26}, {"7", 7}, {"abc", -1}, {"2x", -1}, {"  ", -1}};
  for (const Case& c : cases) {
    ClearField(1281);
    if (c.text != nullptr) SetFieldStr(1281, c.text, false);
    EXPECT_EQ(FtbNoBackStep(), c.step) << (c.text ? c.text : "unset");
  }
}

TEST_F(NeighboursTest, PrevIsRefusedAtTheClaimsNoBackStep) {
  Pages<TTestPage>({7525, 7526, 7527});
  SetFieldStr(1281, "26", false);
  GoTo(7525);
  Next();
  TDialogScript::Answer(mrOk);
  Prev();
  EXPECT_EQ(CurPageIndex, 7526);
  auto dialogs = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Text,
            "For data integrity reasons the previous button has been disabled.\r\n\r\n"
            "Please work forward through the screens until you reach navigation screen.");
  EXPECT_EQ(dialogs[0].Icon, "information");
  EXPECT_EQ(dialogs[0].Buttons, std::vector<std::string>{"OK"});
  // A field that holds no number refuses nothing.
  SetFieldStr(1281, "twenty", false);
  Next();
  Prev();
  EXPECT_EQ(CurPageIndex, 7526);
  EXPECT_EQ(TDialogScript::Shown("MessageDlg").size(), 1u);
}

TEST_F(NeighboursTest, ShowInfoIsAnInformationBoxWithOk) {
  TDialogScript::Answer(mrOk);
  ShowInfo("Worksheets cannot be added from this screen.");
  auto dialogs = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Text, "Worksheets cannot be added from this screen.");
  EXPECT_EQ(dialogs[0].Icon, "information");
  EXPECT_EQ(dialogs[0].Buttons, std::vector<std::string>{"OK"});
}

TEST_F(NeighboursTest, LastWorksheetNoIsTheHighestInstance) {
  EXPECT_EQ(LastWorksheetNo(19), 0);  // no set
  TWorksheetSet* set = CreateWorksheetSet(19);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(LastWorksheetNo(19), 0);  // empty set
  AddRecord(*set, 1, 712);
  AddRecord(*set, 3, 712);
  AddRecord(*set, 2, 710);
  EXPECT_EQ(LastWorksheetNo(19), 3);
  EXPECT_EQ(LastWorksheetNo(22), 0);
  // A field of another kind holds no set.
  SetFieldStr(WorksheetField(26), "text", false);
  EXPECT_EQ(LastWorksheetNo(26), 0);
  EXPECT_EQ(LastWorksheetNo(5000), 0);  // no such field
}

TEST_F(NeighboursTest, ConfirmFtbPersonDeleteLetsOtherKindsGoWithoutAsking) {
  for (int kind : {2, 4, 13, 20, 26, 451}) EXPECT_TRUE(ConfirmFtbPersonDelete(kind, 1)) << kind;
  EXPECT_TRUE(TDialogScript::Shown().empty());
}

// A stored instance of a kind, from the values given to the current-record area.
void StoreInstance(int kind, int n, const std::function<void()>& fill) {
  TWorksheetSet* set = CreateWorksheetSet(kind);
  ASSERT_NE(set, nullptr);
  ZeroCurrentRecordArea();
  fill();
  InsertAreaRecords(*set, set->size(), n);
  ZeroCurrentRecordArea();
}

TStringList* Rows(std::initializer_list<const char*> items) {
  auto* list = new TStringList;
  for (const char* s : items) list->Add(s);
  return list;
}

std::vector<std::string> Items(const TStrings* list) {
  std::vector<std::string> out;
  if (list != nullptr)
    for (int i = 0; i < list->Count(); ++i) out.push_back(list->Strings(i));
  return out;
}

class PersonDeleteTest : public NeighboursTest {
 protected:
  void SetUp() override {
    NeighboursTest::SetUp();
    StoreInstance(19, 1, [] { SetFieldStr(710, "Jane", false); });
    StoreInstance(19, 2, [] { SetFieldStr(710, "Ann", false); });
    StoreInstance(22, 1, [] {
      SetFieldStr(710, "Tom", false);
      SetFieldLst(745, Rows({"Jane", "01/07/2000", "01/08/2000", "", "You", "01/07/2000", "", "A"}));
      SetFieldLst(743, Rows({"Other", "P1", "01/07/2000", "30/06/2001", "100", "50"}));
    });
    StoreInstance(22, 2, [] { SetFieldStr(710, "Sue", false); });
    SetFieldLst(1250, Rows({" JANE ", "01/07/2000", "30/06/2001", "50"}));
    SetFieldLst(1291, Rows({"You", "01/07/2000", "30/06/2001"}));
    ReturnModified = false;
  }
  static std::vector<std::string> DependantList(int n, int field) {
    TStringList* list = nullptr;
    for (const auto& r : *WorksheetSet(22))
      if (r->Instance == n && r->FieldId == field && r->Cell.Kind == fkList) list = CellList(r->Cell);
    return Items(list);
  }
};

TEST_F(PersonDeleteTest, ASpouseWithReferencesGoesOnlyOnYesAndTakesThemAlong) {
  TDialogScript::Answer(mrNo);
  EXPECT_FALSE(ConfirmFtbPersonDelete(19, 1));
  auto dialogs = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Text,
            "The following information has been recorded with regard to this spouse:\r\r"
            "Marital status will be affected you will need to update the marital status screen"
            "\n\rMaintenance action on behalf of a dependant taken taken"
            "\r\rAre you sure you wish to continue with this deletion?");
  EXPECT_EQ(dialogs[0].Icon, "warning");
  EXPECT_EQ(dialogs[0].Buttons, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(Items(GetFieldLst(1250)).size(), 4u) << "No changes nothing";
  EXPECT_EQ(DependantList(1, 745).size(), 8u);
  EXPECT_FALSE(ReturnModified);

  TDialogScript::Answer(mrYes);
  EXPECT_TRUE(ConfirmFtbPersonDelete(19, 1));
  EXPECT_TRUE(Items(GetFieldLst(1250)).empty());
  EXPECT_EQ(Items(GetFieldLst(1291)).size(), 3u);
  EXPECT_EQ(DependantList(1, 745), (std::vector<std::string>{"You", "01/07/2000", "", "A"}));
  EXPECT_EQ(DependantList(1, 743).size(), 6u);
  EXPECT_TRUE(ReturnModified);
}

TEST_F(PersonDeleteTest, PeopleWithoutRecordsGoWithoutAsking) {
  EXPECT_TRUE(ConfirmFtbPersonDelete(19, 2));  // no references to Ann
  EXPECT_TRUE(ConfirmFtbPersonDelete(19, 7));  // no such spouse
  EXPECT_TRUE(ConfirmFtbPersonDelete(22, 2));  // Sue has no maintenance records
  EXPECT_TRUE(TDialogScript::Shown().empty());
}

TEST_F(PersonDeleteTest, ADependantWithMaintenanceRecordsIsAskedAbout) {
  TDialogScript::Answer(mrNo);
  EXPECT_FALSE(ConfirmFtbPersonDelete(22, 1));
  TDialogScript::Answer(mrYes);
  EXPECT_TRUE(ConfirmFtbPersonDelete(22, 1));
  auto dialogs = TDialogScript::Shown("MessageDlg");
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].Text,
            "Maintenance information has already entered, are you sure you want to proceed with this deletion?"
            "\n\rMaintenance action test information has been recorded for this dependant."
            "\n\rThe receipt of capitalised maintenance has been recorded for this dependant.");
  EXPECT_EQ(DependantList(1, 745).size(), 8u) << "a dependant's own records stay for the deletion to take";
}

TEST_F(NeighboursTest, ScreenHasDataLooksAtBoundControlsOnly) {
  Pages<TDataPage>({501});
  Pages<TTestPage>({502});
  EXPECT_FALSE(ScreenHasData()) << "no page";
  GoTo(501);
  auto* p = dynamic_cast<TDataPage*>(CurPage);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(ScreenHasData());
  p->Unbound->SetText("not bound");
  EXPECT_FALSE(ScreenHasData());

  struct Case {
    const char* name;
    std::function<void()> enter;
    std::function<void()> clear;
  } cases[] = {
      {"combo", [p] { p->Combo->SetText("x"); }, [p] { p->Combo->SetText(""); }},
      {"check", [p] { p->Check->SetChecked(true); }, [p] { p->Check->SetChecked(false); }},
      {"radio", [p] { p->Radio->SetChecked(true); }, [p] { p->Radio->SetChecked(false); }},
      {"cool", [p] { p->Cool->SetChecked(true); }, [p] { p->Cool->SetChecked(false); }},
      {"date", [p] { p->Date->SetText("01/07/2000"); }, [p] { p->Date->SetText("  /  /    "); }},
      {"edit", [p] { p->Edit->SetText(" a "); }, [p] { p->Edit->SetText("   "); }},
  };
  for (const Case& c : cases) {
    c.enter();
    EXPECT_TRUE(ScreenHasData()) << c.name;
    c.clear();
    EXPECT_FALSE(ScreenHasData()) << c.name;
  }
  p->Date->SetText("()");
  EXPECT_FALSE(ScreenHasData());
  p->Date->SetText(" () ");
  EXPECT_FALSE(ScreenHasData());
  p->Edit->SetText("()");
  EXPECT_FALSE(ScreenHasData());
  p->Edit->SetText("/  /");
  EXPECT_FALSE(ScreenHasData());
  p->Edit->SetText("(02)");
  EXPECT_TRUE(ScreenHasData());
}

}  // namespace
