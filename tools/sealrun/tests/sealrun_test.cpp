// The securing program end to end: the test PKI of tools/mkpki, the program
// folder with the certificate stores and the taxpayer's signature files, the
// security settings through MORVANE_SECURITY_SETTINGS, the signature password
// page (7904) driven headless through the frame with the real sealrun, and
// the agency opening what it secured with tools/lodge-open, and the taxpayer
// recovering it through its message recovery field. sealrun is also run on
// its own over lodgment files of every byte value, and in a PKI where the
// agency's own revocation list revokes the taxpayer's signing certificate.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "program/validation/pages/tests/securing_test.h"
#include "program/validation/pages/tests/shellcommand.h"
#include "security/securefile/wqapi32.h"

namespace fs = std::filesystem;

namespace sealrun_test {

namespace {

using securing_test::Quoted;
using securing_test::Shell;

const char* const kDateOfBirth = "14/03/1968";  // mkpki's taxpayer
const char* const kNoMatch =
    "No digital signature files that match the password entered were found in the current directory.";

class SealRunTest : public SecuringTest {
 protected:
  void SetUp() override {
    SecuringTest::SetUp();
    pki_ = dir_ + "/pki";
    tmp_ = dir_ + "/tmp";
    fs::create_directories(tmp_);
    const auto [made, status] = Shell(std::string(MKPKI) + " " + Quoted(pki_) + " " + pkiOptions_);
    ASSERT_EQ(status, 0) << made;
    const std::size_t key = made.find("transport key: ");
    ASSERT_NE(key, std::string::npos);
    pic_ = made.substr(key + 15, 16);
    SetEnv("MORVANE_SECURITY_SETTINGS", pki_ + "/qosecure.ini");
    SetEnv("TMPDIR", tmp_);
    // What comes with the program: the certificate and revocation-list stores.
    for (const char* f : {"certs.db", "crl.db"}) fs::copy_file(pki_ + "/" + f, prog_ + "/" + f);
    Write(prog_ + "/send.htm", "<form action=\"#0\">\n<i k=\"#8\" d=\"#6\" n=\"#1\">\n#5\n</form>\n");
    WritePrivateProfileString("Settings", "SealRunProgram", SEALRUN, "morvane.ini");
    Taxpayer("Terry", "Taxpayer", kDateOfBirth);
  }

  void Signature(const char* file) { fs::copy_file(pki_ + "/" + file, prog_ + "/" + file); }
  // The password typed on page 7904 and Next; the page shown afterwards.
  int Lodge(const std::string& password) {
    GoTo(7904);
    EXPECT_EQ(Shown(), 7904);
    writes_.clear();
    vcltest::Find<TTaxEdit>("pic", CurPage)->SetText(password);
    Next();
    Application->ProcessMessages();
    return Shown();
  }
  // The signature files that the program handed to sealrun, in order.
  std::vector<std::string> FilesTried() const {
    std::vector<std::string> files;
    for (const std::string& w : writes_)
      if (w.rfind("FILE=", 0) == 0 && w.size() > 5) files.push_back(fs::path(w.substr(5)).filename().string());
    return files;
  }
  // The agency (by default) opens the secured file into a new folder with
  // the revocation lists of the folder (by default those that come with the
  // program); lodge-open's exit status and what it printed.
  struct Party {
    const char* folder;
    const char* user;
    const char* org;
  };
  static constexpr Party kAgency{"agency", "Corvath Lodgment", "Corvath"};
  static constexpr Party kTaxpayer{"taxpayer", "Terry Taxpayer", "Taxpayers"};
  std::pair<std::string, int> Open(const std::string& secured, const std::string& out, const Party& party = kAgency,
                                   const std::string& crls = "") {
    fs::create_directories(out);
    return Shell("echo password | " + std::string(LODGE_OPEN) + " " + Quoted(pki_ + "/" + party.folder) + " " +
                 Quoted(pki_) + " " + Quoted(crls.empty() ? pki_ : crls) + " " + Quoted(party.user) + " " +
                 Quoted(party.org) + " " + Quoted(secured) + " " + Quoted(out));
  }
  // sealrun on its own in the program folder, over the lodgment file, with
  // the signature file and the password.
  std::pair<std::string, int> SealRunAlone(const std::string& lodgment, const std::string& password,
                                           const char* signature = "taxpayer.p7m") {
    Write(prog_ + "/MORVANE2001.VBN", lodgment);
    if (!fs::exists(prog_ + "/" + signature)) Signature(signature);
    WriteSecureSection(password, prog_ + "/" + signature, prog_, kDateOfBirth);
    return Shell("cd " + Quoted(prog_) + " && " + SEALRUN + " 'Terry Taxpayer'");
  }

