// Log identifiers: the process, module and level of a log record.
#pragma once

#include <ostream>

#include "platform/qoutil/qoutil.h"
#include "security/system/qosysapi.h"

// Names a process, a module or a level of a log record. Identifiers are equal
// when their hashes are; the name only serves output.
class QOSYSTEM32_API CLogID : public CHashID {
 public:
  // Hash 0, name "noname".
  CLogID();
  // The hash of the name, and the name.
  CLogID(const char* name);
  // The given hash, name "noname".
  explicit CLogID(unsigned int hash);
  CLogID(const CLogID& other);
  CLogID& operator=(const CLogID& other);
  ~CLogID() override;

  JString asString() const;
  // The hash as 4 bytes, least significant first.
  void write(std::ostream& out) const;

 private:
  JString m_name;
};
