// A return printed on the system's printers, through a print server that the
// test starts itself: the print dialog offers the server's queues with its
// default chosen, the whole return goes to it as one job that holds every
// page the preview shows, as the PDF printer writes them; a stopped queue is
// reported, and the preview stays open with every page to print again.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/tests/private_cupsd.h"
#include "platform/vcl/tests/run_program.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/pages/pages.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/tests/print_test_util.h"
#include "program/validation/pages/pages.h"
#include "program/validation/returntext.h"

namespace page_test::systemprinter_test {

namespace {

using print_test::Squeezed;
using private_cupsd::TServer;

class SystemPrinter : public PageTest {
 protected:
  SystemPrinter()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}

  void SetUp() override {
    if (!private_cupsd::Installed()) GTEST_SKIP() << private_cupsd::kCupsd << " is not installed (package cups-daemon)";
    if (!print_test::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
    RegisterShellLayouts();
    PageTest::SetUp();
    ASSERT_TRUE(server_.Start({{"TestLaser"}, {"TestPaused", true}}, "TestLaser")) << server_.Error();
    // As the program reads the system's printers when it starts.
    SetSystemPrinters(CupsSystemPrinters());
    // A complete return with a family tax benefit claim: the taxpayer, the
    // spouse and two dependants; no page shows what the store held before.
    if (PageShown) frame->DropPage();
    LoadReturnText(RETURN_TEXT_DIR "/familybenefit.txt");
  }
  void TearDown() override {
    print_test::ForgetPrinting();
    PageTest::TearDown();
    server_.Stop();
  }

  // The print dialog with every part checked, on the printer the dialog's
  // Setup chooses (the default when empty); the report its preview shows.
  TXReport* Preview(const std::string& printer) {
    MainForm->PrintBtn->Click();
    TFormPrint* dialog = FormPrint;
    if (dialog == nullptr) return nullptr;
    EXPECT_EQ(dialog->CurPrinter->Caption(), "TestLaser");  // the server's default
    if (!printer.empty()) {
      TDialogScript::AnswerText(printer);
      dialog->SetupBtn->Click();
      EXPECT_EQ(dialog->CurPrinter->Caption(), printer);
    }
    vcltest::Click(dialog->Alldetails);
    dialog->OkBtn->Click();
    Application->ProcessMessages();
    return PreviewForm != nullptr ? PreviewForm->Report : nullptr;
  }

  // The text of a PDF, page by page, each page's blanks squeezed.
  static std::vector<std::string> PagesOf(const std::string& pdf) {
    std::string text;
    EXPECT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf, "-"}, &text)) << pdf;
    std::vector<std::string> pages;
    std::istringstream in(text);
    for (std::string page; std::getline(in, page, '\f');) pages.push_back(Squeezed(page));
    return pages;
  }

  TServer server_;
};

TEST_F(SystemPrinter, TheWholeReturnIsOneJobWithEveryPage) {
  TXReport* report = Preview("");
  ASSERT_NE(report, nullptr);
  const int pages = report->PageCount();
  ASSERT_GE(pages, 10);  // the return's forms, the estimate and the claim
  PreviewForm->btnPrint->Click();
  Application->ProcessMessages();
  const int job = Printer()->LastJob();
  ASSERT_GT(job, 0);
  ASSERT_EQ(server_.WaitForJob("TestLaser", job), IPP_JSTATE_COMPLETED);
  EXPECT_EQ(server_.JobCount("TestLaser"), 1);
  const std::vector<std::string> printed = PagesOf(server_.OutputOf("TestLaser"));

  // The same preview printed on the PDF printer gives the same pages.
  const std::string pdf = dir_ + "/return.pdf";
  Printer()->OutputFileName = pdf;
  Printer()->SetPrinterIndex(Printer()->Printers()->IndexOf("PDF Printer"));
  PreviewForm->btnPrint->Click();
  Application->ProcessMessages();
  EXPECT_EQ(printed, PagesOf(pdf));

  ASSERT_GE(printed.size(), static_cast<std::size_t>(pages));
  for (int n = pages; n < static_cast<int>(printed.size()); ++n) EXPECT_EQ(printed[n], "") << "page " << n + 1;
  // Each page shows its heading, and the return's own data is printed.
  for (int n = 1; n <= pages; ++n) {
    for (const std::string& t : print_test::PageTexts(report, n, "")) {
      if (t.empty() || t.find_first_of("\r\n") != std::string::npos || t.size() > 80 || !print_test::Plain(t)) continue;
      EXPECT_NE(printed[n - 1].find(Squeezed(t)), std::string::npos) << "page " << n << ": \"" << t << "\"\n"
                                                                     << printed[n - 1];
      break;
    }
  }
  std::string all;
  for (const std::string& page : printed) all += page + "\n";
  for (const char* entered : {"Smith", "1 Main St", "Perth", "6000", "Jane"})
    EXPECT_NE(all.find(entered), std::string::npos) << entered;
}

TEST_F(SystemPrinter, AStoppedQueueIsReportedAndThePreviewStays) {
  TXReport* report = Preview("TestPaused");
  ASSERT_NE(report, nullptr);
  const int pages = report->PageCount();
  TDialogScript::Answer(IDOK);
  vcltest::ClickAt(PreviewForm->btnPrint, 5, 5);
  Application->ProcessMessages();
  const auto shown = TDialogScript::Shown("MessageBox");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text,
            "The printer \"TestPaused\" is stopped: nothing has been printed.\n"
            "Start the printer or choose another one, and print again.");
  EXPECT_EQ(server_.JobCount("TestPaused"), 0);
  EXPECT_EQ(Printer()->LastJob(), 0);
  EXPECT_FALSE(Printer()->Printing());

  // The preview is open with every page. The print dialog's Setup chooses
  // another printer (the dialog then cancelled), and the preview prints on it.
  ASSERT_NE(PreviewForm, nullptr);
  ASSERT_EQ(PreviewForm->Report, report);
  EXPECT_EQ(report->PageCount(), pages);
  MainForm->PrintBtn->Click();
  ASSERT_NE(FormPrint, nullptr);
  EXPECT_EQ(FormPrint->CurPrinter->Caption(), "TestPaused");
  TDialogScript::AnswerText("TestLaser");
  FormPrint->SetupBtn->Click();
  FormPrint->CancelBtn->Click();
  Application->ProcessMessages();
  ASSERT_EQ(PreviewForm->Report, report);
  PreviewForm->btnPrint->Click();
  Application->ProcessMessages();
  ASSERT_GT(Printer()->LastJob(), 0);
  EXPECT_EQ(server_.WaitForJob("TestLaser", Printer()->LastJob()), IPP_JSTATE_COMPLETED);
  EXPECT_GE(PagesOf(server_.OutputOf("TestLaser")).size(), static_cast<std::size_t>(pages));
}

}  // namespace

}  // namespace page_test::systemprinter_test
