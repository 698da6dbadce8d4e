#include "program/engine/worksheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/extended.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/listops.h"

namespace worksheets_test {

namespace {

using Layout = std::vector<std::pair<int, int>>;  // (instance, field id) in set order

struct RecordingView : FormViewSink {
  std::vector<std::string> calls;
  void SetNumValue(int id, long double value) override {
    calls.push_back(std::to_string(id) + "=" + std::to_string(static_cast<long long>(value)));
  }
  void SetText(int, const std::string&) override {}
  void Clear(int) override {}
};

class WorksheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    ReturnModified = false;
    OpenWorksheetKind = 0;
    WorkDepreciationEntered = PrimaryDepreciationEntered = NonPrimaryDepreciationEntered = false;
    DepreciationInUseRent = false;
    SetFormViewSink(&view);
  }
  void TearDown() override {
    SetFormViewSink(nullptr);
    FreeFieldStore();
  }

  // Stores the area as instance n of the kind and empties the area, as the
  // frame does when it saves an instance.
  static void SaveArea(int kind, int n) {
    TWorksheetSet* set = CreateWorksheetSet(kind);
    ASSERT_NE(set, nullptr);
    const std::size_t position = RemoveInstanceRecords(*set, n, false);
    InsertAreaRecords(*set, position, n);
    ZeroCurrentRecordArea();
  }

  // Saves instance 1 of kind 4 holding a long text (field 711) and a list of
  // one row (field 714); the list.
  static TStringList* SaveTextAndList() {
    SetFieldStr(711, "the stored long text of the instance", false);
    auto* list = new TStringList;
    list->Add("stored row");
    SetFieldLst(714, list);
    SaveArea(4, 1);
    return list;
  }

  // Saves one instance made of the given amounts.
  static void SaveAmounts(int kind, int n, std::initializer_list<std::pair<int, long double>> amounts) {
    ZeroCurrentRecordArea();
    for (const auto& [id, value] : amounts) {
      SetFieldVal(id, value, false);
    }
    SaveArea(kind, n);
  }

  static Layout LayoutOf(int kind) {
    Layout layout;
    if (const TWorksheetSet* set = WorksheetSet(kind)) {
      for (const auto& record : *set) {
        layout.emplace_back(int{record->Instance}, int{record->FieldId});  // copies: the record is packed
      }
    }
    return layout;
  }

  static const TWorksheetRecord* Find(int kind, int n, int id) {
    for (const auto& record : *WorksheetSet(kind)) {
      if (record->Instance == n && record->FieldId == id) {
        return record.get();
      }
    }
    return nullptr;
  }

  static bool AreaEmpty() {
    for (int id = CurrentRecordFirst; id <= CurrentRecordExtraLast; ++id) {
      if (IsCurrentRecordField(id) && FieldKind(id) != fkNone) {
        return false;
      }
    }
    return true;
  }

  RecordingView view;
};

TEST_F(WorksheetTest, SavingANewInstanceNamesItAndOrdersRecordsDescending) {
  SetFieldVal(720, 50, false);
  SaveArea(4, 1);
  EXPECT_EQ(LayoutOf(4), (Layout{{1, 720}, {1, 710}}));
  EXPECT_EQ(FieldKind(WorksheetField(4)), fkWorksheets);
  EXPECT_TRUE(AreaEmpty());
  LoadWorksheetCells(WorksheetSet(4), 1);
  EXPECT_EQ(GetFieldText(710), "Worksheet No.1");
  ZeroCurrentRecordArea();

  SetFieldVal(1100, 1, false);
  SetFieldVal(749, 2, false);
  SetFieldStr(710, "Beach house", false);
  SaveArea(4, 2);
  EXPECT_EQ(LayoutOf(4), (Layout{{1, 720}, {1, 710}, {2, 1100}, {2, 749}, {2, 710}}));
  EXPECT_EQ(DefaultWorksheetName(12), "Worksheet No.12");
}

