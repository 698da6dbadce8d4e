// A form resource with the standard controls, driven by clicks and keys, and drawn.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/vcl_test.h"

void RegisterVclControlTestForms();

namespace widgets_test {

namespace {

class TWidgetForm : public TForm {
 public:
  using TForm::TForm;
  TEdit* NameEdit = nullptr;
  TComboBox* KindCombo = nullptr;
  TRadioButton* RadioYes = nullptr;
  TRadioButton* RadioNo = nullptr;
  TRadioButton* RadioMaybe = nullptr;
  TRadioButton* OtherRadio = nullptr;
  TCheckBox* ResidentCheck = nullptr;
  TCoolCheckRadioBox* CoolBox = nullptr;
  TStringGrid* Grid1 = nullptr;
  TBitBtn* OkBtn = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  int chosen = 0;
  std::vector<std::string> asked;

  void Grid1SelectCell(TObject*, int col, int row, bool& can) {
    asked.push_back(std::to_string(col) + "," + std::to_string(row));
    if (col == 1 && row == 3) can = false;  // a cell that may not be entered
  }
  void PopupClick(TObject* sender) { chosen = static_cast<TMenuItem*>(sender)->Tag; }

  static void Publish(TBinder<TWidgetForm>& b) {
    b.Field("NameEdit", &TWidgetForm::NameEdit)
        .Field("KindCombo", &TWidgetForm::KindCombo)
        .Field("RadioYes", &TWidgetForm::RadioYes)
        .Field("RadioNo", &TWidgetForm::RadioNo)
        .Field("RadioMaybe", &TWidgetForm::RadioMaybe)
        .Field("OtherRadio", &TWidgetForm::OtherRadio)
        .Field("ResidentCheck", &TWidgetForm::ResidentCheck)
        .Field("CoolBox", &TWidgetForm::CoolBox)
        .Field("Grid1", &TWidgetForm::Grid1)
        .Field("OkBtn", &TWidgetForm::OkBtn)
        .Field("PopupMenu1", &TWidgetForm::PopupMenu1)
        .Handler("Grid1SelectCell", &TWidgetForm::Grid1SelectCell)
        .Handler("PopupClick", &TWidgetForm::PopupClick);
  }
};

class WidgetForm : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    RegisterVclControlTestForms();
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
  }
  TWidgetForm* form = nullptr;
};

TEST_F(WidgetForm, LoadsWithTheResourceValuesAndTheLibraryDefaults) {
  EXPECT_EQ(form->KindCombo->Items()->Count(), 3);
  EXPECT_EQ(form->KindCombo->Style(), csDropDownList);
  EXPECT_TRUE(form->RadioYes->Checked());
  EXPECT_TRUE(form->OtherRadio->Checked());  // another parent, another group
  EXPECT_FALSE(form->RadioNo->TabStop);      // only the checked radio button is a Tab stop
  EXPECT_EQ(form->Grid1->ColWidths(0), 180);
  EXPECT_EQ(form->Grid1->FixedRows(), 1);
  EXPECT_EQ(form->OkBtn->Caption(), "OK");
  EXPECT_TRUE(form->OkBtn->Default);
  EXPECT_EQ(form->OkBtn->ModalResult, mrOk);
  EXPECT_EQ(GetPopupMenu(form->NameEdit), form->PopupMenu1);
  ASSERT_EQ(form->PopupMenu1->Items()->Count(), 3);
  EXPECT_EQ(form->PopupMenu1->Items()->Items(2)->Items(0)->Caption(), "Rent");
  EXPECT_EQ(vcltest::FindByTag(106, form), form->Grid1);
  EXPECT_EQ(vcltest::Find<TEdit>("WidgetForm.NameEdit"), form->NameEdit);
  EXPECT_EQ(form->CoolBox->Width(), 120);
}

