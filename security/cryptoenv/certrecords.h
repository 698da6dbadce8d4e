/* The certificate records that cross the interface of the security
 * libraries: a parsed certificate (TVR_CERT) with its policies
 * (TVR_POLICY_INFO). The caller allocates them and CX509Cert::fill fills
 * them. Byte-packed without any padding; numbers are little-endian; texts
 * are 8-bit characters, zero-filled. C and C++. */
#ifndef QOCRY_CERT_RECORDS_DEFINED
#define QOCRY_CERT_RECORDS_DEFINED

#include <stddef.h>

#include "security/cryptoenv/keyrecords.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* One certificate policy, 580 bytes. */
typedef struct TVR_POLICY_INFO {
  unsigned int policyId[15];  /* 0: the identifier's components, first first */
  unsigned short policyIdLen; /* 60: components used, at most 15 */
  char szCPS[260];            /* 62: CPS text, unterminated when full */
  char reserved1;             /* 322 */
  char szNotice[256];         /* 323: notice text, unterminated when full */
  char reserved2;             /* 579 */
} TVR_POLICY_INFO;

/* A parsed certificate, 7517 bytes. */
typedef struct TVR_CERT {
  unsigned int kind;             /* 0: always 2 */
  short version;                 /* 4: the version field's value */
  unsigned char caId[127];       /* 6: issuing CA's identifier */
  unsigned int serial;           /* 133 */
  unsigned char signerCaId[127]; /* 137: the signer's issuing CA's identifier */
  unsigned int signerSerial;     /* 264 */
  char szIssuerCN[128];          /* 268 */
  char szIssuerOU[128];          /* 396 */
  char szIssuerO[128];           /* 524 */
  char szSubjectCN[128];         /* 652 */
  char szSubjectOU[128];         /* 780 */
  char szSubjectO[128];          /* 908 */
  char szRFC822[128];            /* 1036: first rfc822Name of the subject */
  TVR_POLICY_INFO policies[10];  /* 1164 */
  unsigned short policyCount;    /* 6964: 0 to 10 */
  char szValidDate[13];          /* 6966 */
  char szExpDate[13];            /* 6979 */
  TVR_PUB_KEY pubKey;            /* 6992 */
  unsigned int certClass;        /* 7512: EVR_CERT_CLASS */
  unsigned char usage;           /* 7516: key-usage byte */
} TVR_CERT;

#pragma pack(pop)

#ifdef __cplusplus
}

static_assert(sizeof(unsigned int) == 4, "the records hold 32-bit numbers");

static_assert(sizeof(TVR_POLICY_INFO) == 580, "TVR_POLICY_INFO is 580 bytes");
static_assert(offsetof(TVR_POLICY_INFO, policyIdLen) == 60);
static_assert(offsetof(TVR_POLICY_INFO, szCPS) == 62);
static_assert(offsetof(TVR_POLICY_INFO, reserved1) == 322);
static_assert(offsetof(TVR_POLICY_INFO, szNotice) == 323);
static_assert(offsetof(TVR_POLICY_INFO, reserved2) == 579);

static_assert(sizeof(TVR_CERT) == 7517, "TVR_CERT is 7517 bytes");
static_assert(offsetof(TVR_CERT, version) == 4);
static_assert(offsetof(TVR_CERT, caId) == 6);
static_assert(offsetof(TVR_CERT, serial) == 133);
static_assert(offsetof(TVR_CERT, signerCaId) == 137);
static_assert(offsetof(TVR_CERT, signerSerial) == 264);
static_assert(offsetof(TVR_CERT, szIssuerCN) == 268);
static_assert(offsetof(TVR_CERT, szIssuerOU) == 396);
static_assert(offsetof(TVR_CERT, szIssuerO) == 524);
static_assert(offsetof(TVR_CERT, szSubjectCN) == 652);
static_assert(offsetof(TVR_CERT, szSubjectOU) == 780);
static_assert(offsetof(TVR_CERT, szSubjectO) == 908);
static_assert(offsetof(TVR_CERT, szRFC822) == 1036);
static_assert(offsetof(TVR_CERT, policies) == 1164);
static_assert(offsetof(TVR_CERT, policyCount) == 6964);
static_assert(offsetof(TVR_CERT, szValidDate) == 6966);
static_assert(offsetof(TVR_CERT, szExpDate) == 6979);
static_assert(offsetof(TVR_CERT, pubKey) == 6992);
static_assert(offsetof(TVR_CERT, certClass) == 7512);
static_assert(offsetof(TVR_CERT, usage) == 7516);
#endif

#endif
