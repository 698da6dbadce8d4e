// The security module: one module at a time with a fresh session key at
// each start, its internal environment and integrity key from the
// installation settings, its selectors, and the registration of root hashes
// in the trust file of the settings folder.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "security/cryptoenv/tests/odbctest.h"
#include "security/secmod/tests/moduletest.h"

namespace secmodule_test {

namespace {

// Copies the key's bytes into a string by explicit length, so a zero byte neither ends the copy
// nor hides a difference when two keys are compared.
std::string bytesOf(CSymKey* key) {
  CDataBlock* b = key->getKey();
  return std::string(reinterpret_cast<const char*>(b->data()), b->length());
}

}  // namespace

struct SecModuleTest : OwnModuleTest {
  // The registration bits that the trust file's text gives the hash.
  short registration(const std::string& trust, const std::string& hash, short* result = nullptr) {
    // The trust text is written after the module has started, so the differing results of the
    // cases rest on checkRootRegistered reading the file at each call.
    writeFile(dir / "SMAPI.INI", trust);
    // The check answers through this variable: the cases expect 0 for a registered hash and 2 for
    // one that is not found.
    short status = 0;
    const short r = module->checkRootRegistered(pod, block(hash), &status);
    // The return code is kept apart from the registration bits, because a hash that is not found
    // is still a successful check.
    if (result) *result = r;
    return status;
  }