TEST_F(WorksheetTest, SavingAnInstanceAgainKeepsItsPlace) {
  for (int n = 1; n <= 3; ++n) {
    SaveAmounts(4, n, {{717, 1000.0L * n}});
  }
  LoadWorksheetCells(WorksheetSet(4), 2);
  EXPECT_EQ(GetFieldVal(717, false), 2000);
  EXPECT_EQ(GetFieldText(710), "Worksheet No.2");
  SetFieldVal(728, 300, false);
  SetFieldStr(710, "Renamed property", false);  // frees the old name: the record no longer owns it
  SaveArea(4, 2);
  EXPECT_EQ(LayoutOf(4), (Layout{{1, 717}, {1, 710}, {2, 728}, {2, 717}, {2, 710}, {3, 717}, {3, 710}}));

  LoadWorksheetCells(WorksheetSet(4), 2);
  EXPECT_EQ(GetFieldText(710), "Renamed property");
  EXPECT_EQ(GetFieldVal(728, false), 300);

  // An instance number without records is appended at the end.
  ZeroCurrentRecordArea();
  SetFieldVal(720, 1, false);
  SaveArea(4, 4);
  EXPECT_EQ(LayoutOf(4).back(), (std::pair<int, int>{4, 710}));
  EXPECT_EQ(WorksheetInstanceCount(WorksheetSet(4)), 4);
}

TEST_F(WorksheetTest, DroppingAndDeletingInstancesRenumbersTheLaterOnes) {
  for (int n = 1; n <= 3; ++n) {
    ZeroCurrentRecordArea();
    SetFieldStr(711, "long text of instance " + std::to_string(n), false);
    SaveArea(4, n);
  }
  TWorksheetSet& set = *WorksheetSet(4);
  // Deleting frees the records with their texts.
  EXPECT_EQ(RemoveInstanceRecords(set, 2, true), 2u);
  RenumberInstancesAbove(set, 2);
  EXPECT_EQ(LayoutOf(4), (Layout{{1, 711}, {1, 710}, {2, 711}, {2, 710}}));
  LoadWorksheetCells(&set, 2);
  EXPECT_EQ(GetFieldText(711), "long text of instance 3");
  ZeroCurrentRecordArea();

  // Nothing to take out: the position is the end of the set.
  EXPECT_EQ(RemoveInstanceRecords(set, 7, true), set.size());

  RemoveInstanceRecords(set, 1, true);
  RenumberInstancesAbove(set, 1);
  RemoveInstanceRecords(set, 1, true);
  EXPECT_TRUE(WorksheetEmpty(4));
  EXPECT_FALSE(WorksheetHasInstances(4));
  EXPECT_EQ(WorksheetInstanceCount(&set), 0);
}

TEST_F(WorksheetTest, ValuesLoadThroughTheSettersWhileCellsLoadAsTheyStand) {
  SetFieldKind(720, fkCents);
  SetFieldVal(720, 12.34L, false);
  SetFieldStr(711, "a long text of the instance", false);
  SetFieldStr(712, "short", false);
  SetFieldChecked(713);
  auto* list = new TStringList;
  list->Add("row");
  SetFieldLst(714, list);
  SaveArea(4, 1);

  LoadWorksheetCells(WorksheetSet(4), 1);
  EXPECT_EQ(FieldKind(720), fkCents);
  EXPECT_EQ(GetFieldText(720), "12.34");
  EXPECT_EQ(GetFieldLst(714), list);
  EXPECT_EQ(std::memcmp(FieldStore[711 - 1].Value, Find(4, 1, 711)->Cell.Value, 10),
            0);  // shared text

  ReturnModified = false;
  LoadWorksheetValues(WorksheetSet(4), 1);
  EXPECT_TRUE(ReturnModified);
  EXPECT_EQ(FieldKind(720), fkDollars);
  EXPECT_EQ(GetFieldVal(720, false), 12.34L);
  EXPECT_EQ(GetFieldText(711), "a long text of the instance");
  EXPECT_NE(std::memcmp(FieldStore[711 - 1].Value, Find(4, 1, 711)->Cell.Value, 8), 0);  // a copy
  EXPECT_EQ(GetFieldText(712), "short");
  EXPECT_TRUE(FieldChecked(713));
  EXPECT_EQ(GetFieldLst(714), list);  // lists stay shared
  EXPECT_EQ(GetFieldText(710), "Worksheet No.1");

  DiscardWorksheetValues();
  EXPECT_TRUE(AreaEmpty());
  LoadWorksheetCells(WorksheetSet(4), 1);  // the records kept their own texts
  EXPECT_EQ(GetFieldText(711), "a long text of the instance");
}

