#include "program/shell/preview.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "program/shell/printing.h"
#include "program/shell/rounding.h"
#include "program/shell/taxedit.h"

void RegisterPreviewForms();

bool PreviewShown = false;
TPreviewForm* PreviewForm = nullptr;

namespace {

// The next number of a page filter from `at`: characters up to the first
// digit are dropped, then the digits are read. False when no digit is left;
// `value` is -1 for a number too long to read.
bool NextFilterNumber(const std::string& text, std::size_t& at, long& value) {
  while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at >= text.size()) return false;
  value = 0;
  std::size_t digits = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits)
    if (digits < 9) value = value * 10 + (text[at] - '0');
  if (digits > 9) value = -1;
  return true;
}

}  // namespace

TPageSet ParsePageFilter(const std::string& text, int pageCount) {
  const std::string cut = text.substr(0, 100);
  TPageSet pages;
  std::size_t at = 0;
  while (at < cut.size()) {
    long first = 0, last = 0;
    bool ok = NextFilterNumber(cut, at, first);
    last = first;
    if (ok && at < cut.size() && cut[at] == '-') ok = NextFilterNumber(cut, ++at, last);
    if (!ok) {
      MessageDlg("Bad filter \"" + cut + "\" !", mtError, TMsgDlgButtons{mbOK}, 0);
      return {};
    }
    if (first < 0 || last < 0) continue;
    const long from = std::max(1L, std::min(first, last)), to = std::min<long>(pageCount, std::max(first, last));
    for (long p = from; p <= to; ++p) pages.insert(static_cast<int>(p));
  }
  return pages;
}

TPreviewForm::TPreviewForm(TComponent* owner) : TForm(owner) { RegisterPreviewForms(); }

TPreviewForm::~TPreviewForm() {
  FreeReport();
  if (PreviewForm == this) PreviewForm = OtherPreview();
}

// Another preview that shows (a Print while this one was open opened it,
// or this one was opened over it); null when there is none.
TPreviewForm* TPreviewForm::OtherPreview() const {
  for (int i = Screen->FormCount() - 1; i >= 0; --i)
    if (auto* other = dynamic_cast<TPreviewForm*>(Screen->Forms(i));
        other != nullptr && other != this && other->Showing())
      return other;
  return nullptr;
}

void TPreviewForm::FreeReport() {
  if (TXReport* report = std::exchange(Report, nullptr)) report->Free();
}

void TPreviewForm::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation == opRemove && component != nullptr && component == Report) Report = nullptr;
}

void TPreviewForm::Publish(TBinder<TPreviewForm>& b) {
  b.Field("Panel2", &TPreviewForm::Panel2)
      .Field("btnPrint", &TPreviewForm::btnPrint)
      .Field("AllBtn", &TPreviewForm::AllBtn)
      .Field("PagesBtn", &TPreviewForm::PagesBtn)
      .Field("TaxEdit1", &TPreviewForm::TaxEdit1)
      .Field("btnAllPage", &TPreviewForm::btnAllPage)
      .Field("btnPageWidth", &TPreviewForm::btnPageWidth)
      .Field("btnFirst", &TPreviewForm::btnFirst)
      .Field("btnPrev", &TPreviewForm::btnPrev)
      .Field("btnNext", &TPreviewForm::btnNext)
      .Field("btnLast", &TPreviewForm::btnLast)
      .Field("MaxPage", &TPreviewForm::MaxPage)
      .Field("BtnExit", &TPreviewForm::BtnExit)
      .Field("ScrollBox1", &TPreviewForm::ScrollBox1)
      .Field("Image1", &TPreviewForm::Image1)
      .Handler("FormCreate", &TPreviewForm::FormCreate)
      .Handler("FormShow", &TPreviewForm::FormShow)
      .Handler("FormActivate", &TPreviewForm::FormActivate)
      .Handler("FormClose", &TPreviewForm::FormClose)
      .Handler("FormCloseQuery", &TPreviewForm::FormCloseQuery)
      .Handler("FormKeyDown", &TPreviewForm::FormKeyDown)
      .Handler("btnFirstClick", &TPreviewForm::btnFirstClick)
      .Handler("btnPrevClick", &TPreviewForm::btnPrevClick)
      .Handler("btnNextClick", &TPreviewForm::btnNextClick)
      .Handler("btnLastClick", &TPreviewForm::btnLastClick)
      .Handler("btnAllPageClick", &TPreviewForm::btnAllPageClick)
      .Handler("btnPageWidthClick", &TPreviewForm::btnPageWidthClick)
      .Handler("Image1MouseDown", &TPreviewForm::Image1MouseDown)
      .Handler("btnPrintClick", &TPreviewForm::btnPrintClick)
      .Handler("AllBtnClick", &TPreviewForm::AllBtnClick)
      .Handler("BtnExitClick", &TPreviewForm::BtnExitClick);
}

