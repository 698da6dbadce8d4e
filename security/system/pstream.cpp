/*
 * Turns typed values into bytes of fixed widths and back through two primitives, writeStatic and
 * readStatic, which a stream class supplies. The write and read overloads convert to the stored
 * width whatever the mode is; the ex functions look at the mode, so one routine can serve for
 * saving and loading. The stream holds no type marks, so reads must repeat the order and types of
 * the writes. Texts and blocks of variable size follow a length, which a read tests against a cap
 * shared by the whole process. The classes at the end bind the primitives to standard streams.
 */
#include "security/system/pstream.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

std::atomic<unsigned long> g_maxBlockLength{4ul << 20};

// The stream holds these widths whatever the machine's.
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;

}  // namespace

CPersistantStream::CPersistantStream(MODE mode) : m_mode(mode) {}

CPersistantStream::~CPersistantStream() = default;

CPersistantStream::MODE CPersistantStream::mode(MODE mode) {
  const MODE previous = m_mode;
  m_mode = mode;
  return previous;
}

CPersistantStream::MODE CPersistantStream::mode() { return m_mode; }

unsigned long CPersistantStream::maxBlockLength() { return g_maxBlockLength.load(); }

void CPersistantStream::setMaxBlockLength(unsigned long n) { g_maxBlockLength.store(n); }

// Negative values are caught first because the later tests cast n to unsigned, where -1 would
// become a huge number. A length equal to the cap passes. A room of 0 switches the last test off,
// for callers that allocate to the stored length.
void CPersistantStream::checkLength(long long n, unsigned long long room, const char* where) {
  const char* fault = nullptr;
  if (n < 0)
    fault = "negative stored length";
  else if (static_cast<unsigned long long>(n) > maxBlockLength())
    fault = "stored length above the limit";
  else if (room > 0 && static_cast<unsigned long long>(n) > room)
    fault = "stored length does not fit the buffer";
  if (!fault) return;
  char text[160];
  std::snprintf(text, sizeof text, "%s: %s (%lld)", where, fault, n);
  throw new CIOException(__FILE_NAME__, __LINE__, text, 0);
}

// The extra byte terminates the text even when the stored bytes hold no NUL. If the stream reads
// nothing, the new array is cleared because its bytes are still indeterminate.
char* CPersistantStream::readText(unsigned long n) {
  std::unique_ptr<char[]> text(new char[n + 1]);
  text[n] = '\0';
  if (n > 0 && !readStatic(text.get(), n)) std::memset(text.get(), 0, n);
  return text.release();
}

// ---- Objects -------------------------------------------------------------

void CPersistantStream::writeObject(CPersistant* obj) {
  // Held from the hash to the end of the body, so that objects written by two threads do not mix.
  // The single write functions take no lock of their own.
  CriticalSectionLock lock(m_writeLock);
  if (!obj) {
    write(static_cast<unsigned long>(m_manager.nullID().hash()));
    return;
  }
  write(static_cast<unsigned long>(obj->id().hash()));
  obj->write(*this);
}

CPersistant* CPersistantStream::readObject() {
  CriticalSectionLock lock(m_readLock);
  unsigned long hash = 0;
  read(hash);
  // No body length is stored, so when createObject gives null, nothing past the hash is consumed.
  // The unique_ptr deletes the object if its read throws, for example on a refused length.
  std::unique_ptr<CPersistant> obj(m_manager.createObject(CObjectID(static_cast<unsigned int>(hash))));
  if (obj) obj->read(*this);
  return obj.release();
}

// ---- One-way writes ------------------------------------------------------

CPersistantStream& CPersistantStream::write(CObjectID* id) {
  const CObjectID nullID;
  return write(static_cast<unsigned long>(id ? id->hash() : nullID.hash()));
}

CPersistantStream& CPersistantStream::write(long double x) { return write(static_cast<double>(x)); }

CPersistantStream& CPersistantStream::write(double x) { return writeStatic(&x, 8); }

CPersistantStream& CPersistantStream::write(float x) { return writeStatic(&x, 4); }

CPersistantStream& CPersistantStream::write(unsigned long x) {
  // Keeps the low 32 bits: where unsigned long has 8 bytes, 0x100000005 goes out as 5.
  UInt32 v = static_cast<UInt32>(x);
  return writeStatic(&v, 4);
}

CPersistantStream& CPersistantStream::write(unsigned int x) {
  UInt32 v = x;
  return writeStatic(&v, 4);
}

CPersistantStream& CPersistantStream::write(unsigned short x) { return writeStatic(&x, 2); }

CPersistantStream& CPersistantStream::write(unsigned char x) { return writeStatic(&x, 1); }

CPersistantStream& CPersistantStream::write(signed char x) { return writeStatic(&x, 1); }

