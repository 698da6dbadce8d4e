// The plain form of a return file: the bytes that the return file (returnfile.h)
// enciphers, written from and read into the field store, the position and the
// page history.
//
// The layout (integers little-endian, nothing between items):
//
//   signature   55 bytes, ReturnSignature (or PreviousReturnSignature)
//   section     int32, step int32
//   history     int32 count, then count int32 page indexes, oldest first
//   records     to the end of the file, ascending field id: int32 id, kind byte, then
//     1         always: the 10 value bytes
//     2, 3      when the value is not 0: the 10 value bytes
//     6         when checked: the 10 value bytes
//     4         when the cell holds a text block: length byte L, L characters
//     5         when the length byte or one of the first three characters is not 0:
//               length byte L (0 to 9), L characters
//     7         when the list has lines: int32 n, n bytes: the lines each ended by
//               CR LF, a NUL and two zero bytes (n = length of the lines + 3)
//     8         when the set has records: int32 count, then each record: its 18
//               bytes (uint16 instance, int32 field id, 12-byte cell); after a
//               record of kind 4 a length byte and the characters, after one of
//               kind 7 an int32 n and, when n > 0, n bytes as for kind 7
//
// In a worksheet record of kind 4, 7 or 8 the first 8 value bytes hold a
// pointer in memory; they are written as zeros and never read as a pointer.
// The file is enciphered and deciphered as a whole in memory (returncipher.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The signature that opens every return file of this year, and the one of the
// previous year's program, which is read in the same layout. 55 characters.
extern const char ReturnSignature[];
extern const char PreviousReturnSignature[];
constexpr int ReturnSignatureLength = 55;

// The plain form of the return in memory: the position, the history and every
// field that holds a value.
std::string PlainReturn();

// Whether a plain form opens with this year's signature or the previous year's.
bool SignedReturn(const std::string& plain);

// A plain form read in full and held apart from the return in memory until it
// is put in place, so that a damaged file leaves the return as it was; what is
// never put in place is freed with the reader.
class TPlainReturnReader {
 public:
  TPlainReturnReader();
  ~TPlainReturnReader();
  TPlainReturnReader(const TPlainReturnReader&) = delete;
  TPlainReturnReader& operator=(const TPlainReturnReader&) = delete;

  // Reads a signed plain form to its end. One cut short raises EInOutError
  // ("Read beyond end of file"); a bad field id or a damaged record gives
  // "Error reading file, field tag = " + id + " last tag = " + the last good id.
  std::optional<std::string> Read(const std::string& plain);
  // Puts what was read in place of the return in memory: the field store
  // (made when there is none) cleared and given the fields read, the position
  // and the page history.
  void PutInPlace();

 private:
  class Fields;
  std::int32_t section_ = 0;
  std::int32_t step_ = 0;
  std::vector<std::int32_t> history_;
  std::unique_ptr<Fields> fields_;
};
