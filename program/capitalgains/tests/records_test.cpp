// The capital gains records through the main window's frame: asset worksheet
// instances made, named and dropped by Section 1, the instance each later
// page edits (the carry, and the category of the page), the blank step page,
// the worksheet panel's Delete, and the progress marker.
//
// Stand-in pages take the places of the Sections that later pages fill:
// TTestCgtSection1 (description and acquisition date) as TQCGT_08, and
// TTestCgtSection (capital proceeds, the hidden edit) as the later Sections.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/cgtcombos.h"
#include "program/engine/worksheets.h"
#include "program/shell/dispatch.h"
#include "program/shell/framelinks.h"
#include "program/shell/tests/pagetest.h"

void RegisterCgtTestPages();

namespace page_test::records_test {

namespace {

constexpr const char* kCreateNew = "** Create new worksheet **";

void StandIn(const std::string& className, const std::string& standIn) {
  RegisterPageClassName(className, [standIn](TComponent* owner) { return CreatePageOfClass(standIn, owner); });
}

void RegisterStandIns() {
  RegisterCgtTestPages();
  StandIn("TQCGT_08", "TTestCgtSection1");
  for (const char* name : {"TQCGT_11", "TQCGT_58"}) StandIn(name, "TTestCgtSection");
}

// The description (field 710) of each stored instance of a kind, in order.
std::vector<std::string> Names(int kind) {
  std::vector<std::string> names;
  const TWorksheetIndex index(WorksheetSet(kind));
  for (int n = 1; n <= index.Instances(); ++n) {
    std::string name = "<none>";
    for (const TWorksheetRecord* r : index.Records(n))
      if (r->FieldId == CurrentRecordFirst) name = CellText(r->Cell);
    names.push_back(name);
  }
  return names;
}

// The capital proceeds (field 742) stored in an instance; 0 when it has none.
long double Proceeds(int kind, int n) {
  const TWorksheetIndex index(WorksheetSet(kind));
  if (n > index.Instances()) return -1;
  for (const TWorksheetRecord* r : index.Records(n))
    if (r->FieldId == 742) return CellNumber(r->Cell);
  return 0;
}

class CgtRecords : public PageTest {
 protected:
  CgtRecords() : PageTest({RegisterCapitalGainsPages, RegisterStandIns}) {}

