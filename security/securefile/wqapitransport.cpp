// The exports of private-key transport, the import container, the library
// settings, the version and the secure delete of a file.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/win32/winprofile.h"
#include "security/cryptoenv/installsettings.h"
#include "security/securefile/wqapi32.h"
#include "security/securefile/wqcert.h"
#include "security/securefile/wqerrormap.h"
#include "security/securefile/wqsession.h"

namespace {

// WqApiCipherPrivateKeys accepts this length and no other. It is 102 whole DES blocks of 8 bytes,
// so CBC needs no padding.
constexpr unsigned short kKeyBlock = 816;
constexpr long kTransportRecord = sizeof(PRIVATE_KEY);
// Records are read from the file straight into the structure, so its size is the record size on
// disk. A changed field or packing would shift every record after the first, and this stops the
// build instead.
static_assert(sizeof(PRIVATE_KEY) == 1645);
// The module's refusal of an import.
constexpr short kSmImportRefused = 0x1203;
// The stage of a filter call that takes the whole text at once.
constexpr int kWholeText = 4;
// The longest settings path.
constexpr std::size_t kMaxSettingsPath = 260;
// The import container: its version and its mark.
constexpr std::uint32_t kContainerVersion = 1;
constexpr char kContainerMark[4] = {'K', 'E', 'Y', 'S'};
// There is no terminating zero, so sizeof gives exactly the 7 characters to compare and to take
// off the record length.
constexpr char kHashBlock[7] = {'[', 'H', 'A', 'S', 'H', 'S', ']'};
constexpr std::size_t kPiece = 1024;

// The library's revision keyword; its build number follows the keyword.
const char kRevision[] = "$Revision::   1.130              $";

// Code that closes the stream by hand must set f to null afterwards, as readRecord does, or the
// destructor closes it a second time.
struct Closer {
  FILE* f = nullptr;
  ~Closer() {
    if (f) fclose(f);
  }
};

// An 8-byte DES key overwritten with zeros when it goes.
struct DesKey {
  unsigned char bytes[8] = {};
  // A plain memset just before the object ends could be dropped by the optimiser; explicit_bzero
  // is not.
  ~DesKey() { explicit_bzero(bytes, sizeof bytes); }
};

// The key of a protection-key text.
unsigned short unfilterKey(WqSession& session, const char* text, unsigned short length, DesKey& key) {
  // The length goes in as the room in the key, 8 bytes.
  unsigned short keyLength = sizeof key.bytes;
  const short result = SmUnfilter(session.smSession, kWholeText, reinterpret_cast<const unsigned char*>(text), length,
                                  key.bytes, &keyLength);
  // The result is already held in a local, so clearing the module's errors does not change what is
  // translated.
  SmClearErrors(session.smSession);
  return WqTranslate(result);
}

// Record k (from 1) of a transport file: WQ_FILE_OPEN, WQ_FILE_READ when it
// is not there whole.
unsigned short readTransportRecord(const char* path, long k, PRIVATE_KEY& record) {
  Closer file{fopen(path, "rb")};
  if (!file.f) return WQ_FILE_OPEN;
  // Records count from 1 and lie end to end: record 3 starts at 2 * 1645 = 3290.
  if (fseek(file.f, (k - 1) * kTransportRecord, SEEK_SET) != 0) return WQ_FILE_READ;
  // Seeking past the end of a file succeeds, so a missing record shows only here, as a short read.
  // A last record that is cut off gives the same result.
  if (fread(&record, 1, sizeof record, file.f) != sizeof record) return WQ_FILE_READ;
  return WQ_OK;
}

// A settings file of the security libraries: it is looked for in the
// settings folder only.
unsigned short settingsFile(const char* name, unsigned short missing, std::string& path) {
  path = CInstallSettings::folder() + "/" + name;
  if (path.size() > kMaxSettingsPath) return WQ_FILE_SYSTEM;
  struct stat st;
  // A folder or other non-regular entry of that name counts as missing. The caller chooses the
  // code for that, so each settings file has its own.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return missing;
  return WQ_OK;
}

bool readU32(FILE* f, std::uint32_t& value) {
  unsigned char b[4];
  if (fread(b, 1, 4, f) != 4) return false;
  // The lowest byte comes first: 01 02 00 00 reads as 0x0201, or 513. The top byte is widened
  // before its shift, since as a signed int a value of 0x80 or more would reach the sign bit.
  value = static_cast<std::uint32_t>(b[0]) | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  return true;
}

bool writeU32(FILE* f, std::uint32_t value) {
  // Splitting by shifts gives the order readU32 expects, whatever the byte order of the machine.
  const unsigned char b[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                              static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  return fwrite(b, 1, 4, f) == 4;
}

// Copies n bytes from one stream to another (to null: passes over them);
// false when the input ends first or a write fails.
bool copyBytes(FILE* from, FILE* to, std::uint64_t n) {
  unsigned char piece[kPiece];
  while (n > 0) {
    // The last piece is cut to what remains: 2500 bytes go as 1024, 1024 and 452. Reading more
    // would eat into the next record of a container.
    const std::size_t want = n < kPiece ? static_cast<std::size_t>(n) : kPiece;
    if (fread(piece, 1, want, from) != want) return false;
    if (to && fwrite(piece, 1, want, to) != want) return false;
    n -= want;
  }
  return true;
}

// Takes the first record of the type out of the container into the
// destination; with hashMerge the record of the security-module settings
// less its "[HASHS]" line start is appended to what the destination holds.
// The destination is written through a temporary beside it that replaces
// it only when the record was found whole.
unsigned short readRecord(const char* container, const std::string& destination, std::uint32_t type, bool hashMerge) {
  Closer in{fopen(container, "rb")};
  if (!in.f) return WQ_INPUT_OPEN;
  std::uint32_t version = 0;
  // A file too short for a version number is reported as no container at all. The version is
  // judged before the mark, so a file with another version gets the version code whatever its
  // mark.
  if (!readU32(in.f, version)) return WQ_NOT_KEYS_CONTAINER;
  if (version != kContainerVersion) return WQ_BAD_CONTAINER_VERSION;
  char mark[4];
  if (fread(mark, 1, 4, in.f) != 4 || std::memcmp(mark, kContainerMark, 4) != 0) return WQ_NOT_KEYS_CONTAINER;

  // The temporary lies in the destination's own folder, which keeps the later rename within one
  // file system. mkstemp replaces the six X characters in place, so the string must be writable.
  std::string temporary = destination + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return WQ_OUTPUT_OPEN;
  Closer out{fdopen(fd, "wb")};
  // Without a stream nothing owns the descriptor yet, so it is closed by hand.
  if (!out.f) {
    close(fd);
    unlink(temporary.c_str());
    return WQ_OUTPUT_OPEN;
  }
  // From here until the final close, each failure must leave through this lambda: it closes the
  // stream, sets it to null so that the Closer does not close it again, and removes the temporary.
  // The destination is untouched.
  auto fail = [&](unsigned short code) {
    fclose(out.f);
    out.f = nullptr;
    unlink(temporary.c_str());
    return code;
  };
  // Whether what the merged hashes follow ends a line (or is empty).
  bool atLineStart = true;
  if (hashMerge) {
    Closer old{fopen(destination.c_str(), "rb")};
    // Merging needs a destination that can be read, so here a missing one is an error. A plain
    // extraction may create it.
    if (!old.f) return fail(WQ_OUTPUT_OPEN);
    unsigned char piece[kPiece];
    for (std::size_t n; (n = fread(piece, 1, sizeof piece, old.f)) > 0;) {
      if (fwrite(piece, 1, n, out.f) != n) return fail(WQ_OUTPUT_OPEN);
      // After the loop this tells of the last byte of the old file. An empty file never enters the
      // loop and keeps the value true.
      atLineStart = piece[n - 1] == '\n';
    }
  }

  for (;;) {
    std::uint32_t recordType = 0, length = 0;
    // The end of the file at a record header means that no record had the type asked for. Each
    // header is the type and then the length, 4 bytes each.
    if (!readU32(in.f, recordType) || !readU32(in.f, length)) return fail(WQ_NO_RECORD_OF_TYPE);
    if (recordType != type) {
      // A record that runs past the end of the file ends the walk.
      if (!copyBytes(in.f, nullptr, length)) return fail(WQ_NO_RECORD_OF_TYPE);
      continue;
    }
    if (hashMerge) {
      char start[sizeof kHashBlock];
      // The length is tested first, so a record of fewer than 7 bytes cannot borrow the start of
      // the next one to match the mark.
      if (length < sizeof start || fread(start, 1, sizeof start, in.f) != sizeof start ||
          std::memcmp(start, kHashBlock, sizeof start) != 0)
        return fail(WQ_NOT_HASHS_BLOCK);
      // From here on length counts the payload bytes still unread, and each byte taken below must
      // be subtracted, or the final copy would run into the next record.
      length -= sizeof start;
      // The line end after "[HASHS]" goes when the file ends a line
      // already: an empty line would end the run of "Hash=" lines.
      if (atLineStart && length > 0) {
        const int c = fgetc(in.f);
        if (c == EOF) return fail(WQ_NO_RECORD_OF_TYPE);
        // Take "[HASHS]\r\nHash=ab", 16 bytes: 9 remain after the mark, the line end takes 2, and
        // the last 7 are copied. A bare "\n" takes 1. If the old text does not end a line, the
        // line end is kept and closes that line.
        if (c == '\n') {
          length -= 1;
        } else if (c == '\r' && length > 1) {
          const int d = fgetc(in.f);
          if (d == EOF) return fail(WQ_NO_RECORD_OF_TYPE);
          length -= 2;
          // A "\r" without "\n" after it is not a line end. Both bytes have been read and counted,
          // so they are written out here and the rest follows.
          if (d != '\n' && (fputc(c, out.f) == EOF || fputc(d, out.f) == EOF)) return fail(WQ_OUTPUT_OPEN);
        } else if (ungetc(c, in.f) == EOF) {
          return fail(WQ_NO_RECORD_OF_TYPE);
        }
      }
    }
    if (!copyBytes(in.f, out.f, length)) return fail(WQ_NO_RECORD_OF_TYPE);
    break;
  }
  // Buffered writes may fail only now. Flushing before the rename lets such a failure leave the
  // old destination in place.
  if (fflush(out.f) != 0) return fail(WQ_OUTPUT_OPEN);
  struct stat st;
  // mkstemp creates its file for the owner alone, so the permissions of the file being replaced
  // are carried over. A destination that did not exist keeps the owner-only mode.
  if (stat(destination.c_str(), &st) == 0) fchmod(fileno(out.f), st.st_mode & 07777);
  fclose(out.f);
  out.f = nullptr;
  // The rename swaps the complete file in as one step, so a reader sees either the old content or
  // the new.
  if (rename(temporary.c_str(), destination.c_str()) != 0) {
    unlink(temporary.c_str());
    return WQ_OUTPUT_OPEN;
  }
  return WQ_OK;
}

}  // namespace

extern "C" unsigned short WqApiGenProtKey(WqSession* pSession, char* pszKeyText, unsigned short* pusLength) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pszKeyText || !pusLength) return WQ_NULL_ARGUMENT;
  // Keys are drawn until one is neither weak nor semi-weak.
  DesKey key;
  for (;;) {
    const QoDesStatus made = WqModule.desKeyGen(key.bytes);
    // A status of the DES library is returned as it is; only module results go through
    // WqTranslate.
    if (made != QODES_OK) return made;
    const TQOCRY_UNIT unit = {sizeof key.bytes, key.bytes};
    if (QoDesCheckKey(&unit) == QODES_OK) break;
  }
  // This turns the 8 bytes into text in one whole-text call. unfilterKey uses the same stage to
  // get them back for WqApiCipherPrivateKeys and WqApiImportPrivateKeys.
  const short result = SmFilter(pSession->smSession, kWholeText, key.bytes, sizeof key.bytes,
                                reinterpret_cast<unsigned char*>(pszKeyText), pusLength);
  SmClearErrors(pSession->smSession);
  return WqTranslate(result);
}

