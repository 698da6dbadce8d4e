// qoasn1: reads a DER file as one of QOPARSE32's certificate types and
// writes what the library makes of it.
//
//   qoasn1 TYPE IN [ACTION]... [-- IN [ACTION]...]...
//   qoasn1 sample TYPE OUT [novalidity]
//
//   TYPE    ASN1Cert, CertificateInfo, CertificateList, TBSCertList,
//           ASN1EdifactCert, or one of the certificate-management types
//           (read and written with BODY_ONLY when self-tagged)
//   IN      a file holding one DER element of that type; further files
//           follow "--", each with actions of its own
//   ACTION  der OUT   the element written again, into the file OUT
//           tbs OUT   (ASN1Cert) the block getBlockForSig gives, into OUT
//           query     "file IN", then the queries' results on standard
//                     output, one a line
//
// sample writes a fully populated value of a certificate-management type
// into OUT; novalidity leaves out the validity of every template in it.
//
// Exit status, the highest of the files': 0 when the file reads as the type
// with no octet left over and every action succeeds; 1 for a bad command
// line or a file that cannot be read or written; 2 when the file does not
// read ("qoasn1: IN: read status N" on standard error) or octets follow the
// element; 3 when a write fails.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "security/asn1/qoparse32.h"
#include "tools/qoasn1/samples.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: qoasn1 TYPE IN [der OUT | tbs OUT | query]... [-- IN [ACTION]...]...\n"
               "       qoasn1 sample TYPE OUT [novalidity]\n"
               "  TYPE: ASN1Cert, CertificateInfo, CertificateList, TBSCertList, ASN1EdifactCert,\n"
               "        or a certificate-management type:");
  for (const std::string& name : SampleTypes()) std::fprintf(stderr, " %s", name.c_str());
  std::fprintf(stderr, "\n");
  return 1;
}

std::string Hex(const CDataBlock& b) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (unsigned int i = 0; i < b.length(); ++i) {
    s += digits[b.data()[i] >> 4];
    s += digits[b.data()[i] & 15];
  }
  return s.empty() ? "-" : s;
}

struct Action {
  std::string name;  // der, tbs or query
  std::string path;  // the output file of der and tbs
};

struct Job {
  std::string in;
  std::vector<Action> actions;
};

std::string Dotted(const OBJECT_IDENTIFIER& oid) {
  std::ostringstream out;
  if (oid.getAsFormattedString(out) != 0) return "-";
  std::string s = out.str();
  return s.substr(0, s.find('\0'));
}

std::string TimeText(const ChoiceOfTime& t) {
  JString text = t.date().generalizedTime();
  return text.length() ? std::string(text.c_str()) : "-";
}

void Status(const char* query, ParseStatus st, const std::string& result = "") {
  std::printf("%s %d%s%s\n", query, st, st == 0 && !result.empty() ? " " : "", st == 0 ? result.c_str() : "");
}

ParseStatus ReadValue(const ExtensionHldr& e, ASN1Object& value) {
  const CDataBlock& c = e.extnValue.m_contents;
  std::istringstream in(std::string(reinterpret_cast<const char*>(c.data()), c.length()));
  return value.Read(in, nullptr, TAG::EXPLICIT);
}

void ListExtensions(Extensions& extensions, int present) {
  if (!present) return;
  for (ASN1Object* o = extensions.getFirst(); o; o = extensions.getNext()) {
    ExtensionHldr* e = static_cast<ExtensionHldr*>(o);
    std::printf("extension %s%s\n", Dotted(e->extnID).c_str(),
                e->criticalAbsent ? "" : (e->critical.value ? " critical" : " critical-false"));
  }
}

