// The fixture of the session tests: a scratch folder with the installation
// settings and the trust file, a session started through SmStart, an
// environment over four fresh store files, users in its user store, and
// private keys imported from the RSA keys of tools/mkpki-openssl.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "security/cryptoenv/tests/keytest.h"
#include "security/secmod/qosecmgr32.h"
#include "security/secmod/tests/moduletest.h"

// A revocation list of the test PKI's ca (DER), made by `openssl ca
// -gencrl`, naming its signer by issuerAltName and authority key identifier
// and revoking, on 2027-03-01, the certificate of that serial (hexadecimal)
// and subject; crlNumber is the list's number (hexadecimal).
inline std::string caRevocationList(const std::string& serial, const std::string& subject,
                                    const std::string& crlNumber) {
  ScratchDir tmp;
  writeFile(tmp / "crlca.cnf", "[ca]\ndefault_ca = crlca\n[crlca]\ndatabase = " + tmp / "index.txt" +
                                   "\ncrlnumber = " + tmp / "crlnumber" +
                                   "\ndefault_md = sha1\ndefault_crl_days = 30\ncrl_extensions = crl_ext\n"
                                   "[crl_ext]\nissuerAltName = RID:1.2.36.1.3.2\n"
                                   "authorityKeyIdentifier = DER:300DA10788052A2401030182022001\n");
  writeFile(tmp / "index.txt", "R\t361231000000Z\t270301100000Z\t" + serial + "\tunknown\t" + subject + "\n");
  writeFile(tmp / "crlnumber", crlNumber + "\n");
  const ToolRun made = runTool({QOCRY_OPENSSL_TOOL, "ca", "-gencrl", "-batch", "-config", tmp / "crlca.cnf", "-cert",
                                pkiFile("ca.pem"), "-keyfile", pkiFile("ca.key"), "-out", tmp / "crl.pem"},
                               tmp);
  EXPECT_EQ(made.status, 0) << made.err;
  const ToolRun der =
      runTool({QOCRY_OPENSSL_TOOL, "crl", "-in", tmp / "crl.pem", "-outform", "DER", "-out", tmp / "crl.der"}, tmp);
  EXPECT_EQ(der.status, 0) << der.err;
  return readFile(tmp / "crl.der");
}

// An import record of the RSA key in the PEM file for user and
// organisation, named name with the usage bits: the key in clear with its
// MD5 digest, padded to whole blocks and enciphered with `openssl enc
// -des-cbc` from a zero IV under protection.
inline PRIVATE_KEY importRecord(const std::string& pem, const char* name, const char* user, const char* org,
                                unsigned char usage, const Bytes& protection) {
  ScratchDir tmp;
  const ToolRun der =
      runTool({QOCRY_OPENSSL_TOOL, "rsa", "-in", pem, "-traditional", "-outform", "DER", "-out", tmp / "key.der"}, tmp);
  EXPECT_EQ(der.status, 0) << der.err;
  const std::vector<Bytes> parts = derIntegers(bytes(readFile(tmp / "key.der")));
  EXPECT_EQ(parts.size(), 9u);
  TVR_PRIV_KEY k{};
  const auto put = [](unsigned char* field, short* length, const Bytes& v) {
    std::memcpy(field, v.data(), v.size());
    *length = static_cast<short>(v.size());
  };
  // RSAPrivateKey: version, n, e, d, p, q, ...
  put(k.privExp, &k.privExpLen, parts.at(3));
  put(k.modulus, &k.modulusLen, parts.at(1));
  put(k.pPrime, &k.pPrimeLen, parts.at(4));
  put(k.qPrime, &k.qPrimeLen, parts.at(5));
  Bytes b = recordBytes(k);
  const Bytes digest = opensslDgst("md5", slice(b, 2, 794));
  std::copy(digest.begin(), digest.end(), b.begin() + 794);
  b.resize(816, 0);
  const Bytes enciphered = opensslEnc("-des-cbc", protection, Bytes(8, 0), b, false);
  std::fill(b.begin(), b.end(), 0);
  PRIVATE_KEY record{};
  std::strncpy(record.attribs.szKeyName, name, sizeof record.attribs.szKeyName - 1);
  std::strncpy(record.attribs.szUserName, user, sizeof record.attribs.szUserName - 1);
  std::strncpy(record.attribs.szOrgName, org, sizeof record.attribs.szOrgName - 1);
  record.attribs.usage = usage;
  record.attribs.algType = 1;
  std::memcpy(record.protectedKey, enciphered.data(), enciphered.size());
  record.protectedKeyLen = static_cast<short>(enciphered.size());
  return record;
}

