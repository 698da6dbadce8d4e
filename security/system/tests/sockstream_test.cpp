/*
 * Sends persistent objects through streams over real TCP connections and checks what arrives at
 * the other end. A server stream is built from the fixture's listener and waits for a client, so
 * one side of each exchange runs in a thread or, for the Python client, in another process. The
 * two sides must take opposite turns at writing and reading, or both would wait for ever. Errors
 * are covered too: an exception sent as an object, the end of a connection and a refused
 * connection.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "security/system/tests/pstream_fixture.h"
#include "security/system/tests/socket_fixture.h"

extern char** environ;

namespace sockstream_test {

namespace {

class SockStream : public ::testing::Test {
 protected:
  // Ties the class name to its factory before any stream reads, so that a reader can build the
  // object from the identifier it receives.
  SockStream() { manager.registerObject(CObjectID("CTestRecord"), &CTestRecord::Create); }

  // A record with a block of `size` bytes of a pattern.
  static std::unique_ptr<CTestRecord> Record(long number, std::size_t size) {
    auto r = std::make_unique<CTestRecord>();
    r->number = number;
    r->small = 0xBEEF;
    // Copies the eight letters without a terminating null, which is why ExpectSame compares
    // exactly eight characters.
    std::memcpy(r->code, "SOCKSTRM", 8);
    char* block = new char[size];
    // The bytes run 3, 10, 17 and so on, wrapping from 255 at index 36 to 6 at index 37. As 7 is
    // odd, the pattern repeats only after 256 bytes, so most lost or shifted pieces show up.
    for (std::size_t i = 0; i < size; ++i) block[i] = static_cast<char>(i * 7 + 3);
    r->block = block;
    r->length = static_cast<unsigned int>(size);
    return r;
  }
  static void ExpectSame(const CTestRecord& a, CPersistant* obj) {
    // Takes ownership first, so that the object is freed even when an ASSERT below returns early.
    std::unique_ptr<CPersistant> owner(obj);
    auto* b = dynamic_cast<CTestRecord*>(obj);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->number, a.number);
    EXPECT_EQ(b->small, a.small);
    EXPECT_EQ(std::string(b->code, 8), std::string(a.code, 8));
    // Must hold before the blocks are compared, or memcmp could read past the shorter one.
    ASSERT_EQ(b->length, a.length);
    EXPECT_EQ(std::memcmp(b->block, a.block, a.length), 0);
  }

  CPersistanceManager manager;
  LoopbackListener listener;
};

TEST_F(SockStream, TheServerStreamIsMadeOnlyWithItsClient) {
  std::promise<std::unique_ptr<CSockStream>> made;
  auto server = made.get_future();
  // The constructor blocks until a client connects, hence the thread; the promise hands the
  // finished stream back.
  std::thread accepting([&] { made.set_value(std::make_unique<CSockStream>(listener.socket)); });
  EXPECT_EQ(server.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  CSockStream client(listener.address);
  // Waits for the thread to deliver the stream, and moves it out of the future.
  std::unique_ptr<CSockStream> stream = server.get();
  accepting.join();
  EXPECT_EQ(Peer(*stream->streamSock()), "127.0.0.1/8:" + std::to_string(LocalPort(*client.streamSock())));
  // Nothing sent yet: a receive with a time-out of 0 finds nothing.
  char c;
  EXPECT_EQ(stream->streamSock()->recv(&c, 1, 0, 0ul), -1);
}

TEST_F(SockStream, ObjectsAndLargeBlocksCrossBothWaysInBothForms) {
  // 1,048,576 bytes are far more than one TCP segment can hold, so the reader has to gather the
  // block from many pieces.
  const auto big = Record(-123456, 1 << 20);
  const auto small = Record(42, 3);
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "native");
    // The client writes and then reads while the server reads and then writes. Both choose the
    // same byte order from the loop variable, since each side sets its own form.
    std::thread clientSide([&] {
      CSockStream client(listener.address);
      CPersistantAIStream be(client);
      CPersistantStream& s = bigEndian ? static_cast<CPersistantStream&>(be) : client;
      s.mode(CPersistantStream::WRITE);  // the record's exchange follows the mode
      s.writeObject(big.get());
      s.mode(CPersistantStream::READ);
      ExpectSame(*small, s.readObject());
    });
    CSockStream server(listener.socket);
    CPersistantAIStream be(server);
    CPersistantStream& s = bigEndian ? static_cast<CPersistantStream&>(be) : server;
    ExpectSame(*big, s.readObject());
    s.mode(CPersistantStream::WRITE);
    s.writeObject(small.get());
    // The thread refers to the loop variable and the records, so it must end before the next turn
    // changes the byte order.
    clientSide.join();
  }
}

TEST_F(SockStream, AStreamableExceptionIsRaisedAtTheReaderAndTheClientsEndAtTheServer) {
  std::thread clientSide([&] {
    CSockStream client(listener.address);
    // Written like any other object, yet at the reader it comes out of readObject as a thrown
    // pointer.
    CStreamableException refused("sock.cpp", 12, "no such key", 44);
    client.writeObject(&refused);
  });  // the client's stream ends here
  CSockStream server(listener.socket);
  try {
    delete server.readObject();
    ADD_FAILURE() << "not raised";
  } catch (CStreamableException* e) {
    EXPECT_EQ(e->errorCode(), 44u);
    EXPECT_STREQ(e->errorString(), "no such key");
    // The handler owns the thrown object and gives it back through its own Delete.
    e->Delete();
  }
  clientSide.join();
  try {
    delete server.readObject();
    ADD_FAILURE() << "read past the end of the connection";
  } catch (const CQOSocketError& e) {
    // An orderly close in the middle of reading is reported with the number of a connection reset,
    // 10054, and so with library code 7478.
    EXPECT_EQ(e.error(), 10054);
    EXPECT_EQ(e.getQoErrorCode(), 7478);
  }
}

TEST_F(SockStream, AClientInPythonIsReadCorrectly) {
  // Builds the record by hand, which fixes the wire format independently of the C++ writer: the
  // 32-bit FNV-1a hash of the class name, then the fields in little-endian order, with a 4-byte
  // length before text and block. The 26 bytes leave in nine pieces of at most three, so numbers
  // are split across sends and the reader must join them.
  const char* script = R"PY(
import socket, struct, sys
def fnv(name):
    h = 2166136261
    for c in name.encode():
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    return h
body = struct.pack("<I", fnv("CTestRecord"))
body += struct.pack("<i", -12) + struct.pack("<H", 7)   # exInt32, exUInt16
body += struct.pack("<I", 3) + b"PYT"                     # exStringBuffer
body += struct.pack("<i", 5) + b"hello"                   # exDynamic
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
for i in range(0, len(body), 3):                          # in small pieces
    s.sendall(body[i:i + 3])
s.close()
)PY";
  const std::string port = std::to_string(LocalPort(listener.socket));
  // The list ends with a null pointer, as posix_spawnp requires. It points into the port string,
  // which therefore has to outlive the call.
  std::vector<char*> argv = {const_cast<char*>("python3"), const_cast<char*>("-c"), const_cast<char*>(script),
                             const_cast<char*>(port.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "python3", nullptr, nullptr, argv.data(), environ) != 0) GTEST_SKIP() << "no python3";
  {
    CSockStream server(listener.socket);
    std::unique_ptr<CPersistant> obj(server.readObject());
    auto* r = dynamic_cast<CTestRecord*>(obj.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->number, -12);
    EXPECT_EQ(r->small, 7);
    // Three letters travel without a null, yet the field must read as a terminated string.
    EXPECT_STREQ(r->code, "PYT");
    ASSERT_EQ(r->length, 5u);
    EXPECT_EQ(std::string(static_cast<char*>(r->block), 5), "hello");
  }
  int status = 0;
  // Reaps the child. A Python error ends it with a nonzero status, which would otherwise go
  // unnoticed.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(SockStream, ARefusedConnectionThrowsOutOfTheConstructor) {
  // Bound but not listening: refused, and no other program can take the
  // port meanwhile.
  CQOTCPListenerInetSocket unused;
  unused.bind(CQOInetAddress("127.0.0.1:0"));
  CQOInetAddress nobody(Loopback(LocalPort(unused)).c_str());
  try {
    CSockStream client(nobody);
    ADD_FAILURE() << "connected";
  } catch (const CQOSocketError& e) {
    // The stream was never constructed, so the caller has nothing to close; the number is that of
    // WSAECONNREFUSED.
    EXPECT_EQ(e.error(), 10061);
  }
}

}  // namespace

}  // namespace sockstream_test
