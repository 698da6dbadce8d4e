#include "program/capitalgains/cgtcombos.h"

#include "platform/vcl/stdctrls.h"
#include "program/engine/fieldstore.h"

int StoredEntry(int indexField, int codeField) {
  return FieldEmpty(codeField) || GetFieldStr(codeField).empty() ? -1 : GetFieldRounded(indexField);
}

void ShowStoredEntry(TComboBox* texts, TComboBox* codes, int indexField, int codeField) {
  texts->SetItemIndex(StoredEntry(indexField, codeField));
  codes->SetItemIndex(texts->ItemIndex());
}

void StoreChosenEntry(TObject* sender, TComboBox* texts, TComboBox* codes, int indexField, int codeField) {
  auto* changed = dynamic_cast<TComboBox*>(sender);
  if (changed == nullptr) changed = texts;
  if (changed->Text().empty()) changed->SetItemIndex(-1);
  const int index = changed->ItemIndex();
  texts->SetItemIndex(index);
  codes->SetItemIndex(index);
  SetFieldInt(indexField, index, false);
  SetFieldStr(codeField, codes->Text(), false);
}
