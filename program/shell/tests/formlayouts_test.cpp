// The program's form layouts as data: the kinds that the form view's layouts
// give the fields, their slots against the lodgment file's field-code table,
// and the slots of the non-lodgment advice and the printed estimate in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program/engine/fieldstore.h"
#include "program/shell/mainform.h"
#include "program/shell/xreport.h"
#include "program/validation/fieldcodes.h"

namespace formlayouts_test {

namespace {

struct Slot {
  int page = 0;
  char op = 0;
  int field = 0;
  int type = 0;
  int flags = 0;
  int length = 0;  // the maximum length of an edit slot, the columns of a list column
  int index = 0;   // the page index of an edit slot, the column of a list column
};

// Every field and edit slot of a layout, in layout order.
std::vector<Slot> SlotsOf(const std::string& name) {
  TXReport report(nullptr);
  report.AddScriptPages(name, 1, 255);
  std::vector<Slot> slots;
  for (int page = 1; page <= report.PageCount(); ++page) {
    report.GotoPage(page);
    TPageRec r;
    while (report.PageStream()->Read(r) && r.Op() != '!')
      if (r.Op() == 'S' || r.Op() == 'E')
        slots.push_back(Slot{page, r.Op(), r.FieldID(), r.SlotType(), r.BoxFlags(), r.Columns(), r.Column()});
  }
  return slots;
}

constexpr int kWholeDollars = 1, kCents = 2, kDate = 4, kCheck = 6, kLoss = 7, kColumn = 9;
constexpr int kCentsMark = 2;  // box flag: a whole-dollar box with the struck-out cents

const char* const kFormViewLayouts[] = {"MAINFORM", "SUPPLEMENT", "BUSINESS"};

TEST(FormLayoutsTest, FormViewLayoutsGiveTheFieldsTheirKinds) {
  NewFieldStore();
  TXReport report(nullptr);
  report.OnSetFieldType =
      TSetFieldTypeEvent([](int field, std::uint8_t type) { SetFieldKind(field, FormFieldKindOf(type)); });
  report.AddScriptPages("MAINFORM", 1, 8);
  report.AddScriptPages("SUPPLEMENT", 1, 4);
  report.AddScriptPages("BUSINESS", 1, 4);
  EXPECT_EQ(report.PageCount(), 16);
  EXPECT_EQ(FieldKind(72), fkCents);
  EXPECT_EQ(FieldKind(80), fkDollars);
  EXPECT_EQ(FieldKind(95), fkDollars);
  EXPECT_EQ(FieldKind(1), fkShortText);
  EXPECT_EQ(FieldKind(2), fkCheck);
  // Every slot agrees with the kind its field ended with.
  int field42 = 0;
  for (const char* name : kFormViewLayouts) {
    for (const Slot& s : SlotsOf(name)) {
      if (s.type < kLoss) {
        EXPECT_EQ(FieldKind(s.field), FormFieldKindOf(s.type)) << name << " field " << s.field;
      }
      if (s.field != 42) continue;
      ++field42;
      EXPECT_EQ(s.op, 'E');
      EXPECT_EQ(s.index, 501) << "the page index of field 42";
    }
  }
  EXPECT_GT(field42, 0);
  FreeFieldStore();
}

// The slot types that a value type of the field-code table allows.
std::vector<int> SlotTypesOfCodeType(char type) {
  switch (type) {
    case '$':
    case 'L':
      return {kWholeDollars};
    case 'C':
      return {kCents};
    case 'D':
      return {kDate};
    case 'T':
      return {0, 5};
    case 'I':
      return {0, 3, 5};  // digits: a number, or a text such as the tax file number
    case 'Q':
    case 'q':
    case 'X':
    case 'x':
    case 'Y':
      return {kCheck};
    default:
      return {};
  }
}

TEST(FormLayoutsTest, ReturnFieldsAgreeWithTheFieldCodeTable) {
  std::map<int, std::vector<Slot>> onForm;  // the slots of each field, in order
  for (const char* name : kFormViewLayouts) {
    std::vector<Slot> slots = SlotsOf(name);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const Slot& s = slots[i];
      onForm[s.field].push_back(s);
      if (s.type >= kLoss) continue;
      EXPECT_EQ(s.op, 'E') << name << ": every return field is an edit slot, field " << s.field;
      EXPECT_EQ((s.flags & kCentsMark) != 0, s.type == kWholeDollars) << name << " field " << s.field;
    }
    // A loss mark stands right after the whole-dollar box of its field.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].type != kLoss) continue;
      ASSERT_GT(i, 0u);
      EXPECT_EQ(slots[i - 1].field, slots[i].field) << name;
      EXPECT_EQ(slots[i - 1].type, kWholeDollars) << name << " field " << slots[i].field;
    }
  }
  // The lodged fields outside groups and worksheet blocks, from the table's source.
  std::ifstream in(MORVANE_FIELDCODES_TEXT);
  std::ostringstream table;
  table << in.rdbuf();
  int checked = 0;
  bool inBlock = false;
  for (const TFieldCodeRecord& r : ParseFieldCodeText(table.str())) {
    if (r.Type == 'W' || r.Type == 'w') inBlock = true;
    if (r.Flag == 'E') inBlock = false;
    const std::vector<int> allowed = SlotTypesOfCodeType(r.Type);
    if (inBlock || r.Flag == 'M' || allowed.empty() || onForm.count(r.FieldId) == 0) continue;
    ++checked;
    bool lossMark = false;
    for (const Slot& s : onForm[r.FieldId]) {
      if (s.type == kLoss) {
        lossMark = true;
        continue;
      }
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), s.type), allowed.end())
          << "field " << r.FieldId << " (type " << r.Type << ") has slot type " << s.type;
      EXPECT_GE(s.length, r.Length) << "field " << r.FieldId << ": the maximum length is below the field's length";
    }
    EXPECT_EQ(lossMark, r.Type == 'L') << "field " << r.FieldId << ": an amount that may be a loss has a loss mark";
  }
  EXPECT_GT(checked, 250);
}

