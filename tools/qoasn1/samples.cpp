/*
 * Builds filled ASN.1 values by type name, together with the encoding rule to use for each. Small
 * helpers each fill one structure and call one another for nested ones, so a whole message is put
 * together from the same parts as its fragments. A table maps each type name to two factories, one
 * for a filled value and one for an empty value, and the three public functions at the end all
 * read that table. The withValidity flag travels down through the helpers and takes effect only in
 * certTemplate. A helper that fills a member with a matching ...Present field must set that field
 * too, as the two are separate assignments.
 */
#include "tools/qoasn1/samples.h"

#include <cstring>
#include <functional>
#include <map>

namespace {

// Sets the content octets only, without the terminating NUL: "010701000000Z" gives 13 octets.
void setText(ASN1Object& o, const char* text) { o.m_contents.set(text, static_cast<unsigned int>(std::strlen(text))); }

// The array behind the braces lives only until the calling statement ends, so this relies on set()
// not keeping the pointer.
void setOctets(ASN1Object& o, std::initializer_list<unsigned char> octets) {
  o.m_contents.set(octets.begin(), static_cast<unsigned int>(octets.size()));
}

// The alternative is chosen before its member is filled. Every CHOICE in these helpers follows
// that order.
void directoryName(GeneralName& g, const char* commonName) {
  g.SetChoice(GeneralName::DIRECTORY_NAME);
  g.directoryName.add(Name::COUNTRY, "AU");
  g.directoryName.add(Name::COMMON_NAME, commonName);
}

// A toy key: an eight-octet modulus and the exponent 01 00 01, which is 65537. The modulus starts
// with 0xC1, whose top bit is set, so as a positive DER INTEGER it takes a leading 00 and nine
// content octets.
void rsaKey(SubjectPublicKeyInfo& info) {
  ASN1RSAPublicKey key;
  const unsigned char modulus[] = {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8};
  const unsigned char exponent[] = {0x01, 0x00, 0x01};
  key.modulus.setValue(CDataBlock(modulus, sizeof modulus));
  key.publicExponent.setValue(CDataBlock(exponent, sizeof exponent));
  info.set(key, AlgorithmIdentifier::ALG::rsa);
}

void encryptedValue(EncryptedValue& v) {
  setOctets(v.encValue, {0x01, 0x02, 0x03});
  v.intendedAlg.set(AlgorithmIdentifier::ALG::rsa);
  v.intendedAlgPresent = 1;
  v.symmAlg.set(AlgorithmIdentifier::ALG::des_cbc);
  v.symmAlgPresent = 1;
  setOctets(v.encSymmKey, {0x0A, 0x0B});
  v.encSymmKeyPresent = 1;
  v.keyAlg.set(AlgorithmIdentifier::ALG::rsa);
  v.keyAlgPresent = 1;
}

void singlePubInfo(SinglePubInfo& s, bool withLocation) {
  s.pubMethod.setValue(withLocation ? 1 : 0);
  // Without a location, both pubLocation and its flag stay as the constructor left them.
  if (!withLocation) return;
  s.pubLocation.SetChoice(GeneralName::URI);
  setText(s.pubLocation.uniformResourceIdentifier, "ldap://ldap.example/");
  s.pubLocationPresent = 1;
}

// One element has a location and the other has none, so the list covers both forms. Elements come
// from new and no helper here deletes one: after addObject, freeing them is left to the list.
void pubInfos(PubInfos& infos) {
  auto* first = new SinglePubInfo;
  singlePubInfo(*first, true);
  infos.addObject(first);
  auto* second = new SinglePubInfo;
  singlePubInfo(*second, false);
  infos.addObject(second);
}

void publicationInfo(PKIPublicationInfo& p) {
  p.action.setValue(1);
  pubInfos(p.pubInfos);
}

void extensions(Extensions& list) {
  auto* usage = new ExtensionHldr;
  KeyUsage bits;
  // KeyUsage is a BIT STRING counted from the top bit. 0x86 is 1000 0110; dropping the one unused
  // bit leaves 1000011, so bits 0, 5 and 6 are set: digitalSignature, keyCertSign and cRLSign. DER
  // wants the unused bit to be zero, as it is here.
  bits.unusedBits = 1;
  setOctets(bits, {0x86});
  // bits is a local passed by address, so the holder must be finished with it when setAs returns.
  // The same holds for basic below.
  usage->setAs(ExtensionHldr::KEY_USAGE, &bits, 1);
  list.addObject(usage);
  auto* constraints = new ExtensionHldr;
  BasicConstraintsSyntax basic;
  constraints->setAs(ExtensionHldr::BASIC_CONSTRAINTS, &basic, 0);
  list.addObject(constraints);
}

// Only the validity depends on the flag; all other members are filled either way.
void certTemplate(CertTemplate& t, bool withValidity) {
  t.version.setValue(2);
  t.versionPresent = 1;
  // 0xC5 also has its top bit set, so its DER content is two octets, 00 C5.
  t.serialNumber.setValue(0xC5);
  t.serialNumberPresent = 1;
  t.signingAlg.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD);
  t.signingAlgPresent = 1;
  t.issuer.add(Name::COUNTRY, "AU");
  t.issuer.add(Name::COMMON_NAME, "Morvane CA");
  t.issuerPresent = 1;
  // Presence has two levels here: each time has its own flag, and validity as a whole has another.
  // When this block is skipped, none of the three is touched.
  if (withValidity) {
    setText(t.validity.notBefore, "010701000000Z");
    t.validity.notBeforePresent = 1;
    // UTCTime has a two-digit year, and X.509 reads 00 to 49 as 20xx. This is therefore 30 June
    // 2049, in the last year the form can express.
    setText(t.validity.notAfter, "490630000000Z");
    t.validity.notAfterPresent = 1;
    t.validityPresent = 1;
  }
  t.subject.add(Name::COMMON_NAME, "Morvane");
  t.subjectPresent = 1;
  rsaKey(t.publicKey);
  t.publicKeyPresent = 1;
  setOctets(t.issuerUID, {0xAA});
  t.issuerUIDPresent = 1;
  setOctets(t.subjectUID, {0xBB});
  t.subjectUIDPresent = 1;
  extensions(t.extensions);
  t.extensionsPresent = 1;
}

