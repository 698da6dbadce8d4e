// The big-endian persistent stream: the values of the native form with
// integers most significant byte first and objects named by their class name.
// It carries no bytes itself: it passes them to another persistent stream.
#pragma once

#include <cstdint>

#include "security/system/pstream.h"
#include "security/system/qosysapi.h"

class QOSYSTEM32_API CPersistantAIStream : public CPersistantStream {
 public:
  // The target is not owned and must outlive this stream.
  explicit CPersistantAIStream(CPersistantStream& target);

  using CPersistantStream::read;
  using CPersistantStream::write;

  // exString of the class name ("NULL" for no object), then the object's
  // own write. No lock is taken.
  void writeObject(CPersistant* obj) override;
  // A new object of the class named (null for "NULL" and for an unregistered
  // name); the caller owns it. No lock is taken.
  CPersistant* readObject() override;

  // Each write sets the mode to WRITE, each read to READ.
  CPersistantStream& write(CObjectID* id) override;
  CPersistantStream& write(unsigned long x) override;
  CPersistantStream& write(unsigned int x) override;
  CPersistantStream& write(unsigned short x) override;
  CPersistantStream& write(unsigned char x) override;
  CPersistantStream& write(signed char x) override;
  CPersistantStream& write(char x) override;
  CPersistantStream& write(long x) override;
  CPersistantStream& write(int x) override;
  CPersistantStream& write(short x) override;

  CPersistantStream& read(CObjectID*& id) override;
  CPersistantStream& read(unsigned long& x) override;
  CPersistantStream& read(unsigned int& x) override;
  CPersistantStream& read(unsigned short& x) override;
  CPersistantStream& read(unsigned char& x) override;
  CPersistantStream& read(signed char& x) override;
  CPersistantStream& read(char& x) override;
  CPersistantStream& read(long& x) override;
  CPersistantStream& read(int& x) override;
  CPersistantStream& read(short& x) override;

  CPersistantStream& writeStatic(void* p, unsigned long n) override;
  void* readStatic(void* p, unsigned long n) override;

  CPersistantStream& exInt8(signed char& x) override;
  CPersistantStream& exInt16(short& x) override;
  CPersistantStream& exInt32(long& x) override;
  // int32 length with the NUL (-1 for null), then the text and its NUL.
  // Reading: s becomes a new text that the caller owns, null for -1, empty
  // for a stored length of 0.
  CPersistantStream& exString(char*& s) override;
  CPersistantStream& exUInt8(unsigned char& x) override;
  CPersistantStream& exUInt16(unsigned short& x) override;
  CPersistantStream& exUInt32(unsigned long& x) override;

 private:
  // Big-endian integers of 1, 2 or 4 bytes; reading leaves x as it was when
  // the target reads nothing.
  void exchangeBE(std::uint32_t& x, unsigned int width);
  template <typename Word, typename T>
  CPersistantStream& exchangeAs(T& x);
  template <typename Word, typename T>
  CPersistantStream& writeAs(T x);
  template <typename Word, typename T>
  CPersistantStream& readAs(T& x);

  CPersistantStream* m_target;
};
