// The preview and its printing progress window, headless: the page filter,
// printing to PDF (read back with poppler-utils), the margins and fit, zoom
// limits, paging keys, closing while printing, the progress label, and a
// system without printers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <regex>
#include <string>

#include "platform/vcl/tests/run_program.h"
#include "program/shell/tests/mainform_test.h"

// Drives a real preview form over small test layouts and checks what it draws, prints and frees.
// The fixture points the printer at a PDF in the test's folder, and Show builds a renderer, hands
// it to a new preview and shows it. From there a test clicks the form's buttons or calls its
// handlers directly. Results come from the form's own state, the scripted dialogs, or the PDF. The
// preview, the printer list and the output file name are process-wide, so the fixture resets them
// after each test.
void RegisterShellTestLayouts();

namespace preview_test {

namespace {

// Tests that read the PDF back skip themselves when either tool is absent or not executable; the
// others run without them.
bool HavePoppler() { return access("/usr/bin/pdfinfo", X_OK) == 0 && access("/usr/bin/pdftotext", X_OK) == 0; }

class PreviewTest : public MainFormTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the PDF's path is built from dir_.
    MainFormTest::SetUp();
    RegisterShellTestLayouts();
    SetSystemPrinters(DefaultSystemPrinters());
    Application->Title = "Morvane'2001";
    pdf_ = dir_ + "/out.pdf";
    Printer()->OutputFileName = pdf_;
  }
  void TearDown() override {
    // Frees a preview that a test left open, before the base fixture is torn down. The printer
    // list is put back below because some tests narrow its margins or empty it.
    if (PreviewForm != nullptr) PreviewForm->Free();
    PreviewShown = false;
    Printer()->OutputFileName.clear();
    SetSystemPrinters(DefaultSystemPrinters());
    MainFormTest::TearDown();
  }
  // A preview of the layout's pages, shown; `draw` runs for every field slot drawn.
  TPreviewForm* Show(const std::string& layout, int pages, std::function<void()> draw = nullptr) {
    // Made without an owner: the preview that receives it frees it, so a test must not delete it
    // as well.
    auto* report = new TXReport(nullptr);
    report->UnitFactor = 0.1;
    report->EditSlots = false;
    report->AddScriptPages(layout, 1, pages);
    // The handler keeps its own copy of `draw`, which drops the event's arguments. It runs for
    // drawing on screen as well as for printing, so a test that counts or acts on calls must tell
    // the two apart.
    if (draw)
      report->OnDrawField =
          TDrawFieldEvent([draw](char, TPageRec&, TCanvas*, const RECT&, double, double, double) { draw(); });
    auto* preview = Create<TPreviewForm>(Application);
    preview->Report = report;
    preview->Show();
    return preview;
  }
  std::string Run(const std::vector<std::string>& argv) {
    std::string out;
    EXPECT_TRUE(RunProgram(argv, &out));
    return out;
  }
  std::string pdf_;
};

// Notes when a component it watches is freed.
class FreeWatch : public TComponent {
 public:
  // FreeNotification makes the watched component report its destruction to this one. The pointer
  // is only compared in Notification, so it does no harm that it dangles afterwards.
  explicit FreeWatch(TComponent* watched) : TComponent(nullptr), watched_(watched) { watched->FreeNotification(this); }
  bool Freed() const { return freed_; }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == watched_) freed_ = true;
  }

 private:
  TComponent* watched_;
  bool freed_ = false;
};

// The preview frees its renderer whether it is closed or freed as it stands
// (its owner going first, or a test ending), and lets go of one that its own
// owner frees first.
TEST_F(PreviewTest, TheRendererIsFreedOnEveryPath) {
  for (const bool close : {true, false}) {
    SCOPED_TRACE(close);
    TPreviewForm* preview = Show("PVORIGIN", 1);
    // The watch is set while the preview still holds the report, since neither can be read once
    // the form is gone.
    FreeWatch watch(preview->Report);
    if (close) {
      preview->Close();
      // Closing leaves the form to be freed from the message queue, so the queue is run before the
      // checks; Free in the other branch acts at once.
      Application->ProcessMessages();
    } else {
      preview->Free();
    }
    EXPECT_TRUE(watch.Freed());
    EXPECT_EQ(PreviewForm, nullptr);
  }

  // Here the report has an owner and goes first. The preview has to drop its pointer, or its own
  // Free below would free the report a second time.
  auto* report = new TXReport(Application);
  auto* preview = Create<TPreviewForm>(Application);
  preview->Report = report;
  report->Free();  // freed on its owner's side first
  EXPECT_EQ(preview->Report, nullptr);
  preview->Free();
}

