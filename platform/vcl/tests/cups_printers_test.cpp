// The system's printers through the test's own print server: its queues
// listed beside the PDF printer with its default, a document sent as one PDF
// job with its title, and the queues and servers that cannot take a job.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/tests/private_cupsd.h"
#include "platform/vcl/tests/run_program.h"
#include "platform/win32/win32.h"

namespace cups_printers_test {

namespace {

using private_cupsd::TQueue;
using private_cupsd::TServer;

// Each device becomes one string, with " (default)" added to the default one, so a single vector
// comparison checks order, names and default together.
std::vector<std::string> Names(const std::vector<TPrinterDevice>& printers) {
  std::vector<std::string> names;
  for (const TPrinterDevice& p : printers) names.push_back(p.Name + (p.Default ? " (default)" : ""));
  return names;
}

// Each test gets its own TPrinter, installed as the current printer. A test calls StartServer
// first, which fills the system list that PrintTwoPages looks names up in; TearDown undoes all of
// it.
class CupsPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp here, before printer_ is made; the test body is then not run,
    // but TearDown still is.
    if (!private_cupsd::Installed()) GTEST_SKIP() << private_cupsd::kCupsd << " is not installed (package cups-daemon)";
    printer_ = new TPrinter();
    previous_ = SetPrinter(printer_);
    TDialogScript::Clear();
  }
  void TearDown() override {
    // Still null after a skipped SetUp: nothing was replaced, so there is nothing to put back.
    if (printer_ == nullptr) return;
    // The earlier printer goes back before the delete, so the current printer never points to a
    // freed object.
    SetPrinter(previous_);
    delete printer_;
    // The server's queues leave the system list before the server stops, so a later test is not
    // offered printers that are gone.
    SetSystemPrinters(DefaultSystemPrinters());
    server_.Stop();
    // An answer still waiting means that an expected dialog never opened.
    EXPECT_EQ(TDialogScript::Pending(), 0u);
    TDialogScript::Clear();
  }

  // The server with a working queue, a stopped one and one that refuses jobs.
  void StartServer(const std::string& defaultQueue) {
    // In a queue's braces the second value marks it stopped, and a third value of false makes it
    // refuse jobs.
    ASSERT_TRUE(server_.Start({{"TestLaser"}, {"TestPaused", true}, {"TestClosed", false, false}}, defaultQueue))
        << server_.Error();
    // The queues are listed once, here; stopping the server later leaves their names in the list.
    SetSystemPrinters(CupsSystemPrinters());
  }

  // Two pages, each naming its number, printed as `title` on the printer of that name.
  void PrintTwoPages(const std::string& printer, const std::string& title) {
    // Printer and title are set before BeginDoc. When EndDoc refuses the job, its EPrinter passes
    // through to the caller.
    printer_->SetPrinterIndex(printer_->Printers()->IndexOf(printer));
    printer_->Title = title;
    printer_->BeginDoc();
    printer_->Canvas()->Font()->SetName("Arial");
    printer_->Canvas()->Font()->SetSize(12);
    printer_->Canvas()->TextOut(200, 200, "Page one of the document");
    printer_->NewPage();
    printer_->Canvas()->TextOut(200, 200, "Page two of the document");
    printer_->EndDoc();
  }

  TServer server_;
  // Owned by the fixture; null when the test was skipped.
  TPrinter* printer_ = nullptr;
  // The printer that was current before SetUp; kept to be put back, not owned.
  TPrinter* previous_ = nullptr;
};

TEST_F(CupsPrinterTest, TheServersQueuesStandBesideThePdfPrinter) {
  StartServer("TestLaser");
  // The queues come back in name order, not in the order StartServer names them, and the PDF
  // printer stands last, at index 3.
  EXPECT_EQ(Names(SystemPrinters()),
            (std::vector<std::string>{"TestClosed", "TestLaser (default)", "TestPaused", "PDF Printer"}));
  // printer_ was made before the server's queues were listed, so this also checks that it follows
  // the new list.
  EXPECT_EQ(printer_->Printers()->Count(), 4);
  EXPECT_EQ(printer_->Printers()->Strings(printer_->PrinterIndex()), "TestLaser");
  EXPECT_EQ(SystemPrinters()[3].Queue, "");
  EXPECT_EQ(SystemPrinters()[1].Queue, "TestLaser");

  // The set-up dialog offers them all, the default chosen.
  TPrinterSetupDialog dialog(nullptr);
  // The answer has to be queued before Execute, which takes it from the script.
  TDialogScript::AnswerText("PDF Printer");
  EXPECT_TRUE(dialog.Execute());
  const auto shown = TDialogScript::Shown("PrinterSetup");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "TestClosed\nTestLaser\nTestPaused\nPDF Printer");
  // Value holds the choice the dialog opened with, not the answer; the answer shows in the printer
  // index below, 3 for the fourth name.
  EXPECT_EQ(shown[0].Value, "TestLaser");
  EXPECT_EQ(printer_->PrinterIndex(), 3);
}

TEST_F(CupsPrinterTest, WhenTheServerNamesNoDefaultThePdfPrinterIsIt) {
  StartServer("");
  EXPECT_EQ(Names(SystemPrinters()),
            (std::vector<std::string>{"TestClosed", "TestLaser", "TestPaused", "PDF Printer (default)"}));
  EXPECT_EQ(printer_->Printers()->Strings(printer_->PrinterIndex()), "PDF Printer");
}

