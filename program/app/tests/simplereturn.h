// The salary-and-wages return of a single resident as the tests of the
// whole program enter it through its pages, part by part, and the lines
// that the validation and the review pages list.
#pragma once

#include <string>
#include <vector>

#include "program/shell/tests/pagetest.h"

namespace simple_return {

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

}  // namespace simple_return
