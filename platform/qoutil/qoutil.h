// QOUTIL32 stand-in: strings, octet blocks, dates, hashed identifiers,
// Base64 over streams and temporary files.
#pragma once

#include "platform/qoutil/base64.h"
#include "platform/qoutil/cdate.h"
#include "platform/qoutil/cryunit.h"
#include "platform/qoutil/datablock.h"
#include "platform/qoutil/hashid.h"
#include "platform/qoutil/jstring.h"
#include "platform/qoutil/tempfile.h"