void popoSigningKey(POPOSigningKey& p) {
  p.algorithmIdentifier.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD);
  // Fixed octets: nothing is signed, so the proof has the right shape but does not verify.
  setOctets(p.signature, {0x5A, 0x5B, 0x5C});
}

void authKeyInfo(AuthKeyInfo& a) {
  a.SetChoice(AuthKeyInfo::SENDER);
  directoryName(a.sender, "Morvane sender");
}

void archiveOptions(PKIArchiveOptions& o) {
  o.SetChoice(PKIArchiveOptions::ENCRYPTED_PRIV_KEY);
  encryptedValue(o.encryptedPrivKey);
}

void certId(CertId& c) {
  directoryName(c.issuer, "Morvane CA");
  c.serialNumber.setValue(7);
}

// The id reaches certReqId and nothing else, so two templates made with the same flag differ only
// in that number.
void fullCertTemplate(FullCertTemplate& f, int id, bool withValidity) {
  f.certReqId.setValue(id);
  certTemplate(f.certTemplate, withValidity);
  popoSigningKey(f.popoSigningKey);
  f.popoSigningKeyPresent = 1;
  archiveOptions(f.archiveOptions);
  f.archiveOptionsPresent = 1;
  publicationInfo(f.publicationInfo);
  f.publicationInfoPresent = 1;
  certId(f.oldCertId);
  f.oldCertIdPresent = 1;
}

void fullCertTemplates(FullCertTemplates& list, bool withValidity) {
  for (int id = 1; id <= 2; ++id) {
    auto* f = new FullCertTemplate;
    fullCertTemplate(*f, id, withValidity);
    list.addObject(f);
  }
}

// The factories return the base class so that one map can hold every type. Each call makes a new
// object, and the rule applies to filled and empty values alike.
struct Maker {
  std::function<std::unique_ptr<ASN1Object>(bool)> make;
  std::function<std::unique_ptr<ASN1Object>()> empty;
  TAG::EncRule rule;
};

// ---- responses, revocation, errors and the message ----

void utc(ChoiceOfTime& t, const char* text) {
  t.SetChoice(ChoiceOfTime::UTC_TIME);
  setText(t.utcTime, text);
}

