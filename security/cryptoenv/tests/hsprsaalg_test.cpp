// The processor's RSA algorithm: the private operation in the processor and
// the public one in software, key pairs made by the processor and handed
// out as software keys, keys of the openssl tool imported as wrapped CRT
// components, and keys loaded into the processor; cross-checked with the
// openssl tool, and with the processor's calls counted.
#include "security/cryptoenv/hsprsaalg.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qodbm/qodbm.h"
#include "platform/qohsp/testing/hspcount.h"
#include "security/cryptoenv/hspprivkey.h"
#include "security/cryptoenv/hspuser.h"
#include "security/cryptoenv/tests/hsptest.h"
#include "security/cryptoenv/tests/keytest.h"
#include "security/cryptoenv/tests/userstest.h"
#include "security/rsa/qorsa32.h"

namespace hsprsaalg_test {

namespace {

const Bytes kSmkek1 = hex("10 32 54 76 98 ba dc fe ef cd ab 89 67 45 23 01");
const Bytes kSmkek2 = hex("e0 ac 68 24 df 9b 57 13 78 69 5a 4b 3c 2d 1e 0f");

// The value of one field of `openssl rsa -text`, left-padded to size bytes.
Bytes textField(const std::string& text, const std::string& name, std::size_t size) {
  std::istringstream in(text);
  std::string line, digits;
  bool inField = false;
  while (std::getline(in, line)) {
    if (inField && !line.empty() && line[0] == ' ')
      digits += line;
    else if (inField)
      break;
    else if (line == name + ":")
      inField = true;
  }
  Bytes v = hex(digits.c_str());
  while (!v.empty() && v[0] == 0) v.erase(v.begin());
  return Bytes(size - v.size(), 0) + v;
}

TQOCRY_UNIT unit(Bytes& b) { return TQOCRY_UNIT{static_cast<short>(b.size()), b.data()}; }

struct HspRsaAlgTest : UserStoreFixture {
  HspRsaAlgTest() {
    QoHspTestReset();
    CHspUser::HSP_SMKEK_1 = block(kSmkek1);
    CHspUser::HSP_SMKEK_2 = block(kSmkek2);
    std::memcpy(CHspUserDB::HSP_USERNAME, std::string(126, 'h').c_str(), 127);
    std::memcpy(CHspUserDB::HSP_ORGNAME, std::string(126, 'o').c_str(), 127);
    keyEnv.threadStatus(&s1);
    keyEnv.asymAlg(&alg);
    keyEnv.asymKeyLen(64);
    keyEnv.digestAlg(&md5);
    keyEnv.symAlg(&des);
    keyEnv.keyMode(CCryptoEnv::CBC);
    keyEnv.strPadAlg(&nullPad);
  }
  ~HspRsaAlgTest() override {
    for (CThreadStatus* s : {&s1, &s2}) CQoDbm::CloseThread(s);
    CQoDbm::DeleteAll();
    CHspUser::HSP_SMKEK_1 = CDataBlock();
    CHspUser::HSP_SMKEK_2 = CDataBlock();
    std::memset(CHspUserDB::HSP_USERNAME, 0, 127);
    std::memset(CHspUserDB::HSP_ORGNAME, 0, 127);
  }

