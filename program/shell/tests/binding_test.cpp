// Page binding: the bound controls of the page shown to and from the field
// store, by Tag, through the frame.
#include <string>
#include <utility>
#include <vector>

#include "program/engine/worksheets.h"
#include "program/shell/components.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/shell_test.h"

// A page with one control of every bound class, plus controls that must not
// be bound (Tag out of range, classes that are not bound).
class TBindPage : public TChildForm {
 public:
  using TChildForm::TChildForm;
  TCheckBox* Check10 = nullptr;
  TRadioButton* Radio11 = nullptr;
  TComboBox* Combo30 = nullptr;
  TComboBox* ListCombo31 = nullptr;
  TLabel* Dollars40 = nullptr;
  TLabel* Cents41 = nullptr;
  TLabel* CheckLabel42 = nullptr;
  TLabel* TextLabel43 = nullptr;
  TCheckBox* CheckZero = nullptr;
  TCheckBox* CheckNegative = nullptr;
  TCheckBox* CheckAbove = nullptr;
  TComboBox* ComboAbove = nullptr;
  TEdit* PlainEdit = nullptr;
  TCoolCheckRadioBox* Cool12 = nullptr;
  TTextLbl* Text0 = nullptr;
  TTextLbl* Text500 = nullptr;
  TTaxEdit* Dollars60 = nullptr;
  TTaxEdit* Cents61 = nullptr;
  TTaxEdit* Numeric62 = nullptr;
  TTaxEdit* Text63 = nullptr;
  TTaxEdit* Date64 = nullptr;
  TTaxEdit* Percent65 = nullptr;
  int shows = 0;
  // Each run of the show handler: whether the page was placed in the frame,
  // and the text its bound combo box held then.
  std::vector<std::pair<bool, std::string>> runs;
  void FormShow(TObject*) {
    runs.emplace_back(PlacedInFrame(), Combo30->Text());
    // A value that the show handler writes while the page is created is
    // replaced by the store's when the frame loads the page.
    if (!PlacedInFrame()) Combo30->SetText("from the show handler");
    ++shows;
  }
  static void Publish(TBinder<TBindPage>& b) {
    b.Field("Check10", &TBindPage::Check10)
        .Field("Radio11", &TBindPage::Radio11)
        .Field("Combo30", &TBindPage::Combo30)
        .Field("ListCombo31", &TBindPage::ListCombo31)
        .Field("Dollars40", &TBindPage::Dollars40)
        .Field("Cents41", &TBindPage::Cents41)
        .Field("CheckLabel42", &TBindPage::CheckLabel42)
        .Field("TextLabel43", &TBindPage::TextLabel43)
        .Field("CheckZero", &TBindPage::CheckZero)
        .Field("CheckNegative", &TBindPage::CheckNegative)
        .Field("CheckAbove", &TBindPage::CheckAbove)
        .Field("ComboAbove", &TBindPage::ComboAbove)
        .Field("PlainEdit", &TBindPage::PlainEdit)
        .Field("Cool12", &TBindPage::Cool12)
        .Field("Text0", &TBindPage::Text0)
        .Field("Text500", &TBindPage::Text500)
        .Field("Dollars60", &TBindPage::Dollars60)
        .Field("Cents61", &TBindPage::Cents61)
        .Field("Numeric62", &TBindPage::Numeric62)
        .Field("Text63", &TBindPage::Text63)
        .Field("Date64", &TBindPage::Date64)
        .Field("Percent65", &TBindPage::Percent65)
        .Handler("FormShow", &TBindPage::FormShow);
  }
};

