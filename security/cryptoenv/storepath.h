// Store specifications as the callers write them ("<folder>\users.db") and
// the files they name (not part of the library's interface).
#pragma once

#include <string>

#include "platform/qoutil/qoutil.h"

namespace qocry_detail {

// The native path of a store specification: backslashes become slashes and
// every existing part of the path takes its spelling on disk, whatever the
// letter case asked for; parts that do not exist keep the spelling given.
std::string storePath(const JString& spec);

}  // namespace qocry_detail
