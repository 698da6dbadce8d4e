// CKey: the base of every key. A key carries its own crypto environment, a
// clone of the one it was made in, so that later changes to the caller's
// environment do not reach it, and a name.
#pragma once

#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/cryptoenv.h"

class QOCRY32_API CKey {
 public:
  // The environment is cloned with CCryptoEnv's clone constructor (its
  // configuration without running state); a null env gives an empty one.
  // The name is copied.
  CKey(CCryptoEnv* env, const JString& name);
  // A copy must clone the environment, never share it: the subclasses that
  // can be copied do so through the constructor above.
  CKey(const CKey&) = delete;
  CKey& operator=(const CKey&) = delete;
  // Deletes the environment clone, nothing that it names.
  virtual ~CKey();

  // The key's own environment.
  virtual CCryptoEnv* keysEnv() const { return m_env; }
  JString name() const { return m_name; }

 private:
  CCryptoEnv* m_env;
  JString m_name;
};
