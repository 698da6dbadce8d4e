// The certificate-management types as whole values: a fully populated
// sample of each, written by the developers' tool qoasn1, reads back into
// its type and writes the same octets again; and the openssl tool, reading
// the sample as plain DER, finds at each depth the tags that the types give
// their members. (A template's validity is left out of the samples that the
// openssl tool reads: its times stand under constructed implicit tags, which
// that tool cannot parse; our own reader checks the samples with validity.)
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "security/asn1/tests/tool_run.h"

namespace cmp_sample_test {

namespace {

// One line of an asn1parse listing: depth, then the tag ("SEQUENCE",
// "INTEGER", ...; a context tag as "[n]c" or "[n]p" with its form).
std::string outlineItem(const std::string& line) {
  const std::size_t d = line.find("d=");
  const std::size_t form = line.find(" cons: ") != std::string::npos ? line.find(" cons: ") : line.find(" prim: ");
  if (d == std::string::npos || form == std::string::npos) return "";
  const std::string depth = line.substr(d + 2, line.find(' ', d) - d - 2);
  std::size_t at = line.find_first_not_of(' ', form + 7);
  std::size_t end = line.find("  ", at);
  std::string tag = line.substr(at, (end == std::string::npos ? line.size() : end) - at);
  if (const std::size_t colon = tag.find(':'); colon != std::string::npos) tag.erase(colon);
  while (!tag.empty() && tag.back() == ' ') tag.pop_back();
  if (tag.rfind("cont [", 0) == 0) {
    const std::string n = tag.substr(6, tag.find(']') - 6);
    tag = "[" + n.substr(n.find_first_not_of(' '), n.find_last_not_of(' ') - n.find_first_not_of(' ') + 1) + "]" +
          (line[form + 1] == 'c' ? "c" : "p");
  }
  return depth + " " + tag;
}

// The listing down to maxDepth, one item per line joined with " | ".
std::string outline(const std::string& listing, int maxDepth) {
  std::istringstream lines(listing);
  std::string result;
  for (std::string line; std::getline(lines, line);) {
    const std::string item = outlineItem(line);
    if (item.empty() || std::stoi(item) > maxDepth) continue;
    result += (result.empty() ? "" : " | ") + item;
  }
  return result;
}

struct SampleCase {
  const char* type;
  int maxDepth;
  const char* expected;  // the outline the member tables give
};

// From the members' tables: identifier, form and nesting of every member.
const SampleCase kSamples[] = {
    {"EncryptedValue", 1, "0 SEQUENCE | 1 BIT STRING | 1 [0]c | 1 [1]c | 1 [2]p | 1 [3]c"},
    {"PublishMethod", 0, "0 INTEGER"},
    {"PKIPubInfoAction", 0, "0 INTEGER"},
    {"SinglePubInfo", 1, "0 SEQUENCE | 1 INTEGER | 1 [6]p"},
    {"PubInfos", 2, "0 SEQUENCE | 1 SEQUENCE | 2 INTEGER | 2 [6]p | 1 SEQUENCE | 2 INTEGER"},
    {"PKIPublicationInfo", 1, "0 SEQUENCE | 1 INTEGER | 1 SEQUENCE"},
    {"CertTemplate", 2,
     "0 SEQUENCE | 1 [0]p | 1 [1]p | 1 [2]c | 2 OBJECT | 1 [3]c | 2 SEQUENCE | 1 [5]c | 2 SEQUENCE | 1 [6]c | "
     "2 SEQUENCE | 2 BIT STRING | 1 [7]p | 1 [8]p | 1 [9]c | 2 SEQUENCE | 2 SEQUENCE"},
    {"POPOSigningKey", 1, "0 SEQUENCE | 1 SEQUENCE | 1 BIT STRING"},
    {"AuthKeyInfo", 2, "0 [0]c | 1 [4]c | 2 SEQUENCE"},
    {"POPOSigningKeyInput", 2, "0 SEQUENCE | 1 [0]c | 2 [4]c | 1 SEQUENCE | 2 SEQUENCE | 2 BIT STRING"},
    {"PKIArchiveOptions", 1, "0 [0]c | 1 BIT STRING | 1 [0]c | 1 [1]c | 1 [2]p | 1 [3]c"},
    {"CertId", 1, "0 SEQUENCE | 1 [4]c | 1 INTEGER"},
    {"FullCertTemplate", 2,
     "0 SEQUENCE | 1 INTEGER | 1 SEQUENCE | 2 [0]p | 2 [1]p | 2 [2]c | 2 [3]c | 2 [5]c | 2 [6]c | 2 [7]p | 2 [8]p | "
     "2 [9]c | 1 [0]c | 2 SEQUENCE | 2 BIT STRING | 1 [1]c | 2 [0]c | 1 [2]c | 2 INTEGER | 2 SEQUENCE | 1 [3]c | "
     "2 [4]c | 2 INTEGER"},
    {"FullCertTemplates", 1, "0 SEQUENCE | 1 SEQUENCE | 1 SEQUENCE"},
    {"PKIStatus", 0, "0 INTEGER"},
    {"PKIFailureInfo", 0, "0 BIT STRING"},
    {"PKIStatusInfo", 1, "0 SEQUENCE | 1 INTEGER | 1 BIT STRING"},
    {"CertifiedKeyPair", 2,
     "0 SEQUENCE | 1 [0]c | 2 SEQUENCE | 2 SEQUENCE | 2 BIT STRING | 1 [1]c | 2 BIT STRING | 2 [0]c | 2 [1]c | "
     "2 [2]p | 2 [3]c | 1 [2]c | 2 BIT STRING | 2 [0]c | 2 [1]c | 2 [2]p | 2 [3]c | 1 [3]c | 2 INTEGER | 2 SEQUENCE"},
    {"CertResponse", 2,
     "0 SEQUENCE | 1 INTEGER | 1 SEQUENCE | 2 INTEGER | 2 BIT STRING | 1 SEQUENCE | 2 [0]c | 2 [1]c | 2 [2]c | "
     "2 [3]c"},
    {"CertResponses", 1, "0 SEQUENCE | 1 SEQUENCE | 1 SEQUENCE"},
    {"CertRepContent", 1, "0 SEQUENCE | 1 [1]c | 1 SEQUENCE"},
    {"RevDetails", 1, "0 SEQUENCE | 1 SEQUENCE | 1 BIT STRING | 1 GENERALIZEDTIME | 1 SEQUENCE"},
    {"RevReqContent", 1, "0 SEQUENCE | 1 SEQUENCE | 1 SEQUENCE"},
    {"CertIds", 1, "0 SEQUENCE | 1 SEQUENCE | 1 SEQUENCE"},
    {"CertificateLists", 1, "0 SEQUENCE | 1 SEQUENCE | 1 SEQUENCE"},
    {"RevRepContent", 2,
     "0 SEQUENCE | 1 SEQUENCE | 2 INTEGER | 2 BIT STRING | 1 [0]c | 2 SEQUENCE | 2 SEQUENCE | 1 [1]c | 2 SEQUENCE | "
     "2 SEQUENCE"},
    {"PKIFreeText", 0, "0 [0]p"},
    {"ErrorMsgContent", 2, "0 SEQUENCE | 1 SEQUENCE | 2 INTEGER | 2 BIT STRING | 1 INTEGER | 1 PRINTABLESTRING"},
    {"IpkiVersion", 0, "0 INTEGER"},
    {"PKIHeader", 2,
     "0 SEQUENCE | 1 INTEGER | 1 [4]c | 2 SEQUENCE | 1 [2]p | 1 [0]p | 1 [1]c | 2 OBJECT | 1 [2]p | 1 [3]p | 1 [4]p | "
     "1 [5]p | 1 [6]p | 1 [7]c | 2 [0]p"},
    {"PKIBody", 1, "0 [2]c | 1 SEQUENCE | 1 SEQUENCE"},
    {"PKIMessage", 2,
     "0 SEQUENCE | 1 SEQUENCE | 2 INTEGER | 2 [4]c | 2 [2]p | 2 [0]p | 2 [1]c | 2 [2]p | 2 [3]p | 2 [4]p | 2 [5]p | "
     "2 [6]p | 2 [7]c | 1 [2]c | 2 SEQUENCE | 2 SEQUENCE | 1 [0]p | 1 [1]c | 2 SEQUENCE | 2 SEQUENCE"},
};

class CmpSamples : public ::testing::TestWithParam<SampleCase> {
 protected:
  ScratchDir dir;
};

}  // namespace

TEST_P(CmpSamples, ReadBackAndStructure) {
  const SampleCase& c = GetParam();
  const std::string full = dir / "full.der", back = dir / "back.der", bare = dir / "bare.der";
  ToolRun r = runTool({QOASN1_PATH, "sample", c.type, full}, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string written = readFile(full);
  ASSERT_FALSE(written.empty());

  // Read into the type (no octet left over) and written again.
  r = runTool({QOASN1_PATH, c.type, full, "der", back}, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readFile(back), written);

  r = runTool({QOASN1_PATH, "sample", c.type, bare, "novalidity"}, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  r = runTool({"openssl", "asn1parse", "-inform", "DER", "-i", "-in", bare}, dir);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(outline(r.out, c.maxDepth), c.expected) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Types, CmpSamples, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<SampleCase>& info) { return info.param.type; });

TEST(CmpSamplesValidity, TemplatesCarryTheirValidity) {
  // The samples with validity hold it as [4] around [0] and [1] with the
  // times' characters, and read back (above); without it they lack the [4].
  ScratchDir dir;
  for (const char* type : {"CertTemplate", "FullCertTemplate", "FullCertTemplates", "RevDetails", "RevReqContent",
                           "PKIBody", "PKIMessage"}) {
    SCOPED_TRACE(type);
    const std::string full = dir / "full.der", bare = dir / "bare.der";
    ASSERT_EQ(runTool({QOASN1_PATH, "sample", type, full}, dir).status, 0);
    ASSERT_EQ(runTool({QOASN1_PATH, "sample", type, bare, "novalidity"}, dir).status, 0);
    const std::string validity = std::string("\xA4\x1E\xA0\x0D", 4) + "010701000000Z" + "\xA1\x0D" + "490630000000Z";
    EXPECT_NE(readFile(full).find(validity), std::string::npos);
    EXPECT_EQ(readFile(bare).find(validity), std::string::npos);
    ToolRun r = runTool({QOASN1_PATH, type, full}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
  }
  // An unknown type is refused.
  EXPECT_EQ(runTool({QOASN1_PATH, "sample", "NoSuchType", dir / "x.der"}, dir).status, 1);
}

}  // namespace cmp_sample_test