// The issuer is fixed, so passing "Morvane CA" as commonName gives a certificate whose subject and
// issuer are the same. The dates are set whatever withValidity says, as that flag does not reach
// this helper.
void certificate(ASN1Cert& c, const char* commonName) {
  CertificateInfo& tbs = c.tbsCertificate;
  // X.509 counts versions from zero: 2 means v3 here, and 1 in the revocation list below means v2.
  tbs.version.setValue(2);
  tbs.versionPresent = 1;
  tbs.serialNumber.setValue(5);
  tbs.signature.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD);
  tbs.issuer.add(Name::COMMON_NAME, "Morvane CA");
  utc(tbs.validity.notBefore, "010701000000Z");
  utc(tbs.validity.notAfter, "490630000000Z");
  tbs.subject.add(Name::COMMON_NAME, commonName);
  rsaKey(tbs.subjectPublicKeyInfo);
  // X.509 requires this algorithm to equal the one inside tbsCertificate, so change both calls
  // together.
  c.signatureAlgorithm.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD);
  setOctets(c.signature, {0x0A, 0x0B, 0x0C});
}

void revocationList(CertificateList& l) {
  TBSCertList& tbs = l.tbsCertList;
  tbs.version.setValue(1);
  tbs.versionPresent = 1;
  tbs.signature.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD);
  tbs.issuer.add(Name::COMMON_NAME, "Morvane CA");
  utc(tbs.thisUpdate, "010701000000Z");
  utc(tbs.nextUpdate, "010801000000Z");
  auto* entry = new RevokedCertificate;
  entry->userCertificate.setValue(9);
  utc(entry->revocationDate, "010702000000Z");
  tbs.revokedCertificates.addObject(entry);
  // X.509 wants this list left out when it is empty, so the flag goes with the entry added above.
  tbs.revokedCertificatesPresent = 1;
  l.signatureAlgorithm.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD);
  setOctets(l.signature, {0x0A, 0x0B});
}

void statusInfo(PKIStatusInfo& s) {
  s.status.setValue(2);
  setOctets(s.failInfo, {0x04});
  s.failInfoPresent = 1;
}

void certifiedKeyPair(CertifiedKeyPair& k) {
  certificate(k.certificate, "Morvane");
  k.certificatePresent = 1;
  encryptedValue(k.encryptedCert);
  k.encryptedCertPresent = 1;
  encryptedValue(k.privateKey);
  k.privateKeyPresent = 1;
  publicationInfo(k.publicationInfo);
  k.publicationInfoPresent = 1;
}

// The status carries failure information while a key pair is present as well. The response shows
// the structure, not a plausible answer from a CA.
void certResponse(CertResponse& r, int id) {
  r.certReqId.setValue(id);
  statusInfo(r.status);
  certifiedKeyPair(r.certifiedKeyPair);
  r.certifiedKeyPairPresent = 1;
}

void certResponses(CertResponses& list) {
  for (int id = 1; id <= 2; ++id) {
    auto* r = new CertResponse;
    certResponse(*r, id);
    list.addObject(r);
  }
}

void certRepContent(CertRepContent& c) {
  certificate(c.caPub, "Morvane CA");
  c.caPubPresent = 1;
  certResponses(c.response);
}

void revDetails(RevDetails& d, bool withValidity) {
  certTemplate(d.certDetails, withValidity);
  d.revocationReason.set(ReasonFlags::KEY_COMPROMISE);
  // This is the GeneralizedTime form with a four-digit year, 15 characters, unlike the
  // 13-character UTCTime strings used for validity.
  setText(d.badSinceDate, "20010701000000Z");
  d.badSinceDatePresent = 1;
  extensions(d.crlEntryDetails);
}

void revReqContent(RevReqContent& list, bool withValidity) {
  // The counter does not reach revDetails, so both elements have equal contents. certIds and
  // certificateLists repeat their elements in the same way.
  for (int i = 0; i < 2; ++i) {
    auto* d = new RevDetails;
    revDetails(*d, withValidity);
    list.addObject(d);
  }
}

void certIds(CertIds& list) {
  for (int i = 0; i < 2; ++i) {
    auto* c = new CertId;
    certId(*c);
    list.addObject(c);
  }
}

