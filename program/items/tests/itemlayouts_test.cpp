// The printed item worksheets and item attachments over the program's own
// layouts: a return whose lists hold recognisable values is printed through
// the print dialog (attachments and worksheets) to the PDF printer, and each
// page read back shows its title and the list items in their columns.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/tests/run_program.h"
#include "program/engine/listops.h"
#include "program/items/items.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"

namespace itemlayouts_test {

namespace {

using print_test::HavePoppler;
using print_test::List;
using print_test::PrintingTest;

// The item of a list cell: "<field>r<row>c<column>", unique on the return.
std::string Cell(int field, int row, int column) {
  return std::to_string(field) + "r" + std::to_string(row) + "c" + std::to_string(column);
}

// A list of `rows` rows of `width` cells whose cells name themselves.
TStringList* SelfNamingList(int field, int width, int rows) {
  std::vector<std::string> items;
  for (int r = 1; r <= rows; ++r)
    for (int c = 0; c < width; ++c) items.push_back(Cell(field, r, c));
  return List(items);
}

// A printed row: its cells in order on one line of the text, apart.
std::regex Row(const std::vector<std::string>& cells) {
  std::string pattern;
  for (const std::string& cell : cells) pattern += (pattern.empty() ? "" : " +") + cell;
  return std::regex(pattern + "(?=[ \\n]|$)");
}

// The type of the first field slot of the field on page 1 of a layout.
int SlotTypeOf(const std::string& layout, int field) {
  TXReport report(nullptr);
  report.AddScriptPages(layout, 1, 1);
  report.GotoPage(1);
  TPageRec r;
  while (report.PageStream()->Read(r) && r.Op() != '!')
    if (r.Op() == 'S' && r.FieldID() == field) return r.SlotType();
  return -1;
}

// Lists printed column by column: the list, its cells a row, the columns its
// layout prints (in order across the page), cells left empty in the store,
// and rows of its own instead of three self-naming rows.
struct PrintedList {
  int field;
  int width;
  std::vector<int> printed;
  std::vector<int> blank = {};
  std::vector<std::vector<std::string>> rows = {};

  std::vector<std::vector<std::string>> Rows() const {
    if (!rows.empty()) return rows;
    std::vector<std::vector<std::string>> made;
    for (int r = 1; r <= 3; ++r) {
      made.emplace_back();
      for (int c = 0; c < width; ++c)
        made.back().push_back(std::find(blank.begin(), blank.end(), c) != blank.end() ? "" : Cell(field, r, c));
    }
    return made;
  }
  TStringList* Items() const {
    TStringList* list = NewStringList();
    for (const auto& row : Rows())
      for (const std::string& item : row) StringListAdd(list, item);
    return list;
  }
};

// Six payment summaries: more payers than the return's five, so that the
// recalculation puts "See Attachments" into the fifth payer's number.
std::vector<std::vector<std::string>> PaymentSummaries() {
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r <= 6; ++r)
    rows.push_back({"5100000000" + std::to_string(r), "Payer" + std::to_string(r), std::to_string(30000 + r),
                    std::to_string(100 + r), std::to_string(200 + r), std::to_string(5000 + r) + ".50"});
  return rows;
}

class ItemLayoutsTest : public PrintingTest {
 protected:
  // The item pages print through the items' links.
  void BeforeStart() override { LinkItemsToFrame(); }
  // OK with only the given boxes checked, then Print in the preview: the
  // pages of the PDF as pdftotext -layout reads them.
  std::vector<std::string> PrintPages(std::initializer_list<TCheckBox * TFormPrint::*> boxes) {
    MainForm->PrintBtn->Click();
    TFormPrint* d = FormPrint;
    EXPECT_NE(d, nullptr);
    if (d == nullptr) return {};
    d->Taxreturnpages->SetChecked(false);
    for (TCheckBox* TFormPrint::*box : boxes) (d->*box)->SetChecked(true);
    d->OkBtn->Click();
    Application->ProcessMessages();
    EXPECT_NE(PreviewForm, nullptr);
    if (PreviewForm == nullptr) return {};
    PreviewForm->btnPrint->Click();
    Application->ProcessMessages();
    std::string info, text;
    EXPECT_TRUE(RunProgram({"/usr/bin/pdfinfo", pdf_}, &info));
    EXPECT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf_, "-"}, &text));
    std::vector<std::string> pages;
    std::istringstream in(text);
    for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    std::smatch m;
    EXPECT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")));
    EXPECT_EQ(m.size() > 1 ? std::stoi(m[1]) : -1, static_cast<int>(pages.size()));
    return pages;
  }
};

