// A date typed into a page's date edit, then the frame's button pressed by
// its letter: the button takes the focus as a click on it does, so the edit
// reads its date when it is left, before the page's checks and before the
// frame stores the page. A text that is no date keeps the focus in the edit,
// and the button does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/vcl.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/engine/worksheets.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/pages/pages.h"
#include "program/shell/tests/pagetest.h"
#include "program/validation/pages/pages.h"

namespace page_test::keyeddates_test {

namespace {

class KeyedDates : public PageTest {
 protected:
  KeyedDates()
      : PageTest({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                  RegisterCapitalGainsPages}) {}
};

const TShiftState kAlt{ssAlt};

// A shares worksheet from the gate through Sections 1 and 3 to Section 5,
// whose event and proceeds are chosen and typed.
std::vector<TPageStep> ToSection5() {
  return {Yes(),
          Next(),
          Type("DescEdit", "BHP"),
          Type("DateofAcqEdit", "01/07/1995"),
          Click("NonAssPayNoCheckBox"),
          Next(),
          TypeCell("XGrid1", 3, 1, "Broker"),
          Next(),
          Type("CGTEventTextComboBox", "A1"),
          Type("TypeTextComboBox", "N"),
          Type("CapitalProceedsEdit", "9000")};
}

std::vector<TPageStep> Then(std::vector<TPageStep> steps, const std::vector<TPageStep>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

TEST_F(KeyedDates, TheDateTypedIsTakenBeforeTheLettersButtonActs) {
  const TDialogSeen notADate{"MessageDlg", "Error", "The date must be in dd/mm/yyyy format !"};
  const struct {
    TPageCase row;
    int field;
    int kind;  // the worksheet kind whose instance 1 stores the field; 0: the return's field
    std::string stored;
  } rows[] = {
      {{.Name = "the date of the CGT event, then Alt+N",
        .Start = ShowIndex(2205),
        .Steps = Then(ToSection5(), {Type("DateofCGTEventEdit", "01032001"), Press('N', kAlt)}),
        .Path = {2205, 2206, 2207, 2209, 2211, 2212}},
       739,
       451,
       "01/03/2001"},
      {{.Name = "no date: the edit keeps the focus and Alt+N does nothing",
        .Start = ShowIndex(2205),
        .Steps = Then(ToSection5(), {Type("DateofCGTEventEdit", "31022001"), Answer(mrOk), Press('N', kAlt)}),
        .Path = {2205, 2206, 2207, 2209, 2211},
        .Messages = {{"Beep", "", ""}, notADate}},
       739,
       451,
       ""},
      {{.Name = "the taxpayer's date of birth, then Alt+N",
        .Seeds = {Text(1, "123456782"), Checked(4)},
        .Start = ShowIndex(102),
        .Steps = {Type("TaxEdit3", "14031968"), Press('N', kAlt)},
        .Path = {102, 103}},
       27,
       0,
       "14/03/1968"},
      {{.Name = "the date of a termination payment, then Alt+N",
        .Start = ShowIndex(701),
        .Steps = {Yes(), Type("TaxEdit710", "First payer"), Type("TaxEdit714", "1000"), Type("TaxEdit713", "14032001"),
                  Press('N', kAlt)},
        .Path = {701, 702, 703}},
       713,
       2,
       "14/03/2001"},
  };
  for (const auto& r : rows) {
    Run(r.row);
    std::string stored;
    if (r.kind == 0) {
      stored = GetFieldStr(r.field);
    } else if (const TFieldCell* cell = InstanceCell(WorksheetSet(r.kind), 1, r.field)) {
      stored = CellText(*cell);
    }
    EXPECT_EQ(stored, r.stored) << r.row.Name;
  }
}

}  // namespace

}  // namespace page_test::keyeddates_test
