/* The exported functions of the security module, with the prefix Sm, and the
 * records they share with their callers. Every function but SmShutdown and
 * SmClearErrors returns a 16-bit status: 0 for success, else the high byte
 * of an error kind's family and the low byte of its code (SmDumpErrorInfo
 * returns a length).
 *
 * The session handle is the CPod that SmStart writes. The caller allocates
 * every record and buffer; nothing is handed back to be freed. Byte-packed
 * records; numbers little-endian. C and C++. */
#ifndef QOSECMGR_SMAPI_DEFINED
#define QOSECMGR_SMAPI_DEFINED

#include <stddef.h>

#include "platform/qoutil/stage.h"
#include "security/cryptoenv/certrecords.h"
#include "security/cryptoenv/keyrecords.h"
#include "security/secmod/qosecmgrapi.h"

#ifdef __cplusplus
class CPod;
extern "C" {
#else
typedef struct CPod CPod;
#endif

/* The stages of SmDigest, SmFilter, SmUnfilter, SmEncipher and SmDecipher:
 * EQO_STAGE, FIRST 1, NEXT 2, LAST 3, ONLY 4 (a whole message in one call). */

/* The largest data length of one call. */
#define LVR_MAX_BLOCK_SIZE 16384
/* The largest modulus in bytes. */
#define LVR_MAX_MOD 256

/* The back-end of an environment and its asymmetric algorithm. */
enum { EQO_SOFTWAREDB = 1, EQO_CRYPTODB = 2, EQO_HSPDB = 3 };
enum { EQO_RSA = 1, EQO_CRYPTORSA = 2, EQO_HSPRSA = 3 };

#pragma pack(push, 1)

/* The header by which the functions name a certificate, 1009 bytes: the
 * certificate's status flags, its issuing authority's identifier and its
 * serial number (32-bit little-endian in the first 4 bytes), each field
 * zero-filled, in the form in which the certificate store keys it. */
typedef struct WqCertHeader {
  unsigned short status;       /* 0 */
  unsigned char issuerId[127]; /* 2 */
  unsigned char serial[127];   /* 129 */
  unsigned char reserved[753]; /* 256: zero when written */
} WqCertHeader;

/* The details of a user, 528 bytes: texts of up to 127 characters and a
 * zero. */
typedef struct TVR_USERDETAILS {
  char szUserName[128];         /* 0 */
  char szOrgName[128];          /* 128 */
  unsigned char reserved1[127]; /* 256: zero when filled */
  unsigned char reserved2;      /* 383 */
  unsigned char appData[16];    /* 384: the application's data */
  char szComment[128];          /* 400 */
} TVR_USERDETAILS;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(WqCertHeader) == 1009, "WqCertHeader is 1009 bytes");
static_assert(offsetof(WqCertHeader, issuerId) == 2);
static_assert(offsetof(WqCertHeader, serial) == 129);
static_assert(offsetof(WqCertHeader, reserved) == 256);
static_assert(sizeof(TVR_USERDETAILS) == 528, "TVR_USERDETAILS is 528 bytes");
static_assert(offsetof(TVR_USERDETAILS, szOrgName) == 128);
static_assert(offsetof(TVR_USERDETAILS, reserved1) == 256);
static_assert(offsetof(TVR_USERDETAILS, reserved2) == 383);
static_assert(offsetof(TVR_USERDETAILS, appData) == 384);
static_assert(offsetof(TVR_USERDETAILS, szComment) == 400);
#endif

/* The progress callback of key generation: a percentage and a stage. */
typedef void (*SM_PROGRESS)(unsigned short percent, unsigned short stage);

/* Start, stop, errors and version. */
QOSECMGR32_API short SmStart(CPod** ppPod);
QOSECMGR32_API void SmShutdown(CPod** ppPod);
QOSECMGR32_API void SmClearErrors(CPod* pPod);
QOSECMGR32_API short SmDumpErrorInfo(CPod* pPod, int iLevel, int eStyle, char* pszErrorInfo, unsigned short usLen);
QOSECMGR32_API short SmVersion(char* pszVersion, unsigned short* pusLen);

