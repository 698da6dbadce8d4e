// The exported functions of cipher keys: making, protecting and extracting
// a key, the stage sequences of enciphering and deciphering, and the
// cryptogram and the enciphered data opened with the openssl tool alone.
#include "security/secmod/tests/smworktest.h"

namespace smcipher_test {

namespace {

constexpr unsigned short kRoom = LVR_MAX_MOD;

// The value of the first item with the tag in a key cryptogram (items of a
// tag, a length and the value).
Bytes itemOf(const Bytes& gram, unsigned char tag) {
  for (std::size_t at = 0; at + 2 <= gram.size(); at += 2 + gram[at + 1])
    if (gram[at] == tag) return slice(gram, at + 2, std::min(gram.size(), at + 2 + gram[at + 1]));
  ADD_FAILURE() << "no item " << int(tag);
  return {};
}

}  // namespace

struct SmCipherTest : SmWorkTest {
  // The sender's side, with carol's key as the sender's own by default.
  void SetUp() override { ASSERT_EQ(useEnv("Iso", 1, 1), 0) << newest(); }

  Bytes genCipherKey(unsigned short ivLen) {
    Bytes mrf(kRoom);
    unsigned short len = kRoom;
    EXPECT_EQ(SmGenCipherKey(pod, ivLen, mrf.data(), &len), 0) << newest();
    mrf.resize(len);
    return mrf;
  }
  Bytes protect(const char* pki, short* result = nullptr) {
    WqCertHeader h = header(pki);
    Bytes gram(kRoom);
    unsigned short len = kRoom;
    const short r = SmProtectCipherKey(pod, &h, nullptr, gram.data(), &len);
    if (result)
      *result = r;
    else
      EXPECT_EQ(r, 0) << newest();
    gram.resize(r == 0 ? len : 0);
    return gram;
  }
  // The data through the stages at the cut points given.
  Bytes run(bool encipher, const Bytes& data, const std::vector<std::size_t>& at) {
    Bytes all, out(LVR_MAX_BLOCK_SIZE + 16);
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
      const int stage = at.size() == 2 ? ONLY : i == 0 ? FIRST : i + 2 == at.size() ? LAST : NEXT;
      unsigned short len = room(out);
      const auto n = static_cast<unsigned short>(at[i + 1] - at[i]);
      const short r = encipher ? SmEncipher(pod, stage, data.data() + at[i], n, out.data(), &len)
                               : SmDecipher(pod, stage, data.data() + at[i], n, out.data(), &len);
      EXPECT_EQ(r, 0) << newest();
      all.insert(all.end(), out.begin(), out.begin() + len);
    }
    return all;
  }
};

TEST_F(SmCipherTest, RoundTripToARecipientAndBackToTheSender) {
  ownKey("bob", "BobCrypt", 0x30);
  const Bytes data = randomBytes(5003);
  const Bytes mrf = genCipherKey(8);
  const Bytes gram = protect("carol");
  const Bytes sealed = run(true, data, {0, 1024, 2048, 4096, data.size()});
  EXPECT_EQ(sealed.size(), 5008u);

  // The recipient.
  ownKey("carol", "CarolCrypt", 0x30);
  ASSERT_EQ(SmExtractCipherKey(pod, gram.data(), room(gram), mrf.data(), room(mrf)), 0) << newest();
  EXPECT_EQ(run(false, sealed, {0, 8, 3000, sealed.size()}), data);
  // The recipient's cryptogram is bound to the MRF.
  EXPECT_NE(SmExtractCipherKey(pod, gram.data(), room(gram), nullptr, 0), 0);
  SmClearErrors(pod);

  // The sender opens the MRF alone.
  backTo("Bob", "BobCrypt");
  ASSERT_EQ(SmExtractCipherKey(pod, mrf.data(), room(mrf), nullptr, 0), 0) << newest();
  EXPECT_EQ(run(false, sealed, {0, sealed.size()}), data);

  // A cryptogram the key cannot open: a block above every 1024-bit modulus
  // (random bytes would now and then decipher to a block that passes the
  // padding check).
  const Bytes noise(128, 0xFF);
  EXPECT_EQ(SmExtractCipherKey(pod, noise.data(), 128, nullptr, 0), 0x1710);
  EXPECT_EQ(newest(), "SmExtractCipherKey - could not decrypt the cryptogram");
}

