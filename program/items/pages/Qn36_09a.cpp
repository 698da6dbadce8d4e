// Spouse tax offset not allowed (pages 5308 and 5309): the spouse's SNI was
// over the limit, or FTB Part B covered the whole spouse period. The text
// follows the spouse's status, else the page index. Both lead on to the
// child-housekeeper question.

#include "program/engine/recalc.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_09a.h"

class TQ36_09a final : public TQ36_09aForm {
 public:
  using TQ36_09aForm::TQ36_09aForm;

  void FormCreate(TObject*) override {
    const int status = GetFieldRounded(dependants::kSpouseStatus);
    int section = CurStep == 9 ? 2 : 1;
    if (status == 2) section = 1;
    if (status == 3) section = 2;
    TextLbl1->SetCurrentSection(section);
  }
  // The return is worked out once the frame has placed the page, and again
  // when the page is freed, which Next leads to: the page has nothing to
  // enter, so Next itself does not work it out. Next to the amount of the
  // offset (5310), which that page works out when it is shown, the page
  // freed leaves it to that page.
  void FormShow(TObject*) override {
    if (PlacedInFrame()) RecalculateTotals();
    PageNextHook = TChildFormEvent(this, &TQ36_09a::NextClick);
  }
  void FormDestroy(TObject*) override {
    if (!toOffsetAmount_) RecalculateTotals();
  }

 private:
  static constexpr int kOffsetAmountStep = 10;
  void NextClick(TObject*) {
    CurStep += GetFieldRounded(dependants::kSpouseStatus) == 2 ? 3 : 2;
    toOffsetAmount_ = CurStep == kOffsetAmountStep;
  }
  bool toOffsetAmount_ = false;
};

MORVANE_PAGE(TQ36_09a)