  // The module picks this file up at its start, so a test that writes it must destroy the module
  // and create a new one to see the effect.
  const std::filesystem::path settings = dir / "qosecure.ini";
};

TEST_F(SecModuleTest, OneModuleAtATimeAndAFreshSessionKeyAtEachStart) {
  ASSERT_NE(module, nullptr);
  // While one module exists a second Create gives null; the restarts below therefore call Destroy
  // first.
  EXPECT_EQ(CSecurityModule::Create(), nullptr);
  // The integrity key is a static pointer tied to the module's life: set while a module exists,
  // null again after Destroy.
  ASSERT_NE(CQoDbmRecord::s_pDIK, nullptr);
  // Held as a copy, so the comparison after the restart needs nothing of the destroyed module.
  const std::string first = bytesOf(module->sessionKey());
  EXPECT_EQ(first.size(), 8u);

  CSecurityModule::Destroy(module);
  EXPECT_EQ(CQoDbmRecord::s_pDIK, nullptr);
  module = CSecurityModule::Create();
  ASSERT_NE(module, nullptr);
  EXPECT_NE(bytesOf(module->sessionKey()), first);
}

TEST_F(SecModuleTest, InternalEnvironment) {
  ASSERT_NE(module, nullptr);
  CCryptoEnv* env = module->internalEnv();
  EXPECT_STREQ(env->name().c_str(), "POD_INTERNAL_USER_KEY_ENV");
  // A selector hands out the same object at each call, so asking for it again and comparing
  // pointers tells which algorithm the environment holds.
  EXPECT_EQ(env->asymAlg(), module->setAsymAlg(pod, 1));
  EXPECT_EQ(env->asymKeyLen(), 128);
  EXPECT_EQ(env->symAlg(), module->setSymAlg(pod, 1));
  EXPECT_EQ(env->symKeyLen(), 8);
  // The same value that CopyAndModifyCryptoEnv calls ecb.
  EXPECT_EQ(env->keyMode(), 0x100);
  EXPECT_EQ(env->strPadAlg(), module->setStrPadAlg(pod, 2));
  EXPECT_EQ(env->blkPadAlg(), module->setBlkPadAlg(pod, 1));
  EXPECT_EQ(env->digestAlg(), module->setDigestAlg(pod, 1));
  EXPECT_EQ(env->filterAlg(), module->setFilterAlg(pod, 1));
  EXPECT_EQ(env->randomGenerator(), module->setRandGen(pod, 1));
  // The internal environment has no stores at all, whereas newCryptoEnv refuses to build an
  // environment without a user store.
  EXPECT_EQ(env->userDB(), nullptr);
  EXPECT_EQ(env->privKeyDB(), nullptr);
  EXPECT_EQ(env->certDB(), nullptr);
  EXPECT_EQ(env->crlDB(), nullptr);
  EXPECT_EQ(env->cipherKey(), nullptr);
  // Errors of this environment go to the module's own status; one made by newCryptoEnv reports to
  // the pod's status instead.
  EXPECT_EQ(env->threadStatus(), &module->moduleStatus());
  EXPECT_EQ(pod->internalEnv(), env);
  // A refused selector pushes an error on the pod, so an empty chain also confirms that the
  // selector calls above were all accepted.
  EXPECT_EQ(pod->status().CurrentErrors(), 0);
}

TEST_F(SecModuleTest, IntegrityKeyIsTheInstallationsConstant) {
  ASSERT_NE(module, nullptr);
  // The constant is raw bytes with no terminator, hence the explicit length of 8.
  const std::string defaults(reinterpret_cast<const char*>(CInstallSettings::kDefaultIntegrityConstant), 8);
  EXPECT_EQ(bytesOf(CQoDbmRecord::s_pDIK), defaults);

  // The order matters: Create gives null while the old module exists, and the new constant has to
  // be in the file before the start that reads it.
  CSecurityModule::Destroy(module);
  writeFile(settings, "[Installation]\r\nIntegrityConstant=01 23 45 67 89 AB CD EF\r\n");
  module = CSecurityModule::Create();
  ASSERT_NE(module, nullptr);
  // Each hex pair of the setting becomes one byte, "01" giving 0x01 and "EF" giving 0xEF, eight in
  // all.
  EXPECT_EQ(bytesOf(CQoDbmRecord::s_pDIK), std::string("\x01\x23\x45\x67\x89\xAB\xCD\xEF", 8));
}

TEST_F(SecModuleTest, Selectors) {
  ASSERT_NE(module, nullptr);
  // The accepted selectors give distinct members; the refused ones nothing
  // and their message.
  EXPECT_EQ(module->setAsymAlg(pod, 2)->typeID(), CAsymAlg::RSA_CRYPTO_SERVER);
  EXPECT_EQ(module->setAsymAlg(pod, 3)->typeID(), CAsymAlg::RSA_HSP);
  EXPECT_NE(module->setSymAlg(pod, 2), module->setSymAlg(pod, 1));
  EXPECT_NE(module->setStrPadAlg(pod, 1), module->setStrPadAlg(pod, 2));
  // The null check is needed beside the comparison that follows, since a null result would also
  // differ from a valid member.
  EXPECT_NE(module->setBlkPadAlg(pod, 3), nullptr);
  EXPECT_NE(module->setBlkPadAlg(pod, 2), module->setBlkPadAlg(pod, 3));
  EXPECT_NE(module->setDigestAlg(pod, 2), module->setDigestAlg(pod, 1));
  EXPECT_NE(module->setFilterAlg(pod, 3), nullptr);
  EXPECT_NE(module->setFilterAlg(pod, 3), module->setFilterAlg(pod, 1));
  EXPECT_NE(module->setRandGen(pod, 2), nullptr);
  EXPECT_NE(module->setRandGen(pod, 3), module->setRandGen(pod, 2));
  // Has to stay ahead of the refusals below, which leave their errors on this same chain.
  EXPECT_EQ(pod->status().CurrentErrors(), 0);

  struct Refused {
    bool made;
    const char* text;
  };
  // The calls run while the array is being filled, and a braced list is evaluated from left to
  // right, so the errors are pushed in the order of the rows. The loop below depends on that.
  const Refused refused[] = {
      {module->setAsymAlg(pod, 4) != nullptr, "CSecurityModule::setAsymAlg - bad AsymAlg"},
      {module->setSymAlg(pod, 0) != nullptr, "CSecurityModule::setSymAlg - bad symAlg"},
      {module->setStrPadAlg(pod, 3) != nullptr, "CSecurityModule::setStrPadAlg - bad strPadAlg"},
      {module->setBlkPadAlg(pod, 4) != nullptr, "CSecurityModule::setBlkPadAlg - bad blkPadAlg"},
      {module->setDigestAlg(pod, 3) != nullptr, "CSecurityModule::setDigestAlg - bad digestAlg"},
      {module->setFilterAlg(pod, 2) != nullptr, "CSecurityModule::setFilterAlg - bad filterAlg"},
      {module->setRandGen(pod, 4) != nullptr, "CSecurityModule::setRandGen - bad randGen"},
  };
  // One error for each of the seven rows; the walk through the chain pairs them one to one.
  ASSERT_EQ(pod->status().CurrentErrors(), 7);
  // The oldest error, which belongs to the first row.
  Error* e = pod->status().firstError();
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.text);
    EXPECT_FALSE(r.made);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->text().c_str(), r.text);
    EXPECT_EQ(e->returnCode(), 0x1306);
    // The chain runs newest first: the next refusal is the error before.
    Error* later = nullptr;
    // The chain links only from newer to older, so the next newer error is found by walking from
    // the newest until e is reached. With errors 7 to 1 and e at 1, the walk stops with later at
    // 2. At the last row e is the newest, the loop does not run and e becomes null, but no row is
    // left to use it.
    for (Error* x = pod->status().newestError(); x && x != e; x = x->next()) later = x;
    e = later;
  }
}

