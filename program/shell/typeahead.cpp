#include "program/shell/typeahead.h"

#include <string_view>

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
  int i = FindItemPrefix(*box->Items(), prefix);
  if (i < 0 && prefix.size() > 1) {
    prefix = std::string(1, static_cast<char>(c));  // no item goes on so: start again at this letter
    i = FindItemPrefix(*box->Items(), prefix);
  }
  if (i < 0) {
    // No item begins with the letter: the choice stays as it was.
    prefix.clear();
    return;
  }
  box->SetItemIndex(i);
  Application->ProcessMessages();
  if (box->ItemIndex() < 0) {
    box->SetText("");
  } else {
    box->SetSelStart(0);
    box->SetSelLength(static_cast<int>(prefix.size()));
  }
  Changed(box);
}

namespace {

constexpr const char* kStateCodes[] = {"NSW", "VIC", "ACT", "QLD", "TAS", "SA", "WA", "NT"};

// The letters typed in a row so far: the part of a state code before the
// caret, or the N that an N leaves selected. Anything else (a code the edit
// was loaded with and the user clicked into, a text that is no code) holds
// none.
std::string TypedLetters(const TCustomEdit* edit) {
  const std::string& t = edit->Text();
  if (!IsStateCode(t)) return {};
  const int start = edit->SelStart();
  const int length = edit->SelLength();
  if (length == 0 && start > 0 && start <= static_cast<int>(t.size()))
    return t.substr(0, static_cast<std::size_t>(start));
  if (start == 0 && length == 1) return t.substr(0, 1);
  return {};
}

// The code that begins with the letters, or none.
const char* CodeBeginningWith(const std::string& letters) {
  for (const char* code : kStateCodes)
    if (std::string_view(code).starts_with(letters)) return code;
  return nullptr;
}

void ShowCode(TCustomEdit* edit, const char* code, int typed) {
  edit->SetText(code);
  edit->SetSelStart(typed);
  edit->SetSelLength(0);
}

}  // namespace

void StateEditKeyPress(TObject* sender, char& key) {
  auto* edit = dynamic_cast<TCustomEdit*>(sender);
  if (edit == nullptr) return;
  unsigned char c = static_cast<unsigned char>(key);
  if (c > 'Z') c = static_cast<unsigned char>(c - 32);
  key = 0;
  // A code typed in full stays that code: the letters typed in a row choose
  // the code they begin (T, TA, TAS give TAS), the caret behind them.
  if (c >= 'A' && c <= 'Z') {
    const std::string typed = TypedLetters(edit);
    if (!typed.empty()) {
      const std::string letters = typed + static_cast<char>(c);
      if (const char* code = CodeBeginningWith(letters)) {
        ShowCode(edit, code, static_cast<int>(letters.size()));
        return;
      }
    }
  }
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
      ShowCode(edit, "ACT", 1);
      break;
    case 'W':
      ShowCode(edit, "WA", 1);
      break;
    case 'Q':
      ShowCode(edit, "QLD", 1);
      break;
    case 'V':
      ShowCode(edit, "VIC", 1);
      break;
    case 'N':
      edit->SetText("NSW");
      edit->SetSelStart(0);
      edit->SetSelLength(1);
      break;
    case 'S':
      if (after_n())
        ShowCode(edit, "NSW", 2);
      else
        ShowCode(edit, "SA", 1);
      break;
    case 'T':
      if (after_n())
        ShowCode(edit, "NT", 2);
      else
        ShowCode(edit, "TAS", 1);
      break;
    default:
      break;
  }
}
