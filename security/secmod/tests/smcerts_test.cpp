// The exported functions of certificates and revocation lists, and the
// other exports (SmCaSign, ASN1CertBuilder, the module's random source of
// key generation), over the certificates of tools/mkpki-openssl.
#include <dlfcn.h>

#include <set>

#include "security/rsa/qorsa32.h"
#include "security/secmod/tests/smworktest.h"

namespace smcerts_test {

namespace {

// read() allocates this much whatever size it announces to the call, so a test can announce a
// shorter buffer without risking a write past the end; no test may announce more.
constexpr unsigned short kGroupRoom = 2000;

// 2045-01-01 00:00 UTC: every certificate of the test PKI has expired.
std::int64_t lateClock() { return 2366841600; }

// The signed part of a DER certificate, cut out where `openssl asn1parse`
// places the first element inside the outer one.
Bytes tbsOf(const std::string& derFile) {
  // The offsets come from the openssl tool and not from the module's own parser, so the expected
  // root hash computed from these bytes is independent of the code under test.
  ScratchDir tmp;
  const ToolRun r = runTool({QOCRY_OPENSSL_TOOL, "asn1parse", "-inform", "DER", "-in", derFile}, tmp);
  EXPECT_EQ(r.status, 0) << r.err;
  // The second line: "    4:d=1  hl=4 l= 708 cons: SEQUENCE".
  const std::string line = r.out.substr(r.out.find('\n') + 1);
  // std::stoul skips leading blanks and stops at the colon. For the sample line the element starts
  // at 4, has a header of 4 and a content of 708 bytes, so the slice runs from 4 up to 716, header
  // included.
  const std::size_t at = std::stoul(line);
  const std::size_t hl = std::stoul(line.substr(line.find("hl=") + 3));
  // The blank in the search text matters: without it the match would fall inside "hl=" and give
  // the header length again.
  const std::size_t l = std::stoul(line.substr(line.find(" l=") + 3));
  return slice(bytes(readFile(derFile)), at, at + hl + l);
}

// An output unit of qorsa32 with its room.
struct Unit {
  // unit points into this object's own bytes, and bytes is declared before unit so that it exists
  // when the body takes its address. A copied Unit would still point at the source's storage, so
  // pass these by address only.
  explicit Unit(std::size_t room) : bytes(room + 1, 0) { unit = {static_cast<short>(room), bytes.data()}; }
  // unit.length starts as the room; after a qorsa32 call it is taken as the length of the result.
  Bytes value() const { return Bytes(bytes.begin(), bytes.begin() + unit.length); }
  Bytes bytes;
  TQOCRY_UNIT unit;
};

}  // namespace

// Adds store reading to the work fixture. The modes used here are 1 for the first certificate, 2
// for the next, 4 for the one the header names exactly and 6 for a search by status.
struct SmCertsTest : SmWorkTest {
  // size is a by-value parameter because the call overwrites it with the real length. A failed
  // read leaves group empty, so an old certificate can't satisfy a later comparison.
  short read(int mode, WqCertHeader& h, Bytes& group, unsigned short size = kGroupRoom) {
    group.assign(kGroupRoom, 0);
    const short r = SmReadCert(pod, mode, &h, group.data(), &size);
    group.resize(r == 0 ? size : 0);
    return r;
  }
  // The stored certificate that the header names.
  CCertificate* storedCert(const WqCertHeader& h) {
    // headerOf fills the fixed field from a zeroed header, so the identifier's true length is
    // found by dropping trailing zeros. An identifier that itself ended in a zero byte would come
    // out too short.
    std::size_t n = sizeof h.issuerId;
    while (n > 0 && h.issuerId[n - 1] == 0) --n;
    CDataBlock caId(h.issuerId, static_cast<unsigned int>(n)), serial(h.serial, sizeof h.serial);
    // The caller owns the result; the tests put it straight into a unique_ptr.
    return module->newCert(pod, caId, serial);
  }
  // The serial in a header.
  static unsigned long serialOf(const WqCertHeader& h) {
    // The least significant byte is first: 01 30 00 00 gives 0x3001. The top byte is widened
    // before its shift because as an int a value of 0x80 or more would run into the sign bit.
    return h.serial[0] | h.serial[1] << 8 | h.serial[2] << 16 | static_cast<unsigned long>(h.serial[3]) << 24;
  }
};

TEST_F(SmCertsTest, ReadingTheStore) {
  WqCertHeader h{};
  Bytes group;
  EXPECT_EQ(read(2, h, group), 0x1305);
  EXPECT_EQ(newest(), "SmReadCert - next without first or partial");

  // First, then next until the end: every certificate once.
  SmClearErrors(pod);
  // A multiset, so that a certificate returned twice makes the comparison fail where a set would
  // hide it.
  std::multiset<unsigned long> serials;
  short r = read(1, h, group);
  while (r == 0) {
    serials.insert(serialOf(h));
    if (serialOf(h) == 0x3001) {
      EXPECT_EQ(group, bytes(readFile(pkiFile("alice.der"))));
    }
    r = read(2, h, group);
  }
  // The loop stops on any error, so this check is what tells a normal end from a read that broke
  // off.
  EXPECT_EQ(r, 0x1207);
  EXPECT_EQ(newest(), "SmReadCert - end of database");
  EXPECT_EQ(serials, (std::multiset<unsigned long>{0x1001, 0x2001, 0x3001, 0x3002, 0x3010, 0x3011}));
  SmClearErrors(pod);
  // Reaching the end also ends the search: another next is refused as one without a first, and
  // does not report the end again.
  EXPECT_EQ(read(2, h, group), 0x1305);

  // Exactly: the header is rewritten, least significant byte first.
  SmClearErrors(pod);
  const WqCertHeader alice = header("alice");
  WqCertHeader found = alice;
  // A pattern other than zero, so that zeros found in this field afterwards must have been written
  // by the call.
  std::memset(found.reserved, 0x55, sizeof found.reserved);
  ASSERT_EQ(read(4, found, group), 0) << newest();
  EXPECT_EQ(group, bytes(readFile(pkiFile("alice.der"))));
  // The header is examined as raw bytes to pin its layout as well as its values: status in bytes 0
  // and 1, 127 bytes of issuer identifier from 2, the serial from 129, and zeros from 256 up to
  // 1009.
  const auto* raw = reinterpret_cast<const unsigned char*>(&found);
  std::unique_ptr<CCertificate> stored(storedCert(alice));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(raw[0] | raw[1] << 8, stored->certStatus());
  EXPECT_EQ(Bytes(raw + 129, raw + 133), hex("01 30 00 00"));
  EXPECT_EQ(std::memcmp(raw + 2, alice.issuerId, 127), 0);
  EXPECT_EQ(Bytes(raw + 256, raw + 1009), Bytes(753, 0));

  // A group buffer one byte short leaves the header as it was.
  WqCertHeader kept = alice;
  // A marker status, so that even a rewrite of the status alone would show in the byte comparison
  // below.
  kept.status = 0x7777;
  const WqCertHeader before = kept;
  EXPECT_EQ(read(4, kept, group, static_cast<unsigned short>(readFile(pkiFile("alice.der")).size() - 1)), 0x1302);
  EXPECT_EQ(newest(), "SmReadCert - cert group provided is not long enough");
  EXPECT_EQ(std::memcmp(&kept, &before, sizeof kept), 0);

  // A certificate that is not there, and a bad mode.
  SmClearErrors(pod);
  WqCertHeader unknown = alice;
  // Turns serial 0x3001 into 0x3077, which is not among the serials listed above.
  unknown.serial[0] = 0x77;
  EXPECT_EQ(read(4, unknown, group), 0x1908);
  EXPECT_EQ(newest(), "SmReadCert - could not get the certificate");
  SmClearErrors(pod);
  EXPECT_EQ(read(3, h, group), 0x1304);
  EXPECT_EQ(newest(), "SmReadCert - bad search param");

  // A status search on an empty store.
  SmClearErrors(pod);
  ASSERT_EQ(createEnv("Empty", "empty-"), 0) << newest();
  // Cleared so that the status is the only search criterion left in the header.
  h = WqCertHeader{};
  h.status = CERT_STATUS_UNTRUSTED;
  EXPECT_EQ(read(6, h, group), 0x1207);
  EXPECT_EQ(newest(), "SmReadCert - no matching certs");
}

TEST_F(SmCertsTest, WritingParsingAndDeleting) {
  // No select call follows, so the test relies on the new environment being the current one: the
  // first write of ca has to find a store without it.
  ASSERT_EQ(createEnv("Other", "other-"), 0) << newest();
  const std::string ca = readFile(pkiFile("ca.der"));
  const auto* der = reinterpret_cast<const unsigned char*>(ca.data());
  ASSERT_EQ(SmWriteCert(pod, der, static_cast<unsigned short>(ca.size())), 0) << newest();
  WqCertHeader h = header("ca");
  Bytes group;
  ASSERT_EQ(read(4, h, group), 0) << newest();

  // A store that refuses the write: its error comes first.
  SmClearErrors(pod);
  // The same certificate a second time. The exact code is left open; what is checked is that the
  // call returns the code held by the session's status and that the chain has an earlier,
  // different error beneath the newest one.
  const short refused = SmWriteCert(pod, der, static_cast<unsigned short>(ca.size()));
  EXPECT_NE(refused, 0);
  EXPECT_EQ(newest(), "SmWriteCert - could not write cert to DB");
  EXPECT_EQ(refused, pod->status().returnCode());
  EXPECT_NE(first(), newest());

  // Parsing fills the record without storing; without policies the record
  // is filled all the same, and the call reports the failure.
  SmClearErrors(pod);
  TVR_CERT record{};
  const std::string bob = readFile(pkiFile("bob.der"));
  EXPECT_EQ(SmParseCert(pod, reinterpret_cast<const unsigned char*>(bob.data()),
                        static_cast<unsigned short>(bob.size()), &record),
            0)
      << newest();
  WqCertHeader bobHeader = header("bob");
  // The exact read fails, which proves that parsing bob did not file him. Building the header does
  // not file him either, since it only parses.
  EXPECT_EQ(read(4, bobHeader, group), 0x1908);
  SmClearErrors(pod);
  TVR_CERT bare{};
  const std::string nopolicy = readFile(pkiFile("nopolicy.der"));
  EXPECT_NE(SmParseCert(pod, reinterpret_cast<const unsigned char*>(nopolicy.data()),
                        static_cast<unsigned short>(nopolicy.size()), &bare),
            0);
  // Compared with an all-zero record: any difference shows that the failed call still filled
  // something in.
  EXPECT_NE(recordBytes(bare), recordBytes(TVR_CERT{}));
  SmClearErrors(pod);
  EXPECT_EQ(SmParseCert(pod, der, 10, &bare), 0x1902);
  EXPECT_EQ(newest(), "SmParseCert - could not parse the certgroup");

  // Deleting by the header.
  SmClearErrors(pod);
  EXPECT_EQ(SmDeleteCert(pod, &h), 0) << newest();
  EXPECT_EQ(read(4, h, group), 0x1908);

  struct Null {
    short result;
    const char* text;
  };
  // The calls run in order while this array is initialised, with no clearing between them. Their
  // errors pile up in one chain, which is why the loop searches the chain and does not look at the
  // newest error.
  const Null nulls[] = {
      {SmParseCert(pod, der, 1, nullptr), "SmParseCert - NULL pCert"},
      {SmParseCert(pod, nullptr, 1, &record), "SmParseCert - NULL pbCertgroup"},
      {SmWriteCert(pod, nullptr, 1), "SmWriteCert - NULL pbCertGroup"},
      {SmDeleteCert(pod, nullptr), "SmDeleteCert - NULL pCertHeader"},
      {SmImportCRL(pod, nullptr, 1), "SmImportCRL - NULL pbCRL"},
      {SmAcceptRootCaCert(pod, nullptr), "SmAcceptRootCaCert - NULL pCertHeader"},
  };
  for (const Null& n : nulls) {
    EXPECT_NE(n.result, 0) << n.text;
    EXPECT_TRUE(chainHolds(n.text)) << n.text;
  }
}

TEST_F(SmCertsTest, VerifyingAndTheRootHash) {
  WqCertHeader alice = header("alice");
  unsigned char hash[64];
  // status starts at -1 so that the zero expected below must come from the call.
  short hashLen = sizeof hash, status = -1;
  ASSERT_EQ(SmVerifyCertificate(pod, &alice, nullptr, hash, &hashLen, &status), 0) << newest();
  EXPECT_EQ(status, 0);

  fileChain(false);
  // hashLen is the room on entry and the hash length on return, so it is set again before a call
  // that needs the full buffer.
  hashLen = sizeof hash;
  EXPECT_NE(SmVerifyCertificate(pod, &alice, nullptr, hash, &hashLen, &status), 0);
  EXPECT_EQ(status, VERIFY_ROOT_UNREGISTERED);
  // The call also updates the status in the caller's header.
  EXPECT_TRUE(alice.status & CERT_STATUS_UNVERIFIED);
  ScratchDir tmp;
  writeFile(tmp / "tbs", str(tbsOf(pkiFile("root.der"))));
  const ToolRun digest = runTool({QOCRY_OPENSSL_TOOL, "dgst", "-sha1", "-binary", tmp / "tbs"}, tmp);
  ASSERT_EQ(digest.status, 0) << digest.err;
  // The root hash is the SHA-1 digest of the root's signed part, not of the whole certificate.
  EXPECT_EQ(Bytes(hash, hash + hashLen), bytes(digest.out));

  // A short buffer gets the length it needs.
  fileChain(true);
  // One byte less than a SHA-1 digest. The refused call sets hashLen to 20, which is then enough
  // room for the next call, so that one fails on its date alone.
  hashLen = 19;
  EXPECT_EQ(SmVerifyCertificate(pod, &alice, nullptr, hash, &hashLen, &status), 0x1302);
  EXPECT_EQ(newest(), "SmVerifyCertificate - not enough space for RootKeyHash");
  EXPECT_EQ(hashLen, 20);
  SmClearErrors(pod);
  EXPECT_EQ(SmVerifyCertificate(pod, &alice, "tomorrow", hash, &hashLen, &status), 0x1702);
  EXPECT_EQ(newest(), "SmVerifyCertificate - invalid date string format");
}

TEST_F(SmCertsTest, AcceptingAnExpiredRootAndImportingARevocationList) {
  WqCertHeader root = header("root");
  std::unique_ptr<CCertificate> stored(storedCert(root));
  ASSERT_NE(stored, nullptr);
  // The root is first marked untrusted and written back to the store; otherwise the cleared flag
  // checked after the acceptance would prove nothing.
  ASSERT_EQ(stored->setStatusFlag(CERT_STATUS_UNTRUSTED), 0);
  ASSERT_EQ(stored->update(&pod->status(), pod->cryptoEnv()->certDB()), 0);

  // The clock is shared by the whole process. The result is kept in a variable and the clock put
  // back before any check, so a failing check cannot leave later tests running in 2045.
  CDate::SetClock(lateClock);
  const short accepted = SmAcceptRootCaCert(pod, &root);
  CDate::SetClock(nullptr);
  // Expiry does not stop the acceptance: the call succeeds and only leaves a message in the chain.
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(chainHolds("SmAcceptRootCaCert - certificate has expired"));
  Bytes group;
  SmClearErrors(pod);
  ASSERT_EQ(read(4, root, group), 0) << newest();
  EXPECT_FALSE(root.status & CERT_STATUS_UNTRUSTED);

  SmClearErrors(pod);
  // The list revokes alice's serial at 10:00 on 2027-03-01. The verification below asks about
  // midnight at the start of the next day, 14 hours later, so the revocation already applies.
  const std::string crl = caRevocationList("3001", "/CN=Alice Smith", "09");
  ASSERT_EQ(
      SmImportCRL(pod, reinterpret_cast<const unsigned char*>(crl.data()), static_cast<unsigned short>(crl.size())), 0)
      << chain();
  WqCertHeader alice = header("alice");
  unsigned char hash[64];
  short hashLen = sizeof hash, status = 0;
  EXPECT_NE(SmVerifyCertificate(pod, &alice, "202703020000", hash, &hashLen, &status), 0);
  EXPECT_TRUE(status & VERIFY_REVOKED) << status;
  SmClearErrors(pod);
  // Only the first 20 bytes are offered, so the list is cut off.
  EXPECT_EQ(SmImportCRL(pod, reinterpret_cast<const unsigned char*>(crl.data()), 20), 0x1911);
  EXPECT_EQ(newest(), "SmImportCRL - failed to import CRL");
}

TEST_F(SmCertsTest, CertificationAuthoritySigning) {
  const Bytes data = randomBytes(50);
  Bytes sig(256);
  unsigned short len = 256;
  EXPECT_EQ(SmCaSign(nullptr, data.data(), 50, 0, sig.data(), &len), 0x1305);
  EXPECT_EQ(SmCaSign(pod, data.data(), 50, 0, sig.data(), &len), 0x170C);
  // Errors about the key carry SmSign's name even through SmCaSign, while the argument checks
  // further down carry SmCaSign's own.
  EXPECT_EQ(newest(), "SmSign - could not get the current private key");

  // A key that signs data but not certificates.
  SmClearErrors(pod);
  ownKey("alice", "AliceSigning", 0x80);
  // Signing plain data works with this key, so the refusal that follows comes from its usage bits:
  // 0x80 here against 0x84 for the key that may sign certificates.
  ASSERT_EQ(SmSign(pod, data.data(), 50, 0, sig.data(), &len), 0) << newest();
  len = 256;
  EXPECT_EQ(SmCaSign(pod, data.data(), 50, 0, sig.data(), &len), 0x170C);
  EXPECT_EQ(newest(), "SmSign - this key can not be used for signing");

  // The arguments that would otherwise be read blindly.
  struct Case {
    const unsigned char* data;
    unsigned short length;
    unsigned char* sig;
    unsigned short* sigLen;
    short code;
    const char* text;
  };
  // Each row spoils one argument. The overlong row still points at only 50 bytes, so the length
  // has to be refused before the data is read.
  const Case cases[] = {
      {data.data(), 50, nullptr, &len, 0x1303, "SmCaSign - NULL pbSignature"},
      {data.data(), 50, sig.data(), nullptr, 0x1303, "SmCaSign - NULL pusSigLen"},
      {nullptr, 50, sig.data(), &len, 0x1303, "SmCaSign - NULL pbData"},
      {data.data(), LVR_MAX_BLOCK_SIZE + 1, sig.data(), &len, 0x1302,
       "SmCaSign - usDataLen must be at most LVR_MAX_BLOCK_SIZE bytes long"},
  };
  for (const Case& c : cases) {
    SmClearErrors(pod);
    EXPECT_EQ(SmCaSign(pod, c.data, c.length, 0, c.sig, c.sigLen), c.code) << c.text;
    EXPECT_EQ(newest(), c.text);
  }

  // A key that may sign certificates signs as SmSign would.
  SmClearErrors(pod);
  ASSERT_EQ(importKey("alice", "AliceCA", 0x84), 0) << newest();
  ASSERT_EQ(SmSelectKey(pod, "AliceCA", nullptr), 0) << newest();
  Bytes caSig(256), plainSig(256);
  unsigned short caLen = 256, plainLen = 256;
  ASSERT_EQ(SmCaSign(pod, data.data(), 50, 0, caSig.data(), &caLen), 0) << newest();
  ASSERT_EQ(SmSign(pod, data.data(), 50, 0, plainSig.data(), &plainLen), 0) << newest();
  // Equality can be asked for because the same key and data are expected to give the same
  // signature; only the returned lengths are compared, not the unused ends of the buffers.
  EXPECT_EQ(Bytes(caSig.begin(), caSig.begin() + caLen), Bytes(plainSig.begin(), plainSig.begin() + plainLen));
}

TEST(CertBuilder, ACopyEncodesToTheSameBytes) {
  const Bytes der = bytes(readFile(pkiFile("alice.der")));
  ASN1CertBuilder original;
  ASSERT_EQ(decode(original, der), 0);
  // This value does not show in the encoding, which still equals the original file below, so the
  // copies need a separate check for it.
  original.reserved(0x12345678);
  const ASN1CertBuilder copy(original);
  ASN1CertBuilder assigned;
  // Assigned to an existing object on purpose: an initialiser in the declaration would run the
  // copy constructor again and leave the assignment operator untested.
  assigned = original;
  EXPECT_EQ(encode(const_cast<ASN1CertBuilder&>(copy)), der);
  EXPECT_EQ(encode(assigned), der);
  EXPECT_EQ(copy.reserved(), 0x12345678u);
  EXPECT_EQ(assigned.reserved(), 0x12345678u);
}

TEST_F(SmCertsTest, KeysFromTheModulesRandomSourcePassOpenssl) {
  // The module's own callback, looked up in the module's library.
  void* library = dlopen(QOSECMGR_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so a null here means
  // the module was not loaded under that name.
  ASSERT_NE(library, nullptr) << dlerror();
  // The lookup uses the mangled C++ name, so a change to the function's name, class or parameter
  // types must be repeated here.
  auto source = reinterpret_cast<TQORSA_RANDSOURCE>(dlsym(library, "_ZN10CSimpleRNG15QoRsaRandSourceEsPt"));
  ASSERT_NE(source, nullptr);
  Dl_info where{};
  // dladdr reports which loaded object holds the address, guarding against a symbol of the same
  // name found elsewhere.
  ASSERT_NE(dladdr(reinterpret_cast<void*>(source), &where), 0);
  EXPECT_NE(std::string(where.dli_fname).find("libQOSECMGR32"), std::string::npos) << where.dli_fname;
  // This gives back only the reference taken by dlopen above; the library was loaded before that,
  // so source stays usable.
  dlclose(library);

  CSimpleRNG rng(CSimpleRNG::SeedFromMem);
  rng.setup(pod->internalEnv(), module->sessionKey());
  ASSERT_NE(rng.qorsaRandSource(), nullptr);
  // 1024 bits take 128 bytes for the modulus and 64 for each prime; each unit has two bytes to
  // spare.
  Unit n(130), e(130), d(130), p(66), q(66);
  ASSERT_EQ(QoRsaGenKey(1024, source, nullptr, 1, &n.unit, &e.unit, &d.unit, &p.unit, &q.unit), 0);
  Unit dp(66), dq(66), qinv(66);
  ASSERT_EQ(QoRsaGetCrt(&p.unit, &q.unit, &d.unit, &dp.unit, &dq.unit, &qinv.unit), 0);
  // The order is that of RSAPrivateKey, with version 0 first. openssl checks how the numbers
  // relate to each other, so a swapped pair would fail the test even with a good key.
  const Bytes der = element(0x30, {derInteger({0}), derInteger(n.value()), derInteger(e.value()), derInteger(d.value()),
                                   derInteger(p.value()), derInteger(q.value()), derInteger(dp.value()),
                                   derInteger(dq.value()), derInteger(qinv.value())});
  ScratchDir tmp;
  writeFile(tmp / "key.der", str(der));
  const ToolRun check =
      runTool({QOCRY_OPENSSL_TOOL, "rsa", "-inform", "DER", "-in", tmp / "key.der", "-check", "-noout"}, tmp);
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_NE(check.out.find("RSA key ok"), std::string::npos) << check.out;
}

}  // namespace smcerts_test
