// Objects, components, method pointers and string lists.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rtl/sysutils.h"

// ---------------------------------------------------------------------- sets

// A set of a small enumeration, as the library's "set of" types.
template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items) {
    for (E e : items) bits_ |= Bit(e);
  }
  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr TSet& Include(E e) {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr TSet& Exclude(E e) {
    bits_ &= ~Bit(e);
    return *this;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TSet operator+(TSet o) const { return FromBits(bits_ | o.bits_); }
  constexpr TSet operator-(TSet o) const { return FromBits(bits_ & ~o.bits_); }
  constexpr TSet operator*(TSet o) const { return FromBits(bits_ & o.bits_); }
  constexpr bool operator==(const TSet&) const = default;
  constexpr std::uint64_t Bits() const { return bits_; }
  static constexpr TSet FromBits(std::uint64_t b) {
    TSet s;
    s.bits_ = b;
    return s;
  }

 private:
  static constexpr std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<unsigned>(e); }
  std::uint64_t bits_ = 0;
};

// ----------------------------------------------------------------- TObject

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  // The class name of the object's run-time class ("TEdit", "TMainForm").
  std::string ClassName() const;
  bool ClassNameIs(const std::string& name) const;
  template <class T>
  bool InheritsFrom() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }
  // Runs BeforeDestruction, then destroys the object. Use this (or
  // FreeAndNil) rather than delete, so that destruction events see the whole object.
  void Free();
  virtual void BeforeDestruction() {}
  virtual void AfterConstruction() {}
};

// Run-time class tests: "obj is T" and "obj as T".
template <class T>
bool Is(const TObject* obj) {
  return dynamic_cast<const T*>(obj) != nullptr;
}
template <class T>
T* As(TObject* obj) {
  if (obj == nullptr) return nullptr;
  T* t = dynamic_cast<T*>(obj);
  if (t == nullptr) throw EInvalidCast("Invalid class typecast");
  return t;
}
template <class T>
void FreeAndNil(T*& obj) {
  T* o = obj;
  obj = nullptr;
  if (o != nullptr) o->Free();
}

// ------------------------------------------------------------- TEvent

// A method pointer: the code (a member function or any callable) and the
// object it is called on. It counts as set (Assigned) when its code is set;
// Clear sets code and object to null.
template <class Sig>
class TEvent;

template <class R, class... A>
class TEvent<R(A...)> {
 public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}
  template <class T, class U>
  requires std::is_base_of_v<U, T> TEvent(T* object, R (U::*method)(A...))
      : data_(object),
        code_(method == nullptr ? std::function<R(A...)>() : std::function<R(A...)>([object, method](A... args) -> R {
          return (static_cast<U*>(object)->*method)(std::forward<A>(args)...);
        })) {
    static_assert(sizeof(method) <= sizeof(id_), "member pointer too large");
    if (method != nullptr) {
      std::memcpy(id_.data(), &method, sizeof(method));
      has_id_ = true;
    }
  }
  // Code without an object part (tests, glue code).
  explicit TEvent(std::function<R(A...)> code) : code_(std::move(code)) {}

  bool Assigned() const { return static_cast<bool>(code_); }
  explicit operator bool() const { return Assigned(); }
  void Clear() {
    data_ = nullptr;
    code_ = nullptr;
    has_id_ = false;
    id_.fill(0);
  }
  void* Data() const { return data_; }
  R operator()(A... args) const { return code_(std::forward<A>(args)...); }
  // Same code on the same object. Method pointers made from a member
  // function compare by that function; other code compares unequal unless
  // both are empty.
  bool operator==(const TEvent& o) const {
    if (!Assigned() || !o.Assigned()) return Assigned() == o.Assigned();
    return has_id_ && o.has_id_ && data_ == o.data_ && id_ == o.id_;
  }

 private:
  void* data_ = nullptr;
  std::function<R(A...)> code_;
  std::array<unsigned char, 2 * sizeof(void*)> id_{};
  bool has_id_ = false;
};

template <class Sig>
bool Assigned(const TEvent<Sig>& e) {
  return e.Assigned();
}
inline bool Assigned(const void* p) { return p != nullptr; }

