// QOCRY32: the crypto environment of the security libraries: the
// environment and its crypto block, the algorithm interfaces, the digests,
// the stream and block paddings, the symmetric algorithms and keys, the
// random generators with their seeding dialog, and the factories that make
// digests and block paddings.
#pragma once

#include "security/cryptoenv/asymalg.h"
#include "security/cryptoenv/asymkey.h"
#include "security/cryptoenv/blkpadalg.h"
#include "security/cryptoenv/certificate.h"
#include "security/cryptoenv/certrecords.h"
#include "security/cryptoenv/certstore.h"
#include "security/cryptoenv/crldb.h"
#include "security/cryptoenv/cryptoblock.h"
#include "security/cryptoenv/cryptoenv.h"
#include "security/cryptoenv/cryptokeydb.h"
#include "security/cryptoenv/cryptorsaalg.h"
#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/hspkeystore.h"
#include "security/cryptoenv/hspprivkey.h"
#include "security/cryptoenv/hsprsaalg.h"
#include "security/cryptoenv/hspuser.h"
#include "security/cryptoenv/installsettings.h"
#include "security/cryptoenv/key.h"
#include "security/cryptoenv/keyrecords.h"
#include "security/cryptoenv/odbcstore.h"
#include "security/cryptoenv/privkeystore.h"
#include "security/cryptoenv/qocryapi.h"
#include "security/cryptoenv/randgen.h"
#include "security/cryptoenv/recordstore.h"
#include "security/cryptoenv/rsaalg.h"
#include "security/cryptoenv/rsakeys.h"
#include "security/cryptoenv/seeddialog.h"
#include "security/cryptoenv/strpadalg.h"
#include "security/cryptoenv/symalg.h"
#include "security/cryptoenv/symkey.h"
#include "security/cryptoenv/user.h"
#include "security/cryptoenv/x509cert.h"