  // The processor found, its state in the folder, the user store with its
  // SMK and a key store for both environments, and Ann stored and
  // validated.
  void withProcessor() {
    path = std::make_unique<LibraryPath>(QOHSP_COUNTED_DIR);
    settings = std::make_unique<SettingsFile>(dir / "qosecure.ini",
                                              "[Installation]\r\nProcessorStateFile=" + (dir / "hsp.state") + "\r\n");
    const JString userSpec((dir / "users.db").c_str()), keySpec((dir / "keys.db").c_str());
    ASSERT_EQ(CHspUserDB::Create(userSpec, 1), 0);
    ASSERT_EQ(CHspKeyDB::Create(keySpec, 1), 0);
    users = CHspUserDB::Add(userSpec, QODBM_OPEN_WRITE);
    keys = CHspKeyDB::Add(keySpec, QODBM_OPEN_WRITE);
    ASSERT_TRUE(users && keys);
    for (CCryptoEnv* e : {&env, &keyEnv}) {
      e->userDB(users);
      e->privKeyDB(keys);
    }
    ASSERT_EQ(users->open(&s1), 0) << newest(s1);
    ASSERT_EQ(keys->open(&s1), 0) << newest(s1);
    JString n("Ann"), o("Org"), p("annpw"), comment;
    CDataBlock app;
    ann = std::make_unique<CHspUser>(&env, n, o, p, app, comment);
    CCryptoBlock unused(&env);
    ASSERT_EQ(ann->setPasswordFrom(CUser::PASS_TYPED), 0);
    ASSERT_EQ(ann->setSKEK(unused), 0);
    ASSERT_EQ(users->write(&s1, *ann), 0) << newest(s1);
    ASSERT_EQ(ann->validate(&s1), 0);
    ASSERT_EQ(ann->validated(), 1);
  }
  // Whether the key store holds Ann's key of that name.
  bool stored(const char* name) {
    CHspPrivKeyRec r(&env);
    std::strcpy(r.attribs().szKeyName, name);
    std::strcpy(r.attribs().szUserName, "Ann");
    std::strcpy(r.attribs().szOrgName, "Org");
    const bool found = keys->open(&s2) == 0 && keys->read(&s2, r, EQO_EXACT) == 0;
    s2.ClearErrors();
    return found;
  }
  ToolRun openssl(std::vector<std::string> args) {
    args.insert(args.begin(), QOCRY_OPENSSL_TOOL);
    return runTool(args, dir);
  }
  // A PEM public key of n and e in the folder.
  std::string publicPem(const Bytes& n, const Bytes& e) {
    writeFile(dir / "pub.der", str(element(0x30, {derInteger(n), derInteger(e)})));
    const std::string out = dir / "pub.pem";
    const ToolRun r =
        openssl({"rsa", "-RSAPublicKey_in", "-inform", "DER", "-in", dir / "pub.der", "-pubout", "-out", out});
    EXPECT_EQ(r.status, 0) << r.err;
    return out;
  }
  // A random block below a modulus of n bytes.
  static Bytes belowModulus(std::size_t n) {
    Bytes x = randomBytes(n);
    x[0] &= 0x7F;
    return x;
  }

