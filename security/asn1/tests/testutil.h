// Helpers shared by the tests of the library.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "security/asn1/qoparse32.h"

using Bytes = std::vector<unsigned char>;

inline std::string str(const Bytes& b) { return std::string(b.begin(), b.end()); }
inline Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline Bytes hex(const char* text) {
  Bytes out;
  int hi = -1;
  for (const char* p = text; *p; ++p) {
    int v;
    if (*p >= '0' && *p <= '9')
      v = *p - '0';
    else if (*p >= 'a' && *p <= 'f')
      v = *p - 'a' + 10;
    else if (*p >= 'A' && *p <= 'F')
      v = *p - 'A' + 10;
    else
      continue;
    if (hi < 0)
      hi = v;
    else {
      out.push_back(static_cast<unsigned char>(hi << 4 | v));
      hi = -1;
    }
  }
  return out;
}

inline std::string toHex(const Bytes& b) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : b) {
    if (!s.empty()) s += ' ';
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

// Writes an object under a rule and returns the octets (status into st).
inline Bytes writeOf(ASN1Object& o, TAG* outer, TAG::EncRule rule, ParseStatus* st = nullptr) {
  std::ostringstream out;
  ParseStatus s = o.Write(out, outer, rule);
  if (st) *st = s;
  return bytes(out.str());
}

inline Bytes encode(ASN1Object& o) { return writeOf(o, nullptr, TAG::EXPLICIT); }

// One DER element: the identifier octet, the length in standard DER, then
// the parts one after the other.
inline Bytes element(unsigned char identifier, const std::vector<Bytes>& parts) {
  Bytes body;
  for (const Bytes& p : parts) body.insert(body.end(), p.begin(), p.end());
  Bytes e{identifier};
  if (body.size() < 0x80) {
    e.push_back(static_cast<unsigned char>(body.size()));
  } else {
    Bytes n;
    for (std::size_t v = body.size(); v; v >>= 8) n.insert(n.begin(), static_cast<unsigned char>(v));
    e.push_back(static_cast<unsigned char>(0x80 | n.size()));
    e.insert(e.end(), n.begin(), n.end());
  }
  e.insert(e.end(), body.begin(), body.end());
  return e;
}

// A primitive element around the characters of a text.
inline Bytes textElement(unsigned char identifier, const std::string& text) {
  return element(identifier, {bytes(text)});
}

inline Bytes blockBytes(const CDataBlock& b) { return Bytes(b.data(), b.data() + b.length()); }

// Reads one plain element from the octets; stop (when given) receives the
// read position the stream was left at.
inline ParseStatus decode(ASN1Object& o, const Bytes& der, long long* stop = nullptr) {
  std::istringstream in(str(der));
  ParseStatus st = o.Read(in, nullptr, TAG::EXPLICIT);
  if (stop) *stop = static_cast<long long>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
  return st;
}

// Reading the octets as a T fails with status; an absent element (2) leaves
// the stream where the element began.
template <typename T>
void expectReadFails(const Bytes& der, ParseStatus status) {
  T object;
  long long stop = -1;
  EXPECT_EQ(decode(object, der, &stop), status) << toHex(der);
  if (status == 2) {
    EXPECT_EQ(stop, 0) << toHex(der);
  }
}

// A stream buffer over octets that cannot seek, as a pipe or socket would be.
class NoSeekBuf : public std::streambuf {
 public:
  explicit NoSeekBuf(const Bytes& b) : m_b(b) {
    char* p = reinterpret_cast<char*>(m_b.data());
    setg(p, p, p + m_b.size());
  }

 private:
  Bytes m_b;
};
