// The blank step page: it stands at the steps of a category that have no
// Section of their own and says so. It keeps the carried asset worksheet open
// (its hidden edit stops the instance from counting as empty), and Next goes
// on to the following step.

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/pages/forms/TQCGT_18e.h"
#include "program/shell/framewnd.h"

class TQCGT_18e final : public TQCGT_18eForm {
 public:
  using TQCGT_18eForm::TQCGT_18eForm;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
};

void TQCGT_18e::FormCreate(TObject*) { OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance); }

void TQCGT_18e::FormShow(TObject*) {
  ShowAssetWorksheet(this);
  FrameWnd->BtnIntHelp->Hide();
}

MORVANE_PAGE(TQCGT_18e)
