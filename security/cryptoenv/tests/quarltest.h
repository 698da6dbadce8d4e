// The crypto server of the tests: tools/quarlsrv started as a child process
// on a socket in a scratch folder, and stopped with the object.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/qoquarlsrv/quarlproto.h"

class QuarlServer {
 public:
  // Starts the server on socketPath and waits until it listens: the server
  // writes a line to a pipe once its socket is ready.
  explicit QuarlServer(std::string socketPath, std::vector<std::string> switches = {})
      : m_socket(std::move(socketPath)) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe";
      return;
    }
    std::vector<std::string> args = {QUARLSRV_PROGRAM, "--ready-fd", std::to_string(ready[1])};
    args.insert(args.end(), switches.begin(), switches.end());
    args.push_back(m_socket);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
      ::fcntl(ready[1], F_SETFD, 0);  // the one descriptor the server keeps
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(ready[1]);
    std::string line;
    char c;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(ready[0]);
    EXPECT_EQ(line, "ready") << "the server did not start";
  }
  ~QuarlServer() { stop(); }
  QuarlServer(const QuarlServer&) = delete;
  QuarlServer& operator=(const QuarlServer&) = delete;

  void stop() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

  const std::string& socket() const { return m_socket; }

 private:
  std::string m_socket;
  pid_t m_pid = -1;
};
