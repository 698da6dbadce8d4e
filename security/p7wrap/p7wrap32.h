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
  P7_NO_RECIPIENT = 0x7007,    /* enveloping without a recipient */
  /* Reading a file. */
  P7_INPUT = 0x7010,              /* the secured file cannot be read, or its MIME form does not decode */
  P7_MALFORMED = 0x7011,          /* the PKCS #7 data does not read (an element runs past its parent) */
  P7_CERT_TOO_LONG = 0x7012,      /* a carried certificate over 1800 bytes */
  P7_SIGNATURE_TOO_LONG = 0x7013, /* a signature over the buffer (512 bytes at most) */
  P7_SERIAL_TOO_WIDE = 0x7014,    /* a serial number wider than 32 bits */
  P7_NO_SIGNER = 0x7015,          /* no signer */
  P7_CONTENT_WRITE = 0x7016       /* the content file cannot be written */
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

/* The room of a carried certificate's buffer. */
#define P7_CERT_ROOM 1800

/* Reads a secured file (mimeFlag 1: the Base64 form under MIME headers)
 * into params, cleared first: the content kind (0 for a file that is
 * neither form), the recipients (every RecipientInfo but the last; the
 * last is the message recovery field), the carried certificates (each in a
 * buffer of P7_CERT_ROOM bytes, length its own), the signer's identity,
 * name and organisation (empty when its certificate is not carried), and
 * the digest choice (1 MD5, 2 SHA-1, 0 any other). The content (for
 * enveloped data still enciphered) goes to contentPath, the signature (for
 * enveloped data still enciphered) to signature, *signatureLength its room
 * on entry. What the parse hangs into params is freed by pkcs7FreeParams,
 * also after a failure. */
P7WRAP32_API unsigned short pkcs7ParseData(int mimeFlag, const char* path, const char* contentPath,
                                           unsigned char* signature, unsigned short* signatureLength,
                                           WqSecureParams* params);
/* Frees the recipient nodes, cryptograms, certificate nodes and buffers
 * that pkcs7ParseData hung into params, and clears their pointers. */
P7WRAP32_API void pkcs7FreeParams(WqSecureParams* params);

#ifdef __cplusplus
}
#endif

#endif
