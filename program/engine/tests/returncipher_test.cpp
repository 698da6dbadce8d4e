/*
 * Checks the cipher of return files from the inside out: the single DES block, the triple DES
 * block, the key made from a text, and then whole files and strings. The block tests compare with
 * known answers, so the later tests can use TTripleDes to look inside what TransformFile wrote.
 * The file tests share a fixture that gives each test its own temporary folder and one fixed key.
 */
#include "program/engine/returncipher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace returncipher_test {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two digits for each byte, so "0e32" gives 0x0e and 0x32. A single digit left at the end is
// dropped.
Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// Writes the high half of each byte first and in lower case, so the expected texts it is compared
// with must be lower case too.
std::string ToHex(const std::uint8_t* bytes, std::size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// The copy does not check its length: the text may give no more bytes than a key holds, 32 digits
// for 16 bytes. A shorter one leaves zeros at the end.
TCipherKey KeyOf(const std::string& hex) {
  const Bytes b = FromHex(hex);
  TCipherKey key{};
  std::copy(b.begin(), b.end(), key.begin());
  return key;
}

// --- Known-answer vectors ----------------------------------------------------------------

// One record of a NIST .rsp file: the three keys, the plain and the enciphered text.
struct RspVector {
  std::string key1, key2, key3, plain, cipher;
  // The direction of the record. When false, the cipher text is the input and the plain text is
  // the expected answer.
  bool encrypt = true;
};

// Ends with a slash because file names are appended to it directly.
const char* const VectorFolder = "/usr/lib/python3/dist-packages/cryptography_vectors/ciphers/3DES/ECB/";

// Returns the records of one file in order. A file that cannot be opened gives an empty result and
// no error, which is why the caller counts its checks.
std::vector<RspVector> ReadRsp(const std::string& name) {
  std::ifstream in(std::string(VectorFolder) + name);
  std::vector<RspVector> out;
  RspVector v;
  bool encrypt = true;
  std::string line;
  while (std::getline(in, line)) {
    // Lines may end in CR LF; a CR left on would spoil the comparison with the section names and
    // end up in the values.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line == "[ENCRYPT]") encrypt = true;
    if (line == "[DECRYPT]") encrypt = false;
    // Lines without " = " are headings, comments or blanks. In "COUNT = 0" the separator is at 5,
    // so the value starts at 5 + 3.
    const auto eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(0, eq);
    const std::string value = line.substr(eq + 3);
    // The comma puts both assignments under the if. A fresh record has encrypt set to true, so the
    // direction of the section must be stored again.
    if (name == "COUNT") v = RspVector{}, v.encrypt = encrypt;
    if (name == "KEY1") v.key1 = value;
    if (name == "KEY2") v.key2 = value;
    if (name == "KEY3") v.key3 = value;
    // A single key for all three stages makes triple DES the same as single DES.
    if (name == "KEYs") v.key1 = v.key2 = v.key3 = value;
    if (name == "PLAINTEXT") v.plain = value;
    if (name == "CIPHERTEXT") v.cipher = value;
    // A record is complete once it has a key and both texts, whichever text comes first. It is
    // reset at once, so that later lines cannot add it a second time.
    if (!v.key1.empty() && !v.plain.empty() && !v.cipher.empty()) {
      out.push_back(v);
      v = RspVector{};
      v.encrypt = encrypt;
    }
  }
  return out;
}

TEST(DesBlock, ReproducesPublishedVectors) {
  // The textbook vector and the all-zero-plaintext vector of the DES validation set.
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
      {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
      {"8001010101010101", "0000000000000000", "95a8d72813daa94d"},
      {"0e329232ea6d0d73", "8787878787878787", "0000000000000000"},
  };
  for (const Case& c : cases) {
    Bytes block = FromHex(c.plain);
    // Works in place: the deciphering below starts from this result, so an error here normally
    // fails both checks.
    TDesSchedule(FromHex(c.key).data(), true).Block(block.data());
    EXPECT_EQ(ToHex(block.data(), 8), c.cipher) << c.key;
    TDesSchedule(FromHex(c.key).data(), false).Block(block.data());
    EXPECT_EQ(ToHex(block.data(), 8), c.plain) << c.key;
  }
}

// The single-DES files (all three keys equal) test the DES block; the two-key
// file tests the triple DES block in both directions.
TEST(DesBlock, NistFilesSingleAndTwoKey) {
  // Only this test needs the installed files; the vectors written out above are checked in any
  // case.
  if (!fs::exists(VectorFolder)) {
    GTEST_SKIP() << "python3-cryptography-vectors is not installed";
  }
  int checked = 0;
  for (const char* file : {"TECBvartext.rsp", "TECBinvperm.rsp", "TECBvarkey.rsp", "TECBsubtab.rsp"}) {
    for (const RspVector& v : ReadRsp(file)) {
      // Only the first key is used below, so a record with a different third key would not belong
      // here.
      ASSERT_EQ(v.key1, v.key3);
      Bytes block = FromHex(v.encrypt ? v.plain : v.cipher);
      TDesSchedule(FromHex(v.key1).data(), v.encrypt).Block(block.data());
      EXPECT_EQ(ToHex(block.data(), 8), v.encrypt ? v.cipher : v.plain) << file;
      ++checked;
    }
  }
  for (const RspVector& v : ReadRsp("TECBMMT2.rsp")) {
    ASSERT_EQ(v.key1, v.key3);
    // The third key equals the first, so the 16 bytes of key1 and key2 are the whole key. The two
    // hex texts can be joined before they are converted.
    const TTripleDes cipher(KeyOf(v.key1 + v.key2), v.encrypt);
    Bytes data = FromHex(v.encrypt ? v.plain : v.cipher);
    // A message may have several blocks. Each is transformed by itself with the same cipher
    // object, as nothing carries over from one block to the next.
    for (std::size_t i = 0; i < data.size(); i += 8) {
      cipher.Block(data.data() + i);
    }
    EXPECT_EQ(ToHex(data.data(), data.size()), v.encrypt ? v.cipher : v.plain);
    ++checked;
  }
  // Files that are missing or read as empty would otherwise pass with nothing checked.
  EXPECT_GT(checked, 400);
}

// Triple DES enciphers, deciphers and enciphers again. With equal halves the first two stages
// cancel out and one single DES is left; the same holds in the other direction.
TEST(TripleDes, EqualKeyHalvesGiveSingleDes) {
  const Bytes half = FromHex("0123456789abcdef");
  TCipherKey key{};
  std::copy(half.begin(), half.end(), key.begin());
  std::copy(half.begin(), half.end(), key.begin() + 8);
  for (bool encipher : {true, false}) {
    Bytes a = FromHex("4e6f772069732074");
    Bytes b = a;
    TTripleDes(key, encipher).Block(a.data());
    TDesSchedule(half.data(), encipher).Block(b.data());
    EXPECT_EQ(a, b);
  }
}

// --- Key from text -------------------------------------------------------------------------

int Distance(const TCipherKey& a, const TCipherKey& b) {
  // Counts the bits that differ: 0xf0 against 0xff gives 0x0f, which is 4. For 16-byte keys the
  // result lies between 0 and 128.
  int bits = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    bits += static_cast<int>(std::bitset<8>(a[i] ^ b[i]).count());
  }
  return bits;
}