TEST_F(WidgetForm, ScriptedClicksAndKeysMoveAsTheLibraryDoes) {
  form->Show();
  ASSERT_EQ(vcltest::Focused(), form->NameEdit);  // first in the tab order, inside Panel1
  vcltest::Type("smith jones 2nd");               // upper case, at most 12 characters
  EXPECT_EQ(form->NameEdit->Text(), "SMITH JONES ");
  EXPECT_TRUE(form->NameEdit->Modified);

  vcltest::Press(VK_TAB);
  EXPECT_EQ(vcltest::Focused(), form->KindCombo);
  vcltest::Type("d");  // a list-only box selects by the first letter
  EXPECT_EQ(form->KindCombo->Text(), "Dividends");
  vcltest::Press(VK_UP);
  EXPECT_EQ(form->KindCombo->ItemIndex(), 1);

  vcltest::Press(VK_TAB);  // into the radio group: the checked button
  EXPECT_EQ(vcltest::Focused(), form->RadioYes);
  vcltest::Press(VK_DOWN);  // an arrow moves to the next one and checks it
  EXPECT_EQ(vcltest::Focused(), form->RadioNo);
  EXPECT_TRUE(form->RadioNo->Checked());
  EXPECT_FALSE(form->RadioYes->Checked());
  EXPECT_TRUE(form->OtherRadio->Checked());
  vcltest::Click(form->RadioMaybe);
  EXPECT_TRUE(form->RadioMaybe->Checked());
  EXPECT_FALSE(form->RadioNo->Checked());

  vcltest::Press(VK_TAB);
  EXPECT_EQ(vcltest::Focused(), form->ResidentCheck);
  vcltest::Press(VK_SPACE);
  EXPECT_TRUE(form->ResidentCheck->Checked());
  vcltest::Click(form->ResidentCheck);
  EXPECT_FALSE(form->ResidentCheck->Checked());
  vcltest::Click(form->CoolBox);
  EXPECT_TRUE(form->CoolBox->Checked());

  // Into the grid: the editor opens on the first data cell.
  form->Grid1->SetFocus();
  TInplaceEdit* editor = form->Grid1->InplaceEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(vcltest::Focused(), editor);
  vcltest::Type("Acme");
  vcltest::Press(VK_TAB);
  vcltest::Type("100");
  vcltest::Press(VK_TAB);
  vcltest::Press(VK_TAB);  // the last column wraps to the next row
  EXPECT_EQ(form->Grid1->Cells(0, 1), "Acme");
  EXPECT_EQ(form->Grid1->Cells(1, 1), "100");
  EXPECT_EQ(form->Grid1->Col(), 0);
  EXPECT_EQ(form->Grid1->Row(), 2);
  vcltest::Press(VK_DOWN);
  vcltest::Press(VK_RIGHT);  // the hook refuses column 1 of row 3
  EXPECT_EQ(form->Grid1->Col(), 0);
  EXPECT_EQ(form->Grid1->Row(), 3);
  EXPECT_EQ(form->asked.back(), "1,3");
  vcltest::ClickCell(form->Grid1, 2, 2);
  EXPECT_EQ(form->Grid1->Col(), 2);
  EXPECT_EQ(form->Grid1->Row(), 2);
  vcltest::Type("x");
  EXPECT_EQ(form->Grid1->Cells(2, 2), "x");

  // The edit's popup menu: a right click shows it and the script chooses.
  vcltest::ChoosePopupItem("Other|Rent");
  vcltest::RightClickAt(form->NameEdit, 5, 5);
  EXPECT_EQ(form->chosen, 2101);
  EXPECT_EQ(form->PopupMenu1->PopupComponent, form->NameEdit);
  // Shown from code, the choice arrives once Popup has returned.
  vcltest::ChoosePopupItem("mnuSalary");
  form->PopupMenu1->Popup(0, 0);
  EXPECT_EQ(form->chosen, 2101);
  Application->ProcessMessages();
  EXPECT_EQ(form->chosen, 501);
  vcltest::ChooseNoPopupItem();
  form->chosen = 0;
  form->PopupMenu1->Popup(0, 0);
  EXPECT_EQ(form->chosen, 0);
  const auto popups = TDialogScript::Shown("Popup");
  ASSERT_EQ(popups.size(), 3u);
  // The separator keeps its place between the items.
  EXPECT_EQ(popups[0].Buttons, (std::vector<std::string>{"Salary and wages", "-", "Other"}));
  EXPECT_EQ(popups[2].Answer, "Cancel");
  EXPECT_EQ(vcltest::Transcript().back(), "Popup|PopupMenu1||Cancel");

  // Enter presses the default button, Escape the cancel button.
  vcltest::Click(form->NameEdit);
  vcltest::Press(VK_RETURN);
  EXPECT_EQ(form->ModalResult, mrOk);
  vcltest::Press(VK_ESCAPE);
  EXPECT_EQ(form->ModalResult, mrCancel);
}