/* Sign, verify, digest, filter. */
QOSECMGR32_API short SmSign(CPod* pPod, const unsigned char* pbData, unsigned short usDataLen, int bIsDigest,
                            unsigned char* pbSignature, unsigned short* pusSigLen);
QOSECMGR32_API short SmVerify(CPod* pPod, const unsigned char* pbData, unsigned short usDataLen, WqCertHeader* pCertHdr,
                              int bIsDigest, const char* pszDate, const unsigned char* pbSignature,
                              unsigned short usSigLen, short* psVerifyStatus);
QOSECMGR32_API short SmDigest(CPod* pPod, int eMode, const unsigned char* pbData, unsigned short usDataLen,
                              unsigned char* pbResult, unsigned short* pusResLen);
QOSECMGR32_API short SmFilter(CPod* pPod, int eMode, const unsigned char* pbBinData, unsigned short usBinDataLen,
                              unsigned char* pbResult, unsigned short* pusResLen);
QOSECMGR32_API short SmUnfilter(CPod* pPod, int eMode, const unsigned char* pbFiltData, unsigned short usFiltDataLen,
                                unsigned char* pbResult, unsigned short* pusResLen);

/* Cipher keys, encipher, decipher. */
QOSECMGR32_API short SmGenCipherKey(CPod* pPod, unsigned short usIVLen, unsigned char* pbMrf,
                                    unsigned short* pusMrfLen);
QOSECMGR32_API short SmProtectCipherKey(CPod* pPod, WqCertHeader* pCertHdr, const char* pszDate,
                                        unsigned char* pbCryptogram, unsigned short* pusCryptogramLen);
QOSECMGR32_API short SmExtractCipherKey(CPod* pPod, const unsigned char* pbCryptogram, unsigned short usCryptogramLen,
                                        const unsigned char* pbMrf, unsigned short usMrfLen);
QOSECMGR32_API short SmEncipher(CPod* pPod, int eStage, const unsigned char* pbClearData, unsigned short usClearDataLen,
                                unsigned char* pbCipherData, unsigned short* pusCipherDataLen);
QOSECMGR32_API short SmDecipher(CPod* pPod, int eStage, const unsigned char* pbCipherData,
                                unsigned short usCipherDataLen, unsigned char* pbClearData,
                                unsigned short* pusClearDataLen);

/* Login and private keys. Names and passwords are read, never written: a
 * longer text is used as its first 127 (names) or 16 (key names, passwords)
 * characters. */
QOSECMGR32_API short SmLogin(CPod* pPod, const char* pszUserName, const char* pszOrgName,
                             const unsigned char* pbAuthenticator, unsigned char* pbAppData);
QOSECMGR32_API short SmLogout(CPod* pPod);
QOSECMGR32_API short SmChangeAuthenticator(CPod* pPod, const unsigned char* pbNewAuth);
QOSECMGR32_API short SmSelectKey(CPod* pPod, const char* pszKeyName, const char* pszDate);
QOSECMGR32_API short SmGetPrivKeyDetails(CPod* pPod, int eMode, TVR_KEYATTRIBS* pKeyAttributes);
QOSECMGR32_API short SmActivateKey(CPod* pPod, WqCertHeader* pCertHeader);
QOSECMGR32_API short SmImportPrivKey(CPod* pPod, PRIVATE_KEY* pPrivKeyRec, const unsigned char* pDESKey,
                                     WqCertHeader* pCertHeader);
/* iReserved is not read. With pPrivateKey given, the new private key is
 * handed out there in clear (and stored only when bStore is not 0); without
 * it the key is always stored. */
QOSECMGR32_API short SmGenAsymKeyPair(CPod* pPod, const char* pszKeyName, unsigned char ucKeyUsage, int bStore,
                                      int iReserved, SM_PROGRESS pfnProgress, TVR_PRIV_KEY* pPrivateKey,
                                      TVR_PUB_KEY* pPublicKey);
