// The summary of the depreciation block (step +7): the owner's totals, and
// the question whether there are further assets. Yes opens a new worksheet;
// No hands the totals back to the owner item.

#include <string>

#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/recalc.h"
#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQdpr_03.h"
#include "program/items/pagestate.h"
#include "program/shell/framewnd.h"
#include "program/shell/neighbours.h"
#include "program/shell/pagepattern.h"

namespace {

using depreciation::BuildDepreciationSchedule;
using depreciation::IsRentalKind;
using depreciation::KindCaption;
using depreciation::KindQuestion;
using depreciation::kNonPrimaryKind;
using depreciation::kPrimaryKind;
using depreciation::kSummaryStep;
using depreciation::kWorkKind;
using depreciation::kWorksheetStep;
using depreciation::RoundDollars;
using depreciation::ShowBlockPage;

}  // namespace

class TQdpr_03 final : public TQdpr_03Form {
 public:
  using TQdpr_03Form::TQdpr_03Form;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void UserYesNo(TObject* Sender) override;

 private:
  static std::string FieldDollars(int field) {
    std::string text(1, '$');
    text += FormatFloat("#,##0", RoundDollars(GetFieldVal(field, true)));
    return text;
  }

  // The owner's depreciation and its profit on disposals.
  static void HandBack(int depreciationField, int profitField) {
    SetFieldVal(depreciationField, GetFieldVal(929, false) + GetFieldVal(928, false), false);
    SetFieldVal(profitField, GetFieldVal(927, false), false);
  }
};

void TQdpr_03::FormCreate(TObject*) {
  BuildDepreciationSchedule();
  SetCaption(KindCaption(CurrentDepreciationKind));
}

void TQdpr_03::FormShow(TObject*) {
  const int kind = CurrentDepreciationKind;
  if (kind == 0) {
    for (int id : {927, 928, 929}) SetFieldVal(id, 0, false);
  } else {
    RollUpWorksheets(kind);
  }
  TitleLbl->SetCaption(KindCaption(kind));
  AssessableValue->SetCaption(FieldDollars(927));
  DeductibleValue->SetCaption(FieldDollars(928));
  DepreciationValue->SetCaption(FieldDollars(929));
  QuestionLbl->SetCaption(KindQuestion(kind));
  ShowYesNoQuestion(this);
  ShowBlockPage();
}

void TQdpr_03::UserYesNo(TObject* Sender) {
  if (AnsweredYes(Sender)) {
    PostShowPage(PageIndexOf(CurSection, CurStep + kWorksheetStep - kSummaryStep));
    return;
  }
  const int kind = CurrentDepreciationKind;
  if (kind == 0) {
    PostShowPage(4101);
  } else if (kind == kWorkKind) {
    HandBack(951, 496);
    BuildOtherIncomeItem();
    PostShowPage(4004);
  } else if (kind == kPrimaryKind || kind == kNonPrimaryKind) {
    if (kind == kPrimaryKind)
      HandBack(336, 952);
    else
      HandBack(337, 953);
    RecalculateTotals();
    PostShowPage(2609);
  } else if (IsRentalKind(kind)) {
    RentDepreciationReturn = true;
    PostShowPage(1703);
  } else {
    PostShowPage(PageIndexOf(CurSection, CurStep + 1));
  }
}

MORVANE_PAGE(TQdpr_03)
