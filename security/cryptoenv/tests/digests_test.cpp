// MD5 and SHA-1: published values (RFC 1321, FIPS 180-1 and the files of
// python3-cryptography-vectors) in one call and as ONLY, the rules of the
// staged digest, and random stagings against the openssl tool.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "security/cryptoenv/qocry32.h"
#include "security/cryptoenv/tests/cryptotest.h"

namespace digests_test {

namespace {

Bytes fromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string toHex(const CDataBlock& b) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (unsigned int i = 0; i < b.length(); ++i) {
    s += digits[b.data()[i] >> 4];
    s += digits[b.data()[i] & 15];
  }
  return s;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::unique_ptr<CDigestAlg> make(const char* name) {
  return std::unique_ptr<CDigestAlg>(CDigestAlg::NewDigestAlg(JString(name)));
}

// The value of msg in one call.
std::string oneCall(CDigestAlg& alg, const Bytes& msg) {
  CDataBlock in = block(msg), out;
  EXPECT_EQ(alg.digest(in, out), 0);
  return toHex(out);
}

// The value of msg as one ONLY stage of a block of an environment that names
// the digest: the block holds the value afterwards.
std::string asOnly(CDigestAlg& alg, const Bytes& msg) {
  CCryptoEnv env(JString("DigestEnv"));
  env.digestAlg(&alg);
  CCryptoBlock b(&env, block(msg));
  EXPECT_EQ(b.digest(ONLY), 0);
  EXPECT_EQ(b.running(), 0);
  return toHex(b);
}

void expectValue(CDigestAlg& alg, const Bytes& msg, const std::string& value, const std::string& what) {
  EXPECT_EQ(oneCall(alg, msg), value) << what << " in one call";
  EXPECT_EQ(asOnly(alg, msg), value) << what << " as ONLY";
}

struct Vector {
  Bytes msg;
  std::string value;
  std::string where;
};

// The Len / Msg / MD records of a response file (byte-oriented messages).
std::vector<Vector> readVectors(const std::string& relative) {
  const std::string path = std::string(QOCRY_HASH_VECTORS) + "/" + relative;
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "known-answer file missing: " << path << " (install python3-cryptography-vectors)";
    return {};
  }
  std::vector<Vector> out;
  std::map<std::string, std::string> fields;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    const auto eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    fields[line.substr(0, eq)] = line.substr(eq + 3);
    if (line.rfind("MD = ", 0) != 0) continue;
    const size_t bits = std::stoul(fields.at("Len"));
    EXPECT_EQ(bits % 8, 0u) << path << ':' << lineNo;
    Bytes msg = fromHex(fields.at("Msg"));
    msg.resize(bits / 8);  // Len 0 comes with the message 00
    out.push_back({msg, fields.at("MD"), relative + ':' + std::to_string(lineNo)});
    fields.clear();
  }
  return out;
}

}  // namespace

TEST(DigestValues, Rfc1321Suite) {
  auto md5 = make("MD5");
  std::string digits;
  for (int i = 0; i < 8; ++i) digits += "1234567890";
  const struct {
    std::string msg;
    const char* value;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {digits, "57edf4a22be3c955ac49da2e2107b67a"},
      // 64 bytes as ONLY: the closing call finishes a message of whole blocks.
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
  };
  for (const auto& c : cases) expectValue(*md5, text(c.msg), c.value, '"' + c.msg + '"');
}

