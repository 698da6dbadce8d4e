// A whole return entered through its pages as its user enters it: salary,
// interest, dividends, a rental property with a depreciating asset, capital
// gains on two assets (one sold at a loss), work-related travel, a family
// tax benefit claim for two children and a spouse. The validation finds
// nothing (the review asks only for the receipts of the work deductions), it
// prints every page and schedule it has, it saves, reopens and saves again to
// the same bytes, and its lodgment file holds every record its fields call for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/tests/run_program.h"
#include "program/app/tests/returnsteps.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/pages/pages.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/tests/print_test_util.h"
#include "program/validation/fieldcodes.h"
#include "program/validation/lodgment.h"
#include "program/validation/pages/pages.h"

namespace page_test::fullreturn_test {

namespace {

using print_test::Plain;
using print_test::Squeezed;
using return_steps::Child;
using return_steps::FullCare;
using return_steps::NoIncome;
using return_steps::ResultLines;
using return_steps::TPart;

// Shares bought on 01/07/1995 and sold on 15/03/2001, through the pages of
// the shares category from its gate to its end page.
std::vector<TPageStep> Shares(const std::string& name, const std::string& cost, const std::string& proceeds) {
  return {Yes(),
          Next(),
          Type("DescEdit", name),
          Type("DateofAcqEdit", "01/07/1995"),
          Click("NonAssPayNoCheckBox"),
          Next(),
          TypeCell("XGrid1", 0, 1, "1 - Original Purchase"),
          TypeCell("XGrid1", 1, 1, "01/07/1995"),
          TypeCell("XGrid1", 2, 1, "01/07/1995\t\t" + cost),
          Next(),
          Type("CGTEventTextComboBox", "A1"),
          Type("TypeTextComboBox", "N"),
          Type("DateofCGTEventEdit", "15/03/2001"),
          Type("CapitalProceedsEdit", proceeds),
          Next(),
          Click("Q2NoCheckBox"),
          Next(),
          Next()};
}

// The simple return and the rest of this one, in the interview's order.
std::vector<TPart> TheReturn() {
  std::vector<TPart> parts = return_steps::SimpleReturn();
  const std::vector<TPart> rest = {
      {"interest", 1501, {Yes(), TypeCell("XGrid1", 0, 1, "Tasman Bank"), TypeCell("XGrid1", 1, 1, "350"), Next()}},
      {"dividends",
       1601,
       {Yes(), TypeCell("XGrid1", 0, 1, "Southern Mining Ltd"), TypeCell("XGrid1", 1, 1, "100"),
        TypeCell("XGrid1", 2, 1, "700"), TypeCell("XGrid1", 3, 1, "300"), Next()}},
      {"rent",
       1701,
       {Yes(), Next(), Type("edAddress1", "7 Harbour Road"), Type("edSuburb", "Sandy Bay"), Type("edState", "T"),
        Type("edPostcode", "7005"), Type("edFirstEarned", "01/02/1995"), Type("edWeeks", "52"), Type("edA", "9000"),
        Type("edD", "2500"), Type("edL", "4000"), Click("DepnButton")}},
      // (The low-value pool is not chosen.)
      {"the rental property's depreciating asset",
       1707,
       {Type("edDesc", "Dishwasher"), Type("edAcqDate", "01/09/2000"), Type("EdOrigCost", "1800"), Click("cbPrimeCost"),
        Type("edRate", "20"), Type("AssetTypeComboBox", "O"), Click("edDesc"), Next(), No()}},
      {"rent, the depreciation done", 1703, {Next()}},
      {"capital gains", 2203, {Yes()}},
      {"shares and units", 2204, {Yes()}},
      {"shares sold at a gain", 2205, Shares("Tasman Shipping", "8000", "40000")},
      {"another asset", 2215, {Yes()}},
      {"shares sold at a loss", 2205, Shares("Coastal Timber", "9000", "6000")},
      // The discount method for the gain; the program applies the loss.
      {"the choices",
       2318,
       {TypeCell("XGrid1", 4, 1, "\tDiscount"), Answer(mrYes), Answer(mrOk), Click("ApplyLossBtn"), Next()}},
      {"work-related travel",
       3701,
       {Yes(), TypeCell("XGrid1", 0, 1, "Conference fares"), TypeCell("XGrid1", 1, 1, "420"), Next()}},
      {"a family tax benefit claim", 7502, {Yes()}},
      {"eligible", 7506, {Yes()}},
      {"the claim now", 7508, {Yes()}},
      {"resident all year", 7509, {Yes()}},
      {"the claimant's income, never overseas",
       7513,
       {Type("TaxEdit1", "0"), Type("TaxEdit2", "0"), Type("TaxEdit3", "0"), Click("RadioButton2"),
        Click("RadioButton4"), Next()}},
      {"the first child", 7526, Child("Taxpayer", "Lee", "12/05/1994", "RadioButton735")},
      {"the first child's income", 7529, NoIncome()},
      {"the first child's circumstances", 7531, FullCare()},
      {"another child", 7535, {Yes()}},
      {"the second child", 7526, Child("Taxpayer", "Amy", "03/09/1997", "RadioButton736")},
      {"the second child's circumstances", 7531, FullCare()},
      {"no change in the family's circumstances", 7539, {Yes()}},
  };
  parts.insert(parts.end(), rest.begin(), rest.end());
  return parts;
}

const std::string kReceiptsQuestion =
    "Your work deductions exceed $300. Do you have the receipts to substantiate this?";

class FullReturn : public PageTest {
 protected:
  FullReturn()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}

