/*
 * Keeps text in a heap buffer that each string owns alone, with the length stored beside it, so
 * embedded NULs count as characters in copies and comparisons. assign() is the step behind the
 * copying constructors and assignments and fromBytes: it installs a new buffer without releasing
 * the previous one, which its callers delete afterwards. Substrings and trimmed texts are new
 * strings made by fromBytes.
 */
#include "platform/qoutil/jstring.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace {
// Even the empty text is a new[] buffer, so the destructor can delete it like any other.
char* emptyText() {
  char* p = new char[1];
  p[0] = '\0';
  return p;
}
}  // namespace

JString::JString() : m_str(emptyText()), m_len(0) {}

JString::JString(const char* text, WithMem mode) : m_str(nullptr), m_len(0) {
  if (!text) {
    m_str = emptyText();
    return;
  }
  // An adopted buffer's length is counted up to its first zero, whatever size was allocated.
  if (mode == ADOPT) {
    m_str = const_cast<char*>(text);
    m_len = static_cast<unsigned int>(std::strlen(text));
    return;
  }
  assign(text, std::strlen(text));
}

JString JString::fromBytes(const char* text, std::size_t length) {
  JString s;
  char* old = s.m_str;
  s.assign(text, text ? length : 0);
  delete[] old;
  return s;
}

JString::JString(const JString& other) : m_str(nullptr), m_len(0) { assign(other.m_str, other.m_len); }

JString::JString(JString&& other) noexcept : m_str(other.m_str), m_len(other.m_len) {
  other.m_str = emptyText();
  other.m_len = 0;
}

JString& JString::operator=(const JString& other) {
  if (this != &other) {
    char* old = m_str;
    assign(other.m_str, other.m_len);
    delete[] old;
  }
  return *this;
}

// The swap leaves this string's former buffer to other, whose destructor frees it.
JString& JString::operator=(JString&& other) noexcept {
  if (this != &other) {
    std::swap(m_str, other.m_str);
    std::swap(m_len, other.m_len);
  }
  return *this;
}

// The copy is made before the old buffer goes, so text may point into this string itself. Null
// gives the empty text.
JString& JString::operator=(const char* text) {
  char* old = m_str;
  assign(text, text ? std::strlen(text) : 0);
  delete[] old;
  return *this;
}

JString::~JString() { delete[] m_str; }

void JString::assign(const char* text, std::size_t length) {
  char* p = new char[length + 1];
  if (length) std::memcpy(p, text, length);
  p[length] = '\0';
  m_str = p;
  m_len = static_cast<unsigned int>(length);
}

JString JString::concat(const JString& other) const {
  std::size_t n = std::size_t(m_len) + other.m_len;
  char* p = new char[n + 1];
  std::memcpy(p, m_str, m_len);
  std::memcpy(p + m_len, other.m_str, other.m_len);
  p[n] = '\0';
  JString result;
  delete[] result.m_str;
  result.m_str = p;
  result.m_len = static_cast<unsigned int>(n);
  return result;
}

int JString::compareTo(const JString& other) const {
  std::size_t n = std::min(m_len, other.m_len);
  // The common part decides first, then the length: "ab" and "abc" tie on 2 characters, and 2 < 3
  // gives -1.
  int c = std::memcmp(m_str, other.m_str, n);
  if (c == 0) c = (m_len < other.m_len) ? -1 : (m_len > other.m_len ? 1 : 0);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool JString::equals(const JString& other) const {
  return m_len == other.m_len && std::memcmp(m_str, other.m_str, m_len) == 0;
}

int JString::regionMatches(int ignoreCase, int offset, const JString& other, int otherOffset, int length) const {
  if (offset < 0 || otherOffset < 0 || length < 0) return 0;
  // Widening to size_t keeps a large offset plus length from overflowing int.
  if (std::size_t(offset) + length > m_len) return 0;
  if (std::size_t(otherOffset) + length > other.m_len) return 0;
  for (int i = 0; i < length; ++i) {
    unsigned char a = static_cast<unsigned char>(m_str[offset + i]);
    unsigned char b = static_cast<unsigned char>(other.m_str[otherOffset + i]);
    if (ignoreCase) {
      a = static_cast<unsigned char>(std::tolower(a));
      b = static_cast<unsigned char>(std::tolower(b));
    }
    if (a != b) return 0;
  }
  return 1;
}

int JString::indexOf(char c, int from) const {
  if (from < 0) from = 0;
  for (unsigned int i = static_cast<unsigned int>(from); i < m_len; ++i)
    if (m_str[i] == c) return static_cast<int>(i);
  return -1;
}

JString JString::subString(int from) const { return subString(from, static_cast<int>(m_len)); }

JString JString::subString(int from, int to) const {
  int len = static_cast<int>(m_len);
  from = std::clamp(from, 0, len);
  // The lower bound is the clipped from: for 5 characters, (4, 2) becomes (4, 4), the empty text.
  to = std::clamp(to, from, len);
  return fromBytes(m_str + from, static_cast<std::size_t>(to - from));
}

JString JString::trim() const {
  unsigned int b = 0, e = m_len;
  while (b < e && std::isspace(static_cast<unsigned char>(m_str[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(m_str[e - 1]))) --e;
  return fromBytes(m_str + b, e - b);
}
