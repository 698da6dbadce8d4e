// The hardware-processor back-end through the exported functions: its key
// and user stores made by SmCreateDb, an environment of database type 3 over
// them, its users created, logged in and given a new password, and its keys
// generated or imported, activated with their certificates, signing and
// verifying; against the processor's library found along PATH.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/hsptest.h"
#include "security/secmod/tests/certifytest.h"

namespace hspbackend_test {

namespace {

struct HspBackendTest : SmApiTest {
  HspBackendTest() : path(QOHSP_DEVICE_DIR) {}

  // The store files of the processor's back-end and the environment "Hsp"
  // over them, selected.
  short createHspEnv() {
    const std::pair<int, const char*> files[] = {{7, "hkeys.db"}, {8, "husers.db"}, {4, "certs.db"}, {5, "crl.db"}};
    for (auto [type, file] : files)
      if (!std::filesystem::exists(spec(file))) {
        EXPECT_EQ(SmCreateDb(pod, type, spec(file).c_str()), 0) << file << " " << newest();
      }
    return SmCreateCryEnv(pod, "Hsp", EQO_HSPRSA, 128, 1, 8, 0x200, 2, 3, 1, 1, 1, EQO_HSPDB, spec("hkeys.db").c_str(),
                          spec("husers.db").c_str(), spec("certs.db").c_str(), spec("crl.db").c_str());
  }
  // The record size that the store file's header gives.
  unsigned int recordSize(const std::string& file) {
    std::ifstream in(spec(file), std::ios::binary);
    unsigned char header[16] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return header[12] | header[13] << 8 | header[14] << 16;
  }

  LibraryPath path;
};

TEST_F(HspBackendTest, StoresEnvironmentUsersAndLogin) {
  ASSERT_NE(pod, nullptr);
  ASSERT_EQ(createHspEnv(), 0) << newest();
  EXPECT_EQ(recordSize("hkeys.db"), 1539u);
  EXPECT_EQ(recordSize("husers.db"), 633u);
  CCryptoEnv* env = pod->cryptoEnv();
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(env->userDB()->DBType(), CQoDbm::HSPUSERDB);
  EXPECT_EQ(env->privKeyDB()->DBType(), CQoDbm::HSPKEYDB);
  EXPECT_EQ(env->asymAlg(), module->setAsymAlg(pod, EQO_HSPRSA));

  ASSERT_EQ(createUser("Ann", "Org", "annpw"), 0) << newest();
  EXPECT_NE(logon("Ann", "Org", "wrongpw"), 0);
  EXPECT_EQ(newest(), "CHspUserDB::login - password check failed");
  unsigned char appData[16];
  ASSERT_EQ(logon("Ann", "Org", "annpw", appData), 0) << newest();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(appData), 16), "0123456789abcdef");
  auto* ann = dynamic_cast<CHspUser*>(pod->loggedInUser());
  ASSERT_NE(ann, nullptr);
  // The internal user, signed when the file was made, checks under the
  // environment's digest: the user opens the SMK key with it.
  CDataBlock smkKey;
  ASSERT_EQ(ann->getSMK(smkKey, env), 0);
  EXPECT_EQ(smkKey.length(), 16u);

  // The key store is written through the environment (opened for writing).
  CHspPrivKeyRec rec(env);
  std::strcpy(rec.attribs().szKeyName, "SIGN");
  std::strcpy(rec.attribs().szUserName, "Ann");
  std::strcpy(rec.attribs().szOrgName, "Org");
  EXPECT_EQ(env->privKeyDB()->write(&pod->status(), rec), 0) << newest();

  // A new password through the module.
  ASSERT_EQ(SmChangeAuthenticator(pod, reinterpret_cast<const unsigned char*>("newpw")), 0) << newest();
  SmLogout(pod);
  EXPECT_NE(logon("Ann", "Org", "annpw"), 0);
  ASSERT_EQ(logon("Ann", "Org", "newpw"), 0) << newest();
  CDataBlock again;
  ASSERT_EQ(dynamic_cast<CHspUser*>(pod->loggedInUser())->getSMK(again, env), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(again.data()), 16),
            std::string(reinterpret_cast<char*>(smkKey.data()), 16));
}

// A software user store's file is not a processor user store, nor the other
// way round.
TEST_F(HspBackendTest, StoresOfTheWrongKindAreRefused) {
  ASSERT_NE(pod, nullptr);
  ASSERT_EQ(createEnv("Main"), 0) << newest();
  EXPECT_EQ(SmCreateCryEnv(pod, "Hsp", EQO_HSPRSA, 128, 1, 8, 0x200, 2, 3, 1, 1, 1, EQO_HSPDB, spec("hkeys.db").c_str(),
                           spec("users.db").c_str(), spec("certs.db").c_str(), spec("crl.db").c_str()),
            0x1202);
  EXPECT_EQ(newest(), "SmCreateCryEnv - could not open user db");
  SmClearErrors(pod);
  EXPECT_EQ(SmCreateDb(pod, 8, spec("users.db/h.db").c_str()), 0x1205);
  EXPECT_EQ(newest(), "CSecurityModule::createDB - no create HSP user DB");
}

