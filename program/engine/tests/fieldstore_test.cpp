#include "program/engine/fieldstore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"

namespace fieldstore_test {

namespace {

// Records what the setters push to the form view.
struct RecordingView : FormViewSink {
  std::vector<std::string> calls;
  void SetNumValue(int id, long double value) override {
    calls.push_back(std::to_string(id) + "=" + std::to_string(static_cast<double>(value)));
  }
  void SetText(int id, const std::string& text) override { calls.push_back(std::to_string(id) + ":" + text); }
  void Clear(int id) override { calls.push_back(std::to_string(id) + " clear"); }
};

class FieldStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    ReturnModified = false;
    SetFormViewSink(&view);
    SetAskYesNoHook([this](const std::string& text, const std::string& caption) {
      questions.push_back(caption + "|" + text);
      EXPECT_FALSE(answers.empty()) << "unexpected question: " << text;
      if (answers.empty()) {
        return false;
      }
      const bool yes = answers.front();
      answers.pop_front();
      return yes;
    });
  }
  void TearDown() override {
    SetFormViewSink(nullptr);
    SetAskYesNoHook(nullptr);
    FreeFieldStore();
    EXPECT_TRUE(answers.empty()) << "queued answers were not asked for";
  }

  RecordingView view;
  std::deque<bool> answers;
  std::vector<std::string> questions;
};

TEST_F(FieldStoreTest, InvalidIdsChangeNothingAndReadNeutral) {
  for (int id : {0, 1300, -5, 99999}) {
    SetFieldVal(id, 5, true);
    SetFieldStr(id, "text", true);
    SetFieldChecked(id);
    SetFieldUnchecked(id);
    SetFieldKind(id, fkCents);
    ClearField(id);
    EXPECT_EQ(GetFieldVal(id, false), 0);
    EXPECT_EQ(GetFieldStr(id), "");
    EXPECT_EQ(GetFieldText(id), "");
    EXPECT_EQ(GetFieldLst(id), nullptr);
    EXPECT_FALSE(FieldChecked(id));
    EXPECT_FALSE(FieldNotChecked(id));
    EXPECT_TRUE(FieldEmpty(id));
    EXPECT_EQ(FieldKind(id), fkNone);
  }
  EXPECT_FALSE(ReturnModified);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(IsValidFieldId(1));
  EXPECT_TRUE(IsValidFieldId(1299));
}

// A store made again over one in use starts empty and lets go of the texts
// the old one held (the sanitizer build sees any that stay).
TEST_F(FieldStoreTest, AStoreMadeAgainStartsEmpty) {
  SetFieldStr(7, "Smith", false);
  SetFieldStr(133, std::string(68, 'x'), false);
  NewFieldStore();
  EXPECT_TRUE(FieldEmpty(7));
  EXPECT_TRUE(FieldEmpty(133));
  SetFieldStr(7, "Jones", false);
  EXPECT_EQ(GetFieldStr(7), "Jones");
}

TEST_F(FieldStoreTest, NumbersSetTheModifiedFlagOnlyOnChange) {
  SetFieldVal(100, 250, false);
  EXPECT_EQ(FieldKind(100), fkDollars);  // an unset field becomes dollars
  EXPECT_TRUE(ReturnModified);
  ReturnModified = false;
  SetFieldVal(100, 250, false);
  EXPECT_FALSE(ReturnModified);
  SetFieldInt(100, 251, true);
  EXPECT_TRUE(ReturnModified);
  EXPECT_EQ(GetFieldVal(100, false), 251);
  EXPECT_EQ(view.calls, std::vector<std::string>{"100=251.000000"});
  EXPECT_EQ(GetFieldRounded(100), 251);
}

TEST_F(FieldStoreTest, TextKindFollowsTheLength) {
  SetFieldStr(7, "123456789", false);
  EXPECT_EQ(FieldKind(7), fkShortText);
  SetFieldStr(7, "1234567890", false);
  EXPECT_EQ(FieldKind(7), fkLongText);
  EXPECT_EQ(GetFieldStr(7), "1234567890");
  SetFieldStr(7, "abc", true);  // frees the block (ASan reports a leak otherwise)
  EXPECT_EQ(FieldKind(7), fkShortText);
  EXPECT_EQ(GetFieldStr(7), "abc");
  EXPECT_EQ(GetFieldText(7), "abc");
  EXPECT_EQ(view.calls, std::vector<std::string>{"7:abc"});

  const std::string longText(300, 'x');
  SetFieldStr(8, longText, false);
  EXPECT_EQ(GetFieldStr(8), std::string(255, 'x'));
  ReturnModified = false;
  SetFieldStr(8, longText, false);  // the same text again is no change
  EXPECT_FALSE(ReturnModified);
}