void QueryCert(ASN1Cert& c) {
  CertificateInfo& tbs = c.tbsCertificate;
  std::printf("readComplete %d\n", c.readComplete);
  std::printf("version %s\n", tbs.versionPresent ? std::to_string(tbs.version.getValue()).c_str() : "-");
  std::printf("serial %lu\n", c.serial());
  std::printf("serialOctets %s\n", Hex(tbs.serialNumber.m_contents).c_str());
  std::printf("signatureAlgorithm %s\n", Dotted(c.signatureAlgorithm.algorithm).c_str());
  std::printf("notBefore %s\n", TimeText(tbs.validity.notBefore).c_str());
  std::printf("notAfter %s\n", TimeText(tbs.validity.notAfter).c_str());
  EQO_DIGESTALG digest = EQO_MD5;
  ParseStatus st = c.digestAlgType(digest);
  Status("digestAlgType", st, std::to_string(digest));
  CDataBlock block, exponent;
  st = c.getSignature(block);
  Status("getSignature", st, std::to_string(block.length()));
  st = c.pubKey(block, exponent);
  Status("pubKey", st, std::to_string(block.length()) + " " + Hex(exponent));
  OBJECT_IDENTIFIER id;
  unsigned long caSerial = 0;
  st = c.signingCaID(id, caSerial);
  Status("signingCaID", st, Dotted(id) + " " + std::to_string(caSerial));
  st = c.myID(id);
  Status("myID", st, Dotted(id));
  st = c.myIndexingID(id);
  Status("myIndexingID", st, Dotted(id));
  EVR_CERT_CLASS cls = CERT_CLASS_END_ENTITY;
  st = c.certClass(cls);
  Status("certClass", st, std::to_string(cls));
  st = c.getPolicy(block);
  Status("getPolicy", st, Hex(block));
  std::printf("extraParse %d\n", c.extraParse());
  ListExtensions(tbs.extensions, tbs.extensionsPresent);
}

void QueryCrl(CertificateList& l) {
  TBSCertList& tbs = l.tbsCertList;
  std::printf("version %s\n", tbs.versionPresent ? std::to_string(tbs.version.getValue()).c_str() : "-");
  std::printf("signatureAlgorithm %s\n", Dotted(l.signatureAlgorithm.algorithm).c_str());
  std::printf("thisUpdate %s\n", TimeText(tbs.thisUpdate).c_str());
  std::printf("nextUpdate %s\n", TimeText(tbs.nextUpdate).c_str());
  CDataBlock block;
  ParseStatus st = l.getCaCaID(block);
  Status("getCaCaID", st, Hex(block));
  st = l.getSignerSerialNo(block);
  Status("getSignerSerialNo", st, Hex(block));
  ListExtensions(tbs.crlExtensions, tbs.crlExtensionsPresent);
  if (!tbs.revokedCertificatesPresent) return;
  std::printf("revoked %u\n", tbs.revokedCertificates.count());
  for (ASN1Object* o = tbs.revokedCertificates.getFirst(); o; o = tbs.revokedCertificates.getNext()) {
    RevokedCertificate* r = static_cast<RevokedCertificate*>(o);
    std::string line = "entry " + Hex(r->userCertificate.m_contents) + " " + TimeText(r->revocationDate);
    ExtensionHldr* reason =
        r->crlEntryExtensionsPresent ? r->crlEntryExtensions.getExt(ExtensionHldr::REASON_CODE) : nullptr;
    if (reason) {
      CRLReason value;
      line += ReadValue(*reason, value) == 0 ? " reason " + std::to_string(value.reason) : " reason ?";
    }
    std::printf("%s\n", line.c_str());
  }
}

struct Type {
  const char* name;
  std::function<std::unique_ptr<ASN1Object>()> make;
  std::function<void(ASN1Object&)> query;  // beyond the read status
  TAG::EncRule rule = TAG::EXPLICIT;       // BODY_ONLY for a self-tagged type
};

const std::vector<Type>& Types() {
  static const std::vector<Type> types = {
      {"ASN1Cert", [] { return std::make_unique<ASN1Cert>(); },
       [](ASN1Object& o) { QueryCert(static_cast<ASN1Cert&>(o)); }},
      {"CertificateInfo", [] { return std::make_unique<CertificateInfo>(); }, nullptr},
      {"CertificateList", [] { return std::make_unique<CertificateList>(); },
       [](ASN1Object& o) { QueryCrl(static_cast<CertificateList&>(o)); }},
      {"TBSCertList", [] { return std::make_unique<TBSCertList>(); }, nullptr},
      {"ASN1EdifactCert", [] { return std::make_unique<ASN1EdifactCert>(); }, nullptr},
  };
  static const std::vector<Type> all = [] {
    std::vector<Type> t = types;
    for (const std::string& name : SampleTypes())
      t.push_back({name.c_str(), [name] { return MakeEmpty(name).value; }, nullptr, MakeEmpty(name).rule});
    return t;
  }();
  return all;
}