// One page a layout, in the dialog's order: attachments first, then the
// worksheets in the order of the worksheet table; on each its title, the
// taxpayer, every row of its lists with the printed columns side by side,
// none of the cells the layout leaves out, the totals below the columns and
// the print date.
TEST_F(ItemLayoutsTest, AttachmentsAndWorksheetsShowTheirListsInColumns) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  SetFieldStr(1, "123456782", false);
  SetFieldStr(7, "Quillfeather", false);
  SetFieldStr(8, "Wendy", false);

  const std::vector<int> three = {0, 1, 2}, four = {0, 1, 2, 3};
  const struct {
    const char* layout;
    const char* title;
    std::vector<const char*> captions;
    std::vector<PrintedList> lists;
  } pages[] = {
      {"ITEM01W",
       "Salary or wages - Question 1",
       {"Payment summaries"},
       {{404, 6, {0, 1, 2, 3, 4, 5}, {}, PaymentSummaries()}}},
      // Item 7 prints the first three of the ten values (values 4 and 10
      // would add the pages of items D8 and T3).
      {"ITEM07",
       "Other Australian pensions or annuities - Question 7",
       {"Australian pensions and annuities"},
       {{408, 10, three, {3, 9}}}},
      {"ITEM10",
       "Trusts - additional information - Question 12",
       {"Trusts needing additional information"},
       {{410, 4, four, {}}}},
      {"ITEM14",
       "Foreign entities - Question 18",
       {"Non-resident trusts", "Foreign investment funds and foreign life assurance policies"},
       {{840, 3, three, {}}, {841, 3, three, {}}}},
      {"ITEM17", "Bonuses from life insurance companies and friendly societies - Question 21", {}, {}},
      {"ITEM18A", "Other income - Question 22", {}, {}},
      {"ITEM02",
       "Allowances, earnings, tips, director's fees etc. - Question 2",
       {"Allowances, earnings, tips, director's fees and other work income"},
       {{405, 3, three, {}}}},
      {"ITEM05",
       "Australian government benefits and allowances - Question 5",
       {"Allowances and payments"},
       {{401, 3, three, {}}}},
      {"ITEM06",
       "Australian government pensions and allowances - Question 6",
       {"Pensions and allowances"},
       {{402, 3, three, {}}}},
      {"ITEM08",
       "Gross interest - Question 10",
       {"Interest received or credited from Australian sources"},
       {{409, 3, three, {}}}},
      {"ITEM09", "Dividends - Question 11", {"Dividends by company or trust"}, {{508, 5, {0, 1, 2, 3, 4}, {}}}},
      // Cells 8 and 12 of a partnership or trust are not used.
      {"ITEM10P", "Partnerships - Question 12", {"Partnerships"}, {{894, 13, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}, {}}}},
      {"ITEM10T", "Trusts - Question 12", {"Trusts"}, {{895, 13, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}, {}}}},
      // The third column of both is an empty spacer.
      {"ITEM11",
       "Net income or loss from business - Question 14",
       {"Other business income", "Other expenses"},
       {{425, 4, {0, 1, 3}, {}}, {426, 4, {0, 1, 3}, {}}}},
      {"ITEM12",
       "Net farm management deposits or withdrawls - Question 16",
       {"Farm management deposits and withdrawals"},
       {{433, 3, three, {}}}},
      {"ITEM14A", "Foreign entities - Question 18", {"Controlled foreign companies"}, {{839, 2, {0, 1}, {}}}},
      {"ITEM15B",
       "Foreign source income - Question 19",
       {"Foreign pensions and annuities", "Foreign employment income", "Other foreign payments"},
       {{441, 4, four, {}}, {444, 4, four, {}}, {807, 2, {0, 1}, {}}}},
      {"ITEM15",
       "Foreign source income - Question 19",
       {"Interest", "Modified passive income such as royalties, dividends or rent", "Offshore banking income",
        "Any other foreign income"},
       {{443, 4, four, {}}, {843, 4, four, {}}, {493, 4, four, {}}, {845, 4, four, {}}}},
      {"ITEM15A", "Foreign source income - Question 19", {"Other foreign source income"}, {{844, 3, three, {}}}},
      {"ITEMC2", "Credit for interest on early payments - Question C1", {"Early payments"}, {{509, 3, three, {}}}},
  };
  for (const auto& p : pages)
    for (const PrintedList& l : p.lists) SetFieldLst(l.field, l.Items());
  // The totals rows below the columns, each row's fields from left to right.
  const std::map<std::string, std::vector<std::vector<int>>> totals = {
      {"ITEM02", {{56, 55}}},
      {"ITEM05", {{65, 64}}},
      {"ITEM06", {{67, 66}}},
      {"ITEM08", {{73, 74}}},
      {"ITEM12", {{167}}},
      {"ITEM15B", {{434, 436, 435}, {835, 837, 836}, {437, 964, 439}}},
      {"ITEM15", {{861, 965, 862}, {863, 966, 864}, {494, 967, 495}, {867, 968, 868}}},
      {"ITEM15A", {{865, 866}}},
      {"ITEMC2", {{226}}},
  };
  for (const auto& [layout, rows] : totals)
    for (const auto& row : rows)
      for (int id : row) SetFieldVal(id, 10 * id + 0.25L, false);
  SetFieldVal(167, -1234, false);  // a net withdrawal: the amount with its loss mark
  // Showing the dialog recalculates the return: fields 52 and 69 read "See
  // Attachments" by the rows of lists 404 and 408, and the bonus code stays
  // with its amount.
  // Item 21: rows of life insurance companies ("A") and friendly societies ("F").
  SetFieldVal(200, 2253, false);
  SetFieldStr(201, "C", false);
  SetFieldLst(540, List({"LifeBonusCo", "1501", "A", "FriendlyBonusSoc", "752", "F"}));
  // Item 22: lump sums in arrears (description, payment, tax withheld, code)
  // and other income (description, amount, code) of both categories.
  SetFieldStr(202, "See Attachments", false);
  SetFieldLst(447, List({"ArrearsOne", "8801", "881", "X"}));
  SetFieldLst(448, List({"OtherOne", "4401", "Y"}));
  SetFieldLst(846, List({"ArrearsTwo", "6601", "661", "Z"}));
  SetFieldLst(847, List({"OtherTwo", "3301", "W"}));
  SetFieldStr(543, "321", false);

  const std::vector<std::string> printed = PrintPages({&TFormPrint::Attachments, &TFormPrint::Worksheets});
  std::string titles;  // the head of each page, should the count differ
  for (const std::string& page : printed) titles += page.substr(0, page.find("Taxpayer")) + "\n";
  ASSERT_EQ(printed.size(), std::size(pages)) << titles;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const auto& p = pages[i];
    const std::string& text = printed[i];
    SCOPED_TRACE(p.layout);
    EXPECT_NE(text.find(p.title), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("Taxpayer's name +Quillfeather Wendy +Tax file number +"
                                                   "123456782")))
        << text;
    for (const char* caption : p.captions) EXPECT_NE(text.find(caption), std::string::npos) << caption;
    EXPECT_TRUE(std::regex_search(text, std::regex("Date printed: +" + GetFieldStr(396) + "\n"))) << text;
    if (const auto t = totals.find(p.layout); t != totals.end()) {
      for (const auto& ids : t->second) {
        std::vector<std::string> row;
        for (int id : ids) {
          // the amount as set (not worked out again when the dialog showed),
          // with its cents in a dollars-and-cents slot
          const std::string value = SlotFieldText(id, SlotTypeOf(p.layout, id));
          EXPECT_EQ(value.find(id == 167 ? "-1234" : std::to_string(10 * id)), 0u) << id << ": " << value;
          row.push_back(value[0] == '-' ? value.substr(1) : value);
        }
        if (ids == std::vector<int>{167}) row.push_back("L");
        EXPECT_TRUE(std::regex_search(text, Row(row))) << ids[0] << "\n" << text;
      }
    }
    for (const PrintedList& l : p.lists) {
      for (const auto& cells : l.Rows()) {
        std::vector<std::string> row;
        for (int c : l.printed) row.push_back(cells[c]);
        EXPECT_TRUE(std::regex_search(text, Row(row))) << l.field << " row " << cells[0] << "\n" << text;
        for (int c = 0; c < l.width; ++c) {
          const bool shown = std::find(l.printed.begin(), l.printed.end(), c) != l.printed.end();
          if (!shown && !cells[c].empty()) {
            EXPECT_EQ(text.find(cells[c]), std::string::npos) << cells[c];
          }
        }
      }
    }
  }
  // The temporary lists: two columns a row on ITEM17, three lines a row
  // (description, tax withheld, amount) on ITEM18A.
  const std::string& bonuses = printed[4];
  EXPECT_TRUE(std::regex_search(bonuses, Row({"LifeBonusCo", "1501"}))) << bonuses;
  EXPECT_TRUE(std::regex_search(bonuses, Row({"FriendlyBonusSoc", "752"}))) << bonuses;
  EXPECT_LT(bonuses.find("Bonuses from life insurance companies\n"), bonuses.find("LifeBonusCo"));
  EXPECT_LT(bonuses.find("LifeBonusCo"), bonuses.find("Bonuses from friendly societies"));
  EXPECT_LT(bonuses.find("Bonuses from friendly societies"), bonuses.find("FriendlyBonusSoc"));
  const std::string& other = printed[5];
  EXPECT_LT(other.find("Category 1 income"), other.find("ArrearsOne"));
  EXPECT_TRUE(std::regex_search(other, Row({"ArrearsOne", "881", "8801"}))) << other;
  EXPECT_TRUE(std::regex_search(other, Row({"OtherOne", "4401"}))) << other;
  EXPECT_LT(other.find("OtherOne"), other.find("Category 2 income"));
  EXPECT_TRUE(std::regex_search(other, Row({"Eligible income", "321"}))) << other;
  EXPECT_TRUE(std::regex_search(other, Row({"ArrearsTwo", "661", "6601"}))) << other;
  EXPECT_TRUE(std::regex_search(other, Row({"OtherTwo", "3301"}))) << other;
  // The hidden codes of lists 447 and 448 are not printed.
  for (const char* code : {" X\n", " Y\n", " Z\n", " W\n"}) EXPECT_EQ(other.find(code), std::string::npos) << code;
}

