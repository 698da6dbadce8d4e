// Item 14: trade debtors and creditors, salary and wages, payments to
// related entities and the depreciable assets purchased and sold. While the
// business depreciation worksheets are in use, the assets purchased and
// sold come from them (with the depreciation schedule) and are not typed.

#include "program/engine/worksheets.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQ11_07.h"

class TQ11_07 final : public TQ11_07Form {
 public:
  using TQ11_07Form::TQ11_07Form;

  void FormShow(TObject*) override {
    const bool fromWorksheets = PrimaryDepreciationEntered || NonPrimaryDepreciationEntered;
    TaxEdit370->ReadOnly = fromWorksheets;
    TaxEdit371->ReadOnly = fromWorksheets;
    if (fromWorksheets) depreciation::BuildDepreciationSchedule();
  }
};

MORVANE_PAGE(TQ11_07)
