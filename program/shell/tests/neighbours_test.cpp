// The neighbour services the shell provides: the information box, the
// worksheet count and the test for entered data.
#include "program/shell/neighbours.h"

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
  // The names given here must match the object names in kDataPageForm, since the test reaches each
  // control through these members once the form is loaded.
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

namespace neighbours_test {

namespace {

// Every control but Unbound carries a Tag. Combo and Unbound are both plain combo boxes, so the
// Tag is what lets the test tell a bound control from an unbound one.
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
    // The form text is registered under the name of the page class, so a page of class TDataPage
    // can be built from it when page 501 is shown.
    RegisterResource("FORM", "TDataPage", kDataPageForm);
  }
  // The set takes ownership of the record. The cell stays blank because the tests look only at the
  // instance number.
  static void AddRecord(TWorksheetSet& set, int instance, int field) {
    auto r = std::make_unique<TWorksheetRecord>();
    r->Instance = static_cast<std::uint16_t>(instance);
    r->FieldId = field;
    r->Cell = TFieldCell{};
    set.push_back(std::move(r));
  }
};

TEST_F(NeighboursTest, ShowInfoIsAnInformationBoxWithOk) {
  // The answer is queued before the call because the box asks for it while ShowInfo is still
  // running.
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
  // The instances go in as 1, 3, 2 and under two fields, so the highest is neither the last one
  // added nor in the last field used. An answer of 2 would mean that only the end of the set was
  // read.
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

TEST_F(NeighboursTest, ScreenHasDataLooksAtBoundControlsOnly) {
  Pages<TDataPage>({501});
  Pages<TTestPage>({502});
  // Both pages are registered by now but none has been shown, so there is no current page to look
  // through.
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
  // Each control is filled and cleared alone. The answer must fall back to false before the next
  // case, or data left in one control would let the next case pass without testing anything. The
  // date is cleared to its bare separators and the edit to three spaces, so neither may count as
  // data.
  for (const Case& c : cases) {
    c.enter();
    EXPECT_TRUE(ScreenHasData()) << c.name;
    c.clear();
    EXPECT_FALSE(ScreenHasData()) << c.name;
  }
  // Brackets, slashes and spaces count as blank in any of the mixtures tried here. Two digits
  // between the brackets, as in "(02)", are enough to make it data.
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

}  // namespace neighbours_test
