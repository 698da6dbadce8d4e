// Whether the taxpayer had an interest in a trust: Yes goes on to the unit
// trusts' gate, No clears the unit-trust and other-trust worksheets (asking
// first) and passes over both categories to real estate. Either answer raises
// the progress marker, No past the trust categories.

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/pages/forms/TQCGT_03a.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_03a final : public TQCGT_03aForm {
 public:
  using TQCGT_03aForm::TQCGT_03aForm;

  void FormShow(TObject*) override {
    ShowYesNoQuestion(this);
    // Raising by nothing only shows the navigator once the marker is 13.
    RaiseCgtProgress(0, kTrustInformationEntry);
  }
  void UserYesNo(TObject* Sender) override {
    RaiseCgtProgress(kAnsweredMarker, kTrustInformationEntry);
    if (AnsweredYes(Sender)) {
      PostShowPage(PageIndexOf(CurSection, CurStep + 1));
      return;
    }
    DeleteItemMoveOn(kTrustSets, PageIndexOf(CurSection, CurStep + kNoSteps));
    RaiseCgtProgress(kNoTrustMarker, kTrustInformationEntry);
  }

 private:
  static constexpr int kTrustSets[] = {1203, 1204};
  static constexpr int kTrustInformationEntry = 1;
  static constexpr int kAnsweredMarker = 2;
  static constexpr int kNoTrustMarker = 4;
  // From here to the real estate gate.
  static constexpr int kNoSteps = 26;
};

MORVANE_PAGE(TQCGT_03a)
