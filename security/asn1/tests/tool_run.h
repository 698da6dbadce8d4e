// Outside programs for the interop tests (the openssl tool, qoasn1): run by
// their argument vector, never through a shell, in a temporary folder of the
// test's own with an openssl configuration of its own, so that no file
// outside it and no setting of the machine takes part.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ToolRun {
  int status = -1;  // the exit status; -1 when the program could not run or was killed
  std::string out;
  std::string err;
};

// A new folder under the system's temporary folder, holding an empty
// openssl.cnf; removed with everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }
  std::string operator/(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

// Runs argv[0] (looked up on PATH when it names no folder) with OPENSSL_CONF
// set to the folder's openssl.cnf; standard output and error are captured.
// Safe to call from several threads at once.
ToolRun runTool(const std::vector<std::string>& argv, const ScratchDir& dir);

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& data);
