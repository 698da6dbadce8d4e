// Section 7 of an asset worksheet, the summary of calculations: the cost
// bases, the gain by each method and the loss of the asset's CGT event in
// three views (the taxpayer's, the asset register, the calculation grid), and
// the printouts of the worksheet, the asset register and the non-assessable
// payments worksheet, started from the frame's print panel. The page at 2214,
// 2232, 2251, 2261, 2273, 2285, 2294 and 2311.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/vcl/forms.h"
#include "program/capitalgains/cgtrecords.h"
#include "program/capitalgains/cgtworksheet.h"
#include "program/capitalgains/fields.h"
#include "program/capitalgains/pages/forms/TQCGT_58.h"
#include "program/engine/fieldstore.h"
#include "program/shell/framewnd.h"
#include "program/shell/mainform.h"
#include "program/shell/pagepattern.h"
#include "program/shell/preview.h"
#include "program/shell/printfill.h"
#include "program/shell/xreport.h"

class TQCGT_58 final : public TQCGT_58Form {
 public:
  using TQCGT_58Form::TQCGT_58Form;

  void FormCreate(TObject*) override { OpenInstance(); }
  void FormShow(TObject*) override;
  void RadioGroup3Click(TObject*) override { ShowView(RadioGroup3->ItemIndex()); }
  void XGrid1Click(TObject*) override { ScrollBox2->HorzScrollBar()->SetPosition(GridScrollFor(XGrid1->Col())); }
  void Button1Click(TObject*) override { Print("CGTWSHT"); }
  void Button2Click(TObject*) override { Print("CGTASSET"); }
  void Button3Click(TObject*) override { Print("CGTNASS"); }

  // Fills the field slots of page N of a report from the field store.
  static void FillForm(TXReport* report, int N) { FillPageFields(report, N); }

 private:
  static constexpr int kEventCpiField = 1122;
  static constexpr int kPercentageField = 1124;

  // The categories whose assets have a non-assessable payments worksheet.
  static bool HasPaymentsWorksheet(int kind) { return kind == 451 || kind == 452 || kind == 456 || kind == 457; }

  enum TView { kTaxpayerView, kRegisterView, kWorksheetView };
  // The view shown last; a page made anew at a new scale shows it again.
  static inline int chosen_view_ = kTaxpayerView;

  // The horizontal position of the calculation grid's box for a column.
  static int GridScrollFor(int col) {
    if (col <= 3) return 0;
    if (col <= 6) return 250;
    if (col <= 10) return 540;
    return 675;
  }

  // The rows into a grid from row 1 on, the grid one row longer for each.
  static void FillGrid(TXGrid* grid, const std::vector<TCgtGridRow>& rows) {
    grid->ClearRows();
    grid->SetRowCount(2);
    int at = 1;
    for (const TCgtGridRow& row : rows) {
      if (at >= grid->RowCount()) grid->SetRowCount(at + 1);
      for (int col = 0; col < static_cast<int>(row.size()) && col < grid->ColCount(); ++col)
        grid->SetCells(col, at, row[col]);
      ++at;
    }
  }

  // The category of the page (the frame's while none is shown).
  int Kind() const {
    const int kind = CgtKindOfPage(CurPageIndex);
    return kind != 0 ? kind : CgtKind;
  }
  std::vector<TTaxEdit*> OutputEdits() const {
    return {BalAdjEdit1,         BalAdjEdit2,      BalAdjEdit3,
            CostbaseEdit1,       CostbaseEdit2,    CostbaseEdit3,
            NonAssAdjEdit1,      NonAssAdjEdit2,   NonAssAdjEdit3,
            AdjCostBaseEdit1,    AdjCostBaseEdit2, AdjCostBaseEdit3,
            CPIEventQtrEdit,     CapProceedsEdit,  PercDisposedEdit,
            DaysNotExemptEdit,   TotalDaysEdit,    ProceedsIndGainEdit,
            CostbaseIndGainEdit, IndGainEdit,      ProceedsDisGainEdit,
            CostbaseDisGainEdit, DisGainEdit,      ProceedsOthGainEdit,
            CostbaseOthGainEdit, OthGainEdit,      CostbaseLossEdit,
            ProceedsLossEdit,    LossEdit,         DisCostbaseCFEdit,
            IndCostbaseCFEdit,   RedCostbaseCFEdit};
  }
  void OpenInstance();
  void Recalculate();
  void FillAssetRegister(const TCgtWorksheet& w) { FillGrid(XGrid2, w.RegisterRows); }
  void CalculateGains(const TCgtWorksheet& w);
  void ShowMethod(const TCgtMethod& m, TTaxEdit* proceeds, TTaxEdit* costBase, TTaxEdit* gain);
  void ShowView(int view);
  void NextClick(TObject*) {
    ++CurStep;
    FrameWnd->CGTPrintPanel->Hide();
  }
  // The frame's print panel presses the page's print buttons.
  void PrintPanelClick(TObject* Sender) {
    if (Sender == FrameWnd->BitBtn1) Button1->Click();
    if (Sender == FrameWnd->BitBtn3) Button2->Click();
    if (Sender == FrameWnd->BitBtn4) Button3->Click();
  }
  void Print(const char* layout);
};

