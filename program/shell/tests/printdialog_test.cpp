// The print dialog, headless, over small layouts of the tests' own under the
// names the dialog loads (tests/printlayouts: each page begins with a text
// that names it, then the slots a test reads back): the boxes, the pages each
// box adds in the order built (the libraries' through the frame's links), the
// slots turned into texts, the tax calculation printed to PDF, the worksheet
// the frame has open, and an error while building.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/vcl/tests/run_program.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"
#include "program/shell/tests/stubhooks.h"

namespace printdialog_test {

namespace {

using print_test::AddInstance;
using print_test::HavePoppler;
using print_test::List;
using print_test::PageNames;
using print_test::PageTexts;

using Texts = std::vector<std::string>;

// The records of page n with the op.
int CountOps(TXReport* report, int n, char op) {
  int count = 0;
  report->GotoPage(n);
  TPageRec r;
  while (report->PageStream()->Read(r) && r.Op() != '!') count += r.Op() == op ? 1 : 0;
  return count;
}

class PrintDialogTest : public print_test::TestLayoutsTest {
 protected:
  void BeforeStart() override {
    TestLayoutsTest::BeforeStart();
    Application->Title = "Morvane'2001";
    Application->HelpFile = "MORVANE2001.HLP";
  }
  void TearDown() override {
    Application->OnException = nullptr;
    TestLayoutsTest::TearDown();
  }

  // The dialog as the Print button shows it.
  TFormPrint* Dialog() {
    MainForm->PrintBtn->Click();
    return FormPrint;
  }
  // Runs one of the dialog's page builders into a fresh renderer (never the
  // preview's). The dialog is made, not shown: showing it would recalculate
  // the return that a test has put together.
  TXReport* Build(const std::function<void(TFormPrint*)>& add) {
    TFormPrint* dialog = FormPrint != nullptr ? FormPrint : Create<TFormPrint>(MainForm);
    PrintReport = Fresh();
    add(dialog);
    return built_;
  }
  // OK with the boxes as set; the renderer the preview shows.
  TXReport* Ok(TFormPrint* dialog) {
    dialog->OkBtn->Click();
    Application->ProcessMessages();
    return PreviewForm != nullptr ? PreviewForm->Report : nullptr;
  }
  std::string PdfInfo() {
    std::string out;
    EXPECT_TRUE(RunProgram({"/usr/bin/pdfinfo", pdf_}, &out));
    return out;
  }
};

TEST_F(PrintDialogTest, TheBoxesTheirCaptionsAndAllDetails) {
  TFormPrint* d = Dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(MainForm->PrintBtn->Tag, 1);
  EXPECT_TRUE(d->Visible());
  EXPECT_EQ(d->Caption(), "Print");
  EXPECT_EQ(d->CurPrinter->Caption(), "PDF Printer");
  EXPECT_EQ(d->LabelCurPrinter->Caption(), "Current printer");
  EXPECT_EQ(d->Label3->Caption(), "Check the items that you wish to print:");
  EXPECT_EQ(d->SetupBtn->Caption(), "&Setup");
  EXPECT_EQ(d->Alldetails->Caption(), "&All details (as shown below)");
  const struct {
    TCheckBox* box;
    const char* caption;
    bool checked;
  } boxes[] = {
      {d->Taxreturnpages, "Tax &return pages", true},
      {d->SupplemPages, "Su&pplement to the tax return", false},
      {d->Business, "&Business and professional items schedule", false},
      {d->Estimation, "Tax &calculation", false},
      {d->Attachments, "Attach&ments", false},
      {d->Worksheets, "&Worksheets", false},
      {d->Notes, "&Notes", false},
      {d->FTB, "&Family tax benefit claim", false},
      {d->CGT, "Capital &gains worksheets", false},
      {d->Depn, "&Depreciation worksheets", false},
  };
  for (const auto& b : boxes) {
    EXPECT_EQ(b.box->Caption(), b.caption);
    EXPECT_EQ(b.box->Checked(), b.checked) << b.caption;
  }
  d->Alldetails->SetChecked(true);
  for (const auto& b : boxes) {
    EXPECT_TRUE(b.box->Checked()) << b.caption;
    EXPECT_FALSE(b.box->Enabled()) << b.caption;
  }
  d->Alldetails->SetChecked(false);
  for (const auto& b : boxes) {
    EXPECT_TRUE(b.box->Checked()) << b.caption;
    EXPECT_TRUE(b.box->Enabled()) << b.caption;
  }

  d->HelpBtn->Click();
  ASSERT_FALSE(HelpCalls().empty());
  EXPECT_EQ(HelpCalls().back().Command, static_cast<UINT>(HELP_CONTEXT));
  EXPECT_EQ(HelpCalls().back().Data, 902);

  // Setup selects another printer, which the dialog then names.
  SetSystemPrinters({TPrinterDevice{"PDF Printer", ""}, TPrinterDevice{"Second Printer", ""}});
  TDialogScript::AnswerText("Second Printer");
  d->SetupBtn->Click();
  EXPECT_EQ(d->CurPrinter->Caption(), "Second Printer");

  d->CancelBtn->Click();
  Application->ProcessMessages();
  EXPECT_EQ(FormPrint, nullptr);
  EXPECT_EQ(MainForm->PrintBtn->Tag, 0);
}

TEST_F(PrintDialogTest, TheDefaultPrintsTheEightReturnPages) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TXReport* report = Ok(Dialog());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->PageCount(), 8);
  EXPECT_EQ(PreviewForm->MaxPage->Caption(), "1 of 8");
  EXPECT_EQ(FormPrint, nullptr);  // the dialog closed
  EXPECT_EQ(MainForm->PrintBtn->Tag, 0);
  EXPECT_EQ(Screen->Cursor, crDefault);
  // The return's pages are drawn from the store: their slots stay slots.
  EXPECT_GT(CountOps(report, 1, 'S') + CountOps(report, 1, 'E'), 0);
  PreviewForm->btnPrint->Click();
  Application->ProcessMessages();
  EXPECT_TRUE(std::regex_search(PdfInfo(), std::regex("Pages:\\s+8\\n")));
}

