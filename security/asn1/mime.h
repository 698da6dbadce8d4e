// The MIME wrapper of secured files: a header block (version, content type,
// transfer encoding, optional file name) and a Base64 body, over streams and
// over files. Exported under their plain names.
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "security/asn1/asn1core.h"

// The result of the four functions.
typedef short MimeStatus;

enum : MimeStatus {
  MIME_OK = 0,
  MIME_STREAM = 1,            // an input or output stream (or file) is not usable
  MIME_ENCODE_FAILED = 2,     // the Base64 encoder failed
  MIME_BAD_CONTENT_TYPE = 3,  // a content type outside the table
  MIME_BAD_ENCODING = 4,      // a transfer encoding other than base64
  MIME_BAD_VERSION = 5,       // a MIME version other than 1.0
  MIME_NO_HEADERS = 6,        // none of the four known headers
};

// The room of the file-name buffer of MimeDecode, the terminating zero
// included.
constexpr int kMimeFileNameRoom = 256;

extern "C" {

// Writes the header block for the content-type index (0 to 4) and the file
// name (null: no file-name line), then the input from its position to its
// end in Base64. 1 for a stream not in a good state, 3 for an index outside
// the table (nothing written in either case), 2 when the encoder fails.
QOPARSE32_API MimeStatus MimeEncode(std::istream& in, std::ostream& out, int contentType, const char* fileName);
// Reads and checks the header block and decodes the body into the output.
// contentType is written only by a known "Content-Type" header; the file
// name of an "X-Content-Filename" header is appended to the zero-terminated
// text in fileName, within its 256 characters. A failed Base64 decode gives
// the decoder's status.
QOPARSE32_API MimeStatus MimeDecode(std::istream& in, std::ostream& out, int* contentType, char* fileName);
// MimeEncode from the file at inPath to the file at outPath (created, or cut
// to zero length, first). The output stays behind on failure.
QOPARSE32_API MimeStatus MimeEncodeFile(const char* inPath, const char* outPath, int contentType, const char* fileName);
// MimeDecode from the file at inPath to the file at outPath (created, or cut
// to zero length, once the input is open). The output stays behind on
// failure.
QOPARSE32_API MimeStatus MimeDecodeFile(const char* inPath, const char* outPath, int* contentType, char* fileName);
}
