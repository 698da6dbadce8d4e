// A simple return lodged at a real display (Xvfb in the test run), as its
// user lodges it: the mouse and the keyboard go through the X server, the
// dialogs are the real ones. A single resident with one payment summary
// starts a new return in an empty folder, gives the personal details, says
// that the return must be lodged, enters the payment summary, reads the
// estimate, passes the validation with no message left, declares, types the
// password of the signature file of the test PKI (tools/mkpki) and confirms.
// The program folder holds only the stores and the signature file of the
// test PKI.
// The securing program (tools/sealrun) makes lodge.p7m, and the agency's
// opener (tools/lodge-open) gives back the lodgment file byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/winprofile.h"
#include "program/app/tests/atthedisplay.h"
#include "program/capitalgains/capitalgains.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/aboutbox.h"
#include "program/shell/pages/pages.h"
#include "program/shell/taxedit.h"
#include "program/shell/xgrid.h"
#include "program/validation/pages/pages.h"
#include "program/validation/pages/tests/shellcommand.h"

namespace fs = std::filesystem;

namespace atthedisplay::lodgment_display_test {

namespace {

using securing_test::Quoted;
using securing_test::Shell;

constexpr const char* kDateOfBirth = "14/03/1968";  // the taxpayer of the test PKI
constexpr const char* kAbn = "51824753556";         // the payer's business number

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class LodgmentAtTheDisplay : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    pki_ = root_ + "/pki";
    fs::create_directories(root_ + "/tmp");
    SetEnv("TMPDIR", root_ + "/tmp");
    // The test PKI: the agency, the taxpayer's signature file and its
    // password (the transport key), the stores that come with the program.
    // The program folder holds nothing else, as README's walk-through sets
    // it up: the program writes its own send-page template there.
    const auto [made, status] = Shell(std::string(MKPKI) + " " + Quoted(pki_));
    ASSERT_EQ(status, 0) << made;
    const std::size_t key = made.find("transport key: ");
    ASSERT_NE(key, std::string::npos) << made;
    password_ = made.substr(key + 15, 16);
    SetEnv("MORVANE_SECURITY_SETTINGS", pki_ + "/qosecure.ini");
    for (const char* f : {"certs.db", "crl.db", "taxpayer.p7m"}) fs::copy_file(pki_ + "/" + f, prog_ + "/" + f);
    // As `make run` starts the program: the built sealrun along PATH.
    const char* path = std::getenv("PATH");
    SetEnv("PATH", fs::path(SEALRUN).parent_path().string() + ":" + (path != nullptr ? path : ""));
    // The browser is not started: the address it would open is kept.
    SetUrlOpener([this](const std::string& url) { opened_.push_back(url); });
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    SetUrlOpener(nullptr);
  }

  std::string pki_, password_;
  std::vector<std::string> opened_;
};

// A click on the middle of a grid's cell.
void ClickOnCell(TXGrid* grid, int col, int row) {
  int x = 0;
  int y = 0;
  Fl_Window* w = WindowOf(grid, &x, &y);
  ASSERT_NE(w, nullptr);
  const RECT r = grid->CellRect(col, row);
  x += (r.left + r.right) / 2 - grid->Width() / 2;
  y += (r.top + r.bottom) / 2 - grid->Height() / 2;
  vclxinput::Click(w, x, y);
}

// A cell of a grid clicked, and a text typed into it.
void TypeIntoCell(TXGrid* grid, int col, int row, const std::string& text) {
  ClickOnCell(grid, col, row);
  ASSERT_TRUE(PumpUntil([=] {
    return grid->Col() == col && grid->Row() == row &&
           (grid->Focused() || grid->ContainsControl(Screen->ActiveControl()));
  })) << "cell "
      << col << ", " << row << " is not current: " << grid->Col() << ", " << grid->Row();
  vclxinput::Type(text);
  vclxinput::Settle();
}

// A click on a button of the frame, and the page that it leads to.
void Go(TControl* button, int expected) {
  ClickWhereShown(button);
  ASSERT_TRUE(PumpUntil([expected] { return Shown() == expected; }))
      << "waiting for " << expected << ", shown " << Shown();
}

