/*
 * Encodes and decodes distinguished names and the general names built around them. A Name holds a
 * list of relative distinguished names, each a set of type and value pairs; add appends a set with
 * one pair, and getAttrib searches the list by type. DirectoryString and GeneralName are choices:
 * on writing, choice selects the member, and on reading, the tag found sets choice before the
 * member's body is read. Name differs from the other types in that its WriteBody and ReadBody
 * handle the SEQUENCE header as well, and code that wraps a Name has to count that header in its
 * lengths.
 */
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "security/asn1/qoparse32.h"
#include "security/asn1/src/octets.h"
#include "security/asn1/src/tags.h"

namespace {

using qoparse_detail::kSequence;
using qoparse_detail::kSet;
// Callers build the identifier with a count of 4, so each table returned here must have four arcs.
// A kind outside the enumeration gives null, which callers check.
const unsigned long* attribArcs(Name::Attrib kind) {
  switch (kind) {
    case Name::COUNTRY:
      return Name::s_cntry;
    case Name::ORGANISATION:
      return Name::s_org;
    case Name::ORG_UNIT:
      return Name::s_unit;
    case Name::COMMON_NAME:
      return Name::s_name;
    case Name::LOCALITY:
      return Name::s_locality;
    case Name::STATE:
      return Name::s_state;
    case Name::UNIQUE_ID:
      return Name::s_uniqueID;
  }
  return nullptr;
}

// One identifier octet of a context-specific tag [n] (n below 31).
void putContextTag(std::ostream& out, unsigned int n, TAG::Form form) {
  TAG(n, form, TAG::CONTEXT_SPECIFIC).Write(out);
}

}  // namespace

// ---- AttribValueAssertion ----

AttribValueAssertion::AttribValueAssertion() { m_tag = kSequence; }

