/* p7wrap32: the PKCS #7 library of the secure-file interface. It writes a
 * signed file (SignedData) or a signed and enveloped file
 * (SignedAndEnvelopedData) of RFC 2315 from a content file that the caller
 * has wrapped, digested, signed and, for enveloping, enciphered already.
 * The caller fills one WqSecureParams, which names the signer, the
 * recipients with their cipher-key cryptograms and the certificates that
 * go with the file. Content passes through temporary files, so any size
 * does. Plain C; 16-bit results, 0 for success. */
#ifndef P7WRAP32_DEFINED
#define P7WRAP32_DEFINED

#define P7WRAP32_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* The results: none of them is a code of the security module or of the
 * secure-file interface. */
enum {
  P7_OK = 0,
  P7_BAD_ARGUMENT = 0x7001,    /* a null record, path or signature */
  P7_CONTENT_OPEN = 0x7002,    /* the content file cannot be read */
  P7_OUTPUT = 0x7003,          /* the output (or its temporary) cannot be written */
  P7_BAD_CERTIFICATE = 0x7004, /* a certificate of the list does not read */
  P7_ENCODE = 0x7005,          /* the encoding failed */
  P7_BAD_CHOICE = 0x7006,      /* a digest choice other than 1 or 2, a cipher other than 1 or 3 */
  P7_NO_RECIPIENT = 0x7007     /* enveloping without a recipient */
};

/* One recipient: the identity of its certificate (the issuing authority's
 * identifier and the serial number) and the cryptogram of the content's
 * cipher key for it. */
typedef struct WqRecipientNode {
  unsigned int kind;           /* 0 */
  unsigned char issuerId[127]; /* the certificate's issuing authority */
  unsigned int serial;         /* the certificate's serial number */
  unsigned char* cryptogram;   /* the cipher key's cryptogram */
  unsigned short cryptogramLength;
  struct WqRecipientNode* next; /* null at the end */
} WqRecipientNode;

/* One certificate that goes with the file, as DER. length may be the room
 * of the buffer: the certificate's own encoding decides its length. */
typedef struct WqCertNode {
  unsigned char* der;
  unsigned int length;
  struct WqCertNode* next; /* null at the end */
} WqCertNode;

/* The record of a secured file. */
typedef struct WqSecureParams {
  unsigned int contentKind;       /* 1 SignedData, 2 SignedAndEnvelopedData (filled by a parse) */
  WqRecipientNode firstRecipient; /* the recipients (enveloping), chained */
  WqRecipientNode mrf;            /* the sender's own: the message recovery field */
  WqCertNode* certificates;       /* the certificates that go with the file */
  char signerOrg[128];            /* the signer's organisation (filled by a parse) */
  char signerName[128];           /* the signer's name (filled by a parse) */
  unsigned int signerWord;        /* 0 */
  unsigned char signerId[127];    /* the issuing authority of the signer's certificate */
  unsigned int signerSerial;      /* the serial number of the signer's certificate */
  unsigned int digestChoice;      /* 1 MD5, 2 SHA-1 */
  unsigned int cipherAlg;         /* 1 DES (CBC), 3 two-key triple DES (CBC) */
} WqSecureParams;

/* The attribute type of the one-attribute name that stands for a
 * certificate that does not go with the file: its value is the issuing
 * authority's identifier in dotted text, a PrintableString. */
#define P7_CA_ID_ATTRIBUTE "1.2.36.1.3.20.1"

/* Writes the SignedData file of the content file with the signature as the
 * encrypted digest. builderOption 0 writes DER, 1 the same DER in Base64
 * under "MIME-Version: 1.0" headers; reserved is not read. The output
 * appears only when it is whole. */
P7WRAP32_API unsigned short pkcs7BuildSignData(WqSecureParams* params, const char* contentPath,
                                               const unsigned char* signature, unsigned short signatureLength,
                                               const char* outputPath, unsigned int builderOption, int reserved);
/* Writes the SignedAndEnvelopedData file of the enciphered content file
 * with the enciphered signature; one RecipientInfo per recipient node, the
 * message recovery field's last. */
P7WRAP32_API unsigned short pkcs7BuildSignEnvData(WqSecureParams* params, const char* encipheredPath,
                                                  const unsigned char* encipheredSignature,
                                                  unsigned short signatureLength, const char* outputPath,
                                                  unsigned int builderOption, int reserved);

#ifdef __cplusplus
}
#endif

#endif
