// The print dialog: the user picks what to print (the return's form pages,
// the supplement, the business schedule, the tax calculation, attachments,
// the family tax benefit claim, item, capital gains and depreciation
// worksheets, notes). OK builds one renderer holding every chosen page, turns
// the field slots of the attachment and worksheet layouts into printable
// texts from the field store, and hands the renderer to a new preview. The
// pages of the attachments and of the claim and worksheet boxes are their
// libraries' own, added through the frame's links.
#pragma once

#include <functional>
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
  // Turns every field slot of page N of PrintReport into a text record.
  void FillPageFields(int N);
  // Rule L: page 1 of the layout, filled, when one of the fields is a list
  // field that holds a list (an empty one too).
  void AddLayoutIfLists(const std::string& layout, const std::vector<int>& ids);

  static void Publish(TBinder<TFormPrint>& b);

 private:
  // The owner as the dialog's host; nil when the owner is none.
  TPrintHost* Host() const;
  // Adds page 1 of the layout to PrintReport and fills it.
  void AddFilledPage(const std::string& layout);
  void BuildPages();
};

// Turns every field slot ('S') of page N of the renderer into a text record:
// type 7 the loss mark, 8 the whole list, 9 one column of it, any other the
// field's text (SlotFieldText) without a leading "-". Edit slots stay as they
// are.
void FillPageFields(TXReport* report, int N);

// The pages of the boxes Attachments, FTB, Worksheets, CGT and Depn come
// from the libraries built on the shell, through the frame's links
// (FrameLinks.AddPrintPages), which add them with these:
// Page 1 of the layout added to the renderer and filled.
void AddFilledPage(TXReport* report, const std::string& layout);
// Rule L: page 1 of the layout, filled, when one of the fields is a list
// field that holds a list (an empty one too).
void AddLayoutIfLists(TXReport* report, const std::string& layout, const std::vector<int>& ids);
// The layout's first `pages` pages once for each instance of the worksheet
// kind, filled from that instance (LoadWorksheetValues); the area is emptied
// after each. With `prints`, asked while each instance is loaded, only the
// instances for which it says true.
void AddWorksheetPages(TXReport* report, int kind, const std::string& layout, int pages = 1,
                       const std::function<bool()>& prints = {});
// Page 1 of the layout, filled while instance n of the kind is loaded through
// the frame (stored back afterwards); blank (the area zero-filled) when n is
// 0 or less.
void AddInstancePage(TXReport* report, const std::string& layout, int kind, int n);

// The text that a slot of the type shows of its field: the field's text, and
// in a dollars-and-cents slot (type 2) an amount with its cents whatever kind
// of number the field holds (an instance loaded for printing holds its
// amounts as whole-dollar fields).
std::string SlotFieldText(int id, int slotType);

// The fields that printed pages show beside the return's own: the date of
// print (396), the taxpayer's name (397) and the postal address (398, 583,
// 584), from the return as it stands.
void FillPrintOnlyFields();

// RecalculateTotals while the frame may have a worksheet instance open: the
// instance is stored into its set before and loaded into the current-record
// area again after, so that the recalculation's roll-ups lose none of its
// values.
void RecalculateAroundOpenWorksheet();

// The renderer being built and previewed (owned by the preview once shown).
extern TXReport* PrintReport;
// The print dialog while it exists.
extern TFormPrint* FormPrint;
