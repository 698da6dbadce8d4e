// QOSYSTEM32: the system services of the security libraries.
#pragma once

#include "security/system/configfile.h"
#include "security/system/critsect.h"
#include "security/system/errorlog.h"
#include "security/system/eventlog.h"
#include "security/system/logger.h"
#include "security/system/logid.h"
#include "security/system/qoexception.h"
#include "security/system/qosysapi.h"
