// The fixtures of the security module's tests: a scratch folder of each
// test that holds the installation settings (the settings variable names
// its qosecure.ini), the trust file and the store files; the module made
// for the test with a session of its own; and a certificate store and a
// revocation-list store of the folder in the session's environment.
// (SessionTest, sessiontest.h, starts the module through SmStart instead.)
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "security/asn1/tests/tool_run.h"
#include "security/secmod/qosecmgr32.h"

// The certificate (DER) or key (PEM) of the test PKI.
inline std::string pkiFile(const std::string& name) { return std::string(QOSECMGR_PKI_DIR) + "/" + name; }
inline CDataBlock block(const std::string& s) {
  return CDataBlock(reinterpret_cast<const unsigned char*>(s.data()), static_cast<unsigned int>(s.size()));
}
inline CDataBlock pkiDer(const std::string& name) { return block(readFile(pkiFile(name + ".der"))); }

// The scratch folder and the settings; module and pod are set by the
// fixture that starts the module.
struct ModuleTest : ::testing::Test {
  ModuleTest() {
    char pattern[] = "/tmp/qosecmgr32-XXXXXX";
    dir = mkdtemp(pattern);
    setenv(CInstallSettings::kPathVariable, (dir / "qosecure.ini").c_str(), 1);
  }
  ~ModuleTest() override {
    unsetenv(CInstallSettings::kPathVariable);
    std::filesystem::remove_all(dir);
  }

  std::string spec(const std::string& file) const { return (dir / file).string(); }
  // The newest and the first text of the session's error chain.
  std::string newest() const {
    Error* e = pod->status().newestError();
    return e ? e->text().c_str() : std::string();
  }
  std::string first() const {
    Error* e = pod->status().firstError();
    return e ? e->text().c_str() : std::string();
  }
  // Whether the chain holds an error with that text.
  bool chainHolds(const std::string& text) const {
    for (Error* e = pod->status().newestError(); e; e = e->next())
      if (text == e->text().c_str()) return true;
    return false;
  }

  // A store file to make: its type, its name in the folder (null for no
  // specification), the result and, for a refusal, the chain's newest text.
  struct StoreFile {
    int type;
    const char* file;
    short result;
    const char* text;
  };
  // Each store file made through make (its type and name), with the chain
  // emptied first: the result, the file in the folder exactly when it is 0,
  // and the text of a refusal.
  void expectStoreFiles(std::initializer_list<StoreFile> files, const std::function<short(int, const char*)>& make) {
    for (const StoreFile& f : files) {
      SCOPED_TRACE(f.file ? f.file : "NULL");
      pod->status().ClearErrors();
      EXPECT_EQ(make(f.type, f.file), f.result);
      if (f.file && *f.file) {
        EXPECT_EQ(std::filesystem::exists(dir / f.file), f.result == 0) << newest();
      }
      if (f.result) {
        EXPECT_EQ(newest(), f.text);
      }
    }
  }

  std::filesystem::path dir;
  CSecurityModule* module = nullptr;
  CPod* pod = nullptr;
};

// The module made for the test with a session of its own; both ended at the
// end, with every store closed.
struct OwnModuleTest : ModuleTest {
  OwnModuleTest() {
    module = CSecurityModule::Create();
    if (module) pod = module->newPod();
  }
  ~OwnModuleTest() override {
    if (pod) CQoDbm::CloseThread(&pod->status());
    CQoDbm::DeleteAll();
    CPod::Destroy(pod);
    if (module) CSecurityModule::Destroy(module);
  }
};

// The session's environment env (software RSA of 128 bytes, DES of 8
// bytes, MD5, the first string padding) over a certificate store (certs.db)
// and a revocation-list store (crl.db) of the folder, both open.
struct CertStoresTest : OwnModuleTest {
  explicit CertStoresTest(const char* envName) : env(JString(envName)) {
    if (!module) return;
    const JString certSpec(spec("certs.db").c_str()), crlSpec(spec("crl.db").c_str());
    EXPECT_EQ(module->createDB(pod, 4, certSpec), 0);
    EXPECT_EQ(module->createDB(pod, 5, crlSpec), 0);
    db = CX509CertDB::Add(certSpec, 2);
    crl = CCRLDB::Add(crlSpec, 2);
    EXPECT_EQ(db->open(&pod->status()), 0);
    EXPECT_EQ(crl->open(&pod->status()), 0);
    bindEnv();
  }
  // The environment over the module's algorithms and the stores, selected
  // (again, after the module was made anew).
  void bindEnv() {
    env.threadStatus(&pod->status());
    env.asymAlg(module->setAsymAlg(pod, 1));
    env.asymKeyLen(128);
    env.symAlg(module->setSymAlg(pod, 1));
    env.symKeyLen(8);
    env.digestAlg(module->setDigestAlg(pod, 1));
    env.strPadAlg(module->setStrPadAlg(pod, 1));
    env.certDB(db);
    env.crlDB(crl);
    pod->selectEnv(&env);
  }

  // A certificate of the test PKI, not parsed yet.
  std::unique_ptr<CCertificate> cert(const std::string& name) {
    CDataBlock bytes = pkiDer(name);
    return std::unique_ptr<CCertificate>(db->newCert(&pod->status(), bytes, crl));
  }
  // The certificates of the PKI filed in the store; the root (ca's signer)
  // accepted by the user unless asked not to.
  void fileChain(std::initializer_list<const char*> names, bool acceptRoot = true) {
    for (const char* name : names) {
      auto x = cert(name);
      ASSERT_EQ(x->parse(), 0) << name;
      ASSERT_EQ(x->write(db), 0) << name;
    }
    if (!acceptRoot) return;
    auto ca = cert("ca");
    ASSERT_EQ(ca->parse(), 0);
    std::unique_ptr<CCertificate> root(ca->newSignerCert());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->clearStatusFlag(CERT_STATUS_UNTRUSTED), 0);
    ASSERT_EQ(root->update(&pod->status(), db), 0);
  }

  CX509CertDB* db = nullptr;
  CCRLDB* crl = nullptr;
  CCryptoEnv env;
};
