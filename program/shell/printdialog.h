// The print dialog: the user picks what to print (the return's form pages,
// the supplement, the business schedule, the tax calculation, attachments,
// the family tax benefit claim, item, capital gains and depreciation
// worksheets, notes). OK builds one renderer holding every chosen page and
// hands it to a new preview. The pages of the attachments and of the claim
// and worksheet boxes are their libraries' own, added through the frame's
// links with the page builders of printfill.h, which also turn the field
// slots of those layouts into printable texts from the field store.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/xreport.h"

class TPrintHost;

// The window that opens the dialog owns it and is its host (printhost.h).
class TFormPrint : public TForm {
 public:
  explicit TFormPrint(TComponent* owner);
  ~TFormPrint() override;

  TBitBtn* OkBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TButton* SetupBtn = nullptr;
  TBitBtn* HelpBtn = nullptr;
  TLabel* LabelCurPrinter = nullptr;
  TPanel* Panel1 = nullptr;
  TLabel* CurPrinter = nullptr;
  TLabel* Label3 = nullptr;
  TCheckBox* Alldetails = nullptr;
  TCheckBox* Taxreturnpages = nullptr;
  TCheckBox* SupplemPages = nullptr;
  TCheckBox* Business = nullptr;
  TCheckBox* Estimation = nullptr;
  TCheckBox* Attachments = nullptr;
  TCheckBox* Worksheets = nullptr;
  TCheckBox* Notes = nullptr;
  TCheckBox* FTB = nullptr;
  TCheckBox* CGT = nullptr;
  TCheckBox* Depn = nullptr;
  TPrinterSetupDialog* PrinterSetupDialog = nullptr;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void SetupBtnClick(TObject* Sender);
  void AlldetailsClick(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void HelpBtnClick(TObject* Sender);

  // Fields 396 to 398, 583 and 584: the date, name and address as printed.
  void SetPrintOnlyFields();
  // Rule L: page 1 of the layout, filled, when one of the fields is a list
  // field that holds a list (an empty one too).
  void AddLayoutIfLists(const std::string& layout, const std::vector<int>& ids);

  static void Publish(TBinder<TFormPrint>& b);

 private:
  // The owner as the dialog's host; nil when the owner is none.
  TPrintHost* Host() const;
  void BuildPages();
};

// RecalculateTotals while the frame may have a worksheet instance open: the
// instance is stored into its set before and loaded into the current-record
// area again after, so that the recalculation's roll-ups lose none of its
// values.
void RecalculateAroundOpenWorksheet();

// The renderer being built and previewed (owned by the preview once shown).
extern TXReport* PrintReport;
// The print dialog while it exists.
extern TFormPrint* FormPrint;
