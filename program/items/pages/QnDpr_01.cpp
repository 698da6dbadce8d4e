// The pool election of the depreciation block (step +0), asked once for the
// whole return: Yes uses the low-value pool, which a small business
// taxpayer cannot. Either answer goes on to the depreciation worksheet.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQdpr_01.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"

class TQdpr_01 final : public TQdpr_01Form {
 public:
  using TQdpr_01Form::TQdpr_01Form;

  void FormCreate(TObject*) override { SetCaption(depreciation::KindCaption(CurrentDepreciationKind)); }
  void FormShow(TObject* Sender) override;
  void UserYesNo(TObject* Sender) override;
};

void TQdpr_01::FormShow(TObject*) {
  depreciation::ShowBlockPage();
  ShowYesNoQuestion(this);
  VertScrollBar()->SetPosition(0);
}

void TQdpr_01::UserYesNo(TObject* Sender) {
  if (!AnsweredYes(Sender)) {
    SetFieldVal(depreciation::kPoolElectionField, 2, false);
  } else if (GetFieldVal(depreciation::kSmallBusinessField, false) == 1) {
    ShowMessage(
        "You have already stated that you are a small business taxpayer. Small business cannot use the low-value "
        "pool arrangement");
  } else {
    SetFieldVal(depreciation::kPoolElectionField, 1, false);
  }
  PostShowPage(PageIndexOf(CurSection, CurStep + depreciation::kWorksheetStep - depreciation::kElectionStep));
}

MORVANE_PAGE(TQdpr_01)
