// Behaviour of the exported DES functions: flags, lengths, chaining, the
// two-key function against libcrypto and the openssl tool, weak keys, key
// generation, the one-way function and the version record.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/des.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "security/des/des_schedule.h"
#include "security/des/tests/test_util.h"

namespace qodes_test::qodes32_test {

namespace {

// Checks the exported DES functions by comparing status, output, output length and IV with a
// reference. The reference is another call of the same library, libcrypto's DES, or the openssl
// tool run as a child process. Many requests go through the shared helpers, which copy key and
// input; tests of null units, in-place work and the older entry build their units by hand. A CBC
// call rewrites the caller's IV, so independent runs start from a fresh copy of the constant IV,
// while chaining tests pass the same copy on from call to call.
const Bytes kKey = fromHex("0123456789abcdef");
const Bytes kKey2 = fromHex("fedcba9876543210");
const Bytes kIv = fromHex("1234567890abcdef");

// ---------------------------------------------------------------- flags and lengths

TEST(QoDesCrypt, RefusesBadFlagsAndRaggedDecryption) {
  Bytes iv = kIv;
  // 0 names neither a mode nor a direction; the other three set both direction bits, 0x001 and
  // 0x002, without a mode, with ECB and with CBC. Key, input, room and IV are all acceptable here,
  // so only the flags can cause the refusal.
  for (short flags : {short(0), short(0x003), short(0x103), short(0x203)}) {
    EXPECT_EQ(single(flags, kKey, pattern(16, 1), iv.data(), 16).status, QODES_ERR_FLAGS) << flags;
    EXPECT_EQ(dbl(flags, concat(kKey, kKey2), pattern(16, 1), iv.data(), 16).status, QODES_ERR_FLAGS) << flags;
  }
  EXPECT_EQ(single(0x102, kKey, pattern(12, 1), nullptr, 16).status, QODES_ERR_LENGTH);
  EXPECT_EQ(single(0x202, kKey, pattern(12, 1), iv.data(), 16).status, QODES_ERR_LENGTH);
  EXPECT_EQ(dbl(0x102, concat(kKey, kKey2), pattern(12, 1), nullptr, 16).status, QODES_ERR_LENGTH);
  // The two-key function needs 0x100 for ECB.
  EXPECT_EQ(dbl(0x001, concat(kKey, kKey2), pattern(16, 1), nullptr, 16).status, QODES_ERR_FLAGS);
  EXPECT_EQ(dbl(0x002, concat(kKey, kKey2), pattern(16, 1), nullptr, 16).status, QODES_ERR_FLAGS);
  EXPECT_EQ(toHex(iv), toHex(kIv));
}

// The output for 12 bytes must equal that for the same bytes followed by four zeros, and so must
// the final IV. The added zeros leave no mark in the ciphertext, so decryption gives back 16 bytes
// and the caller has to remember the true length.
TEST(QoDesCrypt, RaggedEncryptionIsCompletedWithZeros) {
  // 12 bytes in a buffer of exactly 12: two blocks out, nothing read beyond.
  const Bytes in = pattern(12, 2);
  Bytes padded = in;
  padded.resize(16, 0);
  for (short flags : {short(0x101), short(0x201)}) {
    Bytes iv1 = kIv, iv2 = kIv;
    Result r = single(flags, kKey, in, iv1.data(), 16);
    ASSERT_EQ(r.status, QODES_OK);
    EXPECT_EQ(r.out.size(), 16u);
    EXPECT_EQ(toHex(r.out), toHex(single(flags, kKey, padded, iv2.data(), 16).out));
    EXPECT_EQ(toHex(iv1), toHex(iv2));
  }
  Result r = dbl(0x101, concat(kKey, kKey2), in, nullptr, 16);
  ASSERT_EQ(r.status, QODES_OK);
  EXPECT_EQ(toHex(r.out), toHex(dbl(0x101, concat(kKey, kKey2), padded, nullptr, 16).out));
}

// Room is judged after rounding the input up to whole blocks. 9 input bytes need 16 of output, and
// 32761 need 32768, one more than a signed 16-bit length can hold, so that call fails even with
// the largest room a unit can state.
TEST(QoDesCrypt, ChecksEveryLength) {
  Bytes iv = kIv;
  // A key unit shorter than one DES key.
  for (size_t n : {0, 1, 7})
    EXPECT_EQ(single(0x101, pattern(n, 3), pattern(8, 1), iv.data(), 8).status, QODES_ERR_LENGTH) << n;
  for (size_t n : {0, 8, 15, 17, 24})
    EXPECT_EQ(dbl(0x101, pattern(n, 3), pattern(8, 1), iv.data(), 8).status, QODES_ERR_LENGTH) << n;
  // Output room smaller than what would be written.
  EXPECT_EQ(single(0x101, kKey, pattern(12, 1), nullptr, 12).status, QODES_ERR_LENGTH);
  EXPECT_EQ(single(0x201, kKey, pattern(16, 1), iv.data(), 15).status, QODES_ERR_LENGTH);
  EXPECT_EQ(dbl(0x101, concat(kKey, kKey2), pattern(9, 1), nullptr, 15).status, QODES_ERR_LENGTH);
  EXPECT_EQ(dbl(0x201, concat(kKey, kKey2), pattern(16, 1), iv.data(), 8).status, QODES_ERR_LENGTH);
  // A result longer than a unit can hold.
  EXPECT_EQ(single(0x101, kKey, pattern(32761, 1), nullptr, 32767).status, QODES_ERR_LENGTH);
  EXPECT_EQ(toHex(iv), toHex(kIv));

  // Null and negative units, null IV in CBC.
  Bytes key = kKey, in = pattern(8, 1), out(8);
  TQOCRY_UNIT k = unit(key), i = unit(in), o = unit(out);
  TQOCRY_UNIT negative{-8, in.data()}, nobytes{8, nullptr};
  EXPECT_EQ(QoDesCrypt(0x101, nullptr, &i, &o, nullptr), QODES_ERR_LENGTH);
  EXPECT_EQ(QoDesCrypt(0x101, &k, nullptr, &o, nullptr), QODES_ERR_LENGTH);
  EXPECT_EQ(QoDesCrypt(0x101, &k, &i, nullptr, nullptr), QODES_ERR_LENGTH);
  EXPECT_EQ(QoDesCrypt(0x101, &k, &negative, &o, nullptr), QODES_ERR_LENGTH);
  EXPECT_EQ(QoDesCrypt(0x101, &k, &nobytes, &o, nullptr), QODES_ERR_LENGTH);
  EXPECT_EQ(QoDesCrypt(0x101, &k, &i, &nobytes, nullptr), QODES_ERR_LENGTH);
  EXPECT_EQ(QoDesCrypt(0x201, &k, &i, &o, nullptr), QODES_ERR_LENGTH);
  EXPECT_EQ(o.length, 8);
}

// With 20 bytes, code that works in whole blocks could handle 16 and silently lose the last 4, so
// both directions must refuse. Single DES differs: its CBC encryption completes the block with
// zeros. The room of 24 holds three blocks, so it is not the cause of the refusal.
TEST(QoDesDblCrypt, CbcRefusesRaggedInputInsteadOfDroppingBytes) {
  Bytes iv = kIv;
  EXPECT_EQ(dbl(0x201, concat(kKey, kKey2), pattern(20, 4), iv.data(), 24).status, QODES_ERR_LENGTH);
  EXPECT_EQ(dbl(0x202, concat(kKey, kKey2), pattern(20, 4), iv.data(), 24).status, QODES_ERR_LENGTH);
  EXPECT_EQ(toHex(iv), toHex(kIv));
}

TEST(QoDesCrypt, EmptyInputAndNoDirectionBit) {
  // The temporary copy of kIv lives until the end of the full expression, so its pointer stays
  // valid during the call. With no blocks to process, an output room of 0 is enough.
  Result r = single(0x201, kKey, {}, Bytes(kIv).data(), 0);
  EXPECT_EQ(r.status, QODES_OK);
  EXPECT_TRUE(r.out.empty());
  // Neither direction bit: single DES encrypts.
  const Bytes in = pattern(16, 5);
  EXPECT_EQ(toHex(single(0x100, kKey, in, nullptr, 16).out), toHex(single(0x101, kKey, in, nullptr, 16).out));
}

// The list ends with two refused flag words, 0x003 and 0. Both output buffers start out equal, so
// comparing them and the lengths covers failures as well as results.
TEST(QoDesCrypt, OldEntryBehavesTheSame) {
  const Bytes in = pattern(40, 6);
  for (unsigned short flags : {0x101, 0x102, 0x201, 0x202, 0x003, 0}) {
    Bytes key = kKey, a = in, b(40), c(40), iv1 = kIv, iv2 = kIv;
    TQOCRY_UNIT k = unit(key), i = unit(a), o1 = unit(b), o2 = unit(c);
    EXPECT_EQ(QoDesCryptOld(flags, &k, &i, &o1, iv1.data()),
              QoDesCrypt(static_cast<short>(flags), &k, &i, &o2, iv2.data()));
    EXPECT_EQ(toHex(b), toHex(c));
    EXPECT_EQ(o1.length, o2.length);
    EXPECT_EQ(toHex(iv1), toHex(iv2));
  }
}

TEST(QoDesCrypt, LongKeyUnitUsesItsFirstEightBytes) {
  // Against libcrypto's DES under the first 8 bytes alone, through both
  // entries, in both directions and both modes.
  const Bytes in = pattern(24, 9);
  for (size_t n : {9, 16, 24}) {
    // The tail is 1, 8 or 16 pattern bytes. If it entered the schedule, or if a 16-byte unit
    // switched to two-key DES, the output would differ from the reference made from kKey alone.
    const Bytes longKey = concat(kKey, pattern(n - 8, 10));
    DES_cblock kb;
    std::memcpy(kb, kKey.data(), 8);
    DES_key_schedule ks;
    DES_set_key_unchecked(&kb, &ks);
    for (unsigned short flags : {0x101, 0x102, 0x201, 0x202}) {
      const int enc = (flags & 0x002) ? DES_DECRYPT : DES_ENCRYPT;
      Bytes expected(in.size());
      DES_cblock chain;
      // DES_ncbc_encrypt writes the last ciphertext block back into the IV it is given, so it gets
      // a copy made anew for each flag word.
      std::memcpy(chain, kIv.data(), 8);
      if (flags & 0x200) {
        DES_ncbc_encrypt(in.data(), expected.data(), static_cast<long>(in.size()), &ks, &chain, enc);
      } else {
        for (size_t off = 0; off < in.size(); off += 8) {
          DES_cblock block;
          std::memcpy(block, in.data() + off, 8);
          DES_ecb_encrypt(&block, reinterpret_cast<DES_cblock*>(expected.data() + off), &ks, enc);
        }
      }
      Bytes iv1 = kIv, iv2 = kIv, key = longKey, src = in, out1(24), out2(24);
      TQOCRY_UNIT k = unit(key), i = unit(src), o1 = unit(out1), o2 = unit(out2);
      ASSERT_EQ(QoDesCrypt(static_cast<short>(flags), &k, &i, &o1, iv1.data()), QODES_OK) << n << " " << flags;
      ASSERT_EQ(QoDesCryptOld(flags, &k, &i, &o2, iv2.data()), QODES_OK) << n << " " << flags;
      EXPECT_EQ(toHex(out1), toHex(expected)) << n << " " << flags;
      EXPECT_EQ(toHex(out2), toHex(expected)) << n << " " << flags;
      EXPECT_EQ(o1.length, 24);
      EXPECT_EQ(o2.length, 24);
    }
  }
  // Seven bytes are not a key, through either entry.
  Bytes shortKey = pattern(7, 3), src = in, out(24), iv = kIv;
  TQOCRY_UNIT k = unit(shortKey), i = unit(src), o = unit(out);
  EXPECT_EQ(QoDesCrypt(0x101, &k, &i, &o, iv.data()), QODES_ERR_LENGTH);
  EXPECT_EQ(QoDesCryptOld(0x101, &k, &i, &o, iv.data()), QODES_ERR_LENGTH);
}

// ---------------------------------------------------------------- chaining and IV

TEST(QoDesCrypt, TwoCbcCallsChainLikeOne) {
  const Bytes plain = pattern(48, 7);
  struct Case {
    bool two;
    short enc, dec;
  };
  for (Case c : {Case{false, 0x201, 0x202}, Case{true, 0x201, 0x202}}) {
    const Bytes key = c.two ? concat(kKey, kKey2) : kKey;
    auto run = [&](short flags, const Bytes& in, unsigned char* iv) {
      return c.two ? dbl(flags, key, in, iv, in.size()) : single(flags, key, in, iv, in.size());
    };
    Bytes ivWhole = kIv;
    const Bytes whole = run(c.enc, plain, ivWhole.data()).out;
    Bytes iv = kIv;
    // The second call must start from the IV this one leaves, which is ciphertext bytes 16 to 23.
    // Resetting iv between the two would make the fourth block differ from the single run.
    const Bytes first = run(c.enc, Bytes(plain.begin(), plain.begin() + 24), iv.data()).out;
    const Bytes second = run(c.enc, Bytes(plain.begin() + 24, plain.end()), iv.data()).out;
    EXPECT_EQ(toHex(concat(first, second)), toHex(whole));
    EXPECT_EQ(toHex(iv), toHex(Bytes(whole.end() - 8, whole.end())));
    EXPECT_EQ(toHex(ivWhole), toHex(iv));

    iv = kIv;
    const Bytes p1 = run(c.dec, Bytes(whole.begin(), whole.begin() + 24), iv.data()).out;
    const Bytes p2 = run(c.dec, Bytes(whole.begin() + 24, whole.end()), iv.data()).out;
    EXPECT_EQ(toHex(concat(p1, p2)), toHex(plain));
    // Decryption also leaves the last ciphertext block in the IV, not the plaintext it wrote,
    // because CBC chains on ciphertext in both directions.
    EXPECT_EQ(toHex(iv), toHex(Bytes(whole.end() - 8, whole.end())));
  }
}

TEST(QoDesCrypt, EcbLeavesIvAndWorksInPlace) {
  Bytes iv = kIv;
  const Bytes plain = pattern(32, 8);
  const Bytes cipher = single(0x101, kKey, plain, iv.data(), 32).out;
  EXPECT_EQ(toHex(iv), toHex(kIv));
  // In place, CBC: the same buffer as input and output.
  Bytes buf = plain, key = kKey;
  Bytes iv1 = kIv, iv2 = kIv;
  TQOCRY_UNIT k = unit(key), b = unit(buf);
  // b is both input and output unit: its length is read as the byte count and then set to the
  // bytes written, 32 both times, so the decryption below can reuse it. Deciphering in place needs
  // each ciphertext block kept before it is overwritten, since the following block is XORed with
  // it.
  ASSERT_EQ(QoDesCrypt(0x201, &k, &b, &b, iv1.data()), QODES_OK);
  EXPECT_EQ(toHex(buf), toHex(single(0x201, kKey, plain, iv2.data(), 32).out));
  iv1 = kIv;
  ASSERT_EQ(QoDesCrypt(0x202, &k, &b, &b, iv1.data()), QODES_OK);
  EXPECT_EQ(toHex(buf), toHex(plain));
}

// ---------------------------------------------------------------- two-key triple DES

TEST(QoDesDblCrypt, EqualHalvesGiveSingleDes) {
  // With K1 = K2 the middle decryption undoes the first encryption, so E(D(E(x))) is just E(x),
  // and both functions must agree on output and IV.
  const Bytes in = pattern(40, 9);
  for (short flags : {short(0x101), short(0x102), short(0x201), short(0x202)}) {
    Bytes iv1 = kIv, iv2 = kIv;
    Result a = dbl(flags, concat(kKey, kKey), in, iv1.data(), 40);
    Result b = single(flags, kKey, in, iv2.data(), 40);
    ASSERT_EQ(a.status, QODES_OK);
    EXPECT_EQ(toHex(a.out), toHex(b.out)) << flags;
    EXPECT_EQ(toHex(iv1), toHex(iv2)) << flags;
  }
}

// The steps are chained with &&, so the first failure stops the rest, and ok also covers a failed
// allocation. The context is freed on either path. A failure is recorded and yields an empty
// result.
Bytes evpCrypt(const EVP_CIPHER* cipher, bool encrypt, const Bytes& key, const Bytes* iv, const Bytes& in) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  Bytes out(in.size() + 16);
  int n1 = 0, n2 = 0;
  bool ok = ctx && EVP_CipherInit_ex(ctx, cipher, nullptr, key.data(), iv ? iv->data() : nullptr, encrypt) == 1 &&
            EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
            EVP_CipherUpdate(ctx, out.data(), &n1, in.data(), static_cast<int>(in.size())) == 1 &&
            EVP_CipherFinal_ex(ctx, out.data() + n1, &n2) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) {
    ADD_FAILURE() << "libcrypto refused the reference operation";
    return {};
  }
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

TEST(QoDesDblCrypt, MatchesLibcryptoDesEde) {
  for (std::uint32_t s = 0; s < 40; ++s) {
    const Bytes key = pattern(16, 100 + s), iv0 = pattern(8, 200 + s);
    // s % 9 gives 0 to 8 blocks, so the messages run from empty, first at s = 0 and again at s =
    // 9, up to 64 bytes.
    const Bytes plain = pattern(8 * (s % 9), 300 + s);
    Bytes iv = iv0;
    Result cbc = dbl(0x201, key, plain, iv.data(), plain.size());
    ASSERT_EQ(cbc.status, QODES_OK);
    EXPECT_EQ(toHex(cbc.out), toHex(evpCrypt(EVP_des_ede_cbc(), true, key, &iv0, plain)));
    iv = iv0;
    EXPECT_EQ(toHex(dbl(0x202, key, cbc.out, iv.data(), plain.size()).out), toHex(plain));

    Result ecb = dbl(0x101, key, plain, nullptr, plain.size());
    EXPECT_EQ(toHex(ecb.out), toHex(evpCrypt(EVP_des_ede_ecb(), true, key, nullptr, plain)));
    EXPECT_EQ(toHex(dbl(0x102, key, ecb.out, nullptr, plain.size()).out), toHex(plain));
  }
}

// Runs the openssl tool on a fixed argument vector (no shell) over temporary files.
Bytes opensslTool(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& in) {
  char inPath[] = "/tmp/qodes32-in-XXXXXX";
  char outPath[] = "/tmp/qodes32-out-XXXXXX";
  const int inFd = mkstemp(inPath);
  const int outFd = mkstemp(outPath);
  Bytes result;
  if (inFd < 0 || outFd < 0) {
    ADD_FAILURE() << "cannot make temporary files";
  } else if (write(inFd, in.data(), in.size()) != static_cast<ssize_t>(in.size())) {
    ADD_FAILURE() << "cannot write " << inPath;
  } else {
    const std::string keyHex = toHex(key), ivHex = toHex(iv);
    const char* argv[] = {QODES_OPENSSL_TOOL,
                          "enc",
                          encrypt ? "-e" : "-d",
                          "-des-ede-cbc",
                          "-nopad",
                          "-K",
                          keyHex.c_str(),
                          "-iv",
                          ivHex.c_str(),
                          "-in",
                          inPath,
                          "-out",
                          outPath,
                          nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
      // execv returns only on failure. _exit then ends the child at once, without running exit
      // handlers or flushing stream buffers inherited from the parent, and 127 reaches the parent
      // as a failing exit code.
      execv(argv[0], const_cast<char* const*>(argv));
      _exit(127);
    }
    int status = 0;
    // Only a normal exit with code 0 counts as success; a failed fork or wait, death by a signal
    // and the child's 127 are all reported. The printed status is the raw wait word, so on Linux
    // an exit code of 127 shows as 32512.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ADD_FAILURE() << "openssl tool failed (" << QODES_OPENSSL_TOOL << "), status " << status;
    } else {
      std::ifstream f(outPath, std::ios::binary);
      result.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
  }
  if (inFd >= 0) {
    close(inFd);
    unlink(inPath);
  }
  if (outFd >= 0) {
    close(outFd);
    unlink(outPath);
  }
  return result;
}

TEST(QoDesDblCrypt, MatchesOpensslToolDesEdeCbc) {
  for (std::uint32_t s = 0; s < 3; ++s) {
    const Bytes key = pattern(16, 400 + s), iv0 = pattern(8, 500 + s);
    const Bytes plain = pattern(8 * (1 + 7 * s), 600 + s);
    Bytes iv = iv0;
    Result cbc = dbl(0x201, key, plain, iv.data(), plain.size());
    ASSERT_EQ(cbc.status, QODES_OK);
    EXPECT_EQ(toHex(cbc.out), toHex(opensslTool(true, key, iv0, plain)));
    EXPECT_EQ(toHex(plain), toHex(opensslTool(false, key, iv0, cbc.out)));
  }
}

// ---------------------------------------------------------------- weak keys

const char* const kWeakAndSemiWeak[] = {"0101010101010101", "fefefefefefefefe", "e0e0e0e0f1f1f1f1", "1f1f1f1f0e0e0e0e",
                                        "01fe01fe01fe01fe", "fe01fe01fe01fe01", "1fe01fe00ef10ef1", "e01fe01ff10ef10e",
                                        "01e001e001f101f1", "e001e001f101f101", "1ffe1ffe0efe0efe", "fe1ffe1ffe0efe0e",
                                        "011f011f010e010e", "1f011f010e010e01", "e0fee0fef1fef1fe", "fee0fee0fef1fef1"};

QoDesStatus check(Bytes key) {
  TQOCRY_UNIT k = unit(key);
  return QoDesCheckKey(&k);
}

TEST(QoDesCheckKey, RefusesEveryWeakAndSemiWeakKey) {
  for (const char* hex : kWeakAndSemiWeak) {
    const Bytes weak = fromHex(hex);
    EXPECT_EQ(check(weak), QODES_WEAK_KEY) << hex;
    EXPECT_EQ(check(concat(weak, kKey)), QODES_WEAK_KEY) << hex;
    EXPECT_EQ(check(concat(kKey, weak)), QODES_WEAK_KEY) << hex;
    // The same key with its parity bits flipped is just as weak.
    Bytes flipped = weak;
    // The lowest bit of a DES key byte is parity and does not enter the schedule: 01 becomes 00
    // and fe becomes ff, with unchanged round keys. A check that compared whole bytes against a
    // table would miss these forms.
    for (auto& b : flipped) b ^= 1;
    EXPECT_EQ(check(flipped), QODES_WEAK_KEY) << hex;
  }
  EXPECT_EQ(check(fromHex("0000000000000000")), QODES_WEAK_KEY);
  EXPECT_EQ(check(concat(kKey, fromHex("fefefefefefefefe"))), QODES_WEAK_KEY);
}

TEST(QoDesCheckKey, AcceptsOrdinaryKeysAndChecksLength) {
  EXPECT_EQ(check(kKey), QODES_OK);
  EXPECT_EQ(check(concat(kKey, kKey2)), QODES_OK);
  EXPECT_EQ(check(fromHex("1f1f01010e0e0101")), QODES_OK);  // possibly weak only
  // 24 is a whole number of DES keys and is still refused, since only 8 and 16 are accepted. 9
  // shows that a longer unit is not cut to its first 8 bytes, as QoDesCrypt does.
  for (size_t n : {0, 7, 9, 10, 15, 24}) EXPECT_EQ(check(pattern(n, 1)), QODES_ERR_LENGTH) << n;
  EXPECT_EQ(QoDesCheckKey(nullptr), QODES_ERR_LENGTH);
  TQOCRY_UNIT nobytes{8, nullptr};
  EXPECT_EQ(QoDesCheckKey(&nobytes), QODES_ERR_LENGTH);
}

// ---------------------------------------------------------------- key generation

TEST(QoDesKeyGen, GivesVariedKeysThatPassTheScreen) {
  std::set<std::string> seen;
  unsigned highBits = 0;
  const int draws = 2000;
  for (int i = 0; i < draws; ++i) {
    Bytes key(8, 0);
    ASSERT_EQ(QoDesKeyGen(key.data()), QODES_OK);
    EXPECT_GE(qodes::distinctRoundKeys(key.data()), qodes::kMinDistinctRoundKeys);
    EXPECT_EQ(check(key), QODES_OK) << toHex(key);
    seen.insert(toHex(key));
    // Collects bit 7 of bytes 1, 3, 5 and 7 over all draws, where one set bit is enough. For
    // random bits, 8000 zeros in a row are practically impossible, so a result of 0 means those
    // bits are stuck.
    for (int b : {1, 3, 5, 7}) highBits |= key[b] & 0x80;
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(draws));
  // Every bit is random: the high bit of the odd bytes is not stuck at 0.
  EXPECT_NE(highBits, 0u);
  EXPECT_EQ(QoDesKeyGen(nullptr), QODES_ERR_LENGTH);
}

// ---------------------------------------------------------------- one-way function

// The one-way function written out from its definition on libcrypto's DES.
Bytes owfHalf(Bytes s, const Bytes& d, int n) {
  // The bound is inclusive, so n = 1 runs two rounds: s1 = E(key, d) XOR d, then s2 = E(s1, d) XOR
  // d. The data block stays the same; the state serves as the next key.
  for (int round = 0; round <= n; ++round) {
    DES_cblock k, in, out;
    std::memcpy(k, s.data(), 8);
    std::memcpy(in, d.data(), 8);
    DES_key_schedule ks;
    // From the second round on the key is a computed state with arbitrary parity, which a checking
    // key setup could refuse.
    DES_set_key_unchecked(&k, &ks);
    DES_ecb_encrypt(&in, &out, &ks, DES_ENCRYPT);
    for (int i = 0; i < 8; ++i) s[i] = out[i] ^ d[i];
  }
  return s;
}

struct OwfResult {
  QoDesStatus status;
  Bytes out;
};

// The 0xcc filling shows whether a refused call wrote to the output. The IV is a marker as well
// and must come back unchanged, and the output length must equal the room on success and failure
// alike.
OwfResult owf(Bytes key, Bytes data, short n, size_t outLen) {
  Bytes out(outLen, 0xcc), iv(8, 0x5a);
  TQOCRY_UNIT k = unit(key), d = unit(data), o = unit(out);
  // Braced initialisers are evaluated left to right, so out is copied after the call has filled
  // it. If the members of OwfResult were swapped, the copy would hold only the filling.
  OwfResult r{QoDesOWF(&k, &d, n, &o, iv.data()), out};
  EXPECT_EQ(toHex(iv), "5a5a5a5a5a5a5a5a");
  EXPECT_EQ(o.length, static_cast<short>(outLen));
  return r;
}

TEST(QoDesOWF, ChecksArgumentsInOrder) {
  struct Case {
    size_t key, data, out;
    short n;
    QoDesStatus want;
  };
  // The rows fix the order count, key, data, output. {9, 3, 3, -1} is wrong in all four and
  // reports the count; {8, 16, 16, 1} has data and output too long for an 8-byte key and reports
  // the data. 32766 is the largest count and runs 32767 rounds.
  const Case cases[] = {
      {8, 8, 8, 0, QODES_ERR_OWF_COUNT},  {8, 8, 8, 32767, QODES_ERR_OWF_COUNT},
      {9, 3, 3, -1, QODES_ERR_OWF_COUNT}, {10, 8, 8, 1, QODES_ERR_OWF_KEY},
      {16, 12, 8, 1, QODES_ERR_OWF_DATA}, {16, 16, 24, 1, QODES_ERR_OWF_OUT},
      {8, 16, 8, 1, QODES_ERR_OWF_DATA},  {8, 8, 16, 1, QODES_ERR_OWF_OUT},
      {8, 16, 16, 1, QODES_ERR_OWF_DATA}, {8, 8, 8, 32766, QODES_OK},
      {16, 8, 16, 1, QODES_OK},
  };
  for (const Case& c : cases) {
    OwfResult r = owf(pattern(c.key, 1), pattern(c.data, 2), c.n, c.out);
    EXPECT_EQ(r.status, c.want) << c.key << "/" << c.data << "/" << c.out << "/" << c.n;
    if (c.want != QODES_OK) {
      EXPECT_EQ(toHex(r.out), toHex(Bytes(c.out, 0xcc)));
    }
  }
  Bytes key = kKey, out(8);
  TQOCRY_UNIT k = unit(key), o = unit(out);
  EXPECT_EQ(QoDesOWF(&k, nullptr, 1, &o, nullptr), QODES_ERR_OWF_DATA);
  EXPECT_EQ(QoDesOWF(nullptr, &k, 1, &o, nullptr), QODES_ERR_OWF_KEY);
  EXPECT_EQ(QoDesOWF(&k, &k, 1, nullptr, nullptr), QODES_ERR_OWF_OUT);
}

TEST(QoDesOWF, FollowsItsDefinition) {
  const Bytes k1 = pattern(8, 11), k2 = pattern(8, 12), d1 = pattern(8, 13), d2 = pattern(8, 14);
  for (short n : {short(1), short(2), short(37)}) {
    const Bytes s1 = owfHalf(k1, d1, n);
    EXPECT_EQ(toHex(owf(k1, d1, n, 8).out), toHex(s1));

    // Two keys, 16-byte data and output: both halves side by side.
    EXPECT_EQ(toHex(owf(concat(k1, k2), concat(d1, d2), n, 16).out), toHex(concat(s1, owfHalf(k2, d2, n))));

    // 8-byte data with a two-key state: both halves run over the same block.
    EXPECT_EQ(toHex(owf(concat(k1, k2), d1, n, 16).out), toHex(concat(s1, owfHalf(k2, d1, n))));

    // Two keys into an 8-byte output: the XOR of the halves.
    Bytes x = s1, h2 = owfHalf(k2, d2, n);
    // Folding keeps the output at 8 bytes while both keys still affect it.
    for (int i = 0; i < 8; ++i) x[i] ^= h2[i];
    EXPECT_EQ(toHex(owf(concat(k1, k2), concat(d1, d2), n, 8).out), toHex(x));
  }
}

// ---------------------------------------------------------------- version

TEST(QoDesVersion, FillsTheRecord) {
  TQO_VERSION v;
  // Filled beforehand so that bytes the function leaves unwritten stand out as 0xcc in the zero
  // check below.
  std::memset(&v, 0xcc, sizeof v);
  QoDesVersion(&v);
  EXPECT_EQ(std::string(v.name), std::string("/libqodes32.so").substr(0, sizeof v.name - 1));
  EXPECT_STREQ(v.description, "DES Cryptographic Functions");
  EXPECT_EQ(v.versionMajor, 1);
  EXPECT_EQ(v.versionMinor, 4);
  const auto* raw = reinterpret_cast<const unsigned char*>(&v);
  // The description has 27 characters, so this checks bytes 40 to 75 of the record.
  for (size_t i = std::strlen(v.description) + 13; i < 76; ++i) EXPECT_EQ(raw[i], 0) << i;
  QoDesVersion(nullptr);
}

}  // namespace

}  // namespace qodes_test::qodes32_test