TEST_F(PreviewTest, PageFilters) {
  // Each row is parsed against an 8-page document; a null message means that no dialog may appear.
  // Ranges may run backwards and are cut to the last page, so "7-9" gives 7 and 8. A blank ends
  // the reading, so "7 - 9" gives 7 alone. Numbers out of range, even one too long for an integer,
  // give an empty set silently.
  const struct {
    const char* text;
    TPageSet pages;
    const char* message;
  } cases[] = {
      {"5-2", {2, 3, 4, 5}, nullptr},
      {"1,3", {1, 3}, nullptr},
      {"7-9", {7, 8}, nullptr},
      {"7 - 9", {7}, nullptr},
      {"3,", {}, "Bad filter \"3,\" !"},
      {"abc", {}, "Bad filter \"abc\" !"},
      {"2-", {}, "Bad filter \"2-\" !"},
      {"300", {}, nullptr},
      {"0", {}, nullptr},
      {"99999999999999999999", {}, nullptr},
      {"", {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Forgets the dialogs of the row before, so that the count below is this row's own.
    TDialogScript::Clear();
    if (c.message != nullptr) TDialogScript::Answer(mrOk);
    EXPECT_EQ(ParsePageFilter(c.text, 8), c.pages);
    if (c.message != nullptr) {
      ASSERT_EQ(TDialogScript::Shown().size(), 1u);
      EXPECT_EQ(TDialogScript::Shown().back().Text, c.message);
    } else {
      EXPECT_TRUE(TDialogScript::Shown().empty());
    }
  }
  // Only the first 100 characters are read.
  EXPECT_EQ(ParsePageFilter(std::string(99, ' ') + "12", 20), (TPageSet{1}));
}

TEST_F(PreviewTest, PrintsTheFilteredPagesUnderTheWorkpapersTitle) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TPreviewForm* preview = Show("MAINFORM", 8);
  EXPECT_TRUE(PreviewShown);
  EXPECT_EQ(PreviewForm, preview);
  EXPECT_EQ(preview->MaxPage->Caption(), "1 of 8");
  // Maximised: the page's width fits the screen's, less 30 pixels.
  EXPECT_EQ(preview->Width(), Screen->Width);
  EXPECT_NEAR(preview->Image1->Picture()->Bitmap()->Width(), preview->ScrollBox1->Width() - 30, 1);
  // The filter "1,3" picks two of the eight pages, which is the page count pdfinfo must report
  // below.
  preview->PagesBtn->SetChecked(true);
  preview->TaxEdit1->SetText("1,3");
  preview->btnPrint->Click();
  const std::string info = Run({"/usr/bin/pdfinfo", pdf_});
  EXPECT_TRUE(std::regex_search(info, std::regex("Title:\\s+Morvane'2001 workpapers\\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+2\\n"))) << info;
  EXPECT_FALSE(preview->Printing());
  Application->ProcessMessages();
  EXPECT_EQ(Application->FindComponent("FPrinting"), nullptr);  // the progress window is gone

  // A click on All empties the filter.
  preview->AllBtn->Click();
  EXPECT_EQ(preview->TaxEdit1->Text(), "");
}

TEST_F(PreviewTest, TheLayoutSitsFifteenAndElevenMillimetresFromThePaperEdges) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TPreviewForm* preview = Show("PVORIGIN", 1);
  EXPECT_EQ(preview->Report->FitScale, 1.0);
  preview->btnPrint->Click();
  const std::string html = Run({"/usr/bin/pdftotext", "-bbox", pdf_, "-"});
  std::smatch m;
  // Takes the top left corner of the word ORIGIN in points, 72 to the inch. 15 mm is about 42.5
  // points and 11 mm about 31.2.
  ASSERT_TRUE(std::regex_search(html, m, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>ORIGIN<"))) << html;
  EXPECT_NEAR(std::stod(m[1]) * 25.4 / 72, 15.0, 0.5);
  EXPECT_NEAR(std::stod(m[2]) * 25.4 / 72, 11.0, 0.5);
}

TEST_F(PreviewTest, NarrowUnprintableMarginsShrinkTheLayoutToFit) {
  TPrinterDevice device = DefaultSystemPrinters().front();
  // 283 / 600 * 25.4 is 11.98, which the report gives as a margin of 12.
  device.OffsetTop = device.OffsetBottom = 283;  // 12 mm at 600 dpi
  SetSystemPrinters({device});
  TPreviewForm* preview = Show("PVORIGIN", 1);
  EXPECT_EQ(preview->Report->TopMargin(), 12);
  // An A4 page is 297 mm high: less 12 at each end leaves 273, while the layout needs 275, which
  // is 297 less its usual 11 at each end.
  EXPECT_DOUBLE_EQ(preview->Report->FitScale, 273.0 / 275.0);
}

TEST_F(PreviewTest, ZoomStopsAtTwoAndAtAHalf) {
  TPreviewForm* preview = Show("PVORIGIN", 2);
  // Twelve clicks are more than the limit takes, so the later ones show that the zoom stays put.
  for (int i = 0; i < 12; ++i) preview->Image1MouseDown(preview->Image1, mbLeft, {}, 10, 10);
  EXPECT_EQ(preview->ViewZoom, 2.0);
  const int width = preview->Image1->Picture()->Bitmap()->Width();
  // 210 mm at 96 pixels to the inch is 793.7 pixels; doubled and rounded, 1587.
  EXPECT_EQ(width, static_cast<int>(std::nearbyint(210 * 96 / 25.4 * 2.0)));
  for (int i = 0; i < 12; ++i) preview->Image1MouseDown(preview->Image1, mbRight, {}, 10, 10);
  EXPECT_EQ(preview->ViewZoom, 0.5);
  preview->Image1MouseDown(preview->Image1, mbMiddle, {}, 10, 10);
  EXPECT_EQ(preview->ViewZoom, 0.5);
}

TEST_F(PreviewTest, PagingKeysTurnPagesAtTheEndsOnly) {
  TPreviewForm* preview = Show("PVORIGIN", 2);
  // At page width the page is taller than the scroll box, which the assertion below confirms;
  // without that there would be nothing to scroll before a page turn.
  preview->btnPageWidthClick(nullptr);
  TControlScrollBar* v = preview->ScrollBox1->VertScrollBar();
  ASSERT_GT(v->Range(), preview->ScrollBox1->Height());
  WORD key = VK_NEXT;
  preview->FormKeyDown(preview, key, {});
  EXPECT_EQ(preview->Report->CurrentPage(), 1);  // scrolled, not turned
  EXPECT_GT(v->Position(), 0);
  // Forty presses are far more than one page needs, so they reach its bottom and turn it; the
  // second forty show that the last page holds at its end.
  for (int i = 0; i < 40; ++i) preview->FormKeyDown(preview, key, {});
  EXPECT_EQ(preview->Report->CurrentPage(), 2);
  EXPECT_EQ(preview->MaxPage->Caption(), "2 of 2");
  for (int i = 0; i < 40; ++i) preview->FormKeyDown(preview, key, {});
  EXPECT_EQ(preview->Report->CurrentPage(), 2);  // the last page stays
  EXPECT_EQ(v->Position(), v->ScrollRange());
  preview->btnFirstClick(nullptr);
  // Back to the top of page 1, so that Page Up meets the other end and must neither turn nor
  // scroll.
  v->SetPosition(0);
  key = VK_PRIOR;
  preview->FormKeyDown(preview, key, {});
  EXPECT_EQ(preview->Report->CurrentPage(), 1);
  EXPECT_EQ(v->Position(), 0);
}

TEST_F(PreviewTest, WhilePrintingTheLabelFollowsThePagesAndClosingIsRefused) {
  // Declared ahead of Show because the callback captures it by reference and can run while Show is
  // still drawing, before it is assigned.
  TPreviewForm* preview = nullptr;
  std::vector<std::string> labels;
  preview = Show("PVORIGIN", 2, [&] {
    auto* progress = dynamic_cast<TFPrinting*>(Application->FindComponent("FPrinting"));
    // No progress window means the page is being drawn on screen, not printed; returning here also
    // keeps Close from being called then.
    if (progress == nullptr) return;
    Application->AdvanceTime(500);
    labels.push_back(progress->PrintingLabel->Caption());
    preview->Close();
  });
  preview->btnPrint->Click();
  // Two labels for two pages: the callback went through once a page, and the Close it made each
  // time did not stop the job.
  EXPECT_EQ(labels, (std::vector<std::string>{"Printing page 1", "Printing page 2"}));
  EXPECT_EQ(PreviewForm, preview);  // still there
  EXPECT_TRUE(PreviewShown);
  preview->BtnExit->Click();
  Application->ProcessMessages();
  EXPECT_EQ(PreviewForm, nullptr);
  EXPECT_FALSE(PreviewShown);
}

// The PDF printer's message that names the file comes once the printing
// progress window has gone, not over it.
TEST_F(PreviewTest, ThePrintersMessageShowsOnceTheProgressWindowIsGone) {
  TPreviewForm* preview = Show("PVORIGIN", 1);
  // Takes the place of the dialog script to note, at the moment a message is asked, whether the
  // progress window is showing. The script's record alone could not tell that afterwards.
  struct TWatchingHost : TDialogHost {
    std::vector<std::string> texts;
    std::vector<bool> underProgress;
    int Ask(TDialogRecord& record) override {
      texts.push_back(record.Text);
      const auto* progress = dynamic_cast<TCustomForm*>(Application->FindComponent("FPrinting"));
      underProgress.push_back(progress != nullptr && progress->Showing());
      return IDOK;
    }
    void Beeped() override {}
    void ModalShown(TCustomForm*) override {}
    void ModalIdle(TCustomForm*) override {}
  } host;
  Printer()->NoticeWhenWritten = true;
  // The earlier host is kept and put back before the checks, since `host` is a local that must not
  // stay installed after the test.
  TDialogHost* script = SetDialogHost(&host);
  preview->btnPrint->Click();
  Application->ProcessMessages();
  SetDialogHost(script);
  Printer()->NoticeWhenWritten = false;
  ASSERT_EQ(host.texts, (std::vector<std::string>{"The printout has been written to the file\n" + pdf_}));
  EXPECT_FALSE(host.underProgress.front()) << "the progress window shows under the message";
}

TEST_F(PreviewTest, CancelStopsAfterThePageBeingDrawnAndDropsTheJob) {
  int drawn = 0;
  Show("PVORIGIN", 2, [&] {
    ++drawn;
    if (auto* progress = dynamic_cast<TFPrinting*>(Application->FindComponent("FPrinting")))
      progress->CancelBtn->Click();
  });
  // Show has already drawn page 1 on screen, so the count restarts to cover printing only.
  drawn = 0;  // the page shown
  PreviewForm->btnPrint->Click();
  // The page during which Cancel was clicked is finished, and page 2 is never begun.
  EXPECT_EQ(drawn, 1);
  EXPECT_FALSE(Printer()->Printing());
  struct stat st {};
  // A failing stat means that no file was left at the PDF's path.
  EXPECT_NE(::stat(pdf_.c_str(), &st), 0);
}

TEST_F(PreviewTest, WithoutAPrinterNothingPrints) {
  TPreviewForm* preview = Show("PVORIGIN", 1);
  // The printers go only after the preview is open, so it is the Print button that finds none.
  SetSystemPrinters({});
  TDialogScript::Answer(mrOk);
  preview->btnPrint->Click();
  ASSERT_EQ(TDialogScript::Shown().size(), 1u);
  EXPECT_EQ(TDialogScript::Shown().back().Text, "Printer is not set. Cannot print.");
  struct stat st {};
  EXPECT_NE(::stat(pdf_.c_str(), &st), 0);
}

TEST_F(PreviewTest, TheMainWindowSendsItsKeysToThePreview) {
  // The main window is needed here because the key enters through its AppMessage handler rather
  // than the preview's own.
  Start();
  TPreviewForm* preview = Show("PVORIGIN", 2);
  preview->btnPageWidthClick(nullptr);
  MSG msg{};
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_DOWN;
  bool handled = false;
  MainForm->AppMessage(msg, handled);
  // The page starts at the top, so one Down key leaves the position at exactly one increment.
  EXPECT_EQ(preview->ScrollBox1->VertScrollBar()->Position(), preview->ScrollBox1->VertScrollBar()->Increment());
}

}  // namespace

}  // namespace preview_test
