/*
 * Appends message lines to the shared list and fills three fixed arrays at the same index, so a
 * line's number finds its screen, help context and trace. Both add functions end in
 * AddTracedValidationError, which drops a line silently when it cannot be stored.
 * ClearValidationList resets list and arrays together.
 */
#include "program/validation/validationlist.h"

#include <algorithm>
#include <array>

#include "platform/rtl/classes.h"
#include "program/validation/messages.h"

TStringList* ValidationList = nullptr;
std::int32_t ScreenID[MaxValidationLines];
std::int32_t HelpContexts[MaxValidationLines];

namespace {

std::array<std::string, MaxValidationLines> lineTraces;

}  // namespace

void AddTracedValidationError(const std::string& trace, std::int32_t msgId, std::int32_t screenId,
                              std::int32_t helpContext, std::int32_t altMsgId, const std::string& label) {
  // Testing the count before the add keeps the index below at 99 or less, the arrays' last entry.
  if (ValidationList == nullptr || ValidationList->Count() >= MaxValidationLines) {
    return;
  }
  const std::int32_t id = altMsgId != 0 ? altMsgId : msgId;
  const char* text = ValidationMessageText(id);
  std::string line =
      text != nullptr ? std::string(text) : "Res ID: " + std::to_string(id) + "  ScreenID: " + std::to_string(screenId);
  if (!label.empty()) {
    line += " (" + label + ")";
  }
  ValidationList->Add(line);
  // The new line is taken to be the last, so the list must append; sorted insertion would pair
  // lines with the wrong entries.
  const int index = ValidationList->Count() - 1;
  ScreenID[index] = screenId;
  HelpContexts[index] = helpContext;
  lineTraces[static_cast<std::size_t>(index)] = trace;
}

void AddValidationError(std::int32_t msgId, std::int32_t screenId, std::int32_t helpContext, std::int32_t altMsgId,
                        const std::string& label) {
  // The empty trace still overwrites the entry, so no earlier line's trace shows through.
  AddTracedValidationError(std::string(), msgId, screenId, helpContext, altMsgId, label);
}

std::string ValidationLineTrace(int index) {
  return index >= 0 && index < MaxValidationLines ? lineTraces[static_cast<std::size_t>(index)] : std::string();
}

void ClearValidationList() {
  std::fill(std::begin(ScreenID), std::end(ScreenID), 0);
  std::fill(std::begin(HelpContexts), std::end(HelpContexts), 0);
  lineTraces.fill(std::string());
  if (ValidationList != nullptr) {
    ValidationList->Clear();
  }
}
