// The key records: a public and a private key that the openssl tool made,
// written byte for byte; the check of a private-key record; and import
// records whose protected key goes through the openssl tool's DES both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "security/cryptoenv/keyrecio.h"
#include "security/cryptoenv/tests/keytest.h"

namespace qocry_detail::keyrecords_test {

namespace {

// The parts of one RSA key that `openssl genrsa` made, read back from the
// tool's own renderings.
struct OpensslKey {
  Bytes modulus, exponentText, privExp, p, q;
  std::string modulusLine;  // what `openssl rsa -modulus` prints
};

// The value of one field of `openssl rsa -text`: the hex lines after
// "<name>:", without the sign byte.
Bytes textField(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line, hexDigits;
  bool inField = false;
  while (std::getline(in, line)) {
    if (inField && !line.empty() && line[0] == ' ') {
      hexDigits += line;
    } else if (inField) {
      break;
    } else if (line == name + ":") {
      inField = true;
    }
  }
  Bytes value = hex(hexDigits.c_str());
  if (!value.empty() && value[0] == 0) value.erase(value.begin());
  return value;
}

class KeyRecords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_dir = new ScratchDir;
    s_key = new OpensslKey;
    auto openssl = [](std::vector<std::string> args) {
      args.insert(args.begin(), QOCRY_OPENSSL_TOOL);
      return runTool(args, *s_dir);
    };
    ToolRun r = openssl({"genrsa", "-out", *s_dir / "key.pem", "1024"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = openssl({"rsa", "-in", *s_dir / "key.pem", "-noout", "-modulus"});
    ASSERT_EQ(r.status, 0) << r.err;
    s_key->modulusLine = r.out.substr(0, r.out.find('\n'));
    r = openssl({"rsa", "-in", *s_dir / "key.pem", "-noout", "-text"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_NE(r.out.find("publicExponent: 65537 (0x10001)"), std::string::npos);
    s_key->modulus = textField(r.out, "modulus");
    s_key->privExp = textField(r.out, "privateExponent");
    s_key->p = textField(r.out, "prime1");
    s_key->q = textField(r.out, "prime2");
  }
  static void TearDownTestSuite() {
    delete s_key;
    delete s_dir;
    s_key = nullptr;
    s_dir = nullptr;
  }

  // The key's private-key record.
  static TVR_PRIV_KEY privRecord() {
    TVR_PRIV_KEY rec;
    EXPECT_EQ(fillPrivKeyRecord(rec, block(s_key->privExp), block(s_key->modulus), block(s_key->p), block(s_key->q)),
              0);
    return rec;
  }

  static ScratchDir* s_dir;
  static OpensslKey* s_key;
};

ScratchDir* KeyRecords::s_dir = nullptr;
OpensslKey* KeyRecords::s_key = nullptr;

// A 16-bit number as the records hold it.
Bytes le16(unsigned int v) { return Bytes{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)}; }

void put(Bytes& b, std::size_t at, const Bytes& value) {
  std::copy(value.begin(), value.end(), b.begin() + static_cast<long>(at));
}

TEST_F(KeyRecords, PublicKeyOfAnOpensslKey) {
  ASSERT_EQ(s_key->modulus.size(), 128u);
  std::string modulusHex = toHex(s_key->modulus);
  std::erase(modulusHex, ' ');
  ASSERT_EQ(s_key->modulusLine, "Modulus=" + modulusHex) << "the modulus that `openssl rsa -modulus` prints";

  TVR_PUB_KEY rec;
  std::memset(&rec, 0xEE, sizeof rec);
  fillPubKeyRecord(rec, block(s_key->modulus), block(hex("01 00 01")));
  Bytes expected(520, 0);
  put(expected, 4, s_key->modulus);
  put(expected, 260, le16(128));
  put(expected, 262, hex("01 00 01"));
  put(expected, 518, le16(3));
  EXPECT_EQ(toHex(recordBytes(rec)), toHex(expected));

  // Longer values are cut to their field; the lengths stay whole.
  const Bytes big = randomBytes(300), bigExp = randomBytes(257);
  fillPubKeyRecord(rec, block(big), block(bigExp));
  expected.assign(520, 0);
  put(expected, 4, slice(big, 0, 256));
  put(expected, 260, le16(300));
  put(expected, 262, slice(bigExp, 0, 256));
  put(expected, 518, le16(257));
  EXPECT_EQ(toHex(recordBytes(rec)), toHex(expected));

  // Empty blocks (which hold no storage) give empty fields, copying nothing.
  fillPubKeyRecord(rec, CDataBlock(), CDataBlock());
  EXPECT_EQ(toHex(recordBytes(rec)), toHex(Bytes(520, 0)));
  TVR_PRIV_KEY priv;
  ASSERT_EQ(fillPrivKeyRecord(priv, CDataBlock(), CDataBlock(), CDataBlock(), CDataBlock()), 0);
  EXPECT_EQ(toHex(slice(recordBytes(priv), 0, 794)), toHex(Bytes(794, 0)));
}

TEST_F(KeyRecords, PrivateKeyOfAnOpensslKey) {
  const TVR_PRIV_KEY rec = privRecord();
  const Bytes b = recordBytes(rec);
  Bytes expected(810, 0);
  put(expected, 2, s_key->privExp);
  put(expected, 258, le16(static_cast<unsigned int>(s_key->privExp.size())));
  put(expected, 260, s_key->modulus);
  put(expected, 516, le16(128));
  put(expected, 518, s_key->p);
  put(expected, 654, le16(static_cast<unsigned int>(s_key->p.size())));
  put(expected, 656, s_key->q);
  put(expected, 792, le16(static_cast<unsigned int>(s_key->q.size())));
  put(expected, 794, opensslDgst("md5", slice(expected, 2, 794)));
  EXPECT_EQ(toHex(b), toHex(expected));
  EXPECT_EQ(checkPrivKeyRecord(b.data(), 810), PRIVKEY_OK);

  // Parts longer than their fields are refused with the record cleared.
  TVR_PRIV_KEY refused;
  EXPECT_EQ(
      fillPrivKeyRecord(refused, block(randomBytes(257)), block(s_key->modulus), block(s_key->p), block(s_key->q)),
      254);
  EXPECT_EQ(recordBytes(refused), Bytes(810, 0));
  EXPECT_EQ(fillPrivKeyRecord(refused, block(s_key->privExp), block(s_key->modulus), block(randomBytes(137)),
                              block(s_key->q)),
            254);
  EXPECT_EQ(fillPrivKeyRecord(refused, block(s_key->privExp), block(s_key->modulus), block(randomBytes(136)),
                              block(randomBytes(136))),
            0);
}

TEST_F(KeyRecords, CheckOfAPrivateKeyRecord) {
  const Bytes good = recordBytes(privRecord());
  // The key type lies outside what the digest covers: a record of key type
  // 1 keeps a right digest.
  Bytes typeOne = good;
  typeOne[0] = 1;
  const struct {
    const char* what;
    Bytes bytes;
    unsigned int length;
    PrivKeyCheck expected;
  } cases[] = {
      {"the record", good, 810, PRIVKEY_OK},
      {"byte 100 changed",
       [&] {
         Bytes b = good;
         b[100] ^= 0x10;
         return b;
       }(),
       810, PRIVKEY_BAD_DIGEST},
      {"a length changed",
       [&] {
         Bytes b = good;
         b[792] ^= 1;
         return b;
       }(),
       810, PRIVKEY_BAD_DIGEST},
      {"the digest changed",
       [&] {
         Bytes b = good;
         b[809] ^= 1;
         return b;
       }(),
       810, PRIVKEY_BAD_DIGEST},
      {"key type 1", typeOne, 810, PRIVKEY_BAD_TYPE},
      {"key type 256",
       [&] {
         Bytes b = good;
         b[1] = 1;
         return b;
       }(),
       810, PRIVKEY_BAD_TYPE},
      {"key type 1 and byte 100 changed",
       [&] {
         Bytes b = typeOne;
         b[100] ^= 0x10;
         return b;
       }(),
       810, PRIVKEY_BAD_DIGEST},
      {"809 bytes", slice(good, 0, 809), 809, PRIVKEY_BAD_DIGEST},
      {"no bytes", {}, 0, PRIVKEY_BAD_DIGEST},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A record shorter than 810 bytes lies at the end of its own buffer, so
    // that the sanitizer build sees any read past it.
    auto copy = std::make_unique<unsigned char[]>(c.length);
    if (c.length) std::memcpy(copy.get(), c.bytes.data(), c.length);
    EXPECT_EQ(checkPrivKeyRecord(c.length ? copy.get() : nullptr, c.length), c.expected);
  }
}

// The protected key of an import record enciphered by us and deciphered by
// the openssl tool, and the other way round, for the DES kinds the
// protection key can be.
TEST_F(KeyRecords, ImportRecordsAgreeWithOpenssl) {
  const struct {
    const char* cipher;
    std::size_t keyLength;
    short mode;
  } cases[] = {
      {"-des-cbc", 8, CCryptoEnv::CBC},
      {"-des-ede-cbc", 16, CCryptoEnv::CBC},
      {"-des-ecb", 8, CCryptoEnv::ECB},
      {"-des-ede", 16, CCryptoEnv::ECB},
  };
  CThreadStatus status;
  CDESAlg des;
  CCryptoEnv env{JString("ImportEnv")};
  env.threadStatus(&status);
  const Bytes record = recordBytes(privRecord());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cipher);
    const Bytes keyBytes = randomBytes(c.keyLength);
    CDESKey protection(&env, &des, c.mode, block(keyBytes), static_cast<short>(c.keyLength));
    const Bytes zeroIV = c.mode == CCryptoEnv::CBC ? Bytes(8, 0) : Bytes();

    // Ours, deciphered by the tool.
    PRIVATE_KEY ours{};
    {
      CDataBlock in = block(record + Bytes(6, 0)), out;
      unsigned char iv[8] = {};
      ASSERT_EQ(des.encrypt(&protection, in, out, iv), 0);
      ASSERT_EQ(out.length(), 816u);
      std::memcpy(ours.protectedKey, out.data(), 816);
      ours.protectedKeyLen = 816;
    }
    ScratchDir dir;
    writeFile(dir / "import.bin", str(recordBytes(ours)));
    const Bytes imported = bytes(readFile(dir / "import.bin"));
    writeFile(dir / "protected.bin", str(slice(imported, 823, 1639)));
    std::string keyHex = toHex(keyBytes);
    std::erase(keyHex, ' ');
    std::vector<std::string> args = {QOCRY_OPENSSL_TOOL,   "enc", "-d", c.cipher, "-K", keyHex, "-nopad", "-in",
                                     dir / "protected.bin"};
    if (c.mode == CCryptoEnv::CBC) args.insert(args.end(), {"-iv", "0000000000000000"});
    if (c.keyLength == 8) args.insert(args.end(), {"-provider", "legacy", "-provider", "default"});
    const ToolRun r = runTool(args, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const Bytes plain = bytes(r.out);
    ASSERT_EQ(plain.size(), 816u);
    EXPECT_EQ(toHex(slice(plain, 0, 810)), toHex(record));
    EXPECT_EQ(toHex(opensslDgst("md5", slice(plain, 2, 794))), toHex(slice(plain, 794, 810)));

    // The tool's, with padding bytes of any value, opened by us.
    PRIVATE_KEY theirs{};
    const Bytes sealed = opensslEnc(c.cipher, keyBytes, zeroIV, record + randomBytes(6), false);
    ASSERT_EQ(sealed.size(), 816u);
    std::memcpy(theirs.protectedKey, sealed.data(), 816);
    theirs.protectedKeyLen = 816;
    TVR_PRIV_KEY opened;
    EXPECT_EQ(openPrivateKey(theirs, protection, opened), PRIVKEY_OK);
    EXPECT_EQ(toHex(recordBytes(opened)), toHex(record));
    EXPECT_EQ(status.CurrentErrors(), 0);
  }
}

TEST_F(KeyRecords, ImportRecordsThatDoNotOpen) {
  CThreadStatus status;
  CDESAlg des;
  CCryptoEnv env{JString("ImportEnv")};
  env.threadStatus(&status);
  const Bytes keyBytes = randomBytes(16);
  CDESKey protection(&env, &des, CCryptoEnv::CBC, block(keyBytes), 16);
  const Bytes record = recordBytes(privRecord());
  PRIVATE_KEY good{};
  {
    CDataBlock in = block(record + Bytes(6, 0)), out;
    unsigned char iv[8] = {};
    ASSERT_EQ(des.encrypt(&protection, in, out, iv), 0);
    std::memcpy(good.protectedKey, out.data(), 816);
    good.protectedKeyLen = 816;
  }
  TVR_PRIV_KEY opened;
  ASSERT_EQ(openPrivateKey(good, protection, opened), PRIVKEY_OK);

  const struct {
    const char* what;
    short length;
    int flip;  // a protected byte to change, -1 none
  } cases[] = {
      {"808 bytes", 808, -1}, {"817 bytes", 817, -1}, {"824 bytes", 824, -1},        {"no bytes", 0, -1},
      {"-8 bytes", -8, -1},   {"8 bytes", 8, -1},     {"a changed block", 816, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PRIVATE_KEY rec = good;
    rec.protectedKeyLen = c.length;
    if (c.flip >= 0) rec.protectedKey[c.flip] ^= 1;
    EXPECT_EQ(openPrivateKey(rec, protection, opened), PRIVKEY_BAD_DIGEST);
  }

  // Another protection key: the digest (or, by chance, the key type) fails.
  CDESKey wrong(&env, &des, CCryptoEnv::CBC, block(randomBytes(16)), 16);
  EXPECT_NE(openPrivateKey(good, wrong, opened), PRIVKEY_OK);
  // A protection key that cannot decipher.
  CDESKey unusable(&env, &des, -1, block(keyBytes), 16);
  EXPECT_EQ(openPrivateKey(good, unusable, opened), PRIVKEY_BAD_DIGEST);
  EXPECT_EQ(recordBytes(opened), Bytes(810, 0));
  ASSERT_NE(status.newestError(), nullptr);
  EXPECT_STREQ(status.newestError()->text().c_str(), "CDESAlg::Decrypt - not configured with a StreamMode");
}

TEST_F(KeyRecords, AFileOfThreeImportRecords) {
  PRIVATE_KEY keys[3] = {};
  const char* names[] = {"first", "second", "third"};
  for (int i = 0; i < 3; ++i) {
    std::strcpy(keys[i].attribs.szKeyName, names[i]);
    keys[i].protectedKeyLen = 816;
  }
  ScratchDir dir;
  {
    std::ofstream out(dir / "keys.imp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(keys), sizeof keys);
  }
  const Bytes file = bytes(readFile(dir / "keys.imp"));
  ASSERT_EQ(file.size(), 4935u);
  EXPECT_EQ(str(slice(file, 1645, 1645 + 7)), std::string("second", 7));
  EXPECT_EQ(slice(file, 1645 + 1639, 1645 + 1641), le16(816));
  EXPECT_EQ(str(slice(file, 3290, 3296)), std::string("third", 6));
}

}  // namespace

}  // namespace qocry_detail::keyrecords_test