  std::string pkiOptions_ = "--other-signature";
  std::string pki_, tmp_, pic_;
};

TEST_F(SealRunTest, TheRightPasswordSecuresTheReturnForTheAgency) {
  Signature("taxpayer.p7m");
  TDialogScript::Answer(IDOK);  // connect to the internet now
  ASSERT_EQ(Lodge(pic_), 7905);
  EXPECT_EQ(Dialogs().size(), 1u);

  const std::string secured = prog_ + "/lodge.p7m";
  ASSERT_GT(FileSizeOf(secured), 0);
  const auto [parsed, parseStatus] = Shell("openssl asn1parse -inform DER -in " + Quoted(secured));
  EXPECT_EQ(parseStatus, 0);
  EXPECT_NE(parsed.find(":pkcs7-signedAndEnvelopedData"), std::string::npos) << parsed;

  const auto [opened, openStatus] = Open(secured, dir_ + "/agency");
  EXPECT_EQ(openStatus, 0) << opened;
  EXPECT_EQ(opened, "name: MORVANE2001.VBN\nstatus: 0xA\n");
  const std::string lodgment = Read(prog_ + "/MORVANE2001.VBN");
  ASSERT_EQ(lodgment.rfind("^AWRSI", 0), 0u);
  EXPECT_EQ(Shell("cmp " + Quoted(prog_ + "/MORVANE2001.VBN") + " " + Quoted(dir_ + "/agency/MORVANE2001.VBN")).second,
            0);

  // The send page carries the signing certificate's serial number (3001).
  const std::string page = Read(prog_ + "/SENDTO.HTM");
  EXPECT_NE(page.find("k=\"0000000000003001\""), std::string::npos) << page;
  EXPECT_EQ(Secure("PIC"), "");
  EXPECT_EQ(Secure("szKeySerialNo"), "");
  // Nothing left behind: no transport file, no stores, no temporary.
  EXPECT_EQ(Names(prog_), (std::vector<std::string>{"MORVANE2001.VBN", "SENDTO.HTM", "certs.db", "crl.db", "lodge.p7m",
                                                    "send.htm", "taxpayer.p7m"}));
  EXPECT_TRUE(Names(tmp_).empty());
  EXPECT_TRUE(Names(dir_ + "/agency") == std::vector<std::string>{"MORVANE2001.VBN"});
}

TEST_F(SealRunTest, AWrongPasswordOrAnotherSignatureFileSecuresNothing) {
  Signature("taxpayer.p7m");
  const std::string wrong = pic_[0] == '0' ? "1" + pic_.substr(1) : "0" + pic_.substr(1);
  TDialogScript::Answer(IDOK);
  EXPECT_EQ(Lodge(wrong), 7904);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{kNoMatch});
  EXPECT_EQ(FilesTried(), std::vector<std::string>{"taxpayer.p7m"});
  EXPECT_FALSE(fs::exists(prog_ + "/lodge.p7m"));
  EXPECT_EQ(Secure("PIC"), "");

  // The first file's keys are under another protection key: the second one
  // secures.
  Signature("other-key.p7m");
  TDialogScript::Clear();
  TDialogScript::Answer(IDOK);
  ASSERT_EQ(Lodge(pic_), 7905);
  EXPECT_EQ(FilesTried(), (std::vector<std::string>{"other-key.p7m", "taxpayer.p7m"}));
  EXPECT_GT(FileSizeOf(prog_ + "/lodge.p7m"), 0);
  EXPECT_EQ(Open(prog_ + "/lodge.p7m", dir_ + "/agency").second, 0);
  EXPECT_TRUE(Names(tmp_).empty());
}

TEST_F(SealRunTest, ADateOfBirthUnlikeTheSignaturesStopsTheLodgment) {
  Signature("other-key.p7m");
  Signature("taxpayer.p7m");
  SetFieldStr(27, "1/2/65", false);
  TDialogScript::AnswerModal([](TCustomForm* form) { form->Close(); });
  EXPECT_EQ(Lodge(pic_), 7904);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"Lodgment error - Date of birth mismatch"});
  // The first file tells already: the program tries no other.
  EXPECT_EQ(FilesTried(), std::vector<std::string>{"other-key.p7m"});
  EXPECT_FALSE(fs::exists(prog_ + "/lodge.p7m"));
  for (const char* f : {"pkey.bin", "users.db", "keys.db"}) EXPECT_FALSE(fs::exists(prog_ + "/" + f)) << f;
}

