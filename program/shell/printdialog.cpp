#include "program/shell/printdialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "program/engine/estimate.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/recalc.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/shell/childform.h"
#include "program/shell/framelinks.h"
#include "program/shell/framewnd.h"
#include "program/shell/preview.h"
#include "program/shell/printhost.h"

void RegisterPrintDialogForms();

TXReport* PrintReport = nullptr;
TFormPrint* FormPrint = nullptr;

namespace {

constexpr const char* kCrLf = "\r\n";

void RegisterDialogClasses() {
  static const bool done = [] {
    RegisterComponentClass<TPrinterSetupDialog>("TPrinterSetupDialog", "TComponent");
    return true;
  }();
  (void)done;
}

// The list a list field holds; nil when it holds none (or is no list field).
TStringList* ListOf(int id) { return FieldKind(id) == fkList ? GetFieldLst(id) : nullptr; }
// Item i of a list, empty past its end.
std::string Item(const TStringList* list, int i) {
  return list != nullptr && i >= 0 && i < list->Count() ? list->Strings(i) : std::string();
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

// Loads instance n of the kind into the current-record area and stores it
// back, through the frame when there is one.
void LoadInstance(int kind, int n) {
  if (FrameWnd != nullptr) {
    FrameWnd->LoadWorksheetInstance(kind, n);
    return;
  }
  ZeroCurrentRecordArea();
  LoadWorksheetCells(CreateWorksheetSet(kind), n);
}
void StoreInstance(int kind, int n) {
  if (FrameWnd != nullptr) {
    FrameWnd->SaveWorksheetInstance(kind, n);
    return;
  }
  if (TWorksheetSet* set = CreateWorksheetSet(kind)) {
    const std::size_t position = RemoveInstanceRecords(*set, n, false);
    InsertAreaRecords(*set, position, n);
  }
  ZeroCurrentRecordArea();
}

}  // namespace

// ------------------------------------------------------------------ filling

std::string SlotFieldText(int id, int slotType) {
  const TFieldKind kind = FieldKind(id);
  if (slotType != 2 || !(kind == fkInteger || kind == fkDollars)) return GetFieldText(id);
  const long double value = GetFieldVal(id, false);
  if (std::fabs(value) < 0.001L) return {};
  return FormatFixed(0, 2, value);
}

void FillPageFields(TXReport* report, int N) {
  if (report == nullptr || report->PageCount() == 0) return;
  report->GotoPage(N);
  TPageStream* stream = report->PageStream();
  TPageRec r;
  for (int at = stream->Position(); stream->Read(r); at = stream->Position()) {
    if (r.Op() == '!') break;
    if (r.Op() != 'S') continue;
    const int id = r.FieldID();
    std::string text;
    switch (r.SlotType()) {
      case 7:
        text = GetFieldVal(id, false) < 0 ? "L" : " ";
        break;
      case 8:
        if (const TStringList* list = ListOf(id))
          for (int i = 0; i < list->Count(); ++i) text += list->Strings(i) + kCrLf;
        break;
      case 9:
        if (const TStringList* list = ListOf(id); list != nullptr && list->Count() > 0) {
          const int k = std::max(r.Columns(), 1);
          const int c = r.Column();
          const int rows = (list->Count() - 1) / k + 1;
          for (int row = 0; row < rows; ++row) text += Item(list, c + row * k) + kCrLf;
        }
        break;
      default:
        text = SlotFieldText(id, r.SlotType());
        if (!text.empty() && text[0] == '-') text.erase(0, 1);
    }
    // The text record keeps only the op and its text: the slot's bytes would
    // read as a jump id or a text offset.
    TPageRec t;
    t.SetOp('T');
    report->SetRecordText(t, text);
    stream->SetPosition(at);
    stream->Write(t);
  }
}

void TFormPrint::FillPageFields(int N) { ::FillPageFields(PrintReport, N); }

void AddFilledPage(TXReport* report, const std::string& layout) {
  report->AddScriptPages(layout, 1, 1);
  FillPageFields(report, report->PageCount());
}

void TFormPrint::AddFilledPage(const std::string& layout) { ::AddFilledPage(PrintReport, layout); }

void AddLayoutIfLists(TXReport* report, const std::string& layout, const std::vector<int>& ids) {
  for (int id : ids)
    if (ListOf(id) != nullptr) {
      AddFilledPage(report, layout);
      return;
    }
}

void TFormPrint::AddLayoutIfLists(const std::string& layout, const std::vector<int>& ids) {
  ::AddLayoutIfLists(PrintReport, layout, ids);
}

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

void FillPrintOnlyFields() {
  auto text = [](int id) { return GetFieldStr(id); };
  auto spaced = [&text](int id) { return text(id).empty() ? std::string() : " " + text(id); };
  SetFieldStr(396, DateToStr(Date()), false);
  SetFieldStr(397, Trim(text(7)) + " " + Trim(text(8)), false);
  const std::string line2 = text(12).empty() ? std::string() : text(12) + " ";
  const std::string town = text(13) + spaced(14) + spaced(15) + spaced(16);
  SetFieldStr(398, Trim(text(11)) + " " + line2 + town, false);
  SetFieldStr(583, Trim(text(11)) + " " + text(12), false);
  SetFieldStr(584, town, false);
}

// ------------------------------------------------------------------ worksheets

void AddWorksheetPages(TXReport* report, int kind, const std::string& layout, int pages,
                       const std::function<bool()>& prints) {
  const TWorksheetSet* set = WorksheetSet(kind);
  const TWorksheetIndex index(set);
  for (int n = 1; n <= index.Instances(); ++n) {
    LoadWorksheetValues(index, n);
    if (!prints || prints()) {
      const int first = report->PageCount() + 1;
      report->AddScriptPages(layout, 1, pages);
      for (int page = first; page <= report->PageCount(); ++page) FillPageFields(report, page);
    }
    DiscardWorksheetValues();
  }
}

void AddInstancePage(TXReport* report, const std::string& layout, int kind, int n) {
  if (n <= 0) {
    ZeroCurrentRecordArea();
    AddFilledPage(report, layout);
    return;
  }
  LoadInstance(kind, n);
  AddFilledPage(report, layout);
  StoreInstance(kind, n);
}
