// The rule machinery shared by every rule section: a rule is one row of an
// ordered table (rule number, message id, alternative id, ScreenID, help
// context, label, condition), and one small runner adds the line of every row
// whose condition holds, in table order. Each added line is traced as
// section:rule ("identification:13").
//
//   static const TRuleTable Rules = RuleTable({
//       TooLong(1, 997, 8, 101, "AAE - Tax Agent No"),
//       {2, 5115, 0, 101, 238, "AAE - Tax Agent No", [](const TRuleContext&) { return FieldEmpty(997); }},
//       NameTests(24, 7, 101),
//   });
//   c.Run(Rules);
//
// Conditions read the field store through its accessors and tests, the field
// predicates (program/engine/predicates.h) and the item calculations; the
// context adds what they cannot reach on their own: the row of a list walk,
// the instance of a worksheet walk, today's date, the date parse and the
// number format of labels.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"

class TStringList;
class TRuleContext;

using TRuleCondition = std::function<bool(const TRuleContext&)>;

// A label: a fixed text (empty: no label), or a text built when the rule fires.
class TRuleLabel {
 public:
  TRuleLabel() = default;
  TRuleLabel(const char* text) : text_(text) {}
  TRuleLabel(std::string text) : text_(std::move(text)) {}
  template <typename F>
  requires std::invocable<const F&, const TRuleContext&> TRuleLabel(F builder) : builder_(std::move(builder)) {}

  std::string Text(const TRuleContext& c) const { return builder_ ? builder_(c) : text_; }

 private:
  std::string text_;
  std::function<std::string(const TRuleContext&)> builder_;
};

struct TRule {
  int No = 0;        // the rule's number within its section
  int MsgId = 0;     // the message that names the rule
  int AltMsgId = 0;  // 0, or the program's own wording that replaces it
  int ScreenId = 0;  // the page code of the item that holds the fault
  int Help = 0;      // the help context of the fault
  TRuleLabel Label;
  TRuleCondition Condition;  // true: the rule fails and adds its line
};

using TRuleTable = std::vector<TRule>;

// One row of a table, or the rows of a family that a builder makes.
class TRuleRows {
 public:
  TRuleRows(TRule rule) : rules_{std::move(rule)} {}
  TRuleRows(std::vector<TRule> rules) : rules_(std::move(rules)) {}
  TRuleRows(int no, int msgId, int altMsgId, int screenId, int help, TRuleLabel label, TRuleCondition condition)
      : rules_{TRule{no, msgId, altMsgId, screenId, help, std::move(label), std::move(condition)}} {}
  const std::vector<TRule>& Rules() const { return rules_; }

 private:
  std::vector<TRule> rules_;
};

// The rows in the order given.
TRuleTable RuleTable(std::initializer_list<TRuleRows> rows);

// Where the rules of a section run.
class TRuleContext {
 public:
  explicit TRuleContext(std::string section) : section_(std::move(section)) {}

  const std::string& Section() const { return section_; }

  // Runs the rules in order: each whose condition holds adds its line.
  void Run(const TRuleTable& rules) const;
  // Adds the line of a rule, traced as section:rule.
  void Add(const TRule& rule) const;
  void Add(int no, int msgId, int altMsgId, int screenId, int help, const std::string& label) const;

  // --- Lists of n items a row: (item count div n) rows from the first; a
  // trailing partial row is not walked.
  // Runs the body (or the rules) once for each row of the list in the field;
  // nothing when the field holds no list.
  void ForEachRow(int listField, int width, const std::function<void()>& body);
  void ForEachRow(int listField, int width, const TRuleTable& rules);
  int Row() const { return row_; }  // from 0; -1 outside a walk
  // Item k of the row under test; empty outside a walk.
  std::string Item(int k) const;
  // The item read as a number (StrToRealDef): 0 when it is no number.
  long double ItemNumber(int k) const;

  // --- Worksheets: instances 1 to the instance number of the set's last
  // record. Each is loaded into the current-record area by copying its cells
  // (LoadWorksheetCells) and stays there: the walk saves nothing back and
  // leaves the last instance loaded. With ClearDefaultName, a field 710 whose
  // text begins with "Worksheet No" is emptied in the area first, so that a
  // name the user never gave counts as empty. Returns the number of instances.
  // Once the validation list holds its 100 lines, the walk loads the last
  // instance and ends without running the body again: no line can be added.
  // The body must not change the kind's set.
  enum class TInstanceName { Keep, ClearDefaultName };
  int ForEachInstance(int kind, TInstanceName name, const std::function<void()>& body);
  int ForEachInstance(int kind, TInstanceName name, const TRuleTable& rules);
  int Instance() const { return instance_; }  // from 1; 0 outside a walk