// The header that names the certificate: its issuer's identifier and its
// serial.
inline WqCertHeader headerOf(CCertificate& x) {
  WqCertHeader h{};
  CDataBlock caId;
  EXPECT_EQ(x.myIndexingID(caId), 0);
  std::memcpy(h.issuerId, caId.data(), std::min<std::size_t>(caId.length(), sizeof h.issuerId));
  const unsigned long serial = x.serial();
  for (int i = 0; i < 4; ++i) h.serial[i] = static_cast<unsigned char>(serial >> (8 * i));
  return h;
}

struct SessionTest : ModuleTest {
  SessionTest() {
    EXPECT_EQ(SmStart(&pod), 0);
    module = CSecurityModule::Instance();
  }
  ~SessionTest() override { SmShutdown(&pod); }

  // A new environment of the session over four store files of the folder
  // (made when missing), selected: software RSA of 128 bytes, DES in CBC,
  // null string padding, PKCS #1 blocks, MD5, the ASCII filter and the DES
  // generator.
  CCryptoEnv* makeEnv(const char* name, const char* prefix = "") {
    const std::string p = prefix;
    for (auto [type, file] : {std::pair{1, "users.db"}, {2, "keys.db"}, {4, "certs.db"}, {5, "crl.db"}})
      if (!std::filesystem::exists(spec(p + file))) {
        EXPECT_EQ(module->createDB(pod, static_cast<short>(type), JString(spec(p + file).c_str())), 0) << newest();
      }
    CUserDB* users = CUserDB::Add(JString(spec(p + "users.db").c_str()), 3);
    CPrivKeyDB* keys = CPrivKeyDB::Add(JString(spec(p + "keys.db").c_str()), 2);
    CSimpCertDB* certs = CSimpCertDB::Add(JString(spec(p + "certs.db").c_str()), 3);
    CCRLDB* crls = CCRLDB::Add(JString(spec(p + "crl.db").c_str()), 2);
    EXPECT_TRUE(users && keys && certs && crls);
    if (certs) {
      EXPECT_EQ(certs->open(&pod->status()), 0) << newest();
    }
    CCryptoEnv* env =
        module->newCryptoEnv(pod, JString(name), 1, 128, 1, 8, 0x200, 2, 3, 1, 1, 1, users, keys, certs, crls);
    EXPECT_NE(env, nullptr) << newest();
    EXPECT_EQ(pod->addCryptoEnv(env), 0) << newest();
    EXPECT_EQ(pod->selectCryptoEnv(JString(name)), 0) << newest();
    return env;
  }
  // Adds a user with a password to the selected environment's user store.
  short addUser(const char* name, const char* org, const char* password, const char* appData = "0123456789ABCDEF") {
    JString n(name), o(org), pw(password), comment("a user of the tests");
    CDataBlock data(reinterpret_cast<const unsigned char*>(appData), 16);
    std::unique_ptr<CUser> user(pod->newUser(pod->internalEnv(), n, o, pw, data, comment));
    return pod->addUser(user.get(), 1);
  }
  short login(const char* name, const char* org, const char* password) {
    JString n(name), o(org), pw(password), comment;
    CDataBlock data;
    std::unique_ptr<CUser> user(pod->newUser(pod->internalEnv(), n, o, pw, data, comment));
    return pod->login(user.get());
  }
  // Imports the PKI key (alice or bob) for the logged-in user under name.
  short importKey(const char* pkiKey, const char* name, unsigned char usage) {
    CUser* user = pod->loggedInUser();
    EXPECT_NE(user, nullptr);
    if (!user) return -1;
    const Bytes protection = randomBytes(8);
    PRIVATE_KEY record = importRecord(pkiFile(std::string(pkiKey) + ".key"), name, user->name().c_str(),
                                      user->orgName().c_str(), usage, protection);
    return pod->importPrivKey(record, protection.data());
  }
  // A parsed certificate of the PKI in the selected environment.
  std::unique_ptr<CCertificate> cert(const std::string& name) {
    CDataBlock der = pkiDer(name);
    return std::unique_ptr<CCertificate>(module->newCert(pod, der));
  }

