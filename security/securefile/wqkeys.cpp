// The key search, the own encipherment key and the recipients of a handle.
#include "security/securefile/wqkeys.h"

#include <string.h>

#include <cstring>

#include "security/securefile/wqcert.h"
#include "security/securefile/wqerrormap.h"

namespace {

// Copies a text field of room bytes into one of the same or greater room,
// at most room - 1 characters and a zero.
void copyText(char* to, std::size_t toRoom, const char* from, std::size_t fromRoom) {
  // Neither side is trusted to leave room for a zero. Eight characters without a terminator from a
  // field of 8 fit whole into a field of 9; into a field of 8 only seven are copied and the last
  // byte becomes the zero.
  const std::size_t n = strnlen(from, std::min(fromRoom, toRoom - 1));
  std::memcpy(to, from, n);
  to[n] = 0;
}

bool encipherment(int cls) { return cls == WQ_CLASS_ENCIPHER || cls == WQ_CLASS_BOTH; }

// Holds a key record and wipes it when the scope ends, so the early returns of the searches below
// need no cleanup of their own.
struct WipedKeyRecord {
  TVR_KEYATTRIBS record{};
  ~WipedKeyRecord() { explicit_bzero(&record, sizeof record); }
};

}  // namespace

unsigned short WqKeyDetailsOf(const TVR_KEYATTRIBS& a, WqKeyDetails& out) {
  std::memset(&out, 0, sizeof out);
  copyText(out.szUserName, sizeof out.szUserName, a.szUserName, sizeof a.szUserName);
  copyText(out.szOrgName, sizeof out.szOrgName, a.szOrgName, sizeof a.szOrgName);
  // The identifier is handled as text, so bytes after its first zero are not copied.
  copyText(out.szKeyId, sizeof out.szKeyId, reinterpret_cast<const char*>(a.keyId), sizeof a.keyId);
  copyText(out.szKeyName, sizeof out.szKeyName, a.szKeyName, sizeof a.szKeyName);
  std::memcpy(out.issuerId, a.caId, sizeof out.issuerId);
  std::memcpy(out.serial, a.serial, sizeof out.serial);
  out.algType = static_cast<unsigned short>(a.algType);
  out.active = a.active;
  copyText(out.szComment, sizeof out.szComment, a.szKeyComment, sizeof a.szKeyComment);
  copyText(out.szValidFrom, sizeof out.szValidFrom, a.szValidDate, sizeof a.szValidDate);
  copyText(out.szValidTo, sizeof out.szValidTo, a.szExpDate, sizeof a.szExpDate);
  // Comes last so that a key without a class is still described in full, with keyUse left at 0.
  const int cls = WqKeyUseClass(a.usage);
  if (cls == 0) return WQ_BAD_KEY_USAGE;
  out.keyUse = static_cast<unsigned char>(cls);
  return WQ_OK;
}

unsigned short WqFindKey(WqSession& session, int mode, int wanted, WqKeyDetails& out, TVR_KEYATTRIBS* attribs) {
  WipedKeyRecord found;
  for (;;) {
    const short result = WqModule.getPrivKeyDetails(session.smSession, mode, &found.record);
    SmClearErrors(session.smSession);
    if (result != 0) return WqTranslate(result);
    const int cls = WqKeyUseClass(found.record.usage);
    // A key without a class ends the search with an error; it is not skipped, even if a later key
    // would match.
    if (cls == 0) return WQ_BAD_KEY_USAGE;
    if (WqClassWanted(cls, wanted)) break;
    // After a key of the wrong class the search goes on with the next one. Keeping a mode of 1
    // would fetch the first key again without end.
    mode = 2;
  }
  // Written only when a key was found; the wiping of the local record does not reach this copy,
  // which the caller has to wipe.
  if (attribs) *attribs = found.record;
  return WqKeyDetailsOf(found.record, out);
}

