// The declaration page's Yes writes the lodgment file and moves on to the
// signature-password page, which writes the file when it is shown; so does
// that page's Next, which shows the page anew when the return was not
// secured. Whichever wrote the file marks it here; the signature page, shown
// next in the same move, takes the mark and keeps that file instead of
// writing the same one again (Next writes it anew before every securing).
#pragma once

namespace lodgment_handover {

// Set once the file is written for the signature page shown next; cleared
// when the declaration is shown and when the signature page takes it.
inline bool FileWritten = false;

}  // namespace lodgment_handover