bool ReadFile(const std::string& path, std::string& data) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  data.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

bool WriteFile(const std::string& path, const CDataBlock& block) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(block.data()), block.length());
  return static_cast<bool>(f);
}

// Writes the element (der) or the certificate's signed part (tbs) into path.
int WriteAction(const std::string& action, ASN1Object& object, TAG::EncRule rule, const std::string& path) {
  CDataBlock block;
  ParseStatus st;
  if (action == "tbs") {
    st = static_cast<ASN1Cert&>(object).getBlockForSig(block);
  } else {
    std::ostringstream out;
    st = object.Write(out, nullptr, rule);
    const std::string written = out.str();
    block.set(written.data(), static_cast<unsigned int>(written.size()), 0);
  }
  if (st != 0) {
    std::fprintf(stderr, "qoasn1: %s: write status %d\n", action.c_str(), st);
    return 3;
  }
  if (!WriteFile(path, block)) {
    std::fprintf(stderr, "qoasn1: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}

// Reads one file and carries out its actions; the file's exit status.
int Run(const Type& type, const Job& job) {
  std::string data;
  if (!ReadFile(job.in, data)) {
    std::fprintf(stderr, "qoasn1: cannot read %s\n", job.in.c_str());
    return 1;
  }
  std::istringstream in(data);
  std::unique_ptr<ASN1Object> object = type.make();
  const ParseStatus st = object->Read(in, nullptr, type.rule);
  if (st != 0) {
    std::fprintf(stderr, "qoasn1: %s: read status %d\n", job.in.c_str(), st);
    return 2;
  }
  const long long used = static_cast<long long>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
  const long long after = static_cast<long long>(data.size()) - used;

  int result = after ? 2 : 0;
  if (after) std::fprintf(stderr, "qoasn1: %s: %lld octets follow the element\n", job.in.c_str(), after);
  for (const Action& action : job.actions) {
    if (action.name == "query") {
      std::printf("file %s\nread 0\n", job.in.c_str());
      if (type.query) type.query(*object);
      continue;
    }
    result = std::max(result, WriteAction(action.name, *object, type.rule, action.path));
  }
  return result;
}

// qoasn1 sample TYPE OUT [novalidity].
int WriteSample(int argc, char** argv) {
  if (argc < 4 || argc > 5 || (argc == 5 && std::string(argv[4]) != "novalidity")) return Usage();
  Sample sample = MakeSample(argv[2], argc == 4);
  if (!sample.value) return Usage();
  std::ostringstream out;
  const ParseStatus st = sample.value->Write(out, nullptr, sample.rule);
  if (st != 0) {
    std::fprintf(stderr, "qoasn1: sample %s: write status %d\n", argv[2], st);
    return 3;
  }
  const std::string written = out.str();
  CDataBlock block;
  block.set(written.data(), static_cast<unsigned int>(written.size()), 0);
  if (!WriteFile(argv[3], block)) {
    std::fprintf(stderr, "qoasn1: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is
  // reported as any failed write, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc >= 2 && std::string(argv[1]) == "sample") return WriteSample(argc, argv);
  if (argc < 3) return Usage();
  const std::string typeName = argv[1];
  const Type* type = nullptr;
  for (const Type& t : Types())
    if (typeName == t.name) type = &t;
  if (!type) return Usage();
  const bool isCert = typeName == "ASN1Cert";

  // Check the whole command line before anything is read or written.
  std::vector<Job> jobs;
  for (int i = 2; i < argc; ++i) {
    const std::string word = argv[i];
    if (jobs.empty() || word == "--") {
      if (word == "--" && ++i >= argc) return Usage();
      jobs.push_back({argv[i], {}});
    } else if (word == "query") {
      jobs.back().actions.push_back({word, ""});
    } else if ((word == "der" || (word == "tbs" && isCert)) && i + 1 < argc) {
      jobs.back().actions.push_back({word, argv[++i]});
    } else {
      return Usage();
    }
  }

  int result = 0;
  for (const Job& job : jobs) result = std::max(result, Run(*type, job));
  std::fflush(stdout);
  return result;
}
