// Helpers shared by the tests that print through the print dialog: poppler's
// presence, texts compared with pdftotext's, string lists from items,
// worksheet instances stored from the current-record area, and the fixture
// that prints to a PDF.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/mainform_test.h"

// The program's layouts (registered by the generated layout unit).
void RegisterShellLayouts();
// The print dialog's tests' own small layouts under the names the dialog
// loads (tests/printlayouts: each page begins with a text that names it, then
// the slots a test reads back), over the program's.
void RegisterPrintTestLayouts();

namespace print_test {

// The layouts of attachments, worksheets, capital gains, depreciation and the
// claim, which the print dialog fills before it prints them (CGTASSET is
// printed by the capital gains page's own button).
inline constexpr const char* kPrintedLayouts[] = {
    "CGTASSET", "CGTCHOICE", "CGTNASS", "CGTWSHT", "DEPRECIATION", "DEPRLVP",  "ETP",       "FTB1",    "FTB2",
    "FTB3",     "FTB4",      "FTB5",    "FTB6",    "FTB7",         "FTB8SCMP", "FTB9",      "FTBDRSC", "FTBDSC",
    "FTBMATSC", "FTBPOSSC",  "FTBPRSC", "FTBSPSC", "ITEM01W",      "ITEM02",   "ITEM05",    "ITEM06",  "ITEM07",
    "ITEM08",   "ITEM09",    "ITEM10",  "ITEM10P", "ITEM10T",      "ITEM11",   "ITEM12",    "ITEM14",  "ITEM14A",
    "ITEM15",   "ITEM15A",   "ITEM15B", "ITEM17",  "ITEM18A",      "ITEMC2",   "ITEMD08",   "ITEMD1",  "ITEMD2",
    "ITEMD3",   "ITEMD4",    "ITEMD5",  "ITEMD6",  "ITEMD7",       "ITEMD8",   "ITEMD9",    "ITEMD10", "ITEMD11",
    "ITEMD12",  "ITEMD13",   "ITEMD14", "ITEMM1A", "ITEMM2",       "ITEMR1",   "ITEMR4W",   "ITEMR5",  "ITEMR7",
    "ITEMR8",   "ITEMR9",    "ITEMRFB", "NOTES",   "RENT",         "SCHEDCGT", "SCHEDDEPN", "SCHEDPS", "STDALONE"};
// The return's own forms, which the print dialog's first four boxes print,
// drawn from the store as their pages are drawn.
inline constexpr const char* kReturnFormLayouts[] = {"MAINFORM", "SUPPLEMENT", "BUSINESS", "ESTIMATE"};

// pdfinfo and pdftotext (and pdftoppm when `pictures`) of poppler-utils.
inline bool HavePoppler(bool pictures = false) {
  return access("/usr/bin/pdfinfo", X_OK) == 0 && access("/usr/bin/pdftotext", X_OK) == 0 &&
         (!pictures || access("/usr/bin/pdftoppm", X_OK) == 0);
}

// The text with every run of white space made one blank (none leading), as
// pdftotext's lines are compared with the texts drawn.
inline std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// A text of ASCII characters only (which pdftotext gives back as drawn).
inline bool Plain(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Leaves the next test no preview, print report, output file or printers of
// this one's.
inline void ForgetPrinting() {
  if (PreviewForm != nullptr) PreviewForm->Free();
  PreviewShown = false;
  PrintReport = nullptr;
  Printer()->OutputFileName.clear();
  SetSystemPrinters(DefaultSystemPrinters());
}

// The texts of the text records of page n, in stream order; a record that
// refers to no text gives `none`.
inline std::vector<std::string> PageTexts(TXReport* report, int n, const char* none) {
  std::vector<std::string> texts;
  report->GotoPage(n);
  TPageRec r;
  while (report->PageStream()->Read(r) && r.Op() != '!')
    if (r.Op() == 'T') texts.emplace_back(report->TextOf(r) != nullptr ? report->TextOf(r) : none);
  return texts;
}

// The first text of every page, which over the print dialog's test layouts
// (tests/printlayouts, RegisterPrintTestLayouts) names its layout (and page).
inline std::vector<std::string> PageNames(TXReport* report) {
  std::vector<std::string> names;
  for (int n = 1; n <= report->PageCount(); ++n) names.push_back(PageTexts(report, n, "(none)").at(0));
  return names;
}

inline TStringList* List(const std::vector<std::string>& items) {
  TStringList* list = NewStringList();
  for (const std::string& item : items) StringListAdd(list, item);
  return list;
}
inline TStringList* List(std::initializer_list<std::string> items) { return List(std::vector<std::string>(items)); }

// Stores instance n of a worksheet kind: `fill` writes its fields into the
// current-record area, which then becomes the instance's records.
inline void AddInstance(int kind, int n, const std::function<void()>& fill) {
  TWorksheetSet* set = CreateWorksheetSet(kind);
  ZeroCurrentRecordArea();
  fill();
  InsertAreaRecords(*set, set->size(), n);
  ZeroCurrentRecordArea();
}

// The main window started over the program's layouts, printing to the PDF
// pdf_ in the test's folder; the preview and the report it showed are let go
// at the end.
class PrintingTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    RegisterShellLayouts();
    SetSystemPrinters(DefaultSystemPrinters());
    pdf_ = dir_ + "/out.pdf";
    Printer()->OutputFileName = pdf_;
    BeforeStart();
    Start();
  }
  // What a fixture sets up further before the main window starts.
  virtual void BeforeStart() {}
  void TearDown() override {
    ForgetPrinting();
    MainFormTest::TearDown();
  }

  std::string pdf_;
};

// A printing test that reads its PDF back with poppler-utils: skipped where
// they are not installed.
class PdfPrintingTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
  }

  // The toolbar's Print: `choose` checks the dialog's boxes (the dialog opens
  // with the return's pages only), its OK shows the preview, whose Print
  // prints every page to pdf_. The preview's report; nil, with a test
  // failure, when the dialog or the preview did not open.
  static TXReport* PrintThroughDialog(const std::function<void(TFormPrint* dialog)>& choose = {}) {
    MainForm->PrintBtn->Click();
    TFormPrint* dialog = FormPrint;
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return nullptr;
    if (choose) choose(dialog);
    dialog->OkBtn->Click();
    Application->ProcessMessages();
    EXPECT_NE(PreviewForm, nullptr);
    if (PreviewForm == nullptr) return nullptr;
    TXReport* report = PreviewForm->Report;
    PreviewForm->btnPrint->Click();
    Application->ProcessMessages();
    return report;
  }
};

}  // namespace print_test