extern "C" unsigned short WqApiCipherPrivateKeys(WqSession* pSession, const char* pszKeyText,
                                                 unsigned short usKeyTextLength, const unsigned char* pbBlock,
                                                 short* psLength, unsigned char* pbOut) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pszKeyText || !pbBlock || !psLength || !pbOut) return WQ_NULL_ARGUMENT;
  // The length is checked before the key text is decoded, so a wrong block size is reported first.
  if (*psLength != kKeyBlock) return WQ_BAD_KEY_BLOCK_LENGTH;
  DesKey key;
  const unsigned short result = unfilterKey(*pSession, pszKeyText, usKeyTextLength, key);
  if (result != WQ_OK) return result;
  unsigned char iv[8] = {};
  const TQOCRY_UNIT keyUnit = {sizeof key.bytes, key.bytes};
  // TQOCRY_UNIT has one pointer type for input and output, hence the cast on the input block.
  const TQOCRY_UNIT in = {kKeyBlock, const_cast<unsigned char*>(pbBlock)};
  TQOCRY_UNIT out = {kKeyBlock, pbOut};
  const QoDesStatus status = QoDesCrypt(QODES_CBC | QODES_ENCRYPT, &keyUnit, &in, &out, iv);
  if (status != QODES_OK) return status;
  *psLength = out.length;
  return WQ_OK;
}