  // From a new return, the interview walked from its first page to the end
  // (7701): each part done where the walk finds its page, every other
  // question answered No and every other page passed with Next.
  void Walk(const std::vector<TPart>& parts) {
    ASSERT_TRUE(Check({"a new return", {}, ShowIndex(101), {}, {101}}).empty());
    std::size_t next = 0;
    for (int moves = 0; Shown() != 7701; ++moves) {
      ASSERT_LT(moves, 600) << Trail();
      const int at = Shown();
      if (next < parts.size() && parts[next].Page == at) {
        const TPart& part = parts[next++];
        for (const TPageStep& step : part.Steps) {
          trail_.push_back(std::to_string(Shown()) + " " + step.Describe());
          ASSERT_EQ(Do(step), "") << part.Name << ": " << step.Describe() << Trail();
        }
        continue;
      }
      const TPageStep step = frame->BtnYes->Visible() ? No() : Next();
      trail_.push_back(std::to_string(at) + " " + step.Describe());
      ASSERT_EQ(Do(step), "") << "on " << at << Trail();
      ASSERT_NE(Shown(), at) << "the page cannot be left" << Trail();
    }
    ASSERT_EQ(next, parts.size()) << "never reached: " << parts[next].Name << Trail();
  }
  std::string Trail() const {
    std::string out = "\nshown " + std::to_string(Shown()) + " " + ClassShown() + "\nthe walk:";
    for (const std::string& t : trail_) out += "\n  " + t;
    out += "\ndialogs:";
    for (const TDialogSeen& d : Dialogs()) out += "\n  " + d.Kind + " " + d.Caption + ": " + d.Text;
    return out;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The save button's dialog, the name typed and Save pressed (and the
  // older file overwritten).
  void Save(const std::string& name, bool overwrite = false) {
    TDialogScript::AnswerModal([name](TCustomForm* form) {
      auto* box = static_cast<TfrmSaveBox*>(form);
      box->edtFName->SetText(name);
      box->btnAction->Click();
    });
    if (overwrite) TDialogScript::Answer(mrYes);
    ASSERT_TRUE(MainForm->SaveReturnDialog());
    ASSERT_EQ(ExtractFileName(ReturnFileName), name + ".TAX");
  }

  // The open button (the box lists the folder of the return, where the user
  // works, whatever the lodgment did): the file chosen and the tax file
  // number typed.
  void Reopen(const std::string& file) {
    const std::string tfn = "123456782";
    if (ReturnModified) TDialogScript::Answer(mrNo);  // what printing and lodging changed is not kept
    ScriptOpen(file, &tfn);
    MainForm->OpenBtn->Click();
    Application->ProcessMessages();
    ASSERT_EQ(TDialogScript::Pending(), 0u);
    ASSERT_EQ(GetFieldStr(7), "Taxpayer");
  }

  // The navigator's lodgment: the validation passes on to the review, whose
  // one question is answered Yes; the declaration shows.
  void Validate() {
    ASSERT_EQ(Do(ShowIndex(7901)), "");
    ASSERT_EQ(Shown(), 7902) << ::testing::PrintToString(ResultLines()) << Trail();
    EXPECT_EQ(ResultLines(), std::vector<std::string>{kReceiptsQuestion});
    ASSERT_EQ(Do(Yes()), "");
    ASSERT_EQ(Shown(), 7903);
  }

  // Yes on the declaration: the lodgment file written into the program
  // folder, and the signature password asked for.
  std::string Lodge() {
    EXPECT_EQ(Shown(), 7903);
    EXPECT_EQ(Do(Yes()), "");
    EXPECT_EQ(Shown(), 7904) << Trail();
    return ReadFile(root_ + "/prog/" + LodgmentFileName);
  }

  // The lodgment file holds every record that the return's fields call for,
  // by the field-code table: a field that holds a value (a check field that
  // is checked) writes its code; a group over a list writes its first coded
  // member once a row; a worksheet block writes its marker once an
  // instance, the schedules above their thresholds only; the work-related
  // expenses section is opened when claimed (field 275) with data.
  static void CheckLodgment(const std::string& file) {
    ASSERT_EQ(file.rfind("^AWRSI\r\n^ABB2001\r\n", 0), 0u);
    ASSERT_TRUE(file.ends_with("\r\n^ZZZ"));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(file.substr(at, end - at));
    const auto count = [&lines](const std::string& prefix, bool whole) {
      return std::count_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return whole ? l == prefix : l.rfind(prefix, 0) == 0; });
    };
    const std::vector<TFieldCodeRecord> table = ReadFieldCodeTable();
    const auto endOf = [&table](std::size_t i, auto belongs) {
      while (++i < table.size() && belongs(table[i])) {
      }
      return i;
    };
    const bool postal = FieldEmpty(21);
    std::vector<std::string> missing;
    int blocks = 0;
    for (std::size_t i = 0; i < table.size();) {
      const TFieldCodeRecord& r = table[i];
      int id = r.FieldId;
      if (postal && id >= 21 && id <= 26) id -= 10;
      const std::string code = r.CodeText();
      if (r.Type == 'G') {
        const std::size_t end = endOf(i, [](const TFieldCodeRecord& m) { return m.Flag == 'M'; });
        const int items = StringListCount(GetFieldLst(id));
        const bool wanted = items > 0 && (id != 540 || GetFieldStr(201).rfind('C', 0) == 0);
        for (std::size_t j = i + 1; wanted && j < end; ++j) {
          const std::string member = table[j].CodeText();
          if (member.empty() || member == "DHT" || member == "DHU") continue;
          const int rows = (items + std::max<int>(r.Length, 1) - 1) / std::max<int>(r.Length, 1);
          if (count("^" + member, false) < rows) missing.push_back("group " + std::to_string(id) + " ^" + member);
          break;
        }
        i = end;
        continue;
      }
      if (r.Type == 'W' || r.Type == 'w') {
        const std::size_t end = endOf(i, [](const TFieldCodeRecord& m) { return m.Flag != 'E'; });
        const int kind = r.FieldId - 751;
        const TWorksheetSet* set = GetFieldWorksheets(r.FieldId);
        const int instances = set == nullptr ? 0 : TWorksheetIndex(set).Instances();
        const std::map<int, std::string> markers = {{2, "^XXXP"},   {4, "^XXXB"},   {8, "^XXXBJ"},  {9, "^XXXT"},
                                                    {13, "^XXXBL"}, {19, "^XXXFB"}, {20, "^XXXFE"}, {22, "^XXXFC"},
                                                    {26, "^XXXFD"}, {469, "^XXXBK"}};
        const bool due = kind == 8     ? GetFieldVal(89, true) >= 5000
                         : kind == 13  ? GetFieldVal(338, true) > 1000 && GetFieldRounded(805) != 1
                         : kind == 469 ? GetFieldVal(174, true) >= 10001
                                       : true;
        if (const auto m = markers.find(kind); m != markers.end()) {
          const long expected = due ? instances : 0;
          if (count(m->second, true) != expected)
            missing.push_back(m->second + " " + std::to_string(count(m->second, true)) + " times, not " +
                              std::to_string(expected));
          blocks += static_cast<int>(expected);
        }
        i = end;
        continue;
      }
      if (r.Type == 'a') {
        const bool claimed =
            FieldChecked(275) && (WorksheetHasInstances(7) || StringListCount(GetFieldLst(449)) > 0 ||
                                  StringListCount(GetFieldLst(450)) > 0 || StringListCount(GetFieldLst(564)) > 0 ||
                                  StringListCount(GetFieldLst(452)) > 0);
        if (count("^XXXW", true) != (claimed ? 1 : 0)) missing.push_back("^XXXW");
        i = claimed ? i + 1 : endOf(i, [](const TFieldCodeRecord& m) {
                                return m.FieldId != FieldCodeSectionId || m.Flag != 'E';
                              }) + 1;
        continue;
      }
      if (r.Type == 'M') {
        for (int k = 0; k < StringListCount(GetFieldLst(id)); ++k)
          if (count(StringListItem(GetFieldLst(id), k), true) == 0)
            missing.push_back("line of list " + std::to_string(id));
      } else if (r.Flag != 'E' && !code.empty()) {
        bool calls = r.Flag == 'Y';
        switch (r.Type) {
          case 'Q':
          case 'q':
          case 'x':
          case 'Y':
            calls = calls || FieldChecked(id);
            break;
          case 'X':
            calls = calls || FieldChecked(id) || FieldChecked(id + 1);
            break;
          case 'y':
            calls = calls || GetFieldRounded(id) > 2;
            break;
          case 'T':
          case 'I':
          case '$':
          case 'C':
          case 'D':
          case 'L':
          case 'U':
            calls = calls || !Trim(GetFieldText(id)).empty();
            break;
          default:
            break;
        }
        if (calls && count("^" + code, false) == 0) missing.push_back("field " + std::to_string(id) + " ^" + code);
      }
      ++i;
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_GT(blocks, 0);
  }

