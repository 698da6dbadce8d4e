// Were you a Senior Australian on 30 June 2001? The answer is kept in field
// 922 (1 Yes, 2 No); a Yes from someone younger than the minimum age of a
// Senior Australian on 30 June 2001 is refused when the page is left.

#include "platform/vcl/dialogs.h"
#include "program/engine/fields.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TLodge11.h"

namespace {

// The lowest ages at which a man and a woman can be Senior Australians.
constexpr long double kMinimumAgeMan = 60;
constexpr long double kMinimumAgeWoman = 56.5L;

}  // namespace

class TLodge11 final : public TLodge11Form {
 public:
  using TLodge11Form::TLodge11Form;

  void FormShow(TObject* Sender) override;
  void SeniorYesNo(TObject* Sender) override;
  void SeniorAgeCheck(TObject* Sender, bool& CanLeave);
};

void TLodge11::FormShow(TObject*) {
  ShowYesNoQuestion(this);
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TLodge11::SeniorAgeCheck);
}

void TLodge11::SeniorYesNo(TObject* Sender) {
  const bool yes = AnsweredYes(Sender);
  SetFieldInt(kSeniorAnswerField, yes ? 1 : 2, false);
  PostShowPage(PageIndexOf(CurSection, CurStep + (yes ? 1 : 2)));
}

void TLodge11::SeniorAgeCheck(TObject*, bool&) {
  if (!FrameWnd->GoingBack && GetFieldVal(kSeniorAnswerField, false) == 1) {
    const long double age = AgeOnDate(EncodeDate(2001, 6, 30));
    if ((FieldChecked(kMaleField) && age < kMinimumAgeMan) || (FieldChecked(kFemaleField) && age < kMinimumAgeWoman)) {
      ShowMessage(
          "Based on information entered you do not meet the minimum age requirements to qualify as a Senior "
          "Australian.");
      MayLeavePage = false;
    }
  }
  PageNextHook = TChildFormEvent(this, &TLodge11::SeniorYesNo);
}

MORVANE_PAGE(TLodge11)