extern "C" unsigned short WqApiImportPrivateKeys(WqSession* pSession, int, const char* pszPath, const char* pszKeyText,
                                                 unsigned short usKeyTextLength) {
  if (!pSession) return WQ_NO_SESSION;
  if (!pszPath || !pszKeyText) return WQ_NULL_ARGUMENT;
  DesKey key;
  const unsigned short result = unfilterKey(*pSession, pszKeyText, usKeyTextLength, key);
  if (result != WQ_OK) return result;
  auto record = std::make_unique<PRIVATE_KEY>();
  // The loop finds the number of records by reading until one is not there. Each pass opens the
  // file anew through readTransportRecord.
  for (long k = 1;; ++k) {
    const unsigned short read = readTransportRecord(pszPath, k, *record);
    // With two records, 3290 bytes, the read at k = 3 fails and ends the loop normally. At k = 1
    // the same failure means there is not even one record, and it is returned as an error.
    if (read == WQ_FILE_READ && k > 1) break;
    if (read != WQ_OK) return read;
    WqCertHeader header;
    // The module gets a header that names the certificate by issuer and serial number only, both
    // taken from the record; all other fields are zero.
    std::memset(&header, 0, sizeof header);
    std::memcpy(header.issuerId, record->attribs.caId, sizeof header.issuerId);
    std::memcpy(header.serial, record->attribs.serial, sizeof header.serial);
    const short imported = SmImportPrivKey(pSession->smSession, record.get(), key.bytes, &header);
    SmClearErrors(pSession->smSession);
    // This refusal has a result of its own, so it is picked out before the general translation.
    if (imported == kSmImportRefused) return WQ_KEY_IMPORT_REFUSED;
    // The first failure ends the import, and nothing here takes back the records imported before
    // it.
    if (imported != 0) return WqTranslate(imported);
  }
  explicit_bzero(record.get(), sizeof *record);
  return WQ_OK;
}

