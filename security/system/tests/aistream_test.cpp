/*
 * Checks the big-endian object stream, a CPersistantAIStream wrapped round another persistent
 * stream that carries the bytes. The tests write through the wrapper, then compare the raw bytes
 * or read them back through the same wrapper, which works because a string stream keeps separate
 * read and write positions. The read and write calls set the direction themselves, while exString
 * follows the mode in force. Failures on reading arrive as exceptions thrown by pointer, and the
 * catcher disposes of them with Delete.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "security/system/tests/pstream_fixture.h"

namespace aistream_test {

namespace {

using Fill = std::function<void(CPersistantStream&)>;

TEST(BigEndianStream, ByteForms) {
  // A double is stored in memory order, unlike the integers, so its expected bytes are taken from
  // this variable and suit a machine of either byte order.
  const double one = 1.0;
  const struct {
    const char* what;
    Fill fill;
    // Needs an explicit length wherever a zero byte occurs, as a plain literal would end at the
    // first zero. A text's stored length counts its terminating zero: "ab" is the length 3 and
    // three bytes.
    std::string bytes;
  } cases[] = {
      {"int", [](CPersistantStream& s) { s.write(1); }, std::string("\0\0\0\x01", 4)},
      {"short", [](CPersistantStream& s) { s.write(static_cast<short>(258)); }, "\x01\x02"},
      {"unsigned long", [](CPersistantStream& s) { s.write(0xFFFFFFFEUL); }, "\xFF\xFF\xFF\xFE"},
      {"char", [](CPersistantStream& s) { s.write('Q'); }, "Q"},
      {"text", [](CPersistantStream& s) { s.write("ab"); },
       std::string("\0\0\0\x03"
                   "ab\0",
                   7)},
      {"null text", [](CPersistantStream& s) { s.write(static_cast<const char*>(nullptr)); }, std::string(4, '\0')},
      {"null exString",
       [](CPersistantStream& s) {
         // exString can change the pointer it is given, so even a null needs a variable. It stores
         // null as the length -1, while write stores null as the length 0.
         char* none = nullptr;
         s.mode(CPersistantStream::WRITE);
         s.exString(none);
       },
       "\xFF\xFF\xFF\xFF"},
      {"double in the machine's order", [](CPersistantStream& s) { s.write(1.0); },
       std::string(reinterpret_cast<const char*>(&one), 8)},
      {"null object", [](CPersistantStream& s) { s.writeObject(nullptr); }, std::string("\0\0\0\x05NULL\0", 9)},
      {"identifier",
       [](CPersistantStream& s) {
         CObjectID id(0x01020304u);
         s.write(&id);
       },
       "\x01\x02\x03\x04"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(BigEndianBytes(c.fill)), Hex(c.bytes)) << c.what;
}

TEST(BigEndianStream, ReadsSetTheModeToReadAndWritesToWrite) {
  std::stringstream io;
  CPersistantIOStream target(io);
  CPersistantAIStream stream(target);
  stream.write(static_cast<unsigned short>(7));
  EXPECT_EQ(stream.mode(), CPersistantStream::WRITE);
  // Values with the top bit set show whether signs survive: the unsigned 0xFFFFFFF0 must not be
  // sign-extended on reading, while -2 and -1 must stay negative.
  stream.write(-2L).write(0xFFFFFFF0UL).write(static_cast<signed char>(-1));
  unsigned short us = 0;
  stream.read(us);
  EXPECT_EQ(stream.mode(), CPersistantStream::READ);
  long l = 0;
  unsigned long ul = 0;
  signed char sc = 0;
  stream.read(l).read(ul).read(sc);
  EXPECT_EQ(us, 7);
  EXPECT_EQ(l, -2);
  EXPECT_EQ(ul, 0xFFFFFFF0UL);
  EXPECT_EQ(sc, -1);
}

TEST(BigEndianStream, TextsComeBackAllocated) {
  std::stringstream io;
  CPersistantIOStream target(io);
  CPersistantAIStream stream(target);
  stream.mode(CPersistantStream::WRITE);
  char* text = const_cast<char*>("hello");
  char* none = nullptr;
  stream.exString(text).exString(none);
  stream.write("plain");
  // Written past the wrapper straight into the string stream, so it lands after the three texts
  // and is the fourth thing read.
  io.write("\0\0\0\0", 4);  // a stored length of 0

  stream.mode(CPersistantStream::READ);
  char* back = nullptr;
  // Starts as a non-null value, so the check below proves that reading a stored null assigns the
  // pointer. It is never dereferenced or freed.
  char* null = reinterpret_cast<char*>(1);
  char plain[7];
  char* empty = nullptr;
  stream.exString(back).exString(null).read(plain, sizeof plain).exString(empty);
  // Takes ownership before the checks, so that a failing ASSERT, which returns at once, does not
  // leak the texts.
  std::unique_ptr<char[]> owners[] = {std::unique_ptr<char[]>(back), std::unique_ptr<char[]>(empty)};
  EXPECT_STREQ(back, "hello");
  EXPECT_EQ(null, nullptr);
  EXPECT_STREQ(plain, "plain");
  // A length of 0 gives an allocated empty text; only -1 gives null.
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
}

TEST(BigEndianStream, ObjectsTravelByName) {
  CPersistanceManager manager;
  // The streams are not handed the manager, so readObject has to find this registration through
  // state shared by the process.
  manager.registerObject(CObjectID("CTestRecord"), &CTestRecord::Create);
  std::stringstream io;
  CPersistantIOStream target(io);
  CPersistantAIStream stream(target);
  CTestRecord record;
  record.number = 0x01020304;
  record.small = 0x0A0B;
  std::memcpy(record.code, "IJ", 2);
  stream.writeObject(&record);
  const std::string expected = std::string(
                                   "\0\0\0\x0C"
                                   "CTestRecord\0",
                                   16) +  // the class name
                               "\x01\x02\x03\x04"
                               "\x0A\x0B" +
                               std::string(
                                   "\0\0\0\x02"
                                   "IJ",
                                   6) +
                               "\xFF\xFF\xFF\xFF";  // no block
  EXPECT_EQ(Hex(io.str()), Hex(expected));

  std::unique_ptr<CPersistant> obj(stream.readObject());
  auto* back = dynamic_cast<CTestRecord*>(obj.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->number, 0x01020304);
  EXPECT_EQ(back->small, 0x0A0B);
  EXPECT_STREQ(back->code, "IJ");
  EXPECT_EQ(back->block, nullptr);

  // A name is matched whole: another name of the same hash is not the class.
  std::istringstream twin(
      std::string("\0\0\0\x08"
                  "C612382\0",
                  12));
  CPersistantInStream twinTarget(twin);
  CPersistantAIStream twinStream(twinTarget);
  // The stream names C612382 but the registered class is C449599. A lookup that stopped at the
  // hash would build a CTestRecord here instead of returning null.
  manager.registerObject(CObjectID("C449599"), &CTestRecord::Create);
  EXPECT_EQ(twinStream.readObject(), nullptr);
}

TEST(BigEndianStream, AStreamableExceptionIsRaisedAtTheReader) {
  std::stringstream io;
  CPersistantIOStream target(io);
  CPersistantAIStream stream(target);
  {
    // Destroyed before the read, so what is caught below must have been rebuilt from the stream's
    // bytes.
    CStreamableException thrown("be.cpp", 5, "refused", 12);
    stream.writeObject(&thrown);
  }
  EXPECT_EQ(io.str().substr(0, 4), std::string("\0\0\0\x15", 4));  // "CStreamableException"
  try {
    delete stream.readObject();
    ADD_FAILURE() << "not raised";
  } catch (CStreamableException* e) {
    EXPECT_EQ(e->errorCode(), 12u);
    EXPECT_STREQ(e->file(), "be.cpp");
    EXPECT_EQ(e->line(), 5u);
    EXPECT_STREQ(e->errorString(), "refused");
    e->Delete();
  }
}

TEST(BigEndianStream, RefusesNegativeAndHugeTextLengths) {
  // The first length is -2, negative but not the -1 that means null; the second is 2147483647,
  // with only four bytes behind it.
  for (const std::string& length : {std::string("\xFF\xFF\xFF\xFE"), std::string("\x7F\xFF\xFF\xFF")}) {
    std::istringstream in(length + "abcd");
    CPersistantInStream target(in);
    CPersistantAIStream stream(target);
    char* s = nullptr;
    try {
      stream.exString(s);
      ADD_FAILURE() << Hex(length) << " accepted";
      delete[] s;
    } catch (CIOException* e) {
      // A refused text leaves the caller's pointer untouched, so there is nothing to free.
      EXPECT_EQ(s, nullptr);
      e->Delete();
    }
    // The same lengths as an object's name.
    std::istringstream again(length + "abcd");
    CPersistantInStream target2(again);
    CPersistantAIStream stream2(target2);
    try {
      delete stream2.readObject();
      ADD_FAILURE() << Hex(length) << " accepted as a name";
    } catch (CIOException* e) {
      e->Delete();
    }
  }
}

}  // namespace

}  // namespace aistream_test
