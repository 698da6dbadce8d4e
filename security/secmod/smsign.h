// The signing steps that SmSign and SmCaSign share.
#pragma once

class CPod;

namespace smsign {

// The key usages that let a private key sign data, and certificates.
constexpr unsigned char kSigning = 128;
constexpr unsigned char kCertSigning = 4;

// Signs the data (digested first unless isDigest) with the session's
// current private key, which must be usable for usage (else ExternalError
// refusal), into signature of *sigLen bytes. Errors are recorded with the
// source file given. 0, or the code of the chain's first error.
short sign(CPod* pod, const char* file, const unsigned char* data, unsigned short dataLen, int isDigest,
           unsigned char* signature, unsigned short* sigLen, unsigned char usage, unsigned short refusal);

}  // namespace smsign
