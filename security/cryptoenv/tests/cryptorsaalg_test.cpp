// The crypto-server private key and RSA algorithm against the crypto server
// of tools/quarlsrv: the key's record fields and refusals, the public and
// private operations with the server's statuses, key generation on the
// server, activation, and the key selection of two sessions sharing one
// connection.
#include "security/cryptoenv/cryptorsaalg.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "security/cryptoenv/tests/keytest.h"
#include "security/cryptoenv/tests/quarltest.h"
#include "security/cryptoenv/tests/testcert.h"

namespace cryptorsaalg_test {

namespace {

static_assert(!std::is_copy_constructible_v<CCryptoPrivKey> && !std::is_copy_assignable_v<CCryptoPrivKey>,
              "a key owns its record");

// A store opened by s1 and s2, the user Ann logged in on the server, and two
// environments of the crypto-server back-end over it, one per session, with
// 64-byte keys.
struct CryptoRsaAlgTest : CryptoServerFixture {
  CryptoRsaAlgTest() {
    db = openedStore();
    EXPECT_EQ(db->open(&s2), 0);
    for (CCryptoEnv* e : {&envA, &envB}) {
      e->asymAlg(&alg);
      e->asymKeyLen(64);
      e->blkPadAlg(&pkcs);
      e->digestAlg(&md5);
      e->privKeyDB(db);
    }
    envA.threadStatus(&s1);
    envB.threadStatus(&s2);
    owner.reset(user("Ann", "Org", "pw"));
    enrol(*owner, randomBytes(16));
    EXPECT_EQ(owner->validate(&s1), 0);
  }

  struct Pair {
    std::unique_ptr<CPrivKey> priv;
    std::unique_ptr<CPubKey> pub;
  };
  // A key pair of Ann made on the server, its record written when write is
  // set.
  Pair pair(const char* name, int write = 1, CCryptoEnv* in = nullptr) {
    CPrivKey* priv = nullptr;
    CPubKey* pub = nullptr;
    EXPECT_EQ(alg.genKeyPair(in ? in : &envA, &env, JString(name), owner.get(), 0x80, priv, pub, nullptr, write), 0)
        << newest(s1);
    return Pair{std::unique_ptr<CPrivKey>(priv), std::unique_ptr<CPubKey>(pub)};
  }
  std::unique_ptr<CPrivKey> stored(const char* name, CCryptoEnv* in) {
    return std::unique_ptr<CPrivKey>(alg.newPrivKey(in, &env, owner.get(), JString(name), EQO_EXACT));
  }
  // The digest that a signature opens to under pub; empty when it opens to
  // none.
  Bytes opened(CPubKey* pub, const CDataBlock& signature) {
    CDataBlock in = signature, raw, digest;
    if (alg.encWithPublicKey(pub, in, raw) != 0) return {};
    if (pkcs.dePadBlock(raw, digest, CBlkPadAlg::DEPAD_PUBLIC) != 0) return {};
    return bytesOf(digest);
  }
  quarl::Control srv() { return control(); }

