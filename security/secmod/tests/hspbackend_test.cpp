// The hardware-processor back-end through the exported functions: its key
// and user stores made by SmCreateDb, an environment of database type 3 over
// them, and its users created, logged in and given a new password; against
// the processor's library found along PATH.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "security/cryptoenv/tests/hsptest.h"
#include "security/secmod/tests/sessiontest.h"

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

}  // namespace