  // The print button's dialog with every part checked (the dialog's own
  // "all details"), its preview printed to a PDF.
  void Print(const std::vector<std::pair<std::string, long>>& titles) {
    SetSystemPrinters(DefaultSystemPrinters());
    const std::string pdf = dir_ + "/full.pdf";
    Printer()->OutputFileName = pdf;
    MainForm->PrintBtn->Click();
    TFormPrint* dialog = FormPrint;
    ASSERT_NE(dialog, nullptr);
    vcltest::Click(dialog->Alldetails);
    dialog->OkBtn->Click();
    Application->ProcessMessages();
    ASSERT_NE(PreviewForm, nullptr);
    TXReport* report = PreviewForm->Report;
    ASSERT_NE(report, nullptr);
    PreviewForm->btnPrint->Click();
    Application->ProcessMessages();
    std::vector<std::vector<std::string>> pages;
    for (int n = 1; n <= report->PageCount(); ++n) pages.push_back(print_test::PageTexts(report, n, ""));
    vcltest::Click(PreviewForm->BtnExit);
    Application->ProcessMessages();
    ASSERT_EQ(PreviewForm, nullptr);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (!print_test::HavePoppler()) return;  // the PDF is not read back
    std::string info, text;
    ASSERT_TRUE(RunProgram({"/usr/bin/pdfinfo", pdf}, &info));
    ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf, "-"}, &text));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")));
    EXPECT_EQ(std::stoul(m[1]), pages.size());
    std::vector<std::string> printed;
    std::istringstream in(text);
    for (std::string page; std::getline(in, page, '\f');) printed.push_back(Squeezed(page));
    ASSERT_GE(printed.size(), pages.size());
    // Each page shows its headings: its first three one-line texts.
    for (std::size_t n = 0; n < pages.size(); ++n) {
      int headings = 0;
      for (const std::string& t : pages[n]) {
        if (headings == 3) break;
        if (t.empty() || t.find_first_of("\r\n") != std::string::npos || t.size() > 80 || !Plain(t)) continue;
        ++headings;
        EXPECT_NE(printed[n].find(Squeezed(t)), std::string::npos) << "page " << n + 1 << ": \"" << t << "\"\n"
                                                                   << printed[n];
      }
      EXPECT_GT(headings, 0) << "page " << n + 1;
    }
    // Every form, schedule and worksheet of the return, as many times as the
    // return has pages of it, and no other page.
    for (std::size_t n = 0; n < printed.size(); ++n)
      EXPECT_TRUE(std::any_of(titles.begin(), titles.end(),
                              [&](const auto& title) { return printed[n].rfind(title.first, 0) == 0; }))
          << "page " << n + 1 << ": " << printed[n].substr(0, 80);
    for (const auto& [title, times] : titles) {
      const auto found = std::count_if(printed.begin(), printed.end(),
                                       [&](const std::string& page) { return page.rfind(title, 0) == 0; });
      EXPECT_EQ(found, times) << title;
    }
  }

  void TearDown() override {
    print_test::ForgetPrinting();
    PageTest::TearDown();
  }

  std::vector<std::string> trail_;
};

