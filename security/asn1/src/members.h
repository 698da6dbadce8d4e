// The members of a structured type, described once: the readers read them
// from a view of the stream that ends where the element's body ends, and the
// writer and the sizer walk the same description, so the three cannot drift
// apart.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <span>
#include <streambuf>

#include "security/asn1/asn1core.h"

namespace qoparse_detail {

// A view of a parent stream buffer that ends a given number of octets after
// the parent's position when the view is made. Nothing past that end can be
// read or sought; positions are the parent's, so a member's reader tells and
// seeks back as it would on the parent, and the parent is left where the
// members stopped.
class BoundedBuf : public std::streambuf {
 public:
  BoundedBuf(std::streambuf* parent, unsigned int limit);
  std::size_t left() const { return m_left; }

 protected:
  int_type underflow() override;
  int_type uflow() override;
  std::streamsize xsgetn(char* s, std::streamsize n) override;
  std::streamsize showmanyc() override;
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

 private:
  std::streambuf* m_parent;
  std::streamoff m_begin;  // -1 when the parent cannot tell its position
  std::size_t m_left;
};

// The body of one element as its members' readers see it.
class BodyReader {
 public:
  // A failed or bad parent stream gives a body on which every read fails.
  BodyReader(std::istream& in, LENGTH length);
  BodyReader(const BodyReader&) = delete;
  BodyReader& operator=(const BodyReader&) = delete;

  std::istream& in() { return m_in; }
  bool atEnd() { return m_buf.left() == 0; }
  // The next octet without taking it; -1 at the end of the body.
  int peek();

 private:
  BoundedBuf m_buf;
  std::istream m_in;
};

// One member: an object, the presence flag of an OPTIONAL member (null for a
// required one), and the outer tag and rule it is written and read with (an
// unset outer tag: a plain element, or a self-tagged one under BODY_ONLY).
struct Member {
  ASN1Object* object;
  int* present;
  TAG outer;
  TAG::EncRule rule;
};

inline Member plain(ASN1Object& o) { return {&o, nullptr, TAG(), TAG::EXPLICIT}; }
inline Member optional(ASN1Object& o, int& present) { return {&o, &present, TAG(), TAG::EXPLICIT}; }
inline Member selfTagged(ASN1Object& o) { return {&o, nullptr, TAG(), TAG::BODY_ONLY}; }
// [n] IMPLICIT, OPTIONAL.
inline Member implicitOptional(ASN1Object& o, unsigned int n, TAG::Form form, int& present) {
  return {&o, &present, TAG(n, form, TAG::CONTEXT_SPECIFIC), TAG::IMPLICIT};
}
// [n] EXPLICIT, OPTIONAL: a constructed wrapper around the plain element.
inline Member explicitOptional(ASN1Object& o, unsigned int n, int& present) {
  return {&o, &present, TAG(n, TAG::CONSTRUCTED, TAG::CONTEXT_SPECIFIC), TAG::EXPLICIT};
}

// Reads one member from the body: a required member gives its status; an
// optional one clears its flag on 2 and sets it on 0 (both give 0) and
// gives any other status as it is. An [n] EXPLICIT member is read from
// inside its wrapper, which it must fill exactly (else 254).
ParseStatus readMember(BodyReader& body, const Member& m);
// The members in order; the first non-zero status ends the read.
ParseStatus readMembers(BodyReader& body, std::span<const Member> members);
// Writes one member (nothing for an optional member whose flag is clear).
ParseStatus writeMember(std::ostream& out, const Member& m);
// The members in order; the first non-zero status ends the write.
ParseStatus writeMembers(std::ostream& out, std::span<const Member> members);
// Reads the members from a body of the given length (readMembers).
ParseStatus readBody(std::istream& in, LENGTH length, std::span<const Member> members);
// The octets that writeMember writes.
unsigned int memberLength(const Member& m);
// The octets that writeMembers writes (at most 0xFFFFFFFF).
unsigned int membersLength(std::span<const Member> members);
// The sizes of an element with this own tag and these members as its body.
DERLengths lengthsOf(const TAG& own, std::span<const Member> members);

// Reads one plain element from octets held in memory (an extension's value,
// a key inside a BIT STRING).
ParseStatus readFrom(const CDataBlock& octets, ASN1Object& object);
// object's plain element, written into octets; the status of the write.
ParseStatus writeTo(ASN1Object& object, CDataBlock& octets);

}  // namespace qoparse_detail
