// The RSA keys: the private-key attribute members, the public key, the
// software private key with its parts under the owner's SKEK, and the two
// together (signatures and cipher keys), against the openssl tool, with the
// software RSA algorithm underneath.
#include <cstring>
#include <memory>
#include <string>

#include "security/cryptoenv/internal.h"
#include "security/cryptoenv/keyrecio.h"
#include "security/cryptoenv/tests/keytest.h"
#include "security/cryptoenv/tests/userstest.h"
#include "security/rsa/qorsa32.h"

namespace rsakeys_test {

namespace {

// Checks RSA key objects by round trips, by the exact bytes of their records and by what openssl
// makes of them. One 1024-bit key is generated for the whole suite and kept in static members;
// each test builds fresh key objects from it through privKey and pubKey. A private key also needs
// an enrolled owner, so the constructor enrols one before a test body runs. The two environments
// share session, algorithm, digest and random generator and differ in block padding. Refusals are
// read back from the shared session s1, which tests clear between cases.
struct RsaKeysTest : UserStoreFixture {
  static void SetUpTestSuite() {
    Bytes buf[5];
    TQOCRY_UNIT u[5];
    for (int i = 0; i < 5; ++i) {
      buf[i].assign(130, 0);
      u[i] = {130, buf[i].data()};
    }
    // Each unit goes in with its buffer's capacity of 130 bytes and comes back with the length
    // really used, which is what the copies below are cut to.
    ASSERT_EQ(QoRsaGenKey(1024, nullptr, nullptr, 1, &u[0], &u[1], &u[2], &u[3], &u[4]), 0);
    Bytes* parts[5] = {&n, &e, &d, &p, &q};
    for (int i = 0; i < 5; ++i) *parts[i] = Bytes(buf[i].begin(), buf[i].begin() + u[i].length);
  }

  RsaKeysTest() {
    for (CCryptoEnv* k : {&pkcs, &iso}) {
      k->threadStatus(&s1);
      k->asymAlg(&alg);
      k->digestAlg(&md5);
      k->randomGenerator(&rng);
    }
    pkcs.blkPadAlg(&pkcsBlk);
    iso.blkPadAlg(&isoBlk);
    owner.reset(user("Ann", "Org", "pw"));
    enrol(*owner, randomBytes(16));
  }

  // The unit points into the vector's own storage and copies nothing, so the vector must outlive
  // it and keep its size. The length is a short, which limits b to 32767 bytes.
  static TQOCRY_UNIT unit(Bytes& b) { return TQOCRY_UNIT{static_cast<short>(b.size()), b.data()}; }
  // A private key of the owner with the parts of the generated key.
  std::unique_ptr<CRSAPrivKey> privKey(CCryptoEnv* in, CUser* who = nullptr) {
    // The parts are set with the fixture's owner even when the key object is built for another
    // user through who.
    auto k = std::make_unique<CRSAPrivKey>(in, &env, who ? who : owner.get(), JString("SIGNING"));
    EXPECT_EQ(k->setKeyDetails(owner.get(), unit(n), unit(d), unit(p), unit(q)), 0) << newest(s1);
    return k;
  }
  std::unique_ptr<CRSAPubKey> pubKey(CCryptoEnv* in) {
    auto k = std::make_unique<CRSAPubKey>(in);
    EXPECT_EQ(k->set(n.data(), static_cast<short>(n.size()), e.data(), static_cast<short>(e.size())), 0);
    return k;
  }
  // The private key as the DER RSAPrivateKey of PKCS #1, completed with the
  // Chinese-remainder values of the RSA library.
  static Bytes derKey(const Bytes& kn, const Bytes& kd, const Bytes& kp, const Bytes& kq) {
    // One byte of room beyond the prime's size; the library overwrites each length with the real
    // one and the vectors are then shrunk to it.
    Bytes dp(kp.size() + 1), dq(kq.size() + 1), qinv(kp.size() + 1);
    // Copies, because unit needs vectors it may point into for writing while the parameters are
    // const.
    Bytes pp = kp, qq = kq, dd = kd;
    TQOCRY_UNIT up = unit(pp), uq = unit(qq), ud = unit(dd);
    TQOCRY_UNIT udp{static_cast<short>(dp.size()), dp.data()}, udq{static_cast<short>(dq.size()), dq.data()},
        uqinv{static_cast<short>(qinv.size()), qinv.data()};
    EXPECT_EQ(QoRsaGetCrt(&up, &uq, &ud, &udp, &udq, &uqinv), 0);
    dp.resize(static_cast<std::size_t>(udp.length));
    dq.resize(static_cast<std::size_t>(udq.length));
    qinv.resize(static_cast<std::size_t>(uqinv.length));
    // The order is fixed by the format: version 0, n, e, d, p, q, then the three derived values.
    // The exponent e is the suite's, so kn and kd must belong to the generated key.
    return element(0x30, {derInteger({0}), derInteger(kn), derInteger(e), derInteger(kd), derInteger(kp),
                          derInteger(kq), derInteger(dp), derInteger(dq), derInteger(qinv)});
  }
  // Relative file names in args resolve as the tool does from dir, where the tests also write
  // their files.
  ToolRun openssl(std::vector<std::string> args) {
    args.insert(args.begin(), QOCRY_OPENSSL_TOOL);
    return runTool(args, dir);
  }

