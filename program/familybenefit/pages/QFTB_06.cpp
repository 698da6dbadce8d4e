// Step 18 of the claim: one spouse's details, one row of the spouse table,
// edited in the frame's worksheet panel. The row's display name (710) is
// built from the names and the tax file number; a renamed spouse is renamed
// in every table that names it when the page is left.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/textutil.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/integrity.h"
#include "program/familybenefit/pages/forms/TQFTB_06.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/typeahead.h"

class TQFTB_06 final : public TQFTB_06Form {
 public:
  using TQFTB_06Form::TQFTB_06Form;

  // The spouse asked for opens: the first row when none is current and rows
  // exist, a new row after "another spouse".
  void FormCreate(TObject*) override {
    int spouse = ftb::CurrentSpouse();
    if (spouse == -1 && LastWorksheetNo(ftb::kSpouseKind) > 0) spouse = 0;
    if (spouse == -2) spouse = -1;
    ftb::SetCurrentSpouse(spouse);
    if (spouse == -1)
      FrameWnd->OpenWorksheetList(ftb::kSpouseKind);
    else
      FrameWnd->OpenWorksheetAt(ftb::kSpouseKind, spouse + 1);
  }
  void FormShow(TObject*) override {
    ShowWorksheetPanel();
    PageNextHook = TChildFormEvent(this, &TQFTB_06::ChildFormYesNoClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_06::CloseProc);
  }
  void FormDestroy(TObject*) override { FrameWnd->ActionPanel->Hide(); }
  void NameChange(TObject*) override { SpouseNameLine(); }
  void StateKeyPress(TObject* Sender, char& Key) override { StateEditKeyPress(Sender, Key); }

 private:
  // The tax file number as its digits, without the blanks the edit shows.
  std::string Tfn() const { return RemoveBlanks(TaxEdit723->Text()); }
  bool NamePartsEmpty() const {
    return (TaxEdit713->Text() + TaxEdit714->Text() + TaxEdit712->Text() + Trim(Tfn())).empty();
  }
  // The display name: the names joined by single blanks, then the tax file
  // number or the exemption in brackets; without either it stays as it is.
  // With no name and no number it is empty (a new row loaded over another
  // one's edits passes through one that holds only the old number).
  void SpouseNameLine() {
    if (NamePartsEmpty()) {
      TaxEditName->SetText("");
      return;
    }
    const std::string names = TaxEdit713->Text() + " " + TaxEdit714->Text() + " " + TaxEdit712->Text();
    if (!Trim(Tfn()).empty())
      TaxEditName->SetText(names + " (" + Tfn() + ")");
    else if (CheckBox730->Checked())
      TaxEditName->SetText(names + " (TFN Exempt)");
  }

  void ChildFormYesNoClick(TObject*) {
    CurStep = 19;
    if (ftb::ScreenHasData() && NamePartsEmpty()) MayLeavePage = false;
  }

  // Runs on Prev too.
  void CloseProc(TObject*, bool&) {
    const int spouse = FrameWnd->CurrentWorksheetNo - 1;
    ftb::SetCurrentSpouse(spouse);
    if (NamePartsEmpty()) {
      TaxEditName->SetText("");
    } else {
      const ftb::Variant stored = ftb::GetWorksheetField(ftb::kSpouseKind, spouse, ftb::kNameField);
      if (!stored.IsNull() && !stored.AsText().empty())
        ftb::RenameSpouseReferences(stored.AsText(), TaxEditName->Text());
    }
    const bool hasTfn = !Trim(Tfn()).empty();
    if (!hasTfn && !CheckBox730->Checked()) {
      if (ftb::ScreenHasData()) {
        MayLeavePage = false;
        ShowErrorBox("You must specify your spouse's tax file number or check TFN exemption.");
      }
      return;
    }
    // With a number or an exemption the details are checked afresh, whatever
    // the Next handler found.
    MayLeavePage = true;
    TLeaveCheck check = ftb::ClaimCheck(true);
    ftb::RequireEdit(check, TaxEdit712, "Please enter the \"Family Name\" for this spouse.");
    ftb::RequireEdit(check, TaxEdit715, "Please enter the \"Date of Birth\" for this spouse.");
    ftb::RequireYesNo(check, RadioButton725, RadioButton726, "Please enter the \"Sex\" of this spouse.");
    const char* const income =
        "Please fill in all your spouse's income details (enter \"0\" where there was no income or expenditure).";
    for (TTaxEdit* edit : {TaxEdit717, TaxEdit718, TaxEdit719, TaxEdit720, TaxEdit721, TaxEdit722})
      ftb::RequireEdit(check, edit, income);
    // This test speaks after any other fault.
    if (hasTfn && CheckBox730->Checked())
      check.Fault(
          "There is no need to specify a TFN exemption when you have entered a tax file number. \rYou should uncheck "
          "TFN exemption.");
  }
};

MORVANE_PAGE(TQFTB_06)
