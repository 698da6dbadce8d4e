// The symmetric algorithms: DES and two-key triple DES against the openssl
// tool (chains over several calls, inputs longer than a library unit), the
// refusals in their order with their texts, key generation, the one-way
// function, new and copied keys; IDEA's refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "security/asn1/tests/tool_run.h"
#include "security/cryptoenv/tests/cryptotest.h"
#include "security/des/qodes32.h"
#include "security/des/tests/test_util.h"

namespace symalg_test {

namespace {

// An environment whose keys record their errors on `status`.
struct SymFixture : ::testing::Test {
  // newSymKey takes a new key's mode from the environment, so the CBC set here is what the IDEA
  // test later finds as 0x200.
  SymFixture() {
    env.threadStatus(&status);
    env.symAlg(&des);
    env.keyMode(CCryptoEnv::CBC);
  }
  // The newest error's text, "" when there is none.
  std::string newestText() const { return status.newestError() ? status.newestError()->text().c_str() : std::string(); }

  // A call that must be refused: one error on a cleared chain, from the
  // unit given, with the text and code of the case; out untouched.
  struct Refusal {
    // Names the case in the failure trace; where it names two faults, the one checked first has to
    // win.
    const char* what;
    bool encrypt;
    std::size_t inputLength;
    // 0x100 is ECB and 0x200 is CBC. With -1 the algorithm itself reports a missing mode, whereas
    // 0 passes that check and reaches the library.
    short mode;
    // Also the amount of key data supplied, so the key's constructor has enough even for a wrong
    // length and the refusal is left to the algorithm.
    std::size_t keyLength;
    short code;
    const char* text;
    // It stays 0 when the algorithm refuses before calling the library.
    unsigned short libraryStatus;  // what the session keeps of the DES library
  };
  template <class Key, class Alg>
  void expectRefused(Alg& alg, const Refusal& c, const char* unit) {
    SCOPED_TRACE(std::string(c.encrypt ? "encrypt: " : "decrypt: ") + c.what);
    // Both have to be reset: the algorithms return the code of the first error on the chain, and
    // the library status would otherwise be the previous case's.
    status.ClearErrors();
    status.lastStatus(0);
    Key key(&env, &alg, c.mode, block(randomBytes(c.keyLength)), static_cast<short>(c.keyLength));
    // The two EE bytes in out are a marker: a refused call that cleared or filled out would change
    // them.
    CDataBlock in = block(randomBytes(c.inputLength)), out = block(hex("EE EE"));
    Bytes iv(8, 0);
    EXPECT_EQ(c.encrypt ? alg.encrypt(&key, in, out, iv.data()) : alg.decrypt(&key, in, out, iv.data()), c.code);
    // An ASSERT, because newestError is dereferenced below and is null on an empty chain.
    ASSERT_EQ(status.CurrentErrors(), 1);
    EXPECT_EQ(newestText(), c.text);
    EXPECT_STREQ(status.newestError()->file().c_str(), unit);
    EXPECT_EQ(status.lastStatus(), c.libraryStatus);
    EXPECT_EQ(bytesOf(out), hex("EE EE"));
  }

