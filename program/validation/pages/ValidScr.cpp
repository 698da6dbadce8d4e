// The validation page (7901): the faults that ValidateReturn found; the
// return cannot be lodged until the list is empty. Next, or a double click,
// goes to the page of the selected fault.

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

// The faults are listed once the frame has placed the page; the run while
// the page is created would do it only to be done again. The totals are not
// worked out here: the frame has just recalculated the return, and validated
// it, on its way to this page, as it does for every page of the section.
void TValidScr::FormShow(TObject*) {
  PageNextHook = TChildFormEvent(this, &TValidScr::ValidNext);
  if (!PlacedInFrame()) return;
  ShowLines();
}

void TValidScr::ValidNext(TObject*) { JumpToSelectedLine(); }

MORVANE_PAGE(TValidScr)