void certificateLists(CertificateLists& list) {
  for (int i = 0; i < 2; ++i) {
    auto* l = new CertificateList;
    revocationList(*l);
    list.addObject(l);
  }
}

void revRepContent(RevRepContent& r) {
  statusInfo(r.status);
  certIds(r.revCerts);
  r.revCertsPresent = 1;
  certificateLists(r.crls);
  r.crlsPresent = 1;
}

void freeText(PKIFreeText& t) {
  t.SetChoice(PKIFreeText::IA5_TEXT);
  setText(t.ia5Text, "Morvane request");
}

void errorMsgContent(ErrorMsgContent& e) {
  statusInfo(e.statusInfo);
  e.errorCode.setValue(7);
  e.errorDetails.SetChoice(ErrorDetails::PRINTABLE_TEXT);
  setText(e.errorDetails.printableText, "Bad request");
  e.errorDetailsPresent = 1;
}

void header(PKIHeader& h) {
  directoryName(h.sender, "Morvane sender");
  h.recipient.SetChoice(GeneralName::DNS_NAME);
  setText(h.recipient.dNSName, "ca.example");
  setText(h.messageTime, "20010701000000Z");
  h.messageTimePresent = 1;
  h.protectionAlg.setSigAlg(EQO_SHA1, EQO_PKCSBLKPAD);
  h.protectionAlgPresent = 1;
  // The key identifiers, transaction ID and nonces all have different contents, so two swapped
  // members would show in the encoding.
  setOctets(h.senderKID, {0x01});
  h.senderKIDPresent = 1;
  setOctets(h.recipKID, {0x02});
  h.recipKIDPresent = 1;
  setOctets(h.transactionID, {0x03, 0x03});
  h.transactionIDPresent = 1;
  setOctets(h.senderNonce, {0x04, 0x04, 0x04});
  h.senderNoncePresent = 1;
  setOctets(h.recipNonce, {0x05});
  h.recipNoncePresent = 1;
  freeText(h.freeText);
  h.freeTextPresent = 1;
}

// The body holds the requests: the deepest of its alternatives.
void body(PKIBody& b, bool withValidity) {
  b.SetChoice(PKIBody::FULL_CERT_TEMPLATES);
  fullCertTemplates(b.fullCertTemplates, withValidity);
}

void message(PKIMessage& m, bool withValidity) {
  header(m.header);
  body(m.body, withValidity);
  // Fixed octets, not computed over the header and body, although the header names a protection
  // algorithm.
  setOctets(m.protection, {0x5A, 0x5B});
  m.protectionPresent = 1;
  for (const char* name : {"Morvane", "Morvane CA"}) {
    auto* c = new ASN1Cert;
    certificate(*c, name);
    m.extraCerts.addObject(c);
  }
  m.extraCertsPresent = 1;
}

// T has to be named by the caller, since it cannot be deduced from a lambda. The rule defaults to
// EXPLICIT; the table's entries that are themselves a CHOICE pass BODY_ONLY, because a CHOICE has
// no tag of its own.
template <typename T>
Maker maker(std::function<void(T&, bool)> fill, TAG::EncRule rule = TAG::EXPLICIT) {
  // fill is captured by value because the Maker outlives this call.
  return {[fill](bool withValidity) -> std::unique_ptr<ASN1Object> {
            auto value = std::make_unique<T>();
            fill(*value, withValidity);
            return value;
          },
          [] { return std::make_unique<T>(); }, rule};
}

