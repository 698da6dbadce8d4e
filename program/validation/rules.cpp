#include "program/validation/rules.h"

#include <cmath>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/engine/itemcalc.h"
#include "program/engine/predicates.h"
#include "program/engine/textutil.h"
#include "program/engine/worksheets.h"
#include "program/validation/validationlist.h"

namespace {

constexpr int InstanceNameField = 710;
constexpr char DefaultNamePrefix[] = "Worksheet No";

// The process-wide date settings of the date edit, for the length of one parse.
class DateEditSettings {
 public:
  DateEditSettings() : format_(ShortDateFormat), separator_(DateSeparator), window_(TwoDigitYearCenturyWindow) {
    ShortDateFormat = "dd/mm/yyyy";
    DateSeparator = '/';
    TwoDigitYearCenturyWindow = 89;
  }
  ~DateEditSettings() {
    ShortDateFormat = format_;
    DateSeparator = separator_;
    TwoDigitYearCenturyWindow = window_;
  }
  DateEditSettings(const DateEditSettings&) = delete;
  DateEditSettings& operator=(const DateEditSettings&) = delete;

 private:
  std::string format_;
  char separator_;
  int window_;
};

// Empties field 710 of the current-record area. Its cell shares its pointer
// with the instance's record, which keeps it.
void ClearInstanceName() { EmptyField(InstanceNameField); }

}  // namespace

TRuleTable RuleTable(std::initializer_list<TRuleRows> rows) {
  TRuleTable table;
  for (const TRuleRows& part : rows) {
    table.insert(table.end(), part.Rules().begin(), part.Rules().end());
  }
  return table;
}

// --- The context -------------------------------------------------------------------------

void TRuleContext::Run(const TRuleTable& rules) const {
  for (const TRule& rule : rules) {
    if (rule.Condition(*this)) {
      Add(rule);
    }
  }
}

namespace {

// The list holds its last line.
bool ValidationListFull() { return ValidationList != nullptr && ValidationList->Count() >= MaxValidationLines; }

// Once the list holds its last line (or there is none) nothing more is added:
// the label and the trace are not built for nothing.
bool ValidationListTakesNoMore() { return ValidationList == nullptr || ValidationListFull(); }

}  // namespace

void TRuleContext::Add(const TRule& rule) const {
  if (ValidationListTakesNoMore()) {
    return;
  }
  Add(rule.No, rule.MsgId, rule.AltMsgId, rule.ScreenId, rule.Help, rule.Label.Text(*this));
}

void TRuleContext::Add(int no, int msgId, int altMsgId, int screenId, int help, const std::string& label) const {
  if (ValidationListTakesNoMore()) {
    return;
  }
  AddTracedValidationError(section_ + ":" + std::to_string(no), msgId, screenId, help, altMsgId, label);
}

void TRuleContext::ForEachRow(int listField, int width, const std::function<void()>& body) {
  const TStringList* list = GetFieldLst(listField);
  if (list == nullptr || width <= 0) {
    return;
  }
  const TStringList* outerList = list_;
  const int outerWidth = width_;
  const int outerRow = row_;
  list_ = list;
  width_ = width;
  const int rows = list->Count() / width;
  for (row_ = 0; row_ < rows; ++row_) {
    body();
  }
  list_ = outerList;
  width_ = outerWidth;
  row_ = outerRow;
}

void TRuleContext::ForEachRow(int listField, int width, const TRuleTable& rules) {
  ForEachRow(listField, width, [&] { Run(rules); });
}

std::string TRuleContext::Item(int k) const {
  if (list_ == nullptr || k < 0 || k >= width_) {
    return {};
  }
  const int index = row_ * width_ + k;
  return index < list_->Count() ? list_->Strings(index) : std::string();
}

long double TRuleContext::ItemNumber(int k) const { return StrToRealDef(Item(k), 0); }

