// Helpers shared by the tests of the paddings and the symmetric algorithms:
// blocks from and to bytes, random bytes, a scripted generator, digests,
// and the openssl tool's encipherment.
#pragma once

#include <sys/random.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "security/asn1/tests/testutil.h"
#include "security/asn1/tests/tool_run.h"
#include "security/cryptoenv/qocry32.h"

// a followed by b.
inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline CDataBlock block(const Bytes& b) { return CDataBlock(b.data(), static_cast<unsigned int>(b.size())); }
inline Bytes bytesOf(const CDataBlock& b) { return Bytes(b.data(), b.data() + b.length()); }

// A block of k zero bytes, as the crypto block hands it to a padding.
inline CDataBlock zeros(unsigned int k) {
  CDataBlock b;
  b.set(nullptr, k);
  return b;
}

inline Bytes randomBytes(std::size_t n) {
  Bytes b(n);
  for (std::size_t at = 0; at < n;) {
    const ssize_t got = getrandom(b.data() + at, n - at, 0);
    if (got > 0) at += static_cast<std::size_t>(got);
  }
  return b;
}

// The digest of msg by name ("MD5", "SHA-1"), through our own digests.
inline Bytes digestOf(const char* name, const Bytes& msg) {
  std::unique_ptr<CDigestAlg> alg(CDigestAlg::NewDigestAlg(JString(name)));
  CDataBlock in = block(msg), out;
  EXPECT_EQ(alg->digest(in, out), 0);
  return bytesOf(out);
}

// What `openssl enc` makes of the input, with its PKCS padding or none.
inline Bytes opensslEnc(const char* cipher, const Bytes& key, const Bytes& iv, const Bytes& input, bool pad) {
  auto plainHex = [](const Bytes& b) {
    std::string s = toHex(b);
    std::erase(s, ' ');
    return s;
  };
  ScratchDir dir;
  writeFile(dir / "in", str(input));
  std::vector<std::string> args = {QOCRY_OPENSSL_TOOL, "enc", cipher, "-K", plainHex(key), "-in", dir / "in"};
  if (!pad) args.push_back("-nopad");
  if (!iv.empty()) args.insert(args.end(), {"-iv", plainHex(iv)});
  // Single DES lives in the legacy provider of OpenSSL 3.
  if (std::string(cipher).find("ede") == std::string::npos)
    args.insert(args.end(), {"-provider", "legacy", "-provider", "default"});
  const ToolRun r = runTool(args, dir);
  EXPECT_EQ(r.status, 0) << r.err;
  return bytes(r.out);
}

// Hands out the bytes of its script in turn, round and round; or refuses
// with `result`; or delivers `shortBy` bytes fewer than asked.
class ScriptedRandGen : public CRandGen {
 public:
  explicit ScriptedRandGen(Bytes script) : m_script(std::move(script)) {}
  short genRand(CDataBlock& out, short n) override {
    out.clear();
    if (result != 0) return result;
    for (short i = 0; i < n - shortBy; ++i) out[i] = m_script[m_next++ % m_script.size()];
    return 0;
  }
  TQORSA_RANDSOURCE qorsaRandSource() override { return nullptr; }
  void setup(CCryptoEnv*, CSymKey*) override {}

  short result = 0;
  short shortBy = 0;

 private:
  Bytes m_script;
  std::size_t m_next = 0;
};