TEST_F(WorksheetTest, LoadingTouchesOnlyTheAreaAndTheInstance) {
  LoadWorksheetCells(nullptr, 1);
  LoadWorksheetValues(nullptr, 1);
  SaveAmounts(4, 1, {{717, 10}});
  SaveAmounts(4, 2, {{717, 20}});
  // A record outside the area would give its pointer a second owner.
  auto stray = std::make_unique<TWorksheetRecord>();
  stray->Instance = 1;
  stray->FieldId = 5;
  stray->Cell = FieldStore[717 - 1];
  stray->Cell.Kind = fkDollars;
  WorksheetSet(4)->push_back(std::move(stray));
  SetFieldVal(5, 99, false);

  SetFieldVal(1150, 7, false);
  LoadWorksheetCells(WorksheetSet(4), 1);
  EXPECT_EQ(GetFieldVal(717, false), 10);
  EXPECT_EQ(GetFieldVal(1150, false), 0);  // the area was emptied first
  EXPECT_EQ(GetFieldVal(5, false), 99);
  LoadWorksheetValues(WorksheetSet(4), 1);
  EXPECT_EQ(GetFieldVal(5, false), 99);
  DiscardWorksheetValues();
}

// A text or list in the area belongs to the store unless a record lent it:
// emptying the area frees the store's own and leaves the records' alone
// (a wrong owner shows as a leak or a double free under the sanitizers).
TEST_F(WorksheetTest, AreaPointersAreTheStoresUnlessARecordLentThem) {
  auto* list = new TStringList;
  list->Add("row");
  auto* emptied = new TStringList;
  emptied->Add("to be emptied");
  SetFieldStr(711, "a long text typed into the area", false);
  SetFieldLst(714, list);
  SetFieldLst(715, emptied);
  EXPECT_FALSE(AreaCellLent(711));
  SaveArea(4, 1);  // the records take them over

  LoadWorksheetCells(WorksheetSet(4), 1);
  EXPECT_TRUE(AreaCellLent(711));
  EXPECT_TRUE(AreaCellLent(714));
  SetFieldStr(711, "a new long text for the instance", false);  // a block of the cell's own
  EXPECT_FALSE(AreaCellLent(711));
  GetFieldLst(715)->Clear();  // left out of the records when stored: the store frees it
  SaveArea(4, 1);
  EXPECT_EQ(Find(4, 1, 715), nullptr);

  // Values: the text copies are the store's, the lists stay lent.
  LoadWorksheetValues(WorksheetSet(4), 1);
  EXPECT_FALSE(AreaCellLent(711));
  EXPECT_TRUE(AreaCellLent(714));
  DiscardWorksheetValues();

  // Typed and never stored: freed when the area is emptied.
  SetFieldStr(1150, "typed but never stored in a record", false);
  auto* stray = new TStringList;
  SetFieldLst(1151, stray);
  RollUpWorksheets(4);
  EXPECT_TRUE(AreaEmpty());

  LoadWorksheetCells(WorksheetSet(4), 1);
  EXPECT_EQ(GetFieldText(711), "a new long text for the instance");
  EXPECT_EQ(GetFieldLst(714), list);
}

// A text or list written over or cleared while the area lends it stays the
// record's until the instance is stored: an instance opened again without
// storing shows what was stored, and storing frees what the record held
// (the sanitizers would see a use after free, a double free or a leak).
TEST_F(WorksheetTest, AnInstanceKeepsItsTextsUntilTheAreaIsStored) {
  TStringList* list = SaveTextAndList();

  LoadWorksheetCells(WorksheetSet(4), 1);
  SetFieldStr(711, "typed over it, then given up", false);
  ClearField(714);
  LoadWorksheetCells(WorksheetSet(4), 1);  // opened again without storing
  EXPECT_EQ(GetFieldText(711), "the stored long text of the instance");
  ASSERT_EQ(GetFieldLst(714), list);
  EXPECT_EQ(StringListItem(list, 0), "stored row");

  SetFieldStr(711, "typed over it and stored", false);
  ClearField(714);
  SaveArea(4, 1);
  LoadWorksheetCells(WorksheetSet(4), 1);
  EXPECT_EQ(GetFieldText(711), "typed over it and stored");
  EXPECT_EQ(Find(4, 1, 714), nullptr);
}

