// The scope holders: each deletes the object it holds when it goes out of
// scope, on every path out of the block. CScopedKey, CScopedRec,
// CScopedCert, CScopedAlg and CScopedCryBlk are the one holder under the
// names of what they hold (keys, store records, certificates, algorithm
// objects, crypto blocks); the held type comes from the constructor:
//   CScopedAlg digest(CDigestAlg::NewDigestAlg(name));
#pragma once

template <class T>
class CScopedHolder {
 public:
  explicit CScopedHolder(T* object = nullptr) : m_object(object) {}
  CScopedHolder(const CScopedHolder&) = delete;
  CScopedHolder& operator=(const CScopedHolder&) = delete;
  ~CScopedHolder() { delete m_object; }

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }
  // Hands the object over: the holder no longer deletes it.
  T* release() {
    T* object = m_object;
    m_object = nullptr;
    return object;
  }

 private:
  T* m_object;
};

template <class T>
using CScopedKey = CScopedHolder<T>;
template <class T>
using CScopedRec = CScopedHolder<T>;
template <class T>
using CScopedCert = CScopedHolder<T>;
template <class T>
using CScopedAlg = CScopedHolder<T>;
template <class T>
using CScopedCryBlk = CScopedHolder<T>;
