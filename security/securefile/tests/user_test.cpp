// Users, private keys and recipients over the test PKI: logon and the
// password the session does not keep, the making of a user, the signing
// key, the own encipherment key of the message recovery field, and a
// handle's recipients with their enumeration.
#include <cstring>
#include <string>
#include <vector>

#include "security/securefile/tests/pkifixture.h"
#include "security/securefile/wqkeys.h"

namespace wqtest::user_test {

namespace {

// What the module was given to log on.
std::string loginPassword;
// Reads the password as a terminated string, so the recorded text ends where the module's would.
// It is copied before the real logon, and a failing attempt is recorded as well.
short recordLogin(CPod* pod, const char* user, const char* org, const unsigned char* password, unsigned char* appData) {
  loginPassword = reinterpret_cast<const char*>(password);
  return SmLogin(pod, user, org, password, appData);
}

// Has to be declared before a test replaces a call, since the copy to restore is taken at that
// moment.
struct ModuleCallsGuard {
  WqModuleCalls saved = WqModule;
  ~ModuleCallsGuard() { WqModule = saved; }
};

struct WqUserTest : PkiTest {
  bool allZero(const unsigned char* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      if (bytes[i]) return false;
    return true;
  }
};

// The same fixture built with other arguments, for the test that needs a user without an
// encipherment key.
struct WqAuthorityTest : PkiTest {
  WqAuthorityTest() : PkiTest("", "authority") {}
};

}  // namespace

TEST_F(WqUserTest, LogonKeepsFifteenCharactersAndThenNoPassword) {
  ASSERT_TRUE(made);
  ModuleCallsGuard guard;
  WqModule.login = recordLogin;
  // Twenty characters are given and the module receives the first fifteen, a to o. The password is
  // shortened without an error of its own; the logon then fails because it is the wrong one.
  EXPECT_NE(WqApiLogon(session, "Terry Taxpayer", "Taxpayers", "abcdefghijklmnopqrst", 20), WQ_OK);
  EXPECT_EQ(loginPassword, "abcdefghijklmno");
  // A failed logon leaves nobody logged on.
  char user[128], org[128];
  EXPECT_EQ(WqApiGetUserInfo(session, user, org), WQ_NOT_LOGGED_ON);

  EXPECT_EQ(WqApiLogon(session, "Terry Taxpayer", "Taxpayers", "password", 8), WQ_OK);
  EXPECT_EQ(loginPassword, "password");
  // The password is cleared from the session even after a success, so nothing later can rely on
  // finding it there.
  EXPECT_TRUE(allZero(session->password, sizeof session->password));
  EXPECT_EQ(WqApiGetUserInfo(session, user, org), WQ_OK);
  EXPECT_STREQ(user, "Terry Taxpayer");
  EXPECT_STREQ(org, "Taxpayers");

  const struct {
    const char *user, *org, *password;
  } incomplete[] = {
      {"Terry Taxpayer", "Taxpayers", ""}, {"", "Taxpayers", "password"}, {"Terry Taxpayer", "", "password"}};
  for (const auto& c : incomplete) {
    // The length is 8 even for the empty password, so it is the text that decides. An incomplete
    // attempt also ends the logon that was in force, as the first case shows after the success
    // above.
    EXPECT_EQ(WqApiLogon(session, c.user, c.org, c.password, 8), WQ_LOGON_INCOMPLETE);
    EXPECT_EQ(WqApiGetUserInfo(session, user, org), WQ_NOT_LOGGED_ON);
  }
  EXPECT_EQ(logon("Terry Taxpayer", "Taxpayers"), WQ_OK);
  EXPECT_EQ(WqApiLogoff(session), WQ_OK);
  EXPECT_EQ(WqApiGetUserInfo(session, user, org), WQ_NOT_LOGGED_ON);
}

TEST_F(WqUserTest, MakingAUserAndChangingThePassword) {
  ASSERT_TRUE(made);
  const fs::path folder = base / "new";
  fs::create_directories(folder);
  // Without stores to use: nothing is made.
  EXPECT_EQ(WqApiCreateSwoUser(session, folder.c_str(), "Nina New", "Newcomers", "secret", 6, 0), WQ_NO_USER_STORE);
  EXPECT_FALSE(fs::exists(folder / "users.db"));
  writeFile(folder / "users.db", {});
  EXPECT_EQ(WqApiCreateSwoUser(session, folder.c_str(), "Nina New", "Newcomers", "secret", 6, 0), WQ_NO_KEY_STORE);
  // Removes the placeholder so that the successful call below really has to make both stores.
  fs::remove(folder / "users.db");
  // Sixteen characters are one too many. Making a user refuses such a password, whereas a logon
  // shortens it to fifteen.
  EXPECT_EQ(WqApiCreateSwoUser(session, folder.c_str(), "Nina New", "Newcomers", "0123456789abcdef", 16, 1),
            WQ_BAD_USER_ARGUMENT);
  EXPECT_EQ(WqApiCreateSwoUser(session, nullptr, "Nina New", "Newcomers", "secret", 6, 1), WQ_BAD_USER_ARGUMENT);
  const std::string deep = "/tmp/" + std::string(120, 'd');
  EXPECT_EQ(WqApiCreateSwoUser(session, deep.c_str(), "Nina New", "Newcomers", "secret", 6, 1), WQ_FILE_SYSTEM);

  // A folder may end in a slash; the stores must still be found under their plain names.
  const std::string withSlash = folder.string() + "/";
  EXPECT_EQ(WqApiCreateSwoUser(session, withSlash.c_str(), "Nina New", "Newcomers", "secret", 6, 1), WQ_OK);
  EXPECT_TRUE(fs::exists(folder / "users.db"));
  EXPECT_TRUE(fs::exists(folder / "keys.db"));
  // The set-up environment is gone, the session's own is selected again.
  EXPECT_NE(SmSelectCryEnv(pod(), "CREATEUSER"), 0);
  // The failed selection just above was intended, so the errors it left on the module session are
  // dropped.
  SmClearErrors(pod());

  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, folder.c_str()), WQ_OK);
  EXPECT_EQ(WqApiLogon(session, "Nina New", "Newcomers", "secret", 6), WQ_OK);
  // Takes the organization before the user, the opposite order to WqApiLogon. Both are strings, so
  // the compiler does not notice a mix-up.
  EXPECT_EQ(WqApiChangePassword(session, "Newcomers", "Nina New", "secret", "changed"), WQ_OK);
  EXPECT_NE(WqApiLogon(session, "Nina New", "Newcomers", "secret", 6), WQ_OK);
  EXPECT_EQ(WqApiLogon(session, "Nina New", "Newcomers", "changed", 7), WQ_OK);
  // The old password no longer proves who is asking, so this change is refused and "changed" stays
  // in force.
  EXPECT_NE(WqApiChangePassword(session, "Newcomers", "Nina New", "secret", "again"), WQ_OK);
}

