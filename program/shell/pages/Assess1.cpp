// The first estimate page: the calculation from taxable income down to the
// refund or the tax payable, worked out again each time the page is created.
// The amounts come from the estimate's fields through the label's V tags.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/estimate.h"
#include "program/engine/fieldstore.h"
#include "program/engine/recalc.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TAssessScr1.h"

namespace {

// "#,##0.00" with '.' and ',' whatever separators the format settings hold.
std::string FormatAmount(long double value) {
  std::string text = FormatFloat("#,##0.00", value);
  for (char& ch : text) {
    if (ch == DecimalSeparator)
      ch = '.';
    else if (ch == ThousandSeparator)
      ch = ',';
  }
  return text;
}

}  // namespace

class TAssessScr1 final : public TAssessScr1Form {
 public:
  using TAssessScr1Form::TAssessScr1Form;

  void Loaded() override;
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void TextLbl1ScreenTag(TObject* Sender, int ScreenTagID, std::string& Tag) override;
  void TextLbl1ScreenClick(TObject* Sender, int ScreenID) override;
  void TextLbl1CheckTag(TObject* Sender, int CheckTagID, bool& Pass) override;
  void Image1Click(TObject* Sender) override;

 private:
  // Next: the first page of the following section (the validation results).
  void NextSection(TObject* Sender);
};

void TAssessScr1::Loaded() {
  TAssessScr1Form::Loaded();
  ShowStopSign(Image1);
}

void TAssessScr1::FormCreate(TObject*) {
  RecalculateTotals();
  CalculateEstimate();
}

void TAssessScr1::FormShow(TObject*) { PageNextHook = TChildFormEvent(this, &TAssessScr1::NextSection); }

void TAssessScr1::NextSection(TObject*) {
  ++CurSection;
  CurStep = 1;
}

// A line's amount: right-aligned on the tag's column, a loss marked " /L" in
// place of the four blanks after other amounts; nothing for a nil amount.
void TAssessScr1::TextLbl1ScreenTag(TObject*, int ScreenTagID, std::string& Tag) {
  if (ScreenTagID == 699) {
    Tag = GetFieldStr(699);
  } else if (ScreenTagID == 692) {
    Tag = FormatAmount(GetFieldVal(692, false));
  } else {
    const long double value = GetFieldVal(ScreenTagID, false);
    Tag = value >= 0 ? FormatAmount(value) + "    " : FormatAmount(-value) + " /L";
  }
  if (Trim(Tag) == "0.00") Tag.clear();
}

void TAssessScr1::TextLbl1ScreenClick(TObject*, int ScreenID) { PostShowPage(ScreenID); }

void TAssessScr1::TextLbl1CheckTag(TObject*, int CheckTagID, bool& Pass) { Pass = !GetFieldText(CheckTagID).empty(); }

void TAssessScr1::Image1Click(TObject*) { Application->HelpContext(Image1->Tag); }

MORVANE_PAGE(TAssessScr1)