TEST_F(SmCipherTest, StageSequences) {
  ownKey("bob", "BobCrypt", 0x30);
  genCipherKey(8);
  const Bytes data = randomBytes(64);
  Bytes out(100);
  struct Step {
    int stage;
    unsigned short room;
    short code;  // the chain's first error
  };
  struct Sequence {
    const char* name;
    std::vector<Step> steps;
    const char* text;  // the newest error after the last step
  };
  const char* const kNoStart = "SmEncipher - cipher stage NEXT or LAST without previous stage";
  const char* const kNoSpace = "SmEncipher - not enough space for output";
  const Sequence sequences[] = {
      {"full", {{FIRST, 100, 0}, {NEXT, 100, 0}, {NEXT, 100, 0}, {LAST, 100, 0}}, ""},
      {"next after only", {{ONLY, 100, 0}, {NEXT, 100, 0x1305}}, kNoStart},
      {"last after last", {{FIRST, 100, 0}, {LAST, 100, 0}, {LAST, 100, 0x1305}}, kNoStart},
      {"next first", {{NEXT, 100, 0x1305}}, kNoStart},
      // A short buffer ends the sequence: the chaining has moved on.
      {"short buffer", {{FIRST, 100, 0}, {NEXT, 15, 0x1302}, {NEXT, 100, 0x1302}}, kNoStart},
      {"short buffer only", {{ONLY, 15, 0x1302}}, kNoSpace},
      {"bad stage", {{5, 100, 0x1304}}, "SmEncipher - bad stage"},
  };
  for (const Sequence& s : sequences) {
    SmClearErrors(pod);
    // A fresh sequence first ends any earlier one.
    unsigned short len = 100;
    ASSERT_EQ(SmEncipher(pod, ONLY, data.data(), 16, out.data(), &len), 0) << newest();
    for (const Step& step : s.steps) {
      len = step.room;
      EXPECT_EQ(SmEncipher(pod, step.stage, data.data(), 16, out.data(), &len), step.code) << s.name;
    }
    if (*s.text) {
      EXPECT_EQ(newest(), s.text) << s.name;
    }
  }
  // Deciphering keeps its own flag.
  SmClearErrors(pod);
  unsigned short len = 100;
  EXPECT_EQ(SmDecipher(pod, LAST, data.data(), 16, out.data(), &len), 0x1305);
  EXPECT_EQ(newest(), "SmDecipher - cipher stage NEXT or LAST without previous stage");

  struct Null {
    const unsigned char* in;
    unsigned char* out;
    unsigned short* len;
    const char* text;
  };
  const Null nulls[] = {{nullptr, out.data(), &len, "SmEncipher - NULL pbClearData"},
                        {data.data(), nullptr, &len, "SmEncipher - NULL pbCipherData"},
                        {data.data(), out.data(), nullptr, "SmEncipher - NULL pusCipherDataLen"}};
  for (const Null& n : nulls) {
    SmClearErrors(pod);
    EXPECT_EQ(SmEncipher(pod, ONLY, n.in, 8, n.out, n.len), 0x1303);
    EXPECT_EQ(newest(), n.text);
  }
  SmClearErrors(pod);
  EXPECT_EQ(SmDecipher(pod, ONLY, nullptr, 8, out.data(), &len), 0x1303);
  EXPECT_EQ(newest(), "SmDecipher - NULL pbCipherData");
}

