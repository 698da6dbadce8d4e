// The spouse's details for the repayment of the spouse's family tax benefit
// overpayment: customer reference number, sex, names and date of birth.
// Freeing the page joins the given names into field 255. More is hidden.

#include <string>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pages/forms/TWelcome08.h"

namespace {

constexpr int kOtherGivenNames = 254;
constexpr int kGivenNames = 255;

}  // namespace

class TWelcome08 final : public TWelcome08Form {
 public:
  using TWelcome08Form::TWelcome08Form;

  void ChildFormCreate(TObject* Sender) override;
  void ChildFormDestroy(TObject* Sender) override;
  void StoreOwnFields() override;
  void ChildFormShow(TObject* Sender) override;
  void CheckBox1Click(TObject* Sender) override;
  void CheckBox2Click(TObject* Sender) override;
};

// The other given names and the joined names are texts: a field holding
// anything else is emptied into a short text, so that names of any length
// are kept (a long one is a long text and stays one).
void TWelcome08::ChildFormCreate(TObject*) {
  for (int id : {kOtherGivenNames, kGivenNames}) {
    const TFieldKind kind = FieldKind(id);
    if (kind == fkShortText || kind == fkLongText) continue;
    ClearField(id);
    SetFieldKind(id, fkShortText);
  }
}

void TWelcome08::ChildFormDestroy(TObject*) { StoreOwnFields(); }

void TWelcome08::StoreOwnFields() {
  std::string names = Trim(TaxEdit3->Text());
  const std::string other = Trim(TaxEdit4->Text());
  if (!other.empty()) names += " " + other;
  SetFieldStr(kGivenNames, names, false);
}

void TWelcome08::ChildFormShow(TObject*) {
  // More is hidden while the page is built; the frame shows it again when
  // it hosts the page.
  if (Parent() == nullptr) FrameWnd->BtnIntHelp->Hide();
}

void TWelcome08::CheckBox1Click(TObject*) {
  if (CheckBox1->Checked()) CheckBox2->SetChecked(false);
}

void TWelcome08::CheckBox2Click(TObject*) {
  if (CheckBox2->Checked()) CheckBox1->SetChecked(false);
}

MORVANE_PAGE(TWelcome08)
