// A yes/no question of an item, as the item pages ask theirs: Yes goes on to
// the item's next page; No deletes the item's fields (asking first when they
// hold data) and goes on to the next section whatever the answer to that.

#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/tests/pages/forms/TTestItemPage.h"

class TTestItemPage final : public TTestItemPageForm {
 public:
  using TTestItemPageForm::TTestItemPageForm;

  void FormShow(TObject* Sender) override;
  void UserYesNo(TObject* Sender) override;
};

void TTestItemPage::FormShow(TObject*) {
  FrameWnd->BtnYes->Show();
  FrameWnd->BtnNo->Show();
  PageNextHook = OnYesNoClick;
}

void TTestItemPage::UserYesNo(TObject* Sender) {
  static constexpr int kItemFields[] = {931, 932};
  if (Sender == FrameWnd->BtnYes) {
    PostShowPage(PageIndexOf(CurSection, CurStep + 1));
    return;
  }
  DeleteItemData(kItemFields, true);
  PostShowPage(PageIndexOf(CurSection + 1, 1));
}

MORVANE_PAGE(TTestItemPage)