// A key leaves none of its bytes behind: a key moved from holds zeros, and
// so does the storage of a key that has gone.
TEST(CipherKey, WipesItsBytesWhenMovedFromAndWhenItGoes) {
  const TCipherKey made = KeyFromText("123456782");
  // With a key of zeros the checks for wiped bytes below would prove nothing.
  ASSERT_NE(made, TCipherKey());
  // A copy, so the moves below leave the original to compare with.
  TCipherKey key = made;
  TCipherKey moved = std::move(key);
  EXPECT_EQ(moved, made);
  EXPECT_EQ(key, TCipherKey());  // NOLINT(bugprone-use-after-move): the bytes left behind are the point
  TCipherKey assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned, made);
  EXPECT_EQ(moved, TCipherKey());  // NOLINT(bugprone-use-after-move)

  // The key is built inside a plain buffer that outlives it, so its bytes can still be looked at
  // after the destructor has run. Nothing else destroys an object placed this way, hence the
  // explicit call.
  alignas(TCipherKey) unsigned char storage[sizeof(TCipherKey)];
  TCipherKey* placed = new (storage) TCipherKey(made);
  EXPECT_TRUE(std::any_of(std::begin(storage), std::end(storage), [](unsigned char b) { return b != 0; }));
  placed->~TCipherKey();
  EXPECT_TRUE(std::all_of(std::begin(storage), std::end(storage), [](unsigned char b) { return b == 0; }));
}

