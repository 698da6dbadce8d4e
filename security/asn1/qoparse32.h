// QOPARSE32: the ASN.1 object model with its DER writer and reader, the
// universal types, the X.501 / X.509 name types, algorithm identifiers,
// validity periods, public keys, DigestInfo, the extension value types,
// X.509 certificates and certificate revocation lists, the PKCS #7 content
// types, certificate requests (PKCS #10 and SPKAC) and the MIME wrapper.
// Also the certificate-management message types (asn1cmp.h, asn1cmpmsg.h).
#pragma once

#include "security/asn1/asn1algs.h"
#include "security/asn1/asn1cert.h"
#include "security/asn1/asn1cmp.h"
#include "security/asn1/asn1cmpmsg.h"
#include "security/asn1/asn1core.h"
#include "security/asn1/asn1crl.h"
#include "security/asn1/asn1extvalues.h"
#include "security/asn1/asn1names.h"
#include "security/asn1/asn1pkcs7.h"
#include "security/asn1/asn1request.h"
#include "security/asn1/asn1types.h"
#include "security/asn1/mime.h"
