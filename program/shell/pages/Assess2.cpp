// The second estimate page: the tax offsets that the estimate took into
// account, reached from the "Tax Offsets used" line of the first page.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TAssessScr2.h"

class TAssessScr2 final : public TAssessScr2Form {
 public:
  using TAssessScr2Form::TAssessScr2Form;

  void Loaded() override;
  void ChildFormShow(TObject* Sender) override;
  void TextLbl1ScreenTag(TObject* Sender, int ScreenTagID, std::string& Tag) override;
  void Image1Click(TObject* Sender) override;

 private:
  // Next: back to the first estimate page, which works the estimate out again.
  void BackToEstimate(TObject* Sender);
};

void TAssessScr2::Loaded() {
  TAssessScr2Form::Loaded();
  ShowStopSign(Image1);
}

void TAssessScr2::ChildFormShow(TObject*) { PageNextHook = TChildFormEvent(this, &TAssessScr2::BackToEstimate); }

void TAssessScr2::BackToEstimate(TObject*) { --CurStep; }

// An offset's amount with two decimals and no thousands separator, '.'
// whatever the format settings hold; nothing for a nil amount.
void TAssessScr2::TextLbl1ScreenTag(TObject*, int ScreenTagID, std::string& Tag) {
  Tag = FormatFloat("0.00", GetFieldVal(ScreenTagID, false));
  for (char& ch : Tag)
    if (ch == DecimalSeparator) ch = '.';
  if (Trim(Tag) == "0.00") Tag.clear();
}

void TAssessScr2::Image1Click(TObject*) { Application->HelpContext(Image1->Tag); }

MORVANE_PAGE(TAssessScr2)