TEST_F(WqUserTest, TheSigningKey) {
  ASSERT_TRUE(made);
  ASSERT_EQ(logon("Terry Taxpayer", "Taxpayers"), WQ_OK);
  const short h = allocate();

  // Mode 5 asks whether a key is selected and leaves the record alone.
  WqKeyDetails untouched;
  // Fills the whole record with one pattern, so the later byte comparison notices a write to any
  // field or to the padding between fields.
  std::memset(&untouched, 0xAB, sizeof untouched);
  WqKeyDetails probe = untouched;
  EXPECT_EQ(WqApiGetPrivateKeyDetails(session, 5, 7, &probe), WQ_FILE_READ);
  EXPECT_EQ(std::memcmp(&probe, &untouched, sizeof probe), 0);

  WqKeyDetails key{};
  // The name alone identifies the key. An encipherment key is refused although it exists; for a
  // signing key the call fills in the rest of the record.
  std::strcpy(key.szKeyName, "TaxpayerCrypt");
  EXPECT_EQ(WqApiSelectAuthKey(session, h, &key), WQ_NOT_A_SIGNATURE_KEY);
  std::strcpy(key.szKeyName, "TaxpayerSign");
  EXPECT_EQ(WqApiSelectAuthKey(session, h, &key), WQ_OK);
  EXPECT_STREQ(key.szUserName, "Terry Taxpayer");
  EXPECT_STREQ(key.szOrgName, "Taxpayers");
  // Issuer and serial number come from the key's certificate, which links the selected key to the
  // certificate for its signatures.
  const WqCertIdent want = identOf(kTaxpayerSign);
  EXPECT_EQ(std::memcmp(key.issuerId, want.issuerId, sizeof key.issuerId), 0);
  EXPECT_EQ(std::memcmp(key.serial, want.serial, sizeof key.serial), 0);
  EXPECT_EQ(WqApiGetPrivateKeyDetails(session, 5, 7, &probe), WQ_OK);
  EXPECT_EQ(std::memcmp(&probe, &untouched, sizeof probe), 0);

  // Eight bytes more than the record needs, all marked. The call may copy only
  // WQ_SIGNER_DETAILS_SIZE bytes, which are the leading part of the full key record, and the byte
  // after them must keep its mark.
  unsigned char signer[WQ_SIGNER_DETAILS_SIZE + 8];
  std::memset(signer, 0xCD, sizeof signer);
  EXPECT_EQ(WqApiGetAuthKey(session, h, signer), WQ_OK);
  EXPECT_EQ(std::memcmp(signer, &key, WQ_SIGNER_DETAILS_SIZE), 0);
  EXPECT_EQ(signer[WQ_SIGNER_DETAILS_SIZE], 0xCD);

  // The key search by class; other modes are refused.
  WqKeyDetails found{};
  // Mode 1 starts the search and mode 2 goes on from there. The user has one encipherment key, so
  // the second step already reaches the end.
  EXPECT_EQ(WqApiGetPrivateKeyDetails(session, 1, WQ_KEYUSE_ENCIPHER, &found), WQ_OK);
  EXPECT_STREQ(found.szKeyName, "TaxpayerCrypt");
  // The plus turns a small integer type into int, so that a failure prints a number and not a
  // character.
  EXPECT_EQ(+found.active, 1);
  EXPECT_EQ(std::strlen(found.szValidTo), 12u);
  EXPECT_EQ(WqApiGetPrivateKeyDetails(session, 2, WQ_KEYUSE_ENCIPHER, &found), WQ_END_OF_KEYS);
  EXPECT_EQ(WqApiGetPrivateKeyDetails(session, 3, 7, &found), WQ_NULL_ARGUMENT);
}