TEST_F(PrintDialogTest, NameAndAddressAsPrinted) {
  SetFieldStr(7, " Smith ", false);
  SetFieldStr(8, "Ann", false);
  const char* address[] = {"1 Main St", "", "Smalltown", "NSW", "2000", ""};
  for (int i = 0; i < 6; ++i) SetFieldStr(11 + i, address[i], false);
  ReturnModified = false;
  Dialog()->SetPrintOnlyFields();
  EXPECT_EQ(GetFieldStr(396), DateToStr(Date()));
  EXPECT_EQ(GetFieldStr(396), "15/08/2001");
  EXPECT_EQ(GetFieldStr(397), "Smith Ann");
  EXPECT_EQ(GetFieldStr(398), "1 Main St Smalltown NSW 2000");
  EXPECT_EQ(GetFieldStr(583), "1 Main St ");
  EXPECT_EQ(GetFieldStr(584), "Smalltown NSW 2000");

  // A second address line and a country.
  SetFieldStr(12, "Unit 4", false);
  SetFieldStr(16, "AUSTRALIA", false);
  FormPrint->SetPrintOnlyFields();
  EXPECT_EQ(GetFieldStr(398), "1 Main St Unit 4 Smalltown NSW 2000 AUSTRALIA");
  EXPECT_EQ(GetFieldStr(583), "1 Main St Unit 4");
  EXPECT_EQ(GetFieldStr(584), "Smalltown NSW 2000 AUSTRALIA");
}

