// Persistent streams under test: a registered object with a member of every
// kind, and the bytes a stream wrote as hexadecimal text.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "security/system/qosystem32.h"

// A persistent object whose one exchange serves both directions.
class CTestRecord : public CPersistant {
 public:
  static CPersistant* Create() { return new CTestRecord; }

  CObjectID id() const override { return CObjectID("CTestRecord"); }
  void read(CPersistantStream& stream) override { exchange(stream); }
  void write(CPersistantStream& stream) override { exchange(stream); }
  void exchange(CPersistantStream& stream) override {
    stream.exInt32(number);
    stream.exUInt16(small);
    stream.exStringBuffer(code, sizeof code);
    stream.exDynamic(block, length);
  }
  ~CTestRecord() override { delete[] static_cast<char*>(block); }

  long number = 0;
  unsigned short small = 0;
  char code[8] = {};
  void* block = nullptr;
  unsigned int length = 0;
};

// Spaced upper-case hexadecimal: "04 00 61".
inline std::string Hex(const std::string& bytes) {
  std::string out;
  char two[4];
  for (unsigned char c : bytes) {
    std::snprintf(two, sizeof two, out.empty() ? "%02X" : " %02X", c);
    out += two;
  }
  return out;
}

// The bytes that a native stream gets from fill.
template <typename Fill>
std::string NativeBytes(Fill fill) {
  std::ostringstream out;
  CPersistantOutStream stream(out);
  fill(stream);
  return out.str();
}

// The bytes that a big-endian stream puts into its target.
template <typename Fill>
std::string BigEndianBytes(Fill fill) {
  std::ostringstream out;
  CPersistantOutStream target(out);
  CPersistantAIStream stream(target);
  fill(stream);
  return out.str();
}

// The same bytes, four at a time, in the machine's order.
inline std::string LE32(unsigned int v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}
