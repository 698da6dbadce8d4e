// Feeds arbitrary octets to pkcs7ParseData, as a DER file and as the text
// of its MIME form (the first octet chooses): every parse must end with a
// result, and pkcs7FreeParams must leave nothing behind.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "security/p7wrap/p7wrap32.h"

namespace {

struct Files {
  std::string input, content;
  Files() {
    char in[] = "/tmp/fuzz-p7-in-XXXXXX", out[] = "/tmp/fuzz-p7-out-XXXXXX";
    close(mkstemp(in));
    close(mkstemp(out));
    input = in;
    content = out;
  }
  ~Files() {
    unlink(input.c_str());
    unlink(content.c_str());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Files files;
  if (size == 0) return 0;
  FILE* f = fopen(files.input.c_str(), "wb");
  if (!f) return 0;
  fwrite(data + 1, 1, size - 1, f);
  fclose(f);
  unsigned char signature[512];
  unsigned short length = sizeof signature;
  WqSecureParams params;
  pkcs7ParseData(data[0] & 1, files.input.c_str(), files.content.c_str(), signature, &length, &params);
  if (length > sizeof signature) abort();
  pkcs7FreeParams(&params);
  if (params.certificates || params.firstRecipient.next || params.firstRecipient.cryptogram || params.mrf.cryptogram)
    abort();
  return 0;
}