TEST_F(PrintDialogTest, SlotsBecomeTextsByTheirType) {
  // The form view has given some of these fields kinds of their own.
  for (int id : {100, 101, 104}) SetFieldKind(id, fkDollars);
  for (int id : {102, 103, 106, 107}) SetFieldKind(id, fkList);
  SetFieldKind(105, fkShortText);
  SetFieldVal(100, -5, false);
  SetFieldVal(101, 5, false);
  SetFieldLst(102, List({"a", "b"}));
  SetFieldLst(103, List({"i0", "i1", "i2", "i3", "i4", "i5", "i6"}));
  SetFieldVal(104, -1234, false);
  SetFieldStr(105, "plain", false);
  SetFieldLst(107, List({}));
  TXReport* report = Build([](TFormPrint*) {
    PrintReport->AddScriptPages("PFSLOTS", 1, 1);
    FillPageFields(PrintReport, 1);
  });
  EXPECT_EQ(PageTexts(report, 1),
            (Texts{"PFSLOTS", "L", " ", "a\r\nb\r\n", "i1\r\ni4\r\n\r\n", "1234", "plain", "", ""}));
  EXPECT_EQ(CountOps(report, 1, 'S'), 0);
  EXPECT_EQ(CountOps(report, 1, 'E'), 1);  // edit slots are left alone
}

// A worksheet layout prints for the instances that the library's test lets
// print, with as many pages as it asks for.
TEST_F(PrintDialogTest, WorksheetPagesOfTheInstancesALibraryChooses) {
  AddInstance(451, 1, [] {
    SetFieldStr(710, "G1", false);
    SetFieldLst(1199, List({"item"}));
  });
  AddInstance(451, 2, [] { SetFieldStr(710, "G2", false); });
  TXReport* report = Build([](TFormPrint*) {
    AddWorksheetPages(PrintReport, 451, "WSNAME", 1, [] { return FieldKind(1199) == fkList; });
    AddWorksheetPages(PrintReport, 451, "WSPAGES", 2);
  });
  EXPECT_EQ(PageNames(report), (Texts{"WSNAME", "WSPAGES 1", "WSPAGES 2", "WSPAGES 1", "WSPAGES 2"}));
  EXPECT_EQ(PageTexts(report, 1).at(1), "G1");
  EXPECT_EQ(PageTexts(report, 4).at(1), "G2");
}

