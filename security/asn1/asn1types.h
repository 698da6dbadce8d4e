// The universal ASN.1 types: INTEGER, ASN1_BOOLEAN, OCTET_STRING, BIT_STRING,
// OBJECT_IDENTIFIER, the string and time types (with the time CHOICE), and the
// SET_OF container.
// Included through security/asn1/qoparse32.h.
#pragma once

#include <iosfwd>

#include "platform/qocntain/qocntain.h"
#include "security/asn1/asn1core.h"

class QOPARSE32_API INTEGER : public ASN1Object {
 public:
  // No contents, with a value (so it writes an empty body).
  INTEGER();

  // The low 32 bits of v as an unsigned number, in the fewest octets.
  ParseStatus setValue(long v);
  // The block's octets are a big-endian unsigned magnitude; an empty block
  // leaves the INTEGER without a value and gives 254.
  ParseStatus setValue(const CDataBlock& block, int unused = 0);
  // The value as a signed 32-bit number; 0 when it needs more than 4 octets.
  long getValue() const;
  // The magnitude octets of a non-negative value (0 gives an empty block);
  // 9 for a negative value, block unchanged.
  ParseStatus getValue(CDataBlock& block) const;
  // Contents octets, less one when the first is zero.
  unsigned int length() const;
  bool hasValue() const { return m_hasValue != 0; }

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

 private:
  int m_hasValue;
};

class QOPARSE32_API ASN1_BOOLEAN : public ASN1Object {
 public:
  ASN1_BOOLEAN();
  ParseStatus WriteBody(std::ostream& out) override;
  // Exactly one octet: any other length gives 254.
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  short value;  // 0 or 1
};

class QOPARSE32_API OCTET_STRING : public ASN1Object {
 public:
  OCTET_STRING();
};

class QOPARSE32_API BIT_STRING : public ASN1Object {
 public:
  BIT_STRING();
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  unsigned char unusedBits;
};

class QOPARSE32_API OBJECT_IDENTIFIER : public ASN1Object {
 public:
  // The arcs of an identifier; the caller frees arcs with delete[].
  struct OID_Result {
    unsigned long* arcs = nullptr;
    short count = 0;
  };

  OBJECT_IDENTIFIER();
  OBJECT_IDENTIFIER(const unsigned long* arcs, unsigned long count);
  // Dotted text such as 2.5.4.3; null or empty gives an empty identifier.
  explicit OBJECT_IDENTIFIER(const char* text);
  OBJECT_IDENTIFIER(const OBJECT_IDENTIFIER& other);
  OBJECT_IDENTIFIER& operator=(const OBJECT_IDENTIFIER& other);

  ParseStatus set(const unsigned long* arcs, unsigned long count);
  // 5 for an empty identifier (result untouched), 254 for contents that end
  // inside an arc or an arc beyond 32 bits, else 0.
  ParseStatus get(OID_Result& result) const;
  // Appends the dotted text and a terminating NUL to an in-memory stream.
  ParseStatus getAsFormattedString(std::ostream& out) const;

  bool operator==(const OBJECT_IDENTIFIER& other) const { return m_contents == other.m_contents; }
  bool operator!=(const OBJECT_IDENTIFIER& other) const { return !(*this == other); }
};

class QOPARSE32_API PrintableString : public ASN1Object {
 public:
  PrintableString();
};

class QOPARSE32_API TeletexString : public ASN1Object {
 public:
  TeletexString();
};

class QOPARSE32_API IA5String : public ASN1Object {
 public:
  IA5String();
};

class QOPARSE32_API UniversalString : public ASN1Object {
 public:
  UniversalString();
};

// The BMPString of X.680.
class QOPARSE32_API BNPString : public ASN1Object {
 public:
  BNPString();
};

class QOPARSE32_API UTCTime : public PrintableString {
 public:
  UTCTime();
  // The date's YYMMDDHHMMSSZ text. UTCTime holds the years 1950 to 2049
  // only: a date outside them (or no date) gives 254, contents unchanged.
  ParseStatus set(const CDate& date);
  // A default CDate for contents of 14 octets or more.
  CDate date() const;
};

class QOPARSE32_API GeneralizedTime : public ASN1Object {
 public:
  GeneralizedTime();
  // The date's YYYYMMDDHHMMSSZ text; 254 for no date, contents unchanged.
  ParseStatus set(const CDate& date);
  // A default CDate for contents of 16 octets or more.
  CDate date() const;
};

// CHOICE { utcTime UTCTime, generalizedTime GeneralizedTime }; self-tagged.
class QOPARSE32_API ChoiceOfTime : public ASN1Object {
 public:
  enum Choice { UTC_TIME = 0, GENERALIZED_TIME = 1, NO_TIME = 2 };

  ChoiceOfTime();
  ChoiceOfTime(const ChoiceOfTime& other);
  ChoiceOfTime& operator=(const ChoiceOfTime& other);
  ~ChoiceOfTime() override;
  void SetChoice(Choice c) { choice = c; }
  // A UTCTime for the years 1950 to 2049, a GeneralizedTime for any other
  // year; 254 for no date (nothing changed).
  ParseStatus set(const CDate& date);
  // The chosen member's date; a default CDate when neither is chosen.
  CDate date() const;

  ParseStatus WriteBody(std::ostream& out) override;
  // Reads the identifier and length itself: a UTCTime or a GeneralizedTime;
  // any other identifier gives 254 and chooses neither (nothing put back).
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  UTCTime utcTime;
  GeneralizedTime generalizedTime;
  int choice;

 private:
  ASN1Object* chosen();
};

// Base of every SET OF and SEQUENCE OF type. Elements live on the heap and
// are shared by every container that holds them; the container that lowers
// an element's share count below 1 deletes it.
class QOPARSE32_API SET_OF : public ASN1Object {
 public:
  // untaggedElements: the elements are self-tagged (CHOICE) values written
  // and read with BODY_ONLY; otherwise each is a plain element.
  explicit SET_OF(int untaggedElements);
  SET_OF(const SET_OF& other);
  SET_OF& operator=(const SET_OF& other);
  ~SET_OF() override;

  // Appends the element (no copy) and raises its share count.
  ParseStatus addObject(ASN1Object* element);
  ASN1Object* getFirst();
  // Null once the cursor has passed the last element (and from then on).
  ASN1Object* getNext();
  void removeAll();
  unsigned int count() const { return static_cast<unsigned int>(m_elements.count()); }

  // A new heap element of the element type.
  virtual ASN1Object* newObject() = 0;

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

 protected:
  TAG::EncRule elementRule() const { return m_untagged ? TAG::BODY_ONLY : TAG::EXPLICIT; }

  VoidPtrList m_elements;
  VoidPtrList::Iterator m_cursor;
  int m_untagged;
};
