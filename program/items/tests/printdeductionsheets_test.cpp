// The deduction, Medicare and tax offset worksheets and attachments of the
// program's own layouts, printed through the print dialog with the
// Attachments and Worksheets boxes checked: a store with recognisable values
// in every field and list these pages print, the preview printed to PDF and
// read back with pdftotext, page by page: the title, the taxpayer, each
// list's rows with their items side by side in their columns, the totals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/vcl/tests/run_program.h"
#include "program/engine/listops.h"
#include "program/items/items.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"

namespace printdeductionsheets_test {

namespace {

using print_test::HavePoppler;
using print_test::PrintingTest;

// Item (row, column) of list `field`: "2C49" is row 2, column C of list 449.
// The text columns most at risk of wrapping hold texts of the length their
// grid allows, which must stay on one line beside the row's other items.
std::string Item(int field, int row, int column) {
  char text[16];
  std::snprintf(text, sizeof text, "%d%c%02d", row, 'A' + column, field % 100);
  static const struct {
    int field, column, length;
  } kLong[] = {{408, 0, 36}, {554, 0, 30},  {558, 0, 30}, {574, 1, 44}, {574, 2, 22},
               {813, 4, 15}, {813, 12, 30}, {973, 3, 30}, {974, 1, 30}, {492, 0, 30}};
  for (const auto& l : kLong)
    if (l.field == field && l.column == column)
      return (text + std::string(" Allied Benefit Fund of Australia Limited")).substr(0, l.length);
  return text;
}

TStringList* Lines(const std::vector<std::string>& items) {
  TStringList* list = NewStringList();
  for (const std::string& item : items) StringListAdd(list, item);
  return list;
}

std::string Escaped(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, R"(\$&)");
}

// A list printed column by column: its items per row and the columns the page shows.
struct PrintedList {
  int field;
  int width;
  std::vector<int> columns;
};

struct Page {
  const char* title;
  std::vector<PrintedList> lists;
  std::vector<std::pair<std::string, int>> amounts;  // label, field: on one line
  std::vector<std::string> lines;                    // further texts on the page
};

std::vector<int> All(int width) {
  std::vector<int> columns;
  for (int c = 0; c < width; ++c) columns.push_back(c);
  return columns;
}

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      // Attachments, in the order the dialog adds them.
      {"UPP of Australian pension or annuity - Question D8",
       {},
       {{"Deductible amount of UPP - D8", 92}},
       {"Schedule of additional information", "Pension from the Acme Super Fund", "Purchase price paid 1 July 1990"}},
      {"Non-employer sponsored superannuation contributions - Question D12",
       {{574, 5, All(5)}},
       {{"Deduction allowed - D12", 214}},
       {}},
      {"Other deductions - Question D13",
       {{462, 2, All(2)}},
       {{"Election expenses", 216}, {"Total other deductions - D13", 217}},
       {}},
      {"Housekeeper tax offset - special circumstances - Question T1",
       {},
       {},
       {"My housekeeper also cared for my invalid relative", "from March to June"}},
      {"Medicare levy surcharge - health insurance policies - Question M2",
       {{973, 4, All(4)}, {974, 2, All(2)}},
       {},
       {}},
      {"Medicare levy exemption - family agreement - Question M1",
       {},
       {},
       {"Spouse +Sam Citizen", "Person claiming the half exemption +Jane Citizen", "Signature of spouse"}},
      // Item worksheets, in the dialog's table order.
      {"Reportable fringe benefits amounts - Question 9",
       {{403, 2, All(2)}},
       {{"Total reportable fringe benefits amounts", 126}},
       {}},
      // List 442 is also printed with the other foreign source income lists.
      {"Foreign source income - Question 19", {}, {}, {}},
      {"Work related car expenses - Question D1",
       {{554, 4, All(4)}, {556, 4, All(4)}, {558, 6, All(6)}, {560, 3, All(3)}},
       {{"Method 1 claim", 555},
        {"Method 2 claim", 557},
        {"Method 3 claim", 559},
        {"Method 4 claim", 561},
        {"Balancing adjustment (a deduction)", 562},
        {"Claim code", 82},
        {"Total car expenses claimed - D1", 81}},
       {}},
      {"Work related travel expenses - Question D2",
       {{449, 2, All(2)}},
       {{"Total travel expenses claimed - D2", 83}},
       {}},
      {"Work related uniform, clothing and laundry expenses - Question D3",
       {{450, 2, All(2)}},
       {{"Claim type code", 85}, {"Total clothing expenses claimed - D3", 84}},
       {}},
      {"Work related self-education expenses - Question D4",
       {{564, 2, All(2)}, {566, 2, All(2)}, {568, 2, All(2)}, {570, 2, All(2)}, {572, 2, All(2)}},
       {{"Total of category A", 565},
        {"Total of category B", 567},
        {"Total of category C", 569},
        {"Total of category D", 571},
        {"Total of category E", 573},
        {"Claim type code", 87},
        {"Total self-education expenses claimed - D4", 86}},
       {}},
      {"Other work related expenses - Question D5",
       {{452, 2, All(2)}, {453, 2, All(2)}},
       {{"Total of duties and debits tax", 590},
        {"Depreciation", 951},
        {"Total of other work related deductions", 591},
        {"Total other work related expenses claimed - D5", 88}},
       {}},
      {"Interest and dividends - Question D6",
       {{830, 2, All(2)}},
       {{"Total interest and dividend deductions - D6", 89}},
       {}},
      {"Gifts or donations - Question D7", {{459, 2, All(2)}}, {{"Total gifts or donations - D7", 90}}, {}},
      {"UPP of Australian pension or annuity - Question D8",
       {{408, 10, {0, 1, 3}}},
       {{"Total deductible amount of UPP - D8", 92}},
       {}},
      {"Cost of managing tax affairs - Question D9",
       {{461, 2, All(2)}},
       {{"Total cost of managing tax affairs - D9", 93}},
       {}},
      {"Tax losses of earlier income years - Question L1",
       {{516, 3, All(3)}},
       {{"Primary production losses claimed", 208}, {"Non-primary production losses claimed", 209}},
       {}},
      {"Australian film industry incentives - Question D10",
       {{510, 2, All(2)}},
       {{"Total film industry deductions - D10", 210}},
       {}},
      {"UPP of foreign pension or annuity - Question D11",
       {{442, 5, All(5)}},
       {{"Total deductible amount of UPP - D11", 211}},
       {}},
      {"Annuity and pension - Question T3", {{408, 10, All(10)}}, {{"Annuity and pension tax offset - T3", 499}}, {}},
      {"30% Private health insurance - Question T4", {{813, 13, All(13)}}, {}, {}},
      // The seventh column of list 492 is the page's own working and is not printed.
      {"Zone or overseas forces- dependants - Question T6",
       {{492, 7, All(6)}},
       {{"Notional tax offsets for dependants", 855}},
       {}},
      {"Net medical expenses - Question T7", {{500, 4, All(4)}}, {{"Net medical expenses tax offset - T7", 221}}, {}},
      {"Parent, spouse's parent or invalid relative - Question T8",
       {{480, 4, All(4)}, {481, 3, All(3)}},
       {{"Parent, spouse's parent or invalid relative tax offset - T8", 483}},
       {}},
  };
  return pages;
}