// Storing as a page does: the instance's records are taken out first, then
// the page writes the area and the area is inserted again, or, when the page
// was emptied, the area is cleared and the instance dropped. What the area
// held of the records is the area's once they are gone, so that writing over
// it or clearing it frees it (the sanitizers would see a leak).
TEST_F(WorksheetTest, TheAreaOwnsWhatItHeldOnceTheRecordsAreTakenOut) {
  for (const bool dropped : {false, true}) {
    SCOPED_TRACE(dropped ? "dropped" : "stored");
    SaveTextAndList();

    LoadWorksheetCells(WorksheetSet(4), 1);
    TWorksheetSet* set = WorksheetSet(4);
    const std::size_t position = RemoveInstanceRecords(*set, 1, false);
    EXPECT_FALSE(AreaCellLent(711));
    EXPECT_FALSE(AreaCellLent(714));
    if (dropped) {
      ClearField(711);
      ClearField(714);
      ZeroCurrentRecordArea();
      EXPECT_TRUE(WorksheetEmpty(4));
      continue;
    }
    SetFieldStr(711, "the page's long text, written after", false);
    ClearField(714);
    InsertAreaRecords(*set, position, 1);
    ZeroCurrentRecordArea();
    LoadWorksheetCells(WorksheetSet(4), 1);
    EXPECT_EQ(GetFieldText(711), "the page's long text, written after");
    EXPECT_EQ(Find(4, 1, 714), nullptr);
    ZeroCurrentRecordArea();
    RemoveInstanceRecords(*WorksheetSet(4), 1, true);
  }
}

// The area that shows an instance borrows its texts and lists from the
// records. Stored as another instance (or another kind) while the first is
// still in its set, the new records get copies of their own: no text or
// list ever has two records as owners, and the store frees each once (the
// sanitizers would see a double free).
TEST_F(WorksheetTest, AnInstanceStoredUnderAnotherNumberGetsCopiesOfItsTextsAndLists) {
  for (const int otherKind : {4, 5}) {
    SCOPED_TRACE(otherKind);
    SaveTextAndList();
    LoadWorksheetCells(WorksheetSet(4), 1);
    ASSERT_TRUE(AreaCellLent(711));
    TWorksheetSet* other = CreateWorksheetSet(otherKind);
    const int n = otherKind == 4 ? 2 : 1;
    InsertAreaRecords(*other, RemoveInstanceRecords(*other, n, false), n);
    EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});
    EXPECT_NE(CellTextBlock(Find(otherKind, n, 711)->Cell), CellTextBlock(Find(4, 1, 711)->Cell));
    EXPECT_NE(CellList(Find(otherKind, n, 714)->Cell), CellList(Find(4, 1, 714)->Cell));
    ZeroCurrentRecordArea();
    LoadWorksheetCells(WorksheetSet(otherKind), n);
    EXPECT_EQ(GetFieldText(711), "the stored long text of the instance");
    EXPECT_EQ(StringListItem(GetFieldLst(714), 0), "stored row");
    ClearFieldStore();
  }
}

// A check over the whole return keeps the area aside while it loads every
// instance, with the cells and values routines both, and puts it back when
// it ends: the instance open in the area shows what it showed, at the ends
// of both runs of the area as well, its records' texts and lists lent as
// before and a text typed over one of them still the store's; every text
// then has one owner, and the store frees each once (the sanitizers would
// see a double free).
TEST_F(WorksheetTest, TheAreaKeptAsideForACheckComesBackWithItsLoans) {
  const std::vector<int> lentIds = {710, 749, 1100, 1199};
  SetFieldStr(710, "the instance shown in the frame", false);
  SetFieldStr(749, "the last field of the first run", false);
  auto* list = new TStringList;
  list->Add("a row of the instance");
  SetFieldLst(1100, list);
  SetFieldStr(1199, "the last field of the second run", false);
  SetFieldStr(711, "a text stored with the instance", false);
  SaveArea(4, 1);
  SaveAmounts(4, 2, {{717, 20}});
  LoadWorksheetCells(WorksheetSet(4), 1);
  SetFieldStr(711, "typed over the stored text, not stored yet", false);

  std::vector<TFieldCell> before;
  for (int id = CurrentRecordFirst; id <= CurrentRecordExtraLast; ++id) {
    if (IsCurrentRecordField(id)) before.push_back(FieldStore[id - 1]);
  }
  for (const int id : lentIds) ASSERT_TRUE(AreaCellLent(id)) << id;
  ASSERT_FALSE(AreaCellLent(711));
  {
    const TKeptArea area;
    EXPECT_TRUE(AreaEmpty());
    for (const int id : lentIds) EXPECT_FALSE(AreaCellLent(id)) << id;
    for (int n = 1; n <= 2; ++n) {
      LoadWorksheetValues(WorksheetSet(4), n);
      LoadWorksheetCells(WorksheetSet(4), n);
    }
  }

  std::size_t k = 0;
  for (int id = CurrentRecordFirst; id <= CurrentRecordExtraLast; ++id) {
    if (!IsCurrentRecordField(id)) continue;
    EXPECT_EQ(std::memcmp(&FieldStore[id - 1], &before[k++], sizeof(TFieldCell)), 0) << id;
  }
  for (const int id : lentIds) EXPECT_TRUE(AreaCellLent(id)) << id;
  EXPECT_FALSE(AreaCellLent(711));
  EXPECT_EQ(GetFieldText(710), "the instance shown in the frame");
  EXPECT_EQ(GetFieldText(711), "typed over the stored text, not stored yet");
  EXPECT_EQ(GetFieldLst(1100), list);
  EXPECT_EQ(StoreOwnershipFaults(), std::vector<std::string>{});
  ClearFieldStore();
  EXPECT_EQ(WorksheetSet(4), nullptr);
}

