// Helpers of the tests of the keys, the key records and the cryptograms:
// the openssl tool's digest of some bytes, a record's bytes, and the
// INTEGERs of DER.
#pragma once

#include <string>
#include <vector>

#include "security/cryptoenv/tests/cryptotest.h"

// What `openssl dgst -<name>` (md5, sha1) gives for the bytes.
inline Bytes opensslDgst(const char* name, const Bytes& input) {
  ScratchDir dir;
  writeFile(dir / "in", str(input));
  const ToolRun r = runTool({QOCRY_OPENSSL_TOOL, "dgst", std::string("-") + name, "-r", dir / "in"}, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  return hex(r.out.substr(0, r.out.find(' ')).c_str());
}

// The bytes of a record, as they would go to a file.
template <class Record>
Bytes recordBytes(const Record& record) {
  const auto* at = reinterpret_cast<const unsigned char*>(&record);
  return Bytes(at, at + sizeof record);
}

inline Bytes slice(const Bytes& b, std::size_t from, std::size_t to) {
  return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
}

// The INTEGERs of a DER SEQUENCE, without their sign octets.
inline std::vector<Bytes> derIntegers(const Bytes& der) {
  std::vector<Bytes> values;
  std::size_t at = 0;
  const auto length = [&]() {
    std::size_t n = der.at(at++);
    if (n < 0x80) return n;
    std::size_t octets = n & 0x7F, v = 0;
    while (octets--) v = v * 256 + der.at(at++);
    return v;
  };
  EXPECT_EQ(der.at(at++), 0x30);
  length();
  while (at < der.size()) {
    EXPECT_EQ(der.at(at++), 0x02);
    const std::size_t n = length();
    Bytes v(der.begin() + static_cast<long>(at), der.begin() + static_cast<long>(at + n));
    while (v.size() > 1 && v[0] == 0) v.erase(v.begin());
    values.push_back(v);
    at += n;
  }
  return values;
}

// DER of an unsigned integer.
inline Bytes derInteger(Bytes v) {
  while (v.size() > 1 && v[0] == 0) v.erase(v.begin());
  if (v.empty() || (v[0] & 0x80)) v.insert(v.begin(), 0);
  return element(0x02, {v});
}