extern "C" unsigned short WqApiParsePkFile(const char* pszPath, char* pszOrgName, char* pszSecondName) {
  if (!pszPath || !pszOrgName || !pszSecondName) return WQ_NULL_ARGUMENT;
  auto record = std::make_unique<PRIVATE_KEY>();
  // The names come from the first record alone, and neither a session nor the protection key is
  // needed to read them.
  const unsigned short read = readTransportRecord(pszPath, 1, *record);
  if (read != WQ_OK) return read;
  const auto* bytes = reinterpret_cast<const char*>(&record->attribs);
  if (bytes[0] == 0 || bytes[282] == 0) return WQ_TRANSPORT_NAMES_MISSING;
  // Each name is cut at 127 characters, so each of the caller's buffers needs room for up to 128
  // with the zero.
  const std::size_t org = strnlen(bytes + 145, 127), second = strnlen(bytes + 282, 127);
  std::memcpy(pszOrgName, bytes + 145, org);
  pszOrgName[org] = 0;
  std::memcpy(pszSecondName, bytes + 282, second);
  pszSecondName[second] = 0;
  explicit_bzero(record.get(), sizeof *record);
  return WQ_OK;
}

extern "C" unsigned short WqApiWriteImport(const char* pszSource, const char* pszContainer, unsigned int uType) {
  if (!pszSource || !pszContainer) return WQ_NULL_ARGUMENT;
  Closer in{fopen(pszSource, "rb")};
  if (!in.f) return WQ_INPUT_OPEN;
  // Append mode creates a missing container and otherwise adds behind the records already there.
  Closer out{fopen(pszContainer, "ab")};
  if (!out.f) return WQ_OUTPUT_OPEN;
  struct stat container, source;
  if (fstat(fileno(out.f), &container) != 0 || fstat(fileno(in.f), &source) != 0) return WQ_FILE_SYSTEM;
  // The record header keeps the length in 32 bits, so a source above 4294967295 bytes cannot be
  // described.
  if (source.st_size > 0xFFFFFFFFLL) return WQ_FILE_SYSTEM;
  // A new container has size 0 and first gets its 8-byte header of version and mark. A 100-byte
  // source then makes a file of 8 + 8 + 100 = 116 bytes, and a second such source adds 108.
  if (container.st_size < 8) {
    if (!writeU32(out.f, kContainerVersion) || fwrite(kContainerMark, 1, 4, out.f) != 4) return WQ_OUTPUT_OPEN;
  }
  // The length written is the one measured above. If the source has become shorter since,
  // copyBytes runs out of input and the call fails.
  if (!writeU32(out.f, uType) || !writeU32(out.f, static_cast<std::uint32_t>(source.st_size)) ||
      !copyBytes(in.f, out.f, static_cast<std::uint64_t>(source.st_size)) || fflush(out.f) != 0)
    return WQ_OUTPUT_OPEN;
  return WQ_OK;
}