TEST(KeyFromText, IsStableAndFrozen) {
  // Every return file on disk depends on these keys: they must never change.
  EXPECT_EQ(KeyFromText("123456782"), KeyFromText("123456782"));
  // If one of these fails, the way keys are made has changed and files saved before can no longer
  // be read. The table must not be adjusted to match. The empty text has a key of its own.
  const std::map<std::string, std::string> frozen = {
      {"", "b65ca2512d1549e28367d6dd216b50aa"},
      {"123456782", "7d344cea47d6a6b48f19908e063411bc"},
      {"87654321", "f1b21e3f33678efbcdfab78bc59ef609"},
  };
  for (const auto& [text, hex] : frozen) {
    const TCipherKey key = KeyFromText(text);
    EXPECT_EQ(ToHex(key.data(), key.size()), hex) << '"' << text << '"';
  }
}

TEST(KeyFromText, OneDigitChangesTheWholeKey) {
  // Texts one digit apart, in every position of a tax file number and of
  // shorter and longer texts: about half the key bits differ.
  std::set<TCipherKey> keys;
  int pairs = 0;
  long total = 0;
  for (const std::string base : {"123456782", "1", "87654321", "000000000000000000"}) {
    keys.insert(KeyFromText(base));
    for (std::size_t pos = 0; pos < base.size(); ++pos) {
      std::string other = base;
      // Replaces the digit by the next one, with 9 going to 0, so the text stays all digits and
      // always differs from the base.
      other[pos] = other[pos] == '9' ? '0' : static_cast<char>(other[pos] + 1);
      const int d = Distance(KeyFromText(base), KeyFromText(other));
      // A key has 128 bits, so unrelated keys differ in about 64. The limits for one pair lie 34
      // away on either side; the mean over all pairs is held to within 8.
      EXPECT_GT(d, 30) << base << " / " << other;
      EXPECT_LT(d, 98) << base << " / " << other;
      keys.insert(KeyFromText(other));
      total += d;
      ++pairs;
    }
  }
  const double mean = static_cast<double>(total) / pairs;
  EXPECT_GT(mean, 56.0);
  EXPECT_LT(mean, 72.0);
  // The bases have 9, 1, 8 and 18 digits, which makes 36 pairs; with the 4 bases themselves that
  // is 40 different keys.
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(pairs + 4));  // no two texts share a key
  // A text of one NUL is not the empty text, so the length must count and a NUL must not end the
  // text.
  EXPECT_NE(KeyFromText(""), KeyFromText(std::string(1, '\0')));
}

// --- File transform ----------------------------------------------------------------------

class CipherFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "returncipher.XXXXXX").string();
    // mkdtemp writes the real name over the X's, so the pattern must be writable and is taken as
    // the folder only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  static void Write(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  const TCipherKey key_ = KeyFromText("123456782");
};