  CHspRSAAlg alg;
  CCryptoEnv keyEnv{JString("Hsp")};
  std::unique_ptr<LibraryPath> path;
  std::unique_ptr<SettingsFile> settings;
  CUserDB* users = nullptr;
  CPrivKeyDB* keys = nullptr;
  std::unique_ptr<CHspUser> ann;
};

TEST_F(HspRsaAlgTest, PrivateOperationRefusalsComeBeforeTheProcessor) {
  {
    // No store has loaded the processor's library.
    LibraryPath nowhere("");
    CHspPrivKey key(&keyEnv, &env, nullptr, JString("SIGN"));
    key.record()->modulusLength(64);
    CDataBlock in = block(belowModulus(64)), out;
    EXPECT_EQ(alg.encWithPrivateKey(&key, in, out), 0x1603);
    EXPECT_EQ(newest(s1), "CRSAAlg::EncWithPrivateKey - QoRsaExp failed - bad params?");
    s1.ClearErrors();
  }
  ASSERT_NO_FATAL_FAILURE(withProcessor());
  CRSAPrivKey software(&keyEnv, &env, ann.get(), JString("SOFT"));
  CHspPrivKey wide(&keyEnv, &env, ann.get(), JString("WIDE"));
  wide.record()->modulusLength(128);
  CDataBlock in64 = block(belowModulus(64)), in127 = block(belowModulus(127)), out;
  const struct {
    CPrivKey* key;
    CDataBlock* in;
    const char* text;
  } refused[] = {
      {&software, &in64, "CRSAAlg::encWithPrivateKey - not an RSA key!"},
      {&wide, &in127, "CRSAAlg::encWithPrivateKey - the public key is not the same length as the data to exp."},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(alg.encWithPrivateKey(c.key, *c.in, out), 0x1605) << c.text;
    EXPECT_EQ(newest(s1), c.text);
    s1.ClearErrors();
  }
  EXPECT_EQ(QoHspTestCalls("QoHspCRTPrivateCipher"), 0);
}

TEST_F(HspRsaAlgTest, PublicOperationTakesNumbersBelowTheModulusAndKeepsTheLength) {
  ASSERT_EQ(openssl({"genrsa", "-out", dir / "key.pem", "512"}).status, 0);
  ASSERT_EQ(openssl({"rsa", "-in", dir / "key.pem", "-traditional", "-outform", "DER", "-out", dir / "key.der"}).status,
            0);
  const std::vector<Bytes> parts = derIntegers(bytes(readFile(dir / "key.der")));
  ASSERT_EQ(parts.size(), 9u);
  CRSAPubKey pub(&keyEnv);
  ASSERT_EQ(pub.set(parts[1].data(), 64, parts[2].data(), static_cast<short>(parts[2].size())), 0);

  CDataBlock modulus = block(parts[1]), out;
  EXPECT_EQ(alg.encWithPublicKey(&pub, modulus, out), 0x1702);
  EXPECT_EQ(newest(s1), "CRSAAlg::encWithPublicKey - invalid input");
  s1.ClearErrors();

  // y with 63 significant bytes, and x = y ^ d from the openssl tool: the
  // public operation on x gives y in 64 bytes, one zero first.
  Bytes y = Bytes{0} + randomBytes(63);
  y[1] |= 0x01;
  writeFile(dir / "y", str(y));
  const ToolRun x = openssl(
      {"pkeyutl", "-decrypt", "-inkey", dir / "key.pem", "-pkeyopt", "rsa_padding_mode:none", "-in", dir / "y"});
  ASSERT_EQ(x.status, 0) << x.err;
  CDataBlock in = block(bytes(x.out));
  ASSERT_EQ(alg.encWithPublicKey(&pub, in, out), 0) << newest(s1);
  EXPECT_EQ(bytesOf(out), y);

  const Bytes full = bytesOf(in);
  CDataBlock shorter = block(Bytes(full.begin() + 1, full.end()));
  EXPECT_EQ(alg.encWithPublicKey(&pub, shorter, out), 0x1605);
  EXPECT_EQ(newest(s1), "CRSAAlg::encWithPublicKey - the public key is not the same length as the data to exp.");
}

// A pair made by the processor: the caller's software key and the stored
// processor key give the same private result, which the openssl tool opens
// with the public key; the software key is a sound RSA key.
TEST_F(HspRsaAlgTest, GeneratedPairsInTheProcessorAndInSoftware) {
  ASSERT_NO_FATAL_FAILURE(withProcessor());
  CPrivKey* priv = nullptr;
  CPubKey* pub = nullptr;

  // A user not validated reaches nothing.
  JString n("Bob"), o("Org"), p("bobpw"), comment;
  CDataBlock app;
  CHspUser bob(&env, n, o, p, app, comment);
  ASSERT_EQ(bob.setPasswordFrom(CUser::PASS_TYPED), 0);
  EXPECT_EQ(alg.genKeyPair(&keyEnv, &env, JString("SIGN"), &bob, 0x80, priv, pub, nullptr, 1), 0x1707);
  EXPECT_EQ(newest(s1), "CRSAAlg::genKeyPair - user not logged on");
  EXPECT_EQ(QoHspTestCalls("QoHspGenKeyPair"), 0);
  s1.ClearErrors();

  // Write 0: two software keys, nothing stored, the processor's records
  // given back.
  ASSERT_EQ(alg.genKeyPair(&keyEnv, &env, JString("TEMP"), ann.get(), 0x80, priv, pub, nullptr, 0), 0) << newest(s1);
  std::unique_ptr<CPrivKey> tempPriv(priv);
  std::unique_ptr<CPubKey> tempPub(pub);
  EXPECT_NE(dynamic_cast<CRSAPrivKey*>(tempPriv.get()), nullptr);
  EXPECT_NE(dynamic_cast<CRSAPubKey*>(tempPub.get()), nullptr);
  EXPECT_FALSE(stored("TEMP"));
  for (const char* entry : {"QoHspGenKeyPair", "QoHspFreePublicKey", "QoHspFreePrivateKey", "QoHspFreeCRTPrivateKey"})
    EXPECT_EQ(QoHspTestCalls(entry), 1) << entry;

  ASSERT_EQ(alg.genKeyPair(&keyEnv, &env, JString("SIGN"), ann.get(), 0xC0, priv, pub, nullptr, 1), 0) << newest(s1);
  std::unique_ptr<CRSAPrivKey> software(dynamic_cast<CRSAPrivKey*>(priv));
  std::unique_ptr<CRSAPubKey> pubKey(dynamic_cast<CRSAPubKey*>(pub));
  ASSERT_TRUE(software && pubKey);
  ASSERT_TRUE(stored("SIGN"));
  EXPECT_EQ(+software->record()->attribs().algType, CAsymAlg::RSA_HSP);
  EXPECT_EQ(software->record()->attribs().usage, 0xC0);
  std::unique_ptr<CPrivKey> held(alg.newPrivKey(&keyEnv, &env, ann.get(), JString("SIGN"), EQO_EXACT));
  ASSERT_NE(held, nullptr) << newest(s1);
  auto* hsp = dynamic_cast<CHspPrivKey*>(held.get());
  ASSERT_NE(hsp, nullptr);
  EXPECT_EQ(+hsp->record()->attribs().algType, CAsymAlg::RSA_HSP);

  const Bytes x = belowModulus(64);
  CDataBlock in = block(x), inProcessor, inSoftware;
  ASSERT_EQ(alg.encWithPrivateKey(hsp, in, inProcessor), 0) << newest(s1);
  CRSAAlg softwareAlg;
  ASSERT_EQ(softwareAlg.encWithPrivateKey(software.get(), in, inSoftware), 0) << newest(s1);
  EXPECT_EQ(bytesOf(inProcessor), bytesOf(inSoftware));
  EXPECT_EQ(inProcessor.length(), 64u);

  const std::string pem = publicPem(bytesOf(pubKey->modulus()), bytesOf(pubKey->exp()));
  writeFile(dir / "sig", str(bytesOf(inProcessor)));
  const ToolRun opened = openssl(
      {"pkeyutl", "-verifyrecover", "-pubin", "-inkey", pem, "-pkeyopt", "rsa_padding_mode:none", "-in", dir / "sig"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(bytes(opened.out), x);

  // The software key's d, p and q, completed with the CRT values, make a
  // key that `openssl rsa -check` accepts.
  TVR_PRIV_KEY parts;
  ASSERT_EQ(software->fill(&parts, ann.get()), 0) << newest(s1);
  Bytes d(parts.privExp, parts.privExp + parts.privExpLen), pp(parts.pPrime, parts.pPrime + parts.pPrimeLen),
      qq(parts.qPrime, parts.qPrime + parts.qPrimeLen);
  Bytes dP(148), dQ(148), qInv(148);
  TQOCRY_UNIT up = unit(pp), uq = unit(qq), ud = unit(d), udP = unit(dP), udQ = unit(dQ), uqInv = unit(qInv);
  ASSERT_EQ(QoRsaGetCrt(&up, &uq, &ud, &udP, &udQ, &uqInv), 0);
  dP.resize(static_cast<std::size_t>(udP.length));
  dQ.resize(static_cast<std::size_t>(udQ.length));
  qInv.resize(static_cast<std::size_t>(uqInv.length));
  const Bytes der =
      element(0x30, {derInteger({0}), derInteger(bytesOf(pubKey->modulus())), derInteger(bytesOf(pubKey->exp())),
                     derInteger(d), derInteger(pp), derInteger(qq), derInteger(dP), derInteger(dQ), derInteger(qInv)});
  writeFile(dir / "soft.der", str(der));
  const ToolRun check = openssl({"rsa", "-check", "-noout", "-inform", "DER", "-in", dir / "soft.der"});
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_NE(check.out.find("RSA key ok"), std::string::npos) << check.out;
}

// A failure after the processor made its pair: the records given back, no
// key for the caller, nothing stored.
TEST_F(HspRsaAlgTest, AFailedGenerationLeavesNothing) {
  ASSERT_NO_FATAL_FAILURE(withProcessor());
  // The SMK key cannot be had without a processor user store.
  CCryptoEnv noUsers(&keyEnv);
  noUsers.userDB(nullptr);
  // A user who is no processor user has no SMK at all.
  std::unique_ptr<CUser> plainUser(user("Ann", "Org", ""));
  ASSERT_EQ(plainUser->validated(), 1);
  const struct {
    CCryptoEnv* env;
    CUser* user;
  } cases[] = {{&noUsers, ann.get()}, {&keyEnv, plainUser.get()}};
  int generated = 0;
  for (const auto& c : cases) {
    CPrivKey* priv = reinterpret_cast<CPrivKey*>(&generated);
    CPubKey* pub = reinterpret_cast<CPubKey*>(&generated);
    EXPECT_EQ(alg.genKeyPair(c.env, &env, JString("SIGN"), c.user, 0x80, priv, pub, nullptr, 1), 0x1603);
    EXPECT_EQ(newest(s1), "CRSAAlg::genKeyPair - setting key attribs failed");
    s1.ClearErrors();
    EXPECT_EQ(priv, nullptr);
    EXPECT_EQ(pub, nullptr);
    ++generated;
    EXPECT_EQ(QoHspTestCalls("QoHspGenKeyPair"), generated);
    EXPECT_EQ(QoHspTestCalls("QoHspFreePublicKey"), generated);
    EXPECT_EQ(QoHspTestCalls("QoHspFreePrivateKey"), generated);
    EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), generated);
    EXPECT_FALSE(stored("SIGN"));
  }
}

// An import record of a key of the openssl tool (PKCS #1 order: version, n,
// e, d, p, q, dP, dQ, qInv), enciphered under protection (two-key triple
// DES, CBC, zero IV).
struct HspImportTest : HspRsaAlgTest {
  void SetUp() override {
    ASSERT_EQ(openssl({"genrsa", "-out", dir / "key.pem", "1024"}).status, 0);
    ASSERT_EQ(
        openssl({"rsa", "-in", dir / "key.pem", "-traditional", "-outform", "DER", "-out", dir / "key.der"}).status, 0);
    parts = derIntegers(bytes(readFile(dir / "key.der")));
    ASSERT_EQ(parts.size(), 9u);
  }
  PRIVATE_KEY importRecord(const char* name, const Bytes& protection) {
    TVR_PRIV_KEY k{};
    const auto put = [](unsigned char* field, short* length, const Bytes& v) {
      std::memcpy(field, v.data(), v.size());
      *length = static_cast<short>(v.size());
    };
    put(k.privExp, &k.privExpLen, parts[3]);
    put(k.modulus, &k.modulusLen, parts[1]);
    put(k.pPrime, &k.pPrimeLen, parts[4]);
    put(k.qPrime, &k.qPrimeLen, parts[5]);
    Bytes b = recordBytes(k);
    const Bytes digest = opensslDgst("md5", slice(b, 2, 794));
    std::copy(digest.begin(), digest.end(), b.begin() + 794);
    b.resize(816, 0);
    const Bytes enciphered = opensslEnc("-des-ede-cbc", protection, Bytes(8, 0), b, false);
    PRIVATE_KEY record{};
    std::strcpy(record.attribs.szKeyName, name);
    std::strcpy(record.attribs.szUserName, "Ann");
    std::strcpy(record.attribs.szOrgName, "Org");
    record.attribs.usage = 0x80;
    record.attribs.algType = 3;
    std::memcpy(record.protectedKey, enciphered.data(), enciphered.size());
    record.protectedKeyLen = static_cast<short>(enciphered.size());
    return record;
  }

