/*
 * Reads, writes and measures the members of an ASN.1 element from a table of Member entries, so
 * that order, tagging and presence agree in all three. Reading runs through a BodyReader, whose
 * BoundedBuf ends where the contents end, and passes from readBody down to each object's own Read.
 * The view shares the parent's position, so reading through it moves the parent too. An optional
 * member has a presence flag that reading updates and that writing and measuring obey. The first
 * status other than ASN1_OK stops a run.
 */
#include "security/asn1/src/members.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "security/asn1/src/octets.h"

namespace qoparse_detail {

namespace {
constexpr std::streamoff kNoPosition = -1;
}  // namespace

// ---- BoundedBuf ----

BoundedBuf::BoundedBuf(std::streambuf* parent, unsigned int limit)
    : m_parent(parent), m_begin(kNoPosition), m_left(parent ? limit : 0) {
  if (!m_parent) return;
  const std::streamoff here = m_parent->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  // A parent that cannot tell its position keeps the stated limit, and seekoff then refuses every
  // move.
  if (here < 0) return;
  m_begin = here;
  // Never more than the parent still holds.
  const std::streamoff end = m_parent->pubseekoff(0, std::ios_base::end, std::ios_base::in);
  // Finding the end moved the parent, so it goes back before anything is read.
  m_parent->pubseekpos(here, std::ios_base::in);
  // A stated length of 100 with 40 bytes left gives a limit of 40.
  if (end >= here) m_left = std::min<std::size_t>(m_left, static_cast<std::size_t>(end - here));
}

BoundedBuf::int_type BoundedBuf::underflow() {
  if (m_left == 0) return traits_type::eof();
  return m_parent->sgetc();
}

BoundedBuf::int_type BoundedBuf::uflow() {
  if (m_left == 0) return traits_type::eof();
  int_type c = m_parent->sbumpc();
  // Only a byte that was really delivered counts against the limit.
  if (!traits_type::eq_int_type(c, traits_type::eof())) --m_left;
  return c;
}

std::streamsize BoundedBuf::xsgetn(char* s, std::streamsize n) {
  if (n <= 0 || m_left == 0) return 0;
  std::streamsize want = static_cast<std::streamsize>(std::min<std::size_t>(static_cast<std::size_t>(n), m_left));
  std::streamsize got = m_parent->sgetn(s, want);
  if (got > 0) m_left -= static_cast<std::size_t>(got);
  return got;
}

std::streamsize BoundedBuf::showmanyc() { return m_left ? static_cast<std::streamsize>(m_left) : -1; }

BoundedBuf::pos_type BoundedBuf::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) {
  const pos_type fail(off_type(-1));
  if (!m_parent || m_begin < 0 || !(which & std::ios_base::in)) return fail;
  const std::streamoff here = m_parent->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  if (here < 0) return fail;
  const std::streamoff end = here + static_cast<std::streamoff>(m_left);
  // Positions are the parent's, not counted from the start of the view. At position 14 with 6
  // bytes left the end is 20, and a move of +2 from the current position gives 16 with 4 left.
  std::streamoff target = dir == std::ios_base::beg ? off : dir == std::ios_base::cur ? here + off : end + off;
  if (target < m_begin || target > end) return fail;
  if (target != here && static_cast<std::streamoff>(m_parent->pubseekpos(target, std::ios_base::in)) != target)
    return fail;
  // Recomputed from the target, so bytes given back by a move to the left can be read again.
  m_left = static_cast<std::size_t>(end - target);
  return pos_type(target);
}

BoundedBuf::pos_type BoundedBuf::seekpos(pos_type pos, std::ios_base::openmode which) {
  return seekoff(off_type(pos), std::ios_base::beg, which);
}

// ---- BodyReader ----

BodyReader::BodyReader(std::istream& in, LENGTH length)
    : m_buf(in.fail() ? nullptr : in.rdbuf(), length.value), m_in(&m_buf) {
  if (in.fail() || !in.rdbuf()) m_in.setstate(std::ios::failbit);
}

// Gives the next byte as 0 to 255 without consuming it, or -1 at the end or after a failure.
int BodyReader::peek() {
  if (m_in.fail()) return -1;
  std::streambuf::int_type c = m_buf.sgetc();
  return std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof()) ? -1 : (c & 0xFF);
}

// ---- members ----

