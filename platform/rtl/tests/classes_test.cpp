// Components, method pointers and string lists.
#include "platform/rtl/tests/rtl_test.h"

namespace classes_test {

namespace {

using Classes = RtlTest;

int g_destroyed = 0;

class TCounted : public TComponent {
 public:
  using TComponent::TComponent;
  ~TCounted() override { ++g_destroyed; }
  std::vector<std::string> removed;

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == opRemove) removed.push_back(c->Name());
  }
};

TEST_F(Classes, OwnersKeepCreationOrderAndFreeWhatTheyOwn) {
  g_destroyed = 0;
  auto* owner = new TCounted(nullptr);
  auto* a = new TCounted(owner);
  auto* b = new TCounted(owner);
  auto* watcher = new TCounted(nullptr);
  a->SetName("Alpha");
  b->SetName("Beta");
  b->Tag = 42;
  EXPECT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->Components(0), a);
  EXPECT_EQ(owner->FindComponent("BETA"), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_THROW(a->SetName("beta"), EComponentError);
  EXPECT_THROW(a->SetName("1x"), EComponentError);
  b->FreeNotification(watcher);
  a->Free();
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->removed, std::vector<std::string>{"Alpha"});
  owner->Free();
  EXPECT_EQ(g_destroyed, 3);
  EXPECT_EQ(watcher->removed, std::vector<std::string>{"Beta"});
  watcher->Free();
}

TEST_F(Classes, RunTimeClassTests) {
  auto* list = new TStringList;
  TObject* o = list;
  EXPECT_TRUE(Is<TPersistent>(o));
  EXPECT_FALSE(Is<TComponent>(o));
  EXPECT_EQ(o->ClassName(), "TStringList");
  EXPECT_TRUE(o->ClassNameIs("tstringlist"));
  EXPECT_EQ(As<TStrings>(o), list);
  EXPECT_THROW(As<TComponent>(o), EInvalidCast);
  FreeAndNil(list);
  EXPECT_EQ(list, nullptr);
}

struct Target {
  int calls = 0;
  void Hit(TObject*) { ++calls; }
  void Other(TObject*) {}
};

TEST_F(Classes, MethodPointersCountAsSetWhenTheirCodeIs) {
  Target t;
  TNotifyEvent e;
  EXPECT_FALSE(e.Assigned());
  e = TNotifyEvent(&t, &Target::Hit);
  EXPECT_TRUE(Assigned(e));
  EXPECT_EQ(e.Data(), &t);
  e(nullptr);
  EXPECT_EQ(t.calls, 1);
  EXPECT_TRUE(e == TNotifyEvent(&t, &Target::Hit));
  EXPECT_FALSE(e == TNotifyEvent(&t, &Target::Other));
  // An object with no code is not set.
  void (Target::*none)(TObject*) = nullptr;
  TNotifyEvent half(&t, none);
  EXPECT_FALSE(half.Assigned());
  EXPECT_EQ(half.Data(), &t);
  e.Clear();
  EXPECT_FALSE(e.Assigned());
  EXPECT_EQ(e.Data(), nullptr);
}

TEST_F(Classes, StringLists) {
  TStringList list;
  int changes = 0;
  list.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  TObject marker;
  list.Add("pear");
  list.AddObject("Apple", &marker);
  list.Add("fig");
  EXPECT_EQ(list.IndexOf("APPLE"), 1);
  EXPECT_EQ(list.Objects(1), &marker);
  list.SetSorted(true);
  EXPECT_EQ(list.Text(), "Apple\r\nfig\r\npear\r\n");
  EXPECT_EQ(list.Objects(0), &marker);
  EXPECT_EQ(list.Add("FIG"), 1);  // duplicates ignored
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Add("banana"), 1);
  int at = -1;
  EXPECT_FALSE(list.Find("cherry", at));
  EXPECT_EQ(at, 2);
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
  list.Duplicates = dupError;
  EXPECT_THROW(list.Add("pear"), EStringListError);
  EXPECT_GT(changes, 0);
  EXPECT_THROW(list.Strings(9), EStringListError);

  TStringList plain;
  plain.SetText("a\r\nb\nc\rd");
  EXPECT_EQ(plain.Count(), 4);
  plain.SetCommaText("one,\"two words\",\"say \"\"hi\"\"\",,last");
  EXPECT_EQ(plain.Count(), 5);
  EXPECT_EQ(plain[2], "say \"hi\"");
  EXPECT_EQ(plain.CommaText(), "one,\"two words\",\"say \"\"hi\"\"\",\"\",last");
  plain.Clear();
  plain.SetValue("PIC", "x");
  plain.SetValue("DOB", "1/1/1970");
  EXPECT_EQ(plain.Values("dob"), "1/1/1970");
  EXPECT_EQ(plain.Names(0), "PIC");
  plain.SetValue("PIC", "");
  EXPECT_EQ(plain.Count(), 1);
}

}  // namespace

}  // namespace classes_test
