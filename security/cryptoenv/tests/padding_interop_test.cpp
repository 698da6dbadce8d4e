// The block paddings against the openssl tool, which does the RSA: our
// PKCS #1 blocks become signatures and cryptograms that openssl accepts, its
// signatures and cryptograms de-pad to the digest, and ISO/IEC 9796-1 blocks
// come back through a raw RSA signature.
//
// The raw private-key operation is `pkeyutl -decrypt` without padding:
// OpenSSL 3.0's `pkeyutl -sign` takes no input longer than a digest, and
// m^d mod n is the same operation whatever it is called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "security/asn1/tests/tool_run.h"
#include "security/cryptoenv/tests/cryptotest.h"

namespace padding_interop_test {

namespace {

// One row of the digest table: digestOf takes the first name and `openssl dgst` the second, so
// both sides hash a message with the same algorithm.
struct DigestTool {
  const char* ours;
  const char* option;  // of openssl dgst
};
// The tests below loop over both rows because the two digests differ in length, 20 and 16 bytes,
// and so in the number of padding bytes around them.
const DigestTool kDigests[] = {{"SHA-1", "-sha1"}, {"MD5", "-md5"}};

// One RSA key serves the whole suite, since making it is the slow step. The tests share the folder
// and reuse file names such as "msg", "block" and "sig", so each writes or has openssl write a
// file before it reads it.
class OpensslRsa : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_dir = new ScratchDir;
    ASSERT_EQ(
        openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024", "-out", path("key.pem")}).status,
        0);
    ASSERT_EQ(openssl({"pkey", "-in", path("key.pem"), "-pubout", "-out", path("pub.pem")}).status, 0);
    const ToolRun modulus = openssl({"rsa", "-in", path("key.pem"), "-noout", "-modulus"});
    ASSERT_EQ(modulus.status, 0);
    // openssl prints "Modulus=" and then hexadecimal digits, so the text after the equals sign
    // gives the block length in bytes: 1024 bits are 256 digits, hence 128. Raw RSA takes blocks
    // of exactly this length.
    s_k = static_cast<unsigned int>(hex(modulus.out.substr(modulus.out.find('=') + 1).c_str()).size());
  }
  static void TearDownTestSuite() { delete s_dir; }

  static std::string path(const std::string& name) { return *s_dir / name; }
  static ToolRun openssl(std::vector<std::string> args) {
    args.insert(args.begin(), QOCRY_OPENSSL_TOOL);
    return runTool(args, *s_dir);
  }
  // Runs openssl and expects it to succeed.
  static void mustRun(const std::vector<std::string>& args) {
    // Expects at least two arguments, as the message names the first two. A fatal assertion leaves
    // only this helper, so the calling test runs on after a failed command and later checks may
    // fail in its wake.
    const ToolRun r = openssl(args);
    ASSERT_EQ(r.status, 0) << args[0] << " " << args[1] << ": " << r.err;
  }
  static void put(const std::string& name, const Bytes& b) { writeFile(path(name), str(b)); }
  static Bytes take(const std::string& name) { return bytes(readFile(path(name))); }

  // Owned by the suite: made in SetUpTestSuite, deleted in TearDownTestSuite, and static because
  // both of these are.
  static ScratchDir* s_dir;
  static unsigned int s_k;
};

ScratchDir* OpensslRsa::s_dir = nullptr;
unsigned int OpensslRsa::s_k = 0;

// Appended to a pkeyutl command, this turns its own padding off, so the whole block goes through
// the modular exponentiation and comes out with its padding bytes still there.
const std::vector<std::string> kRaw = {"-pkeyopt", "rsa_padding_mode:none"};

// Takes the left list by value and extends that copy, so kRaw itself stays as it is. Callers spell
// out the vector type on the left because a bare braced list cannot be an operand.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(OpensslRsa, OurTypeOneBlockMakesASignatureOpensslVerifies) {
  for (const DigestTool& d : kDigests) {
    SCOPED_TRACE(d.ours);
    const Bytes msg = randomBytes(300);
    put("msg", msg);
    // Type 1 padding is made of fixed 0xFF bytes, so no random generator is needed.
    CPKCSBlockPadAlg pkcs(nullptr);
    // The length of the output block tells padBlock how long to pad: for SHA-1 the 128 bytes are 3
    // fixed ones, 90 of padding and 35 of DigestInfo.
    CDataBlock digest = block(digestOf(d.ours, msg)), padded = zeros(s_k);
    ASSERT_EQ(pkcs.padBlock(digest, padded, CBlkPadAlg::PAD_PRIVATE), 0);
    put("block", bytesOf(padded));
    mustRun(std::vector<std::string>{"pkeyutl", "-decrypt", "-inkey", path("key.pem"), "-in", path("block"), "-out",
                                     path("sig")} +
            kRaw);
    const ToolRun verify =
        openssl({"dgst", d.option, "-verify", path("pub.pem"), "-signature", path("sig"), path("msg")});
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_NE(verify.out.find("Verified OK"), std::string::npos) << verify.out;
  }
}

