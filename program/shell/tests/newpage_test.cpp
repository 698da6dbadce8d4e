// A page class added as a form resource and an empty unit: its generated
// class stands at its page index in the frame, in place of the placeholder,
// and its controls are bound to the return like those of any page.
#include "platform/vcl/testing/vcl_testing.h"
#include "program/engine/fieldstore.h"
#include "program/shell/dispatch.h"
#include "program/shell/tests/shell_test.h"

void RegisterShellTestPages();

namespace newpage_test {

namespace {

class NewPageTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ClearPageClassNames();
    RegisterPageDispatchTable();
    // The test page's class stands at page index 701 by its name, as a
    // class of the page dispatch table stands at its indexes.
    RegisterPageClass(701, [](TComponent* owner) { return CreatePageOfClass("TTestNewPage", owner); });
  }
  void TearDown() override {
    ShellTest::TearDown();
    ClearPageClassNames();
  }
};

TEST_F(NewPageTest, StandsAtItsIndexInPlaceOfThePlaceholder) {
  GoTo(701);
  ASSERT_EQ(Shown(), 701);
  EXPECT_EQ(std::string(CurPage->ClassName()), "TPlaceholderPage");

  RegisterShellTestPages();
  EXPECT_TRUE(PageClassImplemented("TTestNewPage"));
  frame->GoingBack = true;
  GoTo(701);
  ASSERT_EQ(Shown(), 701);
  EXPECT_EQ(std::string(CurPage->ClassName()), "TTestNewPage");
  EXPECT_EQ(CurPage->Caption(), "A page added as a form resource alone");
  EXPECT_EQ(CurPage->HelpContext, 4242);
  EXPECT_EQ(vcltest::Find<TTextLbl>("TextLbl1", CurPage)->Text()->Count(), 2);

  // Its edit writes its field when the page is left.
  auto* edit = vcltest::Find<TTaxEdit>("TaxEdit1", CurPage);
  edit->SetFocus();
  vcltest::Type("SMITH.TAX");
  frame->BtnNext->Click();
  Application->ProcessMessages();
  EXPECT_NE(Shown(), 701);
  EXPECT_EQ(GetFieldStr(930), "SMITH.TAX");
}

}  // namespace

}  // namespace newpage_test