  // Files root, ca, alice, bob, carol and small in the selected environment's certificate
  // store with the root accepted and, when registered, its hash in the
  // trust file (else a trust file without it).
  void fileChain(bool registered) {
    CSimpCertDB* db = pod->cryptoEnv()->certDB();
    for (const char* name : {"root", "ca", "alice", "bob", "carol", "small"}) {
      if (filed) break;
      auto x = cert(name);
      ASSERT_NE(x, nullptr) << name << newest();
      ASSERT_EQ(x->write(db), 0) << name << newest();
    }
    if (!filed) {
      std::unique_ptr<CCertificate> root(cert("ca")->newSignerCert());
      ASSERT_NE(root, nullptr);
      ASSERT_EQ(root->clearStatusFlag(CERT_STATUS_UNTRUSTED), 0);
      ASSERT_EQ(root->update(&pod->status(), db), 0);
      filed = true;
    }
    writeFile(dir / "SMAPI.INI", "[HASHS]\nHash=0000\n");
    pod->status().ClearErrors();
    if (!registered) return;
    auto alice = cert("alice");
    CDate now = CDate::GetGMT();
    CDataBlock rootHash, encrypted;
    short status = 0;
    module->verifyCert(pod, alice.get(), now, rootHash, &status);
    ASSERT_EQ(alice->encryptRootHash(pod->cryptoEnv(), rootHash, encrypted), 0);
    writeFile(
        dir / "SMAPI.INI",
        "[HASHS]\nHash=" + std::string(reinterpret_cast<const char*>(encrypted.data()), encrypted.length()) + "\n");
    pod->status().ClearErrors();
  }
  // The header that names the PKI certificate.
  WqCertHeader header(const std::string& name) {
    auto x = cert(name);
    EXPECT_NE(x, nullptr);
    return x ? headerOf(*x) : WqCertHeader{};
  }

  bool filed = false;
};

inline TVR_USERDETAILS details(const char* name, const char* org, const char* appData, const char* comment) {
  TVR_USERDETAILS d{};
  std::strncpy(d.szUserName, name, sizeof d.szUserName - 1);
  std::strncpy(d.szOrgName, org, sizeof d.szOrgName - 1);
  std::memcpy(d.appData, appData, 16);
  std::strncpy(d.szComment, comment, sizeof d.szComment - 1);
  return d;
}

// The same through the exported functions.
struct SmApiTest : SessionTest {
  // Creates the four store files of prefix and an environment over them
  // through the exported functions.
  short createEnv(const char* name, const char* prefix = "", int dbType = 1, int asymAlg = 1, bool certs = true) {
    const std::string p = prefix;
    const std::pair<int, const char*> files[] = {{1, "users.db"}, {2, "keys.db"}, {4, "certs.db"}, {5, "crl.db"}};
    for (auto [type, file] : files) {
      if (type == 4 && !certs) continue;
      if (!std::filesystem::exists(spec(p + file))) {
        EXPECT_EQ(SmCreateDb(pod, type, spec(p + file).c_str()), 0);
      }
    }
    return SmCreateCryEnv(pod, name, asymAlg, 128, 1, 8, 0x200, 2, 3, 1, 1, 1, dbType, spec(p + "keys.db").c_str(),
                          spec(p + "users.db").c_str(), spec(p + "certs.db").c_str(), spec(p + "crl.db").c_str());
  }
  short createUser(const char* name, const char* org, const char* password, const char* appData = "0123456789abcdef",
                   const char* comment = "") {
    TVR_USERDETAILS d = details(name, org, appData, comment);
    return SmCreateUser(pod, &d, reinterpret_cast<const unsigned char*>(password), password ? 1 : 0);
  }
  short logon(const char* name, const char* org, const char* password, unsigned char* appData = nullptr) {
    unsigned char ignored[16];
    return SmLogin(pod, name, org, reinterpret_cast<const unsigned char*>(password), appData ? appData : ignored);
  }
};
