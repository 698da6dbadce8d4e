// Everything at once: a return in which every field and list that the printed
// layouts show holds a recognisable value (worksheet instances, claim rows and
// the claim's dependant register included) goes through the print dialog with
// every box checked to the PDF printer. Every layout the dialog prints is
// there, the PDF has the preview's pages, and each page read back shows its
// headings and a sample of its values. The detailed contents of each area are
// the other print tests' business; the claim's print fields and schedule rows
// are the test's own, as the claim's builders of them are printfields_test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/vcl/tests/run_program.h"
#include "program/app/tests/printedlayouts.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/familybenefit/printfields.h"
#include "program/items/items.h"
#include "program/shell/tests/mainform_test.h"
#include "program/shell/tests/print_test_util.h"
#include "program/shell/tests/stubhooks.h"

namespace printall_test {

namespace {

using print_test::AddInstance;
using print_test::kReturnFormLayouts;
using print_test::List;
using print_test::PdfPrintingTest;
using print_test::Plain;
using print_test::Squeezed;
using printed_layouts::kPrintedLayouts;

using Texts = std::vector<std::string>;

// The texts of page n in stream order: the layout's own texts and, once
// filled, the slots' (the renderer refers to no text as "").
Texts PageTexts(TXReport* report, int n) { return print_test::PageTexts(report, n, ""); }

struct LayoutPage {
  std::string name;  // "RENT 2"
  Texts texts;       // the layout's own texts, before any slot is filled
  bool hasSlots = false;
  bool form = false;  // a page of the return's forms, drawn from the store
};

// The field slots of a layout: field id, slot type and, for a list column,
// the items a row.
struct Slot {
  int field, type, columns;
};

struct Layouts {
  std::vector<LayoutPage> pages;
  std::map<std::string, std::vector<Slot>> slots;  // by layout name
};

Layouts LoadLayouts() {
  Layouts all;
  auto load = [&all](const std::string& name, bool form) {
    TXReport report(nullptr);
    report.AddScriptPages(name, 1, 9);
    for (int n = 1; n <= report.PageCount(); ++n) {
      LayoutPage page{name + " " + std::to_string(n), PageTexts(&report, n), false, form};
      report.GotoPage(n);
      TPageRec r;
      while (report.PageStream()->Read(r) && r.Op() != '!') {
        if (r.Op() != 'S') continue;
        page.hasSlots = true;
        all.slots[name].push_back({r.FieldID(), r.SlotType(), r.Columns()});
      }
      all.pages.push_back(page);
    }
  };
  for (const char* name : kPrintedLayouts) load(name, false);
  for (const char* name : kReturnFormLayouts) load(name, true);
  return all;
}

// Greedy: the positions in `page` of the layout's texts in order, or none
// when they are not all there.
bool MatchTexts(const Texts& layout, const Texts& page, std::vector<bool>* used) {
  used->assign(page.size(), false);
  std::size_t at = 0;
  for (const std::string& text : layout) {
    while (at < page.size() && page[at] != text) ++at;
    if (at == page.size()) return false;
    (*used)[at++] = true;
  }
  return true;
}

// What a field shows: an item of a list names its field, row and column; an
// amount is ten times the field id plus the instance; a text names its field
// and instance.
std::string Item(int field, int row, int column) {
  return std::to_string(field) + "r" + std::to_string(row) + "c" + std::to_string(column);
}

// Six rows of a list: its items name themselves, its amount columns hold
// amounts made of the field, row and column.
TStringList* Rows(int field, int width, const std::vector<int>& amounts) {
  std::vector<std::string> items;
  for (int row = 1; row <= 6; ++row)
    for (int column = 0; column < width; ++column)
      items.push_back(std::find(amounts.begin(), amounts.end(), column) != amounts.end()
                          ? std::to_string(field * 100 + row * 10 + column)
                          : Item(field, row, column));
  return List(items);
}

// Fills each field that the slots show and that holds nothing yet by its
// slots' types: a list (six rows, as many items a row as its widest column
// slot says), an amount, a check or a text.
void FillSlots(const std::vector<Slot>& slots, bool area, int instance) {
  std::map<int, int> listWidth;
  std::map<int, int> type;
  for (const Slot& s : slots) {
    if (IsCurrentRecordField(s.field) != area) continue;
    if (s.type == 8 || s.type == 9) {
      listWidth[s.field] = std::max(listWidth[s.field], s.type == 9 ? std::max(s.columns, 1) : 1);
    } else {
      type.emplace(s.field, s.type);
    }
  }
  for (const auto& [field, width] : listWidth) {
    if (FieldKind(field) != fkNone) continue;
    SetFieldLst(field, Rows(field, width, {}));
  }
  for (const auto& [field, t] : type) {
    if (FieldKind(field) != fkNone || listWidth.count(field) != 0) continue;
    if (t == 6) {
      SetFieldChecked(field);
    } else if (t >= 1 && t <= 3) {
      SetFieldVal(field, 10.0L * field + instance, false);
    } else if (t == 7) {
      SetFieldVal(field, -(10.0L * field + instance), false);
    } else {
      SetFieldStr(field, "T" + std::to_string(field) + "n" + std::to_string(instance), false);
    }
  }
}

// The pages that the return below prints, in order: the return's forms, the
// tax calculation, the attachments (the termination payments, the capital
// gains schedule, the rental and depreciation schedules, the payment
// summaries and the items'), the claim, the item worksheets, the capital
// gains and depreciation worksheets and the notes.
const Texts kPrintedOrder = {
    "MAINFORM 1", "MAINFORM 2",   "MAINFORM 3",   "MAINFORM 4",     "MAINFORM 5",   "MAINFORM 6", "MAINFORM 7",
    "MAINFORM 8", "SUPPLEMENT 1", "SUPPLEMENT 2", "SUPPLEMENT 3",   "SUPPLEMENT 4", "BUSINESS 1", "BUSINESS 2",
    "BUSINESS 3", "BUSINESS 4",   "ESTIMATE 1",   "ESTIMATE 2",     "ETP 1",        "ETP 1",      "SCHEDCGT 1",
    "SCHEDCGT 2", "SCHEDCGT 3",   "RENT 1",       "RENT 2",         "SCHEDDEPN 1",  "SCHEDPS 1",  "ITEM01W 1",
    "ITEM07 1",   "ITEM10 1",     "ITEM14 1",     "ITEM17 1",       "ITEM18A 1",    "ITEMD08 1",  "ITEMD13 1",
    "ITEMD14 1",  "ITEMR1 1",     "ITEMM2 1",     "STDALONE 1",     "ITEMM1A 1",    "FTB1 1",     "FTB2 1",
    "FTB3 1",     "FTB4 1",       "FTB5 1",       "FTB6 1",         "FTB7 1",       "FTB9 1",     "FTB8SCMP 1",
    "FTB8SCMP 1", "FTBMATSC 1",   "FTBMATSC 1",   "FTBPOSSC 1",     "FTBPOSSC 1",   "FTBSPSC 1",  "FTBDSC 1",
    "FTBPRSC 1",  "FTBDRSC 1",    "ITEM02 1",     "ITEM05 1",       "ITEM06 1",     "ITEMRFB 1",  "ITEM08 1",
    "ITEM09 1",   "ITEM10P 1",    "ITEM10T 1",    "ITEM11 1",       "ITEM12 1",     "ITEM14A 1",  "ITEM15B 1",
    "ITEM15 1",   "ITEM15A 1",    "ITEMD1 1",     "ITEMD2 1",       "ITEMD3 1",     "ITEMD4 1",   "ITEMD5 1",
    "ITEMD6 1",   "ITEMD7 1",     "ITEMD8 1",     "ITEMD9 1",       "ITEMD10 1",    "ITEMD11 1",  "ITEMD12 1",
    "ITEMR5 1",   "ITEMR4W 1",    "ITEMR7 1",     "ITEMR8 1",       "ITEMR9 1",     "ITEMC2 1",   "CGTCHOICE 1",
    "CGTNASS 1",  "CGTWSHT 1",    "DEPRLVP 1",    "DEPRECIATION 1", "NOTES 1"};

class PrintAllTest : public PdfPrintingTest {
 protected:
  // The boxes print through the libraries' links: the items' pages and the
  // capital gains worksheets as their libraries print them, the claim's
  // pages (from the claim's layouts) over the print fields and schedule rows
  // as the test fills them (no builder runs).
  void SetUp() override {
    PdfPrintingTest::SetUp();
    LinkCapitalGainsToFrame();
    LinkItemsToFrame();
    RegisterFamilyBenefitLayouts();
    AddStubHooks().OnAddPrintPages = [](TXReport* report, TPrintBox box) {
      if (box == TPrintBox::FTB) ftb::AddFtbPages(report, {});
    };
  }

