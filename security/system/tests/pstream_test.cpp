/*
 * Native persistent streams are checked here in four ways: the exact bytes a write gives, the
 * values a read returns, the objects rebuilt through the registry, and the stored lengths that
 * must be refused. Table rows hold a lambda that drives a stream, so one loop runs each row
 * against a fresh stream. The refusal test also needs the program-wide operator new[] below, which
 * records the largest request in g_largest while g_watch is set. Stored values carry no type
 * marks, so a reader has to ask for them in the order they were written.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "security/system/tests/pstream_fixture.h"
#include "security/system/tests/recording_log.h"

// The largest array allocation while watched: a refused length must be
// refused before anything of its size is allocated.
namespace pstream_test {

namespace {
// Atomic because an allocation may come from another thread; the constant initial values also make
// both variables usable by allocations that run before main.
std::atomic<bool> g_watch{false};
std::atomic<std::size_t> g_largest{0};
}  // namespace

}  // namespace pstream_test

// (The replaced allocation functions are the program's own, outside the
// unit's namespace.)
void* operator new[](std::size_t n) {
  // The size is noted before malloc is tried, so a huge request counts even if it then fails.
  if (pstream_test::g_watch.load() && n > pstream_test::g_largest.load()) pstream_test::g_largest.store(n);
  // malloc may return null for zero bytes, but operator new[] must give a real pointer, so zero is
  // raised to one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace pstream_test {

namespace {

using Fill = std::function<void(CPersistantStream&)>;

struct FormCase {
  const char* what;
  Fill fill;
  std::string bytes;
};

TEST(NativeStream, ByteForms) {
  // Some lambdas below hold these by reference, so they must outlive the loop that runs the cases.
  // full has no closing NUL, so its case shows that exStringBuffer stops at the buffer's size.
  char full[4] = {'w', 'x', 'y', 'z'};
  void* none = nullptr;
  char empty[1] = {};
  // Expected bytes with zeros in them need the counted string constructor, which does not stop at
  // a NUL. Lengths take four bytes, lowest first: the text "abc" is stored with length 4, counting
  // its NUL, while a string buffer holding "ab" is stored with length 2 and no NUL. A long takes
  // four bytes, and a long double is stored as the eight bytes of a double.
  const std::vector<FormCase> cases = {
      {"text", [](CPersistantStream& s) { s.write("abc"); }, std::string("\x04\0\0\0abc\0", 8)},
      {"null text", [](CPersistantStream& s) { s.write(static_cast<const char*>(nullptr)); }, std::string(4, '\0')},
      {"long", [](CPersistantStream& s) { s.write(-2L); }, "\xFE\xFF\xFF\xFF"},
      {"unsigned long", [](CPersistantStream& s) { s.write(0x01020304UL); }, "\x04\x03\x02\x01"},
      {"short", [](CPersistantStream& s) { s.write(static_cast<short>(258)); }, "\x02\x01"},
      {"char", [](CPersistantStream& s) { s.write('A'); }, "A"},
      {"float", [](CPersistantStream& s) { s.write(1.0f); }, std::string("\0\0\x80\x3F", 4)},
      {"long double", [](CPersistantStream& s) { s.write(1.0L); }, std::string("\0\0\0\0\0\0\xF0\x3F", 8)},
      {"double", [](CPersistantStream& s) { s.write(1.0); }, std::string("\0\0\0\0\0\0\xF0\x3F", 8)},
      {"dynamic", [](CPersistantStream& s) { s.writeDynamic(const_cast<char*>("hi"), 2); },
       std::string("\x02\0\0\0hi", 6)},
      {"exDynamic null",
       [&](CPersistantStream& s) {
         // The null pointer decides, not the length: 9 is ignored and the mark FF FF FF FF is
         // stored, which keeps a null block apart from an empty one.
         unsigned int n = 9;
         s.exDynamic(none, n);
       },
       "\xFF\xFF\xFF\xFF"},
      {"exDynamic empty",
       [&](CPersistantStream& s) {
         void* p = empty;
         unsigned int n = 0;
         s.exDynamic(p, n);
       },
       std::string(4, '\0')},
      {"exStringBuffer full", [&](CPersistantStream& s) { s.exStringBuffer(full, sizeof full); },
       std::string("\x04\0\0\0wxyz", 8)},
      {"exStringBuffer short", [&](CPersistantStream& s) { s.exStringBuffer(const_cast<char*>("ab\0cd"), 5); },
       std::string("\x02\0\0\0ab", 6)},
      {"exSize",
       [](CPersistantStream& s) {
         unsigned int n = 7;
         s.exSize(n);
       },
       std::string("\x07\0\0\0", 4)},
      {"null object", [](CPersistantStream& s) { s.writeObject(nullptr); }, LE32(CHashID::Hash("NULL"))},
      {"identifier",
       [](CPersistantStream& s) {
         CObjectID id("CTestRecord");
         s.write(&id);
       },
       LE32(CHashID::Hash("CTestRecord"))},
  };
  for (const FormCase& c : cases) EXPECT_EQ(Hex(NativeBytes(c.fill)), Hex(c.bytes)) << c.what;
}

TEST(NativeStream, ValuesComeBackAsWritten) {
  std::stringstream io;
  CPersistantIOStream stream(io);
  stream.mode(CPersistantStream::WRITE);
  // These fractions are exact in a double, so the long double compares equal after being narrowed
  // for storage; 0xFFFFFFFF is the largest value that four bytes hold.
  stream.write(-5L).write(0xFFFFFFFFUL).write(1.25L).write(-0.5).write(3.5f);
  stream.write(static_cast<unsigned short>(65535)).write(static_cast<signed char>(-3)).write("text");
  char* none = nullptr;
  stream.exString(none);

  long l = 0;
  unsigned long ul = 0;
  long double ld = 0;
  double d = 0;
  float f = 0;
  unsigned short us = 0;
  signed char sc = 0;
  char text[6];  // the stored text with its NUL, and one more NUL
  char* empty = nullptr;
  stream.mode(CPersistantStream::READ);
  stream.read(l).read(ul).read(ld).read(d).read(f).read(us).read(sc).read(text, sizeof text);
  stream.exString(empty);
  // Reading with exString allocates an array that the caller must free with delete[].
  std::unique_ptr<char[]> emptyOwner(empty);
  EXPECT_EQ(l, -5);
  EXPECT_EQ(ul, 0xFFFFFFFFUL);
  EXPECT_EQ(ld, 1.25L);
  EXPECT_EQ(d, -0.5);
  EXPECT_EQ(f, 3.5f);
  EXPECT_EQ(us, 65535);
  EXPECT_EQ(sc, -3);
  EXPECT_STREQ(text, "text");
  // A null text is stored with length 0 and reads as an empty one.
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
}

TEST(NativeStream, DynamicBlocksAndStringBuffersComeBack) {
  const std::string nullBlock = NativeBytes([](CPersistantStream& s) {
    void* p = nullptr;
    unsigned int n = 3;
    s.exDynamic(p, n);
  });
  std::istringstream in(nullBlock + std::string(4, '\0') + std::string("\x04\0\0\0wxyz", 8));
  CPersistantInStream stream(in);
  // A pointer and length that are plainly not the result show that exDynamic sets both, even when
  // there is no block.
  void* p = reinterpret_cast<void*>(1);
  unsigned int n = 5;
  stream.exDynamic(p, n);
  EXPECT_EQ(p, nullptr);
  // n keeps the null mark, so it must not be used as a size before p has been tested.
  EXPECT_EQ(n, 0xFFFFFFFFu);
  stream.exDynamic(p, n);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(n, 0u);
  // A full 4-byte buffer comes back with no NUL behind it.
  char guarded[6] = {'#', 0, 0, 0, 0, '#'};
  stream.exStringBuffer(guarded + 1, 4);
  EXPECT_EQ(std::string(guarded, 6), "#wxyz#");
}

TEST(NativeStream, OutReadsNothingAndInWritesNothing) {
  std::ostringstream out;
  CPersistantOutStream writer(out);
  EXPECT_EQ(writer.mode(), CPersistantStream::WRITE);
  long l = 42;
  double d = 2.5;
  writer.read(l).read(d);
  EXPECT_EQ(l, 42);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(writer.readObject(), nullptr);

  // The input holds one long and no more, so reading 1 back shows that the writes neither moved
  // nor changed it.
  std::istringstream in(std::string("\x01\0\0\0", 4));
  CPersistantInStream reader(in);
  EXPECT_EQ(reader.mode(), CPersistantStream::READ);
  reader.write(7L).write("abc");
  long got = 0;
  reader.read(got);
  EXPECT_EQ(got, 1);  // the input is untouched by the writes
}

TEST(NativeStream, ObjectsTravelByHash) {
  CPersistanceManager manager;
  manager.registerObject(CObjectID("CTestRecord"), &CTestRecord::Create);
  std::stringstream io;
  CPersistantIOStream stream(io);
  CTestRecord record;
  record.number = -70000;
  record.small = 513;
  std::memcpy(record.code, "ABCDEFGH", 8);
  record.block = new char[3]{'x', 'y', 'z'};
  record.length = 3;
  stream.mode(CPersistantStream::WRITE);
  stream.writeObject(&record);
  CPersistant* none = nullptr;
  stream.exObject(none);
  EXPECT_EQ(io.str().substr(0, 4), LE32(CHashID::Hash("CTestRecord")));

  stream.mode(CPersistantStream::READ);
  CPersistant* obj = nullptr;
  stream.exObject(obj);
  // The reader hands over ownership; it is taken before the assertion so that a failure does not
  // leak the object.
  std::unique_ptr<CPersistant> owner(obj);
  auto* back = dynamic_cast<CTestRecord*>(obj);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->number, -70000);
  EXPECT_EQ(back->small, 513);
  EXPECT_EQ(std::string(back->code, 8), "ABCDEFGH");
  ASSERT_EQ(back->length, 3u);
  EXPECT_EQ(std::string(static_cast<char*>(back->block), 3), "xyz");
  EXPECT_EQ(stream.readObject(), nullptr);  // the null object
}

TEST(NativeStream, AnUnknownClassReadsAsNull) {
  std::istringstream in(LE32(CHashID::Hash("Nobody")) + "rest");
  CPersistantInStream stream(in);
  // An unknown hash gives the same null as a stored null object, and nothing is raised.
  EXPECT_EQ(stream.readObject(), nullptr);
}

TEST(StreamableException, IsRaisedWhereItIsReadAndLoggedOnlyWhereItWasMade) {
  CRecordingLog log({CErrorLog::Exception});
  std::stringstream io;
  {
    // The block ends the life of the original before the read, so the texts checked later can only
    // come from the stream.
    CStreamableException thrown("server.cpp", 77, "the key store is locked", 0x1D2A);
    ASSERT_EQ(log.records.size(), 1u);  // logged when made
    CPersistantIOStream writer(io);
    writer.writeObject(&thrown);
  }
  CPersistantIOStream reader(io);
  try {
    std::unique_ptr<CPersistant> obj(reader.readObject());
    ADD_FAILURE() << "readObject returned instead of raising";
  } catch (CStreamableException* e) {
    EXPECT_EQ(e->errorCode(), 0x1D2Au);
    EXPECT_STREQ(e->file(), "server.cpp");
    EXPECT_EQ(e->line(), 77u);
    EXPECT_STREQ(e->errorString(), "the key store is locked");
    std::unique_ptr<CStreamableException> copy(new CStreamableException(*e));
    EXPECT_STREQ(copy->errorString(), "the key store is locked");
    e->Delete();
  }
  EXPECT_EQ(log.records.size(), 1u);  // not logged a second time
}

TEST(StreamableException, NullTextsReadAsEmpty) {
  std::stringstream io;
  {
    CPersistantIOStream writer(io);
    CStreamableException thrown(nullptr, 3, nullptr, 9);
    writer.writeObject(&thrown);
  }
  CPersistantIOStream reader(io);
  try {
    delete reader.readObject();
    ADD_FAILURE() << "not raised";
  } catch (CStreamableException* e) {
    EXPECT_STREQ(e->errorString(), "");
    EXPECT_STREQ(e->file(), "");
    EXPECT_EQ(e->line(), 3u);
    e->Delete();
  }
}

// Stored lengths that must be refused, each with what reads them.
struct Refusal {
  const char* what;
  std::string bytes;
  Fill read;
};

TEST(NativeStream, RefusesLengthsThatDoNotFitBeforeWritingOrAllocating) {
  char guarded[6];
  const auto intoBuffer = [&](CPersistantStream& s) { s.read(guarded + 1, 4); };
  const auto intoStringBuffer = [&](CPersistantStream& s) { s.exStringBuffer(guarded + 1, 4); };
  const auto dynamic = [](CPersistantStream& s) {
    unsigned long n = 0;
    delete[] static_cast<char*>(s.readDynamic(n));
  };
  const auto exDynamic = [](CPersistantStream& s) {
    void* p = nullptr;
    unsigned int n = 0;
    s.exDynamic(p, n);
    delete[] static_cast<char*>(p);
  };
  const auto exString = [](CPersistantStream& s) {
    char* p = nullptr;
    s.exString(p);
    delete[] p;
  };
  // An exDynamic length of -1 is the null mark and valid, so its negative case is -2, while
  // exString must refuse -1. A text needs one byte more than its stored length: 4 into 4 bytes is
  // refused here, though a string buffer takes 4 into 4.
  const std::vector<Refusal> cases = {
      {"text of 4 into 4 bytes", std::string("\x04\0\0\0abc\0", 8), intoBuffer},
      {"huge text", "\xFF\xFF\xFF\x7F", intoBuffer},
      {"negative text", "\xFE\xFF\xFF\xFF", intoBuffer},
      {"string buffer of 5 into 4", std::string("\x05\0\0\0abcde", 9), intoStringBuffer},
      {"huge string buffer", "\xFF\xFF\xFF\xFF", intoStringBuffer},
      {"huge dynamic block", "\xF0\xFF\xFF\xFF", dynamic},
      {"huge exDynamic", "\xFF\xFF\xFF\x7F", exDynamic},
      {"exDynamic of -2", "\xFE\xFF\xFF\xFF", exDynamic},
      {"huge exString", "\x00\x00\x00\x40", exString},
      {"negative exString", "\xFF\xFF\xFF\xFF", exString},
  };
  for (const Refusal& c : cases) {
    std::memcpy(guarded, "######", 6);
    // The extra bytes give a reader that accepts a bad length something to copy, which would then
    // show in the guarded buffer.
    std::istringstream in(c.bytes + std::string(16, 'Z'));
    CPersistantInStream stream(in);
    g_largest = 0;
    g_watch = true;
    try {
      c.read(stream);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (CIOException* e) {
      e->Delete();
    }
    g_watch = false;
    EXPECT_EQ(std::string(guarded, 6), "######") << c.what;
    // The bound leaves room for small arrays such as exception texts, yet is far below the huge
    // lengths in the table.
    EXPECT_LT(g_largest.load(), 4096u) << c.what;
  }
}

TEST(NativeStream, TheLengthLimitIsASetting) {
  // The limit is shared by the whole process, so it is put back at the end for the tests that
  // follow.
  const unsigned long saved = CPersistantStream::maxBlockLength();
  CPersistantStream::setMaxBlockLength(3);
  // The limit is inclusive: the block of 3 is read and the block of 4 refused.
  std::istringstream in(std::string("\x03\0\0\0abc\x04\0\0\0abcd", 15));
  CPersistantInStream stream(in);
  unsigned long n = 0;
  std::unique_ptr<char[]> block(static_cast<char*>(stream.readDynamic(n)));
  EXPECT_EQ(std::string(block.get(), n), "abc");
  try {
    block.reset(static_cast<char*>(stream.readDynamic(n)));
    ADD_FAILURE() << "a block above the limit was read";
  } catch (CIOException* e) {
    EXPECT_NE(std::string(e->errorString()).find("limit"), std::string::npos);
    e->Delete();
  }
  CPersistantStream::setMaxBlockLength(saved);
}

}  // namespace

}  // namespace pstream_test