unsigned short WqChooseOwnKey(WqSession& session, WqHandle& handle) {
  WipedKeyRecord candidate, next;
  bool have = false;
  short result = WqModule.getPrivKeyDetails(session.smSession, 1, &candidate.record);
  SmClearErrors(session.smSession);
  if (result != 0) return WqTranslate(result);
  int cls = WqKeyUseClass(candidate.record.usage);
  if (cls == 0) return WQ_BAD_KEY_USAGE;
  // The first key may be for signing only. It then stays in candidate merely as a placeholder, and
  // have being false lets the first encipherment key replace it whatever its date.
  have = encipherment(cls);
  while (WqModule.getPrivKeyDetails(session.smSession, 2, &next.record) == 0) {
    cls = WqKeyUseClass(next.record.usage);
    if (cls == 0) {
      // This return bypasses the clearing after the loop, so the module's errors are cleared here.
      SmClearErrors(session.smSession);
      return WQ_BAD_KEY_USAGE;
    }
    if (!encipherment(cls)) continue;
    // The later end of validity wins; the texts compare byte by byte.
    if (!have || std::memcmp(candidate.record.szExpDate, next.record.szExpDate, sizeof next.record.szExpDate) < 0) {
      // The comparison is strict, so of two keys with the same end the one found first stays.
      // Comparing bytes orders the dates only while the texts share one layout with the largest
      // unit in front.
      candidate.record = next.record;
      have = true;
    }
  }
  // Removes the error left by the call that ended the enumeration, before the module is used
  // again.
  SmClearErrors(session.smSession);
  if (!have) return WQ_NO_MRF_KEY;
  result = WqModule.selectKey(session.smSession, candidate.record.szKeyName, nullptr);
  SmClearErrors(session.smSession);
  if (result != 0) return WqTranslate(result);
  // Stored only after the selection succeeded, so a failed choice leaves the handle's previous own
  // key in place.
  handle.ownKey = candidate.record;
  return WQ_OK;
}

unsigned short WqAddRecipientOf(WqSession& session, WqHandle& handle, const WqCertDetails& details, const char* date) {
  // An empty list means that no cipher key is in use for this handle yet. The first recipient
  // makes one, and later recipients get that same key protected for them, so the session's key
  // must not change between the calls.
  if (handle.recipients.empty()) {
    explicit_bzero(handle.mrf, sizeof handle.mrf);
    // The length goes in as the room of mrf and is replaced by SmGenCipherKey.
    handle.mrfLength = sizeof handle.mrf;
    const unsigned short chosen = WqChooseOwnKey(session, handle);
    // The warning about key use reaches the caller as it is; other failures of the choice are
    // merged into one code.
    if (chosen == WQ_KEY_USE_WARNING) return chosen;
    if (chosen != WQ_OK) return WQ_MRF_KEY_NOT_CHOSEN;
    const short made = SmGenCipherKey(session.smSession, 0, handle.mrf, &handle.mrfLength);
    SmClearErrors(session.smSession);
    if (made != 0) return WqTranslate(made);
  }
  // Adding a recipient twice succeeds without a second cryptogram, whereas WqAddCertEntry reports
  // a duplicate.
  for (const WqRecipientEntry& entry : handle.recipients)
    if (WqSameCertificate(entry.ident, details.ident)) return WQ_OK;

  WqCertHeader header = WqHeaderOf(details.ident);
  unsigned char cryptogram[kWqCryptogramRoom] = {};
  unsigned short length = sizeof cryptogram;
  // The cipher key is not an argument: the module protects the one that the session holds, which
  // is why the generation above has to come first. If this fails for the first recipient, the list
  // stays empty and the next call generates a new key.
  const short result = SmProtectCipherKey(session.smSession, &header, date, cryptogram, &length);
  SmClearErrors(session.smSession);
  if (result != 0) return WqTranslate(result);

  WqRecipientEntry entry;
  copyText(entry.ident.szName, sizeof entry.ident.szName, details.ident.szName, sizeof details.ident.szName);
  copyText(entry.ident.szOrgName, sizeof entry.ident.szOrgName, details.ident.szOrgName,
           sizeof details.ident.szOrgName);
  copyText(entry.ident.szShort, sizeof entry.ident.szShort, details.ident.szShort, sizeof details.ident.szShort);
  std::memcpy(entry.ident.issuerId, details.ident.issuerId, sizeof entry.ident.issuerId);
  std::memcpy(entry.ident.serial, details.ident.serial, sizeof entry.ident.serial);
  entry.cryptogram = WqBytes(cryptogram, length);
  // The wipe must follow the construction of entry.cryptogram, which takes its bytes from this
  // buffer.
  explicit_bzero(cryptogram, sizeof cryptogram);
  handle.recipients.push_front(std::move(entry));
  return WQ_OK;
}

void WqClearRecipients(WqHandle& handle) {
  // An emptied list also makes the next WqAddRecipientOf choose the own key again and generate a
  // new cipher key; mrf keeps its old contents until then.
  handle.recipients.clear();
  handle.recipientCursor = handle.recipients.end();
}