  // Declared before env, which holds pointers to both, so they are destroyed after it.
  CThreadStatus status;
  CDESAlg des;
  CCryptoEnv env{JString("SymEnv")};
};

using DESAlg = SymFixture;
using IdeaAlg = SymFixture;

// One direction of a cipher over the whole input, the chaining value
// carried in iv.
Bytes run(CSymAlg& alg, CSymKey& key, bool encrypt, const Bytes& input, Bytes& iv) {
  // The algorithm advances iv in place, so a following call with the same iv continues the chain.
  // A failure is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
  // value.
  CDataBlock in = block(input), out;
  const short r = encrypt ? alg.encrypt(&key, in, out, iv.data()) : alg.decrypt(&key, in, out, iv.data());
  EXPECT_EQ(r, 0);
  return bytesOf(out);
}

}  // namespace

TEST_F(DESAlg, CbcOverTwoCallsEqualsOpenssl) {
  const struct {
    const char* cipher;
    std::size_t keyLength;
  } ciphers[] = {{"-des-cbc", 8}, {"-des-ede-cbc", 16}};
  for (const auto& c : ciphers) {
    SCOPED_TRACE(c.cipher);
    // The 48 bytes are enciphered as 16 + 32 and deciphered as 24 + 24, so the two directions do
    // not share a split point.
    const Bytes keyBytes = randomBytes(c.keyLength), iv0 = randomBytes(8), plain = randomBytes(48);
    CDESKey key(&env, &des, CCryptoEnv::CBC, block(keyBytes), static_cast<short>(c.keyLength));
    Bytes iv = iv0;
    const Bytes first = run(des, key, true, Bytes(plain.begin(), plain.begin() + 16), iv);
    // In CBC the next block is combined with the previous cipher block, so this value is all the
    // second call needs from the first.
    EXPECT_EQ(iv, Bytes(first.end() - 8, first.end())) << "the chain holds the last cipher block";
    const Bytes cipher = first + run(des, key, true, Bytes(plain.begin() + 16, plain.end()), iv);
    EXPECT_EQ(toHex(cipher), toHex(opensslEnc(c.cipher, keyBytes, iv0, plain, false)));

    // Enciphering left the last cipher block in iv; deciphering has to start again from the
    // original value.
    iv = iv0;
    const Bytes front = run(des, key, false, Bytes(cipher.begin(), cipher.begin() + 24), iv);
    EXPECT_EQ(front + run(des, key, false, Bytes(cipher.begin() + 24, cipher.end()), iv), plain);
  }
}

TEST_F(DESAlg, EcbEqualsOpenssl) {
  const Bytes keyBytes = randomBytes(16), plain = randomBytes(32);
  Bytes iv(8, 0x77);
  // single is given 16 bytes of data with a length of 8 and uses the first 8, which is why openssl
  // gets that half below.
  CDESKey single(&env, &des, CCryptoEnv::ECB, block(keyBytes), 8),
      twoKey(&env, &des, CCryptoEnv::ECB, block(keyBytes), 16);
  EXPECT_EQ(toHex(run(des, single, true, plain, iv)),
            toHex(opensslEnc("-des-ecb", Bytes(keyBytes.begin(), keyBytes.begin() + 8), {}, plain, false)));
  EXPECT_EQ(toHex(run(des, twoKey, true, plain, iv)), toHex(opensslEnc("-des-ede", keyBytes, {}, plain, false)));
  EXPECT_EQ(iv, Bytes(8, 0x77)) << "ECB leaves the chaining value alone";
}

// Two-key triple DES enciphers with the first half, deciphers with the second and enciphers with
// the first again. With equal halves the first two steps cancel out and one DES step remains. The
// chaining value has to agree as well as the output.
TEST_F(DESAlg, EqualHalvesGiveSingleDes) {
  const Bytes half = randomBytes(8), plain = randomBytes(40);
  for (CCryptoEnv::KeyMode mode : {CCryptoEnv::ECB, CCryptoEnv::CBC}) {
    CDESKey single(&env, &des, static_cast<short>(mode), block(half), 8);
    CDESKey doubled(&env, &des, static_cast<short>(mode), block(half + half), 16);
    Bytes iv1(8, 0x31), iv2(8, 0x31);
    EXPECT_EQ(run(des, doubled, true, plain, iv2), run(des, single, true, plain, iv1)) << mode;
    EXPECT_EQ(iv2, iv1);
  }
}

TEST_F(DESAlg, InputsLongerThanALibraryUnitAreTakenWhole) {
  // 40000 bytes go to the library in two pieces along one chain.
  const Bytes plain = randomBytes(40000), iv0 = randomBytes(8);
  // A unit's length is a short, at most 32767, so 40000 bytes need a second piece. The comparison
  // with openssl would show a chain restarted at the joint.
  for (std::size_t keyLength : {8u, 16u}) {
    SCOPED_TRACE(keyLength);
    const Bytes keyBytes = randomBytes(keyLength);
    CDESKey key(&env, &des, CCryptoEnv::CBC, block(keyBytes), static_cast<short>(keyLength));
    Bytes iv = iv0;
    const Bytes cipher = run(des, key, true, plain, iv);
    EXPECT_EQ(cipher, opensslEnc(keyLength == 8 ? "-des-cbc" : "-des-ede-cbc", keyBytes, iv0, plain, false));
    iv = iv0;
    EXPECT_EQ(run(des, key, false, cipher, iv), plain);
  }

  // A ragged end is refused by the library in the second piece: the chain
  // and out are as they were.
  CDESKey key(&env, &des, CCryptoEnv::CBC, block(randomBytes(8)), 8);
  Bytes iv = iv0;
  // 40004 is 5000 blocks and 4 bytes over. The first piece succeeds before the error appears, so
  // its output and chaining value must not reach the caller until the whole input is done.
  CDataBlock in = block(randomBytes(40004)), out = block(hex("AB"));
  EXPECT_EQ(des.encrypt(&key, in, out, iv.data()), 0x1605);
  EXPECT_EQ(iv, iv0);
  EXPECT_EQ(bytesOf(out), hex("AB"));
  EXPECT_EQ(status.lastStatus(), QODES_ERR_LENGTH);
}

// Most cases carry a second fault to fix which check comes first. Encrypt looks at empty input,
// then mode, then key length, and leaves a ragged length to the library, hence the library status
// in that case. Decrypt checks for a multiple of 8 itself, before the mode, so its ragged case
// leaves the status at 0.
TEST_F(DESAlg, RefusalsInTheirOrder) {
  const Refusal cases[] = {
      {"empty, no mode", true, 0, -1, 24, 0x1702, "CDESAlg::Encrypt inblock zero length", 0},
      {"no mode, bad key", true, 16, -1, 24, 0x1605, "CDESAlg::Encrypt not configured with a StreamMode", 0},
      {"bad key", true, 16, 0x200, 24, 0x1605, "CDESAlg::Encrypt key was not of length 8 or 16", 0},
      {"ragged", true, 12, 0x200, 8, 0x1605, "CDESAlg::Encrypt QoDesCrypt failed. bad params ?", 0xA02},
      {"triple DES without a mode", true, 16, 0, 16, 0x1605, "CDESAlg::Encrypt QoDesCrypt failed. bad params ?", 0xA01},
      {"empty, no mode", false, 0, -1, 24, 0x1702, "CDESAlg::Decrypt - inblock zero length", 0},
      {"ragged, no mode", false, 12, -1, 24, 0x1302, "CDESAlg::Decrypt - inblock not mult of 8 bytes long", 0},
      {"no mode, bad key", false, 16, -1, 24, 0x1605, "CDESAlg::Decrypt - not configured with a StreamMode", 0},
      {"bad key", false, 16, 0x100, 7, 0x1605, "CDESAlg::Decrypt - key was not of length 8 or 16", 0},
      {"triple DES without a mode", false, 16, 0, 16, 0x1605, "CDESAlg::Decrypt QoDesCrypt failed bad params ?", 0xA01},
  };
  for (const Refusal& c : cases) expectRefused<CDESKey>(des, c, "qodeso");

  // The result is the code of the first error on the session's chain.
  status.ClearErrors();
  // An unrelated error already on the chain decides the result: the call returns 0x1207 and not
  // the 0x1702 that empty input gives on a cleared chain, although its own text is still added as
  // the newest.
  status.push(new FileError("elsewhere", 1, 7, "an earlier failure"));
  CDESKey key(&env, &des, 0x200, block(randomBytes(8)), 8);
  CDataBlock empty, out;
  // The null chaining value is not reached, because empty input is refused first.
  EXPECT_EQ(des.encrypt(&key, empty, out, nullptr), 0x1207);
  EXPECT_EQ(newestText(), "CDESAlg::Encrypt inblock zero length");
}

TEST_F(DESAlg, GenerateKey) {
  // Built without key data; generateKey supplies both the bytes and the length, and a second call
  // replaces the first key.
  CDESKey key(&env, &des, CCryptoEnv::CBC);
  ASSERT_EQ(des.generateKey(key, 8), 0);
  EXPECT_EQ(key.length(), 8);
  ASSERT_EQ(des.generateKey(key, 16), 0);
  ASSERT_EQ(key.length(), 16);
  const Bytes k = bytesOf(*key.getKey());
  // Equal halves would reduce triple DES to single DES.
  EXPECT_NE(Bytes(k.begin(), k.begin() + 8), Bytes(k.begin() + 8, k.end())) << "two separate draws";
  EXPECT_EQ(QoDesCheckKey(key.asCryUnitPtr()), 0) << "no weak half";

  // Any other length is refused and leaves the key alone.
  for (short len : {0, 7, 12, 24}) {
    // Cleared for each length, since an error left on the chain could supply the expected code and
    // text for the next one.
    status.ClearErrors();
    EXPECT_EQ(des.generateKey(key, len), 0x1302) << len;
    EXPECT_EQ(newestText(), "CDESAlg::generateKey - key length not 8 or 16");
    EXPECT_EQ(bytesOf(*key.getKey()), k);
  }
}

TEST_F(DESAlg, OneWayFunction) {
  const Bytes key16 = randomBytes(16);
  for (std::size_t dataLength : {8u, 16u}) {
    CDataBlock key = block(key16), data = block(randomBytes(dataLength)), out;
    // The 3 is passed on as the library's count, as the direct call below shows by giving the same
    // 16 bytes.
    ASSERT_EQ(des.oneWayFn(key, data, 3, out), 0);
    // The library's own function, 16 bytes out, zero IV.
    Bytes expected(16);
    // oneWayFn has no parameter for an initial value; the comparison pins it to eight zero bytes.
    const unsigned char iv[8] = {};
    TQOCRY_UNIT e{16, expected.data()};
    ASSERT_EQ(QoDesOWF(key.asCryUnitPtr(), data.asCryUnitPtr(), 3, &e, iv), 0);
    EXPECT_EQ(bytesOf(out), expected);
  }

  // The 16-byte output refuses an 8-byte key; so does a bad count.
  CDataBlock key8 = block(randomBytes(8)), key = block(key16), data = block(randomBytes(8)), out = block(hex("AB"));
  // Here the plain value 3 comes back, not a code of the 0x1xxx kind, and the session's chain
  // stays empty. A caller has to look at the return value, since the session tells nothing.
  EXPECT_EQ(des.oneWayFn(key8, data, 3, out), 3);
  EXPECT_EQ(des.oneWayFn(key, data, 0, out), 3);
  EXPECT_EQ(bytesOf(out), hex("AB"));
  EXPECT_EQ(status.CurrentErrors(), 0) << "nothing is recorded";
}

TEST_F(DESAlg, NewCopiedAndConstructedKeys) {
  // Different from the fixture's CBC, so the mode 0x100 found below must come from the environment
  // at the time of the call.
  env.keyMode(CCryptoEnv::ECB);
  std::unique_ptr<CSymKey> made(des.newSymKey(&env));
  auto* key = dynamic_cast<CDESKey*>(made.get());
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->mode(), 0x100);
  EXPECT_EQ(key->algorithm(), &des);
  EXPECT_EQ(key->ownsAlgorithm(), 0);
  EXPECT_EQ(key->length(), 0);
  EXPECT_TRUE(key->name().equals(JString("DESKEY")));
  EXPECT_NE(key->keysEnv(), &env) << "a clone of the environment";
  // The clone still points to the same session status, so errors of the new key arrive where the
  // test and the caller look for them.
  EXPECT_EQ(key->keysEnv()->threadStatus(), &status);