namespace {

// A key store of four keys for the choice of the own encipherment key.
std::vector<TVR_KEYATTRIBS> fakeKeys;
// Position of the replaced key search, shared between calls as the module's own search would be.
std::size_t fakeAt;
std::string selectedKey;
// Mode 1 starts at the first key and any other mode moves on by one. Past the last key it returns
// an error and leaves the output alone, so an empty list fails on the first call.
short fakeKeyDetails(CPod*, int mode, TVR_KEYATTRIBS* out) {
  fakeAt = mode == 1 ? 0 : fakeAt + 1;
  if (fakeAt >= fakeKeys.size()) return 0x1207;
  *out = fakeKeys[fakeAt];
  return 0;
}
// Records the name and reports success, so the test sees which key the library asks the module
// for.
short recordSelect(CPod*, const char* name, const char*) {
  selectedKey = name;
  return 0;
}
// The fields that are not set stay zero. The expiry is written from year down to minute with a
// fixed width, so comparing the texts also compares the times.
TVR_KEYATTRIBS fakeKey(const char* name, unsigned char usage, const char* expiry) {
  TVR_KEYATTRIBS k{};
  std::strcpy(k.szKeyName, name);
  k.usage = usage;
  std::strcpy(k.szExpDate, expiry);
  return k;
}

}  // namespace

