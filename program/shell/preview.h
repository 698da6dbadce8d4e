// The preview: the pages of a renderer one at a time on a bitmap, with zoom,
// paging and keyboard scrolling, and printing of all pages or of a typed
// page range under a progress window.
#pragma once

#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "program/shell/xreport.h"

class TTaxEdit;

class TPreviewForm : public TForm {
 public:
  explicit TPreviewForm(TComponent* owner);
  ~TPreviewForm() override;

  TPanel* Panel2 = nullptr;
  TSpeedButton* btnPrint = nullptr;
  TRadioButton* AllBtn = nullptr;
  TRadioButton* PagesBtn = nullptr;
  TTaxEdit* TaxEdit1 = nullptr;
  TSpeedButton* btnAllPage = nullptr;
  TSpeedButton* btnPageWidth = nullptr;
  TSpeedButton* btnFirst = nullptr;
  TSpeedButton* btnPrev = nullptr;
  TSpeedButton* btnNext = nullptr;
  TSpeedButton* btnLast = nullptr;
  TLabel* MaxPage = nullptr;
  TSpeedButton* BtnExit = nullptr;
  TScrollBox* ScrollBox1 = nullptr;
  TImage* Image1 = nullptr;

  // The renderer shown; the preview owns it from the time it is given and
  // frees it when it closes, or when it is freed without being closed.
  TXReport* Report = nullptr;
  double ViewZoom = 1.0;
  double PixelsPerMMX = 96 / 25.4;
  double PixelsPerMMY = 96 / 25.4;
  // True while printing: the preview refuses to close.
  bool Printing() const { return printing_; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void btnFirstClick(TObject* Sender);
  void btnPrevClick(TObject* Sender);
  void btnNextClick(TObject* Sender);
  void btnLastClick(TObject* Sender);
  void btnAllPageClick(TObject* Sender);
  void btnPageWidthClick(TObject* Sender);
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void btnPrintClick(TObject* Sender);
  void AllBtnClick(TObject* Sender);
  void BtnExitClick(TObject* Sender);

  // Sizes the bitmap to the page at ViewZoom and sets the scroll ranges.
  void SizeImage();

  static void Publish(TBinder<TPreviewForm>& b);

 protected:
  // A renderer that its owner frees first is no longer the preview's.
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void FreeReport();
  TPreviewForm* OtherPreview() const;
  // Draws page n (clamped by the renderer) and updates MaxPage.
  void ShowPage(int n);
  void Redraw();
  // Moves the image with the scroll box's positions.
  void FollowScroll();
  bool printing_ = false;
};

// True while a preview is shown (the main window then routes its key-downs
// to it), and the preview shown last.
extern bool PreviewShown;
extern TPreviewForm* PreviewForm;

// The pages of a filter such as "1,3-5": numbers and ranges (either order)
// from 1 to pageCount; anything outside selects nothing. A text with no
// number where one is due shows "Bad filter "<text>" !" and gives no page;
// an empty text gives no page and no message. Only the first 100
// characters are read.
TPageSet ParsePageFilter(const std::string& text, int pageCount);