class PrintDeductionSheetsTest : public PrintingTest {
 protected:
  // The item pages print through the items' links.
  void BeforeStart() override { LinkItemsToFrame(); }
  // Three rows of recognisable items in every list the pages print, the
  // memo lists, the totals and the texts that make the attachments print.
  static void FillStore() {
    SetFieldStr(1, "123 456 782", false);
    SetFieldStr(7, "Citizen", false);
    SetFieldStr(8, "Jane", false);
    std::map<int, int> widths;
    for (const Page& page : Pages())
      for (const PrintedList& list : page.lists) widths[list.field] = list.width;
    for (auto [field, width] : widths) {
      std::vector<std::string> items;
      for (int row = 1; row <= 3; ++row)
        for (int c = 0; c < width; ++c) items.push_back(Item(field, row, c));
      SetFieldLst(field, Lines(items));
    }
    for (const Page& page : Pages())
      for (const auto& [label, field] : page.amounts)
        if (field == 82 || field == 85 || field == 87)
          SetFieldStr(field, field == 82 ? "S" : field == 85 ? "P" : "K", false);
        else
          SetFieldVal(field, 70000 + field, false);
    SetFieldLst(541, Lines({"Pension from the Acme Super Fund", "Purchase price paid 1 July 1990"}));
    SetFieldLst(553, Lines({"My housekeeper also cared for my invalid relative", "from March to June"}));
    for (int field : {212, 215, 527}) SetFieldStr(field, "See Attachments", false);
    SetFieldStr(406, "Sam Citizen", false);
    SetFieldStr(407, "Jane Citizen", false);
  }
};