TEST(FormLayoutsTest, NonLodgmentAdviceSlotsStandInTheirOrder) {
  struct Expected {
    int field;
    char op;
    int type;
    int page;  // the page index of an edit slot
  };
  std::vector<Expected> expected{
      {1, 'E', 0, 102}, {27, 'E', kDate, 102}, {6, 'E', 0, 102}, {7, 'E', 0, 102}, {8, 'E', 0, 102}};
  for (int f = 11; f <= 16; ++f) expected.push_back({f, 'E', 0, 104});
  expected.push_back({17, 'E', kCheck, 104});
  expected.push_back({18, 'E', kCheck, 104});
  // The second address block: text slots that no page enters as an address.
  for (int f = 386; f <= 391; ++f) expected.push_back({f, 'S', 0, 0});
  for (const Expected& e : std::vector<Expected>{{28, 'E', 0, 104},
                                                 {29, 'E', 0, 104},
                                                 {700, 'E', kCheck, 211},
                                                 {701, 'E', kCheck, 212},
                                                 {702, 'S', kColumn, 0},
                                                 {703, 'E', 0, 211},
                                                 {705, 'E', 0, 211},
                                                 {704, 'E', kWholeDollars, 211},
                                                 {704, 'S', kLoss, 0}})
    expected.push_back(e);
  const std::vector<Slot> slots = SlotsOf("NONLODGE");
  ASSERT_EQ(slots.size(), expected.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i + 1) + ", field " + std::to_string(expected[i].field));
    EXPECT_EQ(slots[i].page, 1);
    EXPECT_EQ(slots[i].field, expected[i].field);
    EXPECT_EQ(slots[i].op, expected[i].op);
    EXPECT_EQ(slots[i].type, expected[i].type);
    if (slots[i].op == 'E') {
      EXPECT_EQ(slots[i].index, expected[i].page);
    }
  }
  // One column of the reasons: column 0 of a list of one column.
  const Slot& reasons = slots[expected.size() - 5];
  EXPECT_EQ(reasons.field, 702);
  EXPECT_EQ(reasons.length, 1);
  EXPECT_EQ(reasons.index, 0);
}

TEST(FormLayoutsTest, EstimateHoldsFieldSlotsInTheOrderOfTheEstimatePages) {
  const std::vector<std::vector<int>> pages{
      {397, 396, 695, 695, 661, 662, 666, 664, 665, 668, 672, 677, 667, 685, 669, 670, 673, 671, 699, 675},
      {676, 684, 681, 674, 689, 680, 678, 694, 682, 690, 683, 686, 688, 440, 691, 679, 692}};
  std::vector<std::vector<int>> found(pages.size());
  for (const Slot& s : SlotsOf("ESTIMATE")) {
    EXPECT_EQ(s.op, 'S') << "field " << s.field;
    ASSERT_LE(s.page, 2);
    found[s.page - 1].push_back(s.field);
  }
  EXPECT_EQ(found, pages);
}

}  // namespace

}  // namespace formlayouts_test
