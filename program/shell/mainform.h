// The main window: the toolbar, the interview frame and the form view, the
// autosave timer, and opening, saving, starting and closing a return.
//
// The main window owns the field store, the frame, the validation list and
// PageHistory for the whole run, and the form view: the return drawn as the
// printed form, page by page, with read-only edits over its boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"
#include "program/engine/returnfile.h"
#include "program/shell/instance.h"
#include "program/shell/printhost.h"
#include "program/shell/xreport.h"

class TTaxEdit;

// The number of read-only edits of the form view.
constexpr int FormViewEditCount = 200;

class TMainForm : public TForm, public TPrintHost {
 public:
  explicit TMainForm(TComponent* owner);
  ~TMainForm() override;

  // Components of the form resource.
  TPanel* SpeedPanel = nullptr;
  TSpeedButton* NewBtn = nullptr;
  TSpeedButton* OpenBtn = nullptr;
  TSpeedButton* SaveBtn = nullptr;
  TSpeedButton* PrintBtn = nullptr;
  TSpeedButton* InterviewBtn = nullptr;
  TSpeedButton* CalculBtn = nullptr;
  TSpeedButton* NotesBtn = nullptr;
  TSpeedButton* Infobtn = nullptr;
  TSpeedButton* AboutBtn = nullptr;
  TSpeedButton* HelpBtn = nullptr;
  TPanel* MainPanel = nullptr;
  TScrollBox* ScrollBox1 = nullptr;
  TNotebook* Notebook1 = nullptr;
  TPage* ActivePage = nullptr;
  TPage* HidingPage = nullptr;
  TImage* Image1 = nullptr;
  TPanel* StatusPanel = nullptr;
  TTabSet* TabSet1 = nullptr;
  TTimer* Timer1 = nullptr;
  TLMDOneInstance* LMDOneInstance1 = nullptr;

  // Fields of the main window.
  std::uint8_t FrameTopOffset = 59;
  std::uint8_t AutoSaveCount = 0;  // wraps at 256
  std::int32_t CalculatorInstance = 0;
  // The process id of the calculator started (0: none).
  long CalculatorProcess = 0;
  // The 200 read-only edits of the form view; FormViewControls[n - 1] is
  // edit n, placed over the n-th edit slot of the page drawn.
  std::vector<TTaxEdit*> FormViewControls;
  // The form view's renderer (owned; MAINFORM 1-8, SUPPLEMENT 1-4, BUSINESS 1-4).
  TXReport* FormViewReport = nullptr;
  double FormViewScale = 1.0;
  std::int32_t FormViewLeft = 0;
  // The validation list.
  std::unique_ptr<TStringList> ValidationList;
  // What one Open keeps for the next: the key the return was read with, wiped
  // when the return is closed, and whether a return has been read in this run.
  TOpenedReturn OpenedReturn;
  // The glyph of the Interview/Form button: "FORM" in the interview, "INTERVIEW" in the form view
  // (the name of the picture the button shows; set through SetInterviewGlyph).
  std::string InterviewGlyph;

  // Start-up.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void StartUpTimer(TObject* Sender);
  // The application-wide message hook.
  void AppMessage(MSG& Msg, bool& Handled);
  void ArrangeViews(TObject* Sender);
  void WMMove(TMessage& Message);
  void WMGetMinMaxInfo(TMessage& Message);
  void FormCanResize(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);
  void WMOpenReturn(TMessage& Message);
  void WMExitProgram(TMessage& Message);

  // The toolbar.
  void NewBtnClick(TObject* Sender);
  void OpenBtnClick(TObject* Sender);
  void SaveBtnClick(TObject* Sender);
  void PrintBtnClick(TObject* Sender);
  void InterviewBtnClick(TObject* Sender);
  void CalculBtnClick(TObject* Sender);
  void NotesClick(TObject* Sender);
  void InfobtnClick(TObject* Sender);
  void AboutBtnClick(TObject* Sender);
  void HelpBtnClick(TObject* Sender);

  // Autosave.
  void Timer1Timer(TObject* Sender);
  void AutoSave(const std::string& name);
  // The display is gone and the program is about to end: a modified return
  // with a name is written as the autosave writes it; nothing is asked.
  void SaveForLostDisplay();