ParseStatus AttribValueAssertion::WriteBody(std::ostream& out) {
  ParseStatus st = type.Write(out, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  return value.Write(out, nullptr, TAG::EXPLICIT);
}

ParseStatus AttribValueAssertion::ReadBody(std::istream& in, LENGTH) {
  ParseStatus st = type.Read(in, nullptr, TAG::EXPLICIT);
  if (st != ASN1_OK) return st;
  return value.Read(in, nullptr, TAG::EXPLICIT);
}

DERLengths AttribValueAssertion::GetDERLengths() {
  return DERLengths(m_tag.GetDERLength(), type.GetDERLengths().GetTotal() + value.GetDERLengths().GetTotal());
}

// ---- RelativeDistName, RelativeDistNames ----

RelativeDistName::RelativeDistName() : SET_OF(0) { m_tag = kSet; }

ASN1Object* RelativeDistName::newObject() { return new AttribValueAssertion; }

// The value is tagged 19, PrintableString, whatever text contains; the characters are not checked
// here.
ParseStatus RelativeDistName::set(const OBJECT_IDENTIFIER& type, const JString& text) {
  AttribValueAssertion* ava = static_cast<AttribValueAssertion*>(newObject());
  ava->type = type;
  ava->value.m_contents.set(text.c_str(), text.length(), 0);
  ava->value.m_tag = TAG(19, TAG::PRIMITIVE, TAG::UNIVERSAL);
  return addObject(ava);
}

// Takes text as a dotted object identifier and stores the content octets of its encoding under tag
// 3, so 1.2.3 becomes 2A 03. getAttrib turns the same octets back into dotted form.
ParseStatus RelativeDistName::setAsBitStr(const OBJECT_IDENTIFIER& type, const JString& text) {
  AttribValueAssertion* ava = static_cast<AttribValueAssertion*>(newObject());
  ava->type = type;
  OBJECT_IDENTIFIER encoded(text.c_str());
  ava->value.m_contents = encoded.m_contents;
  ava->value.m_tag = TAG(3, TAG::PRIMITIVE, TAG::UNIVERSAL);
  return addObject(ava);
}

RelativeDistNames::RelativeDistNames() : SET_OF(0) { m_tag = kSequence; }

ASN1Object* RelativeDistNames::newObject() { return new RelativeDistName; }

// ---- Name ----

const unsigned long Name::s_cntry[4] = {2, 5, 4, 6};
const unsigned long Name::s_org[4] = {2, 5, 4, 10};
const unsigned long Name::s_unit[4] = {2, 5, 4, 11};
const unsigned long Name::s_name[4] = {2, 5, 4, 3};
const unsigned long Name::s_locality[4] = {2, 5, 4, 7};
const unsigned long Name::s_state[4] = {2, 5, 4, 8};
const unsigned long Name::s_uniqueID[4] = {2, 5, 4, 45};

Name::Name() { m_tag = kSequence; }

ParseStatus Name::add(Attrib kind, const JString& text) {
  const unsigned long* arcs = attribArcs(kind);
  // Both checks come before newObject, so a refused call allocates nothing and leaves the name
  // unchanged.
  if (!arcs || (kind == COUNTRY && text.length() != 2)) return 4;
  RelativeDistName* rdn = static_cast<RelativeDistName*>(rdnSequence.newObject());
  OBJECT_IDENTIFIER type(arcs, 4);
  if (kind == UNIQUE_ID)
    rdn->setAsBitStr(type, text);
  else
    rdn->set(type, text);
  return rdnSequence.addObject(rdn);
}

// Returns the first match, comparing only the first pair of each relative distinguished name.
// ASN1_MALFORMED also means that no such attribute exists, and text is then left alone. The search
// uses the list's own getFirst and getNext position, so it must not be called in the middle of
// another such walk over the same name.
ParseStatus Name::getAttrib(Attrib kind, JString& text) {
  const unsigned long* arcs = attribArcs(kind);
  if (!arcs) return ASN1_MALFORMED;
  OBJECT_IDENTIFIER type(arcs, 4);
  for (ASN1Object* o = rdnSequence.getFirst(); o; o = rdnSequence.getNext()) {
    AttribValueAssertion* ava = static_cast<AttribValueAssertion*>(static_cast<RelativeDistName*>(o)->getFirst());
    if (!ava || ava->type != type) continue;
    const CDataBlock& c = ava->value.m_contents;
    if (kind != UNIQUE_ID) {
      // Text ends at the first zero octet or at the end of the contents: 41 42 00 43 yields AB.
      unsigned int n = 0;
      while (n < c.length() && c.data()[n] != 0) ++n;
      text = JString::fromBytes(reinterpret_cast<const char*>(c.data()), n);
      return ASN1_OK;
    }
    // Reverses setAsBitStr by treating the contents as an encoded identifier and formatting it
    // with dots.
    OBJECT_IDENTIFIER id;
    id.m_contents = c;
    std::ostringstream dotted;
    if (id.getAsFormattedString(dotted) != ASN1_OK) return ASN1_MALFORMED;
    std::string s = dotted.str();
    text = JString(s.c_str());  // up to the terminating NUL
    return ASN1_OK;
  }
  return ASN1_MALFORMED;
}

ParseStatus Name::WriteBody(std::ostream& out) {
  // ReadBody stores the tag it met even when it rejects it, so the right tag is put back before
  // writing.
  m_tag = kSequence;
  m_tag.Write(out);
  // The header is written here, so only the body length of rdnSequence is declared and only its
  // body follows.
  LENGTH(rdnSequence.GetDERLengths().getBodyLen()).Write(out);
  return rdnSequence.WriteBody(out);
}

// Consumes the SEQUENCE header itself, mirroring WriteBody. The length passed in is therefore
// unused, and the one read from the stream governs the list.
ParseStatus Name::ReadBody(std::istream& in, LENGTH) {
  TAG got;
  ParseStatus st = got.Read(in);
  if (!got.isSet() || st == ASN1_MALFORMED) return ASN1_MALFORMED;
  m_tag = got;
  if (got != kSequence) return ASN1_MALFORMED;
  LENGTH length;
  st = length.Read(in);
  if (st != ASN1_OK) return st;
  return rdnSequence.ReadBody(in, length);
}

// rdnSequence carries a SEQUENCE tag too, so its total equals the header and body that WriteBody
// produces.
DERLengths Name::GetDERLengths() { return rdnSequence.GetDERLengths(); }

// ---- DirectoryString ----

DirectoryString::DirectoryString() : choice(PRINTABLE) {}

ASN1Object* DirectoryString::chosen() {
  switch (choice) {
    case TELETEX:
      return &teletexString;
    case PRINTABLE:
      return &printableString;
    case UNIVERSAL_STR:
      return &universalString;
  }
  return nullptr;
}

ParseStatus DirectoryString::WriteBody(std::ostream& out) {
  ASN1Object* member = chosen();
  if (!member) return ASN1_MALFORMED;
  return member->Write(out, nullptr, TAG::EXPLICIT);
}

// The tag has to be consumed to learn which alternative is present, so the length is read here too
// and only the body is left to the member. An unknown tag leaves choice unchanged.
ParseStatus DirectoryString::ReadBody(std::istream& in, LENGTH) {
  TAG got;
  ParseStatus st = got.Read(in);
  if (st == ASN1_MALFORMED) return st;
  if (!got.isSet()) return ASN1_ABSENT;
  if (got == printableString.m_tag)
    choice = PRINTABLE;
  else if (got == teletexString.m_tag)
    choice = TELETEX;
  else if (got == universalString.m_tag)
    choice = UNIVERSAL_STR;
  else
    return ASN1_ABSENT;
  LENGTH length;
  st = length.Read(in);
  if (st != ASN1_OK) return st;
  return chosen()->ReadBody(in, length);
}

DERLengths DirectoryString::GetDERLengths() {
  ASN1Object* member = chosen();
  return member ? member->GetDERLengths() : DERLengths();
}

// ---- EDIPartyName ----

EDIPartyName::EDIPartyName() : nameAssignerPresent(0) { m_tag = kSequence; }

ParseStatus EDIPartyName::WriteBody(std::ostream& out) {
  if (nameAssignerPresent) {
    putContextTag(out, 0, TAG::CONSTRUCTED);
    // A choice has no tag that the context tag could replace, so the tag wraps the complete inner
    // element. That is why the total is declared here and not the body length.
    LENGTH(nameAssigner.GetDERLengths().GetTotal()).Write(out);
    ParseStatus st = nameAssigner.Write(out, nullptr, TAG::BODY_ONLY);
    if (st != ASN1_OK) return st;
  }
  putContextTag(out, 1, TAG::CONSTRUCTED);
  LENGTH(partyName.GetDERLengths().GetTotal()).Write(out);
  return partyName.Write(out, nullptr, TAG::BODY_ONLY);
}

ParseStatus EDIPartyName::ReadBody(std::istream& in, LENGTH) {
  // Reading as IMPLICIT lets the context tag stand where the member's own would be;
  // DirectoryString::ReadBody then finds the inner tag that selects the alternative.
  TAG assignerTag(0, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  ParseStatus st = nameAssigner.Read(in, &assignerTag, TAG::IMPLICIT);
  if (st == ASN1_OK)
    nameAssignerPresent = 1;
  else if (st != ASN1_ABSENT)
    return st;
  TAG partyTag(1, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC);
  return partyName.Read(in, &partyTag, TAG::IMPLICIT);
}

DERLengths EDIPartyName::GetDERLengths() {
  unsigned int body = 0;
  if (nameAssignerPresent) {
    unsigned int total = nameAssigner.GetDERLengths().GetTotal();
    body += 1 + LENGTH(total).GetDERLength() + total;
  }
  unsigned int total = partyName.GetDERLengths().GetTotal();
  // One octet of tag, the length octets and the wrapped element: a printable ACME totals 6, so it
  // adds 1 + 1 + 6 = 8.
  body += 1 + LENGTH(total).GetDERLength() + total;
  return DERLengths(m_tag.GetDERLength(), body);
}

// ---- GeneralName ----

GeneralName::GeneralName() : choice(NONE) {}

ASN1Object* GeneralName::chosen() {
  switch (choice) {
    case OTHER_NAME:
      return &otherName;
    case RFC822_NAME:
      return &rfc822Name;
    case DNS_NAME:
      return &dNSName;
    case X400_ADDRESS:
      return &x400Address;
    case DIRECTORY_NAME:
      return &directoryName;
    case EDI_PARTY_NAME:
      return &ediPartyName;
    case URI:
      return &uniformResourceIdentifier;
    case IP_ADDRESS:
      return &iPAddress;
    case REGISTERED_ID:
      return &registeredID;
    default:
      return nullptr;
  }
}

namespace {
// Constructed alternatives: otherName, x400Address, directoryName, ediPartyName.
TAG::Form formOf(int choice) {
  return (choice == 0 || choice == 3 || choice == 4 || choice == 5) ? TAG::CONSTRUCTED : TAG::PRIMITIVE;
}
}  // namespace

ParseStatus GeneralName::WriteBody(std::ostream& out) {
  ASN1Object* member = chosen();
  if (!member) return ASN1_MALFORMED;
  // The value of choice is also the context tag number. ReadBody relies on the same correspondence
  // in the other direction, so the two numberings must stay equal.
  putContextTag(out, static_cast<unsigned int>(choice), formOf(choice));
  // Name::WriteBody emits its own SEQUENCE header, so the context tag goes around it and the total
  // is declared. In the other alternatives the context tag replaces the member's tag and only the
  // body is counted.
  if (choice == DIRECTORY_NAME) {
    LENGTH(directoryName.GetDERLengths().GetTotal()).Write(out);
    return directoryName.WriteBody(out);
  }
  LENGTH(member->GetDERLengths().getBodyLen()).Write(out);
  return member->WriteBody(out);
}

ParseStatus GeneralName::ReadBody(std::istream& in, LENGTH) {
  TAG got;
  ParseStatus st = got.Read(in);
  if (st == ASN1_MALFORMED) return st;
  if (!got.isSet()) return ASN1_ABSENT;
  // 8 is registeredID, the last alternative, so chosen() finds a member for any number let
  // through. choice is not changed for other tags.
  if (got.tagClass != TAG::CONTEXT_SPECIFIC || got.number > 8) return ASN1_ABSENT;
  choice = static_cast<int>(got.number);
  LENGTH length;
  st = length.Read(in);
  if (st != ASN1_OK) return st;
  return chosen()->ReadBody(in, length);
}

DERLengths GeneralName::GetDERLengths() {
  ASN1Object* member = chosen();
  if (!member) return DERLengths();
  // Must match the special case in WriteBody. A name totalling 30 octets gives a body of 30 and a
  // total of 1 + 1 + 30 = 32.
  if (choice == DIRECTORY_NAME) return DERLengths(1, directoryName.GetDERLengths().GetTotal());
  return DERLengths(1, member->GetDERLengths().getBodyLen());
}

// ---- GeneralNames ----

GeneralNames::GeneralNames() : SET_OF(1) { m_tag = kSequence; }

ASN1Object* GeneralNames::newObject() { return new GeneralName; }

// Returns the first element of kind c, or null. The pointer leads to the element in the list, not
// to a copy, so it is good only while that element exists.
GeneralName* GeneralNames::getObject(GeneralName::Choice c) {
  for (VoidPtrList::Iterator it = m_elements.begin(); it != m_elements.end(); ++it) {
    GeneralName* g = static_cast<GeneralName*>(*it);
    if (g->choice == c) return g;
  }
  return nullptr;
}
