// The housekeeper's conditions. For the housekeeper tax offset No means no
// offset: the housekeeper's answers are cleared. In the zone offset the
// answer decides whether the housekeeper component is worked out.

#include "program/items/fields.h"
#include "program/items/pages/dependantpages.h"
#include "program/items/pages/forms/TQ36_13.h"

class TQ36_13 final : public TQ36_13Form {
 public:
  using TQ36_13Form::TQ36_13Form;

  void FormCreate(TObject*) override { zone_ = dependants::TakeSection(this, dependants::kHousekeeperCaption); }
  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override;

 private:
  bool zone_ = false;
};

void TQ36_13::UserYesNo(TObject* Sender) {
  const bool met = AnsweredYes(Sender);
  if (zone_) {
    if (met) {
      SetFieldChecked(items::kZoneHousekeeper);
    } else {
      SetFieldUnchecked(items::kZoneHousekeeper);
    }
    PostShowPage(met ? 6130 : 6131);
    return;
  }
  if (met) {
    PostShowPage(5323);
    return;
  }
  SetFieldUnchecked(475);
  SetFieldVal(476, 0, true);
  SetFieldVal(477, 0, true);
  SetFieldStr(100, "", true);
  ClearField(items::kCircumstancesField);
  ClearField(829);
  dependants::SetStatus(dependants::kHousekeeperStatus, 2);
  PostShowPage(5329);
}

MORVANE_PAGE(TQ36_13)