using TNotifyEvent = TEvent<void(TObject* Sender)>;

// -------------------------------------------------------------- TPersistent

class TPersistent : public TObject {
 public:
  // Copies the contents of another object; EConvertError when the classes do not fit.
  virtual void Assign(TPersistent* source);
};

// --------------------------------------------------------------- TComponent

enum TComponentStateItem {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups
};
using TComponentState = TSet<TComponentStateItem>;
enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  // Names are empty or identifiers, unique (letter case ignored) among the
  // components of one owner; EComponentError otherwise.
  virtual void SetName(const std::string& name);
  int Tag = 0;

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  TComponent* FindComponent(const std::string& name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees the owned components, the last created first.
  void DestroyComponents();

  TComponentState ComponentState() const { return state_; }
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  void BeforeDestruction() override;
  // Marks the component as being destroyed (csDestroying) and tells the owned ones.
  virtual void Destroying();

  // Loading from a form resource: csLoading is set while the component is read;
  // Loaded runs for every component read, once the whole tree stands.
  void SetLoading(bool loading);
  virtual void Loaded();
  // A component read inside another one that is not its parent window (a
  // menu item inside a menu) is handed to it here.
  virtual void SetParentComponent(TComponent* parent) { (void)parent; }

 protected:
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void NotifyOwnerTree(TComponent* component, TOperation operation);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> free_notifies_;
  TComponentState state_;
};

// ---------------------------------------------------------- string lists

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
 public:
  TStrings() = default;
  ~TStrings() override;

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const;
  std::string& operator[](int index);
  const std::string& operator[](int index) const { return Strings(index); }
  virtual void Put(int index, const std::string& s);
  TObject* Objects(int index) const;
  void PutObject(int index, TObject* object);

  virtual int Add(const std::string& s);
  virtual int AddObject(const std::string& s, TObject* object);
  void AddStrings(const TStrings* other);
  void Append(const std::string& s) { Add(s); }
  virtual void Insert(int index, const std::string& s);
  virtual void InsertObject(int index, const std::string& s, TObject* object);
  virtual void Delete(int index);
  virtual void Clear();
  void Exchange(int a, int b);
  void Move(int from, int to);
  // Position of the first line equal to s (letter case ignored); -1 when none.
  virtual int IndexOf(const std::string& s) const;
  int IndexOfObject(const TObject* object) const;

  // Lines joined by CR LF (each line ended); setting splits at CR, LF or CR LF.
  std::string Text() const;
  void SetText(const std::string& text);
  std::string CommaText() const;
  void SetCommaText(const std::string& text);
  // "name=value" lines.
  std::string Names(int index) const;
  std::string Values(const std::string& name) const;
  void SetValue(const std::string& name, const std::string& value);
  int IndexOfName(const std::string& name) const;

  void BeginUpdate();
  void EndUpdate();
  bool LoadFromFile(const std::string& fileName);  // false when unreadable
  bool SaveToFile(const std::string& fileName) const;
  void Assign(TPersistent* source) override;
  bool Equals(const TStrings* other) const;

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  void Changing();
  virtual void Changed();
  void CheckIndex(int index) const;
  std::vector<Item> items_;
  int update_count_ = 0;
};

class TStringList;
using TStringListSortCompare = int (*)(TStringList* list, int index1, int index2);

class TStringList : public TStrings {
 public:
  TStringList() = default;

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates = dupIgnore;
  bool CaseSensitive = false;

  int Add(const std::string& s) override;
  int AddObject(const std::string& s, TObject* object) override;
  void Insert(int index, const std::string& s) override;
  void InsertObject(int index, const std::string& s, TObject* object) override;
  void Put(int index, const std::string& s) override;
  int IndexOf(const std::string& s) const override;
  // Binary search in a sorted list: true when found; index is the position
  // found or the one where s belongs.
  bool Find(const std::string& s, int& index) const;
  virtual void Sort();
  void CustomSort(TStringListSortCompare compare);

 protected:
  int CompareStrings(const std::string& a, const std::string& b) const;

 private:
  bool sorted_ = false;
};