TEST_F(PrintDeductionSheetsTest, EveryPageWithItsTitleListsAndTotals) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  FillStore();
  // The dialog is made, not shown: showing it would recalculate the return
  // put together here.
  TFormPrint* dialog = Create<TFormPrint>(MainForm);
  dialog->Taxreturnpages->SetChecked(false);
  dialog->Attachments->SetChecked(true);
  dialog->Worksheets->SetChecked(true);
  dialog->OkBtn->Click();
  Application->ProcessMessages();
  ASSERT_NE(PreviewForm, nullptr);
  const int count = static_cast<int>(Pages().size());
  ASSERT_EQ(PreviewForm->Report->PageCount(), count);
  PreviewForm->btnPrint->Click();
  Application->ProcessMessages();

  std::string info, text;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdfinfo", pdf_}, &info));
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+" + std::to_string(count) + "\\n"))) << info;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf_, "-"}, &text));
  std::vector<std::string> printed;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\f', start);
    if (end == std::string::npos) end = text.size();
    printed.push_back(text.substr(start, end - start));
  }
  ASSERT_GE(static_cast<int>(printed.size()), count);

  for (int n = 0; n < count; ++n) {
    const Page& page = Pages()[n];
    const std::string& p = printed[n];
    SCOPED_TRACE(std::string("page ") + std::to_string(n + 1) + ": " + page.title + "\n" + p);
    EXPECT_NE(p.find(page.title), std::string::npos);
    if (page.lists.empty() && page.amounts.empty() && page.lines.empty())
      continue;  // the foreign source income page: its title only
    EXPECT_TRUE(std::regex_search(p, std::regex("Taxpayer's name +Citizen Jane +Tax file number +123 456 782")));
    EXPECT_TRUE(std::regex_search(p, std::regex("Date printed: +15/08/2001")));
    // Each row's items on one line, column after column.
    for (const PrintedList& list : page.lists)
      for (int row = 1; row <= 3; ++row) {
        std::string pattern;
        for (int c : list.columns) pattern += (pattern.empty() ? "" : " +") + Escaped(Item(list.field, row, c));
        EXPECT_TRUE(std::regex_search(p, std::regex(pattern))) << "list " << list.field << ": " << pattern;
      }
    for (const auto& [label, field] : page.amounts) {
      const std::string value = GetFieldText(field);
      ASSERT_FALSE(value.empty()) << field;
      EXPECT_TRUE(std::regex_search(p, std::regex(Escaped(label) + " +" + Escaped(value)))) << label;
    }
    for (const std::string& line : page.lines) EXPECT_TRUE(std::regex_search(p, std::regex(line))) << line;
  }
}

}  // namespace

}  // namespace printdeductionsheets_test
