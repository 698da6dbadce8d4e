// Form resources: the text form of a component tree, the class registry that
// turns class names into components and property names into setters, and
// the per-class bindings of a form class (component fields, handler names,
// message handlers).
//
// A form resource:
//   object MainForm: TMainForm
//     Left = 8
//     Caption = 'Morvane''2001'#13'second line'
//     Font.Style = [fsBold]
//     OnCreate = FormCreate
//     object Edit1: TEdit
//       Text = 'abc'
//     end
//   end
// Values: integers (also $hex), reals, strings ('quoted', #code, joined
// with + across lines), identifiers, sets [a, b], lists ( ... ), binary
// { hex }, collections < item ... end >. Properties are applied in the
// order written.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/win32/wintypes.h"

struct TMessage;

// ---------------------------------------------------------------- resources

// Resources compiled into the program: type ("FORM", "SCRIPT", "BITMAP" ...)
// and name, letter case ignored. Registering the same name again replaces it.
void RegisterResource(const std::string& type, const std::string& name, std::string_view data);
// The same for bytes compiled into the program, which stay for the life of
// the process: the resource is a view of them, not a copy.
void RegisterStaticResource(const std::string& type, const std::string& name, std::string_view data);
bool FindResource(const std::string& type, const std::string& name, std::string_view* data);
std::vector<std::string> ResourceNames(const std::string& type);
// The form resource of a class: the resource named after the class, else the
// one whose root object is of that class.
bool FindFormResource(const std::string& className, std::string_view* data);

// ------------------------------------------------------------------- values

struct TPropValue {
  enum Kind { vaInt, vaFloat, vaString, vaIdent, vaSet, vaList, vaBinary, vaCollection };
  using Item = std::vector<std::pair<std::string, TPropValue>>;
  Kind kind = vaInt;
  long long Int = 0;
  long double Float = 0;
  std::string Str;               // string text, identifier, or binary bytes
  std::vector<std::string> Set;  // set members
  std::vector<TPropValue> List;  // list items
  std::vector<Item> Items;       // collection items
  int Line = 0;
};

class TReader;
using TPropSetter = std::function<void(TObject* target, const TPropValue& value, TReader& reader)>;

struct TextLess {
  bool operator()(const std::string& a, const std::string& b) const { return CompareText(a, b) < 0; }
};

// ------------------------------------------------------------ class registry

class TClassInfo {
 public:
  std::string Name;
  const TClassInfo* Parent = nullptr;
  int Depth = 0;
  std::function<TComponent*(TComponent* owner)> Create;  // null for classes not made by name
  std::function<bool(const TObject*)> IsInstance;
  std::map<std::string, TPropSetter, TextLess> Properties;
  // The setter of a property of this class or an ancestor; null when none.
  const TPropSetter* FindProperty(const std::string& name) const;
};

class TClassRegistry {
 public:
  static TClassRegistry& Instance();
  TClassInfo& Add(const std::string& name, const std::string& parent);
  const TClassInfo* Find(const std::string& name) const;
  // The most derived registered class of an object.
  const TClassInfo* ForObject(const TObject* object) const;

 private:
  TClassRegistry();
  std::map<std::string, std::unique_ptr<TClassInfo>, TextLess> classes_;
  // ForObject's answers by dynamic type, forgotten whenever a class is added.
  mutable std::map<std::type_index, const TClassInfo*> by_type_;
};

// Names of an enumeration's values, in order, for reading identifiers.
template <class E>
struct TEnumNames;  // specialise with: static const std::vector<std::string>& Get();

#define VCL_ENUM_NAMES(E, ...)                                  \
  template <>                                                   \
  struct TEnumNames<E> {                                        \
    static const std::vector<std::string>& Get() {              \
      static const std::vector<std::string> names{__VA_ARGS__}; \
      return names;                                             \
    }                                                           \
  };

// One object of a form resource as written: its class, its name, how deep it
// lies (the root 0) and its properties in the order written.
struct TFormObjectText {
  std::string ClassName;
  std::string Name;
  int Depth = 0;
  std::vector<std::pair<std::string, TPropValue>> Properties;
  // The value of a property, null when the resource does not write it.
  const TPropValue* Property(const std::string& name) const;
};
// Every object of a form resource, the root first, each followed by the
// objects written inside it; EReadError on a malformed resource.
std::vector<TFormObjectText> ReadFormObjects(std::string_view text);

class TReader {
 public:
  TReader(TComponent* root, const struct TFormBindings* bindings);
  TComponent* Root() const { return root_; }
  // The method pointer of a handler name of the root's class.
  template <class Sig>
  TEvent<Sig> Handler(const std::string& name);
  // Runs once the whole tree is read (component references).
  void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
  // A component of the root by name ("Edit1", or the root's own name); null when none.
  TComponent* FindComponent(const std::string& name) const;
  [[noreturn]] void Error(const std::string& message) const;