TEST_F(FieldStoreTest, TextOnANumberFieldIsRefusedButCountsAsAChange) {
  SetFieldVal(50, 12, false);
  ReturnModified = false;
  SetFieldStr(50, "hello", true);
  EXPECT_EQ(FieldKind(50), fkDollars);
  EXPECT_EQ(GetFieldVal(50, false), 12);
  EXPECT_TRUE(ReturnModified);
  EXPECT_TRUE(view.calls.empty());
  ReturnModified = false;
  SetFieldStr(50, "", false);
  EXPECT_FALSE(ReturnModified);
  // And the reverse: a number on a text field.
  SetFieldStr(51, "abc", false);
  SetFieldVal(51, 3, false);
  EXPECT_EQ(GetFieldStr(51), "abc");
  EXPECT_EQ(GetFieldVal(51, false), 0);
}

TEST_F(FieldStoreTest, ExclusiveCheckPairs) {
  struct Case {
    int set;
    int partner;  // 0: no partner
  };
  const Case cases[] = {{9, 10},    {10, 9},    {17, 18},   {18, 17},   {19, 20},   {20, 19}, {33, 34}, {34, 33},
                        {132, 133}, {133, 132}, {142, 143}, {143, 142}, {140, 141}, {30, 0},  {31, 0},  {144, 0}};
  for (const Case& c : cases) {
    NewFieldStore();
    if (c.partner != 0) {
      SetFieldChecked(c.partner);
    }
    SetFieldChecked(c.set);
    EXPECT_TRUE(FieldChecked(c.set)) << c.set;
    if (c.partner != 0) {
      EXPECT_FALSE(FieldChecked(c.partner)) << c.set;
      EXPECT_TRUE(FieldNotChecked(c.partner)) << c.set;
    }
  }
  // Nothing but the field itself changes without a pair.
  NewFieldStore();
  SetFieldChecked(29);
  SetFieldChecked(31);
  SetFieldChecked(30);
  EXPECT_TRUE(FieldChecked(29));
  EXPECT_TRUE(FieldChecked(31));
}

// A partner that holds a value of another kind (a return file may put one
// there) keeps its cell byte for byte: no check byte is written over a
// number, a text or a pointer, and its form-view control is left alone.
TEST_F(FieldStoreTest, ACheckPairLeavesAPartnerOfAnotherKindWhole) {
  struct Case {
    const char* what;
    void (*fill)();
  };
  const Case cases[] = {
      {"number", [] { SetFieldVal(133, 1234.56L, false); }},
      {"short text", [] { SetFieldStr(133, "abc", false); }},
      {"long text", [] { SetFieldStr(133, std::string(68, 'T'), false); }},
      {"list",
       [] {
         auto* list = new TStringList;
         list->Add("first row");
         SetFieldLst(133, list);
       }},
      {"worksheet set",
       [] {
         auto* set = new TWorksheetSet;
         set->push_back(std::make_unique<TWorksheetRecord>());
         set->back()->Cell = {};
         SetFieldWorksheets(133, set);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearFieldStore();
    SetFieldKind(133, fkNone);
    c.fill();
    const TFieldCell before = FieldStore[133 - 1];
    const std::string text = GetFieldText(133);
    view.calls.clear();
    SetFieldChecked(132);
    SetFieldChecked(133);  // refused: not a check field
    EXPECT_TRUE(FieldChecked(132));
    EXPECT_EQ(view.calls, std::vector<std::string>{"132:X"});
    EXPECT_EQ(std::memcmp(&FieldStore[133 - 1], &before, sizeof before), 0);
    EXPECT_EQ(GetFieldText(133), text);
  }
}

TEST_F(FieldStoreTest, CheckSettersReachTheFormViewAndTheFlag) {
  SetFieldChecked(10);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"9 clear", "10:X"}));
  ReturnModified = false;
  view.calls.clear();
  SetFieldChecked(9);  // 10 was checked: the change of the partner counts
  EXPECT_TRUE(ReturnModified);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"9:X", "10 clear"}));
  ReturnModified = false;
  SetFieldChecked(9);
  EXPECT_FALSE(ReturnModified);
  SetFieldUnchecked(9);
  EXPECT_TRUE(ReturnModified);
  EXPECT_FALSE(FieldChecked(9));
  EXPECT_EQ(view.calls.back(), "9:");
  // A check setter refuses a field of another kind.
  SetFieldStr(60, "x", false);
  SetFieldChecked(60);
  EXPECT_EQ(FieldKind(60), fkShortText);
  EXPECT_FALSE(FieldChecked(60));
  EXPECT_FALSE(FieldNotChecked(60));
}