namespace binding_test {

namespace {

constexpr const char* kBindPageForm = R"(object BindPage: TBindPage
  Width = 466
  Height = 357
  Caption = 'Binding'
  OnShow = FormShow
  object Check10: TCheckBox
    Tag = 10
    Left = 8
    Top = 8
  end
  object Radio11: TRadioButton
    Tag = 11
    Left = 8
    Top = 32
  end
  object Combo30: TComboBox
    Tag = 30
    Left = 8
    Top = 56
  end
  object ListCombo31: TComboBox
    Tag = 31
    Left = 8
    Top = 80
    Items.Strings = (
      'January'
      'February')
  end
  object Dollars40: TLabel
    Tag = 40
    Left = 200
    Top = 8
    Caption = 'design'
  end
  object Cents41: TLabel
    Tag = 41
    Left = 200
    Top = 32
  end
  object CheckLabel42: TLabel
    Tag = 42
    Left = 200
    Top = 56
  end
  object TextLabel43: TLabel
    Tag = 43
    Left = 200
    Top = 80
  end
  object CheckZero: TCheckBox
    Left = 8
    Top = 104
    Checked = True
  end
  object CheckNegative: TCheckBox
    Tag = -10
    Left = 8
    Top = 128
    Checked = True
  end
  object CheckAbove: TCheckBox
    Tag = 1300
    Left = 8
    Top = 152
    Checked = True
  end
  object ComboAbove: TComboBox
    Tag = 1310
    Left = 8
    Top = 176
    Text = 'kept'
  end
  object PlainEdit: TEdit
    Tag = 50
    Left = 8
    Top = 200
  end
  object Cool12: TCoolCheckRadioBox
    Tag = 12
    Left = 8
    Top = 224
  end
  object Text0: TTextLbl
    Left = 200
    Top = 104
    Width = 200
    Height = 40
  end
  object Text500: TTextLbl
    Tag = 500
    Left = 200
    Top = 160
    Width = 200
    Height = 40
  end
  object Dollars60: TTaxEdit
    Tag = 60
    Left = 300
    Top = 200
    MaxVal = 99999999
    NumericType = ntCurrency
  end
  object Cents61: TTaxEdit
    Tag = 61
    Left = 300
    Top = 224
    Decimals = 2
    MaxVal = 99999999
    NumericType = ntCurrencyCnt
  end
  object Numeric62: TTaxEdit
    Tag = 62
    Left = 300
    Top = 248
    NumericType = ntNumeric
  end
  object Text63: TTaxEdit
    Tag = 63
    Left = 300
    Top = 272
  end
  object Date64: TTaxEdit
    Tag = 64
    Left = 300
    Top = 296
    NumericType = ntDate
  end
  object Percent65: TTaxEdit
    Tag = 65
    Left = 300
    Top = 320
    NumericType = ntPercentage
  end
end
)";

class BindingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterShellComponentClasses();
    RegisterResource("FORM", "TBindPage", kBindPageForm);
    Pages<TBindPage>({501, 601});
    Pages<TTestPage>({502});
  }
  TBindPage* Page() const { return dynamic_cast<TBindPage*>(CurPage); }
};

TEST_F(BindingTest, LoadFillsEachBoundClassFromTheStore) {
  SetFieldChecked(10);
  SetFieldChecked(11);
  SetFieldStr(30, "a long text of the field", false);
  SetFieldStr(31, "Other", false);  // not one of the items
  SetFieldVal(40, 1234.6L, false);  // kind 2
  SetFieldKind(41, fkCents);
  SetFieldVal(41, 1234.5L, false);
  SetFieldChecked(42);
  SetFieldStr(43, "abc", false);
  SetFieldStr(50, "not bound", false);
  SetFieldChecked(12);
  GoTo(501);
  TBindPage* p = Page();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Check10->State(), cbChecked);
  EXPECT_TRUE(p->Radio11->Checked());
  EXPECT_EQ(p->Combo30->Text(), "a long text of the field");
  EXPECT_EQ(p->ListCombo31->Text(), "Other");
  EXPECT_EQ(p->Dollars40->Caption(), "$1,235");
  EXPECT_EQ(p->Cents41->Caption(), "$1,234.50");
  EXPECT_EQ(p->CheckLabel42->Caption(), "X");
  EXPECT_EQ(p->TextLabel43->Caption(), "abc");
  // Classes that are not bound keep their own state.
  EXPECT_EQ(p->PlainEdit->Text(), "");
  EXPECT_FALSE(p->Cool12->Checked());
}

// Pages that work their tables out from the store wait for the placed page:
// only then has the frame loaded the controls.
TEST_F(BindingTest, TheShowHandlerRunsBeforeTheLoadAndAgainOncePlacedInTheFrame) {
  SetFieldStr(30, "stored", false);
  GoTo(501);
  TBindPage* p = Page();
  ASSERT_NE(p, nullptr);
  const std::vector<std::pair<bool, std::string>> expected = {{false, ""}, {true, "stored"}};
  EXPECT_EQ(p->runs, expected);
  EXPECT_TRUE(p->PlacedInFrame());
}

