// The validation page (7901): the faults that ValidateReturn found; the
// return cannot be lodged until the list is empty. Next, or a double click,
// goes to the page of the selected fault.

#include "program/engine/recalc.h"
#include "program/validation/pages/forms/TValidScr.h"
#include "program/validation/pages/resultpage.h"

class TValidScr final : public TResultPage<TValidScrForm> {
 public:
  using TResultPage<TValidScrForm>::TResultPage;

  void Loaded() override;
  void FormShow(TObject* Sender) override;

 private:
  // Next, and the double click: the page of the selected line. With no line
  // selected the position stays, so that the frame validates again and shows
  // this page while faults remain.
  void ValidNext(TObject* Sender);
};

void TValidScr::Loaded() {
  TValidScrForm::Loaded();
  LoadIcon(TResultIcon::Stop);
}

// The totals are worked out and the faults listed once the frame has placed
// the page; the run while the page is created would do it only to be done
// again.
void TValidScr::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TValidScr::ValidNext);
  if (!PlacedInFrame()) return;
  RecalculateTotals();
  ShowLines();
}

void TValidScr::ValidNext(TObject*) { JumpToSelectedLine(); }

MORVANE_PAGE(TValidScr)
