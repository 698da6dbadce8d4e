/*
 * Named-pipe servers and clients run against each other here, on threads and across a fork, and
 * are judged by the bytes received, the refusal codes and the objects rebuilt. Before each test
 * the fixture points the pipe folder at a fresh temporary directory, so names cannot collide, and
 * registers CTestRecord so that streams can rebuild it. Failures arrive as thrown CPipeException
 * pointers, which Refusal turns into plain codes. A server must exist before a client opens its
 * name; it then takes its end of the connection through getConnection or through a CPipeStream
 * built on it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/winpipe.h"
#include "security/system/tests/pstream_fixture.h"

namespace pipe_test {

namespace {

// Every test serves its pipes in a folder of its own.
class Pipes : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/morvane-pipes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
    folder = m_root + "/pipes";
    setenv("MORVANE_PIPEDIR", folder.c_str(), 1);
    manager.registerObject(CObjectID("CTestRecord"), &CTestRecord::Create);
  }
  void TearDown() override {
    unsetenv("MORVANE_PIPEDIR");
    std::filesystem::remove_all(m_root);
  }

  static std::string Name(const char* base) { return std::string("\\\\.\\pipe\\") + base; }

  // The code of the CPipeException that `open` throws, 0 when none.
  template <typename Open>
  static unsigned int Refusal(Open open, std::string* text = nullptr) {
    // The exception is thrown by pointer and belongs to this handler, so the code and text are
    // copied out before Delete. Other exception types pass through and fail the test.
    try {
      open();
    } catch (CPipeException* e) {
      const unsigned int code = e->errorCode();
      if (text) *text = e->errorString() ? e->errorString() : "";
      e->Delete();
      return code;
    }
    return 0;
  }

  static void Send(CPipe& pipe, const std::string& bytes) {
    EXPECT_EQ(pipe.write(bytes.data(), bytes.size()), bytes.size());
  }
  static std::string Receive(CPipe& pipe, std::size_t n) {
    std::string got(n, '\0');
    std::size_t at = 0;
    while (at < n) at += pipe.read(got.data() + at, n - at);
    return got;
  }

  // Registrations go with the last handle, so this one is held for the whole test.
  CPersistanceManager manager;
  std::string folder;

 private:
  std::string m_root;
};

TEST_F(Pipes, TheFolderIsPrivate) {
  CPipeServer server(Name("private").c_str(), 1, nullptr);
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A folder that exists with wider rights is narrowed.
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(win32pipe::PipeFolder(), folder);
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Pipes, AServerOfThreeHundredInstancesServes255ClientsAtOnce) {
  const std::string name = Name("Many");
  CPipeServer server(name.c_str(), 300, nullptr);
  std::vector<std::unique_ptr<CPipe>> clients;
  for (int i = 0; i < 255; ++i) clients.push_back(std::make_unique<CPipe>(Name("MANY").c_str(), 0));  // any case
  // The 256th client is refused although 300 instances were asked for, so the server's limit is
  // 255.
  EXPECT_EQ(Refusal([&] { CPipe one(name.c_str(), 0); }), 231u);
  // Clients are handed out from the lowest instance up.
  Send(*clients[254], "last");
  std::vector<std::unique_ptr<CServerPipe>> ends;
  for (int i = 0; i < 255; ++i) ends.emplace_back(server.getConnection());
  // ends[254] pairs with clients[254] only if connections are taken in the order they were made;
  // the bytes sent earlier were kept until then.
  EXPECT_EQ(Receive(*ends[254], 4), "last");
}

TEST_F(Pipes, ASetStopEventEndsTheWaitForAClient) {
  // Manual reset (the second argument) keeps the event set after one wait has seen it, so the
  // stream built on the server below finds it set too.
  const HANDLE stop = CreateEvent(nullptr, 1, 0, nullptr);
  CPipeServer server(Name("stop").c_str(), 2, stop);
  auto waiting = std::async(std::launch::async, [&] { return server.getConnection(); });
  SetEvent(stop);
  EXPECT_EQ(waiting.get(), nullptr);
  CPipeStream stream(server);
  EXPECT_FALSE(stream.good());
  char c = 'x';
  EXPECT_EQ(stream.readStatic(&c, 1), nullptr);
  stream.writeStatic(&c, 1);  // does nothing
  CloseHandle(stop);
}

TEST_F(Pipes, ABusyNameIsWaitedForOnlyWithTheWaitFlag) {
  const std::string name = Name("busy");
  CPipeServer server(name.c_str(), 1, nullptr);
  CPipe first(name.c_str(), 0);
  auto end = std::unique_ptr<CServerPipe>(server.getConnection());
  EXPECT_EQ(Refusal([&] { CPipe second(name.c_str(), 0); }), 231u);

  auto second = std::async(std::launch::async, [&] { return std::make_unique<CPipe>(name.c_str(), 1); });
  EXPECT_EQ(second.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  end.reset();  // the instance waits for a client again
  std::unique_ptr<CPipe> client = second.get();
  ASSERT_TRUE(client->good());
  end.reset(server.getConnection());
  Send(*client, "hi");
  EXPECT_EQ(Receive(*end, 2), "hi");
  // The first client's instance was taken from it.
  char c;
  EXPECT_EQ(Refusal([&] { first.read(&c, 1); }), 109u);
}

TEST_F(Pipes, AFreedInstanceTakesTheNextClientWhileTheOthersStayConnected) {
  const std::string name = Name("free");
  CPipeServer server(name.c_str(), 2, nullptr);
  CPipe a(name.c_str(), 0), b(name.c_str(), 0);
  std::unique_ptr<CServerPipe> endA(server.getConnection()), endB(server.getConnection());
  EXPECT_EQ(Refusal([&] { CPipe c(name.c_str(), 0); }), 231u);
  const HANDLE first = endA->handle();
  endA.reset();
  CPipe c(name.c_str(), 0);
  std::unique_ptr<CServerPipe> endC(server.getConnection());
  EXPECT_EQ(endC->handle(), first);
  char gone;
  EXPECT_EQ(Refusal([&] { a.read(&gone, 1); }), 109u);
  Send(b, "to b");
  EXPECT_EQ(Receive(*endB, 4), "to b");
  Send(*endC, "to c");
  EXPECT_EQ(Receive(c, 4), "to c");
}

TEST_F(Pipes, AMissingOrRemoteNameIsNotFound) {
  const COSException notFound("x", 1, 2);
  // The wait flag is set in both cases, yet the open is still refused: the flag waits for a busy
  // instance, not for a name without a server.
  for (const std::string& name : {Name("nobody"), std::string("\\\\server\\pipe\\remote")}) {
    std::string text;
    EXPECT_EQ(Refusal([&] { CPipeStream stream(name.c_str(), 1); }, &text), 2u) << name;
    EXPECT_EQ(text, notFound.errorString()) << name;
  }
}

TEST_F(Pipes, ZeroLengthWritesReturnZero) {
  const std::string name = Name("zero");
  CPipeServer server(name.c_str(), 1, nullptr);
  CPipe client(name.c_str(), 0);
  EXPECT_EQ(client.write("abc", 0), 0u);
  EXPECT_EQ(client.write(nullptr, 3), 0u);
  EXPECT_EQ(client.read(nullptr, 3), 0u);
}

TEST_F(Pipes, AStandAloneServerEndWaitsForItsOneClient) {
  const std::string name = Name("alone");
  // The constructor returns only when a client has connected, so it runs on a thread of its own;
  // called directly it would keep the client loop below from starting.
  auto server = std::async(std::launch::async, [&] { return std::make_unique<CServerPipe>(name.c_str(), 1); });
  std::unique_ptr<CPipe> client;
  // The name exists once the server has made it; a busy instance is waited for.
  for (int tries = 0; !client && tries < 1000000; ++tries) {
    // Code 2 means that the server thread has not made the name yet, so the loop tries again; 0
    // means connected, and another code ends the test.
    const unsigned int code = Refusal([&] { client = std::make_unique<CPipe>(name.c_str(), 1); });
    ASSERT_TRUE(code == 0 || code == 2) << code;
  }
  ASSERT_NE(client, nullptr);
  std::unique_ptr<CServerPipe> end = server.get();
  Send(*end, "alone");
  EXPECT_EQ(Receive(*client, 5), "alone");
}

TEST_F(Pipes, ObjectsCrossAndTheClientsEndReachesTheServer) {
  const std::string name = Name("objects");
  CPipeServer server(name.c_str(), 1, nullptr);
  auto client = std::async(std::launch::async, [&] {
    CPipeStream stream(name.c_str(), 1);
    CStreamableException refused("pipe.cpp", 9, "refused", 7);
    stream.writeObject(&refused);
  });
  CPipeStream stream(server);
  ASSERT_TRUE(stream.good());
  try {
    delete stream.readObject();
    ADD_FAILURE() << "not raised";
  } catch (CStreamableException* e) {
    EXPECT_STREQ(e->errorString(), "refused");
    e->Delete();
  }
  // The client's stream is destroyed when its lambda ends, so after this wait the peer is gone and
  // the next read is refused.
  client.get();
  EXPECT_EQ(Refusal([&] { delete stream.readObject(); }), 109u);
}

TEST_F(Pipes, TwoProcessesExchangeObjects) {
  const std::string name = Name("fork");
  // An ordinary pipe holds the child back until the parent has made the server; an earlier open
  // would be refused as not found.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The client: sends a record and checks the one it gets back.
    char go = 0;
    // With its own copy of the write end closed, the child reads end of file if the parent gives
    // up, and exits with 2 instead of hanging.
    close(ready[1]);
    if (::read(ready[0], &go, 1) != 1) _exit(2);
    int status = 0;
    try {
      CPipeStream stream(name.c_str(), 1);
      CTestRecord record;
      record.number = 1234;
      std::memcpy(record.code, "CHILD", 5);
      stream.mode(CPersistantStream::WRITE);
      stream.writeObject(&record);
      stream.mode(CPersistantStream::READ);
      std::unique_ptr<CPersistant> reply(stream.readObject());
      auto* r = dynamic_cast<CTestRecord*>(reply.get());
      status = (r && r->number == 1235 && std::strcmp(r->code, "PARENT") == 0) ? 0 : 3;
    } catch (...) {
      status = 4;
    }
    // _exit skips the exit handlers and stream buffers inherited from the parent, and keeps the
    // child from running on into the test code. The status tells which step failed: 2 no go-ahead,
    // 3 a wrong reply, 4 an exception.
    _exit(status);
  }
  close(ready[0]);
  {
    CPipeServer server(name.c_str(), 1, nullptr);
    ASSERT_EQ(::write(ready[1], "g", 1), 1);
    CPipeStream stream(server);
    std::unique_ptr<CPersistant> obj(stream.readObject());
    auto* r = dynamic_cast<CTestRecord*>(obj.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->number, 1234);
    EXPECT_STREQ(r->code, "CHILD");
    r->number = 1235;
    std::memcpy(r->code, "PARENT", 7);
    stream.mode(CPersistantStream::WRITE);
    stream.writeObject(r);
  }
  close(ready[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

}  // namespace pipe_test
