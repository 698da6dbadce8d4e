// ASN1CertBuilder: the certificate object that a certification-authority
// tool fills and encodes. It is an ASN1Cert with one more 32-bit member; all
// building, encoding and decoding are those of ASN1Cert.
#pragma once

#include <cstdint>

#include "security/asn1/qoparse32.h"
#include "security/secmod/qosecmgrapi.h"

class QOSECMGR32_API ASN1CertBuilder : public ASN1Cert {
 public:
  // An empty certificate.
  ASN1CertBuilder();
  // Member by member, the extra member included.
  ASN1CertBuilder(const ASN1CertBuilder& other);
  ASN1CertBuilder& operator=(const ASN1CertBuilder& other);
  ~ASN1CertBuilder() override;

  std::uint32_t reserved() const { return m_reserved; }
  void reserved(std::uint32_t value) { m_reserved = value; }

 private:
  std::uint32_t m_reserved = 0;
};
