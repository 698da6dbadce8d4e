// The seeding dialog scripted through its host: the bytes that mouse moves
// collect, the status text on the way, the move counter across runs, and
// the first seed taken whatever the dialog gathered. The dialog's state
// lives for the whole process and starts at the library's load, so each
// script runs in a process of its own (death tests of the "threadsafe"
// style start the test program afresh).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "platform/win32/winclock.h"
#include "security/cryptoenv/tests/cryptotest.h"

namespace seeddialog_test {

namespace {

// Plays a script of moves and an ending on the dialog; faults are gathered
// as text, since a death test's child reports only through its exit.
class ScriptedHost : public CSeedDialogHost {
 public:
  // moves: how many moves before the ending; ending: 0 none (the dialog
  // must end by itself), else kOk, kCancel, or -1 for the close box.
  ScriptedHost(int moves, int ending) : m_moves(moves), m_ending(ending) {}

  void runModal(CSeedDialog& dialog) override {
    dialog.open(1280, 1024, 456, 420);
    if (dialog.left() != 412 || dialog.top() != 302) fault("not centred");
    if (dialog.statusText() != CSeedDialog::kStatusStart) fault("status before any move: " + dialog.statusText());
    for (int i = 1; i <= m_moves && !dialog.ended(); ++i) {
      win32clock::Advance(static_cast<DWORD>(i % 17 + 1));
      const int x = i * 7 % 300, y = i * 13 % 250;
      const short before = CSeedDialog::moveCounter();
      dialog.mouseMove(x, y);
      if (before % 5 == 0) {
        // y + t + x - t' - x' - y' of the previous collection.
        const DWORD t = GetTickCount();
        expected[before + 1] = static_cast<unsigned char>(y + t + x - m_tick - m_x - m_y);
        m_tick = t;
        m_x = x;
        m_y = y;
      }
      if (dialog.ended()) {
        endedAfter = i;
        break;
      }
      char text[64];
      std::snprintf(text, sizeof text, "You have generated %d of 1024 random bytes", CSeedDialog::moveCounter());
      if (dialog.statusText() != text) fault("status after move " + std::to_string(i) + ": " + dialog.statusText());
    }
    if (m_ending == -1) dialog.close();
    if (m_ending > 0) dialog.command(m_ending);
    if (!dialog.ended()) fault("the dialog did not end");
  }

  void fault(const std::string& what) { faults += what + "\n"; }

  std::string faults;
  std::map<int, unsigned char> expected;
  int endedAfter = 0;

 private:
  int m_moves;
  int m_ending;
  DWORD m_tick = 0;
  int m_x = 0;
  int m_y = 0;
};

// Seeds a generator from the user through the host and returns the faults
// found by check (empty when none).
std::string seedThrough(ScriptedHost& host, const std::function<void(std::ostringstream&)>& check) {
  win32clock::UseVirtualClock(2001, 6, 30);
  SetSeedDialogHost(&host);
  CThreadStatus status;
  CDESAlg des;
  CPkcsPadAlg pkcs;
  CMD5Alg md5;
  CCryptoEnv env(JString("SeedEnv"));
  env.threadStatus(&status);
  env.strPadAlg(&pkcs);
  env.digestAlg(&md5);
  CDESKey key(&env, &des, CCryptoEnv::CBC, block(randomBytes(16)), 16);
  CSimpleRNG rng(CSimpleRNG::SeedFromUser);
  rng.setup(&env, &key);
  CDataBlock out;
  std::ostringstream faults;
  faults << host.faults;
  if (rng.genRand(out, 16) != 0 || out.length() != 16) faults << "no random bytes after the dialog\n";
  check(faults);
  SetSeedDialogHost(nullptr);
  return faults.str();
}

[[noreturn]] void report(const std::string& faults) {
  std::fputs(faults.c_str(), stderr);
  std::exit(faults.empty() ? 0 : 1);
}

struct SeedDialogDeathTest : ::testing::Test {
  SeedDialogDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SeedDialogDeathTest, AFullRunCollects205Bytes) {
  EXPECT_EXIT(
      {
        ScriptedHost host(5000, 0);
        report(seedThrough(host, [&](std::ostringstream& faults) {
          if (host.endedAfter != 1026) faults << "ended after " << host.endedAfter << " moves\n";
          if (CSeedDialog::moveCounter() != 0) faults << "counter " << CSeedDialog::moveCounter() << "\n";
          const CDataBlock& data = CSimpleRNG::s_SeedData;
          if (host.expected.size() != 205 || host.expected.begin()->first != 1 || host.expected.rbegin()->first != 1021)
            faults << "collected at " << host.expected.size() << " indices\n";
          if (data.length() != 1022) faults << "seed data of " << data.length() << " bytes\n";
          for (const auto& [index, byte] : host.expected)
            if (data.data()[index] != byte) faults << "byte " << index << "\n";
          for (unsigned int i = 0; i < data.length(); ++i)
            if (i % 5 != 1 && data.data()[i] != 0) faults << "a byte at " << i << "\n";
        }));
      },
      ::testing::ExitedWithCode(0), "^$");
}

TEST_F(SeedDialogDeathTest, CancelAfterTenMovesKeepsTheCount) {
  EXPECT_EXIT(
      {
        ScriptedHost host(10, CSeedDialog::kCancel);
        report(seedThrough(host, [&](std::ostringstream& faults) {
          if (CSeedDialog::moveCounter() != 9) faults << "counter " << CSeedDialog::moveCounter() << "\n";
          if (CSimpleRNG::s_SeedData.length() != 7) faults << "seed data " << CSimpleRNG::s_SeedData.length() << "\n";
          // A second run goes on counting from there.
          ScriptedHost more(3, CSeedDialog::kOk);
          CSeedDialog dialog;
          SetSeedDialogHost(&more);
          dialog.run();
          if (CSeedDialog::moveCounter() != 12) faults << "counter after more " << CSeedDialog::moveCounter() << "\n";
          faults << more.faults;
        }));
      },
      ::testing::ExitedWithCode(0), "^$");
}

TEST_F(SeedDialogDeathTest, ClosingAtOnceStillSeeds) {
  EXPECT_EXIT(
      {
        ScriptedHost host(0, -1);
        report(seedThrough(host, [&](std::ostringstream& faults) {
          if (CSeedDialog::moveCounter() != -1) faults << "counter " << CSeedDialog::moveCounter() << "\n";
          if (CSimpleRNG::s_SeedData.length() != 0) faults << "seed data collected\n";
        }));
      },
      ::testing::ExitedWithCode(0), "^$");
}

}  // namespace

}  // namespace seeddialog_test
