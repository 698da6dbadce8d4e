// Did you have another dependent child or student with an SNI below $1,786?
// The answer is stored; for the child-housekeeper tax offset the
// child-housekeeper's SNI (as stored) is then held against the limit that
// the answer sets: $5,741 without another child, $6,830 with one.

#include "program/items/fields.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_11a.h"

class TQ36_11a final : public TQ36_11aForm {
 public:
  using TQ36_11aForm::TQ36_11aForm;

  void FormCreate(TObject*) override { zone_ = dependants::TakeSection(this, dependants::kChildHousekeeperCaption); }
  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override;

 private:
  bool zone_ = false;
};

void TQ36_11a::UserYesNo(TObject* Sender) {
  const bool another = AnsweredYes(Sender);
  if (another) {
    SetFieldChecked(items::kAnotherChildField);
  } else {
    SetFieldUnchecked(items::kAnotherChildField);
  }
  if (zone_) {
    PostShowPage(6126);
    return;
  }
  const long double sni = GetFieldVal(items::kChildSniField, false);
  if (!another && sni > 5741) {
    dependants::SetStatus(dependants::kChildHousekeeperStatus, 2);
    PostShowPage(5317);
  } else if (another && sni > 6830) {
    dependants::SetStatus(dependants::kChildHousekeeperStatus, 3);
    PostShowPage(5318);
  } else {
    dependants::SetStatus(dependants::kChildHousekeeperStatus, 1);
    PostShowPage(5314);
  }
}

MORVANE_PAGE(TQ36_11a)