void TPreviewForm::FormCreate(TObject*) {
  ViewZoom = 1.0;
  TBitmap empty;
  Image1->Picture()->SetGraphic(&empty);
  printing_ = false;
}

void TPreviewForm::FormShow(TObject*) {
  PreviewForm = this;
  if (Report != nullptr) {
    PixelsPerMMX = PixelsPerMMY = Screen->PixelsPerInch / 25.4;
    Report->SetLeftMargin(Report->Orientation() == 1 ? 10 : 15);
    const int top = Report->TopUnprintable(), bottom = Report->BottomUnprintable();
    if (top <= 0) {
      Report->SetTopMargin(0);
    } else {
      const int b = (Report->PageHeightMM() - top - bottom - 275) / 2;
      if (b > 0) {
        Report->SetTopMargin(top + b);
      } else {
        Report->SetTopMargin(top);
        Report->FitScale = Report->Orientation() == 1
                               ? (Report->PageWidthMM() - Report->LeftMargin() - Report->RightUnprintable()) / 275.0
                               : (Report->PageHeightMM() - Report->TopMargin() - bottom) / 275.0;
      }
    }
    ViewZoom = (ScrollBox1->Width() - 30) / (Report->PageWidthMM() * PixelsPerMMX);
    SizeImage();
    ShowPage(1);
  }
  PreviewShown = true;
}

void TPreviewForm::FormActivate(TObject*) {
  // No "MAGNIFY" cursor ships with the program: the image keeps the normal cursor.
}

void TPreviewForm::SizeImage() {
  if (Report == nullptr) return;
  TBitmap* bitmap = Image1->Picture()->Bitmap();
  const int width = RoundHalfEven(Report->PageWidthMM() * PixelsPerMMX * ViewZoom);
  const int height = RoundHalfEven(Report->PageHeightMM() * PixelsPerMMY * ViewZoom);
  // The bitmap is kept while its size stays: the page drawn next paints it whole.
  if (bitmap->Width() != width || bitmap->Height() != height) {
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(clWhite);
    bitmap->Canvas()->FillRect(bitmap->Canvas()->ClipRect());
  }
  Image1->SetBounds(-ScrollBox1->HorzScrollBar()->Position(), -ScrollBox1->VertScrollBar()->Position(), width, height);
  ScrollBox1->VertScrollBar()->SetRange(ScrollBox1->Height() < height + 10 ? height + 10 : 0);
  ScrollBox1->HorzScrollBar()->SetRange(ScrollBox1->Width() < width + 10 ? width + 10 : 0);
}

void TPreviewForm::ShowPage(int n) {
  if (Report == nullptr) return;
  Report->DrawPage(n, Image1->Picture()->Bitmap()->Canvas(), false, ViewZoom);
  Image1->Invalidate();
  MaxPage->SetCaption(std::to_string(Report->CurrentPage()) + " of " + std::to_string(Report->PageCount()));
}

void TPreviewForm::FollowScroll() {
  Image1->SetBounds(-ScrollBox1->HorzScrollBar()->Position(), -ScrollBox1->VertScrollBar()->Position(), Image1->Width(),
                    Image1->Height());
}

void TPreviewForm::Redraw() { ShowPage(Report != nullptr ? Report->CurrentPage() : 1); }

void TPreviewForm::btnFirstClick(TObject*) { ShowPage(1); }
void TPreviewForm::btnPrevClick(TObject*) {
  if (Report != nullptr) ShowPage(Report->CurrentPage() - 1);
}
void TPreviewForm::btnNextClick(TObject*) {
  if (Report != nullptr) ShowPage(Report->CurrentPage() + 1);
}
void TPreviewForm::btnLastClick(TObject*) {
  if (Report != nullptr) ShowPage(Report->PageCount());
}

void TPreviewForm::btnPageWidthClick(TObject*) {
  if (Report == nullptr) return;
  ViewZoom = (ScrollBox1->Width() - 30) / (Report->PageWidthMM() * PixelsPerMMX);
  SizeImage();
  Redraw();
  ScrollBox1->HorzScrollBar()->SetPosition(0);
  ScrollBox1->VertScrollBar()->SetPosition(0);
  FollowScroll();
}

