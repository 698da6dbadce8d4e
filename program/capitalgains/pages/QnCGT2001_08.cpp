// Section 1 of an asset worksheet, registration: the asset or event, its
// type, the date of acquisition with the 11.45am question for 21 September
// 1999, whether the cost base has been worked out already and, for shares,
// intellectual rights and leases, whether non-assessable payments were
// received. It is the one asset worksheet page with the worksheet pick list,
// and its answers decide the Section that follows.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/capitalgains/cgtcombos.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/pages/cutoverpair.h"
#include "program/capitalgains/pages/forms/TQCGT_08.h"
#include "program/engine/fieldstore.h"
#include "program/shell/datetext.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/typeahead.h"

class TQCGT_08 final : public TCgtTypeListPage<TQCGT_08Form> {
 public:
  using TCgtTypeListPage::TCgtTypeListPage;

  // The kind's mark of a described asset (711 or 712).
  void StoreOwnFields() override;

  void FormCreate(TObject*) override;
  void FormShow(TObject*) override;
  void DescEditExit(TObject*) override;
  void TypeTextComboBoxChange(TObject*) override;
  void DateofAcqEditExit(TObject*) override;
  void PreLegalYesCheckBoxClick(TObject*) override {
    TickPairBox(PreLegalYesCheckBox, PreLegalNoCheckBox, TPairAnswer::kStored);
  }
  void PreLegalNoCheckBoxClick(TObject*) override {
    TickPairBox(PreLegalNoCheckBox, PreLegalYesCheckBox, TPairAnswer::kStored);
  }
  void AdjCostbaseYesCheckBoxClick(TObject*) override {
    TickPairBox(AdjCostbaseYesCheckBox, AdjCostbaseNoCheckBox, TPairAnswer::kStored);
  }
  void AdjCostbaseNoCheckBoxClick(TObject*) override {
    TickPairBox(AdjCostbaseNoCheckBox, AdjCostbaseYesCheckBox, TPairAnswer::kStored);
  }
  void NonAssPayYesCheckBoxClick(TObject*) override {
    TickPairBox(NonAssPayYesCheckBox, NonAssPayNoCheckBox, TPairAnswer::kStored);
  }
  void NonAssPayNoCheckBoxClick(TObject*) override {
    TickPairBox(NonAssPayNoCheckBox, NonAssPayYesCheckBox, TPairAnswer::kStored);
  }

 private:
  // What a category's Section 1 offers and asks.
  struct TSection1 {
    int Kind;
    std::vector<const char*> Codes;  // the asset types offered, in list order
    int DefaultType;                 // chosen when a description is left without a type; -1 none
    const char* PaymentsQuestion;    // null: the payments question is hidden
    bool Creation;                   // the acquisition question asks for the creation too
    bool NoAcquisition;              // no acquisition date, 11.45am or cost-base question
  };

  static inline const TSection1 kSections[] = {
      {451, {"SA", "SN"}, 1, "Have you received any non-assessable payments in respect of these shares?", false, false},
      {452, {"UA", "UN"}, 1, nullptr, false, false},
      {453, {"OA", "ON"}, 1, nullptr, false, true},
      {454, {"RA", "RN"}, 1, nullptr, false, false},
      {455, {"A", "P"}, -1, nullptr, false, false},
      {456,
       {"G", "OA", "ON"},
       2,
       "Have you received any non-assessable payments in respect of this intellectual right?",
       false,
       false},
      {457,
       {"OA", "ON"},
       1,
       "If your CGT asset is a lease, have you received any non-assessable payments in respect of it?",
       true,
       false},
      {458, {"OA", "ON"}, 1, nullptr, false, false},
      {461, {"UA", "UN", "SA", "SN", "RA", "RN", "G", "A", "P", "OA", "ON"}, 10, nullptr, false, false},
  };

  static const TSection1* SectionOf(int kind) {
    for (const TSection1& s : kSections)
      if (s.Kind == kind) return &s;
    return nullptr;
  }

  // The list text of a type code; the ceasing-residency list has two texts of
  // its own.
  static std::string TypeText(const char* code, int kind) {
    const std::string c = code;
    if (kind == 461 && c == "G") return "Goodwill";
    if (kind == 461 && c == "P") return "Personal-use assets";
    for (const TCgtAssetType& t : CgtAssetTypes)
      if (c == t.Code) return t.Text;
    return c;
  }

  void NextClick(TObject*);
  void LeaveCheck(TObject*, bool&);
  // A box ticked unticks its partner and stores the pair at once.
  // The 11.45am pair is open only for 21/09/1999.
  bool Described() const { return !Trim(DescEdit->Text()).empty(); }
  bool Blank() const;

  int kind_ = 0;
  bool focusing_ = false;
};

