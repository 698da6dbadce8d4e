// Item 5: the beneficiary tax offset, worked out from the allowances each
// time the page is shown; the page asks nothing.

#include "program/engine/fieldstore.h"
#include "program/items/pages/forms/TQ01_04.h"
#include "program/items/pensions.h"

class TQ01_04 final : public TQ01_04Form {
 public:
  using TQ01_04Form::TQ01_04Form;

  void FormShow(TObject*) override { SetFieldVal(423, BeneficiaryTaxOffset(GetFieldVal(65, false)), false); }
};

MORVANE_PAGE(TQ01_04)
