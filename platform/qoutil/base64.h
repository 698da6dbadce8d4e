// Base64 over streams. The encoder writes lines of 64 characters, each ended
// by CR LF (the last line too, unless there is no data at all); the decoder
// skips CR, LF, space and tab and accepts any line length.
#pragma once

#include <iosfwd>

// Encodes the octets from the input's position to its end. 0, or 1 when a
// stream fails.
short Base64Encode(std::istream& in, std::ostream& out);
// Decodes Base64 text from the input's position to its end. 0; 1 when a
// stream fails; 3 for a character outside the alphabet, a misplaced '=' or
// a final group that is cut short.
short Base64Decode(std::istream& in, std::ostream& out);

// The four characters of one group of n octets (1 to 3; '=' fills a short
// group).
void Base64EncodeGroup(const unsigned char* group, int n, char text[4]);
