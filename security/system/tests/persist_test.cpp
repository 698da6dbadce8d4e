#include <gtest/gtest.h>

#include <memory>

#include "security/system/tests/pstream_fixture.h"

namespace persist_test {

namespace {

int g_made = 0;
CPersistant* MakeFirst() {
  g_made = 1;
  return new CTestRecord;
}
CPersistant* MakeSecond() {
  g_made = 2;
  return new CTestRecord;
}

TEST(ObjectID, NamesHashesAndOrder) {
  const CObjectID byName("CTestRecord");
  const CObjectID byHash(CHashID::Hash("CTestRecord"));
  EXPECT_TRUE(byName == byHash);
  EXPECT_TRUE(byHash == byName);
  EXPECT_STREQ(byName.string(), "CTestRecord");
  EXPECT_EQ(CObjectID(5u).string(), nullptr);
  EXPECT_STREQ(static_cast<const char*>(CObjectID("X")), "X");

  // The default identifier is the null one, "NULL".
  const CObjectID null;
  EXPECT_STREQ(null.string(), "NULL");
  EXPECT_EQ(null.hash(), CHashID::Hash("NULL"));

  // Order follows the hashes as unsigned numbers, not the alphabet.
  const CObjectID a("A"), b("B");
  EXPECT_EQ(a < b, CHashID::Hash("A") < CHashID::Hash("B"));
  EXPECT_NE(a < b, b < a);
  // Equal hashes: named identifiers compare by name; a bare hash is neither
  // less nor greater.
  EXPECT_FALSE(byName < byHash);
  EXPECT_FALSE(byHash < byName);
}

// Two names of one hash (FNV-1a 0x12CA9702).
constexpr const char* kTwinA = "C449599";
constexpr const char* kTwinB = "C612382";

TEST(ObjectID, NamesOfOneHashDifferByNameButABareHashMatchesBoth) {
  ASSERT_EQ(CHashID::Hash(kTwinA), CHashID::Hash(kTwinB));
  const CObjectID a(kTwinA), b(kTwinB), bare(CHashID::Hash(kTwinA));
  EXPECT_FALSE(a == b);
  EXPECT_NE(a < b, b < a);
  EXPECT_TRUE(bare == a);
  EXPECT_TRUE(bare == b);

  // So the registry tells them apart by name, while a bare hash (as a native
  // stream reads it) takes the first class of that hash whatever its name.
  CPersistanceManager manager;
  manager.registerObject(a, &MakeFirst);
  manager.registerObject(b, &MakeSecond);
  std::unique_ptr<CPersistant> obj(manager.createObject(CObjectID(kTwinB)));
  EXPECT_EQ(g_made, 2);
  obj.reset(manager.createObject(bare));
  EXPECT_NE(obj, nullptr);
  EXPECT_EQ(g_made, strcmp(kTwinA, kTwinB) < 0 ? 1 : 2);
}

TEST(Registry, LooksUpRegisteredClassesOnly) {
  CPersistanceManager manager;
  manager.registerObject(CObjectID("CTestRecord"), &MakeFirst);

  std::unique_ptr<CPersistant> obj(manager.createObject(CObjectID("CTestRecord")));
  ASSERT_NE(obj, nullptr);
  EXPECT_STREQ(obj->id().string(), "CTestRecord");
  EXPECT_EQ(manager.createObject(CObjectID("Unknown")), nullptr);

  // The bare hash, as a native stream reads it, finds the named class.
  g_made = 0;
  obj.reset(manager.createObject(CObjectID(CHashID::Hash("CTestRecord"))));
  EXPECT_NE(obj, nullptr);
  EXPECT_EQ(g_made, 1);

  // A second factory replaces the first.
  manager.registerObject(CObjectID("CTestRecord"), &MakeSecond);
  obj.reset(manager.createObject(CObjectID("CTestRecord")));
  EXPECT_EQ(g_made, 2);
}

TEST(Registry, TheNullIdentifierNeverMakesAnObject) {
  CPersistanceManager manager;
  manager.registerObject(CObjectID("NULL"), &MakeFirst);
  g_made = 0;
  EXPECT_EQ(manager.createObject(manager.nullID()), nullptr);
  EXPECT_EQ(manager.createObject(CObjectID(CHashID::Hash("NULL"))), nullptr);
  EXPECT_EQ(g_made, 0);
  EXPECT_STREQ(manager.nullID().string(), "NULL");
}

TEST(Registry, KnowsTheStreamableExceptionFromTheStart) {
  CPersistanceManager manager;
  std::unique_ptr<CPersistant> obj(manager.createObject(CObjectID(CHashID::Hash("CStreamableException"))));
  ASSERT_NE(obj, nullptr);
  EXPECT_NE(dynamic_cast<CStreamableException*>(obj.get()), nullptr);
}

TEST(Registry, TheLastHandleTakesEveryRegistrationButTheStreamableException) {
  {
    CPersistanceManager first;
    first.registerObject(CObjectID("CTestRecord"), &MakeFirst);
    {
      CPersistanceManager second(first);  // a copy is one more handle
      std::unique_ptr<CPersistant> obj(second.createObject(CObjectID("CTestRecord")));
      EXPECT_NE(obj, nullptr);
    }
    std::unique_ptr<CPersistant> still(first.createObject(CObjectID("CTestRecord")));
    EXPECT_NE(still, nullptr);
  }
  CPersistanceManager fresh;
  EXPECT_EQ(fresh.createObject(CObjectID("CTestRecord")), nullptr);
  std::unique_ptr<CPersistant> exception(fresh.createObject(CObjectID("CStreamableException")));
  EXPECT_NE(exception, nullptr);
}

}  // namespace

}  // namespace persist_test
