// The crypto server of the tests: tools/quarlsrv started as a child process
// on a socket in a scratch folder, and stopped with the object; and the
// fixture of the crypto-server back-end's tests.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qoquarlsrv/qoquarlsrv32.h"
#include "platform/qoquarlsrv/quarlproto.h"
#include "security/cryptoenv/tests/userstest.h"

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
      // The server ends with the test process, even when a test aborts.
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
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

// The file offset of a record file's first record.
constexpr long kFirstRecord = 33;

// The store's sessions s1 and s2 in a scratch folder that is also the current
// folder, where the server library lies as "libqoquarlsrv32.so" (or does
// not), and a running server whose socket is in a folder of its own.
struct CryptoServerFixture : UserStoreFixture {
  CryptoServerFixture() : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.path());
    useLibrary(QOQUARL_LIBRARY);
  }
  ~CryptoServerFixture() override {
    for (CThreadStatus* s : {&s1, &s2}) CQoDbm::CloseThread(s);
    CQoDbm::DeleteAll();
    server.stop();
    std::filesystem::current_path(previous);
  }

  // The library that the next first store loads: file, or none.
  void useLibrary(const char* file) {
    std::filesystem::remove(dir.path() / "libqoquarlsrv32.so");
    if (file) std::filesystem::create_symlink(file, dir.path() / "libqoquarlsrv32.so");
  }
  std::string specOf(const std::string& file) const { return "HOST=" + server.socket() + ";FILE=" + file; }
  // A new store of a new record file.
  CCryptoKeyDB* store(const std::string& file = "k.db") {
    const JString spec(specOf(file).c_str());
    EXPECT_EQ(CCryptoKeyDB::Create(spec, 2), 0);
    return static_cast<CCryptoKeyDB*>(CCryptoKeyDB::Add(spec, 2));
  }
  // A store opened by s1, with the user Ann on the server and logged in.
  CCryptoKeyDB* openedStore(const std::string& file = "k.db") {
    CCryptoKeyDB* db = store(file);
    EXPECT_EQ(db->open(&s1), 0) << newest(s1);
    EXPECT_EQ(db->newUser(&s1, JString("Ann")), 0) << newest(s1);
    EXPECT_EQ(db->login(&s1, JString("Ann")), 0) << newest(s1);
    return db;
  }
  // A key pair made on the server for the logged-in user; its public-key
  // buffer.
  static Bytes generate(CCryptoKeyDB* db, const char* name, short length = 64) {
    auto gen = reinterpret_cast<QOQUARLSRV_GENKEYPAIR>(GetProcAddress(db->handleDLL(), "QoQUARLSrvGenKeyPair"));
    Bytes pub(QOQUARL_PUBKEY_SIZE);
    EXPECT_EQ(gen(db->cryptoContext(), name, pub.data(), length), 0);
    return pub;
  }
  CCryptoPrivKeyRec record(const char* key, const char* userName = "Ann", const char* org = "Org",
                           const char* serverId = nullptr) {
    CCryptoPrivKeyRec r(&env);
    std::strcpy(r.attribs().szKeyName, key);
    std::strcpy(r.attribs().szUserName, userName);
    std::strcpy(r.attribs().szOrgName, org);
    std::strcpy(r.attribs().szExpDate, "203012312359");
    std::strcpy(reinterpret_cast<char*>(r.getDbInfo() + CCryptoPrivKeyRec::kKeyIdAt), serverId ? serverId : key);
    return r;
  }
  quarl::Control control() { return quarl::Control(server.socket()); }

  std::filesystem::path previous;
  QuarlServer server{dir / "srv/quarl.sock"};
};
