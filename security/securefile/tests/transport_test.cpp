// Private-key transport, the import container and the library settings:
// protection keys against openssl, the transport file of tools/mkpki, the
// container's records, WQAPI.INI in the settings folder, the version and
// the secure delete.
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

#include "security/securefile/tests/pkifixture.h"

namespace wqtest::transport_test {

namespace {

// Restores the calls at the end of its scope, which can be a block inside a test, so later steps
// of the same test have the real module again.
struct ModuleCallsGuard {
  WqModuleCalls saved = WqModule;
  ~ModuleCallsGuard() { WqModule = saved; }
};

// A generator that hands out a weak and a semi-weak key before a good one.
int drawn;
// Gives the keys in order by the count in drawn: call 0 the weak one, call 1 the semi-weak one,
// and from call 2 on the good one. The count also tells a test how often a key was drawn; it must
// be set to 0 beforehand.
QoDesStatus weakFirst(unsigned char* key) {
  static const unsigned char keys[3][8] = {{0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},
                                           {0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE},
                                           {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1}};
  // The index stops at 2, so further draws repeat the good key and do not read past the table.
  std::memcpy(key, keys[drawn < 2 ? drawn : 2], 8);
  ++drawn;
  return 0;
}

// Turns bytes into text so that a failed comparison prints something readable.
std::string hex(const Bytes& b) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : b) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

struct WqTransportTest : PkiTest {
  std::string protectionKey() {
    char text[64] = {};
    // Goes in as the size of the buffer and comes back as the length of the text. The string is
    // built from that length, so a wrong one shows even if the text is terminated properly.
    unsigned short length = sizeof text;
    EXPECT_EQ(WqApiGenProtKey(session, text, &length), WQ_OK);
    return std::string(text, length);
  }
  // Files that a test makes go under base; the files of the PKI are read from dir.
  fs::path file(const char* name) const { return base / name; }
  std::string text(const fs::path& path) const {
    const Bytes b = readFile(path);
    return std::string(b.begin(), b.end());
  }
  void writeText(const fs::path& path, const std::string& s) const { writeFile(path, Bytes(s.begin(), s.end())); }
};

}  // namespace

TEST_F(WqTransportTest, ProtectionKeysAndTheKeyBlock) {
  ASSERT_TRUE(made);
  const std::string key = protectionKey();
  // Eight key bytes written as sixteen hexadecimal digits. The loop below also requires capital
  // letters.
  ASSERT_EQ(key.size(), 16u);
  for (char c : key) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::islower(c)) << key;
  {
    ModuleCallsGuard guard;
    WqModule.desKeyGen = weakFirst;
    drawn = 0;
    // The two poor keys must be thrown away and drawn again, so the result is the third key in
    // hexadecimal and the count is 3. Without the second check, a generator asked only once could
    // not be told apart.
    EXPECT_EQ(protectionKey(), "133457799BBCDFF1");
    EXPECT_EQ(drawn, 3);
  }

  Bytes block(816);
  // The cast cuts each product to a byte: index 36 gives 252, and index 37 gives 259, which
  // becomes 3. Neighbouring bytes differ, so shifted or swapped data would be noticed.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<unsigned char>(i * 7);
  Bytes out(816);
  // 810 is not a multiple of the 8-byte DES block, so it is refused. 816 is 102 whole blocks, and
  // the output is then as long as the input.
  short length = 810;
  EXPECT_EQ(WqApiCipherPrivateKeys(session, key.c_str(), 16, block.data(), &length, out.data()),
            WQ_BAD_KEY_BLOCK_LENGTH);
  length = 816;
  ASSERT_EQ(WqApiCipherPrivateKeys(session, key.c_str(), 16, block.data(), &length, out.data()), WQ_OK);
  EXPECT_EQ(length, 816);
  writeFile(file("block.enc"), out);
  // Decrypting with a separate implementation proves the format and not just that the library
  // agrees with itself. With -nopad all 816 bytes come back, and the legacy provider is needed
  // because OpenSSL 3 keeps single DES there.
  run("openssl enc -d -des-cbc -K " + key + " -iv 0000000000000000 -nopad -provider legacy -provider default -in " +
      file("block.enc").string() + " -out " + file("block.dec").string());
  EXPECT_EQ(hex(readFile(file("block.dec"))), hex(block));
}