TEST_F(OpensslRsa, OpensslSignaturesDePadToTheDigest) {
  for (const DigestTool& d : kDigests) {
    SCOPED_TRACE(d.ours);
    const Bytes msg = randomBytes(500);
    put("msg", msg);
    mustRun({"dgst", d.option, "-sign", path("key.pem"), "-out", path("sig"), path("msg")});
    mustRun(std::vector<std::string>{"pkeyutl", "-verifyrecover", "-pubin", "-inkey", path("pub.pem"), "-in",
                                     path("sig"), "-out", path("recovered")} +
            kRaw);
    CPKCSBlockPadAlg pkcs(nullptr);
    // The output starts with room for the longer digest. For MD5 the last comparison holds only if
    // dePadBlock shortens it from 20 to 16 bytes.
    CDataBlock recovered = block(take("recovered")), out = zeros(20);
    ASSERT_EQ(recovered.length(), s_k);
    ASSERT_EQ(pkcs.dePadBlock(recovered, out, CBlkPadAlg::DEPAD_PUBLIC), 0);
    EXPECT_EQ(bytesOf(out), digestOf(d.ours, msg));
  }
}

TEST_F(OpensslRsa, TypeTwoBlocksBothWays) {
  for (const DigestTool& d : kDigests) {
    SCOPED_TRACE(d.ours);
    const Bytes digest = digestOf(d.ours, randomBytes(64));
    // The block carries the DigestInfo and not the bare digest, and openssl strips the padding
    // alone, so this is what its plaintext is compared with.
    CDataBlock info;
    ASSERT_EQ(DigestInfo::build(block(digest), info), 0);

    // Ours, enciphered raw: openssl's PKCS #1 decipherment finds the
    // DigestInfo.
    ScriptedRandGen rng(randomBytes(256));
    CPKCSBlockPadAlg pkcs(&rng);
    CDataBlock in = block(digest), padded = zeros(s_k);
    ASSERT_EQ(pkcs.padBlock(in, padded, CBlkPadAlg::PAD_PUBLIC), 0);
    put("block", bytesOf(padded));
    mustRun(std::vector<std::string>{"pkeyutl", "-encrypt", "-pubin", "-inkey", path("pub.pem"), "-in", path("block"),
                                     "-out", path("cipher")} +
            kRaw);
    // Without kRaw, pkeyutl applies PKCS #1 version 1.5 padding to RSA by default, so here openssl
    // itself checks and removes our type 2 padding.
    mustRun({"pkeyutl", "-decrypt", "-inkey", path("key.pem"), "-in", path("cipher"), "-out", path("plain")});
    EXPECT_EQ(toHex(take("plain")), toHex(bytesOf(info)));

    // openssl's PKCS #1 encipherment of the DigestInfo, deciphered raw,
    // de-pads to the digest.
    put("info", bytesOf(info));
    mustRun({"pkeyutl", "-encrypt", "-pubin", "-inkey", path("pub.pem"), "-in", path("info"), "-out", path("cipher")});
    mustRun(std::vector<std::string>{"pkeyutl", "-decrypt", "-inkey", path("key.pem"), "-in", path("cipher"), "-out",
                                     path("raw")} +
            kRaw);
    CDataBlock raw = block(take("raw")), out = zeros(20);
    ASSERT_EQ(pkcs.dePadBlock(raw, out, CBlkPadAlg::DEPAD_PRIVATE), 0);
    EXPECT_EQ(bytesOf(out), digest);
  }
}

TEST_F(OpensslRsa, Iso9796BlockComesBackThroughRawRsa) {
  for (const DigestTool& d : kDigests) {
    SCOPED_TRACE(d.ours);
    const Bytes digest = digestOf(d.ours, randomBytes(100));
    CISO9796PadAlg iso;
    CDataBlock in = block(digest), padded = zeros(s_k);
    // The head bits 01 keep the block, read as a number, below a 1024-bit modulus, whose top bit
    // is set; raw RSA would refuse a larger one.
    ASSERT_EQ(iso.padBlock(in, padded, CBlkPadAlg::PAD_PRIVATE), 0);
    put("block", bytesOf(padded));
    mustRun(std::vector<std::string>{"pkeyutl", "-decrypt", "-inkey", path("key.pem"), "-in", path("block"), "-out",
                                     path("sig")} +
            kRaw);
    mustRun(std::vector<std::string>{"pkeyutl", "-verifyrecover", "-pubin", "-inkey", path("pub.pem"), "-in",
                                     path("sig"), "-out", path("recovered")} +
            kRaw);
    CDataBlock recovered = block(take("recovered")), out = zeros(s_k);
    // Compares the whole block first, so that a failure of the RSA round trip is told apart from
    // one of the de-padding after it.
    EXPECT_EQ(bytesOf(recovered), bytesOf(padded));
    ASSERT_EQ(iso.dePadBlock(recovered, out, CBlkPadAlg::DEPAD_PUBLIC), 0);
    EXPECT_EQ(bytesOf(out), digest);
  }
}

}  // namespace padding_interop_test