TEST_F(FieldStoreTest, EnteredZeroMarkerAndSmallValues) {
  struct Case {
    long double value;
    TFieldKind kind;
    bool empty, positive, enteredZero;
    long double withFlag;
    const char* text;
  };
  const Case cases[] = {
      {EnteredZero, fkDollars, false, false, true, 0, "0"},
      {EnteredZero, fkCents, false, false, true, 0, "0.00"},
      {DerivedZero, fkDollars, false, false, true, 0, "0"},
      {0.004L, fkDollars, false, false, false, 0, "0"},
      {0.0005L, fkDollars, true, false, false, 0, ""},
      {-0.0005L, fkDollars, true, false, false, -0.0005L, ""},
      {0.006L, fkCents, false, true, false, 0.006L, "0.01"},
      {-12.4L, fkInteger, false, false, false, -12.4L, "-12"},
      {2.5L, fkInteger, false, true, false, 2.5L, "2"},
      {3.5L, fkInteger, false, true, false, 3.5L, "4"},
      {-0.4L, fkInteger, false, false, false, -0.4L, "0"},
      {1234.5L, fkDollars, false, true, false, 1234.5L, "1234"},
      {1235.5L, fkDollars, false, true, false, 1235.5L, "1236"},
      {99999999.0L, fkDollars, false, true, false, 99999999.0L, "99999999"},
      {123456789.0L, fkDollars, false, true, false, 123456789.0L, "1.2345679E8"},
      {0.125L, fkCents, false, true, false, 0.125L, "0.12"},
      {-1234.375L, fkCents, false, false, false, -1234.375L, "-1234.38"},
  };
  for (const Case& c : cases) {
    SetFieldKind(200, c.kind);
    SetFieldVal(200, c.value, false);
    const double v = static_cast<double>(c.value);
    EXPECT_EQ(GetFieldVal(200, false), c.value) << v;
    EXPECT_EQ(GetFieldVal(200, true), c.withFlag) << v;
    EXPECT_EQ(FieldEmpty(200), c.empty) << v;
    EXPECT_EQ(FieldPositive(200), c.positive) << v;
    EXPECT_EQ(FieldEnteredZero(200), c.enteredZero) << v;
    EXPECT_EQ(FieldNegative(200), c.value < 0) << v;
    EXPECT_EQ(FieldNegativeOrEnteredZero(200), c.value < 0 || c.enteredZero) << v;
    EXPECT_EQ(GetFieldText(200), c.text) << v;
  }
}

TEST_F(FieldStoreTest, KindChanges) {
  SetFieldVal(300, 12.5L, false);
  SetFieldKind(300, fkCents);  // numbers keep their value between kinds 1 to 3
  EXPECT_EQ(GetFieldText(300), "12.50");
  SetFieldKind(300, fkInteger);
  EXPECT_EQ(GetFieldVal(300, false), 12.5L);

  // In-place bytes never become a pointer: the text reads empty, nothing crashes.
  SetFieldStr(301, "abcdefgh", false);
  SetFieldKind(301, fkLongText);
  EXPECT_EQ(GetFieldStr(301), "");
  EXPECT_TRUE(FieldEmpty(301));
  SetFieldVal(302, 1e300L, false);
  SetFieldKind(302, fkList);
  EXPECT_EQ(GetFieldLst(302), nullptr);

  // Setting kind 4 on a kind-4 field empties it (and frees the block).
  SetFieldStr(303, "a long enough text", false);
  SetFieldKind(303, fkLongText);
  EXPECT_EQ(GetFieldStr(303), "");
  // A pointer never becomes a number.
  SetFieldStr(304, "another long text", false);
  SetFieldKind(304, fkDollars);
  EXPECT_EQ(GetFieldVal(304, false), 0);
}