TEST_F(SecModuleTest, RootRegistration) {
  ASSERT_NE(module, nullptr);
  const std::string h = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";
  // Both hashes have 70 characters and differ only in the last six. The case that pairs them
  // expects a match, so what follows the first 64 characters does not count.
  const std::string long1 = std::string(64, 'A') + "BBBBBB";
  const std::string long2 = std::string(64, 'A') + "CCCCCC";
  struct Case {
    const char* name;
    std::string trust;
    std::string hash;
    short status;
  };
  // A hash counts only in the unbroken run of Hash= lines right after [HASHS]: a line such as
  // Key=1, or an empty one, ends the run. Within 64 characters the lengths must agree too, so the
  // 10-character start of the 32-character hash fails in both directions, and an empty block does
  // not match even an empty Hash= line.
  const Case cases[] = {
      {"under [HASHS]", "[HASHS]\nHash=" + h + "\n", h, 0},
      {"after other hashes", "; roots\n[HASHS]\nHash=FFFF\nHash=" + h + "\n", h, 0},
      {"before [HASHS]", "Hash=" + h + "\n[HASHS]\nHash=FFFF\n", h, 2},
      {"after a line not Hash=", "[HASHS]\nHash=FFFF\nKey=1\nHash=" + h + "\n", h, 2},
      {"after an empty line", "[HASHS]\n\nHash=" + h + "\n", h, 2},
      {"CR LF lines", "[Other]\r\n[HASHS]\r\nHash=" + h + "\r\n", h, 0},
      {"no [HASHS]", "Hash=" + h + "\n", h, 2},
      {"equal in their first 64", "[HASHS]\nHash=" + long1 + "\n", long2, 0},
      {"a prefix of the line", "[HASHS]\nHash=" + h + "\n", h.substr(0, 10), 2},
      {"a longer block", "[HASHS]\nHash=" + h.substr(0, 10) + "\n", h, 2},
      {"an empty block", "[HASHS]\nHash=" + h + "\n", "", 2},
      {"an empty Hash= line", "[HASHS]\nHash=\n", "", 2},
      {"another hash", "[HASHS]\nHash=" + h + "\n", "0A1B2C3D4E5F60718293A4B5C6D7E8F8", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at a value the check is not expected to return, so the 0 below must come from the
    // call.
    short result = -1;
    EXPECT_EQ(registration(c.trust, c.hash, &result), c.status);
    // Found or not, the call itself succeeds; a failing code is for a trust file that is missing
    // or empty, as the next test shows.
    EXPECT_EQ(result, 0);
  }
  EXPECT_EQ(pod->status().CurrentErrors(), 0);
}

TEST_F(SecModuleTest, TrustFileMissingOrEmpty) {
  ASSERT_NE(module, nullptr);
  short status = 0;
  const CDataBlock hash = block("0A1B");
  // Only a folder along PATH holds one: it is not read.
  const std::filesystem::path onPath = dir / "bin";
  std::filesystem::create_directory(onPath);
  writeFile(onPath / "SMAPI.INI", "[HASHS]\nHash=0A1B\n");
  // PATH belongs to the whole process, so it is saved here and put back right after the call. The
  // test for null is needed because a string cannot be built from a null pointer.
  const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  // The planted folder goes first and its file lists this very hash, so a search along PATH would
  // report it as registered instead of failing with 0x1802.
  setenv("PATH", (onPath.string() + ":" + oldPath).c_str(), 1);
  const short missing = module->checkRootRegistered(pod, hash, &status);
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(missing, 0x1802);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(newest(), "CSecurityModule::checkRootRegistered - could not find ini file");

  pod->status().ClearErrors();
  // Set back to 0 so that the 2 expected below has to be written by the second call.
  status = 0;
  // The file now exists but holds nothing: the same code and status as for a missing file, told
  // apart only by the message.
  writeFile(dir / "SMAPI.INI", "");
  EXPECT_EQ(module->checkRootRegistered(pod, hash, &status), 0x1802);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(newest(), "CSecurityModule::checkRootRegistered - no root hashs in ini file");
}

TEST_F(SecModuleTest, CreateDB) {
  ASSERT_NE(module, nullptr);
  // Relative specifications are created in the scratch folder.
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The current folder is shared by the whole process, so it is restored at the end of the test.
  std::filesystem::current_path(dir);
  // Each row gives the store type, the specification, the expected code and the expected message.
  // "dsn=c.db" succeeds as a plain name while "DSN=certs" is refused, so the prefix for a data
  // source is case-sensitive.
  expectStoreFiles(
      {
          {3, "edi.db", 0x1606, "CSecurityModule::createDB - no edifact support"},
          {4, "dsn=c.db", 0, ""},
          {4, "DSN=certs", 0x1205, "CSecurityModule::createDB - could not create the X509 db"},
          {5, "crl.db", 0, ""},
          {5, "DSN=crls", 0x1205, "CSecurityModule::createDB - could not create the X509 crl db"},
          {1, "users.db", 0, ""},
          {2, "keys.db", 0, ""},
          {6, "quarl.db", 0x1205, "CSecurityModule::createDB - no create QUARL keys DB"},
          {9, "other.db", 0x1304, "CSecurityModule::createDB - bad db type"},
      },
      [this](int type, const char* file) { return module->createDB(pod, static_cast<short>(type), JString(file)); });
  std::filesystem::current_path(cwd);
}

TEST_F(SecModuleTest, CreateDBInAnOdbcDataSource) {
  ASSERT_NE(module, nullptr);
  const OdbcSource source;
  const struct {
    short type;
    const char* spec;
    short result;
    const char* text;
  } cases[] = {
      {4, OdbcSource::kCertSpec, 0, ""},
      {5, OdbcSource::kCrlSpec, 0, ""},
      {4, OdbcSource::kNoDriverSpec, 0x1205, "CSecurityModule::createDB - could not create the X509 db"},
      {5, OdbcSource::kNoDriverSpec, 0x1205, "CSecurityModule::createDB - could not create the X509 crl db"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    // Cleared for each row, so that newest() can only report an error of that row's own call.
    pod->status().ClearErrors();
    EXPECT_EQ(module->createDB(pod, c.type, JString(c.spec)), c.result);
    EXPECT_EQ(newest(), c.text);
  }
  // The data source now holds both stores: they open.
  CSimpCertDB* certs = CSimpCertDB::Add(JString(OdbcSource::kCertSpec), 3);
  CCRLDB* crls = CCRLDB::Add(JString(OdbcSource::kCrlSpec), 3);
  // The cast checks that Add chose the ODBC class from the specification. It also gives null for a
  // null store, so the open calls below are reached only with valid pointers.
  ASSERT_NE(dynamic_cast<CQoODBCCert*>(certs), nullptr);
  ASSERT_NE(dynamic_cast<CQoODBCCrl*>(crls), nullptr);
  EXPECT_EQ(certs->open(&pod->status()), 0) << newest();
  EXPECT_EQ(crls->open(&pod->status()), 0) << newest();
}

TEST_F(SecModuleTest, NewCryptoEnv) {
  ASSERT_NE(module, nullptr);
  CUserDB* users = CUserDB::Add(JString((dir / "users.db").c_str()), 3);
  CSimpCertDB* certs = CX509CertDB::Add(JString((dir / "certs.db").c_str()), 3);
  CCRLDB* crls = CCRLDB::Add(JString((dir / "crl.db").c_str()), 2);
  ASSERT_TRUE(users && certs && crls);

  // No user store: nothing.
  EXPECT_EQ(module->newCryptoEnv(pod, JString("E"), 1, 128, 1, 8, 0x200, 1, 3, 2, 3, 2, nullptr, nullptr, certs, crls),
            nullptr);
  EXPECT_EQ(newest(), "CSecurityModule::newCryptoEnv - bad pUserDB or pCertDB");
  EXPECT_EQ(pod->status().returnCode(), 0x1306);

  // A refused selector: nothing, the selector's error under the call's.
  pod->status().ClearErrors();
  // After the name come the asymmetric selector and key length, the symmetric selector and key
  // length, the key mode, then the selectors for string padding, block padding, digest, filter and
  // random generator. Here the filter is 2, which setFilterAlg refuses.
  EXPECT_EQ(module->newCryptoEnv(pod, JString("E"), 1, 128, 1, 8, 0x200, 1, 3, 2, 2, 2, users, nullptr, certs, crls),
            nullptr);
  EXPECT_EQ(newest(), "CSecurityModule::newCryptoEnv - bad alg");
  ASSERT_NE(pod->status().firstError(), nullptr);
  EXPECT_STREQ(pod->status().firstError()->text().c_str(), "CSecurityModule::setFilterAlg - bad filterAlg");

  // No private-key store: one with no file.
  pod->status().ClearErrors();
  // This environment is not added to the pod, so the test has to free it.
  std::unique_ptr<CCryptoEnv> env(
      module->newCryptoEnv(pod, JString("E"), 1, 128, 1, 8, 0x200, 1, 3, 2, 3, 2, users, nullptr, certs, crls));
  ASSERT_NE(env, nullptr) << newest();
  EXPECT_STREQ(env->name().c_str(), "E");
  EXPECT_EQ(env->asymAlg(), module->setAsymAlg(pod, 1));
  EXPECT_EQ(env->asymKeyLen(), 128);
  EXPECT_EQ(env->keyMode(), 0x200);
  EXPECT_EQ(env->strPadAlg(), module->setStrPadAlg(pod, 1));
  EXPECT_EQ(env->blkPadAlg(), module->setBlkPadAlg(pod, 3));
  EXPECT_EQ(env->digestAlg(), module->setDigestAlg(pod, 2));
  EXPECT_EQ(env->filterAlg(), module->setFilterAlg(pod, 3));
  EXPECT_EQ(env->randomGenerator(), module->setRandGen(pod, 2));
  EXPECT_EQ(env->userDB(), users);
  // Passing null for this store is allowed, unlike the user store: the call supplies one of the
  // right type itself.
  ASSERT_NE(env->privKeyDB(), nullptr);
  EXPECT_EQ(env->privKeyDB()->DBType(), CQoDbm::PRIVKEYDB);
  EXPECT_EQ(env->certDB(), certs);
  EXPECT_EQ(env->crlDB(), crls);
  EXPECT_EQ(env->threadStatus(), &pod->status());
  EXPECT_EQ(env->cipherKey(), nullptr);
  EXPECT_EQ(pod->status().CurrentErrors(), 0);
}

TEST_F(SecModuleTest, NewCryBlock) {
  ASSERT_NE(module, nullptr);
  const unsigned char bytes[] = {1, 2, 3, 4, 5};
  // The pod has an internal environment from the start, but none is selected yet, and newCryBlock
  // works only in a selected one.
  EXPECT_EQ(module->newCryBlock(pod, bytes, sizeof bytes), nullptr);
  EXPECT_EQ(newest(), "CSecurityModule::newCryBlock - cry env not set up");
  EXPECT_EQ(pod->status().returnCode(), 0x1807);

  // A copy of the bytes, in the selected environment (its digest digests
  // the block).
  pod->selectEnv(module->internalEnv());
  std::unique_ptr<CCryptoBlock> b(module->newCryBlock(pod, bytes, sizeof bytes));
  ASSERT_NE(b, nullptr);
  // The cast to the base class compares the contents as plain data blocks.
  EXPECT_EQ(static_cast<CDataBlock&>(*b), CDataBlock(bytes, sizeof bytes));
  EXPECT_NE(b->data(), bytes);
  // The digest replaces the block's contents, so its length goes from 5 bytes to 16.
  EXPECT_EQ(b->digest(ONLY), 0);
  EXPECT_EQ(b->length(), 16u);
}

TEST_F(SecModuleTest, CopyAndModifyCryptoEnv) {
  ASSERT_NE(module, nullptr);
  CUserDB* users = CUserDB::Add(JString((dir / "users.db").c_str()), 3);
  CSimpCertDB* certs = CX509CertDB::Add(JString((dir / "certs.db").c_str()), 3);
  CCRLDB* crls = CCRLDB::Add(JString((dir / "crl.db").c_str()), 2);
  // A plain pointer, because the environment is added to the pod below; freeing it here would
  // leave the pod's list with a dangling entry.
  CCryptoEnv* main =
      module->newCryptoEnv(pod, JString("Main"), 1, 128, 1, 8, 0x200, 1, 3, 1, 1, 2, users, nullptr, certs, crls);
  ASSERT_NE(main, nullptr);
  // copyCryptoEnv and modifyCryptoEnv find the environment by name in the pod's list, so it must
  // be added before either is called.
  pod->addCryptoEnv(main);

  // A copy with SHA-1 and the other store of revocation lists; the rest
  // as the original has it.
  const short sha1 = 2;
  CCRLDB* otherCrls = CCRLDB::Add(JString((dir / "other.db").c_str()), 2);
  // Each field points to a value, and a field left unset means that the original's value stays.
  // The values pointed to must therefore live until the call returns; for a store the field points
  // to the store pointer.
  CryptoEnvValues values;
  values.digestAlg = &sha1;
  values.crlDB = &otherCrls;
  std::unique_ptr<CCryptoEnv> copy(module->copyCryptoEnv(pod, JString("Main"), JString("Copy"), values));
  ASSERT_NE(copy, nullptr) << newest();
  EXPECT_STREQ(copy->name().c_str(), "Copy");
  EXPECT_EQ(copy->digestAlg(), module->setDigestAlg(pod, 2));
  EXPECT_EQ(copy->crlDB(), otherCrls);
  EXPECT_EQ(copy->asymAlg(), main->asymAlg());
  EXPECT_EQ(copy->keyMode(), 0x200);
  EXPECT_EQ(copy->blkPadAlg(), main->blkPadAlg());
  EXPECT_EQ(copy->userDB(), users);
  // The original must keep its own digest and store: a copy shares no changes with it.
  EXPECT_EQ(main->digestAlg(), module->setDigestAlg(pod, 1));
  EXPECT_EQ(main->crlDB(), crls);
  EXPECT_EQ(pod->status().CurrentErrors(), 0);

  // No such original, and a refused selector.
  EXPECT_EQ(module->copyCryptoEnv(pod, JString("Missing"), JString("Copy"), values), nullptr);
  EXPECT_EQ(newest(), "CSecurityModule::copyCryptoEnv - Could not create new cryenv");
  EXPECT_STREQ(pod->status().firstError()->text().c_str(), "CPod::getCryptoEnv - cryEnv not found");
  pod->status().ClearErrors();
  const short badFilter = 2;
  // The values still carry the digest and the store from before, which were accepted then, so the
  // filter alone causes the refusal.
  values.filterAlg = &badFilter;
  EXPECT_EQ(module->copyCryptoEnv(pod, JString("Main"), JString("Copy"), values), nullptr);
  EXPECT_EQ(newest(), "CSecurityModule::copyCryptoEnv - bad alg");

  // Changes in place.
  pod->status().ClearErrors();
  // Each of these differs from what Main was made with (mode 0x200, filter 1, generator 2), so the
  // checks below would fail if modifyCryptoEnv changed nothing.
  const short ecb = 0x100, base64 = 3, desRand = 1;
  CryptoEnvValues changes;
  changes.keyMode = &ecb;
  changes.filterAlg = &base64;
  changes.randGen = &desRand;
  EXPECT_EQ(module->modifyCryptoEnv(pod, JString("Main"), changes), 0) << newest();
  // Read through the pointer from before the call: the environment is altered in place, not
  // replaced by a new one.
  EXPECT_EQ(main->keyMode(), 0x100);
  EXPECT_EQ(main->filterAlg(), module->setFilterAlg(pod, 3));
  EXPECT_EQ(main->randomGenerator(), module->setRandGen(pod, 1));
  // The digest was not among the changes and stays as it was.
  EXPECT_EQ(main->digestAlg(), module->setDigestAlg(pod, 1));

  EXPECT_EQ(module->modifyCryptoEnv(pod, JString("Other"), changes), 0x1807);
  EXPECT_EQ(newest(), "CSecurityModule::modifyCryptoEnv - Could not get specified cryenv");
  // Without this, firstError() below would still give the error of the unknown name, which has a
  // different code from that of an empty one.
  pod->status().ClearErrors();
  EXPECT_EQ(module->modifyCryptoEnv(pod, JString(""), changes), 0x1304);
  EXPECT_STREQ(pod->status().firstError()->text().c_str(), "CPod::getCryptoEnv - tried to get 'empty' cryEnv");
}

}  // namespace secmodule_test