TEST_F(SealRunTest, LodgmentFilesOfEveryByteComeBackWhole) {
  std::string everyByte = "^AWRSI\r\n";
  for (int i = 0x80; i <= 0xFF; ++i) everyByte += static_cast<char>(i);
  everyByte += "\r\n\r\n^ABB2001\r\n";
  std::string large(1 << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
  int n = 0;
  for (const std::string& lodgment : {everyByte, large}) {
    SCOPED_TRACE(lodgment.size());
    fs::remove(prog_ + "/lodge.p7m");
    const auto [said, status] = SealRunAlone(lodgment, pic_);
    ASSERT_EQ(status, 0) << said;
    EXPECT_EQ(Secure("szKeySerialNo"), "3001");
    EXPECT_EQ(Secure("VALID"), "0");
    struct stat st {};
    ASSERT_EQ(::stat((prog_ + "/lodge.p7m").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // sealrun itself leaves neither the transport file nor the stores.
    for (const char* f : {"pkey.bin", "users.db", "keys.db"}) EXPECT_FALSE(fs::exists(prog_ + "/" + f)) << f;
    const std::string out = dir_ + "/agency" + std::to_string(n++);
    const auto [opened, openStatus] = Open(prog_ + "/lodge.p7m", out);
    ASSERT_EQ(openStatus, 0) << opened;
    EXPECT_TRUE(Read(out + "/MORVANE2001.VBN") == lodgment);
  }
  EXPECT_TRUE(Names(tmp_).empty());
}

TEST_F(SealRunTest, SealRunAloneRefusesWithoutLeavingAnythingOrShowingThePassword) {
  const std::string wrong = pic_[0] == 'F' ? "E" + pic_.substr(1) : "F" + pic_.substr(1);
  struct Case {
    const char* name;
    std::string password;
    const char* signature;
    std::string valid;
  } cases[] = {
      {"wrong password", wrong, "taxpayer.p7m", "0"},
      {"not a signature file", pic_, "taxpayer-sign.der", "0"},
      {"no recipient", pic_, "taxpayer.p7m", "112"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.valid == "112") fs::remove(pki_ + "/WQAPI.INI");
    const auto [said, status] = SealRunAlone("^AWRSI\r\n", c.password, c.signature);
    EXPECT_NE(status, 0);
    EXPECT_EQ(said.find(c.password), std::string::npos) << said;
    EXPECT_EQ(Secure("VALID"), c.valid);
    EXPECT_EQ(Secure("szKeySerialNo"), "");
    for (const char* f : {"lodge.p7m", "pkey.bin", "users.db", "keys.db"})
      EXPECT_FALSE(fs::exists(prog_ + "/" + f)) << f;
  }
  EXPECT_TRUE(Names(tmp_).empty());
}

// A changed byte of the enciphered content or of the enciphered digest is
// refused; so is a key enciphered for the agency that its key cannot open
// (a block above the modulus), and a changed byte of the message recovery
// field (the key enciphered for the taxpayer's own encipherment
// certificate, 3002): the agency's key carries a check value over that
// field, which the agency's opening hands to the module with its own key.
// Nothing reaches the output folder.
//
// The digest is enciphered in CBC mode: its 128 signature bytes and a whole
// block of eight 0x08 padding bytes. A changed bit of the last block but
// one garbles that block and changes the same bit of the padding, which the
// decipherment then refuses (0xC021) whatever the key. A changed byte in
// the middle garbles signature bytes instead; what the signer's public key
// makes of them is chance: mostly a block without the ISO 9796 head and
// tail (0xC021), but about one time in 64 a block that has them and gives
// some other digest (0xC022). Either way the file is refused.
TEST_F(SealRunTest, AChangedByteOfTheSecuredFileIsRefused) {
  ASSERT_EQ(SealRunAlone(std::string(5000, 'x'), pic_).second, 0);
  const std::string secured = Read(prog_ + "/lodge.p7m");
  // The enciphered content is the primitive [0]; the enciphered digest the
  // last OCTET STRING; each recipient's key the OCTET STRING after its
  // serial number. Where each one's contents begin and how long they are.
  using Span = std::pair<std::size_t, std::size_t>;
  Span content{}, digest{}, agencyKey{}, recoveryKey{};
  std::string serial;
  std::istringstream lines(Shell("openssl asn1parse -inform DER -in " + Quoted(prog_ + "/lodge.p7m")).first);
  for (std::string line; std::getline(lines, line);) {
    std::size_t offset = 0, header = 0, length = 0;
    if (std::sscanf(line.c_str(), " %zu:d=%*d hl=%zu l=%zu", &offset, &header, &length) != 3) continue;
    const Span span{offset + header, length};
    if (line.find("prim: cont [ 0 ]") != std::string::npos) content = span;
    if (line.find("prim: INTEGER") != std::string::npos) serial = line.substr(line.rfind(':') + 1);
    if (line.find("prim: OCTET STRING") == std::string::npos) continue;
    digest = span;
    if (serial == "3004" && agencyKey.first == 0) agencyKey = span;
    if (serial == "3002" && recoveryKey.first == 0) recoveryKey = span;
  }
  ASSERT_EQ(agencyKey.second, 128u);
  ASSERT_EQ(recoveryKey.second, 128u);
  ASSERT_GT(recoveryKey.first, agencyKey.first);
  ASSERT_GT(content.first, recoveryKey.first);
  ASSERT_GT(digest.first, content.first);
  ASSERT_EQ(digest.second, 136u);
  constexpr std::size_t kWhole = ~std::size_t{0};
  const auto middle = [](Span span) { return span.second / 2; };
  const struct {
    const char* what;
    Span span;
    std::size_t at;  // the byte changed, from the span's start; kWhole: every byte 0xFF
    const char* said;
    const char* orSaid;
  } cases[] = {
      {"content", content, middle(content), "WqApiDeSecureFile failed (0xC022)", nullptr},
      {"the digest's padding", digest, digest.second - 9, "WqApiDeSecureFile failed (0xC021)", nullptr},
      {"the digest's signature", digest, middle(digest), "WqApiDeSecureFile failed (0xC021)",
       "WqApiDeSecureFile failed (0xC022)"},
      {"the agency's key", agencyKey, kWhole, "WqApiDeSecureFile failed (0xC021)", nullptr},
      {"the recovery field", recoveryKey, middle(recoveryKey), "WqApiDeSecureFile failed (0xC023)", nullptr},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string changed = secured;
    if (c.at == kWhole)
      changed.replace(c.span.first, c.span.second, c.span.second, '\xFF');
    else
      changed[c.span.first + c.at] = static_cast<char>(changed[c.span.first + c.at] ^ 0x01);
    Write(dir_ + "/changed.p7m", changed);
    const std::string out = dir_ + "/agency" + std::to_string(n++);
    const auto [opened, status] = Open(dir_ + "/changed.p7m", out);
    EXPECT_EQ(status, 1) << opened;
    const bool said = opened.find(c.said) != std::string::npos;
    const bool orSaid = c.orSaid && opened.find(c.orSaid) != std::string::npos;
    EXPECT_TRUE(said || orSaid) << opened;
    EXPECT_TRUE(Names(out).empty());
  }
  EXPECT_EQ(Open(prog_ + "/lodge.p7m", dir_ + "/agency").second, 0);
}

// Copies of a DER file, one for each 1024-bit RSA public key in it, with that
// key's modulus made negative: the leading zero octet of its INTEGER (after
// 30 81 89 02 81 81) becomes 0xFC.
std::vector<std::string> NegativeModuli(const std::string& der) {
  static const std::string kModulus("\x30\x81\x89\x02\x81\x81\x00", 7);
  std::vector<std::string> copies;
  for (std::size_t at = der.find(kModulus); at != std::string::npos; at = der.find(kModulus, at + 1)) {
    copies.push_back(der);
    copies.back()[at + 6] = '\xFC';
  }
  return copies;
}

// A certificate whose modulus is a negative INTEGER holds no key: with one
// such certificate of the three that a secured file carries, the agency's
// opener refuses the file, and with one of the five of a signature file,
// sealrun secures nothing; neither leaves anything behind.
TEST_F(SealRunTest, ACertificateWithANegativeModulusIsRefusedByBothPrograms) {
  const std::string lodgment = "^AWRSI\r\nnegative modulus\r\n";
  ASSERT_EQ(SealRunAlone(lodgment, pic_).second, 0);
  const std::vector<std::string> secured = NegativeModuli(Read(prog_ + "/lodge.p7m"));
  ASSERT_EQ(secured.size(), 3u);
  for (std::size_t i = 0; i < secured.size(); ++i) {
    SCOPED_TRACE("certificate " + std::to_string(i) + " of the secured file");
    Write(dir_ + "/negative.p7m", secured[i]);
    const std::string out = dir_ + "/agency" + std::to_string(i);
    const auto [opened, status] = Open(dir_ + "/negative.p7m", out);
    EXPECT_EQ(status, 1) << opened;
    // 0xC03A: the certificate error "could not get public key".
    EXPECT_NE(opened.find("WqApiDeSecureFile failed (0xC03A)"), std::string::npos) << opened;
    EXPECT_TRUE(Names(out).empty());
  }

  const std::vector<std::string> signatures = NegativeModuli(Read(pki_ + "/taxpayer.p7m"));
  ASSERT_EQ(signatures.size(), 5u);
  for (std::size_t i = 0; i < signatures.size(); ++i) {
    SCOPED_TRACE("certificate " + std::to_string(i) + " of the signature file");
    fs::remove(prog_ + "/lodge.p7m");
    Write(prog_ + "/taxpayer.p7m", signatures[i]);
    const auto [said, status] = SealRunAlone(lodgment, pic_);
    EXPECT_NE(status, 0) << said;
    EXPECT_NE(said.find("the signature file does not open (0xC03A"), std::string::npos) << said;
    EXPECT_EQ(Secure("szKeySerialNo"), "");
    for (const char* f : {"lodge.p7m", "pkey.bin", "users.db", "keys.db"})
      EXPECT_FALSE(fs::exists(prog_ + "/" + f)) << f;
  }
  EXPECT_TRUE(Names(tmp_).empty());
}

// The taxpayer is no recipient of the lodgment, but its sender: lodge-open
// with the taxpayer's keys is refused, and the taxpayer's recovery through
// the message recovery field gives the lodgment file back byte for byte.
TEST_F(SealRunTest, TheTaxpayerRecoversTheLodgmentItSecured) {
  std::string lodgment = "^AWRSI\r\n";
  for (int i = 0; i < 40000; ++i) lodgment += static_cast<char>(i * 7 + i / 256);
  ASSERT_EQ(SealRunAlone(lodgment, pic_).second, 0);
  const std::string secured = prog_ + "/lodge.p7m";

  const auto [opened, status] = Open(secured, dir_ + "/taxpayer", kTaxpayer);
  EXPECT_EQ(status, 1);
  EXPECT_NE(opened.find("WqApiDeSecureFile failed (0xC080)"), std::string::npos) << opened;
  EXPECT_TRUE(Names(dir_ + "/taxpayer").empty());

  WqSession* session = nullptr;
  ASSERT_EQ(WqApiStartUp(&session), WQ_OK);
  EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_KEYS_FOLDER, (pki_ + "/taxpayer").c_str()), WQ_OK);
  EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_CERTS_FOLDER, pki_.c_str()), WQ_OK);
  EXPECT_EQ(WqApiSetDbPaths(session, WQ_PATH_CRL_FOLDER, pki_.c_str()), WQ_OK);
  EXPECT_EQ(WqApiLogon(session, kTaxpayer.user, kTaxpayer.org, "password", 8), WQ_OK);
  short h = -1;
  EXPECT_EQ(WqApiAllocateHandle(session, &h, 0), WQ_OK);
  const std::string out = dir_ + "/recovered";
  fs::create_directories(out);
  char name[1024] = {}, outPath[1024] = {};
  WqFileStatus bits = 0;
  EXPECT_EQ(WqApiRecoverMessage(session, h, nullptr, secured.c_str(), out.c_str(), name, outPath, &bits), WQ_OK);
  EXPECT_EQ(bits, 0x8u | 0x2u);
  EXPECT_STREQ(name, "MORVANE2001.VBN");
  EXPECT_STREQ(outPath, "");
  WqApiDestroyHandle(session, &h);
  WqApiLogoff(session);
  WqApiShutDown(&session);
  EXPECT_TRUE(Read(out + "/MORVANE2001.VBN") == lodgment);
  EXPECT_TRUE(Names(tmp_).empty());
}

