/*
 * Copies and assigns in two steps: ASN1Cert handles the certificate, then m_reserved, the one
 * member added here, follows.
 */
#include "security/secmod/certbuilder.h"

ASN1CertBuilder::ASN1CertBuilder() = default;

ASN1CertBuilder::ASN1CertBuilder(const ASN1CertBuilder& other) : ASN1Cert(other), m_reserved(other.m_reserved) {}

ASN1CertBuilder& ASN1CertBuilder::operator=(const ASN1CertBuilder& other) {
  if (this == &other) return *this;
  ASN1Cert::operator=(other);
  m_reserved = other.m_reserved;
  return *this;
}

ASN1CertBuilder::~ASN1CertBuilder() = default;
