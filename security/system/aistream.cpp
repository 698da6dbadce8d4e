/*
 * Turns integers, identifiers, texts and objects into big-endian bytes and back, and moves those
 * bytes through another stream's writeStatic and readStatic. The mode held here picks the
 * direction of the ex calls; write and read set it first and then use the exchange of the same
 * width, which ends in exchangeBE. An object goes out as its class name and then its own data, so
 * readObject creates it from the name before its read takes the rest.
 */
#include "security/system/aistream.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

// Starts in READ mode, so an ex call made before any write or mode change reads.
CPersistantAIStream::CPersistantAIStream(CPersistantStream& target) : CPersistantStream(READ), m_target(&target) {}

CPersistantStream& CPersistantAIStream::writeStatic(void* p, unsigned long n) {
  m_target->writeStatic(p, n);
  return *this;
}

void* CPersistantAIStream::readStatic(void* p, unsigned long n) { return m_target->readStatic(p, n); }

// ---- Integers, most significant byte first -------------------------------

void CPersistantAIStream::exchangeBE(std::uint32_t& x, unsigned int width) {
  unsigned char bytes[4] = {};
  if (mode() == WRITE) {
    // With width 2 and x 0x1234 the shifts are 8 and 0, giving bytes 0x12 and 0x34; reading
    // rebuilds 0x12, then 0x1234.
    for (unsigned int i = 0; i < width; ++i) bytes[i] = static_cast<unsigned char>(x >> (8 * (width - 1 - i)));
    writeStatic(bytes, width);
    return;
  }
  if (!readStatic(bytes, width)) return;
  std::uint32_t v = 0;
  for (unsigned int i = 0; i < width; ++i) v = (v << 8) | bytes[i];
  x = v;
}

// Word is the integer type the value has in the stream.
template <typename Word, typename T>
CPersistantStream& CPersistantAIStream::exchangeAs(T& x) {
  // The unsigned form of Word keeps a sign from spreading past the width: -2 as a 16-bit value
  // becomes 0xFFFE, and the cast back through Word gives -2 again. Writing does this too, so x
  // comes back cut to Word.
  std::uint32_t v = static_cast<std::make_unsigned_t<Word>>(x);
  exchangeBE(v, sizeof(Word));
  x = static_cast<T>(static_cast<Word>(v));
  return *this;
}

CPersistantStream& CPersistantAIStream::exInt8(signed char& x) { return exchangeAs<std::int8_t>(x); }
CPersistantStream& CPersistantAIStream::exUInt8(unsigned char& x) { return exchangeAs<std::uint8_t>(x); }
CPersistantStream& CPersistantAIStream::exInt16(short& x) { return exchangeAs<std::int16_t>(x); }
CPersistantStream& CPersistantAIStream::exUInt16(unsigned short& x) { return exchangeAs<std::uint16_t>(x); }
CPersistantStream& CPersistantAIStream::exInt32(long& x) { return exchangeAs<std::int32_t>(x); }
CPersistantStream& CPersistantAIStream::exUInt32(unsigned long& x) { return exchangeAs<std::uint32_t>(x); }

// The one-way calls go through the exchange of their width (signed and
// unsigned alike); Word is the type the value has in the stream.
template <typename Word, typename T>
CPersistantStream& CPersistantAIStream::writeAs(T x) {
  mode(WRITE);
  if constexpr (sizeof(Word) == 1) {
    signed char v = static_cast<signed char>(x);
    return exInt8(v);
  } else if constexpr (sizeof(Word) == 2) {
    short v = static_cast<short>(x);
    return exInt16(v);
  } else {
    long v = static_cast<std::int32_t>(x);
    return exInt32(v);
  }
}

template <typename Word, typename T>
CPersistantStream& CPersistantAIStream::readAs(T& x) {
  mode(READ);
  if constexpr (sizeof(Word) == 1) {
    // The old value goes in first, so a target that reads nothing leaves an x that fits Word as it
    // was.
    signed char v = static_cast<signed char>(x);
    exInt8(v);
    x = static_cast<T>(static_cast<Word>(v));
  } else if constexpr (sizeof(Word) == 2) {
    short v = static_cast<short>(x);
    exInt16(v);
    x = static_cast<T>(static_cast<Word>(v));
  } else {
    long v = static_cast<std::int32_t>(x);
    exInt32(v);
    // The exchange is signed, so the cast to Word brings unsigned values back: 0xFFFFFFFE arrives
    // as -2, and without this step a 64-bit unsigned long would get the sign in its upper half.
    x = static_cast<T>(static_cast<Word>(v));
  }
  return *this;
}