TEST_F(WqUserTest, TheOwnEnciphermentKeyIsTheLatestToExpire) {
  ASSERT_TRUE(made);
  ModuleCallsGuard guard;
  WqModule.getPrivKeyDetails = fakeKeyDetails;
  WqModule.selectKey = recordSelect;
  WqHandle handle;
  // In the first case B expires last but its usage 0x80 is passed over; of A (2030), C (2040) and
  // D (2035) C wins. The second case has the latest key first, so taking the last one seen would
  // fail. In the fourth, usage 0xA0 is an error even though A could be used.
  const struct {
    std::vector<TVR_KEYATTRIBS> keys;
    unsigned short result;
    const char* chosen;
  } cases[] = {
      {{fakeKey("A", 0x30, "203001010000"), fakeKey("B", 0x80, "209901010000"), fakeKey("C", 0x30, "204001010000"),
        fakeKey("D", 0x36, "203501010000")},
       WQ_OK,
       "C"},
      {{fakeKey("A", 0x30, "204001010000"), fakeKey("B", 0x30, "203001010000")}, WQ_OK, "A"},
      {{fakeKey("A", 0x80, "204001010000")}, WQ_NO_MRF_KEY, ""},
      {{fakeKey("A", 0x30, "204001010000"), fakeKey("B", 0xA0, "203001010000")}, WQ_BAD_KEY_USAGE, ""},
  };
  for (const auto& c : cases) {
    fakeKeys = c.keys;
    // Cleared for each case, so an empty name afterwards proves that no key was selected when the
    // choice failed.
    selectedKey.clear();
    EXPECT_EQ(WqChooseOwnKey(*session, handle), c.result) << c.chosen;
    EXPECT_EQ(selectedKey, c.chosen);
    if (c.result == WQ_OK) {
      EXPECT_STREQ(handle.ownKey.szKeyName, c.chosen);
    }
  }
}

