// Letter case as Windows ignores it in file names, profile sections and keys,
// and registry names: ASCII and the Windows-1252 letters with a partner.
#pragma once

#include <string_view>

// The upper-case partner of a Windows-1252 character (the character itself
// when it has none).
unsigned char FoldCase(unsigned char c);
// Equal whatever the letter case.
bool SameText(std::string_view a, std::string_view b);
// Ordered by the upper-case partners of their characters.
bool LessText(std::string_view a, std::string_view b);
