/* WQAPI32: the secure-file interface. A securing program starts a session
 * with WqApiStartUp, names the folders of its stores, allocates operation
 * handles, and ends with WqApiShutDown. Every export takes the session
 * first and returns a 16-bit result: 0 for success, else one of
 * WqApiErrorCodes or, for a security-module code that the library does not
 * translate, that code as the module gave it (families 0x12xx to 0x1Axx).
 *
 * The caller allocates every record and buffer; nothing is handed back to
 * be freed. Records are byte-packed; numbers little-endian. C and C++. */
#ifndef WQAPI32_DEFINED
#define WQAPI32_DEFINED

#include <stddef.h>

#include "security/cryptoenv/certrecords.h"
#include "security/cryptoenv/keyrecords.h"
#include "security/secmod/smapi.h"
#include "security/securefile/wqapiexport.h"

#ifdef __cplusplus
struct WqSession;
extern "C" {
#else
typedef struct WqSession WqSession;
#endif

/* The results of the exports. Some of the library's own codes coincide with
 * codes that the error map gives for security-module results; the caller
 * cannot tell them apart. */
typedef enum WqApiErrorCodes {
  WQ_OK = 0,

  /* Sessions, handles and arguments. */
  WQ_NO_SESSION = 0xC0C0,            /* null session pointer */
  WQ_SESSION_NOT_MADE = 0xC0C1,      /* the session object could not be made */
  WQ_SM_START_FAILED = 0xC0C2,       /* the security module did not start a session */
  WQ_BAD_HANDLE = 0xC05B,            /* the handle number addresses no handle */
  WQ_NO_HANDLE_SLOT = 0xC061,        /* the same, inside the handle table */
  WQ_NULL_ARGUMENT = 0xC00B,         /* a required text or pointer is null or empty */
  WQ_LENGTH_TOO_SMALL = 0xC009,      /* a length argument is too small */
  WQ_NULL_LENGTH = 0xC00A,           /* a length pointer is null; an exception reading key or signer details */
  WQ_BAD_OPTION = 0xC068,            /* unknown security option */
  WQ_BAD_PATH_SELECTOR = 0xC07A,     /* unknown store path selector */
  WQ_CRL_AS_IS_UNSUPPORTED = 0xC0D1, /* store path selector 5 */
  WQ_NO_ENVIRONMENT = 0xC07C,        /* the three store locations are not all set */
  WQ_BAD_ENUM_MODE = 0xC064,         /* unknown enumeration mode */
  WQ_END_OF_LIST = 0xC06F,           /* list empty, or its end reached */
  WQ_LOGON_INCOMPLETE = 0xC072,      /* logon without organisation, user name or password */
  WQ_BAD_USER_ARGUMENT = 0xC06C,     /* user creation with a missing argument or a long password */

  /* Securing and opening files. */
  WQ_BAD_SECURE_FLAGS = 0xC07D,       /* securing flags greater than 4 */
  WQ_MIME_WRAP_FAILED = 0xC069,       /* the input could not be wrapped in MIME */
  WQ_NO_SIGN_MODE = 0xC05C,           /* the handle asks for neither signing nor signing and enveloping */
  WQ_NO_SIGNING_KEY = 0xC071,         /* no signing key chosen in the handle */
  WQ_NO_RECIPIENTS = 0xC05E,          /* enveloping without recipients */
  WQ_BAD_CIPHER_KEY_LENGTH = 0xC081,  /* cipher key length neither 8 nor 16 */
  WQ_BUILD_SIGNED_FAILED = 0xC07F,    /* the SignedData file could not be built */
  WQ_BUILD_ENVELOPED_FAILED = 0xC07E, /* the SignedAndEnvelopedData file could not be built */
  WQ_DIGEST_OPEN = 0xC052,            /* the file to digest cannot be opened */
  WQ_DIGEST_MEMORY = 0xC053,          /* no memory for the digest buffer */
  WQ_DIGEST_READ = 0xC054,            /* read error while digesting */
  WQ_FILE_OPEN = 0xC001,              /* a file cannot be opened (enciphering; key transport file) */
  WQ_FILE_READ = 0xC002,              /* read error; transport record missing; secured file cannot be opened */
  WQ_FILE_WRITE = 0xC003,             /* fewer bytes written than enciphered */
  WQ_DECIPHER_OPEN = 0xC055,          /* a file cannot be opened for deciphering */
  WQ_DECIPHER_READ = 0xC056,          /* read error while deciphering */
  WQ_DECIPHER_WRITE = 0xC057,         /* fewer bytes written than deciphered */
  WQ_BAD_CONTENT_KIND = 0xC0C4,       /* neither signed nor signed-and-enveloped data */
  WQ_BAD_DIGEST_CHOICE = 0xC074,      /* a digest choice other than 1 or 2 */
  WQ_NOT_A_RECIPIENT = 0xC080,        /* none of the user's encipherment keys is a recipient */
  WQ_MIME_UNWRAP_FAILED = 0xC06A,     /* the opened content could not be unwrapped */
  WQ_OUTPUT_MOVE_FAILED = 0xC0C6,     /* the decoded file could not be moved into the output folder */
  WQ_MRF_KEY_NOT_CHOSEN = 0xC060,     /* the own encipherment key could not be chosen */
  WQ_NO_MRF_KEY = 0xC0CD,             /* the user has no encipherment key */

  /* Certificates and keys. */
  WQ_CERT_NOT_FOUND = 0xC034,          /* certificate not found, or not of the asked key use */
  WQ_CERT_IN_LIST = 0xC05A,            /* certificate already in the handle's list */
  WQ_RECIPIENT_NOT_FOUND = 0xC062,     /* recipient search by name found nothing */
  WQ_CERT_TOO_LONG = 0xC073,           /* certificate bytes longer than the buffer, or empty */
  WQ_CERT_UNPARSABLE = 0xC058,         /* certificate bytes cannot be parsed */
  WQ_POLICIES_UNPARSABLE = 0xC059,     /* certificate-policies extension cannot be parsed */
  WQ_NO_POLICIES = 0xC078,             /* no usable certificate-policies extension */
  WQ_BAD_CERT_RECORD = 0xC077,         /* parsed-certificate record of an unknown version */
  WQ_BAD_KEY_USAGE = 0xC076,           /* key-usage value outside the known set */
  WQ_NO_SIGNER_DETAILS = 0xC06B,       /* the handle holds no signer details */
  WQ_CA_CERT_UNDELETABLE = 0xC06E,     /* CA and root certificates cannot be deleted */
  WQ_NOT_A_SIGNATURE_KEY = 0xC05D,     /* the key is not among the user's signature keys */
  WQ_HASH_BUFFER_SHORT = 0xC0D2,       /* root-key hash buffer shorter than 20 bytes */
  WQ_CERT_REVOKED = 0xC0D4,            /* certificate status bit 0x80 */
  WQ_CERT_SIGNER_CANNOT_SIGN = 0xC0D5, /* certificate status bit 0x100 */
  WQ_CERT_EXPIRED = 0xC0D6,            /* certificate status bit 0x20 */
  WQ_CERT_SIGNER_EXPIRED = 0xC0D7,     /* certificate status bit 0x400 */
  WQ_CERT_NO_SIGNER = 0xC0D8,          /* certificate status bit 0x800 */
  WQ_CERT_NOT_YET_VALID = 0xC0D9,      /* certificate status bit 0x1000 */
  WQ_CERT_ROOT_UNREGISTERED = 0xC0E0,  /* certificate status bit 0x2000 */
  WQ_CERT_ROOT_UNTRUSTED = 0xC0E1,     /* certificate status bit 0x4000 */
  WQ_KEY_IMPORT_REFUSED = 0xC028,      /* the module refused a private-key import (its 0x1203) */
  WQ_CERT_STORE_REFUSED = 0xC02E,      /* the module refused to store a certificate (its 0x1902) */
  WQ_NO_KEY_STORE = 0xC026,            /* private-key store file missing */
  WQ_NO_USER_STORE = 0xC027,           /* user store file missing */
  WQ_NOT_LOGGED_ON = 0xC01F,           /* nobody is logged on */

  /* Key transport, import container, settings and files. */
  WQ_BAD_KEY_BLOCK_LENGTH = 0xC075,    /* private-key block length other than 816 */
  WQ_TRANSPORT_NAMES_MISSING = 0xC070, /* transport record without its two names */
  WQ_NO_SUCH_FILE = 0xC007,            /* the file to delete does not exist */
  WQ_DELETE_FAILED = 0xC079,           /* exception while deleting a file */
  WQ_NO_WQAPI_INI = 0xC0C8,            /* WQAPI.INI not in the settings folder */
  WQ_NO_SMAPI_INI = 0xC0C9,            /* SMAPI.INI not in the settings folder */
  WQ_FILE_SYSTEM = 0xC05F,             /* status query failed, path too long, ini write failed */
  WQ_INI_VALUE_MISSING = 0xC0D3,       /* ini value not found or empty */
  WQ_INPUT_OPEN = 0xC0CA,              /* input file cannot be opened */
  WQ_OUTPUT_OPEN = 0xC0CB,             /* output file cannot be opened */
  WQ_NO_RECORD_OF_TYPE = 0xC0CC,       /* no record of the asked type in the container */
  WQ_NOT_KEYS_CONTAINER = 0xC0CF,      /* not a "KEYS" container */
  WQ_BAD_CONTAINER_VERSION = 0xC0D0,   /* container version other than 1 */
  WQ_NOT_HASHS_BLOCK = 0xC025,         /* imported hash block without "[HASHS]" */

  /* Translated security-module codes that the library looks at itself. */
  WQ_END_OF_KEYS = 0xC006,        /* end of a key search */
  WQ_ENVIRONMENT_EXISTS = 0xC019, /* the environment already exists */
  WQ_KEY_USE_WARNING = 0xC01A     /* the private key cannot be used as asked */
} WqApiErrorCodes;

/* The selectors of WqApiSetDbPaths and WqApiGetDbPaths. */
enum {
  WQ_PATH_KEYS_FOLDER = 1,  /* folder of the user and private-key stores */
  WQ_PATH_CERTS_FOLDER = 2, /* folder of the certificate store */
  WQ_PATH_CERTS_AS_IS = 3,  /* certificate store used as it stands ("DSN=..." or a file) */
  WQ_PATH_CRL_FOLDER = 4,   /* folder of the revocation-list store */
  WQ_PATH_CRL_AS_IS = 5     /* not supported */
};

/* The options of WqApiSetSecurityOption. */
enum {
  WQ_OPTION_ENVELOPE = 1,   /* bit 0 of the value: encipher for the recipients */
  WQ_OPTION_CIPHER_KEY = 2, /* 1: 8-byte cipher keys, else 16-byte */
  WQ_OPTION_ASYM_ALG = 3,   /* the asymmetric algorithm choice */
  WQ_OPTION_DIGEST = 4      /* 1: MD5, 2: SHA-1 */
};

/* The outcome of opening a file or verifying a certificate: a bit set.
 * The verification bits: 0x20 expired, 0x80 revoked, 0x100 the signer may
 * not sign, 0x400 the signer expired, 0x800 no signer found, 0x1000 not
 * yet valid, 0x2000 the root is not registered, 0x4000 the root is not
 * trusted. */
typedef unsigned int WqFileStatus;

/* The modes of WqApiGetCertDetails and of the enumeration of a handle's
 * certificates. */
enum {
  WQ_FIRST = 1,    /* the first certificate */
  WQ_NEXT = 2,     /* the one after the current */
  WQ_PREVIOUS = 3, /* the one before the current (handle lists only) */
  WQ_LAST = 4,     /* the last (handle lists); the one the record names (the store) */
  WQ_NAMED = 4
};

/* Key-use classes of WqCertDetails.keyUse and of searches. */
enum { WQ_KEYUSE_ENCIPHER = 5, WQ_KEYUSE_SIGN = 6, WQ_KEYUSE_ANY = 7 };

#pragma pack(push, 1)

/* A certificate named by its issuing authority's identifier and its serial
 * slot (the serial number as 32 bits in the first 4 bytes, then zeros),
 * with the texts shown for it; 519 bytes. */
typedef struct WqCertIdent {
  char szName[128];            /* 0: for a certificate, its subject's common name */
  char szOrgName[128];         /* 128: for a certificate, its subject's organisation */
  char szShort[9];             /* 256: at most 8 characters; empty for certificates */
  unsigned char issuerId[127]; /* 265 */
  unsigned char serial[127];   /* 392 */
} WqCertIdent;

/* The details of a certificate, 7125 bytes. */
typedef struct WqCertDetails {
  WqCertIdent ident;            /* 0 */
  char szOrgUnit[128];          /* 519: subject organisational unit */
  char szEmail[128];            /* 647: the subject's first e-mail address */
  unsigned short version;       /* 775 */
  unsigned char signerId[127];  /* 777: the signer's identifier */
  unsigned int signerSerial;    /* 904: the signer's serial number */
  char szIssuerName[128];       /* 908 */
  char szIssuerOrg[128];        /* 1036 */
  char szIssuerOrgUnit[128];    /* 1164 */
  char szValidFrom[13];         /* 1292: 12 characters */
  char szValidTo[13];           /* 1305: 12 characters */
  unsigned int certClass;       /* 1318: 1 end entity, 2 CA, 3 root */
  unsigned char keyUse;         /* 1322: 5 encipherment, 6 signature, 7 both */
  TVR_POLICY_INFO policies[10]; /* 1323 */
  unsigned short policyCount;   /* 7123 */
} WqCertDetails;

/* The details of one of the user's private keys, 695 bytes. Its first
 * WQ_SIGNER_DETAILS_SIZE bytes are the signer details that a handle keeps
 * for its signing key. */
typedef struct WqKeyDetails {
  char szUserName[128];        /* 0 */
  char szOrgName[128];         /* 128 */
  char szKeyId[9];             /* 256: at most 8 characters */
  char szKeyName[17];          /* 265: at most 16 characters */
  unsigned char issuerId[127]; /* 282: issuer of the key's certificate */
  unsigned char serial[127];   /* 409: serial slot of the key's certificate */
  unsigned short algType;      /* 536 */
  unsigned char keyUse;        /* 538: 5 encipherment, 6 signature, 7 both */
  short active;                /* 539: 1 once bound to its certificate */
  char szComment[128];         /* 541 */
  char szValidFrom[13];        /* 669 */
  char szValidTo[13];          /* 682 */
} WqKeyDetails;

#pragma pack(pop)

#define WQ_SIGNER_DETAILS_SIZE 536

#ifdef __cplusplus
static_assert(sizeof(WqCertIdent) == 519, "WqCertIdent is 519 bytes");
static_assert(offsetof(WqCertIdent, szShort) == 256);
static_assert(offsetof(WqCertIdent, issuerId) == 265);
static_assert(offsetof(WqCertIdent, serial) == 392);
static_assert(sizeof(WqCertDetails) == 7125, "WqCertDetails is 7125 bytes");
static_assert(offsetof(WqCertDetails, szOrgUnit) == 519);
static_assert(offsetof(WqCertDetails, version) == 775);
static_assert(offsetof(WqCertDetails, signerSerial) == 904);
static_assert(offsetof(WqCertDetails, szValidFrom) == 1292);
static_assert(offsetof(WqCertDetails, certClass) == 1318);
static_assert(offsetof(WqCertDetails, keyUse) == 1322);
static_assert(offsetof(WqCertDetails, policies) == 1323);
static_assert(offsetof(WqCertDetails, policyCount) == 7123);
static_assert(sizeof(WqKeyDetails) == 695, "WqKeyDetails is 695 bytes");
static_assert(offsetof(WqKeyDetails, szKeyName) == 265);
static_assert(offsetof(WqKeyDetails, issuerId) == 282);
static_assert(offsetof(WqKeyDetails, algType) == WQ_SIGNER_DETAILS_SIZE);
static_assert(offsetof(WqKeyDetails, active) == 539);
static_assert(offsetof(WqKeyDetails, szValidTo) == 682);
#endif

/* Sessions. WqApiStartUp writes the new session to *ppSession (null when
 * none could be made); a session whose module start failed (WQ_SM_START_FAILED)
 * is still written and must be ended with WqApiShutDown, which sets
 * *ppSession to null. */
WQAPI32_API unsigned short WqApiStartUp(WqSession** ppSession);
WQAPI32_API unsigned short WqApiShutDown(WqSession** ppSession);

/* Store locations: one of WQ_PATH_* and its folder or specification. An
 * empty path keeps the location (selectors 2 to 4 still set their mode).
 * Once the key, certificate and revocation-list locations are all known the
 * session's crypto environment follows them. WqApiGetDbPaths copies the
 * location with its zero into pszPath, which has room for it. */
WQAPI32_API unsigned short WqApiSetDbPaths(WqSession* pSession, int iSelector, const char* pszPath);
WQAPI32_API unsigned short WqApiGetDbPaths(WqSession* pSession, int iSelector, char* pszPath);

/* Operation handles: numbers from 0 in the order of allocation; destroying
 * one renumbers the handles after it (each drops by one) and sets the
 * caller's number to -1. */
WQAPI32_API unsigned short WqApiAllocateHandle(WqSession* pSession, short* psHandle, unsigned int uBuilderOption);
WQAPI32_API unsigned short WqApiDestroyHandle(WqSession* pSession, short* psHandle);

/* One of WQ_OPTION_* for the handle, then the session's crypto environment
 * takes the handle's choices. */
WQAPI32_API unsigned short WqApiSetSecurityOption(WqSession* pSession, short sHandle, int iOption, const int* piValue);

/* Certificates. A certificate is named by the identifier and serial slot of
 * its WqCertIdent; a wanted class of WQ_KEYUSE_ANY takes any class.
 *
 * WqApiGetCertDetails: WQ_FIRST or WQ_NEXT searches the certificate store
 * for the next certificate of the wanted class; WQ_NAMED reads the one that
 * pDetails->ident names (WQ_CERT_NOT_FOUND when its class is not the
 * wanted one). WqApiGetSignerCertDetails: the details of the signer of the
 * handle's last opened file. WqApiGetRSAKeyLength: its modulus in bytes. */
WQAPI32_API unsigned short WqApiGetCertDetails(WqSession* pSession, int iMode, int iClass, WqCertDetails* pDetails);
WQAPI32_API unsigned short WqApiGetSignerCertDetails(WqSession* pSession, short sHandle, WqCertDetails* pDetails);
WQAPI32_API unsigned short WqApiGetRSAKeyLength(WqSession* pSession, const WqCertIdent* pIdent, short* psLength);

/* The handle's certificate list. WqApiAddCertificate reads the certificate
 * from the store and adds it; with iChain non-zero its issuers up to the
 * root as well. WqApiReadSecBlockCert moves through the list (iMode one of
 * WQ_FIRST, WQ_NEXT, WQ_PREVIOUS, WQ_LAST, then WQ_NEXT) to the next entry
 * of the class and gives its details. */
WQAPI32_API unsigned short WqApiAddCertificate(WqSession* pSession, short sHandle, const WqCertIdent* pIdent,
                                               int iChain);
WQAPI32_API unsigned short WqApiReadSecBlockCert(WqSession* pSession, short sHandle, int iMode, int iClass,
                                                 WqCertDetails* pDetails);

/* Verification of a stored certificate: pbRootHash receives the root key's
 * hash (*psHashLength at least 20), pStatus the verification bits, also
 * when the verification fails. */
WQAPI32_API unsigned short WqApiVerifyDbCert(WqSession* pSession, const WqCertIdent* pIdent, unsigned char* pbRootHash,
                                             short* psHashLength, WqFileStatus* pStatus);
WQAPI32_API unsigned short WqApiVerifySecBlockCert(WqSession* pSession, short sHandle, const WqCertIdent* pIdent,
                                                   unsigned char* pbRootHash, short* psHashLength,
                                                   WqFileStatus* pStatus);

/* Settling the certificates that an opened file brought into the store.
 * WqApiSaveSecBlockCert verifies the listed certificate: one that verifies
 * stays stored and leaves the list, one that does not is deleted from the
 * store; the first verification bit (revoked, signer may not sign,
 * expired, signer expired, no signer, not yet valid, root not registered,
 * root not trusted) gives the result. WqApiDeleteSecBlockCert deletes the
 * certificate (iAll zero) or every listed certificate (iAll non-zero) from
 * the store and the list. */
WQAPI32_API unsigned short WqApiSaveSecBlockCert(WqSession* pSession, short sHandle, WqCertIdent* pIdent);
WQAPI32_API unsigned short WqApiDeleteSecBlockCert(WqSession* pSession, short sHandle, const WqCertIdent* pIdent,
                                                   int iAll);

/* Deletes a certificate from the store; CA and root certificates only with
 * iForce non-zero. */
WQAPI32_API unsigned short WqApiDeleteDbCert(WqSession* pSession, const WqCertIdent* pIdent, int iForce);

/* With a session of its own over the certificate and revocation-list
 * locations given (two WqApiSetDbPaths selectors and paths), deletes every
 * certificate that was stored new and never verified. */
WQAPI32_API unsigned short WqApiCleanUpDb(int iSelectorA, const char* pszPathA, int iSelectorB, const char* pszPathB);

/* Users. WqApiCreateSwoUser makes the user in the stores of the folder
 * (iCreateStores non-zero: makes the two stores first); a password has at
 * most 15 characters. WqApiLogon keeps the names and logs the user on with
 * the first 15 characters of the password, which the session does not
 * keep. WqApiChangePassword takes the organisation before the user name.
 * WqApiGetUserInfo copies the names into buffers of 128 bytes. */
WQAPI32_API unsigned short WqApiCreateSwoUser(WqSession* pSession, const char* pszFolder, const char* pszUserName,
                                              const char* pszOrgName, const char* pszPassword, short sPasswordLength,
                                              int iCreateStores);
WQAPI32_API unsigned short WqApiLogon(WqSession* pSession, const char* pszUserName, const char* pszOrgName,
                                      const char* pszPassword, short sPasswordLength);
WQAPI32_API unsigned short WqApiLogoff(WqSession* pSession);
WQAPI32_API unsigned short WqApiGetUserInfo(WqSession* pSession, char* pszUserName, char* pszOrgName);
WQAPI32_API unsigned short WqApiChangePassword(WqSession* pSession, const char* pszOrgName, const char* pszUserName,
                                               const char* pszOldPassword, const char* pszNewPassword);

/* The user's private keys. WqApiGetPrivateKeyDetails: mode 1 the first key
 * of the class, 2 the next; mode 5 only asks whether a key is selected.
 * WqApiSelectAuthKey chooses the signing key of the handle by the key name
 * of the record and fills the record's first WQ_SIGNER_DETAILS_SIZE bytes;
 * WqApiGetAuthKey copies those bytes of the handle's signing key. */
WQAPI32_API unsigned short WqApiGetPrivateKeyDetails(WqSession* pSession, int iMode, int iClass,
                                                     WqKeyDetails* pDetails);
WQAPI32_API unsigned short WqApiSelectAuthKey(WqSession* pSession, short sHandle, WqKeyDetails* pDetails);
WQAPI32_API unsigned short WqApiGetAuthKey(WqSession* pSession, short sHandle, void* pSigner);

/* The recipients of the handle's next secured file. The first one added
 * makes the file's cipher key and its copy for the user's own encipherment
 * key. WqApiGetRecipient: modes 1 to 4 as for certificates, 5 and 6 search
 * forward and backward for the organisation and name that begin the
 * record's texts. */
WQAPI32_API unsigned short WqApiAddRecipient(WqSession* pSession, short sHandle, const char* pszDate,
                                             const WqCertIdent* pIdent);
WQAPI32_API unsigned short WqApiDelRecipient(WqSession* pSession, short sHandle, const WqCertIdent* pIdent);
WQAPI32_API unsigned short WqApiGetRecipient(WqSession* pSession, short sHandle, int iMode, WqCertIdent* pIdent);

/* Private-key transport. WqApiGenProtKey: a new DES protection key as 16
 * hexadecimal digits. WqApiCipherPrivateKeys enciphers an 816-byte block
 * under it (single DES, CBC, zero IV). WqApiImportPrivateKeys imports every
 * key of a transport file (records of PRIVATE_KEY); WqApiParsePkFile gives
 * the organisation and the text at offset 282 of its first record, each in
 * a buffer of 128 bytes. iUnused is not read. */
WQAPI32_API unsigned short WqApiGenProtKey(WqSession* pSession, char* pszKeyText, unsigned short* pusLength);
WQAPI32_API unsigned short WqApiCipherPrivateKeys(WqSession* pSession, const char* pszKeyText,
                                                  unsigned short usKeyTextLength, const unsigned char* pbBlock,
                                                  short* psLength, unsigned char* pbOut);
WQAPI32_API unsigned short WqApiImportPrivateKeys(WqSession* pSession, int iUnused, const char* pszPath,
                                                  const char* pszKeyText, unsigned short usKeyTextLength);
WQAPI32_API unsigned short WqApiParsePkFile(const char* pszPath, char* pszOrgName, char* pszSecondName);

/* The import container ("KEYS"): WqApiWriteImport appends a file as a
 * record of the type; WqApiReadImport takes the first record of the type
 * out: type 4 into WQAPI.INI, 6 into SMAPI.INI, 8 the root hashes after
 * the "[HASHS]" line of a type-6 record appended to SMAPI.INI, any other
 * into the destination. The settings files are those of the settings
 * folder. */
WQAPI32_API unsigned short WqApiWriteImport(const char* pszSource, const char* pszContainer, unsigned int uType);
WQAPI32_API unsigned short WqApiReadImport(const char* pszContainer, const char* pszDestination, unsigned int uType);

/* The library settings WQAPI.INI of the settings folder. */
WQAPI32_API unsigned short WqApiReadIni(const char* pszSection, const char* pszKey, char* pszValue, unsigned int uSize);
WQAPI32_API unsigned short WqApiWriteIni(const char* pszSection, const char* pszKey, const char* pszValue);

/* The version banner into a buffer of at least 127 bytes; *pusLength
 * becomes its length. */
WQAPI32_API unsigned short WqApiGetVersion(char* pszVersion, unsigned short* pusLength);
/* Overwrites the file with zeros and removes it. */
WQAPI32_API unsigned short WqApiSecureFileDelete(const char* pszPath);

/* Securing a file: the input wrapped in MIME (its name without folders),
 * digested, signed with the handle's signing key at the date (null: now)
 * and written as PKCS #7 at the output: signed data, or, with the
 * handle's envelope bit, signed and enveloped data for its recipients.
 * iFlags 4 marks a private-key transport file (and switches the handle's
 * enveloping off); 0 to 4 only. The handle's recipients and certificates
 * are used up. */
WQAPI32_API unsigned short WqApiSecureFile(WqSession* pSession, short sHandle, const char* pszDate,
                                           const char* pszInput, const char* pszOutput, int iFlags);

/* Opening a secured file of the folder's path: its content under its own
 * name (without folders) in the output folder, or, when a file of that name
 * is there, in the file whose path goes to pszOutPath. pszName receives the
 * content's name, pStatus the kind of file and content, 0x1 for
 * certificates new to the store (they wait in the handle's list), and the
 * verification bits (also when the verification fails). WqApiRecoverMessage
 * opens a file that the user sent, through its message recovery field.
 * WqApiQueryFileDetails reads only the kind and the signer (see
 * WqApiGetSignerCertDetails). */
WQAPI32_API unsigned short WqApiDeSecureFile(WqSession* pSession, short sHandle, const char* pszDate,
                                             const char* pszPath, const char* pszFolder, char* pszName,
                                             char* pszOutPath, WqFileStatus* pStatus);
WQAPI32_API unsigned short WqApiRecoverMessage(WqSession* pSession, short sHandle, const char* pszDate,
                                               const char* pszPath, const char* pszFolder, char* pszName,
                                               char* pszOutPath, WqFileStatus* pStatus);
WQAPI32_API unsigned short WqApiQueryFileDetails(WqSession* pSession, short sHandle, const char* pszPath,
                                                 WqFileStatus* pStatus);

#ifdef __cplusplus
}
#endif

#endif