  ASSERT_EQ(des.generateKey(*key, 16), 0);
  std::unique_ptr<CSymKey> copy(des.copySymKey(*key));
  EXPECT_EQ(bytesOf(*copy->getKey()), bytesOf(*key->getKey()));
  EXPECT_EQ(copy->mode(), 0x100);
  EXPECT_EQ(copy->algorithm(), &des);

  // A key that owns its algorithm: its copy owns another (each is deleted
  // once, which AddressSanitizer watches).
  CDESKey owning(&env, nullptr, CCryptoEnv::CBC, block(randomBytes(8)), 8);
  ASSERT_EQ(owning.ownsAlgorithm(), 1);
  std::unique_ptr<CSymKey> owningCopy(des.copySymKey(owning));
  EXPECT_EQ(owningCopy->ownsAlgorithm(), 1);
  // Sharing the pointer while both keys claim ownership would delete the algorithm twice.
  EXPECT_NE(owningCopy->algorithm(), owning.algorithm());
  EXPECT_NE(dynamic_cast<CDESAlg*>(owningCopy->algorithm()), nullptr);

  // Too little key data.
  CDESKey shortOfData(&env, &des, CCryptoEnv::CBC, block(randomBytes(8)), 16);
  EXPECT_EQ(shortOfData.length(), 0);
  EXPECT_EQ(newestText(), "CDESKey::CDESKey - not enough key data provided");
  EXPECT_EQ(status.newestError()->returnCode(), 0x1302);
  EXPECT_STREQ(status.newestError()->file().c_str(), "deskeys");
}

