// Consent to use the refund for the spouse's family tax benefit
// overpayment? Yes: the spouse's details (page 304). No: the spouse's
// details are cleared, after asking when there are any, and the interview
// goes on at the next section whatever the answer. More is hidden.

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/pages/forms/TWelcome07.h"

class TWelcome07 final : public TWelcome07Form {
 public:
  using TWelcome07Form::TWelcome07Form;

  void FormShow(TObject* Sender) override;
  void ConsentYesNo(TObject* Sender) override;
};

void TWelcome07::FormShow(TObject*) {
  ShowYesNoQuestion(this);
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
}

void TWelcome07::ConsentYesNo(TObject* Sender) {
  if (AnsweredYes(Sender)) {
    PostShowPage(PageIndexOf(CurSection, CurStep + 1));
    return;
  }
  static constexpr int kSpouseDetails[] = {249, 250, 251, 252, 253, 254, 255, 256};
  DeleteItemData(kSpouseDetails, true);
  PostShowPage(PageIndexOf(CurSection + 1, 1));
}

MORVANE_PAGE(TWelcome07)
