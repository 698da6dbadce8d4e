/*
 * Implements run-time class names, the component ownership tree and the string lists. A component
 * has at most one owner, which frees it on its own destruction; free-notification links are
 * mutual, so either side learns when the other goes. Insertions and removals travel from the owner
 * down its tree as Notification calls, unless the owner is already marked csDestroying. The string
 * lists keep text and object pairs in items_; their editing methods call Changing before and
 * Changed after, and the outermost EndUpdate reports a batch with one OnChange. The objects are
 * borrowed: the lists never delete them.
 */
#include "platform/rtl/classes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/rtl/internal.h"
#include "platform/win32/win32.h"

namespace rtl_internal {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns a malloc buffer, hence std::free as the deleter; on failure the mangled
  // name is used as it is.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && d ? d.get() : mangled;
  // Drop template arguments and namespaces: the class's own name.
  if (const std::size_t lt = name.find('<'); lt != std::string::npos) name.resize(lt);
  // This must follow the cut at '<': "ns::TBox<other::T>" gives "ns::TBox" and then "TBox", while
  // the other order would leave "T>".
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

}  // namespace rtl_internal

// ----------------------------------------------------------------- TObject

TObject::~TObject() = default;

// typeid on a polymorphic object yields its run-time class; inside a constructor or destructor
// that is only the class being built or torn down at that moment.
std::string TObject::ClassName() const { return rtl_internal::Demangle(typeid(*this).name()); }

bool TObject::ClassNameIs(const std::string& name) const { return SameText(ClassName(), name); }

// The object must come from new, as it deletes itself. BeforeDestruction is virtual and runs
// first, because once delete begins the derived parts go one by one.
void TObject::Free() {
  BeforeDestruction();
  delete this;
}

// The fallback when no derived Assign accepts the source; TStrings::Assign ends here for a foreign
// class and for null, which is reported as "nil".
void TPersistent::Assign(TPersistent* source) {
  const std::string from = source == nullptr ? "nil" : source->ClassName();
  throw EConvertError("Cannot assign a " + from + " to a " + ClassName());
}

// --------------------------------------------------------------- TComponent

namespace {

// ASCII only, whatever the locale: "Button_1" passes, "1Button" and "" fail.
bool IsValidIdent(const std::string& s) {
  if (s.empty()) return false;
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!alpha(s[0])) return false;
  for (char c : s)
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

}  // namespace

// The owner is told of the insertion while only the TComponent part exists, so its Notification
// must not rely on the derived class yet.
TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

// The derived destructors have already run, so whoever receives opRemove from here may compare the
// pointer but not use its derived class. The flag is set here too, as a plain delete does not pass
// through Destroying.
TComponent::~TComponent() {
  state_.Include(csDestroying);
  // Those who asked are told first; then the owned components go; then the owner lets go.
  std::vector<TComponent*> notify = std::move(free_notifies_);
  // Must be empty before the loop, so that the RemoveFreeNotification calls coming back from the
  // others find no entry and end at once.
  free_notifies_.clear();
  for (TComponent* c : notify) {
    c->RemoveFreeNotification(this);
    c->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& list = owner_->components_;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The checks come before the assignment, so a throw keeps the old name. Changing only the letter
// case is allowed: FindComponent then finds this component itself.
void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) throw EComponentError("'" + name + "' is not a valid component name");
  if (!name.empty() && owner_ != nullptr) {
    const TComponent* other = owner_->FindComponent(name);
    if (other != nullptr && other != this) throw EComponentError("A component named " + name + " already exists");
  }
  name_ = name;
}

// An empty name matches nothing, as several components may be unnamed.
TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

// The name clash is checked before the old owner lets go, so a throw leaves the component where it
// was. Inserting into the present owner does nothing.
void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr || component->owner_ == this) return;
  if (!component->name_.empty() && FindComponent(component->name_) != nullptr)
    throw EComponentError("A component named " + component->name_ + " already exists");
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
  NotifyOwnerTree(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->owner_ != this) return;
  // Sent while the component is still listed and still has its owner, so handlers see the tree as
  // it was.
  NotifyOwnerTree(component, opRemove);
  components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
  component->owner_ = nullptr;
}

