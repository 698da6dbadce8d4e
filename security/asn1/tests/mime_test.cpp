// The MIME wrapper: the exact header block, the checks of the reader, and
// peers (base64, Python's email package) reading what the writer makes.
#include <filesystem>
#include <fstream>
#include <random>

#include "security/asn1/tests/testutil.h"
#include "security/asn1/tests/tool_run.h"

namespace mime_test {

namespace {

std::string encoded(const std::string& data, int type, const char* name, MimeStatus* st = nullptr) {
  std::istringstream in(data);
  std::ostringstream out;
  MimeStatus s = MimeEncode(in, out, type, name);
  if (st) *st = s;
  return out.str();
}

struct Decoded {
  MimeStatus status;
  int type;
  std::string name;
  std::string body;
};

Decoded decoded(const std::string& wrapped, const char* nameBefore = "") {
  std::istringstream in(wrapped);
  std::ostringstream out;
  Decoded d{0, -1, "", ""};
  char name[kMimeFileNameRoom] = {};
  std::snprintf(name, sizeof name, "%s", nameBefore);
  d.status = MimeDecode(in, out, &d.type, name);
  d.name = name;
  d.body = out.str();
  return d;
}

const std::string kBody = "TW9ydmFuZQ==\r\n";  // "Morvane"

std::string randomOctets(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(gen());
  return s;
}

}  // namespace

TEST(MimeEncodeTest, ExactHeaderBlock) {
  EXPECT_EQ(encoded("", 0, "a.txt"),
            "MIME-Version: 1.0\r\nContent-Type: application/octet-stream\r\n"
            "Content-Transfer-Encoding: base64\r\nX-Content-Filename: a.txt\r\n\r\n");
  EXPECT_EQ(encoded("Morvane", 3, nullptr),
            "MIME-Version: 1.0\r\nContent-Type: application/x_private_key_transport_file\r\n"
            "Content-Transfer-Encoding: base64\r\n\r\n" +
                kBody);
  EXPECT_NE(encoded("x", 4, "").find("base64\r\nX-Content-Filename: \r\n\r\n"), std::string::npos);
  for (int type = 0; type < 5; ++type) EXPECT_EQ(encoded("data", type, "n").substr(0, 17), "MIME-Version: 1.0");

  MimeStatus st;
  for (int type : {-1, 5}) {
    EXPECT_EQ(encoded("data", type, nullptr, &st), "");
    EXPECT_EQ(st, 3);
  }
  std::istringstream in("data");
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(MimeEncode(in, out, 0, nullptr), 1);
}

TEST(MimeDecodeTest, HeaderChecks) {
  const std::string v = "MIME-Version: 1.0\r\n";
  const std::string t = "Content-Type: application/octet-stream\r\n";
  const std::string e = "Content-Transfer-Encoding: base64\r\n";
  struct Case {
    const char* what;
    std::string header;
    MimeStatus status;
    int type;
  } cases[] = {
      {"usual order", v + t + e, 0, 0},
      {"lower-case name, capitals and a parameter", v + "content-type: APPLICATION/X-PKCS10; name=x\r\n" + e, 0, 2},
      {"BASE64 in capitals", v + t + "Content-Transfer-Encoding: BASE64\r\n", 0, 0},
      {"base-64", v + t + "Content-Transfer-Encoding: base-64\r\n", 4, -1},
      {"version with a comment", "MIME-Version: 1.0 (ours)\r\n" + t + e, 0, 0},
      {"version 1.00", "MIME-Version: 1.00\r\n" + t + e, 5, 0},
      {"7bit and 2.0: the nearest the end speaks", "MIME-Version: 2.0\r\n" + t + "Content-Transfer-Encoding: 7bit\r\n",
       4, -1},
      {"unknown content type", v + "Content-Type: text/plain\r\n" + e, 3, -1},
      {"index 3 with a hyphen", v + "Content-Type: application/x-private-key-transport-file\r\n", 3, -1},
      {"space before the colon: unknown", "MIME-Version : 2.0\r\n" + t, 0, 0},
      {"a line without a colon: unknown", "MIME-Version 2.0\r\n" + t, 0, 0},
      {"only unknown headers", "Subject: x\r\nMIME-Version 1.0\r\n", 6, -1},
      {"the first content type stays", v + "Content-Type: application/pkcs7-mime\r\n" + t, 0, 4},
      {"continuation line", v + "Content-Type:\r\n\tapplication/x-pkcs7-mime\r\n", 0, 1},
  };
  for (const Case& c : cases) {
    Decoded d = decoded(c.header + "\r\n" + kBody);
    EXPECT_EQ(d.status, c.status) << c.what;
    EXPECT_EQ(d.type, c.type) << c.what;
    EXPECT_EQ(d.body, c.status == 0 ? "Morvane" : "") << c.what;
  }
  // Lines ended by a line feed alone, in an input without any CR.
  Decoded d = decoded("MIME-Version: 1.0\nContent-Type: application/octet-stream\n\nTW9ydmFuZQ==\n");
  EXPECT_EQ(d.status, 6);
  EXPECT_EQ(d.body, "");
}

TEST(MimeDecodeTest, LineLengthLimit) {
  // A long unknown line before the version: at 1023 characters it is a
  // header line, at 1024 it ends the block before the version is seen.
  for (std::size_t n : {1023u, 1024u}) {
    const std::string line = "X-Long: " + std::string(n - 8, 'a') + "\r\n";
    Decoded d = decoded(line + "MIME-Version: 1.0\r\n\r\n" + kBody);
    EXPECT_EQ(d.status, n == 1023 ? 0 : 6) << n;
  }
}

TEST(MimeDecodeTest, FileNames) {
  // A file-name header alone: the body decodes, the index stays.
  Decoded d = decoded("X-Content-Filename: report.txt\r\n\r\n" + kBody, "C:");
  EXPECT_EQ(d.status, 0);
  EXPECT_EQ(d.type, -1);
  EXPECT_EQ(d.name, "C:report.txt");
  EXPECT_EQ(d.body, "Morvane");

  // Cut before ";" only; the spaces inside stay.
  EXPECT_EQ(decoded("X-Content-Filename:  my return .tax ;x\r\n\r\n").name, "my return .tax ");

  // A longer name fills the buffer and no more.
  const std::string longName(300, 'n');
  d = decoded("X-Content-Filename: " + longName + "\r\n\r\n", "abc");
  EXPECT_EQ(d.name.size(), 255u);
  EXPECT_EQ(d.name, "abc" + longName.substr(0, 252));
}

TEST(MimeFileTest, TenMegabytesRoundTripAndMissingFiles) {
  ScratchDir dir;
  const std::string data = randomOctets(10 * 1024 * 1024, 7);
  writeFile(dir.path() / "in.bin", data);
  ASSERT_EQ(MimeEncodeFile((dir / "in.bin").c_str(), (dir / "wrapped").c_str(), 0, "in.bin"), 0);
  int type = -1;
  char name[kMimeFileNameRoom] = "";
  ASSERT_EQ(MimeDecodeFile((dir / "wrapped").c_str(), (dir / "out.bin").c_str(), &type, name), 0);
  EXPECT_EQ(type, 0);
  EXPECT_STREQ(name, "in.bin");
  EXPECT_TRUE(readFile(dir.path() / "out.bin") == data);

  // A missing input: the output is made all the same and left empty.
  EXPECT_EQ(MimeEncodeFile((dir / "none").c_str(), (dir / "made").c_str(), 0, nullptr), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "made"));
  EXPECT_EQ(MimeDecodeFile((dir / "none").c_str(), (dir / "out2").c_str(), &type, name), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out2"));
  // An output that cannot be made speaks after the header checks.
  writeFile(dir.path() / "bad", "Subject: x\r\n\r\n");
  EXPECT_EQ(MimeDecodeFile((dir / "bad").c_str(), (dir / "no/such/folder").c_str(), &type, name), 6);
  EXPECT_EQ(MimeDecodeFile((dir / "wrapped").c_str(), (dir / "no/such/folder").c_str(), &type, name), 1);
}

// An output that takes no byte fails the call even when everything written
// still sat in the stream's buffer at the end.
TEST(MimeFileTest, AnOutputThatTakesNothingIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ScratchDir dir;
  writeFile(dir.path() / "small.bin", "a few bytes");
  EXPECT_EQ(MimeEncodeFile((dir / "small.bin").c_str(), "/dev/full", 0, nullptr), 2);
  ASSERT_EQ(MimeEncodeFile((dir / "small.bin").c_str(), (dir / "wrapped").c_str(), 0, nullptr), 0);
  int type = -1;
  char name[kMimeFileNameRoom] = "";
  EXPECT_EQ(MimeDecodeFile((dir / "wrapped").c_str(), "/dev/full", &type, name), 1);
}

TEST(MimePeersTest, Base64AndPythonEmailReadOurs) {
  ScratchDir dir;
  const std::string data = randomOctets(100000, 11);
  writeFile(dir.path() / "in.bin", data);
  ASSERT_EQ(MimeEncodeFile((dir / "in.bin").c_str(), (dir / "wrapped").c_str(), 1, "in.bin"), 0);
  const std::string wrapped = readFile(dir.path() / "wrapped");

  const std::size_t end = wrapped.find("\r\n\r\n");
  ASSERT_NE(end, std::string::npos);
  // The body's lines end in CR LF, the canonical form of MIME; the tool
  // reads lines ended by LF alone, as a Unix mail reader stores them.
  std::string body;
  for (char c : wrapped.substr(end + 4))
    if (c != '\r') body += c;
  writeFile(dir.path() / "body", body);
  ToolRun r = runTool({"base64", "-d", dir / "body"}, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out == data);

  const char* script =
      "import email, sys\n"
      "m = email.message_from_bytes(open(sys.argv[1], 'rb').read())\n"
      "for k in ('MIME-Version', 'Content-Type', 'Content-Transfer-Encoding', 'X-Content-Filename'):\n"
      "    print(k + '=' + str(m[k]))\n"
      "open(sys.argv[2], 'wb').write(m.get_payload(decode=True))\n";
  r = runTool({"python3", "-c", script, dir / "wrapped", dir / "payload"}, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "MIME-Version=1.0\nContent-Type=application/x-pkcs7-mime\n"
            "Content-Transfer-Encoding=base64\nX-Content-Filename=in.bin\n");
  EXPECT_TRUE(readFile(dir.path() / "payload") == data);
}

}  // namespace mime_test