TEST(DigestValues, Fips180_1Examples) {
  auto sha = make("SHA-1");
  expectValue(*sha, text(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709", "empty");
  expectValue(*sha, text("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d", "abc");
  expectValue(*sha, text("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1", "448 bits");
  expectValue(*sha, text(std::string(64, 'a')), "0098ba824b5c16427bd7a1122a5a442a25ec644d", "64 bytes");
}

// Far beyond 16 bits: every byte of a one-call digest counts.
TEST(DigestValues, AMillionAInOneCall) {
  const Bytes million(1000000, 'a');
  expectValue(*make("SHA-1"), million, "34aa973cd4c4daa4f61eeb2bdbad27316534016f", "SHA-1");
  expectValue(*make("MD5"), million, "7707d6ae4e027c70eea2a935c2296f21", "MD5");
}

TEST(DigestValues, CryptographyVectorFiles) {
  const struct {
    const char* file;
    const char* alg;
    size_t at_least;
  } files[] = {
      {"MD5/rfc-1321.txt", "MD5", 7},
      {"SHA1/SHA1ShortMsg.rsp", "SHA-1", 65},
      {"SHA1/SHA1LongMsg.rsp", "SHA-1", 64},
  };
  for (const auto& f : files) {
    auto alg = make(f.alg);
    const auto vectors = readVectors(f.file);
    EXPECT_GE(vectors.size(), f.at_least) << f.file;
    for (const Vector& v : vectors) expectValue(*alg, v.msg, v.value, v.where);
  }
}

namespace {

// The staging rules hold alike for both digests.
class Staging : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    alg = make(GetParam());
    env.digestAlg(alg.get());
  }
  std::unique_ptr<CDigestAlg> alg;
  CCryptoEnv env{JString("StageEnv")};
};

Bytes pattern(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes out(n);
  for (auto& b : out) b = static_cast<unsigned char>(gen());
  return out;
}

}  // namespace

TEST_P(Staging, FirstAndLastGiveTheValueOfOnly) {
  const Bytes msg = pattern(200, 1);
  const std::string only = oneCall(*alg, msg);

  CCryptoBlock b(&env, msg.data(), 128);
  CDataBlock out(msg.data(), 5);  // not empty before
  ASSERT_EQ(alg->digest(b, out, FIRST), 0);
  EXPECT_EQ(out.length(), 0u);
  EXPECT_EQ(b.running(), 1);
  b.set(msg.data() + 128, 72);
  ASSERT_EQ(alg->digest(b, out, LAST), 0);
  EXPECT_EQ(toHex(out), only);
  EXPECT_EQ(b.running(), 0);

  // FIRST, NEXT, LAST on the block itself; it is empty between stages.
  CCryptoBlock c(&env, msg.data(), 64);
  ASSERT_EQ(c.digest(FIRST), 0);
  EXPECT_EQ(c.length(), 0u);
  c.set(msg.data() + 64, 128);
  ASSERT_EQ(c.digest(NEXT), 0);
  EXPECT_EQ(c.length(), 0u);
  EXPECT_EQ(c.running(), 1);
  c.set(msg.data() + 192, 8);
  ASSERT_EQ(c.digest(LAST), 0);
  EXPECT_EQ(toHex(c), only);

  // A LAST of whole blocks, and an empty LAST.
  CCryptoBlock d(&env, msg.data(), 64);
  ASSERT_EQ(d.digest(FIRST), 0);
  d.set(msg.data() + 64, 64);
  ASSERT_EQ(d.digest(LAST), 0);
  EXPECT_EQ(toHex(d), oneCall(*alg, Bytes(msg.begin(), msg.begin() + 128)));
  CCryptoBlock e(&env, msg.data(), 128);
  ASSERT_EQ(e.digest(FIRST), 0);
  ASSERT_EQ(e.digest(LAST), 0);
  EXPECT_EQ(toHex(e), oneCall(*alg, Bytes(msg.begin(), msg.begin() + 128)));
}

TEST_P(Staging, RefusedStagesChangeNothing) {
  const Bytes msg = pattern(228, 2);

  // FIRST with 100 bytes: 2, and the block does not run.
  CCryptoBlock b(&env, msg.data(), 100);
  EXPECT_EQ(b.digest(FIRST), 2);
  EXPECT_EQ(b.running(), 0);

  // LAST or NEXT on a fresh block, NEXT after LAST: 5.
  CCryptoBlock fresh(&env, msg.data(), 64);
  EXPECT_EQ(fresh.digest(LAST), 5);
  EXPECT_EQ(fresh.digest(NEXT), 5);
  ASSERT_EQ(fresh.digest(ONLY), 0);
  fresh.set(msg.data(), 64);
  EXPECT_EQ(fresh.digest(NEXT), 5);

  // A NEXT of 100 bytes on a running block: 2, still running, nothing fed.
  CCryptoBlock r(&env, msg.data(), 64);
  ASSERT_EQ(r.digest(FIRST), 0);
  r.set(msg.data() + 64, 100);
  EXPECT_EQ(r.digest(NEXT), 2);
  EXPECT_EQ(r.running(), 1);
  r.set(msg.data() + 64, 164);
  ASSERT_EQ(r.digest(LAST), 0);
  EXPECT_EQ(toHex(r), oneCall(*alg, msg));

  // No such stage.
  CCryptoBlock s(&env, msg.data(), 64);
  EXPECT_EQ(s.digest(static_cast<EQO_STAGE>(0)), 2);
  EXPECT_EQ(s.digest(static_cast<EQO_STAGE>(5)), 2);
  EXPECT_EQ(s.running(), 0);
}

TEST_P(Staging, FirstOnARunningBlockStartsAfresh) {
  const Bytes msg = pattern(192, 3);
  CCryptoBlock b(&env, msg.data(), 128);
  ASSERT_EQ(b.digest(FIRST), 0);
  b.set(msg.data() + 128, 64);
  ASSERT_EQ(b.digest(FIRST), 0);
  b.set(msg.data(), 0);
  ASSERT_EQ(b.digest(LAST), 0);
  EXPECT_EQ(toHex(b), oneCall(*alg, Bytes(msg.begin() + 128, msg.end())));
}

namespace {

// The value that `openssl dgst -<name> -r` gives for the file (no shell).
std::string opensslDigest(const char* name, const std::string& path) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const std::string option = std::string("-") + name;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execlp(QOCRY_OPENSSL_TOOL, QOCRY_OPENSSL_TOOL, "dgst", option.c_str(), "-r", path.c_str(), nullptr);
    _exit(127);
  }
  close(fds[1]);
  std::string output;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) output.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "openssl tool failed: " + output;
  return output.substr(0, output.find(' '));
}

}  // namespace