  std::vector<Bytes> parts;
};

TEST_F(HspImportTest, AKeyOfTheOpensslToolIsStoredWrappedAndWorksInTheProcessor) {
  ASSERT_NO_FATAL_FAILURE(withProcessor());
  const Bytes protection = randomBytes(16);
  CDESKey protectionKey(&env, &des, CCryptoEnv::CBC, block(protection), 16);
  PRIVATE_KEY record = importRecord("IMPORTED", protection);
  ASSERT_EQ(alg.importPrivKey(&keyEnv, record, ann.get(), protectionKey), 0) << newest(s1);

  std::unique_ptr<CPrivKey> key(alg.newPrivKey(&keyEnv, &env, ann.get(), JString("IMPORTED"), EQO_EXACT));
  ASSERT_NE(key, nullptr) << newest(s1);
  auto* hsp = dynamic_cast<CHspPrivKey*>(key.get());
  ASSERT_NE(hsp, nullptr);
  EXPECT_EQ(hsp->keysEnv()->asymKeyLen(), 128) << "the key's environment takes its length";
  EXPECT_EQ(hsp->record()->attribs().usage, 0x80);
  EXPECT_EQ(hsp->length(), 128);

  const Bytes x = belowModulus(128);
  writeFile(dir / "in", str(x));
  CDataBlock in = block(x), out;
  ASSERT_EQ(alg.encWithPrivateKey(hsp, in, out), 0) << newest(s1);
  const ToolRun r = openssl(
      {"pkeyutl", "-decrypt", "-inkey", dir / "key.pem", "-pkeyopt", "rsa_padding_mode:none", "-in", dir / "in"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(bytesOf(out), bytes(r.out));

  // Each slot, deciphered with the SMK key by the openssl tool, is the
  // value that `openssl rsa -text` prints, padded to half the modulus.
  CDataBlock smk;
  ASSERT_EQ(ann->getSMK(smk, &keyEnv), 0);
  ASSERT_EQ(smk.length(), 16u);
  const ToolRun text = openssl({"rsa", "-in", dir / "key.pem", "-noout", "-text"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::pair<CHspPrivKeyRec::Slot, const char*> slots[] = {{CHspPrivKeyRec::SLOT_P, "prime1"},
                                                                {CHspPrivKeyRec::SLOT_Q, "prime2"},
                                                                {CHspPrivKeyRec::SLOT_QINV, "coefficient"},
                                                                {CHspPrivKeyRec::SLOT_DP, "exponent1"},
                                                                {CHspPrivKeyRec::SLOT_DQ, "exponent2"}};
  std::string smkHex = toHex(bytesOf(smk));
  std::erase(smkHex, ' ');
  for (const auto& [slot, field] : slots) {
    CDataBlock wrapped;
    ASSERT_EQ(hsp->record()->getSlot(slot, wrapped), 0);
    ASSERT_EQ(wrapped.length(), 64u) << field;
    writeFile(dir / "slot", str(bytesOf(wrapped)));
    const ToolRun plain = openssl({"enc", "-d", "-des-ede", "-nopad", "-K", smkHex, "-in", dir / "slot"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(bytes(plain.out), textField(text.out, field, 64)) << field;
  }
  EXPECT_EQ(hsp->record()->modulusLength(), 128);
}

TEST_F(HspImportTest, AnImportThatCannotBeCheckedOrWrappedWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(withProcessor());
  const Bytes protection = randomBytes(16);
  CDESKey right(&env, &des, CCryptoEnv::CBC, block(protection), 16);
  CDESKey wrong(&env, &des, CCryptoEnv::CBC, block(randomBytes(16)), 16);
  CCryptoEnv noUsers(&keyEnv);
  noUsers.userDB(nullptr);
  PRIVATE_KEY record = importRecord("IMPORTED", protection);

  EXPECT_NE(alg.importPrivKey(&keyEnv, record, ann.get(), wrong), 0);
  const std::string text = newest(s1);
  EXPECT_TRUE(text == "CRSAAlg::importPrivKey - the digest on the private key was not consistant" ||
              text == "CRSAAlg::importPrivKey - bad key type (probably due to wrong protection key)")
      << text;
  s1.ClearErrors();
  EXPECT_FALSE(stored("IMPORTED"));

  // Without the SMK key nothing can be wrapped.
  EXPECT_EQ(alg.importPrivKey(&noUsers, record, ann.get(), right), 0x1605);
  EXPECT_EQ(newest(s1), "CRSAAlg::importPrivKey - failed to re-protect one of the new DB rec fields");
  s1.ClearErrors();
  EXPECT_FALSE(stored("IMPORTED"));
}

// A key that the processor cannot load (no SMK loaded) is given up, and
// freed in the processor; a name the user lacks is not found.
TEST_F(HspRsaAlgTest, AKeyThatCannotBeLoadedIsGivenUp) {
  ASSERT_NO_FATAL_FAILURE(withProcessor());
  CPrivKey* priv = nullptr;
  CPubKey* pub = nullptr;
  ASSERT_EQ(alg.genKeyPair(&keyEnv, &env, JString("SIGN"), ann.get(), 0x80, priv, pub, nullptr, 1), 0) << newest(s1);
  delete priv;
  delete pub;

  EXPECT_EQ(alg.newPrivKey(&keyEnv, &env, ann.get(), JString("NONE"), EQO_EXACT), nullptr);
  EXPECT_EQ(newest(s1), "CHspRSAAlg::newPrivKey - looking for private key failed");
  s1.ClearErrors();

  std::filesystem::remove(dir / "hsp.state");
  const int frees = QoHspTestCalls("QoHspFreeCRTPrivateKey");
  EXPECT_EQ(alg.newPrivKey(&keyEnv, &env, ann.get(), JString("SIGN"), EQO_EXACT), nullptr);
  EXPECT_EQ(newest(s1), "CRSAAlg::newPrivKey - creating key failed");
  EXPECT_EQ(s1.returnCode(), 0x1603);
  EXPECT_EQ(QoHspTestCalls("QoHspFreeCRTPrivateKey"), frees + 1);
}

}  // namespace

}  // namespace hsprsaalg_test