  CCryptoRSAAlg alg;
  ScriptedRandGen rng{randomBytes(61)};
  CPKCSBlockPadAlg pkcs{&rng};
  CCryptoEnv envA{JString("ServerA")}, envB{JString("ServerB")};
  std::unique_ptr<CUser> owner;
  CCryptoKeyDB* db = nullptr;
};

TEST_F(CryptoRsaAlgTest, TheKeyHoldsOnlyItsRecord) {
  CCryptoPrivKey key(&envA, &env, owner.get(), JString("SIGN"));
  const unsigned char* rec = key.record()->getDbInfo();
  EXPECT_STREQ(reinterpret_cast<const char*>(rec), "SIGN");
  EXPECT_STREQ(reinterpret_cast<const char*>(rec + 17), "Ann");
  EXPECT_STREQ(reinterpret_cast<const char*>(rec + 145), "Org");

  const std::string id(60, 'i');
  EXPECT_EQ(key.setCryptoKeyDetails(id.c_str(), 128), 0);
  EXPECT_EQ(key.length(), 128);
  EXPECT_EQ(Bytes(rec + 823, rec + 825), hex("80 00"));
  EXPECT_EQ(std::string(key.record()->keyId()), id.substr(0, 47));

  TVR_PRIV_KEY out;
  std::memset(&out, 0xAB, sizeof out);
  EXPECT_EQ(key.fill(&out, owner.get()), 0x1605);
  EXPECT_EQ(newest(s1), "CCryptoPrivKey::fill - priv key structures diff sizes");
  EXPECT_EQ(recordBytes(out), Bytes(810, 0));
  s1.ClearErrors();
  TQOCRY_UNIT none{0, nullptr};
  EXPECT_EQ(key.setKeyDetails(owner.get(), none, none, none, none), 254);
  EXPECT_EQ(key.activate(static_cast<TVR_KEYATTRIBS*>(nullptr)), 254);
  EXPECT_EQ(s1.newestError(), nullptr);

  PRIVATE_KEY import{};
  CDESKey protection(&env, &des, CCryptoEnv::ECB, block(randomBytes(8)), 8);
  EXPECT_EQ(alg.importPrivKey(&envA, import, owner.get(), protection), 0x1606);
  EXPECT_EQ(newest(s1), "CCryptoRSAAlg::importPrivKey - import key not supported");
  EXPECT_EQ(alg.typeID(), CAsymAlg::RSA_CRYPTO_SERVER);
}

// A key of length 0 pads before it finds its length wanting.
TEST_F(CryptoRsaAlgTest, AKeyWithoutLengthRefusesItsOperations) {
  CCryptoPrivKey key(&envA, &env, owner.get(), JString("SIGN"));
  const struct {
    unsigned int in;
    const char* text;
  } cases[] = {{17, "CRSAPrivKey::Encrypt - could not pad block"},
               {20, "CRSAPrivKey::Encrypt - this privkey not setup properly"}};
  for (const auto& c : cases) {
    CDataBlock in = block(randomBytes(c.in)), out;
    EXPECT_EQ(key.encrypt(in, out, nullptr), 0x1605) << c.in;
    EXPECT_EQ(newest(s1), c.text);
    s1.ClearErrors();
  }
  CDataBlock in = block(randomBytes(64)), out;
  EXPECT_EQ(key.decrypt(in, out, nullptr, 0), 0x1605);
  EXPECT_EQ(newest(s1), "CRSAPrivKey::Decrypt - this key has bad length");
  EXPECT_EQ(srv().count(quarl::RSA_PRIV_CIPHER), 0);
}

TEST_F(CryptoRsaAlgTest, KeysSignAndDecipherOnTheServer) {
  Pair p = pair("SIGN");
  const Bytes digest = randomBytes(20);
  CDataBlock in = block(digest), signature;
  ASSERT_EQ(p.priv->encrypt(in, signature, nullptr), 0) << newest(s1);
  EXPECT_EQ(signature.length(), 64u);
  EXPECT_EQ(opened(p.pub.get(), signature), digest);

  // A block made for the key (type 2) deciphers to its content; a block of
  // another type (1) is refused.
  const struct {
    CBlkPadAlg::PadRule rule;
    short result;
  } cases[] = {{CBlkPadAlg::PAD_PUBLIC, 0}, {CBlkPadAlg::PAD_PRIVATE, 0x1704}};
  for (const auto& c : cases) {
    CDataBlock content = block(digest), padded = zeros(64), sealed, back;
    ASSERT_EQ(pkcs.padBlock(content, padded, c.rule), 0);
    ASSERT_EQ(alg.encWithPublicKey(p.pub.get(), padded, sealed), 0);
    EXPECT_EQ(p.priv->decrypt(sealed, back, nullptr, 20), c.result) << c.rule;
    if (c.result == 0) {
      EXPECT_EQ(bytesOf(back), digest);
    } else {
      EXPECT_EQ(newest(s1), "CRSAPrivKey::Decrypt - padding was bad. check key use");
    }
    s1.ClearErrors();
  }
}

TEST_F(CryptoRsaAlgTest, ThePublicOperationKeepsTheLengthAndChecksTheInput) {
  Pair p = pair("SIGN");
  auto* pub = static_cast<CRSAPubKey*>(p.pub.get());
  // A result with 63 significant bytes: the public operation of the private
  // operation of such a block.
  Bytes wanted = randomBytes(64);
  wanted[0] = 0;
  wanted[1] |= 0x01;
  CDataBlock x = block(wanted), sealed, back;
  ASSERT_EQ(alg.encWithPrivateKey(p.priv.get(), x, sealed), 0) << newest(s1);
  ASSERT_EQ(alg.encWithPublicKey(pub, sealed, back), 0);
  EXPECT_EQ(bytesOf(back), wanted);

  CDataBlock modulus = pub->modulus(), out;
  EXPECT_EQ(alg.encWithPublicKey(pub, modulus, out), 0x1702);
  EXPECT_EQ(newest(s1), "CCryptoRSAAlg::encWithPublicKey - invalid input");
  s1.ClearErrors();

  // A 128-byte key and 127 bytes: refused before the server is asked.
  CCryptoPrivKey wide(&envA, &env, owner.get(), JString("WIDE"));
  wide.setCryptoKeyDetails("WIDE", 128);
  quarl::Control control = srv();
  const int finds = control.count(quarl::FIND_PRIV_KEY), ciphers = control.count(quarl::RSA_PRIV_CIPHER);
  CDataBlock in = block(randomBytes(127));
  EXPECT_EQ(alg.encWithPrivateKey(&wide, in, out), 0x1605);
  EXPECT_EQ(newest(s1), "CCryptoRSAAlg::encWithPrivateKey - the priv key is not the same length as the data to exp.");
  EXPECT_EQ(control.count(quarl::FIND_PRIV_KEY), finds);
  EXPECT_EQ(control.count(quarl::RSA_PRIV_CIPHER), ciphers);
}

// Each server status that the private operation and key generation tell
// apart, forced by the server's switch.
TEST_F(CryptoRsaAlgTest, TheServersStatuses) {
  Pair p = pair("SIGN");
  const struct {
    quarl::Op op;
    short status;
    short result;
    const char* text;
  } cases[] = {
      {quarl::RSA_PRIV_CIPHER, 1, 0x1605, "CCryptoRSAAlg::EncWithPrivateKey- failed to connect to QuarlServer"},
      {quarl::RSA_PRIV_CIPHER, 10, 0x1605, "CCryptoRSAAlg::EncWithPrivateKey- QuarlServer Private Cipher failed"},
      {quarl::RSA_PRIV_CIPHER, 13, 0x1605, "CCryptoRSAAlg::EncWithPrivateKey - bad input length(Quarlserver)"},
      {quarl::RSA_PRIV_CIPHER, 14, 0x1605, "CCryptoRSAAlg::EncWithPrivateKey - bad output length(QuarlServer)"},
      {quarl::RSA_PRIV_CIPHER, 99, 0x1603, "CCryptoRSAAlg::Open - call to DLL failed"},
      {quarl::RSA_PRIV_CIPHER, 0, 0x1605, "CRSAAlg::EncWithPrivateKey - QoRsaExp succeeded but zero output ! params?"},
      {quarl::FIND_PRIV_KEY, 3, 0x1605, "CCryptoRSAAlg::EncWithPrivateKey - failed to locate key on QuarlServer"},
      {quarl::GEN_KEY_PAIR, 1, 0x1605, "CCryptoRSAAlg::genKeyPair- failed to connect to QuarlServer"},
      {quarl::GEN_KEY_PAIR, 6, 0x1605, "CCryptoRSAAlg::genKeyPair- QuarlServer key gen failed"},
      {quarl::GEN_KEY_PAIR, 7, 0x1605, "CCryptoRSAAlg::genKeyPair- QuarlServer failed to extract public key"},
      {quarl::GEN_KEY_PAIR, 99, 0x1603, "CCryptoRSAAlg::genKeyPair - call to DLL failed"},
  };
  quarl::Control control = srv();
  for (const auto& c : cases) {
    ASSERT_TRUE(control.answer(c.op, c.status));
    if (c.op == quarl::GEN_KEY_PAIR) {
      CPrivKey* priv = reinterpret_cast<CPrivKey*>(1);
      CPubKey* pub = reinterpret_cast<CPubKey*>(1);
      EXPECT_EQ(alg.genKeyPair(&envA, &env, JString("NEW"), owner.get(), 0x80, priv, pub, nullptr, 1), c.result);
      EXPECT_EQ(priv, nullptr);
      EXPECT_EQ(pub, nullptr);
    } else {
      CDataBlock in = block(randomBytes(64)), out;
      in[0] = 0;
      EXPECT_EQ(alg.encWithPrivateKey(p.priv.get(), in, out), c.result) << c.status;
    }
    EXPECT_EQ(newest(s1), c.text) << c.op << "/" << c.status;
    ASSERT_TRUE(control.reset());
    s1.ClearErrors();
  }
}

TEST_F(CryptoRsaAlgTest, GenerationMakesTheKeysAndStoresTheirRecordOnRequest) {
  quarl::Control control = srv();
  std::unique_ptr<CUser> stranger(user("Bob", "Org", "pw"));
  enrol(*stranger, randomBytes(16));  // a password, not given
  CPrivKey* priv = nullptr;
  CPubKey* pub = nullptr;
  EXPECT_EQ(alg.genKeyPair(&envA, &env, JString("SIGN"), stranger.get(), 0x80, priv, pub, nullptr, 1), 0x1707);
  EXPECT_EQ(newest(s1), "CCryptoRSAAlg::genKeyPair - user not logged on");
  EXPECT_EQ(control.count(quarl::GEN_KEY_PAIR), 0);
  s1.ClearErrors();

  // Not written: the keys are whole, the store holds nothing.
  Pair loose = pair("LOOSE", 0);
  auto* rsaPub = static_cast<CRSAPubKey*>(loose.pub.get());
  EXPECT_EQ(rsaPub->length(), 64);
  EXPECT_EQ(bytesOf(rsaPub->exp()), hex("00 01 00 01"));
  auto* key = static_cast<CCryptoPrivKey*>(loose.priv.get());
  EXPECT_EQ(key->length(), 64);
  EXPECT_STREQ(key->record()->keyId(), "LOOSE");
  EXPECT_STREQ(key->name().c_str(), "LOOSE");
  EXPECT_STREQ(key->userName().c_str(), "Ann");
  EXPECT_EQ(key->record()->attribs().algType, CAsymAlg::RSA_CRYPTO_SERVER);
  EXPECT_EQ(key->useFor(0x80), 1);
  CCryptoPrivKeyRec wanted(*key->record());
  EXPECT_EQ(db->CQoDbm::read(&s1, wanted, EQO_EXACT), 0x1805);
  s1.ClearErrors();
  const Bytes digest = randomBytes(16);
  CDataBlock in = block(digest), signature;
  ASSERT_EQ(loose.priv->encrypt(in, signature, nullptr), 0) << newest(s1);
  EXPECT_EQ(opened(loose.pub.get(), signature), digest);

  // Written: the key is found again, and it is the same key.
  Pair kept = pair("KEPT");
  std::unique_ptr<CPrivKey> found = stored("KEPT", &envA);
  ASSERT_NE(found, nullptr) << newest(s1);
  ASSERT_EQ(found->encrypt(in, signature, nullptr), 0);
  EXPECT_EQ(opened(kept.pub.get(), signature), digest);

  // A record that cannot be written takes the new pair off the server.
  CCryptoPrivKeyRec taken = *static_cast<CCryptoPrivKey*>(found.get())->record();
  std::strcpy(taken.attribs().szKeyName, "DUP");
  ASSERT_EQ(db->write(&s1, taken), 0);
  EXPECT_EQ(alg.genKeyPair(&envA, &env, JString("DUP"), owner.get(), 0x80, priv, pub, nullptr, 1), 0x1204)
      << "the store's refusal comes first";
  EXPECT_EQ(newest(s1), "CCryptoRSAAlg::genKeyPair - priv key write failed");
  EXPECT_EQ(priv, nullptr);
  EXPECT_EQ(pub, nullptr);
  EXPECT_EQ(control.count(quarl::DELETE_PRIV_KEY), 1);
  auto find = reinterpret_cast<QOQUARLSRV_FINDPRIVKEY>(GetProcAddress(db->handleDLL(), "QoQUARLSrvFindPrivKey"));
  unsigned short length = 0;
  EXPECT_EQ(find(db->cryptoContext(), "DUP", &length), QOQUARL_NO_SUCH_KEY);
}

TEST_F(CryptoRsaAlgTest, ActivationBindsTheStoredKeyToItsCertificate) {
  Pair p = pair("SIGN");
  TestCertificate cert;
  cert.serialNumber = 0;
  EXPECT_EQ(alg.activate(p.priv.get(), &cert, &envA), 0x190E);
  EXPECT_EQ(newest(s1), "CCryptoRSAAlg::activate - could not get a serial number from the cert");
  EXPECT_EQ(p.priv->active(), 0);
  s1.ClearErrors();

  cert.serialNumber = 0x12345678;
  ASSERT_EQ(alg.activate(p.priv.get(), &cert, &envA), 0) << newest(s1);
  std::unique_ptr<CPrivKey> found = stored("SIGN", &envA);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->active(), 1);
  CDataBlock caId, serial;
  ASSERT_EQ(found->getCertIDs(caId, serial), 0);
  EXPECT_EQ(Bytes(serial.data(), serial.data() + 4), hex("78 56 34 12"));
  EXPECT_EQ(Bytes(caId.data(), caId.data() + cert.caId.size()), cert.caId);
}

// Sessions A and B share the store's connection: B's read selects its key
// between A's read and A's signature, and A still signs with its own key.
TEST_F(CryptoRsaAlgTest, EachSessionSignsWithItsOwnKey) {
  Pair a = pair("KA"), b = pair("KB");
  std::unique_ptr<CPrivKey> keyA = stored("KA", &envA);
  ASSERT_NE(keyA, nullptr) << newest(s1);
  std::unique_ptr<CPrivKey> keyB = stored("KB", &envB);
  ASSERT_NE(keyB, nullptr) << newest(s2);
  const Bytes digest = randomBytes(20);
  CDataBlock in = block(digest), signature;
  ASSERT_EQ(keyA->encrypt(in, signature, nullptr), 0) << newest(s1);
  EXPECT_EQ(opened(a.pub.get(), signature), digest);
  EXPECT_TRUE(opened(b.pub.get(), signature).empty());
}

}  // namespace

}  // namespace cryptorsaalg_test
