// The printer: the system's printer list, device capabilities of A4 paper,
// documents written as PDF, aborting, and the printer set-up dialog.
#include "platform/vcl/printers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/tests/canvas_sampler.h"
#include "platform/vcl/tests/run_program.h"
#include "platform/win32/win32.h"

namespace printers_test {

namespace {

constexpr const char* kPdfInfo = "/usr/bin/pdfinfo";

std::string InfoField(const std::string& info, const std::string& field) {
  std::istringstream in(info);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return Trim(line.substr(field.size() + 1));
  return {};
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemPrinters(DefaultSystemPrinters());
    printer_ = new TPrinter();
    previous_ = SetPrinter(printer_);
    char pattern[] = "/tmp/vcl-printer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    TDialogScript::Clear();
  }
  void TearDown() override {
    SetPrinter(previous_);
    delete printer_;
    SetSystemPrinters(DefaultSystemPrinters());
    EXPECT_EQ(TDialogScript::Pending(), 0u);
    TDialogScript::Clear();
    const std::string cmd_dir = dir_;
    for (const char* f : {"/out.pdf", "/Tax workpapers.pdf", "/Tax workpapers (2).pdf", "/a_b.pdf", "/aborted.pdf"})
      std::remove((cmd_dir + f).c_str());
    rmdir(dir_.c_str());
  }
  TPrinter* printer_ = nullptr;
  TPrinter* previous_ = nullptr;
  std::string dir_;
};

TEST_F(PrinterTest, DefaultPrinterHasA4DeviceCapabilities) {
  ASSERT_EQ(printer_->Printers()->Count(), 1);
  EXPECT_EQ(printer_->Printers()->Strings(0), "PDF Printer");
  EXPECT_EQ(printer_->PrinterIndex(), 0);
  HDC dc = printer_->Canvas()->Handle();
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 4961);   // 210 mm
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 7016);  // 297 mm
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 100);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 100);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 4761);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 6816);
  EXPECT_EQ(printer_->PageWidth(), 4761);
  EXPECT_EQ(printer_->PageHeight(), 6816);
  // The paper size in whole millimetres, from the printable size and the margins.
  const double perMm = 600 / 25.4;
  EXPECT_EQ(std::lround(4761 / perMm + 2 * std::lround(100 / perMm)), 210);
  EXPECT_EQ(std::lround(6816 / perMm + 2 * std::lround(100 / perMm)), 297);
  // The printer canvas measures text at the printer's resolution.
  EXPECT_EQ(printer_->Canvas()->Font()->PixelsPerInch, 600);
  printer_->Canvas()->Font()->SetName("Arial");
  printer_->Canvas()->Font()->SetSize(10);
  EXPECT_EQ(printer_->Canvas()->Font()->Height(), -83);
  EXPECT_GT(printer_->Canvas()->TextWidth("Hello"), 170);

  printer_->SetOrientation(poLandscape);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 7016);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 4961);
  EXPECT_EQ(printer_->PageWidth(), 6816);
}

