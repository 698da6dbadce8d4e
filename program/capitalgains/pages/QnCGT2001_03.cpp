// Section 4a of a trust's asset worksheet (units in a unit trust, or an
// interest in another trust): whether a distribution from the trust included
// a net capital gain (for a unit trust, or a non-assessable payment). Yes
// goes to the breakdown of Section 4b. No forgets the net capital gain mark
// unless a breakdown gave a net capital gain, and passes Section 4b over: a
// unit trust goes on to Section 5, another trust to Section 8. Either answer
// carries the instance on.

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_03.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/textlbl.h"

class TQCGT_03 final : public TQCGT_03Form {
 public:
  using TQCGT_03Form::TQCGT_03Form;

  void FormCreate(TObject*) override {
    kind_ = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
    TextLbl1->SetCurrentSection(kind_ == kUnitTrustKind ? 1 : 2);
  }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    ShowYesNoQuestion(this);
  }
  void UserYesNo(TObject* Sender) override;

 private:
  static constexpr int kUnitTrustKind = 452;

  int kind_ = 0;
};

void TQCGT_03::UserYesNo(TObject* Sender) {
  CarryAssetWorksheet();
  if (AnsweredYes(Sender)) {
    PostShowPage(PageIndexOf(CurSection, CurStep + 1));
    return;
  }
  if (GetFieldVal(cgt::kTrustNetGainTotalField, false) <= 0) ClearField(cgt::kTrustGainField);
  PostShowPage(PageIndexOf(CurSection, CurStep + (kind_ == kUnitTrustKind ? 7 : 3)));
}

MORVANE_PAGE(TQCGT_03)
