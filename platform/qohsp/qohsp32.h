/* qohsp32: the access library of the hardware security processor, here a
 * processor simulated in software. C and C++. Callers load it by name at run
 * time and look each entry point up before they call it; this header gives
 * the records and the types of the entry points for that.
 *
 * Storage master key (SMK). An SMK record (QOHSP_SMK_SIZE bytes) is made by
 * QoHspGenNewSMK:
 *     0    1  kind (QOHSP_SMK_KIND)
 *     1  156  secret bytes from the operating system's generator
 *   157   32  check tag: HMAC-SHA-256 under the device constant of a label
 *             and bytes 0-156
 * The SMK key (16 bytes) is derived from the record by HMAC-SHA-256 under
 * the device constant with another label (its first 16 bytes). A record
 * whose kind or tag is wrong is refused by every entry point that takes one,
 * so a record of a processor with another constant is refused too.
 *
 * The loaded SMK outlives the library and the process, as the hardware's
 * does: QoHspLoadSMK writes the record to the processor's state file (mode
 * 0600), and every entry point that needs the SMK reads it from there.
 *
 * Wrapped components. The processor never hands out a private value in
 * clear: every private component it takes or gives is wrapped, that is
 * enciphered with two-key triple DES in ECB under the SMK key, the plain
 * value zero-padded at its end to a multiple of 8 bytes. A CRT component
 * (p, q, dP, dQ, qInv) is wrapped as exactly half the modulus length, (n + 1)
 * / 2 bytes for an n-byte modulus, big-endian and left-padded with zeros: a
 * value with leading zero bytes keeps them, so that the processor reads the
 * first half-modulus bytes of the unwrapped bytes as the value. The private
 * exponent d is wrapped as the modulus length.
 *
 * Loaded keys live in the processor's memory table: the five pointers of a
 * loaded HspRSAPrivateCoeffs address the processor's copies of the wrapped
 * components and identify the key; freeing a record the processor does not
 * know is harmless, and QoHspClose wipes and forgets every loaded key and
 * every value it handed out.
 *
 * Settings (the installation settings file: the file MORVANE_SECURITY_SETTINGS
 * names, else "qosecure.ini" in the Windows folder; section [Installation]):
 *   ProcessorConstant  = the device constant, 16 bytes in hexadecimal
 *   ProcessorStateFile = the state file's path (default "qohsp32.state" in
 *                        the settings file's folder)
 *
 * Every entry point holds the processor's lock for its whole run. */
#ifndef QOHSP32_DEFINED
#define QOHSP32_DEFINED