void TPreviewForm::btnAllPageClick(TObject*) {
  if (Report == nullptr) return;
  const double zh = (ScrollBox1->Height() - 12) / (Report->PageHeightMM() * PixelsPerMMY);
  const double zw = (ScrollBox1->Width() - 12) / (Report->PageWidthMM() * PixelsPerMMX);
  ViewZoom = std::min(zh, zw);
  SizeImage();
  Redraw();
  ScrollBox1->HorzScrollBar()->SetPosition(0);
  ScrollBox1->VertScrollBar()->SetPosition(0);
  FollowScroll();
}

void TPreviewForm::Image1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Report == nullptr || Image1->Width() <= 0 || Image1->Height() <= 0) return;
  const double fx = static_cast<double>(X) / Image1->Width(), fy = static_cast<double>(Y) / Image1->Height();
  if (Button == mbLeft) ViewZoom *= 1.2;
  if (Button == mbRight) ViewZoom *= 0.8;
  ViewZoom = std::clamp(ViewZoom, 0.5, 2.0);
  SizeImage();
  TControlScrollBar* h = ScrollBox1->HorzScrollBar();
  TControlScrollBar* v = ScrollBox1->VertScrollBar();
  h->SetPosition(static_cast<int>(std::trunc(h->Range() * fx - ScrollBox1->Width() / 2)));
  v->SetPosition(static_cast<int>(std::trunc(v->Range() * fy - ScrollBox1->Height() / 2)));
  FollowScroll();
  Redraw();
}

void TPreviewForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
  TControlScrollBar* v = ScrollBox1->VertScrollBar();
  TControlScrollBar* h = ScrollBox1->HorzScrollBar();
  const int height = ScrollBox1->Height();
  const int page = Report != nullptr ? Report->CurrentPage() : 1;
  const int count = Report != nullptr ? Report->PageCount() : 1;
  switch (Key) {
    case VK_PRIOR:
      if (v->Position() == 0 && page > 1) {
        ShowPage(page - 1);
        v->SetPosition(v->Range());
      } else {
        v->SetPosition(v->Position() - height + v->Increment());
      }
      break;
    case VK_NEXT:
      if (v->Position() >= v->Range() - height && page < count) {
        ShowPage(page + 1);
        v->SetPosition(0);
      } else {
        v->SetPosition(v->Position() + height - v->Increment());
      }
      break;
    case VK_HOME:
      h->SetPosition(0);
      break;
    case VK_END:
      h->SetPosition(ScrollBox1->Width());
      break;
    case VK_UP:
      v->SetPosition(v->Position() - v->Increment());
      break;
    case VK_DOWN:
      v->SetPosition(v->Position() + v->Increment());
      break;
    default:
      break;
  }
  FollowScroll();
}

void TPreviewForm::btnPrintClick(TObject*) {
  if (Printer()->Printers()->Count() == 0) {
    MessageDlg("Printer is not set. Cannot print.", mtInformation, TMsgDlgButtons{mbOK}, 0);
    return;
  }
  if (Report == nullptr) return;
  TFPrinting* progress = Create<TFPrinting>(Application);
  Printer()->Title = Application->Title + " workpapers";
  progress->Report = Report;
  progress->Show();
  progress->Repaint();
  printing_ = true;
  try {
    TPageSet pages;
    if (PagesBtn->Checked())
      pages = ParsePageFilter(TaxEdit1->Text(), Report->PageCount());
    else
      for (int p = 1; p <= Report->PageCount(); ++p) pages.insert(p);
    Report->PrintPages(pages);
  } catch (...) {
    progress->Hide();
    progress->Close();
    printing_ = false;
    throw;
  }
  // Hidden at once (Close frees it later): what the printer has to say
  // shows without the progress window under it.
  progress->Hide();
  progress->Close();
  printing_ = false;
}

void TPreviewForm::AllBtnClick(TObject*) { TaxEdit1->Clear(); }

void TPreviewForm::BtnExitClick(TObject*) { Close(); }

void TPreviewForm::FormCloseQuery(TObject*, bool& CanClose) { CanClose = !printing_; }

void TPreviewForm::FormClose(TObject*, TCloseAction& Action) {
  if (printing_) {
    Action = caNone;
    return;
  }
  FreeReport();
  // The main window's keys go on to another preview still open.
  if (PreviewForm == this) PreviewForm = OtherPreview();
  PreviewShown = PreviewForm != nullptr && PreviewForm != this;
  Action = caFree;
}
