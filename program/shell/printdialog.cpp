#include "program/shell/printdialog.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/engine/estimate.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/recalc.h"
#include "program/engine/worksheets.h"
#include "program/shell/childform.h"
#include "program/shell/framelinks.h"
#include "program/shell/framewnd.h"
#include "program/shell/preview.h"
#include "program/shell/printfill.h"
#include "program/shell/printhost.h"

void RegisterPrintDialogForms();

TXReport* PrintReport = nullptr;
TFormPrint* FormPrint = nullptr;

namespace {

void RegisterDialogClasses() {
  static const bool done = [] {
    RegisterComponentClass<TPrinterSetupDialog>("TPrinterSetupDialog", "TComponent");
    return true;
  }();
  (void)done;
}

// The worksheet that the frame has open while the pages are built: pages
// added through the links (the claim's) load and store instances through the
// frame, which closes the open instance each time, and the pages empty the
// current-record area. Put back afterwards, the page shown still edits its
// instance with its values.
class TOpenWorksheetKeeper {
 public:
  TOpenWorksheetKeeper(int kind, int instance) : kind_(kind), instance_(instance) {
    if (FrameWnd != nullptr) names_ = std::move(FrameWnd->WorksheetNames);
  }
  ~TOpenWorksheetKeeper() {
    OpenWorksheetKind = kind_;
    if (FrameWnd != nullptr) {
      FrameWnd->CurrentWorksheetNo = instance_;
      FrameWnd->WorksheetNames = std::move(names_);
    }
    ZeroCurrentRecordArea();
    if (kind_ != 0 && instance_ > 0) LoadWorksheetCells(WorksheetSet(kind_), instance_);
  }
  TOpenWorksheetKeeper(const TOpenWorksheetKeeper&) = delete;
  TOpenWorksheetKeeper& operator=(const TOpenWorksheetKeeper&) = delete;

 private:
  int kind_;
  int instance_;
  std::unique_ptr<TStringList> names_;
};

}  // namespace

// ------------------------------------------------------------------ the dialog

TFormPrint::TFormPrint(TComponent* owner) : TForm(owner) {
  RegisterDialogClasses();
  RegisterPrintDialogForms();
  FormPrint = this;
}

TFormPrint::~TFormPrint() {
  if (FormPrint == this) FormPrint = nullptr;
}

void TFormPrint::Publish(TBinder<TFormPrint>& b) {
  b.Field("OkBtn", &TFormPrint::OkBtn)
      .Field("CancelBtn", &TFormPrint::CancelBtn)
      .Field("SetupBtn", &TFormPrint::SetupBtn)
      .Field("HelpBtn", &TFormPrint::HelpBtn)
      .Field("LabelCurPrinter", &TFormPrint::LabelCurPrinter)
      .Field("Panel1", &TFormPrint::Panel1)
      .Field("CurPrinter", &TFormPrint::CurPrinter)
      .Field("Label3", &TFormPrint::Label3)
      .Field("Alldetails", &TFormPrint::Alldetails)
      .Field("Taxreturnpages", &TFormPrint::Taxreturnpages)
      .Field("SupplemPages", &TFormPrint::SupplemPages)
      .Field("Business", &TFormPrint::Business)
      .Field("Estimation", &TFormPrint::Estimation)
      .Field("Attachments", &TFormPrint::Attachments)
      .Field("Worksheets", &TFormPrint::Worksheets)
      .Field("Notes", &TFormPrint::Notes)
      .Field("FTB", &TFormPrint::FTB)
      .Field("CGT", &TFormPrint::CGT)
      .Field("Depn", &TFormPrint::Depn)
      .Field("PrinterSetupDialog", &TFormPrint::PrinterSetupDialog)
      .Handler("FormShow", &TFormPrint::FormShow)
      .Handler("FormClose", &TFormPrint::FormClose)
      .Handler("SetupBtnClick", &TFormPrint::SetupBtnClick)
      .Handler("AlldetailsClick", &TFormPrint::AlldetailsClick)
      .Handler("OkBtnClick", &TFormPrint::OkBtnClick)
      .Handler("CancelBtnClick", &TFormPrint::CancelBtnClick)
      .Handler("HelpBtnClick", &TFormPrint::HelpBtnClick);
}

namespace {
std::string SelectedPrinterName() {
  TPrinter* p = Printer();
  const int index = p->PrinterIndex();
  return index >= 0 ? p->Printers()->Strings(index) : std::string();
}
}  // namespace

void RecalculateAroundOpenWorksheet() {
  const int kind = OpenWorksheetKind;
  const int n = FrameWnd != nullptr ? FrameWnd->CurrentWorksheetNo : 0;
  if (kind == 0 || n <= 0) {
    RecalculateTotals();
    return;
  }
  // The recalculation rolls worksheets up through the current-record area:
  // the open instance goes into its set first (with the page shown), and is
  // loaded into the area again afterwards. Only a page left empty drops its
  // instance; a new one stored here stays the frame's, as an old one does.
  const bool kept = FrameWnd->StoreCurrentWorksheet();
  RecalculateTotals();
  ZeroCurrentRecordArea();
  if (kept)
    LoadWorksheetCells(WorksheetSet(kind), n);
  else
    FrameWnd->CurrentWorksheetNo = 0;  // the page was empty: its instance went
}

