// The navigation pages of the claim (steps 4, 12, 16, 22, 25, 36, 41 and
// 48), the completion page (57) and the claim's error list (58). A
// navigation page says which part of the claim is done and shows the
// navigator in the frame's side list; the completion page runs the
// completeness list and hops to the error list when it finds open points;
// each entry of the error list jumps to the page where it is mended.

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/claimflow.h"
#include "program/familybenefit/errorlist.h"
#include "program/familybenefit/fields.h"
#include "program/familybenefit/maintenance.h"
#include "program/familybenefit/navigator.h"
#include "program/familybenefit/pages/forms/TQFTB_38.h"
#include "program/familybenefit/tables.h"
#include "program/shell/framewnd.h"
#include "program/shell/textlbl.h"

class TQFTB_38 final : public TQFTB_38Form {
 public:
  using TQFTB_38Form::TQFTB_38Form;

  void FormCreate(TObject*) override {
    THourGlass hourglass;
    step_ = CurStep;
    FreeFormSelectHook = TChildFormEvent(this, &TQFTB_38::ListClicked);
    PageLeaveCheck = TPageLeaveCheckEvent(this, &TQFTB_38::ChildFormClose);
    SetPageHandler(TChildFormEvent(this, &TQFTB_38::ChildFormYesNoClick), ftb::kClaimHandlers);
    ftb::SetErrorListPick(false);
    if (CurStep == kCompletionStep || CurStep == kErrorListStep) {
      if (!ftb::WarningsKept) ftb::RebuildWarnings();
      if (!ftb::Warnings().empty() && CurStep == kCompletionStep) {
        ftb::PostClaimStep(kErrorListStep);
        return;
      }
      if (CurStep == kErrorListStep) {
        ListBoxWarnings->Show();
        TStrings* items = ListBoxWarnings->Items();
        items->Clear();
        for (const ftb::Warning& w : ftb::Warnings()) items->Add(w.Text);
      }
    }
    FrameWnd->FreeFormText.clear();
    if (!FrameWnd->PanelFreeFormSelect->Visible()) {
      ftb::BuildFtbNavigatorList();
      FrameWnd->ShowSidePanel("PanelFTBNavigator");
    }
    for (const TStepText& t : kStepTexts) {
      if (t.step != CurStep) continue;
      TextLblIntro->SetCurrentSection(t.section);
      HelpContext = t.help;
    }
    TextLblYellowBox->SetVisible(CurStep == 4);
  }

  void FormDestroy(TObject*) override {
    if (MayLeavePage) ftb::HideFtbNavigator();
    // The entries go on to the error list from the completion page's hop and
    // from the error list shown again (a navigator choice that keeps it); a
    // navigation page left for the error list leaves them to be built anew.
    ftb::WarningsKept = CurStep == kErrorListStep && (step_ == kCompletionStep || step_ == kErrorListStep);
  }

  void ListBoxWarningsClick(TObject*) override {
    const int i = ListBoxWarnings->ItemIndex();
    const std::vector<ftb::Warning>& warnings = ftb::Warnings();
    if (i < 0 || i >= static_cast<int>(warnings.size())) return;
    const ftb::Warning w = warnings[static_cast<std::size_t>(i)];
    CurStep = w.Screen;
    ftb::SetErrorListPick(true);
    SetFieldStr(ftb::kErrorListJumpField, "0", true);
    // The dependant pages open the current dependant: an entry about a
    // dependant makes it current, the details page's as well.
    if (w.Screen == 26 || w.Screen == 29 || w.Screen == 31 || w.Screen == 52) ftb::SetCurrentDependant(w.Row);
    if (w.Screen == 44) ftb::SetCurrentSpouse(w.Row);
    const std::size_t at = AnsiUpperCase(w.Text).find(kMaritalFault);
    if (at != std::string::npos) {
      const std::string name = w.Text.substr(0, at == 0 ? 0 : at - 1);
      if (!AskYesNoBox(MaritalQuestion(name), "Question", TQuestionBox::kQuestion)) {
        CurStep = 18;
        ftb::SetCurrentSpouse(w.Row);
      }
    }
    ftb::SetFtbNoBackStep(CurStep);
    if (MayLeavePage) ftb::HideFtbNavigator();
    ftb::PostClaimStep(CurStep);
  }

 private:
  static constexpr int kCompletionStep = 57;
  static constexpr int kErrorListStep = 58;
  static constexpr const char* kMaritalFault = "NOT IN MARITAL STATUS TABLE";

  struct TStepText {
    int step;
    int section;  // of the intro text
    int help;
  };
  static constexpr TStepText kStepTexts[] = {
      {4, 1, 530},  {12, 2, 553}, {16, 3, 553}, {22, 4, 553}, {25, 5, 553},
      {36, 6, 545}, {41, 7, 583}, {48, 8, 553}, {57, 0, 553}, {58, -1, 546},
  };

  // Where Next leads from a navigation step; 0 for the two closing steps.
  static int NextStep(int step) {
    switch (step) {
      case 4:
        return 5;
      case 12:
        return 13;
      case 16:
        return 17;
      case 22:
        return 23;
      case 25:
        return 26;
      case 36:
        return 38;
      case 41:
        return 42;
      case 48: {
        TStringList dependants;
        ftb::MaintenanceDependants(&dependants);
        return dependants.Count() == 0 ? 49 : 50;
      }
      default:
        return 0;
    }
  }

  static std::string MaritalQuestion(const std::string& name) {
    return name +
           " does not appear in the marital status table. Do You wish to change the marital status table?"
           "\r\n\r\n"
           "The reason for this error message is that you have entered spouse details for " +
           name +
           "but have not included this spouse in the table of marital status at any time during the income year 1 "
           "July 2000 to 30 June 2001. "
           "\r\n"
           "\r\n"
           "If you wish to edit the marital status table select \"Yes\" and Morvane will now return you to the "
           "marital status table. If " +
           name +
           " was not your partner at any time throughout the income "
           "You should delete their details from Morvane. To delete this spouse's details select \"No\" and Morvane "
           "will return you to the \"Spouse Details\" screen from where you can delete the record for " +
           name;
  }

  // The step the page was made for.
  int step_ = 0;

  void ChildFormYesNoClick(TObject*) {
    if (const int next = NextStep(CurStep); next != 0) {
      CurStep = next;
    } else {
      CurSection = ftb::kAfterClaimSection;
      CurStep = 1;
    }
    ftb::SetErrorListPick(false);
    ftb::SetFtbNoBackStep(-1);
  }

  void ListClicked(TObject*) {
    ftb::SetErrorListPick(true);
    ftb::PostSameStep();
  }

  void ChildFormClose(TObject*, bool&) {
    if (FrameGoingBack()) {
      ftb::SetErrorListPick(true);
      return;
    }
    if (FrameWnd->FreeFormText.empty()) return;
    FrameWnd->TextLbl3->SetCurrentSection(0);
    ftb::FtbNavigatorJump(FrameWnd->FreeFormText);
  }
};

MORVANE_PAGE(TQFTB_38)