// A file that opens with a verification bit leaves nothing in the output
// folder and names the failed check; a file of the content's name already
// there is never overwritten.
TEST_F(SealRunTest, TheContentIsWrittenOnlyWhenEveryCheckHolds) {
  const std::string lodgment = "^AWRSI\r\nchecked\r\n";
  ASSERT_EQ(SealRunAlone(lodgment, pic_).second, 0);
  const std::string secured = prog_ + "/lodge.p7m";
  // The agency's trust file without the root's hash: the root is not
  // registered.
  const std::string trust = Read(pki_ + "/SMAPI.INI");
  Write(pki_ + "/SMAPI.INI", "[HASHS]\n");
  auto [opened, status] = Open(secured, dir_ + "/untrusted");
  Write(pki_ + "/SMAPI.INI", trust);
  EXPECT_EQ(status, 1);
  EXPECT_NE(opened.find("status: 0x200A\n"), std::string::npos) << opened;
  EXPECT_NE(opened.find("lodge-open: refused: the root of the signer's chain is not registered (0x2000)"),
            std::string::npos)
      << opened;
  EXPECT_NE(opened.find("lodge-open: the content was not written"), std::string::npos) << opened;
  EXPECT_TRUE(Names(dir_ + "/untrusted").empty());

  fs::create_directories(dir_ + "/agency");
  Write(dir_ + "/agency/MORVANE2001.VBN", "earlier");
  std::tie(opened, status) = Open(secured, dir_ + "/agency");
  EXPECT_EQ(status, 0) << opened;
  EXPECT_EQ(Read(dir_ + "/agency/MORVANE2001.VBN"), "earlier");
  const std::size_t at = opened.find("path: ");
  ASSERT_NE(at, std::string::npos) << opened;
  const std::string path = opened.substr(at + 6, opened.find('\n', at) - at - 6);
  EXPECT_EQ(fs::path(path).parent_path().parent_path(), fs::path(dir_ + "/agency"));
  EXPECT_EQ(Read(path), lodgment);
}

