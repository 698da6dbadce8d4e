// Key handlers that pages hang on their combo boxes and state edits: picking
// a list item by typing its first letters, and completing an Australian
// state or territory code from one letter. The tables are the engine's
// (titles.h).
#pragma once

#include <string>

#include "platform/vcl/stdctrls.h"
#include "program/engine/titles.h"

// Key-press handler of a combo box that picks its item by the letters typed.
// `prefix` holds the letters typed so far between key presses (the page
// empties it when the box gets the focus). The key is always swallowed.
void ComboTypeAhead(TCustomComboBox* box, char& key, std::string& prefix);

// Key-press handler of a state edit: one letter gives the code ("N" NSW, "S"
// SA, "T" TAS; after N, "S" keeps NSW and "T" gives NT), and the letters typed
// in a row choose the code they begin ("TAS" stays TAS, "WA" WA); Backspace
// empties the edit. The key is always swallowed; a sender that is not an edit
// is left alone.
void StateEditKeyPress(TObject* sender, char& key);
