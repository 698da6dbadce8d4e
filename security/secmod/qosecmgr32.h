// QOSECMGR32: the security module: the process-wide module with its
// algorithms, generators and internal environment, its sessions, and the
// exported Sm functions.
#pragma once

#include "security/secmod/certbuilder.h"
#include "security/secmod/pod.h"
#include "security/secmod/qosecmgrapi.h"
#include "security/secmod/secmodule.h"
#include "security/secmod/smapi.h"