TEST_F(WqUserTest, RecipientsAndTheirEnumeration) {
  ASSERT_TRUE(made);
  ASSERT_EQ(logon("Terry Taxpayer", "Taxpayers"), WQ_OK);
  const short h = allocate();
  const WqCertIdent agency = identOf(kAgencyCrypt), own = identOf(kTaxpayerCrypt), ca = identOf(kCa);
  EXPECT_EQ(WqApiAddRecipient(session, h, nullptr, &agency), WQ_OK);
  // The first recipient also brings the recovery field, made with the user's own encipherment key,
  // which is chosen here without being asked for.
  EXPECT_EQ(handle(h)->mrfLength, 128);
  EXPECT_STREQ(handle(h)->ownKey.szKeyName, "TaxpayerCrypt");
  // A copy of the recovery field, to show below that adding a second recipient does not make it
  // anew. A new cipher key would make the first recipient's cryptogram useless.
  const std::vector<unsigned char> mrf(handle(h)->mrf, handle(h)->mrf + 128);
  // Adding the same certificate again is accepted but makes no second entry.
  EXPECT_EQ(WqApiAddRecipient(session, h, nullptr, &agency), WQ_OK);
  EXPECT_EQ(handle(h)->recipients.size(), 1u);
  EXPECT_EQ(handle(h)->recipients.front().cryptogram.length(), 128);
  EXPECT_EQ(WqApiAddRecipient(session, h, nullptr, &own), WQ_OK);
  EXPECT_EQ(handle(h)->recipients.size(), 2u);
  // The cipher key and its recovery field are made with the first only.
  EXPECT_EQ(std::vector<unsigned char>(handle(h)->mrf, handle(h)->mrf + 128), mrf);
  // The issuer is real and the serial number is not in the store, so the lookup has to use both.
  const WqCertIdent unknown = identOf(kCaId, 0x7777);
  EXPECT_EQ(WqApiAddRecipient(session, h, nullptr, &unknown), WQ_CERT_NOT_FOUND);
  // A certificate that may not encipher is not a recipient.
  EXPECT_NE(WqApiAddRecipient(session, h, nullptr, &ca), WQ_OK);
  EXPECT_EQ(handle(h)->recipients.size(), 2u);
  EXPECT_EQ(WqApiAddRecipient(session, h, "20500101000000", &agency), WQ_OK);

  // The list: the taxpayer (added last) first, then the agency.
  const struct {
    // Modes 1 to 4 give the first, next, previous and last entry. The failed step past the end
    // leaves the cursor on the agency, since the step back after it gives the taxpayer. Modes 5
    // and 6 search by the beginnings of the names: "Tax" with "Terry" is found, but "Tax" with
    // "Tom" is not, so both must match.
    int mode;
    const char *org, *name;  // searched for by modes 5 and 6
    unsigned short result;
    const char* found;  // "" when nothing is copied out
  } steps[] = {
      {1, "", "", 0, "Terry Taxpayer"},
      {2, "", "", 0, "Corvath Lodgment"},
      {2, "", "", 0xC06F, ""},
      {3, "", "", 0, "Terry Taxpayer"},
      {3, "", "", 0xC06F, ""},
      {4, "", "", 0, "Corvath Lodgment"},
      {1, "", "", 0, "Terry Taxpayer"},
      {6, "Corv", "", 0, "Corvath Lodgment"},
      {5, "Tax", "Terry", 0, "Terry Taxpayer"},
      {5, "Tax", "Tom", 0xC062, ""},
      {5, "Corvath", "Corvath Lodgment", 0, "Corvath Lodgment"},
      {7, "", "", 0xC064, ""},
  };
  for (const auto& s : steps) {
    // Zeroed for every step, so a name found in it afterwards was copied out by this call or is
    // the search text just put in.
    WqCertIdent record{};
    std::strcpy(record.szOrgName, s.org);
    std::strcpy(record.szName, s.name);
    EXPECT_EQ(WqApiGetRecipient(session, h, s.mode, &record), s.result) << s.mode << " " << s.name;
    if (*s.found) {
      EXPECT_STREQ(record.szName, s.found) << s.mode;
    }
  }
  EXPECT_EQ(WqApiDelRecipient(session, h, &agency), WQ_OK);
  EXPECT_EQ(WqApiDelRecipient(session, h, &agency), WQ_RECIPIENT_NOT_FOUND);
  // Without a cursor a search only places it.
  WqCertIdent record{};
  // Takes the current entry away. The search succeeds, yet the name stays empty, so WQ_OK alone
  // does not tell a caller that a record was filled in.
  handle(h)->recipientCursor = handle(h)->recipients.end();
  EXPECT_EQ(WqApiGetRecipient(session, h, 6, &record), WQ_OK);
  EXPECT_STREQ(record.szName, "");
  // Removes the last entry. A search in the empty list reports its end, where the one before had
  // an entry to settle on.
  EXPECT_EQ(WqApiDelRecipient(session, h, &own), WQ_OK);
  EXPECT_EQ(WqApiGetRecipient(session, h, 5, &record), WQ_END_OF_LIST);
}

TEST_F(WqAuthorityTest, NoEnciphermentKeyNoRecipient) {
  ASSERT_TRUE(made);
  ASSERT_EQ(logon("Morvane Issuing Authority", "Morvane Test PKI"), WQ_OK);
  const WqCertIdent agency = identOf(kAgencyCrypt);
  // The agency's certificate is fine; what is missing is the user's own key for the recovery field
  // made with the first recipient. Without that field the recipient is not accepted.
  EXPECT_EQ(WqApiAddRecipient(session, allocate(), nullptr, &agency), WQ_MRF_KEY_NOT_CHOSEN);
}

}  // namespace wqtest::user_test
