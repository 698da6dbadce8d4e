// The calculation worksheet page (Section 7) through the main window's
// frame: the worked sales of the table, what the page stores when it is
// left, the edits it closes, its three views, the grid's box scrolled by
// column and the print panel; then the printouts through the modal preview
// to the PDF printer, and the instance a print stores into.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/tests/run_program.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/dispatch.h"
#include "program/shell/preview.h"
#include "program/shell/taxedit.h"
#include "program/shell/tests/pagetest.h"
#include "program/shell/tests/print_test_util.h"
#include "program/shell/xgrid.h"

namespace page_test::calculation_test {

namespace {

using TRow = std::vector<std::string>;

TRow Element(const char* code, const char* incurred, const char* amount, const char* excluded = "") {
  return {code, incurred, incurred, std::string("Element ") + code, amount, excluded, "", ""};
}

// An asset worksheet as Sections 1 to 6 leave it.
struct TAsset {
  int Kind = 451;
  int Page = 2214;
  const char* Code = "SN";
  const char* Acquired = "15/11/1990";
  const char* EventDate = "10/03/2001";
  long double Proceeds = 25000;  // below 0: not entered
  std::vector<TRow> Elements = {Element("1", "15/11/1990", "10000"), Element("2A", "15/11/1990", "200")};
  std::vector<int> Checked = {721};  // roll-over answered No
  long double Percentage = 0;
  long double DaysNotExempt = 0, TotalDays = 0;
};

// Writes the asset's fields into the current-record area.
void Fill(const TAsset& a) {
  SetFieldStr(710, "BHP", false);
  SetFieldStr(714, a.Code, false);
  SetFieldStr(726, a.Acquired, false);
  SetFieldStr(739, a.EventDate, false);
  if (a.Proceeds >= 0) SetFieldVal(742, a.Proceeds, false);
  if (a.Percentage != 0) SetFieldVal(743, a.Percentage, false);
  if (a.TotalDays != 0) {
    SetFieldVal(744, a.DaysNotExempt, false);
    SetFieldVal(745, a.TotalDays, false);
  }
  for (int field : a.Checked) SetFieldChecked(field);
  TStringList* list = NewStringList();
  for (const TRow& row : a.Elements)
    for (const std::string& cell : row) StringListAdd(list, cell);
  SetFieldLst(737, list);
}

// Instance n of a kind read while the frame holds no worksheet open.
void ReadInstance(TFrameWnd* frame, int kind, int n, const std::function<void()>& read) {
  frame->LoadWorksheetInstance(kind, n);
  read();
  frame->SaveWorksheetInstance(kind, n);
}

class CgtCalculation : public cgt_test::CgtPageTest {
 protected:
  // The page over instance 1 of the asset's kind.
  void Show(const TAsset& a, const std::function<void()>& more = {}) {
    Run({.Name = "start", .Start = ShowIndex(2216), .Path = {2216}});
    frame->LoadWorksheetInstance(a.Kind, 1);
    Fill(a);
    if (more) more();
    frame->SaveWorksheetInstance(a.Kind, 1);
    ASSERT_EQ(Do(ShowIndex(a.Page)), "");
    ASSERT_EQ(ClassShown(), "TQCGT_58");
  }
  TTaxEdit* Edit(const char* name) { return vcltest::Find<TTaxEdit>(name, CurPage); }
  TControl* Control(const char* name) { return vcltest::Find<TControl>(name, CurPage); }
  // Next, and a field of instance 1 as the page stored it.
  void NextAndRead(const TAsset& a, const std::function<void()>& read) {
    ASSERT_EQ(Do(Next()), "");
    ASSERT_EQ(Shown(), a.Page + 1);
    ReadInstance(frame, a.Kind, 1, read);
  }
};

// The worked sale of shares: what the page shows and what it stores.
TEST_F(CgtCalculation, WorkedShares) {
  const TAsset shares;
  // A result stored by an earlier visit is replaced by the second run's.
  Show(shares, [] { SetFieldVal(1132, 999, false); });
  EXPECT_EQ(Edit("IndGainEdit")->Text(), "13127");
  EXPECT_EQ(Edit("DisGainEdit")->Text(), "14800");
  EXPECT_EQ(Edit("CostbaseIndGainEdit")->Text(), "11873");
  EXPECT_EQ(Edit("CPIEventQtrEdit")->Text(), "123.40");
  EXPECT_EQ(Edit("DateCgtEventEdit1")->Text(), "10/03/2001");
  for (const char* name : {"ProceedsOthGainEdit", "CostbaseOthGainEdit", "OthGainEdit", "CostbaseLossEdit",
                           "ProceedsLossEdit", "LossEdit"})
    EXPECT_FALSE(Edit(name)->Enabled()) << name;
  EXPECT_TRUE(Edit("IndGainEdit")->Enabled());
  EXPECT_EQ(vcltest::Find<TLabel>("DescLabel", CurPage)->Caption(), "BHP");
  EXPECT_FALSE(Control("MsgLabel1")->Visible());
  EXPECT_TRUE(Control("MsgLabel2")->Visible());
  EXPECT_EQ(vcltest::Find<TLabel>("MsgLabel2", CurPage)->Caption(),
            "Later in the interview you will be required to choose between the indexed and discount gain");
  EXPECT_FALSE(Control("PartDisposalLbl")->Visible());
  auto* grid = vcltest::Find<TXGrid>("XGrid1", CurPage);
  EXPECT_EQ(grid->Cells(8, 1), "     1.164");
  EXPECT_EQ(grid->Cells(9, 2), "    232.80");

  NextAndRead(shares, [] {
    EXPECT_NEAR(GetFieldVal(1107, false), 11872.80L, 1e-9);
    EXPECT_EQ(GetFieldVal(1112, false), 10200);
    EXPECT_EQ(GetFieldVal(1113, false), 11873);
    EXPECT_EQ(GetFieldVal(1114, false), 10200);
    EXPECT_EQ(GetFieldVal(1132, false), 13127);
    EXPECT_EQ(GetFieldVal(1135, false), 14800);
    EXPECT_EQ(GetFieldVal(1138, false), 0);
    EXPECT_EQ(GetFieldVal(1141, false), 0);
    EXPECT_EQ(GetFieldVal(1122, false), 123.4L);
    EXPECT_EQ(FieldKind(1122), fkCents);
    EXPECT_TRUE(FieldChecked(1196));
    EXPECT_TRUE(FieldEmpty(1142));
    EXPECT_EQ(GetFieldStr(1143),
              "Later in the interview you will be required to choose between the indexed and discount gain");
    EXPECT_EQ(GetFieldStr(1101), "15/11/1990");
    EXPECT_EQ(GetFieldStr(1121), "10/03/2001");
    EXPECT_EQ(StringListCount(GetFieldLst(1105)), 24);
    EXPECT_EQ(StringListCount(GetFieldLst(1102)), 33);
  });
}

// The rest of the worked table, by what the page stores.
TEST_F(CgtCalculation, WorkedTable) {
  auto asset = [](std::function<void(TAsset&)> change) {
    TAsset a;
    change(a);
    return a;
  };
  const TAsset shortHold = asset([](TAsset& a) {
    a.Acquired = "01/03/2000";
    a.EventDate = "28/02/2001";
    a.Proceeds = 6000;
    a.Elements = {Element("1", "01/03/2000", "5000")};
  });
  const struct {
    const char* name;
    TAsset asset;
    std::vector<std::pair<int, long double>> fields;
    std::vector<const char*> closed = {};  // gains edits shown disabled
    std::string message = {};              // field 1142
    bool hasProceeds = true;
  } rows[] = {
      {"an element of August 1986",
       asset([](TAsset& a) {
         a.Acquired = "15/08/1986";
         a.Proceeds = 17000;
         a.Elements = {Element("1", "15/08/1986", "10000")};
       }),
       {{1132, 1100}, {1135, 7000}}},
      {"bought after 21/09/1999",
       asset([](TAsset& a) {
         a.Acquired = "01/10/1999";
         a.EventDate = "15/10/2000";
         a.Proceeds = 8000;
         a.Elements = {Element("1", "01/10/1999", "5000")};
       }),
       {{1132, 0}, {1135, 3000}},
       {"IndGainEdit", "OthGainEdit"}},
      {"not held a year", shortHold, {{1132, 0}, {1135, 0}, {1138, 1000}}, {"IndGainEdit", "DisGainEdit"}},
      {"held a year to the day",
       asset([](TAsset& a) {
         a.Acquired = "01/03/2000";
         a.EventDate = "01/03/2001";
         a.Proceeds = 6000;
         a.Elements = {Element("1", "01/03/2000", "5000")};
       }),
       {{1135, 1000}, {1138, 0}}},
      {"not held, rolled over by choice",
       asset([&shortHold](TAsset& a) {
         a = shortHold;
         a.Checked = {720, 723};
       }),
       {{1138, 1000}},
       {},
       "You will be able to choose if you want this gain or loss included this year or deferred to another year"},
      {"proceeds entered as 0",
       asset([](TAsset& a) {
         a.Acquired = "01/03/2000";
         a.EventDate = "01/03/2001";
         a.Proceeds = EnteredZero;
         a.Elements = {Element("1", "01/03/2000", "5000")};
       }),
       {{1141, 5000}}},
      {"proceeds left blank",
       asset([](TAsset& a) {
         a.Acquired = "01/03/2000";
         a.EventDate = "01/03/2001";
         a.Proceeds = -1;
         a.Elements = {Element("1", "01/03/2000", "5000")};
       }),
       {{1123, 0}},
       {},
       "",
       false},
      {"a part disposal of 40 %",
       asset([](TAsset& a) {
         a.Acquired = "01/03/2000";
         a.EventDate = "01/03/2001";
         a.Proceeds = 2000;
         a.Percentage = 40;
         a.Elements = {Element("1", "01/03/2000", "1000"), Element("2B", "01/03/2001", "100")};
       }),
       {{1118, 1100}, {1134, 500}, {1135, 1500}, {1124, 40}}},
      {"real estate, 100 of 400 days not the main residence",
       asset([](TAsset& a) {
         a.Kind = 454;
         a.Page = 2251;
         a.Code = "RN";
         a.Acquired = "01/03/1999";
         a.EventDate = "01/03/2001";
         a.Proceeds = 15000;
         a.Elements = {Element("1", "01/03/1999", "5000")};
         a.DaysNotExempt = 100;
         a.TotalDays = 400;
       }),
       {{1135, 2500}, {1125, 100}, {1126, 400}}},
      {"a personal use asset with a loss",
       asset([](TAsset& a) {
         a.Kind = 455;
         a.Page = 2261;
         a.Code = "P";
         a.Proceeds = 3000;
       }),
       {{1141, EnteredZero}},
       {},
       "You have no gain or loss in respect of this CGT event"},
      {"a 6C adjustment of -500",
       asset([](TAsset& a) { a.Elements.push_back(Element("6C", "15/11/1990", "-500")); }),
       {{1109, -500}, {1110, -500}, {1111, 0}, {1112, 9700}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Show(r.asset);
    for (const char* name : r.closed) EXPECT_FALSE(Edit(name)->Enabled()) << name;
    NextAndRead(r.asset, [&r] {
      for (const auto& [field, value] : r.fields) EXPECT_NEAR(GetFieldVal(field, false), value, 1e-9) << field;
      EXPECT_EQ(GetFieldStr(1142), r.message);
      EXPECT_EQ(FieldChecked(1196), r.hasProceeds);
    });
  }
}

// Shown values the stored fields do not tell: the loss of a personal use
// asset shows "0", the carried-forward cost bases of a part disposal, the
// grid rows of a 3A element and of an index number of 1985.
TEST_F(CgtCalculation, WhatThePageShows) {
  TAsset personal{.Kind = 455, .Page = 2261, .Code = "P", .Proceeds = 3000};
  personal.Elements.push_back(Element("3A", "15/11/1990", "400"));
  Show(personal);
  EXPECT_EQ(Edit("LossEdit")->Text(), "0");
  EXPECT_TRUE(Edit("LossEdit")->Enabled());
  EXPECT_EQ(vcltest::Find<TXGrid>("XGrid1", CurPage)->RowCount(), 3);

  TAsset part{.Acquired = "01/03/2000",
              .EventDate = "01/03/2001",
              .Proceeds = 2000,
              .Elements = {Element("1", "01/03/2000", "1000"), Element("2B", "01/03/2001", "100")},
              .Percentage = 40};
  Show(part);
  EXPECT_TRUE(Control("PartDisposalLbl")->Visible());
  EXPECT_TRUE(Edit("DisCostbaseCFEdit")->Visible());
  EXPECT_EQ(Edit("DisCostbaseCFEdit")->Text(), "600");

  // An element of February 1985 gets factor 1; an event date without
  // proceeds is shown, and the instance does not count.
  TAsset early{
      .Acquired = "", .EventDate = "15/03/2001", .Proceeds = -1, .Elements = {Element("1", "15/02/1985", "1000")}};
  Show(early);
  EXPECT_EQ(vcltest::Find<TXGrid>("XGrid1", CurPage)->Cells(8, 1), "     1.000");
  EXPECT_EQ(Edit("DateCgtEventEdit1")->Text(), "15/03/2001");
  NextAndRead(early, [] {
    EXPECT_EQ(GetFieldStr(1121), "15/03/2001");
    EXPECT_FALSE(FieldChecked(1196));
  });
}

TEST_F(CgtCalculation, ViewsScrollingAndPrintPanel) {
  Show(TAsset{});
  auto* views = vcltest::Find<TRadioGroup>("RadioGroup3", CurPage);
  auto* box = vcltest::Find<TScrollBox>("ScrollBox2", CurPage);
  auto* grid = vcltest::Find<TXGrid>("XGrid1", CurPage);
  EXPECT_EQ(views->ItemIndex(), 0);
  EXPECT_TRUE(Control("ScrollBox1")->Visible());
  EXPECT_TRUE(Control("NonAssLbl")->Visible());
  EXPECT_TRUE(Control("PYOthCapGainEdt")->Visible());
  EXPECT_FALSE(Control("EventPanel")->Visible());
  views->SetItemIndex(1);
  EXPECT_TRUE(Control("EventPanel")->Visible());
  EXPECT_TRUE(Control("XGrid2")->Visible());
  EXPECT_FALSE(box->Visible());
  EXPECT_EQ(Edit("BaseDateEdit")->Text(), "15/11/1990");
  EXPECT_EQ(vcltest::Find<TRadioGroup>("RadioGroup1", CurPage)->ItemIndex(), 1);
  EXPECT_EQ(vcltest::Find<TRadioGroup>("RadioGroup2", CurPage)->ItemIndex(), 0);
  EXPECT_EQ(vcltest::Find<TXGrid>("XGrid2", CurPage)->Cells(9, 3), "N");
  views->SetItemIndex(2);
  EXPECT_TRUE(box->Visible());
  EXPECT_FALSE(Control("XGrid2")->Visible());
  EXPECT_FALSE(Control("ScrollBox1")->Visible());
  for (const auto& [col, position] : std::vector<std::pair<int, int>>{{2, 0}, {5, 250}, {8, 540}, {11, 675}, {0, 0}}) {
    grid->SetCol(col);  // a click on the cell
    EXPECT_EQ(box->HorzScrollBar()->Position(), position) << col;
  }
  EXPECT_TRUE(frame->CGTPrintPanel->Visible());
  EXPECT_TRUE(frame->BitBtn4->Visible());
  ASSERT_EQ(Do(Next()), "");
  EXPECT_FALSE(frame->CGTPrintPanel->Visible());

  // Real estate has no non-assessable payments worksheet.
  Show(TAsset{.Kind = 454, .Page = 2251, .Code = "RN"});
  EXPECT_TRUE(frame->CGTPrintPanel->Visible());
  EXPECT_FALSE(frame->BitBtn4->Visible());
  EXPECT_FALSE(Control("NonAssLbl")->Visible());
  EXPECT_FALSE(Control("DisCapGainEdt")->Visible());
}

// ------------------------------------------------------------ printing

class CgtCalculationPrint : public print_test::PrintingTest {
 protected:
  void BeforeStart() override {
    RegisterPageDispatchTable();
    RegisterCapitalGainsPages();
  }
  void ShowPage(int index) {
    CurSection = index / 100;
    CurStep = index % 100;
    FrameWnd->ShowPage();
    ASSERT_NE(CurPage, nullptr);
    ASSERT_TRUE(CurPage->ClassNameIs("TQCGT_58"));
  }
  // Instance n of kind 451 filled with the worked shares, named `name`.
  void StoreShares(int n, const std::string& name) {
    FrameWnd->LoadWorksheetInstance(451, n);
    Fill(TAsset{});
    SetFieldStr(710, name, false);
    FrameWnd->SaveWorksheetInstance(451, n);
  }
  // A print panel button pressed; the preview prints and closes. The text
  // of the PDF.
  std::string PrintWith(TBitBtn* button) {
    bool shown = false;
    TDialogScript::AnswerModal([&shown](TCustomForm* form) {
      auto* preview = dynamic_cast<TPreviewForm*>(form);
      ASSERT_NE(preview, nullptr);
      shown = preview->Report != nullptr && preview->Report->PageCount() == 1;
      preview->btnPrint->Click();
      preview->BtnExit->Click();
    });
    button->Click();
    Application->ProcessMessages();
    EXPECT_TRUE(shown);
    std::string text;
    EXPECT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf_, "-"}, &text));
    return text;
  }
  TTaxEdit* Edit(const char* name) { return vcltest::Find<TTaxEdit>(name, CurPage); }
};

TEST_F(CgtCalculationPrint, WorksheetAndRegister) {
  if (!print_test::HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  StoreShares(1, "BHP");
  ShowPage(2214);
  const std::string worksheet = PrintWith(FrameWnd->BitBtn1);
  EXPECT_NE(worksheet.find("Capital gains tax worksheet"), std::string::npos) << worksheet;
  EXPECT_NE(worksheet.find("BHP"), std::string::npos) << worksheet;
  EXPECT_NE(worksheet.find("13127"), std::string::npos) << worksheet;
  // After the print the page shows the same results.
  EXPECT_EQ(Edit("IndGainEdit")->Text(), "13127");
  EXPECT_TRUE(Edit("IndGainEdit")->Enabled());
  EXPECT_FALSE(Edit("OthGainEdit")->Enabled());
  EXPECT_EQ(Edit("CostbaseEdit2")->Text(), "11873");
  EXPECT_TRUE(FrameWnd->CGTPrintPanel->Visible());
  EXPECT_EQ(Screen->Cursor, crDefault);

  const std::string reg = PrintWith(FrameWnd->BitBtn3);
  EXPECT_NE(reg.find("Do NOT lodge this print out with your tax return"), std::string::npos) << reg;
  EXPECT_NE(reg.find("Capital proceeds"), std::string::npos) << reg;
  EXPECT_EQ(Edit("IndGainEdit")->Text(), "13127");

  const std::string payments = PrintWith(FrameWnd->BitBtn4);
  EXPECT_NE(payments.find("Non-assessable payments"), std::string::npos) << payments;
  EXPECT_NE(payments.find("BHP"), std::string::npos) << payments;
}

// The worksheet printed from the page without the print dialog used before:
// the taxpayer's name and the date of print are there, and the index number
// and the percentage with their decimals.
TEST_F(CgtCalculationPrint, WorksheetNamesTheTaxpayerAndTheDateOfPrint) {
  if (!print_test::HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  SetFieldStr(7, "Quillfeather", false);
  SetFieldStr(8, "Wendy", false);
  StoreShares(1, "BHP");
  ShowPage(2214);
  const std::string worksheet = PrintWith(FrameWnd->BitBtn1);
  EXPECT_NE(worksheet.find("Quillfeather Wendy"), std::string::npos) << worksheet;
  EXPECT_NE(worksheet.find(DateToStr(Date())), std::string::npos) << worksheet;
  EXPECT_TRUE(std::regex_search(worksheet, std::regex("CPI of the event quarter +123\\.40\\b"))) << worksheet;
}

// "All details" prints every asset worksheet from its instance as stored:
// the index number and the percentage keep their decimals (123.40 and
// 100.00 as the page stored them; 100.9 prints as 100.90, never 101).
TEST_F(CgtCalculationPrint, AllDetailsPrintsTheIndexAndThePercentageWithTheirDecimals) {
  if (!print_test::HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TAsset shares;
  shares.Percentage = 100;
  FrameWnd->LoadWorksheetInstance(451, 1);
  Fill(shares);
  FrameWnd->SaveWorksheetInstance(451, 1);
  FrameWnd->LoadWorksheetInstance(455, 1);
  SetFieldStr(710, "Painting", false);
  SetFieldVal(1122, 100.9L, false);
  SetFieldVal(1124, 37.5L, false);
  FrameWnd->SaveWorksheetInstance(455, 1);
  ShowPage(2214);
  MainForm->PrintBtn->Click();
  TFormPrint* d = FormPrint;
  ASSERT_NE(d, nullptr);
  d->Alldetails->Click();
  ASSERT_TRUE(d->CGT->Checked());
  d->OkBtn->Click();
  Application->ProcessMessages();
  ASSERT_NE(PreviewForm, nullptr);
  PreviewForm->btnPrint->Click();
  Application->ProcessMessages();
  std::string text;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf_, "-"}, &text));
  std::vector<std::string> cpi, percentage;
  const std::regex line("(CPI of the event quarter|Percentage disposed) +([0-9.]+)");
  for (std::sregex_iterator m(text.begin(), text.end(), line), end; m != end; ++m)
    ((*m)[1] == "Percentage disposed" ? percentage : cpi).push_back((*m)[2]);
  EXPECT_EQ(cpi, (std::vector<std::string>{"123.40", "100.90"})) << text;
  EXPECT_EQ(percentage, (std::vector<std::string>{"100.00", "37.50"})) << text;
}

// Printing stores the page into the instance it opened: instance 1 here,
// although the carried instance (with the carry clear) is 2.
TEST_F(CgtCalculationPrint, StoresIntoTheOpenInstance) {
  if (!print_test::HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  StoreShares(1, "BHP");
  StoreShares(2, "Telstra");
  CgtCarriedInstance = 2;
  CgtCarriedKind = 451;
  CgtCarryFlag = false;
  ShowPage(2214);
  EXPECT_EQ(GetFieldStr(710), "BHP");
  PrintWith(FrameWnd->BitBtn1);
  EXPECT_EQ(GetFieldStr(710), "BHP");
  const TWorksheetIndex index(WorksheetSet(451));
  ASSERT_EQ(index.Instances(), 2);
  auto stored = [&index](int n, int field) {
    for (const TWorksheetRecord* r : index.Records(n))
      if (r->FieldId == field) return CellNumber(r->Cell);
    return -1.0L;
  };
  EXPECT_EQ(stored(1, 1132), 13127);
  EXPECT_EQ(stored(2, 1132), -1);  // never shown, never stored
}

}  // namespace

}  // namespace page_test::calculation_test
