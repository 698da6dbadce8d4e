// The user's private keys and a handle's recipients: the key search, the
// choice of the own encipherment key, the adding of a recipient with the
// cipher key and its message recovery field, and the recipient list.
#pragma once

#include "security/securefile/wqsession.h"

// The room of a cipher-key cryptogram.
constexpr unsigned short kWqCryptogramRoom = 256;

// Fills out from a key-attribute record: WQ_BAD_KEY_USAGE for a usage byte
// without a class.
WQAPI32_API unsigned short WqKeyDetailsOf(const TVR_KEYATTRIBS& attribs, WqKeyDetails& out);

// The first (mode 1) or next (mode 2) of the user's keys of the wanted
// class (7: any) into out, cleared first; its attributes into attribs when
// given. WQ_END_OF_KEYS at the end of the key store, WQ_BAD_KEY_USAGE.
WQAPI32_API unsigned short WqFindKey(WqSession& session, int mode, int wanted, WqKeyDetails& out,
                                     TVR_KEYATTRIBS* attribs = nullptr);

// Of the user's encipherment keys the one whose end of validity is the
// greatest, selected in the module and kept in the handle's ownKey.
// WQ_NO_MRF_KEY when there is none.
WQAPI32_API unsigned short WqChooseOwnKey(WqSession& session, WqHandle& handle);

// Adds the recipient of the certificate's details: with the first one the
// handle's cipher key and message recovery field are made; the cryptogram
// of the cipher key for the recipient's certificate, checked at the date
// (null: now), goes with the new entry at the head of the list. A
// certificate that is listed already gives 0.
WQAPI32_API unsigned short WqAddRecipientOf(WqSession& session, WqHandle& handle, const WqCertDetails& details,
                                            const char* date);

// Empties the handle's recipient list.
WQAPI32_API void WqClearRecipients(WqHandle& handle);
