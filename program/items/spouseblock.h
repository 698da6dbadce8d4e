// The spouse details block: the spouse's family name and given names, a
// full-year box, the dates from and to of a part-year spouse, and the
// spouse's income entries. Several pages show it; each places the controls
// on its own form (the entries bound to their field ids, the box unbound)
// and describes its leave check as a profile: the tests and their messages
// in order, whether the check stops at the first fault, whether it runs while
// the interview goes back, and the checks made when a date entry is left.
//
// The block holds no state of its own (the page's controls and the field
// store hold it), so a page makes one whenever it needs it, once its
// controls are read:
//   TSpouseBlock Block() { return TSpouseBlock(this, CheckBox1, kMyProfile); }
//   FormShow:        Block().Open();
//   box OnClick:     Block().ApplyFullYear();
//   leave check:     Block().Check();
//   on leaving:      Block().StoreDerived();
#pragma once

#include <span>
#include <string>

class TCheckBox;
class TChildForm;
class TObject;
class TTaxEdit;
class TWinControl;

// Field ids of the block.
namespace spouse_fields {
inline constexpr int kFamilyName = 262;
inline constexpr int kSpouseGivenNames = 263;  // derived: first, a blank, the others
inline constexpr int kFullYear = 266;
inline constexpr int kPartYear = 267;  // derived: set when a date to is present
inline constexpr int kDateFrom = 268;
inline constexpr int kDateTo = 269;
inline constexpr int kSpouseTaxableIncome = 270;
inline constexpr int kFirstName = 580;
inline constexpr int kOtherNames = 581;
}  // namespace spouse_fields

// One test of a leave check. A date is present when its text is neither
// blank nor the empty date "  /  /    "; a present date that does not read
// as dd/mm/yyyy counts as outside the income year (the entry's own date
// check refuses such a text when it loses focus).
enum class TSpouseTest : unsigned char {
  NoPeriod,     // box not ticked and neither date present (focus: the box)
  FromNeedsTo,  // a date from without a date to (focus: date to)
  FromInYear,   // a date from, with a date to, outside the year (focus: date from)
  ToNeedsFrom,  // a date to without a date from (focus: date from)
  ToInYear,     // a date to, with a date from, outside the year (focus: date to)
  ToAfterFrom,  // both dates, the date from after the date to (focus: date to)
  EntryEmpty,   // the entry of Field shows no text while When holds (focus: it)
};

// When an EntryEmpty test applies.
enum class TSpouseWhen : unsigned char {
  Always,
  HadSpouse,  // the box is ticked or a date to is present
  FullYear,   // the box is ticked
  Named,      // the family name is not blank
};

struct TSpouseCheck {
  TSpouseTest Test;
  const char* Message;
  int Field = 0;  // EntryEmpty: the entry's field id
  TSpouseWhen When = TSpouseWhen::HadSpouse;
};

// The period checks of the spouse pages and their messages, in the wording
// of the item pages and in the spouse section's, and the taxable income
// entry that most item pages ask for.
namespace spouse_checks {
inline constexpr TSpouseCheck kFromNeedsTo{
    TSpouseTest::FromNeedsTo,
    "If Date From is entered then Date To must also be entered.\r\r      If Date To is the end of the year enter "
    "30/06/2001"};
inline constexpr TSpouseCheck kFromInYear{
    TSpouseTest::FromInYear,
    "If Date From is entered then Date From must\r                 be within the current year"};
inline constexpr TSpouseCheck kToNeedsFrom{
    TSpouseTest::ToNeedsFrom,
    "If Date To is entered then Date From must also be entered.\r\r      If Date From is the start of the year "
    "enter 01/07/2000"};
inline constexpr TSpouseCheck kToInYear{
    TSpouseTest::ToInYear, "If Date To is entered then Date To must\r             be within the current year     "};
inline constexpr TSpouseCheck kSpouseTaxableIncome{TSpouseTest::EntryEmpty,
                                                   "Please Enter Spouses Taxable Income. If zero then enter 0",
                                                   spouse_fields::kSpouseTaxableIncome};

inline constexpr TSpouseCheck kSectionFromNeedsTo{
    TSpouseTest::FromNeedsTo,
    "If date From is entered, then date To must also be entered.\r\r      If date To is the end of the year, enter "
    "30/06/2001."};
inline constexpr TSpouseCheck kSectionFromInYear{
    TSpouseTest::FromInYear,
    "If date From is entered, then date From must\r                 be within the current year."};
inline constexpr TSpouseCheck kSectionToNeedsFrom{
    TSpouseTest::ToNeedsFrom,
    "If date To is entered, then date From must also be entered.\r\r      If date From is the start of the year, "
    "enter 01/07/2000."};
inline constexpr TSpouseCheck kSectionToInYear{
    TSpouseTest::ToInYear, "If date To is entered, then date To must\r             be within the current year.     "};
}  // namespace spouse_checks