QOSECMGR32_API short SmDeletePrivKey(CPod* pPod, const char* pszKeyName);

/* Stores, users and crypto environments. */
QOSECMGR32_API short SmCreateDb(CPod* pPod, int eDbType, const char* pszDbFileSpec);
QOSECMGR32_API short SmCreateUser(CPod* pPod, TVR_USERDETAILS* pUserDetails, const unsigned char* pbAuthenticator,
                                  int bPassword);
QOSECMGR32_API short SmDeleteUser(CPod* pPod, const char* pszOrgName, const char* pszUserName);
QOSECMGR32_API short SmSetAppData(CPod* pPod, const char* pszOrgName, const char* pszUserName,
                                  const unsigned char* pbAppData);
QOSECMGR32_API short SmGetUserDetails(CPod* pPod, int eMode, TVR_USERDETAILS* pUserDetails);
QOSECMGR32_API short SmSetUserDetails(CPod* pPod, TVR_USERDETAILS* pUserDetails);
QOSECMGR32_API short SmCreateCryEnv(CPod* pPod, const char* pszName, int eAsymAlg, unsigned short usAsymKeyLen,
                                    int eSymAlg, unsigned short usSymKeyLen, int eKeyMode, int eStrPadAlg,
                                    int eBlkPadAlg, int eDigestAlg, int eFilterAlg, int eRandGen, int eDbType,
                                    const char* pszPrivKeyDb, const char* pszUserDb, const char* pszCertDb,
                                    const char* pszCrlDb);
QOSECMGR32_API short SmCopyCryEnv(CPod* pPod, const char* pszOldName, const char* pszNewName, const int* peAsymAlg,
                                  const unsigned short* pusAsymKeyLen, const int* peSymAlg,
                                  const unsigned short* pusSymKeyLen, const int* peKeyMode, const int* peStrPadAlg,
                                  const int* peBlkPadAlg, const int* peDigestAlg, const int* peFilterAlg,
                                  const int* peRandGen, const int* peDbType, const char* pszPrivKeyDb,
                                  const char* pszUserDb, const char* pszCertDb, const char* pszCrlDb);
QOSECMGR32_API short SmSelectCryEnv(CPod* pPod, const char* pszName);
QOSECMGR32_API short SmDeleteCryEnv(CPod* pPod, const char* pszName);

/* Certificates and revocation lists. */
QOSECMGR32_API short SmParseCert(CPod* pPod, const unsigned char* pbCertgroup, unsigned short usCertgroupLen,
                                 TVR_CERT* pCert);
QOSECMGR32_API short SmWriteCert(CPod* pPod, const unsigned char* pbCertGroup, unsigned short usCertGroupLen);
QOSECMGR32_API short SmReadCert(CPod* pPod, int eMode, WqCertHeader* pCertHeader, unsigned char* pszCertGroup,
                                unsigned short* pusSizeOfCertGroup);
QOSECMGR32_API short SmDeleteCert(CPod* pPod, WqCertHeader* pCertHeader);
QOSECMGR32_API short SmAcceptRootCaCert(CPod* pPod, WqCertHeader* pCertHeader);
QOSECMGR32_API short SmImportCRL(CPod* pPod, const unsigned char* pbCRL, unsigned short usCRLLen);
QOSECMGR32_API short SmVerifyCertificate(CPod* pPod, WqCertHeader* pCertHeader, const char* pszDate,
                                         unsigned char* pbRootKeyHash, short* psRootKeyHashLen, short* psVerifyStatus);

/* Certification-authority signing: SmSign with a key that may sign
 * certificates, and no checks but the session's. */
QOSECMGR32_API short SmCaSign(CPod* pPod, const unsigned char* pbData, unsigned short usDataLen, int bIsDigest,
                              unsigned char* pbSignature, unsigned short* pusSigLen);

#ifdef __cplusplus
}
#endif

#endif
