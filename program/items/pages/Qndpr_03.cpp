// The summary of the depreciation block (step +7): the owner's totals, and
// the question whether there are further assets. Yes opens a new worksheet;
// No hands the totals back to the owner item.

#include <string>

#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/recalc.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQdpr_03.h"
#include "program/items/pagestate.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"

class TQdpr_03 final : public TQdpr_03Form {
 public:
  using TQdpr_03Form::TQdpr_03Form;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void UserYesNo(TObject* Sender) override;

 private:
  // The owner's depreciation and its profit on disposals.
  static void HandBack(int depreciationField, int profitField) {
    SetFieldVal(depreciationField, GetFieldVal(929, false) + GetFieldVal(928, false), false);
    SetFieldVal(profitField, GetFieldVal(items::kWorkingValueField, false), false);
  }
};

void TQdpr_03::FormCreate(TObject*) {
  depreciation::BuildDepreciationSchedule();
  SetCaption(depreciation::KindCaption(CurrentDepreciationKind));
}

void TQdpr_03::FormShow(TObject*) {
  const int kind = CurrentDepreciationKind;
  if (kind == 0) {
    for (int id : {927, 928, 929}) SetFieldVal(id, 0, false);
  } else {
    RollUpWorksheets(kind);
  }
  TitleLbl->SetCaption(depreciation::KindCaption(kind));
  AssessableValue->SetCaption(depreciation::FieldDollarsText(items::kWorkingValueField));
  DeductibleValue->SetCaption(depreciation::FieldDollarsText(928));
  DepreciationValue->SetCaption(depreciation::FieldDollarsText(929));
  QuestionLbl->SetCaption(depreciation::KindQuestion(kind));
  ShowYesNoQuestion(this);
  depreciation::ShowBlockPage();
}

void TQdpr_03::UserYesNo(TObject* Sender) {
  if (AnsweredYes(Sender)) {
    PostShowPage(PageIndexOf(CurSection, CurStep + depreciation::kWorksheetStep - depreciation::kSummaryStep));
    return;
  }
  const int kind = CurrentDepreciationKind;
  if (kind == 0) {
    PostShowPage(4101);
  } else if (kind == depreciation::kWorkKind) {
    HandBack(951, 496);
    BuildOtherIncomeItem();
    PostShowPage(4004);
  } else if (kind == depreciation::kPrimaryKind || kind == depreciation::kNonPrimaryKind) {
    if (kind == depreciation::kPrimaryKind)
      HandBack(336, items::kPrimaryProfit);
    else
      HandBack(337, items::kNonPrimaryProfit);
    RecalculateTotals();
    PostShowPage(2609);
  } else if (depreciation::IsRentalKind(kind)) {
    RentDepreciationReturn = true;
    PostShowPage(1703);
  } else {
    PostShowPage(PageIndexOf(CurSection, CurStep + 1));
  }
}

MORVANE_PAGE(TQdpr_03)
