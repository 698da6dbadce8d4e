// Message boxes and input boxes through the script.
#include "platform/vcl/tests/vcl_test.h"

namespace {

using Dialogs = VclTest;

TEST_F(Dialogs, BoxesAreRecordedWithTheirButtonsIconsAndAnswers) {
  Application->Title = "Morvane'2001";
  TDialogScript::Answer(mrNo);
  EXPECT_EQ(MessageDlg("Do you wish to save your current Tax Return?", mtConfirmation, mbYesNoCancel, 0), mrNo);
  TDialogScript::Answer(IDYES);
  EXPECT_EQ(Application->MessageBox("Delete it?", "Warning", 308), IDYES);
  TDialogScript::Answer(IDOK);
  EXPECT_EQ(MessageBox(nullptr, "File error", "ERROR", MB_OK), IDOK);
  TDialogScript::Answer(mrOk);
  MessageDlg("You must complete this section before saving.", mtWarning, {mbOK}, 0);
  Beep();
  const auto& t = TDialogScript::Transcript();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].Caption, "Confirm");
  EXPECT_EQ(t[0].Icon, "question");
  EXPECT_EQ(t[0].Buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
  EXPECT_EQ(t[0].DefaultButton, "Yes");
  EXPECT_EQ(t[0].Answer, "No");
  EXPECT_EQ(t[1].Icon, "warning");
  EXPECT_EQ(t[1].Buttons, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(t[1].DefaultButton, "No");
  EXPECT_EQ(t[2].Caption, "ERROR");
  EXPECT_EQ(t[3].Caption, "Warning");
  EXPECT_EQ(t[4].Kind, "Beep");
  EXPECT_EQ(TDialogScript::Beeps(), 1);
  EXPECT_EQ(TDialogScript::Shown().size(), 4u);
}

TEST_F(Dialogs, InputBoxes) {
  TDialogScript::AnswerText("123 456 782");
  std::string tfn;
  EXPECT_TRUE(InputQuery("Tax File Number", "Enter the tax file number for this file:", tfn));
  EXPECT_EQ(tfn, "123 456 782");
  TDialogScript::AnswerCancel();
  EXPECT_EQ(InputBox("Name", "Your name:", "none"), "none");
  const auto shown = TDialogScript::Shown("InputQuery");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Caption, "Tax File Number");
  EXPECT_EQ(shown[0].Text, "Enter the tax file number for this file:");
  EXPECT_EQ(shown[1].Value, "none");
  EXPECT_EQ(shown[1].Answer, "Cancel");
  // A text answer does not fit a message box.
  TDialogScript::AnswerText("x");
  EXPECT_THROW(ShowMessage("hi"), EDialogScriptError);
  TDialogScript::Clear();
}

}  // namespace

namespace {

TEST_F(Dialogs, HelpRequestsAreRecorded) {
  Application->HelpFile = "MORVANE2001.HLP";
  Application->HelpContext(8);
  Application->HelpCommand(HELP_FINDER, 0);
  WinHelp(Application->Handle(), "MORVANE2001.HLP", HELP_QUIT, 0);
  ASSERT_EQ(HelpCalls().size(), 3u);
  EXPECT_EQ(HelpCalls()[0].File, "MORVANE2001.HLP");
  EXPECT_EQ(HelpCalls()[0].Command, HELP_CONTEXT);
  EXPECT_EQ(HelpCalls()[0].Data, 8);
  EXPECT_EQ(HelpCalls()[2].Command, HELP_QUIT);
}

}  // namespace