TEST_F(FullReturn, ValidatesPrintsRoundTripsAndLodges) {
  Walk(TheReturn());
  ASSERT_FALSE(HasFatalFailure());
  // The spouse, entered afterwards from the other items' hub.
  for (const TPageStep& step :
       {ShowIndex(6601), Choose("SpouseBox", 40, 12, "     - Spouse details"), Type("TaxEdit1", "Taxpayer"),
        Type("TaxEdit2", "Sam"), Click("CheckBox1"), Type("TaxEdit6", "21/11/1970"), Next(), Type("TaxEdit1", "18000"),
        Type("TaxEdit7", "18000"), Next()}) {
    trail_.push_back(std::to_string(Shown()) + " " + step.Describe());
    ASSERT_EQ(Do(step), "") << step.Describe() << Trail();
  }
  ASSERT_EQ(Shown(), 7701) << Trail();

  // Saved at the estimate, which works the return out afresh (the spouse
  // page leaves the surcharge days of item M2 as they were worked out for a
  // single taxpayer until then; the reopened return is worked out again).
  ASSERT_EQ(Do(Next()), "");
  ASSERT_EQ(Shown(), 7801);
  Save("FULL");
  ASSERT_FALSE(HasFatalFailure());
  const std::string path = ReturnFileName;
  const std::string saved = ReadFile(path);
  ASSERT_FALSE(saved.empty());

  // The validation finds nothing and passes on to the review, which asks
  // only whether the work deductions over $300 have their receipts; Yes
  // leads to the declaration, which writes the lodgment file.
  Validate();
  ASSERT_FALSE(HasFatalFailure());
  const std::string lodgment = Lodge();
  ASSERT_FALSE(HasFatalFailure());
  CheckLodgment(lodgment);

  // Printed whole: the return's forms, the estimate, the capital gains
  // schedule and choice table, a worksheet for each asset, the rental
  // property's schedule and its depreciation, the worksheets of the items
  // entered in tables, and the claim with both children.
  const long assets = WorksheetInstanceCount(WorksheetSet(451));
  const long properties = WorksheetInstanceCount(WorksheetSet(4));
  ASSERT_EQ(assets, 2);
  ASSERT_EQ(properties, 1);
  Print({{"Tax return for individuals 2001", 8},
         {"Tax return for individuals (supplementary section) 2001", 4},
         {"Business and professional items schedule 2001", 4},
         {"Tax Estimate for year ended 30 June 2001", 2},
         {"Capital gains tax (CGT) schedule 2001", 3},
         {"Deferment, method and loss application choice table", 1},
         {"Capital gains tax worksheet", assets},
         {"Rental property schedule", 2 * properties},
         {"Depreciation worksheets", properties},
         {"Income tax return 2000-2001 - Worksheet Year ended 30 June 2001 Gross interest", 1},
         {"Income tax return 2000-2001 - Worksheet Year ended 30 June 2001 Dividends", 1},
         {"Income tax return 2000-2001 - Worksheet Year ended 30 June 2001 Work related travel", 1},
         // only the claim's pages that it fills: no blank spouse, dependant or profile page
         {"Family Tax Benefit Claim 2000-2001", 4},
         {"Family Tax Benefit Claim 2000-2001 Page 4 Dependants Dependants' details DEPENDANT 1 DEPENDANT 2", 1}});
  ASSERT_FALSE(HasFatalFailure());

  // Reopened, the return is back at the estimate; saved again, the file has
  // the same bytes, and the reopened return lodges the same file.
  Reopen("FULL.TAX");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Shown(), 7801);
  Save("FULL", true);
  EXPECT_TRUE(ReadFile(ReturnFileName) == saved) << "the second save differs";
  Validate();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Lodge() == lodgment) << "the reopened return lodges another file";
}

}  // namespace

}  // namespace page_test::fullreturn_test
