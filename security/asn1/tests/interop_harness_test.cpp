// The certificate and revocation-list types over real files, through the
// developers' tool qoasn1: the system's CA certificates and the certificates
// and lists of python3-cryptography-vectors read completely and write back
// byte for byte, and a certificate's signed part is the TBSCertificate that
// the openssl tool cuts out of it. A file that cannot is listed below with
// the reason; a listed file that passes fails the test, so the list stays
// true.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "security/asn1/tests/openssl_ref.h"
#include "security/asn1/tests/tool_run.h"

namespace fs = std::filesystem;

namespace interop_harness_test {

namespace {

const std::string kVectors = "/usr/lib/python3/dist-packages/cryptography_vectors/x509";
const std::string kCaStore = "/usr/share/ca-certificates/mozilla";

// Vector certificates that do not read completely or write back otherwise,
// with the reason (none at present: certificates keep their extension
// values as octets, so value types that write other octets than they read
// do not reach a certificate's encoding).
const std::map<std::string, std::string> kVectorExceptions = {};

// Where two encodings first differ.
std::string difference(const std::string& ours, const std::string& theirs) {
  std::size_t at = 0;
  while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at]) ++at;
  if (at == ours.size() && at == theirs.size()) return "";
  std::ostringstream why;
  why << "differs from octet " << at << " (" << ours.size() << " octets against " << theirs.size() << ")";
  return why.str();
}

// The offset of a DER element's body: its identifier and length octets.
std::size_t headerLength(const std::string& der) {
  if (der.size() < 2) return 0;
  const unsigned char first = static_cast<unsigned char>(der[1]);
  return 2 + (first & 0x80 ? first & 0x7F : 0);
}

class InteropHarness : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_dir = std::make_unique<ScratchDir>(); }
  static void TearDownTestSuite() { s_dir.reset(); }

  static std::string file(const std::string& name) { return *s_dir / name; }

  // The items' indexes in three shares, each handed to work on a thread of
  // its own (a process start costs more than the work it does here).
  static void inShares(std::size_t count, const std::function<void(const std::vector<std::size_t>&)>& work) {
    std::vector<std::thread> workers;
    for (std::size_t share = 0; share < 3; ++share) {
      std::vector<std::size_t> indexes;
      for (std::size_t i = share; i < count; i += 3) indexes.push_back(i);
      workers.emplace_back(work, indexes);
    }
    for (std::thread& t : workers) t.join();
  }

  // One run of qoasn1 over several files: TYPE, then each file with its
  // actions. What it said of each file (standard error), by file; its
  // standard output into out.
  static std::map<std::string, std::string> qoasn1(const std::string& type,
                                                   const std::vector<std::vector<std::string>>& files,
                                                   std::string* out = nullptr) {
    std::vector<std::string> argv{QOASN1_PATH, type};
    for (const std::vector<std::string>& f : files) {
      if (argv.size() > 2) argv.push_back("--");
      argv.insert(argv.end(), f.begin(), f.end());
    }
    ToolRun r = runTool(argv, *s_dir);
    std::map<std::string, std::string> said;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);)
      for (const std::vector<std::string>& f : files)
        if (line.find(f.front()) != std::string::npos) said[f.front()] += line.substr(line.rfind(": ") + 2);
    if (r.status < 0) said[""] = "qoasn1 did not run to its end";
    if (out) *out = r.out;
    return said;
  }

  // Reads, writes back and cuts the signed part of each certificate; why
  // each fails, or empty.
  static std::vector<std::string> checkCertificates(const std::vector<DerItem>& items) {
    std::vector<std::string> results(items.size());
    inShares(items.size(), [&](const std::vector<std::size_t>& share) {
      std::vector<std::vector<std::string>> files;
      for (std::size_t i : share) {
        const std::string in = file("c" + std::to_string(i) + ".der");
        writeFile(in, items[i].der);
        files.push_back({in, "der", in + ".out", "tbs", in + ".tbs"});
      }
      std::map<std::string, std::string> said = qoasn1("ASN1Cert", files);
      for (std::size_t k = 0; k < share.size(); ++k) {
        const std::string& in = files[k].front();
        results[share[k]] = said.count(in) ? "qoasn1: " + said[in] : checkWritten(in, items[share[k]].der);
        for (const char* suffix : {"", ".out", ".tbs", ".ref"}) fs::remove(in + suffix);
      }
    });
    return results;
  }

  // The certificate written back, and its signed part against the
  // TBSCertificate that the openssl tool cuts out.
  static std::string checkWritten(const std::string& in, const std::string& der) {
    if (std::string d = difference(readFile(in + ".out"), der); !d.empty()) return "re-encoding " + d;
    ToolRun r = runTool({"openssl", "asn1parse", "-inform", "DER", "-in", in, "-strparse",
                         std::to_string(headerLength(der)), "-noout", "-out", in + ".ref"},
                        *s_dir);
    const std::string theirs = readFile(in + ".ref");
    if (r.status != 0 || theirs.empty()) return "openssl asn1parse: " + r.err;
    if (std::string d = difference(readFile(in + ".tbs"), theirs); !d.empty())
      return "getBlockForSig " + d + " from the TBSCertificate";
    return "";
  }

  // Every certificate passes, or is listed with its reason (and listed ones
  // fail). Prints the counts.
  static void expectWrittenBack(const std::vector<DerItem>& items, const std::map<std::string, std::string>& listed) {
    const std::vector<std::string> results = checkCertificates(items);
    std::size_t failing = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto known = listed.find(items[i].where);
      if (!results[i].empty()) ++failing;
      if (!results[i].empty() && known == listed.end()) ADD_FAILURE() << items[i].where << ": " << results[i];
      if (results[i].empty() && known != listed.end())
        ADD_FAILURE() << items[i].where << " is listed (" << known->second << ") but passes";
    }
    std::cout << items.size() << " certificates, " << failing << " listed as not written back\n";
  }

  static std::unique_ptr<ScratchDir> s_dir;
};

