// Reading form resources: values, errors, references, registration.
#include "platform/vcl/tests/vcl_test.h"

namespace streaming_test {

namespace {

using Streaming = VclTest;

// The form class most tests here load. Resource text can name only what Publish lists, so a
// handler used in a test's resource must be bound here under the same string.
class TPlainForm : public TForm {
 public:
  using TForm::TForm;
  int clicks = 0;
  void Click1(TObject*) { ++clicks; }
  // The extra bool& is the point: OnShow expects a different signature, and the "does not match"
  // case below depends on it.
  void WrongShape(TObject*, bool&) {}
  static void Publish(TBinder<TPlainForm>& b) {
    b.Handler("Click1", &TPlainForm::Click1).Handler("WrongShape", &TPlainForm::WrongShape);
  }
};

// Registration must come first, since creating the form reads the text stored under its class
// name. A later call replaces that text, so each test can load its own version. The form belongs
// to Application, and the tests that use this leave it there.
TPlainForm* Load(const std::string& text) {
  RegisterResource("FORM", "TPlainForm", text);
  return Create<TPlainForm>(Application);
}

TEST_F(Streaming, ValuesOfEveryKind) {
  TPlainForm* f = Load(
      "object PlainForm: TPlainForm\n"
      "  Caption = 'It'#39's a '#13#10 +\n"
      "    'caption'\n"
      "  Color = $0080FF\n"
      "  Font.Color = clRed\n"
      "  Font.Style = [fsBold, fsItalic]\n"
      "  Font.Charset = ANSI_CHARSET\n"
      "  BorderIcons = []\n"
      "  Cursor = crHandPoint\n"
      "  VertScrollBar.Range = 900\n"
      "  VertScrollBar.Increment = 99\n"
      "  ActiveControl = Edit1\n"
      "  Tag = -7\n"
      "  object Edit1: TEdit\n"
      "    Text = ''\n"
      "    OnClick = Click1\n"
      "  end\n"
      "  object Box: TScrollBox\n"
      "    Align = alClient\n"
      "    object Inner: TButton\n"
      "      Caption = 'In'\n"
      "    end\n"
      "  end\n"
      "end\n");
  // Quoted parts and # codes join into one string: #39 is the apostrophe, #13#10 the line break,
  // and the + carries the value on to the next line.
  EXPECT_EQ(f->Caption(), "It's a \r\ncaption");
  EXPECT_EQ(f->Color(), 0x0080FF);
  EXPECT_EQ(f->Font()->Color(), clRed);
  EXPECT_EQ(f->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(f->Font()->Charset(), ANSI_CHARSET);
  EXPECT_TRUE(f->BorderIcons.Empty());
  EXPECT_EQ(f->Cursor, crHandPoint);
  EXPECT_EQ(f->VertScrollBar()->Increment(), 99);
  EXPECT_EQ(f->Tag, -7);
  auto* edit = dynamic_cast<TEdit*>(f->FindComponent("Edit1"));
  ASSERT_NE(edit, nullptr);
  // ActiveControl stands before Edit1 in the text, so the name can be resolved only once the child
  // objects have been read.
  EXPECT_EQ(f->ActiveControl(), edit);
  // OnClick sits on the child but names a method of the root form, so the count proves that the
  // handler was bound to this form instance.
  edit->Click();
  EXPECT_EQ(f->clicks, 1);
  auto* inner = f->FindComponent("Inner");
  ASSERT_NE(inner, nullptr);
  // Parent and owner differ for nested controls: Inner sits in Box, yet the form's FindComponent
  // finds it.
  EXPECT_EQ(static_cast<TControl*>(inner)->Parent(), f->FindComponent("Box"));
  EXPECT_EQ(inner->Owner(), f);  // everything belongs to the root
  // Box has no Width in the resource; it gets this one from alClient.
  EXPECT_EQ(static_cast<TControl*>(f->FindComponent("Box"))->Width(), f->ClientWidth());
}

// Each case breaks one rule in an otherwise plain resource. The pair A and a shows that component
// names clash regardless of case.
TEST_F(Streaming, BadResourcesAreRefusedWithTheirPlace) {
  struct Case {
    const char* text;
    // Only a fragment of the expected message, looked up with find, so the text around it may
    // vary.
    const char* message;
  } cases[] = {
      {"object P: TPlainForm\n  Nonsense = 1\nend\n", "Property Nonsense does not exist"},
      {"object P: TPlainForm\n  object X: TNoSuchClass\n  end\nend\n", "Class TNoSuchClass not found"},
      {"object P: TPlainForm\n  OnShow = Missing\nend\n", "Method 'Missing' not found"},
      {"object P: TPlainForm\n  OnShow = WrongShape\nend\n", "does not match"},
      {"object P: TPlainForm\n  Left = 'text'\nend\n", "Invalid property value"},
      {"object P: TPlainForm\n  Align = alMiddle\nend\n", "Invalid property value 'alMiddle'"},
      {"object P: TPlainForm\n  Caption = 'open\nend\n", "unterminated string"},
      {"object P: TPlainForm\n  object A: TEdit\n  end\n  object a: TEdit\n  end\nend\n", "already exists"},
      {"object P: TPlainForm\n  ActiveControl = Ghost\nend\n", "invalid reference 'Ghost'"},
      {"object P: TPlainForm\n  Left = 1\n", "'end' expected"},
  };
  for (const auto& c : cases) {
    RegisterResource("FORM", "TPlainForm", c.text);
    try {
      Create<TPlainForm>(Application);
      // Reached only if nothing was thrown. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.text;
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
  EXPECT_EQ(Application->ComponentCount(), 0);  // a failed form is freed
}

// A resource read as written, without a class or property of it being
// looked up: each object in order with its depth and its properties.
TEST_F(Streaming, ObjectsAreReadAsWrittenWithoutBeingMade) {
  const std::vector<TFormObjectText> objects = ReadFormObjects(
      "object P: TUnknownForm\n"
      "  Tag = 7\n"
      "  object G: TUnknownGrid\n"
      "    Display.Strings = (\n"
      "      'a|1'#13'b'\n"
      "      'c')\n"
      "  end\n"
      "  object TNameless\n"
      "  end\n"
      "end\n");
  // The list is flat, in the order of the text: P, G, then the nameless object. The check must
  // stop the test here, as the lines below index into it.
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0].ClassName, "TUnknownForm");
  EXPECT_EQ(objects[0].Name, "P");
  EXPECT_EQ(objects[0].Depth, 0);
  // Property names are found regardless of case: the text has Tag.
  ASSERT_NE(objects[0].Property("tag"), nullptr);
  EXPECT_EQ(objects[0].Property("Tag")->Int, 7);
  // A property is looked up on its own object only; this one belongs to G.
  EXPECT_EQ(objects[0].Property("Display.Strings"), nullptr);
  EXPECT_EQ(objects[1].Depth, 1);
  const TPropValue* display = objects[1].Property("Display.Strings");
  ASSERT_NE(display, nullptr);
  // Two entries, not three: 'a|1'#13'b' is a single string, and the next line starts a new one.
  ASSERT_EQ(display->List.size(), 2u);
  EXPECT_EQ(display->List[0].Str, "a|1\rb");
  EXPECT_EQ(objects[2].ClassName, "TNameless");
  // Without a colon the single word is the class, and the name stays empty.
  EXPECT_EQ(objects[2].Name, "");
  // In turn: a missing end, a missing equals sign, and one end too many after the root has closed.
  for (const char* bad : {"object P: T\n  Left = 1\n", "object P: T\n  Left 1\nend\n", "object P: T\nend\nend\n"})
    EXPECT_THROW(ReadFormObjects(bad), EReadError) << bad;
}

// A second form of one class, its first still there, takes the resource's
// name with a number after it; its components keep their own names.
TEST_F(Streaming, ASecondFormOfAClassTakesANumberedName) {
  RegisterResource("FORM", "TPlainForm", "object P: TPlainForm\n  object A: TEdit\n  end\nend\n");
  auto* first = Create<TPlainForm>(Application);
  auto* second = Create<TPlainForm>(Application);
  auto* third = Create<TPlainForm>(Application);
  EXPECT_EQ(first->Name(), "P");
  EXPECT_EQ(second->Name(), "P_1");
  EXPECT_EQ(third->Name(), "P_2");
  EXPECT_NE(second->FindComponent("A"), nullptr);
  // Freeing the first form releases its name, so the next one is P again and not P_3.
  first->Free();
  auto* again = Create<TPlainForm>(Application);
  EXPECT_EQ(again->Name(), "P");
  for (TPlainForm* f : {second, third, again}) f->Free();
}

// Numbers beyond 64 bits and nesting beyond any form are refused with the
// resource error and its line, never with an escaping exception or a blown stack.
TEST_F(Streaming, HostileValuesAreRefusedWithTheirPlace) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"object F: TPlainForm\n  Tag = $EEEEEEEEEEEEEEEEEE\nend\n", "line 2: invalid number"},
      {"object F: TPlainForm\n  Tag = 99999999999999999999999\nend\n", "line 2: invalid number"},
      {"object F: TPlainForm\n  Tag = " + std::string(100000, '(') + "\nend\n", "line 2: nested more than 64"},
      {"object F: TPlainForm\n  Tag = " +
           [] {
             std::string deep;
             for (int i = 0; i < 10000; ++i) deep += "<item A = ";
             return deep;
           }() +
           "\nend\n",
       "line 2: nested more than 64"},
      {"object F: TPlainForm\n" +
           [] {
             std::string deep;
             for (int i = 0; i < 100; ++i) deep += "object B" + std::to_string(i) + ": TPanel\n";
             return deep;
           }(),
       "line 65: nested more than 64"},
  };
  for (const auto& c : cases) {
    RegisterResource("FORM", "TPlainForm", c.text);
    try {
      Create<TPlainForm>(Application);
      // Prints the message, not the text, which can be 100000 characters long.
      ADD_FAILURE() << c.message;
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
  // The widest numbers that fit are read.
  TPlainForm* f = Load("object F: TPlainForm\n  Tag = $00000000FFFFFFFFFFFFFFFF\nend\n");
  // Leading zeros do not count towards the width: the 16 F digits fill 64 bits, which read as a
  // signed number give -1.
  EXPECT_EQ(f->Tag, -1);
  EXPECT_EQ(Application->ComponentCount(), 1);
}

TEST_F(Streaming, ResourcesByNameOrRootClassAndMissingOnes) {
  std::string_view text;
  EXPECT_TRUE(FindFormResource("TTestForm", &text));
  RegisterResource("FORM", "Qn21_02", "object Q: TQ21_02\nend\n");
  // Registered as Qn21_02, but found by the class of its root object, in any case.
  EXPECT_TRUE(FindFormResource("tq21_02", &text));
  EXPECT_EQ(text.substr(0, 9), "object Q:");
  class TNoResource : public TForm {
   public:
    using TForm::TForm;
  };
  // Create insists on a resource, while CreateNew makes the form without one.
  EXPECT_THROW(Create<TNoResource>(Application), EResNotFound);
  EXPECT_NO_THROW(CreateNew<TNoResource>(Application));
  EXPECT_NE(TClassRegistry::Instance().Find("tedit"), nullptr);
  // The failed Create left nothing behind, so component 0 is the form from CreateNew. Its own
  // class is not registered, so the lookup falls back to TForm.
  EXPECT_EQ(TClassRegistry::Instance().ForObject(Application->Components(0))->Name, "TForm");
}

class TMarker : public TEdit {
 public:
  using TEdit::TEdit;
  int Level = 0;
};

TEST_F(Streaming, OtherLibrariesAddClassesAndProperties) {
  // Must run before Load, which looks the class up by name. The lambda is the setter that
  // streaming calls for Level; naming TEdit as the parent brings in inherited properties such as
  // MaxLength.
  RegisterComponentClass<TMarker>(
      "TMarker", "TEdit", [](TClassBuilder<TMarker>& b) { b.Int("Level", [](TMarker* o, int v) { o->Level = v; }); });
  TPlainForm* f = Load("object P: TPlainForm\n  object M: TMarker\n    Level = 3\n    MaxLength = 8\n  end\nend\n");
  auto* m = dynamic_cast<TMarker*>(f->FindComponent("M"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Level, 3);
  EXPECT_EQ(m->MaxLength, 8);
}

// An object's class is its most derived registered class, also when a
// derived class is registered after the object was first looked up.
TEST_F(Streaming, ObjectsFindTheirMostDerivedRegisteredClass) {
  class TUnregistered : public TMarker {
   public:
    using TMarker::TMarker;
  };
  class TLater : public TEdit {
   public:
    using TEdit::TEdit;
  };
  TClassRegistry& registry = TClassRegistry::Instance();
  // Registered again here so that this test does not depend on the one above having run.
  RegisterComponentClass<TMarker>("TMarker", "TEdit");
  TUnregistered unregistered(nullptr);
  TLater later(nullptr);
  EXPECT_EQ(registry.ForObject(&unregistered)->Name, "TMarker");
  EXPECT_EQ(registry.ForObject(&unregistered)->Name, "TMarker");
  // This lookup has to come before TLater is registered; otherwise the last check would not show
  // that an earlier answer is replaced.
  EXPECT_EQ(registry.ForObject(&later)->Name, "TEdit");
  RegisterComponentClass<TLater>("TLater", "TEdit");
  EXPECT_EQ(registry.ForObject(&later)->Name, "TLater");
}

}  // namespace

}  // namespace streaming_test
