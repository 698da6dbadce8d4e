// The log files: the text log and the flat log.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/win32/winclock.h"
#include "platform/win32/winfiles.h"
#include "security/system/logger.h"
#include "security/system/qoexception.h"

namespace {

// The current local time from the clock service, as "%a %b %d %H:%M:%S %Y"
// or, to the hour, as "%a %b %d %H %Y", with the English names whatever the
// locale.
std::string LocalTimeText(bool toTheSecond) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  SYSTEMTIME now;
  GetLocalTime(&now);
  const char* day = kDays[now.wDayOfWeek % 7];
  const char* month = kMonths[(now.wMonth + 11) % 12];
  char text[64];
  if (toTheSecond)
    std::snprintf(text, sizeof text, "%s %s %02u %02u:%02u:%02u %u", day, month, now.wDay, now.wHour, now.wMinute,
                  now.wSecond, now.wYear);
  else
    std::snprintf(text, sizeof text, "%s %s %02u %02u %u", day, month, now.wDay, now.wHour, now.wYear);
  return text;
}

// A file opened for appending whose line feeds reach the disk as CR LF, as
// those of a file opened in text mode do on Windows.
class CrLfFileBuffer : public std::streambuf {
 public:
  bool open(const std::string& path) {
    return m_file.open(path, std::ios::out | std::ios::app | std::ios::binary) != nullptr;
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    if (ch == '\n' && traits_type::eq_int_type(m_file.sputc('\r'), traits_type::eof())) return traits_type::eof();
    return traits_type::eq_int_type(m_file.sputc(ch), traits_type::eof()) ? traits_type::eof() : c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i)
      if (traits_type::eq_int_type(overflow(traits_type::to_int_type(s[i])), traits_type::eof())) return i;
    return n;
  }
  int sync() override { return m_file.pubsync(); }

 private:
  std::filebuf m_file;
};

class CrLfFileStream : public std::ostream {
 public:
  explicit CrLfFileStream(const std::string& path) : std::ostream(nullptr) {
    rdbuf(&m_buffer);
    if (!m_buffer.open(path)) setstate(std::ios::badbit);
  }

 private:
  CrLfFileBuffer m_buffer;
};

// A file name as the file system spells it (an existing file is found
// whatever the letter case); empty, which no file has, for a null name.
std::string LogFilePath(const char* fileName) {
  return fileName == nullptr ? std::string() : ResolvePath(NativePath(fileName));
}

[[noreturn]] void Fail(unsigned int line, const char* text) {
  throw new CLogFailedException(__FILE_NAME__, line, text, 0);
}

std::string NameOr(const CLogID& id, const char* unknown) {
  const JString name = id.asString();
  return name.isEmpty() ? unknown : name.c_str();
}

void WriteNumber(std::ostream& out, unsigned int n) {
  const char bytes[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                         static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
  out.write(bytes, sizeof bytes);
}

}  // namespace

// ---- The stream of a log file -------------------------------------------

namespace qosystem_detail {

LogStream& LogStream::operator=(const LogStream& other) {
  if (m_stream == other.m_stream) return *this;  // the same stream: ownership stays where it is
  release();
  m_stream = other.m_stream;
  return *this;
}

void LogStream::release() {
  if (m_ownsStream != 0) delete m_stream;
  m_stream = nullptr;
  m_ownsStream = 0;
}

}  // namespace qosystem_detail

CLogFile::~CLogFile() = default;

// ---- CTextLogFile -------------------------------------------------------

CTextLogFile::CTextLogFile(const char* fileName) : m_stream(new CrLfFileStream(LogFilePath(fileName)), 1) {
  if (m_stream.stream()->good()) return;
  Fail(__LINE__, "CTextLogFile::CTextLogFile bad stream");
}

CTextLogFile::CTextLogFile(std::ostream* stream, int ownsStream) : m_stream(stream, ownsStream) {}

CTextLogFile::CTextLogFile(const CTextLogFile& other) = default;

CTextLogFile& CTextLogFile::operator=(const CTextLogFile& other) = default;

CTextLogFile::~CTextLogFile() = default;

void CTextLogFile::write(const CLogID& process, const CLogID& module, const CLogID& level, unsigned int number,
                         const char* text) {
  std::ostream* out = m_stream.stream();
  if (out == nullptr || !out->good()) Fail(__LINE__, "CTextLogFile::write bad stream");
  *out << LocalTimeText(true) << " [" << NameOr(process, "(unknown process)") << "] ("
       << NameOr(level, "(unknown level)") << ", " << std::to_string(number) << ")\n\t"
       << NameOr(module, "(unknown module)") << "::" << (text != nullptr ? text : "(no text)") << std::endl;
  if (out->fail() || out->bad()) Fail(__LINE__, "CTextLogFile::write failed to write");
}

// ---- CFlatLogFile -------------------------------------------------------

CFlatLogFile::CFlatLogFile(const char* fileName)
    : m_stream(new std::ofstream(LogFilePath(fileName), std::ios::out | std::ios::trunc | std::ios::binary), 1) {
  if (m_stream.stream()->good()) return;
  Fail(__LINE__, "CFlatLogFile::CFlatLogFile bad stream");
}

CFlatLogFile::CFlatLogFile(std::ostream* stream, int ownsStream) : m_stream(stream, ownsStream) {
  if (stream != nullptr && stream->good()) return;
  Fail(__LINE__, "CFlatLogFile::CFlatLogFile bad stream");
}

CFlatLogFile::CFlatLogFile(const CFlatLogFile& other) = default;

CFlatLogFile& CFlatLogFile::operator=(const CFlatLogFile& other) = default;

CFlatLogFile::~CFlatLogFile() = default;

void CFlatLogFile::write(const CLogID& process, const CLogID& module, const CLogID& level, unsigned int number,
                         const char* text) {
  std::ostream* out = m_stream.stream();
  if (out == nullptr || !out->good()) Fail(__LINE__, "CFlatLogFile::write bad stream");
  *out << LocalTimeText(false) << ' ';
  process.write(*out);
  level.write(*out);
  *out << "\n\t";
  module.write(*out);
  WriteNumber(*out, number);
  if (text != nullptr) *out << text;
  *out << std::endl;
  if (out->fail() || out->bad()) Fail(__LINE__, "CFlatLogFile::write failed to write");
}
