// Helpers of the tests of the keys, the key records and the cryptograms:
// the openssl tool's digest of some bytes, and a record's bytes.
#pragma once

#include <string>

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