  // Conversions used by setters; they raise EReadError on a value of the wrong kind.
  long long AsInt(const TPropValue& v) const;
  bool AsBool(const TPropValue& v) const;
  long double AsFloat(const TPropValue& v) const;
  std::string AsString(const TPropValue& v) const;
  const std::string& AsIdent(const TPropValue& v) const;
  int AsEnum(const TPropValue& v, const std::vector<std::string>& names) const;
  std::vector<std::string> AsStrings(const TPropValue& v) const;

  // Reads a resource into the root and everything below it.
  void ReadRoot(std::string_view text);
  // The objects of a resource as written, without making any of them.
  static std::vector<TFormObjectText> Objects(std::string_view text);

  std::string context_;  // "Edit1.Text" while a property is set

 private:
  struct Parser;
  TComponent* root_;
  const struct TFormBindings* bindings_;
  std::vector<std::function<void()>> fixups_;
};

// Bindings of one component class (usually a form): its component fields,
// its handlers by name and its message handlers.
struct TFormBindings {
  struct HandlerEntry {
    std::type_index type;
    std::function<std::any(TComponent* root)> make;
  };
  std::map<std::string, std::function<void(TComponent* root, TComponent* component)>, TextLess> Fields;
  std::map<std::string, HandlerEntry, TextLess> Handlers;
  std::vector<std::pair<UINT, std::function<void(TComponent* root, TMessage& message)>>> Messages;
};

template <class Sig>
TEvent<Sig> TReader::Handler(const std::string& name) {
  if (bindings_ == nullptr) Error("Method '" + name + "' not found");
  const auto it = bindings_->Handlers.find(name);
  if (it == bindings_->Handlers.end()) Error("Method '" + name + "' not found");
  if (it->second.type != std::type_index(typeid(TEvent<Sig>)))
    Error("Method '" + name + "' does not match the event's parameters");
  return std::any_cast<TEvent<Sig>>(it->second.make(root_));
}

// Declares the bindings of a class T: used inside `static void Publish(TBinder<T>& b)`.
template <class T>
class TBinder {
 public:
  explicit TBinder(TFormBindings& b) : b_(b) {}
  // A pointer member (of T or of a base of T) set to the component of that
  // name once it is created.
  template <class U, class C>
  TBinder& Field(const std::string& name, U* C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    b_.Fields[name] = [member, name](TComponent* root, TComponent* component) {
      U* typed = dynamic_cast<U*>(component);
      if (typed == nullptr) throw EReadError("Field " + name + " does not fit the class " + component->ClassName());
      static_cast<T*>(root)->*member = typed;
    };
    return *this;
  }
  template <class R, class U, class... A>
  TBinder& Handler(const std::string& name, R (U::*method)(A...)) {
    static_assert(std::is_base_of_v<U, T>);
    b_.Handlers.insert_or_assign(
        name, TFormBindings::HandlerEntry{std::type_index(typeid(TEvent<R(A...)>)), [method](TComponent* root) {
                                            return std::any(TEvent<R(A...)>(static_cast<T*>(root), method));
                                          }});
    return *this;
  }
  template <class U>
  TBinder& Message(UINT msg, void (U::*method)(TMessage&)) {
    b_.Messages.emplace_back(msg, [method](TComponent* root, TMessage& m) { (static_cast<T*>(root)->*method)(m); });
    return *this;
  }

 private:
  TFormBindings& b_;
};

template <class T>
concept HasPublish = requires(TBinder<T>& b) {
  T::Publish(b);
};

template <class T>
const TFormBindings& BindingsOf() {
  static const TFormBindings bindings = [] {
    TFormBindings b;
    if constexpr (HasPublish<T>) {
      TBinder<T> binder(b);
      T::Publish(binder);
    }
    return b;
  }();
  return bindings;
}

