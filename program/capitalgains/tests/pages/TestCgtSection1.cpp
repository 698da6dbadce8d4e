// A Section 1 as the asset worksheet pages rely on it: a new instance of its
// page's category (or the carried one, the carry then ended), the worksheet
// panel shown; Next carries the instance on to the next step.

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/tests/pages/forms/TTestCgtSection1.h"
#include "program/shell/framewnd.h"

class TTestCgtSection1 final : public TTestCgtSection1Form {
 public:
  using TTestCgtSection1Form::TTestCgtSection1Form;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void NextClick(TObject* Sender);
};

void TTestCgtSection1::FormCreate(TObject*) { OpenAssetWorksheet(TCgtWorksheetOpen::kNewInstance); }

void TTestCgtSection1::FormShow(TObject*) {
  FrameWnd->ActionPanel->Show();
  PageNextHook = TChildFormEvent(this, &TTestCgtSection1::NextClick);
}

void TTestCgtSection1::NextClick(TObject*) {
  CarryAssetWorksheet();
  CurStep += 1;
}

MORVANE_PAGE(TTestCgtSection1)
