// The exported functions of signing, verifying, digesting and filtering,
// checked against the openssl tool and the coreutils encoders: signatures
// under PKCS #1 and ISO 9796, the trust bits of a verification, and the
// stage sequences of digests and filters.
#include "security/secmod/tests/smworktest.h"

namespace smsign_test {

namespace {

constexpr unsigned short kSigRoom = 256;

// The de-padded content of an ISO 9796 block.
Bytes iso9796Content(const Bytes& block) {
  CISO9796PadAlg pad;
  CDataBlock in(block.data(), static_cast<unsigned int>(block.size())), out;
  EXPECT_EQ(pad.dePadBlock(in, out, CBlkPadAlg::DEPAD_PUBLIC), 0);
  return bytesOf(out);
}

// Cut points of n bytes into portions that are whole multiples of unit
// (the last portion takes the rest), of random sizes.
std::vector<std::size_t> cuts(std::size_t n, std::size_t unit) {
  std::vector<std::size_t> at = {0};
  const Bytes r = randomBytes(64);
  for (std::size_t i = 0; at.back() + unit < n; ++i) {
    const std::size_t step = unit * (1 + r[i % r.size()] % 12);
    if (at.back() + step >= n) break;
    at.push_back(at.back() + step);
  }
  at.push_back(n);
  return at;
}

// The stage of the portion from cut i of a sequence of count cuts.
int stageOf(std::size_t i, std::size_t portions) {
  if (portions == 1) return ONLY;
  if (i == 0) return FIRST;
  return i + 1 == portions ? LAST : NEXT;
}

}  // namespace

struct SmSignTest : SmWorkTest {
  Bytes sign(const Bytes& data, int isDigest, short* result = nullptr) {
    Bytes sig(kSigRoom);
    unsigned short len = kSigRoom;
    const short r = SmSign(pod, data.data(), room(data), isDigest, sig.data(), &len);
    if (result) *result = r;
    EXPECT_EQ(r, 0) << newest();
    sig.resize(r == 0 ? len : 0);
    return sig;
  }
  short verify(const Bytes& data, const char* pki, const Bytes& sig, short* status, const char* date = nullptr) {
    WqCertHeader h = header(pki);
    return SmVerify(pod, data.data(), room(data), &h, 0, date, sig.data(), room(sig), status);
  }
};

TEST_F(SmSignTest, Pkcs1SignaturesPassOpenssl) {
  // (The key is read under the environment it was stored in.)
  ownKey("alice", "AliceSigning", 0xC0);
  ASSERT_EQ(useEnv("Pkcs1", 3, 2), 0) << newest();
  const Bytes data = randomBytes(3000);
  const Bytes sig = sign(data, 0);
  ASSERT_EQ(sig.size(), 128u);

  // The 20 bytes of a digest are signed as given: the same signature.
  const Bytes digest = opensslDgst("sha1", data);
  EXPECT_EQ(sign(digest, 1), sig);

  ScratchDir tmp;
  writeFile(tmp / "data", str(data));
  writeFile(tmp / "sig", str(sig));
  const ToolRun r = runTool(
      {QOCRY_OPENSSL_TOOL, "dgst", "-sha1", "-verify", publicPem("alice"), "-signature", tmp / "sig", tmp / "data"},
      tmp);
  EXPECT_EQ(r.status, 0) << r.out << r.err;

  short status = -1;
  EXPECT_EQ(verify(data, "alice", sig, &status), 0) << newest();
  EXPECT_EQ(status, 0);
}

TEST_F(SmSignTest, Iso9796SignaturesRecoverTheDigest) {
  ASSERT_EQ(useEnv("Iso", 1, 1), 0) << newest();
  ownKey("alice", "AliceSigning", 0x80);
  const Bytes data = randomBytes(700);
  const Bytes sig = sign(data, 0);
  ScratchDir tmp;
  writeFile(tmp / "sig", str(sig));
  const ToolRun r = runTool({QOCRY_OPENSSL_TOOL, "pkeyutl", "-verifyrecover", "-pubin", "-inkey", publicPem("alice"),
                             "-pkeyopt", "rsa_padding_mode:none", "-in", tmp / "sig"},
                            tmp);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(iso9796Content(bytes(r.out)), opensslDgst("md5", data));
  short status = -1;
  EXPECT_EQ(verify(data, "alice", sig, &status), 0) << newest();
}

TEST_F(SmSignTest, KeysAndArgumentsThatCannotSign) {
  const Bytes data = randomBytes(10);
  Bytes sig(kSigRoom);
  unsigned short len = kSigRoom;
  // No current key yet.
  EXPECT_EQ(SmSign(pod, data.data(), 10, 0, sig.data(), &len), 0x170C);
  EXPECT_EQ(newest(), "SmSign - could not get the current private key");

  SmClearErrors(pod);
  ownKey("bob", "BobCrypt", 0x30);
  EXPECT_EQ(SmSign(pod, data.data(), 10, 0, sig.data(), &len), 0x1704);
  EXPECT_EQ(newest(), "SmSign - this key can not be used for signing");

  SmClearErrors(pod);
  ownKey("alice", "AliceSigning", 0x80);
  len = 127;
  EXPECT_EQ(SmSign(pod, data.data(), 10, 0, sig.data(), &len), 0x1302);
  EXPECT_EQ(newest(), "SmSign - generated sig longer than you expect");

  struct Case {
    const unsigned char* data;
    unsigned short length;
    unsigned char* sig;
    unsigned short* sigLen;
    short code;
    const char* text;
  };
  const Bytes big(LVR_MAX_BLOCK_SIZE + 1, 7);
  len = kSigRoom;
  const Case cases[] = {
      {nullptr, 1, sig.data(), &len, 0x1303, "SmSign - NULL pbData with non-zero usDataLen"},
      {data.data(), 10, nullptr, &len, 0x1303, "SmSign - NULL pbSignature"},
      {data.data(), 10, sig.data(), nullptr, 0x1303, "SmSign - NULL pusSigLen"},
      {big.data(), room(big), sig.data(), &len, 0x1302,
       "SmSign - usDataLen must be at most LVR_MAX_BLOCK_SIZE bytes long"},
  };
  for (const Case& c : cases) {
    SmClearErrors(pod);
    EXPECT_EQ(SmSign(pod, c.data, c.length, 0, c.sig, c.sigLen), c.code) << c.text;
    EXPECT_EQ(newest(), c.text);
  }
  // An empty message is signed: its digest is.
  SmClearErrors(pod);
  EXPECT_EQ(SmSign(pod, nullptr, 0, 0, sig.data(), &len), 0) << newest();
}

TEST_F(SmSignTest, VerificationResultsAndTrustBits) {
  ownKey("alice", "AliceSigning", 0x80);
  const Bytes data = randomBytes(100);
  const Bytes sig = sign(data, 0);
  short status = -1;

  // Another message: the signature decrypts but differs.
  EXPECT_EQ(verify(randomBytes(100), "alice", sig, &status), 0x1711);
  EXPECT_EQ(newest(), "SmVerify - the digest was not the same as the decrypted signature");
  // A block that is no signature of the key.
  SmClearErrors(pod);
  EXPECT_EQ(verify(data, "alice", randomBytes(128), &status), 0x1710);
  EXPECT_EQ(newest(), "SmVerify - decryption of signature failed");

  // A date past the signer's expiry: the signature matches, the status
  // word says the rest.
  SmClearErrors(pod);
  status = 0;
  EXPECT_EQ(verify(data, "alice", sig, &status, "204501010000"), 0) << newest();
  EXPECT_TRUE(status & VERIFY_EXPIRED) << status;
  SmClearErrors(pod);
  EXPECT_EQ(verify(data, "alice", sig, &status, "2045-01-01"), 0x1702);
  EXPECT_EQ(newest(), "SmVerify - invalid date string format");

  // The root not in the trust file.
  SmClearErrors(pod);
  fileChain(false);
  status = 0;
  EXPECT_EQ(verify(data, "alice", sig, &status), 0) << newest();
  EXPECT_EQ(status, VERIFY_ROOT_UNREGISTERED);
  EXPECT_TRUE(chainHolds("CSecurityModule::verifyCert - cert failed a verify check"));

  // A certificate that is not in the store, and a key that may not sign.
  fileChain(true);
  WqCertHeader unknown{};
  EXPECT_NE(SmVerify(pod, data.data(), room(data), &unknown, 0, nullptr, sig.data(), room(sig), &status), 0);
  EXPECT_EQ(newest(), "SmVerify - signers cert block null");
  SmClearErrors(pod);
  EXPECT_EQ(verify(data, "bob", sig, &status), 0x1704);
  EXPECT_EQ(newest(), "SmVerify - this key can not be used for verifying dig sigs");
  SmClearErrors(pod);
  EXPECT_EQ(SmVerify(pod, data.data(), room(data), nullptr, 0, nullptr, sig.data(), room(sig), &status), 0x1303);
  EXPECT_EQ(newest(), "SmVerify - NULL pCertHdr");
}

TEST_F(SmSignTest, DigestStagesEqualOneCallAndOpenssl) {
  const Bytes data = randomBytes(LVR_MAX_BLOCK_SIZE + 1);
  struct Alg {
    int selector;
    const char* name;
  };
  for (const Alg alg : {Alg{1, "md5"}, Alg{2, "sha1"}}) {
    ASSERT_EQ(useEnv(alg.name, 1, alg.selector), 0) << newest();
    const Bytes expected = opensslDgst(alg.name, data);
    const auto at = cuts(data.size(), 64);
    Bytes out(64, 0xEE);
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
      unsigned short len = 99;
      const std::size_t n = at[i + 1] - at[i];
      ASSERT_EQ(SmDigest(pod, stageOf(i, at.size() - 1), data.data() + at[i], static_cast<unsigned short>(n),
                         out.data(), &len),
                0)
          << alg.name << " " << newest();
      if (i + 2 < at.size()) {
        // Nothing before the LAST call.
        EXPECT_EQ(len, 99);
        EXPECT_EQ(out[0], 0xEE);
      } else {
        EXPECT_EQ(Bytes(out.begin(), out.begin() + len), expected) << alg.name;
      }
    }
    // One call of the largest length gives the same.
    const Bytes whole = slice(data, 0, LVR_MAX_BLOCK_SIZE);
    const auto half = cuts(whole.size(), 64);
    unsigned short len = 64;
    ASSERT_EQ(SmDigest(pod, FIRST, whole.data(), static_cast<unsigned short>(half[1]), out.data(), &len), 0);
    ASSERT_EQ(SmDigest(pod, LAST, whole.data() + half[1], static_cast<unsigned short>(whole.size() - half[1]),
                       out.data(), &len),
              0);
    const Bytes staged(out.begin(), out.begin() + len);
    len = 64;
    ASSERT_EQ(SmDigest(pod, ONLY, whole.data(), room(whole), out.data(), &len), 0) << newest();
    EXPECT_EQ(Bytes(out.begin(), out.begin() + len), staged);
    EXPECT_EQ(staged, opensslDgst(alg.name, whole));
    EXPECT_EQ(SmDigest(pod, ONLY, data.data(), 16385, out.data(), &len), 0x1302);
    EXPECT_EQ(newest(), "SmDigest - usDataLen must be at most LVR_MAX_BLOCK_SIZE");
    SmClearErrors(pod);
  }

