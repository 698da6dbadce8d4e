// The roll-over pages of the asset worksheets (Section 6): whether the gain
// or loss may be rolled over and whether automatically, the small business
// 15-year exemption, and Next to the non-assessable payments worksheet or the
// calculation. A page adds what it asks besides (the scrip-for-scrip pair,
// the main residence days) by overriding Boxes, the handlers and MoreChecks.
#pragma once

#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtrollover.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"

template <class Form>
class TRollOverPage : public Form {
 public:
  using Form::Form;

  void FormCreate(TObject*) override { kind_ = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance); }
  void FormShow(TObject*) override {
    ShowAssetWorksheet(this);
    PageNextHook = TChildFormEvent(this, &TRollOverPage::NextClick);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TRollOverPage::LeaveCheck);
    ShowExemptionBox(this->Q1CheckBox);
    ShowRollOverBoxes(Boxes());
  }
  void Q2YesCheckBoxClick(TObject*) override { EligibleYesClick(Boxes()); }
  void Q2NoCheckBoxClick(TObject*) override { EligibleNoClick(Boxes()); }
  void Q3YesCheckBoxClick(TObject*) override {
    TickPairBox(this->Q3YesCheckBox, this->Q3NoCheckBox, TPairAnswer::kStored);
  }
  void Q3NoCheckBoxClick(TObject*) override {
    TickPairBox(this->Q3NoCheckBox, this->Q3YesCheckBox, TPairAnswer::kStored);
  }
  void Q1CheckBoxClick(TObject*) override { ExemptionBoxClick(this->Q1CheckBox); }

 protected:
  virtual TCgtRollOverBoxes Boxes() const {
    return {this->Q2YesCheckBox, this->Q2NoCheckBox, this->Q3YesCheckBox, this->Q3NoCheckBox};
  }
  // The page's own tests, after the roll-over's (the check may have failed).
  virtual void MoreChecks(TLeaveCheck&) {}

  int kind_ = 0;

 private:
  void NextClick(TObject*) { CurStep += SectionSixSteps(kind_); }
  void LeaveCheck(TObject*, bool&) {
    TLeaveCheck check;
    if (!check.Active() || !AssetDescribed()) return;
    CheckRollOver(check, Boxes(), this->Q1CheckBox);
    MoreChecks(check);
  }
};
