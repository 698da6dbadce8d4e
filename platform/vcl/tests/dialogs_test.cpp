// Message boxes and input boxes through the script.
#include "platform/vcl/tests/vcl_test.h"

namespace dialogs_test {

namespace {

using Dialogs = VclTest;

TEST_F(Dialogs, BoxesAreRecordedWithTheirButtonsIconsAndAnswers) {
  Application->Title = "Morvane'2001";
  // An answer is queued before its box opens, and the box takes it.
  TDialogScript::Answer(mrNo);
  EXPECT_EQ(MessageDlg("Do you wish to save your current Tax Return?", mtConfirmation, mbYesNoCancel, 0), mrNo);
  TDialogScript::Answer(IDYES);
  // 308 is 256 + 48 + 4: second button as default, warning icon, Yes and No. The checks on t[1]
  // below read these three parts back.
  EXPECT_EQ(Application->MessageBox("Delete it?", "Warning", 308), IDYES);
  TDialogScript::Answer(IDOK);
  EXPECT_EQ(MessageBox(nullptr, "File error", "ERROR", MB_OK), IDOK);
  TDialogScript::Answer(mrOk);
  MessageDlg("You must complete this section before saving.", mtWarning, {mbOK}, 0);
  Beep();
  const auto& t = TDialogScript::Transcript();
  // Four boxes and one beep; the beep has an entry of its own in the transcript, but Shown() at
  // the end leaves it out and gives 4.
  ASSERT_EQ(t.size(), 5u);
  // MessageDlg is given no caption, so it follows from the type: "Confirm" for mtConfirmation and,
  // in t[3], "Warning" for mtWarning.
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
  // On cancel InputBox returns the default it was given.
  EXPECT_EQ(InputBox("Name", "Your name:", "none"), "none");
  const auto shown = TDialogScript::Shown("InputQuery");
  // InputBox is recorded under the same kind as InputQuery, hence two entries.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Caption, "Tax File Number");
  EXPECT_EQ(shown[0].Text, "Enter the tax file number for this file:");
  EXPECT_EQ(shown[1].Value, "none");
  EXPECT_EQ(shown[1].Answer, "Cancel");
  // A text answer does not fit a message box.
  TDialogScript::AnswerText("x");
  EXPECT_THROW(ShowMessage("hi"), EDialogScriptError);
  // Drops whatever the refused box left in the script.
  TDialogScript::Clear();
}

// The rows of a picture that have ink (pixels other than the first one's).
std::vector<bool> InkedRows(TBitmap* bmp) {
  // The top left pixel stands for the paper, so the picture must not be empty and its corner must
  // be blank; the caller leaves a margin for this.
  const TColor paper = bmp->Canvas()->Pixel(0, 0);
  std::vector<bool> rows(static_cast<std::size_t>(bmp->Height()));
  // The inner loop stops at the first inked pixel of a row.
  for (int y = 0; y < bmp->Height(); ++y)
    for (int x = 0; x < bmp->Width() && !rows[y]; ++x) rows[y] = bmp->Canvas()->Pixel(x, y) != paper;
  return rows;
}

int InkBands(const std::vector<bool>& rows) {
  int bands = 0;
  // Counts the rows where ink begins: inked, with a blank row or the top edge above. Rows
  // 0,1,1,0,1 give 2. Testing y == 0 first keeps y - 1 from wrapping round.
  for (std::size_t y = 0; y < rows.size(); ++y) bands += rows[y] && (y == 0 || !rows[y - 1]) ? 1 : 0;
  return bands;
}

TEST_F(Dialogs, MessageTextsBreakAtEveryCarriageReturnAndWrapOnlyPastTheCap) {
  TCanvas measure;
  // Measuring with the font of the message texts makes the widths and line heights below
  // comparable with MessageTextSize.
  MessageTextFont(measure.Font());
  EXPECT_EQ(measure.Font()->Name(), "Arial");
  EXPECT_EQ(measure.Font()->Height(), -12);
  const int line = measure.TextHeight("W");
  const std::string first = "If date from is entered then date from must";
  // The second line starts with 17 spaces; they count in its width, so a break that trimmed them
  // could fail the check on cx.
  const std::string second = std::string(17, ' ') + "be within the current year";
  const int widest = std::max(measure.TextWidth(first), measure.TextWidth(second));
  for (const char* brk : {"\r", "\r\n", "\n"}) {
    // For the one-character breaks brk[1] is the closing null, so only CR LF meets the first test.
    SCOPED_TRACE(brk[1] == '\n' ? "CR LF" : brk[0] == '\r' ? "CR" : "LF");
    const std::string text = first + brk + second;
    const SIZE size = MessageTextSize(text, 520);
    EXPECT_EQ(size.cx, widest);
    // CR LF must count as one break: taken as two it would give three lines.
    EXPECT_EQ(size.cy, 2 * line);
    // Four extra pixels leave a margin of 2 on every side, matching the rectangle drawn into, so
    // pixel (0, 0) stays paper for InkedRows.
    TBitmap bmp(size.cx + 4, size.cy + 4);
    bmp.Canvas()->Brush()->SetColor(clWhite);
    bmp.Canvas()->FillRect(RECT{0, 0, bmp.Width(), bmp.Height()});
    DrawMessageText(bmp.Canvas(), text, RECT{2, 2, 2 + size.cx, 2 + size.cy});
    EXPECT_EQ(InkBands(InkedRows(&bmp)), 2);
  }
  // An empty line between paragraphs ("\r\r") keeps its room.
  EXPECT_EQ(MessageTextSize("Data exists\r\rDelete it?", 520).cy, 3 * line);

  // A line that fits under the cap keeps its whole width; a longer one wraps
  // at spaces within the cap.
  const std::string sentence = "Please enter the spouse's date of birth and the dates of the marriage.";
  const int sentence_w = measure.TextWidth(sentence);
  ASSERT_GT(sentence_w, 250);
  EXPECT_EQ(MessageTextSize(sentence, sentence_w + 1).cx, sentence_w);
  EXPECT_EQ(MessageTextSize(sentence, sentence_w + 1).cy, line);
  // Two copies with a space between cannot share a line under this cap, but one copy fits with a
  // pixel to spare, so the text breaks at the joining space into two lines.
  const SIZE wrapped = MessageTextSize(sentence + " " + sentence, sentence_w + 1);
  EXPECT_LE(wrapped.cx, sentence_w + 1);
  EXPECT_EQ(wrapped.cy, 2 * line);
}

}  // namespace

namespace {

TEST_F(Dialogs, HelpRequestsAreRecorded) {
  Application->HelpFile = "MORVANE2001.HLP";
  Application->HelpContext(8);
  Application->HelpCommand(HELP_FINDER, 0);
  WinHelp(Application->Handle(), "MORVANE2001.HLP", HELP_QUIT, 0);
  // Calls through Application and the plain WinHelp call land in one list, in the order made.
  ASSERT_EQ(HelpCalls().size(), 3u);
  EXPECT_EQ(HelpCalls()[0].File, "MORVANE2001.HLP");
  EXPECT_EQ(HelpCalls()[0].Command, HELP_CONTEXT);
  // The context number given to HelpContext arrives as the data of a HELP_CONTEXT command.
  EXPECT_EQ(HelpCalls()[0].Data, 8);
  EXPECT_EQ(HelpCalls()[2].Command, HELP_QUIT);
}

}  // namespace

}  // namespace dialogs_test
