// The ASN.1 element core: identifiers (TAG), lengths (LENGTH), the size of
// one encoding (DERLengths) and the base of every ASN.1 type (ASN1Object).
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "platform/qoutil/qoutil.h"

#define QOPARSE32_API __attribute__((visibility("default")))

// The result of every operation of the library.
typedef short ParseStatus;

enum : ParseStatus {
  ASN1_OK = 0,
  ASN1_ABSENT = 2,      // the expected element is not there; the stream is put back
  ASN1_MALFORMED = 254  // malformed input, a failed or bad stream, or an operation that does not apply
};

class QOPARSE32_API TAG {
 public:
  enum TagClass : unsigned int {
    UNIVERSAL = 0x00,
    APPLICATION = 0x40,
    CONTEXT_SPECIFIC = 0x80,
    PRIVATE = 0xC0,
  };
  enum Form : unsigned int {
    PRIMITIVE = 0x00,
    CONSTRUCTED = 0x20,
  };
  enum EncRule {
    EXPLICIT = 0,   // with an outer tag: outer identifier and length around the whole element
    IMPLICIT = 1,   // with an outer tag: the outer identifier in place of the own one
    BODY_ONLY = 2,  // the body alone
  };

  // The unset tag ("no tag").
  TAG();
  TAG(unsigned int number, Form form, TagClass tagClass);

  // 0; 2 at the end of the stream (also when the stream ends right after the
  // identifier); 254 for a failed or bad stream, more than 100 continuation
  // octets or a number beyond 32 bits.
  ParseStatus Read(std::istream& in);
  // 0, or 254 for the unset tag (nothing written).
  ParseStatus Write(std::ostream& out) const;
  // Identifier octets plus extra.
  unsigned int GetDERLength() const;

  bool isSet() const;
  bool operator==(const TAG& other) const;
  bool operator!=(const TAG& other) const { return !(*this == other); }

  unsigned int number;
  unsigned int tagClass;
  unsigned int form;
  unsigned int extra;
};

class QOPARSE32_API LENGTH {
 public:
  LENGTH() : value(0) {}
  LENGTH(unsigned int v) : value(v) {}

  // Reads the short or the long form (a non-minimal long form too). 254 at
  // the end of the stream, for the indefinite form, for more than four
  // length octets, and for a length beyond what the stream still holds.
  ParseStatus Read(std::istream& in);
  // Standard DER: one octet below 128, else 0x80 | n and n octets.
  ParseStatus Write(std::ostream& out) const;
  unsigned int GetDERLength() const;

  unsigned int value;
};

class QOPARSE32_API DERLengths {
 public:
  DERLengths() : tagLen(0), lenLen(0), bodyLen(0) {}
  // The length octets are computed from the body length.
  DERLengths(unsigned int tagOctets, unsigned int bodyOctets);

  unsigned int GetTotal() const { return tagLen + lenLen + bodyLen; }
  unsigned int getBodyLen() const { return bodyLen; }

  unsigned int tagLen;
  unsigned int lenLen;
  unsigned int bodyLen;
};

class SET_OF;

class QOPARSE32_API ASN1Object {
 public:
  // The most contents octets that a primitive element holds.
  static constexpr unsigned int kMaxContents = 32767;

  ASN1Object();
  ASN1Object(const ASN1Object& other);
  ASN1Object& operator=(const ASN1Object& other);
  virtual ~ASN1Object();

  // The body operations; the base ones treat the contents as the body.
  virtual ParseStatus WriteBody(std::ostream& out);
  virtual ParseStatus ReadBody(std::istream& in, LENGTH length);
  virtual DERLengths GetDERLengths();

  // Writes the element under the rule; outer may be null.
  ParseStatus Write(std::ostream& out, TAG* outer, TAG::EncRule rule);
  // Reads one element under the rule: 0, 2 (absent, the stream put back
  // where the element began) or the status of the failing step.
  ParseStatus Read(std::istream& in, TAG* outer, TAG::EncRule rule);

  short getShareCount() const { return m_shareCount; }

  CDataBlock m_contents;  // the body octets of a primitive type
  TAG m_tag;              // own tag; unset for an untyped element

 protected:
  friend class SET_OF;
  friend class DigestInfo;  // its copies take over the share counts
  short m_shareCount;       // number of SET_OF containers that hold the object

 private:
  ParseStatus readBodyOrPutBack(std::istream& in, LENGTH length, long long start);
};