// Registers a component class for the loader, with its properties.
template <class T>
class TClassBuilder {
 public:
  explicit TClassBuilder(TClassInfo& info) : info_(info) {}
  TClassBuilder& Custom(const std::string& name, std::function<void(T*, const TPropValue&, TReader&)> set) {
    info_.Properties[name] = [set](TObject* o, const TPropValue& v, TReader& r) { set(static_cast<T*>(o), v, r); };
    return *this;
  }
  TClassBuilder& Int(const std::string& name, std::function<void(T*, int)> set) {
    return Custom(name, [set](T* o, const TPropValue& v, TReader& r) { set(o, static_cast<int>(r.AsInt(v))); });
  }
  TClassBuilder& Bool(const std::string& name, std::function<void(T*, bool)> set) {
    return Custom(name, [set](T* o, const TPropValue& v, TReader& r) { set(o, r.AsBool(v)); });
  }
  TClassBuilder& String(const std::string& name, std::function<void(T*, const std::string&)> set) {
    return Custom(name, [set](T* o, const TPropValue& v, TReader& r) { set(o, r.AsString(v)); });
  }
  template <class E>
  TClassBuilder& Enum(const std::string& name, std::function<void(T*, E)> set) {
    return Custom(name, [set](T* o, const TPropValue& v, TReader& r) {
      set(o, static_cast<E>(r.AsEnum(v, TEnumNames<E>::Get())));
    });
  }
  template <class E>
  TClassBuilder& Set(const std::string& name, std::function<void(T*, TSet<E>)> set) {
    return Custom(name, [set](T* o, const TPropValue& v, TReader& r) {
      if (v.kind != TPropValue::vaSet) r.Error("Invalid property value");
      TSet<E> s;
      for (const auto& m : v.Set) {
        TPropValue id;
        id.kind = TPropValue::vaIdent;
        id.Str = m;
        s.Include(static_cast<E>(r.AsEnum(id, TEnumNames<E>::Get())));
      }
      set(o, s);
    });
  }
  template <class Sig>
  TClassBuilder& Event(const std::string& name, TEvent<Sig> T::*member) {
    return Custom(
        name, [member](T* o, const TPropValue& v, TReader& r) { o->*member = r.template Handler<Sig>(r.AsIdent(v)); });
  }
  // A reference to another component of the root, set once the tree is read.
  template <class U>
  TClassBuilder& Reference(const std::string& name, std::function<void(T*, U*)> set) {
    return Custom(name, [set](T* o, const TPropValue& v, TReader& r) {
      const std::string target = r.AsIdent(v);
      const std::string where = r.context_;
      r.Defer([o, set, target, where, &r]() {
        U* u = dynamic_cast<U*>(r.FindComponent(target));
        if (u == nullptr) throw EReadError("Error reading " + where + ": invalid reference '" + target + "'");
        set(o, u);
      });
    });
  }
  // Accepted and left without effect (properties of the window system that
  // have no meaning here).
  TClassBuilder& Ignore(const std::string& name) {
    return Custom(name, [](T*, const TPropValue&, TReader&) {});
  }

 private:
  TClassInfo& info_;
};

// Registers class T (derived from the registered class `parent`) under `name`.
// Classes with a constructor T(TComponent*) can be created by name.
template <class T>
TClassInfo& RegisterComponentClass(const std::string& name, const std::string& parent,
                                   const std::function<void(TClassBuilder<T>&)>& describe = nullptr) {
  TClassInfo& info = TClassRegistry::Instance().Add(name, parent);
  info.IsInstance = [](const TObject* o) { return dynamic_cast<const T*>(o) != nullptr; };
  if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>) {
    info.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
  }
  if (describe) {
    TClassBuilder<T> b(info);
    describe(b);
  }
  return info;
}

namespace vcl_internal {
// Loads the form resource of a component made by Create (forms other than
// TForm itself must have one) and installs its message handlers.
void InitComponent(TComponent* component, const std::string& className, bool needsResource,
                   const TFormBindings& bindings);
bool IsPlainFormClass(const std::type_info& type);
std::string ClassNameOf(const std::type_info& type);
bool IsFormType(const TComponent* component);
}  // namespace vcl_internal

// Creates a component as the library does: construction, then (for a form
// class) its form resource read into it with its handlers bound, Loaded,
// then AfterConstruction (a form's OnCreate). `constructed` sees the object
// right after construction (a reference variable set before loading).
template <class T, class OnConstructed = std::nullptr_t>
T* Create(TComponent* owner, OnConstructed constructed = nullptr) {
  T* object = new T(owner);
  try {
    if constexpr (!std::is_same_v<OnConstructed, std::nullptr_t>) constructed(object);
    const bool needs = vcl_internal::IsFormType(object) && !vcl_internal::IsPlainFormClass(typeid(T));
    vcl_internal::InitComponent(object, vcl_internal::ClassNameOf(typeid(T)), needs, BindingsOf<T>());
    object->AfterConstruction();
  } catch (...) {
    object->Free();
    throw;
  }
  return object;
}

// Creates a form without reading any resource (a form built in code).
template <class T>
T* CreateNew(TComponent* owner) {
  T* object = new T(owner);
  try {
    vcl_internal::InitComponent(object, vcl_internal::ClassNameOf(typeid(T)), false, BindingsOf<T>());
    object->AfterConstruction();
  } catch (...) {
    object->Free();
    throw;
  }
  return object;
}