void TFormPrint::FormShow(TObject*) {
  RecalculateAroundOpenWorksheet();
  CurPrinter->SetCaption(SelectedPrinterName());
}

void TFormPrint::SetupBtnClick(TObject*) {
  PrinterSetupDialog->Execute();
  CurPrinter->SetCaption(SelectedPrinterName());
}

void TFormPrint::AlldetailsClick(TObject*) {
  const bool all = Alldetails->Checked();
  for (TCheckBox* box :
       {Taxreturnpages, SupplemPages, Business, Estimation, Attachments, Worksheets, Notes, FTB, CGT, Depn}) {
    box->SetChecked(true);
    box->SetEnabled(!all);
  }
}

void TFormPrint::CancelBtnClick(TObject*) { Close(); }

void TFormPrint::HelpBtnClick(TObject*) { Application->HelpContext(902); }

TPrintHost* TFormPrint::Host() const { return dynamic_cast<TPrintHost*>(Owner()); }

void TFormPrint::FormClose(TObject*, TCloseAction& Action) {
  if (TPrintHost* host = Host()) host->PrintDialogClosed();
  Action = caFree;
}

void TFormPrint::OkBtnClick(TObject*) {
  Hide();
  {
    const THourGlass hourGlass;
    const int kind = OpenWorksheetKind;
    int instance = FrameWnd != nullptr ? FrameWnd->CurrentWorksheetNo : 0;
    if (FrameWnd != nullptr && FrameWnd->Visible()) {
      FrameWnd->Repaint();
      if (PageShown && CurPage != nullptr) FrameWnd->SavePageToStore();
      if (kind != 0) {
        const int before = WorksheetInstanceCount(WorksheetSet(kind));
        FrameWnd->StoreCurrentWorksheet();
        // A page left empty drops its instance: nothing is open afterwards.
        if (WorksheetInstanceCount(WorksheetSet(kind)) < before) instance = 0;
      }
    } else if (TPrintHost* host = Host()) {
      host->RepaintForPrinting();
    }
    const TOpenWorksheetKeeper keeper(kind, instance);
    PrintReport = new TXReport(Application);
    try {
      BuildPages();
    } catch (...) {
      delete PrintReport;
      PrintReport = nullptr;
      throw;
    }
  }
  auto* preview = Create<TPreviewForm>(Application);
  preview->Report = PrintReport;
  preview->Show();
  Screen->Cursor = crDefault;
  Close();
}

void TFormPrint::BuildPages() {
  if (TPrintHost* host = Host()) PrintReport->OnDrawField = host->PrintFieldDrawing();
  PrintReport->EditSlots = false;
  PrintReport->SetPaperSize(9, 0, 0);
  PrintReport->UnitFactor = 0.1;
  SetPrintOnlyFields();
  if (Taxreturnpages->Checked()) PrintReport->AddScriptPages("MAINFORM", 1, 8);
  if (SupplemPages->Checked()) PrintReport->AddScriptPages("SUPPLEMENT", 1, 4);
  if (Business->Checked()) PrintReport->AddScriptPages("BUSINESS", 1, 4);
  // The estimate writes its own heading name into 397; the pages filled
  // below print the name as prepared here, whether or not the estimate is
  // printed too, and the estimate's pages (drawn whenever shown) keep its own.
  std::string estimateName;
  if (Estimation->Checked()) {
    CalculateEstimate();
    PrintReport->AddScriptPages("ESTIMATE", 1, 2);
    estimateName = GetFieldStr(397);
    SetPrintOnlyFields();
  }
  if (Attachments->Checked())
    for (TPrintBox round : {TPrintBox::AttachmentsFirst, TPrintBox::Attachments, TPrintBox::AttachmentsLast})
      FrameLinks.AddPrintPages(PrintReport, round);
  if (FTB->Checked()) FrameLinks.AddPrintPages(PrintReport, TPrintBox::FTB);
  if (Worksheets->Checked()) FrameLinks.AddPrintPages(PrintReport, TPrintBox::Worksheets);
  if (CGT->Checked()) FrameLinks.AddPrintPages(PrintReport, TPrintBox::CGT);
  if (Depn->Checked()) FrameLinks.AddPrintPages(PrintReport, TPrintBox::Depn);
  if (Notes->Checked()) AddLayoutIfLists("NOTES", {399});
  if (Estimation->Checked()) SetFieldStr(397, estimateName, false);
}

void TFormPrint::SetPrintOnlyFields() { FillPrintOnlyFields(); }

void TFormPrint::AddLayoutIfLists(const std::string& layout, const std::vector<int>& ids) {
  ::AddLayoutIfLists(PrintReport, layout, ids);
}
