// For the taxpayer who does without the capital gains interview: whether a
// CGT event happened, and the net capital gain, the total current year
// capital gains and the losses carried forward, entered directly. Next goes
// on to section 24.

#include "platform/vcl/stdctrls.h"
#include "program/capitalgains/pages/forms/TQCGT_70.h"
#include "program/shell/framewnd.h"

class TQCGT_70 final : public TQCGT_70Form {
 public:
  using TQCGT_70Form::TQCGT_70Form;

  void ChildFormShow(TObject*) override {
    FrameWnd->BtnIntHelp->Hide();
    PageNextHook = TChildFormEvent(this, &TQCGT_70::NextClick);
  }
  // Yes and No exclude each other.
  void CheckBox1Click(TObject*) override {
    if (CheckBox1->Checked()) CheckBox2->SetChecked(false);
  }
  void CheckBox2Click(TObject*) override {
    if (CheckBox2->Checked()) CheckBox1->SetChecked(false);
  }

 private:
  void NextClick(TObject*) {
    ++CurSection;
    CurStep = 1;
  }
};

MORVANE_PAGE(TQCGT_70)
