// The cipher of the return file: two-key triple DES (encipher with the first
// key half, decipher with the second, encipher with the first) over 8-byte
// blocks in ECB, a last block that carries the 0 to 7 remaining bytes with
// their count, and the 16-byte key made from the tax file number's digits by
// the program's own table-driven digest.
//
// Nothing is kept between calls: every schedule, digest and key lives for one
// call only.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/rtl/sysutils.h"

// Raised with "Invalid file format" when a file is too short to be transformed.
class ECipherException : public Exception {
 public:
  using Exception::Exception;
};

// The 16 bytes of a return file's key. A key overwrites its bytes when it
// goes and when it is moved from, so that no copy of a key outlives its use;
// a key made with no bytes holds zeros.
class TCipherKey {
 public:
  static constexpr std::size_t Size = 16;

  TCipherKey() = default;
  TCipherKey(const TCipherKey&) = default;
  TCipherKey& operator=(const TCipherKey&) = default;
  TCipherKey(TCipherKey&& other) noexcept;
  TCipherKey& operator=(TCipherKey&& other) noexcept;
  ~TCipherKey();

  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  static constexpr std::size_t size() { return Size; }
  std::uint8_t& operator[](std::size_t i) { return bytes_[i]; }
  std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }
  std::uint8_t* begin() { return bytes_.data(); }
  std::uint8_t* end() { return bytes_.data() + Size; }
  const std::uint8_t* begin() const { return bytes_.data(); }
  const std::uint8_t* end() const { return bytes_.data() + Size; }

  friend bool operator==(const TCipherKey&, const TCipherKey&) = default;
  friend auto operator<=>(const TCipherKey&, const TCipherKey&) = default;

 private:
  void Wipe();

  std::array<std::uint8_t, Size> bytes_{};
};

// One DES key schedule in one direction (the parity bits of the key are
// ignored; weak keys are not refused).
class TDesSchedule {
 public:
  TDesSchedule(const std::uint8_t* key8, bool encipher);
  ~TDesSchedule();
  TDesSchedule(const TDesSchedule&) = delete;
  TDesSchedule& operator=(const TDesSchedule&) = delete;

  void Block(std::uint8_t* block8) const;  // in place

 private:
  friend class TTripleDes;

  alignas(8) std::uint8_t schedule_[128];
  bool encipher_;
};

// Two-key triple DES: schedule 1 from key bytes 1-8 in the asked direction,
// schedule 2 from bytes 9-16 in the other; a block runs through 1, 2, 1 in
// one call of the library.
class TTripleDes {
 public:
  TTripleDes(const TCipherKey& key, bool encipher);

  void Block(std::uint8_t* block8) const;  // in place

 private:
  TDesSchedule first_;
  TDesSchedule second_;
};

// The key of a key text (the digits of a tax file number; any text, the empty
// one included, gives a key).
TCipherKey KeyFromText(const std::string& text);

// Enciphers or deciphers the file `inputName` into a new file `outputName`
// (created with mode 0600). A file too short for the transform raises
// ECipherException; a file that cannot be opened or created, or a failed
// write, raises EInOutError with the system's error code.
void TransformFile(const std::string& inputName, const std::string& outputName, const TCipherKey& key, bool encipher);

// The same transform in memory: the enciphered or deciphered bytes of `input`.
// An input too short to decipher raises ECipherException.
std::string TransformBytes(const std::string& input, const TCipherKey& key, bool encipher);