TEST_F(SmCipherTest, CipherKeyRefusals) {
  Bytes buffer(kRoom);
  // Before any cipher key.
  WqCertHeader carol = header("carol");
  unsigned short len = kRoom;
  EXPECT_EQ(SmProtectCipherKey(pod, &carol, nullptr, buffer.data(), &len), 0x1703);
  EXPECT_EQ(newest(), "SmProtectCipherKey - no cipher key in cryenv");
  SmClearErrors(pod);
  EXPECT_EQ(SmEncipher(pod, ONLY, buffer.data(), 8, buffer.data(), &len), 0x1703);
  EXPECT_EQ(newest(), "SmEncipher - cipher key not in cryenv");

  // The MRF buffer's least length, and its pointer.
  SmClearErrors(pod);
  ownKey("bob", "BobCrypt", 0x30);
  len = 127;
  EXPECT_EQ(SmGenCipherKey(pod, 0, buffer.data(), &len), 0x1302);
  EXPECT_EQ(newest(), "SmGenCipherKey - pbMrf must be at least LVR_MAX_MOD/2 bytes long");
  SmClearErrors(pod);
  len = 128;
  EXPECT_EQ(SmGenCipherKey(pod, 8, nullptr, &len), 0x1303);
  EXPECT_EQ(newest(), "SmGenCipherKey - NULL pbMrf");
  SmClearErrors(pod);
  EXPECT_EQ(SmGenCipherKey(pod, 8, buffer.data(), &len), 0) << newest();
  EXPECT_EQ(len, 128);

  // A recipient under a root that is not registered.
  fileChain(false);
  len = kRoom;
  EXPECT_EQ(SmProtectCipherKey(pod, &carol, nullptr, buffer.data(), &len), 0x1913);
  EXPECT_EQ(newest(), "SmProtectCipherKey - Root CA cert of recipient's cert is not registered");
  SmClearErrors(pod);
  len = kRoom;
  EXPECT_EQ(SmGenCipherKey(pod, 0, buffer.data(), &len), 0x1913);
  fileChain(true);

  // A signing key neither makes nor opens cipher keys.
  SmClearErrors(pod);
  ownKey("alice", "AliceSigning", 0x80);
  len = kRoom;
  EXPECT_EQ(SmGenCipherKey(pod, 0, buffer.data(), &len), 0x1704);
  EXPECT_EQ(newest(), "SmGenCipherKey - this key can not be used encrypting");
  SmClearErrors(pod);
  EXPECT_EQ(SmExtractCipherKey(pod, buffer.data(), 128, nullptr, 0), 0x1704);
  SmClearErrors(pod);
  EXPECT_EQ(SmExtractCipherKey(pod, nullptr, 128, nullptr, 0), 0x1303);
  EXPECT_EQ(newest(), "SmExtractCipherKey - NULL pbCryptogram");
}

TEST_F(SmCipherTest, ASmallOwnKeyHoldsNoIV) {
  ownKey("small", "SmallCrypt", 0x30);
  Bytes mrf(kRoom);
  unsigned short len = kRoom;
  EXPECT_NE(SmGenCipherKey(pod, 8, mrf.data(), &len), 0);
  EXPECT_EQ(newest(), "SmGenCipherKey - crygram too big for the pub key to sign. Use no IV?");
  SmClearErrors(pod);
  len = kRoom;
  EXPECT_EQ(SmGenCipherKey(pod, 0, mrf.data(), &len), 0) << newest();
  EXPECT_EQ(len, 64);
}

TEST_F(SmCipherTest, OpensslOpensTheCryptogramAndTheData) {
  ownKey("bob", "BobCrypt", 0x30);
  struct Case {
    unsigned short keyLen;
    const char* cipher;
  };
  for (const Case c : {Case{8, "-des-cbc"}, Case{16, "-des-ede-cbc"}}) {
    ASSERT_EQ(useEnv(c.cipher, 1, 1, 1, c.keyLen), 0) << newest();
    genCipherKey(0);
    const Bytes gram = protect("carol");
    const Bytes data = randomBytes(1000);
    const Bytes sealed = run(true, data, {0, 512, data.size()});

    ScratchDir tmp;
    writeFile(tmp / "gram", str(gram));
    const ToolRun raw = runTool({QOCRY_OPENSSL_TOOL, "pkeyutl", "-decrypt", "-inkey", pkiFile("carol.key"), "-pkeyopt",
                                 "rsa_padding_mode:none", "-in", tmp / "gram"},
                                tmp);
    ASSERT_EQ(raw.status, 0) << raw.err;
    CISO9796PadAlg pad;
    CDataBlock block(reinterpret_cast<const unsigned char*>(raw.out.data()), static_cast<unsigned int>(raw.out.size()));
    CDataBlock content;
    ASSERT_EQ(pad.dePadBlock(block, content, CBlkPadAlg::DEPAD_PRIVATE), 0);
    const Bytes key = itemOf(bytesOf(content), 2);
    ASSERT_EQ(key.size(), c.keyLen);

    writeFile(tmp / "sealed", str(sealed));
    std::string keyHex = toHex(key);
    std::erase(keyHex, ' ');
    std::vector<std::string> argv = {QOCRY_OPENSSL_TOOL, "enc", "-d",          c.cipher, "-K", keyHex, "-iv",
                                     "0000000000000000", "-in", tmp / "sealed"};
    if (c.keyLen == 8) argv.insert(argv.end(), {"-provider", "legacy", "-provider", "default"});
    const ToolRun opened = runTool(argv, tmp);
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(bytes(opened.out), data) << c.cipher;
  }
}

}  // namespace smcipher_test