  // NEXT before FIRST, and LAST after a finished ONLY.
  ASSERT_EQ(useEnv("fresh", 1, 1), 0) << newest();
  Bytes out(20);
  unsigned short len = 20;
  EXPECT_EQ(SmDigest(pod, NEXT, data.data(), 64, out.data(), &len), 0x1305);
  EXPECT_EQ(newest(), "SmDigest - called with LAST or NEXT without starting");
  SmClearErrors(pod);
  ASSERT_EQ(SmDigest(pod, ONLY, data.data(), 64, out.data(), &len), 0);
  EXPECT_EQ(SmDigest(pod, LAST, data.data(), 64, out.data(), &len), 0x1305);
  EXPECT_EQ(newest(), "SmDigest - called with LAST or NEXT without starting");
  // A result buffer too small, and a stage out of range.
  SmClearErrors(pod);
  len = 15;
  EXPECT_EQ(SmDigest(pod, ONLY, data.data(), 64, out.data(), &len), 0x1302);
  EXPECT_EQ(newest(), "SmDigest - digest length returned > length provided");
  SmClearErrors(pod);
  EXPECT_EQ(SmDigest(pod, 5, data.data(), 64, out.data(), &len), 0x1304);
  EXPECT_EQ(newest(), "SmDigest - bad eMode");
}