struct TSpouseProfile {
  std::span<const TSpouseCheck> Checks;  // run in this order
  bool StopAtFirst = false;              // else every failing test speaks
  bool CheckWhileGoingBack = false;      // else the check is silent then
  bool UntickedSetsPartYear = false;     // the box found or left unticked sets 267
  // Date-exit checks: leaving a date entry whose date lies outside the
  // income year shows the message, empties the entry and gives it the focus
  // back (a text that is not a date is left to the entry). Null: none.
  const char* DateFromExitMessage = nullptr;
  const char* DateToExitMessage = nullptr;
};

class TSpouseBlock {
 public:
  // The block on a page: its entries are found by field id among the page's
  // components; the full-year box is the page's unbound check box. The
  // profile must outlive the block.
  TSpouseBlock(TChildForm* page, TCheckBox* fullYear, const TSpouseProfile& profile);

  // Opening: the box takes field 266, then ApplyFullYear.
  void Open();
  // The box's rule: ticked, 266 set, 267 cleared, 268 and 269 empty texts,
  // both date entries emptied and disabled; not ticked, 266 cleared, 267
  // cleared (set when the profile says so), both date entries enabled.
  void ApplyFullYear();
  // The leave check: true when the page may be left. Each failing test shows
  // its message (ShowMessage), clears MayLeavePage and focuses its entry, so
  // that after several faults the focus is on the last one's.
  bool Check();
  // What the page stores on leaving: 266 from the box; 267 cleared, then set
  // when the date-to text is not empty; 263 from the trimmed first given
  // name, and a blank and the trimmed other names when these are not blank.
  void StoreDerived();
  // A date entry's OnExit for the profile's date-exit checks.
  void DateExit(TObject* Sender);

  // The block's entry of a field id; null when the page has none.
  TTaxEdit* Entry(int field) const;
  TCheckBox* FullYearBox() const { return full_year_; }

 private:
  // One test: true when it found a fault; `focus` then names the control.
  bool Fails(const TSpouseCheck& check, TWinControl*& focus) const;
  std::string TextOf(int field) const;

  TChildForm* page_;
  TCheckBox* full_year_;
  const TSpouseProfile& profile_;
};

// The senior question of the spouse pages (field 923: 1 Yes, 2 No): its Yes
// and No boxes beside the spouse's date of birth (field 265).
struct TSeniorBoxes {
  TCheckBox* Yes;
  TCheckBox* No;
  TTaxEdit* Born;
};
// Ticks the box of the answer (1 Yes, 2 No, neither for anything else);
// `setting` holds while it ticks, so that the clicks decide nothing.
void ShowSeniorAnswer(const TSeniorBoxes& boxes, int answer, bool& setting);
// A box ticked by the user decides from the date of birth typed: none,
// neither box and field 923 cleared; else the box of what the date and the
// taxpayer's sex make the spouse, stored in field 923.
void SeniorBoxClicked(TObject* sender, const TSeniorBoxes& boxes, bool& setting);
