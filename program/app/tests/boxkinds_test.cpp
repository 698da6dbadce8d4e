// Every box the program asks for is of a kind whose keys are tried at the
// display (vcltest::BoxKinds, the display mirror's tests): each button set
// that the program's sources give MessageDlg, and each set of MessageBox
// flags they build, shows a box whose buttons and default one are those of
// a kind tried there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"

namespace boxkinds_test {

namespace {

// The program's own sources (its tests left out), by path, with their text.
std::map<std::string, std::string> ProgramSources() {
  std::map<std::string, std::string> sources;
  const std::filesystem::path root = std::filesystem::path(MORVANE_SOURCE_DIR) / "program";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::filesystem::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    if (p.string().find("/tests/") != std::string::npos) continue;
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    sources[std::filesystem::relative(p, MORVANE_SOURCE_DIR).string()] = text.str();
  }
  return sources;
}

// The text of a call from its opening parenthesis to the matching one.
std::string CallAt(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return text.substr(open, i - open + 1);
  }
  return text.substr(open);
}

TMsgDlgButtons ButtonsNamed(const std::string& list) {
  static const std::map<std::string, TMsgDlgBtn> names = {
      {"mbYes", mbYes},           {"mbNo", mbNo},       {"mbOK", mbOK},
      {"mbCancel", mbCancel},     {"mbAbort", mbAbort}, {"mbRetry", mbRetry},
      {"mbIgnore", mbIgnore},     {"mbAll", mbAll},     {"mbNoToAll", mbNoToAll},
      {"mbYesToAll", mbYesToAll}, {"mbHelp", mbHelp}};
  TMsgDlgButtons buttons;
  const std::regex name("mb[A-Za-z]+");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), name); it != std::sregex_iterator(); ++it) {
    const auto found = names.find(it->str());
    if (found == names.end()) throw std::runtime_error("no button " + it->str());
    buttons.Include(found->second);
  }
  return buttons;
}

UINT FlagsNamed(const std::string& chain) {
  static const std::map<std::string, UINT> names = {
      {"MB_OK", MB_OK},
      {"MB_OKCANCEL", MB_OKCANCEL},
      {"MB_ABORTRETRYIGNORE", MB_ABORTRETRYIGNORE},
      {"MB_YESNOCANCEL", MB_YESNOCANCEL},
      {"MB_YESNO", MB_YESNO},
      {"MB_RETRYCANCEL", MB_RETRYCANCEL},
      {"MB_DEFBUTTON1", 0x000},
      {"MB_DEFBUTTON2", 0x100},
      {"MB_DEFBUTTON3", 0x200},
      {"MB_ICONSTOP", MB_ICONSTOP},
      {"MB_ICONERROR", MB_ICONSTOP},
      {"MB_ICONQUESTION", MB_ICONQUESTION},
      {"MB_ICONWARNING", MB_ICONWARNING},
      {"MB_ICONEXCLAMATION", MB_ICONWARNING},
      {"MB_ICONINFORMATION", MB_ICONINFORMATION},
  };
  UINT flags = 0;
  const std::regex name("MB_[A-Z0-9]+");
  for (auto it = std::sregex_iterator(chain.begin(), chain.end(), name); it != std::sregex_iterator(); ++it) {
    const auto found = names.find(it->str());
    if (found == names.end()) throw std::runtime_error("no flag " + it->str());
    flags |= found->second;
  }
  return flags;
}

TEST(BoxKinds, EveryBoxOfTheProgramIsOfAKindTriedAtTheDisplay) {
  std::set<std::string> tried;
  for (const vcltest::TBoxKind& kind : vcltest::BoxKinds())
    tried.insert(vcltest::BoxKindKey(vcltest::BoxRecord([&] { kind.Show(); })));
  std::map<std::string, std::string> asked;  // kind key -> where first asked
  int dialogs = 0;
  int boxes = 0;
  // A set of MessageBox flags: the buttons' flag, and the flags or'ed to it.
  const std::regex flags(
      R"(^MB_(OK|OKCANCEL|YESNO|YESNOCANCEL|RETRYCANCEL|ABORTRETRYIGNORE)\b(\s*\|\s*MB_[A-Z0-9]+)*)");
  for (const auto& [path, text] : ProgramSources()) {
    for (std::size_t at = text.find("MessageDlg("); at != std::string::npos; at = text.find("MessageDlg(", at + 1)) {
      const std::string call = CallAt(text, at + std::string("MessageDlg").size());
      std::smatch set;
      TMsgDlgButtons buttons;
      if (std::regex_search(call, set, std::regex(R"(TMsgDlgButtons\s*\{([^}]*)\})")))
        buttons = ButtonsNamed(set[1].str());
      else if (call.find("mbYesNoCancel") != std::string::npos)
        buttons = mbYesNoCancel;
      else if (call.find("mbOKCancel") != std::string::npos)
        buttons = mbOKCancel;
      else if (call.find("mbAbortRetryIgnore") != std::string::npos)
        buttons = mbAbortRetryIgnore;
      else
        ADD_FAILURE() << path << ": a MessageDlg whose buttons the test cannot read: " << call;
      ++dialogs;
      const TDialogRecord box = vcltest::BoxRecord([&] { MessageDlg("?", mtConfirmation, buttons, 0); });
      asked.try_emplace(vcltest::BoxKindKey(box), path + ": " + call.substr(0, 80));
    }
    // (Each flag that follows another in a chain is no chain's start.)
    for (std::size_t at = text.find("MB_"); at != std::string::npos; at = text.find("MB_", at + 1)) {
      const std::size_t before = text.find_last_not_of(" \t\r\n", at == 0 ? 0 : at - 1);
      if (before != std::string::npos && text[before] == '|') continue;
      const std::string rest = text.substr(at, 160);
      std::smatch chain;
      if (!std::regex_search(rest, chain, flags)) continue;
      const UINT f = FlagsNamed(chain.str());
      ++boxes;
      const TDialogRecord box = vcltest::BoxRecord([&] { ShowMessageBox("?", "?", f); });
      asked.try_emplace(vcltest::BoxKindKey(box), path + ": " + chain.str());
    }
  }
  // (The reading finds the boxes the program asks for.)
  EXPECT_GT(dialogs, 20);
  EXPECT_GT(boxes, 3);
  EXPECT_TRUE(asked.count("Yes No/Yes")) << "the worksheet's delete question";
  EXPECT_TRUE(asked.count("Yes No/No")) << "the warnings that start on No";
  for (const auto& [key, where] : asked) EXPECT_TRUE(tried.count(key)) << key << ", asked at " << where;
}

}  // namespace

}  // namespace boxkinds_test
