// Pages generated from their form resources and compiled against the shell
// (tests/pages): created by class name through the registered factories.
#include <gtest/gtest.h>

#include "platform/vcl/forms.h"
#include "program/shell/dispatch.h"
#include "tools/pagegen/tests/pages/forms/TPagegenBare.h"
#include "tools/pagegen/tests/pages/forms/TPagegenFull.h"

// Declared at global scope, since a declaration inside the namespace below would name another
// function and fail to link.
void RegisterPagegenTestPages();

namespace pages_test {

namespace {

// Runs around each test, so the page classes are registered anew for every one of them.
class GeneratedPages : public ::testing::Test {
 protected:
  void SetUp() override { RegisterPagegenTestPages(); }
  void TearDown() override { ClearPageClassNames(); }
};

TEST_F(GeneratedPages, PageOfAUnitBindsItsComponentsAndRunsItsHandlers) {
  ASSERT_TRUE(PageClassImplemented("TPagegenFull"));
  // TPagegenFull itself is defined in its unit, not in a header, so the test reaches the page
  // through the generated base class.
  auto* page = dynamic_cast<TPagegenFullForm*>(CreatePageOfClass("TPagegenFull", Application));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ClassName(), "TPagegenFull");
  ASSERT_NE(page->Box1, nullptr);
  ASSERT_NE(page->NameEdit, nullptr);
  ASSERT_NE(page->AgreeCheck, nullptr);
  // The generated field and the lookup by name must give the same object.
  EXPECT_EQ(page->Box1, page->FindComponent("Box1"));
  EXPECT_EQ(page->NameEdit, page->FindComponent("NameEdit"));
  EXPECT_EQ(page->AgreeCheck, page->FindComponent("AgreeCheck"));
  EXPECT_EQ(page->NameEdit->Parent(), page->Box1);

  // OnShow ran the unit's FormShow; one handler serves two events.
  EXPECT_EQ(page->Box1->Caption(), "shown");
  // Setting the check box runs DetailsChanged, which puts the sender's name and its count in the
  // caption. The edit below goes through the same handler of the same page, so the count goes on
  // to 2.
  page->AgreeCheck->SetChecked(true);
  EXPECT_EQ(page->Caption(), "AgreeCheck 1");
  page->NameEdit->SetText("Jo");
  EXPECT_EQ(page->Caption(), "NameEdit 2");
  page->Free();
}

TEST_F(GeneratedPages, PageWithAnEmptyUnitIsItsFormClass) {
  ASSERT_TRUE(PageClassImplemented("TPagegenBare"));
  auto* page = dynamic_cast<TPagegenBareForm*>(CreatePageOfClass("TPagegenBare", Application));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ClassName(), "TPagegenBare");
  // The unit holds nothing but a comment, so this text can only come from the form resource.
  EXPECT_EQ(page->Caption(), "A page without a unit of its own");
  ASSERT_NE(page->NameEdit, nullptr);
  ASSERT_NE(page->AgreeCheck, nullptr);
  EXPECT_EQ(page->NameEdit, page->FindComponent("NameEdit"));
  EXPECT_EQ(page->AgreeCheck, page->FindComponent("AgreeCheck"));
  page->Free();
}

}  // namespace

}  // namespace pages_test
