// Returns as the tests of the whole program enter them through their pages:
// the salary-and-wages return of a single resident part by part, the steps
// of a dependant child on the family tax benefit claim's pages, and the
// lines that the validation and the review pages list.
#pragma once

#include <string>
#include <vector>

#include "program/shell/tests/pagetest.h"

namespace return_steps {

// One part of a return as the user enters it: the page it starts on and the
// steps there.
struct TPart {
  std::string Name;
  int Page;
  std::vector<page_test::TPageStep> Steps;
};

// The simple return, part by part: personal details, postal address,
// resident, must lodge, no funds transfer, one payment summary.
inline std::vector<TPart> SimpleReturn() {
  using namespace page_test;
  return {
      {"personal details",
       102,
       {Type("TitleComboBox1", "mr"), Type("TaxEdit1", "Taxpayer"), Type("TaxEdit2", "Terry"),
        Type("TaxEdit3", "14/03/1968"), Type("TaxEdit4", "123456782"), Click("RadioButton1"), Next()}},
      {"postal address",
       104,
       {Type("TaxEdit1", "12 Test Street"), Type("TaxEdit3", "Hobart"), Type("TaxEdit4", "t"), Type("TaxEdit5", "7000"),
        Type("TaxEdit7", "03"), Type("TaxEdit8", "62001234"), Next()}},
      {"residency", 107, {Yes(), No()}},
      {"must lodge", 202, {Yes(), Yes()}},
      {"funds transfer", 301, {No(), No()}},
      {"salary and wages",
       501,
       {Yes(), Next(), Type("ComboBox2", "Accountant"), Next(), TypeCell("XGrid1", 0, 1, "51824753556"),
        TypeCell("XGrid1", 2, 1, "52000"), TypeCell("XGrid1", 5, 1, "11200"), Next()}},
  };
}

// A child of the taxpayer's on the dependant's details page (7526): not a
// full-time student and never overseas; `sex` the radio button to click.
inline std::vector<page_test::TPageStep> Child(const std::string& surname, const std::string& name,
                                               const std::string& born, const std::string& sex) {
  using namespace page_test;
  return {Type("TaxEdit741", surname), Type("TaxEdit711", name), Type("TaxEdit713", born), Click(sex),
          Click("RadioButton737"),     Click("RadioButton1100"), Click("RadioButton1102"), Next()};
}

// A child without income of its own (7529).
inline std::vector<page_test::TPageStep> NoIncome() {
  std::vector<page_test::TPageStep> steps;
  for (const char* income : {"TaxEdit725", "TaxEdit718", "TaxEdit719", "TaxEdit720", "TaxEdit723", "TaxEdit724"})
    steps.push_back(page_test::Type(income, "0"));
  steps.push_back(page_test::Next());
  return steps;
}

// A child's circumstances at the start of the year (7531): in the
// taxpayer's full care, in Australia, no pension of its own.
inline std::vector<page_test::TPageStep> FullCare() {
  std::vector<page_test::TPageStep> steps;
  for (const char* answer :
       {"RadioButton6", "RadioButton2", "RadioButton4", "RadioButton7", "RadioButton10", "RBFullCareYes"})
    steps.push_back(page_test::Click(answer));
  steps.push_back(page_test::Next());
  return steps;
}

// The lines of the validation or the review page shown; none on another page.
inline std::vector<std::string> ResultLines() {
  std::vector<std::string> lines;
  if (!PageShown || CurPage == nullptr) return lines;
  const std::string shown = CurPage->ClassName();
  if (shown != "TValidScr" && shown != "TAuditScr") return lines;
  auto* list = vcltest::Find<TListBox>("ListBox1", CurPage);
  for (int i = 0; i < list->Items()->Count(); ++i) lines.push_back(list->Items()->Strings(i));
  return lines;
}

}  // namespace return_steps