  // A new return on the trust information question (no worksheet open),
  // then the instances of a kind stored as their pages leave them, the
  // proceeds of instance n being 100 * n.
  void StoreInstances(int kind, const std::vector<std::string>& names) {
    for (int n = 1; n <= static_cast<int>(names.size()); ++n) {
      frame->LoadWorksheetInstance(kind, n);
      SetFieldStr(CurrentRecordFirst, names[n - 1], false);
      SetFieldVal(742, 100.0L * n, false);
      frame->SaveWorksheetInstance(kind, n);
    }
  }
  void StartWithInstances() {
    Run({.Name = "start", .Start = ShowIndex(2216), .Path = {2216}});
    StoreInstances(451, {"BHP", "Telstra"});
    StoreInstances(452, {"Growth fund", "Income fund"});
    StoreInstances(454, {"House", "Flat", "Shop"});
  }
  void Step(const TPageStep& step) { ASSERT_EQ(Do(step), "") << step.Describe(); }
  void Pick(int index) {
    frame->lstPickList->SetItemIndex(index);
    frame->lstPickList->Click();
  }
  std::vector<std::string> PickList() const {
    std::vector<std::string> items;
    for (int i = 0; i < frame->lstPickList->Items()->Count(); ++i)
      items.push_back(frame->lstPickList->Items()->Strings(i));
    return items;
  }
  std::string DescLabel() const {
    auto* label = dynamic_cast<TControl*>(vcltest::FindByName("DescLabel", CurPage));
    return label == nullptr ? "<no label>" : label->Caption();
  }
  void Erase(const char* edit) { vcltest::Find<TTaxEdit>(edit, CurPage)->SetText(""); }
};

// Section 1 makes an instance each time, names one without a description by
// its number, and drops the one left with neither description nor date; the
// instances after it move down by one.
TEST_F(CgtRecords, SectionOneMakesNamesAndDropsInstances) {
  Run({.Name = "first instance",
       .Start = ShowIndex(2246),
       .Steps = {Type("DescEdit", "House"), Type("DateofAcqEdit", "01/07/1995")},
       .Path = {2246}});
  EXPECT_EQ(OpenWorksheetKind, 454);
  EXPECT_TRUE(frame->ActionPanel->Visible());
  EXPECT_EQ(PickList(), (std::vector<std::string>{kCreateNew}));
  // A pick stores the instance shown before the list is filled again, so the
  // list names an instance only from the pick after it was typed.
  Pick(0);  // stores the first
  Pick(1);  // "** Create new worksheet **": the second
  Step(Type("DateofAcqEdit", "02/02/1996"));
  Pick(1);  // stores the second, saved with its date alone
  Pick(2);  // a third
  Step(Type("DescEdit", "Shop"));
  Pick(1);  // stores the third, back to the second
  EXPECT_EQ(PickList(), (std::vector<std::string>{"House", "Worksheet No.2", "Shop", kCreateNew}));
  EXPECT_EQ(Names(454), (std::vector<std::string>{"House", "Worksheet No.2", "Shop"}));

  // The second left with both erased: gone, and the shop is the second now.
  Erase("DescEdit");
  Erase("DateofAcqEdit");
  Step(Next());
  EXPECT_EQ(Shown(), 2247);
  EXPECT_EQ(Names(454), (std::vector<std::string>{"House", "Shop"}));
  EXPECT_EQ(GetFieldWorksheets(CgtSetField(454)), WorksheetSet(454));
}

// The instance a page edits: by its own category and the carry made in it.
TEST_F(CgtRecords, EachPageEditsItsCategorysCarriedOrFirstInstance) {
  struct {
    const char* name;
    int cgtKind;
    bool carry;
    int carriedKind;
    int carriedInstance;
    int page;
    int kind;      // opened
    int instance;  // edited
    const char* desc;
    bool carryAfter;  // Section 1 ends the carry
  } const rows[] = {
      {"carry clear: instance 1", 454, false, 454, 3, 2247, 454, 1, "House", false},
      {"carry on instance 3", 454, true, 454, 3, 2247, 454, 3, "Shop", true},
      {"the page's own category, not CgtKind", 452, false, 0, 0, 2214, 451, 1, "BHP", false},
      {"a carry of another kind counts as clear", 451, true, 452, 2, 2214, 451, 1, "BHP", true},
      {"section 1 opens the carried instance", 452, true, 452, 2, 2219, 452, 2, "No Asset Selected", false},
      {"section 1 ignores a carry of another kind", 451, true, 452, 2, 2207, 451, 3, "No Asset Selected", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    StartWithInstances();
    CgtKind = r.cgtKind;
    CgtCarryFlag = r.carry;
    CgtCarriedKind = r.carriedKind;
    CgtCarriedInstance = r.carriedInstance;
    Step(ShowIndex(r.page));
    EXPECT_EQ(OpenWorksheetKind, r.kind);
    EXPECT_EQ(frame->CurrentWorksheetNo, r.instance);
    EXPECT_EQ(CgtKind, r.kind);
    EXPECT_EQ(DescLabel(), r.desc);
    EXPECT_EQ(CgtCarryFlag, r.carryAfter);
  }
}

// Section 1 carries the instance it shows; the next page edits it and leaves
// the others alone.
TEST_F(CgtRecords, SectionOneCarriesItsInstanceOn) {
  StartWithInstances();
  Step(ShowIndex(2246));
  EXPECT_EQ(PickList(), (std::vector<std::string>{"House", "Flat", "Shop", kCreateNew}));
  Pick(2);
  Step(Next());
  ASSERT_EQ(Shown(), 2247);
  EXPECT_EQ(DescLabel(), "Shop");
  EXPECT_FALSE(frame->ActionPanel->Visible());
  EXPECT_EQ(GetFieldVal(742, false), 300);
  Erase("ProceedsEdit");
  Step(Type("ProceedsEdit", "950"));
  Step(Next());
  EXPECT_EQ(Names(454), (std::vector<std::string>{"House", "Flat", "Shop"}));
  EXPECT_EQ(Proceeds(454, 3), 950);
  EXPECT_EQ(Proceeds(454, 1), 100);
}

// The blank step page keeps the carried instance as it was and goes on by one
// step; at each of its indexes it is the blank page.
TEST_F(CgtRecords, BlankStepPage) {
  StartWithInstances();
  CgtCarryFlag = true;
  CgtCarriedKind = 452;
  CgtCarriedInstance = 2;
  Step(ShowIndex(2224));
  EXPECT_EQ(ClassShown(), "TQCGT_18e");
  EXPECT_EQ(frame->CurrentWorksheetNo, 2);
  EXPECT_FALSE(frame->BtnIntHelp->Visible());
  EXPECT_FALSE(frame->ActionPanel->Visible());
  const std::size_t records = WorksheetSet(452)->size();
  Step(Next());
  EXPECT_EQ(Shown(), 2225);
  EXPECT_EQ(Names(452), (std::vector<std::string>{"Growth fund", "Income fund"}));
  EXPECT_EQ(Proceeds(452, 2), 200);
  EXPECT_EQ(WorksheetSet(452)->size(), records);

  for (int index : {2226, 2227, 2228, 2239, 2310}) {
    Run({.Name = "blank " + std::to_string(index),
         .Start = ShowIndex(index),
         .Steps = {Next()},
         .Path = {index, index + 1}});
  }
}

// Delete on the worksheet panel refuses for a capital gains kind, before it
// asks anything, and the set stays as it was.
TEST_F(CgtRecords, DeleteRefusesCapitalGainsWorksheets) {
  StartWithInstances();
  Step(ShowIndex(2207));
  Pick(0);
  TDialogScript::Clear();
  Step(Answer(mrOk));
  Step(Click("btnRemove"));
  EXPECT_EQ(Dialogs(), (std::vector<TDialogSeen>{{"ShowMessage", "morvane2001",
                                                  "Worksheets cannot be deleted. Edit existing worksheets only."}}));
  EXPECT_EQ(Names(451), (std::vector<std::string>{"BHP", "Telstra"}));
  EXPECT_EQ(Shown(), 2207);
  EXPECT_EQ(frame->CurrentWorksheetNo, 1);
}

// The progress marker: made an integer field, only raised, and the navigator
// from 13 on.
TEST_F(CgtRecords, ProgressMarker) {
  struct {
    const char* name;
    TFieldValue seed;
    int raise;
    int entry;
    long double marker;
    bool navigator;
  } const rows[] = {
      {"a text becomes an integer", Text(588, "x"), 1, 0, 1, false},
      {"never lowered", Number(588, 12), 5, 4, 12, false},
      {"a number of another kind is kept", Number(588, 7), 3, 0, 7, false},
      {"13 shows the navigator", Number(588, 12), 13, 12, 13, true},
      {"and so does a lower gate after it", Number(588, 13), 5, 4, 13, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Run({.Name = r.name, .Seeds = {r.seed}, .Start = ShowIndex(2216), .Path = {2216}});
    RaiseCgtProgress(r.raise, r.entry);
    EXPECT_EQ(FieldKind(CgtProgressField), fkInteger);
    EXPECT_EQ(GetFieldVal(CgtProgressField, false), r.marker);
    EXPECT_EQ(frame->CGTNavigatorPanel->Visible(), r.navigator);
    EXPECT_EQ(frame->CGTItemsListBox->ItemIndex(), r.navigator ? r.entry : -1);
  }
}

// Each category's entry in the frame's navigator is the one the table names.
TEST_F(CgtRecords, CategoriesMatchTheNavigator) {
  const TStrings* entries = frame->CGTItemsListBox->Items();
  for (const TCgtCategory& c : CgtCategories) {
    ASSERT_LT(c.NavigatorEntry, entries->Count());
    EXPECT_EQ(entries->Strings(c.NavigatorEntry), c.NavigatorText) << c.Kind;
  }
}

// Each entry of the frame's capital gains list leads to its page, through the
// link the capital gains pages set; an index past the list leads nowhere.
TEST_F(CgtRecords, TheNavigatorsEntriesLeadToTheirPages) {
  const int pages[] = {2204, 2216, 2217, 2234, 2242, 2253, 2263, 2275, 2287, 2296, 2301, 2304, 2313, 2316, 2317};
  ASSERT_EQ(frame->CGTItemsListBox->Items()->Count(), static_cast<int>(std::size(pages)));
  for (int i = 0; i < static_cast<int>(std::size(pages)); ++i) {
    int section = 0, step = 0;
    ASSERT_TRUE(FrameLinks.NavigatorListPage(i, section, step)) << i;
    EXPECT_EQ(section * 100 + step, pages[i]) << i;
  }
  int section = 0, step = 0;
  EXPECT_FALSE(FrameLinks.NavigatorListPage(15, section, step));
  EXPECT_FALSE(FrameLinks.NavigatorListPage(-1, section, step));
  // A click on the list shows the entry's page.
  Run({.Name = "list", .Start = ShowIndex(2216), .Path = {2216}});
  frame->CGTNavigatorPanel->Show();
  frame->CGTItemsListBox->SetItemIndex(12);
  frame->CGTItemsListBox->Click();
  EXPECT_EQ(Shown(), 2313);
}

// The entry a coded list's field pair holds: the index only while the code
// field holds a text that is not blank (the pages of Sections 1, 5 and 8 and
// the roll-over page read their lists through this one rule).
TEST_F(CgtRecords, TheCodedListsStoredEntryNeedsACode) {
  struct {
    const char* name;
    const char* code;  // null: the field is left empty
    int stored;
  } const rows[] = {
      {"a code", "SN", 1},
      {"no code", nullptr, -1},
      {"an empty code", "", -1},
      {"a blank code", "  ", -1},
  };
  for (const auto& r : rows) {
    ClearFieldStore();
    SetFieldInt(713, 1, false);
    if (r.code != nullptr) SetFieldStr(714, r.code, false);
    EXPECT_EQ(StoredEntry(713, 714), r.stored) << r.name;
  }
}

// The tables every later capital gains page reads.
TEST(CgtTables, CategoriesPagesAndAssetTypes) {
  for (const TCgtCategory& c : CgtCategories) {
    EXPECT_EQ(CgtCategoryOfKind(c.Kind), &c);
    EXPECT_EQ(c.SetField, CgtSetField(c.Kind));
    EXPECT_EQ(CgtKindOfPage(c.FirstPage), c.Kind);
    EXPECT_EQ(CgtKindOfPage(c.LastPage), c.Kind);
  }
  // Outside the categories: the introduction, the trust information question,
  // the losses and the choices.
  for (int page : {2201, 2203, 2216, 2299, 2300, 2316, 2318}) EXPECT_EQ(CgtKindOfPage(page), 0) << page;
  EXPECT_EQ(CgtCategoryOfKind(450), nullptr);
  EXPECT_EQ(CgtCategoryOfKind(463), nullptr);
  int active = 0;
  for (const TCgtAssetType& t : CgtAssetTypes) active += IsActiveAssetCode(t.Code) ? 1 : 0;
  EXPECT_EQ(active, 5);
  EXPECT_TRUE(IsActiveAssetCode(" G "));
  EXPECT_FALSE(IsActiveAssetCode("GA"));
  EXPECT_FALSE(IsActiveAssetCode(""));
}

}  // namespace

}  // namespace page_test::records_test
