/*
 * Implements class identifiers and the registry that turns one into a new object.
 * CPersistanceManager handles share a single reference-counted registry through m_Self and forward
 * their calls to it; the handle that drops the last reference deletes it. Lookup rests on the
 * ordering of CObjectID, under which a bare hash is equivalent to a name with the same hash.
 */
#include "security/system/persist.h"

#include <cstring>

#include "security/system/pstream.h"

namespace {
const char* const kNullName = "NULL";
}

// ---- CObjectID -----------------------------------------------------------

CObjectID::CObjectID() : CObjectID(kNullName) {}

CObjectID::CObjectID(const char* name) : CHashID(CHashID::Hash(name)), m_name(name), m_hasName(1) {}

CObjectID::CObjectID(unsigned int hash) : CHashID(hash), m_hasName(0) {}

CObjectID::CObjectID(const CObjectID& other) = default;

CObjectID& CObjectID::operator=(const CObjectID& other) = default;

CObjectID::~CObjectID() = default;

bool CObjectID::operator<(const CObjectID& other) const {
  if (m_hash != other.m_hash) return m_hash < other.m_hash;
  if (!m_hasName || !other.m_hasName) return false;
  return m_name.compareTo(other.m_name) == -1;
}

bool CObjectID::operator==(const CObjectID& other) const {
  if (m_hash != other.m_hash) return false;
  if (!m_hasName || !other.m_hasName) return true;
  return m_name.length() == other.m_name.length() &&
         std::memcmp(m_name.c_str(), other.m_name.c_str(), m_name.length()) == 0;
}

const char* CObjectID::string() const { return m_hasName ? m_name.c_str() : nullptr; }

// ---- CPersistant ---------------------------------------------------------

CPersistant::~CPersistant() = default;

void CPersistant::exchange(CPersistantStream& stream) {
  if (stream.mode() == CPersistantStream::WRITE)
    write(stream);
  else
    read(stream);
}

// ---- The registry --------------------------------------------------------

CPersistanceManagerImp* CPersistanceManagerImp::m_Self = nullptr;

CPersistanceManagerImp::CPersistanceManagerImp() : m_references(1), m_nullID(kNullName) {
  // Must precede the handle, whose constructor would otherwise find no registry and create
  // another, without end. The handle raises the count from 1 to 2 and its destructor brings it
  // back to 1, so nothing is deleted here.
  m_Self = this;
  CPersistanceManager handle;
  handle.registerObject(CObjectID("CStreamableException"), &CStreamableException::Create);
}

CPersistanceManagerImp::CPersistanceManagerImp(const CPersistanceManagerImp& other) = default;

CPersistanceManagerImp& CPersistanceManagerImp::operator=(const CPersistanceManagerImp& other) = default;

CPersistanceManagerImp::~CPersistanceManagerImp() {
  // Destroying a copy of the registry must not clear the pointer to the one in use.
  if (m_Self == this) m_Self = nullptr;
}

void CPersistanceManagerImp::registerObject(const CObjectID& id, CPersistantFactory factory) {
  m_factories.insert_or_assign(id, factory);
}

CPersistant* CPersistanceManagerImp::createObject(const CObjectID& id) {
  // The bare hash of "NULL" matches too, since names are compared only when both sides have one.
  if (id == m_nullID) return nullptr;
  auto it = m_factories.lower_bound(id);
  // lower_bound gives the first key not less than id, so a match is still to be checked: with keys
  // of hash 5 and 9, looking up 7 lands on 9, and 7 < 9 means unregistered.
  if (it == m_factories.end() || id < it->first) return nullptr;
  return it->second();
}

CPersistanceManager::CPersistanceManager() {
  if (!CPersistanceManagerImp::m_Self)
    new CPersistanceManagerImp();  // sets m_Self, one reference: ours
  else
    CPersistanceManagerImp::m_Self->addReference();
}

// Delegates so that the copy holds a reference of its own.
CPersistanceManager::CPersistanceManager(const CPersistanceManager&) : CPersistanceManager() {}

CPersistanceManager::~CPersistanceManager() {
  if (CPersistanceManagerImp::m_Self->removeReference()) delete CPersistanceManagerImp::m_Self;
}

void CPersistanceManager::registerObject(const CObjectID& id, CPersistantFactory factory) {
  CPersistanceManagerImp::m_Self->registerObject(id, factory);
}

CPersistant* CPersistanceManager::createObject(const CObjectID& id) {
  return CPersistanceManagerImp::m_Self->createObject(id);
}

CObjectID CPersistanceManager::nullID() const { return CPersistanceManagerImp::m_Self->nullID(); }
