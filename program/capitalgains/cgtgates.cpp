#include "program/capitalgains/cgtgates.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/fields.h"
#include "program/shell/childform.h"
#include "program/shell/framewnd.h"
#include "program/shell/pagepattern.h"
#include "program/shell/taxedit.h"

const std::array<TCgtGate, 17> CgtGates = {{
    {2204, 0, 1, 0, 1202, 12, false},
    {2205, 451, 1, 0, 1202, 11, true},
    {2217, 452, 3, 2, 1203, 17, true},
    {2234, 453, 4, 3, 1204, 8, true},
    {2242, 0, 5, 4, 1205, 11, false},
    {2244, 454, 5, 4, 1205, 9, true},
    {2253, 0, 6, 5, 1206, 10, false},
    {2254, 455, 6, 5, 1206, 9, true},
    {2263, 0, 7, 6, 1207, 12, false},
    {2264, 456, 7, 6, 1207, 11, true},
    {2275, 0, 8, 7, 1208, 12, false},
    {2276, 457, 8, 7, 1208, 11, true},
    {2287, 458, 9, 8, 1209, 9, true},
    {2296, 459, 10, 9, 1210, 3, false},
    {2301, 460, 11, 10, 1211, 3, false},
    {2304, 461, 12, 11, 1212, 9, false},
    {2313, 462, 13, 12, 1213, 3, false},
}};

const std::array<TCgtEndPage, 12> CgtEndPages = {{
    {2215, 10, true},
    {2233, 16, true},
    {2241, 7, true},
    {2252, 8, true},
    {2262, 8, true},
    {2274, 10, true},
    {2286, 10, true},
    {2295, 8, true},
    {2298, 2, false},
    {2303, 2, false},
    {2312, 8, true},
    {2315, 2, false},
}};

const TCgtGate* CgtGateAt(int page) {
  for (const TCgtGate& g : CgtGates)
    if (g.Page == page) return &g;
  return nullptr;
}

const TCgtEndPage* CgtEndPageAt(int page) {
  for (const TCgtEndPage& e : CgtEndPages)
    if (e.Page == page) return &e;
  return nullptr;
}

void ShowCgtGate(TChildForm* page, int pageIndex) {
  const TCgtGate* gate = CgtGateAt(pageIndex);
  if (gate == nullptr) return;
  ShowYesNoQuestion(page);
  // Raising by nothing only shows the navigator once the marker is 13.
  RaiseCgtProgress(0, gate->NavigatorEntry);
  if (!gate->ScrollToTop) return;
  if (auto* box = dynamic_cast<TScrollBox*>(page->FindComponent("ScrollBox1"))) box->VertScrollBar()->SetPosition(0);
}

void AnswerCgtGate(TObject* Sender, int pageIndex) {
  const TCgtGate* gate = CgtGateAt(pageIndex);
  if (gate == nullptr) return;
  if (gate->Kind != 0) CgtKind = gate->Kind;
  RaiseCgtProgress(gate->Marker, gate->NavigatorEntry);
  if (AnsweredYes(Sender)) {
    PostShowPage(PageIndexOf(CurSection, CurStep + 1));
    return;
  }
  const int fields[] = {gate->SetField};
  DeleteItemMoveOn(fields, PageIndexOf(CurSection, CurStep + gate->NoSteps));
}

void ShowCgtEndPage(TChildForm* page, int pageIndex) {
  const TCgtEndPage* end = CgtEndPageAt(pageIndex);
  if (end == nullptr) return;
  ShowYesNoQuestion(page);
  if (end->HidePrev) FrameWnd->BtnPrev->Hide();
  ClearAssetCarry();
}

void AnswerCgtEndPage(TObject* Sender, int pageIndex) {
  const TCgtEndPage* end = CgtEndPageAt(pageIndex);
  if (end == nullptr) return;
  MoveByAnswer(Sender, -end->YesBack, 1);
}

void EndCgtSpecialEvent(bool decided) {
  if (decided) {
    SetFieldChecked(711);
    SetFieldChecked(cgt::kSelfCalculatedField);
    SetFieldStr(cgt::kAssetTypeField, "ON", false);
  } else {
    SetFieldUnchecked(711);
    SetFieldUnchecked(cgt::kSelfCalculatedField);
    SetFieldStr(cgt::kAssetTypeField, "", false);
  }
  ++CurStep;
}

void CheckCgtSpecialEvent(TTaxEdit* description, TTaxEdit* amount, bool amountGiven,
                          const std::string& descriptionMessage, TWinControl* amountFocus) {
  const bool described = !Trim(description->Text()).empty();
  if (!described && Trim(amount->Text()).empty()) return;
  TLeaveCheck check;
  if (check.Active() && !described) check.Fault(descriptionMessage, description);
  if (check.Active() && !amountGiven) check.Fault("Please enter amount.", amountFocus);
}