TEST_F(WqTransportTest, TheToolsTransportFile) {
  ASSERT_TRUE(made);
  ASSERT_EQ(transportKey.size(), 16u);
  const fs::path transport = dir / "taxpayer-keys.dat";
  char org[128], second[128];
  // Reading the names needs neither a session nor the transport key, so they are stored in the
  // clear.
  EXPECT_EQ(WqApiParsePkFile(transport.c_str(), org, second), WQ_OK);
  EXPECT_STREQ(org, "Taxpayers");
  EXPECT_STREQ(second, "14/03/1968");

  // The taxpayer anew in an empty key folder: both keys come in.
  const fs::path folder = base / "fresh";
  fs::create_directories(folder);
  // The order matters: the user's stores must exist before the session is pointed at them, and the
  // logon has to go to the new stores, where no keys have been imported yet.
  ASSERT_EQ(WqApiCreateSwoUser(session, folder.c_str(), "Terry Taxpayer", "Taxpayers", "password", 8, 1), WQ_OK);
  ASSERT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, folder.c_str()), WQ_OK);
  ASSERT_EQ(logon("Terry Taxpayer", "Taxpayers"), WQ_OK);
  // Changes only the first digit: a 0 becomes 1 and anything else becomes 0. That digit holds the
  // upper bits of the first byte, while DES parity is the lowest bit, so the key really differs.
  const std::string wrong = transportKey[0] == '0' ? "1" + transportKey.substr(1) : "0" + transportKey.substr(1);
  // The failing attempt comes first, so the success after it also shows that a wrong key leaves
  // nothing behind that blocks a second import.
  EXPECT_EQ(WqApiImportPrivateKeys(session, 0, transport.c_str(), wrong.c_str(), 16), 0xC01E);
  EXPECT_EQ(WqApiImportPrivateKeys(session, 0, transport.c_str(), transportKey.c_str(), 16), WQ_OK);
  WqKeyDetails key{};
  EXPECT_EQ(WqApiGetPrivateKeyDetails(session, 1, WQ_KEYUSE_SIGN, &key), WQ_OK);
  EXPECT_STREQ(key.szKeyName, "TaxpayerSign");
  EXPECT_EQ(WqApiGetPrivateKeyDetails(session, 1, WQ_KEYUSE_ENCIPHER, &key), WQ_OK);
  EXPECT_STREQ(key.szKeyName, "TaxpayerCrypt");

  // Files without a whole first record, or without its second name.
  writeFile(file("empty.dat"), {});
  EXPECT_EQ(WqApiImportPrivateKeys(session, 0, file("empty.dat").c_str(), transportKey.c_str(), 16), WQ_FILE_READ);
  EXPECT_EQ(WqApiParsePkFile(file("empty.dat").c_str(), org, second), WQ_FILE_READ);
  EXPECT_EQ(WqApiParsePkFile(file("none.dat").c_str(), org, second), WQ_FILE_OPEN);
  Bytes record = readFile(transport);
  // The second name begins at this offset of the first record, so a zero here makes it an empty
  // string while the record keeps its full length.
  record[282] = 0;
  writeFile(file("nameless.dat"), record);
  EXPECT_EQ(WqApiParsePkFile(file("nameless.dat").c_str(), org, second), WQ_TRANSPORT_NAMES_MISSING);
}