int TRuleContext::ForEachInstance(int kind, TInstanceName name, const std::function<void()>& body) {
  // Each record is read once: the index hands every instance its own
  // records. The rules only read the set, which the index needs.
  const TWorksheetIndex index(WorksheetSet(kind));
  const int instances = index.Instances();
  const int outerInstance = instance_;
  for (instance_ = 1; instance_ <= instances; ++instance_) {
    // Once the list is full no body can add a line: the walk goes straight
    // to the last instance and leaves it loaded, as a whole walk does. A set
    // numbers its instances up to its last record's instance (up to 65535,
    // however few records it holds); the empty instances between add their
    // lines like any other until the list is full.
    const bool full = ValidationListFull();
    if (full) {
      instance_ = instances;
    }
    LoadWorksheetCells(index, instance_);
    if (name == TInstanceName::ClearDefaultName && GetFieldText(InstanceNameField).rfind(DefaultNamePrefix, 0) == 0) {
      ClearInstanceName();
    }
    if (full) {
      break;
    }
    body();
  }
  instance_ = outerInstance;
  return instances;
}

int TRuleContext::ForEachInstance(int kind, TInstanceName name, const TRuleTable& rules) {
  return ForEachInstance(kind, name, [&] { Run(rules); });
}

TDateTime TRuleContext::Today() { return Date(); }

bool TRuleContext::ReadDate(const std::string& text, TDateTime& date) {
  // The date edit gives a text without a year the clock's year; in a return
  // file such a text is no full date, and no year is made up for it.
  const std::size_t first = text.find('/');
  const std::size_t second = first == std::string::npos ? first : text.find('/', first + 1);
  const std::size_t year = second == std::string::npos ? second : text.find_first_not_of(' ', second + 1);
  if (year == std::string::npos || text[year] < '0' || text[year] > '9') return false;
  const DateEditSettings settings;
  return TryStrToDate(text, date);
}

std::string TRuleContext::DateText(TDateTime date) { return FormatDateTime("dd/mm/yyyy", date); }

int TRuleContext::DayNumber(TDateTime date) { return static_cast<int>(std::floor(date)); }

std::string TRuleContext::Number(long double value) { return FloatToStr(value); }

// --- Builders -------------------------------------------------------------------------------

TRuleSubject ListItem(int k) {
  TRuleSubject subject(0);
  subject.ItemIndex = k;
  return subject;
}

long double TRuleSubject::Value(const TRuleContext& c) const {
  return ItemIndex >= 0 ? c.ItemNumber(ItemIndex) : GetFieldVal(Field, false);
}

std::string TRuleSubject::Text(const TRuleContext& c) const {
  return ItemIndex >= 0 ? c.Item(ItemIndex) : GetFieldText(Field);
}

namespace {

// Whether the subject is a field whose display text is empty, which no
// format rule faults: told from the field's cell, without making the text.
bool SubjectTextEmpty(const TRuleSubject& subject) { return subject.ItemIndex < 0 && FieldTextEmpty(subject.Field); }

}  // namespace

TRule TooLong(int no, TRuleSubject subject, int maxLength, int screenId, TRuleLabel label) {
  return {no, 5107, 0, screenId, 647, std::move(label), [subject, maxLength](const TRuleContext& c) {
            return subject.ItemIndex >= 0 ? static_cast<int>(c.Item(subject.ItemIndex).size()) > maxLength
                                          : FieldTextTooLong(subject.Field, maxLength, false);
          }};
}

TRule TextTooLong(int no, int field, int maxLength, int screenId, TRuleLabel label) {
  return {no, 5107, 0, screenId, 647, std::move(label), [field, maxLength](const TRuleContext&) {
            return static_cast<int>(GetFieldStr(field).size()) > maxLength;
          }};
}

TRule TooLarge(int no, TRuleSubject subject, int screenId, TRuleLabel label) {
  return ValueAbove(no, subject, DollarLimit, screenId, std::move(label));
}

TRule TooLargeCents(int no, TRuleSubject subject, int screenId, TRuleLabel label) {
  return ValueAbove(no, subject, CentsLimit, screenId, std::move(label));
}

