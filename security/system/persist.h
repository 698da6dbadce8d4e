// Persistent objects: the class identifier, the object base, and the class
// registry through which a stream rebuilds an object from its identifier.
#pragma once

#include <map>

#include "platform/qoutil/qoutil.h"
#include "security/system/qosysapi.h"

class CPersistantStream;

// A class identifier: the 32-bit hash of the class name, with the name, or a
// bare hash (as read from a native stream) that matches any name of that hash.
class QOSYSTEM32_API CObjectID : public CHashID {
 public:
  // The null identifier: the name "NULL", which stands for "no object".
  CObjectID();
  CObjectID(const char* name);
  explicit CObjectID(unsigned int hash);
  CObjectID(const CObjectID& other);
  CObjectID& operator=(const CObjectID& other);
  ~CObjectID() override;

  using CHashID::operator<;
  using CHashID::operator==;
  // By hash as unsigned numbers; with equal hashes by name when both have
  // one, else neither is less.
  virtual bool operator<(const CObjectID& other) const;
  // Equal hashes, and equal names when both have one.
  virtual bool operator==(const CObjectID& other) const;
  // The name, or null for an identifier made from a bare hash.
  virtual const char* string() const;
  operator const char*() const { return string(); }

 private:
  JString m_name;
  int m_hasName;
};

// An object that can be written to a persistent stream and rebuilt from it.
class QOSYSTEM32_API CPersistant {
 public:
  CPersistant() = default;
  CPersistant(const CPersistant&) {}
  CPersistant& operator=(const CPersistant&) { return *this; }
  virtual ~CPersistant();

  virtual CObjectID id() const = 0;
  virtual void read(CPersistantStream& stream) = 0;
  virtual void write(CPersistantStream& stream) = 0;
  // write() when the stream is writing, else read().
  virtual void exchange(CPersistantStream& stream);
};

// Makes a new object of one registered class; the caller owns it.
using CPersistantFactory = CPersistant* (*)();

// The class registry of the process. It exists while any CPersistanceManager
// exists and always knows CStreamableException. It takes no lock: register
// classes before several threads use persistent streams.
class QOSYSTEM32_API CPersistanceManagerImp {
 public:
  CPersistanceManagerImp(const CPersistanceManagerImp& other);
  CPersistanceManagerImp& operator=(const CPersistanceManagerImp& other);

 protected:
  friend class CPersistanceManager;

  CPersistanceManagerImp();
  ~CPersistanceManagerImp();

  void registerObject(const CObjectID& id, CPersistantFactory factory);
  CPersistant* createObject(const CObjectID& id);
  CObjectID nullID() const { return m_nullID; }

  // The registry of the process, null while there is none.
  static CPersistanceManagerImp* m_Self;

 private:
  struct Less {
    bool operator()(const CObjectID& a, const CObjectID& b) const { return a < b; }
  };

  void addReference() { ++m_references; }
  // True when that was the last reference.
  bool removeReference() { return --m_references == 0; }

  std::map<CObjectID, CPersistantFactory, Less> m_factories;
  unsigned int m_references;
  CObjectID m_nullID;
};

// A handle on the class registry: the first one creates it, the last one
// destroys it with every registration it holds.
class QOSYSTEM32_API CPersistanceManager {
 public:
  CPersistanceManager();
  CPersistanceManager(const CPersistanceManager& other);
  CPersistanceManager& operator=(const CPersistanceManager&) { return *this; }
  ~CPersistanceManager();

  // A second factory under the same identifier replaces the first.
  void registerObject(const CObjectID& id, CPersistantFactory factory);
  // A new object of the identifier's class, or null for the null identifier
  // and for an unregistered class. The caller owns the object.
  CPersistant* createObject(const CObjectID& id);
  CObjectID nullID() const;
};
