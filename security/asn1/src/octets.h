// Bounds-checked octet access for the readers of the library.
#pragma once

#include <cstddef>
#include <istream>
#include <streambuf>

namespace qoparse_detail {

// One input stream seen octet by octet through its buffer. Reading never
// goes past the stream's end, and remaining() tells how many octets are
// left so that a length can be checked before anything is read or kept.
class InOctets {
 public:
  explicit InOctets(std::istream& s) : m_s(s), m_sb(s.rdbuf()) {}

  // Failed or bad, or without a buffer.
  bool unusable() const { return !m_sb || m_s.fail(); }

  // The next octet, or -1 at the end (the stream then has its end-of-stream
  // flag; the failure flag stays clear so that the caller can seek back).
  int get() {
    int c = m_sb->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      m_s.setstate(std::ios::eofbit);
      return -1;
    }
    return c & 0xFF;
  }

  bool atEnd() { return m_sb->sgetc() == std::char_traits<char>::eof(); }

  // The absolute read position, -1 when the stream cannot tell.
  std::streamoff tell() {
    if (unusable()) return -1;
    return static_cast<std::streamoff>(m_sb->pubseekoff(0, std::ios::cur, std::ios::in));
  }

  void seek(std::streamoff pos) {
    if (pos < 0 || unusable()) return;
    m_sb->pubseekpos(std::streampos(pos), std::ios::in);
  }

  // Octets from the read position to the end; -1 when the stream cannot tell.
  long long remaining() {
    if (unusable()) return -1;
    std::streamoff cur = static_cast<std::streamoff>(m_sb->pubseekoff(0, std::ios::cur, std::ios::in));
    if (cur < 0) return -1;
    std::streamoff end = static_cast<std::streamoff>(m_sb->pubseekoff(0, std::ios::end, std::ios::in));
    m_sb->pubseekpos(std::streampos(cur), std::ios::in);
    if (end < cur) return -1;
    return static_cast<long long>(end - cur);
  }

  // Reads exactly n octets into dst; false when the stream ends first.
  bool read(unsigned char* dst, std::size_t n) {
    std::streamsize got = m_sb->sgetn(reinterpret_cast<char*>(dst), static_cast<std::streamsize>(n));
    if (got != static_cast<std::streamsize>(n)) {
      m_s.setstate(std::ios::eofbit);
      return false;
    }
    return true;
  }

 private:
  std::istream& m_s;
  std::streambuf* m_sb;
};

// A read-only cursor over octets held in memory: every access is checked
// against the end.
class OctetCursor {
 public:
  OctetCursor(const unsigned char* p, std::size_t n) : m_p(p), m_n(p ? n : 0) {}
  std::size_t left() const { return m_n - m_pos; }
  bool empty() const { return m_pos >= m_n; }
  bool get(unsigned char& out) {
    if (m_pos >= m_n) return false;
    out = m_p[m_pos++];
    return true;
  }
  bool peek(unsigned char& out) const {
    if (m_pos >= m_n) return false;
    out = m_p[m_pos];
    return true;
  }

 private:
  const unsigned char* m_p;
  std::size_t m_n;
  std::size_t m_pos = 0;
};

}  // namespace qoparse_detail
