// Sections 5 and 6 of the asset worksheets (the CGT event, the roll-over and
// the exemption) through the main window's frame: the category's event list,
// the ordered checks of each Section with the control they focus, the
// answers that exclude each other, where Next goes, and a walk through the
// shares' worksheet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/capitalgains/capitalgains.h"
#include "program/capitalgains/tests/cgt_fixture.h"
#include "program/engine/fieldstore.h"
#include "program/engine/listops.h"
#include "program/engine/worksheets.h"
#include "program/shell/tests/pagetest.h"

namespace page_test::eventdeferral_test {

namespace {

// Builds the record expected for a ShowMessage box. Its kind and caption are compared along with
// the text, so both must match what the program shows.
TDialogSeen Message(const std::string& text) { return {"ShowMessage", "morvane2001", text}; }

// Show stores an instance and opens a page over it; Expect then plays the steps, presses Next and
// judges the outcome. Show has to come first, because Expect acts on whatever page is open.
class CgtEventDeferral : public cgt_test::CgtPageTest {
 protected:
  // A page over instance 1 of its kind, which holds a description and what
  // the row seeds.
  void Show(int kind, int page, const std::function<void()>& seed = {}) {
    Run({.Name = "start", .Start = ShowIndex(2216), .Path = {2216}});
    frame->LoadWorksheetInstance(kind, 1);
    SetFieldStr(710, "Asset", false);
    // Runs between the load and the save, so whatever it sets is stored with the instance. It
    // follows the default description and could replace it. An empty function converts to false
    // and is skipped.
    if (seed) seed();
    frame->SaveWorksheetInstance(kind, 1);
    ASSERT_EQ(Do(ShowIndex(page)), "");
    ASSERT_EQ(Shown(), page);
  }
  // Stores the cells flat, without checking their number, so the caller must pass whole rows:
  // eight cells for field 737, six for 738 and 1193, with empty strings for blank cells.
  static void SeedList(int field, const std::vector<std::string>& cells) {
    TStringList* list = NewStringList();
    for (const std::string& cell : cells) StringListAdd(list, cell);
    SetFieldLst(field, list);
  }
  // The steps, then Next: the message and its focus, or the page that follows.
  void Expect(const std::vector<TPageStep>& steps, const std::string& message, const std::string& focus, int next) {
    for (const TPageStep& step : steps) ASSERT_EQ(Do(step), "") << step.Describe();
    // The message decides the kind of test: with a text the focus is checked and next is ignored,
    // without one the reverse holds.
    if (!message.empty()) {
      ASSERT_EQ(Do(Answer(mrOk)), "");
    }
    ASSERT_EQ(Do(Next()), "");
    if (message.empty()) {
      EXPECT_EQ(Shown(), next);
      EXPECT_TRUE(Dialogs().empty());
      return;
    }
    // Comparing the whole list also proves that the checks stop at the first failure, since a
    // second message would make it longer.
    EXPECT_EQ(Dialogs(), std::vector<TDialogSeen>{Message(message)});
    EXPECT_EQ(Screen->ActiveControl(), OnPage<TWinControl>(focus));
  }
};

TEST_F(CgtEventDeferral, Section5Lists) {
  Show(451, 2211);
  auto* events = OnPage<TComboBox>("CGTEventTextComboBox");
  std::vector<std::string> offered;
  // Copied out so that one comparison covers the order and the number of entries as well as their
  // texts.
  for (int i = 0; i < events->Items()->Count(); ++i) offered.push_back(events->Items()->Strings(i));
  EXPECT_EQ(offered, (std::vector<std::string>{
                         "A1 - Disposal of a CGT asset", "C2 - Cancellation, surrender and similar endings",
                         "E1 - Creating a trust over a CGT asset", "E2 - Transferring a CGT asset to a trust",
                         "G2 - Shifts in share values", "G3 - Liquidator declares shares worthless",
                         "K4 - CGT asset starts being trading stock", "K6 - Pre-CGT shares or trust interest"}));
  // An index of -1 means that nothing is chosen yet.
  EXPECT_EQ(events->ItemIndex(), -1);
  EXPECT_TRUE(OnPage<TControl>("PercDisposedEdit")->Visible());
  // Typing the code alone picks the event. Field 1100 takes the code and field 749 the zero-based
  // position in the list: A1 is 0, C2 is 1, and so on up to G3 at 5.
  ASSERT_EQ(Do(Type("CGTEventTextComboBox", "G3")), "");
  EXPECT_EQ(GetFieldStr(1100), "G3");
  EXPECT_EQ(GetFieldVal(749, false), 5);

  Show(458, 2292);
  // Looked up again because the combo box now belongs to another page.
  events = OnPage<TComboBox>("CGTEventTextComboBox");
  // The escape \xA0 is a single byte, a non-breaking space in Windows-1252. It ends before "on"
  // because "o" is not a hexadecimal digit; a letter from a to f there would be read as part of
  // it.
  EXPECT_EQ(events->Items()->Strings(4),
            "C3 - End of an option to acquire shares and so\xA0on *Does not apply to individual taxpayers");
  // The list of codes runs parallel to the list of texts, so position 4 is C3 in both.
  EXPECT_EQ(OnPage<TComboBox>("CGTEventCodeComboBox")->Items()->Strings(4), "C3");
  EXPECT_FALSE(OnPage<TControl>("PercDisposedEdit")->Visible());
}

// Each row opens page 2249 of kind 454 with an acquisition date and sometimes one further date,
// then types an event that breaks one rule. Only the "answered" row gets through to 2250.
TEST_F(CgtEventDeferral, Section5Checks) {
  const std::string chooseEvent = "You must select the CGT Event type from the drop down box.";
  const struct {
    // More than a label: the loop searches it for "expense", "receipt" and "cost base" to decide
    // what is stored beforehand. Rewording a name can therefore change the data of its row.
    const char* name;
    // A typed 0 counts as proceeds, which is why the first row is asked for an event, while an
    // event with the proceeds left empty gets a different message.
    std::vector<TPageStep> steps;
    std::string message;
    const char* focus;
  } rows[] = {
      {"proceeds typed 0 and no event", {Type("CapitalProceedsEdit", "0")}, chooseEvent, "CGTEventTextComboBox"},
      {"an event without proceeds",
       {Type("CGTEventTextComboBox", "A1")},
       "You must either enter an amount or delete the selected CGT Event type from the drop down box.",
       "CGTEventTextComboBox"},
      {"an event before an expense",
       {Type("CGTEventTextComboBox", "A1"), Type("DateofCGTEventEdit", "01/02/2000"),
        Type("CapitalProceedsEdit", "9000")},
       "The date asset disposed of cannot be earlier than date an expense was incurred.",
       "DateofCGTEventEdit"},
      {"an event before a receipt",
       {Type("CGTEventTextComboBox", "A1"), Type("DateofCGTEventEdit", "01/04/2000"),
        Type("CapitalProceedsEdit", "9000")},
       "The date asset disposed of cannot be earlier than date non-assessable receipt received.",
       "DateofCGTEventEdit"},
      {"no event date",
       {Type("CGTEventTextComboBox", "A1"), Type("CapitalProceedsEdit", "9000")},
       "You must enter the date of the CGT event.",
       "DateofCGTEventEdit"},
      {"an event before the acquisition",
       {Type("CGTEventTextComboBox", "A1"), Type("DateofCGTEventEdit", "30/06/1994"),
        Type("CapitalProceedsEdit", "9000")},
       "Check dates. A CGT event cannot occur prior to acquisition.",
       "DateofCGTEventEdit"},
      {"an event before the cost base date",
       {Type("CGTEventTextComboBox", "A1"), Type("DateofCGTEventEdit", "01/07/1995"),
        Type("CapitalProceedsEdit", "9000")},
       "Check dates. You cannot have a CGT event date prior to cost base effective date.",
       "DateofCGTEventEdit"},
      {"a date without proceeds",
       {Type("DateofCGTEventEdit", "01/07/2000")},
       "You must enter the proceeds for this event.\r\nIf gain or loss is being deferred you can enter 0",
       "CapitalProceedsEdit"},
      {"21/09/1999 unanswered",
       {Type("CGTEventTextComboBox", "A1"), Type("CapitalProceedsEdit", "9000"),
        Type("DateofCGTEventEdit", "21/09/1999"), Type("CapitalProceedsEdit", "")},
       "If CGT event date was 21/09/1999, you must answer Yes or No.",
       "PreLegalYesCheckBox"},
      {"answered",
       {Type("CGTEventTextComboBox", "A1"), Type("DateofCGTEventEdit", "01/07/2000"),
        Type("CapitalProceedsEdit", "9000")},
       "",
       ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const bool dated = std::string(r.name).find("expense") != std::string::npos;
    const bool received = std::string(r.name).find("receipt") != std::string::npos;
    // Capturing by reference is sound here, since Show calls the function before it returns and
    // keeps no copy.
    Show(454, 2249, [&] {
      // Stored for each row. The "before the acquisition" row types 30/06/1994, one day earlier.
      SetFieldStr(726, "01/07/1994", false);
      // The row's event on 01/07/1995 lies after the acquisition but a month before this date, so
      // the acquisition check passes and the cost base check is the one that answers.
      if (std::string(r.name).find("cost base") != std::string::npos) SetFieldStr(729, "01/08/1995", false);
      // The event of this row is on 01/02/2000, a month before the expense.
      if (dated) SeedList(737, {"2A - Incidentals", "01/03/2000", "01/03/2000", "", "10.00", "", "", ""});
      // The event is on 01/04/2000 and the receipt on 01/05/2000, again a month too early.
      if (received) SeedList(738, {"01/05/2000", "", "", "100", "", ""});
    });
    Expect(r.steps, r.message, r.focus, 2250);
  }
}

// This category offers a single event, and with nothing entered Next passes without a message,
// going from 2309 to 2311.
TEST_F(CgtEventDeferral, Section5NextForCeasingResidency) {
  Show(461, 2309);
  EXPECT_EQ(OnPage<TComboBox>("CGTEventTextComboBox")->Items()->Count(), 1);
  Expect({}, "", "", 2311);
}

TEST_F(CgtEventDeferral, Section6Answers) {
  // The check boxes fetched below belong to this page and are used only until the next Show.
  Show(451, 2212, [] { SetFieldStr(714, "SA", false); });
  auto* automaticYes = OnPage<TCheckBox>("Q3YesCheckBox");
  auto* scripYes = OnPage<TCheckBox>("ScripforScripYesCheckBox");
  auto* scripNo = OnPage<TCheckBox>("ScripforScripNoCheckBox");
  // The follow-up questions stay disabled until the roll-over question is answered with Yes.
  EXPECT_FALSE(automaticYes->Enabled() || scripYes->Enabled());
  EXPECT_TRUE(OnPage<TCheckBox>("Q1CheckBox")->Enabled());
  ASSERT_EQ(Do(Click("Q2YesCheckBox")), "");
  EXPECT_TRUE(automaticYes->Enabled() && scripYes->Enabled());
  ASSERT_EQ(Do(Click("Q3YesCheckBox")), "");
  // A Yes to the automatic question ticks No for scrip by itself, because the two exclude each
  // other.
  EXPECT_TRUE(scripNo->Checked());
  ASSERT_EQ(Do(Click("ScripforScripYesCheckBox")), "");
  // The exclusion works the other way too: Yes for scrip moves the automatic answer from Yes to No
  // and clears the No that was ticked for scrip.
  EXPECT_FALSE(automaticYes->Checked());
  EXPECT_TRUE(OnPage<TCheckBox>("Q3NoCheckBox")->Checked());
  EXPECT_FALSE(scripNo->Checked());
  // Withdrawing the roll-over must also clear and disable the answers that depend on it, so that
  // no stale Yes remains in the stored fields checked below.
  ASSERT_EQ(Do(Click("Q2NoCheckBox")), "");
  EXPECT_FALSE(scripYes->Checked() || scripYes->Enabled() || automaticYes->Enabled());
  EXPECT_FALSE(FieldChecked(724) || FieldChecked(722) || FieldChecked(723));

  // The first check box depends on category and code: enabled for 451 with "SA", hidden for 455
  // with "A", and disabled for 457 with "ON".
  Show(455, 2260, [] { SetFieldStr(714, "A", false); });
  EXPECT_FALSE(OnPage<TControl>("Q1CheckBox")->Visible());
  Show(457, 2283, [] { SetFieldStr(714, "ON", false); });
  EXPECT_FALSE(OnPage<TCheckBox>("Q1CheckBox")->Enabled());
}

TEST_F(CgtEventDeferral, Section6Checks) {
  const std::string yesOrNo = "You must select either 'Yes' or 'No'.";
  const struct {
    const char* name;
    int kind, page;
    // Each of the first three rows answers one question more than the row before it, so the check
    // moves on from Q2 to Q3 and then to scrip.
    std::vector<TPageStep> steps;
    std::string message;
    const char* focus;
  } rows[] = {
      {"roll-over unanswered after an event",
       451,
       2212,
       {},
       "You must advise if the gain or loss for this event can be deferred",
       "Q2YesCheckBox"},
      {"automatic unanswered", 451, 2212, {Click("Q2YesCheckBox")}, yesOrNo, "Q3YesCheckBox"},
      {"scrip unanswered",
       451,
       2212,
       {Click("Q2YesCheckBox"), Click("Q3NoCheckBox")},
       yesOrNo,
       "ScripforScripYesCheckBox"},
      {"main residence days without the total",
       454,
       2250,
       {Click("Q2NoCheckBox"), Type("PResNoofDaysEdit1", "30")},
       "If either principal residence fiel is present, then both must be completed.",
       "PResNoofDaysEdit1"},
      {"real estate answered",
       454,
       2250,
       {Click("Q2NoCheckBox"), Type("PResNoofDaysEdit1", "30"), Type("PResNoofDaysEdit2", "3000")},
       "",
       ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Field 739 is the event date. With it stored the roll-over question must be answered;
    // Section6Next leaves it out and gets past the same page 2250 with no answers.
    Show(r.kind, r.page, [] { SetFieldStr(739, "01/07/2000", false); });
    // Page 2251 matters only to the row without a message, which starts from 2250.
    Expect(r.steps, r.message, r.focus, 2251);
  }
}

TEST_F(CgtEventDeferral, Section6Next) {
  const struct {
    const char* name;
    int kind, page;
    // Decides whether a payments row is stored. For rights it changes the way on from 2271: 2272
    // with a row, 2273 without.
    bool receipts;
    int next;
  } rows[] = {
      {"rights without receipts", 456, 2271, false, 2273},
      {"rights with receipts", 456, 2271, true, 2272},
      {"units with payments", 452, 2230, true, 2231},
      {"real estate", 454, 2250, true, 2251},
      {"other assets", 458, 2293, false, 2294},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Show(r.kind, r.page, [&] {
      // Returns before the list is made, so the field is not set at all, rather than set to an
      // empty list.
      if (!r.receipts) return;
      // Kind 452 keeps these payments in field 1193, the other kinds used here in 738; the row has
      // six cells in both.
      SeedList(r.kind == 452 ? 1193 : 738, {"01/05/2000", "", "", "100", "", ""});
    });
    Expect({}, "", "", r.next);
  }
}

// Shares from the gate through Sections 1, 3, 4, 5 and 6 to the non-assessable
// payments worksheet: one instance holds what each Section recorded.
TEST_F(CgtEventDeferral, WalkThroughShares) {
  // Yes itself turns the first page, and the six Next steps turn the rest, which makes eight
  // pages. Section 2 on 2208 is not among them, while the payments answer given in Section 1
  // brings 2210 into the path.
  Run({.Name = "shares",
       .Start = ShowIndex(2205),
       .Steps = {Yes(), Next(), Type("DescEdit", "BHP"), Type("DateofAcqEdit", "01/07/1995"),
                 Click("NonAssPayYesCheckBox"), Next(), TypeCell("XGrid1", 3, 1, "Broker"), Next(),
                 TypeCell("XGrid1", 0, 1, "01/07/1998"), TypeCell("XGrid1", 3, 1, "500"), Next(),
                 Type("CGTEventTextComboBox", "A1"), Type("TypeTextComboBox", "N"),
                 Type("DateofCGTEventEdit", "01/07/2000"), Type("CapitalProceedsEdit", "9000"), Next(),
                 Click("Q2NoCheckBox"), Next()},
       .Path = {2205, 2206, 2207, 2209, 2210, 2211, 2212, 2213}});
  // Reads the stored worksheet rather than the controls, so it shows that each page's entries
  // reached the same instance.
  Instance(451, 1, [] {
    EXPECT_EQ(GetFieldStr(710), "BHP");
    // No step enters "SN" as such, nor the "G1" expected in field 748; the pages supply both
    // values.
    EXPECT_EQ(GetFieldStr(714), "SN");
    ASSERT_NE(GetFieldLst(737), nullptr);
    // The lists are flat, so index 3 is column 3 of the first row, where "Broker" was typed.
    EXPECT_EQ(GetFieldLst(737)->Strings(3), "Broker");
    ASSERT_NE(GetFieldLst(738), nullptr);
    EXPECT_EQ(GetFieldLst(738)->Strings(0), "01/07/1998");
    EXPECT_EQ(GetFieldLst(738)->Strings(3), "500");
    EXPECT_EQ(GetFieldStr(739), "01/07/2000");
    EXPECT_EQ(GetFieldVal(742, false), 9000);
    EXPECT_EQ(GetFieldStr(1100), "A1");
    EXPECT_EQ(GetFieldStr(748), "G1");
    // Clicking No on the roll-over question sets 721 and must leave 720, its counterpart,
    // unticked.
    EXPECT_TRUE(FieldChecked(721));
    EXPECT_FALSE(FieldChecked(720));
    EXPECT_TRUE(FieldChecked(1167));
  });
}

}  // namespace

}  // namespace page_test::eventdeferral_test
