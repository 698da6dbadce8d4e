// Medicare levy surcharge: did you and all your dependants have private
// patient hospital cover for the whole year? Yes leads to the policies of
// the whole year, with the days not liable entered by hand; No to the
// questions that let the recalculation work the days out.

#include "program/engine/fieldstore.h"
#include "program/items/fields.h"
#include "program/items/pages/forms/TQM2_01.h"
#include "program/items/surcharge.h"
#include "program/shell/framewnd.h"  // PostShowPage
#include "program/shell/pagepattern.h"

class TQM2_01 final : public TQM2_01Form {
 public:
  using TQM2_01Form::TQM2_01Form;

  void Loaded() override {
    TQM2_01Form::Loaded();
    ShowStopSign(Image1);
  }

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void Image1Click(TObject*) override { ShowImageHelp(Image1); }
  void UserYesNo(TObject* Sender) override {
    SetFieldUnchecked(surcharge::kDaysByPolicies);
    if (AnsweredYes(Sender)) {
      SetFieldUnchecked(kAnsweredNo);
      SetFieldChecked(kAnsweredYes);
      SetFieldVal(surcharge::kSurchargeDependants, 0, true);
      SetFieldChecked(items::kDaysByHand);
      PostShowPage(7302);
      return;
    }
    SetFieldUnchecked(kAnsweredYes);
    SetFieldChecked(kAnsweredNo);
    SetFieldUnchecked(items::kDaysByHand);
    PostShowPage(7303);
  }

 private:
  static constexpr int kAnsweredNo = 119;
  static constexpr int kAnsweredYes = 120;
};

MORVANE_PAGE(TQM2_01)
