// The fixture of the income rules' tests: a new return filled from a return
// text, the income section run on it, and its lines read back by rule.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/validation/returntext.h"
#include "program/validation/tests/sectionrules.h"
#include "program/validation/validate.h"
#include "program/validation/validationlist.h"

// One rule at its edge: the return text `passing` adds no line for the rule,
// `failing` adds exactly `line` ("ScreenID|help|text"). Each runs on a new
// return.
struct TRuleEdge {
  int Rule;
  std::string Passing;
  std::string Failing;
  std::string Line;
};

// A rule at its edge inside an item (a worksheet instance, say): the changes
// that keep it from firing and the changes that make it fire, with the help
// context and text of its line.
struct TChangeEdge {
  int Rule;
  std::string Passing;
  std::string Failing;
  int Help;
  std::string Text;
};

// A size or format rule of one field: the rule number, the field, its
// ScreenID and label.
struct TFieldRule {
  int Rule;
  int Field;
  int ScreenId;
  std::string Label = {};
};

enum class TFieldCheck { DollarSize, CentsSize, ProfitSize, DollarFormat, CentsFormat, ProfitFormat };

// The edges of size or format rules: the field just inside its limit or
// format, and just outside it.
inline std::vector<TRuleEdge> FieldEdges(TFieldCheck check, const std::vector<TFieldRule>& rules) {
  struct Edge {
    const char* Passing;
    const char* Failing;
    int Help;
    const char* Text;
  };
  static const char TooLongText[] = "V7     - Maximum field length [nnn] exceeded";
  static const Edge edges[] = {
      {" dollars 99999999", " dollars 100000000", 647, TooLongText},
      {" cents 99999999.99", " cents 100000000", 647, TooLongText},
      {" dollars 9999999999", " dollars 10000000000", 647, TooLongText},
      {" dollars 5", " dollars -5", 305, "V23    - Invalid $ value"},
      {" cents 0.01", " cents -0.01", 325, "V38    - Invalid $c value"},
      {" dollars -5", " cents 5.5", 327, "V40    - Invalid $/L value"},
  };
  const Edge& edge = edges[static_cast<int>(check)];
  std::vector<TRuleEdge> result;
  for (const TFieldRule& r : rules) {
    const std::string field = std::to_string(r.Field);
    result.push_back(
        {r.Rule, field + edge.Passing, field + edge.Failing, RuleLine(r.ScreenId, edge.Help, edge.Text, r.Label)});
  }
  return result;
}

class IncomeRulesTest : public ::testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  void SetUp() override {
    NewFieldStore();
    SetNewReturnDefaults();
    ValidationList = &list_;
  }
  void NewReturn() {
    FreeFieldStore();
    NewFieldStore();
    SetNewReturnDefaults();
  }
  void TearDown() override {
    ValidationList = nullptr;
    FreeFieldStore();
  }

  // Applies the text to the return (on top of what it holds) and runs the
  // income section into an emptied list.
  void Validate(const std::string& returnText = "") {
    if (!returnText.empty()) {
      ApplyReturnText(returnText);
    }
    ValidateSection("income");
  }
  // The lines of one rule, each "ScreenID|help|text".
  Lines Rule(int no) const {
    const std::string trace = "income:" + std::to_string(no);
    Lines lines;
    for (int i = 0; i < list_.Count(); ++i) {
      if (ValidationLineTrace(i) == trace) {
        lines.push_back(std::to_string(ScreenID[i]) + "|" + std::to_string(HelpContexts[i]) + "|" + list_[i]);
      }
    }
    return lines;
  }
  // The numbers of the rules from first to last that added lines, in list order.
  std::vector<int> Fired(int first, int last) const {
    std::vector<int> rules;
    for (int i = 0; i < list_.Count(); ++i) {
      const std::string trace = ValidationLineTrace(i);
      const int no = std::stoi(trace.substr(trace.find(':') + 1));
      if (no >= first && no <= last) {
        rules.push_back(no);
      }
    }
    return rules;
  }
  bool Fires(int no) const { return !Rule(no).empty(); }

  void CheckEdges(const std::vector<TRuleEdge>& edges) {
    for (const TRuleEdge& edge : edges) {
      SCOPED_TRACE("rule " + std::to_string(edge.Rule));
      NewReturn();
      Validate(edge.Passing);
      EXPECT_EQ(Rule(edge.Rule), Lines{}) << edge.Passing;
      NewReturn();
      Validate(edge.Failing);
      EXPECT_EQ(Rule(edge.Rule), Lines{edge.Line}) << edge.Failing;
    }
  }

  // Each edge's changes placed into a return by `place`, with `rest` after them.
  template <typename Place>
  void CheckChanges(const std::vector<TChangeEdge>& edges, int screenId, Place place, const std::string& rest = "") {
    std::vector<TRuleEdge> ruleEdges;
    for (const TChangeEdge& e : edges) {
      ruleEdges.push_back(
          {e.Rule, place(e.Passing) + rest, place(e.Failing) + rest, RuleLine(screenId, e.Help, e.Text)});
    }
    CheckEdges(ruleEdges);
  }

  TStringList list_;
};