TEST_F(SmSignTest, FilterStagesJoinToTheWholeText) {
  const Bytes data = randomBytes(5000);
  struct Filter {
    int selector;
    std::size_t unit;
    bool decodes;                   // the outside tool decodes the text (else encodes the data)
    std::vector<std::string> tool;  // its arguments before the file
  };
  const Filter filters[] = {{1, 2, false, {"basenc", "--base16", "-w", "0"}}, {3, 3, true, {"base64", "-d"}}};
  for (const Filter& f : filters) {
    ASSERT_EQ(useEnv(f.selector == 1 ? "ascii" : "base64", 1, 1, f.selector), 0) << newest();
    const auto at = cuts(data.size(), f.unit * 3);
    std::vector<std::string> parts;
    Bytes out(20000);
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
      unsigned short len = room(out);
      ASSERT_EQ(SmFilter(pod, stageOf(i, at.size() - 1), data.data() + at[i],
                         static_cast<unsigned short>(at[i + 1] - at[i]), out.data(), &len),
                0)
          << newest();
      // Every stage gives its output.
      EXPECT_GT(len, 0);
      parts.emplace_back(out.begin(), out.begin() + len);
    }
    std::string text;
    for (const std::string& p : parts) text += p;
    ScratchDir tmp;
    writeFile(tmp / "text", text);
    writeFile(tmp / "data", str(data));
    std::vector<std::string> argv = f.tool;
    argv.push_back(tmp / (f.decodes ? "text" : "data"));
    const ToolRun other = runTool(argv, tmp);
    ASSERT_EQ(other.status, 0) << other.err;
    if (f.decodes)
      EXPECT_EQ(bytes(other.out), data);
    else
      EXPECT_EQ(other.out, text);

    // Unfiltered stage by stage, the same portions give the data back.
    Bytes back;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      unsigned short len = room(out);
      const std::string& p = parts[i];
      ASSERT_EQ(SmUnfilter(pod, stageOf(i, parts.size()), reinterpret_cast<const unsigned char*>(p.data()),
                           static_cast<unsigned short>(p.size()), out.data(), &len),
                0)
          << newest();
      back.insert(back.end(), out.begin(), out.begin() + len);
    }
    EXPECT_EQ(back, data);
  }

  // The refusals.
  Bytes out(100);
  unsigned short len = 100;
  EXPECT_EQ(SmFilter(pod, NEXT, data.data(), 3, out.data(), &len), 0x1305);
  EXPECT_EQ(newest(), "SmFilter - must call with FIRST or ONLY first");
  SmClearErrors(pod);
  EXPECT_EQ(SmFilter(pod, ONLY, data.data(), 90, out.data(), &len), 0x1302);
  EXPECT_EQ(newest(), "SmFilter - filtered length returned >= max provided");
  SmClearErrors(pod);
  EXPECT_EQ(SmFilter(pod, ONLY, nullptr, 3, out.data(), &len), 0x1303);
  EXPECT_EQ(newest(), "SmFilter - NULL pbBinData");
  SmClearErrors(pod);
  EXPECT_EQ(SmUnfilter(pod, ONLY, nullptr, 4, out.data(), &len), 0x1303);
  EXPECT_EQ(newest(), "SmUnfilter - NULL pbFiltData");
  SmClearErrors(pod);
  const std::string bad = "%%%%";
  EXPECT_EQ(SmUnfilter(pod, ONLY, reinterpret_cast<const unsigned char*>(bad.data()), 4, out.data(), &len), 0x1702);
  EXPECT_EQ(newest(), "SmUnfilter - unfilter failed");
  SmClearErrors(pod);
  EXPECT_EQ(SmUnfilter(pod, LAST, data.data(), 4, out.data(), &len), 0x1305);
  SmClearErrors(pod);
  EXPECT_EQ(SmFilter(pod, 0, data.data(), 3, out.data(), &len), 0x1304);
  EXPECT_EQ(newest(), "SmFilter - bad eMode");
}

}  // namespace smsign_test
