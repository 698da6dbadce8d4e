// The interfaces' destructors: the one place of their type information.
#include "security/cryptoenv/blkpadalg.h"
#include "security/cryptoenv/digestalg.h"
#include "security/cryptoenv/randgen.h"
#include "security/cryptoenv/strpadalg.h"
#include "security/cryptoenv/symalg.h"

CSymAlg::~CSymAlg() = default;
CDigestAlg::~CDigestAlg() = default;
CBlkPadAlg::~CBlkPadAlg() = default;
CStrPadAlg::~CStrPadAlg() = default;
CRandGen::~CRandGen() = default;