TEST_F(WqTransportTest, TheImportContainer) {
  ASSERT_TRUE(made);
  const fs::path container = file("keys.imp"), a = file("a.txt"), b = file("b.txt"), out = file("out.txt");
  writeText(a, "first file");
  writeText(b, "second");
  ASSERT_EQ(WqApiWriteImport(a.c_str(), container.c_str(), 7), WQ_OK);
  const Bytes once = readFile(container);
  // Four bytes of version, the four letters of the mark, then the record's type 7 and its length
  // 10, both as four bytes with the lowest first. With the ten characters of "first file" the
  // container has 26 bytes.
  const Bytes header = {1, 0, 0, 0, 'K', 'E', 'Y', 'S', 7, 0, 0, 0, 10, 0, 0, 0};
  ASSERT_EQ(once.size(), header.size() + 10);
  EXPECT_TRUE(std::equal(header.begin(), header.end(), once.begin()));
  // A write to an existing container appends: 8 bytes of type and length and the 6 of "second"
  // bring it from 26 to 40. The version and the mark are not repeated.
  ASSERT_EQ(WqApiWriteImport(b.c_str(), container.c_str(), 9), WQ_OK);
  EXPECT_EQ(readFile(container).size(), once.size() + 8 + 6);
  EXPECT_EQ(WqApiWriteImport(file("none").c_str(), container.c_str(), 9), WQ_INPUT_OPEN);

  // Records are found by type and not by position, so the later one can be read first. Each read
  // replaces the whole destination.
  EXPECT_EQ(WqApiReadImport(container.c_str(), out.c_str(), 9), WQ_OK);
  EXPECT_EQ(text(out), "second");
  EXPECT_EQ(WqApiReadImport(container.c_str(), out.c_str(), 7), WQ_OK);
  EXPECT_EQ(text(out), "first file");
  // A type that is not there leaves the destination as it was.
  EXPECT_EQ(WqApiReadImport(container.c_str(), out.c_str(), 5), WQ_NO_RECORD_OF_TYPE);
  EXPECT_EQ(text(out), "first file");

  // Damaged containers.
  Bytes bytes = readFile(container);
  // Each case sets one byte and may then shorten the file. The cases that only shorten set byte 0
  // to 1, the value it already has. Setting byte 12 raises the first record's length from 10 to
  // 255, beyond the 24 bytes that follow, and cutting 2 bytes leaves 4 of the second record's 6.
  const struct {
    const char* what;
    std::size_t at;
    unsigned char value;
    std::size_t cut;  // the length kept, 0 for all
    unsigned short result;
  } damage[] = {{"version 2", 0, 2, 0, WQ_BAD_CONTAINER_VERSION},
                {"other mark", 4, 'C', 0, WQ_NOT_KEYS_CONTAINER},
                {"no version", 0, 1, 3, WQ_NOT_KEYS_CONTAINER},
                {"no mark", 0, 1, 6, WQ_NOT_KEYS_CONTAINER},
                {"record past the end", 12, 0xFF, 0, WQ_NO_RECORD_OF_TYPE},
                {"cut record", 0, 1, bytes.size() - 2, WQ_NO_RECORD_OF_TYPE}};
  for (const auto& d : damage) {
    Bytes changed = bytes;
    changed[d.at] = d.value;
    if (d.cut) changed.resize(d.cut);
    writeFile(file("damaged.imp"), changed);
    // Type 9 is the second record, so the reader has to step over the first one and meets a
    // damaged length on the way.
    EXPECT_EQ(WqApiReadImport(file("damaged.imp").c_str(), out.c_str(), 9), d.result) << d.what;
    EXPECT_EQ(text(out), "first file") << d.what;
  }
  EXPECT_EQ(WqApiReadImport(file("none.imp").c_str(), out.c_str(), 9), WQ_INPUT_OPEN);
  // Looks for names that begin with "out.txt.", since rfind from position 0 matches only at the
  // start. Neither the successful reads nor the failed ones may leave such a file beside the
  // destination.
  for (const auto& entry : fs::directory_iterator(base))
    EXPECT_EQ(entry.path().filename().string().rfind("out.txt.", 0), std::string::npos) << "a temporary is left";
}

TEST_F(WqTransportTest, RootHashesComeThroughTheContainer) {
  ASSERT_TRUE(made);
  const fs::path trust = dir / "SMAPI.INI", container = file("hashes.imp");
  const std::string registered = text(trust);
  ASSERT_EQ(registered.rfind("[HASHS]", 0), 0u);
  ASSERT_EQ(WqApiWriteImport(trust.c_str(), container.c_str(), 6), WQ_OK);
  writeText(file("plain.ini"), "[OTHER]\nHash=00\n");
  ASSERT_EQ(WqApiWriteImport(file("plain.ini").c_str(), file("plain.imp").c_str(), 6), WQ_OK);

  // Empties the list of root hashes. The same certificate is checked before and after the import,
  // so the change from 0xC038 to WQ_OK can only come from the imported hashes.
  writeText(trust, "[HASHS]\n");
  const WqCertIdent taxpayer = identOf(kTaxpayerSign);
  unsigned char hash[64];
  short hashLength = sizeof hash;
  WqFileStatus status = 0;
  EXPECT_EQ(WqApiVerifyDbCert(session, &taxpayer, hash, &hashLength, &status), 0xC038);

  // The record was written as type 6 and is asked for as type 8, which adds its hashes to the
  // trust file. No destination is given because the trust file is the destination. A record
  // without the "[HASHS]" heading is refused before the file is touched.
  EXPECT_EQ(WqApiReadImport(file("plain.imp").c_str(), nullptr, 8), WQ_NOT_HASHS_BLOCK);
  EXPECT_EQ(text(trust), "[HASHS]\n");
  EXPECT_EQ(WqApiReadImport(container.c_str(), nullptr, 8), WQ_OK);
  // Its line end after "[HASHS]" is not repeated: no empty line ends the
  // run of hashes.
  EXPECT_EQ(text(trust), registered);
  // The call also writes this length, so it is set to the buffer size again before being reused.
  hashLength = sizeof hash;
  EXPECT_EQ(WqApiVerifyDbCert(session, &taxpayer, hash, &hashLength, &status), WQ_OK);
  EXPECT_EQ(status, 0u);

  // Type 6 replaces the trust file; without one there is nothing to replace.
  EXPECT_EQ(WqApiReadImport(container.c_str(), nullptr, 6), WQ_OK);
  EXPECT_EQ(text(trust), registered);
  fs::remove(trust);
  EXPECT_EQ(WqApiReadImport(container.c_str(), nullptr, 6), WQ_NO_SMAPI_INI);
  EXPECT_EQ(WqApiReadImport(container.c_str(), nullptr, 8), WQ_NO_SMAPI_INI);
}

