// Return texts: small text files that fill the field store, for tests and
// developers' tools (tools/mvtool). One instruction a line; blank lines and
// lines starting with '#' are skipped:
//
//   <id> dollars <n>     a whole-dollar amount (kind 2)
//   <id> cents <n>       an amount in dollars and cents (kind 3)
//   <id> integer <n>     a whole number (kind 1)
//                        <n> is a number with '.' as the decimal point, or
//                        "zero": the entered-zero marker
//   <id> text <t>        a text: the rest of the line after one blank, its
//                        bytes as they stand (may be empty)
//   <id> check           checked (the exclusive partner, if any, unchecked)
//   <id> uncheck         not checked
//   <id> list <a>|<b>|.. a list of items separated by '|'; inside an item
//                        "\|" stands for '|' and "\\" for '\' (any other
//                        '\' for itself); "list" alone gives an empty list
//   worksheet <kind> <n> the lines up to "end" fill instance n of the
//   ...                  worksheet kind (fields of the current-record area
//   end                  only); the instance is saved into the kind's set
//                        as the interview saves it
//   worksheet <kind> none
//                        the kind's set, holding no instance, as the
//                        interview leaves a set whose every instance was
//                        deleted (instances given before are dropped)
#pragma once

#include <string>

// Applies a return text to the field store (which must exist). A line that
// is no instruction raises EConvertError with `source` and the line number.
void ApplyReturnText(const std::string& text, const std::string& source = "return text");

// Applies the return text of a file; a file that cannot be read raises EInOutError.
void LoadReturnText(const std::string& fileName);
