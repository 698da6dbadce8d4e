// Amounts printed with the cents the store holds. Every dollars-and-cents
// slot of the 77 layouts the program loads prints the cents of the amount in
// its field, whatever kind of number the field holds (an instance loaded for
// printing holds its amounts as whole-dollar fields); and the payer lines of
// the salary and wage item print each payer's tax withheld with its cents, so
// that they add up to the total printed beneath them. Read back from the PDF
// printer with pdftotext.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/tests/run_program.h"
#include "program/app/tests/printedlayouts.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/recalc.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"

namespace centsslots_test {

namespace {

using print_test::List;
using print_test::PdfPrintingTest;
using printed_layouts::kPrintedLayouts;

// The layouts the program loads: the return's own forms and the non-lodgment
// advice are drawn from the store as their pages are drawn; the others are
// filled before they are printed.
const char* const kFormLayouts[] = {"MAINFORM", "SUPPLEMENT", "BUSINESS", "ESTIMATE", "NONLODGE"};

constexpr int kCentsSlot = 2;

// The words of pdftotext's text of a PDF.
std::set<std::string> Words(const std::string& pdf) {
  std::string text;
  EXPECT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf, "-"}, &text));
  std::set<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.insert(w);
  return words;
}

// The pages of a layout that hold dollars-and-cents slots, field slots and
// edit slots alike, with the fields of those slots.
std::map<int, std::set<int>> CentsSlots(const std::string& layout) {
  std::map<int, std::set<int>> pages;
  TXReport report(nullptr);
  report.AddScriptPages(layout, 1, 9);
  for (int n = 1; n <= report.PageCount(); ++n) {
    report.GotoPage(n);
    TPageRec r;
    while (report.PageStream()->Read(r) && r.Op() != '!')
      if ((r.Op() == 'S' || r.Op() == 'E') && r.SlotType() == kCentsSlot) pages[n].insert(r.FieldID());
  }
  return pages;
}

// The layouts of every library, which come with its links.
class CentsSlotsTest : public PdfPrintingTest {
 protected:
  void BeforeStart() override {
    LinkItemsToFrame();
    LinkCapitalGainsToFrame();
    LinkFamilyBenefitToFrame();
  }
};

// Each field of a cents slot holds its own amount with cents, as a
// whole-dollar field; the pages of the layout that hold such slots are
// printed, and each amount is read back with its cents.
TEST_F(CentsSlotsTest, EveryCentsSlotOfEveryLayoutPrintsTheCents) {
  std::vector<std::string> layouts(std::begin(kFormLayouts), std::end(kFormLayouts));
  layouts.insert(layouts.end(), std::begin(kPrintedLayouts), std::end(kPrintedLayouts));
  ASSERT_EQ(layouts.size(), 77u);
  int slotsSeen = 0;
  std::set<std::string> layoutsWithSlots;
  for (const std::string& layout : layouts) {
    SCOPED_TRACE(layout);
    const std::map<int, std::set<int>> pages = CentsSlots(layout);
    if (pages.empty()) continue;
    layoutsWithSlots.insert(layout);
    const bool form = std::find(std::begin(kFormLayouts), std::end(kFormLayouts), layout) != std::end(kFormLayouts);
    // The amounts: 100.57, 101.57, ... one for each field.
    std::map<int, std::string> shown;
    for (const auto& [page, fields] : pages)
      for (int field : fields) {
        if (shown.count(field) != 0) continue;
        const int at = static_cast<int>(shown.size());
        ClearField(field);
        SetFieldKind(field, fkDollars);
        SetFieldVal(field, 100.57L + at, false);
        shown[field] = std::to_string(100 + at) + ".57";
      }
    auto* report = new TXReport(Application);
    report->OnDrawField = TDrawFieldEvent(MainForm, &TMainForm::DrawField);
    report->EditSlots = false;
    report->SetPaperSize(9, 0, 0);
    report->UnitFactor = 0.1;
    for (const auto& [page, fields] : pages) {
      report->AddScriptPages(layout, page, page);
      if (!form) FillPageFields(report, report->PageCount());
    }
    TPageSet all;
    for (int p = 1; p <= report->PageCount(); ++p) all.insert(p);
    report->PrintPages(all);
    report->Free();
    const std::set<std::string> words = Words(pdf_);
    for (const auto& [field, text] : shown) {
      ++slotsSeen;
      EXPECT_EQ(words.count(text), 1u) << "field " << field << " should print " << text;
    }
    for (const auto& [field, text] : shown) ClearField(field);
    ZeroCurrentRecordArea();
  }
  // The layouts that print dollars and cents are there, the return's own
  // forms and the capital gains worksheet among them.
  for (const char* layout : {"MAINFORM", "SUPPLEMENT", "ESTIMATE", "CGTWSHT"})
    EXPECT_EQ(layoutsWithSlots.count(layout), 1u) << layout;
  EXPECT_GT(slotsSeen, 40);
}

// Six payment summaries, each with tax withheld in dollars and cents: the
// five payer lines of item 1 print their tax withheld with its cents (the
// fifth holds the fifth and sixth payers), and so does the total beneath them.
TEST_F(CentsSlotsTest, PayerLinesPrintTheTaxWithheldWithItsCents) {
  std::vector<std::string> items;
  const char* const withheld[] = {"1200.50", "2000.25", "1500.00", "3000.75", "1000.10", "1999.90"};
  for (int p = 0; p < 6; ++p) {
    const std::string abn = "5100000000" + std::to_string(p + 1);
    for (const std::string& item : {abn, "Payer" + std::to_string(p + 1), std::to_string(10000 * (p + 1)),
                                    std::string(), std::string(), std::string(withheld[p])})
      items.push_back(item);
  }
  SetFieldLst(404, List(items));
  RecalculateTotals();
  EXPECT_EQ(GetFieldText(72), "10701.50");

  ASSERT_NE(PrintThroughDialog(), nullptr);  // the return's pages only, as the dialog opens
  std::string text;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf_, "-"}, &text));
  // The payer lines in the order printed, by the first amount with cents on
  // each (the gross payments are whole dollars).
  std::vector<std::string> taxWithheld;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.size() < 3 || w[0] != "Payer") continue;
    const auto cents = std::find_if(w.begin(), w.end(), [](const std::string& word) {
      return std::regex_match(word, std::regex("[0-9]+\\.[0-9][0-9]"));
    });
    taxWithheld.push_back(cents != w.end() ? *cents : "none: " + line);
  }
  EXPECT_EQ(taxWithheld, (std::vector<std::string>{"1200.50", "2000.25", "1500.00", "3000.75", "3000.00"})) << text;
  EXPECT_NE(text.find("10701.50"), std::string::npos) << text;
}

}  // namespace

}  // namespace centsslots_test