TEST_F(FieldStoreTest, NewReturnDefaults) {
  SetFieldChecked(10);
  SetFieldChecked(143);
  SetNewReturnDefaults();
  for (int id : {9, 17, 19, 30, 33, 142, 178, 181, 184, 193}) {
    EXPECT_TRUE(FieldChecked(id)) << id;
  }
  for (int id : {10, 18, 20, 34, 143}) {
    EXPECT_FALSE(FieldChecked(id)) << id;
    EXPECT_EQ(FieldKind(id), id == 10 || id == 143 ? fkCheck : fkNone) << id;
  }
  EXPECT_EQ(GetFieldStr(997), "11110047");
  EXPECT_EQ(GetFieldVal(514, false), -1);
  EXPECT_EQ(GetFieldVal(587, false), -1);
}

TEST_F(FieldStoreTest, ClearingKeepsKindsOfValuesInPlace) {
  SetFieldKind(400, fkCents);
  SetFieldVal(400, 99.95L, false);
  SetFieldStr(401, "a long text of twenty", false);
  SetFieldStr(402, "short", false);
  SetFieldChecked(403);
  SetFieldVal(720, 5, false);                  // current-record area
  SetFieldStr(1150, "area text here", false);  // the store's own block: freed by clearing
  CarExpenseMethods[2] = true;
  SelfEducationCategories[4] = true;
  OverseasForcesChosen = true;

  // A cell lent by a worksheet record shares the record's block: clearing
  // only zeroes it.
  unsigned char* lent = NewShortStr("a record's text");
  FieldStore[1151 - 1].Kind = fkLongText;
  SetCellTextBlock(FieldStore[1151 - 1], lent);
  SetAreaCellLent(1151, true);

  ClearFieldStore();
  EXPECT_EQ(FieldKind(400), fkCents);
  EXPECT_EQ(GetFieldVal(400, false), 0);
  EXPECT_EQ(FieldKind(401), fkNone);
  EXPECT_EQ(FieldKind(402), fkShortText);
  EXPECT_EQ(GetFieldStr(402), "");
  EXPECT_EQ(FieldKind(403), fkCheck);
  EXPECT_FALSE(FieldChecked(403));
  EXPECT_EQ(FieldKind(720), fkNone);
  EXPECT_EQ(FieldKind(1150), fkNone);
  EXPECT_EQ(FieldKind(1151), fkNone);
  EXPECT_FALSE(AreaCellLent(1151));
  EXPECT_FALSE(CarExpenseMethods[2]);
  EXPECT_FALSE(SelfEducationCategories[4]);
  EXPECT_FALSE(OverseasForcesChosen);
  EXPECT_EQ(ShortStrText(lent), "a record's text");  // still alive: not freed
  DisposeShortStr(lent);
}

TEST_F(FieldStoreTest, DeleteItemData) {
  const int ids[] = {60, 61, 62};
  EXPECT_TRUE(DeleteItemData(ids, false));
  EXPECT_TRUE(DeleteItemData(ids, true));  // all empty: no question
  EXPECT_TRUE(questions.empty());

  SetFieldVal(61, 10, false);
  SetFieldStr(62, "text", false);
  answers = {false};
  EXPECT_FALSE(DeleteItemData(ids, true));
  EXPECT_EQ(GetFieldVal(61, false), 10);
  EXPECT_EQ(GetFieldStr(62), "text");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            "Warning|Data exists for this item\r\rAre you sure you want to delete it?\r\r"
            "If you select 'Yes' all data for this item will be lost");

  answers = {true};
  EXPECT_TRUE(DeleteItemData(ids, true));
  EXPECT_TRUE(FieldEmpty(61));
  EXPECT_TRUE(FieldEmpty(62));

  SetFieldVal(60, EnteredZero, false);  // the marker counts as data
  EXPECT_TRUE(DeleteItemData(ids, false));
  EXPECT_TRUE(FieldEmpty(60));
}

TEST_F(FieldStoreTest, AskYesNoWithoutHookAnswersNo) {
  SetAskYesNoHook(nullptr);
  EXPECT_FALSE(AskYesNo("Delete?", "Warning"));
}

