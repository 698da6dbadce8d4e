// The coded lists of the asset worksheet pages: a text list the user picks
// from with a hidden code list beside it in the same order, kept in a field
// pair as the entry's index (an integer) and its code (a text).
#pragma once

#include <string>

#include "platform/vcl/stdctrls.h"
#include "program/capitalgains/fields.h"
#include "program/shell/typeahead.h"

// The entry a field pair holds: the index while the code field holds a text
// that is not blank, else none (-1).
int StoredEntry(int indexField, int codeField);

// Shows the stored entry in both lists (none when the pair holds none).
void ShowStoredEntry(TComboBox* texts, TComboBox* codes, int indexField, int codeField);

// A change in either list (`sender`; the text list when it is no list): an
// empty text clears the choice, the other list follows, and the pair takes
// the index and the code.
void StoreChosenEntry(TObject* sender, TComboBox* texts, TComboBox* codes, int indexField, int codeField);

// An asset worksheet page with the asset type's coded list (TypeTextComboBox
// and its hidden TypeCodeComboBox): typing picks an entry by its first
// letters, from the letters typed since the list took the focus.
template <class Form>
class TCgtTypeListPage : public Form {
 public:
  using Form::Form;

  void TypeTextComboBoxEnter(TObject*) override { typed_.clear(); }
  void TypeTextComboBoxKeyPress(TObject*, char& Key) override { ComboTypeAhead(this->TypeTextComboBox, Key, typed_); }

 protected:
  void ShowStoredType() {
    ShowStoredEntry(this->TypeTextComboBox, this->TypeCodeComboBox, cgt::kAssetTypeIndexField, cgt::kAssetTypeField);
  }
  void StoreChosenType(TObject* sender) {
    StoreChosenEntry(sender, this->TypeTextComboBox, this->TypeCodeComboBox, cgt::kAssetTypeIndexField,
                     cgt::kAssetTypeField);
  }

  std::string typed_;
};

// An asset worksheet page with the CGT event's coded list
// (CGTEventTextComboBox and its hidden CGTEventCodeComboBox) beside the asset
// type's, the typed letters shared between the two.
template <class Form>
class TCgtEventListPage : public TCgtTypeListPage<Form> {
 public:
  using TCgtTypeListPage<Form>::TCgtTypeListPage;

  void CGTEventTextComboBoxEnter(TObject*) override { this->typed_.clear(); }
  void CGTEventTextComboBoxKeyPress(TObject*, char& Key) override {
    ComboTypeAhead(this->CGTEventTextComboBox, Key, this->typed_);
  }

 protected:
  void ShowStoredEvent() {
    ShowStoredEntry(this->CGTEventTextComboBox, this->CGTEventCodeComboBox, cgt::kEventIndexField,
                    cgt::kEventCodeField);
  }
  void StoreChosenEvent(TObject* sender) {
    StoreChosenEntry(sender, this->CGTEventTextComboBox, this->CGTEventCodeComboBox, cgt::kEventIndexField,
                     cgt::kEventCodeField);
  }
};