void TComponent::NotifyOwnerTree(TComponent* component, TOperation operation) {
  if (state_.Contains(csDestroying)) return;
  Notification(component, operation);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Unlinking the child before Free keeps its destructor from calling RemoveComponent here.
    // Taking the last entry afresh each round also copes with a child that frees its siblings.
    last->owner_ = nullptr;
    last->Free();
  }
}

// Registers both ways. For A.FreeNotification(B), A stores B and calls B, B stores A and calls A
// again, and A finds B already there and stops. Storing before the call is what ends the
// recursion.
void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  if (std::find(free_notifies_.begin(), free_notifies_.end(), component) == free_notifies_.end()) {
    free_notifies_.push_back(component);
    component->FreeNotification(this);
  }
}

// Undoes both directions. The entry is erased before the call across, so the call that comes back
// finds nothing and returns.
void TComponent::RemoveFreeNotification(TComponent* component) {
  const auto it = std::find(free_notifies_.begin(), free_notifies_.end(), component);
  if (it == free_notifies_.end()) return;
  free_notifies_.erase(it);
  component->RemoveFreeNotification(this);
}

// An override has to call this version, or the free-notification link stays and the owned
// components are not told.
void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component != nullptr) RemoveFreeNotification(component);
  // Tell the owned components too (the last one first, as the list may shrink).
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    // A handler may have removed several components: with i at 4 and 2 left, the walk resumes at
    // 1.
    if (i >= ComponentCount()) i = ComponentCount() - 1;
    if (i < 0) break;
    components_[static_cast<std::size_t>(i)]->Notification(component, operation);
  }
}

void TComponent::BeforeDestruction() {
  if (!state_.Contains(csDestroying)) Destroying();
}

void TComponent::Destroying() {
  if (state_.Contains(csDestroying)) return;
  // Set before the walk, so a repeated call returns at once. Through Free, the whole subtree is
  // marked before its first component is deleted.
  state_.Include(csDestroying);
  for (TComponent* c : components_) c->Destroying();
}

void TComponent::SetLoading(bool loading) {
  if (loading) {
    state_.Include(csLoading);
    state_.Include(csReading);
  } else {
    // Only csReading ends here; csLoading stays set until Loaded, so an override of Loaded has to
    // call the base.
    state_.Exclude(csReading);
  }
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

// ----------------------------------------------------------------- TStrings

TStrings::~TStrings() = default;

void TStrings::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}

const std::string& TStrings::Strings(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].text;
}

std::string& TStrings::operator[](int index) {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].text;
}

void TStrings::Put(int index, const std::string& s) {
  CheckIndex(index);
  Changing();
  items_[static_cast<std::size_t>(index)].text = s;
  Changed();
}

TObject* TStrings::Objects(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].object;
}

void TStrings::PutObject(int index, TObject* object) {
  CheckIndex(index);
  Changing();
  items_[static_cast<std::size_t>(index)].object = object;
  Changed();
}

int TStrings::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStrings::AddObject(const std::string& s, TObject* object) {
  const int at = Count();
  InsertObject(at, s, object);
  return at;
}

// Goes through the virtual AddObject, so a sorted TStringList places each line itself and applies
// Duplicates.
void TStrings::AddStrings(const TStrings* other) {
  if (other == nullptr) return;
  BeginUpdate();
  for (int i = 0; i < other->Count(); ++i) AddObject(other->Strings(i), other->Objects(i));
  EndUpdate();
}

void TStrings::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
  // Unlike in CheckIndex, Count() itself is allowed here and means append.
  if (index < 0 || index > Count()) throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
  Changing();
  items_.insert(items_.begin() + index, Item{s, object});
  Changed();
}

