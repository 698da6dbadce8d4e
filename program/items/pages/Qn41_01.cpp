// Item T2, the senior Australians tax offset: the conditions, and Next the
// first test. A senior Australian (922) of pension age with income at item 6
// needs nothing more; a taxpayer of the offset's age whose income is within
// the single limit (or who has a spouse, tested later) goes on to the
// residence question; anyone else is not eligible.

#include "platform/rtl/sysutils.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQ41_01.h"
#include "program/items/senioroffset.h"
#include "program/items/spouseblock.h"
#include "program/shell/pagepattern.h"

class TQ41_01 final : public TQ41_01Form {
 public:
  using TQ41_01Form::TQ41_01Form;

  void FormShow(TObject*) override { PageNextHook = TChildFormEvent(this, &TQ41_01::NextClick); }

 private:
  static constexpr long double kSingleIncomeLimit = 37840;

  // The steps of the next pages.
  static constexpr int kResidencePage = 5602;
  static constexpr int kSeniorWithPensionPage = 5607;

  static int FirstTest() {
    const long double age = AgeOnDate(EncodeDate(2001, 6, 30));
    const bool male = FieldChecked(kMaleField);
    const bool female = FieldChecked(kFemaleField);
    const bool senior = GetFieldRounded(kSeniorAnswerField) == 1 && ((male && age >= 60) || (female && age >= 56.5L));
    if (senior && FieldPositive(items::kItem6Income)) return kSeniorWithPensionPage;
    const bool ofAge = !(female && age < 61.5L) && !(male && age < 65);
    const bool single = Trim(GetFieldText(spouse_fields::kFamilyName)).empty();
    if (ofAge && !(single && GetFieldVal(kTaxpayerTaxableIncome, true) > kSingleIncomeLimit)) return kResidencePage;
    senior::MarkNotEligible();
    return items::kNotEligiblePage;
  }

  void NextClick(TObject*) {
    senior::MarkEligibleSoFar();
    MoveToPage(FirstTest());
  }
};

MORVANE_PAGE(TQ41_01)