// The PKI in which the agency's own revocation list (not the one that comes
// with the program) revokes the taxpayer's signing certificate.
class SealRunRevokedSignerTest : public SealRunTest {
 protected:
  SealRunRevokedSignerTest() { pkiOptions_ = "--revoked-signer"; }
};

TEST_F(SealRunRevokedSignerTest, TheAgencyRefusesALodgmentOfARevokedSigner) {
  // The program's own lists do not know of the revocation: sealrun secures.
  const auto [said, secured] = SealRunAlone("^AWRSI\r\nrevoked\r\n", pic_);
  ASSERT_EQ(secured, 0) << said;
  const auto [opened, status] = Open(prog_ + "/lodge.p7m", dir_ + "/agency", kAgency, pki_ + "/agency");
  EXPECT_EQ(status, 1);
  EXPECT_NE(opened.find("status: 0x8A\n"), std::string::npos) << opened;
  EXPECT_NE(opened.find("lodge-open: refused: a certificate of the signer's chain is revoked (0x80)"),
            std::string::npos)
      << opened;
  EXPECT_TRUE(Names(dir_ + "/agency").empty());
  // With the lists that come with the program the same file opens.
  EXPECT_EQ(Open(prog_ + "/lodge.p7m", dir_ + "/other").second, 0);
}

}  // namespace

}  // namespace sealrun_test