TEST_F(FieldStoreTest, WorksheetSetsBelongToTheirCell) {
  auto* set = new TWorksheetSet;
  auto record = std::make_unique<TWorksheetRecord>();
  record->Instance = 1;
  record->FieldId = 710;
  record->Cell = {};
  ASSERT_TRUE(StoreCellText(record->Cell, "Worksheet No.1"));
  set->push_back(std::move(record));
  TFieldCell& cell = FieldStore[755 - 1];
  cell.Kind = fkWorksheets;
  SetCellWorksheets(cell, set);

  EXPECT_FALSE(FieldEmpty(755));
  EXPECT_EQ(GetFieldWorksheets(755), set);
  EXPECT_EQ(GetFieldText(755), "");
  ClearField(755);  // frees the set, its records and their texts (ASan checks)
  EXPECT_EQ(FieldKind(755), fkNone);
  EXPECT_TRUE(FieldEmpty(755));
}

TEST_F(FieldStoreTest, ListFieldsOwnTheirList) {
  EXPECT_EQ(GetFieldLst(404), nullptr);
  auto* list = new TStringList;
  SetFieldLst(404, list);
  EXPECT_EQ(FieldKind(404), fkList);
  EXPECT_FALSE(ReturnModified);  // storing a list is no change by itself
  EXPECT_TRUE(FieldEmpty(404));  // no items yet
  EXPECT_EQ(GetFieldText(404), "");
  list->Add("Employer Pty Ltd");
  list->Add("1200");
  EXPECT_EQ(GetFieldLst(404), list);
  EXPECT_FALSE(FieldEmpty(404));
  EXPECT_EQ(GetFieldText(404), "Employer Pty Ltd");
  // A list setter refuses a field of another kind.
  auto* other = new TStringList;
  SetFieldVal(405, 3, false);
  SetFieldLst(405, other);
  EXPECT_EQ(GetFieldLst(405), nullptr);
  delete other;
  ClearField(404);  // frees the list (ASan checks)
  EXPECT_EQ(FieldKind(404), fkNone);
  EXPECT_EQ(GetFieldLst(404), nullptr);
}

// Emptying the area looks at the cells written since it last ran; whatever
// wrote them, every area cell ends all zero (and the store's own blocks and
// lists are freed, which LeakSanitizer checks).
TEST_F(FieldStoreTest, EmptyingTheAreaReachesEveryWayOfWritingIt) {
  auto allZero = [] {
    for (int id = 1; id <= FieldCount; ++id) {
      if (!IsCurrentRecordField(id)) continue;
      const TFieldCell& cell = FieldStore[id - 1];
      const TFieldCell zero{};
      if (std::memcmp(&cell, &zero, sizeof cell) != 0) return ::testing::AssertionFailure() << "field " << id;
    }
    return ::testing::AssertionSuccess();
  };
  unsigned char* lentText = NewShortStr("a record's own text");
  ZeroCurrentRecordArea();  // from here on the writes are followed
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    SetFieldVal(720, 5, false);
    SetFieldStr(1150, "a text longer than nine", false);
    SetFieldStr(1151, "short", false);
    SetFieldChecked(1160);
    SetFieldLst(1170, new TStringList);
    SetFieldKind(1180, fkInteger);
    // A record's cell copied in, lent.
    TFieldCell recordCell{};
    recordCell.Kind = fkLongText;
    SetCellTextBlock(recordCell, lentText);
    LendAreaCell(1190, recordCell);
    (void)GetFieldVal(730, false);  // reading changes nothing
    if (round == 1) {
      // Bytes put in place by code that says so afterwards.
      FieldStore[1199 - 1].Kind = fkDollars;
      FieldStore[1199 - 1].Value[9] = 0x40;
      AreaWrittenDirectly();
    }
    ZeroCurrentRecordArea();
    EXPECT_TRUE(allZero());
    EXPECT_FALSE(AreaCellLent(1190));
  }
  DisposeShortStr(lentText);
}