// List 442 (foreign pensions with an undeducted purchase price) has five
// values a row, of which ITEM15B prints four; its page is printed with those
// of lists 441, 444 and 807, each list in its own section.
TEST_F(ItemLayoutsTest, ForeignPensionsPrintFourOfFiveValues) {
  SetFieldLst(441, SelfNamingList(441, 4, 2));
  SetFieldLst(442, SelfNamingList(442, 5, 2));
  PrintReport = new TXReport(nullptr);
  PrintReport->AddScriptPages("ITEM15B", 1, 1);
  FillPageFields(PrintReport, 1);
  std::vector<std::string> texts;
  PrintReport->GotoPage(1);
  TPageRec r;
  while (PrintReport->PageStream()->Read(r) && r.Op() != '!')
    if (r.Op() == 'T' && PrintReport->TextOf(r) != nullptr) texts.push_back(PrintReport->TextOf(r));
  delete PrintReport;
  PrintReport = nullptr;
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    const std::string column441 = Cell(441, 1, c) + "\r\n" + Cell(441, 2, c) + "\r\n";
    const std::string column442 = Cell(442, 1, c) + "\r\n" + Cell(442, 2, c) + "\r\n";
    const auto at441 = std::find(texts.begin(), texts.end(), column441);
    const auto at442 = std::find(texts.begin(), texts.end(), column442);
    ASSERT_NE(at441, texts.end());
    ASSERT_NE(at442, texts.end());
    EXPECT_LT(at441, at442);  // the section of 441 comes first
  }
  for (const std::string& t : texts) EXPECT_EQ(t.find(Cell(442, 1, 4)), std::string::npos) << t;
}

}  // namespace

}  // namespace itemlayouts_test