TEST_F(PrinterTest, EveryOperationOnTwoPdfPages) {
  printer_->OutputFileName = dir_ + "/out.pdf";
  printer_->Title = "Canvas sampler";
  printer_->BeginDoc();
  EXPECT_TRUE(printer_->Printing());
  EXPECT_EQ(printer_->PageNumber(), 1);
  TCanvas* c = printer_->Canvas();
  ASSERT_NE(c->CairoContext(), nullptr);
  DrawCanvasSampler(c, 1);
  printer_->NewPage();
  EXPECT_EQ(printer_->PageNumber(), 2);
  DrawCanvasSampler(c, 2);
  // Lines across the printable area mark its corners.
  c->Pen()->SetWidth(5);
  c->MoveTo(0, 0);
  c->LineTo(printer_->PageWidth(), printer_->PageHeight());
  printer_->EndDoc();
  EXPECT_FALSE(printer_->Printing());
  EXPECT_EQ(printer_->LastOutputFile(), dir_ + "/out.pdf");
  ASSERT_TRUE(Exists(dir_ + "/out.pdf"));
  // A printed return is personal data: only its owner reads it.
  struct stat st {};
  ASSERT_EQ(::stat((dir_ + "/out.pdf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(c->CairoContext(), nullptr);  // no drawing outside a document

  if (!Exists(kPdfInfo))
    GTEST_SKIP() << kPdfInfo << " is not installed (package poppler-utils): page count not checked";
  std::string info;
  ASSERT_TRUE(RunProgram({kPdfInfo, dir_ + "/out.pdf"}, &info)) << info;
  EXPECT_EQ(InfoField(info, "Pages"), "2");
  EXPECT_EQ(InfoField(info, "Title"), "Canvas sampler");
  EXPECT_NE(InfoField(info, "Page size").find("(A4)"), std::string::npos) << info;
}

// The image objects of a PDF (a hatch tile is one, with its transparency mask another).
int ImageCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int count = 0;
  for (std::size_t at = pdf.find("/Subtype /Image"); at != std::string::npos; at = pdf.find("/Subtype /Image", at + 1))
    ++count;
  return count;
}

// A hatched brush fills with a tile of its style and colour; the PDF holds
// each tile's image once, however many fills on however many pages use it.
TEST_F(PrinterTest, AHatchTileIsInThePdfOnce) {
  auto print = [this](int pages, int fills) {
    printer_->OutputFileName = dir_ + "/out.pdf";
    printer_->BeginDoc();
    TCanvas* c = printer_->Canvas();
    for (int page = 0; page < pages; ++page) {
      if (page > 0) printer_->NewPage();
      for (int n = 0; n < fills; ++n) {
        for (TBrushStyle style : {bsDiagCross, bsCross}) {
          c->Brush()->SetColor(clWhite);
          c->Brush()->SetStyle(style);
          c->Ellipse(100 + 300 * n, 100 + 300 * style, 300 + 300 * n, 300 + 300 * style);
        }
      }
    }
    printer_->EndDoc();
    return ImageCount(dir_ + "/out.pdf");
  };
  const int once = print(1, 1);
  EXPECT_GT(once, 0);
  EXPECT_EQ(print(3, 4), once);
}

TEST_F(PrinterTest, DefaultFileNamesComeFromTheTitleAndNeverOverwrite) {
  const std::string cwd = GetCurrentDirectory();
  ASSERT_TRUE(SetCurrentDirectory(dir_.c_str()));
  printer_->Title = "Tax workpapers";
  for (int i = 0; i < 2; ++i) {
    printer_->BeginDoc();
    printer_->EndDoc();
  }
  EXPECT_EQ(printer_->LastOutputFile(), dir_ + "/Tax workpapers (2).pdf");
  EXPECT_TRUE(Exists(dir_ + "/Tax workpapers.pdf"));
  // Folder separators in a title cannot lead elsewhere.
  printer_->Title = "a/b";
  printer_->BeginDoc();
  printer_->EndDoc();
  EXPECT_EQ(printer_->LastOutputFile(), dir_ + "/a_b.pdf");
  SetCurrentDirectory(cwd.c_str());
}

TEST_F(PrinterTest, TheNoticeNamesTheFileWrittenWhenAsked) {
  const std::string cwd = GetCurrentDirectory();
  ASSERT_TRUE(SetCurrentDirectory(dir_.c_str()));
  printer_->Title = "Tax workpapers";
  printer_->BeginDoc();
  printer_->EndDoc();
  EXPECT_TRUE(TDialogScript::Shown("MessageBox").empty());  // not asked for
  printer_->NoticeWhenWritten = true;
  TDialogScript::Answer(IDOK);
  printer_->BeginDoc();
  printer_->EndDoc();
  // The notice waits for the message loop, when what showed while the
  // document printed is gone.
  EXPECT_TRUE(TDialogScript::Shown("MessageBox").empty());
  Application->ProcessMessages();
  const auto shown = TDialogScript::Shown("MessageBox");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "The printout has been written to the file\n" + dir_ + "/Tax workpapers (2).pdf");
  EXPECT_EQ(shown[0].Caption, "PDF Printer");
  // A document dropped writes nothing and says nothing.
  printer_->BeginDoc();
  printer_->Abort();
  Application->ProcessMessages();
  EXPECT_EQ(TDialogScript::Shown("MessageBox").size(), 1u);
  SetCurrentDirectory(cwd.c_str());
}

TEST_F(PrinterTest, AbortWritesNothingAndStateErrorsAreRaised) {
  printer_->OutputFileName = dir_ + "/aborted.pdf";
  EXPECT_THROW(printer_->NewPage(), EPrinter);
  EXPECT_THROW(printer_->EndDoc(), EPrinter);
  EXPECT_THROW(printer_->Abort(), EPrinter);
  printer_->BeginDoc();
  EXPECT_THROW(printer_->BeginDoc(), EPrinter);
  EXPECT_THROW(printer_->SetOrientation(poLandscape), EPrinter);
  printer_->Canvas()->TextOut(10, 10, "never printed");
  printer_->Abort();
  EXPECT_TRUE(printer_->Aborted());
  EXPECT_FALSE(printer_->Printing());
  EXPECT_FALSE(Exists(dir_ + "/aborted.pdf"));
  // The next document starts clean.
  printer_->BeginDoc();
  EXPECT_FALSE(printer_->Aborted());
  printer_->EndDoc();
  EXPECT_TRUE(Exists(dir_ + "/aborted.pdf"));
}

TEST_F(PrinterTest, ASystemWithoutPrinters) {
  SetSystemPrinters({});
  EXPECT_EQ(printer_->Printers()->Count(), 0);
  EXPECT_EQ(printer_->PrinterIndex(), -1);
  EXPECT_THROW(printer_->BeginDoc(), EPrinter);
  EXPECT_THROW(printer_->Canvas(), EPrinter);
  EXPECT_THROW(printer_->PageWidth(), EPrinter);
}

TEST_F(PrinterTest, SetupDialogChoosesAPrinterThroughTheScript) {
  TPrinterDevice second;
  second.Name = "Office Laser";
  second.DpiX = second.DpiY = 300;
  SetSystemPrinters({DefaultSystemPrinters()[0], second});
  TPrinterSetupDialog dialog(nullptr);

  TDialogScript::AnswerText("Office Laser");
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(printer_->PrinterIndex(), 1);
  EXPECT_EQ(GetDeviceCaps(printer_->Canvas()->Handle(), LOGPIXELSX), 300);
  auto shown = TDialogScript::Shown("PrinterSetup");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "PDF Printer\nOffice Laser");
  EXPECT_EQ(shown[0].Value, "PDF Printer");

  TDialogScript::AnswerCancel();
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(printer_->PrinterIndex(), 1);
  TDialogScript::Answer(IDOK);
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(printer_->PrinterIndex(), 1);
  TDialogScript::AnswerText("No such printer");
  EXPECT_THROW(dialog.Execute(), EDialogScriptError);
}

}  // namespace

}  // namespace printers_test
