// PKCS #1 version 1.5 signatures of python3-cryptography-vectors, recovered
// with qorsa32's QoRsaExp, de-pad to the digests of their messages; every way
// of damaging such a block is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/cryptotest.h"
#include "security/rsa/qorsa32.h"

namespace pkcs1_vectors_test {

namespace pkcs1_vectors_test {

namespace {

struct Signature {
  Bytes n, e, msg, s;
};

std::string vectorFile(const char* name) { return std::string(QOCRY_RSA_VECTORS) + "/" + name; }

// The RSA example file: per key "# Public key" with "# Modulus:" and
// "# Exponent:", then per sample "# Message to be signed:" and
// "# Signature:", each label followed by lines of hexadecimal.
std::vector<Signature> readExamples(const std::string& path) {
  std::ifstream file(path);
  EXPECT_TRUE(file.good()) << path;
  std::vector<Signature> out;
  Bytes n, e, msg;
  Bytes* into = nullptr;
  bool publicPart = false;
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) continue;
    if (line[0] != '#') {
      if (into) *into = *into + hex(line.c_str());
      continue;
    }
    into = nullptr;
    if (line.find("# Public key") == 0) {
      publicPart = true;
    } else if (line.find("# Private key") == 0) {
      publicPart = false;
    } else if (publicPart && line.find("# Modulus:") == 0) {
      into = &(n = {});
    } else if (publicPart && line.find("# Exponent:") == 0) {
      into = &(e = {});
    } else if (line.find("# Message to be signed:") == 0) {
      into = &(msg = {});
    } else if (line.find("# Signature:") == 0) {
      out.push_back({n, e, msg, {}});
      into = &out.back().s;
    }
  }
  return out;
}

// The CAVS response file: "n =", "e =", then records of "SHAAlg =", "Msg ="
// and "S ="; only the SHA-1 records.
std::vector<Signature> readSigGen(const std::string& path) {
  std::ifstream file(path);
  EXPECT_TRUE(file.good()) << path;
  std::vector<Signature> out;
  Signature current;
  std::string alg;
  for (std::string line; std::getline(file, line);) {
    const auto eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 3);
    if (key == "n") current.n = hex(value.c_str());
    if (key == "e") current.e = hex(value.c_str());
    if (key == "SHAAlg") alg = value.substr(0, value.find_last_not_of("\r ") + 1);
    if (key == "Msg") current.msg = hex(value.c_str());
    if (key == "S" && alg == "SHA1") {
      current.s = hex(value.c_str());
      out.push_back(current);
    }
  }
  return out;
}

// s^e mod n as a block of the modulus length.
Bytes recover(Signature v) {
  Bytes value(v.n.size() + 1);
  TQOCRY_UNIT s{static_cast<short>(v.s.size()), v.s.data()}, e{static_cast<short>(v.e.size()), v.e.data()};
  TQOCRY_UNIT n{static_cast<short>(v.n.size()), v.n.data()}, out{static_cast<short>(value.size()), value.data()};
  EXPECT_EQ(QoRsaExp(&s, &e, &n, &out), 0);
  Bytes block(v.n.size() - static_cast<std::size_t>(out.length), 0);
  return block + Bytes(value.begin(), value.begin() + out.length);
}

short dePad(const Bytes& padded, Bytes& out) {
  CPKCSBlockPadAlg pkcs(nullptr);
  CDataBlock in = block(padded), o = zeros(20);
  const short r = pkcs.dePadBlock(in, o, CBlkPadAlg::DEPAD_PUBLIC);
  out = bytesOf(o);
  return r;
}

// 00 01, ps bytes of 0xFF, 00, the DigestInfo, the trailer.
Bytes typeOne(std::size_t ps, const Bytes& info, const Bytes& trailer = {}) {
  return hex("00 01") + Bytes(ps, 0xFF) + hex("00") + info + trailer;
}

// Good blocks of the signature's size around the digest, and damaged ones.
void checkDamage(const Bytes& good, const Bytes& digest) {
  const std::size_t k = good.size(), ps = k - 3 - 35;
  const Bytes withNull = hex("30 21 30 09 06 05 2B 0E 03 02 1A 05 00 04 14") + digest;
  const Bytes withoutNull = hex("30 1F 30 07 06 05 2B 0E 03 02 1A 04 14") + digest;
  Bytes back;
  ASSERT_EQ(typeOne(ps, withNull), good);
  EXPECT_EQ(dePad(typeOne(ps + 2, withoutNull), back), 0) << "a DigestInfo without NULL";
  EXPECT_EQ(back, digest);

  Bytes notFF = good;
  notFF[2 + ps / 2] = 0xFE;
  const Bytes sixteen(digest.begin(), digest.begin() + 16);
  const struct {
    const char* what;
    Bytes block;
  } damaged[] = {
      {"a padding byte not 0xFF", notFF},
      {"7 padding bytes", typeOne(7, withNull)},
      {"a trailing octet", typeOne(ps - 1, withNull, {0x00})},
      {"an SHA-1 DigestInfo of 16 octets",
       typeOne(ps + 4, hex("30 1D 30 09 06 05 2B 0E 03 02 1A 05 00 04 10") + sixteen)},
      {"an MD5 DigestInfo of 20 octets",
       typeOne(ps - 3, hex("30 24 30 0C 06 08 2A 86 48 86 F7 0D 02 05 05 00 04 14") + digest)},
      {"octets hidden in the parameters",
       typeOne(ps - 2, hex("30 23 30 0B 06 05 2B 0E 03 02 1A 04 02 AB CD 04 14") + digest)},
  };
  for (const auto& d : damaged) EXPECT_EQ(dePad(d.block, back), 2) << d.what;
}

void checkAll(const std::vector<Signature>& signatures) {
  for (const Signature& v : signatures) {
    const Bytes em = recover(v), digest = digestOf("SHA-1", v.msg);
    Bytes back;
    ASSERT_EQ(dePad(em, back), 0) << toHex(v.msg);
    EXPECT_EQ(back, digest) << toHex(v.msg);
    checkDamage(em, digest);
  }
}

}  // namespace

TEST(Pkcs1Vectors, ExampleSignaturesDePadToTheirDigests) {
  const auto signatures = readExamples(vectorFile("pkcs1v15sign-vectors.txt"));
  ASSERT_EQ(signatures.size(), 15u * 20u);
  checkAll(signatures);
}

TEST(Pkcs1Vectors, SigGenSha1SignaturesDePadToTheirDigests) {
  const auto signatures = readSigGen(vectorFile("FIPS_186-2/SigGen15_186-2.rsp"));
  ASSERT_EQ(signatures.size(), 50u);
  checkAll(signatures);
}

}  // namespace pkcs1_vectors_test

}  // namespace pkcs1_vectors_test