// Built once, on the first call. Entries whose lambda leaves its bool unnamed ignore withValidity;
// those that pass it on all reach certTemplate. If a name were entered twice, the map would keep
// the first entry and silently drop the second.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"EncryptedValue", maker<EncryptedValue>([](EncryptedValue& v, bool) { encryptedValue(v); })},
      {"PublishMethod", maker<PublishMethod>([](PublishMethod& m, bool) { m.setValue(1); })},
      {"PKIPubInfoAction", maker<PKIPubInfoAction>([](PKIPubInfoAction& a, bool) { a.setValue(1); })},
      {"SinglePubInfo", maker<SinglePubInfo>([](SinglePubInfo& s, bool) { singlePubInfo(s, true); })},
      {"PubInfos", maker<PubInfos>([](PubInfos& p, bool) { pubInfos(p); })},
      {"PKIPublicationInfo", maker<PKIPublicationInfo>([](PKIPublicationInfo& p, bool) { publicationInfo(p); })},
      {"CertTemplate", maker<CertTemplate>(certTemplate)},
      {"POPOSigningKey", maker<POPOSigningKey>([](POPOSigningKey& p, bool) { popoSigningKey(p); })},
      {"AuthKeyInfo", maker<AuthKeyInfo>([](AuthKeyInfo& a, bool) { authKeyInfo(a); }, TAG::BODY_ONLY)},
      {"POPOSigningKeyInput", maker<POPOSigningKeyInput>([](POPOSigningKeyInput& p, bool) {
         authKeyInfo(p.authInfo);
         rsaKey(p.publicKey);
       })},
      {"PKIArchiveOptions",
       maker<PKIArchiveOptions>([](PKIArchiveOptions& o, bool) { archiveOptions(o); }, TAG::BODY_ONLY)},
      {"CertId", maker<CertId>([](CertId& c, bool) { certId(c); })},
      {"FullCertTemplate", maker<FullCertTemplate>([](FullCertTemplate& f, bool v) { fullCertTemplate(f, 1, v); })},
      {"FullCertTemplates", maker<FullCertTemplates>(fullCertTemplates)},
      {"PKIStatus", maker<PKIStatus>([](PKIStatus& s, bool) { s.setValue(2); })},
      {"PKIFailureInfo", maker<PKIFailureInfo>([](PKIFailureInfo& f, bool) { setOctets(f, {0x04}); })},
      {"PKIStatusInfo", maker<PKIStatusInfo>([](PKIStatusInfo& s, bool) { statusInfo(s); })},
      {"CertifiedKeyPair", maker<CertifiedKeyPair>([](CertifiedKeyPair& k, bool) { certifiedKeyPair(k); })},
      {"CertResponse", maker<CertResponse>([](CertResponse& r, bool) { certResponse(r, 1); })},
      {"CertResponses", maker<CertResponses>([](CertResponses& r, bool) { certResponses(r); })},
      {"CertRepContent", maker<CertRepContent>([](CertRepContent& c, bool) { certRepContent(c); })},
      {"RevDetails", maker<RevDetails>(revDetails)},
      {"RevReqContent", maker<RevReqContent>(revReqContent)},
      {"CertIds", maker<CertIds>([](CertIds& c, bool) { certIds(c); })},
      {"CertificateLists", maker<CertificateLists>([](CertificateLists& c, bool) { certificateLists(c); })},
      {"RevRepContent", maker<RevRepContent>([](RevRepContent& r, bool) { revRepContent(r); })},
      {"PKIFreeText", maker<PKIFreeText>([](PKIFreeText& t, bool) { freeText(t); }, TAG::BODY_ONLY)},
      {"ErrorMsgContent", maker<ErrorMsgContent>([](ErrorMsgContent& e, bool) { errorMsgContent(e); })},
      {"IpkiVersion", maker<IpkiVersion>([](IpkiVersion& v, bool) { v.setValue(1); })},
      {"PKIHeader", maker<PKIHeader>([](PKIHeader& h, bool) { header(h); })},
      {"PKIBody", maker<PKIBody>(body, TAG::BODY_ONLY)},
      {"PKIMessage", maker<PKIMessage>(message)},
  };
  return makers;
}

}  // namespace

// The name must match a table key exactly, including case. For an unknown type the rule is just a
// filler, so test the value before using it.
Sample MakeSample(const std::string& type, bool withValidity) {
  auto it = Makers().find(type);
  if (it == Makers().end()) return {nullptr, TAG::EXPLICIT};
  return {it->second.make(withValidity), it->second.rule};
}

Sample MakeEmpty(const std::string& type) {
  auto it = Makers().find(type);
  if (it == Makers().end()) return {nullptr, TAG::EXPLICIT};
  // Returns the same rule as MakeSample, so what was written under that rule can be read back
  // under it.
  return {it->second.empty(), it->second.rule};
}

const std::vector<std::string>& SampleTypes() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // The map iterates in key order, so the names come out sorted, not in table order. A type
    // added to the table appears here without further change.
    for (const auto& [name, m] : Makers()) n.push_back(name);
    return n;
  }();
  return names;
}