  // Open and Save.
  void OpenReturn();
  bool SaveReturnDialog();

  // Closing.
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // The form view.
  TTaxEdit* CreateFormViewEdit(int n);
  void ClearFormViewEdits();
  // The renderer's events.
  void SetFormFieldKind(int ATag, std::uint8_t AType);
  void PlaceFormViewEdit(int EdtIdx, TPageRec& APageRec, TCanvas* ACanvas, const RECT& AR, double AFontScl,
                         double AXScl, double AYScl);
  void HideUnusedFormViewEdits(int LastEdt);
  // The OnDrawField handler of every renderer: field slots and the caution sign.
  void DrawField(char AField, TPageRec& APageRec, TCanvas* ACanvas, const RECT& AR, double AFontScl, double AXScl,
                 double AYScl);
  // Fills the placed edits from the field store.
  void RefreshFormView();
  // Draws the page of the selected tab again when it is one of the return's
  // pages (tabs 1 to 5 and 9 to 14): the redraw after a recalculation.
  void RenderFormView();
  void FormViewEditDblClick(TObject* Sender);
  void TabSetChange(TObject* Sender, int NewTab, bool& AllowChange);

  // The print dialog's host: the renderers draw through DrawField; the
  // Print button's Tag says whether a dialog exists.
  TDrawFieldEvent PrintFieldDrawing() override;
  void RepaintForPrinting() override { Repaint(); }
  void PrintDialogClosed() override;

  // The notes and additional-information windows, when open.
  TForm* NotesWindow() const;
  TForm* InfoWindow() const;

  void BeforeDestruction() override;
  static void Publish(TBinder<TMainForm>& b);

 private:
  // About and Help keep their distance from the tool bar's right edge.
  void SpeedPanelResize(TObject* Sender);
  int AboutBtnFromRight_ = 0;
  int HelpBtnFromRight_ = 0;
  // Frees the page shown without its leave check and without storing it.
  void DropShownPage();
  // Asks whether to save a modified return; false when the caller must stop.
  bool AskToSaveModified();
  void CloseNotesWindow();
  void StartFreshReturn();
  void ShowWorkingButtons(bool visible);
  // Shows the picture `name` on the Interview button.
  void SetInterviewGlyph(const std::string& name);
  // Sizes the form view's page, its image and its scroll range to the window
  // and draws the page again; while the interview covers the form view, that
  // waits until the form view shows again.
  void SizeFormView();
  void LayOutFormView();
  // The form view's page waits to be sized and drawn.
  bool formViewStale_ = false;
  void ScrollFormView(int amount);
  // Moves the page with the scroll box's vertical position.
  void FollowFormViewScroll();
  // Draws page `tab` + 1 on the image (a full draw, which places the edits);
  // while the form view is covered, when it shows again.
  void DrawFormViewPage(int tab);
  void PaintFormViewPage(int tab);
  // Gives a placed edit the value of its field.
  void ShowFieldValue(TTaxEdit* edit);
  void AppIdle(TObject* Sender);
  bool AppMessageInstalled_ = false;
  bool AppIdleInstalled_ = false;
  bool arranging_ = false;
};

// The kind that the form view gives a field by the type of its slot (below 7):
// 1 whole dollars, 2 dollars and cents, 3 integer, 6 check, any other short text.
TFieldKind FormFieldKindOf(int slotType);

// Gives an edit of the form view the field id it shows (0: none), so that the
// store's setters find the edit of a field again.
void SetFormViewTag(TTaxEdit* edit, int id);

// The one main window of the program.
extern TMainForm* MainForm;

// The program-wide message number that AppMessage answers by coming to the
// front; never set by the program, so it stays 0.
extern UINT ProgramActivateMessage;

// Everything the program sets up before it creates the main window: the page
// dispatch table, the frame's links and the program's version block.
void InitialiseShellProgram();

// The program's start, before its message loop: InitialiseShellProgram, the
// splash, the application's title and help file, and the main window. False
// when another instance runs (it has been asked to come to the front).
bool StartProgram();

// Searches CALC.EXE as the calculator button does: the Windows folder, then
// its SYSTEM and SYSTEM32 folders, then the desktop calculators on PATH.
// Empty when none is found.
std::string FindCalculator();