CPersistantStream& CPersistantAIStream::write(unsigned long x) { return writeAs<std::uint32_t>(x); }
CPersistantStream& CPersistantAIStream::write(unsigned int x) { return writeAs<std::uint32_t>(x); }
CPersistantStream& CPersistantAIStream::write(unsigned short x) { return writeAs<std::uint16_t>(x); }
CPersistantStream& CPersistantAIStream::write(unsigned char x) { return writeAs<std::uint8_t>(x); }
CPersistantStream& CPersistantAIStream::write(signed char x) { return writeAs<std::int8_t>(x); }
CPersistantStream& CPersistantAIStream::write(char x) { return writeAs<char>(x); }
CPersistantStream& CPersistantAIStream::write(long x) { return writeAs<std::int32_t>(x); }
CPersistantStream& CPersistantAIStream::write(int x) { return writeAs<std::int32_t>(x); }
CPersistantStream& CPersistantAIStream::write(short x) { return writeAs<std::int16_t>(x); }

CPersistantStream& CPersistantAIStream::read(unsigned long& x) { return readAs<std::uint32_t>(x); }
CPersistantStream& CPersistantAIStream::read(unsigned int& x) { return readAs<std::uint32_t>(x); }
CPersistantStream& CPersistantAIStream::read(unsigned short& x) { return readAs<std::uint16_t>(x); }
CPersistantStream& CPersistantAIStream::read(unsigned char& x) { return readAs<std::uint8_t>(x); }
CPersistantStream& CPersistantAIStream::read(signed char& x) { return readAs<std::int8_t>(x); }
CPersistantStream& CPersistantAIStream::read(char& x) { return readAs<char>(x); }
CPersistantStream& CPersistantAIStream::read(long& x) { return readAs<std::int32_t>(x); }
CPersistantStream& CPersistantAIStream::read(int& x) { return readAs<std::int32_t>(x); }
CPersistantStream& CPersistantAIStream::read(short& x) { return readAs<std::int16_t>(x); }

// ---- Identifiers, texts and objects --------------------------------------

CPersistantStream& CPersistantAIStream::write(CObjectID* id) {
  mode(WRITE);
  // A null identifier is stored as the hash of a default CObjectID, so a value is written in
  // either case.
  unsigned long hash = id ? id->hash() : CObjectID().hash();
  return exUInt32(hash);
}

CPersistantStream& CPersistantAIStream::read(CObjectID*& id) {
  mode(READ);
  unsigned long hash = 0;
  exUInt32(hash);
  id = new CObjectID(static_cast<unsigned int>(hash));
  return *this;
}

CPersistantStream& CPersistantAIStream::exString(char*& s) {
  if (mode() == WRITE) {
    // The length counts the NUL: "abc" is sent as 4 and an empty text as 1, which keeps it apart
    // from null, sent as -1.
    long n = s ? static_cast<long>(std::strlen(s) + 1) : -1;
    exInt32(n);
    if (n >= 0) writeStatic(s, static_cast<unsigned long>(n));
    return *this;
  }
  long n = 0;
  exInt32(n);
  s = nullptr;
  if (n == -1) return *this;
  // The check comes before the cast below, which would turn a negative length into a huge one.
  checkLength(n, 0, "CPersistantAIStream::exString");
  s = readText(static_cast<unsigned long>(n));
  return *this;
}

void CPersistantAIStream::writeObject(CPersistant* obj) {
  // WRITE must be set before exString, whose other branch would replace name instead of sending
  // it.
  mode(WRITE);
  const CObjectID id = obj ? obj->id() : CObjectID();
  char* name = const_cast<char*>(id.string());
  exString(name);
  if (obj) obj->write(*this);
}

CPersistant* CPersistantAIStream::readObject() {
  CPersistanceManager manager;
  mode(READ);
  char* stored = nullptr;
  exString(stored);
  std::unique_ptr<char[]> name(stored);
  if (!name) return nullptr;
  // Owned here until release, so the object is deleted if its read throws. When the name gives no
  // object, nothing after the name is read.
  std::unique_ptr<CPersistant> obj(manager.createObject(CObjectID(name.get())));
  if (obj) obj->read(*this);
  return obj.release();
}