TEST_F(WqTransportTest, SettingsVersionAndSecureDelete) {
  ASSERT_TRUE(made);
  char value[64] = {};
  fs::remove(dir / "WQAPI.INI");  // mkpki's, which names the lodgment's recipient
  // Neither reading nor writing makes the file. An empty one is enough for both to work, as the
  // next steps show.
  EXPECT_EQ(WqApiReadIni("Paths", "Output", value, sizeof value), WQ_NO_WQAPI_INI);
  EXPECT_EQ(WqApiWriteIni("Paths", "Output", "/srv/out"), WQ_NO_WQAPI_INI);
  writeText(dir / "WQAPI.INI", "");
  EXPECT_EQ(WqApiWriteIni("Paths", "Output", "/srv/out"), WQ_OK);
  EXPECT_EQ(WqApiReadIni("Paths", "Output", value, sizeof value), WQ_OK);
  EXPECT_STREQ(value, "/srv/out");
  EXPECT_EQ(WqApiWriteIni("Paths", "Empty", ""), WQ_OK);
  // A key with an empty value cannot be told from a key that is not there: both give the same
  // code.
  EXPECT_EQ(WqApiReadIni("Paths", "Empty", value, sizeof value), WQ_INI_VALUE_MISSING);
  EXPECT_EQ(WqApiReadIni("Paths", "Missing", value, sizeof value), WQ_INI_VALUE_MISSING);
  // A WQAPI.INI elsewhere (the working folder) is not the one.
  const fs::path before = fs::current_path();
  // The working folder belongs to the whole process, so it has to be put back for the tests that
  // follow. Only an EXPECT stands in between, and a failed one does not leave the test.
  fs::current_path(base);
  writeText(base / "WQAPI.INI", "[Paths]\nOther=1\n");
  EXPECT_EQ(WqApiReadIni("Paths", "Other", value, sizeof value), WQ_INI_VALUE_MISSING);
  fs::current_path(before);

  char banner[256] = {};
  // The text has only 45 characters, yet a buffer of 126 is refused: the room asked for does not
  // depend on the actual text. On success the length comes back without the terminator.
  unsigned short length = 126;
  EXPECT_EQ(WqApiGetVersion(banner, &length), WQ_LENGTH_TOO_SMALL);
  EXPECT_EQ(WqApiGetVersion(banner, nullptr), WQ_NULL_LENGTH);
  length = 200;
  EXPECT_EQ(WqApiGetVersion(banner, &length), WQ_OK);
  EXPECT_STREQ(banner, "Brannock Sarvello API Version 2.1 (Build 130)");
  EXPECT_EQ(length, 45);

  EXPECT_EQ(WqApiSecureFileDelete(file("none").c_str()), WQ_NO_SUCH_FILE);
  writeText(file("secret.txt"), "very secret contents");
  // Opened before the delete: on POSIX the contents of a removed file can still be read through an
  // open descriptor. That is how the test sees what became of them.
  const int held = open(file("secret.txt").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  EXPECT_EQ(WqApiSecureFileDelete(file("secret.txt").c_str()), WQ_OK);
  EXPECT_FALSE(fs::exists(file("secret.txt")));
  char left[32] = {};
  // Still 20 bytes, the length of the text, and each of them zero. The file was overwritten in
  // place, as one that had been cut short or merely unlinked would give a different result.
  EXPECT_EQ(read(held, left, sizeof left), 20);
  close(held);
  EXPECT_EQ(std::string(left, 20), std::string(20, '\0'));
}

}  // namespace wqtest::transport_test