// A worksheet page that a library adds prints the taxpayer's name as the
// dialog prepares it, also when the tax calculation (whose heading writes
// the name its own way) is printed with it; the calculation keeps its own.
TEST_F(PrintDialogTest, TheWorksheetsNameIsTheDialogsWithTheTaxCalculationToo) {
  SetFieldStr(7, "Smith", false);
  SetFieldStr(8, "Ann", false);
  AddInstance(451, 1, [] { SetFieldStr(710, "G1", false); });
  SetFieldLst(803, List({}));
  // A worksheet page of the capital gains box, as a library adds it.
  AddStubHooks().OnAddPrintPages = [](TXReport* r, TPrintBox box) {
    if (box == TPrintBox::CGT) AddWorksheetPages(r, 451, "WSNAMES");
  };
  TFormPrint* d = Dialog();
  d->Taxreturnpages->SetChecked(false);
  d->Estimation->SetChecked(true);
  d->CGT->SetChecked(true);
  TXReport* report = Ok(d);
  ASSERT_NE(report, nullptr);
  const Texts names = PageNames(report);
  const auto at = std::find(names.begin(), names.end(), "WSNAMES");
  ASSERT_NE(at, names.end()) << ::testing::PrintToString(names);
  const Texts texts = PageTexts(report, static_cast<int>(at - names.begin()) + 1);
  auto shows = [&texts](const std::string& what) {
    return std::any_of(texts.begin(), texts.end(),
                       [&what](const std::string& t) { return t.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(shows("Smith Ann")) << ::testing::PrintToString(texts);
  EXPECT_FALSE(shows("Ann Smith"));
  EXPECT_EQ(GetFieldStr(397), "Ann Smith");
}

// The boxes Attachments (in its three rounds), FTB, Worksheets, CGT and Depn
// add the pages of the libraries that the frame's links ask, in their places
// among the others; without the links they add none.
TEST_F(PrintDialogTest, TheLinkedBoxesAddTheirLibrariesPagesInOrder) {
  SetFieldLst(399, List({"note"}));
  auto choose = [this] {
    TFormPrint* d = Dialog();
    d->Taxreturnpages->SetChecked(false);
    for (TCheckBox* box : {d->Attachments, d->FTB, d->Worksheets, d->CGT, d->Depn, d->Notes}) box->SetChecked(true);
    return d;
  };
  TXReport* report = Ok(choose());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(PageNames(report), (Texts{"NOTES"}));
  PreviewForm->Free();

  std::vector<TXReport*> given;
  AddStubHooks().OnAddPrintPages = [&given](TXReport* r, TPrintBox box) {
    given.push_back(r);
    const std::pair<TPrintBox, const char*> pages[] = {{TPrintBox::AttachmentsFirst, "ATTFIRST"},
                                                       {TPrintBox::Attachments, "ATTACH"},
                                                       {TPrintBox::AttachmentsLast, "ATTLAST"},
                                                       {TPrintBox::FTB, "CLAIMBOX"},
                                                       {TPrintBox::Worksheets, "WSBOX"},
                                                       {TPrintBox::CGT, "GAINSBOX"},
                                                       {TPrintBox::Depn, "DEPNBOX"}};
    for (const auto& [at, layout] : pages)
      if (box == at) AddFilledPage(r, layout);
  };
  report = Ok(choose());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(PageNames(report),
            (Texts{"ATTFIRST", "ATTACH", "ATTLAST", "CLAIMBOX", "WSBOX", "GAINSBOX", "DEPNBOX", "NOTES"}));
  EXPECT_EQ(given, std::vector<TXReport*>(7, report));
}

// The worksheet page the frame shows keeps its instance open, with its values,
// although pages added through a link (as the claim's are) load and store
// instances through the frame.
TEST_F(PrintDialogTest, TheOpenWorksheetStaysOpen) {
  AddStubHooks().OnAddPrintPages = [](TXReport* r, TPrintBox) { AddInstancePage(r, "WSPERSON", 22, 2); };
  AddInstance(22, 1, [] {
    SetFieldStr(741, "Bob", false);
    SetFieldStr(713, "01/02/1995", false);  // on another page of the worksheet
  });
  AddInstance(22, 2, [] { SetFieldStr(741, "Cid", false); });
  ASSERT_TRUE(PageShown);
  auto* edit = new TTaxEdit(CurPage);
  edit->SetParent(CurPage);
  edit->Tag = 741;
  FrameWnd->OpenWorksheetAt(22, 1);
  ASSERT_EQ(edit->Text(), "Bob");
  edit->SetText("Bobby");  // typed, not yet stored

  TFormPrint* d = Dialog();
  d->Taxreturnpages->SetChecked(false);
  d->FTB->SetChecked(true);
  ASSERT_NE(Ok(d), nullptr);
  EXPECT_EQ(PageTexts(PreviewForm->Report, 1), (Texts{"WSPERSON", "Cid"}));
  EXPECT_EQ(OpenWorksheetKind, 22);
  EXPECT_EQ(FrameWnd->CurrentWorksheetNo, 1);
  EXPECT_NE(FrameWnd->WorksheetNames, nullptr);
  EXPECT_EQ(GetFieldText(741), "Bobby");
  EXPECT_EQ(GetFieldText(713), "01/02/1995");
  // Storing the page again changes its own instance only.
  edit->SetText("Robert");
  FrameWnd->CloseWorksheet();
  const TWorksheetSet* set = WorksheetSet(22);
  ASSERT_EQ(WorksheetInstanceCount(set), 2);
  for (auto [n, name, born] : {std::tuple{1, "Robert", "01/02/1995"}, std::tuple{2, "Cid", ""}}) {
    LoadWorksheetCells(set, n);
    EXPECT_EQ(GetFieldText(741), name);
    EXPECT_EQ(GetFieldText(713), born);
  }
  ZeroCurrentRecordArea();
}

TEST_F(PrintDialogTest, TheTaxCalculationPrinted) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  // A resident with one payment summary (list 404) and no surcharge days.
  SetFieldStr(7, "Smith", false);
  SetFieldStr(8, "Ann", false);
  SetFieldChecked(2);
  SetFieldLst(404, List({"Acme Pty Ltd", "", "30000", "", "", "5000"}));
  SetFieldVal(117, 365, false);
  TFormPrint* d = Dialog();
  d->Taxreturnpages->SetChecked(false);
  d->Estimation->SetChecked(true);
  TXReport* report = Ok(d);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->PageCount(), 2);
  PreviewForm->btnPrint->Click();
  Application->ProcessMessages();
  std::string text;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf_, "-"}, &text));
  auto lineWith = [&text](const std::string& what) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      if (line.find(what) != std::string::npos) return line;
    return std::string();
  };
  EXPECT_NE(lineWith("Tax on Taxable Income").find("5380.00"), std::string::npos) << text;
  EXPECT_TRUE(std::regex_search(lineWith("ESTIMATED TAX PAYABLE"), std::regex("for 2000-2001 +830\\.00"))) << text;
  EXPECT_NE(lineWith("Calculations for:").find("Ann Smith"), std::string::npos) << text;
}