void TQCGT_08::FormCreate(TObject*) {
  kind_ = OpenAssetWorksheet(TCgtWorksheetOpen::kNewInstance);
  const TSection1* section = SectionOf(kind_);
  if (section == nullptr) return;
  if (const TCgtCategory* category = CgtCategoryOfKind(kind_)) DescLabel->SetCaption(category->Section1Text);
  TypeTextComboBox->Items()->Clear();
  TypeCodeComboBox->Items()->Clear();
  for (const char* code : section->Codes) {
    TypeTextComboBox->Items()->Add(TypeText(code, kind_));
    TypeCodeComboBox->Items()->Add(code);
  }
  TypeTextComboBox->SetItemIndex(0);
  TypeCodeComboBox->SetItemIndex(0);
  if (section->PaymentsQuestion != nullptr) {
    NonAssPayLabel->SetCaption(section->PaymentsQuestion);
  } else {
    for (TControl* c : std::initializer_list<TControl*>{NonAssPayLabel, NonAssPayYesCheckBox, NonAssPayNoCheckBox})
      c->Hide();
  }
  if (section->Creation) AcqLabel->SetCaption("What was your date of acquisition or creation of the CGT asset?");
  if (section->NoAcquisition) {
    for (TControl* c : std::initializer_list<TControl*>{AcqLabel, DateofAcqEdit, PreLegalLabel, PreLegalYesCheckBox,
                                                        PreLegalNoCheckBox, AdjCostbaseLabel, AdjCostbaseYesCheckBox})
      c->Hide();
  }
}

void TQCGT_08::FormShow(TObject*) {
  ShowWorksheetPanel();
  PageLeaveCheck = TPageLeaveCheckEvent(this, &TQCGT_08::LeaveCheck);
  PageNextHook = TChildFormEvent(this, &TQCGT_08::NextClick);
  ShowStoredType();
  OpenCutOverPair(DateofAcqEdit->Text(), PreLegalYesCheckBox, PreLegalNoCheckBox);
}

void TQCGT_08::TypeTextComboBoxChange(TObject*) { StoreChosenType(TypeTextComboBox); }

void TQCGT_08::DescEditExit(TObject* Sender) {
  const TSection1* section = SectionOf(kind_);
  if (section == nullptr || section->DefaultType < 0) return;
  if (!Described() || TypeTextComboBox->ItemIndex() >= 0) return;
  TypeTextComboBox->SetItemIndex(section->DefaultType);
  TypeTextComboBoxChange(Sender);
}

void TQCGT_08::DateofAcqEditExit(TObject*) {
  CutOverDateExit(DateofAcqEdit->Text(), PreLegalYesCheckBox, PreLegalNoCheckBox, focusing_);
}

void TQCGT_08::StoreOwnFields() {
  if (!Described()) return;
  if (kind_ == 453) {
    SetFieldChecked(711);
    SetFieldUnchecked(712);
  } else {
    SetFieldChecked(712);
    SetFieldUnchecked(711);
  }
}

void TQCGT_08::NextClick(TObject*) {
  if (Described()) {
    // The boxes are stored with the page, so the answers go through them.
    if (kind_ == 453) {
      AdjCostbaseNoCheckBox->SetChecked(true);
      NonAssPayNoCheckBox->SetChecked(true);
      SetFieldChecked(711);
      SetFieldUnchecked(712);
    } else {
      if (!AdjCostbaseYesCheckBox->Checked()) AdjCostbaseNoCheckBox->SetChecked(true);
      SetFieldChecked(712);
      SetFieldUnchecked(711);
    }
  }
  TLeaveCheck check;
  if (check.Active() && !Described())
    check.Fault("You must select a curent worksheet or enter a description for this asset/event.", DescEdit);
  CarryAssetWorksheet();
  if (kind_ == 453)
    CurStep += 1;
  else
    CurStep += AdjCostbaseYesCheckBox->Checked() ? 1 : 2;
}

bool TQCGT_08::Blank() const {
  const auto unanswered = [](TCheckBox* yes, TCheckBox* no) {
    return !yes->Visible() || (!yes->Checked() && !no->Checked());
  };
  return !Described() && TypeTextComboBox->Text().empty() &&
         (!DateofAcqEdit->Visible() || DateTextEmpty(DateofAcqEdit->Text())) &&
         unanswered(PreLegalYesCheckBox, PreLegalNoCheckBox) &&
         unanswered(AdjCostbaseYesCheckBox, AdjCostbaseNoCheckBox) &&
         unanswered(NonAssPayYesCheckBox, NonAssPayNoCheckBox);
}

void TQCGT_08::LeaveCheck(TObject*, bool&) {
  TLeaveCheck check;
  if (!check.Active() || Blank()) return;
  const bool dated = DateofAcqEdit->Visible();
  if (check.Active() && !Described()) check.Fault("You must enter a description for this asset/event.", DescEdit);
  if (check.Active() && TypeTextComboBox->ItemIndex() < 0)
    check.Fault("You must select the Asset/Event type from the drop down box.", TypeTextComboBox);
  if (check.Active() && dated && DateTextEmpty(DateofAcqEdit->Text()))
    check.Fault("You must enter the acquisition date.", DateofAcqEdit);
  if (check.Active() && dated && IsCutOverDate(DateofAcqEdit->Text()) && !PreLegalYesCheckBox->Checked() &&
      !PreLegalNoCheckBox->Checked())
    check.Fault("If acquisition date was 21/09/1999, you must answer Yes or No.", PreLegalYesCheckBox);
  if (check.Active() && NonAssPayYesCheckBox->Visible() && !NonAssPayYesCheckBox->Checked() &&
      !NonAssPayNoCheckBox->Checked())
    check.Fault("You must select either 'Yes' or 'No'.", NonAssPayYesCheckBox);
}

MORVANE_PAGE(TQCGT_08)
