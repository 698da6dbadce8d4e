// QOUTIL32 stand-in: strings, octet blocks, dates, hashed identifiers,
// Base64 over streams, temporary files, the error objects and the session
// status, the text filters, the scope holders and the ODBC access of the
// certificate and revocation-list stores.
#pragma once

#include "platform/qoutil/base64.h"
#include "platform/qoutil/cdate.h"
#include "platform/qoutil/cryunit.h"
#include "platform/qoutil/datablock.h"
#include "platform/qoutil/errors.h"
#include "platform/qoutil/filteralg.h"
#include "platform/qoutil/hashid.h"
#include "platform/qoutil/jstring.h"
#include "platform/qoutil/loadlibodbc.h"
#include "platform/qoutil/scoped.h"
#include "platform/qoutil/stage.h"
#include "platform/qoutil/tempfile.h"
#include "platform/qoutil/threadstatus.h"