void TStrings::Delete(int index) {
  CheckIndex(index);
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

void TStrings::Clear() {
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

void TStrings::Exchange(int a, int b) {
  CheckIndex(a);
  CheckIndex(b);
  Changing();
  std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
  Changed();
}

// The target is a position in the list after the removal: on A, B, C, D, Move(0, 2) erases A,
// leaving B, C, D, then inserts it at 2, giving B, C, A, D.
void TStrings::Move(int from, int to) {
  if (from == to) return;
  CheckIndex(from);
  CheckIndex(to);
  Changing();
  Item item = items_[static_cast<std::size_t>(from)];
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, item);
  Changed();
}

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (AnsiCompareText(items_[static_cast<std::size_t>(i)].text, s) == 0) return i;
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<std::size_t>(i)].object == object) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string t;
  for (const auto& i : items_) t += i.text + "\r\n";
  return t;
}

// A final line break does not open another line: "a", CR LF, CR LF, "b" gives "a", "" and "b",
// while "a", CR LF gives just "a".
void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  std::string cur;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      Add(cur);
      cur.clear();
      // CR LF counts as one break; without this step the LF would add an empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
    ++i;
  }
  if (!cur.empty()) Add(cur);
  EndUpdate();
}

std::string TStrings::CommaText() const {
  std::string out;
  for (std::size_t n = 0; n < items_.size(); ++n) {
    const std::string& s = items_[n].text;
    // An empty item is written as a pair of quotes, which tells a list of one empty line from an
    // empty list.
    bool quote = s.empty();
    for (char c : s)
      if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"') quote = true;
    if (n > 0) out += ',';
    if (!quote) {
      out += s;
      continue;
    }
    out += '"';
    for (char c : s) {
      out += c;
      if (c == '"') out += '"';
    }
    out += '"';
  }
  return out;
}

// Commas and runs of blanks both separate items: "a b,,c" gives a, b, an empty item and c. A
// quoted item may hold either, with a doubled quote standing for one.
void TStrings::SetCommaText(const std::string& text) {
  BeginUpdate();
  Clear();
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  };
  skip();
  while (i < text.size()) {
    std::string item;
    if (text[i] == '"') {
      ++i;
      // Without a closing quote the item takes the rest of the text.
      while (i < text.size()) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            item += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
    } else {
      while (i < text.size() && static_cast<unsigned char>(text[i]) > ' ' && text[i] != ',') item += text[i++];
    }
    Add(item);
    skip();
    if (i < text.size() && text[i] == ',') {
      ++i;
      skip();
      // A comma at the very end announces one more, empty item: "a," gives a and an empty one.
      if (i >= text.size()) Add("");
    }
  }
  EndUpdate();
}

std::string TStrings::Names(int index) const {
  const std::string& s = Strings(index);
  const std::size_t eq = s.find('=');
  return eq == std::string::npos ? "" : s.substr(0, eq);
}

// The first match wins, and a line without '=' is passed over, even if its whole text equals the
// name.
int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = items_[static_cast<std::size_t>(i)].text;
    const std::size_t eq = s.find('=');
    if (eq != std::string::npos && AnsiCompareText(s.substr(0, eq), name) == 0) return i;
  }
  return -1;
}

std::string TStrings::Values(const std::string& name) const {
  const int i = IndexOfName(name);
  if (i < 0) return "";
  const std::string& s = items_[static_cast<std::size_t>(i)].text;
  // IndexOfName returns only lines that hold '=', so the search succeeds. The first '=' splits:
  // "a=b=c" has the value "b=c".
  return s.substr(s.find('=') + 1);
}

// An empty value removes the line rather than storing "name=". Put is virtual and throws on a
// sorted TStringList, so an existing value cannot be replaced there this way.
void TStrings::SetValue(const std::string& name, const std::string& value) {
  const int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  if (i < 0) {
    Add(name + "=" + value);
  } else {
    Put(i, name + "=" + value);
  }
}

void TStrings::BeginUpdate() {
  if (update_count_++ == 0) Changing();
}

// Calls nest: only the one that brings the count to zero reports, and a surplus call is ignored.
void TStrings::EndUpdate() {
  if (update_count_ > 0 && --update_count_ == 0) Changed();
}