#ifdef __cplusplus
extern "C" {
#endif

#define QOHSP_API __attribute__((visibility("default")))

#define QOHSP_SMK_SIZE 189
#define QOHSP_SMK_KIND 9
#define QOHSP_SMK_KEY_SIZE 16
/* Key lengths of QoHspGenKeyPair: multiples of 16 bytes from 64 to 256, so
 * that each wrapped component is exactly half the modulus long. */
#define QOHSP_MIN_KEY_LEN 64
#define QOHSP_MAX_KEY_LEN 256

/* Status results: 0 is success. */
enum {
  QOHSP_OK = 0,
  QOHSP_BAD_ARGUMENT = 0x1A01, /* null pointer, bad length or kind */
  QOHSP_BAD_SMK = 0x1A02,      /* an SMK record whose kind or check tag is wrong */
  QOHSP_NO_SMK = 0x1A03,       /* no SMK loaded, or the state file holds a bad one */
  QOHSP_STATE_FILE = 0x1A04,   /* the state file cannot be written */
  QOHSP_UNKNOWN_KEY = 0x1A05,  /* the coefficient record refers to no loaded key */
  QOHSP_BAD_INPUT = 0x1A06,    /* an input not below the modulus, or too long */
  QOHSP_NO_ROOM = 0x1A07,      /* the output room is smaller than the modulus */
  QOHSP_BAD_KEY = 0x1A08,      /* components that make no key */
  QOHSP_FAILED = 0x1A09        /* the generation or the arithmetic failed */
};

/* An SMK record, passed by value. */
typedef struct QoHspSMK {
  unsigned char bytes[QOHSP_SMK_SIZE];
} QoHspSMK;

/* A private key's CRT components: c1 to c5 are dP, dQ, qInv, p and q. */
typedef struct HspRSAPrivateCoeffs {
  unsigned short modLen;
  unsigned char* c[5];
} HspRSAPrivateCoeffs;

/* The public key of QoHspGenKeyPair: the exponent in 4 bytes and the modulus
 * in modLen bytes, big-endian. */
typedef struct HspRSAPublicKey {
  unsigned short modLen;
  unsigned char align[2];
  unsigned char* exponent;
  unsigned char* modulus;
} HspRSAPublicKey;

/* The private exponent of QoHspGenKeyPair, wrapped. */
typedef struct HspRSAPrivateExponent {
  unsigned short length;
  unsigned char align[2];
  unsigned char* d;
} HspRSAPrivateExponent;

/* Prepares the processor for the process: 0. */
QOHSP_API short QoHspInit(void);
/* Ends the process's use: wipes and forgets the loaded keys and the values
 * handed out; 0. */
QOHSP_API short QoHspClose(void);

/* A new SMK record into smk (QOHSP_SMK_SIZE bytes); kind must be
 * QOHSP_SMK_KIND. */
QOHSP_API short QoHspGenNewSMK(unsigned char* smk, int kind);
/* Makes smk the processor's SMK (kept in the state file). */
QOHSP_API short QoHspLoadSMK(QoHspSMK smk);
/* The SMK key of smk into key (QOHSP_SMK_KEY_SIZE bytes). */
QOHSP_API short QoDeriveSMK(QoHspSMK smk, unsigned char* key);

/* Unwraps the five components under the loaded SMK's key and keeps them as
 * a loaded key; key then refers to it (modLen and the five pointers, in the
 * order dP, dQ, qInv, p, q). A record that refers to a loaded key already
 * gives that key up first. Each wrapped length must be half the modulus
 * rounded up to a multiple of 8; modLen at most QOHSP_MAX_KEY_LEN. */
QOHSP_API short QoHspLoadCRTPrivateKey(HspRSAPrivateCoeffs* key, unsigned short modLen, const unsigned char* dP,
                                       unsigned short dPLen, const unsigned char* dQ, unsigned short dQLen,
                                       const unsigned char* qInv, unsigned short qInvLen, const unsigned char* p,
                                       unsigned short pLen, const unsigned char* q, unsigned short qLen);
/* Gives up what key refers to (a loaded or generated key) and clears its
 * pointers; nothing for a record the processor does not know. */
QOHSP_API short QoHspFreeCRTPrivateKey(HspRSAPrivateCoeffs* key);
/* The RSA private operation of the loaded key on the big-endian input (at
 * most the modulus length, below the modulus): *outLen holds the room on
 * entry and the modulus length on return; out holds the result left-padded
 * to it. */
QOHSP_API short QoHspCRTPrivateCipher(HspRSAPrivateCoeffs* key, const unsigned char* in, unsigned short inLen,
                                      unsigned char* out, unsigned short* outLen);

/* A new key pair of keyLen bytes (public exponent 65537): the public key in
 * pub, the wrapped CRT components in coeffs (a loaded key, usable with
 * QoHspCRTPrivateCipher), the wrapped d in priv. Needs a loaded SMK. */
QOHSP_API short QoHspGenKeyPair(HspRSAPublicKey* pub, HspRSAPrivateCoeffs* coeffs, HspRSAPrivateExponent* priv,
                                unsigned short keyLen);
/* Give up what QoHspGenKeyPair put into a record and clear it; nothing for
 * a record the processor does not know. */
QOHSP_API short QoHspFreePrivateKey(HspRSAPrivateExponent* priv);
QOHSP_API short QoHspFreePublicKey(HspRSAPublicKey* pub);

/* The entry points' types, for callers that look them up. */
typedef short (*QoHspInitFn)(void);
typedef short (*QoHspCloseFn)(void);
typedef short (*QoHspGenNewSMKFn)(unsigned char*, int);
typedef short (*QoHspLoadSMKFn)(QoHspSMK);
typedef short (*QoDeriveSMKFn)(QoHspSMK, unsigned char*);
typedef short (*QoHspLoadCRTPrivateKeyFn)(HspRSAPrivateCoeffs*, unsigned short, const unsigned char*, unsigned short,
                                          const unsigned char*, unsigned short, const unsigned char*, unsigned short,
                                          const unsigned char*, unsigned short, const unsigned char*, unsigned short);
typedef short (*QoHspFreeCRTPrivateKeyFn)(HspRSAPrivateCoeffs*);
typedef short (*QoHspCRTPrivateCipherFn)(HspRSAPrivateCoeffs*, const unsigned char*, unsigned short, unsigned char*,
                                         unsigned short*);
typedef short (*QoHspGenKeyPairFn)(HspRSAPublicKey*, HspRSAPrivateCoeffs*, HspRSAPrivateExponent*, unsigned short);
typedef short (*QoHspFreePrivateKeyFn)(HspRSAPrivateExponent*);
typedef short (*QoHspFreePublicKeyFn)(HspRSAPublicKey*);

#ifdef __cplusplus
}
#endif

#endif