namespace {

// An [n] EXPLICIT member: the wrapper's identifier and length, then the
// member as a plain element read from a view that ends with the wrapper.
// 2 (put back) when the wrapper is not there; a wrapper that holds no
// element, or more than it, gives 254.
ParseStatus readWrapped(BodyReader& body, const Member& m) {
  std::istream& in = body.in();
  InOctets s(in);
  const std::streamoff start = s.tell();
  TAG got;
  ParseStatus st = got.Read(in);
  if (st == ASN1_MALFORMED) return st;
  if (st != ASN1_OK || got != m.outer) {
    // Put back so that the next member can test the same identifier.
    s.seek(start);
    return ASN1_ABSENT;
  }
  LENGTH length;
  st = length.Read(in);
  if (st != ASN1_OK) return st;
  BodyReader inner(in, length);
  st = m.object->Read(inner.in(), nullptr, TAG::EXPLICIT);
  // The wrapper is already consumed here. Passing ASN1_ABSENT on would make readMember record an
  // optional member as left out and carry on.
  if (st == ASN1_ABSENT || (st == ASN1_OK && !inner.atEnd())) return ASN1_MALFORMED;
  return st;
}

}  // namespace

ParseStatus readMember(BodyReader& body, const Member& m) {
  TAG outer = m.outer;
  ParseStatus st = outer.isSet() && m.rule == TAG::EXPLICIT
                       ? readWrapped(body, m)
                       : m.object->Read(body.in(), outer.isSet() ? &outer : nullptr, m.rule);
  // A required member returns its status as it is, so ASN1_ABSENT stops the caller's run.
  if (!m.present) return st;
  if (st == ASN1_ABSENT) {
    *m.present = 0;
    return ASN1_OK;
  }
  // Any other failure leaves the flag as it was.
  if (st == ASN1_OK) *m.present = 1;
  return st;
}

ParseStatus readMembers(BodyReader& body, std::span<const Member> members) {
  for (const Member& m : members) {
    ParseStatus st = readMember(body, m);
    if (st != ASN1_OK) return st;
  }
  return ASN1_OK;
}

ParseStatus readBody(std::istream& in, LENGTH length, std::span<const Member> members) {
  BodyReader body(in, length);
  return readMembers(body, members);
}

ParseStatus writeMember(std::ostream& out, const Member& m) {
  if (m.present && !*m.present) return ASN1_OK;
  TAG outer = m.outer;
  return m.object->Write(out, outer.isSet() ? &outer : nullptr, m.rule);
}

ParseStatus writeMembers(std::ostream& out, std::span<const Member> members) {
  for (const Member& m : members) {
    ParseStatus st = writeMember(out, m);
    if (st != ASN1_OK) return st;
  }
  return ASN1_OK;
}

unsigned int memberLength(const Member& m) {
  if (m.present && !*m.present) return 0;
  DERLengths own = m.object->GetDERLengths();
  if (!m.outer.isSet()) return own.GetTotal();  // plain, or self-tagged under BODY_ONLY
  // Own contents of 5 bytes, 7 with a header, come to 7 under IMPLICIT and to 9 under EXPLICIT,
  // where the own header stays inside.
  if (m.rule == TAG::IMPLICIT) return DERLengths(m.outer.GetDERLength(), own.getBodyLen()).GetTotal();
  return DERLengths(m.outer.GetDERLength(), own.GetTotal()).GetTotal();
}

unsigned int membersLength(std::span<const Member> members) {
  unsigned long long sum = 0;
  for (const Member& m : members) sum += memberLength(m);
  // The sum is kept in 64 bits and capped; two lengths of 0x80000000 would wrap to 0 in 32 bits.
  return static_cast<unsigned int>(std::min<unsigned long long>(sum, 0xFFFFFFFFull));
}

DERLengths lengthsOf(const TAG& own, std::span<const Member> members) {
  return DERLengths(own.GetDERLength(), membersLength(members));
}

ParseStatus readFrom(const CDataBlock& octets, ASN1Object& object) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(octets.data()), octets.length()));
  return object.Read(in, nullptr, TAG::EXPLICIT);
}

ParseStatus writeTo(ASN1Object& object, CDataBlock& octets) {
  std::ostringstream out;
  ParseStatus st = object.Write(out, nullptr, TAG::EXPLICIT);
  const std::string written = out.str();
  // The octets are set even after a failed write, so the status decides whether they are complete.
  octets.set(written.data(), static_cast<unsigned int>(written.size()), 0);
  return st;
}

}  // namespace qoparse_detail