void TStrings::Changing() {
  if (update_count_ == 0 && OnChanging) OnChanging(this);
}

void TStrings::Changed() {
  if (update_count_ == 0 && OnChange) OnChange(this);
}

// The file is read before the list is touched, so a failed read leaves the lines as they were.
bool TStrings::LoadFromFile(const std::string& fileName) {
  std::string data;
  if (!ReadWholeFile(fileName, &data)) return false;
  SetText(data);
  return true;
}

// Mode 0600 lets only the file's owner read and write it.
bool TStrings::SaveToFile(const std::string& fileName) const { return WriteFileAtomically(fileName, Text(), 0600); }

// Copies lines and object pointers, but not the objects, the event handlers or the sort settings.
void TStrings::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TStrings*>(source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  BeginUpdate();
  Clear();
  AddStrings(other);
  EndUpdate();
}

// Order and letter case count; the attached objects do not.
bool TStrings::Equals(const TStrings* other) const {
  if (other == nullptr || other->Count() != Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) != other->Strings(i)) return false;
  return true;
}

// -------------------------------------------------------------- TStringList

int TStringList::CompareStrings(const std::string& a, const std::string& b) const {
  return CaseSensitive ? CompareStr(a, b) : AnsiCompareText(a, b);
}

// The items must already be in CompareStrings order. Looking for d in a, c, e: mid 1 is below, so
// lo becomes 2; mid 2 is above, so hi becomes 1; index is 2, where d belongs.
bool TStringList::Find(const std::string& s, int& index) const {
  int lo = 0;
  int hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int c = CompareStrings(items_[static_cast<std::size_t>(mid)].text, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        // As hi is now mid - 1, this ends the loop with index on the match. With dupAccept the
        // search goes on leftwards and ends at the first equal item.
        if (Duplicates != dupAccept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

int TStringList::IndexOf(const std::string& s) const {
  if (!sorted_) {
    for (int i = 0; i < Count(); ++i)
      if (CompareStrings(items_[static_cast<std::size_t>(i)].text, s) == 0) return i;
    return -1;
  }
  int i = 0;
  return Find(s, i) ? i : -1;
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

// Duplicates matters only while the list is sorted; otherwise the line is appended. With dupIgnore
// the existing position is returned and the passed object is not stored.
int TStringList::AddObject(const std::string& s, TObject* object) {
  int index = Count();
  if (sorted_) {
    if (Find(s, index)) {
      switch (Duplicates) {
        case dupIgnore:
          return index;
        case dupError:
          throw EStringListError("String list does not allow duplicates");
        case dupAccept:
          break;
      }
    }
  }
  // The base version is named because this class's own InsertObject throws on a sorted list.
  TStrings::InsertObject(index, s, object);
  return index;
}

void TStringList::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const std::string& s, TObject* object) {
  if (sorted_) throw EStringListError("Operation not allowed on sorted string list");
  TStrings::InsertObject(index, s, object);
}

void TStringList::Put(int index, const std::string& s) {
  if (sorted_) throw EStringListError("Operation not allowed on sorted string list");
  TStrings::Put(index, s);
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  if (sorted) Sort();
  sorted_ = sorted;
}

// Stable: lines that compare equal, such as "b" and "B" without CaseSensitive, keep their order.
void TStringList::Sort() {
  Changing();
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return CompareStrings(a.text, b.text) < 0; });
  Changed();
}

// The callback gets positions, not texts, and looks them up in the list, so the items must stay
// still while sorting. An order of 2, 0, 1 on a, b, c then yields c, a, b.
void TStringList::CustomSort(TStringListSortCompare compare) {
  if (compare == nullptr || Count() < 2) return;
  Changing();
  // Sort a permutation with the caller's comparison on the untouched list, then apply it.
  std::vector<int> order(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) order[static_cast<std::size_t>(i)] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(this, a, b) < 0; });
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(items_[static_cast<std::size_t>(i)]);
  items_ = std::move(sorted);
  Changed();
}
