// The small business 15-year exemption: the gains from active assets that
// the taxpayer marked as exempt, which the choice table leaves out, listed
// from the smallest gain. Next writes Part J of the capital gains schedule:
// the total exempt gain and the type of the asset with the smallest gain.

#include "program/capitalgains/cgtconcessions.h"
#include "program/capitalgains/pages/forms/TQCGT_65.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

class TQCGT_65 final : public TQCGT_65Form {
 public:
  using TQCGT_65Form::TQCGT_65Form;

  // The rows are built from the worksheets each time, over what the frame
  // has just loaded from list 802; list 802 is the copy stored on leaving.
  void FormShow(TObject*) override {
    XGrid1->ClearRows();
    BuildExemptionRows(XGrid1);
    PageNextHook = TChildFormEvent(this, &TQCGT_65::ExemptionNext);
  }

 private:
  void StoreOwnFields() override { StoreExemptionInSchedule(XGrid1); }
  void ExemptionNext(TObject*) {
    StoreOwnFields();
    ++CurStep;
  }
};

MORVANE_PAGE(TQCGT_65)
