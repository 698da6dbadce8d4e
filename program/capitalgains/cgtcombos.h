// The coded lists of the asset worksheet pages: a text list the user picks
// from with a hidden code list beside it in the same order, kept in a field
// pair as the entry's index (an integer) and its code (a text).
#pragma once

class TComboBox;
class TObject;

// The entry a field pair holds: the index while the code field holds a text
// that is not blank, else none (-1).
int StoredEntry(int indexField, int codeField);

// Shows the stored entry in both lists (none when the pair holds none).
void ShowStoredEntry(TComboBox* texts, TComboBox* codes, int indexField, int codeField);

// A change in either list (`sender`; the text list when it is no list): an
// empty text clears the choice, the other list follows, and the pair takes
// the index and the code.
void StoreChosenEntry(TObject* sender, TComboBox* texts, TComboBox* codes, int indexField, int codeField);