  // The instances of a worksheet kind, each filled from the slots of the
  // layouts that print it.
  void AddInstances(int kind, int count, std::initializer_list<const char*> layouts) {
    std::vector<Slot> slots;
    for (const char* layout : layouts) {
      const auto& of = layouts_.slots[layout];
      slots.insert(slots.end(), of.begin(), of.end());
    }
    for (int n = 1; n <= count; ++n) AddInstance(kind, n, [&] { FillSlots(slots, true, n); });
  }

  Layouts layouts_;
};

TEST_F(PrintAllTest, EveryBoxPrintsEveryLayoutWithItsHeadingsAndValues) {
  layouts_ = LoadLayouts();
  SetFieldStr(1, "123456782", false);
  SetFieldStr(7, "Everyfield", false);
  SetFieldStr(8, "Petra", false);
  // What decides that a page is printed: the bonus code and amount (item 21)
  // and the attachment marks of items D13 and D14; the other marks follow
  // from the lists' rows when the dialog recalculates the return: more
  // payers than the return has room for (items 1 and 7), income of both
  // categories (item 22), more health insurance policies than the return has
  // room for (M2), and business payment summaries (the schedule of them).
  SetFieldVal(200, 2253, false);
  SetFieldStr(201, "C", false);
  SetFieldLst(540, List({"LifeBonusCo", "1501", "A", "FriendlyBonusSoc", "752", "F"}));
  for (int id : {212, 215}) SetFieldStr(id, "See Attachments", false);
  SetFieldVal(106, 1, false);
  for (const auto& [field, width, amounts] :
       std::vector<std::tuple<int, int, std::vector<int>>>{{404, 6, {2, 3, 4, 5}},
                                                           {408, 10, {1, 2, 4, 5, 6, 7, 8}},
                                                           {447, 4, {1, 2}},
                                                           {448, 3, {1}},
                                                           {846, 4, {1, 2}},
                                                           {847, 3, {1}},
                                                           {592, 7, {5, 6}},
                                                           {813, 13, {}}})
    SetFieldLst(field, Rows(field, width, amounts));

  // Worksheet instances.
  AddInstances(469, 1, {"SCHEDCGT"});
  AddInstances(4, 1, {"RENT"});
  AddInstances(13, 1, {"SCHEDDEPN"});
  AddInstances(451, 1, {"CGTNASS", "CGTWSHT"});
  AddInstances(20, 1, {"FTB1"});
  AddInstances(19, 3, {"FTB2", "FTB3", "FTBSPSC"});
  AddInstances(22, 5, {"FTB4", "FTB5", "FTBDSC"});
  AddInstances(26, 3, {"FTB6", "FTB7", "FTBPRSC"});
  AddInstances(27, 2, {"FTB8SCMP", "FTBMATSC", "FTBPOSSC"});
  // Depreciation: the low-value pool, then three assets.
  AddInstance(11, 1, [this] { FillSlots(layouts_.slots["DEPRLVP"], true, 1); });
  for (int n = 2; n <= 4; ++n) AddInstance(11, n, [this, n] { FillSlots(layouts_.slots["DEPRECIATION"], true, n); });
  // Termination payments, all of the first pass: the summary's fields are
  // the dialog's, worked out from these.
  for (int n = 1; n <= 4; ++n)
    AddInstance(2, n, [n] {
      SetFieldStr(710, "Payer" + std::to_string(n), false);
      SetFieldStr(713, "0" + std::to_string(n) + "/03/2001", false);
      SetFieldChecked(715 + n % 4);
      for (int id : {714, 719, 720, 721, 722, 723, 724, 725, 726, 727, 728, 729})
        SetFieldVal(id, 10.0L * id + n, false);
    });
  // Every other field the layouts show, the dialog's own excepted (the print
  // date, name and address, the summary of payments and the register heading).
  std::vector<Slot> store;
  for (const auto& [name, slots] : layouts_.slots) {
    if (std::find(std::begin(kReturnFormLayouts), std::end(kReturnFormLayouts), name) != std::end(kReturnFormLayouts))
      continue;
    for (const Slot& s : slots) {
      const bool dialogs = (s.field >= 396 && s.field <= 398) || s.field == 583 || s.field == 584 ||
                           (s.field >= 601 && s.field <= 660) || s.field == 1297;
      if (!dialogs) store.push_back(s);
    }
  }
  FillSlots(store, false, 0);

  TXReport* report = PrintThroughDialog([](TFormPrint* d) {
    for (TCheckBox* box : {d->Taxreturnpages, d->SupplemPages, d->Business, d->Estimation, d->Attachments,
                           d->Worksheets, d->Notes, d->FTB, d->CGT, d->Depn})
      box->SetChecked(true);
  });
  ASSERT_NE(report, nullptr);

  std::string info, text;
  ASSERT_TRUE(RunProgram({"/usr/bin/pdfinfo", pdf_}, &info));
  ASSERT_TRUE(RunProgram({"/usr/bin/pdftotext", "-layout", pdf_, "-"}, &text));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")));
  ASSERT_EQ(std::stoi(m[1]), report->PageCount());
  Texts printed;
  std::istringstream in(text);
  for (std::string page; std::getline(in, page, '\f');) printed.push_back(Squeezed(page));
  ASSERT_GE(printed.size(), static_cast<std::size_t>(report->PageCount()));

  std::set<std::string> seen;
  Texts order;
  for (int n = 1; n <= report->PageCount(); ++n) {
    const Texts texts = PageTexts(report, n);
    // The layout page it was made from: the one with the most texts of its
    // own that all stand on the page in order.
    const LayoutPage* from = nullptr;
    std::vector<bool> used, fromUsed;
    for (const LayoutPage& page : layouts_.pages)
      if ((from == nullptr || page.texts.size() > from->texts.size()) && MatchTexts(page.texts, texts, &used)) {
        from = &page;
        fromUsed = used;
      }
    SCOPED_TRACE("page " + std::to_string(n) + (from != nullptr ? " (" + from->name + ")" : ""));
    ASSERT_NE(from, nullptr);
    seen.insert(from->name);
    order.push_back(from->name);
    const std::string& pdf = printed[static_cast<std::size_t>(n - 1)];
    // Its headings: the first three one-line texts.
    int headings = 0;
    for (const std::string& t : from->texts) {
      if (headings == 3) break;
      if (t.empty() || !Plain(t) || t.find('\n') != std::string::npos || t.size() > 80) continue;
      ++headings;
      EXPECT_NE(pdf.find(Squeezed(t)), std::string::npos) << "heading \"" << t << "\"\n" << pdf;
    }
    EXPECT_GT(headings, 0);
    // Its values: the first word of every filled slot (words of one or two
    // letters, such as codes and check marks, are too common to tell).
    int values = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (fromUsed[i]) continue;
      std::istringstream words(texts[i]);
      std::string word;
      if (!(words >> word) || word.size() < 3 || !Plain(word)) continue;
      ++values;
      EXPECT_NE(pdf.find(word), std::string::npos) << "value \"" << word << "\"\n" << pdf;
    }
    if (from->hasSlots && !from->form) {
      EXPECT_GT(values, 0) << "no value shown";
    }
  }
  // The pages in the dialog's order, each library's where the dialog asks
  // for them.
  std::string printedOrder;
  for (const std::string& page : order) printedOrder += "\"" + page + "\", ";
  EXPECT_EQ(order, kPrintedOrder) << printedOrder;
  // Every page of every layout the dialog prints.
  Texts missing;
  for (const LayoutPage& page : layouts_.pages)
    if (page.name.rfind("CGTASSET", 0) != 0 && page.name != "SCHEDCGT 4" && seen.count(page.name) == 0)
      missing.push_back(page.name);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace

}  // namespace printall_test
