// The X.501 and X.509 name types. Included through security/asn1/qoparse32.h.
#pragma once

#include "security/asn1/asn1types.h"

// SEQUENCE { type OBJECT IDENTIFIER, value ANY }: the value keeps whatever
// identifier and contents it was read with.
class QOPARSE32_API AttribValueAssertion : public ASN1Object {
 public:
  AttribValueAssertion();
  AttribValueAssertion(const AttribValueAssertion& other);
  AttribValueAssertion& operator=(const AttribValueAssertion& other);
  ~AttribValueAssertion() override;
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  OBJECT_IDENTIFIER type;
  ASN1Object value;
};

// SET OF AttribValueAssertion, kept in insertion order.
class QOPARSE32_API RelativeDistName : public SET_OF {
 public:
  RelativeDistName();
  RelativeDistName(const RelativeDistName& other);
  RelativeDistName& operator=(const RelativeDistName& other);
  ~RelativeDistName() override;
  ASN1Object* newObject() override;
  // Appends an assertion whose value is a PrintableString of the text.
  ParseStatus set(const OBJECT_IDENTIFIER& type, const JString& text);
  // Appends an assertion whose value is a BIT STRING holding the encoding of
  // the dotted identifier text (no unused-bits octet).
  ParseStatus setAsBitStr(const OBJECT_IDENTIFIER& type, const JString& text);
};

// SEQUENCE OF RelativeDistName.
class QOPARSE32_API RelativeDistNames : public SET_OF {
 public:
  RelativeDistNames();
  RelativeDistNames(const RelativeDistNames& other);
  RelativeDistNames& operator=(const RelativeDistNames& other);
  ~RelativeDistNames() override;
  ASN1Object* newObject() override;
};

// A distinguished name. Self-tagged: its body operations read and write the
// whole SEQUENCE, so callers use BODY_ONLY.
class QOPARSE32_API Name : public ASN1Object {
 public:
  enum Attrib {
    COUNTRY = 0,
    ORGANISATION = 1,
    ORG_UNIT = 2,
    COMMON_NAME = 3,
    LOCALITY = 4,
    STATE = 5,
    UNIQUE_ID = 6,
  };

  static const unsigned long s_cntry[4];
  static const unsigned long s_org[4];
  static const unsigned long s_unit[4];
  static const unsigned long s_name[4];
  static const unsigned long s_locality[4];
  static const unsigned long s_state[4];
  static const unsigned long s_uniqueID[4];

  Name();
  Name(const Name& other);
  Name& operator=(const Name& other);
  ~Name() override;

  // Appends one RDN holding one assertion; 4 for a country text that is not
  // two characters or an unknown kind (the Name unchanged).
  ParseStatus add(Attrib kind, const JString& text);
  // The value of the first RDN whose first assertion has the kind's type;
  // 254 when there is none (text unchanged).
  ParseStatus getAttrib(Attrib kind, JString& text);

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  RelativeDistNames rdnSequence;
};

// CHOICE { teletexString, printableString, universalString }; self-tagged.
class QOPARSE32_API DirectoryString : public ASN1Object {
 public:
  enum Choice { TELETEX = 0, PRINTABLE = 1, UNIVERSAL_STR = 2 };

  DirectoryString();
  DirectoryString(const DirectoryString& other);
  DirectoryString& operator=(const DirectoryString& other);
  ~DirectoryString() override;
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  TeletexString teletexString;
  PrintableString printableString;
  UniversalString universalString;
  int choice;

 private:
  ASN1Object* chosen();
};

// SEQUENCE { nameAssigner [0] DirectoryString OPTIONAL, partyName [1] DirectoryString }.
class QOPARSE32_API EDIPartyName : public ASN1Object {
 public:
  EDIPartyName();
  EDIPartyName(const EDIPartyName& other);
  EDIPartyName& operator=(const EDIPartyName& other);
  ~EDIPartyName() override;
  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  DirectoryString nameAssigner;
  int nameAssignerPresent;
  DirectoryString partyName;
};

// The GeneralName CHOICE of X.509; self-tagged.
class QOPARSE32_API GeneralName : public ASN1Object {
 public:
  enum Choice {
    NONE = -1,
    OTHER_NAME = 0,
    RFC822_NAME = 1,
    DNS_NAME = 2,
    X400_ADDRESS = 3,
    DIRECTORY_NAME = 4,
    EDI_PARTY_NAME = 5,
    URI = 6,
    IP_ADDRESS = 7,
    REGISTERED_ID = 8,
  };

  GeneralName();
  GeneralName(const GeneralName& other);
  GeneralName& operator=(const GeneralName& other);
  ~GeneralName() override;
  void SetChoice(Choice c) { choice = c; }

  ParseStatus WriteBody(std::ostream& out) override;
  ParseStatus ReadBody(std::istream& in, LENGTH length) override;
  DERLengths GetDERLengths() override;

  ASN1Object otherName;
  IA5String rfc822Name;
  IA5String dNSName;
  ASN1Object x400Address;
  Name directoryName;
  EDIPartyName ediPartyName;
  IA5String uniformResourceIdentifier;
  OCTET_STRING iPAddress;
  OBJECT_IDENTIFIER registeredID;
  int choice;

 private:
  ASN1Object* chosen();
};

// SEQUENCE OF GeneralName.
class QOPARSE32_API GeneralNames : public SET_OF {
 public:
  GeneralNames();
  GeneralNames(const GeneralNames& other);
  GeneralNames& operator=(const GeneralNames& other);
  ~GeneralNames() override;
  ASN1Object* newObject() override;
  // The first element of that choice, or null.
  GeneralName* getObject(GeneralName::Choice c);
};