// Keys of the processor through the working functions, in the test PKI:
// certificates filed and the root registered, Alice logged on.
struct HspSigningTest : HspBackendTest {
  void aliceLoggedIn() {
    ASSERT_EQ(createHspEnv(), 0) << newest();
    ASSERT_EQ(createUser("Alice", "Morvane Pty", "alicepw"), 0) << newest();
    ASSERT_EQ(logon("Alice", "Morvane Pty", "alicepw"), 0) << newest();
    ASSERT_NO_FATAL_FAILURE(fileChain(true));
  }
  // A certificate (DER) of the public key for the key named keyName,
  // issued by the PKI's ca.
  Bytes certify(const TVR_PUB_KEY& pub, const std::string& keyName, const std::string& serial) {
    ScratchDir tmp;
    return certifyByCa(publicKeyPem(pub, tmp / "pub.pem"), keyName, "/C=AU/O=Morvane Pty/CN=Alice Hsp",
                       "1.2.36.1.3.2.21", serial);
  }
  WqCertHeader file(const Bytes& der) { return fileCert(pod, der); }
  // The key named name selected; a signature of random data with it
  // verifies under the certificate of header h.
  void signsAndVerifies(const char* name, const WqCertHeader& h) {
    ASSERT_EQ(SmSelectKey(pod, name, nullptr), 0) << newest();
    // The key is the processor's, loaded into it.
    auto* key = dynamic_cast<CHspPrivKey*>(pod->cryptoEnv()->privKeyDB()->currentKey(&pod->status()));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->keyLoaded(), 1);
    const Bytes data = randomBytes(300);
    Bytes sig(256);
    unsigned short len = static_cast<unsigned short>(sig.size());
    ASSERT_EQ(SmSign(pod, data.data(), static_cast<unsigned short>(data.size()), 0, sig.data(), &len), 0) << newest();
    EXPECT_EQ(len, 128);
    short status = -1;
    WqCertHeader signer = h;
    EXPECT_EQ(SmVerify(pod, data.data(), static_cast<unsigned short>(data.size()), &signer, 0, nullptr, sig.data(), len,
                       &status),
              0)
        << newest();
    EXPECT_EQ(status, 0);
    Bytes changed = data;
    changed[0] ^= 1;
    status = -1;
    EXPECT_NE(SmVerify(pod, changed.data(), static_cast<unsigned short>(changed.size()), &signer, 0, nullptr,
                       sig.data(), len, &status),
              0);
    SmClearErrors(pod);
  }
};

TEST_F(HspSigningTest, AGeneratedKeyIsCertifiedAndSigns) {
  ASSERT_NE(pod, nullptr);
  ASSERT_NO_FATAL_FAILURE(aliceLoggedIn());
  TVR_PUB_KEY pub{};
  ASSERT_EQ(SmGenAsymKeyPair(pod, "HspSigning", 0xC0, 1, 0, nullptr, nullptr, &pub), 0) << newest();
  EXPECT_EQ(+pub.modulusLen, 128);
  TVR_KEYATTRIBS a{};
  ASSERT_EQ(SmGetPrivKeyDetails(pod, 1, &a), 0) << newest();
  EXPECT_STREQ(a.szKeyName, "HspSigning");
  EXPECT_EQ(+a.algType, CAsymAlg::RSA_HSP);
  EXPECT_EQ(+a.active, 0);

  WqCertHeader h = file(certify(pub, "HspSigning", "0x3040"));
  ASSERT_EQ(SmActivateKey(pod, &h), 0) << newest();
  ASSERT_EQ(SmGetPrivKeyDetails(pod, 1, &a), 0) << newest();
  EXPECT_EQ(+a.active, 1);
  EXPECT_EQ(Bytes(a.serial, a.serial + 4), (Bytes{0x40, 0x30, 0, 0}));
  ASSERT_NO_FATAL_FAILURE(signsAndVerifies("HspSigning", h));
}

// A key of the openssl tool, imported with its certificate into the
// processor's store, signs there.
TEST_F(HspSigningTest, AnImportedKeySigns) {
  ASSERT_NE(pod, nullptr);
  ASSERT_NO_FATAL_FAILURE(aliceLoggedIn());
  const WqCertHeader alice = header("alice");
  const Bytes protection = randomBytes(8);
  PRIVATE_KEY record = importRecord(pkiFile("alice.key"), "AliceSigning", "Alice", "Morvane Pty", 0x90, protection);
  std::memcpy(record.attribs.caId, alice.issuerId, sizeof record.attribs.caId);
  std::memcpy(record.attribs.serial, alice.serial, sizeof record.attribs.serial);
  WqCertHeader h = alice;
  ASSERT_EQ(SmImportPrivKey(pod, &record, protection.data(), &h), 0) << newest();
  ASSERT_EQ(SmActivateKey(pod, &h), 0) << newest();
  ASSERT_NO_FATAL_FAILURE(signsAndVerifies("AliceSigning", alice));
}