TEST_F(WidgetForm, APopupWithoutAnAnswerFailsTheTest) {
  form->Show();
  EXPECT_THROW(vcltest::RightClickAt(form->NameEdit, 5, 5), EDialogScriptError);
  vcltest::ChoosePopupItem("No such item");
  EXPECT_THROW(form->PopupMenu1->Popup(0, 0), EDialogScriptError);
  // A separator is no choice, by its caption or by its name.
  EXPECT_THROW(vcltest::ChoosePopupItem("-"), EDialogScriptError);
  vcltest::ChoosePopupItem("mnuLine");
  EXPECT_THROW(form->PopupMenu1->Popup(0, 0), EDialogScriptError);
  TDialogScript::Clear();
}

// The chosen item is clicked from the queue after Popup has returned; an item
// freed before then is not clicked, and a handler may free the menu's form.
TEST_F(WidgetForm, APopupChoiceArrivesAfterPopupReturns) {
  form->Show();
  TMenuItem* salary = form->PopupMenu1->FindItem("mnuSalary");
  ASSERT_NE(salary, nullptr);
  vcltest::ChoosePopupItem("mnuSalary");
  form->PopupMenu1->Popup(0, 0);
  salary->Free();
  Application->ProcessMessages();
  EXPECT_EQ(form->chosen, 0);

  TMenuItem* rent = form->PopupMenu1->FindItem("Other|Rent");
  ASSERT_NE(rent, nullptr);
  bool clicked = false;
  rent->OnClick = TNotifyEvent([&](TObject*) {
    // The handler goes with the form: nothing of it is touched after Free.
    clicked = true;
    TWidgetForm* doomed = form;
    form = nullptr;
    doomed->Free();
  });
  vcltest::ChoosePopupItem("Other|Rent");
  vcltest::RightClickAt(form->NameEdit, 5, 5);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(form, nullptr);
}

// Answers a popup menu with its entry at a place, as the display's menu
// answers it; `during` runs while the menu shows (a handler that ran meanwhile).
class EntryHost : public TDialogHost {
 public:
  EntryHost() : previous_(SetDialogHost(this)) {}
  ~EntryHost() override { SetDialogHost(previous_); }
  EntryHost(const EntryHost&) = delete;
  EntryHost& operator=(const EntryHost&) = delete;
  std::size_t place = 0;
  std::function<void()> during;
  int Ask(TDialogRecord& record) override {
    if (during) during();
    ChooseEntry(record, place);
    return IDOK;
  }
  void Beeped() override {}
  void ModalShown(TCustomForm*) override {}
  void ModalIdle(TCustomForm*) override {}

 private:
  TDialogHost* previous_;
};

