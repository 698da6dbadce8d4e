// The parts of the hardware-processor private key that stand on its record
// and the processor's library alone (not part of the library's interface):
// the wrapped components into the record, their load into the processor and
// its release, and the key's export form.
#pragma once

#include "platform/qohsp/qohsp32.h"
#include "platform/qoutil/qoutil.h"
#include "security/cryptoenv/hspkeystore.h"
#include "security/cryptoenv/keyrecords.h"

namespace qocry_detail {

// What hspLoad returns when qohsp32 is not loaded or lacks its entry point,
// or the record holds a slot length beyond its slot.
constexpr short kHspUnavailable = 254;

// The modulus length and the five wrapped components into the record (each
// block at its slot's start with its length; the rest of the slot keeps its
// bytes): 0. A modulus length outside 0 to 256 or a block longer than 128
// bytes: InterfaceError 2 "CHspPrivKey::setKeyDetails - one of the
// components bad length" on env's status, and nothing is written.
short hspSetDetails(CCryptoEnv* env, CHspPrivKeyRec& record, short modLen, const CDataBlock& p, const CDataBlock& q,
                    const CDataBlock& qInv, const CDataBlock& dP, const CDataBlock& dQ);

// QoHspLoadCRTPrivateKey (coeffs, the modulus length, slots 4, 5, 3, 1 and
// 2 with their lengths): its result; kHspUnavailable when it cannot be
// called.
short hspLoad(HspRSAPrivateCoeffs* coeffs, const CHspPrivKeyRec& record);

// QoHspFreeCRTPrivateKey (coeffs) when loaded is set and qohsp32 is loaded
// with that entry point; nothing otherwise.
void hspFree(HspRSAPrivateCoeffs* coeffs, int loaded);

// The export form: out zeroed, record bytes 823-1530 at out offset 2, then
// the MD5 digest of out bytes 2-693 at offset 694: 0. A digest that is not
// 16 bytes: InternalError 5 "CRSAPrivKey::fill - the digest is too long to
// fit in the struct. Use MD5." on env's status.
short hspFill(CCryptoEnv* env, CHspPrivKeyRec& record, TVR_PRIV_KEY* out);

}  // namespace qocry_detail