extern "C" unsigned short WqApiReadImport(const char* pszContainer, const char* pszDestination, unsigned int uType) {
  if (!pszContainer) return WQ_NULL_ARGUMENT;
  std::string destination;
  unsigned short found = WQ_OK;
  // For types 4, 6 and 8 the caller's destination is ignored, and the settings file must already
  // exist. Every other type needs a destination path.
  switch (uType) {
    case 4:
      found = settingsFile("WQAPI.INI", WQ_NO_WQAPI_INI, destination);
      break;
    case 6:
    case 8:
      found = settingsFile("SMAPI.INI", WQ_NO_SMAPI_INI, destination);
      break;
    default:
      if (!pszDestination) return WQ_NULL_ARGUMENT;
      destination = pszDestination;
  }
  if (found != WQ_OK) return found;
  // Type 8 is a way of reading and not a record type looked for: it takes the record of type 6 and
  // merges its hash lines into the file, where type 6 itself replaces the file.
  return readRecord(pszContainer, destination, uType == 8 ? 6 : uType, uType == 8);
}

extern "C" unsigned short WqApiReadIni(const char* pszSection, const char* pszKey, char* pszValue, unsigned int uSize) {
  // A size of 0 is refused because uSize - 1 would wrap to a huge number below.
  if (!pszSection || !pszKey || !pszValue || uSize == 0) return WQ_NULL_ARGUMENT;
  try {
    std::string file;
    const unsigned short found = settingsFile("WQAPI.INI", WQ_NO_WQAPI_INI, file);
    if (found != WQ_OK) return found;
    const std::string value = GetPrivateProfileString(pszSection, pszKey, "", file.c_str());
    // One place is kept for the zero: with uSize 10, a value of 12 characters is cut to 9.
    const std::size_t n = std::min<std::size_t>(value.size(), uSize - 1);
    std::memcpy(pszValue, value.data(), n);
    pszValue[n] = 0;
    // The default is an empty string, so a missing key and an empty value give the same result.
    // The buffer then holds an empty string.
    return n == 0 ? WQ_INI_VALUE_MISSING : WQ_OK;
  } catch (...) {
    return WQ_FILE_SYSTEM;
  }
}