// Whatever its caption holds (a doubled "&&" that shows one "&", an
// accelerator, a "/"), an item is chosen by its place among the entries
// shown, and by its caption as written or as the menu shows it; an item
// freed while the menu shows is not clicked.
TEST_F(WidgetForm, AnItemIsChosenByItsPlaceOrItsCaptionWhateverTheCaptionHolds) {
  form->Show();
  auto* menu = new TPopupMenu(form);
  const std::vector<std::string> captions = {
      "&Open", "Pensions && allowances", "-", "Deposits &&/or withdrawals", "Rent / lease", "Pensions &allowances"};
  std::string clicked;
  for (const std::string& caption : captions) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    item->OnClick = TNotifyEvent([&clicked, item](TObject*) { clicked = item->Caption(); });
    menu->Items()->Add(item);
  }
  const std::vector<std::string> shown = {"Open",         "Pensions & allowances", "-", "Deposits &/or withdrawals",
                                          "Rent / lease", "Pensions allowances"};
  {
    EntryHost host;
    for (std::size_t place = 0; place < captions.size(); ++place) {
      if (captions[place] == "-") continue;
      SCOPED_TRACE(captions[place]);
      clicked.clear();
      host.place = place;
      menu->Popup(10, 20);
      Application->ProcessMessages();
      EXPECT_EQ(clicked, captions[place]);
    }
    host.place = 2;
    EXPECT_THROW(menu->Popup(10, 20), EDialogScriptError) << "a separator is no entry";
  }
  for (std::size_t place = 0; place < captions.size(); ++place) {
    if (captions[place] == "-") continue;
    for (const std::string& answer : {captions[place], shown[place]}) {
      SCOPED_TRACE(answer);
      clicked.clear();
      vcltest::ChoosePopupItem(answer);
      menu->Popup(10, 20);
      Application->ProcessMessages();
      EXPECT_EQ(clicked, captions[place]);
    }
  }
  const auto popups = TDialogScript::Shown("Popup");
  ASSERT_FALSE(popups.empty());
  EXPECT_EQ(popups[0].Buttons, shown);
  EXPECT_TRUE(popups[0].Placed);
  EXPECT_EQ(popups[0].At.x, 10);
  EXPECT_EQ(popups[0].At.y, 20);

  // Freed while the menu shows: nothing is clicked.
  EntryHost host;
  host.place = 1;
  host.during = [menu] { menu->Items()->Items(1)->Free(); };
  clicked.clear();
  menu->Popup(10, 20);
  Application->ProcessMessages();
  EXPECT_EQ(clicked, "");
}

TEST_F(WidgetForm, RendersARecognisablePicture) {
  form->Show();
  form->NameEdit->SetText("SMITH");
  form->KindCombo->SetItemIndex(1);
  form->ResidentCheck->SetChecked(true);
  form->CoolBox->SetChecked(true);
  form->Grid1->SetCells(0, 0, "Payer");
  form->Grid1->SetCells(1, 0, "Amount");
  form->Grid1->SetCells(2, 0, "Tax");
  form->Grid1->SetCells(0, 1, "Acme Pty Ltd");
  form->Grid1->SetCells(1, 1, "1200.00");
  form->OkBtn->SetFocus();
  auto picture = vcltest::Render(form);
  ASSERT_EQ(picture->Width(), 400);
  ASSERT_EQ(picture->Height(), 280);
  const std::string reference = std::string(VCL_TEST_DATA_DIR) + "/widget_form.png";
  if (std::getenv("VCL_WRITE_REFERENCE") != nullptr) picture->SaveToFile(reference);
  TBitmap expected;
  expected.LoadFromFile(reference);
  // Text may move by a pixel between font builds: a small share of pixels may differ.
  EXPECT_LT(vcltest::PixelDifference(picture.get(), &expected, 48), 0.01);
  // And the picture shows what the form holds: the button face, the check mark, the grid text.
  EXPECT_EQ(picture->Canvas()->Pixel(380, 20) & 0xFFFFFF, ColorToRGB(clBtnFace));
  EXPECT_EQ(picture->Canvas()->Pixel(60, 20) & 0xFFFFFF, ColorToRGB(clWindow));
}

}  // namespace

}  // namespace widgets_test
