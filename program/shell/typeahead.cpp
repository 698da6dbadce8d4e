#include "program/shell/typeahead.h"

#include "platform/vcl/forms.h"

namespace {

void Changed(TCustomComboBox* box) {
  if (box->OnChange) box->OnChange(box);
}

// Enter, Escape, Tab and the other control keys: the list closes and the
// text is the chosen item's.
void SettleChoice(TCustomComboBox* box) {
  if (box->DroppedDown()) box->SetDroppedDown(false);
  const int i = box->ItemIndex();
  box->SetText(i >= 0 ? box->Items()->Strings(i) : std::string());
}

}  // namespace

void ComboTypeAhead(TCustomComboBox* box, char& key, std::string& prefix) {
  const unsigned char c = static_cast<unsigned char>(key);
  key = 0;
  if (c == 8) {
    prefix.clear();
    box->SetItemIndex(-1);
    box->SetText("");
    Changed(box);
    SettleChoice(box);
    return;
  }
  if (c < 32) {
    SettleChoice(box);
    return;
  }
  prefix += static_cast<char>(c);
  const int i = FindItemPrefix(*box->Items(), prefix);
  if (i >= 0 || prefix.size() == 1) {
    box->SetItemIndex(i);
    if (i == -1) prefix.clear();
  } else {
    prefix = std::string(1, static_cast<char>(c));  // no item goes on so: start again at this letter
    box->SetItemIndex(FindItemPrefix(*box->Items(), prefix));
  }
  Application->ProcessMessages();
  if (box->ItemIndex() < 0) {
    box->SetText("");
  } else {
    box->SetSelStart(0);
    box->SetSelLength(static_cast<int>(prefix.size()));
  }
  Changed(box);
}

void StateEditKeyPress(TObject* sender, char& key) {
  auto* edit = dynamic_cast<TCustomEdit*>(sender);
  if (edit == nullptr) return;
  unsigned char c = static_cast<unsigned char>(key);
  if (c > 'Z') c = static_cast<unsigned char>(c - 32);
  key = 0;
  // After an "N": the caret behind it, or exactly the "N" selected.
  const auto after_n = [edit]() {
    const std::string& t = edit->Text();
    if (t.empty() || t[0] != 'N') return false;
    return (edit->SelStart() == 1 && edit->SelLength() == 0) || (edit->SelStart() == 0 && edit->SelLength() == 1);
  };
  switch (c) {
    case 8:
      edit->SetText("");
      break;
    case 'A':
      edit->SetText("ACT");
      break;
    case 'W':
      edit->SetText("WA");
      break;
    case 'Q':
      edit->SetText("QLD");
      break;
    case 'V':
      edit->SetText("VIC");
      break;
    case 'N':
      edit->SetText("NSW");
      edit->SetSelStart(0);
      edit->SetSelLength(1);
      break;
    case 'S':
      edit->SetText(after_n() ? "NSW" : "SA");
      break;
    case 'T':
      edit->SetText(after_n() ? "NT" : "TAS");
      break;
    default:
      break;
  }
}
