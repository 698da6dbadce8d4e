// Copies that fail part way: every allocation of a copy is made to fail in
// turn. A failed copy passes the failure on, destroys what it had made and
// leaves the source and the share counts of its set elements as they were;
// under LeakSanitizer nothing it made is left behind. Its own program, since
// it replaces the allocation functions of the whole process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "security/asn1/tests/testutil.h"
#include "security/asn1/tests/x509der.h"

namespace copyfail_test {

namespace {

long g_allocationsLeft = -1;  // -1: none fails

void* allocate(std::size_t n) {
  if (g_allocationsLeft == 0) throw std::bad_alloc();
  if (g_allocationsLeft > 0) --g_allocationsLeft;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* allocateOrNull(std::size_t n) noexcept {
  try {
    return allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

}  // namespace copyfail_test

// (The replaced allocation functions are the program's own, outside the
// unit's namespace.)
void* operator new(std::size_t n) { return copyfail_test::allocate(n); }
void* operator new[](std::size_t n) { return copyfail_test::allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return copyfail_test::allocateOrNull(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return copyfail_test::allocateOrNull(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace copyfail_test {

TEST(FailingCopy, CertificateCopyFailsAtEveryAllocation) {
  TbsCert tbs;
  tbs.extensions = {extension("2.5.29.15", hex("03 02 01 86")), extension("2.5.29.19", hex("30 03 01 01 FF"))};
  const Bytes der = certificateOf(tbs.der());
  ASN1Cert source;
  ASSERT_EQ(decode(source, der), 0);
  Extensions& extensions = source.tbsCertificate.extensions;

  int failures = 0;
  for (long allowed = 0;; ++allowed) {
    bool failed = false;
    g_allocationsLeft = allowed;
    try {
      ASN1Cert copy(source);
      g_allocationsLeft = -1;
      EXPECT_EQ(toHex(encode(copy)), toHex(der));
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    g_allocationsLeft = -1;
    for (ASN1Object* e = extensions.getFirst(); e; e = extensions.getNext()) EXPECT_EQ(e->getShareCount(), 1);
    EXPECT_EQ(toHex(encode(source)), toHex(der));
    if (!failed) break;
    ++failures;
  }
  // The copy allocates for its members' contents and for its set's list.
  EXPECT_GT(failures, 10);
}

TEST(FailingRead, ListElementThatCannotBeMadeEndsTheRead) {
  // A list makes its elements without throwing: an element it cannot make
  // ends the read with 254 (every other allocation throws).
  const Bytes der = hex("30 0A 30 03 02 01 00 30 03 02 01 00");
  int refused = 0;
  for (long allowed = 0;; ++allowed) {
    ParseStatus st = -1;
    g_allocationsLeft = allowed;
    try {
      PubInfos infos;
      st = decode(infos, der);
    } catch (const std::bad_alloc&) {
    }
    g_allocationsLeft = -1;
    if (st == 0) break;
    EXPECT_TRUE(st == -1 || st == 254) << st;
    if (st == 254) ++refused;
  }
  EXPECT_GT(refused, 0);
}

}  // namespace copyfail_test