// The taxpayer's signing key of a tools/mkpki transport file, under the
// text of its protection key that the tool prints. The tool's keys come from
// the software generator, whose second prime is two bits longer than half
// the modulus (513 bits of a 1024-bit key): it does not fit the processor's
// components, each half the modulus long, so the import is refused and
// nothing is stored.
TEST_F(HspSigningTest, AToolsTransportKeyWithALongPrimeIsRefused) {
  ASSERT_NE(pod, nullptr);
  ScratchDir tmp;
  const ToolRun made = runTool({MKPKI_TOOL, tmp / "pki"}, tmp);
  ASSERT_EQ(made.status, 0) << made.err;
  const std::size_t at = made.out.find("transport key: ");
  ASSERT_NE(at, std::string::npos) << made.out;
  const std::string keyText = made.out.substr(at + 15, 16);
  Bytes protection;
  for (std::size_t i = 0; i + 1 < keyText.size(); i += 2)
    protection.push_back(static_cast<unsigned char>(std::stoul(keyText.substr(i, 2), nullptr, 16)));
  ASSERT_EQ(protection.size(), 8u) << keyText;

  ASSERT_EQ(createHspEnv(), 0) << newest();
  ASSERT_EQ(createUser("Terry Taxpayer", "Taxpayers", "password"), 0) << newest();
  ASSERT_EQ(logon("Terry Taxpayer", "Taxpayers", "password"), 0) << newest();
  // The tool's chain filed, its root accepted and registered: the import
  // verifies the key's certificate first.
  const auto toolDer = [&](const char* name) { return bytes(readFile(tmp / ("pki/" + std::string(name) + ".der"))); };
  WqCertHeader root = file(toolDer("root"));
  file(toolDer("ca"));
  file(toolDer("taxpayer-sign"));
  ASSERT_EQ(SmAcceptRootCaCert(pod, &root), 0) << newest();
  const Bytes signingDer = toolDer("taxpayer-sign");
  CDataBlock signingBlock(signingDer.data(), static_cast<unsigned int>(signingDer.size()));
  std::unique_ptr<CCertificate> signing(module->newCert(pod, signingBlock));
  ASSERT_NE(signing, nullptr) << newest();
  CDataBlock rootHash, encrypted;
  CDate now = CDate::GetGMT();
  short status = 0;
  module->verifyCert(pod, signing.get(), now, rootHash, &status);
  ASSERT_EQ(signing->encryptRootHash(pod->cryptoEnv(), rootHash, encrypted), 0);
  writeFile(dir / "SMAPI.INI",
            "[HASHS]\nHash=" + std::string(reinterpret_cast<const char*>(encrypted.data()), encrypted.length()) + "\n");
  pod->status().ClearErrors();

  // The file's record of the signing key.
  const std::string transport = readFile(tmp / "pki/taxpayer-keys.dat");
  ASSERT_EQ(transport.size() % sizeof(PRIVATE_KEY), 0u);
  ASSERT_GE(transport.size(), sizeof(PRIVATE_KEY));
  PRIVATE_KEY record{};
  bool found = false;
  for (std::size_t k = 0; !found && k < transport.size(); k += sizeof record) {
    std::memcpy(&record, transport.data() + k, sizeof record);
    found = std::string(record.attribs.szKeyName) == "TaxpayerSign";
  }
  ASSERT_TRUE(found);
  WqCertHeader h{};
  std::memcpy(h.issuerId, record.attribs.caId, sizeof h.issuerId);
  std::memcpy(h.serial, record.attribs.serial, sizeof h.serial);
  EXPECT_EQ(Bytes(h.serial, h.serial + 4), (Bytes{0x01, 0x30, 0, 0}));
  WqCertHeader imported = h;

  // The key as openssl reads it: q is 65 bytes long under a 128-byte modulus.
  const ToolRun der = runTool({QOCRY_OPENSSL_TOOL, "rsa", "-in", tmp / "pki/taxpayer-sign.key", "-traditional",
                               "-outform", "DER", "-out", tmp / "key.der"},
                              tmp);
  ASSERT_EQ(der.status, 0) << der.err;
  const std::vector<Bytes> parts = derIntegers(bytes(readFile(tmp / "key.der")));
  ASSERT_EQ(parts.size(), 9u);
  EXPECT_EQ(parts[1].size(), 128u);
  EXPECT_EQ(parts[5].size(), 65u);

  EXPECT_EQ(SmImportPrivKey(pod, &record, protection.data(), &imported), 0x1605) << newest();
  std::memset(&record, 0, sizeof record);
  EXPECT_EQ(newest(), "CPod::importPrivKey - import failed");
  EXPECT_TRUE(chainHolds("CRSAAlg::importPrivKey - failed to re-protect one of the new DB rec fields"));
  SmClearErrors(pod);
  TVR_KEYATTRIBS a{};
  EXPECT_NE(SmGetPrivKeyDetails(pod, 1, &a), 0);
  SmClearErrors(pod);
}

}  // namespace

}  // namespace hspbackend_test
