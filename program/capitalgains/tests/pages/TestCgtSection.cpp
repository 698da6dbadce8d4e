// A later Section of an asset worksheet: it edits the capital proceeds of the
// carried instance (else instance 1) and shows its description.

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/tests/pages/forms/TTestCgtSection.h"

class TTestCgtSection final : public TTestCgtSectionForm {
 public:
  using TTestCgtSectionForm::TTestCgtSectionForm;

  void FormCreate(TObject*) override { OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance); }
  void FormShow(TObject*) override { ShowAssetWorksheet(this); }
};

MORVANE_PAGE(TTestCgtSection)
