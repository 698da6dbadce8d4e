// Helpers shared by the tests that print through the print dialog: poppler's
// presence, texts compared with pdftotext's, string lists from items,
// worksheet instances stored from the current-record area, and the fixture
// that prints to a PDF.
#pragma once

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

namespace print_test {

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

}  // namespace print_test