TEST_F(DESAlg, VersionAndConstants) {
  TQO_VERSION v;
  // The pattern makes sure that the values read below were written by the call and were not there
  // by chance.
  std::memset(&v, 0xCC, sizeof v);
  des.version(&v);
  EXPECT_STREQ(v.description, "DES Cryptographic Functions");
  EXPECT_EQ(v.versionMajor, 1);
  EXPECT_EQ(v.versionMinor, 4);
  EXPECT_EQ(des.ivLen(), 8);
  EXPECT_EQ(des.symType(), CCryptoEnv::DES);
}

// The checks run in the same order as for DES, but no input gets through: a 16-byte key ends at
// the "not implemented" error and other lengths at the length error. Key objects can still be made
// and copied.
TEST_F(IdeaAlg, RefusesEverything) {
  CIdeaAlg idea;
  const Refusal cases[] = {
      {"empty, no mode", true, 0, -1, 16, 0x1702, "CIdeaAlg::Encrypt inblock zero length", 0},
      {"no mode", true, 8, -1, 16, 0x1605, "CIdeaAlg::Encrypt not configured with a StreamMode", 0},
      {"an IDEA key", true, 8, 0x200, 16, 0x1605, "CIdeaAlg::Idea Not implemented", 0},
      {"another key", true, 8, 0x200, 8, 0x1605, "CIdeaAlg::Encrypt key was not of length 16", 0},
      {"empty, no mode", false, 0, -1, 16, 0x1702, "CIdeaAlg::Decrypt - inblock zero length", 0},
      {"ragged, no mode", false, 12, -1, 16, 0x1302, "CIdeaAlg::Decrypt - inblock not mult of 8 bytes long", 0},
      {"no mode", false, 8, -1, 16, 0x1605, "CIdeaAlg::Decrypt - not configured with a StreamMode", 0},
      {"an IDEA key", false, 8, 0x100, 16, 0x1605, "CIdeaAlg::Decrypt - Idea not implemented", 0},
      {"another key", false, 8, 0x100, 24, 0x1605, "CIdeaAlg::Decrypt - key was not of length 16", 0},
  };
  for (const Refusal& c : cases) expectRefused<CIdeaKey>(idea, c, "qoideao");

  // Needed for the count at the end of this block: generateKey reports 0x1606 through its result
  // alone and adds nothing to the chain.
  status.ClearErrors();
  // The constructor accepts a 2-byte key, a length the cipher itself would refuse; the odd value
  // makes it easy to see that generateKey left it alone.
  CIdeaKey key(&env, &idea, CCryptoEnv::CBC, block(hex("01 02")), 2);
  EXPECT_EQ(idea.generateKey(key, 16), 0x1606);
  EXPECT_EQ(bytesOf(*key.getKey()), hex("01 02"));
  EXPECT_EQ(status.CurrentErrors(), 0);

  std::unique_ptr<CSymKey> made(idea.newSymKey(&env));
  ASSERT_NE(dynamic_cast<CIdeaKey*>(made.get()), nullptr);
  EXPECT_TRUE(made->name().equals(JString("IDEAKEY")));
  EXPECT_EQ(made->mode(), 0x200);
  std::unique_ptr<CSymKey> copy(idea.copySymKey(key));
  ASSERT_NE(dynamic_cast<CIdeaKey*>(copy.get()), nullptr);
  EXPECT_EQ(bytesOf(*copy->getKey()), hex("01 02"));
  EXPECT_EQ(idea.ivLen(), 8);
  EXPECT_EQ(idea.symType(), CCryptoEnv::IDEA);
  TQO_VERSION v;
  std::memset(&v, 0xCC, sizeof v);
  idea.version(&v);
  // Unlike the DES version call, this one leaves the caller's structure as it was, so a caller
  // must initialise it before reading.
  EXPECT_EQ(static_cast<unsigned char>(v.description[0]), 0xCC) << "nothing is filled";
}

}  // namespace symalg_test
