// The fixture of a rule section's tests: a new return filled from return
// texts, one section run on it alone, and its lines read back by rule.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/validation/returntext.h"
#include "program/validation/validate.h"
#include "program/validation/validationlist.h"

// One rule at its edge: the return text `passing` adds no line for the rule,
// `failing` adds exactly `line` ("ScreenID|help|text"). Each runs on a new
// return that holds the fixture's base text first.
struct TSectionEdge {
  int Rule;
  std::string Passing;
  std::string Failing;
  std::string Line;
};

// The line of a rule as Rule() gives it.
// With a label, the label follows in brackets.
inline std::string RuleLine(int screenId, int help, const std::string& text, const std::string& label = {}) {
  return std::to_string(screenId) + "|" + std::to_string(help) + "|" + text + (label.empty() ? "" : " (" + label + ")");
}

class SectionRulesTest : public ::testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  explicit SectionRulesTest(std::string section, std::string base = "")
      : section_(std::move(section)), base_(std::move(base)) {}

  void SetUp() override {
    NewFieldStore();
    SetNewReturnDefaults();
    ValidationList = &list_;
  }
  void TearDown() override {
    ValidationList = nullptr;
    FreeFieldStore();
  }
  // A new return holding the base text.
  void NewReturn() {
    FreeFieldStore();
    NewFieldStore();
    SetNewReturnDefaults();
    ApplyReturnText(base_, "base");
  }
  // A new return holding the base text and then `returnText`, validated by
  // the section into an emptied list.
  void Validate(const std::string& returnText) {
    NewReturn();
    ApplyReturnText(returnText);
    ValidateSection(section_);
  }
  // A new return filled from a file of tests/data, validated by the section.
  void ValidateFile(const std::string& name) {
    NewReturn();
    LoadReturnText(std::string(VALIDATION_TEST_DATA_DIR) + "/" + name);
    ValidateSection(section_);
  }
  // Every line as "rule|ScreenID|help|text", in list order.
  Lines Added() const {
    Lines lines;
    for (int i = 0; i < list_.Count(); ++i) {
      lines.push_back(std::to_string(RuleOf(i)) + "|" + RuleLine(ScreenID[i], HelpContexts[i], list_[i]));
    }
    return lines;
  }
  // The lines of one rule, each "ScreenID|help|text".
  Lines Rule(int no) const {
    Lines lines;
    for (int i = 0; i < list_.Count(); ++i) {
      if (RuleOf(i) == no) {
        lines.push_back(RuleLine(ScreenID[i], HelpContexts[i], list_[i]));
      }
    }
    return lines;
  }
  // The numbers of the rules that added lines, in list order.
  std::vector<int> Fired() const {
    std::vector<int> rules;
    for (int i = 0; i < list_.Count(); ++i) {
      rules.push_back(RuleOf(i));
    }
    return rules;
  }

  void CheckEdges(const std::vector<TSectionEdge>& edges) {
    for (const TSectionEdge& edge : edges) {
      SCOPED_TRACE("rule " + std::to_string(edge.Rule));
      Validate(edge.Passing);
      EXPECT_EQ(Rule(edge.Rule), Lines{}) << edge.Passing;
      Validate(edge.Failing);
      EXPECT_EQ(Rule(edge.Rule), Lines{edge.Line}) << edge.Failing;
    }
  }

  TStringList list_;

 private:
  // The rule number of line i, from its trace "section:rule"; -1 for a line
  // of another section.
  int RuleOf(int i) const {
    const std::string trace = ValidationLineTrace(i);
    const std::string prefix = section_ + ":";
    return trace.rfind(prefix, 0) == 0 ? std::stoi(trace.substr(prefix.size())) : -1;
  }

  std::string section_;
  std::string base_;
};