// "abc" is stored as length 4 and then a, b, c and NUL, eight bytes in all. An empty text has
// length 1, which keeps it apart from null in the stream.
CPersistantStream& CPersistantStream::write(const char* s) {
  if (!s) return write(0);
  const unsigned long n = std::strlen(s) + 1;
  write(static_cast<long>(n));
  return writeStatic(const_cast<char*>(s), n);
}

CPersistantStream& CPersistantStream::write(long x) {
  Int32 v = static_cast<Int32>(x);
  return writeStatic(&v, 4);
}

CPersistantStream& CPersistantStream::write(int x) {
  Int32 v = x;
  return writeStatic(&v, 4);
}

CPersistantStream& CPersistantStream::write(short x) { return writeStatic(&x, 2); }

CPersistantStream& CPersistantStream::write(char x) { return writeStatic(&x, 1); }

void CPersistantStream::writeDynamic(void* p, unsigned long n) {
  write(n);
  writeStatic(p, n);
}

// ---- One-way reads -------------------------------------------------------
// A value is stored only when the stream read something, so a stream that
// reads nothing leaves it as it was.

namespace {

// Stored fixes how many bytes are consumed and how they widen: four bytes of 0xFF become -1
// through Int32 and 4294967295 through UInt32. CPersistantInStream returns p even at the end of
// its input, so there x becomes 0 instead of keeping its value.
template <typename Stored, typename T>
CPersistantStream& readAs(CPersistantStream& stream, T& x) {
  Stored v{};
  if (stream.readStatic(&v, sizeof v)) x = static_cast<T>(v);
  return stream;
}

}  // namespace

CPersistantStream& CPersistantStream::read(CObjectID*& id) {
  unsigned long hash = 0;
  read(hash);
  id = new CObjectID(static_cast<unsigned int>(hash));
  return *this;
}

CPersistantStream& CPersistantStream::read(long double& x) { return readAs<double>(*this, x); }

CPersistantStream& CPersistantStream::read(double& x) { return readAs<double>(*this, x); }

CPersistantStream& CPersistantStream::read(float& x) { return readAs<float>(*this, x); }

CPersistantStream& CPersistantStream::read(unsigned long& x) { return readAs<UInt32>(*this, x); }

CPersistantStream& CPersistantStream::read(unsigned int& x) { return readAs<UInt32>(*this, x); }

CPersistantStream& CPersistantStream::read(unsigned short& x) { return readAs<std::uint16_t>(*this, x); }

CPersistantStream& CPersistantStream::read(unsigned char& x) { return readAs<std::uint8_t>(*this, x); }

CPersistantStream& CPersistantStream::read(signed char& x) { return readAs<std::int8_t>(*this, x); }

// The stored length counts the text's own NUL, and another is set behind it. "abc" has length 4
// and so needs a size of 5; a size of 4 leaves room for 3 and throws.
CPersistantStream& CPersistantStream::read(char* buffer, unsigned int size) {
  if (size == 0) throw new CIOException(__FILE_NAME__, __LINE__, "CPersistantStream::read: no buffer", 0);
  int n = 0;
  read(n);
  // The text and the NUL behind it must fit.
  checkLength(n, size - 1ull, "CPersistantStream::read");
  if (n > 0 && !readStatic(buffer, static_cast<unsigned long>(n))) n = 0;
  buffer[n] = '\0';
  return *this;
}

CPersistantStream& CPersistantStream::read(long& x) { return readAs<Int32>(*this, x); }

CPersistantStream& CPersistantStream::read(int& x) { return readAs<Int32>(*this, x); }

CPersistantStream& CPersistantStream::read(short& x) { return readAs<std::int16_t>(*this, x); }

CPersistantStream& CPersistantStream::read(char& x) { return readAs<char>(*this, x); }

void* CPersistantStream::readDynamic(unsigned long& n) {
  unsigned long stored = 0;
  read(stored);
  checkLength(static_cast<long long>(stored), 0, "CPersistantStream::readDynamic");
  // Set after the check, so n keeps its value when the length is refused.
  n = stored;
  if (n == 0) return nullptr;
  std::unique_ptr<char[]> block(new char[n]);
  if (!readStatic(block.get(), n)) std::memset(block.get(), 0, n);
  return block.release();
}

// ---- Exchanges -----------------------------------------------------------

namespace {

template <typename T>
CPersistantStream& exchange(CPersistantStream& stream, T& x) {
  if (stream.mode() == CPersistantStream::WRITE) return stream.write(x);
  return stream.read(x);
}

}  // namespace

CPersistantStream& CPersistantStream::exInt8(signed char& x) { return exchange(*this, x); }

CPersistantStream& CPersistantStream::exInt16(short& x) { return exchange(*this, x); }

CPersistantStream& CPersistantStream::exInt32(long& x) { return exchange(*this, x); }

CPersistantStream& CPersistantStream::exUInt8(unsigned char& x) { return exchange(*this, x); }

CPersistantStream& CPersistantStream::exUInt16(unsigned short& x) { return exchange(*this, x); }

