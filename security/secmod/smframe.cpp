#include "security/secmod/smframe.h"

#include <string>

#include "security/secmod/secmodule.h"

namespace smframe {

CSecurityModule* module() { return CSecurityModule::Instance(); }

short enter(CPod* pod, Needs needs) {
  if (!module() || !pod) return kNoSession;
  if (needs >= ENVIRONMENT && !pod->cryptoEnv()) return kNoEnvironment;
  if (needs >= LOGGED_IN_USER && !pod->loggedInUser()) return kNotLoggedIn;
  return 0;
}

short nullArgument(CPod* pod, const char* file, int line, const char* function, const char* argument) {
  const std::string text = std::string(function) + " - NULL " + argument;
  return fail<InterfaceError>(pod, file, line, 3, text.c_str());
}

short notImplemented(CPod* pod, const char* file, int line) {
  return fail<InternalError>(pod, file, line, 6, "notImplemented");
}

}  // namespace smframe
