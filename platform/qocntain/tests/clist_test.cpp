/*
 * Checks order, erasing, copying and element ownership of the pointer list, and the order of the
 * stack. Most elements are local ints, which the containers must leave alone; the deleter test
 * uses heap ints and counts the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/qocntain/qocntain.h"

namespace clist_test {

namespace {
std::vector<int> values(const VoidPtrList& l) {
  std::vector<int> v;
  for (VoidPtrList::Iterator it = l.begin(); !(it == l.end()); it++) v.push_back(*static_cast<int*>(*it));
  return v;
}
// At namespace scope because the deleter is a plain function pointer, and a lambda with captures
// would not convert to one.
int deleted = 0;
}  // namespace

TEST(VoidPtrList, AppendWalkEraseAndCopy) {
  int a = 1, b = 2, c = 3;
  VoidPtrList l;
  l.append(&a);
  l.append(&b);
  l.append(&c);
  EXPECT_EQ(values(l), (std::vector<int>{1, 2, 3}));
  // Copied before the erasures, so the later check shows that the two chains share no nodes.
  VoidPtrList copy(l);
  VoidPtrList::Iterator it = l.begin();
  it++;
  it = l.erase(it);  // unlinks b's node, returns the position of c
  EXPECT_EQ(*static_cast<int*>(*it), 3);
  EXPECT_EQ(values(l), (std::vector<int>{1, 3}));
  EXPECT_EQ(values(copy), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b, 2);  // the element itself is untouched
  l.erase(l.begin());
  l.erase(l.begin());
  EXPECT_TRUE(l.isEmpty());
  EXPECT_TRUE(l.begin() == l.end());
  // A node linked through the base.
  l.add(new VoidPtrList::node(&c));
  EXPECT_EQ(values(l), (std::vector<int>{3}));
}

TEST(VoidPtrList, DeleterOnlyWhenGiven) {
  deleted = 0;
  {
    VoidPtrList l([](void* p) {
      ++deleted;
      delete static_cast<int*>(p);
    });
    l.append(new int(1));
    l.append(new int(2));
    // Destroyed before l, being declared later; the count stays at 2, where a copied deleter would
    // make it 4.
    VoidPtrList copy(l);  // no deleter: leaves the elements alone
  }
  EXPECT_EQ(deleted, 2);
}

TEST(VoidPtrStack, LastInFirstOut) {
  int a = 1, b = 2;
  VoidPtrStack s;
  EXPECT_EQ(s.pop(), nullptr);
  s.push(&a);
  s.push(&b);
  EXPECT_EQ(s.top(), &b);
  EXPECT_EQ(s.pop(), &b);
  EXPECT_EQ(s.pop(), &a);
  EXPECT_TRUE(s.isEmpty());
}

}  // namespace clist_test
