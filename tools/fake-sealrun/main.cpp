// fake-sealrun: stands in for the securing program in the tests of the
// securing hand-off. It records what it was given and does what its script
// says for the run it is at.
//
//   FAKE_SEALRUN_LOG     the record, appended to: per run the lines
//                          run <n>
//                          arg <argument>        (one line per argument)
//                          cwd <working folder>
//                          vbn <size of MORVANE2001.VBN in the folder, or "none">
//                          ini <key>=<value>     ([SECURE] of morvane.ini, file order)
//                          end
//   FAKE_SEALRUN_SCRIPT  line n is what run n does (a missing or empty line:
//                        nothing), words separated by blanks:
//                          valid=<text>          [SECURE] VALID
//                          serial=<text>         [SECURE] szKeySerialNo
//                          lodge=empty           "lodge.p7m" of 0 bytes
//                          lodge=<text>          "lodge.p7m" holding the text
//                          leftovers=<a,b,...>   files made in the folder
//                          exit=<n>              the exit status
// morvane.ini is found as the program finds it ($MORVANE_WINDIR).
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/winprofile.h"

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

int RunsRecorded(const std::string& log) {
  std::ifstream in(log);
  int runs = 0;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("run ", 0) == 0) ++runs;
  return runs;
}

std::string ScriptLine(const std::string& script, int run) {
  std::ifstream in(script);
  std::string line;
  for (int i = 1; std::getline(in, line); ++i)
    if (i == run) return line;
  return "";
}

std::string SizeOf(const std::string& name) {
  std::ifstream in(name, std::ios::binary | std::ios::ate);
  return in ? std::to_string(static_cast<long long>(in.tellg())) : "none";
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string log = Env("FAKE_SEALRUN_LOG");
  if (log.empty()) return 2;
  const int run = RunsRecorded(log) + 1;

  char cwd[4096];
  const std::string folder = ::getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?";
  {
    std::ofstream out(log, std::ios::app);
    out << "run " << run << "\n";
    for (int i = 1; i < argc; ++i) out << "arg " << argv[i] << "\n";
    out << "cwd " << folder << "\n";
    out << "vbn " << SizeOf("MORVANE2001.VBN") << "\n";
    for (const std::string& line : GetPrivateProfileSection("SECURE", "morvane.ini")) out << "ini " << line << "\n";
    out << "end\n";
  }

  int status = 0;
  std::istringstream words(ScriptLine(Env("FAKE_SEALRUN_SCRIPT"), run));
  for (std::string word; words >> word;) {
    const std::size_t eq = word.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = word.substr(0, eq);
    const std::string value = word.substr(eq + 1);
    if (key == "valid") {
      WritePrivateProfileString("SECURE", "VALID", value.c_str(), "morvane.ini");
    } else if (key == "serial") {
      WritePrivateProfileString("SECURE", "szKeySerialNo", value.c_str(), "morvane.ini");
    } else if (key == "lodge") {
      std::ofstream(folder + "/lodge.p7m", std::ios::binary) << (value == "empty" ? "" : value);
    } else if (key == "leftovers") {
      std::istringstream names(value);
      for (std::string name; std::getline(names, name, ',');)
        if (!name.empty()) std::ofstream(folder + "/" + name) << "left";
    } else if (key == "exit") {
      status = std::atoi(value.c_str());
    }
  }
  return status;
}