// A list counts as filled when any of its items is: a register whose first
// column is blank on its first row is still stored with the instance, while a
// list of blank items only is left out (and freed by the store) as an empty
// list is.
TEST_F(WorksheetTest, ListsAreStoredUnlessEveryItemIsBlank) {
  struct Case {
    std::vector<std::string> items;
    bool stored;
  };
  const std::vector<Case> cases = {
      {{"", "Shares in Acme", "01/07/2000", "1500"}, true},
      {{"", "", "", "2000"}, true},
      {{"Land", ""}, true},
      {{"", "", ""}, false},
      {{""}, false},
      {{}, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const int n = static_cast<int>(i) + 1;
    ZeroCurrentRecordArea();
    auto* list = new TStringList;
    for (const std::string& item : cases[i].items) {
      list->Add(item);
    }
    SetFieldLst(1120, list);
    SetFieldVal(720, 1, false);
    SaveArea(450, n);
    EXPECT_EQ(Find(450, n, 1120) != nullptr, cases[i].stored);

    LoadWorksheetCells(WorksheetSet(450), n);
    const TStringList* loaded = GetFieldLst(1120);
    if (cases[i].stored) {
      ASSERT_NE(loaded, nullptr);
      ASSERT_EQ(loaded->Count(), static_cast<int>(cases[i].items.size()));
      for (std::size_t k = 0; k < cases[i].items.size(); ++k) {
        EXPECT_EQ(loaded->Strings(static_cast<int>(k)), cases[i].items[k]);
      }
    } else {
      EXPECT_EQ(loaded, nullptr);
    }
    ZeroCurrentRecordArea();
  }
}

TEST_F(WorksheetTest, RentalRollUpOfTwoProperties) {
  SaveAmounts(4, 1, {{717, 1000}, {728, 300}});
  SaveAmounts(4, 2, {{717, 1000}, {728, 300}});
  const Layout before = LayoutOf(4);
  SetFieldVal(720, 5, false);  // whatever the area held is dropped
  RollUpWorksheets(4);
  EXPECT_EQ(GetFieldVal(195, false), 2000);
  EXPECT_EQ(GetFieldVal(196, false), 600);
  EXPECT_EQ(GetFieldVal(197, false), 0);
  EXPECT_EQ(GetFieldVal(198, false), 0);
  EXPECT_EQ(GetFieldVal(199, false), 1400);
  EXPECT_EQ(view.calls.back(), "199=1400");
  EXPECT_TRUE(AreaEmpty());
  // The scratch totals of each property are not stored back.
  EXPECT_EQ(LayoutOf(4), before);
  LoadWorksheetCells(WorksheetSet(4), 2);
  EXPECT_EQ(GetFieldText(710), "Worksheet No.2");
}

TEST_F(WorksheetTest, RentalRollUpOfOneProperty) {
  SaveAmounts(4, 1, {{718, 100}, {742, 50}, {734, 20}, {725, 30}});
  RollUpWorksheets(4);
  EXPECT_EQ(GetFieldVal(195, false), 150);  // 717 + 718 + 742
  EXPECT_EQ(GetFieldVal(196, false), 0);
  EXPECT_EQ(GetFieldVal(197, false), 20);
  EXPECT_EQ(GetFieldVal(198, false), 30);  // other expenses
  EXPECT_EQ(GetFieldVal(199, false), 100);

  // Without a set the labels are reset.
  ClearField(WorksheetField(4));
  RollUpWorksheets(4);
  for (int id = 195; id <= 199; ++id) {
    EXPECT_EQ(GetFieldVal(id, false), 0) << id;
  }
}

// A property's expenses are added from the first to the last, whichever of
// them are filled: 1e20 + 1 rounds back to 1e20, so that the order shows.
TEST_F(WorksheetTest, RentalExpensesAreAddedInTheirOrder) {
  SaveAmounts(4, 1, {{720, 1e20L}, {721, 1}, {725, -1e20L}, {731, 1}, {717, 10}});
  RollUpWorksheets(4);
  EXPECT_EQ(GetFieldVal(198, false), 1);  // other expenses: 739 less 728 and 734
  EXPECT_EQ(GetFieldVal(199, false), 9);
}

// The roll-up lends each record's cell to the area instead of storing its
// value through the setters, and must read and mark the return as that would:
// ReturnModified as after LoadWorksheetValues, and a text where a number is
// expected still refuses the number.
TEST_F(WorksheetTest, RollUpReadsAndMarksTheReturnAsLoadingValuesWould) {
  const auto number = [](TFieldKind kind, long double value) {
    TFieldCell cell{};
    cell.Kind = kind;
    EncodeExtendedTo(value, cell.Value);
    return cell;
  };
  const auto bytes = [](TFieldKind kind, std::initializer_list<std::uint8_t> value) {
    TFieldCell cell{};
    cell.Kind = kind;
    std::copy(value.begin(), value.end(), cell.Value);
    return cell;
  };
  const auto block = [](unsigned char* text) {
    TFieldCell cell{};
    cell.Kind = fkLongText;
    SetCellTextBlock(cell, text);
    return cell;
  };
  const auto list = [](bool lines) {
    TFieldCell cell{};
    cell.Kind = fkList;
    auto* l = new TStringList;
    if (lines) l->Add("row");
    SetCellList(cell, l);
    return cell;
  };
  struct Case {
    const char* what;
    std::function<TFieldCell()> cell;
    bool modified;
  };
  const Case cases[] = {
      {"integer", [&] { return number(fkInteger, 5); }, true},
      {"dollars", [&] { return number(fkDollars, -2.5L); }, true},
      {"cents zero", [&] { return number(fkCents, 0); }, false},
      {"minus zero", [&] { return number(fkDollars, -0.0L); }, false},
      {"not a number",
       [&] {
         return bytes(fkDollars, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F});
       },
       true},
      {"long text", [&] { return block(NewShortStr("a long text of the record")); }, true},
      {"long text, empty", [&] { return block(NewShortStr("")); }, false},
      {"long text, no block", [&] { return block(nullptr); }, false},
      {"short text",
       [&] {
         return bytes(fkShortText, {3, 'a', 'b', 'c'});
       },
       true},
      {"short text, empty",
       [&] {
         return bytes(fkShortText, {0, 'x'});
       },
       false},
      {"checked", [&] { return bytes(fkCheck, {1}); }, true},
      {"unchecked", [&] { return bytes(fkCheck, {0}); }, false},
      {"list", [&] { return list(true); }, false},
      {"kind 0", [&] { return bytes(fkNone, {}); }, false},
      {"kind 9",
       [&] {
         return bytes(static_cast<TFieldKind>(9), {1, 2});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearFieldStore();
    // One instance of one record, in a field no formula of the roll-up uses.
    auto record = std::make_unique<TWorksheetRecord>();
    record->Instance = 1;
    record->FieldId = 1150;
    record->Cell = c.cell();
    CreateWorksheetSet(4)->push_back(std::move(record));
    ReturnModified = false;
    LoadWorksheetValues(WorksheetSet(4), 1);
    const bool loaded = ReturnModified;
    DiscardWorksheetValues();
    EXPECT_EQ(loaded, c.modified);
    ReturnModified = false;
    RollUpWorksheets(4);
    EXPECT_EQ(ReturnModified, loaded);
    EXPECT_TRUE(AreaEmpty());
  }

  // A text in a scratch total refuses the total, which then reads as 0.
  ClearFieldStore();
  ZeroCurrentRecordArea();
  SetFieldVal(742, 100, false);
  SetFieldStr(743, "a text in a number's place", false);
  SaveArea(4, 1);
  RollUpWorksheets(4);
  EXPECT_EQ(GetFieldVal(195, false), 0);
  EXPECT_TRUE(AreaEmpty());

  // So does a text in a label: the labels after it read it as 0.
  ClearFieldStore();
  SetFieldKind(195, fkLongText);  // the roll-up above left a number there
  SetFieldStr(195, "a text in a label", false);
  SaveAmounts(4, 1, {{717, 100}, {728, 30}});
  RollUpWorksheets(4);
  EXPECT_EQ(GetFieldText(195), "a text in a label");
  EXPECT_EQ(GetFieldVal(196, false), 30);
  EXPECT_EQ(GetFieldVal(199, false), -30);
  EXPECT_TRUE(AreaEmpty());
}

TEST_F(WorksheetTest, PrimaryProductionDepreciation) {
  SetFieldVal(336, 777, false);  // typed by the user
  ZeroCurrentRecordArea();
  SetFieldStr(710, "Tractor", false);
  SaveArea(11, 1);
  RollUpWorksheets(11);
  EXPECT_FALSE(PrimaryDepreciationEntered);
  EXPECT_EQ(GetFieldVal(336, false), 777);

  LoadWorksheetCells(WorksheetSet(11), 1);
  SetFieldVal(725, 500, false);
  SaveArea(11, 1);
  RollUpWorksheets(11);
  EXPECT_TRUE(PrimaryDepreciationEntered);
  EXPECT_EQ(GetFieldVal(336, false), 500);
  EXPECT_EQ(GetFieldVal(929, false), 500);
  EXPECT_EQ(GetFieldVal(952, false), 0);
  EXPECT_TRUE(AreaEmpty());
}

TEST_F(WorksheetTest, NonPrimaryDepreciationOverInstances) {
  SaveAmounts(12, 1, {{719, 1000}, {720, 100}});
  SaveAmounts(12, 2, {{1121, 50}, {1123, 10}, {728, 5}, {1122, 40}, {725, 30}});
  RollUpWorksheets(12);
  EXPECT_EQ(GetFieldVal(927, false), 1035);
  EXPECT_EQ(GetFieldVal(928, false), 140);
  EXPECT_EQ(GetFieldVal(929, false), 30);
  EXPECT_EQ(GetFieldVal(953, false), 1035);
  EXPECT_EQ(GetFieldVal(337, false), 170);
  EXPECT_TRUE(NonPrimaryDepreciationEntered);
  EXPECT_FALSE(PrimaryDepreciationEntered);
}

TEST_F(WorksheetTest, WorkDepreciationFeedsOtherIncome) {
  SetFieldVal(951, 42, false);
  SaveAmounts(10, 1, {{719, 300}});
  RollUpWorksheets(10);
  EXPECT_TRUE(WorkDepreciationEntered);
  EXPECT_EQ(GetFieldVal(496, false), 300);
  EXPECT_EQ(GetFieldVal(205, false), 300);
  EXPECT_EQ(GetFieldText(204), "Profit on sale of Work related asset");
  EXPECT_EQ(GetFieldVal(951, false), 0);

  // A rental property's depreciation gives only the three totals.
  WorkDepreciationEntered = false;
  SaveAmounts(185, 1, {{719, 60}, {1122, 7}, {725, 3}});
  SetFieldVal(496, 1, false);
  RollUpWorksheets(185);
  EXPECT_EQ(GetFieldVal(927, false), 60);
  EXPECT_EQ(GetFieldVal(928, false), 7);
  EXPECT_EQ(GetFieldVal(929, false), 3);
  EXPECT_EQ(GetFieldVal(496, false), 1);
  EXPECT_FALSE(WorkDepreciationEntered);
}

// A rental property's depreciation (kinds 180 to 199) sets its own in-use
// flag and writes no owner field: the property's page reads 927 to 929.
TEST_F(WorksheetTest, RentalDepreciationSetsItsFlagAndNoOwnerField) {
  const int owners[] = {336, 337, 496, 951, 952, 953};
  for (int id : owners) SetFieldVal(id, 11, false);
  ZeroCurrentRecordArea();
  SetFieldStr(710, "Hot water system", false);
  SaveArea(181, 1);
  RollUpWorksheets(181);
  EXPECT_FALSE(DepreciationInUseRent) << "a worksheet without an entry";

  SaveAmounts(181, 2, {{725, 400}});
  RollUpWorksheets(181);
  EXPECT_TRUE(DepreciationInUseRent);
  EXPECT_EQ(GetFieldVal(929, false), 400);
  for (int id : owners) EXPECT_EQ(GetFieldVal(id, false), 11) << id;
  EXPECT_FALSE(WorkDepreciationEntered || PrimaryDepreciationEntered || NonPrimaryDepreciationEntered);
  EXPECT_TRUE(AreaEmpty());

  // The roll-up clears the flag first: without the entry it stays clear.
  LoadWorksheetCells(WorksheetSet(181), 2);
  SetFieldVal(725, 0, false);
  SaveArea(181, 2);
  RollUpWorksheets(181);
  EXPECT_FALSE(DepreciationInUseRent);
}

// A new or opened return starts without the last return's depreciation state.
TEST_F(WorksheetTest, ClearFieldStoreClearsTheInUseFlags) {
  SaveAmounts(10, 1, {{719, 300}});
  SaveAmounts(11, 1, {{725, 20}});
  SaveAmounts(12, 1, {{720, 5}});
  SaveAmounts(190, 1, {{1106, 1}});
  for (int kind : {10, 11, 12, 190}) RollUpWorksheets(kind);
  ASSERT_TRUE(WorkDepreciationEntered && PrimaryDepreciationEntered && NonPrimaryDepreciationEntered &&
              DepreciationInUseRent);
  ClearFieldStore();
  EXPECT_FALSE(WorkDepreciationEntered);
  EXPECT_FALSE(PrimaryDepreciationEntered);
  EXPECT_FALSE(NonPrimaryDepreciationEntered);
  EXPECT_FALSE(DepreciationInUseRent);
}

TEST_F(WorksheetTest, TerminationPaymentsRollUp) {
  SaveAmounts(2, 1, {{714, 1000}, {721, 200}, {722, 300}, {725, 1000}, {726, 39}, {727, 10}, {728, 20}});
  ZeroCurrentRecordArea();
  SetFieldChecked(712);
  SetFieldVal(714, 50, false);
  SetFieldVal(721, 5, false);
  SetFieldVal(722, 999, false);
  SetFieldVal(727, 999, false);
  SaveArea(2, 2);
  RollUpWorksheets(2);
  EXPECT_EQ(GetFieldVal(548, false), 1050);
  EXPECT_EQ(GetFieldVal(549, false), 205);
  EXPECT_EQ(GetFieldVal(550, false), 300);
  EXPECT_EQ(GetFieldVal(551, false), 50 + 1 + 10 + 20);
  EXPECT_EQ(GetFieldVal(61, false), 81);
  EXPECT_EQ(GetFieldVal(62, false), 205);
  EXPECT_EQ(GetFieldVal(63, false), 1050);
  EXPECT_EQ(GetFieldVal(205, false), 300);
  EXPECT_EQ(GetFieldText(204), "Non Qualifiyng ETP component");
}

TEST_F(WorksheetTest, KindsWithoutARollUpChangeNothing) {
  SaveAmounts(13, 1, {{719, 300}});
  SetFieldVal(720, 5, false);
  ReturnModified = false;
  RollUpWorksheets(13);
  RollUpWorksheets(19);
  EXPECT_FALSE(ReturnModified);
  EXPECT_EQ(GetFieldVal(720, false), 5);
  EXPECT_TRUE(FieldEmpty(927));
}

TEST_F(WorksheetTest, ASetReplacesWhatTheFieldHeld) {
  SetFieldVal(WorksheetField(4), 12345, false);
  EXPECT_TRUE(WorksheetEmpty(4));
  TWorksheetSet* set = CreateWorksheetSet(4);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(CreateWorksheetSet(4), set);
  EXPECT_EQ(FieldKind(WorksheetField(4)), fkWorksheets);
  EXPECT_TRUE(WorksheetEmpty(4));
  EXPECT_EQ(CreateWorksheetSet(9999), nullptr);  // no such field
  EXPECT_FALSE(WorksheetHasInstances(9999));
}

}  // namespace

}  // namespace worksheets_test
