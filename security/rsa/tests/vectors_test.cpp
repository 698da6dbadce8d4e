// The RSA vectors of python3-cryptography-vectors through QoRsaExp,
// QoRsaExpCrt and QoRsaGetCrt: PKCS #1 v1.5 signatures and encryptions are
// checked at the level of the raw RSA operation (the encoded message EM
// against the signature or cryptogram).
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>
#include <map>
#include <sstream>

#include "security/rsa/tests/test_util.h"

namespace qorsa_test::vectors_test {

namespace {

// QORSA_RSA_VECTORS has to come from the build as the vectors' root directory; name is relative to
// it and may hold a subdirectory.
std::string vectorPath(const std::string& name) { return std::string(QORSA_RSA_VECTORS) + "/" + name; }

// A missing file is a non-fatal failure and yields no lines; the tests' assertions on the number
// of records or examples then stop them.
std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << "missing vector file " << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Files with CRLF line ends must read like those with LF: trim leaves '\r' in place, so a
    // label would no longer end in ':'.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Strips spaces and tabs at both ends; a string of nothing else becomes empty.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// ---------------------------------------------------------------------------
// The raw operations, each returning the value bytes (status must be 0).

Bytes rsaExp(Bytes x, Bytes y, Bytes n) {
  // The parameters are taken by value because unit() needs a mutable vector and points into it;
  // the copies live until the call is over. The result is below n, so n.size() + 1 bytes are
  // enough.
  Out out(n.size() + 1);
  TQOCRY_UNIT ux = unit(x), uy = unit(y), un = unit(n);
  EXPECT_EQ(QoRsaExp(&ux, &uy, &un, &out.u), 0);
  return out.value();
}

// Takes the full private exponent d, not its CRT parts. The modulus is p * q, which fits in
// p.size() + q.size() bytes.
Bytes rsaExpCrt(Bytes x, Bytes d, Bytes p, Bytes q) {
  Out out(p.size() + q.size() + 1);
  TQOCRY_UNIT ux = unit(x), ud = unit(d), up = unit(p), uq = unit(q);
  EXPECT_EQ(QoRsaExpCrt(&ux, &ud, &up, &uq, &out.u), 0);
  return out.value();
}

// ---------------------------------------------------------------------------
// PKCS #1 v1.5 signature encoding: 00 01 FF .. FF 00 DigestInfo.

const std::map<std::string, std::pair<const char*, const char*>> kDigests = {
    {"SHA1", {"SHA1", "3021300906052b0e03021a05000414"}},
    {"SHA224", {"SHA224", "302d300d06096086480165030402040500041c"}},
    {"SHA256", {"SHA256", "3031300d060960864801650304020105000420"}},
    {"SHA384", {"SHA384", "3041300d060960864801650304020205000430"}},
    {"SHA512", {"SHA512", "3051300d060960864801650304020305000440"}},
};

// Builds exactly k bytes: 2 leading, k - 3 - t filler, one 00 and t bytes of DigestInfo. For SHA1
// and k = 128, t is 15 + 20 = 35, which leaves 90 bytes of FF. k must be at least t + 3, since the
// unsigned subtraction would wrap; an alg that is not in kDigests makes at() throw.
Bytes signatureEncoding(const std::string& alg, const Bytes& msg, std::size_t k) {
  const auto& [name, prefix] = kDigests.at(alg);
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int len = 0;
  EXPECT_EQ(EVP_Digest(msg.data(), msg.size(), digest.data(), &len, EVP_get_digestbyname(name), nullptr), 1);
  // The buffer was sized for the largest digest; the prefix already states the real length in its
  // last byte (0x14 = 20 for SHA1), so the rest must go.
  digest.resize(len);
  Bytes t = fromHex(prefix);
  t.insert(t.end(), digest.begin(), digest.end());
  Bytes em = {0x00, 0x01};
  em.insert(em.end(), k - 3 - t.size(), 0xFF);
  em.push_back(0x00);
  em.insert(em.end(), t.begin(), t.end());
  return em;
}

// ---------------------------------------------------------------------------
// The "name = value" files of the validation system: key groups opened by
// "[mod = ...]" or by a new modulus "n", records opened by "SHAAlg".

using Fields = std::map<std::string, std::string>;

// Fields seen before "SHAAlg" collect in group and are shared by the records that follow; fields
// after it belong to one record. flush joins the two. Keys that begin with "EM" are stored as
// plain "EM", so the tests can look them up by that name.
std::vector<Fields> readRecords(const std::string& path) {
  std::vector<Fields> records;
  Fields group, record;
  bool inRecord = false;
  auto flush = [&] {
    if (inRecord) {
      Fields merged = group;
      // Where both hold a field, the record's value replaces the group's.
      for (auto& [k, v] : record) merged[k] = v;
      records.push_back(merged);
    }
    record.clear();
    inRecord = false;
  };
  for (const std::string& line : readLines(path)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      flush();
      group.clear();
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    // A new modulus drops the old group, so no d, p or q of the previous key can leak into the
    // next records. After flush inRecord is false, so n itself lands in the new group.
    if (key == "n") {
      flush();
      group.clear();
    } else if (key == "SHAAlg") {
      // Closes the previous record before this one opens; the SHAAlg line is then stored in the
      // new record.
      flush();
      inRecord = true;
    }
    (inRecord ? record : group)[key.rfind("EM", 0) == 0 ? "EM" : key] = value;
  }
  // No opener follows the last record, so it has to be closed here.
  flush();
  return records;
}

// A signature counts as valid when s^e mod n equals the encoding rebuilt from the message. rsaExp
// gives no leading zeros while the encoding starts with 00, hence stripped().
TEST(RsaVectors, SigVer15VerdictsFollowTheRawOperation) {
  const auto records = readRecords(vectorPath("FIPS_186-2/SigVer15_186-3.rsp"));
  ASSERT_EQ(records.size(), 450u);
  int passed = 0;
  for (const Fields& r : records) {
    const Bytes n = fromHex(r.at("n")), s = fromHex(r.at("S"));
    const Bytes em = signatureEncoding(r.at("SHAAlg"), fromHex(r.at("Msg")), n.size());
    const bool valid = rsaExp(s, fromHex(r.at("e")), n) == stripped(em);
    const bool expected = r.at("Result").rfind("P", 0) == 0;
    ASSERT_EQ(valid, expected) << r.at("Result") << " " << r.at("Msg");
    if (expected) {
      ++passed;
      // The private key gives the signature back, with and without CRT.
      const Bytes d = fromHex(r.at("d"));
      EXPECT_EQ(rsaExp(em, d, n), stripped(s));
      EXPECT_EQ(rsaExpCrt(em, d, fromHex(r.at("p")), fromHex(r.at("q"))), stripped(s));
    }
  }
  // Guards against a run in which the verdicts agree but too few records went through the
  // private-key checks above.
  EXPECT_EQ(passed, 75);
}

// Uses the EM stored in the file instead of rebuilding it, so this test does not depend on
// signatureEncoding or the digests.
TEST(RsaVectors, SigVer15EncodedMessagesComeBackFromTheSignature) {
  const auto records = readRecords(vectorPath("SigVer15EMTest.txt"));
  ASSERT_EQ(records.size(), 150u);
  for (const Fields& r : records) {
    const Bytes n = fromHex(r.at("n")), s = fromHex(r.at("S")), em = fromHex(r.at("EM"));
    ASSERT_EQ(rsaExp(s, fromHex(r.at("e")), n), stripped(em)) << r.at("Msg");
    const Bytes d = fromHex(r.at("d"));
    EXPECT_EQ(rsaExpCrt(em, d, fromHex(r.at("p")), fromHex(r.at("q"))), stripped(s));
  }
}

// Checks the public direction alone: the signature raised to e must give the encoding computed
// here from the message.
TEST(RsaVectors, SigGen15SignaturesRecoverTheirEncoding) {
  const auto records = readRecords(vectorPath("FIPS_186-2/SigGen15_186-3.rsp"));
  ASSERT_GE(records.size(), 100u);
  for (const Fields& r : records) {
    const Bytes n = fromHex(r.at("n"));
    const Bytes em = signatureEncoding(r.at("SHAAlg"), fromHex(r.at("Msg")), n.size());
    ASSERT_EQ(rsaExp(fromHex(r.at("S")), fromHex(r.at("e")), n), stripped(em)) << r.at("Msg");
  }
}

// ---------------------------------------------------------------------------
// The PKCS #1 example files: "# Label:" lines followed by hex lines.

struct Example {
  // Fields read before the first sample, with the two "Exponent" labels kept apart as "e" and "d".
  std::map<std::string, Bytes> key;
  std::vector<std::map<std::string, Bytes>> samples;
};

// A label line chooses the field and the hex lines after it are appended there, so a value may
// span several lines. sampleStart is the exact label, without its colon, that opens a new sample.
std::vector<Example> readExamples(const std::string& path, const std::string& sampleStart) {
  std::vector<Example> examples;
  Bytes* target = nullptr;
  bool privatePart = false;
  for (const std::string& raw : readLines(path)) {
    const std::string line = trim(raw);
    if (line.empty()) continue;
    if (line[0] != '#') {
      if (target != nullptr) {
        Bytes b = fromHex(line);
        target->insert(target->end(), b.begin(), b.end());
      }
      continue;
    }
    const std::string label = trim(line.substr(1));
    if (label.rfind("Example", 0) == 0 && label.find("key pair") != std::string::npos) {
      examples.emplace_back();
      privatePart = false;
      // target points into an element of examples, which emplace_back may have moved; it must not
      // be used until a new label sets it.
      target = nullptr;
    } else if (label == "Private key") {
      privatePart = true;
    } else if (!examples.empty() && !label.empty() && label.back() == ':') {
      std::string name = label.substr(0, label.size() - 1);
      // The files use one label for both exponents; the "Private key" heading seen before it tells
      // which is meant.
      if (name == "Exponent") name = privatePart ? "d" : "e";
      if (name == sampleStart) examples.back().samples.emplace_back();
      // Labels go to the key until the first sample opens, and to the latest sample from then on.
      auto& fields = examples.back().samples.empty() ? examples.back().key : examples.back().samples.back();
      target = &fields[name];
      // A label repeated within the same map starts its value afresh instead of appending to the
      // earlier one.
      target->clear();
    } else {
      // Any other comment line ends the current value, so hex lines after it are skipped.
      target = nullptr;
    }
  }
  return examples;
}

TEST(RsaVectors, Pkcs1SignatureExamples) {
  const auto examples = readExamples(vectorPath("pkcs1v15sign-vectors.txt"), "Message to be signed");
  ASSERT_EQ(examples.size(), 15u);
  for (const Example& ex : examples) {
    const Bytes n = ex.key.at("Modulus"), e = ex.key.at("e"), d = ex.key.at("d");
    const Bytes p = ex.key.at("Prime 1"), q = ex.key.at("Prime 2");
    // The key's CRT values.
    Out dp(p.size() + 1), dq(q.size() + 1), qinv(p.size() + 1);
    // unit() takes a mutable vector, and the example is const.
    Bytes pp = p, qq = q, dd = d;
    TQOCRY_UNIT up = unit(pp), uq = unit(qq), ud = unit(dd);
    ASSERT_EQ(QoRsaGetCrt(&up, &uq, &ud, &dp.u, &dq.u, &qinv.u), 0);
    EXPECT_EQ(dp.value(), stripped(ex.key.at("Prime exponent 1")));
    EXPECT_EQ(dq.value(), stripped(ex.key.at("Prime exponent 2")));
    EXPECT_EQ(qinv.value(), stripped(ex.key.at("Coefficient")));

    ASSERT_EQ(ex.samples.size(), 20u);
    for (const auto& s : ex.samples) {
      const Bytes em = signatureEncoding("SHA1", s.at("Message to be signed"), n.size());
      const Bytes sig = s.at("Signature");
      EXPECT_EQ(rsaExp(em, d, n), stripped(sig));
      EXPECT_EQ(rsaExpCrt(em, d, p, q), stripped(sig));
      EXPECT_EQ(rsaExp(sig, e, n), stripped(em));
    }
  }
}

// The file supplies the random padding as "Seed", which makes the encryption repeatable and lets
// its result be compared byte for byte.
TEST(RsaVectors, Pkcs1EncryptionExamples) {
  const auto examples = readExamples(vectorPath("pkcs1v15crypt-vectors.txt"), "Message");
  ASSERT_EQ(examples.size(), 15u);
  for (const Example& ex : examples) {
    const Bytes n = ex.key.at("Modulus"), e = ex.key.at("e"), d = ex.key.at("d");
    const Bytes p = ex.key.at("Prime 1"), q = ex.key.at("Prime 2");
    ASSERT_EQ(ex.samples.size(), 20u);
    for (const auto& s : ex.samples) {
      // EM = 00 02 seed 00 message.
      Bytes em = {0x00, 0x02};
      const Bytes& seed = s.at("Seed");
      const Bytes& msg = s.at("Message");
      em.insert(em.end(), seed.begin(), seed.end());
      em.push_back(0x00);
      em.insert(em.end(), msg.begin(), msg.end());
      // The seed has to fill the block exactly: 2 + seed + 1 + message bytes must equal the
      // modulus length.
      ASSERT_EQ(em.size(), n.size());
      const Bytes c = s.at("Encryption");
      EXPECT_EQ(rsaExp(em, e, n), stripped(c));
      EXPECT_EQ(rsaExpCrt(c, d, p, q), stripped(em));
    }
  }
}

}  // namespace

}  // namespace qorsa_test::vectors_test