  // --- Clock, dates and numbers.
  // Today, from the program's clock.
  static TDateTime Today();
  // A date text in the day/month/year order of the date edit, "/" between the
  // parts; a two-digit year falls in the hundred years that begin 89 years
  // before the current year. False when the text is no date, a text without
  // a year included (the date edit would give it the clock's year).
  static bool ReadDate(const std::string& text, TDateTime& date);
  // A date as dd/mm/yyyy.
  static std::string DateText(TDateTime date);
  // The whole days since 30/12/1899.
  static int DayNumber(TDateTime date);
  // A number in the general format of labels: up to 15 significant digits,
  // no trailing zeros, no thousands separators, "." as the decimal point.
  static std::string Number(long double value);

 private:
  std::string section_;
  const TStringList* list_ = nullptr;
  int width_ = 0;
  int row_ = -1;
  int instance_ = 0;
};

// --- Builders of the repeated rule families -------------------------------------------------

// The limits of amounts: whole dollars, dollars and cents, profit or loss.
inline constexpr long double DollarLimit = 99999999.0L;
inline constexpr long double CentsLimit = 99999999.99L;
inline constexpr long double ProfitLimit = 9999999999.0L;
inline constexpr long double LossLimit = -99999999.0L;

// What a size or format rule tests: a field (its value as stored, its display
// text), or item k of the row under test in a list walk (the item read as a
// number, the item's text).
struct TRuleSubject {
  TRuleSubject(int field) : Field(field) {}
  int Field = 0;
  int ItemIndex = -1;

  long double Value(const TRuleContext& c) const;
  std::string Text(const TRuleContext& c) const;
};
TRuleSubject ListItem(int k);

// Message 5107, help 647: the text is longer than maxLength (FieldTextTooLong
// with blanks kept, for a field).
TRule TooLong(int no, TRuleSubject subject, int maxLength, int screenId, TRuleLabel label = {});
// Message 5107, help 647: the field's text as stored (GetFieldStr) is longer
// than maxLength; a field that holds no text never fails.
TRule TextTooLong(int no, int field, int maxLength, int screenId, TRuleLabel label = {});
// Message 5107, help 647: the value is above DollarLimit, above CentsLimit,
// or above ProfitLimit or below LossLimit.
TRule TooLarge(int no, TRuleSubject subject, int screenId, TRuleLabel label = {});
TRule TooLargeCents(int no, TRuleSubject subject, int screenId, TRuleLabel label = {});
TRule OutsideProfitLoss(int no, TRuleSubject subject, int screenId, TRuleLabel label = {});
// Message 5107, help 647: the value is above `limit` (an item of its own size).
TRule ValueAbove(int no, TRuleSubject subject, long double limit, int screenId, TRuleLabel label = {});
// Messages 5121 (help 305), 5134 (help 325), 5136 (help 327): the text fails
// InvalidDollarText, InvalidCentsText, InvalidProfitLossText.
TRule BadDollars(int no, TRuleSubject subject, int screenId, TRuleLabel label = {});
TRule BadCents(int no, TRuleSubject subject, int screenId, TRuleLabel label = {});
TRule BadProfitLoss(int no, TRuleSubject subject, int screenId, TRuleLabel label = {});
// Message 5109, help 26: InvalidTextChars of the field's text as stored
// (GetFieldStr), or of the list item.
TRule BadText(int no, TRuleSubject subject, int screenId, TRuleLabel label = {});
// Message 5141, help 332: the field holds a value (FieldPresent) and its
// display text is not digits only (IsDigitsOnly).
TRule NotDigits(int no, int field, int screenId, TRuleLabel label = {});
// Message 5133 with the given alternative, help 323: the field holds a value
// (the list item is not empty) and its first character (FieldFirstChar) is
// none of `codes`, case-sensitively.
TRule CodeNotIn(int no, TRuleSubject subject, std::string codes, int altMsgId, int screenId, TRuleLabel label = {});
// One rule per field, numbered from firstNo in the order of the fields, with
// the message and help given and no label: the rule of a field fails when the
// test holds for its text as stored (GetFieldStr).
std::vector<TRule> FieldTextTests(int firstNo, int msgId, int help, int screenId, std::initializer_list<int> fields,
                                  bool (*test)(const std::string&));
// The six name tests on the text of a name field, numbered from firstNo, no
// label: NameHasExecFor (5264, help 480), IsAllNumeric (5270, 485),
// HasRepeatedSeparator (5271, 486), HasSpaceHyphenSpace (5272, 487),
// NameHasTitle (5273, 488), NameHasSuffix (5274, 489).
std::vector<TRule> NameTests(int firstNo, int field, int screenId);