extern "C" unsigned short WqApiWriteIni(const char* pszSection, const char* pszKey, const char* pszValue) {
  // A null value is not refused here but passed on to the profile call.
  if (!pszSection || !pszKey) return WQ_NULL_ARGUMENT;
  try {
    std::string file;
    const unsigned short found = settingsFile("WQAPI.INI", WQ_NO_WQAPI_INI, file);
    // The settings file must exist already, so a write never starts a new one.
    if (found != WQ_OK) return found;
    return WritePrivateProfileString(pszSection, pszKey, pszValue, file.c_str()) ? WQ_OK : WQ_FILE_SYSTEM;
  } catch (...) {
    return WQ_FILE_SYSTEM;
  }
}

extern "C" unsigned short WqApiGetVersion(char* pszVersion, unsigned short* pusLength) {
  if (!pusLength) return WQ_NULL_LENGTH;
  // On entry the length is the room in the buffer, at least 127; on return it is the length of the
  // text without its zero.
  if (*pusLength < 127) return WQ_LENGTH_TOO_SMALL;
  if (!pszVersion) return WQ_NULL_ARGUMENT;
  // "$Revision::   1.130 $": the word after the keyword without its points,
  // less its first character.
  std::string text = kRevision;
  // The search skips the run of blanks after the keyword and takes "1.130", which becomes "1130"
  // and then "130".
  std::size_t at = text.find(' ');
  at = text.find_first_not_of(' ', at);
  const std::string word = text.substr(at, text.find(' ', at) - at);
  std::string build;
  for (char c : word)
    if (c != '.') build += c;
  build.erase(0, 1);
  // The text comes to 45 characters, well within the 127 required, so snprintf does not cut it and
  // n is its true length.
  const int n = snprintf(pszVersion, *pusLength, "Brannock Sarvello API Version %s (Build %s)", "2.1", build.c_str());
  *pusLength = static_cast<unsigned short>(n);
  return WQ_OK;
}

extern "C" unsigned short WqApiSecureFileDelete(const char* pszPath) {
  if (!pszPath) return WQ_NULL_ARGUMENT;
  struct stat st;
  if (stat(pszPath, &st) != 0) return WQ_NO_SUCH_FILE;
  // The octets are overwritten with zeros, written through, and the name
  // goes.
  const int fd = open(pszPath, O_WRONLY);
  if (fd < 0) return WQ_DELETE_FAILED;
  unsigned char zeros[4096] = {};
  bool ok = true;
  for (off_t left = st.st_size; ok && left > 0;) {
    // A file of 10000 bytes takes 4096, 4096 and 1808.
    const std::size_t n = left < static_cast<off_t>(sizeof zeros) ? static_cast<std::size_t>(left) : sizeof zeros;
    const ssize_t written = write(fd, zeros, n);
    // A short write is no failure: left drops by what was written and the loop goes on. Zero or a
    // negative count ends it.
    ok = written > 0;
    if (ok) left -= written;
  }
  // fsync stands first in the condition so that it runs even after a failed write.
  ok = fsync(fd) == 0 && ok;
  close(fd);
  // The name is removed even when overwriting failed, and the result still reports that failure.
  if (unlink(pszPath) != 0) return WQ_DELETE_FAILED;
  return ok ? WQ_OK : WQ_DELETE_FAILED;
}