std::unique_ptr<ScratchDir> InteropHarness::s_dir;

}  // namespace

TEST_F(InteropHarness, SystemCaCertificates) {
  const std::vector<DerItem> certs = certificatesIn(kCaStore, kCaStore);
  if (certs.empty()) GTEST_SKIP() << "no CA certificates in " << kCaStore << " (Debian package ca-certificates)";
  expectWrittenBack(certs, {});
}

TEST_F(InteropHarness, CryptographyVectorCertificates) {
  std::vector<DerItem> certs;
  for (const char* folder : {"", "custom", "ed25519", "ed448"}) {
    std::vector<DerItem> found = certificatesIn(kVectors + "/" + folder, kVectors);
    certs.insert(certs.end(), found.begin(), found.end());
  }
  if (certs.empty()) GTEST_SKIP() << "python3-cryptography-vectors is not installed";
  EXPECT_GT(certs.size(), 100u);
  expectWrittenBack(certs, kVectorExceptions);
  for (const auto& exception : kVectorExceptions) {
    const auto& where = exception.first;
    EXPECT_TRUE(std::any_of(certs.begin(), certs.end(), [&](const DerItem& c) { return c.where == where; }))
        << where << " is listed but was not found";
  }
}

TEST_F(InteropHarness, PkitsCertificatesReadWhole) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kVectors + "/PKITS_data/certs", ec))
    names.push_back(entry.path().string());
  if (names.empty()) GTEST_SKIP() << "python3-cryptography-vectors is not installed";
  std::vector<std::string> results(names.size());
  inShares(names.size(), [&](const std::vector<std::size_t>& share) {
    std::vector<std::vector<std::string>> files;
    for (std::size_t i : share) files.push_back({names[i], "query"});
    std::string out;
    std::map<std::string, std::string> said = qoasn1("ASN1Cert", files, &out);
    for (std::size_t i : share) {
      const bool whole = out.find("file " + names[i] + "\nread 0\nreadComplete 1\n") != std::string::npos;
      results[i] = said.count(names[i]) ? said[names[i]] : whole ? "" : "read-complete flag clear";
    }
  });
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(results[i], "") << names[i];
  std::cout << names.size() << " PKITS certificates\n";
}

TEST_F(InteropHarness, RevocationLists) {
  std::vector<DerItem> lists;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kVectors + "/PKITS_data/crls", ec))
    lists.push_back({"PKITS_data/crls/" + entry.path().filename().string(), readFile(entry.path())});
  if (lists.empty()) GTEST_SKIP() << "python3-cryptography-vectors is not installed";
  for (const char* name : {"custom/crl_all_reasons.pem", "custom/crl_almost_10k.pem"})
    lists.push_back({name, derOfFile(kVectors + "/" + name)});

  std::vector<std::string> results(lists.size());
  inShares(lists.size(), [&](const std::vector<std::size_t>& share) {
    std::vector<std::vector<std::string>> files;
    for (std::size_t i : share) {
      const std::string in = file("l" + std::to_string(i) + ".der");
      writeFile(in, lists[i].der);
      files.push_back({in, "der", in + ".out"});
    }
    std::map<std::string, std::string> said = qoasn1("CertificateList", files);
    for (std::size_t k = 0; k < share.size(); ++k) {
      const std::string& in = files[k].front();
      results[share[k]] = said.count(in) ? said[in] : difference(readFile(in + ".out"), lists[share[k]].der);
      fs::remove(in);
      fs::remove(in + ".out");
    }
  });
  for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(results[i], "") << lists[i].where;
  std::cout << lists.size() << " revocation lists\n";

  // Every reason code reads as OpenSSL reads it.
  const std::string reasons = derOfFile(kVectors + "/custom/crl_all_reasons.pem");
  writeFile(file("reasons.der"), reasons);
  std::string out;
  EXPECT_TRUE(qoasn1("CertificateList", {{file("reasons.der"), "query"}}, &out).empty());
  std::vector<int> ours;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("entry ", 0) != 0) continue;
    const std::size_t at = line.find(" reason ");
    ours.push_back(at == std::string::npos ? -1 : std::stoi(line.substr(at + 8)));
  }
  const std::vector<int> theirs = referenceCrlReasons(reasons);
  EXPECT_GE(theirs.size(), 9u);
  EXPECT_EQ(ours, theirs);

  // A list without nextUpdate does not read.
  writeFile(file("nonext.der"), derOfFile(kVectors + "/custom/crl_no_next_update.pem"));
  std::map<std::string, std::string> said =
      qoasn1("CertificateList", {{file("nonext.der"), "der", file("nonext.out")}});
  EXPECT_EQ(said[file("nonext.der")], "read status 254");
}

}  // namespace interop_harness_test