// An error while building: the cursor is back, the error reaches the
// application's handler, and no preview is shown.
// Print from the main window while a preview is open: a second preview
// opens, maximised, with the pages asked for now, and the main window's
// keys go to it; closed, the first takes them again.
TEST_F(PrintDialogTest, PrintWhileAPreviewIsOpenOpensASecondPreview) {
  std::vector<std::string> errors;
  Application->OnException = TExceptionEvent([&errors](TObject*, Exception& e) { errors.push_back(e.Message()); });
  vcltest::ClickAt(Dialog()->OkBtn, 5, 5);
  Application->ProcessMessages();
  TPreviewForm* const first = PreviewForm;
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->Report->PageCount(), 8);
  TFormPrint* d = Dialog();
  ASSERT_NE(d, nullptr);
  d->Taxreturnpages->SetChecked(false);
  d->Notes->SetChecked(false);
  d->SupplemPages->SetChecked(true);
  vcltest::ClickAt(d->OkBtn, 5, 5);
  Application->ProcessMessages();
  EXPECT_EQ(errors, std::vector<std::string>{});
  TPreviewForm* const second = PreviewForm;
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  EXPECT_TRUE(second->Showing());
  EXPECT_TRUE(first->Showing());
  EXPECT_EQ(second->WindowState, wsMaximized);
  EXPECT_EQ(second->Report->PageCount(), 4);
  EXPECT_EQ(second->MaxPage->Caption(), "1 of 4");
  EXPECT_TRUE(PreviewShown);

  second->BtnExit->Click();
  Application->ProcessMessages();
  EXPECT_EQ(PreviewForm, first);
  EXPECT_TRUE(PreviewShown);
  first->BtnExit->Click();
  Application->ProcessMessages();
  EXPECT_EQ(PreviewForm, nullptr);
  EXPECT_FALSE(PreviewShown);
}

TEST_F(PrintDialogTest, AnErrorWhileBuildingReachesTheHandler) {
  std::vector<std::string> errors;
  Application->OnException = TExceptionEvent([&errors](TObject*, Exception& e) { errors.push_back(e.Message()); });
  AddStubHooks().OnAddPrintPages = [](TXReport*, TPrintBox) { throw Exception("claim pages failed"); };
  Screen->Cursor = crDefault;
  TFormPrint* d = Dialog();
  d->FTB->SetChecked(true);
  vcltest::ClickAt(d->OkBtn, 5, 5);
  Application->ProcessMessages();
  EXPECT_EQ(errors, (std::vector<std::string>{"claim pages failed"}));
  EXPECT_EQ(Screen->Cursor, crDefault);
  EXPECT_EQ(PreviewForm, nullptr);
  EXPECT_FALSE(PreviewShown);
  EXPECT_EQ(PrintReport, nullptr);
}

}  // namespace

}  // namespace printdialog_test
