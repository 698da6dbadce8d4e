// For the sanitizer build of the tests over an ODBC data source: the SQLite
// ODBC driver loads libodbcinst at each connection to read odbc.ini and
// unloads it again, so that what libodbcinst keeps for the process (its
// copy of the ini files) is left behind unreachable and counts as leaked.
// Holding libodbcinst loaded for the whole test process keeps that memory
// reachable; our own allocations are checked as before.
#include <dlfcn.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVANE_ODBC_HOLD_ODBCINST 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MORVANE_ODBC_HOLD_ODBCINST 1
#endif

#ifdef MORVANE_ODBC_HOLD_ODBCINST
namespace {
[[maybe_unused]] void* const heldOdbcinst = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_GLOBAL);
}  // namespace
#endif