TEST_F(BindingTest, LabelsOfNumberFieldsShowNothingWithinACent) {
  struct Case {
    TFieldKind kind;
    long double value;
    const char* caption;
  } cases[] = {
      {fkDollars, EnteredZero, ""}, {fkDollars, 0.0L, ""},     {fkDollars, 0.01L, ""},
      {fkDollars, -0.01L, ""},      {fkDollars, 0.02L, "$0"},  {fkDollars, -1500.0L, "-$1,500"},
      {fkCents, DerivedZero, ""},   {fkCents, 0.02L, "$0.02"}, {fkInteger, 7.0L, "7"},
  };
  for (const Case& c : cases) {
    ClearField(40);
    SetFieldKind(40, c.kind);
    SetFieldVal(40, c.value, false);
    GoTo(501);
    EXPECT_EQ(Page()->Dollars40->Caption(), c.caption) << static_cast<double>(c.value) << " kind " << int(c.kind);
    GoTo(502);
  }
  // An unset field shows its (empty) display text, not the design caption.
  ClearField(40);
  GoTo(501);
  EXPECT_EQ(Page()->Dollars40->Caption(), "");
}

TEST_F(BindingTest, ValuesSurviveLeavingThePageAndComingBack) {
  GoTo(501);
  TBindPage* p = Page();
  EXPECT_EQ(p->Combo30->Text(), "") << "the store's empty text replaces the show handler's";
  p->Check10->SetChecked(true);
  p->Radio11->SetChecked(true);
  p->Combo30->SetText("Smith");
  p->ListCombo31->SetText("Neither month");  // a text that is not one of the items
  p->PlainEdit->SetText("lost");
  Next();  // 502
  EXPECT_TRUE(FieldChecked(10));
  EXPECT_TRUE(FieldChecked(11));
  EXPECT_EQ(GetFieldStr(30), "Smith");
  EXPECT_EQ(GetFieldStr(31), "Neither month");
  EXPECT_TRUE(FieldEmpty(50));
  EXPECT_TRUE(ReturnModified);

  GoTo(501);
  p = Page();
  EXPECT_EQ(p->Check10->State(), cbChecked);
  EXPECT_TRUE(p->Radio11->Checked());
  EXPECT_EQ(p->Combo30->Text(), "Smith");
  EXPECT_EQ(p->ListCombo31->Text(), "Neither month");
  EXPECT_EQ(p->PlainEdit->Text(), "");

  // Clearing them clears the fields.
  p->Check10->SetChecked(false);
  p->Radio11->SetChecked(false);
  p->Combo30->SetText("");
  GoTo(502);
  EXPECT_FALSE(FieldChecked(10));
  EXPECT_FALSE(FieldChecked(11));
  EXPECT_EQ(FieldKind(10), fkCheck);
  EXPECT_TRUE(FieldEmpty(30));
}

TEST_F(BindingTest, TagsOutsideTheFieldIdsAreNeitherLoadedNorSaved) {
  GoTo(501);
  TBindPage* p = Page();
  EXPECT_TRUE(p->CheckZero->Checked());
  EXPECT_TRUE(p->CheckNegative->Checked());
  EXPECT_TRUE(p->CheckAbove->Checked());
  EXPECT_EQ(p->ComboAbove->Text(), "kept");
  ReturnModified = false;
  frame->SavePageToStore();
  // Only the bound controls wrote their (unchanged, empty) values.
  for (int id = 1; id <= FieldCount; ++id) {
    if (id == 10 || id == 11 || id == 30 || id == 31 || (id >= 60 && id <= 65)) continue;
    EXPECT_EQ(FieldKind(id), fkNone) << id;
  }
  EXPECT_FALSE(FieldChecked(1299));
}

