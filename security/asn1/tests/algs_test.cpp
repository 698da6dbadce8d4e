// Algorithm identifiers, validity periods and RSA public keys.
#include <gtest/gtest.h>

#include "security/asn1/tests/testutil.h"

namespace algs_test {

namespace {

using ALG = AlgorithmIdentifier::ALG;

// The identifier octet alone decides how the text is read: 0x17 is a UTCTime with a two-digit
// year, 0x18 a GeneralizedTime with four digits.
Bytes timeElement(unsigned char identifier, const char* text) { return textElement(identifier, text); }

Bytes sequenceOf(const std::vector<Bytes>& parts) { return element(0x30, parts); }

// Seconds since 1970 that fixedClock reports. A test moves the time by assigning this before it
// calls set on a validity.
std::int64_t g_now = 0;
std::int64_t fixedClock() { return g_now; }

}  // namespace

// Each row is taken both ways: set by table value and encoded, then decoded and looked up again.
// The des_cbc row carries eight zero octets although no parameters were given, because set fills
// that algorithm's parameters up to 8 octets; the other rows carry no parameters at all.
TEST(AlgorithmIdentifier, TableRowsWriteReadAndName) {
  const struct {
    ALG alg;
    const char* text;
    const char* der;
  } rows[] = {
      {ALG::rsa, "1.2.840.113549.1.1.1", "30 0B 06 09 2A 86 48 86 F7 0D 01 01 01"},
      {ALG::md5, "1.2.840.113549.2.5", "30 0A 06 08 2A 86 48 86 F7 0D 02 05"},
      {ALG::sha1, "1.3.14.3.2.26", "30 07 06 05 2B 0E 03 02 1A"},
      {ALG::md5_rsa, "1.3.14.3.2.25", "30 07 06 05 2B 0E 03 02 19"},
      {ALG::sha1_rsa, "1.3.14.3.2.29", "30 07 06 05 2B 0E 03 02 1D"},
      {ALG::des_cbc, "1.3.14.3.2.7", "30 11 06 05 2B 0E 03 02 07 04 08 00 00 00 00 00 00 00 00"},
      {ALG::des_ebc, "1.3.14.3.2.6", "30 07 06 05 2B 0E 03 02 06"},
      {ALG::des_ede, "1.2.840.113549.3.7", "30 0A 06 08 2A 86 48 86 F7 0D 03 07"},
      {ALG::md5_rsa_pkcs1, "1.2.840.113549.1.1.4", "30 0B 06 09 2A 86 48 86 F7 0D 01 01 04"},
      {ALG::sha1_rsa_pkcs, "1.2.840.113549.1.1.5", "30 0B 06 09 2A 86 48 86 F7 0D 01 01 05"},
  };
  for (const auto& r : rows) {
    AlgorithmIdentifier a;
    ASSERT_EQ(a.set(r.alg), 0);
    EXPECT_EQ(toHex(encode(a)), toHex(hex(r.der))) << r.text;
    // The total counts the identifier and length octets too, so the sha1 row gives 9 for a body of
    // 7.
    EXPECT_EQ(a.GetDERLengths().GetTotal(), hex(r.der).size()) << r.text;
    JString text;
    ASSERT_EQ(a.getOidStr(text), 0);
    EXPECT_STREQ(text.c_str(), r.text);

    AlgorithmIdentifier back;
    ASSERT_EQ(decode(back, hex(r.der)), 0) << r.text;
    ALG alg = ALG::rsa;
    ASSERT_EQ(back.get(alg), 0) << r.text;
    EXPECT_EQ(alg, r.alg);
    EXPECT_EQ(toHex(encode(back)), toHex(hex(r.der)));
  }

  // An identifier outside the table: 2, the value left as it was.
  AlgorithmIdentifier sha256;
  sha256.set("1.2.840.113549.1.1.11");
  ALG alg = ALG::des_ede;
  EXPECT_EQ(sha256.get(alg), 2);
  EXPECT_EQ(alg, ALG::des_ede);
  JString text("unchanged");
  // An identifier that was never set has no text form; status 5 tells this apart from the 2 that
  // get gives for an unknown one.
  EXPECT_EQ(AlgorithmIdentifier().getOidStr(text), 5);
  EXPECT_STREQ(text.c_str(), "unchanged");

  // A value outside the table changes nothing.
  AlgorithmIdentifier a;
  a.set(ALG::sha1);
  // The status is 0 even though nothing was set, so a caller cannot learn from it that the value
  // was ignored.
  EXPECT_EQ(a.set(static_cast<ALG>(10)), 0);
  EXPECT_EQ(toHex(encode(a)), "30 07 06 05 2B 0E 03 02 1A");
}

// getSigAlg splits a signature identifier into digest and padding, and setSigAlg joins such a pair
// again. The same digest and RSA pair has two identifiers that differ only in padding, which is
// why both halves are needed to find the way back.
TEST(AlgorithmIdentifier, SignatureKinds) {
  const struct {
    ALG alg;
    ParseStatus status;
    EQO_DIGESTALG digest;
    EQO_BLKPADALG padding;
  } rows[] = {
      {ALG::md5_rsa, 0, EQO_MD5, EQO_ISO9796PAD},   {ALG::md5_rsa_pkcs1, 0, EQO_MD5, EQO_PKCSBLKPAD},
      {ALG::sha1_rsa, 0, EQO_SHA1, EQO_ISO9796PAD}, {ALG::sha1_rsa_pkcs, 0, EQO_SHA1, EQO_PKCSBLKPAD},
      {ALG::rsa, 2, EQO_MD5, EQO_NULLBLKPAD},       {ALG::md5, 2, EQO_MD5, EQO_NULLBLKPAD},
      {ALG::sha1, 2, EQO_MD5, EQO_NULLBLKPAD},      {ALG::des_cbc, 2, EQO_MD5, EQO_NULLBLKPAD},
      {ALG::des_ebc, 2, EQO_MD5, EQO_NULLBLKPAD},   {ALG::des_ede, 2, EQO_MD5, EQO_NULLBLKPAD},
  };
  for (const auto& r : rows) {
    AlgorithmIdentifier a;
    a.set(r.alg);
    // These starting values are also what the rows with status 2 expect, since a refusal leaves
    // both outputs as they were.
    EQO_DIGESTALG digest = EQO_MD5;
    EQO_BLKPADALG padding = EQO_NULLBLKPAD;
    EXPECT_EQ(a.getSigAlg(digest, padding), r.status) << static_cast<int>(r.alg);
    EXPECT_EQ(digest, r.digest) << static_cast<int>(r.alg);
    EXPECT_EQ(padding, r.padding) << static_cast<int>(r.alg);
    // Only the four signature rows have a pair that can be turned back into an identifier.
    if (r.status != 0) continue;
    AlgorithmIdentifier made;
    ASSERT_EQ(made.setSigAlg(r.digest, r.padding), 0);
    EXPECT_TRUE(made.algorithm == a.algorithm) << static_cast<int>(r.alg);
  }

  AlgorithmIdentifier a;
  a.set(ALG::sha1_rsa_pkcs);
  // A signature needs one of the two real paddings, and a digest value outside the known ones is
  // refused in the same way, with 254 rather than the 2 of getSigAlg.
  EXPECT_EQ(a.setSigAlg(EQO_SHA1, EQO_NULLBLKPAD), 254);
  EXPECT_EQ(a.setSigAlg(static_cast<EQO_DIGESTALG>(3), EQO_PKCSBLKPAD), 254);
  ALG alg;
  ASSERT_EQ(a.get(alg), 0);
  EXPECT_EQ(alg, ALG::sha1_rsa_pkcs);  // unchanged by the refusals
}

TEST(AlgorithmIdentifier, ParametersAsReadAndAsSet) {
  // A NULL read from elsewhere is kept and written back.
  const Bytes withNull = hex("30 0D 06 09 2A 86 48 86 F7 0D 01 01 01 05 00");
  AlgorithmIdentifier a;
  ASSERT_EQ(decode(a, withNull), 0);
  EXPECT_EQ(a.parametersPresent, 1);
  EXPECT_EQ(toHex(encode(a)), toHex(withNull));
  // 15 is 2 octets of header, 11 of object identifier and 2 of NULL.
  EXPECT_EQ(a.GetDERLengths().GetTotal(), 15u);

  // set and set(text) leave the parameters out again.
  a.set(ALG::rsa);
  EXPECT_EQ(toHex(encode(a)), "30 0B 06 09 2A 86 48 86 F7 0D 01 01 01");
  // Decoding again brings the NULL back; without it the first set would already have removed the
  // parameters and the check on set(text) would show nothing.
  ASSERT_EQ(decode(a, withNull), 0);
  a.set("1.2.840.113549.1.1.11");
  EXPECT_EQ(toHex(encode(a)), "30 0B 06 09 2A 86 48 86 F7 0D 01 01 0B");

  // des_cbc keeps up to 8 octets of what the parameters hold.
  AlgorithmIdentifier iv;
  Bytes three = hex("01 02 03");
  iv.parameters.m_contents.set(three.data(), 3);
  iv.set(ALG::des_cbc);
  // Three octets are kept at the front and five zeros are added behind them.
  EXPECT_EQ(toHex(blockBytes(iv.parameters.m_contents)), "01 02 03 00 00 00 00 00");
  Bytes ten = hex("0A 0B 0C 0D 0E 0F 10 11 12 13");
  iv.parameters.m_contents.set(ten.data(), 10);
  iv.set(ALG::des_cbc);
  // Of the ten octets the first eight stay and 12 13 are dropped, so the body is 7 octets of
  // identifier and 10 of OCTET STRING, 0x11 in all.
  EXPECT_EQ(toHex(encode(iv)), "30 11 06 05 2B 0E 03 02 07 04 08 0A 0B 0C 0D 0E 0F 10 11");
}

// The element's own length, not the end of the stream, limits the read. With length 0x0C one octet
// is left after the 11 of the identifier, too few for the NULL, and with 0x0A the identifier
// itself does not fit; both give 254. Status 2 means absent and promises that the stream is back
// at the start.
TEST(AlgorithmIdentifier, ReadStaysInsideItsElement) {
  const struct {
    const char* der;
    ParseStatus status;
    long long stop;
    int parameters;
  } cases[] = {
      {"30 0B 06 09 2A 86 48 86 F7 0D 01 01 01", 0, 13, 0},
      // The NULL after the element belongs to whatever follows.
      {"30 0B 06 09 2A 86 48 86 F7 0D 01 01 01 05 00", 0, 13, 0},
      // Parameters that end past the element, or an identifier that does.
      {"30 0C 06 09 2A 86 48 86 F7 0D 01 01 01 05 00", 254, 0, 0},
      {"30 0A 06 09 2A 86 48 86 F7 0D 01 01 01", 254, 0, 0},
      // No algorithm: absent, the stream back where the element began.
      {"30 00 06 03 2A 03 04", 2, 0, 0},
      {"30 02 05 00", 2, 0, 0},
  };
  for (const auto& c : cases) {
    AlgorithmIdentifier a;
    long long stop = -1;
    EXPECT_EQ(decode(a, hex(c.der), &stop), c.status) << c.der;
    // After 254 the position is left unchecked, so the stop column of those rows carries no
    // meaning.
    if (c.status != 254) {
      EXPECT_EQ(stop, c.stop) << c.der;
    }
    EXPECT_EQ(a.parametersPresent, c.parameters) << c.der;
  }
}

// UTCTime covers 1950 to 2049, its two-digit years 50 to 99 and 00 to 49. The rows stand on both
// sides of each edge, one second apart.
TEST(ChoiceOfTime, KindFollowsTheYear) {
  const struct {
    const char* when;
    int choice;
    const char* text;
  } cases[] = {
      {"19491231235959Z", ChoiceOfTime::GENERALIZED_TIME, "19491231235959Z"},
      {"19500101000000Z", ChoiceOfTime::UTC_TIME, "500101000000Z"},
      {"20491231235959Z", ChoiceOfTime::UTC_TIME, "491231235959Z"},
      {"20500101000000Z", ChoiceOfTime::GENERALIZED_TIME, "20500101000000Z"},
  };
  for (const auto& c : cases) {
    CDate d;
    ASSERT_EQ(d.fromGeneralizedTime(c.when), 0);
    ChoiceOfTime t;
    ASSERT_EQ(t.set(d), 0);
    EXPECT_EQ(t.choice, c.choice) << c.when;
    Bytes expected = timeElement(c.choice == ChoiceOfTime::UTC_TIME ? 0x17 : 0x18, c.text);
    // The time writes its own identifier octet, 0x17 or 0x18, even under BODY_ONLY, so the
    // expected octets are a whole element.
    EXPECT_EQ(toHex(writeOf(t, nullptr, TAG::BODY_ONLY)), toHex(expected));
    EXPECT_EQ(t.GetDERLengths().GetTotal(), expected.size());
    EXPECT_EQ(t.date(), d) << c.when;
  }

  // A choice without a time cannot be written: nothing goes out, the status is 254 and the size is
  // 0.
  ChoiceOfTime none;
  EXPECT_EQ(none.set(CDate()), 254);
  EXPECT_EQ(none.choice, ChoiceOfTime::NO_TIME);
  EXPECT_FALSE(none.date().isSet());
  ParseStatus st;
  EXPECT_TRUE(writeOf(none, nullptr, TAG::BODY_ONLY, &st).empty());
  EXPECT_EQ(st, 254);
  EXPECT_EQ(none.GetDERLengths().GetTotal(), 0u);

  ChoiceOfTime other;
  // A kind is chosen beforehand so that the failed read of an INTEGER can be seen to clear it.
  other.SetChoice(ChoiceOfTime::UTC_TIME);
  std::istringstream in(str(hex("02 01 00")));
  EXPECT_EQ(other.Read(in, nullptr, TAG::BODY_ONLY), 254);
  EXPECT_EQ(other.choice, ChoiceOfTime::NO_TIME);
}

// The two times are tagged independently, so a period may start as UTCTime and end as
// GeneralizedTime. A two-digit 49 is read as 2049.
TEST(Validity, EachTimeKeepsItsKind) {
  const Bytes utcFrom = timeElement(0x17, "010101000000Z");
  const Bytes utcTo = timeElement(0x17, "491231235959Z");
  const Bytes genTo = timeElement(0x18, "20991231235959Z");
  const Bytes genFrom = timeElement(0x18, "19000101000000Z");
  const struct {
    Bytes der;
    int before;
    int after;
    const char* afterText;
  } cases[] = {
      {sequenceOf({utcFrom, utcTo}), ChoiceOfTime::UTC_TIME, ChoiceOfTime::UTC_TIME, "20491231235959Z"},
      {sequenceOf({utcFrom, genTo}), ChoiceOfTime::UTC_TIME, ChoiceOfTime::GENERALIZED_TIME, "20991231235959Z"},
      {sequenceOf({genFrom, genTo}), ChoiceOfTime::GENERALIZED_TIME, ChoiceOfTime::GENERALIZED_TIME, "20991231235959Z"},
  };
  for (const auto& c : cases) {
    Validity v;
    ASSERT_EQ(decode(v, c.der), 0) << toHex(c.der);
    EXPECT_EQ(v.notBefore.choice, c.before);
    EXPECT_EQ(v.notAfter.choice, c.after);
    EXPECT_STREQ(v.notAfter.date().generalizedTime().c_str(), c.afterText);
    EXPECT_EQ(toHex(encode(v)), toHex(c.der));
    EXPECT_EQ(v.GetDERLengths().GetTotal(), c.der.size());
  }
}

// A time that is missing or of another type gives 2; one whose length does not fit the element
// gives 254.
TEST(Validity, ReadFailures) {
  const Bytes utc = timeElement(0x17, "010101000000Z");
  Bytes endsEarly = sequenceOf({utc, hex("17 05 30 31")});  // the second time runs past the element
  // The second time claims five octets but only two lie inside the SEQUENCE. These three make up
  // the rest in the stream, so only a check against the element's end can refuse it.
  endsEarly.insert(endsEarly.end(), {0x30, 0x31, 0x30});
  const struct {
    Bytes der;
    ParseStatus status;
  } cases[] = {
      {hex("30 00"), 2},      {sequenceOf({hex("02 01 00"), utc}), 2},
      {sequenceOf({utc}), 2}, {sequenceOf({utc, hex("02 01 00")}), 2},
      {endsEarly, 254},
  };
  for (const auto& c : cases) expectReadFails<Validity>(c.der, c.status);
}

TEST(Validity, SetFromNowInMonths) {
  // One month on from here falls in 2050, past the last UTCTime year, so the two ends of the
  // period take different kinds.
  g_now = 2521972800;  // 2049-12-01 12:00:00 UTC
  CDate::SetClock(fixedClock);
  Validity v;
  ASSERT_EQ(v.set(1), 0);
  EXPECT_EQ(toHex(encode(v)),
            toHex(sequenceOf({timeElement(0x17, "491201120000Z"), timeElement(0x18, "20500101120000Z")})));
  // December 2049 plus 5461 years is December 7510, and three more months give March 7511.
  ASSERT_EQ(v.set(65535), 0);  // 5461 years and 3 months
  EXPECT_STREQ(v.notAfter.date().generalizedTime().c_str(), "75110301120000Z");

  OptionalValidity o;
  EXPECT_EQ(o.set(0), 0);
  // set fills in the times but leaves the presence flags clear; the test raises them itself before
  // encoding.
  EXPECT_EQ(o.notBeforePresent, 0);
  o.notBeforePresent = o.notAfterPresent = 1;
  EXPECT_EQ(toHex(encode(o)),
            "30 1E A0 0D " + toHex(bytes("491201120000Z")) + " A1 0D " + toHex(bytes("491201120000Z")));
  // A time that has no UTCTime form.
  EXPECT_EQ(o.set(1), 254);
  // The clock is shared through CDate, so the fixed one must not stay in place for later tests.
  CDate::SetClock(nullptr);
}

// Unlike Validity, where an empty SEQUENCE gives 2, both times may be missing here and 30 00 reads
// with status 0.
TEST(OptionalValidity, TaggedTimesEachOptional) {
  const Bytes both =
      hex("30 1E A0 0D 30 31 30 31 30 31 30 30 30 30 30 30 5A A1 0D 34 39 31 32 33 31 32 33 35 39 35 39 5A");
  const struct {
    Bytes der;
    int before;
    int after;
  } cases[] = {
      {both, 1, 1},
      {hex("30 0F A1 0D 34 39 31 32 33 31 32 33 35 39 35 39 5A"), 0, 1},
      {hex("30 00"), 0, 0},
  };
  for (const auto& c : cases) {
    OptionalValidity o;
    ASSERT_EQ(decode(o, c.der), 0) << toHex(c.der);
    EXPECT_EQ(o.notBeforePresent, c.before);
    EXPECT_EQ(o.notAfterPresent, c.after);
    EXPECT_EQ(toHex(encode(o)), toHex(c.der));
    EXPECT_EQ(o.GetDERLengths().GetTotal(), c.der.size());
  }
  OptionalValidity o;
  ASSERT_EQ(decode(o, both), 0);
  EXPECT_STREQ(o.notAfter.date().generalizedTime().c_str(), "20491231235959Z");
}

TEST(SubjectPublicKeyInfo, RsaKeyAsBitStringContents) {
  Bytes modulus(129, 0x00);
  // The first value octet is 0x81, whose top bit would make the INTEGER negative; the 0x00 at
  // index 0 keeps it positive.
  for (int i = 1; i < 129; ++i) modulus[i] = static_cast<unsigned char>(0x80 + i);
  ASN1RSAPublicKey key;
  ASSERT_EQ(key.modulus.setValue(CDataBlock(modulus.data(), 129)), 0);
  Bytes e = hex("01 00 01");
  ASSERT_EQ(key.publicExponent.setValue(CDataBlock(e.data(), 3)), 0);
  const Bytes keyDer = encode(key);
  // 140 is 3 octets of header, 132 of modulus (3 and 129) and 5 of exponent.
  ASSERT_EQ(keyDer.size(), 140u);
  EXPECT_EQ(toHex(Bytes(keyDer.begin(), keyDer.begin() + 6)), "30 81 89 02 81 81");
  EXPECT_EQ(toHex(Bytes(keyDer.end() - 5, keyDer.end())), "02 03 01 00 01");

  SubjectPublicKeyInfo spki;
  ASSERT_EQ(spki.set(key, ALG::rsa), 0);
  EXPECT_EQ(toHex(blockBytes(spki.subjectPublicKey.m_contents)), toHex(keyDer));
  EXPECT_EQ(spki.subjectPublicKey.unusedBits, 0);
  const Bytes der = encode(spki);
  EXPECT_EQ(der.size(), spki.GetDERLengths().GetTotal());
  // The BIT STRING's length 0x8D is 141: the 140 octets of the key and the count of unused bits
  // before them, here 00. The final 30 is where the key's own SEQUENCE begins.
  EXPECT_EQ(toHex(Bytes(der.begin(), der.begin() + 21)),
            "30 81 9D 30 0B 06 09 2A 86 48 86 F7 0D 01 01 01 03 81 8D 00 30");

  SubjectPublicKeyInfo back;
  ASSERT_EQ(decode(back, der), 0);
  EXPECT_EQ(toHex(encode(back)), toHex(der));
  ASN1RSAPublicKey keyBack;
  ASSERT_EQ(decode(keyBack, blockBytes(back.subjectPublicKey.m_contents)), 0);
  CDataBlock m;
  ASSERT_EQ(keyBack.modulus.getValue(m), 0);
  // getValue gives the modulus without its sign octet, 128 octets instead of 129.
  EXPECT_EQ(toHex(blockBytes(m)), toHex(Bytes(modulus.begin() + 1, modulus.end())));
  EXPECT_EQ(keyBack.publicExponent.getValue(), 65537);
}

TEST(ASN1RSAPublicKey, MembersStayInsideTheElement) {
  ASN1RSAPublicKey k;
  ASSERT_EQ(decode(k, hex("30 06 02 01 05 02 01 03")), 0);
  EXPECT_EQ(k.publicExponent.getValue(), 3);
  // Length 3 ends right after the modulus, so the exponent counts as absent although its octets
  // follow in the stream. Length 4 takes in the exponent's first octet only, which is a broken
  // member, not a missing one.
  expectReadFails<ASN1RSAPublicKey>(hex("30 03 02 01 05 02 01 03"), 2);    // the exponent follows the element
  expectReadFails<ASN1RSAPublicKey>(hex("30 04 02 01 05 02 01 03"), 254);  // the exponent runs past the element
  expectReadFails<ASN1RSAPublicKey>(hex("30 03 02 01 05"), 2);
  // A stream that cannot seek reads the members all the same.
  NoSeekBuf buf(hex("30 06 02 01 05 02 01 03"));
  std::istream in(&buf);
  ASN1RSAPublicKey unseekable;
  EXPECT_EQ(unseekable.Read(in, nullptr, TAG::EXPLICIT), 0);
  EXPECT_EQ(unseekable.modulus.getValue(), 5);
}

}  // namespace algs_test
