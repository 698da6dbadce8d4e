// The securing tools run from a test as a user runs them by hand: a shell
// command line (pipes and all), what it printed (standard output and error)
// and its exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

namespace securing_test {

// A path or argument in single quotes (the tests' own folders hold none).
inline std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The output of a shell command and its exit status (-1 when it did not end
// normally or could not run).
inline std::pair<std::string, int> Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {"", -1};
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace securing_test