TRule ValueAbove(int no, TRuleSubject subject, long double limit, int screenId, TRuleLabel label) {
  return {no, 5107, 0, screenId, 647, std::move(label), [subject, limit](const TRuleContext& c) {
            return subject.Value(c) > limit;
          }};
}

TRule OutsideProfitLoss(int no, TRuleSubject subject, int screenId, TRuleLabel label) {
  return {no, 5107, 0, screenId, 647, std::move(label), [subject](const TRuleContext& c) {
            const long double value = subject.Value(c);
            return value > ProfitLimit || value < LossLimit;
          }};
}

TRule BadDollars(int no, TRuleSubject subject, int screenId, TRuleLabel label) {
  return {no, 5121, 0, screenId, 305, std::move(label), [subject](const TRuleContext& c) {
            return !SubjectTextEmpty(subject) && InvalidDollarText(subject.Text(c));
          }};
}

TRule BadCents(int no, TRuleSubject subject, int screenId, TRuleLabel label) {
  return {no, 5134, 0, screenId, 325, std::move(label), [subject](const TRuleContext& c) {
            return !SubjectTextEmpty(subject) && InvalidCentsText(subject.Text(c));
          }};
}

TRule BadProfitLoss(int no, TRuleSubject subject, int screenId, TRuleLabel label) {
  return {no, 5136, 0, screenId, 327, std::move(label), [subject](const TRuleContext& c) {
            return !SubjectTextEmpty(subject) && InvalidProfitLossText(subject.Text(c));
          }};
}

TRule BadText(int no, TRuleSubject subject, int screenId, TRuleLabel label) {
  return {no, 5109, 0, screenId, 26, std::move(label), [subject](const TRuleContext& c) {
            return InvalidTextChars(subject.ItemIndex >= 0 ? c.Item(subject.ItemIndex) : GetFieldStr(subject.Field));
          }};
}

TRule NotDigits(int no, int field, int screenId, TRuleLabel label) {
  return {no, 5141, 0, screenId, 332, std::move(label), [field](const TRuleContext&) {
            return FieldPresent(field) && !IsDigitsOnly(GetFieldText(field));
          }};
}

TRule CodeNotIn(int no, TRuleSubject subject, std::string codes, int altMsgId, int screenId, TRuleLabel label) {
  return {
      no, 5133, altMsgId, screenId, 323, std::move(label), [subject, codes = std::move(codes)](const TRuleContext& c) {
        if (subject.ItemIndex >= 0) {
          const std::string item = c.Item(subject.ItemIndex);
          return !item.empty() && codes.find(item[0]) == std::string::npos;
        }
        return FieldPresent(subject.Field) && codes.find(FieldFirstChar(subject.Field)) == std::string::npos;
      }};
}

std::vector<TRule> FieldTextTests(int firstNo, int msgId, int help, int screenId, std::initializer_list<int> fields,
                                  bool (*test)(const std::string&)) {
  std::vector<TRule> rules;
  int no = firstNo;
  for (const int field : fields) {
    rules.push_back(
        {no++, msgId, 0, screenId, help, {}, [field, test](const TRuleContext&) { return test(GetFieldStr(field)); }});
  }
  return rules;
}

std::vector<TRule> NameTests(int firstNo, int field, int screenId) {
  struct NameTest {
    int MsgId;
    int Help;
    bool (*Test)(const std::string&);
  };
  static constexpr NameTest Tests[] = {
      {5264, 480, NameHasExecFor},      {5270, 485, IsAllNumeric}, {5271, 486, HasRepeatedSeparator},
      {5272, 487, HasSpaceHyphenSpace}, {5273, 488, NameHasTitle}, {5274, 489, NameHasSuffix},
  };
  std::vector<TRule> rules;
  int no = firstNo;
  for (const NameTest& t : Tests) {
    rules.push_back({no++, t.MsgId, 0, screenId, t.Help, {}, [field, test = t.Test](const TRuleContext&) {
                       return test(GetFieldStr(field));
                     }});
  }
  return rules;
}
