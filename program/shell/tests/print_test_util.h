// Helpers shared by the tests that print through the print dialog: poppler's
// presence, texts compared with pdftotext's, string lists from items,
// worksheet instances stored from the current-record area, and the fixtures
// that print to a PDF, read pages of it back, or fill the dialog's test
// layouts.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vcl/streaming.h"
#include "platform/vcl/tests/bitmap_compare.h"
#include "platform/vcl/tests/run_program.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/printdialog.h"
#include "program/shell/printfill.h"
#include "program/shell/tests/mainform_test.h"

// The program's layouts (registered by the generated layout unit).
void RegisterShellLayouts();
// The print tests' own small layouts under the names the layouts printed
// have (each page begins with a text that names it, then the slots a test
// reads back), over the program's: the shell's tests/printlayouts or, in a
// library's print tests, that library's; a test program links one set.
void RegisterPrintTestLayouts();

namespace print_test {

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
inline std::vector<std::string> PageTexts(TXReport* report, int n, const char* none = "(none)") {
  std::vector<std::string> texts;
  report->GotoPage(n);
  TPageRec r;
  while (report->PageStream()->Read(r) && r.Op() != '!')
    if (r.Op() == 'T') texts.emplace_back(report->TextOf(r) != nullptr ? report->TextOf(r) : none);
  return texts;
}

// The first text of every page, which over the print tests' layouts
// (RegisterPrintTestLayouts) names its layout (and page).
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

// The line of a page's text that holds `what` (empty when none does).
inline std::string LineWith(const std::string& text, const std::string& what) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find(what) != std::string::npos) return line;
  return std::string();
}

// Whether the words appear in this order, each apart from the one before.
inline bool InOrder(const std::string& text, const std::vector<std::string>& words) {
  std::string pattern;
  for (const std::string& w : words)
    pattern += (pattern.empty() ? "" : "\\s(.*\\s)?") + std::regex_replace(w, std::regex("[.()$]"), "\\$&");
  return std::regex_search(text, std::regex(pattern));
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

// A printing test that prints the boxes it chooses and reads the PDF's pages
// back one at a time, as text and as pictures (the test program links
// bitmap_compare.cpp for PageMatches): skipped where poppler-utils, pdftoppm
// too, are not installed.
class PdfPagesTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    if (!HavePoppler(true)) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
  }

  // The print dialog with only the given boxes checked, OK, and the preview's
  // pages printed; the number of pages printed.
  int Print(std::initializer_list<TCheckBox * TFormPrint::*> boxes) {
    MainForm->PrintBtn->Click();
    TFormPrint* d = FormPrint;
    EXPECT_NE(d, nullptr);
    if (d == nullptr) return 0;
    for (TCheckBox* box : {d->Taxreturnpages, d->SupplemPages, d->Business, d->Estimation, d->Attachments,
                           d->Worksheets, d->Notes, d->FTB, d->CGT, d->Depn})
      box->SetChecked(false);
    for (auto box : boxes) (d->*box)->SetChecked(true);
    d->OkBtn->Click();
    Application->ProcessMessages();
    EXPECT_NE(PreviewForm, nullptr);
    if (PreviewForm == nullptr) return 0;
    PreviewForm->btnPrint->Click();
    Application->ProcessMessages();
    std::string info;
    EXPECT_TRUE(RunProgram({"/usr/bin/pdfinfo", pdf_}, &info));
    std::smatch pages;
    return std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(pages[1]) : 0;
  }
  std::string PageText(int page) {
    std::string text;
    const std::string n = std::to_string(page);
    EXPECT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", "-f", n, "-l", n, pdf_, "-"}, &text));
    return text;
  }
  ::testing::AssertionResult PageMatches(int page, const std::string& reference) {
    std::string out;
    const std::string n = std::to_string(page);
    if (!RunProgram({"/usr/bin/pdftoppm", "-r", "50", "-png", "-singlefile", "-f", n, "-l", n, pdf_, dir_ + "/page"},
                    &out))
      return ::testing::AssertionFailure() << "pdftoppm failed: " << out;
    TBitmap bitmap;
    bitmap.LoadFromFile(dir_ + "/page.png");
    return MatchesReference(bitmap, reference);
  }
};

// The print tests' layouts (RegisterPrintTestLayouts) over the program's, and
// a renderer of the test's own for the pages a test adds directly; the test
// program links the print test layouts of the shell or of its library.
class TestLayoutsTest : public PrintingTest {
 protected:
  void BeforeStart() override { Register(Layouts().test); }
  void TearDown() override {
    delete built_;
    built_ = nullptr;
    PrintingTest::TearDown();
    Register(Layouts().program);
  }
  // A fresh renderer in place of the one before.
  TXReport* Fresh() {
    delete built_;
    built_ = new TXReport(nullptr);
    return built_;
  }

  TXReport* built_ = nullptr;

 private:
  // The test layouts replace program layouts of the same names. Both are
  // registered once a process, so the two sets are kept: each test starts
  // over the test layouts and puts the program's back at its end, so that a
  // test after it in the same program prints with the program's layouts.
  using Scripts = std::vector<std::pair<std::string, std::string>>;
  struct LayoutSets {
    Scripts program, test;
  };
  static Scripts RegisteredScripts() {
    Scripts scripts;
    for (const std::string& name : ResourceNames("SCRIPT")) {
      std::string_view data;
      if (FindResource("SCRIPT", name, &data)) scripts.emplace_back(name, std::string(data));
    }
    return scripts;
  }
  static const LayoutSets& Layouts() {
    static const LayoutSets sets = [] {
      LayoutSets s;
      s.program = RegisteredScripts();
      RegisterPrintTestLayouts();
      s.test = RegisteredScripts();
      return s;
    }();
    return sets;
  }
  static void Register(const Scripts& scripts) {
    for (const auto& [name, data] : scripts) RegisterResource("SCRIPT", name, data);
  }
};

}  // namespace print_test