TEST_F(BindingTest, EveryMarkupLabelGetsTheHelpJump) {
  GoTo(501);
  TBindPage* p = Page();
  ASSERT_TRUE(p->Text0->OnJumpClick);
  ASSERT_TRUE(p->Text500->OnJumpClick);
  HelpCalls().clear();
  p->Text0->OnJumpClick(p->Text0, 4711);
  p->Text500->OnJumpClick(p->Text500, 12);
  ASSERT_EQ(HelpCalls().size(), 2u);
  EXPECT_EQ(HelpCalls()[0].Command, HELP_CONTEXT);
  EXPECT_EQ(HelpCalls()[0].Data, 4711);
  EXPECT_EQ(HelpCalls()[1].Data, 12);
}

TEST_F(BindingTest, TheScrollBarMarksAnOpenWorksheet) {
  GoTo(501);
  EXPECT_EQ(CurPage->VertScrollBar()->Increment(), 8);
  OpenWorksheetKind = 4;
  frame->LoadPageFromStore();
  EXPECT_EQ(CurPage->VertScrollBar()->Increment(), 99);
  // The marker stays once set, though the kind is closed, until the page goes.
  OpenWorksheetKind = 0;
  frame->LoadPageFromStore();
  EXPECT_EQ(CurPage->VertScrollBar()->Increment(), 99);
  GoTo(502);
  GoTo(501);
  EXPECT_EQ(CurPage->VertScrollBar()->Increment(), 8);
}

TEST_F(BindingTest, NumberEditsBindNumbersAndOtherEditsBindTexts) {
  GoTo(501);
  TBindPage* p = Page();
  // Unset fields: the number edits show 0 as blank, the text edits nothing.
  for (TTaxEdit* e : {p->Dollars60, p->Cents61, p->Numeric62, p->Text63, p->Date64, p->Percent65})
    EXPECT_EQ(e->Text(), "") << e->Name();
  GoTo(502);
  // After a save the number edits' fields are whole-dollar numbers; the text
  // edits' empty texts leave their fields empty.
  EXPECT_EQ(FieldKind(60), fkDollars);
  EXPECT_EQ(FieldKind(61), fkDollars);
  EXPECT_EQ(FieldKind(62), fkDollars);
  EXPECT_EQ(GetFieldVal(60, false), 0.0L);
  for (int id : {63, 64, 65}) EXPECT_TRUE(FieldEmpty(id)) << id;

  GoTo(501);
  p = Page();
  p->Dollars60->SetText("0");  // a typed zero
  p->Cents61->SetText("1234.56");
  p->Numeric62->SetText("17");
  p->Text63->SetText("Sydney");
  p->Date64->SetText("01/07/2000");
  p->Percent65->SetText("12");
  GoTo(502);
  EXPECT_EQ(GetFieldVal(60, false), EnteredZero);
  EXPECT_EQ(GetFieldVal(61, false), 1234.56L);
  EXPECT_EQ(GetFieldVal(62, false), 17.0L);
  EXPECT_EQ(GetFieldStr(63), "Sydney");
  EXPECT_EQ(GetFieldStr(64), "01/07/2000");
  EXPECT_EQ(GetFieldStr(65), "12");  // a percentage is bound as text

  GoTo(501);
  p = Page();
  EXPECT_EQ(p->Dollars60->Text(), "0");
  EXPECT_EQ(p->Cents61->Text(), "1234.56");
  EXPECT_EQ(p->Numeric62->Text(), "17");
  EXPECT_EQ(p->Text63->Text(), "Sydney");
  EXPECT_EQ(p->Date64->Text(), "01/07/2000");
  EXPECT_EQ(p->Percent65->NumValue(), 12.0L);
}

TEST_F(BindingTest, EditsLoadByTheKindTheFieldHolds) {
  // A number edit whose field holds text reads it through the text; a text
  // edit whose field holds a number is given the number.
  SetFieldStr(60, "250", false);
  SetFieldVal(63, 55.0L, false);
  GoTo(501);
  TBindPage* p = Page();
  EXPECT_EQ(p->Dollars60->NumValue(), 250.0L);
  EXPECT_EQ(p->Dollars60->Text(), "250");
  EXPECT_EQ(p->Text63->NumValue(), 55.0L);
}

TEST_F(BindingTest, NothingHappensWithoutAPage) {
  EXPECT_EQ(CurPage, nullptr);
  frame->LoadPageFromStore();
  frame->SavePageToStore();
  EXPECT_FALSE(ReturnModified);
}

}  // namespace

}  // namespace binding_test
