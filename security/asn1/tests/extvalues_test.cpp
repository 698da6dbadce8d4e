// The extension value types.
#include <gtest/gtest.h>

#include "security/asn1/tests/testutil.h"

namespace extvalues_test {

namespace {

// Reads der, checks that it writes back the same octets and sizes itself so.
template <typename T>
void roundTrip(T& value, const char* der) {
  // A failed ASSERT returns from this helper alone, not from the calling test, which then goes on
  // with whatever the value holds.
  ASSERT_EQ(decode(value, hex(der)), 0) << der;
  // The expected text also passes through hex and toHex, so the spacing of the literal does not
  // matter.
  EXPECT_EQ(toHex(encode(value)), toHex(hex(der)));
  EXPECT_EQ(value.GetDERLengths().GetTotal(), hex(der).size()) << der;
}

// The outer length 0D is 13: eight octets of identifier and five of IA5String "abc". The
// CertPolicies test builds on this literal and has its 15 octets counted into its own lengths, so
// a change here must be carried there.
const char* kStringQualifier = "30 0D 06 06 2B 06 01 05 03 04 16 03 61 62 63";
// The qualifier here is a SEQUENCE around a VisibleString, which adds two octets and makes the
// length 0F.
const char* kNoticeQualifier = "30 0F 06 06 2B 06 01 05 03 05 30 05 1A 03 61 62 63";

}  // namespace

TEST(AuthorityKeyIdentifier, MembersInTagOrder) {
  AuthorityKeyIdentifier keyOnly;
  Bytes id = hex("01 02 03 04");
  keyOnly.keyIdentifier.m_contents.set(id.data(), 4);
  // Built by hand, the value needs its presence flag set along with the contents; a read sets the
  // flag itself, as the next value shows.
  keyOnly.keyIdentifierPresent = 1;
  EXPECT_EQ(toHex(encode(keyOnly)), "30 06 80 04 01 02 03 04");
  AuthorityKeyIdentifier back;
  roundTrip(back, "30 06 80 04 01 02 03 04");
  EXPECT_EQ(back.keyIdentifierPresent, 1);
  EXPECT_EQ(back.authorityCertIssuerPresent, 0);
  EXPECT_EQ(back.authorityCertSerialNumberPresent, 0);

  AuthorityKeyIdentifier all;
  roundTrip(all, "30 0F 80 02 AA BB A1 05 88 03 2A 03 04 82 02 01 02");
  EXPECT_EQ(all.keyIdentifierPresent + all.authorityCertIssuerPresent + all.authorityCertSerialNumberPresent, 3);
  ASSERT_NE(all.authorityCertIssuer.getObject(GeneralName::REGISTERED_ID), nullptr);
  EXPECT_TRUE(all.authorityCertIssuer.getObject(GeneralName::REGISTERED_ID)->registeredID ==
              OBJECT_IDENTIFIER("1.2.3.4"));
  EXPECT_EQ(all.authorityCertSerialNumber.getValue(), 0x0102);

  AuthorityKeyIdentifier none;
  EXPECT_EQ(toHex(encode(none)), "30 00");

  // Out of order: [2] is read, [0] behind it stays in the stream.
  AuthorityKeyIdentifier swapped;
  long long stop = -1;
  ASSERT_EQ(decode(swapped, hex("30 07 82 01 05 80 02 AA BB"), &stop), 0);
  EXPECT_EQ(swapped.keyIdentifierPresent, 0);
  EXPECT_EQ(swapped.authorityCertSerialNumberPresent, 1);
  // Two header octets and the three of [2] are consumed. The status is still 0, so the stream
  // position is what shows the four octets left over.
  EXPECT_EQ(stop, 5);

  // A member past the element's end is not the element's.
  AuthorityKeyIdentifier bounded;
  ASSERT_EQ(decode(bounded, hex("30 00 80 01 AA"), &stop), 0);
  EXPECT_EQ(bounded.keyIdentifierPresent, 0);
  EXPECT_EQ(stop, 2);
  // The member needs four octets but the element declares three, so the read fails instead of
  // running past the end.
  EXPECT_EQ(decode(bounded, hex("30 03 80 02 AA BB")), 254);
}

TEST(AuthorityKeyIdentifier, CopiesShareTheIssuerNames) {
  AuthorityKeyIdentifier original;
  ASSERT_EQ(decode(original, hex("30 07 A1 05 88 03 2A 03 04")), 0);
  {
    // The copy refers to the same name objects, so the count is 2 while it lives. The inner scope
    // ends it before the original is checked again.
    AuthorityKeyIdentifier copy(original);
    EXPECT_EQ(copy.authorityCertIssuerPresent, 1);
    EXPECT_EQ(original.authorityCertIssuer.getFirst()->getShareCount(), 2);
    EXPECT_EQ(toHex(encode(copy)), "30 07 A1 05 88 03 2A 03 04");
  }
  EXPECT_EQ(original.authorityCertIssuer.getFirst()->getShareCount(), 1);
  // Encoding again shows that the names outlived the copy's destruction.
  EXPECT_EQ(toHex(encode(original)), "30 07 A1 05 88 03 2A 03 04");
}

TEST(SimpleValues, KeyIdentifiersUsageAndAltNames) {
  SubjectKeyIdentifier ski;
  roundTrip(ski, "04 03 01 02 03");

  KeyUsage fresh;
  EXPECT_EQ(toHex(encode(fresh)), "03 01 01");
  KeyUsage usage;
  roundTrip(usage, "03 02 01 86");  // digitalSignature, keyCertSign, cRLSign
  // Bit 0 is the highest bit: 86 is 1000 0110, so bits 0, 5 and 6 are set and the lowest one is
  // unused.
  EXPECT_EQ(usage.unusedBits, 1);
  EXPECT_EQ(toHex(blockBytes(usage.m_contents)), "86");

  SubjectAltName san;
  roundTrip(san, "30 0A 88 03 2A 03 04 82 03 61 2E 62");
  ASSERT_NE(san.getObject(GeneralName::REGISTERED_ID), nullptr);
  EXPECT_TRUE(san.getObject(GeneralName::REGISTERED_ID)->registeredID == OBJECT_IDENTIFIER("1.2.3.4"));
  IssuerAltName ian;
  roundTrip(ian, "30 05 88 03 2A 03 05");
  EXPECT_EQ(ian.count(), 1u);

  ReasonFlags reasons;
  EXPECT_EQ(reasons.set(ReasonFlags::KEY_COMPROMISE), 0);
  EXPECT_EQ(reasons.get(), ReasonFlags::KEY_COMPROMISE);
  // KEY_COMPROMISE is bit 1, counted from the top, hence 40.
  EXPECT_EQ(toHex(encode(reasons)), "03 02 01 40");
  // A second set replaces the reason instead of adding to it: the result is 08, bit 4 alone, not
  // 48.
  reasons.set(ReasonFlags::SUPERSEDED);
  EXPECT_EQ(toHex(encode(reasons)), "03 02 01 08");
  ReasonFlags empty;
  EXPECT_EQ(static_cast<int>(empty.get()), 0);
  // A new value already holds one content octet, and get reads 0 from it.
  EXPECT_EQ(empty.m_contents.length(), 1u);
}

TEST(BasicConstraintsSyntax, CaWrittenOnlyWhenTrue) {
  const struct {
    const char* der;
    int cA;
    // Presence is checked apart from the value because a path length of 0 is a real constraint, as
    // in 02 01 00.
    int pathLenPresent;
    const char* written;
  } cases[] = {
      {"30 00", 0, 0, "30 00"},
      {"30 03 01 01 FF", 1, 0, "30 03 01 01 FF"},
      {"30 03 01 01 00", 0, 0, "30 00"},  // an explicit FALSE is left out
      {"30 06 01 01 FF 02 01 02", 1, 1, "30 06 01 01 FF 02 01 02"},
      {"30 03 02 01 00", 0, 1, "30 03 02 01 00"},
      {"30 00 02 01 05", 0, 0, "30 00"},  // the INTEGER after the element is not its path length
  };
  for (const auto& c : cases) {
    BasicConstraintsSyntax b;
    b.cA.value = 1;  // a read without cA makes it FALSE
    ASSERT_EQ(decode(b, hex(c.der)), 0) << c.der;
    EXPECT_EQ(b.cA.value, c.cA) << c.der;
    EXPECT_EQ(b.pathLenConstraintPresent, c.pathLenPresent) << c.der;
    EXPECT_EQ(toHex(encode(b)), toHex(hex(c.written)));
    // The size follows what would be written, not what was read: 30 03 01 01 00 takes five octets
    // in and counts as two.
    EXPECT_EQ(b.GetDERLengths().GetTotal(), hex(c.written).size());
  }
  // A value that ends with the element before it is whole.
  for (const char* der : {"30 02 01 00", "30 04 01 01 FF 02 01 02"}) {
    BasicConstraintsSyntax b;
    // In the first input the BOOLEAN has no content octet. In the second, length 4 covers the
    // three octets of the BOOLEAN and just the tag of the INTEGER.
    EXPECT_EQ(decode(b, hex(der)), 254) << der;
  }
}

TEST(PolicyQualifierInfo, KindsAsReadAndWritten) {
  const struct {
    const char* der;
    // 0 is a string qualifier and 1 a notice. The identifier decides, not the qualifier's own
    // type: the third case is a notice holding an IA5String.
    int kind;
    const char* written;
  } cases[] = {
      {kStringQualifier, 0, kStringQualifier},
      {kNoticeQualifier, 1, kNoticeQualifier},
      {"30 0D 06 06 2B 06 01 05 03 05 16 03 61 62 63", 1, "30 0D 06 06 2B 06 01 05 03 05 16 03 61 62 63"},
      // The CPS and user-notice identifiers of today's certificates read as the library's own.
      {"30 0F 06 08 2B 06 01 05 05 07 02 01 16 03 61 62 63", 0, kStringQualifier},
      {"30 11 06 08 2B 06 01 05 05 07 02 02 30 05 1A 03 61 62 63", 1, kNoticeQualifier},
  };
  for (const auto& c : cases) {
    PolicyQualifierInfo q;
    ASSERT_EQ(decode(q, hex(c.der)), 0) << c.der;
    EXPECT_EQ(q.qualifierKind, c.kind) << c.der;
    // The longer identifiers are not kept: eight octets read become six written, so the outer
    // length drops from 0F to 0D, or from 11 to 0F.
    EXPECT_EQ(toHex(encode(q)), toHex(hex(c.written)));
    EXPECT_EQ(q.GetDERLengths().GetTotal(), hex(c.written).size());
  }

  PolicyQualifierInfo fresh;
  ParseStatus st;
  EXPECT_TRUE(writeOf(fresh, nullptr, TAG::BODY_ONLY, &st).empty());
  // With no kind chosen there is nothing to write: status 2, no octets and a size of 0, as against
  // the 254 of a failed write below.
  EXPECT_EQ(st, 2);
  EXPECT_EQ(fresh.GetDERLengths().GetTotal(), 0u);

  // A notice read from an empty string has no element to write back.
  PolicyQualifierInfo emptyNotice;
  ASSERT_EQ(decode(emptyNotice, hex("30 0A 06 06 2B 06 01 05 03 05 16 00")), 0);
  EXPECT_EQ(emptyNotice.qualifierKind, 1);
  writeOf(emptyNotice, nullptr, TAG::EXPLICIT, &st);
  EXPECT_EQ(st, 254);

  // Another identifier: read with 0, kind unchanged, the qualifier left in the stream.
  PolicyQualifierInfo other;
  long long stop = -1;
  ASSERT_EQ(decode(other, hex("30 0A 06 03 2A 03 04 16 03 61 62 63"), &stop), 0);
  EXPECT_EQ(other.qualifierKind, 2);
  // Two header octets and five of identifier. The status alone does not tell a caller that the
  // qualifier was skipped.
  EXPECT_EQ(stop, 7);
  // An identifier that does not read.
  EXPECT_EQ(decode(other, hex("30 05 16 03 61 62 63")), 254);
  EXPECT_EQ(decode(other, hex("30 00")), 254);
}

TEST(CertPolicies, PoliciesWithAndWithoutQualifiers) {
  CertPolicy plain;
  roundTrip(plain, "30 05 06 03 2A 03 04");
  EXPECT_EQ(plain.policyQualifiersPresent, 0);

  // Length 16 is 22: five octets of identifier, two of list header and the 15 of the qualifier.
  const std::string withQualifier = std::string("30 16 06 03 2A 03 04 30 0F ") + kStringQualifier;
  CertPolicy qualified;
  roundTrip(qualified, withQualifier.c_str());
  EXPECT_EQ(qualified.policyQualifiersPresent, 1);
  EXPECT_EQ(qualified.policyQualifiers.count(), 1u);

  // Length 1F is 31: the plain policy takes 7 octets and the qualified one 24.
  const std::string both = "30 1F 30 05 06 03 2A 03 04 " + withQualifier;
  CertPolicies policies;
  roundTrip(policies, both.c_str());
  // Asserted, since the next line dereferences the first entry.
  ASSERT_EQ(policies.count(), 2u);
  EXPECT_TRUE(static_cast<CertPolicy*>(policies.getFirst())->policyIdentifier == OBJECT_IDENTIFIER("1.2.3.4"));

  // A policy without its identifier is absent; a qualifier of another
  // identifier leaves the policies unreadable.
  CertPolicy missing;
  // A NULL stands where the identifier belongs. The status is 2 for absent, not the 254 of a
  // malformed value.
  EXPECT_EQ(decode(missing, hex("30 02 05 00")), 2);
  CertPolicies unknownQualifier;
  // Read alone, a qualifier with an unknown identifier gives 0 and leaves its string behind;
  // nested in the policies it gives 254.
  EXPECT_EQ(decode(unknownQualifier, hex("30 13 30 11 06 03 2A 03 04 30 0A 30 08 06 03 2A 03 05 16 01 61")), 254);
}

}  // namespace extvalues_test
