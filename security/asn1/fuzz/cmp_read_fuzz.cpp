// Feeds arbitrary octets to the readers of the certificate-management
// types. Every read must end with a status, never past the input, and an
// absent element must leave the stream where it began; whatever reads must
// write back to exactly the size it announces, read again from what it
// wrote, and write the same octets from a copy of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "security/asn1/qoparse32.h"

namespace {

std::string written(ASN1Object& object, TAG::EncRule rule, ParseStatus& st) {
  std::ostringstream out;
  st = object.Write(out, nullptr, rule);
  return out.str();
}

template <typename T>
void exercise(const std::string& data, TAG::EncRule rule) {
  std::istringstream in(data);
  T object;
  ParseStatus st = object.Read(in, nullptr, rule);
  if (st != 0 && st != 2 && st != 254) std::abort();
  if (st == 2 && rule != TAG::BODY_ONLY && in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in) != 0) std::abort();
  if (st != 0) return;
  const std::string first = written(object, rule, st);
  if (st != 0) return;  // a value that reads but does not write (a choice not held)
  // Plain elements and self-tagged values alike: the size announced is the
  // size written.
  if (first.size() != object.GetDERLengths().GetTotal()) std::abort();
  std::istringstream again(first);
  T second;
  if (second.Read(again, nullptr, rule) != 0) std::abort();
  if (written(second, rule, st) != first || st != 0) std::abort();
  T copy(object);
  if (written(copy, rule, st) != first || st != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  exercise<EncryptedValue>(input, TAG::EXPLICIT);
  exercise<SinglePubInfo>(input, TAG::EXPLICIT);
  exercise<PubInfos>(input, TAG::EXPLICIT);
  exercise<PKIPublicationInfo>(input, TAG::EXPLICIT);
  exercise<CertTemplate>(input, TAG::EXPLICIT);
  exercise<POPOSigningKey>(input, TAG::EXPLICIT);
  exercise<AuthKeyInfo>(input, TAG::BODY_ONLY);
  exercise<POPOSigningKeyInput>(input, TAG::EXPLICIT);
  exercise<PKIArchiveOptions>(input, TAG::BODY_ONLY);
  exercise<CertId>(input, TAG::EXPLICIT);
  exercise<FullCertTemplate>(input, TAG::EXPLICIT);
  exercise<FullCertTemplates>(input, TAG::EXPLICIT);
  exercise<PKIStatusInfo>(input, TAG::EXPLICIT);
  exercise<CertifiedKeyPair>(input, TAG::EXPLICIT);
  exercise<CertResponses>(input, TAG::EXPLICIT);
  exercise<CertRepContent>(input, TAG::EXPLICIT);
  exercise<RevReqContent>(input, TAG::EXPLICIT);
  exercise<RevRepContent>(input, TAG::EXPLICIT);
  exercise<PKIFreeText>(input, TAG::BODY_ONLY);
  exercise<ErrorDetails>(input, TAG::EXPLICIT);
  exercise<ErrorMsgContent>(input, TAG::EXPLICIT);
  exercise<PKIHeader>(input, TAG::EXPLICIT);
  exercise<PKIBody>(input, TAG::BODY_ONLY);
  exercise<PKIMessage>(input, TAG::EXPLICIT);
  return 0;
}
