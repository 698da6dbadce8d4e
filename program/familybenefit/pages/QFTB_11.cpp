// Step 29 of the claim: the current dependant's income. An adjusted income
// above the threshold disqualifies a dependant of 16 or more.
//
// The hidden edit TaxEditRowName holds the row's name (710): the frame drops
// a row whose page leaves no edit with text, which Prev past blank income
// edits would otherwise do. The check leaves it out: it asks only for the
// income the user sees.

#include <string>

#include "program/engine/fieldstore.h"
#include "program/engine/textutil.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/pages/forms/TQFTB_11.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/taxedit.h"

class TQFTB_11 final : public TQFTB_11Form {
 public:
  using TQFTB_11Form::TQFTB_11Form;

  void FormCreate(TObject*) override {
    FrameWnd->OpenWorksheetAt(ftb::kDependantKind, ftb::CurrentDependant() + 1);
    FrameWnd->ActionPanel->Hide();
    ftb::SubstituteDependantName(Label1);
  }
  void FormShow(TObject*) override {
    SetPageHandler(TChildFormEvent(this, &TQFTB_11::ChildFormYesNoClick), ftb::kClaimHandlers);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_11::Cdlg);
  }

 private:
  static constexpr long double kIncomeThreshold = 7662;
  static constexpr int kIncomeAge = 16;

  static constexpr const char* kIncomeMessage =
      "Please fill in all the fields on this screen. Where there is no income or expenditure enter \"0\"";

  // The income edits the user fills in, in component order.
  template <typename F>
  void ForEachIncomeEdit(F f) {
    for (int i = 0; i < ComponentCount(); ++i)
      if (auto* edit = dynamic_cast<TTaxEdit*>(Components(i)); edit != nullptr && edit->Visible()) f(edit);
  }
  bool AllFilled() {
    bool filled = true;
    ForEachIncomeEdit([&filled](TTaxEdit* edit) { filled = filled && !ftb::EditBlank(edit); });
    return filled;
  }
  // The number an edit's text shows: a typed zero is 0, not the marker.
  static long double Amount(const TTaxEdit* edit) {
    std::string digits;
    for (const char c : edit->Text())
      if ((c >= '0' && c <= '9') || c == '.' || c == '-') digits += c;
    return StrToRealDef(digits, 0);
  }
  // The dependant's adjusted taxable income: maintenance paid counts at half.
  long double DependantAdjustedIncome() const {
    return Amount(TaxEdit719) + Amount(TaxEdit720) + Amount(TaxEdit723) + Amount(TaxEdit725) + Amount(TaxEdit718) -
           0.5L * Amount(TaxEdit724);
  }

  void ChildFormYesNoClick(TObject*) {
    if (!AllFilled()) return;
    CurStep = 31;
    if (DependantAdjustedIncome() <= kIncomeThreshold) return;
    int birth = 0;
    if (ftb::ClaimDay(GetFieldStr(ftb::kBirthDateField), birth) && ftb::AgeAt(ftb::kYearStart, birth) >= kIncomeAge) {
      ftb::SetStep30Marker(2);
      CurStep = 30;
    }
  }
  void Cdlg(TObject*, bool&) {
    TLeaveCheck check = ftb::ClaimCheck();
    ForEachIncomeEdit([&check](TTaxEdit* edit) { ftb::RequireEdit(check, edit, kIncomeMessage); });
  }
};

MORVANE_PAGE(TQFTB_11)