  // Shared by all tests of the suite, so a test that wants a changed value must change a copy.
  static inline Bytes n, e, d, p, q;
  CRSAAlg alg;
  // Members are built in this order: rng has to stand before the padding that takes its address,
  // and owner comes last, so it is destroyed before the environments and algorithms.
  ScriptedRandGen rng{randomBytes(64)};
  CPKCSBlockPadAlg pkcsBlk{&rng};
  CISO9796PadAlg isoBlk;
  CCryptoEnv pkcs{JString("Pkcs")};
  CCryptoEnv iso{JString("Iso")};
  std::unique_ptr<CUser> owner;
};

// ---------------------------------------------------------------------------
// The attribute members

TEST_F(RsaKeysTest, ActivationAttributes) {
  auto key = privKey(&pkcs);
  std::memset(key->record()->attribs().keyId, 0xEE, 8);
  CDataBlock caId = block(hex("0a 0b 0c")), serial = block(hex("78 56 34 12")), keyId = block(hex("12 00 34 56"));
  for (bool shared : {true, false}) {
    // Filling the field with EE before each round shows which bytes the call writes, and keeps the
    // first round's result from passing for the second's.
    std::memset(key->record()->attribs().keyId, 0xEE, 8);
    // The qualified name bypasses any override and runs the base class's version; the unqualified
    // call runs the key's own. Both have to leave the same field.
    const short r = shared ? key->CPrivKeyAttribs::setActAttribs(caId, serial, JString("c"), JString("202601011200"),
                                                                 JString("202701011200"), keyId)
                           : key->setActAttribs(caId, serial, JString("c"), JString("202601011200"),
                                                JString("202701011200"), keyId);
    ASSERT_EQ(r, 0);
    // Of the id 12 00 34 56 the bytes after the zero are lost: 12 is kept, the rest of the first
    // four bytes becomes zero, and the last four bytes of the field are not touched.
    EXPECT_EQ(Bytes(key->record()->attribs().keyId, key->record()->attribs().keyId + 8), hex("12 00 00 00 ee ee ee ee"))
        << (shared ? "shared" : "own");
    EXPECT_EQ(key->active(), 1);
  }
  CDataBlock ca, ser;
  ASSERT_EQ(key->getCertIDs(ca, ser), 0);
  // The ids come back as whole 127-byte fields filled up with zeros: 4 + 123 for the serial, 3 +
  // 124 for the CA. The given lengths are not kept.
  EXPECT_EQ(bytesOf(ser), hex("78 56 34 12") + Bytes(123, 0));
  EXPECT_EQ(bytesOf(ca), hex("0a 0b 0c") + Bytes(124, 0));

  // A result of 1 means the check passes. Both limits are exclusive: at 202601011200 the key is
  // not yet valid, one minute later it is, and at 202701011200 it has already expired. A text that
  // is no date fails both checks.
  const struct {
    const char* when;
    int pre, post;
  } cases[] = {
      {"202601011200", 0, 1}, {"202601011201", 1, 1}, {"202512312359", 0, 1},
      {"202701011200", 1, 0}, {"202612312359", 1, 1}, {"not a date", 0, 0},
  };
  for (const auto& c : cases) {
    JString when(c.when);
    EXPECT_EQ(key->checkprevalidity(when), c.pre) << c.when;
    EXPECT_EQ(key->checkpostexpiry(when), c.post) << c.when;
  }
}

TEST_F(RsaKeysTest, GenerationAttributesKeepTheKeyNameWithin16Characters) {
  auto key = privKey(&pkcs);
  // Sixteen characters just fit. The last argument acts as a set of use bits: 0x02 lies within
  // 0x03, 0x04 does not, and asking for no bit at all gives 0.
  ASSERT_EQ(key->setGenAttribs("ABCDEFGHIJKLMNOP", "Ann", "Org", 1, 0x03), 0);
  EXPECT_STREQ(key->name().c_str(), "ABCDEFGHIJKLMNOP");
  EXPECT_STREQ(key->userName().c_str(), "Ann");
  EXPECT_EQ(key->active(), 0);
  EXPECT_EQ(key->useFor(0), 0);
  EXPECT_EQ(key->useFor(0x02), 1);
  EXPECT_EQ(key->useFor(0x04), 0);

  // The whole attribute record is compared before and after, so a refusal that had already written
  // one of the other fields would show.
  TVR_KEYATTRIBS before;
  key->copyAttribsInto(before);
  EXPECT_EQ(key->setGenAttribs("ABCDEFGHIJKLMNOPQ", "Ann", "Org", 1, 0x03), 0x1302);
  TVR_KEYATTRIBS after;
  key->copyAttribsInto(after);
  EXPECT_EQ(recordBytes(after), recordBytes(before)) << "nothing changed";

  // Unlike setGenAttribs, which refuses 17 characters, the constructor cuts a longer name without
  // an error: 19 characters go in, 16 remain.
  CRSAPrivKey longName(&pkcs, &env, owner.get(), JString("ABCDEFGHIJKLMNOPQRS"));
  EXPECT_STREQ(longName.name().c_str(), "ABCDEFGHIJKLMNOP") << "the constructor keeps 16 characters";
}

// ---------------------------------------------------------------------------
// The public key

TEST_F(RsaKeysTest, PublicKeyValuesAndRecord) {
  auto key = pubKey(&pkcs);
  Bytes modulus = n;
  // A null exponent with a length of 3 is refused as a whole: the modulus passed along with it
  // must not be taken alone.
  EXPECT_EQ(key->set(modulus.data(), 128, nullptr, 3), 0x1303);
  EXPECT_EQ(bytesOf(key->modulus()), n) << "the values stay";
  EXPECT_EQ(bytesOf(key->exp()), e);
  s1.ClearErrors();

  TVR_PUB_KEY rec;
  ASSERT_EQ(key->fill(rec), 0);
  // Each value has a 256-byte field followed by its length as a little-endian short: the modulus
  // at 4 with its length at 260 (80 00 is 128), the exponent at 262 with its length at 518 (03 00
  // is 3).
  const Bytes b = recordBytes(rec);
  EXPECT_EQ(slice(b, 4, 132), n);
  EXPECT_EQ(slice(b, 260, 262), hex("80 00"));
  EXPECT_EQ(slice(b, 262, 265), hex("01 00 01"));
  EXPECT_EQ(slice(b, 518, 520), hex("03 00"));

  // One byte more than the record's 256-byte field holds.
  Bytes big = randomBytes(257);
  CRSAPubKey wide(&pkcs);
  ASSERT_EQ(wide.set(big.data(), 257, e.data(), 3), 0) << "no length is checked when the values are set";
  EXPECT_EQ(wide.length(), 257);
  EXPECT_EQ(wide.fill(rec), 0x1302) << "but the record does not cut them";
  // rec still held the first key's values, so the zeros show that a failed fill clears the record
  // instead of leaving old data in it.
  EXPECT_EQ(recordBytes(rec), Bytes(sizeof rec, 0));
}

TEST_F(RsaKeysTest, PublicDecryptRefusesForeignAndOversizedBlocks) {
  auto key = pubKey(&pkcs);
  CDataBlock out;
  // A block that was not made with the private key. It passes the arithmetic, being smaller than
  // the modulus, and fails at the padding of the result.
  Bytes foreign = randomBytes(128);
  foreign[0] = 0x01;  // below the modulus, whose top bit is set
  CDataBlock in = block(foreign);
  EXPECT_EQ(key->decrypt(in, out, nullptr, 20), 0x1711);
  EXPECT_EQ(newest(s1), "CRSAPubKey::Decrypt - padding wrong on result.");
  s1.ClearErrors();
  // The algorithm's error comes first: the modulus itself is no valid
  // input, a longer block not of the key's length.
  const struct {
    Bytes in;
    short code;
  } tooBig[] = {{n, 0x1702}, {n + hex("00"), 0x1605}};
  for (const auto& t : tooBig) {
    CDataBlock big = block(t.in);
    EXPECT_EQ(key->decrypt(big, out, nullptr, 20), t.code);
    EXPECT_EQ(newest(s1), "CRSAPubKey::Decrypt - pubExp failed");
    // Both cases expect the same text, so without clearing, the first error could stand in for a
    // missing second one.
    s1.ClearErrors();
  }
}

// ---------------------------------------------------------------------------
// The private key

TEST_F(RsaKeysTest, PrivatePartsAreReleasedToTheirOwnerOnly) {
  // The record of Ann of "Org", as read from the store, in a key object
  // whose owner is an Ann of another organisation.
  auto mine = privKey(&pkcs);
  // The same user name in another organisation: a check on the name alone would let this user
  // through.
  std::unique_ptr<CUser> stranger(user("Ann", "Other Org", "pw"));
  enrol(*stranger, randomBytes(16));
  CRSAPrivKey key(&pkcs, &env, stranger.get(), JString("SIGNING"));
  *key.record() = *mine->record();
  CDataBlock out;
  EXPECT_EQ(key.privExp(out), 0x1505);
  EXPECT_EQ(newest(s1), "CRSAPrivKey::privExp - you are not the right user for this key !");
  EXPECT_EQ(key.qprime(out), 0x1505);
  // A refused call must leave no part of the key behind in out.
  EXPECT_EQ(out.length(), 0u);
  s1.ClearErrors();

  // The same record gives its parts to the right user, so the refusals above come from the owner
  // check and not from a damaged record.
  ASSERT_EQ(mine->privExp(out), 0);
  EXPECT_EQ(bytesOf(out), d);
  ASSERT_EQ(mine->pprime(out), 0);
  EXPECT_EQ(bytesOf(out), p);
  ASSERT_EQ(mine->modulus(out), 0);
  EXPECT_EQ(bytesOf(out), n);
  EXPECT_EQ(mine->length(), 128);
  const Bytes stored(mine->record()->getDbInfo() + CRsaPrivKeyRec::kPrivExpAt,
                     mine->record()->getDbInfo() + CRsaPrivKeyRec::kPrivExpAt + 128);
  EXPECT_NE(stored, d) << "d is stored enciphered";
}

TEST_F(RsaKeysTest, KeyDetailsWithinTheirLimits) {
  auto key = privKey(&pkcs);
  // A copy of the whole stored record, so that a partial write by a refused call is noticed.
  const Bytes before(key->record()->getDbInfo(), key->record()->getDbInfo() + CRsaPrivKeyRec::kRecSize);
  // wide is one byte over the 256-byte limit, while p136 and d256 are exactly as long as the
  // fields for a prime and for d.
  Bytes wide = randomBytes(257), p136 = randomBytes(136), d256 = randomBytes(256);
  p136.back() |= 1;
  EXPECT_EQ(key->setKeyDetails(owner.get(), unit(wide), unit(d), unit(p), unit(q)), 0x1302);
  EXPECT_EQ(newest(s1), "CRSAPrivKey::setKeyDetails - one of the cry-units bad length");
  EXPECT_EQ(Bytes(key->record()->getDbInfo(), key->record()->getDbInfo() + CRsaPrivKeyRec::kRecSize), before)
      << "nothing stored";
  s1.ClearErrors();
  EXPECT_EQ(key->setKeyDetails(owner.get(), unit(n), unit(d), unit(p136), unit(q)), 0) << newest(s1);
  CDataBlock out;
  ASSERT_EQ(key->pprime(out), 0);
  EXPECT_EQ(bytesOf(out), p136);

  // Under a padding that adds a block, a 256-byte d would grow past its
  // field: refused, never cut.
  std::unique_ptr<CUser> padded(user("Ann", "Org", "pw", &pkcsEnv));
  enrol(*padded, randomBytes(16));
  EXPECT_EQ(key->setKeyDetails(padded.get(), unit(n), unit(d256), unit(p), unit(q)), 0x1302);
  // Read through the key's own owner: the refused call for the padded user must not have replaced
  // parts that were already stored.
  ASSERT_EQ(key->pprime(out), 0);
  EXPECT_EQ(bytesOf(out), p136) << "the earlier parts stay";
}

TEST_F(RsaKeysTest, ExportedKeyPassesItsDigestAndOpensslsCheck) {
  auto key = privKey(&pkcs);
  TVR_PRIV_KEY rec;
  // Unlike the stored record, the exported one carries the parts in clear, which is why openssl
  // can check them below.
  ASSERT_EQ(key->fill(&rec, owner.get()), 0) << newest(s1);
  const Bytes b = recordBytes(rec);
  EXPECT_EQ(qocry_detail::checkPrivKeyRecord(b.data(), static_cast<unsigned>(b.size())), qocry_detail::PRIVKEY_OK);
  // Reads the short at lenAt and returns that many bytes from at; memcpy because the record's
  // bytes have no alignment guarantee.
  const auto part = [&](std::size_t at, std::size_t lenAt) {
    short len;
    std::memcpy(&len, b.data() + lenAt, 2);
    return slice(b, at, at + static_cast<std::size_t>(len));
  };
  // In this record the private exponent comes first, at 2, and the modulus second, at 260, so the
  // calls are not in field order. Each field is followed by its 2-byte length: 2 + 256 = 258, 518
  // + 136 = 654, 656 + 136 = 792.
  writeFile(dir / "key.der", str(derKey(part(260, 516), part(2, 258), part(518, 654), part(656, 792))));
  const ToolRun r = openssl({"rsa", "-check", "-noout", "-inform", "DER", "-in", dir / "key.der"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("RSA key ok"), std::string::npos) << r.out;

  // Without the SKEK's password key the parts cannot be taken out.
  std::unique_ptr<CUser> refused(user("Ann", "Org", "0123456789abcdefg"));
  EXPECT_EQ(key->fill(&rec, refused.get()), 0x1605);
  // rec held the exported key from the first call; a failed export must wipe it.
  EXPECT_EQ(recordBytes(rec), Bytes(sizeof rec, 0));
}

// ---------------------------------------------------------------------------
// The two keys together

TEST_F(RsaKeysTest, SignaturesVerifyWithThePublicKey) {
  const Bytes message = bytes("the lodgment file");
  const Bytes digest = opensslDgst("sha1", message);
  for (CCryptoEnv* in : {&pkcs, &iso}) {
    auto priv = privKey(in);
    auto pub = pubKey(in);
    CDataBlock dig = block(digest), sig, back;
    // Encrypting with the private key signs the digest; the public key's decrypt recovers it, with
    // 20 as the length of a SHA-1 digest.
    ASSERT_EQ(priv->encrypt(dig, sig, nullptr), 0) << newest(s1);
    EXPECT_EQ(sig.length(), 128u);
    ASSERT_EQ(pub->decrypt(sig, back, nullptr, 20), 0) << newest(s1);
    EXPECT_EQ(bytesOf(back), digest);
    // openssl's dgst -verify expects PKCS #1 padding by default, so the ISO 9796 signature is
    // checked by the round trip alone.
    if (in != &pkcs) continue;
    writeFile(dir / "key.der", str(derKey(n, d, p, q)));
    writeFile(dir / "msg", str(message));
    writeFile(dir / "sig", str(bytesOf(sig)));
    // The verifying key is derived by openssl from the private key file, so the check does not
    // depend on CRSAPubKey.
    ASSERT_EQ(openssl({"rsa", "-inform", "DER", "-in", dir / "key.der", "-pubout", "-out", dir / "pub.pem"}).status, 0);
    const ToolRun r = openssl({"dgst", "-sha1", "-verify", dir / "pub.pem", "-signature", dir / "sig", dir / "msg"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Verified OK"), std::string::npos) << r.out;
  }
}

TEST_F(RsaKeysTest, ACipherKeyEncipheredToThePublicKeyOpensWithThePrivateKey) {
  auto priv = privKey(&pkcs);
  auto pub = pubKey(&pkcs);
  const Bytes cipherKey = randomBytes(16);
  CDataBlock in = block(cipherKey), gram, back;
  ASSERT_EQ(pub->encrypt(in, gram, nullptr), 0) << newest(s1);
  ASSERT_EQ(priv->decrypt(gram, back, nullptr, 16), 0) << newest(s1);
  EXPECT_EQ(bytesOf(back), cipherKey);

  writeFile(dir / "key.der", str(derKey(n, d, p, q)));
  writeFile(dir / "gram", str(bytesOf(gram)));
  // With no padding mode openssl returns the raw 128-byte block, so the padding itself can be
  // inspected.
  const ToolRun r = openssl({"pkeyutl", "-decrypt", "-inkey", dir / "key.der", "-keyform", "DER", "-pkeyopt",
                             "rsa_padding_mode:none", "-in", dir / "gram"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Bytes block2 = bytes(r.out);
  ASSERT_EQ(block2.size(), 128u);
  EXPECT_EQ(slice(block2, 0, 2), hex("00 02"));
  const Bytes info = hex("30 20 30 0c 06 08 2a 86 48 86 f7 0d 02 05 05 00 04 10") + cipherKey;
  // The 18 header bytes and the 16-byte key make 34, so the separating zero stands at 128 - 34 - 1
  // = 93.
  const std::size_t zeroAt = 128 - info.size() - 1;
  // Bytes 2 to 92 are random but must not be zero: the first zero ends the padding, and an earlier
  // one would make the reader take padding for data.
  for (std::size_t i = 2; i < zeroAt; ++i) EXPECT_NE(block2[i], 0) << "padding byte " << i;
  EXPECT_EQ(block2[zeroAt], 0);
  EXPECT_EQ(slice(block2, zeroAt + 1, 128), info);
}

}  // namespace

}  // namespace rsakeys_test
