#include "program/validation/lodgment.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/win32/winclock.h"
#include "program/engine/fieldstore.h"
#include "program/validation/returntext.h"
#include "program/validation/rules.h"

namespace fs = std::filesystem;

namespace lodgment_test {

namespace {

using Lines = std::vector<std::string>;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fixture(const std::string& name) { return std::string(VALIDATION_TEST_DATA_DIR) + "/" + name; }

// The lines that begin with "^" + code.
Lines WithCode(const Lines& lines, const std::string& code) {
  Lines out;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
               [&](const std::string& l) { return l.rfind("^" + code, 0) == 0; });
  return out;
}

// The `count` lines from the first that begins with `start`.
Lines LinesFrom(const Lines& lines, const std::string& start, std::size_t count) {
  const auto at =
      std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  if (at == lines.end()) {
    return {};
  }
  return Lines(at, at + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(count), lines.end() - at));
}

std::size_t Count(const Lines& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

ssize_t NoRoom(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

int Refused(const char*, int, mode_t) {
  errno = EACCES;
  return -1;
}

class LodgmentFile : public ::testing::Test {
 protected:
  void SetUp() override {
    NewFieldStore();
    SetNewReturnDefaults();
    ReturnModified = false;
    char name[] = "/tmp/lodgment-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override {
    LodgmentFileOps = SystemFileOperations;
    FreeFieldStore();
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }

  fs::path File() const { return dir_ / LodgmentFileName; }

  // The file's lines; the file must end with "^ZZZ", without a line end.
  Lines Written() const {
    const std::string text = ReadFile(File());
    EXPECT_TRUE(text.ends_with("\r\n^ZZZ")) << text;
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
  }

  Lines Lodge(const std::string& returnText = "") {
    ApplyReturnText(returnText);
    WriteLodgmentFile(dir_.string());
    return Written();
  }

  // The names in the folder.
  std::vector<std::string> Folder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  void PlaceOlderFile() const { std::ofstream(File(), std::ios::binary) << "^AWRSI\r\n^ABB2001\r\n^ZZZ"; }

  fs::path dir_;
};

TEST_F(LodgmentFile, NewReturnWritesTheFlaggedRecordsOnlyInAFileForTheUserAlone) {
  LoadReturnText(Fixture("newreturn.txt"));
  WriteLodgmentFile(dir_.string());
  const Lines expected = {"^AWRSI", "^ABB2001", "^AAE11110047", "^AAD",  "^AJYN", "^ABD",  "^ABF",  "^BFGN",
                          "^ABH",   "^AME",     "^ABK",         "^AXQ",  "^ABQ",  "^ACGN", "^CZKN", "^ATY",
                          "^ATR",   "^DYAN",    "^FZSN",        "^BLTN", "^BLVN", "^AQHN", "^BLXN", "^ZZZ"};
  EXPECT_EQ(Written(), expected);
  struct stat st {};
  ASSERT_EQ(::stat(File().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Folder(), std::vector<std::string>{LodgmentFileName});
}

TEST_F(LodgmentFile, TheCurrentFolderIsTheDefault) {
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  WriteLodgmentFile();
  fs::current_path(before);
  EXPECT_EQ(Written().front(), "^AWRSI");
}

TEST_F(LodgmentFile, ValuesAreWrittenByType) {
  struct Case {
    const char* returnText;
    const char* code;
    Lines lines;  // every line with the code
  } cases[] = {
      {"112 cents 1234.56", "ATR", {"^ATR1234"}},  // $: cents dropped, not rounded
      {"112 dollars zero", "ATR", {"^ATR0"}},
      {"56 text 1234567890", "ADX", {"^ADX12345678"}},  // cut to the length 8
      {"55 cents zero", "ADC", {"^ADC0.00"}},           // C
      {"55 dollars 1234.5", "ADC", {"^ADC1234.50"}},
      {"27 text 05/07/2000", "ABQ", {"^ABQ05072000"}},  // D
      {"96 dollars -250", "ATY", {"^ATY250/L"}},        // L
      {"96 dollars 250", "ATY", {"^ATY250"}},
      {"7 text   Smith  ", "ABF", {"^ABFSmith"}},        // T trimmed
      {"1 text 123 456 782", "AAD", {"^AAD123456782"}},  // I: digits only
      {"4 check", "ABD", {"^ABDM"}},                     // X
      {"5 check", "ABD", {"^ABDF"}},
      {"826 check", "FZW", {"^FZW1"}},  // x
      {"266 check", "BOM", {"^BOMY"}},  // the yes/no pairs: one line for whichever is checked
      {"267 check", "BOM", {"^BOMN"}},
      {"173 check", "FZT", {"^FZTY"}},
      {"172 check", "FZT", {"^FZTN"}},
      {"177 check", "FZV", {"^FZVY"}},
      {"176 check", "FZV", {"^FZVN"}},
      {"246 check", "FUG", {"^FUGY"}},
      {"245 check", "FUG", {"^FUGN"}},
      {"", "BOM", {}},
      // The CZF trio: a description line before each value, which is not cut.
      {"563 dollars 1500\n543 integer 12345678901\n",
       "CZ",
       {"^CZKN", "^CZEBalancing Adj on sale of Car", "^CZF1500", "^CZEEligible Income not shown elsewhere",
        "^CZF12345678901"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.returnText);
    ClearFieldStore();
    SetNewReturnDefaults();
    EXPECT_EQ(WithCode(Lodge(c.returnText), c.code), c.lines);
  }
}

TEST_F(LodgmentFile, ListsOfLinesGoOutUnderTheirHeaders) {
  const Lines lines = Lodge("541 list First line|Second line\n");
  EXPECT_EQ(LinesFrom(lines, "^XXXA", 4),
            (Lines{"^XXXA", "^AEBAdditional Information for Question D8", "First line", "Second line"}));
}

TEST_F(LodgmentFile, AnEmptyHomeAddressGivesThePostalAddressUnderTheHomeCodes) {
  LoadReturnText(Fixture("postal.txt"));
  WriteLodgmentFile(dir_.string());
  EXPECT_EQ(LinesFrom(Written(), "^ABK", 6),
            (Lines{"^ABKPO Box 12", "^ABKCare of Smith", "^AXQNorthbridge", "^AXRWA", "^APH6003", "^BAUAustralia"}));
}

TEST_F(LodgmentFile, GroupsWriteEveryMemberOfEveryRow) {
  LoadReturnText(Fixture("groups.txt"));
  WriteLodgmentFile(dir_.string());
  const Lines lines = Written();
  // 7 items in rows of 6 columns: the second row holds item 7 alone.
  EXPECT_EQ(LinesFrom(lines, "^GFA", 14),
            (Lines{"^GFA51824753556", "^AQB98.50", "^AQE1234", "^AEI", "^AED200", "^AEJ", "^AEFY",  //
                   "^GFA12345678901", "^AQB", "^AQE", "^AEI", "^AED", "^AEJ", "^AEF"}));
  EXPECT_EQ(WithCode(lines, "GFA").size(), 2u);
  // Group 974: the header "^AEB" is ended by member 1's empty line.
  const auto fund = std::find(lines.begin(), lines.end(), "Health fund name is Fund One");
  ASSERT_NE(fund, lines.end());
  EXPECT_EQ(Lines(fund - 2, fund + 3),
            (Lines{"^XXXA", "^AEB", "Health fund name is Fund One", "", "Health fund name is Fund Two"}));
}

TEST_F(LodgmentFile, LifeAssuranceBonusesNeedABonusKindBeginningWithC) {
  const Lines bonus = {"^XXXA", "^AEBAdditional Information for Life Assurance Bonuses", "Bonus Description: Bonus A",
                       "Amount of bonus: 1500", "Indicator: N"};
  for (const char* kind : {"C", "A", "c", ""}) {
    SCOPED_TRACE(kind);
    ClearFieldStore();
    SetNewReturnDefaults();
    const Lines lines = Lodge(std::string("540 list Bonus A|1500.50|N\n201 text ") + kind + "\n");
    EXPECT_EQ(LinesFrom(lines, "^AEBAdditional Information for Life", 4),
              kind == std::string("C") ? Lines(bonus.begin() + 1, bonus.end()) : Lines{});
    EXPECT_EQ(Count(lines, "^XXXA"), kind == std::string("C") ? 1u : 0u);
  }
}

TEST_F(LodgmentFile, EachWorksheetInstanceFollowsItsMarker) {
  LoadReturnText(Fixture("rental.txt"));
  WriteLodgmentFile(dir_.string());
  const Lines lines = Written();
  EXPECT_EQ(Count(lines, "^XXXB"), 3u);
  for (const char* instance : {"1", "2", "3"}) {
    const auto marker = std::find(lines.begin(), lines.end(), std::string("^CXIFlat ") + instance);
    ASSERT_NE(marker, lines.end()) << instance;
    EXPECT_EQ(*(marker - 1), "^XXXB");
  }
  // Worksheet amounts keep their display text; the required lines are written empty.
  EXPECT_EQ(LinesFrom(lines, "^CXIFlat 3", 7),
            (Lines{"^CXIFlat 3", "^CXJ", "^CXK", "^CXL", "^CXM", "^DAF", "^CXP3001"}));
}

TEST_F(LodgmentFile, WorksheetBlocksHoldAtTheEdgesOfTheirGates) {
  struct Case {
    const char* returnText;
    const char* marker;
    bool written;
  } cases[] = {
      {"89 dollars 4999\nworksheet 8 1\n711 text Shed\nend\n", "^XXXBJ", false},
      {"89 dollars 5000\nworksheet 8 1\n711 text Shed\nend\n", "^XXXBJ", true},
      {"338 dollars 1000\nworksheet 13 1\n711 dollars 5\nend\n", "^XXXBL", false},
      {"338 dollars 1001\nworksheet 13 1\n711 dollars 5\nend\n", "^XXXBL", true},
      {"338 dollars 1001\n805 integer 1\nworksheet 13 1\n711 dollars 5\nend\n", "^XXXBL", false},
      {"174 dollars 10000\nworksheet 469 1\n711 dollars 5\nend\n", "^XXXBK", false},
      {"174 dollars 10001\nworksheet 469 1\n711 dollars 5\nend\n", "^XXXBK", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.returnText);
    ClearFieldStore();
    SetNewReturnDefaults();
    EXPECT_EQ(Count(Lodge(c.returnText), c.marker), c.written ? 1u : 0u);
  }
}

TEST_F(LodgmentFile, GroupsInsideWorksheetsWriteTheirItems) {
  const Lines lines = Lodge(
      "worksheet 22 1\n"
      "741 text Child\n"
      "745 list x|01/07/2000|30/06/2001|yes|y|no date|31/12/2000| \n"
      "end\n");
  EXPECT_EQ(LinesFrom(lines, "^GEN", 6),
            (Lines{"^GEN01072000", "^GFRX", "^GEO30062001", "^GEN", "^GFR", "^GEO31122000"}));
}

TEST_F(LodgmentFile, TheTerminationPaymentBlockPromotesItsYFlagForTheRestOfTheFile) {
  LoadReturnText(Fixture("payments.txt"));
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    WriteLodgmentFile(dir_.string());
    const Lines lines = Written();
    std::vector<Lines> payments;
    for (const std::string& l : lines) {
      if (l == "^XXXP") {
        payments.emplace_back();
      } else if (!payments.empty() && l.rfind("^XXX", 0) != 0) {
        payments.back().push_back(l);
      }
    }
    ASSERT_EQ(payments.size(), 3u);
    // 712 is never checked: ABA is left out until a payment has 711 checked.
    EXPECT_EQ(WithCode(payments[0], "ABA"), Lines{});
    EXPECT_EQ(WithCode(payments[1], "ABA"), Lines{"^ABAN"});
    EXPECT_EQ(WithCode(payments[2], "ABA"), Lines{"^ABAN"});
    EXPECT_EQ(LinesFrom(payments[0], "^GPK", 6),
              (Lines{"^GPKP", "^AAVN", "^ADAFirst payment", "^ABC15082000", "^BRB", "^BRC0"}));
    EXPECT_EQ(WithCode(payments[1], "AAP"), Lines{"^AAP2500.50"});
  }
}

// A set numbers its instances up to its last record's, and each instance
// that holds no record has its block, written from the emptied area: in a
// set whose first records are of instance 2, the block of instance 1; with
// more such instances in a row, each block is that one's, whatever the block
// before it promoted (termination payments) or held (rental properties).
TEST_F(LodgmentFile, InstancesThatHoldNoRecordWriteTheBlockOfAnEmptyInstance) {
  struct Case {
    const char* marker;
    const char* first;  // the instance before the gap
    const char* last;   // the instance after it
  } cases[] = {
      {"^XXXP", "711 check\n710 text First payment\n727 dollars 3000", "710 text Last payment\n727 dollars 10"},
      {"^XXXB", "711 text Flat 1\n717 dollars 12000", "711 text Flat 2\n717 dollars 9000"},
      {"^XXXFB", "1110 integer 1\n712 text Smith", "1110 integer 2\n712 text Jones"},
  };
  const int kinds[] = {2, 4, 19};
  // The blocks of the file from each marker to the next line of the walk
  // outside them.
  const auto blocks = [](const Lines& lines, const std::string& marker) {
    std::vector<Lines> found;
    for (const std::string& l : lines) {
      if (l == marker) {
        found.emplace_back();
      } else if (!found.empty() && l.rfind("^XXX", 0) != 0 && l != "^ZZZ") {
        found.back().push_back(l);
      }
    }
    return found;
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const std::string kind = std::to_string(kinds[k]);
    SCOPED_TRACE(c.marker);
    const auto lodge = [&](int lastInstance) {
      ClearFieldStore();
      SetNewReturnDefaults();
      return blocks(Lodge("worksheet " + kind + " 1\n" + c.first + "\nend\nworksheet " + kind + " " +
                          std::to_string(lastInstance) + "\n" + c.last + "\nend\n"),
                    c.marker);
    };
    const std::vector<Lines> one = lodge(3), three = lodge(5);
    ASSERT_EQ(one.size(), 3u);
    ASSERT_EQ(three.size(), 5u);
    EXPECT_NE(one[1], one[0]);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(three[n], one[1]) << n;
    EXPECT_EQ(three[0], one[0]);

    // An empty instance first.
    ClearFieldStore();
    SetNewReturnDefaults();
    const std::vector<Lines> leading = blocks(Lodge("worksheet " + kind + " 3\n" + c.last + "\nend\n"), c.marker);
    ASSERT_EQ(leading.size(), 3u);
    EXPECT_EQ(leading[1], leading[0]);
    EXPECT_NE(leading[2], leading[0]);
  }
}

TEST_F(LodgmentFile, TheWorkExpensesSectionNeedsItsClaimAndData) {
  struct Case {
    const char* returnText;
    bool written;
  } cases[] = {
      {"449 list 1|A|Car|1234|Travel|50\n1014 list Memo\n", false},
      {"275 check\n1014 list Memo\n", false},
      {"275 check\n452 list 1|B|Uniform|2|25|Shoes|80\n1014 list Memo\n", true},
      {"275 check\nworksheet 7 1\n710 text Car\nend\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.returnText);
    ClearFieldStore();
    SetNewReturnDefaults();
    const Lines lines = Lodge(c.returnText);
    EXPECT_EQ(Count(lines, "^XXXW"), c.written ? 1u : 0u);
    EXPECT_EQ(Count(lines, "^CFR"), c.written && std::string(c.returnText).find("Memo") != std::string::npos ? 1u : 0u);
    EXPECT_EQ(Count(lines, "Memo"), Count(lines, "^CFR"));
  }
}

TEST_F(LodgmentFile, AnOccupationCodeAbove9100IsStoredAs9900) {
  for (int code : {9500, 9100}) {
    SCOPED_TRACE(code);
    ClearFieldStore();
    SetNewReturnDefaults();
    ApplyReturnText("38 integer " + std::to_string(code));
    ReturnModified = false;
    WriteLodgmentFile(dir_.string());
    const int stored = code > 9100 ? 9900 : code;
    EXPECT_EQ(WithCode(Written(), "ABO"), Lines{"^ABO" + std::to_string(stored)});
    EXPECT_EQ(GetFieldVal(38, false), stored);
    EXPECT_EQ(ReturnModified, code > 9100);
  }
}

// The error a writer that failed raises: its text, or "" when it raised none.
std::string FailureOf(const std::string& folder) {
  try {
    WriteLodgmentFile(folder);
  } catch (const EInOutError& e) {
    return e.Message();
  }
  return "";
}

// A folder that cannot take the file, or holds another user's temporary that
// the writer may not remove: the writer says so and leaves no lodgment file
// of an earlier run. One that it may not remove either is emptied in place.
TEST_F(LodgmentFile, AFolderThatCannotTakeTheFileIsReportedAndKeepsNoOlderFile) {
  const std::string target = (dir_ / LodgmentFileName).string();
  const std::string temp = target + ".new";
  const std::string refused = "Unable to write lodgment file - " + target + " (cannot create " + temp + ": ";
  // The superuser writes anywhere: the folder also refuses through the table.
  static const auto readOnly = [](const char* path, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0) return Refused(path, flags, mode);
    return SystemFileOperations.Open(path, flags, mode);
  };
  static const auto keep = [](const char*) {
    errno = EACCES;
    return -1;
  };

  // A read-only folder, empty.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  LodgmentFileOps.Open = readOnly;
  LodgmentFileOps.Unlink = keep;
  EXPECT_EQ(FailureOf(dir_.string()), refused + std::strerror(EACCES) + ")");
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Folder(), std::vector<std::string>{});

  // The same with an older file: it cannot be removed, so it is emptied.
  PlaceOlderFile();
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(FailureOf(dir_.string()), refused + std::strerror(EACCES) + ")");
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Folder(), std::vector<std::string>{LodgmentFileName});
  EXPECT_EQ(ReadFile(File()), "");

  // A shared folder with another user's temporary, which this user may not
  // remove (the sticky bit): the older file of this user goes, the other
  // user's temporary stays as it was.
  LodgmentFileOps = SystemFileOperations;
  PlaceOlderFile();
  std::ofstream(temp) << "another user's lodgment";
  LodgmentFileOps.Unlink = [](const char* path) {
    if (std::string(path).ends_with(".new")) {
      errno = EPERM;
      return -1;
    }
    return SystemFileOperations.Unlink(path);
  };
  EXPECT_EQ(FailureOf(dir_.string()), refused + std::strerror(EEXIST) + ")");
  EXPECT_EQ(Folder(), std::vector<std::string>{std::string(LodgmentFileName) + ".new"});
  EXPECT_EQ(ReadFile(temp), "another user's lodgment");

  // A folder that does not exist.
  LodgmentFileOps = SystemFileOperations;
  const std::string none = (dir_ / "none").string();
  EXPECT_EQ(FailureOf(none), "Unable to write lodgment file - " + none + "/" + LodgmentFileName + " (cannot create " +
                                 none + "/" + LodgmentFileName + ".new: " + std::strerror(ENOENT) + ")");
}

TEST_F(LodgmentFile, WriteErrorsReachTheCallerAndLeaveNoFile) {
  PlaceOlderFile();
  std::ofstream(dir_ / "morvane2001.vbn") << "older, in other letters";
  LodgmentFileOps.Write = NoRoom;
  try {
    WriteLodgmentFile(dir_.string());
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Unable to write lodgment file - " + File().string() + " (Disk full)");
    EXPECT_EQ(e.ErrorCode, 101);
  }
  EXPECT_EQ(Folder(), std::vector<std::string>{});
}

// A date field holding a text that is no date (an older return file, or one
// written by hand) is written as no date, never stopping the writer:
// validation names the field.
TEST_F(LodgmentFile, ATextThatIsNoDateIsWrittenAsNoDate) {
  for (const char* text : {"31/02/2000", "862492", "yesterday"}) {
    SCOPED_TRACE(text);
    Lines lines;
    EXPECT_NO_THROW(lines = Lodge("1 text 123456782\n27 text " + std::string(text) + "\n269 text " + text));
    EXPECT_EQ(WithCode(lines, "ABQ"), Lines{"^ABQ"});
    EXPECT_EQ(WithCode(lines, "BXU"), Lines{});
    EXPECT_EQ(lines.back(), "^ZZZ");
  }
  EXPECT_EQ(WithCode(Lodge("27 text 14/03/1968"), "ABQ"), Lines{"^ABQ14031968"});
}

// A date text of another form than the pages write (an older or hand-made
// return file) is read as the validation and the date edit read it: a
// two-digit year falls in the hundred years that begin 89 years back,
// whatever century window the process itself has set. A text without a year
// is no full date: it is written as no date, never in the clock's year, and
// the validation names it.
TEST_F(LodgmentFile, ShortDateTextsAreReadAsTheValidationReadsThem) {
  const int window = TwoDigitYearCenturyWindow;
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {"14/3/68", "^ABQ14031968"},
      {"14/03/68", "^ABQ14031968"},
      {"2/7/01", "^ABQ02072001"},
      {"14/03/1968", "^ABQ14031968"},
      {"14/3", "^ABQ"},
      {"14/03", "^ABQ"},
      {"14/3/", "^ABQ"},
      {" 14 / 3 / ", "^ABQ"},
      {"14/3/ 68", "^ABQ14031968"},
  };
  for (const int year : {2001, 2026}) {
    win32clock::UseVirtualClock(year, 7, 1);
    for (const int processWindow : {0, 89}) {
      TwoDigitYearCenturyWindow = processWindow;
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + ", in " + std::to_string(year) + ", the process's window " +
                     std::to_string(processWindow));
        const std::string fixture = std::string("27 text ") + c.text;
        EXPECT_EQ(WithCode(Lodge(fixture), "ABQ"), Lines{c.written});
        TDateTime read = 0;
        const bool date = std::string(c.written) != "^ABQ";
        ASSERT_EQ(TRuleContext::ReadDate(c.text, read), date);
        if (date) {
          EXPECT_EQ("^ABQ" + FormatDateTime("ddmmyyyy", read), c.written);
        }
      }
    }
  }
  // The window follows the clock, as the date edit's does.
  win32clock::UseVirtualClock(2001, 7, 1);
  EXPECT_EQ(WithCode(Lodge("27 text 1/1/12"), "ABQ"), Lines{"^ABQ01011912"});
  TwoDigitYearCenturyWindow = window;
  win32clock::UseRealClock();
}

TEST_F(LodgmentFile, ANewFileReplacesTheOlderOneInAnyLetterCase) {
  std::ofstream(dir_ / "Morvane2001.vbn") << "older";
  PlaceOlderFile();
  const Lines lines = Lodge("7 text Smith");
  EXPECT_EQ(WithCode(lines, "ABF"), Lines{"^ABFSmith"});
  EXPECT_EQ(Folder(), std::vector<std::string>{LodgmentFileName});
}

}  // namespace

}  // namespace lodgment_test
