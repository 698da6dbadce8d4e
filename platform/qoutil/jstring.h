// JString: a value string of single-byte characters, always zero-terminated.
#pragma once

#include <cstddef>

class JString {
 public:
  // How a constructor treats the text it is given.
  enum WithMem {
    ADOPT = 0,  // the text is a buffer allocated with new[]; the string owns it from now on
    COPY = 1,   // the string keeps its own copy
  };

  JString();
  JString(const char* text, WithMem mode = COPY);
  JString(const JString& other);
  JString(JString&& other) noexcept;
  JString& operator=(const JString& other);
  JString& operator=(JString&& other) noexcept;
  JString& operator=(const char* text);
  ~JString();

  // Exactly length characters of text (NULs included).
  static JString fromBytes(const char* text, std::size_t length);

  const char* c_str() const { return m_str; }
  operator const char*() const { return m_str; }
  unsigned int length() const { return m_len; }
  bool isEmpty() const { return m_len == 0; }

  // Own text, then other's.
  JString concat(const JString& other) const;
  // -1, 0 or 1 by unsigned character order; -1 when this text sorts first.
  int compareTo(const JString& other) const;
  bool equals(const JString& other) const;
  bool operator==(const JString& other) const { return equals(other); }
  bool operator!=(const JString& other) const { return !equals(other); }
  // Non-zero when length characters from offset equal those of other from
  // otherOffset (a range that leaves either string does not match).
  int regionMatches(int ignoreCase, int offset, const JString& other, int otherOffset, int length) const;
  // First index at or after from holding c, -1 when none.
  int indexOf(char c, int from = 0) const;
  // From from to the end, or up to but not including to (ranges are clipped).
  JString subString(int from) const;
  JString subString(int from, int to) const;
  // Without white space at both ends.
  JString trim() const;

 private:
  void assign(const char* text, std::size_t length);
  char* m_str;
  unsigned int m_len;
};
