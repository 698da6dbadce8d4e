// Item 14: whether the taxpayer is a small business taxpayer (field 805).
// A small business taxpayer has no low-value pool: Yes looks for pool
// values in every depreciation set and, when there are any, asks before it
// removes them all; answering No to that keeps the pools and makes the
// taxpayer not a small business taxpayer after all.

#include "platform/vcl/dialogs.h"
#include "program/engine/fieldstore.h"
#include "program/items/depreciation.h"
#include "program/items/pages/forms/TQ11_03b.h"
#include "program/shell/pagepattern.h"

class TQ11_03b final : public TQ11_03bForm {
 public:
  using TQ11_03bForm::TQ11_03bForm;

  void FormShow(TObject*) override { ShowYesNoQuestion(this); }
  void UserYesNo(TObject* Sender) override;

 private:
  static constexpr const char* kRemovePoolsWarning =
      "You have entered depreciation low-value pool worksheets.\r\n"
      "The low-value pool arrangement is not available to small business taxpayers.\r\n"
      "\r\n"
      "If you answer Yes ALL the low-value pool worksheets will be deleted and \r\n"
      "you will be treated as a Small Business Taxpayer. Also, you will need to \r\n"
      "enter a separate depreciation worksheet for each item previously entered \r\n"
      "in the low-value pool worksheets. \r\n"
      "NOTE: You will need to access the depreciation worksheets previously \r\n"
      "entered to ensure depreciation is correctly calculated for each item. \r\n"
      "\r\n"
      "If you answer No ALL the low-value pool worksheets will be retained but \r\n"
      "you will NOT be treated as a Small Business Taxpayer.\r\n"
      "\r\n"
      "Are you sure you want to be treated as a Small Business taxpayer and delete  \r\n"
      "ALL the low-value pool worksheets previously entered?. ";

  static constexpr int kYes = 1;
  static constexpr int kNo = 2;
};

void TQ11_03b::UserYesNo(TObject* Sender) {
  if (!AnsweredYes(Sender)) {
    SetFieldVal(depreciation::kSmallBusinessField, kNo, false);
  } else {
    SetFieldVal(depreciation::kSmallBusinessField, kYes, false);
    if (!depreciation::PoolValuesEntered()) {
      SetFieldVal(depreciation::kPoolElectionField, kNo, false);
    } else if (Application->MessageBox(kRemovePoolsWarning, "Warning", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
               IDYES) {
      depreciation::RemoveLowValuePools();  // the election becomes 2 with them
    } else {
      SetFieldVal(depreciation::kSmallBusinessField, kNo, false);
    }
  }
  MoveByAnswer(Sender, 1, 1);
}

MORVANE_PAGE(TQ11_03b)