TEST_F(CipherFiles, RoundTripAndLastBlockRule) {
  // Sizes on both sides of a block boundary, an empty file and a longer one.
  for (std::size_t size : {0u, 1u, 7u, 8u, 13u, 16u, 1001u}) {
    Bytes plain(size);
    for (std::size_t i = 0; i < size; ++i) {
      // The pattern repeats only after 256 bytes, so neighbouring blocks differ and blocks in the
      // wrong order would show.
      plain[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    Write(Path("plain"), plain);
    TransformFile(Path("plain"), Path("enc"), key_, true);
    const Bytes enc = Read(Path("enc"));
    // There is always one block after the whole ones, even when nothing is left over: 0 bytes
    // become 8, 8 become 16 and 13 become 16.
    ASSERT_EQ(enc.size(), (size / 8 + 1) * 8) << size;

    // Every whole block stands alone (ECB); the last one holds the rest and its count.
    const TTripleDes decipher(key_, false);
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      Bytes block(enc.begin() + static_cast<long>(i), enc.begin() + static_cast<long>(i) + 8);
      decipher.Block(block.data());
      EXPECT_TRUE(std::equal(block.begin(), block.end(), plain.begin() + static_cast<long>(i)));
    }
    Bytes last(enc.end() - 8, enc.end());
    decipher.Block(last.data());
    // For 13 bytes the last block holds bytes 8 to 12, two zeros and the count 5. For 8 or 16
    // bytes it is all zeros, with the count 0.
    Bytes expectedLast(8, 0);
    std::copy(plain.end() - static_cast<long>(size % 8), plain.end(), expectedLast.begin());
    expectedLast[7] = static_cast<std::uint8_t>(size % 8);
    EXPECT_EQ(last, expectedLast) << size;

    TransformFile(Path("enc"), Path("back"), key_, false);
    EXPECT_EQ(Read(Path("back")), plain) << size;

    // The transform in memory gives the same bytes both ways.
    const std::string plainText(plain.begin(), plain.end());
    const std::string encText(enc.begin(), enc.end());
    EXPECT_EQ(TransformBytes(plainText, key_, true), encText) << size;
    // The three extra bytes do not fill a block, so deciphering must drop them.
    EXPECT_EQ(TransformBytes(encText + "\xAA\xBB\xCC", key_, false), plainText) << size;
  }
}

TEST_F(CipherFiles, ShortInputIsInvalidFormat) {
  // An enciphered file has at least the 8 bytes of its last block; with fewer there is no count to
  // read.
  for (std::size_t size : {0u, 5u, 7u}) {
    Write(Path("short"), Bytes(size, 0x41));
    // Written as a try block because the message is checked as well as the type.
    try {
      TransformFile(Path("short"), Path("out"), key_, false);
      FAIL() << "no exception for " << size << " bytes";
    } catch (const ECipherException& e) {
      EXPECT_STREQ(e.what(), "Invalid file format");
    }
    EXPECT_THROW(TransformBytes(std::string(size, 'A'), key_, false), ECipherException) << size;
  }
}

TEST_F(CipherFiles, BytesBeyondTheLastWholeBlockAreIgnored) {
  const Bytes plain = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  Write(Path("plain"), plain);
  TransformFile(Path("plain"), Path("enc"), key_, true);
  Bytes enc = Read(Path("enc"));
  // The 11 bytes became 16, and with these 3 the file has 19: two whole blocks are deciphered and
  // the rest is left alone.
  enc.insert(enc.end(), {0xAA, 0xBB, 0xCC});
  Write(Path("enc"), enc);
  TransformFile(Path("enc"), Path("back"), key_, false);
  EXPECT_EQ(Read(Path("back")), plain);
}

TEST_F(CipherFiles, WrongKeyNeverWritesMoreThanTheFile) {
  Bytes plain(100, 0x5A);
  Write(Path("plain"), plain);
  TransformFile(Path("plain"), Path("enc"), key_, true);
  // A wrong key raises no error here; it only gives other bytes. The 100 bytes were enciphered to
  // 104, and the count read from the last block can then be any byte value. The output must still
  // stay between the 96 bytes of the whole blocks and the 104 of the file.
  for (const char* text : {"123456783", "", "999999999", "1", "2", "3", "4"}) {
    TransformFile(Path("enc"), Path("back"), KeyFromText(text), false);
    const Bytes back = Read(Path("back"));
    EXPECT_LE(back.size(), 104u) << text;
    EXPECT_GE(back.size(), 96u) << text;
    EXPECT_NE(back, plain) << text;
  }
}

TEST_F(CipherFiles, OutputIsPrivateAndFileErrorsAreRaised) {
  Write(Path("plain"), Bytes(20, 1));
  TransformFile(Path("plain"), Path("enc"), key_, true);
  struct stat st {};
  ASSERT_EQ(::stat(Path("enc").c_str(), &st), 0);
  // Only the owner may read or write the result; the mask removes the file type bits from the
  // mode.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The input is missing, and the next check wants no output file left behind by the failed call.
  EXPECT_THROW(TransformFile(Path("missing"), Path("out"), key_, true), EInOutError);
  EXPECT_FALSE(fs::exists(Path("out")));
  EXPECT_THROW(TransformFile(Path("plain"), Path("no-such-folder/out"), key_, true), EInOutError);
}

}  // namespace

}  // namespace returncipher_test