// A cell lent by a worksheet record gives up its loan when its kind changes
// or it is emptied, and the record's text stays whole (AddressSanitizer
// would see it freed); what the store owned there before the loan is freed
// (LeakSanitizer would see it lost).
TEST_F(FieldStoreTest, ALentCellNeverFreesWhatItLends) {
  unsigned char* text = NewShortStr("a record's own text");
  TFieldCell recordCell{};
  recordCell.Kind = fkLongText;
  SetCellTextBlock(recordCell, text);
  struct End {
    const char* what;
    void (*end)();
    const char* after;  // the cell's text afterwards
  };
  const End ends[] = {
      {"kind 2", [] { SetFieldKind(1150, fkDollars); }, ""},
      {"kind 4 again", [] { SetFieldKind(1150, fkLongText); }, ""},
      {"emptied", [] { EmptyField(1150); }, ""},
      {"cleared", [] { ClearField(1150); }, ""},
      {"a long text written over it", [] { SetFieldStr(1150, "a new text of the page's", false); },
       "a new text of the page's"},
      {"a short text written over it", [] { SetFieldStr(1150, "short", false); }, "short"},
  };
  for (const End& e : ends) {
    SCOPED_TRACE(e.what);
    SetFieldStr(1150, "the store's own long text", false);
    LendAreaCell(1150, recordCell);
    EXPECT_TRUE(AreaCellLent(1150));
    EXPECT_EQ(GetFieldStr(1150), "a record's own text");
    e.end();
    EXPECT_FALSE(AreaCellLent(1150));
    EXPECT_EQ(GetFieldStr(1150), e.after);
    EXPECT_EQ(ShortStrText(text), "a record's own text");
  }
  EmptyField(1150);
  EXPECT_EQ(FieldKind(1150), fkNone);
  // Outside the area nothing is lent.
  LendAreaCell(700, recordCell);
  EXPECT_EQ(FieldKind(700), fkNone);
  EXPECT_FALSE(AreaCellLent(700));
  DisposeShortStr(text);
}

// The check that every text, list and set has one owner finds two records
// of a set sharing one text, a record sharing a list with a field outside
// the area, and an area cell lent a text that no record owns; a store whose
// records each own their own texts passes.
TEST_F(FieldStoreTest, OwnershipCheckFindsABlockWithTwoOwners) {
  auto record = [](int instance, int id, const TFieldCell& cell) {
    auto r = std::make_unique<TWorksheetRecord>();
    r->Instance = static_cast<std::uint16_t>(instance);
    r->FieldId = id;
    r->Cell = cell;
    return r;
  };
  TFieldCell text{};
  ASSERT_TRUE(StoreCellText(text, "a text longer than nine"));
  TFieldCell list{};
  list.Kind = fkList;
  SetCellList(list, NewStringList());
  auto* set = new TWorksheetSet;
  set->push_back(record(1, 713, text));
  set->push_back(record(1, 714, list));
  FieldStore[753 - 1].Kind = fkWorksheets;
  SetCellWorksheets(FieldStore[753 - 1], set);
  EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});
  LendAreaCell(713, text);
  EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});

  set->push_back(record(2, 713, text));  // one text, two records
  FieldStore[404 - 1] = list;            // one list, a record and a field
  const std::vector<std::string> faults = StoreOwnershipFaults();
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0], "set 753 record 1 (instance 1, field 714) and field 404 own one block");
  EXPECT_EQ(faults[1],
            "set 753 record 2 (instance 2, field 713) and set 753 record 0 (instance 1, field 713) own one block");
  // Taken back by hand, so that the store frees each once.
  FieldStore[404 - 1] = TFieldCell{};
  set->back()->Cell = TFieldCell{};

  // A loan of a text that no record owns (a record freed under the area).
  TFieldCell stray{};
  ASSERT_TRUE(StoreCellText(stray, "a text freed by its record"));
  LendAreaCell(1150, stray);
  EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{"field 1150 is lent a block that no record owns"});
  ZeroCurrentRecordArea();
  ClearCell(stray);
  EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});
}

TEST(DateText, EmptyForms) {
  EXPECT_TRUE(DateTextEmpty(""));
  EXPECT_TRUE(DateTextEmpty("     "));
  EXPECT_TRUE(DateTextEmpty("  /  /    "));
  EXPECT_TRUE(DateTextEmpty("  /  /    trailing"));  // only ten characters count
  EXPECT_FALSE(DateTextEmpty("01/07/2000"));
  EXPECT_FALSE(DateTextEmpty(" 1/  /    "));
}

}  // namespace

}  // namespace fieldstore_test
