// Item T3: does the annuity or pension qualify for a tax offset? Yes works
// it out over the pensions of item 7, or, when item 7 holds no amount, says
// that none can be claimed; either way without item 7 income, and on No, the
// offset is deleted (asking first when it holds one) and, once it is gone,
// the offset's cells of the pension rows with it.

#include "program/engine/fieldstore.h"
#include "program/items/annuityoffset.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ39_03.h"
#include "program/shell/pagepattern.h"

class TQ39_03 final : public TQ39_03Form {
 public:
  using TQ39_03Form::TQ39_03Form;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override {
    if (!AnsweredYes(Sender)) {
      ClearAnnuityOffset(items::kAfterAnnuityOffsetPage);
    } else if (GetFieldVal(items::kItem7Income, false) < 0.01L) {
      ClearAnnuityOffset(kNoIncomePage);
    } else {
      PostShowPage(kRowsPage);
    }
  }

 private:
  static constexpr int kOffsetFields[] = {annuity::kAnnuityOffsetField};
  static constexpr int kRowsPage = 5707;
  static constexpr int kNoIncomePage = 5708;

  // The annuity clearing, moving on to the page in any case.
  static void ClearAnnuityOffset(int pageIndex) {
    if (DeleteItemReadResult(kOffsetFields, pageIndex)) annuity::EmptyAnnuityCells();
  }
};

MORVANE_PAGE(TQ39_03)