// Opens the asset worksheet (the carried instance, else instance 1) and the
// print panel; the event index number and the percentage keep their cents.
void TQCGT_58::OpenInstance() {
  const int kind = OpenAssetWorksheet(TCgtWorksheetOpen::kFirstInstance);
  FrameWnd->CGTPrintPanel->Show();
  FrameWnd->BitBtn4->SetVisible(HasPaymentsWorksheet(kind));
  GuardFieldKind(kEventCpiField, fkCents);
  GuardFieldKind(kPercentageField, fkCents);
}

// Every run works the whole calculation out again from the current-record
// area. The first run comes before the instance is open (the page is shown
// while it is made) and closes what an empty worksheet closes, so each run
// opens the edits again before it calculates.
void TQCGT_58::FormShow(TObject*) {
  ShowAssetWorksheet(this);
  for (TTaxEdit* edit : OutputEdits()) {
    edit->SetNumValue(0);
    edit->SetEnabled(true);
  }
  SetFieldUnchecked(cgt::kHasProceedsField);
  Recalculate();
  PageNextHook = TChildFormEvent(this, &TQCGT_58::NextClick);
  PrintPanelHook = TChildFormEvent(this, &TQCGT_58::PrintPanelClick);
  ScrollBox1->VertScrollBar()->SetPosition(0);
  ScrollBox2->VertScrollBar()->SetPosition(0);
  // The view chosen stays while the page is made anew at a new scale.
  const int view = FrameWnd->Rescaling ? chosen_view_ : kTaxpayerView;
  RadioGroup3->SetItemIndex(view);
  ShowView(view);
}

void TQCGT_58::Recalculate() {
  const TCgtWorksheet w = CalculateCgtWorksheet();
  RadioGroup1->SetItemIndex(w.ActiveIndex);
  RadioGroup2->SetItemIndex(w.TypeIndex);
  BaseDateEdit->SetTextValue(w.BaseDateText);
  FillAssetRegister(w);
  CalculateGains(w);
  StoreCgtWorksheetFields(w);
}

void TQCGT_58::ShowMethod(const TCgtMethod& m, TTaxEdit* proceeds, TTaxEdit* costBase, TTaxEdit* gain) {
  proceeds->SetNumValue(m.Proceeds);
  costBase->SetNumValue(m.CostBase);
  gain->SetNumValue(m.Gain);
  if (!m.Closed) return;
  for (TTaxEdit* edit : {proceeds, costBase, gain}) edit->SetEnabled(false);
}