TEST_F(LodgmentAtTheDisplay, ASalaryAndWagesReturnIsLodged) {
  // Every library's pages, as the program's main registers them.
  StartTheProgram({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                   RegisterCapitalGainsPages});
  ASSERT_FALSE(HasFatalFailure());

  // A new return.
  TypeInto(OnPage("TaxEdit1"), "terry");
  TypeInto(OnPage<TTaxEdit>("TaxEdit2"), kTfn);
  for (int expected : {3, 4, 5, 6, 7, 101, 102}) Go(FrameWnd->BtnNext, expected);
  const std::string returnFile = dir_ + "/TERRY.TAX";
  EXPECT_TRUE(fs::exists(returnFile));

  // The personal details: a resident all the year.
  TypeInto(OnPage("TitleComboBox1"), "mr");
  vclxinput::Press("Tab");
  TypeInto(OnPage("TaxEdit1"), "Taxpayer");
  TypeInto(OnPage("TaxEdit2"), "Terry");
  TypeInto(OnPage("TaxEdit3"), kDateOfBirth);
  ClickOn(OnPage<TRadioButton>("RadioButton1"));
  ASSERT_TRUE(PumpUntil([] { return OnPage<TRadioButton>("RadioButton1")->Checked(); }));
  Go(FrameWnd->BtnNext, 103);
  Go(FrameWnd->BtnNext, 104);
  TypeInto(OnPage("TaxEdit1"), "12 Test Street");
  TypeInto(OnPage("TaxEdit3"), "Hobart");
  TypeInto(OnPage("TaxEdit4"), "t");
  TypeInto(OnPage("TaxEdit5"), "7000");
  TypeInto(OnPage("TaxEdit7"), "03");
  TypeInto(OnPage("TaxEdit8"), "62001234");
  for (int expected : {105, 106, 107}) Go(FrameWnd->BtnNext, expected);
  Go(FrameWnd->BtnYes, 108);
  Go(FrameWnd->BtnNo, 201);
  EXPECT_EQ(GetFieldStr(6), "MR");
  EXPECT_EQ(GetFieldStr(14), "TAS");
  EXPECT_TRUE(FieldChecked(2));

  // The return must be lodged, this year and in future years; no funds
  // transfer, no spouse's debt.
  Go(FrameWnd->BtnNext, 202);
  Go(FrameWnd->BtnYes, 214);
  Go(FrameWnd->BtnYes, 301);
  Go(FrameWnd->BtnNo, 303);
  Go(FrameWnd->BtnNo, 401);
  Go(FrameWnd->BtnNext, 501);

  // Salary and wages: the occupation passed over (the validation finds
  // it), one payment summary.
  Go(FrameWnd->BtnYes, 502);
  Go(FrameWnd->BtnNext, 503);
  Go(FrameWnd->BtnNext, 504);
  {
    auto* grid = OnPage<TXGrid>("XGrid1");
    TypeIntoCell(grid, 0, 1, kAbn);
    TypeIntoCell(grid, 2, 1, "52000");
    TypeIntoCell(grid, 5, 1, "11200");
    ClickOnCell(grid, 0, 2);
    ASSERT_TRUE(PumpUntil([grid] { return grid->Row() == 2 && grid->Cells(5, 1) == "11200.00"; })) << grid->Cells(5, 1);
    EXPECT_EQ(grid->Cells(0, 1), "51 824 753 556");
    EXPECT_EQ(grid->Cells(2, 1), "52000");
  }
  Go(FrameWnd->BtnNext, 601);

  // Every other question answered No, every other page passed with Next,
  // to the end of the interview: always forward, never a box.
  for (int clicks = 0; Shown() != 7701; ++clicks) {
    ASSERT_LT(clicks, 200) << "the interview does not end";
    const int from = Shown();
    ClickWhereShown(FrameWnd->BtnYes->Visible() ? FrameWnd->BtnNo : FrameWnd->BtnNext);
    ASSERT_TRUE(PumpUntil([from] { return Shown() != from || DialogBoxShown(); })) << "stays on " << from;
    ASSERT_FALSE(DialogBoxShown()) << "a box on leaving " << from;
    ASSERT_GT(Shown(), from);
  }

  // The estimate: tax payable on the salary.
  Go(FrameWnd->BtnNext, 7801);
  EXPECT_EQ(GetFieldVal(695, false), 52000);  // taxable income
  EXPECT_EQ(GetFieldVal(665, false), 11200);  // tax withheld
  EXPECT_EQ(GetFieldStr(699), "ESTIMATED TAX PAYABLE");

  // The validation lists the missing occupation; its line leads to the
  // salary item, where the occupation is chosen, and the navigator's
  // Lodgment leads back: nothing is left to validate or review.
  Go(FrameWnd->BtnNext, 7901);
  {
    auto* list = OnPage<TListBox>("ListBox1");
    ASSERT_EQ(list->Items()->Count(), 1);
    EXPECT_EQ(list->Items()->Strings(0), "V45A   - Occupation code and description absent (ABP)");
    ClickOnItem(list, 0);
    ASSERT_TRUE(PumpUntil([list] { return list->ItemIndex() == 0; }));
  }
  Go(FrameWnd->BtnNext, 501);
  Go(FrameWnd->BtnYes, 502);
  Go(FrameWnd->BtnNext, 503);
  TypeInto(OnPage("ComboBox2"), "Accountant");
  vclxinput::Press("Return");
  ASSERT_TRUE(PumpUntil([] { return !OnPage<TComboBox>("ComboBox2")->DroppedDown(); }));
  Go(FrameWnd->BtnNext, 504);
  Go(FrameWnd->BtnNext, 601);
  EXPECT_EQ(GetFieldRounded(38), 2701);
  ASSERT_NO_FATAL_FAILURE(ClickLodgment());
  ASSERT_TRUE(PumpUntil([] { return Shown() == 7903; })) << Shown();

  // The declaration writes the lodgment file; the password secures it with
  // the signature file of the program folder; the send page is opened.
  Go(FrameWnd->BtnYes, 7904);
  const std::string lodgment = Read(prog_ + "/MORVANE2001.VBN");
  ASSERT_EQ(lodgment.rfind("^AWRSI", 0), 0u) << lodgment.substr(0, 100);
  EXPECT_NE(lodgment.find("51824753556"), std::string::npos);
  TypeInto(OnPage("pic"), password_);
  {
    // The password shows masked once the focus has left it: what the screen
    // shows over it does not change with its letters.
    auto* pic = OnPage<TTaxEdit>("pic");
    int x = 0;
    int y = 0;
    Fl_Window* w = WindowOf(pic, &x, &y);
    ASSERT_NE(w, nullptr);
    const auto over_the_edit = [&] {
      vclxinput::Flush();
      return vclxinput::ScreenColours(w->x() + x - pic->Width() / 2 + 2, w->y() + y - pic->Height() / 2 + 2,
                                      pic->Width() - 4, pic->Height() - 4);
    };
    vclxinput::Press("Tab");
    ASSERT_TRUE(PumpUntil([pic] { return !pic->Focused(); }));
    vclxinput::PumpFor(0.5);
    const std::vector<long> shown = over_the_edit();
    ASSERT_FALSE(shown.empty());
    pic->SetText(std::string(password_.size(), 'W'));
    EXPECT_FALSE(PumpUntil([&] { return over_the_edit() != shown; }, 1.0)) << "the letters show";
    pic->SetText(password_);
  }
  std::string connect;
  vclxinput::Script send;
  send.Step(
      "the question to connect to the internet",
      [&] {
        Fl_Widget* ok = BoxButton("OK", &connect);
        return ok != nullptr && vclxinput::Settled(ok->window());
      },
      [] { ClickBoxButton("OK"); });
  send.Start(0.05, 120.0);  // sealrun works meanwhile
  ClickWhereShown(FrameWnd->BtnNext);
  ASSERT_TRUE(PumpUntil([&] { return send.Finished() && Shown() == 7905; }, 120.0))
      << "waiting for " << send.Waiting() << ", shown " << Shown();
  ASSERT_EQ(send.Failed(), "");
  EXPECT_EQ(connect.rfind("Please establish a connection to the internet now", 0), 0u) << connect;
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_NE(opened_[0].find("SENDTO.HTM"), std::string::npos) << opened_[0];
  EXPECT_TRUE(fs::exists(prog_ + "/SENDTO.HTM"));
  // The template the program carries, written where the page was built.
  EXPECT_EQ(Read(prog_ + "/send.htm"), Read(SEND_TEMPLATE));
  EXPECT_NE(Read(prog_ + "/SENDTO.HTM").find("name=\"tfn\" value=\"123456782\""), std::string::npos);

  // The confirmation: lodged.
  Go(FrameWnd->BtnYes, 7906);
  // (under "98" and the tax file number as the return stores it)
  EXPECT_EQ(GetFieldStr(1), "123 456 782");
  EXPECT_EQ(GetPrivateProfileString("Secure", "98123 456 782", "", "morvane.ini"), "1");

  // The agency opens lodge.p7m: the lodgment file, byte for byte.
  const std::string agency = root_ + "/agency";
  fs::create_directories(agency);
  const auto [said, status] =
      Shell("echo password | " + std::string(LODGE_OPEN) + " " + Quoted(pki_ + "/agency") + " " + Quoted(pki_) + " " +
            Quoted(pki_) + " 'Corvath Lodgment' 'Corvath' " + Quoted(prog_ + "/lodge.p7m") + " " + Quoted(agency));
  ASSERT_EQ(status, 0) << said;
  EXPECT_EQ(said, "name: MORVANE2001.VBN\nstatus: 0xA\n");
  EXPECT_TRUE(Read(agency + "/MORVANE2001.VBN") == lodgment);
}

}  // namespace

}  // namespace atthedisplay::lodgment_display_test

int main(int argc, char** argv) {
  return vclxinput::RunDisplayTests(argc, argv, "the lodgment's display test is", 240);
}