// Random lengths, cut into random whole-block FIRST and NEXT stages and a
// LAST of the rest, as the security module drives a block.
TEST_P(Staging, RandomStagingsAgreeWithTheOpensslTool) {
  const char* tool = std::string(GetParam()) == "MD5" ? "md5" : "sha1";
  std::mt19937 gen(20010701);
  char path[] = "/tmp/qocry32-digest-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  for (int round = 0; round < 12; ++round) {
    const size_t length = round == 0 ? 0 : gen() % (round < 6 ? 2000 : 150000);
    const Bytes msg = pattern(length, gen());
    ASSERT_EQ(ftruncate(fd, 0), 0);
    ASSERT_EQ(pwrite(fd, msg.data(), msg.size(), 0), static_cast<ssize_t>(msg.size()));

    std::string stages;
    CCryptoBlock b(&env);
    size_t at = 0;
    EQO_STAGE stage = FIRST;
    while (length - at >= 64 && gen() % 4 != 0) {
      const size_t blocks = 1 + gen() % std::min<size_t>((length - at) / 64, 256);
      b.set(msg.data() + at, static_cast<unsigned int>(64 * blocks));
      ASSERT_EQ(b.digest(stage), 0);
      stages += std::to_string(64 * blocks) + ' ';
      at += 64 * blocks;
      stage = NEXT;
    }
    b.set(msg.data() + at, static_cast<unsigned int>(length - at));
    ASSERT_EQ(b.digest(stage == FIRST ? ONLY : LAST), 0);
    EXPECT_EQ(toHex(b), opensslDigest(tool, path)) << length << " bytes in stages " << stages << "+ " << length - at;
  }
  close(fd);
  unlink(path);
}

INSTANTIATE_TEST_SUITE_P(Digests, Staging, ::testing::Values("MD5", "SHA-1"),
                         [](const auto& info) { return std::string(info.param) == "MD5" ? "MD5" : "SHA1"; });

}  // namespace digests_test
