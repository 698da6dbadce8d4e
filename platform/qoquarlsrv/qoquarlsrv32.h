/* qoquarlsrv32: the client library of the crypto server ("QOQUARLSRV32.DLL",
 * built as libqoquarlsrv32.so and loaded by name at run time, never linked).
 *
 * A context is one connection to a server. The host text names the server's
 * local socket by its path. On a connection a user logs in; the user's key
 * pairs live on the server under their identifiers and never leave it. Finding
 * a key makes it the connection's current key, which the raw private operation
 * then applies.
 *
 * Every entry point returns a status; a context without a connection gives
 * QOQUARL_UNREACHABLE, as does a server that goes away. Calls on one context
 * are serialised.
 * C and C++. */
#ifndef QOQUARLSRV32_DEFINED
#define QOQUARLSRV32_DEFINED

#ifdef __cplusplus
extern "C" {
#endif

enum {
  QOQUARL_OK = 0,
  QOQUARL_UNREACHABLE = 1,        /* no connection, or the server went away */
  QOQUARL_LOGIN_REFUSED = 2,      /* unknown user, or the server refuses */
  QOQUARL_NO_SUCH_KEY = 3,        /* the logged-in user has no key of that identifier */
  QOQUARL_CREATE_USER_FAILED = 4, /* the user exists already, or the name is empty */
  QOQUARL_DELETE_USER_FAILED = 5, /* no such user */
  QOQUARL_GENERATION_FAILED = 6,  /* no user logged in, the name is taken, or a bad length */
  QOQUARL_EXTRACT_FAILED = 7,     /* the new key's public part could not be taken out */
  QOQUARL_DELETE_KEY_FAILED = 8,  /* the logged-in user has no key of that name */
  QOQUARL_CIPHER_FAILED = 10,     /* no current key, or the input is not below the modulus */
  QOQUARL_BAD_INPUT_LENGTH = 13,  /* the input is not as long as the modulus */
  QOQUARL_BAD_OUTPUT_LENGTH = 14, /* the output buffer is shorter than the modulus */
  QOQUARL_BAD_ARGUMENT = 99       /* a null argument or a text too long */
};

/* The public-key buffer that QoQUARLSrvGenKeyPair fills, 516 bytes: the
 * public exponent big-endian in the first 4 bytes of a 256-byte field, the
 * modulus big-endian at 256 (256 bytes, zero tail), and the modulus length
 * in bytes, 32-bit little-endian, at 512. */
#define QOQUARL_PUBKEY_SIZE 516
#define QOQUARL_PUBKEY_MODULUS_AT 256
#define QOQUARL_PUBKEY_LENGTH_AT 512

/* A new context, not connected, into *cell. */
typedef short (*QOQUARLSRV_NEWCONTEXT)(void** cell);
/* Connects to the server whose socket host names. */
typedef short (*QOQUARLSRV_OPEN)(void* context, const char* host);
/* Ends the connection (the context stays). */
typedef short (*QOQUARLSRV_CLOSE)(void* context);
/* Ends any connection, frees the context and sets *cell to null. */
typedef short (*QOQUARLSRV_DELETECONTEXT)(void** cell);
typedef short (*QOQUARLSRV_LOGIN)(void* context, const char* userName);
typedef short (*QOQUARLSRV_LOGOUT)(void* context);
/* flag: 0 (no other value is defined). */
typedef short (*QOQUARLSRV_CREATEUSER)(void* context, const char* userName, int flag);
/* Deletes the user and every key pair of the user. */
typedef short (*QOQUARLSRV_DELETEUSER)(void* context, const char* userName, int flag);
/* Makes the logged-in user's key of that identifier the connection's current
 * key and writes its modulus length in bytes into the 2-byte little-endian
 * field at keyLength (which need not be aligned). */
typedef short (*QOQUARLSRV_FINDPRIVKEY)(void* context, const char* keyId, void* keyLength);
/* Deletes the logged-in user's key pair of that name. */
typedef short (*QOQUARLSRV_DELETEPRIVKEY)(void* context, const char* keyName);
/* out = in ^ d mod n with the current key; *outLength holds the room of out
 * on entry and the length written (the modulus length) on return. */
typedef short (*QOQUARLSRV_RSAPRIVCIPHER)(void* context, const unsigned char* in, int inLength, unsigned char* out,
                                          int* outLength);
/* Makes a key pair of keyLength bytes for the logged-in user, kept under the
 * name as its identifier, and fills the public-key buffer. */
typedef short (*QOQUARLSRV_GENKEYPAIR)(void* context, const char* keyName, unsigned char* publicKey, short keyLength);

#ifdef __cplusplus
}
#endif

#endif /* QOQUARLSRV32_DEFINED */