CPersistantStream& CPersistantStream::exUInt32(unsigned long& x) { return exchange(*this, x); }

CPersistantStream& CPersistantStream::exString(char*& s) {
  if (mode() == WRITE) return write(static_cast<const char*>(s));
  int n = 0;
  read(n);
  checkLength(n, 0, "CPersistantStream::exString");
  s = readText(static_cast<unsigned long>(n));
  return *this;
}

CPersistantStream& CPersistantStream::exSize(unsigned int& n) {
  unsigned long v = n;
  exUInt32(v);
  n = static_cast<unsigned int>(v);
  return *this;
}

// The count leaves out the NUL, so this form does not match exString: "abc" is stored as 3 and
// three bytes. Eight characters that fill a buffer of 8 are stored as 8 and come back without a
// terminator.
CPersistantStream& CPersistantStream::exStringBuffer(char* buffer, unsigned int size) {
  if (mode() == WRITE) {
    unsigned int n = static_cast<unsigned int>(strnlen(buffer, size));
    exSize(n);
    return exStatic(buffer, n);
  }
  unsigned int n = 0;
  exSize(n);
  checkLength(n, size, "CPersistantStream::exStringBuffer");
  exStatic(buffer, n);
  if (n < size) buffer[n] = '\0';
  return *this;
}

CPersistantStream& CPersistantStream::exUInt8Buffer(unsigned char* buffer, unsigned int n) {
  return exStatic(buffer, n);
}

CPersistantStream& CPersistantStream::exUInt8Array(unsigned char*& p, unsigned int& n) {
  void* block = p;
  exDynamic(block, n);
  p = static_cast<unsigned char*>(block);
  return *this;
}

CPersistantStream& CPersistantStream::exObject(CPersistant*& obj) {
  if (mode() != READ)
    writeObject(obj);
  else
    obj = readObject();
  return *this;
}

CPersistantStream& CPersistantStream::exDynamic(void*& p, unsigned int& n) {
  if (mode() == WRITE) {
    long stored = p ? static_cast<long>(n) : -1;
    exInt32(stored);
    if (stored > 0) exStatic(p, n);
    return *this;
  }
  long stored = 0;
  exInt32(stored);
  // -1 marks a null block and is let through; -2 is refused.
  if (stored != -1) checkLength(stored, 0, "CPersistantStream::exDynamic");
  // For -1, n becomes 4294967295 while p is null, so a caller must test p before using n. The
  // block that p pointed to before is not freed.
  n = static_cast<unsigned int>(stored);
  p = nullptr;
  if (stored <= 0) return *this;
  std::unique_ptr<char[]> block(new char[stored]);
  if (!readStatic(block.get(), n)) std::memset(block.get(), 0, n);
  p = block.release();
  return *this;
}

CPersistantStream& CPersistantStream::exStatic(void* p, unsigned int& n) {
  if (n == 0) return *this;
  if (mode() == WRITE) return writeStatic(p, n);
  readStatic(p, n);
  return *this;
}

// ---- Over the standard streams -------------------------------------------

CPersistantInStream::CPersistantInStream(std::istream& in) : CPersistantStream(READ), m_in(&in) {}

// A short read is filled up with zeros: with only the bytes 05 01 left, a 4-byte integer reads as
// 261. The result is p in either case, so the end of the input shows only in the state of the
// istream.
void* CPersistantInStream::readStatic(void* p, unsigned long n) {
  m_in->read(static_cast<char*>(p), static_cast<std::streamsize>(n));
  const auto got = static_cast<unsigned long>(m_in->gcount());
  if (got < n) std::memset(static_cast<char*>(p) + got, 0, n - got);
  return p;
}

CPersistantStream& CPersistantInStream::writeStatic(void*, unsigned long) { return *this; }

CPersistantOutStream::CPersistantOutStream(std::ostream& out) : CPersistantStream(WRITE), m_out(&out) {}

CPersistantStream& CPersistantOutStream::writeStatic(void* p, unsigned long n) {
  m_out->write(static_cast<const char*>(p), static_cast<std::streamsize>(n));
  return *this;
}

// Null tells the callers that nothing was read: readAs keeps the old value, while readText and
// readDynamic clear their new memory.
void* CPersistantOutStream::readStatic(void*, unsigned long) { return nullptr; }

// CPersistantStream is a virtual base, so the READ given here counts and the modes named in the
// two parents' constructors are ignored.
CPersistantIOStream::CPersistantIOStream(std::iostream& io)
    : CPersistantStream(READ), CPersistantInStream(io), CPersistantOutStream(io) {}

// Both parents override the primitives of the shared base, so this class must supply final
// overriders to compile.
CPersistantStream& CPersistantIOStream::writeStatic(void* p, unsigned long n) {
  return CPersistantOutStream::writeStatic(p, n);
}

void* CPersistantIOStream::readStatic(void* p, unsigned long n) { return CPersistantInStream::readStatic(p, n); }