TEST_F(CupsPrinterTest, WithoutAServerNothingChanges) {
  // A server that is not there: the client finds no printers.
  char pattern[] = "/tmp/nocupsd-XXXXXX";
  // mkdtemp writes the real name over the X's, so the pattern must be a writable array; the new
  // directory is empty and holds no socket.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string socket = std::string(pattern) + "/cups.sock";
  // CUPS takes a server name that begins with a slash as the path of a local socket.
  cupsSetServer(socket.c_str());
  const std::vector<TPrinterDevice> printers = CupsSystemPrinters();
  // Null returns the client to its default server, so the dead socket does not outlast this test.
  cupsSetServer(nullptr);
  std::filesystem::remove_all(pattern);
  EXPECT_EQ(Names(printers), (std::vector<std::string>{"PDF Printer (default)"}));
}

TEST_F(CupsPrinterTest, ADocumentIsOnePdfJobWithItsTitle) {
  StartServer("TestLaser");
  const std::string cwd = GetCurrentDirectory();
  PrintTwoPages("TestLaser", "Tax workpapers");
  const int job = printer_->LastJob();
  ASSERT_GT(job, 0);
  EXPECT_EQ(printer_->LastOutputFile(), "");  // no file of the PDF printer
  EXPECT_FALSE(printer_->Printing());
  EXPECT_EQ(server_.WaitForJob("TestLaser", job), IPP_JSTATE_COMPLETED);
  EXPECT_EQ(server_.JobCount("TestLaser"), 1);
  cups_job_t* jobs = nullptr;
  // The 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL includes finished ones; the job
  // has completed by now and would be missing from a list of active jobs.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "TestLaser", 0, CUPS_WHICHJOBS_ALL);
  ASSERT_EQ(count, 1);
  EXPECT_STREQ(jobs[0].title, "Tax workpapers");
  EXPECT_STREQ(jobs[0].format, "application/pdf");
  // The library allocated the array and its strings, so they are read before this call.
  cupsFreeJobs(count, jobs);
  // Printed on a queue, the title must not become the name of a file in the working directory.
  EXPECT_FALSE(std::filesystem::exists(cwd + "/Tax workpapers.pdf"));

  const std::string pdf = server_.OutputOf("TestLaser");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(TServer::Read(pdf).rfind("%PDF-", 0), 0u);
  if (access("/usr/bin/pdftotext", X_OK) != 0) GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
  std::string text;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", pdf, "-"}, &text));
  std::vector<std::string> pages;
  std::istringstream in(text);
  // pdftotext ends a page with a form feed, so splitting there gives one string per page.
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  ASSERT_GE(pages.size(), 2u);
  EXPECT_NE(pages[0].find("Page one of the document"), std::string::npos) << text;
  EXPECT_NE(pages[1].find("Page two of the document"), std::string::npos) << text;
}

// A queue or server that cannot take the job: EndDoc says why, sends
// nothing, and the printer prints the next document as before.
TEST_F(CupsPrinterTest, AQueueThatCannotTakeTheJobIsReported) {
  StartServer("TestLaser");
  struct Case {
    std::string printer;
    std::string message;
  };
  for (const Case& c :
       {Case{"TestPaused",
             "The printer \"TestPaused\" is stopped: nothing has been printed.\n"
             "Start the printer or choose another one, and print again."},
        Case{"TestClosed", "The printer \"TestClosed\" is not accepting jobs: nothing has been printed."}}) {
    try {
      PrintTwoPages(c.printer, "Refused");
      // Reached only if no exception came; the failure is noted and the loop goes on to the next
      // queue.
      ADD_FAILURE() << c.printer << " took the job";
    } catch (const EPrinter& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // The document must be closed although EndDoc threw, or the next round could not begin one.
    EXPECT_FALSE(printer_->Printing()) << c.printer;
    EXPECT_EQ(printer_->LastJob(), 0) << c.printer;
    EXPECT_EQ(server_.JobCount(c.printer), 0) << c.printer;
  }
  // The same TPrinter prints again, which shows that the two refusals left nothing behind.
  PrintTwoPages("TestLaser", "Taken");
  EXPECT_EQ(server_.WaitForJob("TestLaser", printer_->LastJob()), IPP_JSTATE_COMPLETED);

  // The server gone since the printers were listed.
  server_.StopServer();
  try {
    PrintTwoPages("TestLaser", "Unreachable");
    ADD_FAILURE() << "no server took the job";
  } catch (const EPrinter& e) {
    // The reason in the brackets comes from outside this test, so only the text on either side of
    // it is compared.
    EXPECT_EQ(e.Message().rfind("Cannot print on \"TestLaser\": the printer cannot be reached (", 0), 0u)
        << e.Message();
    EXPECT_NE(e.Message().find(").\nNothing has been printed."), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(printer_->Printing());
  // The "Taken" job had set a job number; the failed document must bring it back to 0.
  EXPECT_EQ(printer_->LastJob(), 0);
}

}  // namespace

}  // namespace cups_printers_test