void TQCGT_58::CalculateGains(const TCgtWorksheet& w) {
  DateCgtEventEdit1->SetTextValue(w.EventDateText);
  CPIEventQtrEdit->SetNumValue(w.EventCpi);
  CapProceedsEdit->SetNumValue(w.CapitalProceeds);
  PercDisposedEdit->SetNumValue(w.PercentageDisposed);
  DaysNotExemptEdit->SetNumValue(w.DaysNotExempt);
  TotalDaysEdit->SetNumValue(w.TotalDays);
  FillGrid(XGrid1, w.CalcRows);

  TTaxEdit* const balancing[] = {BalAdjEdit1, BalAdjEdit2, BalAdjEdit3};
  TTaxEdit* const costBases[] = {CostbaseEdit1, CostbaseEdit2, CostbaseEdit3};
  TTaxEdit* const nonAssessable[] = {NonAssAdjEdit1, NonAssAdjEdit2, NonAssAdjEdit3};
  TTaxEdit* const adjusted[] = {AdjCostBaseEdit1, AdjCostBaseEdit2, AdjCostBaseEdit3};
  TTaxEdit* const carried[] = {DisCostbaseCFEdit, IndCostbaseCFEdit, RedCostbaseCFEdit};
  for (int i = 0; i < 3; ++i) {
    balancing[i]->SetNumValue(w.BalancingAdjustments[i]);
    costBases[i]->SetNumValue(w.CostBases[i]);
    nonAssessable[i]->SetNumValue(w.NonAssessableAdjustments[i]);
    adjusted[i]->SetNumValue(w.AdjustedCostBases[i]);
    carried[i]->SetNumValue(w.CarriedForward[i]);
    carried[i]->SetVisible(w.PartDisposal);
  }
  PartDisposalLbl->SetVisible(w.PartDisposal);

  ShowMethod(w.Indexed, ProceedsIndGainEdit, CostbaseIndGainEdit, IndGainEdit);
  ShowMethod(w.Discount, ProceedsDisGainEdit, CostbaseDisGainEdit, DisGainEdit);
  ShowMethod(w.Other, ProceedsOthGainEdit, CostbaseOthGainEdit, OthGainEdit);
  ShowMethod(w.Loss, ProceedsLossEdit, CostbaseLossEdit, LossEdit);

  MsgLabel1->SetCaption(w.Message1);
  MsgLabel1->SetVisible(!w.Message1.empty());
  MsgLabel2->SetCaption(w.Message2);
  MsgLabel2->SetVisible(!w.Message2.empty());
}

void TQCGT_58::ShowView(int view) {
  chosen_view_ = view;
  ScrollBox1->SetVisible(view == kTaxpayerView);
  EventPanel->SetVisible(view == kRegisterView || view == kWorksheetView);
  XGrid2->SetVisible(view == kRegisterView);
  ScrollBox2->SetVisible(view == kWorksheetView);
  if (view == kTaxpayerView) {
    const bool payments = HasPaymentsWorksheet(Kind());
    for (TControl* c : std::initializer_list<TControl*>{NonAssLbl, ThisYearLbl, EarlierYearsLbl, NonAssDisLbl,
                                                        NonAssIndLbl, NonAssOthLbl, DisCapGainEdt, PYDisCapGainEdt,
                                                        IndCapGainEdt, PYIndCapGainEdt, OthCapGainEdt, PYOthCapGainEdt})
      c->SetVisible(payments);
    ScrollBox1->VertScrollBar()->SetPosition(0);
  }
  if (view == kWorksheetView) {
    ScrollBox2->HorzScrollBar()->SetPosition(0);
    ScrollBox2->VertScrollBar()->SetPosition(0);
  }
}

// Page 1 of the layout, filled from the store (the page stored into it
// first, the taxpayer's name and the date of print prepared as the print
// dialog prepares them), in a modal preview under the hourglass. The page is
// stored into the instance it opened, which is opened again and worked out
// anew.
void TQCGT_58::Print(const char* layout) {
  FrameWnd->SavePageToStore();
  FillPrintOnlyFields();
  {
    const THourGlass hourglass;
    auto* report = new TXReport(Application);
    auto* preview = static_cast<TPreviewForm*>(nullptr);
    try {
      if (MainForm != nullptr) report->OnDrawField = TDrawFieldEvent(MainForm, &TMainForm::DrawField);
      report->EditSlots = false;
      report->SetPaperSize(9, 0, 0);
      report->UnitFactor = 0.1;
      report->AddScriptPages(layout, 1, 1);
      FillForm(report, report->PageCount());
      preview = Create<TPreviewForm>(Application);
    } catch (...) {
      report->Free();
      throw;
    }
    preview->Report = report;
    preview->ShowModal();
  }
  FrameWnd->StoreCurrentWorksheet();
  OpenInstance();
  FormShow(this);
}

MORVANE_PAGE(TQCGT_58)
