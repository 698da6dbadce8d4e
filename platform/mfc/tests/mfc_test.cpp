/*
 * Checks the run-time class records, the auto-delete rule of exceptions and the value behaviour of
 * the string. Two probe classes extend CException one below the other, which gives the record walk
 * a chain of four: CLeafProbe, CBaseProbe, CException, CObject. The leaf reports its destruction
 * through a flag of the test, so a test can see whether Delete() freed the object.
 */
#include "platform/mfc/mfc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace mfc_test {

namespace {

class CBaseProbe : public CException {
  DECLARE_DYNAMIC(CBaseProbe)
 public:
  using CException::CException;
};
IMPLEMENT_DYNAMIC(CBaseProbe, CException)

class CLeafProbe : public CBaseProbe {
  DECLARE_DYNAMIC(CLeafProbe)
 public:
  CLeafProbe(bool autoDelete, bool* destroyed) : CBaseProbe(autoDelete), m_destroyed(destroyed) {}
  // Writes through the pointer unchecked, so the flag must not be null and must outlive the probe.
  ~CLeafProbe() override { *m_destroyed = true; }

 private:
  bool* m_destroyed;
};
IMPLEMENT_DYNAMIC(CLeafProbe, CBaseProbe)

TEST(RuntimeClass, RecordsNameTheClassAndChainToTheirBases) {
  bool destroyed = false;
  CLeafProbe leaf(false, &destroyed);
  const CRuntimeClass* rc = leaf.GetRuntimeClass();
  EXPECT_STREQ(rc->m_lpszClassName, "CLeafProbe");
  EXPECT_EQ(rc->m_nObjectSize, static_cast<int>(sizeof(CLeafProbe)));
  // IMPLEMENT_DYNAMIC stores a null factory, which is why CreateObject() yields null as well.
  EXPECT_EQ(rc->m_pfnCreateObject, nullptr);
  EXPECT_EQ(rc->CreateObject(), nullptr);
  // An assertion that ends the test, because the next line reads through this pointer.
  ASSERT_EQ(rc->m_pBaseClass, RUNTIME_CLASS(CBaseProbe));
  EXPECT_EQ(rc->m_pBaseClass->m_pBaseClass, RUNTIME_CLASS(CException));
  EXPECT_EQ(RUNTIME_CLASS(CException)->m_pBaseClass, RUNTIME_CLASS(CObject));
  EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);

  EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CLeafProbe)));
  EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CBaseProbe)));
  EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CException)));
  EXPECT_TRUE(leaf.IsKindOf(RUNTIME_CLASS(CObject)));
  CBaseProbe base;
  EXPECT_FALSE(base.IsKindOf(RUNTIME_CLASS(CLeafProbe)));
  EXPECT_FALSE(base.IsKindOf(nullptr));
}

TEST(RuntimeClass, ACopyOfARecordInAnotherModuleMatchesByName) {
  // The copy has an address of its own but the same name, so just the comparison by name can match
  // it.
  const CRuntimeClass copy = *RUNTIME_CLASS(CException);
  bool destroyed = false;
  CLeafProbe leaf(false, &destroyed);
  EXPECT_TRUE(leaf.IsKindOf(&copy));
}

TEST(Exception, DeleteFreesOnlyAutoDeleteExceptions) {
  bool destroyed = false;
  auto* heap = new CLeafProbe(true, &destroyed);
  heap->Delete();
  EXPECT_TRUE(destroyed);

  destroyed = false;
  {
    // A stack object must have auto-delete off; the flag may change when the scope ends, not in
    // Delete().
    CLeafProbe local(false, &destroyed);
    local.Delete();
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
}

TEST(Exception, BaseHasNoMessageAndEmptiesTheBuffer) {
  CBaseProbe e;
  char buffer[8];
  // Filled with non-zero bytes so that a terminator at the front can come from the call alone.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(e.GetErrorMessage(buffer, sizeof buffer), 0);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(e.GetErrorMessage(nullptr, 0), 0);
}

TEST(String, ValueSemantics) {
  CString empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_STREQ(empty, "");
  EXPECT_TRUE(CString(nullptr).IsEmpty());

  CString a("abc");
  CString b = a;
  b += "de";
  b += 'f';
  EXPECT_EQ(a, "abc");
  EXPECT_EQ(b, "abcdef");
  EXPECT_EQ(b.GetLength(), 6);
  EXPECT_EQ(b.GetAt(3), 'd');
  EXPECT_EQ(a + CString("x"), "abcx");
  EXPECT_LT(a.Compare("abd"), 0);
  EXPECT_GT(a.Compare(nullptr), 0);
  // Takes the first 3 of the 6 characters, "abc".
  EXPECT_EQ(CString("abcdef", 3), a);
  b.Empty();
  EXPECT_EQ(b.GetLength(), 0);
}

}  // namespace

}  // namespace mfc_test
